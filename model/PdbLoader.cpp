#include "model/PdbLoader.h"

#include "model/ReaderLoadEnding.h"

#include "model/LoadServices.h"
#include "model/PdbExtraction.h"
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
        if (Copy(line, 1, 6) != "REMARK") continue;
        const std::string upper = UpperCase(line);
        if (Pos("MISSING RESIDUES", upper) > 0 || Pos("MISSING ATOM", upper) > 0) return true;
    }
    return false;
}

// A TER record without a serial takes no part in the load.
void BlankTerWithoutSerial(TStringList& text) {
    for (std::string& line : text) {
        if (Copy(line, 1, 6) != "TER   ") continue;
        if (line.size() < 11 || Trim(Copy(line, 7, 5)).empty()) line.clear();
    }
}

// Keeps the header and the first model, and what follows the last model.
void KeepFirstModel(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    TStringList& text = mol.PdbBuffer;
    int first = -1;
    for (int i = 0; i < text.Count(); ++i)
        if (Copy(text[i], 1, 6) == "ENDMDL") {
            first = i;
            break;
        }
    if (first < 0) return;
    ctx.log.Add("*** MODEL record was found in PDB file ***");
    ctx.log.Add("Model #1 is selected and displayed. ");
    ctx.log.Add("Other models are omitted for clarity.");
    mol.ModelRecordFound = true;
    if (first == 0) return;
    int last = first;
    for (int i = text.Count() - 1; i > first; --i)
        if (Copy(text[i], 1, 6) == "ENDMDL") {
            last = i;
            break;
        }
    mol.FileBuffer.Clear();
    for (int i = 0; i < first; ++i) mol.FileBuffer.Add(std::move(text[i]));
    for (int i = last + 1; i < text.Count(); ++i) mol.FileBuffer.Add(std::move(text[i]));
    text.Clear();
    for (std::string& line : mol.FileBuffer) text.Add(std::move(line));
    mol.FileBuffer.Clear();
}

// Step 10: true when the text has atom records; ATOM records without any TER record become
// HETATM records.
bool CheckRecords(ModelContext& ctx) {
    TStringList& text = ctx.mol.PdbBuffer;
    bool atoms = false, atom = false, ter = false;
    for (const std::string& line : text) {
        const std::string record = Copy(line, 1, 6);
        if (record == "HETATM") atoms = true;
        if (record == "ATOM  ") atoms = atom = true;
        if (record == "TER   ") ter = true;
    }
    if (atom && !ter) {
        ctx.log.Add("##### Invalid PDB #####");
        ctx.log.Add("ATOM records should be terminated by TER record.");
        ctx.log.Add("But I try to load it by changing record type ATOM with HETATM.");
        for (std::string& line : text)
            if (Copy(line, 1, 6) == "ATOM  ") line.replace(0, 6, "HETATM");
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
                        "PDB files ( *.pdb/*.ent )|*.pdb;*.PDB;*.ent;*ENT");
    LoadPDB(ctx);
}

void LoadPDB(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    // 1, 2
    mol.HasInputCoords = false;
    ctx.session.SmallDistanceFound = false;
    const std::string previousName = mol.CaptionFileName;
    const std::string& name = mol.CurrentFileName;
    if (ctx.menu.Verbose1.Checked && !name.empty()) ctx.log.Add("PDB File: " + name);

    // 3
    if (!FileExists(name)) {
        if (!name.empty()) {
            ctx.log.Add("Warning: File does not exist. : New PDB");
            CaptionBackTo(ctx, previousName);
        }
        CheckExternalPrograms(ctx);
        return;
    }
    // A file that exists but cannot be read is treated as a missing one: the model stays.
    TStringList lines;
    if (!lines.TryLoadFromFile(name)) {
        ctx.log.Add("Warning: File cannot be read. : New PDB");
        CaptionBackTo(ctx, previousName);
        CheckExternalPrograms(ctx);
        return;
    }

    // 4, 5, 6
    mol.CurrentFileDir = ExtractFilePath(name);
    SetCaptionFromFileName(ctx, name);
    if (!mol.PathViewerActive) ctx.log.Add("---------------------New PDB File-----------------------");
    mol.PdbBuffer = std::move(lines);
    mol.OriginalPDBText.Assign(mol.PdbBuffer);

    // 7 to 10
    if (HasMissingResiduesRemark(mol.PdbBuffer)) mol.MissingResiduesNoted = true;
    BlankTerWithoutSerial(mol.PdbBuffer);
    KeepFirstModel(ctx);
    if (!CheckRecords(ctx)) {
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
