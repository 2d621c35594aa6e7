/*
 * Builds a two-molecule model from successive loads into the one Molecule of the context. A first
 * load is recorded as text and counts, a second load then takes its place in the model, and the
 * merge joins the two. Because both loads write to the same Molecule, the first molecule's counts
 * travel across the second load in local variables and are put back around the merge. The
 * comparison, dump and append entry points share these steps and differ in the menu items they set
 * and in how they treat a failure: the append alone takes a snapshot and restores it.
 */
#include "biopolymer/MoleculeLoaders.h"

#include <exception>
#include <optional>

#include "edit/GeometryReport.h"
#include "model/OpenByKind.h"
#include "model/PdbLoader.h"
#include "model/SecondMolecule.h"
#include "platform/Paths.h"

namespace vexel {

namespace {

// The name goes into the model before the load, because the recording steps read CurrentFileName
// back as the session's first or second file name.
void LoadByExtension(ModelContext& ctx, const std::string& path) {
    ctx.mol.CurrentFileName = path;
    SelectLoadEngine(ctx, ExtractFileExt(path));
}

void SayNotLoadable(ModelContext& ctx, const std::string& path) {
    ctx.prompts.Message("WARNING : " + ExtractFileName(path) + " is not a loadable file.");
}

void AutoCenteringOff(ModelContext& ctx) {
    // An item that is already off is left alone, so a repeated call, as in the loop over several
    // files, does not log the line again.
    if (!ctx.menu.AutoCentering.Checked) return;
    ctx.menu.AutoCentering.Checked = false;
    ctx.log.Add("*** Auto Centering : OFF ***");
}

// The first molecule's text and counts, from the model as it stands.
bool RecordFirstMolecule(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    ctx.session.FirstFileName = mol.CurrentFileName;
    ctx.session.SuppressBuildRepaint = true;
    // A refusal here returns before the counts are recorded, so they keep their previous values.
    if (!MakeFirstPDB(ctx)) {
        ctx.prompts.Message("The first molecule has a serial number above 99999 or a coordinate beyond "
                            "-999.999 .. 9999.999: it cannot be merged.");
        return false;
    }
    mol.FirstMaxAtmNum = mol.MaxAtmNum;
    // The last atom's serial sits at index MaxAtmNum - 1: for 12 atoms it is AtomSerial[11]. The
    // test for more than zero atoms comes first because a count of 0 would pass the size test and
    // then index before the start. No atoms, or a serial table shorter than the count, gives 0.
    mol.FirstMaxSerNum = mol.MaxAtmNum > 0 && static_cast<size_t>(mol.MaxAtmNum) <= mol.AtomSerial.size()
                             ? mol.AtomSerial[static_cast<size_t>(mol.MaxAtmNum) - 1]
                             : 0;
    mol.FirstMaxBond = mol.MaxBond;
    return true;
}

// After the second load: its text after the first molecule's serials, the kept counts put back,
// the merge.
bool MakeSecondAndMerge(ModelContext& ctx, int32_t firstAtoms, int32_t firstSerial, int32_t firstBonds) {
    Molecule& mol = ctx.mol;
    ctx.session.SecondFileName = mol.CurrentFileName;
    ctx.session.SuppressBuildRepaint = true;
    // This one count is needed before the merge: the second molecule's text is numbered after it.
    // The other two are put back further down.
    mol.FirstMaxSerNum = firstSerial;
    if (!MakeSecondPDB(ctx)) {
        ctx.prompts.Message("The merged molecules would have a serial number above 99999 or a coordinate beyond "
                            "-999.999 .. 9999.999: they cannot be merged.");
        return false;
    }
    // Until the merge runs, MaxAtmNum and MaxBond still describe the second molecule alone;
    // afterwards the atom count covers both, so these two must be taken first.
    mol.SecondMaxAtmNum = mol.MaxAtmNum;
    mol.SecondMaxBond = mol.MaxBond;
    mol.FirstMaxAtmNum = firstAtoms;
    mol.FirstMaxSerNum = firstSerial;
    mol.FirstMaxBond = firstBonds;
    return MergeFirstSecond(ctx);
}

// A merge of two molecules of one size.
bool SameSize(const Molecule& mol) { return mol.FirstMaxAtmNum > 0 && mol.MaxAtmNum == 2 * mol.FirstMaxAtmNum; }

}  // namespace

bool LoadFirstMolecule(ModelContext& ctx, const std::string& path) {
    LoadByExtension(ctx, path);
    if (ctx.mol.MaxAtmNum < 1) {
        SayNotLoadable(ctx, path);
        return false;
    }
    return RecordFirstMolecule(ctx);
}

bool LoadSecondMoleculeAndMerge(ModelContext& ctx, const std::string& path) {
    const Molecule& mol = ctx.mol;
    // mol is a reference to the live model, so the three counts are copied before the load can
    // change them.
    const int32_t atoms = mol.FirstMaxAtmNum, serial = mol.FirstMaxSerNum, bonds = mol.FirstMaxBond;
    LoadByExtension(ctx, path);
    return MakeSecondAndMerge(ctx, atoms, serial, bonds);
}

void LoadTwoMoleculesForComparison(GeometryContext& ctx, const std::string& first, const std::string& second) {
    // A failure in either step returns before a menu item is touched.
    if (!LoadFirstMolecule(ctx, first)) return;
    if (!LoadSecondMoleculeAndMerge(ctx, second)) return;
    MenuState& m = ctx.menu;
    AutoCenteringOff(ctx);
    m.DumpDiff1.Enabled = true;
    // With 20 atoms in the first molecule the merged model must have 40. An empty second molecule
    // leaves 20 and fails the test, so the items that need equal sizes stay as they were.
    if (SameSize(ctx.mol)) {
        m.LeastSquaresFit1.Enabled = true;
        m.CalculateRMSD1.Enabled = true;
        if (IdenticalConnectivity(ctx.mol)) {
            ctx.log.Add("*** Two molecules have identical CONECT record in PDB. ***");
            m.DumpDiff2.Enabled = true;
        }
    }
    m.AlignFourAtoms1.Enabled = true;
}

void LoadFilesForGeometricInformation(GeometryContext& ctx, const std::vector<std::string>& paths) {
    MenuState& m = ctx.menu;
    for (const std::string& path : paths) {
        // The same path is loaded twice, once in each role. A file that fails in either role is
        // skipped and the loop goes on with the next one.
        if (!LoadFirstMolecule(ctx, path)) continue;
        if (!LoadSecondMoleculeAndMerge(ctx, path)) continue;
        AutoCenteringOff(ctx);
        m.ShowCoordinateAxis1.Checked = true;
        m.DumpDiff1.Enabled = true;
        if (SameSize(ctx.mol) && IdenticalConnectivity(ctx.mol)) m.DumpDiff2.Enabled = true;
        ctx.geometry.DumpDiffByConnectivity = true;
        DumpGeometryDifferences(ctx);
    }
}

bool LoadAndAppendMolecule(GeometryContext& ctx, const std::string& path) {
    Molecule& mol = ctx.mol;
    MenuState& m = ctx.menu;
    // This test comes before the snapshot and the recording, so a refusal leaves the model as it
    // was.
    if (mol.MaxAtmNum < 1) {
        ctx.prompts.Message("There is no loaded molecule to append to.\nPlease load the first molecule before.");
        return false;
    }
    const std::string firstPath = mol.CurrentFileName;
    std::optional<ModelSnapshot> snapshot;
    // Taken before the recording, which already changes the model's counts and the session's file
    // name.
    snapshot.emplace(ctx);
    bool merged = false;
    try {
        // merged turns true only through the merge's own result, so a refused recording, a failed
        // merge and a caught exception all end in the one restore below.
        if (RecordFirstMolecule(ctx)) {
            const int32_t atoms = mol.FirstMaxAtmNum, serial = mol.FirstMaxSerNum, bonds = mol.FirstMaxBond;
            LoadByExtension(ctx, path);
            merged = MakeSecondAndMerge(ctx, atoms, serial, bonds);
        }
    } catch (const std::exception& e) {
        merged = false;
        ctx.log.Add("Warning: The second molecule was not appended : " + std::string(e.what()));
        ctx.prompts.Message("The second molecule was not appended.\n" + std::string(e.what()));
    }
    if (!merged) {
        snapshot->Restore(ctx);
        ctx.log.Add("The first molecule is kept.");
        ctx.Paint();
        return false;
    }
    // The merge stands, so the saved copy is released before the windows and the painting.
    snapshot.reset();
    AutoCenteringOff(ctx);
    if (!m.UserDefined1.Checked && !ctx.geometry.TwoFileComparison) {
        // ShowForm18 may be unset; the two menu changes apply either way.
        if (ctx.session.ShowForm18) ctx.session.ShowForm18();
        m.AdjustRelativeDistance1.Enabled = false;
        m.ShowCoordinateAxis1.Checked = true;
    }
    ctx.Paint();
    m.AlignFourAtoms1.Enabled = true;
    // The load left the appended file's path here. The merged model goes on under the name of the
    // structure that was there first, and the caption follows it.
    mol.CurrentFileName = firstPath;
    SetCaptionFromFileName(ctx, firstPath);
    return true;
}

}  // namespace vexel
