// The rules of the window's own controls, and the binding of every rule to its control.
#include "fmo/FmoOptionRules.h"

#include "fmo/FmoCommands.h"
#include "fmo/FmoInputWriter.h"
#include "fmo/FmoRuleTerms.h"
#include "platform/Text.h"

namespace vexel {

using namespace fmo_rules;

void CheckBox1Click(FmoPanel& p) { p.Width = Checked(p, "CheckBox1") ? p.env.place.WideWidth : p.env.place.NarrowWidth; }

void CheckBox10Click(FmoPanel& p) {
    p.ExpertMode = Checked(p, "CheckBox10");
    p.Height = p.Version.ExpertHeight && p.ExpertMode ? p.env.place.ExpertHeight : p.env.place.Height;
    // The non-bonded group lies below the normal height: there in expert mode only.
    if (p.Version.ExpertHeight)
        for (const char* b : {"Button16", "Button17", "Button18", "Button19"}) C(p).SetVisible(b, p.ExpertMode);
    Enable(p, {"Button24", "Button22", "Button23", "ComboBox19"}, p.ExpertMode);
}

void RadioGroup2Click(FmoPanel& p) {
    if (C(p).ItemIndex("RadioGroup2") == 0) {
        Check(p, "CheckBox16", false);
        Enable(p, "CheckBox16", false);
    } else {
        Enable(p, "CheckBox16", true);
    }
}

void RadioGroup4Click(FmoPanel& p) {
    if (RadioIs(p, "RadioGroup4", "Atoms")) p.env.frag.FPPickAtoms = true;
    else if (RadioIs(p, "RadioGroup4", "Bond")) p.env.frag.FPPickAtoms = false;
}

void RadioGroup5Click(FmoPanel& p) {
    // 1. Diffuse functions on heavy atoms need AFO, unless auxiliary polarization is chosen.
    // The 4.1 panel has no diffuse-function boxes: its rule is steps 2 and 3 alone.
    if (C(p).Has("ComboBox28") &&
        (IsAny(p, "ComboBox28", {"Heavy Atoms", "All Atoms"}) || IsAny(p, "ComboBox33", {"Heavy Atoms", "All Atoms"})))
        ChooseRadio(p, "RadioGroup5", C(p).Has("CheckBox24") && Checked(p, "CheckBox24") ? "HOP" : "AFO");
    // 2., 3.
    if (RadioIs(p, "RadioGroup5", "AFO")) {
        Enable(p, "RadioGroup6", true);
        Check(p, "CheckBox2", false);
        Enable(p, "CheckBox2", false);
        Check(p, "CheckBox10", true);
    } else if (RadioIs(p, "RadioGroup5", "HOP")) {
        Enable(p, "RadioGroup6", false);
        Enable(p, "CheckBox2", true);
        Check(p, "CheckBox10", false);
    }
}

void FormResize(FmoPanel& p, int width, int height) {
    const bool shown = Checked(p, "CheckBox1");
    if (p.Version.ExpertHeight) {
        // Always written, in place of this panel's size line before it (never of another line).
        const std::string key = std::string("FMO Control Panel       ") + p.Version.KeyPrefix;
        const std::string line = key + (shown ? "W2 : " : "W1 : ") + IntToStr(width) + "        " + p.Version.KeyPrefix +
                                 (Checked(p, "CheckBox10") ? "H2 : " : "H1 : ") + IntToStr(height);
        const auto& entries = p.env.log.Entries();
        if (!entries.empty() && entries.back().starts_with(key)) p.env.log.ReplaceLast(line);
        else p.env.log.Add(line);
    } else if (p.env.menu.Verbose1.Checked) {
        const std::string key = p.Version.KeyPrefix;
        p.env.log.Add("FMO Control Panel       " + key + (shown ? "W2 : " : "W1 : ") + IntToStr(width) + "        " +
                      key + "H : " + IntToStr(height));
    }
    p.Width = width;
    p.Height = height;
    if (shown) p.PanelWideWidth = width;
    else p.PanelNarrowWidth = width;
}

namespace {

// The opened panel always has its engine (and its input writer, Button8); a panel a test builds
// without them runs nothing.
void RunFragmentation(FmoPanel& p, FragmentationCommand command) {
    if (p.env.engine) p.env.engine->Run(p, command);
}

// Binds the rules of the options column: the rules every level shares, then the level's own.
// The 5.3 and 5.4 panels have their own RUNTYP and n-Body rules, run the DFTB compatibility
// check alone on "DFTB", and have no rule for the Cube, AP, Hessian, Output, Mulliken, PA,
// Segmentation, SA, PBC and Screening controls (the shared rules leave out the steps of
// controls those panels lack).
void BindInputOptionRules(FmoPanel& p) {
    // The 4.1 panel has a rule set of its own (its method boxes differ from every 5.x level).
    if (p.Version.Generation == FmoGeneration::Fmo41) return BindInputOptionRules41(p);
    ControlModel& m = p.Controls;
    auto change = [&](const char* name, void (*rule)(FmoPanel&)) { m.OnChange(name, [&p, rule] { rule(p); }); };
    auto click = [&](const char* name, void (*rule)(FmoPanel&)) { m.OnClick(name, [&p, rule] { rule(p); }); };
    // Run type and methods
    click("RadioGroup3", RadioGroup3Click);
    click("CheckBox20", CheckBox20Click);
    change("ComboBox7", ComboBox7Change);
    change("ComboBox4", ComboBox4Change);
    change("ComboBox13", ComboBox13Change);
    change("ComboBox5", ComboBox5Change);
    change("ComboBox14", ComboBox14Change);
    change("ComboBox28", ComboBox28Change);
    change("ComboBox33", ComboBox33Change);
    change("ComboBox15", ComboBox15Change);
    change("ComboBox16", ComboBox16Change);
    change("ComboBox21", ComboBox21Change);
    change("ComboBox23", ComboBox23Change);
    change("ComboBox18", ComboBox18Change);
    change("ComboBox22", ComboBox22Change);
    change("ComboBox24", ComboBox24Change);
    // Solvent, accuracy and analyses
    click("CheckBox8", CheckBox8Click);
    change("ComboBox2", ComboBox2Change);
    change("ComboBox10", ComboBox10Change);
    change("ComboBox32", ComboBox32Change);
    click("CheckBox17", CheckBox17Click);
    change("ComboBox25", ComboBox25Change);
    change("ComboBox26", ComboBox26Change);
    change("ComboBox27", ComboBox27Change);
    click("CheckBox2", CheckBox2Click);
    if (p.Version.Generation != FmoGeneration::Fmo55) {  // 5.3 and 5.4
        change("ComboBox3", ComboBox3Change54);
        change("ComboBox34", CheckDFTBCompatibility);
        click("RadioGroup1", RadioGroup1Click54);
        return;
    }
    change("ComboBox3", ComboBox3Change);
    change("ComboBox38", ComboBox38Change);
    change("ComboBox39", ComboBox39Change);
    change("ComboBox41", ComboBox41Change);
    change("ComboBox42", ComboBox42Change);
    change("ComboBox43", ComboBox43Change);
    change("ComboBox44", ComboBox44Change);
    click("CheckBox24", CheckBox24Click);
    change("ComboBox34", ComboBox34Change);
    change("ComboBox36", ComboBox36Change);
    click("RadioGroup1", RadioGroup1Click);
    click("CheckBox3", CheckBox3Click);
    click("CheckBox23", CheckBox23Click);
    change("ComboBox40", ComboBox40Change);
    click("CheckBox26", CheckBox26Click);
    click("CheckBox28", CheckBox28Click);
}

}  // namespace

void BindFmoPanelRules(FmoPanel& p) {
    ControlModel& m = p.Controls;
    auto click = [&](const char* name, void (*rule)(FmoPanel&)) { m.OnClick(name, [&p, rule] { rule(p); }); };
    BindInputOptionRules(p);
    // The window's own controls
    click("CheckBox1", CheckBox1Click);
    click("CheckBox10", CheckBox10Click);
    click("RadioGroup2", RadioGroup2Click);
    click("RadioGroup4", RadioGroup4Click);
    click("RadioGroup5", RadioGroup5Click);
    // The fragmentation, the input and the EFP waters
    for (const FragmentationButton& b : FragmentationButtons()) {
        const FragmentationCommand command = b.Command;
        m.OnClick(b.Button, [&p, command] { RunFragmentation(p, command); });
    }
    m.OnClick("Button2", [&p] { FormClose(p); });
    m.OnClick("Button8", [&p] {
        if (p.env.MakeFMOInput) p.env.MakeFMOInput(p);
    });
    m.OnClick("Button21", [&p] { LoadWaterForEfp(p); });
}

}  // namespace vexel
