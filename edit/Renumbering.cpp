/*
 * Gives the atoms of the model new numbers by writing them to a PDB file in the new order and
 * loading that file again. The column of typed or automatic numbers becomes a list, the list is
 * checked as a permutation, and the permutation drives both the atom and the bond records. The
 * file holds three decimals, so a fuller coordinate set is reordered beforehand and put back after
 * the load. The checks come before the file is written, so a refusal leaves the model alone.
 */
#include "edit/Renumbering.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "model/ConRecColumns.h"
#include "model/PdbLoader.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

constexpr int32_t kLargestSerial = 99999;  // "%5d"

// These are the widest values that "%8.3f" prints in eight characters: -999.999 and 9999.999. A
// NaN fails both comparisons and is refused as well.
bool CoordinateFits(double v) { return v >= -999.999 && v <= 9999.999; }

// Right-aligned fields of the fixed-column records, written straight into the line: the same
// text as "%5d" and "%8.3f" (correctly rounded, "." whatever the locale), without a format
// parse per field, since a protein writes a few hundred thousand of them.
void PadLeft(std::string& line, std::string_view text, size_t width) {
    // A text longer than the field is appended whole and would shift the columns after it, which
    // is why serials and coordinates are checked for range first.
    if (text.size() < width) line.append(width - text.size(), ' ');
    line.append(text);
}
void AppendInt(std::string& line, int32_t v, size_t width) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    PadLeft(line, std::string_view(buf, static_cast<size_t>(r.ptr - buf)), width);
}
// Expects a value that passed CoordinateFits; 1.5 becomes "1.500" with three blanks before it.
void AppendFixed3(std::string& line, double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    PadLeft(line, std::string_view(buf, static_cast<size_t>(r.ptr - buf)), 8);
}

// The shortest of the columns decides, so an index below the result is valid in each of them; a
// negative MaxAtmNum counts as 0.
size_t Atoms(const Molecule& mol) {
    return std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomSymbol.size(), mol.AtomX.size(),
                     mol.AtomY.size(), mol.AtomZ.size(), mol.AtomSerial.size()});
}

// A whole number between blanks; the fast path of the table's check, which reads one text per
// atom.
bool ReadNumber(const std::string& text, int32_t& v) {
    size_t a = 0, b = text.size();
    while (a < b && static_cast<unsigned char>(text[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(text[b - 1]) <= ' ') --b;
    if (a == b) return false;
    const auto r = std::from_chars(text.data() + a, text.data() + b, v);
    // The whole text must be used up, so "12a" does not pass as 12 here.
    if (r.ec == std::errc() && r.ptr == text.data() + b) return true;
    return TryStrToInt(Trim(text), v);  // "+5" and the other forms the conversion takes
}

}  // namespace

// Cells {"", "1", " "} with hitCounter 1 give {"2", "1", "3"}. Typed numbers are not compared with
// the automatic ones here; PlanRenumbering finds the clashes.
std::vector<std::string> NewNumberList(const std::vector<std::string>& newColumn, int32_t hitCounter) {
    std::vector<std::string> list;
    list.reserve(newColumn.size());
    int32_t next = hitCounter;
    for (const std::string& cell : newColumn) {
        const bool empty = std::all_of(cell.begin(), cell.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
        list.push_back(empty ? IntToStr(++next) : Trim(cell));
    }
    return list;
}

// Builds both directions in one pass: the list {"2", "3", "1"} gives NewOf {2, 3, 1} and OldOf {3,
// 1, 2}.
RenumberPlan PlanRenumbering(const std::vector<std::string>& list, int32_t n) {
    RenumberPlan plan;
    if (n < 1 || list.size() != static_cast<size_t>(n)) {
        plan.Error = "The table of new numbers does not match the " + IntToStr(std::max(n, 0)) +
                     " atoms of the model. Nothing was renumbered.";
        return plan;
    }
    // Atom numbers start at 1, so 0 in oldOf marks a new number that has no owner yet.
    std::vector<int32_t> newOf(static_cast<size_t>(n)), oldOf(static_cast<size_t>(n), 0);
    int32_t twice = 0, firstOwner = 0, secondOwner = 0;
    for (int32_t row = 1; row <= n; ++row) {
        const std::string& text = list[static_cast<size_t>(row - 1)];
        int32_t v = 0;
        if (!ReadNumber(text, v) || v < 1 || v > n) {
            plan.Error = "Atom #" + IntToStr(row) + ": the new number \"" + text + "\" is not a number from 1 to " +
                         IntToStr(n) + ". Nothing was renumbered.";
            return plan;
        }
        int32_t& owner = oldOf[static_cast<size_t>(v - 1)];
        // Only the first clash is remembered, and the loop goes on, so an unreadable number in a
        // later row is reported in its place. For {"1", "3", "3"} the clash is 3, owned by atoms 2
        // and 3, and 2 is the number left out.
        if (owner != 0 && twice == 0) twice = v, firstOwner = owner, secondOwner = row;
        if (owner == 0) owner = row;
        newOf[static_cast<size_t>(row - 1)] = v;
    }
    int32_t missing = 0;
    for (int32_t e = 1; e <= n && missing == 0; ++e)
        if (oldOf[static_cast<size_t>(e - 1)] == 0) missing = e;
    if (twice != 0 || missing != 0) {
        // With n entries a number given twice leaves another one out, and the other way round.
        plan.Error = "The new number " + IntToStr(twice) + " is given twice (atoms #" + IntToStr(firstOwner) +
                     " and #" + IntToStr(secondOwner) + ") and the new number " + IntToStr(missing) +
                     " to no atom. Nothing was renumbered.";
        return plan;
    }
    plan.Ok = true;
    plan.NewOf = std::move(newOf);
    plan.OldOf = std::move(oldOf);
    return plan;
}

bool ReassignedPdbLines(const Molecule& mol, const RenumberPlan& plan, TStringList& lines, std::string& error) {
    const size_t n = Atoms(mol);
    // Atoms may give fewer than MaxAtmNum when a column is short; the sizes then differ and the
    // job is refused before an index goes wrong.
    if (!plan.Ok || plan.NewOf.size() != n || plan.OldOf.size() != n) {
        error = "The table of new numbers does not match the model. Nothing was renumbered.";
        return false;
    }
    if (n > static_cast<size_t>(kLargestSerial)) {
        error = "Atom numbers above 99999 do not fit the PDB columns. Nothing was renumbered.";
        return false;
    }
    // From here on a refusal can leave part of the records in lines, so the caller may use them
    // only when the result is true.
    lines.Clear();
    lines.Lines().reserve(2 * n);
    for (size_t e = 1; e <= n; ++e) {
        // Record e takes the data of the atom that is to become e, turned into an index from 0.
        const size_t m = static_cast<size_t>(plan.OldOf[e - 1] - 1);
        if (!CoordinateFits(mol.AtomX[m]) || !CoordinateFits(mol.AtomY[m]) || !CoordinateFits(mol.AtomZ[m])) {
            error = "The coordinates of atom #" + IntToStr(static_cast<int>(m + 1)) +
                    " do not fit the PDB columns. Nothing was renumbered.";
            return false;
        }
        // "%6s%5d%3s%16s%8.3f%8.3f%8.3f"
        std::string line;
        line.reserve(56);
        line.append("HETATM");
        AppendInt(line, static_cast<int32_t>(e), 5);
        PadLeft(line, mol.AtomSymbol[m], 3);
        // The fields so far fill 6 + 5 + 3 + 16 = 30 characters, so x starts in column 31, where
        // the PDB format has it.
        line.append(16, ' ');
        AppendFixed3(line, mol.AtomX[m]);
        AppendFixed3(line, mol.AtomY[m]);
        AppendFixed3(line, mol.AtomZ[m]);
        lines.Add(std::move(line));
    }
    // Row 0 of ConRec holds the serials and rows 1 to kConRecPartners the partners, so a table
    // with fewer rows is treated as having no bonds.
    const bool table = mol.ConRec.size() > kConRecPartners;
    // The columns by the serial in their row 0, found in one pass (the first column wins, as the
    // table's own lookup has it); an atom without a column costs nothing then.
    std::vector<int> columnOf(n + 1, -1);
    if (table)
        for (size_t c = 0; c < mol.ConRec[0].size(); ++c) {
            const int32_t serial = mol.ConRec[0][c];
            if (serial >= 1 && static_cast<size_t>(serial) <= n && columnOf[static_cast<size_t>(serial)] < 0)
                columnOf[static_cast<size_t>(serial)] = static_cast<int>(c);
        }
    for (size_t g = 1; g <= n; ++g) {
        std::string line;
        line.reserve(6 + 5 * 9);
        line.append("CONECT");
        // With NewOf {2, 3, 1}, old atom 1 bonded to old atom 2 gives "CONECT    2    3". An atom
        // without a column still gets a record with its own number alone.
        AppendInt(line, plan.NewOf[g - 1], 5);
        // The partners are serials of the atom's own column; after a load they run 1 .. n like
        // the atom numbers.
        const int32_t serial = mol.AtomSerial[g - 1];
        // Serials outside 1 to n have no entry in columnOf and go through the table's own lookup.
        const int column = !table ? -1
                           : serial >= 1 && static_cast<size_t>(serial) <= n ? columnOf[static_cast<size_t>(serial)]
                                                                             : OwnConRecColumn(mol, serial);
        for (size_t row = 1; column >= 0 && row <= kConRecPartners; ++row) {
            const std::vector<int32_t>& slots = mol.ConRec[row];
            const int32_t partner = static_cast<size_t>(column) < slots.size() ? slots[static_cast<size_t>(column)] : 0;
            // The first 0 ends the partner list, so slots behind it are not read; a partner
            // outside 1 to n is merely skipped.
            if (partner == 0) break;
            if (partner >= 1 && static_cast<size_t>(partner) <= n)
                AppendInt(line, plan.NewOf[static_cast<size_t>(partner - 1)], 5);
        }
        lines.Add(std::move(line));
    }
    return true;
}

// False has two meanings: after a refusal the model is as it was, but when the load gives another
// number of atoms the file has been written and the model replaced.
bool ReassignAtomNumbers(ModelContext& ctx, const std::vector<std::string>& newColumn, int32_t hitCounter) {
    Molecule& mol = ctx.mol;
    SessionState& s = ctx.session;
    const int32_t n = mol.MaxAtmNum;
    const RenumberPlan plan = PlanRenumbering(NewNumberList(newColumn, hitCounter), n);
    TStringList lines;
    std::string error = plan.Error;
    // If the plan failed, the second call is skipped and error still holds the plan's message.
    if (!plan.Ok || !ReassignedPdbLines(mol, plan, lines, error)) {
        ctx.prompts.Message(error);
        return false;
    }

    // 2. The source of full-precision coordinates, put into the new order.
    const bool input = mol.HasInputCoords && mol.InputX.size() >= static_cast<size_t>(n) &&
                       mol.InputY.size() >= static_cast<size_t>(n) && mol.InputZ.size() >= static_cast<size_t>(n);
    // Only one source is carried over, and the input coordinates go first. A source shorter than n
    // is ignored, since OldOf would index past its end.
    const bool gamess = !input && s.HasGamessPreciseCoords && s.GamessPreciseX.size() >= static_cast<size_t>(n) &&
                        s.GamessPreciseY.size() >= static_cast<size_t>(n) &&
                        s.GamessPreciseZ.size() >= static_cast<size_t>(n);
    std::vector<double> px, py, pz;
    if (input || gamess) {
        const std::vector<double>& sx = input ? mol.InputX : s.GamessPreciseX;
        const std::vector<double>& sy = input ? mol.InputY : s.GamessPreciseY;
        const std::vector<double>& sz = input ? mol.InputZ : s.GamessPreciseZ;
        px.resize(static_cast<size_t>(n)), py.resize(static_cast<size_t>(n)), pz.resize(static_cast<size_t>(n));
        // Done before the load, while the source is still in the old order that OldOf refers to.
        for (size_t e = 0; e < static_cast<size_t>(n); ++e) {
            const size_t m = static_cast<size_t>(plan.OldOf[e] - 1);
            px[e] = sx[m], py[e] = sy[m], pz[e] = sz[m];
        }
    }

    // 5. A file that cannot be written leaves the model as it was (the exception says why).
    lines.SaveToFile("Reassigned.pdb");

    // 6, 7.
    const std::string oldName = mol.CurrentFileName;
    // LoadPDB receives no file name as an argument, so the name is lent through the model and put
    // back afterwards; the user's file name and caption survive the renumbering.
    mol.CurrentFileName = "Reassigned.pdb";
    LoadPDB(ctx);
    // With another atom count the reordered sets would no longer match the atoms one to one, so
    // they are dropped.
    if ((input || gamess) && mol.MaxAtmNum == n) {
        if (input) {
            mol.InputX = std::move(px), mol.InputY = std::move(py), mol.InputZ = std::move(pz);
            mol.HasInputCoords = true;
        } else {
            s.GamessPreciseX = std::move(px), s.GamessPreciseY = std::move(py), s.GamessPreciseZ = std::move(pz);
            s.HasGamessPreciseCoords = true;
        }
    }
    // 8.
    mol.CurrentFileName = oldName;
    SetCaptionFromFileName(ctx, oldName);
    ctx.log.Add("*** Atom Numbers were reassigned ***");
    return mol.MaxAtmNum == n;
}

}  // namespace vexel
