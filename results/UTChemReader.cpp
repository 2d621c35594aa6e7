/*
 * Reads a UTChem atom file and makes it the model. The menu command puts the chosen name into
 * CurrentFileName and calls LoadUTChemAtomFile, which loads the file into FileBuffer2, copies the
 * atom lines to FileBuffer and parses them all before touching the model. The PendingLoad object
 * marks the divide: unusable content ends in Refuse, and only after Take are the counts, the kept
 * coordinates and ExtractedPdb written. BuildUTChemModel then builds from that text.
 */
#include "results/UTChemReader.h"

#include "model/LoadServices.h"
#include "model/OpenDialogFilter.h"
#include "model/PdbLoader.h"
#include "model/PendingLoad.h"
#include "model/ReaderLoadEnding.h"
#include "model/ResetArrays.h"
#include "model/StructureBuilder.h"
#include "model/UndoAndReset.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

const char* const kRefused = "Warning: Loaded file is not an UTChem ( *.atom ) file!";

// Step 8: the build and the resets of a new model from ExtractedPdb.
void BuildUTChemModel(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    SessionState& s = ctx.session;
    // A file without atom lines, such as a lone header, is accepted and arrives here with a count
    // of 0; nothing is built or reset.
    if (mol.MaxAtmNum == 0) {
        ctx.log.Add("MaxAtmNum = 0 : There is no atom.");
        return;
    }
    CloseLSV(ctx);
    ResetArrays(mol, ctx.menu);
    // After a conversion error the model is left empty and the resets below are skipped, unlike in
    // BuildRoadModel, which runs on into them.
    try {
        BuildStructureFromText(ctx);
    } catch (const EConvertError&) {
        ctx.prompts.Message(kInvalidFormatMessage);
        mol.ExtractedPdb.Clear();
        mol.MaxAtmNum = 0;
        mol.BondCount = 0;
        return;
    }
    ResetProperties(ctx);
    ResetEditButtons(ctx);
    ctx.menu.AlignFourAtoms1.Checked = false;
    // With both flags cleared, ChosenCoordinates of the van der Waals volume falls through to
    // AtomX, AtomY and AtomZ instead of using unrounded values of an earlier file.
    s.HasGamessPreciseCoords = false;
    mol.HasInputCoords = false;
    s.IfreezList.Clear();
    s.RestartDropped = true;
    s.HessGroup.Clear();
    s.HessGroupReady = false;
    s.VecGroup.Clear();
    s.VecGroupReady = false;
    s.PivotX = s.PivotY = s.PivotZ = 0;
    s.SecondTiltX = s.SecondTiltY = s.SecondTiltZ = 0;
    s.SecondShiftStep[0] = s.SecondShiftStep[1] = s.SecondShiftStep[2] = 0;
    s.SecondTiltStepX = s.SecondTiltStepY = s.SecondTiltStepZ = 0;
    std::vector<double>().swap(s.GaussPreciseX);
    std::vector<double>().swap(s.GaussPreciseY);
    std::vector<double>().swap(s.GaussPreciseZ);
    // Reached only when the build went through; while it is set, the UTChem input window writes
    // back the coordinates kept in UTChemGeometry.
    s.FromUTChemOutput = true;
}

}  // namespace

// Splits at blanks only, so a tab stays inside its field. "O 8.0 0.0 0.0 0.117 A" gives label O
// and the coordinates 0, 0 and 0.117; the second and sixth fields are counted but not used. The
// label is stored before the numbers are converted, so atom may be half filled when EConvertError
// is thrown.
bool ParseUTChemAtomLine(const std::string& trimmedLine, RoadAtom& atom) {
    std::vector<std::string> fields;
    size_t i = 0;
    const std::string& l = trimmedLine;
    while (i < l.size()) {
        while (i < l.size() && l[i] == ' ') ++i;
        const size_t start = i;
        while (i < l.size() && l[i] != ' ') ++i;
        // Trailing blanks end in an empty run, which must not count as a seventh field.
        if (i > start) fields.push_back(l.substr(start, i - start));
    }
    if (fields.size() != 6) return false;
    atom.Label = fields[0];
    atom.X = StrToFloat(fields[2]);
    atom.Y = StrToFloat(fields[3]);
    atom.Z = StrToFloat(fields[4]);
    return true;
}

void LoadUTChemAtomFile(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    Molecule& mol = ctx.mol;
    SessionState& s = ctx.session;
    const std::string previousName = mol.CaptionFileName;
    const std::string name = mol.CurrentFileName;
    // The file decides before anything shows: until every atom line is read, the Worksheet holds
    // the road's lines and the caption waits, and a refusal leaves the model, the result sets and
    // the current file name as they were.
    PendingLoad load(ctx);
    load.Keep(rc.results);
    if (ctx.menu.Verbose1.Checked && !name.empty()) ctx.log.Add("UTChem ( *.fullatom ) File: " + name);

    // Runs on every return path, so the menu item is enabled again after a refusal too.
    auto finish = [&] {
        // 9
        ctx.menu.UTChem1.Enabled = true;
        s.DialogDirChanged = true;
    };
    // 2
    if (name.empty() || !FileExists(name)) {
        // An empty name is what a cancelled dialog leaves, and it ends without a warning.
        if (!name.empty()) {
            ctx.log.Add("Warning: File does not exist. : New UTChem ( *.atom ) File");
            CaptionBackTo(ctx, previousName);
        }
        finish();
        return;
    }
    // 3
    SetCaptionFromFileName(ctx, name);
    ctx.log.Add("---------------------New UTChem FullAtom File-----------------------");
    mol.PdbBuffer.Clear();
    mol.FileBuffer.Clear();
    mol.FileBuffer2.Clear();
    if (!mol.FileBuffer2.TryLoadFromFile(name) || mol.FileBuffer2.Empty()) {
        // An empty file has no header and no atom line to take.
        load.Refuse(kRefused);
        finish();
        return;
    }
    // 4: line 0 is the header, never an atom line.
    const TStringList& file = mol.FileBuffer2;
    const int count = file.Count();
    // The last line is held back for the test below. With a header, two atom lines and "#", count
    // is 4 and i runs over 1 and 2, which takes exactly the two atoms.
    for (int i = 1; i <= count - 2; ++i) mol.FileBuffer.Add(Trim(file[i]));
    // A file that does not end with the "#" line is an *.atom file: its units are asked after,
    // once the file is taken.
    const bool atomFile = count >= 2 && file[count - 1].find('#') == std::string::npos;
    // The loop above stopped before this line, so without this step the last atom would be lost.
    // Requiring two lines keeps a lone header from being taken as an atom.
    if (atomFile) mol.FileBuffer.Add(Trim(file[count - 1]));
    // 5, 6: every line is read before anything of the model changes.
    std::vector<RoadAtom> atoms;
    atoms.reserve(static_cast<size_t>(mol.FileBuffer.Count()));
    std::string problem;
    try {
        for (const std::string& line : mol.FileBuffer) {
            RoadAtom a;
            // A blank line yields no fields and so refuses the whole file, like any other line
            // without six fields.
            if (!ParseUTChemAtomLine(line, a)) {
                problem = kRefused;
                break;
            }
            atoms.push_back(a);
        }
    } catch (const EConvertError& e) {
        load.Refuse("##### A coordinate of the UTChem file is no number: " + std::string(e.what()));
        finish();
        return;
    }
    // The column check runs only if all lines were parsed, and its reason is appended to the
    // general refusal. kRefused is a plain character pointer, so std::string(" ") is needed to
    // make the additions string concatenations.
    if (problem.empty() && !RoadAtomsFit(atoms, problem)) problem = kRefused + std::string(" ") + problem;
    if (!problem.empty()) {
        load.Refuse(problem);
        finish();
        return;
    }
    // From here on the model is overwritten, so every check that can refuse the file has to stand
    // above this call.
    load.Take();
    if (atomFile)
        ctx.prompts.Message(
            "This is an UTChem *.atom file. Please check the units of the geometry,\n"
            "since there is no information about units in the UTChem *.atom file.");
    // 7
    const int n = static_cast<int>(atoms.size());
    // The lines go straight into ExtractedPdb without ExtractPDBdata, so the record and atom
    // counts are set by hand here.
    mol.NumATOM = mol.NumTER = mol.NumCONECT = 0;
    mol.NumHETATM = n;
    mol.MaxAtmNum = n;
    mol.MaxBond = 4 * n;
    mol.FirstMaxAtmNum = mol.FirstMaxBond = mol.SecondMaxAtmNum = mol.SecondMaxBond = 0;
    mol.SequentialResidues = false;
    mol.EditedPdbText.Clear();
    mol.UndoBuffer.Clear();
    ClearConverterLists(mol);
    UTChemGeometry& u = rc.results.utchem;
    u.UTChemAtomX.clear();
    u.UTChemAtomY.clear();
    u.UTChemAtomZ.clear();
    // These are the values as parsed; the atom lines written next round them to three decimals.
    for (const RoadAtom& a : atoms) {
        u.UTChemAtomX.push_back(a.X);
        u.UTChemAtomY.push_back(a.Y);
        u.UTChemAtomZ.push_back(a.Z);
    }
    AppendRoadStructure(atoms, ctx.settings, mol.ExtractedPdb);
    mol.FileBuffer.Clear();
    // 8
    BuildUTChemModel(ctx);
    finish();
}

void LoadUTChemOutputatom1Click(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    // The file chosen becomes CurrentFileName only if the load takes it.
    PendingLoad load(ctx);
    FileDialogOptions options;
    options.FileName = "";
    options.Title = "Load new UTChem ( *.fullatom ) File";
    options.InitialDir = ctx.settings.SCRATCH;
    options.Filter = kOpenDialog1Filter;
    options.FilterIndex = kOpenFilterUTChemFullatom;
    const FileDialogResult result = ctx.prompts.OpenFile(options);
    // The PendingLoad above has to exist before this assignment, since it guards the old name. A
    // cancelled dialog stores an empty name, which LoadUTChemAtomFile treats as nothing to load.
    ctx.mol.CurrentFileName = result.Accepted ? result.FileName : std::string();
    LoadUTChemAtomFile(rc);
}

}  // namespace vexel
