#include "edit/MissingHydrogens.h"

#include <cmath>
#include <string>
#include <vector>

#include "edit/EditCycle.h"
#include "edit/ExactCoordinates.h"
#include "edit/MissingHydrogenCount.h"
#include "edit/MissingHydrogenPlacement.h"
#include "model/Refresh.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

Vec3 Position(const Molecule& mol, int32_t serial) {
    const size_t i = static_cast<size_t>(serial - 1);
    return {mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]};
}

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// An atom's column of OrderedConRec: its serial, then its partners that are atoms of the model.
std::vector<int32_t> ColumnEntries(const Molecule& mol, const TConnectivity& ordered, size_t column) {
    std::vector<int32_t> out{static_cast<int32_t>(column) + 1};
    for (size_t r = 1; r < ordered.size(); ++r)
        if (column < ordered[r].size() && IsModelAtom(mol, ordered[r][column])) out.push_back(ordered[r][column]);
    return out;
}

// The positions of the c hydrogens of atom a by the dispatch table, in the order of their new
// serials; fewer (none) when a construction has nothing to work from.
std::vector<Vec3> HydrogenPositions(GeometryContext& ctx, int32_t a, int32_t c, const std::string& label) {
    const Molecule& mol = ctx.mol;
    const TConnectivity& ordered = ctx.geometry.OrderedConRec;
    const std::string& element = mol.AtomSymbol[static_cast<size_t>(a - 1)];
    std::vector<int32_t> P;
    for (size_t r = 1; r < 9 && r < ordered.size(); ++r) {
        const int32_t p = ordered[r][static_cast<size_t>(a - 1)];
        if (p == 0) break;
        if (!IsModelAtom(mol, p)) return {};
        P.push_back(p);
    }
    const Vec3 A = Position(mol, a);
    auto pos = [&](size_t k) { return Position(mol, P[k]); };
    std::vector<Vec3> out;
    if (c == 1) {
        if (label == "SP" && element == "C" && P.size() >= 1) {
            out.push_back(LinearExtension(A, pos(0)));
        } else if (label == "SP2" && (element == "C" || element == "N") && P.size() >= 2) {
            out.push_back(BisectorExtension(A, pos(0), pos(1)));
        } else if (label == "SP3" && element == "C" && P.size() >= 3) {
            out.push_back(TetrahedralCompletion(A, pos(0), pos(1), pos(2)));
        } else if (label == "SP3" && (element == "N" || element == "O" || element == "S") && P.size() >= 1) {
            if (const auto h = AddOneMissingHydrogen(mol, ordered, a, P[0])) out.push_back(*h);
        }
    } else if (c == 2) {
        // The first position of a pair goes to the later of the two new hydrogens.
        std::optional<std::array<Vec3, 2>> pair;
        if (label == "SP2" && (element == "C" || element == "N") && P.size() >= 1)
            pair = AddTwoMissingHydrogens(mol, ordered, a, P[0], "SP2");
        else if (label == "SP3" && element == "C" && P.size() >= 2)
            pair = MethylenePair(A, pos(0), pos(1));
        else if (label == "SP3" && element == "N" && P.size() >= 1)
            pair = AddTwoMissingHydrogens(mol, ordered, a, P[0], "SP3");
        else if (label == "SP3" && element == "O" && P.empty())
            pair = WaterPair(A, ctx.geometry.WaterTurns);
        if (pair) out = {(*pair)[1], (*pair)[0]};
    } else if (c == 3) {
        if (label == "SP3" && element == "C" && P.size() >= 1)
            if (const auto h = AddThreeMissingHydrogens(mol, ordered, a, P[0])) out = {(*h)[0], (*h)[1], (*h)[2]};
    }
    for (const Vec3& h : out)
        if (!Finite(h)) return {};
    return out;
}

}  // namespace

void CompleteMissingHydrogens(GeometryContext& ctx) {
    Molecule& mol = ctx.mol;
    GeometryState& g = ctx.geometry;
    // 1
    if (ctx.menu.RainbowWire1.Checked || ctx.menu.WirecoloredbychainID1.Checked ||
        ctx.menu.WirecoloredbySecondaryStructure1.Checked) {
        ctx.prompts.Message("Please uncheck colored wire representations,\r\n"
                            "such as Rainbow Wire, Wire Colored by Quaternary Structure,\r\n"
                            "and Wire Colored by Secondary Structure,\r\n"
                            "before completion of missing hydrogen atoms.");
        return;
    }
    const size_t N = ModelAtomCount(mol);
    if (N == 0) return;

    // 3: counted and placed first, so that a model the rewrite cannot hold is refused before
    // the user's undo copy is replaced.
    OrderConRecBySerial(ctx);
    AssignHybridization(ctx);
    std::vector<std::vector<Vec3>> added(N);
    std::vector<int32_t> dropped;
    size_t T = 0;  // the hydrogens placed
    for (size_t h = 0; h < N; ++h) {
        const int32_t c = g.NumMissH[h];
        if (c < 1 || c > 3) continue;
        added[h] = HydrogenPositions(ctx, static_cast<int32_t>(h) + 1, c, g.AtomConfig[h]);
        // A construction without what it works from adds nothing rather than a hydrogen at the
        // origin bonded to its atom; the atom is then counted as lacking none.
        if (added[h].size() != static_cast<size_t>(c)) {
            added[h].clear();
            g.NumMissH[h] = 0;
            dropped.push_back(static_cast<int32_t>(h) + 1);
        }
        T += added[h].size();
    }
    if (!CheckEditRecords(ctx, N)) return;
    {
        size_t serial = N;
        for (size_t h = 0; h < N; ++h)
            for (const Vec3& p : added[h])
                if (!FitsEditRecord(static_cast<int32_t>(std::min<size_t>(++serial, 100000)), "H", p.x, p.y, p.z))
                    return RefuseEditRecord(ctx, serial);
    }

    // 2
    TakeUndoCopy(ctx, "Complete Missing Hydrogens");
    ctx.log.Add("checking ConRec ordering...");
    ctx.log.Add("Done");
    ctx.log.Add("evaluating how many hydrogens to be added...");
    ctx.log.Add("Done");
    // 4
    if (T >= 2)
        ctx.log.Add("*** There are " + IntToStr(static_cast<int64_t>(T)) + " missing hydrogens. ***");
    else if (T == 1)
        ctx.log.Add("*** There is 1 missing hydrogen. ***");
    else
        ctx.log.Add("*** There is NO missing hydrogen. ***");
    for (int32_t a : dropped)
        ctx.log.Add("### The missing hydrogen(s) of atom #" + IntToStr(a) + " could not be placed and are not added. ###");

    // 5, 6
    ctx.log.Add("completing missing H...");
    std::vector<std::string> conect;
    std::vector<Vec3> hydrogens;
    hydrogens.reserve(T);
    for (size_t h = 0; h < N; ++h) {
        const int32_t serial = static_cast<int32_t>(h) + 1;
        const std::vector<int32_t> entries = ColumnEntries(mol, g.OrderedConRec, h);
        std::vector<int32_t> news;
        for (const Vec3& p : added[h]) {
            hydrogens.push_back(p);
            news.push_back(static_cast<int32_t>(N + hydrogens.size()));
        }
        // An atom without partners and without new hydrogens gets no line: a line naming no
        // partner would give it a column of the neighbour table as if it were bonded.
        if (entries.size() > 1 || !news.empty()) {
            std::string line = "CONECT";
            for (int32_t e : entries) line += Format("%5d", e);
            for (int32_t s : news) line += Format("%5d", s);
            conect.push_back(line);
        }
        for (int32_t s : news) conect.push_back("CONECT" + Format("%5d%5d", s, serial));
    }

    // 7
    const size_t total = N + hydrogens.size();
    mol.AtomSymbol.resize(N);
    mol.AtomX.resize(N);
    mol.AtomY.resize(N);
    mol.AtomZ.resize(N);
    for (const Vec3& p : hydrogens) {
        mol.AtomSymbol.push_back("H");
        mol.AtomX.push_back(p.x);
        mol.AtomY.push_back(p.y);
        mol.AtomZ.push_back(p.z);
    }
    mol.MaxAtmNum = static_cast<int32_t>(total);
    mol.ConectLines.Clear();
    for (const std::string& line : conect) mol.ConectLines.Add(line);
    // 8
    ctx.log.Add("Done");
    WriteEditTextAndRefresh(ctx, total, conect);
    // The atoms are numbered anew: the exact sets and the second molecule no longer fit them.
    ModelChangeReset(ctx);
    ctx.menu.WirecoloredbychainID1.Enabled = false;
    ctx.menu.WirecoloredbySecondaryStructure1.Enabled = false;
}

}  // namespace vexel
