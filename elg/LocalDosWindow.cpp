/*
 * Runs the local density of states window: Button1Click loads a file into Data, the combo boxes
 * and buttons choose atoms or units to sum, and Picture turns the checked series into curves. The
 * handlers store their choice in members (curr for the cursor, fac1 to fac4 for the scales,
 * LDOS_Atoms and LDOS_Units for the sums) and then call Repaint, so a picture is built from the
 * members and control states. The sums must have the grid length of Data, so each load resets
 * them. The flags in env.units and the menu entry tie the window to the rest of the program.
 */
#include "elg/LocalDosWindow.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <thread>

#include "elg/ElgOutputDialog.h"
#include "platform/Exceptions.h"
#include "platform/FileIO.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "platform/TextLines.h"

namespace vexel {

namespace {

// Entry i belongs to item i of ComboBox5, and kSumScales likewise to ComboBox6 and ComboBox7.
// Change the texts in the constructor and these values together.
const std::vector<double> kTotalScales = {10, 1, 0.1, 0.01, 0.001, 0.0001, 0.00001};
const std::vector<double> kSumScales = {10000, 1000, 100, 10, 1, 0.1, 0.01, 0.001};


// A side file written whole, CR LF ended; a failed write is said in the Worksheet.
void WriteSide(const std::string& name, const std::string& text, Log& log) {
    // A failure is logged and not thrown, so the remaining side files are still written and the
    // load goes on.
    std::string error;
    if (!WriteFileAtomically(name, text, &error)) log.Add("### " + name + " cannot be written: " + error);
}

void AppendLine(std::string& out, const std::string& line) {
    out += line;
    out += "\r\n";
}

// "LDOS_Int.txt": per atom block its intensities, then 23 asterisks. Ten million values take
// seconds to format on one core, so a few threads share the atoms.
std::string IntensityText(const LdosData& d) {
    const int atoms = d.atomnum_ldos;
    // One part per 250000 values, between 1 and 4: 600000 values give 2 parts, ten million give 4,
    // and a small file is formatted without a further thread.
    const int parts = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(d.LDOS_Int.size()) / 250000, 1, 4));
    std::vector<std::string> texts(static_cast<size_t>(parts));
    // Each part writes its own string and only reads d, so no lock is needed. The strings are
    // created before the threads start, and the vector does not grow while they run.
    auto format = [&d, atoms, parts, &texts](int part) {
        std::string& out = texts[static_cast<size_t>(part)];
        // Neighbouring parts share their boundary, so no atom is lost or doubled: 10 atoms in 4
        // parts start at 0, 2, 5 and 7.
        const int from = atoms * part / parts, to = atoms * (part + 1) / parts;
        // A value takes 14 characters and a line end, 16 in all; the asterisk line takes 23 + 2. A
        // wider number just makes the string grow.
        out.reserve(static_cast<size_t>(to - from) * (static_cast<size_t>(d.steps) * 16 + 25));
        for (int a = from; a < to; ++a) {
            for (int k = 0; k < d.steps; ++k) AppendLine(out, Format("%14.8f", d.Int(a, k)));
            AppendLine(out, "***********************");
        }
    };
    std::vector<std::thread> threads;
    for (int part = 1; part < parts; ++part) {
        try {
            threads.emplace_back(format, part);
        } catch (const std::system_error&) {
            format(part);  // no thread to be had: this one does it
        }
    }
    // Part 0 runs on the calling thread, so 4 parts need 3 more threads.
    format(0);
    for (std::thread& t : threads) t.join();
    // Joined by part number, not by finishing time, which keeps the atoms in file order. All
    // threads have to be joined before this.
    for (int part = 1; part < parts; ++part) texts[0] += texts[static_cast<size_t>(part)];
    // An element of a vector is not moved by a plain return, so without std::move the whole text
    // would be copied.
    return std::move(texts[0]);
}

}  // namespace

LocalDosForm::LocalDosForm(LocalDosEnv e) : env(std::move(e)) {
    ControlModel& c = Controls;
    c.Add("Edit1", ControlOf(ControlKind::Edit));
    c.Add("Button1", ControlOf(ControlKind::Button, "Browse"));
    c.Add("ScrollBar1", ScrollBarOf(0, 10000, 1, 10));
    c.Add("Edit2", ControlOf(ControlKind::Edit, "1"));
    // The range up to 1001 is provisional; Button1Click sets it to the grid of the loaded file and
    // enables the bar.
    ControlState cursor = ScrollBarOf(0, 1001, 0, 10);
    cursor.Enabled = false;
    c.Add("ScrollBar2", cursor);
    c.Add("Edit3", ControlOf(ControlKind::Edit, "0"));
    for (const char* edit : {"Edit6", "Edit4", "Edit5", "Edit7"}) c.Add(edit, ControlOf(ControlKind::Edit));
    ControlState total = ControlOf(ControlKind::CheckBox, "Total DOS", false);
    // Checked although disabled, so the total curve is drawn as soon as a file is loaded.
    total.Checked = true;
    c.Add("CheckBox1", total);
    c.Add("CheckBox2", ControlOf(ControlKind::CheckBox, "Sum of Atoms", false));
    c.Add("CheckBox3", ControlOf(ControlKind::CheckBox, "Sum of Units", false));
    for (const char* combo : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"})
        c.Add(combo, ControlOf(ControlKind::NumberedList, "", false));
    c.Add("Button2", ControlOf(ControlKind::Button, "Set Atom(s)", false));
    c.Add("Button3", ControlOf(ControlKind::Button, "Set Unit(s)", false));
    ControlState scale = ControlOf(ControlKind::List);
    scale.Items = {"x 10", "x 1", "x 0.1", "x 0.01", "x 0.001", "x 0.0001", "x 0.00001"};
    // Index 1 is "x 1" in this list, while in the longer list below "x 1" is index 4; both select
    // the factor 1 in their tables.
    c.Add("ComboBox5", scale).ItemIndex = 1;
    scale.Items = {"x 10000", "x 1000", "x 100", "x 10", "x 1", "x 0.1", "x 0.01", "x 0.001"};
    c.Add("ComboBox6", scale).ItemIndex = 4;
    c.Add("ComboBox7", scale).ItemIndex = 4;
    for (const char* combo : {"ComboBox5", "ComboBox6", "ComboBox7"}) c.SetText(combo, "x 1");

    c.OnClick("Button1", [this] { Button1Click(); });
    c.OnClick("Button2", [this] { Button2Click(); });
    c.OnClick("Button3", [this] { Button3Click(); });
    c.OnChange("ScrollBar1", [this] {
        fac1 = Controls.Position("ScrollBar1");
        Controls.SetText("Edit2", IntToStr(fac1));
        Repaint();
    });
    c.OnChange("ScrollBar2", [this] { ScrollBar2Change(); });
    c.OnClick("CheckBox1", [this] {
        // LDOS_Total is empty before the first load, and ShowValue then leaves the field as it is.
        if (Controls.Checked("CheckBox1")) ShowValue("Edit4", Data.LDOS_Total);
        Repaint();
    });
    c.OnClick("CheckBox2", [this] {
        const bool on = Controls.Checked("CheckBox2");
        Controls.SetEnabled({"ComboBox1", "ComboBox2"}, on);
        if (on) ShowValue("Edit5", LDOS_Atoms);
        Repaint();
    });
    c.OnClick("CheckBox3", [this] {
        const bool on = Controls.Checked("CheckBox3");
        Controls.SetEnabled({"ComboBox3", "ComboBox4"}, on);
        if (on) {
            ShowValue("Edit7", LDOS_Units);
            // Filled only when empty, so a selection survives unchecking and checking again. It is
            // needed when the units arrived after the LDOS file: UnitsChanged enables the box but
            // fills no list.
            for (const char* combo : {"ComboBox3", "ComboBox4"})
                if (Controls.ItemCount(combo) == 0) Controls.SetNumberedItems(combo, env.units.ElgUnitCount);
        }
        Repaint();
    });
    // Makes the handler that enables a button once both ends of its range are chosen. The inner
    // lambda copies the name pointers because pair itself is gone when the constructor ends; the
    // names are literals and stay valid.
    auto pair = [this](const char* a, const char* b, const char* button) {
        return [this, a, b, button] {
            if (BothSelected(a, b)) Controls.SetEnabled(button, true);
        };
    };
    c.OnChange("ComboBox1", pair("ComboBox1", "ComboBox2", "Button2"));
    c.OnChange("ComboBox2", pair("ComboBox1", "ComboBox2", "Button2"));
    c.OnChange("ComboBox3", pair("ComboBox3", "ComboBox4", "Button3"));
    c.OnChange("ComboBox4", pair("ComboBox3", "ComboBox4", "Button3"));
    auto factor = [this](const char* combo, double* target, const std::vector<double>* scales) {
        return [this, combo, target, scales] {
            const int i = Controls.ItemIndex(combo);
            // With no item selected the index is -1, and the previous factor stays.
            if (i >= 0 && i < static_cast<int>(scales->size())) *target = (*scales)[static_cast<size_t>(i)];
            Repaint();
        };
    };
    c.OnChange("ComboBox5", factor("ComboBox5", &fac2, &kTotalScales));
    c.OnChange("ComboBox6", factor("ComboBox6", &fac3, &kSumScales));
    c.OnChange("ComboBox7", factor("ComboBox7", &fac4, &kSumScales));
    env.units.LocalDosOpen = true;
    // UnitsChanged has no effect until this flag is set again, so it must be true before that
    // call.
    env.units.SumOfUnitsEnabled = false;
}

void LocalDosForm::UnitsChanged() {
    if (Closed || !env.units.SumOfUnitsEnabled) return;
    Controls.SetEnabled("CheckBox3", true);
}

void LocalDosForm::FormClose() {
    // A second call must do nothing: by then the flags and the menu entry may belong to a newly
    // opened window.
    if (Closed) return;
    Closed = true;
    env.units.LocalDosOpen = false;
    env.units.SumOfUnitsEnabled = false;
    env.menu.VisualizeLocalDOS1.Enabled = true;
}

void LocalDosForm::Repaint() {
    if (env.Repaint) env.Repaint();
}

bool LocalDosForm::BothSelected(const char* a, const char* b) const {
    return Controls.ItemIndex(a) >= 0 && Controls.ItemIndex(b) >= 0;
}

void LocalDosForm::ShowValue(const char* edit, const std::vector<double>& values) {
    // Before a load the vectors are empty, and the bounds test then keeps the field's text.
    if (curr >= 0 && curr < static_cast<int>(values.size()))
        Controls.SetText(edit, Format("%14.8f", values[static_cast<size_t>(curr)]));
}

void LocalDosForm::ScrollBar2Change() {
    // Without data steps is 0, and the inner max keeps the upper limit at 0, since std::clamp
    // needs a lower limit no greater than the upper one.
    curr = std::clamp(Controls.Position("ScrollBar2"), 0, std::max(Data.steps - 1, 0));
    Controls.SetText("Edit3", IntToStr(Controls.Position("ScrollBar2")));
    ShowValue("Edit6", Data.LDOS_E);
    // Ties each check box to its field and its series. The pointers lead to members of this form
    // and are used only within this call.
    const std::pair<const char*, const std::pair<const char*, const std::vector<double>*>> fields[] = {
        {"CheckBox1", {"Edit4", &Data.LDOS_Total}},
        {"CheckBox2", {"Edit5", &LDOS_Atoms}},
        {"CheckBox3", {"Edit7", &LDOS_Units}}};
    for (const auto& [box, field] : fields) {
        if (Controls.Checked(box))
            ShowValue(field.first, *field.second);
        else
            Controls.SetText(field.first, "-----");
    }
    Repaint();
}

void LocalDosForm::Button1Click() {
    // Emptied before the dialog, so after a cancel no file name is set, while Data and the picture
    // stay as they were.
    ELG_LDOS.clear();
    const std::string name = ChooseElgOutput(env.prompts, "Elongation Local DOS", kOpenFilterElgLdos);
    if (name.empty()) return;
    ELG_LDOS = name;
    TextLines lines;
    if (!lines.TryLoadFromFile(name)) throw EFOpenError("Cannot open file \"" + name + "\".");
    std::string problem;
    // Data changes only when the result is Loaded. A field that is no number throws out of here,
    // before any control has been touched.
    const LdosRead read = ReadLdos(lines, Data, problem);
    // A refused file leaves the window showing the file and the LDOS it showed.
    if (read == LdosRead::Refused) {
        env.log.Add("### " + problem);
        env.prompts.Message(problem);
        return;
    }
    Controls.SetText("Edit1", ShownElgPath(name));
    IsLdosOutput = false;
    // A file of another kind has its path shown but gives no message, and the earlier Data stays.
    if (read == LdosRead::NotLdos) return;
    IsLdosOutput = true;
    env.log.Add("atomnum_ldos : " + IntToStr(Data.atomnum_ldos));
    env.log.Add("tmpf1[tmpf1.Count - 1] : " + IntToStr(Data.tmpf1.back()));
    env.log.Add("steps : " + IntToStr(Data.steps));
    // The lists are numbered in block order, so an item's index is directly the 0-based atom that
    // SumAtoms expects.
    Controls.SetNumberedItems("ComboBox1", Data.atomnum_ldos);
    Controls.SetNumberedItems("ComboBox2", Data.atomnum_ldos);
    if (env.units.ElgUnitCount > 0) {
        Controls.SetNumberedItems("ComboBox3", env.units.ElgUnitCount);
        Controls.SetNumberedItems("ComboBox4", env.units.ElgUnitCount);
    } else {
        Controls.SetItemIndex("ComboBox3", -1);
        Controls.SetItemIndex("ComboBox4", -1);
    }
    // The old sums belong to the previous file and maybe to another grid length. They are zero
    // until "Set Atom(s)" or "Set Unit(s)" is clicked again.
    LDOS_Atoms.assign(static_cast<size_t>(Data.steps), 0.0);
    LDOS_Units.assign(static_cast<size_t>(Data.steps), 0.0);
    WriteSideFiles();
    // Element 0 exists, because ReadLdos refuses a file with no energy point.
    if (Data.HasTotal) Controls.SetText("Edit4", Format("%14.8f", Data.LDOS_Total[0]));
    Controls.SetText("Edit6", Format("%14.8f", Data.LDOS_E[0]));
    // The cursor ranges over this file's grid points.
    Controls.SetRange("ScrollBar2", 0, Data.steps - 1);
    // Pulls the cursor back onto a shorter grid: 900 becomes 500 when the new file has 501 points.
    curr = std::min(curr, Data.steps - 1);
    Repaint();
    Controls.SetEnabled({"ScrollBar1", "ScrollBar2", "CheckBox1", "CheckBox2"}, true);
    if (env.units.ElgUnitCount > 0) Controls.SetEnabled("CheckBox3", true);
}

void LocalDosForm::WriteSideFiles() {
    std::string text;
    for (int h : Data.tmpf1) AppendLine(text, IntToStr(h));
    WriteSide("tmpf1.txt", text, env.log);
    text.clear();
    for (double e : Data.LDOS_E) AppendLine(text, Format("%10.4f", e));
    WriteSide("LDOS_E.txt", text, env.log);
    WriteSide("LDOS_Int.txt", IntensityText(Data), env.log);
    // Without a total block LDOS_Total holds just zeros, so it is not written.
    if (!Data.HasTotal) return;
    text.clear();
    for (double t : Data.LDOS_Total) AppendLine(text, Format("%10.4f", t));
    WriteSide("LDOS_Total.txt", text, env.log);
}

void LocalDosForm::Button2Click() {
    if (!BothSelected("ComboBox1", "ComboBox2")) return;
    // The two ends may be chosen in either order: indexes 7 and 2 give m1 = 2 and m2 = 7, a sum
    // over six atoms.
    m1 = std::min(Controls.ItemIndex("ComboBox1"), Controls.ItemIndex("ComboBox2"));
    m2 = std::max(Controls.ItemIndex("ComboBox1"), Controls.ItemIndex("ComboBox2"));
    LDOS_Atoms = Data.SumAtoms(m1, m2);
    Repaint();
}

void LocalDosForm::Button3Click() {
    if (!BothSelected("ComboBox3", "ComboBox4")) return;
    u1 = std::min(Controls.ItemIndex("ComboBox3"), Controls.ItemIndex("ComboBox4"));
    u2 = std::max(Controls.ItemIndex("ComboBox3"), Controls.ItemIndex("ComboBox4"));
    int skipped = 0;
    // The units and the LDOS file are loaded separately and may not match, so atoms without a
    // block are counted and reported instead of stopping the sum.
    LDOS_Units = Data.SumUnits(u1, u2, env.units, skipped);
    if (skipped > 0)
        env.log.Add("Warning : " + IntToStr(skipped) + " atom(s) of the chosen units are not in the LDOS file (" +
                    IntToStr(Data.atomnum_ldos) + " atoms); they are left out of the sum.");
    Repaint();
}

PixelDrawing LocalDosForm::Picture() const {
    // The curves point to the vectors of this form without copying them, which holds because the
    // drawing is finished before they go out of scope. They are drawn in the order added: total,
    // atoms, units.
    std::vector<LdosCurve> curves;
    if (Controls.Checked("CheckBox1")) curves.push_back({&Data.LDOS_Total, fac2, kLdosGreen, kLdosBlack});
    // A checked box is not enough: without both ends chosen there is no sum to draw.
    if (Controls.Checked("CheckBox2") && BothSelected("ComboBox1", "ComboBox2"))
        curves.push_back({&LDOS_Atoms, fac3, kLdosRed, kLdosSilver});
    if (Controls.Checked("CheckBox3") && BothSelected("ComboBox3", "ComboBox4"))
        curves.push_back({&LDOS_Units, fac4, kLdosPurple, kLdosGray});
    // The magnification applies to every curve on top of its own factor: fac1 = 20, fac2 = 0.1 and
    // a value of 3 make a stick of 6 pixels.
    return LocalDosPicture(curr, fac1, curves);
}

}  // namespace vexel
