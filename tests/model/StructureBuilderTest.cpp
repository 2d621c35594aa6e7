#include "model/StructureBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/model/StructureBuildFixture.h"

namespace vexel {
namespace {

using test::Atom;
using test::Bonds;
using test::Build;
using test::ModelWorld;

TEST(StructureBuilder, SkippedHydrogenBondDetectionIsLoggedAndDisablesItsMenuItem) {
    struct Case {
        bool skip, quiet;
        bool logged, enabled;
    };
    const Case cases[] = {{true, false, true, false}, {true, true, false, false}, {false, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skip) + std::to_string(c.quiet));
        ModelWorld w;
        w.menu.SkipHydrogenBondDetection1.Checked = c.skip;
        w.session.QuietBuild = c.quiet;
        Build(w, {test::Short(1, "C", 0, 0, 0), test::Short(2, "O", 1.2, 0, 0), test::Conect({1, 2}),
                  test::Conect({2, 1})});
        EXPECT_EQ(w.log.Contains("Hydrogen Bond Detection : Skipped"), c.logged);
        EXPECT_EQ(w.menu.ShowHydrogenBonds1.Enabled, c.enabled);
    }
}

TEST(StructureBuilder, TextWithoutConectAndResiduesHasNoBond) {
    ModelWorld w;
    w.settings.AllowedIsolatedAtoms = 10;
    Build(w, {test::Short(1, "C", 0, 0, 0), test::Short(2, "C", 1.5, 0, 0)});
    EXPECT_EQ(w.mol.BondCount, 0);
    EXPECT_EQ(w.mol.AtomConectLines, (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(w.log.Contains("0 bond   :   2 atoms"));
}

TEST(StructureBuilder, VerbosePhaseLinesInOrder) {
    ModelWorld w;
    w.menu.Verbose1.Checked = true;
    w.settings.AllowedIsolatedAtoms = 10;
    Build(w, {test::Short(1, "C", 0, 0, 0)});
    std::vector<std::string> phases;
    for (const auto& e : w.log.Entries())
        if (e.rfind("Phase ", 0) == 0) phases.push_back(e);
    EXPECT_EQ(phases, (std::vector<std::string>{"Phase 1: Done", "Phase 2: Done", "Phase 3: Done", "Phase 4: Done",
                                                "Phase 6: Done"}));
}

// Two alanines with the amide bond between them, and the same two with the second one moved
// 10 Angstrom away as if the residues between them were missing (no TER record).
std::vector<std::string> TwoAlanines(double shift) {
    auto ala = [](int s, int seq, double x) {
        return std::vector<std::string>{Atom(s, " N  ", "ALA", 'A', seq, x + 0.000, 0.000, 0),
                                        Atom(s + 1, " CA ", "ALA", 'A', seq, x + 1.458, 0.000, 0),
                                        Atom(s + 2, " C  ", "ALA", 'A', seq, x + 2.009, 1.420, 0),
                                        Atom(s + 3, " O  ", "ALA", 'A', seq, x + 1.251, 2.390, 0),
                                        Atom(s + 4, " CB ", "ALA", 'A', seq, x + 1.988, -0.773, -1.199)};
    };
    std::vector<std::string> lines = ala(1, 1, 0);
    const auto second = ala(6, 2, 2.009 + 1.33 + shift);
    lines.insert(lines.end(), second.begin(), second.end());
    lines.push_back(test::Ter(11, "ALA", 'A', 2));
    return lines;
}

TEST(StructureBuilder, PeptideLinkAcrossAGapIsNotMade) {
    struct Case {
        double shift;
        bool linked;
    };
    for (const Case c : {Case{0, true}, Case{10, false}}) {
        SCOPED_TRACE(c.shift);
        ModelWorld w;
        w.settings.AllowedIsolatedAtoms = 10;
        Build(w, TwoAlanines(c.shift));
        const auto bonds = Bonds(w.mol);
        EXPECT_EQ(std::count(bonds.begin(), bonds.end(), std::make_pair(3, 6)), c.linked ? 1 : 0);
        EXPECT_EQ(w.mol.BondCount, c.linked ? 9 : 8);
    }
}

// The bond counts of real entries agree with a count made independently (a short script: the
// bonds within each residue and the C-N links of consecutive residues by the distance rule,
// the CONECT pairs, then the distance bonds of every atom left without a bond); the residue
// count is that of the changes of residue number in the ATOM and TER records.
TEST(StructureBuilderOnRealEntries, BondCountsOf1tiiAndPept) {
    struct Case {
        const char* file;
        int atoms, bonds, residues;
    };
    const Case cases[] = {{"pdb/1tii.pdb", 5691, 5575, 712}, {"pdb/pept.pdb", 107, 112, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        VEXEL_REQUIRE_REAL_OUTPUT(path, c.file);
        ModelWorld w;
        test::LoadPdbText(w, [&] {
            TStringList text;
            text.LoadFromFile(path);
            return text.Text(LineBreak::LF);
        }());
        EXPECT_EQ(w.mol.MaxAtmNum, c.atoms);
        EXPECT_EQ(w.mol.BondCount, c.bonds);
        // Waters, ions and TER records leave many atoms unbonded; the load's reset then clears the counter.
        EXPECT_TRUE(w.log.Contains("Making bond to isolated atom..."));
        EXPECT_TRUE(w.log.Contains(test::BondSummaryText(c.bonds, c.atoms)));
        EXPECT_EQ(w.mol.ResSeqPDB.Count(), c.residues);
        EXPECT_EQ(w.mol.CAPDB.Count(), c.residues);
    }
}

}  // namespace
}  // namespace vexel
