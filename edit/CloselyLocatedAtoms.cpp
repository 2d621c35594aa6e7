/*
 * Searches the atoms around a reference atom and turns the result into a centred snapshot, PDB
 * text and file names. FindCloselyLocatedAtoms yields atom numbers and distances, RefreshCLA
 * copies those atoms and the bonds among them out of the model, and CloselyLocatedPdbLines writes
 * the snapshot's coordinates with symbols and serials read from the model again. Atom numbers are
 * positions in the arrays, whereas bonds are matched by serial, so the two must not be mixed.
 * Numbers outside the current model are skipped, since a result or snapshot can be older than the
 * model it is used with.
 */
#include "edit/CloselyLocatedAtoms.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "model/ConRecColumns.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// The usable atom count is the smallest of MaxAtmNum and the array lengths, so an index below it
// is valid in all the arrays listed. A negative MaxAtmNum counts as 0.
size_t Atoms(const Molecule& mol) {
    return std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomX.size(), mol.AtomY.size(),
                     mol.AtomZ.size(), mol.AtomSerial.size(), mol.AtomSymbol.size()});
}

// The limits are the widest values that "%8.3f" prints in eight characters; 10000.000 would take
// nine and shift the columns after it. Infinities and NaN are refused as well.
bool Fits(double v) { return std::isfinite(v) && v >= -999.999 && v <= 9999.999; }

std::string BaseName(const std::string& path) { return ChangeFileExt(ExtractFileName(path), ""); }

}  // namespace

CloselyLocatedAtomsResult FindCloselyLocatedAtoms(const Molecule& mol, const std::string& referenceText, double maxD,
                                                  bool includeBonded) {
    CloselyLocatedAtomsResult r;
    const size_t n = Atoms(mol);
    const int32_t center = StrToInt(Trim(referenceText));
    if (center < 1 || static_cast<size_t>(center) > n) return r;
    r.Ran = true;
    r.Reference = center;
    const size_t ref = static_cast<size_t>(center - 1);
    // Partner lists hold serials, so the bonded test needs the reference's serial and not its
    // position.
    const int32_t refSerial = mol.AtomSerial[ref];
    for (size_t i = 0; i < n; ++i) {
        if (i == ref) continue;
        const double dx = mol.AtomX[i] - mol.AtomX[ref], dy = mol.AtomY[i] - mol.AtomY[ref],
                     dz = mol.AtomZ[i] - mol.AtomZ[ref];
        const double dist = std::sqrt(dx * dx + dy * dy + dz * dz);
        // Negated so that a NaN distance is left out too. With maxD 3.0 an atom at 2.99 stays and
        // one at exactly 3.0 goes.
        if (!(maxD > dist)) continue;
        if (!includeBonded) {
            // The partners come from the candidate's own column and are searched for the
            // reference, hence one lookup for each atom within the radius.
            const std::vector<int32_t> partners = OwnPartners(mol, mol.AtomSerial[i]);
            if (std::find(partners.begin(), partners.end(), refSerial) != partners.end()) continue;
        }
        r.Atoms.push_back(static_cast<int32_t>(i + 1));
        r.Distances.push_back(dist);
    }
    return r;
}

std::array<std::string, 4> CloselyLocatedRow(const Molecule& mol, const CloselyLocatedAtomsResult& result, size_t r) {
    if (r < 1 || r > result.Atoms.size()) return {"", "", "", ""};
    const int32_t atom = result.Atoms[r - 1];
    const size_t a = static_cast<size_t>(atom - 1);
    return {IntToStr(static_cast<int>(r)), Format("%10d", atom), a < mol.AtomSymbol.size() ? mol.AtomSymbol[a] : "",
            Format("%10.2f", result.Distances[r - 1])};
}

CloselyLocatedSnapshot RefreshCLA(const Molecule& mol, const CloselyLocatedAtomsResult& result) {
    CloselyLocatedSnapshot s;
    const size_t n = Atoms(mol);
    // Without a usable search the snapshot stays empty and CLARefAtom stays 0.
    if (!result.Ran || result.Reference < 1 || static_cast<size_t>(result.Reference) > n) return s;
    const size_t ref = static_cast<size_t>(result.Reference - 1);
    s.CLARefAtom = result.Reference;
    s.CLARefX = mol.AtomX[ref], s.CLARefY = mol.AtomY[ref], s.CLARefZ = mol.AtomZ[ref];
    std::vector<int32_t> shown;
    for (int32_t a : result.Atoms)
        if (a >= 1 && static_cast<size_t>(a) <= n) shown.push_back(a);
    // Going last, the reference gets the highest index, and subtracting its own position puts it
    // at the origin.
    shown.push_back(result.Reference);
    std::unordered_map<int32_t, int32_t> bySerial;
    bySerial.reserve(shown.size() * 2);
    for (int32_t a : shown) {
        const size_t i = static_cast<size_t>(a - 1);
        // The index is the list size before the atom is appended, so this must precede the
        // push_back. With a repeated serial, emplace keeps the first atom.
        bySerial.emplace(mol.AtomSerial[i], static_cast<int32_t>(s.CLAAtomList.size()));
        s.CLAAtomList.push_back(a);
        s.CLAAtomX.push_back(mol.AtomX[i] - s.CLARefX);
        s.CLAAtomY.push_back(mol.AtomY[i] - s.CLARefY);
        s.CLAAtomZ.push_back(mol.AtomZ[i] - s.CLARefZ);
        // Radius and colour are not covered by the count from Atoms, so missing entries get 0.3
        // and a null colour.
        s.CLAAtomRadius.push_back(i < mol.AtomRadius.size() ? mol.AtomRadius[i] : 0.3);
        s.CLAAtomColor.push_back(i < mol.AtomColor.size() ? mol.AtomColor[i] : nullptr);
    }
    if (mol.BondList.size() < 2) return s;
    const size_t bonds = std::min({static_cast<size_t>(std::max(mol.BondCount, 0)), mol.BondList[0].size(),
                                   mol.BondList[1].size()});
    for (size_t j = 0; j < bonds; ++j) {
        const auto h = bySerial.find(mol.BondList[0][j]), l = bySerial.find(mol.BondList[1][j]);
        // Bonds with an end outside the shown atoms are dropped. If atoms 4 and 9 were found
        // around 2, with serials equal to numbers, the list is 4, 9, 2 and a bond 2-4 becomes the
        // index pair 2, 0.
        if (h == bySerial.end() || l == bySerial.end()) continue;
        s.CLABondList.push_back({h->second, l->second});
        const bool angles = mol.BondAngles.size() >= 2 && j < mol.BondAngles[0].size() && j < mol.BondAngles[1].size();
        // Missing angles or lengths are filled with zeros, which keeps the three bond arrays
        // equally long and in step.
        s.CLABondAngles.push_back(angles ? std::array<double, 2>{mol.BondAngles[0][j], mol.BondAngles[1][j]}
                                         : std::array<double, 2>{0, 0});
        s.CLABondLength.push_back(j < mol.BondLength.size() ? mol.BondLength[j] : 0);
    }
    return s;
}

bool CloselyLocatedPdbLines(const Molecule& mol, const CloselyLocatedSnapshot& s, size_t found, TStringList& lines,
                            bool& dummyLeftOut, std::string& error) {
    lines.Clear();
    dummyLeftOut = false;
    const size_t n = Atoms(mol);
    for (size_t i = 0; i < s.CLAAtomList.size(); ++i) {
        const size_t a = static_cast<size_t>(s.CLAAtomList[i] - 1);
        if (a >= n) continue;
        if (mol.AtomSymbol[a] == "Du") {
            dummyLeftOut = true;
            continue;
        }
        // The serial has five columns: 99999 and -9999 just fill them.
        if (mol.AtomSerial[a] > 99999 || mol.AtomSerial[a] < -9999) {
            error = "The serial number " + IntToStr(mol.AtomSerial[a]) + " does not fit the PDB columns.";
            // A refusal leaves the records written so far in lines, so the caller must not use
            // them when the result is false.
            return false;
        }
        // The tested values are the ones written, relative to the reference, not the model
        // coordinates.
        if (!Fits(s.CLAAtomX[i]) || !Fits(s.CLAAtomY[i]) || !Fits(s.CLAAtomZ[i])) {
            error = "The coordinates of atom #" + IntToStr(s.CLAAtomList[i]) + " do not fit the PDB columns.";
            return false;
        }
        lines.Add(Format("%6s%5d%3s%16s%8.3f%8.3f%8.3f", "HETATM", mol.AtomSerial[a], mol.AtomSymbol[a].c_str(), "",
                         s.CLAAtomX[i], s.CLAAtomY[i], s.CLAAtomZ[i]));
    }
    if (found > 1) {
        for (int32_t atom : s.CLAAtomList) {
            const size_t a = static_cast<size_t>(atom - 1);
            if (a >= n) continue;
            const int32_t serial = mol.AtomSerial[a];
            // An atom without its own ConRec column gets no CONECT line.
            if (OwnConRecColumn(mol, serial) < 0) continue;
            std::string line = "CONECT" + Format("%5d", serial);
            for (int32_t p : OwnPartners(mol, serial)) line += Format("%5d", p);
            lines.Add(line);
        }
    }
    lines.Add("END");
    return true;
}

// For model file abc.pdb, reference 5 and radius 3.0 this gives abc_5-3.0, and the PDB name below
// gives abc_CLA_5-3.0A. Neither carries a file extension.
std::string CloselyLocatedPictureName(const std::string& currentFileName, const std::string& referenceText,
                                      const std::string& radiusText) {
    return BaseName(currentFileName) + "_" + referenceText + "-" + radiusText;
}

std::string CloselyLocatedPdbName(const std::string& currentFileName, const std::string& referenceText,
                                  const std::string& radiusText) {
    return BaseName(currentFileName) + "_CLA_" + referenceText + "-" + radiusText + "A";
}

}  // namespace vexel
