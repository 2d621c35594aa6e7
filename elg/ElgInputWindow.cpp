/*
 * Sets up the elongation input window as a model of named controls: AddControls gives them their
 * starting state, then the constructor binds them to the step functions. Every step gets the
 * window itself and works on its Lists and env, so what one step leaves there is what the next one
 * finds. The step buttons start disabled, and the way in is Button1, "Reset and Initialize".
 * ElgAtomsRenumbered brings the window back to that point when the atom numbers its lists hold
 * have changed.
 */
#include "elg/ElgInputWindow.h"

#include "elg/ElgAutomaticCuts.h"
#include "elg/ElgDefinitionFile.h"
#include "elg/ElgFragmentationEngine.h"
#include "elg/ElgInputWriter.h"
#include "jobs/CompanionControls.h"
#include "platform/Paths.h"

namespace vexel {

// Button1 and Button13 are left out on purpose of the list's use: with every step off, the user
// can still reset or cancel. The extern declaration in the header gives this constant external
// linkage; a const at namespace scope would otherwise be private to its source.
const std::vector<std::string> kElgStepControls = {"Button7", "Button8", "Button9",  "Button10", "Button2", "Button3",
                                                   "Button4", "Button11", "Button12", "Button5",  "Button6"};

const char* const kSerialNumberingReminder =
    "Be sure to click \"Find Unit Member\" button \r\nto assign corresponding atom pairs";
const char* const kReassignReminder = "Be sure to click \"Reassign Atom #\" button";

namespace {

using controls::Box;
using controls::Button;
using controls::Edit;
using controls::Label;
using controls::List;
using controls::Numbers;
using controls::NumbersDown;

// An editable list that shows a text with no item chosen.
ControlState Shown(std::vector<std::string> items, const std::string& text) {
    ControlState c = List(std::move(items), text);
    // Whoever reads ItemIndex gets -1 here even when the text equals an item: ComboBox1 shows "3",
    // but no item counts as selected until the user picks one.
    c.ItemIndex = -1;
    return c;
}

void AddControls(ControlModel& m) {
    // Steps and fractioning points.
    m.Add("Button1", Button("Reset and Initialize"));
    // The steps start disabled because they need the domains that "Reset and Initialize" finds.
    m.Add("Button7", Button("Peptide", false));
    m.Add("Button8", Button("Nucleotide", false));
    m.Add("Button9", Button("Saccharide", false));
    m.Add("Button10", Button("Skip", false));
    m.Add("Edit1", Edit(""));
    m.Add("Edit2", Edit(""));
    m.Add("Button2", Button("Define", false));
    m.Add("Button3", Button("Undefine", false));
    m.Add("Button4", Button("Exchange", false));
    m.Add("Button11", Button("Load Def File", false));
    m.Add("Button12", Button("Save As Def File", false));
    m.Add("Button5", Button("Find Unit Member", false));
    m.Add("Label23", Label("Unit member can be checked with Local Structure Viewers at FMO menu", false));
    m.Add("Button6", Button("Make ELG Input", false));
    m.Add("Button13", Button("Cancel"));
    // Options of the fractioning-point steps.
    m.Add("CheckBox12", Box("Conventional Peptide"));
    m.Add("CheckBox3", Box("1-Letter Code for Amino Acid"));
    m.Add("CheckBox4", Box("Conventional Nucleotide"));
    m.Add("CheckBox5", Box("Break Nucleobase"));
    m.Add("CheckBox6", Box("Detach at N-Terminus", true));
    // Starts unchecked and disabled to agree with RadioGroup1 at index 0. The rule that couples
    // the two is bound later and runs on a change, so it does not set this first state.
    m.Add("CheckBox7", Box("Combine GLY to the neighbor", false, false));
    m.Add("CheckBox8", Box("Break S-S"));
    // The index is one below the unit size: index 0 stands for "1", index 5 for "6".
    m.Add("RadioGroup1", controls::RadioGroup(Numbers(1, 6), 0));
    m.Add("CheckBox9", Box("Allow Contiguous FP"));
    m.Add("CheckBox10", Box("Make Atom Numbering in Each Unit Serial"));
    // The input options.
    m.Add("ComboBox2", List(Numbers(-10, 10), "0"));
    m.Add("ComboBox3", List(Numbers(1, 5), "1"));
    m.Add("ComboBox4", List({"NONE"}, "NONE"));
    m.Add("ComboBox12", List({"RHF"}, "RHF"));
    m.Add("ComboBox13", List({"ENERGY", "OPTIMIZE", "HESSIAN"}, "ENERGY"));
    m.Add("ComboBox14", List({"50", "100", "200"}, "100"));
    m.Add("ComboBox5", List(NumbersDown(9, 2), "4"));
    m.Add("ComboBox6", List({"50", "100", "200", "300"}, "100"));
    m.Add("ComboBox7", List({"STO", "N21", "N31", "N311"}, "N31"));
    m.Add("ComboBox11", List(Numbers(2, 6), "6"));
    m.Add("ComboBox8", List(Numbers(0, 3), "1"));
    m.Add("ComboBox9", List(Numbers(0, 3), "0"));
    m.Add("ComboBox10", List({"0", "1"}, "0"));
    m.Add("CheckBox1", Box("DIFFSP"));
    m.Add("CheckBox2", Box("DIFFS"));
    m.Add("ComboBox16", List(NumbersDown(10, 5), "8"));
    m.Add("Edit4", Edit("100000000"));
    m.Add("ComboBox15", List(Numbers(0, 3), "3"));
    m.Add("ComboBox17", List(Numbers(1, 5), "1"));
    m.Add("CheckBox13", Box("LDOS"));
    m.Add("ComboBox1", Shown(Numbers(1, 10), "3"));
    m.Add("ComboBox18", Shown(Numbers(1, 20), ""));
    m.Add("ComboBox19", Shown(Numbers(1, 20), ""));
    m.Add("CheckBox11", Box("Z-Matrix"));
    m.Add("Edit3", Edit(""));
}

}  // namespace

ElgWindow::ElgWindow(ElgWindowEnv e) : env(std::move(e)) {
    ControlModel& m = Controls;
    // The controls come first, since the handlers below find them by name.
    AddControls(m);
    m.SetText("Edit3", "ELG: " + ExtractFileName(env.frag.mol.CurrentFileName));
    // Unit size 1 has no neighbour to combine a glycine with.
    m.OnChange("RadioGroup1", [this] {
        ControlModel& c = Controls;
        if (c.ItemIndex("RadioGroup1") == 0) {
            c.SetChecked("CheckBox7", false);
            c.SetEnabled("CheckBox7", false);
        } else {
            c.SetEnabled("CheckBox7", true);
        }
    });
    // The engine reads the flag in Lists, not the box. Both start out false, so they agree before
    // the first click.
    m.OnClick("CheckBox9", [this] { Lists.AllowContiguousFP = Controls.Checked("CheckBox9"); });
    // "Make Atom Numbering in Each Unit Serial" opens the renumbering window, unless one is open
    // already (also when the renumbering window's own opening checked the box), and closes it.
    m.OnClick("CheckBox10", [this] {
        // The session's callbacks may be empty, so each is tested before its call. ShowForm63
        // returns true when this click opened the window; if it was open already, the reminder is
        // not shown again.
        SessionState& s = env.frag.session;
        if (!Controls.Checked("CheckBox10")) {
            if (s.CloseForm63) s.CloseForm63();
        } else if (s.ShowForm63 && s.ShowForm63()) {
            env.prompts.Message(kSerialNumberingReminder);
        }
    });
    // The handlers keep the address of this window, so it must not move while they are bound. That
    // is why its copying is deleted and ElgWindows holds it by pointer.
    m.OnClick("Button1", [this] { ElgInitStep(*this); });
    m.OnClick("Button10", [this] { ElgSkip(*this); });
    m.OnClick("Button2", [this] { ElgManualPoint(*this, ElgPointCommand::Define); });
    m.OnClick("Button3", [this] { ElgManualPoint(*this, ElgPointCommand::Undefine); });
    m.OnClick("Button4", [this] { ElgManualPoint(*this, ElgPointCommand::Exchange); });
    m.OnClick("Button5", [this] { ElgFindUnitMember(*this); });
    m.OnClick("Button6", [this] { MakeElgInput(*this, env.settings); });
    // The result is dropped: while "Find Unit Member" runs the close is refused, and the click has
    // no effect.
    m.OnClick("Button13", [this] { ElgFormClose(*this); });
    m.OnClick("Button7", [this] { ElgPeptide(*this); });
    m.OnClick("Button8", [this] { ElgNucleotide(*this); });
    m.OnClick("Button9", [this] { ElgSaccharide(*this); });
    m.OnClick("Button11", [this] { ElgLoadDefFile(*this); });
    m.OnClick("Button12", [this] { ElgSaveDefFile(*this); });
}

void ElgAtomsRenumbered(ElgWindow& w) {
    // A closed window can still be held by ElgWindows, whose Open tests the same flag; it must not
    // bother the user with a message.
    if (w.Closed) return;
    ControlModel& m = w.Controls;
    // "Define" .. "Save As Def File": the units named the old numbers.
    for (const std::string& c : kElgStepControls) m.SetEnabled(c, false);
    // Unchecking runs the CheckBox10 rule, which closes the renumbering window through
    // CloseForm63. The message comes last, when the controls already show the new state.
    m.SetChecked("CheckBox10", false);
    w.env.prompts.Message(
        "Atom numbers were reassigned so that\r\natom numbering in each unit was serial.\r\n\r\nPlease reset and "
        "initialize again.");
}

}  // namespace vexel
