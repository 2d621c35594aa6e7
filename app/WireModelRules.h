#pragma once
// What the wire models draw, without OpenGL: the colour runs along the bond list (rainbow bands,
// chains, secondary structure), the lines of the trapezoidal quads, and the residue filter of
// the quad view. The drawing code walks these lists; tests read them directly.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Molecule.h"

namespace vexel {

// A run of consecutive bond indices, first..last inclusive; empty when last < first.
struct BondRun {
    int first = 0;
    int last = -1;
    RGBA colour{1, 1, 1, 1};
    bool operator==(const BondRun&) const = default;
};

// The chain visibility flags, indices into SessionState::ShowChain.
enum ChainFlag : int {
    ShowRedChain,
    ShowOrangeChain,
    ShowYellowChain,
    ShowGreenChain,
    ShowCyanChain,
    ShowBlueChain,
    ShowVioletChain,
    ShowGrayChain,
    ShowMossChain,
    ShowWhiteChain,
    kChainFlags
};

// A chain of the quaternary-structure colouring and the flag that shows it.
struct ChainRun {
    BondRun bonds;
    ChainFlag flag = ShowRedChain;
    bool operator==(const ChainRun&) const = default;
};

// The bonds whose two ends can be read from BondList: BondCount, limited by the list's length.
int UsableBondCount(const Molecule& m);

// The rainbow wire: seven bands of ceil(bondCount / 7) bonds from bond 0, red to magenta; the
// seventh band takes the rest and no band passes the last bond.
std::vector<BondRun> RainbowBands(int bondCount);

// The chains between the chain breaks (TerBondIndex, numTER of them), then the bonds after the
// last break in white. Without a chain break every bond is the first chain. Ends are kept
// inside 0..bondCount-1.
std::vector<ChainRun> ChainRuns(int bondCount, int numTER, const std::vector<int32_t>& terBondIndex);
// The runs whose flag is set, in order.
std::vector<BondRun> VisibleChainRuns(const std::vector<ChainRun>& chains, const bool (&showChain)[kChainFlags]);

// The check marks of the "Secondary Structure Visibility" items.
struct SecondaryStructureItems {
    bool AlphaHelix = true;  // ShowAlphaHelixRed1
    bool BetaSheet = true;   // ShowBetaSheetYellow1
    bool BetaTurn = true;    // ShowBetaTurnGreen1
    bool Backbone = true;    // ShowBackbonewhite1
};

// In drawing order: helices red, sheets yellow, turns green, then every bond white.
std::vector<BondRun> SecondaryStructureRuns(const Molecule& m, const SecondaryStructureItems& shown);

// The colour each bond shows when the runs are drawn in order over each other: a line drawn
// again at the same depth fails the depth test, so the first run that holds a bond wins.
std::vector<std::optional<RGBA>> VisibleBondColours(const std::vector<BondRun>& runs, int bondCount);

// The plain wire with the Residue Sequence Viewer open: both ends in the chosen residue.
bool BondInResidue(const Molecule& m, int bond, const std::string& resSeq);

// One line of the trapezoidal quads between two atoms (indices from 0).
struct QuadLine {
    int a = 0, b = 0;
    RGBA colour{};
    bool operator==(const QuadLine&) const = default;
};

// Whether the quad view applies: more than two residues in TQVertexList3.
bool TrapezoidalQuadsReady(const Molecule& m);
// Per shown residue its four edges A-B, B-C, C-D, D-A and, but for the last residue, the link
// from its C to the next residue's A. A line with a corner that names no atom is left out.
std::vector<QuadLine> TrapezoidalQuadLines(const Molecule& m);

// The boxes CheckBox1..CheckBox21 of the "TQ Representation" window govern these one-letter
// codes; the last box ("Xaa") governs "X" and every other code.
inline constexpr std::array<char, 21> kTQBoxCodes = {'G', 'A', 'V', 'L', 'I', 'M', 'P', 'F', 'W', 'S', 'T',
                                                      'N', 'Q', 'Y', 'C', 'K', 'R', 'H', 'D', 'E', 'X'};
inline constexpr std::array<const char*, 21> kTQBoxCaptions = {
    "Gly", "Ala", "Val", "Leu", "Ile", "Met", "Pro", "Phe", "Trp", "Ser", "Thr",
    "Asn", "Gln", "Tyr", "Cys", "Lys", "Arg", "His", "Asp", "Glu", "Xaa"};
// The group button (1..4) of each box, 0 for none.
inline constexpr std::array<int, 21> kTQBoxGroup = {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2,
                                                     2, 2, 2, 2, 3, 3, 3, 4, 4, 0};

// The box (0-based) that governs a residue code.
int TQBoxOfCode(int32_t code);

// ApplySetting of the quad view's residue filter: each residue is shown when the box of its code
// is checked; a code that is none of the twenty letters nor "X" first becomes "O" with the colour
// (0, 0, 0, 0).
void ApplyTQSetting(Molecule& m, const std::array<bool, 21>& checks);

}  // namespace vexel
