/*
 * Appends a second PDB molecule to the loaded one by writing both as PDB text and building the
 * joined text as a new model. Load2ndPDB drives it: the first molecule is turned into text, the
 * second is read and built alone, its text is made with shifted serials, and MergeTexts joins and
 * rebuilds. Both texts and the First and Second counts pass through the shared context, so each
 * must be taken before the next build replaces the model. A ModelSnapshot taken before that lets a
 * failure bring the first molecule back.
 */
#include "model/SecondMolecule.h"

#include "model/ReaderLoadEnding.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "model/LoadServices.h"
#include "model/OpenDialogFilter.h"
#include "model/PdbExtraction.h"
#include "model/RecordView.h"
#include "model/ResetArrays.h"
#include "model/StructureBuilder.h"
#include "model/StructureText.h"
#include "model/UndoAndReset.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

const char kMergeFile[] = "FirstSecond.pdb";
const char kExtractedFile[] = "ExtractedPDB.pdb";

// A failure that ends the append with the first molecule put back; what() says why.
class AppendRefused : public Exception {
public:
    using Exception::Exception;
};

// "%5d" stays five columns wide.
bool SerialFits(int64_t serial) { return serial >= -9999 && serial <= 99999; }

// The short atom line is exactly 54 columns when every field stayed in its place; a symbol of
// three characters would also push the element out of columns 13-14.
bool AtomLineFits(const std::string& line, const std::string& symbol) {
    return line.size() == 54 && symbol.size() <= 2;
}

// The molecule text of MakeFirstPDB and MakeSecondPDB.
bool WriteMoleculeText(const Molecule& mol, int32_t shift, bool skipUnnamed, TStringList& text) {
    // The text is written to its end even when something does not fit; a false result tells the
    // caller not to use it.
    text.Clear();
    bool fits = true;
    const size_t atoms = std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomSerial.size(),
                                   mol.AtomSymbol.size(), mol.AtomX.size(), mol.AtomY.size(), mol.AtomZ.size()});
    for (size_t i = 0; i < atoms; ++i) {
        const std::string& symbol = mol.AtomSymbol[i];
        if (skipUnnamed && symbol.empty()) continue;
        // The sum is formed in 64 bits, so a large serial plus the shift cannot overflow before
        // SerialFits sees it.
        const int64_t serial = int64_t{mol.AtomSerial[i]} + shift;
        std::string line = ShortAtomLine(static_cast<int>(serial), symbol, mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]);
        fits = fits && SerialFits(serial) && AtomLineFits(line, symbol);
        text.Add(std::move(line));
    }
    if (mol.ConRec.size() < 9) return fits;
    // A failed load leaves MaxAtmNum at 0 over the old table; its bonds belong to no atom now.
    const size_t columns = std::min(mol.ConRec[0].size(), static_cast<size_t>(std::max(mol.MaxAtmNum, 0)));
    std::vector<int> partners;
    for (size_t c = 0; c < columns; ++c) {
        const int32_t own = mol.ConRec[0][c];
        if (own == 0) continue;
        partners.clear();
        for (int r = 1; r <= 8; ++r) {
            // A 0 means no partner and must be skipped before the shift is added, or it would
            // become a bond to a real serial. With shift 21, owner 3 with partners 1, 4 and 0
            // becomes 24 with 22 and 25.
            if (c >= mol.ConRec[r].size() || mol.ConRec[r][c] == 0) continue;
            const int64_t partner = int64_t{mol.ConRec[r][c]} + shift;
            fits = fits && SerialFits(partner);
            partners.push_back(static_cast<int>(partner));
        }
        const int64_t serial = int64_t{own} + shift;
        fits = fits && SerialFits(serial);
        text.Add(ConectLine(static_cast<int>(serial), partners));
    }
    return fits;
}

// Step 7 of Load2ndPDB. Returns whether the text has atom records; ATOM records that no TER
// record with a serial closes become HETATM records.
bool CheckSecondRecords(ModelContext& ctx, TStringList& lines) {
    // The flags cover the whole file: one TER record of at least ten characters, anywhere, is
    // enough to keep all ATOM records. A bare "TER" is too short to count.
    bool atoms = false, atom = false, terminated = false;
    for (const std::string& line : lines) {
        const RecordName6 record(line);
        if (record == "HETATM") atoms = true;
        if (record == "ATOM  ") atoms = atom = true;
        if (record == "TER   " && Trim(line).size() >= 10) terminated = true;
    }
    if (atom && !terminated) {
        ctx.log.Add("##### Invalid PDB #####");
        ctx.log.Add("ATOM records should be terminated by TER record.");
        ctx.log.Add("But I try to load it by changing record type ATOM with HETATM.");
        // Both record names are six characters long, so the replacement leaves every later column
        // in place.
        for (std::string& line : lines)
            if (RecordIs(line, "ATOM  ")) line.replace(0, 6, "HETATM");
    }
    return atoms;
}

void ExtractPdbBuffer(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    // The counters start from zero so that nothing counted for the previous text remains. Callers
    // put the text to be extracted into PdbBuffer first.
    mol.NumATOM = mol.NumTER = mol.NumHETATM = mol.NumCONECT = 0;
    mol.SequentialResidues = false;
    ExtractPDBdata(ctx);
}

void SayNotAppended(ModelContext& ctx, const std::string& reason) {
    ctx.log.Add("Warning: The second molecule was not appended : " + reason);
    ctx.log.Add("The first molecule is kept.");
    ctx.prompts.Message("The second molecule was not appended.\n" + reason);
}

// The merge without its own way back: throws when a merge file cannot be written or the build
// fails, and returns false when there is nothing to merge.
bool MergeTexts(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    SessionState& s = ctx.session;
    // 1, 2: the merge file is written before the model is touched.
    TStringList merged;
    merged.Lines().reserve(static_cast<size_t>(s.FirstPdbText.Count() + s.SecondPdbText.Count()));
    merged.AddStrings(s.FirstPdbText);
    merged.AddStrings(s.SecondPdbText);
    // An empty first line counts as nothing to merge, just like an empty text.
    if (merged.Empty() || merged[0].empty()) {
        ctx.log.Add("MaxAtmNum = 0 : Merge was not performed.");
        return false;
    }
    merged.SaveToFile(kMergeFile);
    // 3
    mol.PdbBuffer = std::move(merged);
    ExtractPdbBuffer(ctx);
    // 4
    mol.ExtractedPdb.SaveToFile(kExtractedFile);
    // 5
    if (mol.MaxAtmNum == 0) {
        ctx.log.Add("MaxAtmNum = 0 : Merge was not performed.");
        return false;
    }
    CloseLSV(ctx);
    ResetArrays(mol, ctx.menu);
    BuildStructureFromText(ctx);
    ctx.log.Add("First and Second PDB are merged.");
    // AppendSecondMolecule sets this flag before the second molecule is built, and it stays set
    // through the merged build too. On failure the old value comes back with the snapshot, which
    // is taken before the flag is set.
    s.SuppressBuildRepaint = false;
    // As after a load: the merged model is new, and a count left from its build would keep the
    // next structure from having its missing bonds completed.
    s.MissingBondsCompleted = 0;
    return true;
}

std::string Reason(const std::exception& e) {
    if (dynamic_cast<const EConvertError*>(&e))
        return std::string("Invalid format was found. Please check the loaded file. (") + e.what() + ")";
    return e.what();
}

// Steps 3 to 10 of Load2ndPDB. Fills snapshot before the first change of the model.
void AppendSecondMolecule(ModelContext& ctx, const std::string& dialogTitle, std::optional<ModelSnapshot>& snapshot) {
    Molecule& mol = ctx.mol;
    SessionState& s = ctx.session;
    MenuState& m = ctx.menu;

    // 3
    const std::string name = AskOpenFileName(
        ctx, dialogTitle, m.UserDefined1.Checked ? ProgramDir() + "UserDefinedSubstituents" : mol.CurrDirPDB,
        kOpenDialog1Filter, kOpenFilterPdb);
    s.AnotherPdbFileName = s.SecondFileName = name;

    // 4, 5
    if (m.Verbose1.Checked && !name.empty()) ctx.log.Add("Another PDB File: " + name);
    // A cancelled dialog gives an empty name and ends here without a warning. The snapshot does
    // not exist yet, so there is nothing to put back.
    if (!FileExists(name)) {
        if (!name.empty()) ctx.log.Add("Warning: File does not exist : Another PDB");
        return;
    }

    // 6
    ctx.log.Add("---------------------Another PDB File--------------------");
    TStringList lines;
    if (!lines.TryLoadFromFile(name)) {
        ctx.log.Add("Warning: File cannot be read. : Another PDB");
        return;
    }

    // 7, 8
    if (!CheckSecondRecords(ctx, lines)) {
        mol.PdbBuffer = std::move(lines);
        ctx.log.Add("Warning: Loaded file is not a PDB file!");
        return;
    }

    // 9
    snapshot.emplace(ctx);
    s.SuppressBuildRepaint = true;
    // This has to run while the arrays still hold the first molecule, before the extraction below
    // overwrites them.
    if (!MakeFirstPDB(ctx))
        throw AppendRefused("The first molecule has a serial number above 99999 or a coordinate beyond -999.999 .. 9999.999.");
    mol.FirstMaxAtmNum = mol.MaxAtmNum;
    // The serial of the last atom becomes the shift for the second molecule. It can differ from
    // the atom count: with 20 atoms and a last serial of 21, serial 1 of the second molecule
    // becomes 22.
    mol.FirstMaxSerNum = mol.MaxAtmNum > 0 && static_cast<size_t>(mol.MaxAtmNum) <= mol.AtomSerial.size()
                             ? mol.AtomSerial[static_cast<size_t>(mol.MaxAtmNum) - 1]
                             : 0;
    mol.FirstMaxBond = mol.MaxBond;
    s.PivotX = s.PivotY = s.PivotZ = 0;
    s.SecondTiltX = s.SecondTiltY = s.SecondTiltZ = 0;
    s.SecondShiftStep[0] = s.SecondShiftStep[1] = s.SecondShiftStep[2] = 0;
    mol.PdbBuffer = std::move(lines);
    ExtractPdbBuffer(ctx);

    // 10
    if (mol.MaxAtmNum == 0 || mol.ExtractedPdb.Empty()) {
        ctx.log.Add("MaxAtmNum = 0 : There is no atom.");
        // This case restores by itself and returns normally, so it ends with log lines only,
        // whereas AppendRefused also brings up a message.
        snapshot->Restore(ctx);
        snapshot.reset();
        ctx.log.Add("The first molecule is kept.");
        return;
    }
    // 10.1 to 10.3: the second molecule alone.
    CloseLSV(ctx);
    ResetArrays(mol, m);
    BuildStructureFromText(ctx);
    ResetProperties(ctx);
    ResetEditButtons(ctx);
    m.AlignFourAtoms1.Enabled = true;
    s.HasGamessPreciseCoords = false;
    mol.HasInputCoords = false;
    s.FromUTChemOutput = false;
    s.IfreezList.Clear();
    s.RestartDropped = true;
    s.HessGroup.Clear();
    s.HessGroupReady = false;
    s.VecGroup.Clear();
    s.VecGroupReady = false;
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<double>().swap(s.GaussPreciseX);
    std::vector<double>().swap(s.GaussPreciseY);
    std::vector<double>().swap(s.GaussPreciseZ);
    // 10.4, 10.5
    if (m.Verbose1.Checked) {
        ctx.log.Add("FirstMaxAtmNum : " + IntToStr(mol.FirstMaxAtmNum));
        ctx.log.Add("FirstMaxSerNum : " + IntToStr(mol.FirstMaxSerNum));
    }
    if (!MakeSecondPDB(ctx))
        throw AppendRefused("The merged molecules would have a serial number above 99999 or a coordinate beyond "
                            "-999.999 .. 9999.999.");
    // These counts must be taken before MergeTexts, which sets MaxAtmNum and MaxBond for the
    // joined model.
    mol.SecondMaxAtmNum = mol.MaxAtmNum;
    mol.SecondMaxBond = mol.MaxBond;
    if (m.Verbose1.Checked) ctx.log.Add("SecondMaxAtmNum : " + IntToStr(mol.SecondMaxAtmNum));
    // 10.6
    if (!MergeTexts(ctx)) throw AppendRefused("Merge was not performed.");
    // 10.7 to 10.11
    if (m.AutoCentering.Checked) {
        m.AutoCentering.Checked = false;
        ctx.log.Add("*** Auto Centering : OFF ***");
    }
    if (!m.UserDefined1.Checked) {
        m.ShowCoordinateAxis1.Checked = true;
        m.DumpDiff1.Enabled = true;
        // The fit and the deviation pair atom i with atom FirstMaxAtmNum + i: two molecules of
        // one size.
        const bool sameSize = mol.FirstMaxAtmNum > 0 && mol.MaxAtmNum == 2 * mol.FirstMaxAtmNum;
        // Two molecules of 12 atoms give 24 = 2 * 12 and enable both items; 12 and 10 atoms give
        // 22 and leave them disabled.
        m.LeastSquaresFit1.Enabled = sameSize;
        m.CalculateRMSD1.Enabled = sameSize;
    }
    ctx.log.Add("MaxAtmNum : " + IntToStr(mol.MaxAtmNum) + "  FirstMaxAtmNum : " + IntToStr(mol.FirstMaxAtmNum));
    if (IdenticalConnectivity(mol) && !m.UserDefined1.Checked) {
        ctx.log.Add("*** Two molecules have identical CONECT record in PDB. ***");
        m.DumpDiff2.Enabled = true;
    }
    // The merge stands from this point: a failure while the window below is being shown finds no
    // snapshot and cannot undo the new model.
    snapshot.reset();
    if (!m.UserDefined1.Checked) {
        if (s.ShowForm18) s.ShowForm18();
        m.AdjustRelativeDistance1.Enabled = false;
    }
}

}  // namespace

// The model, menu and session are copied whole, so a snapshot costs about as much memory as the
// loaded molecule.
ModelSnapshot::ModelSnapshot(const ModelContext& ctx) : mol(ctx.mol), menu(ctx.menu), session(ctx.session) {}

// What the current session says about open windows and modes is first copied into the saved
// session, so that the restored state agrees with what is open now and not with what was open at
// the time of the copy. The three parts are then moved out, so a snapshot can be restored only
// once; callers reset it right after.
void ModelSnapshot::Restore(ModelContext& ctx) {
    SessionState& now = ctx.session;
    session.LSV1Shown = now.LSV1Shown;
    session.LSV2Shown = now.LSV2Shown;
    session.LSV3Shown = now.LSV3Shown;
    session.LSV4Shown = now.LSV4Shown;
    session.LsvShown = now.LsvShown;
    session.HighlightSpecifiedAtoms = now.HighlightSpecifiedAtoms;
    session.VecMOViewerOpen = now.VecMOViewerOpen;
    session.GamessMOViewerOpen = now.GamessMOViewerOpen;
    session.ZMatrixMode = now.ZMatrixMode;
    session.SymmetryToolOpen = now.SymmetryToolOpen;
    menu.AdjustRelativeDistance1.Enabled = ctx.menu.AdjustRelativeDistance1.Enabled;
    menu.FindCloselyLocatedAtoms1.Enabled = ctx.menu.FindCloselyLocatedAtoms1.Enabled;
    menu.PickOutSpecifiedAtom1.Enabled = ctx.menu.PickOutSpecifiedAtom1.Enabled;
    // What the second molecule's file was stays known.
    session.FirstFileName = now.FirstFileName;
    session.AnotherPdbFileName = now.AnotherPdbFileName;
    session.SecondFileName = now.SecondFileName;
    ctx.mol = std::move(mol);
    ctx.menu = std::move(menu);
    ctx.session = std::move(session);
}

void RendezvousClick(ModelContext& ctx) {
    // Both items are switched off before the window is shown, so its handler already finds them
    // disabled.
    ctx.menu.Rendezvous.Enabled = false;
    ctx.menu.Rendezvous2.Enabled = false;
    if (ctx.session.ShowForm133) ctx.session.ShowForm133();
}

void Rendezvous2Click(ModelContext& ctx) { Load2ndPDB(ctx, kLoadAnotherPdbTitle); }

void Load2ndPDB(ModelContext& ctx, const std::string& dialogTitle) {
    // 1
    ctx.session.FirstFileName = ctx.mol.CurrentFileName;
    // Clearing the name first keeps an older file name from surviving if the append fails before a
    // new one is chosen.
    ctx.session.AnotherPdbFileName.clear();
    // 2 to 11: nothing that fails here may cost the first molecule.
    std::optional<ModelSnapshot> snapshot;
    // The snapshot is empty when the failure came before step 9. The model has not been rebuilt
    // then, and only the message is needed.
    auto putBack = [&](const std::string& reason) {
        if (snapshot) snapshot->Restore(ctx);
        snapshot.reset();
        SayNotAppended(ctx, reason);
    };
    try {
        AppendSecondMolecule(ctx, dialogTitle, snapshot);
    } catch (const std::exception& e) {
        putBack(Reason(e));
    } catch (...) {
        putBack("unexpected error");
    }
    // 12
    ctx.Paint();
    if (!ctx.menu.UserDefined1.Checked) CheckInteratomicDistance(ctx);
}

bool MakeFirstPDB(ModelContext& ctx) { return WriteMoleculeText(ctx.mol, 0, false, ctx.session.FirstPdbText); }

bool MakeSecondPDB(ModelContext& ctx) {
    // FirstMaxSerNum must already hold the first molecule's last serial. Unlike the first text,
    // this one leaves out atoms with an empty symbol.
    return WriteMoleculeText(ctx.mol, ctx.mol.FirstMaxSerNum, true, ctx.session.SecondPdbText);
}

// Joins the texts already stored in the session, so MakeFirstPDB and MakeSecondPDB must have
// filled them before.
bool MergeFirstSecond(ModelContext& ctx) {
    // Only the model changes before the build can fail; the windows are not touched.
    std::optional<Molecule> before;
    try {
        // The copy is made inside the try block: if it runs out of memory, before stays empty, the
        // model is untouched and the failure is still reported.
        before.emplace(ctx.mol);
        return MergeTexts(ctx);
    } catch (const std::exception& e) {
        if (before) ctx.mol = std::move(*before);
        ctx.log.Add("Warning: Merge was not performed : " + Reason(e));
        ctx.prompts.Message("Merge was not performed.\n" + Reason(e));
        return false;
    }
}

bool IdenticalConnectivity(const Molecule& mol) {
    const int32_t first = mol.FirstMaxAtmNum;
    // Only a joined model of two equally large halves can pass, with the columns of the first
    // molecule followed by those of the second.
    if (mol.MaxAtmNum != 2 * first) return false;
    if (mol.ConRec.size() < 9) return first == 0;
    for (int r = 0; r <= 8; ++r) {
        const std::vector<int32_t>& row = mol.ConRec[r];
        for (int32_t i = 0; i < first; ++i) {
            const size_t j = static_cast<size_t>(i + first);
            if (j >= row.size()) return false;
            const int32_t a = row[static_cast<size_t>(i)], b = row[j];
            // Entries are compared only where both are set. With first = 3, partner 2 in column 0
            // matches partner 5 in column 3, because 5 - 3 = 2. Row 0 is included, so the owners'
            // serials have to differ by the atom count as well.
            if (a != 0 && b != 0 && a != b - first) return false;
        }
    }
    return true;
}

}  // namespace vexel
