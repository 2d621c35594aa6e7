/*
 * Estimates how many hydrogens each atom lacks by comparing its bond lengths, angles and planarity
 * with fixed thresholds. OrderConRecBySerial has to run first: it fills OrderedConRec, the table
 * indexed by serial from which AssignHybridization reads the partners. Each atom then goes to the
 * routine of its element, which branches on the number of partners and returns a count with a
 * label. The two belong together, because the placement of the hydrogens chooses its construction
 * from both. The results are left in NumMissH and AtomConfig of the geometry state.
 */
#include "edit/MissingHydrogenCount.h"

#include <algorithm>
#include <unordered_set>

#include "edit/EditCycle.h"
#include "edit/EditGeometry.h"
#include "edit/ExactCoordinates.h"
#include "model/CoordinateFileSteps.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// Does no range check; the geometry functions below test IsModelAtom before they call it.
Vec3 Position(const Molecule& mol, int32_t serial) {
    const size_t i = static_cast<size_t>(serial - 1);
    return {mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]};
}

// The label is a bare pointer, which holds good because the routines here set it to string
// literals only.
struct Count {
    int32_t n = 0;
    const char* label = "";
};

// The partners of an atom (1-based) in row order, each an atom of the model.
class PartnerTable {
public:
    // Keeps references to the molecule and the table, so both must outlive this object.
    PartnerTable(const Molecule& mol, const TConnectivity& ordered) : mol_(mol), ordered_(ordered) {}

    std::vector<int32_t> Of(int32_t serial) const { return OrderedPartners(mol_, ordered_, serial); }
    const std::string& Symbol(int32_t serial) const { return mol_.AtomSymbol[static_cast<size_t>(serial - 1)]; }

private:
    const Molecule& mol_;
    const TConnectivity& ordered_;
};

// The angle A-P-R at the one partner P, R its first partner other than A; `none` when P has no
// other partner.
double OnePartnerAngle(const Molecule& mol, const PartnerTable& table, int32_t a, int32_t p, double none) {
    // With a single partner A has no angle of its own, so the angle at P stands in for it; the row
    // order of the table decides which R is used.
    for (int32_t r : table.Of(p))
        if (r != a) return CalcBondAngle(mol, a, p, r);
    return none;
}

// Bonds to hydrogen are shorter than those to heavier atoms, so sorting the lengths lets each case
// below pick out the heavy-atom bonds by position.
Count Carbon(const Molecule& mol, const PartnerTable& t, int32_t a, const std::vector<int32_t>& P) {
    const size_t k = P.size();
    auto isH = [&](int32_t s) { return t.Symbol(s) == "H"; };
    if (k >= 4) return {0, "SP3"};
    if (k == 3) {
        double d[3] = {CalcDistance(mol, a, P[0]), CalcDistance(mol, a, P[1]), CalcDistance(mol, a, P[2])};
        std::sort(d, d + 3);
        const int hydrogens = isH(P[0]) + isH(P[1]) + isH(P[2]);
        const bool planar = IsPlanar(mol, a, P[0], P[1], P[2]);
        // Two hydrogens leave d[2] as the heavy-atom bond: 1.09, 1.09, 1.53 exceeds 1.39 and gives
        // one more hydrogen.
        if (hydrogens >= 2) return d[2] > 1.39 ? Count{1, "SP3"} : Count{0, "SP2"};
        // Here d[1] is the shorter of the two heavy-atom bonds. An aromatic carbon with 1.09,
        // 1.40, 1.40 passes the length test, and only its planarity keeps it at none.
        if (hydrogens == 1) return d[1] > 1.39 && !planar ? Count{1, "SP3"} : Count{0, "SP2"};
        return d[0] > 1.38 && !planar ? Count{1, "SP3"} : Count{0, "SP2"};
    }
    if (k == 2) {
        const double d1 = CalcDistance(mol, a, P[0]), d2 = CalcDistance(mol, a, P[1]);
        const double angle = CalcBondAngle(mol, P[0], a, P[1]);
        if (angle > 170 && angle <= 180) return {0, "SP"};
        // With a hydrogen present the longer bond is the telling one; without one, on the next
        // line, a single short bond is enough for SP2. So 1.53 and 1.53 give two hydrogens, 1.39
        // and 1.53 give one.
        if (isH(P[0]) || isH(P[1])) return std::max(d1, d2) > 1.4 ? Count{2, "SP3"} : Count{1, "SP2"};
        return std::min(d1, d2) > 1.41 ? Count{2, "SP3"} : Count{1, "SP2"};
    }
    if (k == 1) {
        const double d = CalcDistance(mol, a, P[0]);
        // The fallback 0 lies outside the linear range, so a partner with no other partner leaves
        // the decision to the bond length: 1.53 gives three hydrogens, 1.34 gives two.
        const double theta = OnePartnerAngle(mol, t, a, P[0], 0);
        if (theta > 170 && theta <= 180) return d < 1.2 ? Count{1, "SP"} : Count{2, "SP2"};
        return d > 1.38 ? Count{3, "SP3"} : Count{2, "SP2"};
    }
    return {0, ""};
}

// A partner with at least three partners, one of its first three an oxygen (a nitro group or
// an N-oxide neighbour).
bool HasOxygenNeighbour(const PartnerTable& t, int32_t p) {
    const std::vector<int32_t> q = t.Of(p);
    if (q.size() < 3) return false;
    for (size_t i = 0; i < 3; ++i)
        if (t.Symbol(q[i]) == "O") return true;
    return false;
}

Count Nitrogen(const Molecule& mol, const PartnerTable& t, int32_t a, const std::vector<int32_t>& P) {
    const size_t k = P.size();
    if (k >= 3) return {0, "SP3"};
    if (k == 2) {
        const double d1 = CalcDistance(mol, a, P[0]), d2 = CalcDistance(mol, a, P[1]);
        const double shorter = std::min(d1, d2), longer = std::max(d1, d2);
        // A partner with an oxygen is judged first and returns at once, so the angle rules below
        // never see such a nitrogen. With d1 = 1.35 and d2 = 1.46 it lacks one hydrogen; with d2 =
        // 1.35 it lacks none.
        if (HasOxygenNeighbour(t, P[0])) return d1 > 1.26 && d1 < 1.4 && d2 > 1.37 ? Count{1, "SP2"} : Count{0, ""};
        if (HasOxygenNeighbour(t, P[1])) return d2 > 1.26 && d2 < 1.4 && d1 > 1.37 ? Count{1, "SP2"} : Count{0, ""};
        if (t.Symbol(P[0]) == "H" || t.Symbol(P[1]) == "H") {
            if (longer < 1.3) return {0, "SP2"};
            if (longer > 1.3 && longer < 1.4) return {1, "SP2"};
            return {1, "SP3"};
        }
        const double angle = CalcBondAngle(mol, P[0], a, P[1]);
        // The narrow angle range looks at the longer bond, the wider one below at the shorter. At
        // 107 degrees, 1.33 and 1.38 give one hydrogen; at 120 degrees, 1.30 and 1.40 give none.
        if (angle > 105 && angle < 109.5) return longer > 1.37 ? Count{1, "SP2"} : Count{0, "SP2"};
        if (angle >= 109.5) return shorter > 1.32 ? Count{1, "SP2"} : Count{0, "SP2"};
        return {0, "UNKNOWN"};
    }
    if (k == 1) {
        const double d = CalcDistance(mol, a, P[0]);
        const double theta = OnePartnerAngle(mol, t, a, P[0], 0);
        if (theta > 170 && theta <= 180) return {0, "SP"};
        if (d > 1.4) return {2, "SP3"};
        if (d > 1.28) return {2, "SP2"};
        // The label also steers the placement: a single hydrogen labelled SP2 needs two partners
        // there, while SP3 on nitrogen works from the one partner this atom has.
        return {1, "SP3"};
    }
    return {0, ""};
}

Count Oxygen(const Molecule& mol, const PartnerTable& t, int32_t a, const std::vector<int32_t>& P) {
    const size_t k = P.size();
    if (k >= 2) return {0, "SP3"};
    // An oxygen without partners is taken as water, and this pair of count and label leads the
    // placement to WaterPair.
    if (k == 0) return {2, "SP3"};
    const int32_t p = P[0];
    const std::string& ps = t.Symbol(p);
    if (ps == "S") return {0, ""};
    const double d = CalcDistance(mol, a, p);
    // The fallback 120 falls in the first range below, so an oxygen whose partner has no other
    // partner is judged by length: 1.43 gives one hydrogen, 1.21 none.
    const double theta = OnePartnerAngle(mol, t, a, p, 120);
    Count c{0, "UNKNOWN"};
    if (theta > 114 && theta < 135) c = ps == "P" ? Count{0, "SP3"} : d > 1.31 ? Count{1, "SP3"} : Count{0, "SP2"};
    else if (theta > 95 && theta <= 114) c = ps == "P" ? Count{0, "SP3"} : Count{1, "SP3"};
    // A carbonyl oxygen of an amide: the partner planar with a nitrogen among its partners.
    const std::vector<int32_t> q = t.Of(p);
    // Runs last because it overrides the result above: such an oxygen gets no hydrogen even if its
    // bond is longer than 1.31.
    if (q.size() == 3 && IsPlanar(mol, p, q[0], q[1], q[2]) &&
        (t.Symbol(q[0]) == "N" || t.Symbol(q[1]) == "N" || t.Symbol(q[2]) == "N"))
        c = {0, "SP2"};
    return c;
}

Count Sulfur(const Molecule& mol, const PartnerTable& t, int32_t a, const std::vector<int32_t>& P) {
    if (P.size() == 2) return {0, "SP3"};
    if (P.size() == 1) {
        const double theta = OnePartnerAngle(mol, t, a, P[0], 0);
        // The fallback 0 is outside this range, so a sulfur whose partner has no other partner
        // gets none.
        return theta > 95 && theta <= 117 ? Count{1, "SP3"} : Count{0, "UNKNOWN"};
    }
    return {0, "UNKNOWN"};
}

}  // namespace

std::vector<int32_t> OrderedPartners(const Molecule& mol, const TConnectivity& ordered, int32_t serial) {
    std::vector<int32_t> out;
    if (ordered.size() < 9 || serial < 1) return out;
    const size_t c = static_cast<size_t>(serial - 1);
    for (size_t r = 1; r < 9; ++r) {
        // A zero ends the column, so partners must be stored without gaps; a number that is no
        // atom of the model is merely skipped.
        if (c >= ordered[r].size() || ordered[r][c] == 0) break;
        if (IsModelAtom(mol, ordered[r][c])) out.push_back(ordered[r][c]);
    }
    return out;
}

void OrderConRecBySerial(GeometryContext& ctx) {
    const Molecule& mol = ctx.mol;
    const size_t n = ModelAtomCount(mol);
    TConnectivity& ordered = ctx.geometry.OrderedConRec;
    SizeTable(ordered, 9, n);
    const std::vector<int> column = ConRecColumnOfSerial(mol);
    for (size_t j = 1; j <= n; ++j) {
        const int c = j < column.size() ? column[j] : -1;
        // Set before the test below, so an atom without a ConRec column still carries its serial.
        ordered[0][j - 1] = static_cast<int32_t>(j);
        if (c < 0 || mol.ConRec.size() < 9) continue;
        for (size_t r = 1; r < 9; ++r)
            if (static_cast<size_t>(c) < mol.ConRec[r].size()) ordered[r][j - 1] = mol.ConRec[r][static_cast<size_t>(c)];
    }
}

double CalcBondAngle(const Molecule& mol, int32_t a, int32_t b, int32_t c) {
    if (!IsModelAtom(mol, a) || !IsModelAtom(mol, b) || !IsModelAtom(mol, c)) return 0;
    const Vec3 B = Position(mol, b);
    const Vec3 u = Position(mol, a) - B, w = Position(mol, c) - B;
    double lu = Length(u), lw = Length(w);
    // A zero arm also makes the dot product 0, so coinciding atoms give 90 degrees instead of a
    // division by zero.
    if (lu == 0) lu = 0.01;
    if (lw == 0) lw = 0.01;
    return Degrees(ArcCosClamped(Dot(u, w) / (lu * lw)));
}

double CalcDistance(const Molecule& mol, int32_t a, int32_t b) {
    if (!IsModelAtom(mol, a) || !IsModelAtom(mol, b)) return 0;
    return Length(Position(mol, b) - Position(mol, a));
}

bool IsPlanar(const Molecule& mol, int32_t a, int32_t b, int32_t c, int32_t d) {
    if (!IsModelAtom(mol, a) || !IsModelAtom(mol, b) || !IsModelAtom(mol, c) || !IsModelAtom(mol, d)) return false;
    const Vec3 A = Position(mol, a);
    const Vec3 U = Cross(Position(mol, b) - A, Position(mol, c) - A);
    const Vec3 V = Cross(Position(mol, c) - A, Position(mol, d) - A);
    double lu = Length(U), lv = Length(V);
    // Three atoms on one line have a zero normal; the angle then comes out as 90 degrees and the
    // atoms count as not planar.
    if (lu == 0) lu = 0.01;
    if (lv == 0) lv = 0.01;
    double theta = Degrees(ArcCosClamped(Dot(U, V) / (lu * lv)));
    // The order of the partners decides which way a normal points, so nearly opposite normals are
    // folded back: 175 becomes 5, which is planar.
    if (theta > 169 && theta <= 180) theta = 180 - theta;
    return theta < 11;
}

void AssignHybridization(GeometryContext& ctx) {
    const Molecule& mol = ctx.mol;
    GeometryState& g = ctx.geometry;
    const size_t n = ModelAtomCount(mol);
    g.NumMissH.assign(n, 0);
    g.AtomConfig.assign(n, std::string());
    const PartnerTable table(mol, g.OrderedConRec);
    for (size_t i = 0; i < n; ++i) {
        const int32_t a = static_cast<int32_t>(i) + 1;
        const std::string& symbol = mol.AtomSymbol[i];
        const std::vector<int32_t> P = table.Of(a);
        Count c{0, "UNKNOWN"};
        if (symbol == "C") c = Carbon(mol, table, a, P);
        else if (symbol == "O") c = Oxygen(mol, table, a, P);
        else if (symbol == "N") c = Nitrogen(mol, table, a, P);
        else if (symbol == "S") c = Sulfur(mol, table, a, P);
        g.NumMissH[i] = c.n;
        g.AtomConfig[i] = c.label;
    }
    // Clears only the counts; the labels stay. Serials are compared as text, hence the trimming of
    // what was read from the records.
    if (g.HetatmOnlyForMissingH) {
        std::unordered_set<std::string> hetatm;
        for (const std::string& s : mol.HetatmSerials) hetatm.insert(Trim(s));
        for (size_t j = 0; j < n; ++j)
            if (!hetatm.count(IntToStr(static_cast<int64_t>(j) + 1))) g.NumMissH[j] = 0;
    }
    if (ctx.menu.Verbose1.Checked) {
        // Borrows the molecule's FileBuffer, so its former content is lost when Verbose is
        // checked.
        TStringList& buffer = ctx.mol.FileBuffer;
        buffer.Clear();
        for (int32_t c : g.NumMissH) buffer.Add(IntToStr(c));
        SaveVerboseText(ctx, buffer, "NumMissH.txt");
        buffer.Clear();
        for (const std::string& label : g.AtomConfig) buffer.Add(label);
        SaveVerboseText(ctx, buffer, "AtomConfig.txt");
    }
}

}  // namespace vexel
