// The colour runs of the wire models, the trapezoidal-quad lines and the residue filter.
#include "app/WireModelRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/model/PdbRoadFixture.h"

namespace vexel {
namespace {

// Both ends of a run are inclusive, so bonds 5 to 9 make 5. A last before first marks an empty
// run, which must count as 0 and not as a negative size.
int Size(const BondRun& r) { return r.last < r.first ? 0 : r.last - r.first + 1; }

std::vector<int> Sizes(const std::vector<BondRun>& runs) {
    std::vector<int> s;
    for (const BondRun& r : runs) s.push_back(Size(r));
    return s;
}

// A model of n atoms on a line, bond b joining atoms b+1 and b+2.
Molecule Chain(int atoms) {
    Molecule m;
    m.MaxAtmNum = atoms;
    m.AtomX.assign(size_t(atoms), 0);
    m.AtomY.assign(size_t(atoms), 0);
    m.AtomZ.assign(size_t(atoms), 0);
    for (int i = 0; i < atoms; ++i) m.AtomX[size_t(i)] = i;
    // The two columns must exist before the loop appends to them. They hold atom numbers counted
    // from 1, whereas the bond index counts from 0.
    m.BondList = {{}, {}};
    for (int b = 0; b + 1 < atoms; ++b) {
        m.BondList[0].push_back(b + 1);
        m.BondList[1].push_back(b + 2);
    }
    // A chain has one bond fewer than atoms, so callers must ask for at least one atom.
    m.BondCount = atoms - 1;
    return m;
}

TEST(RainbowWire, SevenBandsOfTheCeilingAlongTheBondList) {
    struct Case {
        int Bonds;
        std::vector<int> BandSizes;
    };
    // The band size is the bond count divided by 7 and rounded up. With 15 bonds it is 3, so five
    // bands use them up and two stay empty; with 20 bonds six bands take 18 and the last gets the
    // remaining 2.
    for (const Case& c : {Case{0, {0, 0, 0, 0, 0, 0, 0}}, Case{5, {1, 1, 1, 1, 1, 0, 0}},
                          Case{7, {1, 1, 1, 1, 1, 1, 1}}, Case{14, {2, 2, 2, 2, 2, 2, 2}},
                          Case{15, {3, 3, 3, 3, 3, 0, 0}}, Case{20, {3, 3, 3, 3, 3, 3, 2}}}) {
        SCOPED_TRACE(c.Bonds);
        const auto bands = RainbowBands(c.Bonds);
        EXPECT_EQ(Sizes(bands), c.BandSizes);
        // Filled bands must follow each other without gap or overlap. Empty ones are skipped,
        // since their ends carry no position, and next finally has to equal the bond count.
        int next = 0;
        for (const BondRun& b : bands)
            if (Size(b) > 0) {
                EXPECT_EQ(b.first, next);
                next = b.last + 1;
            }
        EXPECT_EQ(next, c.Bonds);
    }
    const auto bands = RainbowBands(7);
    EXPECT_EQ(bands[1].colour, (RGBA{1, 0.5f, 0, 1}));
    EXPECT_EQ(bands[6].colour, (RGBA{1, 0, 1, 1}));
}

TEST(ChainColouring, ThreeChainsAndALigand) {
    // The list gives the index of the last bond in each chain, counted from 0. Three breaks
    // therefore make the runs 0-4, 5-9 and 10-14, and whatever follows the last break becomes the
    // white run 15-19.
    const auto chains = ChainRuns(20, 3, {4, 9, 14});
    ASSERT_EQ(chains.size(), 4u);
    EXPECT_EQ(chains[0], (ChainRun{BondRun{0, 4, {1, 0, 0, 1}}, ShowRedChain}));
    EXPECT_EQ(chains[1], (ChainRun{BondRun{5, 9, {1, 1, 0, 1}}, ShowYellowChain}));
    EXPECT_EQ(chains[2], (ChainRun{BondRun{10, 14, {1, 0.5f, 0, 1}}, ShowOrangeChain}));
    EXPECT_EQ(chains[3], (ChainRun{BondRun{15, 19, {1, 1, 1, 1}}, ShowWhiteChain}));

    // The switches are indexed by ChainFlag and not by chain number, so one switch acts on each
    // run that carries its flag.
    bool show[kChainFlags] = {true, true, true, true, true, true, true, true, true, true};
    show[ShowYellowChain] = false;
    const auto visible = VisibleChainRuns(chains, show);
    ASSERT_EQ(visible.size(), 3u);
    EXPECT_EQ(visible[1].first, 10);  // only the second chain is gone
}

TEST(ChainColouring, TenChainsCycleEightColoursAfterRed) {
    std::vector<int32_t> ter;
    // The breaks are 2, 5, ... 29, which uses 30 of the 33 bonds and leaves three for the white
    // run.
    for (int k = 0; k < 10; ++k) ter.push_back(k * 3 + 2);  // three bonds per chain
    const auto chains = ChainRuns(33, 10, ter);
    ASSERT_EQ(chains.size(), 11u);
    // Red belongs to the first chain alone. The next eight take yellow to moss, and the tenth
    // chain starts that cycle again with yellow, not with red.
    const std::vector<ChainFlag> expected = {ShowRedChain,  ShowYellowChain, ShowOrangeChain, ShowGreenChain,
                                             ShowCyanChain, ShowBlueChain,   ShowVioletChain, ShowGrayChain,
                                             ShowMossChain, ShowYellowChain, ShowWhiteChain};
    for (size_t k = 0; k < chains.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(chains[k].flag, expected[k]);
        EXPECT_EQ(Size(chains[k].bonds), 3);
    }
    EXPECT_EQ(chains[6].bonds.colour, (RGBA{1, 0, 1, 1}));
    EXPECT_EQ(chains[7].bonds.colour, (RGBA{0.75f, 0.75f, 0.75f, 1}));
    EXPECT_EQ(chains[8].bonds.colour, (RGBA{0.5f, 0.5f, 0, 1}));
    bool show[kChainFlags] = {true, true, true, true, true, true, true, true, true, true};
    show[ShowYellowChain] = false;
    const auto visible = VisibleChainRuns(chains, show);
    EXPECT_EQ(visible.size(), 9u);  // chains 2 and 10 together
}

TEST(ChainColouring, RunsStayInsideTheBondList) {
    struct Case {
        const char* What;
        int Bonds, NumTER;
        std::vector<int32_t> Ter;
        std::vector<int> Sizes;
    };
    // A run starts one past the previous break and ends at its own break or at the last bond. For
    // breaks 5, 3, 8 this gives 0-5, then an empty run, then 4-8 with five bonds, and 9 for the
    // rest. Breaks that are counted but not recorded add no run, and with no break at all there is
    // no white run either.
    for (const Case& c : {Case{"no chain break: one red chain", 6, 0, {}, {6}},
                          Case{"more breaks counted than recorded", 6, 3, {2}, {3, 3}},
                          Case{"a break past the last bond", 6, 2, {2, 40}, {3, 3, 0}},
                          Case{"a break before the previous one", 10, 3, {5, 3, 8}, {6, 0, 5, 1}}}) {
        SCOPED_TRACE(c.What);
        std::vector<int> sizes;
        for (const ChainRun& r : ChainRuns(c.Bonds, c.NumTER, c.Ter)) sizes.push_back(Size(r.bonds));
        EXPECT_EQ(sizes, c.Sizes);
    }
}

TEST(SecondaryStructureColouring, FirstDrawnColourWinsAndBackboneFillsTheRest) {
    Molecule m = Chain(13);  // 12 bonds
    m.HelixStartBond = {2, 8};
    m.HelixEndBond = {4, 7};  // the second ends before it starts: nothing
    m.SheetStartBond = {6};
    m.SheetEndBond = {7};
    m.TurnStartBond = {9};
    m.TurnEndBond = {40};  // past the end: up to the last bond
    const auto runs = SecondaryStructureRuns(m, SecondaryStructureItems{});
    // The runs come in the order helices, sheets, turns, backbone: 2-4, the empty 8-7, 6-7, 9 to
    // 11 after cutting off 40, and the backbone over all 12 bonds.
    EXPECT_EQ(Sizes(runs), (std::vector<int>{3, 0, 2, 3, 12}));
    // Each bond takes the colour of the first run that covers it. Bond 3 lies in both the helix
    // and the backbone and stays red, so the backbone has to come last in the list.
    const auto colours = VisibleBondColours(runs, 12);
    const RGBA red{1, 0, 0, 1}, yellow{1, 1, 0, 1}, green{0, 1, 0, 1}, white{1, 1, 1, 1};
    EXPECT_EQ(colours[3], red);
    EXPECT_EQ(colours[7], yellow);
    EXPECT_EQ(colours[11], green);
    EXPECT_EQ(colours[0], white);
    EXPECT_EQ(colours[5], white);

    SecondaryStructureItems noBackbone;
    noBackbone.Backbone = false;
    noBackbone.BetaSheet = false;
    // With these two items off, bonds 0 and 7 are covered by no run and hold no colour, which
    // differs from being white. The helix is unaffected.
    const auto partial = VisibleBondColours(SecondaryStructureRuns(m, noBackbone), 12);
    EXPECT_FALSE(partial[0].has_value());
    EXPECT_FALSE(partial[7].has_value());
    EXPECT_EQ(partial[2], red);

    EXPECT_TRUE(SecondaryStructureRuns(m, SecondaryStructureItems{false, false, false, false}).empty());
}

TEST(PlainWireHighlight, OnlyBondsWithBothEndsInTheResidue) {
    Molecule m = Chain(4);
    // Bond 1 joins atoms 2 and 3, the two atoms of residue 2. Bonds 0 and 2 each have one end
    // there, which is not enough. Index 3 lies past the last bond and must give false without
    // reading the list.
    m.PDB_ResSeq = {"1", "2", "2", "3"};
    EXPECT_FALSE(BondInResidue(m, 0, "2"));  // into the neighbour
    EXPECT_TRUE(BondInResidue(m, 1, "2"));
    EXPECT_FALSE(BondInResidue(m, 2, "2"));
    EXPECT_FALSE(BondInResidue(m, 3, "2"));  // no such bond
}

// Three residues of four atoms each: N, CA, C, O serials 4r+1 .. 4r+4.
Molecule ThreeResidues() {
    Molecule m = Chain(12);
    for (int r = 0; r < 3; ++r) {
        // The four lists run in parallel, one entry per residue, and hold atom serials as text.
        // The quad lines give atom indices counted from 0, so serial 1 appears as 0 in the
        // expected pairs.
        m.TQVertexList1.Add(std::to_string(4 * r + 1));
        m.TQVertexList2.Add(std::to_string(4 * r + 2));
        m.TQVertexList3.Add(std::to_string(4 * r + 3));
        m.TQVertexList4.Add(std::to_string(4 * r + 4));
    }
    m.TQColor = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    m.TQResCode = {'G', 'A', 'V'};
    m.TQResShown = {true, true, true};
    return m;
}

std::vector<std::pair<int, int>> Ends(const std::vector<QuadLine>& lines) {
    std::vector<std::pair<int, int>> e;
    for (const QuadLine& l : lines) e.emplace_back(l.a, l.b);
    return e;
}

TEST(TrapezoidalQuads, FourEdgesPerResidueAndALinkToTheNext) {
    const Molecule m = ThreeResidues();
    const auto lines = TrapezoidalQuadLines(m);
    // Three residues with four edges each and two links between neighbours: 3 * 4 + 2 = 14.
    EXPECT_EQ(lines.size(), 14u);
    using P = std::pair<int, int>;
    const auto ends = Ends(lines);
    const std::vector<P> first(ends.begin(), ends.begin() + 5);
    // The link leaves from the third corner of a residue and arrives at the first corner of the
    // next: index 2 to index 4.
    EXPECT_EQ(first, (std::vector<P>{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {2, 4}}));
    EXPECT_EQ(lines[4].colour, (RGBA{1, 0, 0, 1}));  // the link takes its residue's colour
    EXPECT_EQ(ends.back(), (P{11, 8}));  // the last residue has no link
}

TEST(TrapezoidalQuads, HiddenResidueDropsItsEdgesAndItsLinkOnly) {
    Molecule m = ThreeResidues();
    // Of the 14 lines, the hidden residue loses its edges among atoms 4 to 7 and the link 6-8,
    // which leaves 9.
    m.TQResShown[1] = false;
    const auto lines = TrapezoidalQuadLines(m);
    using P = std::pair<int, int>;
    // Residue 1 keeps its link into the hidden residue 2; residue 3 has no link.
    EXPECT_EQ(Ends(lines),
              (std::vector<P>{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {2, 4}, {8, 9}, {9, 10}, {10, 11}, {11, 8}}));
}

TEST(TrapezoidalQuads, NeedMoreThanTwoResiduesAndDropCornersThatNameNoAtom) {
    Molecule m = ThreeResidues();
    // An unknown serial removes the two edges that touch this corner. The link to the next residue
    // starts at the third corner and therefore survives, so 14 - 2 = 12.
    m.TQVertexList4[0] = "99";  // no such atom
    EXPECT_EQ(TrapezoidalQuadLines(m).size(), 12u);  // C-D and D-A of residue 0 are gone
    // Two entries are left in the third list, too few for quads, so the result must be empty even
    // though the other lists still hold three.
    m.TQVertexList3.Delete(2);
    EXPECT_FALSE(TrapezoidalQuadsReady(m));
    EXPECT_TRUE(TrapezoidalQuadLines(m).empty());
}

TEST(ResidueFilter, BoxesGovernTheirCodesAndXaaTheRest) {
    struct Case {
        int32_t Code;
        int UncheckedBox;  // 0-based
        bool Shown;
        int32_t CodeAfter;
    };
    // Box 0 rules G, 8 rules W, 19 rules E, and box 20 rules the codes without a box of their own.
    // X keeps its letter, while Z and 0 are rewritten to O. The seventh case shows that this
    // happens even when the residue stays visible.
    for (const Case& c : {Case{'G', 0, false, 'G'}, Case{'G', 1, true, 'G'}, Case{'W', 8, false, 'W'},
                          Case{'E', 19, false, 'E'}, Case{'X', 20, false, 'X'}, Case{'Z', 20, false, 'O'},
                          Case{'Z', 0, true, 'O'}, Case{0, 20, false, 'O'}}) {
        SCOPED_TRACE(std::string(1, char(c.Code)) + " box " + std::to_string(c.UncheckedBox));
        Molecule m = ThreeResidues();
        m.TQResCode[1] = c.Code;
        std::array<bool, 21> checks;
        checks.fill(true);
        checks[size_t(c.UncheckedBox)] = false;
        ApplyTQSetting(m, checks);
        EXPECT_EQ(m.TQResShown[1], c.Shown);
        EXPECT_EQ(m.TQResCode[1], c.CodeAfter);
        // Rewriting to O also clears the colour. Otherwise the middle residue keeps the green it
        // got from ThreeResidues, even when it is hidden.
        EXPECT_EQ(m.TQColor[1], c.CodeAfter == 'O' ? (RGBA{0, 0, 0, 0}) : (RGBA{0, 1, 0, 1}));
    }
}

class RealProteinWire : public test::InOwnFolder {};

TEST_F(RealProteinWire, SevenChainsAndSecondaryStructureOf1tii) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/1tii.pdb");
    test::ModelWorld w;
    test::LoadPdbFile(w, path);
    const Molecule& m = w.mol;
    ASSERT_EQ(m.NumTER, 7);
    const int bonds = UsableBondCount(m);
    ASSERT_GT(bonds, 5000);

    const auto chains = ChainRuns(bonds, m.NumTER, m.TerBondIndex);
    // Seven chains plus the white run for the bonds after the last break. This is short of ten
    // chains, so no colour repeats.
    ASSERT_EQ(chains.size(), 8u);
    const std::vector<ChainFlag> flags = {ShowRedChain,  ShowYellowChain, ShowOrangeChain, ShowGreenChain,
                                          ShowCyanChain, ShowBlueChain,   ShowVioletChain, ShowWhiteChain};
    int next = 0;
    for (size_t k = 0; k < chains.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(chains[k].flag, flags[k]);
        EXPECT_EQ(chains[k].bonds.first, next);
        if (k < 7) {
            EXPECT_GT(Size(chains[k].bonds), 0);  // the waters after the last chain have no bonds
        }
        next = chains[k].bonds.last + 1;
    }
    EXPECT_EQ(next, bonds);  // the chains and the HETATM part cover every bond once

    const auto colours = VisibleBondColours(SecondaryStructureRuns(m, SecondaryStructureItems{}), bonds);
    int red = 0, yellow = 0, white = 0;
    for (const auto& c : colours) {
        // The backbone run spans the whole bond list, so no bond may be left without a colour. The
        // check also has to stop the test before the value is read below.
        ASSERT_TRUE(c.has_value());
        // A comparison adds 1 or 0, so these are counts of bonds per colour; green turns are not
        // counted.
        red += *c == RGBA{1, 0, 0, 1};
        yellow += *c == RGBA{1, 1, 0, 1};
        white += *c == RGBA{1, 1, 1, 1};
    }
    EXPECT_GT(red, 100);
    EXPECT_GT(yellow, 100);
    EXPECT_GT(white, red);
}

// The quads need the backbone hydrogens: 3al1 carries them.
TEST_F(RealProteinWire, QuadsOf3al1FollowTheResidueFilter) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/3al1.pdb");
    test::ModelWorld w;
    test::LoadPdbFile(w, path);
    const Molecule& m = w.mol;
    ASSERT_TRUE(TrapezoidalQuadsReady(m));
    const int residues = m.TQVertexList3.Count();
    const auto lines = TrapezoidalQuadLines(m);
    // Four edges and a link for each residue, less the link that the last one lacks; for three
    // residues this is the 14 seen earlier.
    EXPECT_EQ(int(lines.size()), 5 * residues - 1);
    // Hiding glycine drops its four edges and its link, per glycine.
    Molecule filtered = m;
    std::array<bool, 21> checks;
    checks.fill(true);
    checks[0] = false;
    ApplyTQSetting(filtered, checks);
    int glycines = 0;
    // Counting after the filter works because hiding a residue leaves the code G as it is.
    for (int r = 0; r < residues; ++r) glycines += filtered.TQResCode[size_t(r)] == 'G';
    ASSERT_GT(glycines, 0);
    // If the last residue is a glycine, it takes away four lines and not five, as its link was
    // never in the total. With three residues and a single glycine at the end: 14 - 5 + 1 = 10.
    const int lastHasNoLink = filtered.TQResCode[size_t(residues - 1)] == 'G';
    EXPECT_EQ(int(TrapezoidalQuadLines(filtered).size()), 5 * residues - 1 - 5 * glycines + lastHasNoLink);
}

}  // namespace
}  // namespace vexel
