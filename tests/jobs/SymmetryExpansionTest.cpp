#include "jobs/SymmetryExpansion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jobs/OrbitalCounts.h"
#include "model/GamessInputReader.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/TestData.h"
#include "tests/support/AtomModel.h"

namespace vexel {
namespace {

using Atom = test::PlacedAtom;

Molecule Model(const std::vector<Atom>& atoms) { return test::ModelOfAtoms(atoms); }

TStringList Expand(const std::vector<Atom>& atoms, const std::string& group, const std::string& naxis) {
    TStringList whole;
    SymUnique2Whole(Model(atoms), group, naxis, whole);
    return whole;
}

std::string Coordinates(const std::string& line) { return line.substr(19); }

TEST(SymmetryExpansion, LinesCarryTheSymbolRightAlignedAndEachCoordinateInItsOwnColumns) {
    const TStringList whole = Expand({{"Cl", 1.1, 0.4, 0.7}}, "CS", "0");
    ASSERT_EQ(whole.Count(), 2);
    EXPECT_EQ(whole[0], " Cl                   1.100   0.400   0.700");
    EXPECT_EQ(whole[1], " Cl                   1.100   0.400  -0.700");
    EXPECT_EQ(whole[0].size(), 43u);
}

// The edge cases of each group: how many lines an atom gives, and where the images go.
TEST(SymmetryExpansion, EachGroupAddsTheImagesOfItsStages) {
    struct Case {
        const char* Group;
        const char* Naxis;
        std::vector<Atom> Atoms;
        int Lines;
        std::vector<std::string> Images;  // the coordinates of lines 2, 3, ... when given
    };
    const std::vector<Case> cases = {
        {"CS", "0", {{"C", 0, 0, 0.0004}}, 1, {}},  // z reads as zero
        {"CS", "0", {{"C", 0, 0, 0.7}}, 2, {"   0.000   0.000  -0.700"}},
        {"CI", "0", {{"C", 0, 0, 1.2}}, 2, {"   0.000   0.000  -1.200"}},
        {"CI", "0", {{"C", 0, 0, 0}}, 1, {}},
        {"CN", "3", {{"C", 0, 0, 0.7}}, 1, {}},
        {"CN", "3", {{"C", 1.1, 0.4, 0.7}}, 3, {"  -0.896   0.753   0.700", "  -0.204  -1.153   0.700"}},
        {"CN", "2", {{"C", 1.1, 0.4, 0.7}}, 2, {"  -1.100  -0.400   0.700"}},
        {"CN", "4", {{"C", 1.1, 0.4, 0.7}}, 4, {"  -0.400   1.100   0.700", "  -1.100  -0.400   0.700",
                                                 "   0.400  -1.100   0.700"}},
        {"CNV", "3", {{"C", 1.1, 0, 0.7}}, 3, {}},  // in the xz plane
        {"CNV", "3", {{"C", 1.1, 0.4, 0.7}}, 6, {}},
        {"CNV", "2", {{"O", 0, 0, 0.1}, {"H", 0, 0.76, -0.5}}, 3, {"   0.000  -0.760  -0.500"}},  // water in yz
        {"CNH", "2", {{"C", 1.1, 0.4, 0.7}}, 4, {}},
        {"DN", "3", {{"C", 1.1, 0.4, 0.7}}, 6, {}},
        {"DNH", "2", {{"C", 1.1, 0.4, 0.7}}, 8, {}},
        {"DNH", "7", {{"C", 1.1, 0.4, 0.7}}, 28, {}},
        {"DND", "3", {{"C", 1.1, 0.4, 0.7}}, 6, {}},
        {"S2N", "3", {{"C", 1.1, 0.4, 0.7}}, 6,
         {"   0.204   1.153  -0.700", "  -0.896   0.753   0.700", "  -1.100  -0.400  -0.700",
          "  -0.204  -1.153   0.700", "   0.896  -0.753  -0.700"}},
        {"S2N", "2", {{"C", 1.1, 0.4, 0.7}}, 4, {"  -0.400   1.100  -0.700", "  -1.100  -0.400   0.700",
                                                  "   0.400  -1.100  -0.700"}},
        {"S2N", "4", {{"C", 1.1, 0.4, 0.7}}, 8, {}},
        {"S2N", "3", {{"C", 0, 0, 0}}, 1, {}},                       // the origin has no images
        {"S2N", "3", {{"C", 0, 0, 0.7}}, 2, {"   0.000   0.000  -0.700"}},  // on the axis: one image
        {"S2N", "2", {{"C", 1.1, 0.4, 0}}, 4, {}},                   // in the xy plane: 2n positions
        {"TD", "0", {{"H", 0.63, 0.63, 0.63}}, 4,
         {"   0.630  -0.630  -0.630", "  -0.630  -0.630   0.630", "  -0.630   0.630  -0.630"}},
        {"TD", "0", {{"C", 1.1, 0.4, 0.7}}, 12, {"   0.700   1.100   0.400", "   0.400   0.700   1.100"}},
        {"OH", "0", {{"C", 0, 0, 1.5}}, 6, {}},
        {"OH", "0", {{"C", 1.1, 0.4, 0.7}}, 24, {}},
        // A principal axis outside a group's range adds no rotation images; its other stages run.
        {"CN", "8", {{"C", 1.1, 0.4, 0.7}}, 1, {}},
        {"CN", "7", {{"C", 1.1, 0.4, 0.7}}, 1, {}},
        {"DN", "5", {{"C", 1.1, 0.4, 0.7}}, 2, {"   1.100  -0.400  -0.700"}},
        {"DNH", "8", {{"C", 1.1, 0.4, 0.7}}, 4, {}},
        {"CNV", "0", {{"C", 1.1, 0.4, 0.7}}, 2, {}},
        // Groups without a stage, and texts no item has, add nothing.
        {"T", "0", {{"C", 1.1, 0.4, 0.7}}, 1, {}},
        {"TH", "0", {{"C", 1.1, 0.4, 0.7}}, 1, {}},
        {"C1", "0", {{"C", 1.1, 0.4, 0.7}, {"H", 0, 0, 0}}, 2, {}},
        {"cs", "0", {{"C", 0, 0, 0.7}}, 1, {}},  // letter case counts
        // A dummy atom is expanded like any other.
        {"CS", "0", {{"Du", 0, 0, 0.7}}, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Group) + " " + c.Naxis + " " + c.Atoms[0].Symbol +
                     Format(" (%g, %g, %g)", c.Atoms[0].X, c.Atoms[0].Y, c.Atoms[0].Z));
        const TStringList whole = Expand(c.Atoms, c.Group, c.Naxis);
        ASSERT_EQ(whole.Count(), c.Lines);
        for (size_t i = 0; i < c.Images.size(); ++i)
            EXPECT_EQ(Coordinates(whole[static_cast<int>(i + c.Atoms.size())]), c.Images[i]) << "image " << i + 1;
    }
}

// An atom on a symmetry element that its stage does not test for gives images that repeat
// places already listed; each place is listed once, so the counts see each atom once.
TEST(SymmetryExpansion, AnImageOnAPlaceAlreadyListedIsNotListedAgain) {
    struct Case {
        const char* Group;
        const char* Naxis;
        Atom A;
        int Lines;  // distinct places
    };
    const std::vector<Case> cases = {
        {"CNV", "4", {"C", 0.8, 0.8, 0.3}, 4},  // on a diagonal mirror plane
        {"DN", "4", {"C", 0, 1.2, 0}, 4},       // on a twofold axis
        {"OH", "0", {"C", 1.5, 0, 0}, 4},       // on the x axis (the inversion repeats the first stage)
        {"DNH", "2", {"C", 1.1, 0.4, 0}, 4},    // in the horizontal plane
        {"CNH", "2", {"C", 1.1, 0.4, 0}, 2},
        {"TD", "0", {"C", 1.2, 0, 0}, 6},       // on a twofold axis of the tetrahedron
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Group) + " " + c.Naxis);
        const TStringList whole = Expand({c.A}, c.Group, c.Naxis);
        ASSERT_EQ(whole.Count(), c.Lines);
        for (int i = 0; i < whole.Count(); ++i)
            for (int j = i + 1; j < whole.Count(); ++j) EXPECT_NE(whole[i], whole[j]);
    }
    // Unique atoms are kept even when two share a place; only images are dropped.
    EXPECT_EQ(Expand({{"C", 0, 0, 0.7}, {"C", 0, 0, 0.7}}, "CS", "0").Count(), 3);
    // An image of one element on the place of another element is listed.
    EXPECT_EQ(Expand({{"C", 0, 0, 0.7}, {"O", 0, 0, -0.7}}, "CS", "0").Count(), 4);
}

TEST(SymmetryExpansion, CoordinatesWiderThanTheirColumnsAreReadOnTheirOwn) {
    const TStringList whole = Expand({{"C", -1234.5, 10000.25, 0.7}, {"H", 0, 0, -1000}}, "CS", "0");
    ASSERT_EQ(whole.Count(), 4);
    EXPECT_EQ(Coordinates(whole[2]), "-1234.50010000.250  -0.700");
    EXPECT_EQ(Coordinates(whole[3]), "   0.000   0.0001000.000");
    EXPECT_EQ(Trim(whole[3].substr(0, 3)), "H");
    // The counts read the symbol only.
    Settings s;
    Log log;
    EXPECT_EQ(FindWholeNumElec(whole, s, "0", log), 14);
}

TEST(SymmetryExpansion, EveryCallStartsAfreshAndAnEmptyModelGivesNoLines) {
    TStringList whole;
    whole.Add("old line");
    SymUnique2Whole(Model({{"C", 1, 1, 1}}), "CI", "0", whole);
    EXPECT_EQ(whole.Count(), 2);
    SymUnique2Whole(Molecule{}, "OH", "0", whole);
    EXPECT_EQ(whole.Count(), 0);
}

// Divinylbenzene in C2h: Firefly's input lists the ten unique atoms, GAMESS (US)'s all twenty.
// Either way the whole molecule has 20 atoms and 70 electrons.
TEST(SymmetryExpansion, RealDivinylbenzeneInputsGiveTheWholeMolecule) {
    for (const char* input : {"firefly-8.0/dvb_sp.inp", "gamess-us-2017/dvb_sp.inp"}) {
        SCOPED_TRACE(input);
        VEXEL_REQUIRE_REAL_OUTPUT(path, input);
        test::ModelWorld w;
        w.mol.CurrentFileName = path;
        ModelContext ctx = w.Context();
        LoadGamessInput(ctx);
        ASSERT_GT(w.mol.MaxAtmNum, 0);
        TStringList whole;
        SymUnique2Whole(w.mol, "CNH", "2", whole);
        EXPECT_EQ(whole.Count(), 20);
        Settings s;
        EXPECT_EQ(FindWholeNumElec(whole, s, "0", w.log), 70);
        EXPECT_EQ(FindWholeNumMO(whole, w.log), 10 * 5 + 10);
    }
}

}  // namespace
}  // namespace vexel
