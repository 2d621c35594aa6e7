/*
 * Drives the loaders that compare two molecules, dump geometric information for a list of files,
 * or append a second molecule to a loaded one. All of them act on one GeometryWorld, whose model,
 * menu, log and prompts are then inspected. SetUp connects the session's reader callbacks first,
 * because the loaders reach the file readers through them. Tests that need shared PDB data skip
 * themselves when it is absent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "biopolymer/MoleculeLoaders.h"
#include "model/FreeXyzFiles.h"
#include "model/MdlMolReader.h"
#include "model/TriposMol2Reader.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/Version.h"
#include "tests/edit/GeometryWorld.h"

namespace vexel::test {
namespace {

class MoleculeLoaders : public InOwnFolder {
protected:
    GeometryWorld w;
    // Counts requests for the position window, so that tests can tell whether it would have
    // opened.
    int form18Shown = 0;

    void SetUp() override {
        InOwnFolder::SetUp();
        // Turns a reader that takes a ModelContext into the argument-free callback the session
        // expects. The inner lambda copies the function pointer, since the parameter is gone by
        // the time it runs. The context is built anew at each call and needs a name because the
        // reader takes it by non-const reference.
        auto reader = [this](void (*read)(ModelContext&)) {
            return [this, read] {
                ModelContext ctx = w.ModelWorld::Context();
                read(ctx);
            };
        };
        w.session.LoadMDLMol = reader(LoadMDLMol);
        w.session.LoadTriposMol2 = reader(LoadTriposMol2);
        w.session.LoadFFXYZ = reader(LoadFFXYZ);
        w.session.ShowForm18 = [this] { ++form18Shown; };
    }
    static std::string Pdb(const char* name) { return RealOutput(std::string("pdb/") + name); }
    static bool Have(const char* name) { return FileExists(Pdb(name)); }
};

TEST_F(MoleculeLoaders, TwoCopiesOfOneMoleculeHaveIdenticalConnectivity) {
    if (!Have("pept.pdb")) GTEST_SKIP() << "pept.pdb is not in the shared test data";
    GeometryContext ctx = w.Geo();
    LoadTwoMoleculesForComparison(ctx, Pdb("pept.pdb"), Pdb("pept.pdb"));
    EXPECT_GT(w.mol.FirstMaxAtmNum, 0);
    // FirstMaxAtmNum marks where the first molecule ends in the merged model. Loading the same
    // file twice must double it: 100 atoms would give 200.
    EXPECT_EQ(w.mol.MaxAtmNum, 2 * w.mol.FirstMaxAtmNum);
    EXPECT_TRUE(w.log.Contains("*** Two molecules have identical CONECT record in PDB. ***"));
    EXPECT_TRUE(w.log.Contains("First and Second PDB are merged."));
    // Holds pointers so that the loop reads the live menu items, not copies.
    for (const MenuItemState* item : {&w.menu.DumpDiff1, &w.menu.DumpDiff2, &w.menu.LeastSquaresFit1,
                                      &w.menu.CalculateRMSD1, &w.menu.AlignFourAtoms1})
        EXPECT_TRUE(item->Enabled) << item->Caption;
}

TEST_F(MoleculeLoaders, MoleculesOfDifferentSizesGetOnlyTheProximityDifferenceAndAlignment) {
    if (!Have("pept.pdb") || !Have("1UAO.pdb")) GTEST_SKIP() << "pept.pdb or 1UAO.pdb is not in the shared test data";
    GeometryContext ctx = w.Geo();
    LoadTwoMoleculesForComparison(ctx, Pdb("1UAO.pdb"), Pdb("pept.pdb"));
    EXPECT_TRUE(w.menu.DumpDiff1.Enabled);
    EXPECT_TRUE(w.menu.AlignFourAtoms1.Enabled);
    // These three stay disabled when the molecules differ in size; the identical pair in the test
    // above enables them.
    EXPECT_FALSE(w.menu.DumpDiff2.Enabled);
    EXPECT_FALSE(w.menu.LeastSquaresFit1.Enabled);
    EXPECT_FALSE(w.menu.CalculateRMSD1.Enabled);
    EXPECT_FALSE(w.log.Contains("*** Two molecules have identical CONECT record in PDB. ***"));
}

TEST_F(MoleculeLoaders, AnUnloadableFirstFileStopsTheComparison) {
    const std::string bad = WriteTempFile("notes.abc", "text\n");
    GeometryContext ctx = w.Geo();
    LoadTwoMoleculesForComparison(ctx, bad, bad);
    // Both arguments name the bad file, yet exactly one message is expected, so the second is not
    // tried after the first fails.
    EXPECT_EQ(w.prompts.Messages(), (std::vector<std::string>{"WARNING : notes.abc is not a loadable file."}));
    EXPECT_FALSE(w.log.Contains("First and Second PDB are merged."));
}

TEST_F(MoleculeLoaders, InformationModeDumpsEachLoadableFileAndReportsTheOthers) {
    const std::vector<std::string> files = {OwnFixture("model/pept.mol2"), OwnFixture("model/pept.mol"),
                                            WriteTempFile("what.abc", "x\n"), OwnFixture("model/free_pept.xyz")};
    // One empty answer for each of the three loadable files. The unreadable what.abc must not ask
    // for a save name.
    for (int i = 0; i < 3; ++i) w.prompts.AnswerSave("");
    w.geometry.OneFileGeomInfo = true;
    GeometryContext ctx = w.Geo();
    LoadFilesForGeometricInformation(ctx, files);
    EXPECT_EQ(w.prompts.Messages(), (std::vector<std::string>{"WARNING : what.abc is not a loadable file."}));
    int dumps = 0;
    // The comparison adds 1 for each save prompt and 0 for any other kind.
    for (const auto& asked : w.prompts.History()) dumps += asked.Kind == "SaveFile";
    EXPECT_EQ(dumps, 3);
    EXPECT_TRUE(w.geometry.DumpDiffByConnectivity);
    EXPECT_TRUE(w.menu.DumpDiff2.Enabled);
    EXPECT_TRUE(w.menu.ShowCoordinateAxis1.Checked);
    EXPECT_EQ(w.mol.MaxAtmNum, 2 * w.mol.FirstMaxAtmNum);
    // The files are handled in turn, so the state left at the end belongs to the last one.
    EXPECT_EQ(w.session.FirstFileName, files.back());
}

TEST_F(MoleculeLoaders, AppendingMergesRestoresTheFileNameAndOpensThePositionWindow) {
    if (!Have("pept.pdb")) GTEST_SKIP() << "pept.pdb is not in the shared test data";
    w.LoadFile(Pdb("pept.pdb"));
    // Taken before the append, which changes MaxAtmNum to the merged total.
    const int32_t first = w.mol.MaxAtmNum;
    // Switched on beforehand so that the append has something to turn off, which the log line at
    // the end confirms.
    w.menu.AutoCentering.Checked = true;
    std::string caption;
    w.view.SetCaption = [&caption](const std::string& c) { caption = c; };
    GeometryContext ctx = w.Geo();
    ASSERT_TRUE(LoadAndAppendMolecule(ctx, Pdb("pept.pdb")));
    const std::string path = Pdb("pept.pdb");
    // A path over 45 characters is shown as "..." and its last 45. One of 60 characters loses its
    // first 15 and appears as 48.
    EXPECT_EQ(caption, std::string(ProgramVersion) + "     " +
                           (path.size() > 45 ? "..." + path.substr(path.size() - 45) : path));
    EXPECT_EQ(w.mol.FirstMaxAtmNum, first);
    EXPECT_EQ(w.mol.MaxAtmNum, 2 * first);
    EXPECT_EQ(w.mol.CurrentFileName, Pdb("pept.pdb"));
    EXPECT_EQ(form18Shown, 1);
    EXPECT_FALSE(w.menu.AdjustRelativeDistance1.Enabled);
    EXPECT_TRUE(w.menu.ShowCoordinateAxis1.Checked);
    EXPECT_TRUE(w.menu.AlignFourAtoms1.Enabled);
    EXPECT_TRUE(w.log.Contains("*** Auto Centering : OFF ***"));
}

TEST_F(MoleculeLoaders, NoPositionWindowAfterTheComparisonLoaderOrForAUserSubstituent) {
    if (!Have("pept.pdb")) GTEST_SKIP() << "pept.pdb is not in the shared test data";
    // The first pass sets only TwoFileComparison, the second only the user substituent flags, so
    // each condition is tested alone. The counter is not reset between passes, and a zero after
    // the loop covers both.
    for (const bool userDefined : {false, true}) {
        // Reloaded in each pass because the previous append left a merged model.
        w.LoadFile(Pdb("pept.pdb"));
        w.geometry.TwoFileComparison = !userDefined;
        w.menu.UserDefined1.Checked = userDefined;
        w.session.AddingUserSubstituent = userDefined;  // a substituent being placed keeps the check
        GeometryContext ctx = w.Geo();
        EXPECT_TRUE(LoadAndAppendMolecule(ctx, Pdb("pept.pdb")));
    }
    EXPECT_EQ(form18Shown, 0);
}

TEST_F(MoleculeLoaders, AppendingToAnEmptyModelIsRefused) {
    GeometryContext ctx = w.Geo();
    EXPECT_FALSE(LoadAndAppendMolecule(ctx, OwnFixture("model/pept.mol2")));
    // Stops here if there is no message, since the next line reads element 0.
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_NE(w.prompts.Messages()[0].find("no loaded molecule"), std::string::npos);
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
}

TEST_F(MoleculeLoaders, ASecondLoadThatThrowsPutsTheFirstMoleculeBack) {
    if (!Have("pept.pdb")) GTEST_SKIP() << "pept.pdb is not in the shared test data";
    w.LoadFile(Pdb("pept.pdb"));
    const int32_t atoms = w.mol.MaxAtmNum;
    // A full copy of the coordinates, independent of whatever the failed load does to the model.
    const std::vector<double> x = w.mol.AtomX;
    // Replaces the callback from SetUp with one that fails halfway: it clears the atom count and
    // then throws. Without the restore the count would stay 0, so the checks below depend on the
    // first molecule really being put back.
    w.session.LoadTriposMol2 = [this] {
        w.mol.MaxAtmNum = 0;
        throw Exception("the reader broke");
    };
    GeometryContext ctx = w.Geo();
    EXPECT_FALSE(LoadAndAppendMolecule(ctx, OwnFixture("model/pept.mol2")));
    EXPECT_EQ(w.mol.MaxAtmNum, atoms);
    EXPECT_EQ(w.mol.AtomX, x);
    EXPECT_EQ(w.mol.CurrentFileName, Pdb("pept.pdb"));
    EXPECT_TRUE(w.log.Contains("The first molecule is kept."));
    EXPECT_EQ(form18Shown, 0);
}

}  // namespace
}  // namespace vexel::test
