/*
 * Builds small PDB texts record by record, runs RunResidueConectTemplate on single residues and
 * checks the CONECT lines it appends to ResidueConect, against literal lines or against general
 * bond rules. ResidueText writes into the ExtractedPdb of its ModelWorld, so the text must be
 * complete before the template runs. The last three arguments are zero-based line indices: the
 * previous residue's C, then the first and last line of the residue. Expected lines hold one-based
 * serials, so index 2 is serial 3. A previous index of 0 means a chain start, and a serial of 0
 * marks an absent atom.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "tests/model/ResidueTextFixture.h"

namespace vexel {
namespace {

using test::AtomLine;
using test::ConectOf;
using test::LinesOfAtom;
using test::ModelWorld;
using test::ResidueText;

std::vector<std::string> Lines(const ModelWorld& w) { return w.mol.ResidueConect.Lines(); }

// The list is compared as a whole, so the order of the lines and their empty slots count too. N
// names CA and three amine hydrogens, which are absent here and give 1, 2, 0, 0, 0. C has no slot
// for a following N because a TER record comes next. The seven lines with own serial 0 belong to
// the hydrogens missing from the text: three on N, one on CA and three on CB.
TEST(AminoAcidTemplate, ChainOpeningAlanineWritesTheTwelveLinesOfTheWorkedExample) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("ALA", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}, {" CB "}});
    t.Ter();
    auto ctx = w.Context();
    ASSERT_TRUE(RunResidueConectTemplate(ctx, "ALA", 0, 0, 4));
    const std::vector<std::string> expected = {
        ConectOf({1, 2, 0, 0, 0}), ConectOf({2, 1, 3, 5, 0}), ConectOf({3, 2, 4}), ConectOf({4, 3}),
        ConectOf({5, 2, 0, 0, 0}), ConectOf({0, 1}),          ConectOf({0, 1}),    ConectOf({0, 1}),
        ConectOf({0, 2}),          ConectOf({0, 5}),          ConectOf({0, 5}),    ConectOf({0, 5}),
    };
    EXPECT_EQ(Lines(w), expected);
    EXPECT_EQ(w.mol.ResidueTypeCount[ALA], 1);
}

// The atoms of each residue besides the backbone (N, CA, C, O, OXT, HA and the hydrogens of N),
// named in PDB version 2 (a leading digit stands in column 13), and the rings they close.
struct ResidueAtoms {
    const char* Name;
    // The counter that the template raises; UNK shares the one of ALA.
    ResidueType Type;
    // Empty for GLY, whose two alpha hydrogens the test puts in itself.
    std::vector<const char*> Side;
    // Each ring adds one bond to the atoms - 1 of a ring-free residue, so the fused pair of TRP
    // counts as 2.
    int Rings;
};
const std::vector<ResidueAtoms>& Residues() {
    static const std::vector<ResidueAtoms> residues = {
        {"ILE", ILE, {"CB", "CG1", "CG2", "CD1", "HB", "1HG1", "2HG1", "1HG2", "2HG2", "3HG2", "1HD1", "2HD1", "3HD1"}, 0},
        {"VAL", VAL, {"CB", "CG1", "CG2", "HB", "1HG1", "2HG1", "3HG1", "1HG2", "2HG2", "3HG2"}, 0},
        {"GLY", GLY, {}, 0},
        {"ALA", ALA, {"CB", "1HB", "2HB", "3HB"}, 0},
        {"UNK", ALA, {"CB", "1HB", "2HB", "3HB"}, 0},
        {"TYR", TYR, {"CB", "CG", "CD1", "CD2", "CE1", "CE2", "CZ", "OH", "1HB", "2HB", "HD1", "HD2", "HE1", "HE2", "HH"}, 1},
        {"PHE", PHE, {"CB", "CG", "CD1", "CD2", "CE1", "CE2", "CZ", "1HB", "2HB", "HD1", "HD2", "HE1", "HE2", "HZ"}, 1},
        {"THR", THR, {"CB", "OG1", "CG2", "HB", "HG1", "1HG2", "2HG2", "3HG2"}, 0},
        {"CYS", CYS, {"CB", "SG", "1HB", "2HB", "HG"}, 0},
        {"SER", SER, {"CB", "OG", "1HB", "2HB", "HG"}, 0},
        {"TRP", TRP, {"CB", "CG", "CD1", "CD2", "NE1", "CE2", "CE3", "CZ2", "CZ3", "CH2", "1HB", "2HB", "HD1", "HE1",
                      "HE3", "HZ2", "HZ3", "HH2"}, 2},
        {"ASN", ASN, {"CB", "CG", "OD1", "ND2", "1HB", "2HB", "1HD2", "2HD2"}, 0},
        {"ASP", ASP, {"CB", "CG", "OD1", "OD2", "1HB", "2HB", "HD2"}, 0},
        {"LEU", LEU, {"CB", "CG", "CD1", "CD2", "1HB", "2HB", "HG", "1HD1", "2HD1", "3HD1", "1HD2", "2HD2", "3HD2"}, 0},
        {"MET", MET, {"CB", "CG", "SD", "CE", "1HB", "2HB", "1HG", "2HG", "1HE", "2HE", "3HE"}, 0},
        {"GLN", GLN, {"CB", "CG", "CD", "OE1", "NE2", "1HB", "2HB", "1HG", "2HG", "1HE2", "2HE2"}, 0},
        {"GLU", GLU, {"CB", "CG", "CD", "OE1", "OE2", "1HB", "2HB", "1HG", "2HG", "HE2"}, 0},
        {"LYS", LYS, {"CB", "CG", "CD", "CE", "NZ", "1HB", "2HB", "1HG", "2HG", "1HD", "2HD", "1HE", "2HE", "1HZ", "2HZ",
                      "3HZ"}, 0},
        {"ARG", ARG, {"CB", "CG", "CD", "NE", "CZ", "NH1", "NH2", "1HB", "2HB", "1HG", "2HG", "1HD", "2HD", "HE", "1HH1",
                      "2HH1", "1HH2", "2HH2"}, 0},
        {"PRO", PRO, {"CB", "CG", "CD", "1HB", "2HB", "1HG", "2HG", "1HD", "2HD"}, 1},
        {"HIS", HIS, {"CB", "CG", "ND1", "CD2", "CE1", "NE2", "1HB", "2HB", "HD1", "HD2", "HE1", "HE2"}, 1},
    };
    return residues;
}

// Columns 13-16 of a name: "2HB" is "2HB ", "CB" is " CB ".
std::string PdbName(const std::string& label) {
    // A name such as 1HG1 already fills all four columns, while HD1 needs the leading blank to
    // become " HD1". The cast matters because isdigit is undefined for negative char values.
    std::string name = std::isdigit(static_cast<unsigned char>(label[0])) ? label : " " + label;
    name.resize(4, ' ');
    return name;
}
// The first letter is enough because the labels used here belong to H, C, N, O and S alone: 2HB
// gives H, CA gives C and SD gives S. A label without a letter gives ?, which the valence check
// would treat like carbon or nitrogen.
char ElementOf(const std::string& label) {
    for (char c : label)
        if (std::isalpha(static_cast<unsigned char>(c))) return c;
    return '?';
}

// What the template lines of one residue say: the partners each atom's own line names.
struct TemplateBonds {
    std::map<int, std::vector<int>> Partners;  // own serial -> the non-zero partners of its line
    // Lines whose own atom is absent. They all carry serial 0, so they are counted here instead of
    // being keyed by serial.
    int OwnZeroLines = 0;
    std::map<int, int> LinesOf;                // own serial -> number of lines
};
// Parses the fixed columns: the own serial in 7-11, then partners in steps of five from column 12.
// Copy counts columns from 1, so the loop runs while c <= size; a line of 31 characters yields the
// fields at 12, 17, 22 and 27. Partners of 0 are dropped, and a line with own serial 0 is left
// before its partners are read. An atom whose partners are all 0 therefore appears in LinesOf but
// not in Partners.
TemplateBonds Read(const TStringList& lines) {
    TemplateBonds t;
    for (const std::string& line : lines) {
        const int own = StrToInt(Trim(Copy(line, 7, 5)));
        if (own == 0) {
            ++t.OwnZeroLines;
            continue;
        }
        ++t.LinesOf[own];
        for (size_t c = 12; c <= line.size(); c += 5) {
            const int p = StrToInt(Trim(Copy(line, static_cast<int64_t>(c), 5)));
            if (p != 0) t.Partners[own].push_back(p);
        }
    }
    return t;
}

// Checks the bonds of one residue whose atoms have the serials of atoms (label -> serial): each
// bond inside it is named from both ends, each atom has one line, hydrogens one partner, no atom
// more than its valence, the residue is one connected piece with atoms - 1 + rings bonds, and
// the only bond leaving it is the one given.
void ExpectOneWholeResidue(const TemplateBonds& t, const std::map<std::string, int>& atoms, int rings,
                           std::pair<int, int> outside) {
    // Reverse lookup from serial to label, which also tells whether a partner lies inside the
    // residue.
    std::map<int, std::string> labelOf;
    for (const auto& [label, serial] : atoms) labelOf[serial] = label;
    std::set<std::pair<int, int>> bonds;
    std::vector<std::pair<int, int>> leaving;
    for (const auto& [own, partners] : t.Partners) {
        // A fatal assertion returns from this helper only, so the calling test still goes on to
        // its own next checks.
        ASSERT_TRUE(labelOf.count(own)) << "line of serial " << own;
        for (int p : partners) {
            // A partner outside the residue cannot be asked to name this atom back, since the
            // lines of that other residue were not generated.
            if (!labelOf.count(p)) {
                leaving.emplace_back(own, p);
                continue;
            }
            // The two branches differ in value category, so the result is a temporary copy;
            // binding it to a const reference keeps it alive for the search below.
            const auto& back = t.Partners.count(p) ? t.Partners.at(p) : std::vector<int>{};
            EXPECT_NE(std::find(back.begin(), back.end(), own), back.end())
                << labelOf[p] << " does not name " << labelOf[own];
            // Ordering the pair turns both directions of a bond into one entry, so the size of the
            // set is the number of bonds.
            bonds.insert({std::min(own, p), std::max(own, p)});
        }
    }
    // Serial 0 in outside.first means that no bond may leave the residue; otherwise exactly one
    // must, starting at the given atom.
    EXPECT_EQ(leaving, (outside.first ? std::vector<std::pair<int, int>>{outside} : std::vector<std::pair<int, int>>{}));
    for (const auto& [label, serial] : atoms) {
        SCOPED_TRACE(label);
        EXPECT_EQ(t.LinesOf.count(serial) ? t.LinesOf.at(serial) : 0, 1);
        const size_t n = t.Partners.count(serial) ? t.Partners.at(serial).size() : 0;
        // Partners are counted, not bond orders: a carbonyl O has one partner and a hydroxyl O has
        // two, both within the range for oxygen.
        switch (ElementOf(label)) {
            case 'H': EXPECT_EQ(n, 1u); break;
            case 'O': case 'S': EXPECT_GE(n, 1u); EXPECT_LE(n, 2u); break;
            default: EXPECT_GE(n, 1u); EXPECT_LE(n, 4u); break;
        }
    }
    // TRP at a chain start has 26 atoms and two rings, so 27 bonds are expected. The number alone
    // would accept a detached piece made up for by a surplus bond elsewhere, which is why the
    // connectivity is walked as well.
    EXPECT_EQ(static_cast<int>(bonds.size()), static_cast<int>(atoms.size()) - 1 + rings);
    // One piece: every atom is reached from the first.
    std::set<int> reached = {atoms.begin()->second};
    // Passes over the bonds repeat until one adds nothing. A bond with exactly one end reached
    // pulls in its other end. The insert stands left of the ||, so it is carried out even when
    // grew is already true.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [a, b] : bonds)
            if (reached.count(a) != reached.count(b)) grew = reached.insert(reached.count(a) ? b : a).second || grew;
    }
    EXPECT_EQ(reached.size(), atoms.size());
}

// Every template, given every atom of its table, bonds the residue as the chemistry has it: at a
// chain start (N with its two or three hydrogens, a TER record after C) and inside a chain (N
// bonded to the previous C and its amide H, OXT on C). Given the backbone only, the atoms that
// are absent leave no bond, and the lines of the table are written all the same.
TEST(AminoAcidTemplate, EveryTemplateBondsItsWholeResidueFromBothEnds) {
    for (const ResidueAtoms& r : Residues()) {
        SCOPED_TRACE(r.Name);
        const bool pro = r.Type == PRO, gly = r.Type == GLY;
        std::vector<std::string> side(r.Side.begin(), r.Side.end());
        // GLY has two alpha hydrogens and no single HA, so its list is replaced; the other
        // residues get HA in front of their side atoms.
        if (gly) side = {"1HA", "2HA"};
        else side.insert(side.begin(), "HA");
        struct Context {
            const char* Name;
            bool ChainStart, Oxt, BackboneOnly;
        };
        for (const Context& c : {Context{"chain start", true, false, false}, Context{"inside a chain", false, true, false},
                                 Context{"backbone only", false, false, true}}) {
            SCOPED_TRACE(c.Name);
            ModelWorld w;
            ResidueText t(w);
            int prev = 0;
            // Inside a chain a GLY of two lines comes first, which puts its C at index 1 and
            // serial 2. At a chain start prev stays 0.
            if (!c.ChainStart) {
                t.Residue("GLY", 1, {{" N  "}, {" C  "}});
                prev = 1;
            }
            std::vector<std::string> labels = {"N", "CA", "C", "O"};
            if (!c.BackboneOnly) {
                if (c.ChainStart) {
                    labels.insert(labels.end(), {"1H", "2H"});
                    // The PRO table has two amine hydrogens only, because CD takes one of the four
                    // places on N.
                    if (!pro) labels.push_back("3H");
                } else {
                    labels.push_back("H");
                }
                labels.insert(labels.end(), side.begin(), side.end());
                if (c.Oxt) labels.push_back("OXT");
            }
            // The count before the residue is the index of its first line, and the count after
            // each added atom is that atom's one-based serial. Adding the atoms in separate calls
            // under residue number 2 still makes one residue and lets each label be tied to its
            // serial.
            const int first = w.mol.ExtractedPdb.Count();
            std::map<std::string, int> atoms;
            for (const std::string& label : labels) {
                t.Residue(r.Name, 2, {{PdbName(label)}});
                atoms[label] = w.mol.ExtractedPdb.Count();
            }
            t.Ter();
            auto ctx = w.Context();
            ASSERT_TRUE(RunResidueConectTemplate(ctx, r.Name, prev, first, first + static_cast<int>(labels.size()) - 1));
            EXPECT_EQ(w.mol.ResidueTypeCount[r.Type], 1);
            const TemplateBonds bonds = Read(w.mol.ResidueConect);
            // The only bond allowed to leave is N to serial 2, the C of the leading GLY.
            const std::pair<int, int> link = c.ChainStart ? std::pair<int, int>{0, 0} : std::pair<int, int>{atoms["N"], 2};
            if (c.BackboneOnly) {
                // N-CA, CA-C, C-O; every other line of the table names an absent atom as 0.
                std::set<std::pair<int, int>> named;
                // The pairs are directed: a bond inside the backbone appears twice, but the link
                // to serial 2 once, since the lines of the previous residue are not generated.
                for (const auto& [own, partners] : bonds.Partners)
                    for (int p : partners) named.insert({own, p});
                const int n = atoms["N"], ca = atoms["CA"], cc = atoms["C"], o = atoms["O"];
                EXPECT_EQ(named, (std::set<std::pair<int, int>>{{n, 2}, {n, ca}, {ca, n}, {ca, cc}, {cc, ca}, {cc, o}, {o, cc}}));
                // Each absent side atom still has its line, with own serial 0. For ALA the side
                // list holds HA, CB and three hydrogens, so at least 5 such lines are required.
                EXPECT_GT(bonds.OwnZeroLines, static_cast<int>(side.size()) - 1);
            } else {
                ExpectOneWholeResidue(bonds, atoms, r.Rings, link);
                EXPECT_EQ(bonds.OwnZeroLines, 0);
                // N: CA and three hydrogens (PRO: CA, CD, two), or the previous C, CA and H (PRO: and CD).
                EXPECT_EQ(bonds.Partners.at(atoms["N"]).size(), c.ChainStart || pro ? 4u : 3u);
            }
        }
    }
}

// Names match only in their exact spelling: water, lower case, a cut name padded with a blank and
// nucleotide names all return false. Such a call has to leave both the lines and the type counters
// untouched.
TEST(AminoAcidTemplate, NamesWithoutTemplateRunNothing) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("HOH", 1, {{" O  "}});
    t.Ter();
    auto ctx = w.Context();
    for (const char* name : {"HOH", "ala", "AL ", "A  ", "DA "}) EXPECT_FALSE(RunResidueConectTemplate(ctx, name, 0, 0, 0));
    EXPECT_TRUE(w.mol.ResidueConect.Empty());
    for (int n : w.mol.ResidueTypeCount) EXPECT_EQ(n, 0);
}

// The first call looks one line past its range to find the next N, and the second uses index 2 to
// find the previous C, so each end of the link comes from a separate call. C at (2.0, 1.4) and N
// at (3.3, 1.4) lie 1.3 apart, which is close enough to bond. In the N line CA, serial 7, precedes
// H, serial 6: partners follow the template, not the text.
TEST(AminoAcidTemplate, PeptideLinkIsWrittenFromBothEnds) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("ALA", 1, {{" N  ", 0, 0, 0}, {" CA ", 1.5, 0, 0}, {" C  ", 2.0, 1.4, 0}, {" O  ", 1.5, 2.4, 0}});
    const int second = t.Residue("SER", 2, {{" N  ", 3.3, 1.4, 0}, {" H  ", 3.8, 0.6, 0}, {" CA ", 4.0, 2.6, 0},
                                            {" C  ", 5.5, 2.6, 0}, {" O  ", 6.0, 3.6, 0}});
    t.Ter();
    auto ctx = w.Context();
    ASSERT_TRUE(RunResidueConectTemplate(ctx, "ALA", 0, 0, second - 1));
    ASSERT_TRUE(RunResidueConectTemplate(ctx, "SER", 2, second, second + 4));
    const TStringList& out = w.mol.ResidueConect;
    EXPECT_EQ(LinesOfAtom(out, 3), std::vector<std::string>{ConectOf({3, 2, 4, 5})});      // C: CA, O, next N
    EXPECT_EQ(LinesOfAtom(out, 5), std::vector<std::string>{ConectOf({5, 3, 7, 6})});      // N: prev C, CA, H
    EXPECT_EQ(LinesOfAtom(out, 6), std::vector<std::string>{ConectOf({6, 5})});            // H: N
    EXPECT_EQ(LinesOfAtom(out, 8), std::vector<std::string>{ConectOf({8, 7, 9})});         // C before TER
}

// The previous index is passed although the chain is broken, so the distance alone must suppress
// the link: the two atoms lie 22 - 2.0 = 20 apart. Each side keeps its slot and writes 0 in it, so
// later partners stay in their columns.
TEST(AminoAcidTemplate, ChainGapWithoutTerIsNotBridged) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("ALA", 1, {{" N  ", 0, 0, 0}, {" CA ", 1.5, 0, 0}, {" C  ", 2.0, 1.4, 0}, {" O  ", 1.5, 2.4, 0}});
    // Residues 2-9 are missing: the next N lies 20 Angstrom away.
    const int second = t.Residue("GLY", 10, {{" N  ", 22, 1.4, 0}, {" H  ", 22.5, 0.6, 0}, {" CA ", 23, 2.6, 0},
                                             {" C  ", 24.5, 2.6, 0}, {" O  ", 25, 3.6, 0}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "ALA", 0, 0, second - 1);
    RunResidueConectTemplate(ctx, "GLY", 2, second, second + 4);
    const TStringList& out = w.mol.ResidueConect;
    EXPECT_EQ(LinesOfAtom(out, 3), std::vector<std::string>{ConectOf({3, 2, 4, 0})});
    // N keeps its amide hydrogen; only the link is left out.
    EXPECT_EQ(LinesOfAtom(out, 5), std::vector<std::string>{ConectOf({5, 0, 7, 6})});
    EXPECT_EQ(LinesOfAtom(out, 6), std::vector<std::string>{ConectOf({6, 5})});
}

// The limit falls between 2.09 and 2.1, with 2.1 itself already too far. Both calls are checked
// for each gap because a link accepted from one end and refused from the other would leave a
// one-sided bond.
TEST(AminoAcidTemplate, LinkFollowsTheDistanceBondRule) {
    struct Case {
        double gap;  // C...N distance
        bool linked;
    };
    for (const Case c : std::vector<Case>{{1.33, true}, {2.09, true}, {2.1, false}, {3.0, false}}) {
        SCOPED_TRACE(c.gap);
        ModelWorld w;
        ResidueText t(w);
        t.Residue("ALA", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}});
        // The whole residue is moved along x, so the distance from the first residue's C to this N
        // equals gap.
        t.Residue("ALA", 2, {{" N  ", c.gap, 0, 0}, {" CA ", c.gap, 0, 0}, {" C  ", c.gap, 0, 0}, {" O  ", c.gap, 0, 0}});
        t.Ter();
        auto ctx = w.Context();
        RunResidueConectTemplate(ctx, "ALA", 0, 0, 3);
        RunResidueConectTemplate(ctx, "ALA", 2, 4, 7);
        EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 3)[0], ConectOf({3, 2, 4, c.linked ? 5 : 0}));
        EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 5)[0], ConectOf({5, c.linked ? 3 : 0, 6, 0}));
    }
}

// OXT, serial 5, takes the slot in the C line that a following N would fill. The N of GLY, serial
// 6, comes right after the range with no TER between, yet it must not be named.
TEST(AminoAcidTemplate, CarboxyTerminusNamesOxtAndNotTheNextResidue) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("LEU", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}, {" OXT"}});
    t.Residue("GLY", 2, {{" N  "}, {" CA "}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "LEU", 0, 0, 4);
    const TStringList& out = w.mol.ResidueConect;
    EXPECT_EQ(LinesOfAtom(out, 3), std::vector<std::string>{ConectOf({3, 2, 4, 5})});
    EXPECT_EQ(out[out.Count() - 1], ConectOf({5, 3}));  // OXT: C, the last line
}

TEST(AminoAcidTemplate, ChainEndWithoutTerTakesNoConectOrFarHetatmAsPartner) {
    {
        ModelWorld w;
        ResidueText t(w);
        t.Residue("ALA", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}});
        // A CONECT record directly after the residue is no atom, so the C line ends after O
        // without an extra slot.
        t.Conect("CONECT    1    2");
        auto ctx = w.Context();
        RunResidueConectTemplate(ctx, "ALA", 0, 0, 3);
        EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 3)[0], ConectOf({3, 2, 4}));
    }
    {
        ModelWorld w;
        ResidueText t(w);
        t.Residue("ALA", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}});
        t.Residue("HOH", 2, {{" O  ", 9, 9, 9}});
        // Both record names are six characters wide, so the other columns stay in place. The water
        // oxygen is an atom line and gets the slot, but it is too far away and the slot holds 0.
        w.mol.ExtractedPdb[4].replace(0, 6, "HETATM");
        auto ctx = w.Context();
        RunResidueConectTemplate(ctx, "ALA", 0, 0, 3);
        EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 3)[0], ConectOf({3, 2, 4, 0}));
    }
}

// Of the 15 atoms in the text only 13 get a line. The last two, serials 14 and 15, are named HB2
// and HB3 in columns 14-16; they match no entry, and the CB line is filled by 1HB and 2HB, serials
// 11 and 12.
TEST(AminoAcidTemplate, VersionTwoHydrogenNamesAreBondedAndTrailingNumberNamesAreNot) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("SER", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}, {" CB "}, {" OG "}, {"1H  "}, {"2H  "}, {"3H  "},
                         {" HA "}, {"1HB "}, {"2HB "}, {" HG "}, {" HB2"}, {" HB3"}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "SER", 0, 0, 14);
    const std::vector<std::string> expected = {
        ConectOf({1, 2, 7, 8, 9}),  ConectOf({2, 1, 3, 5, 10}), ConectOf({3, 2, 4}), ConectOf({4, 3}),
        ConectOf({5, 2, 6, 11, 12}), ConectOf({6, 5, 13}),      ConectOf({7, 1}),    ConectOf({8, 1}),
        ConectOf({9, 1}),            ConectOf({10, 2}),         ConectOf({11, 5}),   ConectOf({12, 5}),
        ConectOf({13, 6}),
    };
    EXPECT_EQ(Lines(w), expected);
}

// The position in the chain selects which hydrogen names N accepts. At a chain start the single H
// is passed over, and after a previous C the name 1H is. The second N then names C 4 and CA 8 and
// writes 0 for its missing amide hydrogen.
TEST(AminoAcidTemplate, AmideHydrogenOfAChainStartAndAmineHydrogensInsideAChainGetNoBond) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("ALA", 1, {{" N  "}, {" H  "}, {" CA "}, {" C  "}, {" O  "}});
    t.Residue("ALA", 2, {{" N  "}, {"1H  "}, {" CA "}, {" C  "}, {" O  "}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "ALA", 0, 0, 4);
    RunResidueConectTemplate(ctx, "ALA", 3, 5, 9);
    EXPECT_TRUE(LinesOfAtom(w.mol.ResidueConect, 2).empty());  // " H  " of the first residue
    EXPECT_TRUE(LinesOfAtom(w.mol.ResidueConect, 7).empty());  // "1H  " of the second
    EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 6)[0], ConectOf({6, 4, 8, 0}));
}

// Residue 2 uses names the table knows, residue 3 has HA2 and HA3, which it does not know. In
// residue 3 the CA line therefore ends in two zeros although both hydrogens stand in the text.
TEST(AminoAcidTemplate, GlycineTakesHnAndNumberedAlphaHydrogensOnly) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("ALA", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}});
    t.Residue("GLY", 2, {{" N  "}, {" HN "}, {" CA "}, {"1HA "}, {"2HA "}, {" C  "}, {" O  "}});
    t.Residue("GLY", 3, {{" N  "}, {" CA "}, {" HA2"}, {" HA3"}, {" C  "}, {" O  "}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "GLY", 2, 4, 10);
    const TStringList& out = w.mol.ResidueConect;
    EXPECT_EQ(LinesOfAtom(out, 5)[0], ConectOf({5, 3, 7, 6}));      // N: prev C, CA, HN
    EXPECT_EQ(LinesOfAtom(out, 7)[0], ConectOf({7, 5, 10, 8, 9}));  // CA: N, C, 1HA, 2HA
    EXPECT_EQ(LinesOfAtom(out, 6)[0], ConectOf({6, 5}));
    EXPECT_EQ(LinesOfAtom(out, 8)[0], ConectOf({8, 7}));
    EXPECT_EQ(LinesOfAtom(out, 9)[0], ConectOf({9, 7}));
    // The template appends, so the lines of residue 2 are removed before residue 3 is run.
    w.mol.ResidueConect.Clear();
    RunResidueConectTemplate(ctx, "GLY", 9, 11, 16);
    EXPECT_TRUE(LinesOfAtom(w.mol.ResidueConect, 14).empty());  // " HA2"
    EXPECT_TRUE(LinesOfAtom(w.mol.ResidueConect, 15).empty());  // " HA3"
    EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 13)[0], ConectOf({13, 12, 16, 0, 0}));
}

TEST(AminoAcidTemplate, ProlineClosesItsRingAndTakesTwoAmineHydrogens) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("PRO", 1, {{" N  "}, {"1H  "}, {"2H  "}, {"3H  "}, {" CA "}, {" C  "}, {" O  "}, {" CB "}, {" CG "}, {" CD "}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "PRO", 0, 0, 9);
    const TStringList& out = w.mol.ResidueConect;
    EXPECT_EQ(LinesOfAtom(out, 1)[0], ConectOf({1, 5, 10, 2, 3}));  // N: CA, CD, 1H, 2H
    EXPECT_EQ(LinesOfAtom(out, 10)[0], ConectOf({10, 1, 9, 0, 0})); // CD: N, CG, 1HD, 2HD
    EXPECT_EQ(LinesOfAtom(out, 2)[0], ConectOf({2, 1}));
    EXPECT_EQ(LinesOfAtom(out, 3)[0], ConectOf({3, 1}));
    EXPECT_TRUE(LinesOfAtom(out, 4).empty());  // 3H is not in the table
    // Nine of the ten atoms are in the table; the other seven lines belong to the absent HA and
    // the hydrogens of CB, CG and CD.
    EXPECT_EQ(out.Count(), 16);
}

// Unlike an absent atom in another residue, CD adds a fourth place to N here, between CA and the
// amide hydrogen.
TEST(AminoAcidTemplate, ProlineInsideAChainNamesThePreviousCarbon) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("ALA", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}});
    t.Residue("PRO", 2, {{" N  "}, {" CA "}, {" C  "}, {" O  "}, {" CD "}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "PRO", 2, 4, 8);
    EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 5)[0], ConectOf({5, 3, 6, 9, 0}));  // N: prev C, CA, CD, H
}

// CYS is given a previous C in each case, yet it names that C only with the amide hydrogen. Two or
// three amine hydrogens make it a chain start instead. Ten lines do not depend on this choice, and
// one is added per hydrogen on N, which gives 13, 12 and 11.
TEST(AminoAcidTemplate, CysteineDecidesItsAmineByTheHydrogensPresent) {
    struct Case {
        const char* title;
        std::vector<AtomLine> hydrogens;
        std::string nLine;
        int lines;
    };
    // The CYS lines 5.. (N is serial 5, CA 6; hydrogens follow from serial 9).
    const std::vector<Case> cases = {
        {"three amine hydrogens", {{"1H  "}, {"2H  "}, {"3H  "}}, ConectOf({5, 6, 9, 10, 11}), 13},
        {"two amine hydrogens", {{"1H  "}, {"2H  "}}, ConectOf({5, 6, 9, 10}), 12},
        {"amide hydrogen", {{" H  "}}, ConectOf({5, 3, 6, 9}), 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ModelWorld w;
        ResidueText t(w);
        t.Residue("ALA", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}});
        const int first = t.Residue("CYS", 2, {{" N  "}, {" CA "}, {" C  "}, {" O  "}});
        int last = first + 3;
        // The hydrogens come after O, so last grows with each one; the range has to include them
        // or the template would not see them.
        for (const AtomLine& h : c.hydrogens) {
            t.Residue("CYS", 2, {h});
            ++last;
        }
        t.Ter();
        auto ctx = w.Context();
        RunResidueConectTemplate(ctx, "CYS", 2, first, last);
        EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 5)[0], c.nLine);
        EXPECT_EQ(w.mol.ResidueConect.Count(), c.lines);
        // Hydrogen serials run from 9 to last + 1, because last is an index and serials start at
        // 1.
        for (int h = 9; h <= last + 1; ++h) EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, h).size(), 1u) << h;
    }
}

// The TER record takes index 6 and serial 7, so the second residue starts at index 7 and its SG is
// serial 13. The final 0 in both SG lines is the absent HG, not an open place for the other
// sulphur.
TEST(AminoAcidTemplate, DisulfideSulphursAreNotJoined) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("CYS", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}, {" CB "}, {" SG "}});
    t.Ter();
    t.Residue("CYS", 9, {{" N  "}, {" CA "}, {" C  "}, {" O  "}, {" CB "}, {" SG "}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "CYS", 0, 0, 5);
    RunResidueConectTemplate(ctx, "CYS", 0, 7, 12);
    EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 6)[0], ConectOf({6, 5, 0}));
    EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 13)[0], ConectOf({13, 12, 0}));
}

// UNK raises the ALA counter and leaves its own at 0. CB names CA 2 and 1HB 7, and its two other
// hydrogens are absent.
TEST(AminoAcidTemplate, UnknownResidueIsBondedLikeAlanine) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("UNK", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}, {" CB "}, {" CG "}, {"1HB "}});
    t.Ter();
    auto ctx = w.Context();
    ASSERT_TRUE(RunResidueConectTemplate(ctx, "UNK", 0, 0, 6));
    EXPECT_EQ(w.mol.ResidueTypeCount[ALA], 1);
    EXPECT_EQ(w.mol.ResidueTypeCount[UnknownResidue], 0);  // counted by the caller
    EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 5)[0], ConectOf({5, 2, 7, 0, 0}));
    EXPECT_TRUE(LinesOfAtom(w.mol.ResidueConect, 6).empty());  // CG is passed over
}

// CG occurs twice, as serials 6 and 9, and the later one wins. The earlier atom gets no line at
// all, and partners such as ND1 point to 9.
TEST(AminoAcidTemplate, RingHydrogensAndLaterDuplicatesFollowTheNameRules) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("HIS", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}, {" CB "}, {" CG "}, {" ND1"}, {" HD1"}, {" CG "}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "HIS", 0, 0, 8);
    const TStringList& out = w.mol.ResidueConect;
    EXPECT_EQ(LinesOfAtom(out, 7)[0], ConectOf({7, 9, 0, 8}));  // ND1: the later CG, CE1, HD1
    EXPECT_TRUE(LinesOfAtom(out, 6).empty());                   // the earlier CG is passed over
    EXPECT_EQ(LinesOfAtom(out, 8)[0], ConectOf({8, 7}));
}

// With only CA present, the N line has own serial 0 but still names CA, serial 1. The 26 lines are
// the full TRP table at a chain start.
TEST(AminoAcidTemplate, OneLineResidueStillWritesEveryLine) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("TRP", 1, {{" CA "}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "TRP", 0, 0, 0);
    EXPECT_EQ(w.mol.ResidueConect.Count(), 26);
    EXPECT_EQ(w.mol.ResidueConect[0], ConectOf({0, 1, 0, 0, 0}));
}

// The replaced characters are columns 7-11 of the O record. The three serials before it are valid,
// so the empty list shows that a failed conversion leaves no partial residue behind, and the
// counter stays at 0 too.
TEST(AminoAcidTemplate, BadSerialAppendsNothingAndCountsNothing) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("ALA", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}});
    t.Ter();
    w.mol.ExtractedPdb[3].replace(6, 5, "  4x ");
    auto ctx = w.Context();
    EXPECT_THROW(RunResidueConectTemplate(ctx, "ALA", 0, 0, 3), EConvertError);
    EXPECT_TRUE(w.mol.ResidueConect.Empty());
    EXPECT_EQ(w.mol.ResidueTypeCount[ALA], 0);
}

// A previous index of 50 counts as none, and a first index of -3 still lets the residue at 0 to 3
// be found.
TEST(AminoAcidTemplate, IndicesBeyondTheTextAreNotRead) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("ALA", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}});
    auto ctx = w.Context();
    // prev past the end, last at the end of the text (no line after it).
    ASSERT_TRUE(RunResidueConectTemplate(ctx, "ALA", 50, -3, 3));
    EXPECT_EQ(w.mol.ResidueConect[0], ConectOf({1, 2, 0, 0, 0}));  // no previous residue
    EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 3)[0], ConectOf({3, 2, 4}));
}

}  // namespace
}  // namespace vexel

namespace vexel {
namespace {

// An arginine inside a chain with every atom of its table present, given in reverse order: the
// lines come in the template's order, one per atom.
TEST(AminoAcidTemplate, LinesFollowTheTableOrderWhateverTheAtomOrder) {
    const std::vector<std::string> order = {
        " N  ", " CA ", " C  ", " O  ", " CB ", " CG ", " CD ", " NE ", " CZ ", " NH1", " NH2", " H  ", " HA ",
        "1HB ", "2HB ", "1HG ", "2HG ", "1HD ", "2HD ", " HE ", "1HH1", "2HH1", "1HH2", "2HH2",
    };
    test::ModelWorld w;
    test::ResidueText t(w);
    t.Residue("GLY", 1, {{" N  "}, {" C  "}});
    // Serials now run against the table: N is added last and gets 26, while 2HH2 is added first
    // and gets 3.
    for (auto it = order.rbegin(); it != order.rend(); ++it) t.Residue("ARG", 2, {{*it}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "ARG", 1, 2, static_cast<int>(order.size()) + 1);
    // Fatal, because the loop below indexes one line per entry of order.
    ASSERT_EQ(w.mol.ResidueConect.Count(), 24);
    for (size_t k = 0; k < order.size(); ++k) {
        SCOPED_TRACE(order[k]);
        // The own serial of line k leads back to the atom record, whose name has to be entry k of
        // the table.
        const int serial = StrToInt(Copy(w.mol.ResidueConect[static_cast<int>(k)], 7, 5));
        EXPECT_EQ(Copy(w.mol.ExtractedPdb[serial - 1], 13, 4), order[k]);
    }
    // N occurs in both residues, so its lookup needs residue number 2, while CA and H occur in ARG
    // only. The line reads 26, 2, 25, 15.
    EXPECT_EQ(w.mol.ResidueConect[0], ConectOf({t.SerialOf(" N  ", 2), 2, t.SerialOf(" CA "), t.SerialOf(" H  ")}));
}

}  // namespace
}  // namespace vexel
