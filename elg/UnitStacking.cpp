/*
 * Splits a capped molecule into the three parts used for stacking and handles the text form of the
 * stacking order. SetUnit checks the model and the cap count, finds the atom under each cap and
 * has MakeUnitParts divide the atom list; it returns the finished unit and does not touch the
 * stores. An order is a list of text cells, one per stack row, whether arranged, drawn at random
 * or read from a file. OrderCellUnit turns one such cell into a unit number and checks it against
 * the units set so far.
 */
#include "elg/UnitStacking.h"

#include <algorithm>

#include "model/ConRecColumns.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// The four arrays grow together, so one index means the same atom in each of them.
void Put(std::vector<std::string>& names, std::vector<double>& x, std::vector<double>& y, std::vector<double>& z,
         const std::string& name, double ax, double ay, double az) {
    names.push_back(name);
    x.push_back(ax);
    y.push_back(ay);
    z.push_back(az);
}

bool ContainsNoCase(const std::string& line, const std::string& what) {
    return UpperCase(line).find(UpperCase(what)) != std::string::npos;
}

}  // namespace

// With 10 atoms and remH 4, U0 takes indices 0-7, UM 0-5, and UL 0-5 followed by 8-9. With remH 0
// all three parts are the whole unit. The coordinate arrays are indexed without a check, so they
// must be at least as long as names.
UnitParts MakeUnitParts(const std::vector<std::string>& names, const std::vector<double>& x,
                        const std::vector<double>& y, const std::vector<double>& z, int remH) {
    UnitParts p;
    // Signed 64-bit counts let n - remH go below zero instead of wrapping round, which simply
    // leaves UM empty.
    const int64_t n = static_cast<int64_t>(names.size()), h = remH / 2;
    for (int64_t i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (i < n - h) Put(p.U0AtmName, p.U0X, p.U0Y, p.U0Z, names[k], x[k], y[k], z[k]);
        if (i < n - remH) Put(p.UMAtmName, p.UMX, p.UMY, p.UMZ, names[k], x[k], y[k], z[k]);
        // UL skips the first cap half, so its caps move up behind the body: in the 10-atom example
        // atom 8 lands at index 6. Indices into UL therefore differ from those of the unit from
        // there on.
        if (i < n - remH || i >= n - h) Put(p.ULAtmName, p.ULX, p.ULY, p.ULZ, names[k], x[k], y[k], z[k]);
    }
    return p;
}

// A refusal returns with Unit still unset. A failed cap check is milder: UnitIsOK turns false, but
// the parts and base points are made all the same.
SetUnitResult SetUnit(const Molecule& mol, int remH) {
    SetUnitResult r;
    const int32_t n = mol.MaxAtmNum;
    const size_t count = static_cast<size_t>(std::max(n, 0));
    // One flag covers all three axes, so input coordinates and AtomX/Y/Z are not mixed within a
    // unit.
    const bool exact = mol.HasInputCoords && mol.InputX.size() >= count && mol.InputY.size() >= count &&
                       mol.InputZ.size() >= count;
    if (n <= 0 || mol.AtomX.size() < count || mol.AtomY.size() < count || mol.AtomZ.size() < count ||
        mol.AtomSymbol.size() < count) {
        r.Refusal = "### No molecule is loaded. ###\r\nLoad the unit molecule before setting it.";
        return r;
    }
    if (remH < 0 || remH % 2 != 0) {
        r.Refusal = "### RemH should be 0, 2, 4, ... ###";
        return r;
    }
    // Without this test the cap loop would start at a negative index. A unit of exactly RemH atoms
    // passes and has an empty UM.
    if (n < remH) {
        r.Refusal = "### The unit has " + IntToStr(n) + " atoms, fewer than RemH (" + IntToStr(remH) + "). ###";
        return r;
    }
    // Cap check: the last RemH atoms must be hydrogens.
    for (int32_t i = n - remH; i < n && remH >= 1; ++i) {
        const std::string& s = mol.AtomSymbol[static_cast<size_t>(i)];
        // The symbol must be exactly "H"; another case or added blanks fail the check.
        if (s == "H") continue;
        // Only the first offending atom is reported, with its 0-based index.
        r.CapCheckLines = {"MaxAtmNum : " + IntToStr(n), "RemH : " + IntToStr(remH),
                           "AtmName[" + IntToStr(i) + "] : " + s};
        r.UnitIsOK = false;
        break;
    }
    // Base points: the first bonded atom of each cap.
    const int32_t h = remH / 2;
    std::vector<int32_t> bp(static_cast<size_t>(remH), 0);
    for (int32_t i = 0; i < h; ++i) {
        // Caps are numbered from 1 and counted down from the end of each half. With n = 10 and
        // RemH = 4, caps 8 and 10 fill bp[0] and bp[1], then caps 7 and 9 fill bp[2] and bp[3].
        bp[static_cast<size_t>(2 * i)] = OwnConRecEntry(mol, n - h - i, 1);
        bp[static_cast<size_t>(2 * i + 1)] = OwnConRecEntry(mol, n - i, 1);
    }
    for (int32_t k = 0; k < remH; ++k) {
        // Gets the cap number back from the slot for the message: with n = 10 and RemH = 4, slot 2
        // gives 10 - 2 - 1 = 7 and slot 3 gives 10 - 1 = 9.
        const int32_t cap = k % 2 == 0 ? n - h - k / 2 : n - k / 2;
        const int32_t p = bp[static_cast<size_t>(k)];
        if (p < 1 || p > n) {
            r.Refusal = "### The capping atom " + IntToStr(cap) + " has no bonded atom in the unit. ###";
            return r;
        }
    }
    UnitStore& u = r.Unit;
    u.AtmNum = n;
    u.RemH = remH;
    u.BasePoints = std::move(bp);
    std::vector<std::string> names(mol.AtomSymbol.begin(), mol.AtomSymbol.begin() + n);
    auto coords = [&](const std::vector<double>& exactV, const std::vector<double>& shown) {
        const std::vector<double>& v = exact ? exactV : shown;
        return std::vector<double>(v.begin(), v.begin() + n);
    };
    u.Parts = MakeUnitParts(names, coords(mol.InputX, mol.AtomX), coords(mol.InputY, mol.AtomY),
                            coords(mol.InputZ, mol.AtomZ), remH);
    return r;
}

std::string CapCheckWarning(int remH) {
    return "### Warning ###    RemH is incompatible with the unit structure.\r\n     \r\nThe last " + IntToStr(remH) +
           " atoms should be H because these hydrogens\r\nare removed to make U0, UM and UL parts for stacking.";
}

// For 4 or 6 caps one line lists the even entries (first cap half) before the odd ones; larger
// counts get one line per pair. An empty list falls through to no lines.
std::vector<std::string> BasePointLines(int row, const std::vector<int32_t>& bp) {
    const std::string r = IntToStr(row);
    auto v = [&](size_t k) { return IntToStr(k < bp.size() ? bp[k] : 0); };
    auto label = [&](size_t k) { return "bp[" + r + "," + IntToStr(static_cast<int64_t>(k)) + "] : "; };
    const size_t remH = bp.size();
    if (remH == 2) return {label(0) + v(0) + "  " + label(1) + v(1)};
    if (remH == 4 || remH == 6) {
        std::string line;
        for (size_t k : remH == 4 ? std::vector<size_t>{0, 2, 1, 3} : std::vector<size_t>{0, 2, 4, 1, 3, 5})
            line += (line.empty() ? "" : "   ") + label(k) + v(k);
        return {line};
    }
    std::vector<std::string> lines;
    for (size_t i = 0; i < remH / 2; ++i)
        lines.push_back("bp[" + r + "," + IntToStr(static_cast<int64_t>(2 * i)) + "] :  " + v(2 * i) + "   bp[" + r +
                        "," + IntToStr(static_cast<int64_t>(2 * i + 1)) + "] :  " + v(2 * i + 1));
    return lines;
}

std::string PartListText(const std::vector<std::string>& names, const std::vector<double>& x,
                         const std::vector<double>& y, const std::vector<double>& z) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i)
        text += Format("%3s%17.10f%17.10f%17.10f", names[i], x[i], y[i], z[i]) + "\r\n";
    return text;
}

// The highest set unit decides: Unit-4 alone gives 4. An order made from this count can thus name
// an unset unit, which OrderCellUnit refuses.
int UnitsInUse(bool u2, bool u3, bool u4) { return u4 ? 4 : u3 ? 3 : u2 ? 2 : 1; }

// Five rows over three units give 1, 2, 3, 1, 2. The lower bound of 1 keeps the modulo from
// dividing by zero.
std::vector<std::string> ArrangedOrder(int numStack, int numUnit) {
    std::vector<std::string> cells;
    for (int r = 1; r <= numStack; ++r) cells.push_back(IntToStr((r - 1) % std::max(numUnit, 1) + 1));
    return cells;
}

// Four rows give U0, UM1, UM2, UL. A single row is U0, because the first row is tested before the
// last.
std::vector<std::string> PartLabels(int numStack) {
    std::vector<std::string> labels;
    for (int r = 1; r <= numStack; ++r)
        labels.push_back(r == 1 ? "U0" : r == numStack ? "UL" : "UM" + IntToStr(r - 1));
    return labels;
}

// Both ends of the range can be drawn. The generator is advanced in place, so successive calls
// continue its sequence.
std::vector<std::string> RandomOrder(int numStack, int units, std::mt19937& generator) {
    std::uniform_int_distribution<int> draw(1, std::max(units, 1));
    std::vector<std::string> cells;
    for (int r = 1; r <= numStack; ++r) cells.push_back(IntToStr(draw(generator)));
    return cells;
}

std::optional<int> OrderCellUnit(const std::string& cell, int row, const UnitStackingStores& stores,
                                 std::string& refusal) {
    int32_t u = 0;
    const std::string where = "Stacking Order, row " + IntToStr(row) + ": ";
    if (!TryStrToInt(Trim(cell), u)) {
        refusal = where + "\"" + cell + "\" is not a unit number.";
        return std::nullopt;
    }
    if (u < 1 || u > 4) {
        refusal = where + "unit " + IntToStr(u) + " does not exist (1 to 4).";
        return std::nullopt;
    }
    // The range check above must come first, as u - 1 indexes the four stores.
    if (!stores.Units[u - 1].Set()) {
        refusal = where + "Unit-" + IntToStr(u) + " has not been set.";
        return std::nullopt;
    }
    return u;
}

std::string OrderFileText(const std::string& version, const std::vector<std::string>& cells) {
    std::string text = "ELG Stacking Order Definition File by " + version + "\r\n";
    for (const std::string& c : cells) text += c + "\r\n";
    return text + "[End of Definition]\r\n";
}

// A file without an end line is refused as a whole, while a header directly followed by the end
// line gives an empty list. The cells are not checked here.
std::optional<std::vector<std::string>> ReadOrderFile(const TStringList& lines) {
    if (lines.Empty() || !ContainsNoCase(lines[0], "ELG Stacking Order Definition")) return std::nullopt;
    for (int i = 1; i < lines.Count(); ++i)
        if (ContainsNoCase(lines[i], "[End of Definition]"))
            return std::vector<std::string>(lines.Lines().begin() + 1, lines.Lines().begin() + i);
    return std::nullopt;
}

}  // namespace vexel
