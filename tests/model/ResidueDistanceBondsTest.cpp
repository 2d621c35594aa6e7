// Atoms of standard residues that their templates leave without a bond, and disulfide bridges
// that no CONECT record states: bonded by distance after the templates, whose own bonds stay.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "tests/model/StructureBuildFixture.h"

namespace vexel::test {
namespace {

// An ASP of sound geometry; its carboxyl hydrogen, when a case adds one, sits on OD2.
struct AspAtom {
    const char* Name;
    double X, Y, Z;
};
const std::vector<AspAtom> kAsp = {{" N  ", 0, 0, 0},       {" CA ", 1.46, 0, 0},    {" C  ", 2.0, 1.42, 0},
                                   {" O  ", 1.3, 2.4, 0},   {" CB ", 2.0, -0.8, 1.2}, {" CG ", 3.5, -0.8, 1.3},
                                   {" OD1", 4.1, -0.1, 2.1}, {" OD2", 4.1, -1.6, 0.5}};

// Lines of one residue: the ASP atoms shifted by dx, then the extra atoms, renumbered from first.
std::vector<std::string> AspLines(int first, char chain, int seq, double dx, const std::vector<AspAtom>& extra) {
    std::vector<std::string> lines;
    int serial = first;
    for (const std::vector<AspAtom>* list : {&kAsp, &extra})
        for (const AspAtom& a : *list) lines.push_back(Atom(serial++, a.Name, "ASP", chain, seq, a.X + dx, a.Y, a.Z));
    return lines;
}

// The serials bonded to an atom, from the bond list.
std::set<int> PartnersOf(const Molecule& mol, int serial) {
    std::set<int> p;
    for (int b = 0; b < mol.BondCount; ++b) {
        if (mol.BondList[0][b] == serial) p.insert(mol.BondList[1][b]);
        if (mol.BondList[1][b] == serial) p.insert(mol.BondList[0][b]);
    }
    return p;
}

// The template's own bonds of the ASP's heavy atoms (serials 1-8), which every case keeps.
const std::map<int, std::set<int>> kAspTemplateBonds = {{2, {1, 3, 5}}, {3, {2, 4}}, {4, {3}},
                                                        {5, {2, 6}},    {6, {5, 7, 8}}, {7, {6}}};

TEST(ResidueDistanceBonds, AtomsTheTemplateLeavesOutAreBondedWithinTheirResidue) {
    struct Case {
        const char* Name;
        std::vector<std::string> Lines;
        std::map<int, std::set<int>> Partners;  // serial: all its partners after the build
    };
    std::vector<Case> cases;
    // A carboxyl hydrogen under a name no template knows.
    cases.push_back({"unknown name", AspLines(1, 'A', 1, 0, {{" HO ", 4.9, -2.1, 0.3}}), {{9, {8}}, {8, {6, 9}}}});
    // A methylene hydrogen named in the current convention.
    cases.push_back({"current name", AspLines(1, 'A', 1, 0, {{" HB2", 1.6, -1.8, 1.3}}), {{9, {5}}, {5, {2, 6, 9}}}});
    // Two lines "1HB ": the template bonds the later, which sits on OD2, to CB; that bond stays, and
    // it is bonded to OD2 as well, while the earlier one, passed over, is bonded to CB.
    cases.push_back({"one name twice",
                     AspLines(1, 'A', 1, 0, {{"1HB ", 1.6, -1.8, 1.3}, {"1HB ", 4.9, -2.1, 0.3}}),
                     {{9, {5}}, {10, {5, 8}}, {5, {2, 6, 9, 10}}, {8, {6, 10}}}});
    // OD2 in two alternate locations half an Angstrom apart: the template takes B; A is bonded
    // to CG, never to B.
    {
        std::vector<std::string> l = AspLines(1, 'A', 1, 0, {{" OD2", 4.1, -1.1, 0.3}});
        l[7][16] = 'A';
        l[8][16] = 'B';
        cases.push_back({"alternate locations", l, {{8, {6}}, {9, {6}}, {6, {5, 7, 8, 9}}}});
    }
    // A hydrogen out of reach of every atom stays without a bond.
    cases.push_back({"out of reach", AspLines(1, 'A', 1, 0, {{" HO ", 7.0, -4.0, 0.0}}), {{9, {}}, {8, {6}}}});
    // A second chain without a TER record before it, 20 Angstrom away: the link is not made, and the
    // amino hydrogens of its N, which the template bonds only at a chain start, are bonded to it.
    {
        std::vector<std::string> l = AspLines(1, 'A', 1, 0, {});
        for (const std::string& s : AspLines(9, 'B', 2, 20, {{"1H  ", -0.4, 0.9, 0.3}, {"2H  ", -0.4, -0.5, 0.8},
                                                             {"3H  ", -0.3, -0.4, -0.9}}))
            l.push_back(s);
        cases.push_back({"chain start without TER", l, {{9, {10, 17, 18, 19}}, {17, {9}}, {3, {2, 4}}}});
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Lines.push_back(Ter(static_cast<int>(c.Lines.size()) + 1, "ASP", 'B', 2));
        ModelWorld w;
        Build(w, c.Lines);
        ASSERT_GT(w.mol.BondCount, 0);
        for (const auto& [serial, partners] : kAspTemplateBonds) {
            if (c.Partners.count(serial)) continue;
            EXPECT_EQ(PartnersOf(w.mol, serial), partners) << "atom " << serial;
        }
        for (const auto& [serial, partners] : c.Partners) EXPECT_EQ(PartnersOf(w.mol, serial), partners) << "atom " << serial;
        EXPECT_EQ(CountOf(w.log, "No bond to atom #9"), std::string(c.Name) == "out of reach" ? 1u : 0u);
    }
}

// Two CYS residues with their SG atoms at a bridge's length and no CONECT record are joined, also
// a stretched bridge of 2.4 Angstrom (past BondCriterion, within the S-S reach of BondLimit); at
// 3 Angstrom, or with the partner in another alternate location, they are not.
TEST(ResidueDistanceBonds, DisulfideBridgesAreFoundByDistance) {
    struct Case {
        const char* Name;
        double Gap;       // SG...SG
        char AltLoc;      // of the first SG, and the next letter of the second
        bool Bridged;
    };
    for (const Case& c : {Case{"bridge", 2.04, ' ', true}, Case{"stretched bridge", 2.4, ' ', true},
                          Case{"apart", 3.0, ' ', false},
                          Case{"bridge of another alternate location", 2.04, 'A', false}}) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> lines = {
            Atom(1, " N  ", "CYS", 'A', 1, 0, 0, 0),       Atom(2, " CA ", "CYS", 'A', 1, 1.46, 0, 0),
            Atom(3, " C  ", "CYS", 'A', 1, 2.0, 1.42, 0),  Atom(4, " O  ", "CYS", 'A', 1, 1.3, 2.4, 0),
            Atom(5, " CB ", "CYS", 'A', 1, 2.0, -0.8, 1.2), Atom(6, " SG ", "CYS", 'A', 1, 3.8, -0.8, 1.3),
            Ter(7, "CYS", 'A', 1)};
        const double x = 3.8 + c.Gap;  // the second residue mirrors the first beyond its SG
        for (int k = 0; k < 6; ++k) {
            const std::string& l = lines[static_cast<size_t>(k)];
            const std::string name = l.substr(12, 4);
            lines.push_back(Atom(8 + k, name, "CYS", 'B', 1, 2 * 3.8 + c.Gap - StrToFloat(l.substr(30, 8)),
                                 StrToFloat(l.substr(38, 8)), StrToFloat(l.substr(46, 8))));
        }
        if (c.AltLoc != ' ') {
            lines[5][16] = c.AltLoc;
            lines.back()[16] = static_cast<char>(c.AltLoc + 1);
        }
        lines.push_back(Ter(14, "CYS", 'B', 1));
        ModelWorld w;
        Build(w, lines);
        EXPECT_NEAR(w.mol.AtomX[12], x, 1e-9);
        EXPECT_EQ(PartnersOf(w.mol, 6), c.Bridged ? (std::set<int>{5, 13}) : (std::set<int>{5}));
        EXPECT_EQ(PartnersOf(w.mol, 13), c.Bridged ? (std::set<int>{6, 12}) : (std::set<int>{12}));
    }
}

// Another tool's crambin with hydrogens, its TER serial deleted: GLU 23's first "1HG" and ASP
// 43's "HO" are bonded to CG and OD2, GLU 23's second "1HG" (HE2 there) to OE2 besides the CG its
// name gives it, and the three bridges of its SSBOND records are made though it has no CONECT
// records; no atom is left without a bond.
TEST(ResidueDistanceBonds, CrambinOfAnotherToolHasNoAtomWithoutABond) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-fmo-5.5/1crn-addH.pdb");
    TStringList file;
    file.LoadFromFile(path);
    std::vector<std::string> lines;
    for (const std::string& l : file) lines.push_back(l.rfind("TER", 0) == 0 ? "TER   " : l);
    ModelWorld w;
    LoadPdbText(w, Lines(lines));
    ASSERT_EQ(w.mol.MaxAtmNum, 643);
    ASSERT_EQ(w.mol.NumATOM, 643);
    const std::function<int(const char*, int)> serialOf = [&](const char* name, int residue) {
        for (int i = 0; i < w.mol.MaxAtmNum; ++i) {
            const std::string& l = w.mol.ExtractedPdb[i];
            if (l.substr(12, 4) == name && StrToInt(Trim(l.substr(22, 4))) == residue) return i + 1;
        }
        return 0;
    };
    EXPECT_EQ(PartnersOf(w.mol, 334), (std::set<int>{serialOf(" CG ", 23)}));
    EXPECT_EQ(PartnersOf(w.mol, 336), (std::set<int>{serialOf(" CG ", 23), serialOf(" OE2", 23)}));
    EXPECT_EQ(PartnersOf(w.mol, 597), (std::set<int>{serialOf(" OD2", 43)}));
    const std::set<std::set<int>> bridges = {{3, 40}, {4, 32}, {16, 26}};
    std::set<std::set<int>> found;
    for (int b = 0; b < w.mol.BondCount; ++b) {
        const std::string& a = w.mol.ExtractedPdb[w.mol.BondList[0][b] - 1];
        const std::string& c = w.mol.ExtractedPdb[w.mol.BondList[1][b] - 1];
        if (a.substr(12, 4) == " SG " && c.substr(12, 4) == " SG ")
            found.insert({StrToInt(Trim(a.substr(22, 4))), StrToInt(Trim(c.substr(22, 4)))});
    }
    EXPECT_EQ(found, bridges);
    for (const std::string& e : w.log.Entries()) EXPECT_EQ(e.rfind("No bond to atom #", 0), std::string::npos) << e;
    // The 648 bonds of the templates and the six made by distance.
    EXPECT_TRUE(w.log.Contains("654 bonds  :   643 atoms")) << w.log.Text();
}

}  // namespace
}  // namespace vexel::test
