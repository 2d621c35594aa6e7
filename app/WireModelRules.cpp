/*
 * Turns the molecule's bond, structure and quad lists into plain lists of coloured runs and lines.
 * The run builders choose index ranges and pass them through Run, which clips them to the bond
 * list; the runs may overlap, and VisibleBondColours settles which colour a bond ends up with. For
 * the quads, ApplyTQSetting writes the visibility flags and some colours into the molecule, and
 * TrapezoidalQuadLines reads them, so lines built before a filter change are out of date.
 * ApplyTQSetting is the one function here that changes the molecule.
 */
#include "app/WireModelRules.h"

#include <algorithm>
#include <cmath>

#include "platform/Text.h"

namespace vexel {

namespace {

constexpr RGBA kRed{1, 0, 0, 1}, kOrange{1, 0.5f, 0, 1}, kYellow{1, 1, 0, 1}, kGreen{0, 1, 0, 1},
    kCyan{0, 1, 1, 1}, kBlue{0, 0, 1, 1}, kMagenta{1, 0, 1, 1}, kGray{0.75f, 0.75f, 0.75f, 1},
    kMoss{0.5f, 0.5f, 0, 1}, kWhite{1, 1, 1, 1};

BondRun Run(int first, int last, int bondCount, const RGBA& colour) {
    // Kept inside the bond list; a run that falls outside it is empty.
    first = std::max(first, 0);
    last = std::min(last, bondCount - 1);
    // An empty run keeps first and sets last one below it. With 10 bonds, 5..20 becomes 5..9,
    // while 12..14 becomes the empty 12..11.
    if (last < first) return BondRun{first, first - 1, colour};
    return BondRun{first, last, colour};
}

void AddRanges(std::vector<BondRun>& runs, const std::vector<int32_t>& starts, const std::vector<int32_t>& ends,
               int bondCount, const RGBA& colour) {
    // Starts and ends pair up by position; a surplus entry in the longer list is ignored.
    const size_t n = std::min(starts.size(), ends.size());
    for (size_t i = 0; i < n; ++i) runs.push_back(Run(starts[i], ends[i], bondCount, colour));
}

// The atom index of a serial written in a quad list, -1 when it names no atom.
int QuadCorner(const Molecule& m, const TStringList& list, int r) {
    if (r >= list.Count()) return -1;
    int32_t serial = 0;
    // The Try form reports a blank or non-numeric entry as a failure, which costs only the lines
    // that touch this corner.
    if (!TryStrToInt(Trim(list[r]), serial)) return -1;
    const size_t atoms = std::min({m.MaxAtmNum > 0 ? size_t(m.MaxAtmNum) : 0, m.AtomX.size(), m.AtomY.size(),
                                   m.AtomZ.size()});
    return serial >= 1 && size_t(serial) <= atoms ? serial - 1 : -1;
}

}  // namespace

int UsableBondCount(const Molecule& m) {
    // Both tests come first: a negative count would wrap in the cast below, and the two end lists
    // must exist before they are measured.
    if (m.BondCount <= 0 || m.BondList.size() < 2) return 0;
    return int(std::min({size_t(m.BondCount), m.BondList[0].size(), m.BondList[1].size()}));
}

std::vector<BondRun> RainbowBands(int bondCount) {
    static const RGBA colours[7] = {kRed, kOrange, kYellow, kGreen, kCyan, kBlue, kMagenta};
    const int n = std::max(bondCount, 0);
    // Rounding up can use the bonds before the seventh band. Ten bonds give c = 2: five bands of
    // two, then two empty ones, so seven entries still come back.
    const int c = int(std::ceil(double(n) / 7));
    std::vector<BondRun> bands;
    for (int k = 0; k < 7; ++k) {
        const int first = k * c;
        const int last = k < 6 ? first + c - 1 : n - 1;
        bands.push_back(Run(first, last, n, colours[k]));
    }
    return bands;
}

std::vector<ChainRun> ChainRuns(int bondCount, int numTER, const std::vector<int32_t>& terBondIndex) {
    // The two tables run in parallel. Red stands outside the cycle and k starts at 1, so the
    // second chain is yellow and moss first appears at k = 8.
    static const RGBA colours[8] = {kMoss, kYellow, kOrange, kGreen, kCyan, kBlue, kMagenta, kGray};
    static const ChainFlag flags[8] = {ShowMossChain, ShowYellowChain, ShowOrangeChain, ShowGreenChain,
                                       ShowCyanChain, ShowBlueChain,   ShowVioletChain, ShowGrayChain};
    const int n = std::max(bondCount, 0);
    const int breaks = int(std::min(size_t(std::max(numTER, 0)), terBondIndex.size()));
    std::vector<ChainRun> chains;
    if (breaks == 0) {
        chains.push_back(ChainRun{Run(0, n - 1, n, kRed), ShowRedChain});
        return chains;
    }
    // A break index is the last bond of its chain. Ten bonds with breaks 3 and 6 give red 0..3,
    // yellow 4..6 and white 7..9.
    chains.push_back(ChainRun{Run(0, terBondIndex[0], n, kRed), ShowRedChain});
    for (int k = 1; k < breaks; ++k)
        chains.push_back(ChainRun{Run(terBondIndex[k - 1] + 1, terBondIndex[k], n, colours[k % 8]), flags[k % 8]});
    chains.push_back(ChainRun{Run(terBondIndex[breaks - 1] + 1, n - 1, n, kWhite), ShowWhiteChain});
    return chains;
}

std::vector<BondRun> VisibleChainRuns(const std::vector<ChainRun>& chains, const bool (&showChain)[kChainFlags]) {
    std::vector<BondRun> runs;
    for (const ChainRun& c : chains)
        if (showChain[c.flag]) runs.push_back(c.bonds);
    return runs;
}

std::vector<BondRun> SecondaryStructureRuns(const Molecule& m, const SecondaryStructureItems& shown) {
    const int n = UsableBondCount(m);
    std::vector<BondRun> runs;
    if (shown.AlphaHelix) AddRanges(runs, m.HelixStartBond, m.HelixEndBond, n, kRed);
    if (shown.BetaSheet) AddRanges(runs, m.SheetStartBond, m.SheetEndBond, n, kYellow);
    if (shown.BetaTurn) AddRanges(runs, m.TurnStartBond, m.TurnEndBond, n, kGreen);
    // Has to stay last: it covers all the bonds, and since the first run holding a bond wins, it
    // would hide the other colours if added earlier.
    if (shown.Backbone) runs.push_back(Run(0, n - 1, n, kWhite));
    return runs;
}

std::vector<std::optional<RGBA>> VisibleBondColours(const std::vector<BondRun>& runs, int bondCount) {
    // A bond that no run holds keeps an empty optional, meaning it is not drawn.
    std::vector<std::optional<RGBA>> colours(size_t(std::max(bondCount, 0)));
    for (const BondRun& r : runs)
        for (int b = std::max(r.first, 0); b <= r.last && b < bondCount; ++b)
            if (!colours[size_t(b)]) colours[size_t(b)] = r.colour;
    return colours;
}

bool BondInResidue(const Molecule& m, int bond, const std::string& resSeq) {
    if (bond < 0 || bond >= UsableBondCount(m)) return false;
    const int32_t a = m.BondList[0][size_t(bond)], b = m.BondList[1][size_t(bond)];
    const size_t n = m.PDB_ResSeq.size();
    // BondList holds atom numbers from 1, hence the test against 1 and the subtraction below. A
    // bond reaching into a neighbouring residue fails the comparison.
    if (a < 1 || b < 1 || size_t(a) > n || size_t(b) > n) return false;
    return m.PDB_ResSeq[size_t(a - 1)] == resSeq && m.PDB_ResSeq[size_t(b - 1)] == resSeq;
}

bool TrapezoidalQuadsReady(const Molecule& m) { return m.TQVertexList3.Count() > 2; }

std::vector<QuadLine> TrapezoidalQuadLines(const Molecule& m) {
    std::vector<QuadLine> lines;
    if (!TrapezoidalQuadsReady(m)) return lines;
    const int residues = m.TQVertexList3.Count();
    // A residue without an entry in TQResShown counts as hidden.
    auto shown = [&](int r) { return size_t(r) < m.TQResShown.size() && m.TQResShown[size_t(r)]; };
    auto add = [&](int a, int b, const RGBA& colour) {
        if (a >= 0 && b >= 0) lines.push_back(QuadLine{a, b, colour});
    };
    for (int r = 0; r < residues; ++r) {
        if (!shown(r)) continue;
        const RGBA colour = size_t(r) < m.TQColor.size() ? m.TQColor[size_t(r)] : RGBA{0, 0, 0, 0};
        const int a = QuadCorner(m, m.TQVertexList1, r), b = QuadCorner(m, m.TQVertexList2, r),
                  c = QuadCorner(m, m.TQVertexList3, r), d = QuadCorner(m, m.TQVertexList4, r);
        add(a, b, colour);
        add(b, c, colour);
        add(c, d, colour);
        add(d, a, colour);
        // Only residue r's own flag is tested, so the link is added in r's colour even when the
        // next residue is hidden.
        if (r + 1 < residues) add(c, QuadCorner(m, m.TQVertexList1, r + 1), colour);
    }
    return lines;
}

int TQBoxOfCode(int32_t code) {
    for (size_t k = 0; k < kTQBoxCodes.size(); ++k)
        if (code == kTQBoxCodes[k]) return int(k);
    return int(kTQBoxCodes.size()) - 1;
}

void ApplyTQSetting(Molecule& m, const std::array<bool, 21>& checks) {
    // The shortest of the four lists sets the limit; residues beyond it keep their state.
    const size_t n = std::min({size_t(m.TQVertexList2.Count()), m.TQResCode.size(), m.TQResShown.size(),
                               m.TQColor.size()});
    for (size_t i = 0; i < n; ++i) {
        // A reference, so the replacement code is stored in the molecule.
        int32_t& code = m.TQResCode[i];
        const bool known = std::find(kTQBoxCodes.begin(), kTQBoxCodes.end(), code) != kTQBoxCodes.end();
        if (!known) {
            m.TQColor[i] = RGBA{0, 0, 0, 0};
            code = 'O';
        }
        // Looked up after the replacement: "O" is not in the table either, so such a residue
        // follows the last box.
        m.TQResShown[i] = checks[size_t(TQBoxOfCode(code))];
    }
}

}  // namespace vexel
