#include "model/ResidueDistanceBonds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/RecordView.h"
#include "model/ResidueRecognition.h"
#include "model/StructureText.h"

namespace vexel {

namespace {

// The atom arrays as far as every one of them reaches.
int AtomCount(const Molecule& mol) {
    return std::min({mol.MaxAtmNum, mol.ExtractedPdb.Count(), static_cast<int>(mol.AtomSerial.size()),
                     static_cast<int>(mol.AtomSymbol.size()), static_cast<int>(mol.AtomX.size()),
                     static_cast<int>(mol.AtomY.size()), static_cast<int>(mol.AtomZ.size())});
}

char AltLoc(const std::string& line) { return line.size() > 16 ? line[16] : ' '; }

double Distance(const Molecule& mol, size_t a, size_t b) {
    const double dx = mol.AtomX[a] - mol.AtomX[b], dy = mol.AtomY[a] - mol.AtomY[b], dz = mol.AtomZ[a] - mol.AtomZ[b];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Whether the distance rule bonds the atoms of lines a and b, which stand in no two different
// alternate locations.
bool DistanceBonded(const ModelContext& ctx, size_t a, size_t b) {
    const Molecule& mol = ctx.mol;
    const char altA = AltLoc(mol.ExtractedPdb[static_cast<int>(a)]), altB = AltLoc(mol.ExtractedPdb[static_cast<int>(b)]);
    if (altA != ' ' && altB != ' ' && altA != altB) return false;
    return WithinBondCriteria(mol.AtomSymbol[a], mol.AtomSymbol[b], Distance(mol, a, b), ctx.settings);
}

void AddBond(TStringList& out, int32_t a, int32_t b) {
    out.Add(ConectLine(a, {b}));
    out.Add(ConectLine(b, {a}));
}

// The residue's atoms by serial: their lines come in serial order, nearly always without gaps.
class ResidueSerials {
public:
    explicit ResidueSerials(std::vector<int32_t> serials) : serials_(std::move(serials)) {
        for (size_t k = 0; k < serials_.size() && consecutive_; ++k)
            consecutive_ = serials_[k] == serials_.front() + static_cast<int32_t>(k);
    }
    size_t Count() const { return serials_.size(); }
    int32_t operator[](size_t k) const { return serials_[k]; }
    // The position of the atom of a serial, Count() for one outside the residue.
    size_t Find(int32_t serial) const {
        if (consecutive_) {
            const int64_t k = int64_t{serial} - serials_.front();
            return k >= 0 && k < static_cast<int64_t>(serials_.size()) ? static_cast<size_t>(k) : serials_.size();
        }
        return static_cast<size_t>(std::find(serials_.begin(), serials_.end(), serial) - serials_.begin());
    }

private:
    std::vector<int32_t> serials_;
    bool consecutive_ = true;
};

// Marks the atoms that a template line bonds within the distance rule. A partner outside the
// residue is a link to the next or previous residue, which the template checked itself.
void MarkPlacedAtoms(const ModelContext& ctx, std::string_view line, size_t first, const ResidueSerials& residue,
                     std::vector<char>& placed) {
    int32_t own = 0;
    if (!TryFieldToInt(Trimmed(Columns(line, 7, 5)), own) || own == 0) return;
    const size_t k = residue.Find(own);
    for (size_t at = 11; at < line.size(); at += 5) {
        int32_t partner = 0;
        if (!TryFieldToInt(Trimmed(line.substr(at, 5)), partner) || partner == 0) continue;
        const size_t j = residue.Find(partner);
        const bool ownIn = k < residue.Count(), partnerIn = j < residue.Count();
        if (ownIn && partnerIn) {
            if (!DistanceBonded(ctx, first + k, first + j)) continue;
            placed[k] = placed[j] = 1;
        } else if (ownIn) {
            placed[k] = 1;
        } else if (partnerIn) {
            placed[j] = 1;
        }
    }
}

}  // namespace

void BondAtomsTheTemplateLeftOut(ModelContext& ctx, int first, int last, int templateLinesFrom) {
    Molecule& mol = ctx.mol;
    first = std::max(first, 0);
    last = std::min(last, AtomCount(mol) - 1);
    if (first > last) return;
    const size_t from = static_cast<size_t>(first), n = static_cast<size_t>(last - first + 1);
    std::vector<int32_t> own(n);
    for (size_t k = 0; k < n; ++k) own[k] = mol.AtomSerial[from + k];
    const ResidueSerials serials(std::move(own));

    TStringList& out = mol.ResidueConect;
    std::vector<char> placed(n, 0);
    for (int i = std::max(templateLinesFrom, 0); i < out.Count(); ++i) MarkPlacedAtoms(ctx, out[i], from, serials, placed);
    if (std::all_of(placed.begin(), placed.end(), [](char p) { return p != 0; })) return;

    std::vector<int> partners;
    for (size_t k = 0; k < n; ++k) {
        if (placed[k]) continue;
        partners.clear();
        for (size_t j = 0; j < n; ++j)
            if (j != k && DistanceBonded(ctx, from + k, from + j)) partners.push_back(serials[j]);
        if (partners.empty()) continue;
        std::sort(partners.begin(), partners.end());
        if (partners.size() > kConRecPartners) partners.resize(kConRecPartners);
        out.Add(ConectLine(serials[k], partners));
        for (const int p : partners) out.Add(ConectLine(p, {serials[k]}));
    }
}

void BondDisulfideBridges(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    const int atoms = std::min(AtomCount(mol), mol.NumATOM + mol.NumTER);
    std::vector<size_t> sg;
    for (int i = 0; i < atoms; ++i) {
        const std::string& line = mol.ExtractedPdb[i];
        if (RecordIs(line, "ATOM  ") && Columns(line, 18, 3) == "CYS" && Columns(line, 14, 3) == "SG ")
            sg.push_back(static_cast<size_t>(i));
    }
    if (sg.size() < 2) return;
    // Swept along x: only atoms nearer than the longest bond in x can be bonded.
    std::sort(sg.begin(), sg.end(), [&](size_t a, size_t b) { return mol.AtomX[a] < mol.AtomX[b]; });
    const double reach = std::max(ctx.settings.BondCriterion, ctx.settings.BondLimit);
    for (size_t u = 0; u < sg.size(); ++u)
        for (size_t v = u + 1; v < sg.size() && mol.AtomX[sg[v]] - mol.AtomX[sg[u]] < reach; ++v) {
            const size_t a = sg[u], b = sg[v];
            if (Columns(mol.ExtractedPdb[static_cast<int>(a)], 22, 6) == Columns(mol.ExtractedPdb[static_cast<int>(b)], 22, 6))
                continue;  // one residue's alternate locations
            if (DistanceBonded(ctx, a, b)) AddBond(mol.ResidueConect, mol.AtomSerial[a], mol.AtomSerial[b]);
        }
}

}  // namespace vexel
