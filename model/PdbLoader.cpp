#include "model/PdbLoader.h"

#include "model/ReaderLoadEnding.h"

#include "model/LoadServices.h"
#include "model/OpenDialogFilter.h"
#include "model/PdbExtraction.h"
#include "model/RecordView.h"
#include "model/ResetArrays.h"
#include "model/SecondaryStructure.h"
#include "model/StructureBuilder.h"
#include "model/UndoAndReset.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Version.h"

namespace vexel {

namespace {

const std::string kFiveBlanks = "     ";

void SetCaption(ModelContext& ctx, const std::string& caption) {
    if (ctx.view.SetCaption) ctx.view.SetCaption(caption);
}

bool HasMissingResiduesRemark(const TStringList& text) {
    for (const std::string& line : text) {
        if (!RecordIs(line, "REMARK")) continue;
        const std::string upper = UpperCase(line);
        if (Pos("MISSING RESIDUES", upper) > 0 || Pos("MISSING ATOM", upper) > 0) return true;
    }
    return false;
}

bool IsTerWithoutSerial(const std::string& line) {
    return RecordIs(line, "TER   ") && (line.size() < 11 || Trimmed(Columns(line, 7, 5)).empty());
}

// A TER record without a serial becomes no atom (no dummy atom for the FMO panel to refuse),
// but it still says that the ATOM records are terminated: the file that "Delete TER Record
// Serial Number" writes keeps its residues. Returns whether there was one.
bool BlankTerWithoutSerial(TStringList& text) {
    bool blanked = false;
    for (std::string& line : text)
        if (IsTerWithoutSerial(line)) {
            line.clear();
            blanked = true;
        }
    return blanked;
}

// The first and the last ENDMDL line; First is -1 without models. The load keeps the lines
// before the first and after the last (all lines when the first ENDMDL is the first line).
struct ModelRange {
    int First = -1, Last = -1;
};
ModelRange FindModelRange(const TStringList& text) {
    ModelRange r;
    for (int i = 0; i < text.Count(); ++i)
        if (RecordIs(text[i], "ENDMDL")) {
            r.First = i;
            break;
        }
    if (r.First <= 0) return r;
    r.Last = r.First;
    for (int i = text.Count() - 1; i > r.First; --i)
        if (RecordIs(text[i], "ENDMDL")) {
            r.Last = i;
            break;
        }
    return r;
}

// The atom lines that the load of this file would give the model.
int LoadedAtomCount(const TStringList& text) {
    const ModelRange r = FindModelRange(text);
    std::vector<const std::string*> kept;
    kept.reserve(text.Lines().size());
    for (int i = 0; i < text.Count(); ++i) {
        if (r.First > 0 && i >= r.First && i <= r.Last) continue;
        if (!IsTerWithoutSerial(text[i])) kept.push_back(&text[i]);
    }
    return ExtractedAtomCount(kept);
}

// Keeps the header and the first model, and what follows the last model.
void KeepFirstModel(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    TStringList& text = mol.PdbBuffer;
    const ModelRange r = FindModelRange(text);
    if (r.First < 0) return;
    ctx.log.Add("*** MODEL record was found in PDB file ***");
    ctx.log.Add("Model #1 is selected and displayed. ");
    ctx.log.Add("Other models are omitted for clarity.");
    mol.ModelRecordFound = true;
    if (r.First == 0) return;
    const int first = r.First, last = r.Last;
    mol.FileBuffer.Clear();
    for (int i = 0; i < first; ++i) mol.FileBuffer.Add(std::move(text[i]));
    for (int i = last + 1; i < text.Count(); ++i) mol.FileBuffer.Add(std::move(text[i]));
    text.Clear();
    for (std::string& line : mol.FileBuffer) text.Add(std::move(line));
    mol.FileBuffer.Clear();
}

// Step 10: true when the text has atom records; ATOM records without any TER record (with or
// without its serial) become HETATM records.
bool CheckRecords(ModelContext& ctx, bool terWithoutSerial) {
    TStringList& text = ctx.mol.PdbBuffer;
    bool atoms = false, atom = false, ter = terWithoutSerial;
    for (const std::string& line : text) {
        const RecordName6 record(line);
        if (record == "HETATM") atoms = true;
        if (record == "ATOM  ") atoms = atom = true;
        if (record == "TER   ") ter = true;
    }
    if (atom && !ter) {
        ctx.log.Add("##### Invalid PDB #####");
        ctx.log.Add("ATOM records should be terminated by TER record.");
        ctx.log.Add("But I try to load it by changing record type ATOM with HETATM.");
        for (std::string& line : text)
            if (RecordIs(line, "ATOM  ")) line.replace(0, 6, "HETATM");
    }
    return atoms;
}

// Step 7 of the ending: the build, with a text field that does not convert reported and the
// model emptied. Any other failure also leaves an empty, consistent model before it goes on to
// the program's exception handler.
bool BuildCatchingFormatErrors(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    try {
        BuildStructureFromText(ctx);
        return true;
    } catch (const EConvertError&) {
        ctx.prompts.Message("Warning : Invalid format was found. Please check the loaded file.");
        mol.ExtractedPdb.Clear();
        mol.MaxAtmNum = 0;
        mol.BondCount = 0;
        return true;
    } catch (...) {
        mol.ExtractedPdb.Clear();
        mol.MaxAtmNum = 0;
        mol.BondCount = 0;
        throw;
    }
}

void EnableResidueViewer(ModelContext& ctx) {
    if (!ctx.menu.SummarizeEnergyChangesDuring1.Enabled || ctx.menu.IRCDataViewer1.Enabled) return;
    if (!ctx.mol.PathViewerActive) CheckInteratomicDistance(ctx);
    if (ctx.mol.ResSeqPDB.Count() >= 1) {
        ctx.menu.HighlightPDBResidue.Enabled = true;
        ctx.log.Add(std::string(87, '-'));
        ctx.log.Add("FMO Menu >> PDB Utilities >>");
        ctx.log.Add("Residue Sequence Viewer : Enabled");
    }
}

}  // namespace

void SetCaptionFromFileName(ModelContext& ctx, const std::string& path) {
    Molecule& mol = ctx.mol;
    mol.CaptionFileName = path;
    if (mol.CaptionFileName.size() > 45) {
        mol.CaptionFileName = mol.CaptionFileName.substr(mol.CaptionFileName.size() - 45);
        SetCaption(ctx, std::string(ProgramVersion) + kFiveBlanks + "..." + mol.CaptionFileName);
    } else {
        SetCaption(ctx, std::string(ProgramVersion) + kFiveBlanks + mol.CaptionFileName);
    }
}

void New1Click(ModelContext& ctx) {
    ctx.mol.CurrentFileName =
        AskOpenFileName(ctx, "Load new PDB File", DirectoryExists(ctx.mol.CurrDirPDB) ? ctx.mol.CurrDirPDB : "",
                        kOpenDialog1Filter, kOpenFilterPdb);
    LoadPDB(ctx);
}

void LoadPDB(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    // 1, 2
    const bool hadInputCoords = mol.HasInputCoords;
    mol.HasInputCoords = false;
    ctx.session.SmallDistanceFound = false;
    const std::string previousName = mol.CaptionFileName;
    const std::string& name = mol.CurrentFileName;
    if (ctx.menu.Verbose1.Checked && !name.empty()) ctx.log.Add("PDB File: " + name);

    // 3. Where the model stays (a cancelled dialog, a missing or unreadable file), so do its exact
    // coordinates: Save of a ".vcc" or ".xyz" would otherwise write the rounded ones over them.
    if (!FileExists(name)) {
        if (!name.empty()) {
            ctx.log.Add("Warning: File does not exist. : New PDB");
            CaptionBackTo(ctx, previousName);
        }
        mol.HasInputCoords = hadInputCoords;
        CheckExternalPrograms(ctx);
        return;
    }
    // A file that exists but cannot be read is treated as a missing one: the model stays.
    TStringList lines;
    if (!lines.TryLoadFromFile(name)) {
        ctx.log.Add("Warning: File cannot be read. : New PDB");
        CaptionBackTo(ctx, previousName);
        mol.HasInputCoords = hadInputCoords;
        CheckExternalPrograms(ctx);
        return;
    }

    // Serials of more than five digits do not fit the structure text (molecular-dynamics tools
    // wrap them after 99999): such a file is refused before anything of the model changes.
    if (const int atoms = LoadedAtomCount(lines); atoms > kMaxShortLineAtoms) {
        const std::string why = "Warning: " + ExtractFileName(name) + " has " + IntToStr(atoms) +
                                " atoms and TER records; the structure text holds at most " +
                                IntToStr(kMaxShortLineAtoms) + ". The file is not loaded, and the model on show is kept.";
        ctx.log.Add(why);
        ctx.prompts.Message(why);
        CaptionBackTo(ctx, previousName);
        mol.HasInputCoords = hadInputCoords;
        ctx.menu.Save.Enabled = false;  // the current file is now the refused one
        CheckExternalPrograms(ctx);
        return;
    }

    // 4, 5, 6
    mol.CurrentFileDir = ExtractFilePath(name);
    SetCaptionFromFileName(ctx, name);
    if (!mol.PathViewerActive) ctx.log.Add("---------------------New PDB File-----------------------");
    mol.PdbBuffer = std::move(lines);
    mol.OriginalPDBText = mol.PdbBuffer;

    // 7 to 10
    if (HasMissingResiduesRemark(mol.PdbBuffer)) mol.MissingResiduesNoted = true;
    // The first model is kept before the TER records are looked at, so that only its own count.
    KeepFirstModel(ctx);
    const bool terWithoutSerial = BlankTerWithoutSerial(mol.PdbBuffer);
    if (!CheckRecords(ctx, terWithoutSerial)) {
        // 11, without atom records
        ctx.log.Add("Warning: Loaded file is not a PDB file!");
        CaptionBackTo(ctx, previousName);
        mol.MaxAtmNum = 0;
        mol.BondCount = 0;
        mol.ModelRecordFound = false;
        CheckExternalPrograms(ctx);
        return;
    }
    // 11, 12
    RunLoadEnding(ctx, true);
}

void ResetForNewStructure(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    mol.NumATOM = mol.NumTER = mol.NumHETATM = mol.NumCONECT = 0;
    mol.FirstMaxAtmNum = mol.FirstMaxBond = mol.SecondMaxAtmNum = mol.SecondMaxBond = 0;
    mol.SequentialResidues = false;
    mol.EditedPdbText.Clear();
    mol.UndoBuffer.Clear();
}

void BuildLoadedStructure(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    if (mol.MaxAtmNum == 0) {
        ctx.log.Add("MaxAtmNum = 0 : There is no atom.");
    } else {
        CloseLSV(ctx);
        ResetArrays(mol, ctx.menu);
        BuildCatchingFormatErrors(ctx);
        ResetProperties(ctx);
        ResetEditButtons(ctx);
        ctx.menu.AlignFourAtoms1.Checked = false;
        ResetEarlierResults(ctx);
        EnableResidueViewer(ctx);
    }
    CheckExternalPrograms(ctx);
}

void RunLoadEnding(ModelContext& ctx, bool pdbFile) {
    ResetForNewStructure(ctx);
    ExtractPDBdata(ctx);
    if (pdbFile) {
        ExtractHelix(ctx);
        ExtractSheet(ctx);
        ExtractTurn(ctx);
    }
    BuildLoadedStructure(ctx);
}

void LoadPDB_PES(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    mol.SequentialResidues = false;
    mol.FirstMaxAtmNum = mol.FirstMaxBond = mol.SecondMaxAtmNum = mol.SecondMaxBond = 0;
    mol.EditedPdbText.Clear();
    mol.UndoBuffer.Clear();
    ctx.session.PesPointCount = ctx.session.PesScanLines.Count();
    // The scan points are read by the output readers; filled when they arrive.
    if (ctx.session.PesPointCount > 1 && ctx.session.ParsePES_PDB) ctx.session.ParsePES_PDB();
}

}  // namespace vexel
