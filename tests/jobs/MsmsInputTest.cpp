/*
 * Checks the input for the MSMS surface program and the presets of its window. MsmsSphereLines
 * turns each real atom into a line of x, y, z and radius, and MakeMsmsInput writes these lines to
 * Vexel.xyzr in the folder from the settings, or logs why it cannot. Msms1Presets fills the
 * surface window from the settings once a model is loaded.
 */
#include "jobs/MsmsInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "settings/ProgramFolders.h"
#include "tests/jobs/Mm3Molecules.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

// Water with a TER record's dummy atom between its atoms, as a chain end leaves it.
Molecule WaterWithTer() {
    Molecule mol;
    test::SetMolecule(mol, {{"O", 0, 0, 0.119}, {"Du", 5, 5, 5}, {"H", 0, 0.763, -0.477}, {"H", 0, -0.763, -0.477}},
                      {{1, 3}, {1, 4}});
    // One radius per atom, the dummy's 1.0 included. Skipping Du must skip its radius as well, or
    // the first hydrogen would be written with 1.00 instead of 1.20.
    mol.AtomCPKRadius = {1.52, 1.0, 1.2, 1.2};
    mol.ModelLoaded = true;
    return mol;
}

TEST(MsmsInput, OneSphereLinePerAtomWithoutTheDummyAtoms) {
    const TStringList expected = {"   0.000      0.000      0.119    1.52", "   0.000      0.763     -0.477    1.20",
                                  "   0.000     -0.763     -0.477    1.20"};
    EXPECT_EQ(MsmsSphereLines(WaterWithTer()), expected);
}

class MsmsFile : public test::InOwnFolder {};

TEST_F(MsmsFile, WritesVexelXyzrIntoTheMsmsFolder) {
    Settings s;
    s.MsmsBase = test::TempDir() + "/msms";
    // The folder has to exist beforehand: MakeMsmsInput reports a missing one and does not create
    // it.
    std::filesystem::create_directories(s.MsmsBase);
    Log log;
    ASSERT_TRUE(MakeMsmsInput(WaterWithTer(), s, log));
    // Read as binary so that the line breaks are compared byte for byte with LF, with no
    // translation by the platform.
    std::ifstream in(s.MsmsBase + "/Vexel.xyzr", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), MsmsSphereLines(WaterWithTer()).Text(LineBreak::LF));
    EXPECT_TRUE(log.Entries().empty());

    // A folder that is not there, also one of a Windows machine, gets no file.
    for (const std::string& folder : {test::TempDir() + "/missing", std::string("C:\\msms")}) {
        SCOPED_TRACE(folder);
        log.Clear();
        s.MsmsBase = folder;
        EXPECT_FALSE(MakeMsmsInput(WaterWithTer(), s, log));
        EXPECT_EQ(log.Entries(), std::vector<std::string>{"### " + ProgramFolderProblem("MsmsBase", folder) +
                                                          " Vexel.xyzr is not written. ###"});
        EXPECT_NE(log.Entries().front().find("set MsmsBase"), std::string::npos);
    }
    // Shows that the failed calls left nothing behind in the test's folder, neither a file nor a
    // newly made missing folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(test::TempDir()), {}), 1);  // msms/ alone
}

// The density is used directly as the bar position and the radius in hundredths: 1.4 gives 140,
// and 0.005 gives 0.5, which ends as 0. Text that is no number puts the bars at 30 and 150, while
// the edit boxes still show it as written.
TEST(MsmsInput, MenuItemPresetsTheSurfaceWindowFromTheSettings) {
    struct Case {
        const char* density;
        const char* radius;
        int bar1, bar2;
    };
    const std::vector<Case> cases = {
        {"30", "1.5", 30, 150}, {"10", "1.4", 10, 140}, {"50", "0.005", 50, 0}, {"dense", "wide", 30, 150},
    };
    const Molecule mol = WaterWithTer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        Settings s;
        s.DotDensity = c.density;
        s.ProbeRadius = c.radius;
        const std::optional<MsmsWindowPresets> p = Msms1Presets(mol, s);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->ScrollBar1Position, c.bar1);
        EXPECT_EQ(p->Edit1, c.density);
        EXPECT_EQ(p->ScrollBar2Position, c.bar2);
        EXPECT_EQ(p->Edit2, c.radius);
        EXPECT_EQ(p->Height, 355);
    }
    Molecule none = mol;
    // The atoms are still there, so this shows that the loaded flag alone decides.
    none.ModelLoaded = false;
    EXPECT_FALSE(Msms1Presets(none, Settings{}).has_value());
    EXPECT_FALSE(Msms1Presets(Molecule{}, Settings{}).has_value());
}

}  // namespace
}  // namespace vexel
