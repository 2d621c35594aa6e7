/*
 * Discards a model's bonds and builds them again from distances, or first deletes one atom of each
 * pair that lies too close. Both commands end in CompleteBondsByDistance, which turns partner
 * lists into CONECT lines and has the model rewritten from them. The deletion passes through
 * files: the surviving atoms go to a new PDB file, are loaded, bonded by distance, written again
 * with CONECT records and loaded once more. Atom numbers are 1-based in lists and records but
 * 0-based as array indexes, and a reload replaces the arrays in ctx.mol, so counts must be taken
 * again after it.
 */
#include "edit/MissingBonds.h"

#include <cmath>

#include "edit/EditCycle.h"
#include "edit/ExactCoordinates.h"
#include "model/DistanceBonds.h"
#include "model/PdbLoader.h"
#include "model/Refresh.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

std::vector<std::vector<int32_t>> MissingBondPartners(const Molecule& mol, const Settings& settings, size_t limit) {
    const size_t n = ModelAtomCount(mol);
    std::vector<std::vector<int32_t>> partners(n);
    // The distance rule of the readers without its long-bond part: no pair bonds beyond
    // BondCriterion.
    Settings rule = settings;
    rule.BondLimit = 0;
    std::vector<BondAtom> atoms;
    // Maps a place in the packed list back to the model's index, since dummy atoms are left out of
    // the search. For the symbols C, Du, O it holds 0 and 2, so a found partner 2 (1-based in the
    // packed list) becomes atomOf[1] + 1 = 3. The map ascends, so ascending partners stay
    // ascending.
    std::vector<size_t> atomOf;
    atoms.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        if (mol.AtomSymbol[i] == "Du") continue;
        atoms.push_back({mol.AtomSymbol[i], mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]});
        atomOf.push_back(i);
    }
    const auto found = DistanceBondPartners(atoms, rule, limit);
    for (size_t k = 0; k < found.size(); ++k)
        for (int p : found[k]) partners[atomOf[k]].push_back(static_cast<int32_t>(atomOf[static_cast<size_t>(p - 1)]) + 1);
    return partners;
}

std::vector<std::vector<int32_t>> MissingBondPartnersByPairLoop(const Molecule& mol, const Settings& settings,
                                                                size_t limit) {
    const size_t n = ModelAtomCount(mol);
    std::vector<std::vector<int32_t>> partners(n);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            const std::string &a = mol.AtomSymbol[i], &b = mol.AtomSymbol[j];
            if (a == "Du" || b == "Du" || i == j || (a == "H" && b == "H")) continue;
            const double dx = mol.AtomX[j] - mol.AtomX[i], dy = mol.AtomY[j] - mol.AtomY[i],
                         dz = mol.AtomZ[j] - mol.AtomZ[i];
            const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
            // Written as a negated "less than" so that a NaN distance, for which the comparison is
            // false, gives no bond.
            if (!(d < settings.BondCriterion)) continue;
            // A hydrogen pair has to pass both limits: HX_Max narrows BondCriterion and cannot
            // widen it.
            if ((a == "H" || b == "H") && !(d < settings.HX_Max)) continue;
            // j runs upwards, so a full list already holds the lowest-numbered partners and later
            // ones are dropped.
            if (partners[i].size() < limit) partners[i].push_back(static_cast<int32_t>(j) + 1);
        }
    return partners;
}

void CompleteBondsByDistance(EditContext& ctx) {
    Molecule& mol = ctx.mol;
    // 1
    ++ctx.session.MissingBondsCompleted;
    const size_t n = ModelAtomCount(mol);
    // 3, 4
    ctx.log.Add("Making bond to isolated atom...");
    // The partners are worked out before the rewrite below, while the coordinates and numbering
    // they refer to are still in place.
    const auto partners = MissingBondPartners(mol, ctx.settings);
    std::vector<std::string> conect;
    for (size_t i = 0; i < n; ++i)
        if (!partners[i].empty()) conect.push_back(EditConectLine(static_cast<int32_t>(i) + 1, partners[i]));
    // 2, 5
    WriteEditTextAndRefresh(ctx, n, conect);
}

void CompleteMissingBonds1Click(EditContext& ctx) {
    if (ctx.mol.MaxAtmNum <= 0) return;
    // The check comes before the undo copy, so a model that is refused leaves the previous undo
    // copy as it was.
    if (!CheckEditRecords(ctx, ModelAtomCount(ctx.mol))) return;
    TakeUndoCopy(ctx, "Complete Missing Bonds");
    CompleteBondsByDistance(ctx);
}

// Gives one entry per pair, in pair order, so an atom close to several others can appear more than
// once. For the pair 3 and 7, H with C gives 3, C with H gives 7, and two hydrogens or two other
// atoms give 7.
std::vector<int32_t> ChooseTooCloseDeletions(const Molecule& mol, const std::vector<AtomPair>& pairs) {
    std::vector<int32_t> chosen;
    chosen.reserve(pairs.size());
    for (const AtomPair& p : pairs) {
        const bool hb = mol.AtomSymbol[static_cast<size_t>(p.First - 1)] == "H";
        const bool he = mol.AtomSymbol[static_cast<size_t>(p.Second - 1)] == "H";
        chosen.push_back(hb && !he ? p.First : p.Second);
    }
    return chosen;
}

// The widths add up to 78 columns, with x starting in column 31 and the second symbol ending in
// column 78. They are minimum widths: a longer value pushes all later fields to the right, so
// values must be known to fit beforehand.
std::string TooCloseAtomRecord(int32_t serial, const std::string& symbol, double x, double y, double z) {
    return Format("%6s%5d%3s%3s%3s%2s%4s%4s%8.3f%8.3f%8.3f%6s%6s%10s%2s", std::string("HETATM"), serial, symbol,
                  std::string("   "), std::string("LIG"), std::string(" A"), std::string("   1"), std::string("    "), x,
                  y, z, std::string("  1.00"), std::string("  0.00"), std::string(10, ' '), symbol);
}

void DeleteTooCloseAtoms1Click(EditContext& ctx) {
    Molecule& mol = ctx.mol;
    // 1
    ctx.log.Add("Checking Interatomic Distances...");
    mol.FileBuffer.Clear();
    mol.FileBuffer2.Clear();
    // 2
    const std::vector<AtomPair> pairs = FindClosePairs(mol, ctx.settings.NearMissLength, kMaxTooClosePairs + 1);
    // The search was allowed one pair more than the limit, which tells exactly kMaxTooClosePairs
    // pairs (accepted) from more than that (refused) without collecting them all.
    if (pairs.size() > kMaxTooClosePairs) {
        ctx.log.Add("Done.");
        ctx.prompts.Message("More than " + IntToStr(static_cast<int64_t>(kMaxTooClosePairs)) +
                            " pairs of atoms lie closer than " + FloatToStr(ctx.settings.NearMissLength) +
                            " Angstrom.\r\nThe coordinates of this model look lost; Delete Too Close Atoms was not "
                            "performed.");
        return;
    }
    for (const AtomPair& p : pairs) {
        mol.FileBuffer.Add(IntToStr(p.First));
        mol.FileBuffer2.Add(IntToStr(p.Second));
    }
    // 3
    ctx.log.Add("Done.");
    // Line k of the first file and line k of the second form one pair.
    mol.FileBuffer.SaveToFile("TooClose_1.txt");
    mol.FileBuffer2.SaveToFile("TooClose_2.txt");
    // 4, 5
    DeleteTooCloseAtoms(ctx, ChooseTooCloseDeletions(mol, pairs));
}

void DeleteTooCloseAtoms(EditContext& ctx, const std::vector<int32_t>& list) {
    Molecule& mol = ctx.mol;
    const size_t n = ModelAtomCount(mol);
    // One flag per atom makes repeated serials in the list count once; serials outside the model
    // are ignored.
    std::vector<char> deleted(n, 0);
    for (int32_t serial : list)
        if (serial >= 1 && static_cast<size_t>(serial) <= n) deleted[static_cast<size_t>(serial - 1)] = 1;
    // Every record must keep its columns, or the reload would read other numbers.
    for (size_t i = 0; i < n; ++i)
        if (!deleted[i] && !FitsEditRecord(static_cast<int32_t>(std::min<size_t>(i + 1, 99999)), mol.AtomSymbol[i],
                                           mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]))
            return RefuseEditRecord(ctx, i + 1);
    // 1
    mol.FileBuffer.Clear();
    for (int32_t serial : list) mol.FileBuffer.Add(IntToStr(serial));
    mol.FileBuffer.SaveToFile("dup.txt");
    // 2
    mol.FileBuffer2.Clear();
    // Counts the records written, so the survivors are numbered without gaps: with atom 2 of five
    // deleted, atoms 1, 3, 4, 5 become 1, 2, 3, 4.
    int32_t written = 0;
    for (size_t i = 0; i < n; ++i)
        if (!deleted[i])
            mol.FileBuffer2.Add(TooCloseAtomRecord(++written, mol.AtomSymbol[i], mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]));
    // 3
    mol.CurrentFileName = ChangeFileExt(mol.CurrentFileName, "") + "_d.pdb";
    mol.FileBuffer2.SaveToFile(mol.CurrentFileName);
    LoadPDB(ctx);
    // Nothing is left to bond when the reload yields no atoms, for instance after all were
    // deleted.
    if (mol.MaxAtmNum <= 0) return;
    // 4
    CompleteBondsByDistance(ctx);
    // 5: the atoms (dummy atoms are dropped now) and one CONECT line per column of the table.
    TStringList text;
    const size_t atoms = ModelAtomCount(mol);
    // Atoms keep their loaded serials here instead of being renumbered, because the CONECT lines
    // below name atoms by the serials in ConRec.
    for (size_t i = 0; i < atoms; ++i)
        if (mol.AtomSymbol[i] != "Du")
            text.Add(TooCloseAtomRecord(mol.AtomSerial[i], mol.AtomSymbol[i], mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]));
    // Row 0 of ConRec holds the atom and rows 1 to 8 its partners, hence the nine rows needed; a
    // single atom has no bond to write.
    if (mol.MaxAtmNum > 1 && mol.ConRec.size() >= 9) {
        for (size_t c = 0; c < mol.ConRec[0].size(); ++c) {
            // Columns that hold no atom are left out: an empty line is no record.
            if (mol.ConRec[0][c] == 0) continue;
            std::string line = "CONECT" + Format("%5d", mol.ConRec[0][c]);
            for (size_t r = 1; r < 9; ++r)
                if (c < mol.ConRec[r].size() && mol.ConRec[r][c] != 0) line += Format("%5d", mol.ConRec[r][c]);
            text.Add(line);
        }
    }
    text.Add("END");
    // 6
    text.SaveToFile(mol.CurrentFileName);
    LoadPDB(ctx);
}

}  // namespace vexel
