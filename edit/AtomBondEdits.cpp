/*
 * Edits atoms and bonds by changing the connectivity table or the atom arrays, writing a new
 * structure text from them and letting Refresh rebuild the model from that text. In the table,
 * ConRec, a column belongs to one atom: row 0 holds its serial and rows 1 to 8 its partners, with
 * 0 for an empty slot. DeleteAtom, MakeBond and DeleteBond finish their checks before they take
 * the undo copy, so a refused edit leaves no trace. When no atom remains, EmptyModel takes the
 * place of Refresh.
 */
#include "edit/AtomBondEdits.h"

#include <algorithm>

#include "edit/EditCycle.h"
#include "model/Elements.h"
#include "model/Refresh.h"
#include "model/ResetArrays.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// A negative count is taken as 0; cast directly to size_t it would become a huge number.
size_t AtomCount(const Molecule& mol) { return static_cast<size_t>(std::max(mol.MaxAtmNum, 0)); }

// The neighbour table as partner lists by serial (index 0 unused): each atom's own column, the
// first column of a serial winning, empty slots left out.
std::vector<std::vector<int32_t>> PartnerLists(const Molecule& mol) {
    const size_t n = AtomCount(mol);
    std::vector<std::vector<int32_t>> partners(n + 1);
    std::vector<bool> seen(n + 1, false);
    // Without all nine rows there are no usable partners, and every list is returned empty.
    if (mol.ConRec.size() < 9) return partners;
    for (size_t c = 0; c < mol.ConRec[0].size(); ++c) {
        const int32_t own = mol.ConRec[0][c];
        if (own < 1 || static_cast<size_t>(own) > n || seen[static_cast<size_t>(own)]) continue;
        seen[static_cast<size_t>(own)] = true;
        for (size_t row = 1; row <= 8; ++row) {
            if (c >= mol.ConRec[row].size()) continue;
            const int32_t p = mol.ConRec[row][c];
            if (p >= 1 && static_cast<size_t>(p) <= n) partners[static_cast<size_t>(own)].push_back(p);
        }
    }
    return partners;
}

// Rows 1 to 8 of a column closed up: filled entries move up over empty ones, order kept.
void CloseUpColumn(TConnectivity& conRec, size_t c) {
    size_t to = 1;
    for (size_t row = 1; row <= 8; ++row) {
        const int32_t v = conRec[row][c];
        if (v == 0) continue;
        // The slot is emptied before the value is written, because both are the same slot while no
        // gap has been met. Partners 4, 0, 7 become 4, 7, 0.
        conRec[row][c] = 0;
        conRec[to++][c] = v;
    }
}

bool HasConRec(const Molecule& mol) {
    // The bond edits index every row by the column count of row 0, so all rows must be equally
    // long.
    if (mol.ConRec.size() < 9) return false;
    for (const auto& row : mol.ConRec)
        if (row.size() != mol.ConRec[0].size()) return false;
    return true;
}

// One edit CONECT line for every column whose row 0 is set (and, with needPartner, that still
// has a partner), in column order.
std::vector<std::string> ColumnConectLines(const Molecule& mol, bool needPartner) {
    std::vector<std::string> lines;
    for (size_t c = 0; c < mol.ConRec[0].size(); ++c) {
        if (mol.ConRec[0][c] == 0) continue;
        std::vector<int32_t> partners;
        for (size_t row = 1; row <= 8; ++row)
            if (mol.ConRec[row][c] != 0) partners.push_back(mol.ConRec[row][c]);
        // MakeBond keeps a line for an atom without partners, while DeleteBond drops it.
        if (needPartner && partners.empty()) continue;
        lines.push_back(EditConectLine(mol.ConRec[0][c], partners));
    }
    return lines;
}

// Steps shared by Make Bond and Delete Bond: the guards and the undo copy; false when the edit
// does not go ahead.
bool BeginBondEdit(EditContext& ctx, int32_t a, int32_t b, const char* operation) {
    const Molecule& mol = ctx.mol;
    // An atom cannot be bonded to itself, and both serials must belong to the model.
    if (a == b || !IsModelAtom(mol, a) || !IsModelAtom(mol, b) || !HasConRec(mol)) return false;
    if (!CheckEditRecords(ctx, AtomCount(mol))) return false;
    TakeUndoCopy(ctx, operation);
    return true;
}

// The branch of Delete Atom for a structure without bonds: the other records are kept as they
// are (residue fields included) and the rebuild renumbers them.
void DeleteAtomWithoutBonds(EditContext& ctx, int32_t a) {
    Molecule& mol = ctx.mol;
    mol.EditedPdbText.Clear();
    if (mol.MaxAtmNum <= 1) {
        mol.MaxAtmNum = 0;
    } else {
        // Records are matched by position, not by their serial field: the line at index k stands
        // for atom k + 1, so deleting atom 3 leaves out index 2.
        for (size_t k = 0; k < static_cast<size_t>(mol.ExtractedPdb.Count()); ++k)
            if (static_cast<int64_t>(k) + 1 != a) mol.EditedPdbText.Add(mol.ExtractedPdb[k]);
    }
    if (mol.MaxAtmNum < 1)
        EmptyModel(ctx);
    else
        Refresh(ctx);
}

}  // namespace

int ElementEntryOfSymbol(const std::string& symbol) {
    if (symbol == "Du") return kElementDu;
    const int z = AtomNameToAtomicNumber(symbol);
    // Numbers outside 1 to 86 share the entry kElementX, so the result can be used directly as an
    // index into the property table.
    return z >= 1 && z <= 86 ? z : kElementX;
}

// Fills the display arrays from the symbols, so AtomSymbol and MaxAtmNum must already describe the
// new structure.
void ReassignAtomRadiiAndColors(EditContext& ctx) {
    Molecule& mol = ctx.mol;
    if (mol.MaxAtmNum < 1) return;
    const size_t n = std::min(AtomCount(mol), mol.AtomSymbol.size());
    // The arrays are enlarged where needed but never cut, so entries beyond n may remain from a
    // larger structure.
    mol.AtomRadius.resize(std::max(mol.AtomRadius.size(), n));
    mol.AtomBallRadius.resize(std::max(mol.AtomBallRadius.size(), n));
    mol.AtomCPKRadius.resize(std::max(mol.AtomCPKRadius.size(), n));
    mol.AtomStickRadius.resize(std::max(mol.AtomStickRadius.size(), n));
    mol.AtomColor.resize(std::max(mol.AtomColor.size(), n), nullptr);
    const AtomPropertyTable& table = ctx.settings.AtomProp;
    for (size_t i = 0; i < n; ++i) {
        const ElementProperties& e = table[ElementEntryOfSymbol(mol.AtomSymbol[i])];
        mol.AtomRadius[i] = mol.AtomBallRadius[i] = e.Ball;
        mol.AtomCPKRadius[i] = e.CPK;
        mol.AtomStickRadius[i] = ctx.settings.StickRadius;
        // Points into the settings table, which therefore has to live as long as the model uses
        // these colours.
        mol.AtomColor[i] = &e.Color;
    }
}

// Resets counts, arrays, texts and CONECT lines together, so that nothing of the last structure
// survives in one of them.
void EmptyModel(EditContext& ctx) {
    Molecule& mol = ctx.mol;
    mol.MaxAtmNum = 0;
    mol.MaxBond = 0;
    ResetArrays(mol, ctx.menu);
    mol.BondCount = 0;
    mol.NumATOM = mol.NumHETATM = mol.NumTER = mol.NumCONECT = 0;
    for (TStringList* text : {&mol.PdbBuffer, &mol.PdbRecordBuffer, &mol.ExtractedPdb, &mol.EditedPdbText,
                              &mol.ConectLines, &mol.HetatmSerials})
        text->Clear();
    mol.OriginalPDBText.Clear();
    mol.AtomConectLines.clear();
    mol.OwnConRecColumn.clear();
    // Called last, so the listener finds the model already empty. The callback may be unset.
    if (ctx.session.ModelRebuilt) ctx.session.ModelRebuilt();
}

void DeleteAtom(EditContext& ctx, int32_t a) {
    Molecule& mol = ctx.mol;
    if (!IsModelAtom(mol, a)) return;
    // Without bonds every atom would count as lone and be deleted too, so such a structure takes
    // the branch that removes just the one record.
    if (mol.BondCount < 1 || !HasConRec(mol)) {
        TakeUndoCopy(ctx, "Delete Atom");
        DeleteAtomWithoutBonds(ctx, a);
        return;
    }

    // 3, 4: the bonds of a go; lone atoms go with it in a structure of more than three atoms.
    const size_t n = AtomCount(mol);
    std::vector<std::vector<int32_t>> partners = PartnerLists(mol);
    partners[static_cast<size_t>(a)].clear();
    // The atom is taken out of every other list as well; a list that becomes empty marks its owner
    // as lone.
    for (auto& list : partners) list.erase(std::remove(list.begin(), list.end(), a), list.end());
    std::vector<bool> deleted(n + 1, false);
    deleted[static_cast<size_t>(a)] = true;
    int lone = 0;
    // The count is the one before the deletion. Removing the oxygen of water, three atoms, leaves
    // both hydrogens; removing the carbon of methane, five atoms, takes the four hydrogens along
    // and ends in EmptyModel.
    if (mol.MaxAtmNum > 3) {
        for (size_t s = 1; s <= n; ++s) {
            if (deleted[s] || !partners[s].empty()) continue;
            deleted[s] = true;
            ++lone;
        }
    }
    // 5: the remaining atoms keep their order.
    std::vector<int32_t> renumbered(n + 1, 0);
    std::vector<size_t> kept;
    for (size_t s = 1; s <= n; ++s) {
        if (deleted[s]) continue;
        kept.push_back(s - 1);
        // A deleted atom keeps 0. If only atom 2 of four goes, serials 1 to 4 map to 1, 0, 2, 3.
        renumbered[s] = static_cast<int32_t>(kept.size());
    }
    // Each record is tested with its new serial while nothing has been changed yet; a refusal
    // names the atom by its old serial, i + 1.
    for (size_t k = 0; k < kept.size(); ++k) {
        const size_t i = kept[k];
        if (!FitsEditRecord(static_cast<int32_t>(k) + 1, mol.AtomSymbol[i], mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]))
            return RefuseEditRecord(ctx, i + 1);
    }

    TakeUndoCopy(ctx, "Delete Atom");
    for (int k = 0; k < lone; ++k) ctx.log.Add("Lone atom was found.");
    mol.RenumTable.Clear();
    // One line per old serial, so the line at index s - 1 gives the new number of atom s.
    for (size_t s = 1; s <= n; ++s) mol.RenumTable.Add(Format("%5d", renumbered[s]));

    // 6: the arrays of the remaining atoms and their CONECT lines.
    const size_t count = kept.size();
    // The new values are gathered in separate arrays, since the loop still reads the old ones
    // through the old indexes in kept.
    std::vector<int32_t> serial(count);
    std::vector<std::string> symbol(count);
    std::vector<double> x(count), y(count), z(count);
    mol.AtomConectLines.assign(count, std::string());
    for (size_t k = 0; k < count; ++k) {
        const size_t i = kept[k];
        serial[k] = static_cast<int32_t>(k) + 1;
        symbol[k] = mol.AtomSymbol[i];
        x[k] = mol.AtomX[i];
        y[k] = mol.AtomY[i];
        z[k] = mol.AtomZ[i];
        std::vector<int32_t> list;
        // The lists still hold old serials and are translated here, so that the CONECT lines agree
        // with the renumbered atoms.
        for (int32_t p : partners[i + 1]) list.push_back(renumbered[static_cast<size_t>(p)]);
        if (!list.empty() && count > 1) mol.AtomConectLines[k] = EditConectLine(serial[k], list);
    }
    mol.AtomSerial = std::move(serial);
    mol.AtomSymbol = std::move(symbol);
    mol.AtomX = std::move(x);
    mol.AtomY = std::move(y);
    mol.AtomZ = std::move(z);
    mol.MaxAtmNum = static_cast<int32_t>(count);
    // Has to follow the new symbols and count, as the radii and colours are looked up from them.
    ReassignAtomRadiiAndColors(ctx);

    if (mol.MaxAtmNum < 1) return EmptyModel(ctx);
    // 7, 8: the new text, which the rebuild extracts into ExtractedPdb again.
    mol.EditedPdbText.Clear();
    for (size_t k = 0; k < count; ++k)
        mol.EditedPdbText.Add(EditHetatmRecord(mol.AtomSerial[k], mol.AtomSymbol[k], mol.AtomX[k], mol.AtomY[k],
                                               mol.AtomZ[k]));
    for (const std::string& line : mol.AtomConectLines) mol.EditedPdbText.Add(line);
    Refresh(ctx);
}

// Drops the records that carry serial a and copies all others unchanged. It takes no undo copy
// and, unlike DeleteAtom, leaves partners and lone atoms alone.
void DeleteIsolatedAtom(EditContext& ctx, int32_t a) {
    Molecule& mol = ctx.mol;
    if (!IsModelAtom(mol, a)) return;
    mol.EditedPdbText.Clear();
    for (const std::string& line : mol.ExtractedPdb) {
        int32_t serial = 0;
        // A line without a number there (a TER record without serial) is not the atom's.
        if (TryStrToInt(Trim(Copy(line, 7, 5)), serial) && serial == a) continue;
        mol.EditedPdbText.Add(line);
    }
    if (mol.EditedPdbText.Empty())
        EmptyModel(ctx);
    else
        Refresh(ctx);
}

void MakeBond(EditContext& ctx, int32_t a, int32_t b) {
    if (!BeginBondEdit(ctx, a, b, "Make Bond")) return;
    Molecule& mol = ctx.mol;
    TConnectivity& t = mol.ConRec;
    const size_t columns = t[0].size();
    bool hasA = false, hasB = false;
    // Uses the first empty slot; with all eight filled, nothing is added. The partner is not
    // looked up first, so a pair that is already bonded gets a second entry.
    auto addPartner = [&](size_t c, int32_t p) {
        for (size_t row = 1; row <= 8; ++row)
            if (t[row][c] == 0) {
                t[row][c] = p;
                return;
            }
    };
    for (size_t c = 0; c < columns; ++c) {
        if (t[0][c] == 0) continue;
        if (t[0][c] == a) {
            hasA = true;
            addPartner(c, b);
        } else if (t[0][c] == b) {
            hasB = true;
            addPartner(c, a);
        }
    }
    // An atom that has no column yet takes over the first free one, with its new partner in row 1.
    auto newColumn = [&](int32_t own, int32_t partner) {
        for (size_t c = 0; c < columns; ++c)
            if (t[0][c] == 0) {
                t[0][c] = own;
                t[1][c] = partner;
                return;
            }
    };
    if (!hasA) newColumn(a, b);
    if (!hasB) newColumn(b, a);
    // Sorts the partners of each column in ascending order and moves the empty slots to the end:
    // 2, 9 with 5 added becomes 2, 5, 9. Row 0 is not touched.
    for (size_t c = 0; c < columns; ++c) {
        std::vector<int32_t> filled;
        for (size_t row = 1; row <= 8; ++row)
            if (t[row][c] != 0) filled.push_back(t[row][c]);
        std::sort(filled.begin(), filled.end());
        for (size_t row = 1; row <= 8; ++row) t[row][c] = row <= filled.size() ? filled[row - 1] : 0;
    }
    WriteEditTextAndRefresh(ctx, AtomCount(mol), ColumnConectLines(mol, false));
}

void DeleteBond(EditContext& ctx, int32_t a, int32_t b) {
    if (!BeginBondEdit(ctx, a, b, "Delete Bond")) return;
    Molecule& mol = ctx.mol;
    TConnectivity& t = mol.ConRec;
    // The bond is stored in the columns of both atoms, so each of them loses the other as partner.
    for (size_t c = 0; c < t[0].size(); ++c) {
        const int32_t own = t[0][c];
        if (own != a && own != b) continue;
        const int32_t other = own == a ? b : a;
        for (size_t row = 1; row <= 8; ++row)
            if (t[row][c] == other) {
                t[row][c] = 0;
                // Only one entry goes per column; a partner listed twice keeps its second entry.
                break;
            }
        CloseUpColumn(t, c);
    }
    WriteEditTextAndRefresh(ctx, AtomCount(mol), ColumnConectLines(mol, true));
}

void PrepareChangeAtom(EditContext& ctx, int32_t a) {
    if (!IsModelAtom(ctx.mol, a)) return;
    static const char* const kButtons[] = {"H", "C", "N", "O", "Si", "P", "S", "F", "Cl", "Br", "I"};
    const std::string& s = ctx.mol.AtomSymbol[static_cast<size_t>(a - 1)];
    ChangeAtomState& w = ctx.edit.changeAtom;
    // The symbol must match exactly, including case. Buttons count from 1, so "C" at index 1
    // checks button 2, and Edit1 keeps its text.
    for (int k = 0; k < 11; ++k)
        if (s == kButtons[k]) {
            w.CheckedRadioButton = k + 1;
            return;
        }
    // Any other symbol, such as "Na", checks button 12 and is shown in the edit field.
    w.CheckedRadioButton = 12;
    w.Edit1 = s;
}

}  // namespace vexel
