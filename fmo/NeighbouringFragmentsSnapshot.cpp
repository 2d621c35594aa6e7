/*
 * Copies the marked atoms and their bonds out of the model for drawing and export, shifted so that
 * the reference fragment's box is centred on the origin. RefreshNF fills parallel arrays indexed
 * by shown atom, and ShownOf maps a model atom to that index, or to -1. SetNFNeighbour then
 * rewrites only the highlight flags and must be given the result the snapshot was made from.
 * NFPdbLines writes the copied atoms and their connections, but asks NFMem again through
 * NFShownMarked whether each is still marked.
 */
#include "fmo/NeighbouringFragmentsSnapshot.h"

#include <algorithm>
#include <unordered_map>

#include "model/ConRecColumns.h"
#include "model/PdbWriter.h"
#include "platform/Format.h"
#include "platform/Paths.h"

namespace vexel {

namespace {

size_t ModelAtoms(const Molecule& mol) {
    return std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomX.size(), mol.AtomY.size(),
                     mol.AtomZ.size()});
}

// Returns a reference, so the text for an index out of range is a static empty string that
// outlives the call.
const std::string& Mark(const Molecule& mol, int64_t i) {
    static const std::string none;
    return i >= 0 && static_cast<size_t>(i) < mol.FP_Mark.size() ? mol.FP_Mark[static_cast<size_t>(i)] : none;
}

// Counts up from 1 for the whole program, so snapshots from different calls of RefreshNF can be
// told apart by number.
unsigned long long NextGeneration() {
    static unsigned long long generation = 0;
    return ++generation;
}

// Replaces the slash and control characters, so "1/2" becomes "1_2". The cast matters where char
// is signed: without it, bytes from 0x80 up would be negative, fall below 0x20 and break UTF-8
// names.
std::string Sanitised(std::string text) {
    for (char& c : text)
        if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '_';
    return text;
}

}  // namespace

NeighbouringFragmentsSnapshot RefreshNF(const Molecule& mol, const NeighbouringFragmentsResult& result,
                                        const std::vector<uint8_t>& NFMem) {
    NeighbouringFragmentsSnapshot s;
    s.Generation = NextGeneration();
    // NFMem may be shorter than the model; below this limit both the marks and the coordinates can
    // be indexed.
    const size_t atoms = std::min(ModelAtoms(mol), NFMem.size());
    // The count of the whole model, not of the shown atoms, and set even when no search ran.
    s.NFViewAtomCount = std::max(mol.MaxAtmNum, 0);
    if (!result.Ran) return s;
    // The centre of the reference fragment's box.
    const std::vector<int32_t>& refList = result.Members[static_cast<size_t>(result.ref)];
    double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    bool any = false;
    for (int32_t a : refList) {
        if (static_cast<size_t>(a) > atoms) continue;
        const size_t i = static_cast<size_t>(a - 1);
        const double p[3] = {mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]};
        for (int k = 0; k < 3; ++k) {
            // The first usable atom starts the box, so the initial zeros do not stretch it. If the
            // reference has no usable atom the centre stays at the origin. Atoms at x = 2 and x =
            // 6 give the centre 4 and are shown at -2 and 2.
            lo[k] = any ? std::min(lo[k], p[k]) : p[k];
            hi[k] = any ? std::max(hi[k], p[k]) : p[k];
        }
        any = true;
    }
    s.NFViewCenterX = (lo[0] + hi[0]) / 2;
    s.NFViewCenterY = (lo[1] + hi[1]) / 2;
    s.NFViewCenterZ = (lo[2] + hi[2]) / 2;

    std::vector<uint8_t> inRef(atoms, 0);
    for (int32_t a : refList)
        if (static_cast<size_t>(a) <= atoms) inRef[static_cast<size_t>(a - 1)] = 1;
    s.ShownOf.assign(atoms, -1);
    std::unordered_map<int32_t, int32_t> bySerial;
    for (size_t i = 0; i < atoms; ++i) {
        // Marked atoms 0, 3 and 4 become shown atoms 0, 1 and 2, and ShownOf reads 0, -1, -1, 1,
        // 2. The arrays below must each grow by one per shown atom, or their indices drift apart.
        if (NFMem[i] != 1) continue;
        const int32_t k = static_cast<int32_t>(s.Atom.size());
        s.ShownOf[i] = k;
        s.Atom.push_back(static_cast<int32_t>(i));
        s.X.push_back(mol.AtomX[i] - s.NFViewCenterX);
        s.Y.push_back(mol.AtomY[i] - s.NFViewCenterY);
        s.Z.push_back(mol.AtomZ[i] - s.NFViewCenterZ);
        s.Radius.push_back(i < mol.AtomRadius.size() ? mol.AtomRadius[i] : 0);
        s.Color.push_back(i < mol.AtomColor.size() ? mol.AtomColor[i] : nullptr);
        // Without a stored serial, the 1-based position in the model serves as one.
        const int32_t serial = i < mol.AtomSerial.size() ? mol.AtomSerial[i] : static_cast<int32_t>(i + 1);
        s.Serial.push_back(serial);
        s.Symbol.push_back(i < mol.AtomSymbol.size() ? mol.AtomSymbol[i] : std::string());
        s.InReference.push_back(inRef[i]);
        // emplace keeps the first entry, so a serial carried by several shown atoms leads to the
        // first of them.
        bySerial.emplace(serial, k);
    }
    s.InNeighbour.assign(s.Atom.size(), 0);

    // Each shown atom's own ConRec column, its marked partners in table order.
    const std::vector<bool> hasColumn = SerialsWithColumn(mol);
    s.HasColumn.assign(s.Atom.size(), 0);
    s.PartnerStart.reserve(s.Atom.size() + 1);
    for (size_t k = 0; k < s.Atom.size(); ++k) {
        // Pushed before any of the continues, so an atom without a column still gets its own,
        // empty range. Partner counts 2, 0, 1 give the starts 0, 2, 2, 3, the last one pushed
        // after the loop.
        s.PartnerStart.push_back(static_cast<int32_t>(s.Partners.size()));
        const int32_t serial = s.Serial[k];
        // The table only rules out serials it covers; for one outside its range OwnConRecColumn
        // decides.
        const bool known = serial >= 1 && static_cast<size_t>(serial) < hasColumn.size();
        if (known && !hasColumn[static_cast<size_t>(serial)]) continue;
        const int column = OwnConRecColumn(mol, serial);
        if (column < 0) continue;
        s.HasColumn[k] = 1;
        for (size_t row = 1; row < mol.ConRec.size() && row <= 8; ++row) {
            const std::vector<int32_t>& r = mol.ConRec[row];
            // A short row or a 0 means no partner in this slot; later rows are still read. A
            // partner that is not shown is dropped below.
            if (static_cast<size_t>(column) >= r.size() || r[static_cast<size_t>(column)] == 0) continue;
            const auto p = bySerial.find(r[static_cast<size_t>(column)]);
            if (p != bySerial.end()) s.Partners.push_back(p->second);
        }
    }
    s.PartnerStart.push_back(static_cast<int32_t>(s.Partners.size()));

    // The bonds with a marked end; the far end of a one-sided bond is drawn without its atom.
    if (mol.BondList.size() >= 2) {
        const size_t bonds = std::min({static_cast<size_t>(std::max(mol.BondCount, 0)), mol.BondList[0].size(),
                                       mol.BondList[1].size()});
        const bool angles = mol.BondAngles.size() >= 2;
        for (size_t j = 0; j < bonds; ++j) {
            const int32_t a0 = mol.BondList[0][j], a1 = mol.BondList[1][j];
            if (a0 < 1 || a1 < 1 || static_cast<size_t>(a0) > atoms || static_cast<size_t>(a1) > atoms) continue;
            const size_t i0 = static_cast<size_t>(a0 - 1), i1 = static_cast<size_t>(a1 - 1);
            // One shown end is enough. The bond starts at its first atom even when that is the
            // hidden one, and shown0 or shown1 is then -1.
            if (s.ShownOf[i0] < 0 && s.ShownOf[i1] < 0) continue;
            NFBond b;
            b.x = mol.AtomX[i0] - s.NFViewCenterX;
            b.y = mol.AtomY[i0] - s.NFViewCenterY;
            b.z = mol.AtomZ[i0] - s.NFViewCenterZ;
            if (angles && j < mol.BondAngles[0].size() && j < mol.BondAngles[1].size()) {
                b.angleY = mol.BondAngles[0][j];
                b.angleZ = mol.BondAngles[1][j];
            }
            b.length = j < mol.BondLength.size() ? mol.BondLength[j] : 0;
            b.shown0 = s.ShownOf[i0];
            b.shown1 = s.ShownOf[i1];
            const std::string &m0 = Mark(mol, static_cast<int64_t>(i0)), &m1 = Mark(mol, static_cast<int64_t>(i1));
            // True only for one end marked "A" and the other "B", in either order; equal or
            // missing marks do not count.
            b.fractioning = (m0 == "A" && m1 == "B") || (m0 == "B" && m1 == "A");
            s.Bonds.push_back(b);
        }
    }
    return s;
}

// The old flags are cleared before the checks, so a fragment that was not found leaves nothing
// highlighted, although neig still records it.
void SetNFNeighbour(NeighbouringFragmentsSnapshot& s, const NeighbouringFragmentsResult& result, int32_t neig) {
    std::fill(s.InNeighbour.begin(), s.InNeighbour.end(), 0);
    s.neig = neig;
    if (!result.Ran || neig < 0 || static_cast<size_t>(neig) >= result.Selected.size() ||
        !result.Selected[static_cast<size_t>(neig)])
        return;
    for (int32_t a : result.Members[static_cast<size_t>(neig)]) {
        const size_t i = static_cast<size_t>(a - 1);
        if (i < s.ShownOf.size() && s.ShownOf[i] >= 0) s.InNeighbour[static_cast<size_t>(s.ShownOf[i])] = 1;
    }
}

// Goes from the shown index to the model index and reads the present mark, so marks changed after
// the snapshot take effect.
bool NFShownMarked(const NeighbouringFragmentsSnapshot& s, const std::vector<uint8_t>& NFMem, size_t k) {
    if (k >= s.Atom.size()) return false;
    const size_t i = static_cast<size_t>(s.Atom[k]);
    return i < NFMem.size() && NFMem[i] == 1;
}

bool NFPdbLines(const NeighbouringFragmentsSnapshot& s, const std::vector<uint8_t>& NFMem, bool renumber,
                TStringList& lines, std::string& problem) {
    lines.Clear();
    problem.clear();
    std::vector<size_t> written;
    written.reserve(s.Atom.size());
    for (size_t k = 0; k < s.Atom.size(); ++k)
        if (NFShownMarked(s, NFMem, k)) written.push_back(k);
    // New serials: the position of the first line with that serial, from 1.
    std::unordered_map<int32_t, int32_t> renumbered;
    auto serialOf = [&](size_t k) -> int32_t {
        if (!renumber) return s.Serial[k];
        const auto it = renumbered.find(s.Serial[k]);
        return it == renumbered.end() ? 0 : it->second;
    };
    if (renumber) {
        renumbered.reserve(written.size() * 2);
        // Serials 10, 10, 12 become 1, 1, 3: the second atom keeps the number of the first, and 2
        // is not used.
        for (size_t n = 0; n < written.size(); ++n)
            renumbered.emplace(s.Serial[written[n]], static_cast<int32_t>(n + 1));
    }
    // Every atom is checked before the first line is added, so a failure returns with lines empty
    // and problem set.
    for (size_t k : written) {
        problem = PdbColumnsProblem(static_cast<size_t>(s.Atom[k]), serialOf(k), s.Symbol[k], s.X[k], s.Y[k], s.Z[k]);
        if (!problem.empty()) return false;
    }
    // The coordinates are those of the snapshot, relative to the centre of the reference fragment,
    // not those of the model.
    for (size_t k : written)
        lines.Add(Format("%6s%5d%3s%16s%8.3f%8.3f%8.3f", "HETATM", serialOf(k), s.Symbol[k].c_str(), "", s.X[k], s.Y[k],
                         s.Z[k]));
    if (s.NFViewAtomCount > 1)
        for (size_t k : written) {
            if (!s.HasColumn[k]) continue;
            std::string line = "CONECT" + Format("%5d", serialOf(k));
            for (int32_t p = s.PartnerStart[k]; p < s.PartnerStart[k + 1]; ++p) {
                const size_t partner = static_cast<size_t>(s.Partners[static_cast<size_t>(p)]);
                // Without this test a CONECT line could name an atom that has no HETATM line, and
                // when renumbering it would come out as 0.
                if (NFShownMarked(s, NFMem, partner)) line += Format("%5d", serialOf(partner));
            }
            lines.Add(line);
        }
    lines.Add("END");
    return true;
}

// For "water.pdb", reference "3" and the texts "2.5" and "4.0" this gives
// "water_NF(ref_3)_2.5-4.0A", or "water_NF(ref_3)-2.5A" without the upper bound. The texts come
// from controls, hence the replacing of characters in them.
std::string NFSuggestedName(const std::string& currentFileName, const std::string& referenceText,
                            const std::string& minText, const std::string& maxText, bool inBetween) {
    const std::string base = ChangeFileExt(ExtractFileName(currentFileName), "");
    const std::string head = base + "_NF(ref_" + Sanitised(referenceText) + ")";
    if (inBetween) return head + "_" + Sanitised(minText) + "-" + Sanitised(maxText) + "A";
    return head + "-" + Sanitised(minText) + "A";
}

}  // namespace vexel
