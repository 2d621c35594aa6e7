/*
 * Raises fragments near the active ones to layer 2. SetPolarizableBuffer first resets the layers
 * from the active flags, then raises the fragments that pass the shell test and those across a cut
 * bond. It takes both radii from the FddWork it is given and leaves its lists there.
 * RefindAtomToLayer turns fragment layers into atom layers and text; it runs right after the
 * reset, so fragments raised later reach those two only when it is called again.
 */
#include "fmo/PolarizableBuffer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "fmo/FragmentDefinition.h"
#include "fmo/FragmentDistanceGrid.h"
#include "fmo/LocalStructures.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// Only text that prints back unchanged counts: "007" is refused, since 7 prints as "7".
bool Exact(const std::string& text, int32_t& v) { return TryStrToInt(text, v) && IntToStr(v) == text; }

// The cut bonds of FMOBND_List that belong to the present fragmentation: (BDA, BAA) in line order.
std::vector<std::pair<int32_t, int32_t>> CurrentCutBonds(const FmoFragmentation& f) {
    const Molecule& mol = f.mol;
    // Serials up to n index FP_Mark below, so n is held to the shorter of the atom count and the
    // mark list.
    const int32_t n = std::min<int32_t>(mol.MaxAtmNum, static_cast<int32_t>(mol.FP_Mark.size()));
    std::vector<std::pair<int32_t, int32_t>> bonds;
    for (const std::string& line : f.fmo.FMOBND_List.Lines()) {
        int32_t a = 0, b = 0;
        if (!Exact(Trim(Copy(line, 1, 10)), a) || !Exact(Trim(Copy(line, 11, 20)), b)) continue;
        if (a < 1 || b < 1 || a > n || b > n) continue;
        if (mol.FP_Mark[static_cast<size_t>(a - 1)] != "A" || mol.FP_Mark[static_cast<size_t>(b - 1)] != "B") continue;
        bonds.emplace_back(a, b);
    }
    return bonds;
}

double Distance(const Molecule& mol, int32_t a, double x, double y, double z) {
    const double dx = mol.AtomX[static_cast<size_t>(a - 1)] - x, dy = mol.AtomY[static_cast<size_t>(a - 1)] - y,
                 dz = mol.AtomZ[static_cast<size_t>(a - 1)] - z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

void RefindAtomToLayer(FmoFragmentation& f) {
    if (f.fmo.FMO_FragLayer.empty()) {
        f.fmo.FMO_LayerStr.clear();
        return;
    }
    RebuildAtomLayer(f);
    std::vector<std::string> values;
    for (int32_t v : f.fmo.FMO_FragLayer) values.push_back(Format("%3d", v));
    f.fmo.FMO_LayerStr = ValueLines(values, 10, ",");
}

void SetPolarizableBuffer(FmoFragmentation& f, FddWork& w) {
    FmoState& fmo = f.fmo;
    const Molecule& mol = f.mol;
    const int count = std::min(UsableFragmentCount(f), static_cast<int>(fmo.FMO_ActiveFrag.size()));
    const int32_t atoms = std::min<int32_t>(std::max(mol.MaxAtmNum, 0), static_cast<int32_t>(mol.AtomX.size()));
    // 1, 2.
    w.NearFrag.Clear();
    w.Refs.clear();
    for (int i = 0; i < count; ++i)
        if (fmo.FMO_ActiveFrag[static_cast<size_t>(i)] == 1) w.Refs.push_back(i);
    // 3.
    fmo.FMO_FragLayer.resize(std::max(fmo.FMO_FragLayer.size(), static_cast<size_t>(count)), 1);
    // Layers raised by an earlier run are dropped here; entries beyond count keep theirs.
    for (int i = 0; i < count; ++i)
        fmo.FMO_FragLayer[static_cast<size_t>(i)] = fmo.FMO_ActiveFrag[static_cast<size_t>(i)] == 1 ? 2 : 1;
    RefindAtomToLayer(f);
    // 4.
    fmo.NFMem.assign(static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), 0);
    w.Selected.assign(static_cast<size_t>(count), 0);
    // 6. Only fragments whose sphere reaches into the outer radius can lie inside the shell; a
    // fragment already selected stays selected, so it is not measured again.
    const FragmentDistanceGrid grid(mol, mol.FMO_Frag, count);
    std::vector<int> near;
    constexpr double kMargin = 1e-9;  // the sphere bounds decide only well clear of the radii
    for (int r : w.Refs) {
        // One atom q of an active fragment is enough to select k, but the atoms of k must all fit
        // the shell around that same q.
        for (int32_t q : mol.FMO_Frag[static_cast<size_t>(r)]) {
            if (q < 1 || q > atoms) continue;
            const double x = mol.AtomX[static_cast<size_t>(q - 1)], y = mol.AtomY[static_cast<size_t>(q - 1)],
                         z = mol.AtomZ[static_cast<size_t>(q - 1)];
            grid.FragmentsNear(x, y, z, w.MaxD, near);
            for (int k : near) {
                if (k == r || w.Selected[static_cast<size_t>(k)]) continue;
                const FragmentSphere& s = grid.Sphere(k);
                const double d = std::sqrt((s.x - x) * (s.x - x) + (s.y - y) * (s.y - y) + (s.z - z) * (s.z - z));
                // The atoms of k lie between d - s.r and d + s.r from q. With the default radii
                // 3.9 and 6.2, d = 5 and s.r = 1 give 4 to 6, so k is taken without measuring its
                // atoms.
                bool inside = d + s.r < w.MaxD - kMargin && d - s.r > w.MinD + kMargin;
                // A sphere wholly within MinD, such as d = 2 with s.r = 1, cannot pass and skips
                // the atom loop. Otherwise one atom at or beyond either radius rejects k for this
                // q.
                if (!inside && d + s.r > w.MinD) {
                    inside = true;
                    for (int32_t a : mol.FMO_Frag[static_cast<size_t>(k)]) {
                        if (a < 1 || a > atoms) continue;
                        w.dist = Distance(mol, a, x, y, z);
                        if (!(w.dist > w.MinD && w.dist < w.MaxD)) {
                            inside = false;
                            break;
                        }
                    }
                }
                if (inside) {
                    w.Selected[static_cast<size_t>(k)] = 1;
                    fmo.FMO_FragLayer[static_cast<size_t>(k)] = 2;
                }
            }
        }
    }
    // 7. Across the cut bonds of each active fragment, in the order the lines give.
    const auto bonds = CurrentCutBonds(f);
    if (bonds.empty() || w.Refs.empty()) return;
    std::unordered_map<int32_t, std::vector<int32_t>> partners;  // atom -> far atoms, line order
    for (const auto& [a, b] : bonds) {
        partners[a].push_back(b);
        // Bonds are entered both ways, as either end may be the active one; an atom paired with
        // itself is entered once.
        if (b != a) partners[b].push_back(a);
    }
    const std::vector<int> index = GroupIndexOfAtoms(mol.MaxAtmNum, mol.FMO_Frag, count);
    std::vector<int32_t> inActive;  // list B: cut-bond atoms of active fragments
    for (int r : w.Refs)
        for (const auto& [a, b] : bonds)
            for (int32_t e : {a, b})
                if (index[static_cast<size_t>(e - 1)] == r + 1) inActive.push_back(e);
    for (int32_t b : inActive)
        for (int32_t p : partners[b]) {
            // Group numbers start at 1, and a value below 1 means no fragment. An atom in group 3
            // adds "2" to NearFrag and raises FMO_FragLayer[2].
            const int frag = index[static_cast<size_t>(p - 1)];
            if (frag < 1) continue;
            w.NearFrag.Add(IntToStr(frag - 1));
            fmo.FMO_FragLayer[static_cast<size_t>(frag - 1)] = 2;
        }
}

}  // namespace vexel
