/*
 * Keeps the controls of the GAMESS options window consistent with each other, with the loaded
 * molecule and with the data held in the session. BindGamessOptionRules ties a rule to a control
 * by name; a rule reads the control texts, then enables, resets or refills other controls and may
 * show a message. Changes of charge, point group or axis lead to OrbitalRecount, which counts
 * electrons and orbitals and refills the orbital lists and, if it is open, the MCSCF window. For a
 * group other than C1 the count uses f.WholeAtoms, so SymUnique2Whole has to fill that first.
 */
#include "jobs/GamessOptionRules.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "jobs/GamessInputSave.h"
#include "jobs/GamessOptionsOpening.h"
#include "jobs/GamessOptionsSave.h"
#include "jobs/OrbitalCounts.h"
#include "jobs/SymmetryExpansion.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"

namespace vexel {

// Edit7Exit shows this text when IsSafeBaseName refuses a name, so the two have to be changed
// together.
const char* const kBaseNameRule =
    "The base file name may hold only letters, digits and the characters . _ - +\r\n"
    "(no blank, no folder separator, not starting with a dot or a \"-\", at most 240 characters).";

namespace {

constexpr const char* kCrLf = "\r\n";

// Puts CR LF between lines and none after the last, so "a" and "b" give "a\r\nb". The break
// depends on the text so far, so an empty first line would leave no trace.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) {
        if (!text.empty()) text += kCrLf;
        text += line;
    }
    return text;
}

// A message built line by line, each line ended by CR LF (its length decides whether it shows).
class Warning {
public:
    // The heading and the blank line are already part of Length(), so the limits that callers
    // compare with have to lie above these two.
    explicit Warning(const char* heading) { Line(heading); Line(""); }
    void Line(const std::string& line) { text_ += line + kCrLf; }
    size_t Length() const { return text_.size(); }
    // Cuts the last CR LF. The constructor has already written two line ends, so the subtraction
    // cannot go below zero.
    std::string Shown() const { return text_.substr(0, text_.size() - 2); }

private:
    std::string text_;
};

ControlModel& C(GamessOptions& f) { return f.Controls; }
bool SemiEmpirical(GamessOptions& f) { return IsSemiEmpiricalBasis(C(f).Text("ComboBox8")); }


// The options window fills every companion when it opens; an empty one (a test without the
// window) opens nothing.
void Companion(const std::function<void()>& open) {
    if (open) open();
}

// Descending(3, 1) gives 3, 2, 1; when from is below to the list is empty.
std::vector<std::string> Descending(int from, int to) {
    std::vector<std::string> items;
    for (int i = from; i >= to; --i) items.push_back(IntToStr(i));
    return items;
}

std::vector<std::string> Ascending(int from, int to) {
    std::vector<std::string> items;
    for (int i = from; i <= to; ++i) items.push_back(IntToStr(i));
    return items;
}

// The MCSCF window's active-space lists from the counts just made.
void RefillMcscfLists(GamessOptions& f, int32_t electrons, int h, int v) {
    if (!f.MCSCFOptionsOpen || !f.Form34) return;
    ControlModel& m = f.Form34->Controls;
    m.SetEnabled("Button1", true);
    m.SetItems("ComboBox4", Descending(h - 1, 1));
    m.SetItems("ComboBox14", Descending(h - 1, 1));
    std::vector<std::string> ndoc{"0"};
    for (const std::string& s : Ascending(1, h - 1)) ndoc.push_back(s);
    m.SetItems("ComboBox6", ndoc);
    m.SetItems("ComboBox15", Ascending(1, h - 1));
    m.SetItems("ComboBox7", Ascending(1, v));
    f.Form34->NumOccOrb = h;
    m.SetItemIndex("ComboBox4", 0);
    m.SetItemIndex("ComboBox14", 0);
    m.SetItemIndex("ComboBox6", 1);
    m.SetItemIndex("ComboBox15", 1);
    m.SetItemIndex("ComboBox7", 0);
    // With fewer than two occupied orbitals there is no core to subtract.
    const int32_t core = StrToIntDef(m.Text("ComboBox14"), 0);
    // The first item of ComboBox14 is h - 1: with 10 electrons and h = 5, core is 4 and Edit1 gets
    // 2.
    m.SetText("Edit1", IntToStr(electrons - 2 * core));
    f.Form34->RecordIndexes();
}

}  // namespace

bool IsSemiEmpiricalBasis(std::string_view b) { return b == "PM3" || b == "AM1" || b == "MNDO"; }

// For these groups ChangeGroup enables the axis list ComboBox28 and does not let it stay at 0.
bool IsAxisGroup(std::string_view g) {
    return g == "CN" || g == "S2N" || g == "CNH" || g == "CNV" || g == "DN" || g == "DNH" || g == "DND";
}

// ---- GUESS and IREST ----
void ComboBox14Change(GamessOptions& f) {
    ControlModel& m = C(f);
    const std::string& guess = m.Text("ComboBox14");
    m.SelectItem("ComboBox15", guess == "MOSAVED" || guess == "SKIP" ? "-1" : "0");
    if (guess == "MOREAD" && !f.env.session.VecGroupReady) {
        f.env.prompts.Message(Lines({"Get $VEC group from punch file, if GUESS=MOREAD",
                                     "Use \"Get $VEC group\" in the File Menu for this purpose."}));
        m.SelectItem("ComboBox14", "HUCKEL");
    }
}

// The reverse of ComboBox14Change. An IREST other than -1 or 0 leaves GUESS as it is.
void ComboBox15Change(GamessOptions& f) {
    ControlModel& m = C(f);
    const std::string& irest = m.Text("ComboBox15");
    if (irest == "-1") m.SelectItem("ComboBox14", "MOSAVED");
    else if (irest == "0") m.SelectItem("ComboBox14", "HUCKEL");
}

// ---- RUNTYP, HESS, IFOLOW ----
void ComboBox4Change(GamessOptions& f) {
    ControlModel& m = C(f);
    const std::string runtyp = m.Text("ComboBox4");
    const bool hessian = f.env.session.HessGroupReady;
    // Starting from GUESS keeps a READ chosen for the previous run type from carrying over to one
    // that does not ask for it.
    m.SelectItem("ComboBox22", "GUESS");
    if (runtyp == "SADPOINT") {
        if (hessian) m.SelectItem("ComboBox22", "READ");
        else
            f.env.prompts.Message(Lines({"Get Hessian matrix before beginning SADPOINT calculation",
                                         "or use HESS=CALC at $STATPT option."}));
    }
    if (runtyp == "RAMAN") {
        if (hessian) m.SelectItem("ComboBox22", "READ");
        else
            f.env.prompts.Message(Lines({"Get Hessian matrix from the previous RUNTYP=HESSIAN job",
                                         "before beginning RAMAN calculation."}));
        if (SemiEmpirical(f))
            f.env.prompts.Message(Lines({"GAMESS does not permit any semi-empirical models",
                                         "to be used for RAMAN calculation."}));
    }
    SetIfolow(f);
    const bool irc = runtyp == "IRC";
    if (irc) {
        f.env.prompts.Message(hessian ? Lines({"Be sure to get the latest Hessian matrix before",
                                               "beginning IRC Calculation with SADDLE=.TRUE."})
                                      : std::string("Get Hessian matrix before beginning IRC Calculation."));
        if (m.Text("ComboBox20") == ".TRUE.") m.SelectItem("ComboBox22", "READ");
    }
    // These fields belong to IRC alone, so any other run type disables them.
    m.SetEnabled({"ComboBox16", "ComboBox20", "ComboBox21", "Edit4", "Edit5"}, irc);
}

// Edit6 depends on two controls at once, which is why the handlers of both ComboBox4 and
// ComboBox19 come here.
void SetIfolow(GamessOptions& f) {
    ControlModel& m = C(f);
    m.SetEnabled("Edit6", m.Text("ComboBox4") == "SADPOINT" && m.Text("ComboBox19") == "CONOPT");
}

void ComboBox19Change(GamessOptions& f) { SetIfolow(f); }

// Only warns; READ stays selected so that the Hessian can still be fetched afterwards.
void ComboBox22Change(GamessOptions& f) {
    if (C(f).Text("ComboBox22") == "READ" && !f.env.session.HessGroupReady)
        f.env.prompts.Message("Get Hessian matrix if you specify HESS=READ.");
}

// ---- Basis ----
void ComboBox8Change(GamessOptions& f) {
    ControlModel& m = C(f);
    if (!SemiEmpirical(f)) {
        m.SetEnabled({"ComboBox23", "ComboBox24", "ComboBox25", "CheckBox3", "CheckBox4", "ComboBox18"}, true);
        if (m.Text("ComboBox3") == "MCSCF") m.SetEnabled("Button4", true);
        if (f.env.jobs.FireflyMode) m.SetEnabled({"CheckBox8", "ComboBox17"}, true);
        m.SetEnabled({"CheckBox1", "CheckBox2"}, true);
        m.SetEnabled("Edit3", m.Checked("CheckBox1"));
        if (m.Checked("CheckBox8") && f.env.jobs.FireflyMode) m.SetEnabled({"ComboBox29", "ComboBox30"}, true);
        m.SetEnabled("ComboBox32", true);
    } else {
        m.SetEnabled({"ComboBox17", "Edit3", "CheckBox1", "CheckBox2", "CheckBox8", "ComboBox29", "ComboBox30",
                      "ComboBox23", "ComboBox24", "ComboBox25", "CheckBox3", "CheckBox4"},
                  false);
        // The selection is reset as well as disabled, because rules such as CheckBox9Click read
        // the text of ComboBox18 without asking whether it is enabled.
        m.SetItemIndex("ComboBox18", 0);
        m.SetEnabled("ComboBox18", false);
        m.SetEnabled("Button4", false);
        m.SetEnabled("ComboBox32", false);
        m.SelectItem("ComboBox32", "NONE");
    }
    const std::string& b = m.Text("ComboBox8");
    // Runs after both branches, so a semi-empirical basis disables ComboBox9 too.
    m.SetEnabled("ComboBox9", b == "STO" || b == "N21" || b == "N31" || b == "N311");
}

// ---- SCFTYP and MULT ----
void ComboBox3Change(GamessOptions& f) {
    ControlModel& m = C(f);
    if (m.Text("ComboBox3") == "MCSCF") {
        if (SemiEmpirical(f)) {
            m.SelectItem("ComboBox3", "RHF");
            f.env.prompts.Message(Lines({"MOPAC calculations are allowed only for", "SCFTYP= RHF, UHF, ROHF, or GVB.",
                                         "Specify ab initio basis set for MCSCF calculations."}));
        } else if (!f.MCSCFOptionsOpen) {
            Companion(f.env.ShowMCSCFOptions);
        }
    }
    m.SetEnabled("Button4", false);
}

// Multiplicity 1 selects RHF and any other ROHF, while MCSCF is kept. If the MCSCF window is open,
// the change is carried into its ComboBox10, and the selection in ComboBox4 moves by half the
// difference.
void ComboBox2Change(GamessOptions& f) {
    ControlModel& m = C(f);
    if (m.Text("ComboBox3") != "MCSCF") m.SelectItem("ComboBox3", m.Text("ComboBox2") == "1" ? "RHF" : "ROHF");
    if (!f.MCSCFOptionsOpen || !f.Form34) return;
    ControlModel& mc = f.Form34->Controls;
    mc.SetEnabled("Button1", true);
    // A typed multiplicity that is no item gives no NALP: the lists stay as they are.
    const int b = m.ItemIndex("ComboBox2");
    if (b < 0 || b >= mc.ItemCount("ComboBox10")) return;
    // The old index has to be read before the next line overwrites it; without an old selection
    // there is no difference to apply.
    const int a = mc.ItemIndex("ComboBox10");
    mc.SetItemIndex("ComboBox10", b);
    if (a < 0) return;
    // Odd differences round away from zero: going from index 0 to 1 moves by 1, from 1 to 0 by -1,
    // from 0 to 3 by 2, and from 0 to 2 by 1.
    const int d = b - a;
    int move = 0;
    if (d % 2 == 0) move = d / 2;
    else if (d > 0) move = (d + 1) / 2;
    else move = -((a - b + 1) / 2);
    // NMCC runs downward; the move stops at its ends and never leaves it without a selection.
    const int count = mc.ItemCount("ComboBox4");
    if (count == 0) return;
    const int from = std::max(mc.ItemIndex("ComboBox4"), 0);
    // With 4 items, the last selected and a move of 1, the index is held at 3.
    mc.SetItemIndex("ComboBox4", std::clamp(from + move, 0, count - 1));
    f.Form34->RecordIndexes();
}

// ---- IRC step ----
void ComboBox16Change(GamessOptions& f) {
    ControlModel& m = C(f);
    if (m.Text("ComboBox16") != "GS2" && StrToFloat(m.Text("Edit5")) > 0.05)
        f.env.prompts.Message(Lines({"The default value of STRIDE ( 0.30 ) is good for the GS2 method",
                                     ", which is very robust. However, other methods should request",
                                     "much smaller step sizes, such as 0.10 or even 0.05."}));
}

// ---- Frozen atoms ----
void CheckBox6Click(GamessOptions& f) {
    const bool on = C(f).Checked("CheckBox6");
    C(f).SetEnabled("Memo1", on);
    f.env.ShowAtomNumber = on;
    f.env.ShowAtomNumber1.Checked = on;
    if (f.env.Paint) f.env.Paint();
}

// ---- Cube output ----
void CheckBox8Click(GamessOptions& f) {
    ControlModel& m = C(f);
    if (m.Checked("CheckBox8")) {
        m.SetChecked("CheckBox1", false);
        m.SelectItem("ComboBox17", "MEDIUM");
        m.SetEnabled({"ComboBox29", "ComboBox30"}, true);
        m.SetEnabled("Edit3", false);
    } else {
        m.SetEnabled({"ComboBox29", "ComboBox30"}, false);
        m.SetEnabled("Edit3", m.Checked("CheckBox1"));
    }
}

void CheckBox1Click(GamessOptions& f) {
    ControlModel& m = C(f);
    if (m.Checked("CheckBox1")) {
        m.SetChecked("CheckBox8", false);
        m.SetEnabled({"ComboBox29", "ComboBox30"}, false);
        m.SelectItem("ComboBox17", "COARSE");
        m.SetEnabled("Edit3", true);
    } else {
        m.SetEnabled("Edit3", false);
    }
}

// Acts only when the box becomes checked; clearing it restores nothing.
void CheckBox2Click(GamessOptions& f) {
    ControlModel& m = C(f);
    if (!m.Checked("CheckBox2")) return;
    m.SetEnabled({"ComboBox29", "ComboBox30"}, false);
    m.SelectItem("ComboBox17", "COARSE");
}

// ---- TDDFT and MP2 ----
void CheckBox9Click(GamessOptions& f) {
    ControlModel& m = C(f);
    Warning w("************* WARNING *************");
    const bool on = m.Checked("CheckBox9");
    if (on) {
        if (m.Text("ComboBox4") != "ENERGY") {
            w.Line("Since TDDFT Gradients are not yet");
            w.Line("programmed in current version,");
            w.Line("RUNTYP should be ENERGY for now.");
        }
        if (m.Text("ComboBox18") == "NONE") {
            w.Line("");
            w.Line("DFTTYP should not be NONE.");
        }
        if (SemiEmpirical(f)) {
            w.Line("");
            w.Line("Select Ab Initio Basis Set for GBASIS");
        }
    }
    // The heading with its blank line stays below 45 characters, and the shortest warning adds 30
    // (2 for the empty line, 28 for the DFTTYP line). Rewording the heading or the lines means
    // checking this limit again.
    if (w.Length() > 45) {
        f.env.prompts.Message(w.Shown());
        m.SetChecked("CheckBox9", false);
        m.SetEnabled({"Edit8", "Edit9"}, false);
    } else {
        // NSTATE and MULT of $TDDFT mean something only while the box is checked.
        m.SetEnabled({"Edit8", "Edit9"}, on);
    }
}

void CheckBox10Click(GamessOptions& f) {
    ControlModel& m = C(f);
    Warning w("*** WARNING ***");
    if (m.Checked("CheckBox10")) {
        if (SemiEmpirical(f)) {
            w.Line("Semi-empirical computations may not be");
            w.Line("performed with Moller-Plesset perturbation theory.");
            w.Line("Select Ab Initio Basis Set for GBASIS");
            w.Line("");
        }
        if (m.Text("ComboBox18") != "NONE") w.Line("DFT is incompatible with MP calculation.");
    }
    // Heading and blank line make 19 characters (15 + 2 + 2); the DFT line alone adds 42, giving
    // 61, so any warning passes 50 and the bare heading does not.
    if (w.Length() > 50) {
        f.env.prompts.Message(w.Shown());
        m.SetChecked("CheckBox10", false);
    }
}

// ---- DFTB ----
void DFTBreset(GamessOptions& f) {
    ControlModel& m = C(f);
    if (m.ItemIndex("ComboBox35") != 0) {
        // Tested before any control is touched, so a refusal changes nothing but ComboBox35
        // itself.
        if (f.env.jobs.FireflyMode) {
            f.env.prompts.Message("DFTB is not supported in Firefly");
            m.SetItemIndex("ComboBox35", 0);
            return;
        }
        m.SetEnabled({"ComboBox23", "ComboBox24", "ComboBox25", "CheckBox3", "CheckBox4"}, false);
        m.SetItemIndex("ComboBox18", 0);
        m.SetEnabled({"ComboBox18", "ComboBox8", "ComboBox9"}, false);
        m.SelectItem("ComboBox3", "RHF");
        m.SetEnabled("ComboBox3", false);
        m.SetChecked("CheckBox10", false);
        m.SetEnabled({"CheckBox10", "ComboBox33"}, false);
        m.SetChecked("CheckBox9", false);
        m.SetEnabled({"CheckBox9", "Button4"}, false);
        m.SetEnabled("ComboBox32", true);
        return;
    }
    m.SetEnabled({"ComboBox23", "ComboBox24", "ComboBox25", "CheckBox3", "CheckBox4", "ComboBox18", "ComboBox8",
                  "ComboBox9", "ComboBox3", "CheckBox10", "ComboBox33", "CheckBox9", "Button4"},
              true);
    // ComboBox32 is left out of the list above because it depends on the basis, by the same rule
    // as in ComboBox8Change.
    if (!SemiEmpirical(f)) {
        m.SetEnabled("ComboBox32", true);
    } else {
        m.SetEnabled("ComboBox32", false);
        m.SelectItem("ComboBox32", "NONE");
    }
}

// ---- Point group, principal axis, charge ----
void RefillOrbitalList(ControlModel& m, std::string_view name, int count) {
    // Has to be a copy taken before SetItems, since the refill can change the selected text.
    const std::string kept = m.Text(name);
    m.SetItems(name, Ascending(0, count - 1));
    if (!m.SelectItem(name, kept)) m.SetItemIndex(name, 0);
}

// With expanded true the counts come from f.WholeAtoms, which the caller must have filled for the
// current group and axis; otherwise they come from the molecule as loaded.
void OrbitalRecount(GamessOptions& f, bool expanded) {
    ControlModel& m = C(f);
    Settings& s = f.env.settings;
    Log& log = f.env.log;
    const std::string charge = m.Text("ComboBox1");
    // FindNumElec below is handed the settings rather than the charge text, so the charge has to
    // be stored first.
    s.icharg = charge;
    int32_t value = 0;
    // Without a whole number there is no electron count, so both lists shrink to 0 and the MCSCF
    // lists stay as they were.
    if (!TryStrToInt(charge, value)) {
        log.Add("*** ICHARG [" + charge + "] is not an integer: the orbital lists hold 0 only. ***");
        m.SetItems("ComboBox29", {"0"});
        m.SetItemIndex("ComboBox29", 0);
        m.SetItems("ComboBox30", {"0"});
        m.SetItemIndex("ComboBox30", 0);
        return;
    }
    const int32_t n = expanded ? FindWholeNumElec(f.WholeAtoms, s, charge, log) : FindNumElec(f.env.mol, s, log);
    const int32_t h = HomoFromElectrons(n);
    RefillOrbitalList(m, "ComboBox29", h);
    const int32_t orbitals = expanded ? FindWholeNumMO(f.WholeAtoms, log) : FindNumMO(f.env.mol, f.env.menu, log);
    // The second list counts from 0 above the occupied orbitals: with h = 5 and 13 orbitals,
    // ComboBox29 holds 0 to 4 and ComboBox30 holds 0 to 7, and the MCSCF refill gets 5 and 8.
    RefillOrbitalList(m, "ComboBox30", orbitals - h);
    RefillMcscfLists(f, n, m.ItemCount("ComboBox29"), m.ItemCount("ComboBox30"));
}

// The axis list is settled first because SymUnique2Whole reads its text: an axis group turns 0
// into 2 and keeps another value, and the remaining groups are forced to 0. C1 needs no expansion
// and is counted from the molecule directly.
void ChangeGroup(GamessOptions& f) {
    ControlModel& m = C(f);
    const std::string group = m.Text("ComboBox27");
    if (IsAxisGroup(group)) {
        if (m.Text("ComboBox28") == "0") m.SelectItem("ComboBox28", "2");
        m.SetEnabled("ComboBox28", true);
    } else {
        m.SelectItem("ComboBox28", "0");
        m.SetEnabled("ComboBox28", false);
    }
    const bool expanded = group != "C1";
    if (expanded) SymUnique2Whole(f.env.mol, group, m.Text("ComboBox28"), f.WholeAtoms);
    OrbitalRecount(f, expanded);
}

// Expands without testing for C1, because ChangeGroup enables ComboBox28 only for axis groups.
void ChangeNaxis(GamessOptions& f) {
    ControlModel& m = C(f);
    SymUnique2Whole(f.env.mol, m.Text("ComboBox27"), m.Text("ComboBox28"), f.WholeAtoms);
    OrbitalRecount(f, true);
}

// A half-typed charge such as "-" is stored but does not trigger a recount, so the lists keep
// their items while the user types. 999999 stands for "not a number" here. The atoms expanded at
// the last group or axis change are used again, as the charge does not alter them.
void ComboBox1Change(GamessOptions& f) {
    ControlModel& m = C(f);
    f.env.settings.icharg = m.Text("ComboBox1");
    if (StrToIntDef(m.Text("ComboBox1"), 999999) == 999999) return;
    OrbitalRecount(f, m.Text("ComboBox27") != "C1");
}

// ---- Window width and run mode ----
void CheckBox12Click(GamessOptions& f) {
    f.Width = static_cast<int>(C(f).Checked("CheckBox12") ? Round(f.Width / 0.73) : Round(f.Width * 0.73));
}

// While the box is checked neither run mode is selected and Button1 only prepares the files.
// Clearing it always returns to RadioButton1, whichever was selected before. In the Mac mode the
// click has no effect.
void CheckBox13Click(GamessOptions& f) {
    if (f.env.settings.WineskinApp) return;
    ControlModel& m = C(f);
    if (m.Checked("CheckBox13")) {
        m.SetChecked("RadioButton1", false);
        m.SetChecked("RadioButton2", false);
        m.SetEnabled({"RadioButton1", "RadioButton2"}, false);
        m.SetText("Button1", "Make Input / Script");
    } else {
        m.SetChecked("RadioButton1", true);
        m.SetChecked("RadioButton2", false);
        m.SetEnabled({"RadioButton1", "RadioButton2"}, true);
        m.SetText("Button1", "Execute Calculation");
    }
}

// ---- Frozen-atom list ----
void Button7Click(GamessOptions& f) {
    f.env.session.IfreezList.Clear();
    C(f).SetChecked("CheckBox6", false);
    C(f).SetItems("Memo1", {});
}

void Button10Click(GamessOptions& f) {
    ControlModel& m = C(f);
    const std::vector<std::string> frozen = m["Memo1"].Items;
    if (frozen.empty()) return;
    // A line names an atom by its number, blanks around it allowed; other lines name none.
    const int32_t atoms = std::max(f.env.mol.MaxAtmNum, 0);
    // One extra element lets atom numbers from 1 index directly; element 0 is unused.
    std::vector<bool> named(static_cast<size_t>(atoms) + 1, false);
    for (const std::string& line : frozen) {
        int32_t serial = 0;
        if (TryStrToInt(Trim(line), serial) && serial >= 1 && serial <= atoms) named[static_cast<size_t>(serial)] = true;
    }
    std::vector<std::string> others;
    for (int32_t serial = 1; serial <= atoms; ++serial)
        if (!named[static_cast<size_t>(serial)]) others.push_back(IntToStr(serial));
    m.SetItems("Memo1", others);
}

// ---- Base name ----
bool Edit7Exit(GamessOptions& f) {
    ControlModel& m = C(f);
    const std::string name = m.Text("Edit7");
    if (name.empty() || IsSafeBaseName(name)) {
        f.AcceptedBaseName = name;
        return true;
    }
    f.env.prompts.Message("\"" + name + "\" cannot be a base file name." + kCrLf + kBaseNameRule);
    m.SetText("Edit7", f.AcceptedBaseName);
    // The remembered name is tested as well, because it may have been set elsewhere without
    // passing this check.
    return f.AcceptedBaseName.empty() || IsSafeBaseName(f.AcceptedBaseName);
}

// ---- Binding ----
void BindGamessOptionRules(GamessOptions& f) {
    ControlModel& m = f.Controls;
    auto bind = [&f](void (*rule)(GamessOptions&)) { return [&f, rule] { rule(f); }; };
    m.OnChange("ComboBox1", bind(ComboBox1Change));
    m.OnChange("ComboBox2", bind(ComboBox2Change));
    m.OnChange("ComboBox3", bind(ComboBox3Change));
    m.OnChange("ComboBox4", bind(ComboBox4Change));
    m.OnChange("ComboBox8", bind(ComboBox8Change));
    m.OnChange("ComboBox14", bind(ComboBox14Change));
    m.OnChange("ComboBox15", bind(ComboBox15Change));
    m.OnChange("ComboBox16", bind(ComboBox16Change));
    m.OnChange("ComboBox19", bind(ComboBox19Change));
    m.OnChange("ComboBox22", bind(ComboBox22Change));
    m.OnChange("ComboBox27", bind(ChangeGroup));
    m.OnChange("ComboBox28", bind(ChangeNaxis));
    m.OnChange("ComboBox35", bind(DFTBreset));
    m.OnClick("CheckBox1", bind(CheckBox1Click));
    m.OnClick("CheckBox2", bind(CheckBox2Click));
    m.OnClick("CheckBox6", bind(CheckBox6Click));
    m.OnClick("CheckBox8", bind(CheckBox8Click));
    m.OnClick("CheckBox9", bind(CheckBox9Click));
    m.OnClick("CheckBox10", bind(CheckBox10Click));
    m.OnClick("CheckBox12", bind(CheckBox12Click));
    m.OnClick("CheckBox13", bind(CheckBox13Click));
    // The companion is looked up at the time of the click, so it may be assigned after the
    // binding; Companion ignores one that is still empty.
    m.OnClick("Button1", [&f] { Companion(f.env.Execute); });
    m.OnClick("Button2", [&f] { Button2Click(f); });
    m.OnClick("Button3", [&f] { Button3Click(f); });
    m.OnClick("Button4", [&f] { Companion(f.env.ShowMCSCFOptions); });
    m.OnClick("Button5", [&f] { Companion(f.env.PesScan); });
    m.OnClick("Button6", [&f] { Companion(f.env.PreviewInput); });
    m.OnClick("Button7", bind(Button7Click));
    m.OnClick("Button8", [&f] { Button8Click(f); });
    m.OnClick("Button9", [&f] { Companion(f.env.MonitorEnergy); });
    m.OnClick("Button10", bind(Button10Click));
}

}  // namespace vexel
