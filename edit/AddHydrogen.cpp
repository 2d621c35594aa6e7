/*
 * Adds one hydrogen to an atom in two phases. First the position is worked out from the atom's
 * neighbours and the records are checked, with the model still untouched. Only then is the undo
 * copy taken, the per-atom arrays extended by one entry and the structure text rewritten, HETATM
 * records first and CONECT lines after them. Refresh comes last and works from that finished text.
 */
#include "edit/AddHydrogen.h"

#include <algorithm>
#include <cmath>

#include "edit/AtomBondEdits.h"
#include "edit/EditCycle.h"
#include "edit/HydrogenPlacement.h"
#include "edit/Measuring.h"
#include "model/ConRecColumns.h"
#include "model/Refresh.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// The angle p1-a-p2 in degrees, with a zero product of the arms taken as 0.0001.
double NeighbourAngle(const Vec3& p1, const Vec3& a, const Vec3& p2) {
    const Vec3 u = p1 - a, v = p2 - a;
    double product = Length(u) * Length(v);
    // If a neighbour lies exactly on the atom, the dot product is 0 as well, so the result is 0 /
    // 0.0001 = 0, or 90 degrees, instead of a division by zero.
    if (product == 0) product = 0.0001;
    return Degrees(ArcCosClamped(Dot(u, v) / product));
}

// Steps 3 to 6: the position of the new hydrogen on atom a with these neighbours.
Vec3 HydrogenPosition(const Molecule& mol, int32_t a, const std::vector<int32_t>& partners) {
    const Vec3 A = ModelPosition(mol, a);
    const size_t k = partners.size();
    std::vector<Vec3> p;
    // At most three positions are collected, as no branch below uses a fourth.
    for (size_t i = 0; i < std::min<size_t>(k, 3); ++i) p.push_back(ModelPosition(mol, partners[i]));
    const double angle = k == 2 ? NeighbourAngle(p[0], A, p[1]) : 0;

    // 3: the reference point. Two neighbours give their midpoint at any angle: there is no third
    // neighbour to take a centroid of.
    Vec3 G;
    if (k == 1) G = p[0];
    else if (k == 2) G = 0.5 * (p[0] + p[1]);
    else if (k == 3) G = (1.0 / 3) * (p[0] + p[1] + p[2]);
    // 4, 5
    Vec3 H = SimpleHydrogenPosition(G, A);
    // Moves H off any coordinate it nearly shares with a neighbour: with q.x = 1.00 and H.x = 1.05
    // the new H.x is 1.25. This H is returned only for no neighbours, more than three, or two of
    // which at least one is a hydrogen; the other cases compute their own position.
    for (int32_t partner : partners) {
        const Vec3 q = ModelPosition(mol, partner);
        if (std::fabs(q.x - H.x) < 0.1) H.x += 0.2;
        if (std::fabs(q.y - H.y) < 0.1) H.y += 0.2;
        if (std::fabs(q.z - H.z) < 0.1) H.z += 0.2;
    }
    // 6
    const std::string& symbol = mol.AtomSymbol[static_cast<size_t>(a - 1)];
    auto isH = [&](int32_t n) { return mol.AtomSymbol[static_cast<size_t>(n - 1)] == "H"; };
    if (k == 3) return CalcHPosSP3Methine(symbol, p[0], A, p[1], p[2]);
    // Two heavy neighbours are told apart by their angle: 120 degrees takes the flat SP2
    // placement, while 109.5, and exactly 116, take the methylene one.
    if (k == 2 && !isH(partners[0]) && !isH(partners[1]))
        return angle > 116 ? CalcHPosSP2(symbol, p[0], A, p[1]) : CalcHPosSP3Methylene1(symbol, p[0], A, p[1]);
    if (k == 1) return CalcHPosSP3Terminal1(symbol, p[0], A);
    return H;
}

// Step 8: the CONECT lines of the build with a's line extended, then the new hydrogen's.
std::vector<std::string> ConectLinesWithHydrogen(const Molecule& mol, int32_t a, const std::vector<int32_t>& partners,
                                                 int32_t h) {
    std::vector<int32_t> extended = partners;
    extended.push_back(h);
    std::vector<std::string> lines;
    bool extendedLine = false;
    for (const std::string& line : mol.AtomConectLines) {
        int32_t serial = 0;
        // The serial of a CONECT line stands in columns 7 to 11; a line without a number there is
        // copied unchanged.
        if (line.rfind("CONECT", 0) == 0 && TryStrToInt(Trim(Copy(line, 7, 5)), serial) && serial == a) {
            lines.push_back(EditConectLine(a, extended));
            extendedLine = true;
        } else {
            lines.push_back(line);
        }
    }
    // An atom that had no CONECT line, such as one without neighbours, gets its first one here.
    if (!extendedLine) lines.push_back(EditConectLine(a, extended));
    // The bond is listed from both ends. For hydrogen 12 on atom 5 this line reads "CONECT   12
    // 5".
    lines.push_back("CONECT" + Format("%5d%5d", h, a));
    return lines;
}

}  // namespace

void AddHydrogenToAtom(EditContext& ctx, int32_t a) {
    Molecule& mol = ctx.mol;
    if (!IsModelAtom(mol, a)) return;
    const std::vector<int32_t> partners = OwnPartners(mol, a);
    for (int32_t p : partners)
        if (!IsModelAtom(mol, p)) return;
    const size_t n = static_cast<size_t>(mol.MaxAtmNum);
    const Vec3 H = HydrogenPosition(mol, a, partners);
    // Both checks come before the undo copy, so a refused edit changes neither the model nor the
    // Undo item.
    if (!CheckEditRecords(ctx, n)) return;
    if (!FitsEditRecord(static_cast<int32_t>(std::min<size_t>(n + 1, 2147483647)), "H", H.x, H.y, H.z))
        return RefuseEditRecord(ctx, n + 1);

    // 1, 2, 7
    TakeUndoCopy(ctx, "Add Hydrogen");
    const int32_t h = static_cast<int32_t>(n) + 1;
    // Each array is first brought to exactly n entries, so that the pushed value lands at index n,
    // the place of serial n + 1, whatever length the array had.
    mol.AtomSerial.resize(n);
    mol.AtomSerial.push_back(h);
    mol.AtomSymbol.resize(n);
    mol.AtomSymbol.push_back("H");
    for (std::vector<double>* c : {&mol.AtomX, &mol.AtomY, &mol.AtomZ}) c->resize(n);
    mol.AtomX.push_back(H.x);
    mol.AtomY.push_back(H.y);
    mol.AtomZ.push_back(H.z);
    const ElementProperties& hydrogen = ctx.settings.AtomProp[1];
    for (std::vector<double>* r : {&mol.AtomRadius, &mol.AtomBallRadius}) {
        r->resize(n);
        r->push_back(hydrogen.Ball);
    }
    mol.AtomCPKRadius.resize(n);
    mol.AtomCPKRadius.push_back(hydrogen.CPK);
    mol.AtomStickRadius.resize(n);
    mol.AtomStickRadius.push_back(ctx.settings.StickRadius);
    mol.AtomColor.resize(n, nullptr);
    // The colour is a pointer into the settings table, not a copy, so that table has to outlive
    // the entry.
    mol.AtomColor.push_back(&hydrogen.Color);
    // 8, 9
    mol.ConectLines.Clear();
    for (const std::string& line : ConectLinesWithHydrogen(mol, a, partners, h)) mol.ConectLines.Add(line);
    mol.MaxAtmNum = h;
    mol.EditedPdbText.Clear();
    // The bound includes n to cover the new atom: four old atoms give five records, the last with
    // serial 5.
    for (size_t i = 0; i <= n; ++i)
        mol.EditedPdbText.Add(EditHetatmRecord(static_cast<int32_t>(i) + 1, mol.AtomSymbol[i], mol.AtomX[i],
                                               mol.AtomY[i], mol.AtomZ[i]));
    for (const std::string& line : mol.ConectLines) mol.EditedPdbText.Add(line);
    Refresh(ctx);
}

}  // namespace vexel
