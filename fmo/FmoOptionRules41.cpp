// The option rules of the FMO 4.1 panel: its wave-function boxes hold "RHF", "DFT" and "MP2", so
// the method rules of 5.x do not fit it. " Fragment Size ", the PCM switches and the large-model
// question of " Optimization Method " are the shared ones.
#include "fmo/FmoOptionRules.h"

#include "fmo/FmoRuleTerms.h"

namespace vexel {

using namespace fmo_rules;

namespace {

bool Item(const FmoPanel& p, const char* name, int item) { return p.Controls.ItemIndex(name) == item; }
bool Energy(const FmoPanel& p) { return Item(p, "ComboBox3", 0); }
bool Dft(const FmoPanel& p, const char* box) { return Item(p, box, 1); }
bool Mp2(const FmoPanel& p, const char* box) { return Item(p, box, 2); }
bool TwoBody(const FmoPanel& p) { return Item(p, "RadioGroup1", 0); }
bool Hop(const FmoPanel& p) { return Item(p, "RadioGroup5", 0); }
bool TwoLayers(FmoPanel& p) { return p.fmo().FMO_TwoLayer; }

// MP2 throughout (both layers when there are two) has its own dispersion: none.
void DispersionRule(FmoPanel& p) {
    const bool mp2 = TwoLayers(p) ? Mp2(p, "ComboBox4") && Mp2(p, "ComboBox13") : Mp2(p, "ComboBox4");
    if (mp2) C(p).SetItemIndex("ComboBox18", 0);
}

// "Use PCM" by the wave function of one layer.
void PcmByWaveFunction(FmoPanel& p, const char* box) {
    if (!Dft(p, box) && !Mp2(p, box)) {
        Check(p, "CheckBox8", false);
        Enable(p, "CheckBox8", true);
    } else if (!Energy(p)) {
        Check(p, "CheckBox8", false);
        Enable(p, "CheckBox8", false);
    }
}

// The wave-function rule of one layer; `other` is the other layer's box.
void WaveFunctionRule(FmoPanel& p, const char* box, const char* other, const char* functional) {
    if (Dft(p, box)) {
        Check(p, "CheckBox2", false);
        Enable(p, "CheckBox2", false);
        Enable(p, {functional, "ComboBox17", "CheckBox13"}, true);
    } else {
        if (!TwoLayers(p) && Energy(p) && TwoBody(p) && !Dft(p, other) && Hop(p)) Enable(p, "CheckBox2", true);
        Enable(p, functional, false);
        if (!Dft(p, other)) Enable(p, {"ComboBox17", "CheckBox13"}, false);
    }
    DispersionRule(p);
    PcmByWaveFunction(p, box);
}

void RadioGroup1Click41(FmoPanel& p) {
    if (Item(p, "RadioGroup1", 0)) {
        if (!TwoLayers(p) && Energy(p) && !Dft(p, "ComboBox4") && Hop(p)) {
            Enable(p, "ComboBox6", false);
            Enable(p, "CheckBox2", true);
        }
    } else if (Item(p, "RadioGroup1", 1)) {
        Enable(p, "ComboBox6", true);
        Check(p, "CheckBox2", false);
        Enable(p, "CheckBox2", false);
    }
}

void ComboBox3Change41(FmoPanel& p) {
    Enable(p, "RadioGroup3", Item(p, "ComboBox3", 2));
    if (!Energy(p)) {
        Enable(p, "CheckBox2", false);
        Check(p, "CheckBox2", false);
        C(p).SetItemIndex("ComboBox7", 0);
    } else if (!TwoLayers(p) && !Dft(p, "ComboBox4") && TwoBody(p) && Hop(p)) {
        Enable(p, "CheckBox2", true);
    }
    if (!Energy(p) && (Dft(p, "ComboBox4") || Mp2(p, "ComboBox4"))) {
        Enable(p, "CheckBox8", false);
        Check(p, "CheckBox8", false);
        DisablePCM(p);
    } else {
        Enable(p, "CheckBox8", true);
        Check(p, "CheckBox8", false);
    }
}

void CheckBox2Click41(FmoPanel& p) {
    if (Checked(p, "CheckBox2")) {
        DisablePCM(p);
        Enable(p, "CheckBox8", false);
        Check(p, "CheckBox8", false);
    } else {
        Enable(p, "CheckBox8", true);
        Check(p, "CheckBox8", false);
    }
}

void CheckBox8Click41(FmoPanel& p) {
    if (Checked(p, "CheckBox8")) {
        EnablePCM(p);
        if (!Energy(p)) {
            C(p).SetItemIndex("ComboBox4", 0);
            C(p).SetItemIndex("ComboBox13", 0);
        }
    } else {
        DisablePCM(p);
    }
}

// STO-3G (or no basis) has no diffuse functions on carboxylates; the basis changed last decides.
void BasisRule41(FmoPanel& p, const char* box) {
    const int item = p.Controls.ItemIndex(box);
    const bool diffuse = item > 0;
    Check(p, "CheckBox17", diffuse);
    Enable(p, "CheckBox17", diffuse);
}

void ComboBox7Change41(FmoPanel& p) {
    if (!Energy(p)) C(p).SetItemIndex("ComboBox7", 0);
}

}  // namespace

void BindInputOptionRules41(FmoPanel& p) {
    ControlModel& m = p.Controls;
    auto change = [&](const char* name, void (*rule)(FmoPanel&)) { m.OnChange(name, [&p, rule] { rule(p); }); };
    auto click = [&](const char* name, void (*rule)(FmoPanel&)) { m.OnClick(name, [&p, rule] { rule(p); }); };
    click("RadioGroup1", RadioGroup1Click41);
    change("ComboBox3", ComboBox3Change41);
    click("RadioGroup3", RadioGroup3Click);
    click("CheckBox2", CheckBox2Click41);
    change("ComboBox4", [](FmoPanel& q) { WaveFunctionRule(q, "ComboBox4", "ComboBox13", "ComboBox15"); });
    change("ComboBox13", [](FmoPanel& q) { WaveFunctionRule(q, "ComboBox13", "ComboBox4", "ComboBox16"); });
    click("CheckBox8", CheckBox8Click41);
    change("ComboBox5", [](FmoPanel& q) { BasisRule41(q, "ComboBox5"); });
    change("ComboBox14", [](FmoPanel& q) { BasisRule41(q, "ComboBox14"); });
    change("ComboBox7", ComboBox7Change41);
    change("ComboBox18", DispersionRule);
    // " Fragment Size " (RadioGroup2) is bound with the window's own controls. CheckBox17 is the
    // carboxylate box here, not EFMO: no rule of its own.
}

}  // namespace vexel
