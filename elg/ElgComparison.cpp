/*
 * Reads step energies from an elongation output and a conventional one and sets them side by side
 * in a grid. Each Browse button loads a file, and ReadElgSide or ReadConvSide takes the marked
 * fields into the shared Table as text. UpdateButton3 allows the comparison once both sides are
 * accepted and hold equally many energies. Button3Click then has CompareRows convert the texts to
 * numbers, so a malformed field shows up only at that point.
 */
#include "elg/ElgComparison.h"

#include <algorithm>

#include "elg/ElgOutputDialog.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "results/MarkerScan.h"

namespace vexel {

namespace {

constexpr int kMarkerLines = 1001;  // the ELG marker is looked for in lines 1 to 1001

const ElgCompareRow kHeader = {" STEPS",  "   Final ELG (a.u.)", "   Final Conv (a.u.)", "   ELG-Conv (a.u.)",
                               " Atoms", " (ELG-Conv)/Atoms"};

// Each bit stands for the string at the same place in the list in Markers: the third string gives
// 4. A new marker needs the next power of two and the same place in both.
enum Marker : uint64_t { ElgParameters = 1, ElgEnergy = 2, AtomCount = 4, RhfEnergy = 8 };

const MarkerSet& Markers() {
    static const MarkerSet set(
        {"READ IN ELG PARAMETERS:", "FINAL ELONGATION ENERGY", "TOTAL NUMBER OF ATOMS:", "FINAL RHF ENERGY IS"});
    return set;
}

// A side file of one value a line in the current folder; a failed write is said in the Worksheet
// and changes nothing else.
void SaveValues(const std::vector<std::string>& values, const char* name, Log& log) {
    TStringList list;
    for (const std::string& v : values) list.Add(v);
    try {
        list.SaveToFile(name);
    } catch (const Exception& e) {
        log.Add("### " + std::string(name) + " cannot be written: " + e.what());
    }
}

TextLines ReadOutput(const std::string& path) {
    TextLines lines;
    if (!lines.TryLoadFromFile(path)) throw EFOpenError("Cannot open file \"" + path + "\".");
    return lines;
}

}  // namespace

void ReadElgSide(const TextLines& lines, ElgEnergyTable& table) {
    table.E_ELG.clear();
    table.ELG_NumAtom.clear();
    table.IsElgOutput = false;
    const MarkerSet& set = Markers();
    size_t waiting = 0;  // energy lines whose count line has not come yet
    lines.Scan([&](int i, std::string_view line) {
        const uint64_t bits = set.Scan(line);
        if (!bits) return;
        if ((bits & ElgParameters) && i < kMarkerLines) table.IsElgOutput = true;
        if (bits & ElgEnergy) {
            table.E_ELG.push_back(Copy(line, 26, 20));
            ++waiting;
        }
        // Tested after the energy marker, so a line with both closes its own step. If two energy
        // lines come before a count of 12, both steps get 12; a second count line then finds
        // nothing waiting and is passed over.
        if ((bits & AtomCount) && waiting > 0) {
            const std::string count = Trim(Copy(line, 24, 5));
            table.ELG_NumAtom.insert(table.ELG_NumAtom.end(), waiting, count);
            waiting = 0;
        }
    });
    // Decided only after the whole scan, as energy lines may come before the marker.
    if (!table.IsElgOutput) {
        table.E_ELG.clear();
        table.ELG_NumAtom.clear();
    }
}

// Touches only the conventional fields, so the two files can be loaded in either order and one can
// be replaced without reading the other again.
void ReadConvSide(const TextLines& lines, ElgEnergyTable& table) {
    table.E_Conv.clear();
    bool elg = false;
    const MarkerSet& set = Markers();
    lines.Scan([&](int i, std::string_view line) {
        const uint64_t bits = set.Scan(line);
        if ((bits & ElgParameters) && i < kMarkerLines) elg = true;
        if (bits & RhfEnergy) table.E_Conv.push_back(Copy(line, 22, 19));
    });
    table.IsConvOutput = !elg;
    if (elg) table.E_Conv.clear();
}

void CompareRows(const ElgEnergyTable& table, bool scientific, std::vector<ElgCompareRow>& rows) {
    const size_t k = std::min(table.E_ELG.size(), table.E_Conv.size());
    for (size_t i = 0; i < k; ++i) {
        // The row joins rows only when complete, so a failed conversion leaves no half-filled row
        // behind.
        ElgCompareRow row;
        row[0] = IntToStr(static_cast<int64_t>(i + 1));
        row[1] = table.E_ELG[i];
        row[2] = table.E_Conv[i];
        const double d = StrToFloat(Trim(table.E_ELG[i])) - StrToFloat(Trim(table.E_Conv[i]));
        row[3] = Format("%15.10f", d);
        row[4] = row[5] = kNoValue;
        if (i < table.ELG_NumAtom.size()) {
            const int a = StrToInt(table.ELG_NumAtom[i]);
            row[4] = IntToStr(a);
            // A difference of -0.002 over 8 atoms gives -0.00025; the test keeps a count of 0 from
            // being a divisor.
            if (a != 0) row[5] = Format(scientific ? "%e" : "%15.10f", d / a);
        }
        rows.push_back(std::move(row));
    }
}

ElgComparisonForm::ElgComparisonForm(ElgCompareEnv e) : env(e) {
    ControlModel& c = Controls;
    c.Add("Edit1", ControlOf(ControlKind::Edit));
    c.Add("Edit2", ControlOf(ControlKind::Edit));
    c.Add("Button1", ControlOf(ControlKind::Button, "Browse"));
    c.Add("Button2", ControlOf(ControlKind::Button, "Browse"));
    c.Add("Button3", ControlOf(ControlKind::Button, "Compare ELG / Conv Energy Changes", false));
    ControlState box = ControlOf(ControlKind::CheckBox, "(ELG-Conv)/Atoms in Scientific Notation");
    box.Checked = true;
    c.Add("CheckBox1", box);
    c.Add("Button4", ControlOf(ControlKind::Button, "Cancel"));
    c.OnClick("Button1", [this] { Button1Click(); });
    c.OnClick("Button2", [this] { Button2Click(); });
    c.OnClick("Button3", [this] { Button3Click(); });
    c.OnClick("Button4", [this] { FormClose(); });
    StringGrid1.assign(101, ElgCompareRow{});
    StringGrid1[0] = kHeader;
}

void ElgComparisonForm::FormClose() {
    if (Closed) return;
    Closed = true;
    env.menu.CompareELGConvOutput1.Enabled = true;
}

void ElgComparisonForm::Button1Click() {
    ELG_File = Browse("Elongation Output", "Edit1", [this](const TextLines& lines) {
        ReadElgSide(lines, Table);
        // Leaves only the callback: Edit1 already shows the path, and UpdateButton3 still runs and
        // turns Button3 off.
        if (!Table.IsElgOutput) return;
        SaveValues(Table.E_ELG, "E_ELG.txt", env.log);
        SaveValues(Table.ELG_NumAtom, "ELG_NumAtom.txt", env.log);
    });
    UpdateButton3();
}

void ElgComparisonForm::Button2Click() {
    Conv_File = Browse("Conventional Output", "Edit2", [this](const TextLines& lines) {
        ReadConvSide(lines, Table);
        if (Table.IsConvOutput) SaveValues(Table.E_Conv, "E_Conv.txt", env.log);
    });
    UpdateButton3();
}

std::string ElgComparisonForm::Browse(const char* title, const char* edit,
                                      const std::function<void(const TextLines&)>& read) {
    const std::string name = ChooseElgOutput(env.prompts, title, kOpenFilterGamessOutput);
    if (name.empty()) return name;  // the side stays as it was
    // Loaded before the edit or Table changes, so a file that cannot be opened throws and leaves
    // both as they were.
    const TextLines lines = ReadOutput(name);
    Controls.SetText(edit, ShownElgPath(name));
    read(lines);
    return name;
}

void ElgComparisonForm::UpdateButton3() {
    const bool ready = !Controls.Text("Edit1").empty() && !Controls.Text("Edit2").empty() && Table.IsElgOutput &&
                       Table.IsConvOutput && Table.E_ELG.size() == Table.E_Conv.size();
    Controls.SetEnabled("Button3", ready);
}

void ElgComparisonForm::Button3Click() {
    // Row count first: a conversion error leaves the rows after it empty.
    StringGrid1.assign(Table.E_ELG.size() + 1, ElgCompareRow{});
    StringGrid1[0] = kHeader;
    std::vector<ElgCompareRow> rows;
    // The destructor moves the finished rows into the grid even when CompareRows throws, and keep
    // is declared after rows so that it is destroyed first. If step 3 of 5 fails, grid rows 1 and
    // 2 are filled and 3 to 5 stay empty.
    struct KeepRows {
        std::vector<ElgCompareRow>& grid;
        std::vector<ElgCompareRow>& rows;
        ~KeepRows() {
            for (size_t i = 0; i < rows.size() && i + 1 < grid.size(); ++i) grid[i + 1] = std::move(rows[i]);
        }
    } keep{StringGrid1, rows};
    CompareRows(Table, Controls.Checked("CheckBox1"), rows);
}

}  // namespace vexel
