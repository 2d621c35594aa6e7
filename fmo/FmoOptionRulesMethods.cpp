// The rules of the run type, wave function, basis sets, auxiliary polarization, DFTB, DFT,
// correlation, dispersion and excitation controls, and the sub-rules they share.
#include "fmo/FmoOptionRules.h"
#include "fmo/FmoRuleTerms.h"
#include "platform/Text.h"

namespace vexel {

using namespace fmo_rules;

namespace {

bool HeavyOrAllAtoms(const FmoPanel& p, const char* diffuse) {
    return IsAny(p, diffuse, {"Heavy Atoms", "All Atoms"});
}

// Reads ComboBox21 alone, the main layer's correlation box. ComboBox23 is tested separately in
// ComboBox23Change, whose list stops at CCSD(T), so a method added here has to be considered there
// as well.
bool CoupledClusters(const FmoPanel& p) { return IsAny(p, "ComboBox21", {"CCSD", "CCSD(T)", "CR-CC(2,3)"}); }

void ShowGradientMessage(FmoPanel& p) {
    p.env.prompts.Message(
        Lines({"Gradient is not available", "for conventional peptide fragmentation or NDUALB = 8 (APC)."}));
}

// The optimisation method and frozen domain go with OPTIMIZE and FMOHESS only.
void OptimizationControls(FmoPanel& p) {
    if (RunIs(p, "OPTIMIZE") || RunIs(p, "FMOHESS")) {
        Enable(p, {"RadioGroup3", "CheckBox20"}, true);
    } else {
        // The two controls are left differently: RadioGroup3 is only greyed and keeps its choice,
        // while CheckBox20 is also cleared, so no greyed tick stays behind.
        Enable(p, "RadioGroup3", false);
        Check(p, "CheckBox20", false);
        Enable(p, "CheckBox20", false);
    }
}

// The steps of every RUNTYP rule after its own: PCM by the method, the MD controls, and what
// FMOHESS cannot go with.
void RunTypeMethodSteps(FmoPanel& p) {
    // Outside ENERGY, a functional or a correlation method in the main layer takes away CheckBox8
    // and the PCM controls. Both branches clear the tick, so a change of run type drops it even
    // when the box stays available.
    if (!RunIs(p, "ENERGY") && (!IsNone(p, "ComboBox15") || !IsNone(p, "ComboBox21"))) {
        Enable(p, "CheckBox8", false);
        Check(p, "CheckBox8", false);
        DisablePCM(p);
    } else {
        Enable(p, "CheckBox8", true);
        Check(p, "CheckBox8", false);
    }
    Enable(p, {"ComboBox31", "Edit5", "Edit10", "Edit11"}, RunIs(p, "MD"));
    if (RunIs(p, "FMOHESS")) {
        Check(p, "CheckBox17", false);
        Enable(p, "CheckBox17", false);
        // The run type wins here: MCSCF, correlation and excitation are put back so that FMOHESS
        // can stay. The rules of those boxes settle the same clash the other way, by sending the
        // run type to ENERGY, so the setting changed last is the one kept.
        if (Is(p, "ComboBox4", "MCSCF")) Choose(p, "ComboBox4", "RHF");
        if (!IsNone(p, "ComboBox21")) Choose(p, "ComboBox21", "None");
        if (!IsNone(p, "ComboBox22")) Choose(p, "ComboBox22", "None");
        if (!Is(p, "ComboBox10", "PCM<1>")) Choose(p, "ComboBox10", "PCM<1>");
    } else {
        // The box becomes available again, but a tick that FMOHESS removed is not restored.
        Enable(p, "CheckBox17", true);
    }
}

}  // namespace

// ---- Shared sub-rules ----

void LatticeOptRule(FmoPanel& p) {
    // With another run type the rule returns without touching CheckBox27, so it does not withdraw
    // the box; ComboBox34Change does that by disabling it.
    if (!RunIs(p, "OPTIMIZE") || OlderThan55(p)) return;  // no lattice optimisation before 5.5
    if (RadioIs(p, "RadioGroup3", "Conjugate Gradient") || RadioIs(p, "RadioGroup3", "Simple Hessian Update"))
        Enable(p, "CheckBox27", true);
    else if (RadioIs(p, "RadioGroup3", "GAMESS Standard Optimizer"))
        Enable(p, "CheckBox27", !p.StandardOptimizerAllowed);
}

// Needs RHF and no excitation in the boxes of both layers, and CheckBox8 off. It can only enable:
// when a condition fails the box stays as it was, and ScftypRule and ExcitationRule withdraw it
// themselves instead of calling this.
void EFMOOffer(FmoPanel& p) {
    if (Is(p, "ComboBox4", "RHF") && Is(p, "ComboBox13", "RHF") && IsNone(p, "ComboBox22") && IsNone(p, "ComboBox24") &&
        !Checked(p, "CheckBox8"))
        Enable(p, "CheckBox17", true);
}

// The argument is the functional box that may still hold a choice. A rule that has just cleared
// one layer passes the other layer's box, so the grid controls stay on while that layer still uses
// DFT: ComboBox21Change clears ComboBox15 and asks about ComboBox16.
void DFTGridFollowUp(FmoPanel& p, const char* dft) {
    const bool none = IsNone(p, dft);
    Enable(p, "ComboBox17", !none);
    Check(p, "CheckBox13", !none);
    Enable(p, "CheckBox13", !none);
}

// There are three outcomes for CheckBox8. With DFT, MP2 or SCS-MP2 it is left alone for ENERGY,
// and cleared and greyed for other run types. With any other method it is offered but cleared, so
// an earlier tick is lost.
void PCMByMethod(FmoPanel& p, const char* dft, const char* correlation) {
    if (!IsNone(p, dft) || IsAny(p, correlation, {"MP2", "SCS-MP2"})) {
        if (!RunIs(p, "ENERGY")) {
            Check(p, "CheckBox8", false);
            Enable(p, "CheckBox8", false);
        }
    } else {
        Check(p, "CheckBox8", false);
        Enable(p, "CheckBox8", true);
    }
}

// Three shared settings move as one set: Heavy Atoms or All Atoms gives Screened Charge, 3 and
// AFO, and other choices give Standard, 2 and HOP. Changing one of them alone here would break the
// set.
void DiffuseCoupling(FmoPanel& p, const char* diffuse) {
    if (HeavyOrAllAtoms(p, diffuse)) {
        Choose(p, "ComboBox25", "Screened Charge");
        ChooseRadio(p, "RadioGroup1", "3");
        ChooseRadio(p, "RadioGroup5", "AFO");
    } else {
        Choose(p, "ComboBox25", "Standard");
        ChooseRadio(p, "RadioGroup1", "2");
        ChooseRadio(p, "RadioGroup5", "HOP");
    }
}

// Offering the box does not tick it, but losing the condition unticks it. For example, 6-31G**
// with All Atoms offers CheckBox24, and switching to Heavy Atoms clears and greys it.
void APMarkOffer(FmoPanel& p) {
    if (OlderThan55(p)) return;  // no auxiliary polarization before 5.5
    if (IsAny(p, "ComboBox5", {"6-31G**", "cc-pVDZ"}) && Is(p, "ComboBox28", "All Atoms")) {
        Enable(p, "CheckBox24", true);
    } else {
        Check(p, "CheckBox24", false);
        Enable(p, "CheckBox24", false);
    }
}

void EnablePCM(FmoPanel& p) {
    // This list has to match the one in DisablePCM; a control named in only one of them would stay
    // stuck in its last state. The values are kept, as only the enabled state changes.
    Enable(p, {"ComboBox1", "ComboBox2", "ComboBox7", "ComboBox8", "ComboBox9", "ComboBox10", "ComboBox11",
               "ComboBox12", "CheckBox9"},
           true);
}

void DisablePCM(FmoPanel& p) {
    Enable(p, {"ComboBox1", "ComboBox2", "ComboBox7", "ComboBox8", "ComboBox9", "ComboBox10", "ComboBox11",
               "ComboBox12", "CheckBox9"},
           false);
}

// ---- RUNTYP ----

void ComboBox3Change(FmoPanel& p) {
    // Read once at the start, because both refusals below depend on it. Conventional peptide cuts
    // rule out gradients, optimisation and the Hessian, but not MD, which is not tested here.
    const bool conventional = p.fmo().ConventionalPeptideCut;
    // 1. Refusals.
    if ((RunIs(p, "GRADIENT") || RunIs(p, "OPTIMIZE")) && (conventional || Is(p, "ComboBox42", "APC"))) {
        // The refusal comes before the other steps so that their run type tests already see ENERGY
        // and set the dependent controls for it.
        Choose(p, "ComboBox3", "ENERGY");
        ShowGradientMessage(p);
    } else if (RunIs(p, "FMOHESS") && (conventional || IsAny(p, "ComboBox42", {"AP", "APC"}))) {
        // AP stops the Hessian only, while APC also stops GRADIENT and OPTIMIZE. ComboBox42Change
        // applies the same pairs when the polarization box is the one that changes, so both places
        // must agree.
        Choose(p, "ComboBox3", "ENERGY");
        p.env.prompts.Message(Lines({"Hessian (Second Derivative) is not available",
                                     "for conventional peptide fragmentation or NDUALB = 1 or 8 (FMO/AP or APC)."}));
    }
    // 2.
    if (CoupledClusters(p)) Choose(p, "ComboBox3", "ENERGY");
    // 3.
    OptimizationControls(p);
    // 4., 5.
    Enable(p, "ComboBox38", RunIs(p, "FMOHESS"));
    if (RunIs(p, "ENERGY")) Choose(p, "ComboBox39", "normal");
    // 6.
    if (C(p).Enabled("ComboBox36"))
        Choose(p, "ComboBox36", RunIs(p, "ENERGY") || RunIs(p, "GRADIENT") ? "Partial" : "Local");
    // 7.
    if (RunIs(p, "ENERGY") && !IsNone(p, "ComboBox34")) {
        // CheckBox23 needs ENERGY and a DFTB choice together. This covers a change of run type;
        // CheckDFTBCompatibility covers a change of ComboBox34.
        Enable(p, "CheckBox23", true);
    } else {
        Enable(p, "CheckBox23", false);
        Check(p, "CheckBox23", false);
    }
    // 8.
    if (!RunIs(p, "ENERGY")) {
        // CheckBox2 is withdrawn for other run types. With ENERGY it is offered for one layer, a
        // wave function other than ROHF, RadioGroup1 at 2 and RadioGroup5 at HOP; if one of these
        // fails, the box keeps the state other rules gave it.
        Enable(p, "CheckBox2", false);
        Check(p, "CheckBox2", false);
        Choose(p, "ComboBox7", "0");
    } else if (!p.TwoLayers() && !Is(p, "ComboBox4", "ROHF") && RadioIs(p, "RadioGroup1", "2") &&
               RadioIs(p, "RadioGroup5", "HOP")) {
        Enable(p, "CheckBox2", true);
    }
    // 9. to 11.
    RunTypeMethodSteps(p);
    // 12.
    if (Is(p, "ComboBox22", "CIS") || Is(p, "ComboBox24", "CIS")) Choose(p, "ComboBox3", "ENERGY");
    // 13.
    if (RunIs(p, "OPTIMIZE") || RunIs(p, "MD") || (RunIs(p, "FMOHESS") && Is(p, "ComboBox34", "3OB-3-1")))
        Choose(p, "ComboBox26", "Exact");
    // 14.
    if (RunIs(p, "OPTIMIZE")) LatticeOptRule(p);
}

// The 5.3 and 5.4 panels have no amide cut, AP, Hessian, Output, PA, exact-gradient or lattice
// steps. The 5.4 "Screening" goes back to "Local" on every change and is offered for "ENERGY"
// only; 5.3 has no "Screening" and no TDDFT-with-PCM step.
void ComboBox3Change54(FmoPanel& p) {
    // 1.
    if (CoupledClusters(p)) Choose(p, "ComboBox3", "ENERGY");
    // 2.
    OptimizationControls(p);
    // 3.
    if (RunIs(p, "ENERGY")) {
        // The same four conditions as in step 8 of ComboBox3Change; a change to one belongs in the
        // other too.
        if (!p.TwoLayers() && !Is(p, "ComboBox4", "ROHF") && RadioIs(p, "RadioGroup1", "2") &&
            RadioIs(p, "RadioGroup5", "HOP"))
            Enable(p, "CheckBox2", true);
    } else {
        Enable(p, "CheckBox2", false);
        Check(p, "CheckBox2", false);
        Choose(p, "ComboBox7", "0");
    }
    if (Fmo54(p)) {
        Enable(p, "ComboBox36", RunIs(p, "ENERGY"));
        Choose(p, "ComboBox36", "Local");
    }
    // 4. to 6.
    RunTypeMethodSteps(p);
    // 7., 8.
    if (Is(p, "ComboBox22", "CIS") || Is(p, "ComboBox24", "CIS")) Choose(p, "ComboBox3", "ENERGY");
    if (Fmo54(p) && Is(p, "ComboBox22", "TDDFT") && Checked(p, "CheckBox8")) Choose(p, "ComboBox3", "ENERGY");
}

// ---- Optimization method, FMO/FDD, Hessian, Output, ICOMP ----

void RadioGroup3Click(FmoPanel& p) {
    // The two limits are tested separately. With 2500 atoms the question is asked and the advice
    // follows; with 600 there is only the advice; exactly 2000 asks nothing and 500 shows nothing.
    if (RadioIs(p, "RadioGroup3", "GAMESS Standard Optimizer")) {
        const int32_t atoms = p.env.frag.mol.MaxAtmNum;
        if (atoms > 2000) {
            const bool yes = p.env.prompts.Question("Are you sure that GAMESS was compiled with\r\nMXATM larger than " +
                                                    IntToStr(atoms) + " and related parameters?",
                                                    "Yes", "No");
            // The answer is kept on the panel because LatticeOptRule reads it later, also when it
            // is called from another rule. A "No" moves the group to Conjugate Gradient as well.
            p.StandardOptimizerAllowed = yes;
            if (!yes) ChooseRadio(p, "RadioGroup3", "Conjugate Gradient");
        } else {
            p.StandardOptimizerAllowed = true;
        }
        if (atoms > 500)
            p.env.prompts.Message(Lines({"Your molecule has more than 500 atoms.",
                                         "Because of numeric problems in the non-analytic Hessian,",
                                         "it is recommended to use one of the other two optimization methods."}));
    }
    // Has to come last: it reads the radio choice and StandardOptimizerAllowed, and both may have
    // just been changed above.
    LatticeOptRule(p);
}

void CheckBox20Click(FmoPanel& p) {
    if (Checked(p, "CheckBox20")) {
        // Density and Exact are set only when an active fragment is defined. Without one the
        // warning is shown and both boxes keep their values.
        if (!p.fmo().FMO_ActiveFragNum.empty()) {
            Choose(p, "ComboBox25", "Density");
            Choose(p, "ComboBox26", "Exact");
        } else {
            p.env.prompts.Message("WARNING: No Active Fragment is defined.");
        }
    } else {
        // Unticking sets fixed defaults; values chosen before the tick are not remembered.
        Choose(p, "ComboBox25", "Standard");
        Choose(p, "ComboBox26", "Approximate");
    }
}

void ComboBox38Change(FmoPanel& p) {
    // The analytic choice acts for FMOHESS only, while seminumeric also asks for Exact with
    // OPTIMIZE and MD. In other combinations ComboBox26 is not touched.
    if (Is(p, "ComboBox38", "analytic") && RunIs(p, "FMOHESS")) Choose(p, "ComboBox26", "Standard");
    if (Is(p, "ComboBox38", "seminumeric") && (RunIs(p, "OPTIMIZE") || RunIs(p, "MD") || RunIs(p, "FMOHESS")))
        Choose(p, "ComboBox26", "Exact");
}

void ComboBox39Change(FmoPanel& p) {
    // Puts back a choice made under ENERGY. ComboBox3Change does the same on entering ENERGY, so
    // the pair stays consistent from both sides.
    if (RunIs(p, "ENERGY")) Choose(p, "ComboBox39", "normal");
}

void ComboBox7Change(FmoPanel& p) {
    // The counterpart of the reset in the run type rules: a value other than 0 can be held under
    // ENERGY only.
    if (!RunIs(p, "ENERGY")) Choose(p, "ComboBox7", "0");
}

// ---- SCFTYP of either layer ----

namespace {

// One body serves both wave function boxes. The layer argument picks that layer's own functional,
// correlation and excitation boxes, but the remaining controls are shared and named directly, so a
// change in the high layer can also reset settings of the whole panel.
void ScftypRule(FmoPanel& p, const Layer& layer, bool main) {
    const char* scf = layer.Scftyp;
    // 1.
    if (IsAny(p, scf, {"RHF", "UHF"})) {
        Enable(p, layer.Dft, true);
    } else if (IsAny(p, scf, {"ROHF", "MCSCF"})) {
        // This has to precede step 3: PCMByMethod reads the functional box, and a functional just
        // dropped for ROHF or MCSCF must no longer count as DFT there.
        Choose(p, layer.Dft, "None");
        Enable(p, layer.Dft, false);
    }
    // 2.
    if (main) {
        if (p.TwoLayers() ? !IsNone(p, "ComboBox15") && !IsNone(p, "ComboBox16") : !IsNone(p, "ComboBox21"))
            Choose(p, "ComboBox18", "None");
    } else {
        if (p.TwoLayers() ? Is(p, "ComboBox4", "UHF") && Is(p, "ComboBox13", "UHF") : Is(p, "ComboBox4", "UHF"))
            Choose(p, "ComboBox18", "None");
    }
    // 3.
    PCMByMethod(p, layer.Dft, layer.Correlation);
    // 4.
    if (IsAny(p, scf, {"ROHF", "UHF"})) {
        // CheckBox2 is not available with ROHF or UHF; ComboBox21Change offers it again for UHF
        // with MP2 and ENERGY.
        Check(p, "CheckBox2", false);
        Enable(p, "CheckBox2", false);
        if (!main && Is(p, scf, "UHF")) Choose(p, layer.Correlation, "None");
    } else if (IsAny(p, scf, {"RHF", "MCSCF"})) {
        Enable(p, {"CheckBox2", "CheckBox8"}, true);
    }
    // 5.
    if (Is(p, scf, "RHF")) {
        Enable(p, layer.Excitation, true);
    } else {
        // The excitation is set to None before its box is greyed, and the detail controls go with
        // it, so no excitation stays selected behind a disabled box.
        Choose(p, layer.Excitation, "None");
        Enable(p, layer.Excitation, false);
        EnableExcitationDetails(p, false);
    }
    // 6.
    const bool bothRhf = Is(p, "ComboBox4", "RHF") && Is(p, "ComboBox13", "RHF");
    // Both wave function boxes count whatever the number of layers, so one box at UHF is enough to
    // clear ComboBox27.
    if (bothRhf) {
        Enable(p, "ComboBox27", true);
    } else {
        Choose(p, "ComboBox27", "None");
        Enable(p, "ComboBox27", false);
    }
    // 7.
    if (IsAny(p, scf, {"ROHF", "MCSCF"}) && IsAny(p, "ComboBox26", {"Standard", "Exact"}))
        Choose(p, "ComboBox26", "Approximate");
    // 8.
    if (!Is(p, scf, "RHF")) {
        Enable(p, "CheckBox17", false);
        Check(p, "CheckBox17", false);
    } else {
        EFMOOffer(p);
    }
    // 9.
    if (Is(p, scf, "MCSCF")) {
        ChooseRadio(p, "RadioGroup1", "2");
        Enable(p, "ComboBox6", false);
        // The wave function wins here and the run type gives way. RunTypeMethodSteps does the
        // reverse when FMOHESS is picked, turning MCSCF back into RHF.
        if (main && RunIs(p, "FMOHESS")) Choose(p, "ComboBox3", "ENERGY");
    }
    // 10.
    if (!(Is(p, "ComboBox4", "RHF") && Is(p, "ComboBox13", "RHF"))) {
        // A wave function other than RHF in either box opens ComboBox29 at its first item. With
        // RHF in both, index -1 leaves no item selected.
        Enable(p, "ComboBox29", true);
        C(p).SetItemIndex("ComboBox29", 0);
        Enable(p, "ComboBox20", true);
    } else {
        Enable(p, "ComboBox29", false);
        C(p).SetItemIndex("ComboBox29", -1);
        Enable(p, "ComboBox20", false);
    }
    // The remaining steps concern ComboBox4 only; a change of the high layer ends here.
    if (!main) return;
    // 11.
    Enable(p, "CheckBox19", Is(p, "ComboBox21", "MP2") && Is(p, "ComboBox4", "RHF"));
    // 12.
    if (OlderThan55(p)) return;  // no cube files before 5.5
    // Spin density goes with ROHF and UHF, so it is dropped when the main layer becomes RHF or
    // MCSCF.
    if (IsAny(p, scf, {"RHF", "MCSCF"}) && Is(p, "ComboBox41", "SpinDen")) Choose(p, "ComboBox41", "None");
}

}  // namespace

void ComboBox4Change(FmoPanel& p) { ScftypRule(p, kMain, true); }
void ComboBox13Change(FmoPanel& p) { ScftypRule(p, kHigh, false); }

void ComboBox41Change(FmoPanel& p) {
    // The reverse of the last step of ScftypRule: picking SpinDen keeps the cube choice and moves
    // the main layer to ROHF. UHF is accepted as it is.
    if (Is(p, "ComboBox41", "SpinDen") && !IsAny(p, "ComboBox4", {"ROHF", "UHF"})) Choose(p, "ComboBox4", "ROHF");
}

// ---- Basis sets and diffuse functions ----

void ComboBox5Change(FmoPanel& p) {
    // An ItemIndex below 0 means that no basis is selected, the state ComboBox42Change leaves for
    // AP and APC. It drops the diffuse functions just as STO-3G does.
    const ControlState& basis = C(p)["ComboBox5"];
    // 1., 2.
    if (Is(p, "ComboBox5", "STO-3G") || basis.ItemIndex < 0) Choose(p, "ComboBox28", "None");
    // All Atoms is the one diffuse choice that survives with the two cc sets. DiffuseRule repeats
    // this test for the case where the diffuse box is changed after the basis.
    if (IsAny(p, "ComboBox5", {"cc-pVDZ", "cc-pVTZ"}) && IsAny(p, "ComboBox28", {"Carboxylate", "Heavy Atoms"}))
        Choose(p, "ComboBox28", "None");
    // 3.
    if (Is(p, "ComboBox5", "cc-pVTZ")) ChooseRadio(p, "RadioGroup5", "AFO");
    // 4.
    Choose(p, "ComboBox18", Is(p, "ComboBox5", "HF-3c") ? "3c" : "None");
    // 5.
    APMarkOffer(p);
}

void ComboBox14Change(FmoPanel& p) {
    // 5.3 resets the high layer's own diffuse choice; 5.4 and 5.5 reset the first layer's.
    if (Is(p, "ComboBox14", "STO-3G") || C(p).ItemIndex("ComboBox14") < 0)
        Choose(p, Fmo53(p) ? "ComboBox33" : "ComboBox28", "None");
    if (Is(p, "ComboBox14", "cc-pVTZ")) ChooseRadio(p, "RadioGroup5", "AFO");
}

namespace {

// The choice is corrected before it is used. With STO-3G, picking All Atoms is first turned into
// None, so DiffuseCoupling then sets Standard, 2 and HOP and not the set for diffuse functions.
void DiffuseRule(FmoPanel& p, const Layer& layer) {
    if (Is(p, layer.Basis, "STO-3G")) Choose(p, layer.Diffuse, "None");
    if (IsAny(p, layer.Basis, {"cc-pVDZ", "cc-pVTZ"}) && IsAny(p, layer.Diffuse, {"Carboxylate", "Heavy Atoms"}))
        Choose(p, layer.Diffuse, "None");
    // The coupled settings are shared by both layers, so the layer whose diffuse box changed last
    // decides them.
    DiffuseCoupling(p, layer.Diffuse);
}

}  // namespace

void ComboBox28Change(FmoPanel& p) {
    DiffuseRule(p, kMain);
    // Called after DiffuseRule because it reads ComboBox28, which that rule may have just reset to
    // None.
    APMarkOffer(p);
}

void ComboBox33Change(FmoPanel& p) { DiffuseRule(p, kHigh); }

// ---- Auxiliary polarization ----

void ComboBox42Change(FmoPanel& p) {
    // 1.
    if (Is(p, "ComboBox42", "AP") && RunIs(p, "FMOHESS")) {
        // The run type gives way and the polarization choice stays, so the steps below still act
        // on AP or APC.
        Choose(p, "ComboBox3", "ENERGY");
        p.env.prompts.Message(Lines({"Hessian (Second Derivative) is not available", "for NDUALB = 1 (FMO/AP)."}));
    } else if (Is(p, "ComboBox42", "APC") && (RunIs(p, "GRADIENT") || RunIs(p, "OPTIMIZE") || RunIs(p, "FMOHESS"))) {
        Choose(p, "ComboBox3", "ENERGY");
        p.env.prompts.Message(
            Lines({"Gradient and Hessian (Second Derivative) are not available", "for NDUALB = 8 (APC)."}));
    }
    // 2., 3.
    if (IsAny(p, "ComboBox42", {"AP", "APC"})) {
        Check(p, "CheckBox24", true);
        Enable(p, {"ComboBox43", "ComboBox44"}, true);
        // ComboBox43 and ComboBox44 take over the basis choice, so ComboBox5 is greyed and
        // emptied. DFTB is ruled out as well.
        Enable(p, "ComboBox5", false);
        C(p).SetItemIndex("ComboBox5", -1);
        Enable(p, "ComboBox34", false);
        Choose(p, "ComboBox34", "None");
    } else if (IsNone(p, "ComboBox42")) {
        Check(p, "CheckBox24", false);
        Enable(p, {"ComboBox43", "ComboBox44"}, false);
        C(p).SetItemIndex("ComboBox43", -1);
        C(p).SetItemIndex("ComboBox44", -1);
        Enable(p, "ComboBox5", true);
        // ComboBox5 was emptied by AP or APC and its former basis was not kept, so a fixed 3-21G
        // is selected on the way back.
        Choose(p, "ComboBox5", "3-21G");
        Enable(p, "ComboBox34", true);
        Choose(p, "ComboBox34", "None");
    }
}

// Several larger sets share one smaller partner: cc-pVTZ sets ComboBox44 to cc-pVDZ. That change
// must not be answered by ComboBox44Change, which would turn cc-pVTZ into aug-cc-pVDZ.
void ComboBox43Change(FmoPanel& p) {
    if (IsAny(p, "ComboBox43", {"aug-cc-pVDZ", "cc-pVTZ", "aug-cc-pVTZ"})) Choose(p, "ComboBox44", "cc-pVDZ");
    else if (IsAny(p, "ComboBox43", {"6-311G**", "6-31++G**", "6-311++G**"})) Choose(p, "ComboBox44", "6-31G**");
    else if (Is(p, "ComboBox43", "6-311G*")) Choose(p, "ComboBox44", "6-31G*");
}

// Picks one fixed partner for the smaller set, so it is not the exact inverse of ComboBox43Change:
// cc-pVDZ gives aug-cc-pVDZ even if cc-pVTZ was shown.
void ComboBox44Change(FmoPanel& p) {
    if (Is(p, "ComboBox44", "cc-pVDZ")) Choose(p, "ComboBox43", "aug-cc-pVDZ");
    else if (Is(p, "ComboBox44", "6-31G**")) Choose(p, "ComboBox43", "6-311G**");
    else if (Is(p, "ComboBox44", "6-31G*")) Choose(p, "ComboBox43", "6-311G*");
}

// Sets HOP on ticking and on unticking alike.
void CheckBox24Click(FmoPanel& p) { ChooseRadio(p, "RadioGroup5", "HOP"); }

// ---- DFTB ----

void ComboBox34Change(FmoPanel& p) {
    CheckDFTBCompatibility(p);
    // Items 1 and 2 offer CheckBox28 and, for OPTIMIZE, the lattice choice. Other indexes,
    // including -1 for no selection, grey both boxes.
    const int item = C(p).ItemIndex("ComboBox34");
    if (item == 1 || item == 2) {
        if (RunIs(p, "OPTIMIZE")) LatticeOptRule(p);
        Enable(p, "CheckBox28", true);
    } else {
        Enable(p, {"CheckBox27", "CheckBox28"}, false);
    }
}

void CheckDFTBCompatibility(FmoPanel& p) {
    const bool two = p.TwoLayers();
    auto bothLayers = [&](auto&& step) {
        // The high layer's boxes are touched only when there are two layers; with one layer they
        // keep their state.
        step(kMain);
        if (two) step(kHigh);
    };
    // The two dispersion lists hold different items in the same places, so the visible text is
    // saved and shown again and the index is not relied on.
    auto rebuildDispersion = [&](const std::vector<std::string>& items) {
        const std::string shown = C(p).Text("ComboBox18");
        C(p).SetItems("ComboBox18", items);
        C(p).ShowText("ComboBox18", shown);
    };
    if (!IsNone(p, "ComboBox34")) {
        Enable(p, "ComboBox5", false);
        // Each box is set to None before it is greyed, and the blocks below follow the same
        // pattern, so a disabled box does not keep a value that DFTB excludes.
        bothLayers([&](const Layer& l) {
            Choose(p, l.Diffuse, "None");
            Enable(p, l.Diffuse, false);
        });
        bothLayers([&](const Layer& l) {
            Choose(p, l.Dft, "None");
            Enable(p, l.Dft, false);
        });
        rebuildDispersion(kFmoDispersionDftb);
        bothLayers([&](const Layer& l) {
            Choose(p, l.Correlation, "None");
            Enable(p, l.Correlation, false);
        });
        bothLayers([&](const Layer& l) {
            Choose(p, l.Excitation, "None");
            Enable(p, l.Excitation, false);
        });
        Check(p, "CheckBox18", false);
        Enable(p, {"CheckBox18", "Button21", "ComboBox32"}, false);
        bothLayers([&](const Layer& l) {
            Choose(p, l.Scftyp, "RHF");
            Enable(p, l.Scftyp, false);
        });
        if (RunIs(p, "ENERGY") && !OlderThan55(p)) Enable(p, "CheckBox23", true);
    } else {
        // Leaving DFTB restores fixed defaults, not the settings from before: HOP, RHF, and None
        // for diffuse functions, DFT, correlation and excitation.
        ChooseRadio(p, "RadioGroup5", "HOP");
        Enable(p, "RadioGroup5", true);
        Enable(p, "ComboBox5", true);
        bothLayers([&](const Layer& l) {
            Choose(p, l.Diffuse, "None");
            Enable(p, l.Diffuse, true);
        });
        bothLayers([&](const Layer& l) {
            Choose(p, l.Dft, "None");
            Enable(p, l.Dft, true);
        });
        rebuildDispersion(kFmoDispersionAbInitio);
        bothLayers([&](const Layer& l) {
            Choose(p, l.Correlation, "None");
            Enable(p, l.Correlation, true);
        });
        bothLayers([&](const Layer& l) {
            Choose(p, l.Excitation, "None");
            Enable(p, l.Excitation, true);
        });
        Check(p, "CheckBox2", false);
        Enable(p, "CheckBox2", true);
        Check(p, "CheckBox18", false);
        Enable(p, {"CheckBox18", "Button21", "ComboBox32"}, true);
        bothLayers([&](const Layer& l) {
            Choose(p, l.Scftyp, "RHF");
            Enable(p, l.Scftyp, true);
        });
        if (!OlderThan55(p)) {
            Enable(p, "CheckBox23", false);
            Check(p, "CheckBox23", false);
        }
    }
}

// ---- DFT functionals ----

namespace {

// The order decides who wins. A functional first clears the layer's correlation, then CIS clears
// the functional, so picking a functional under CIS ends with both at None. The later steps read
// the functional box again and see that result.
void DftRule(FmoPanel& p, const Layer& layer, const Layer& other) {
    // 1., 2.
    if (!IsNone(p, layer.Dft)) Choose(p, layer.Correlation, "None");
    if (Is(p, layer.Excitation, "CIS")) Choose(p, layer.Dft, "None");
    // 3.
    if (!IsNone(p, layer.Dft)) {
        Enable(p, {"ComboBox17", "CheckBox13"}, true);
    } else {
        if (!Is(p, layer.Scftyp, "ROHF") && IsNone(p, other.Dft)) Enable(p, "CheckBox2", true);
        // This layer has no functional, so the other layer's box alone decides whether the grid
        // controls stay on.
        DFTGridFollowUp(p, other.Dft);
    }
    // 4.
    if (!IsNone(p, layer.Dft) && Is(p, "ComboBox26", "Exact")) Choose(p, "ComboBox26", "Standard");
}

}  // namespace

void ComboBox15Change(FmoPanel& p) { DftRule(p, kMain, kHigh); }
void ComboBox16Change(FmoPanel& p) { DftRule(p, kHigh, kMain); }

// ---- Correlation ----

void ComboBox21Change(FmoPanel& p) {
    // 1.
    if (!IsNone(p, "ComboBox21")) {
        // DFT and correlation exclude each other within a layer. The box changed last wins: this
        // clears the functional, and DftRule clears the correlation.
        Choose(p, "ComboBox15", "None");
        DFTGridFollowUp(p, "ComboBox16");
        if (RunIs(p, "FMOHESS")) Choose(p, "ComboBox3", "ENERGY");
    }
    // 2.
    if (Is(p, "ComboBox4", "UHF")) {
        // Under UHF only MP2 with ENERGY is kept. CCSD, for example, goes back to None here, so
        // the next step finds no coupled cluster method and leaves the run type selectable.
        if (Is(p, "ComboBox21", "MP2") && RunIs(p, "ENERGY")) Enable(p, "CheckBox2", true);
        else Choose(p, "ComboBox21", "None");
    }
    // 3.
    if (CoupledClusters(p)) {
        // Coupled cluster methods lock the run type at ENERGY; the lock is released as soon as
        // another method is picked.
        Choose(p, "ComboBox3", "ENERGY");
        Enable(p, "ComboBox3", false);
    } else {
        Enable(p, "ComboBox3", true);
    }
    // 4., 5.
    if (!IsNone(p, "ComboBox21")) Choose(p, "ComboBox18", "None");
    if (IsNone(p, "ComboBox21")) {
        Enable(p, "ComboBox22", true);
    } else {
        // A correlation method closes the excitation box of the same layer, and ExcitationRule
        // closes the correlation box in return.
        Choose(p, "ComboBox22", "None");
        Enable(p, "ComboBox22", false);
        EnableExcitationDetails(p, false);
    }
    // 6.
    Enable(p, "CheckBox19", Is(p, "ComboBox21", "MP2") && Is(p, "ComboBox4", "RHF"));
    // 7.
    if (Is(p, "ComboBox21", "MP2") && Is(p, "ComboBox26", "Exact") && Checked(p, "CheckBox8") &&
        IsAny(p, "ComboBox10", {"PCM[1(2)]", "PCM[2]"}))
        Choose(p, "ComboBox26", "Standard");
}

void ComboBox23Change(FmoPanel& p) {
    // Follows the order of ComboBox21Change without its steps on FMOHESS, CheckBox19 and
    // ComboBox26. With UHF in the main layer no method is kept here, MP2 included.
    if (!IsNone(p, "ComboBox23")) {
        Choose(p, "ComboBox16", "None");
        DFTGridFollowUp(p, "ComboBox15");
    }
    if (Is(p, "ComboBox4", "UHF")) Choose(p, "ComboBox23", "None");
    if (IsAny(p, "ComboBox23", {"CCSD", "CCSD(T)"})) {
        Choose(p, "ComboBox3", "ENERGY");
        Enable(p, "ComboBox3", false);
    } else {
        Enable(p, "ComboBox3", true);
    }
    if (!IsNone(p, "ComboBox23")) Choose(p, "ComboBox18", "None");
    if (IsNone(p, "ComboBox23")) {
        Enable(p, "ComboBox24", true);
    } else {
        Choose(p, "ComboBox24", "None");
        Enable(p, "ComboBox24", false);
        EnableExcitationDetails(p, false);
    }
}

// ---- Dispersion ----

void ComboBox18Change(FmoPanel& p) {
    // Correlation excludes dispersion, so that test comes first. Otherwise 3c brings in HF-3c, the
    // counterpart of step 4 in ComboBox5Change; from 5.5 on, other dispersion items leave the
    // basis alone.
    if (!IsNone(p, "ComboBox21")) {
        Choose(p, "ComboBox18", "None");
    } else if (Is(p, "ComboBox18", "3c") && IsNone(p, "ComboBox34")) {
        // Only the "3c" item itself: the DFTB dispersion list has "UFF" in that place.
        Choose(p, "ComboBox5", "HF-3c");
    } else if (OlderThan55(p)) {
        // 5.3 and 5.4: any other dispersion ("None" and "UFF" included) goes back to 3-21G.
        Choose(p, "ComboBox5", "3-21G");
    }
}

// ---- Excitation ----

namespace {

void ExcitationRule(FmoPanel& p, const Layer& layer, const Layer& other, bool main) {
    const char* exc = layer.Excitation;
    // 1.
    if (IsNone(p, exc)) {
        Enable(p, layer.Correlation, true);
    } else {
        Choose(p, layer.Correlation, "None");
        Enable(p, layer.Correlation, false);
    }
    // 2., 3.
    if (Is(p, exc, "CIS")) {
        Choose(p, "ComboBox3", "ENERGY");
        Choose(p, layer.Dft, "None");
    }
    // TDDFT together with CheckBox8 is held to ENERGY. Step 7 does not clear the tick for TDDFT,
    // so the run type is what changes.
    if (Is(p, exc, "TDDFT") && Checked(p, "CheckBox8")) Choose(p, "ComboBox3", "ENERGY");
    // 4.
    if (!IsNone(p, exc)) {
        Enable(p, "CheckBox17", false);
        Check(p, "CheckBox17", false);
        if (main && RunIs(p, "FMOHESS")) Choose(p, "ComboBox3", "ENERGY");
    } else {
        EFMOOffer(p);
    }
    // 5., 6.
    const bool anyExcitation = !IsNone(p, exc) || !IsNone(p, other.Excitation);
    // The detail controls serve both layers. Clearing the excitation of one layer keeps them open
    // while the other still has one.
    EnableExcitationDetails(p, anyExcitation);
    // Without an excitation the two boxes are closed only for RHF in both layers, because
    // ScftypRule opens them for other wave functions.
    if (anyExcitation) Enable(p, {"ComboBox29", "ComboBox20"}, true);
    else if (Is(p, "ComboBox4", "RHF") && Is(p, "ComboBox13", "RHF")) Enable(p, {"ComboBox29", "ComboBox20"}, false);
    // 7.
    if (Is(p, exc, "CIS")) {
        Check(p, "CheckBox8", false);
        Enable(p, "CheckBox8", false);
    } else if (!Is(p, other.Excitation, "CIS")) {
        // The box is released only when neither layer uses CIS. If this layer goes to None while
        // the other still has CIS, neither branch runs and the box stays as it was.
        Enable(p, "CheckBox8", true);
    }
}

}  // namespace

void ComboBox22Change(FmoPanel& p) { ExcitationRule(p, kMain, kHigh, true); }
void ComboBox24Change(FmoPanel& p) { ExcitationRule(p, kHigh, kMain, false); }

}  // namespace vexel
