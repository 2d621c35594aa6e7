// The rules of the solvent controls (PCM, the effective fragment potential waters, EFMO), of
// the accuracy controls (ESP, Gradient, Multipole, n-Body) and of the analyses (PIEDA, Mulliken
// charges, PA, Segmentation, SA, PBC).
#include "fmo/FmoOptionRules.h"
#include "fmo/FmoRuleTerms.h"

namespace vexel {

using namespace fmo_rules;

namespace {

bool HeavyOrAllAtoms(const FmoPanel& p, const char* diffuse) {
    return IsAny(p, diffuse, {"Heavy Atoms", "All Atoms"});
}

// True when either layer has one of the wave functions, even if the model has one layer, since the
// second list is read regardless.
bool AnyLayerIs(const FmoPanel& p, std::initializer_list<const char*> scftyps) {
    return IsAny(p, "ComboBox4", scftyps) || IsAny(p, "ComboBox13", scftyps);
}

const char* const kUnitVectors[] = {"Edit15", "Edit16", "Edit17", "Edit18", "Edit19",
                                    "Edit20", "Edit21", "Edit22", "Edit23"};

}  // namespace

// ---- PCM and its choices ----

void CheckBox8Click(FmoPanel& p) {
    // Read once, so that the last step follows the state the rule began with.
    const bool on = Checked(p, "CheckBox8");
    if (on) {
        // 1.
        EnablePCM(p);
        // With PCM, a run other than ENERGY is held to RHF in both layers.
        if (!RunIs(p, "ENERGY")) {
            Choose(p, "ComboBox4", "RHF");
            Choose(p, "ComboBox13", "RHF");
        }
        Enable(p, "CheckBox17", false);
        // Unchecking EFMO can run CheckBox17Click, which enables ComboBox32 and Button21, so these
        // must be disabled after this step.
        Check(p, "CheckBox17", false);
        Check(p, "CheckBox18", false);
        Enable(p, "CheckBox18", false);
        Enable(p, {"ComboBox32", "Button21"}, false);
        if (!OlderThan55(p)) {  // no PA and no PBC box before 5.5
            if (Checked(p, "CheckBox23")) Choose(p, "ComboBox36", "Partial");
            if (Is(p, "ComboBox2", "C-SMD")) Check(p, "CheckBox28", false);
        }
    } else {
        // 2.
        DisablePCM(p);
        // EFMO is not simply enabled again here; the shared sub-rule decides about it.
        EFMOOffer(p);
        Enable(p, "CheckBox18", true);
        Enable(p, "ComboBox32", true);
        Choose(p, "ComboBox32", "monomer");
        Enable(p, "Button21", true);
    }
    // 3.
    EmptyEfpWaters(p);
    // 4.
    if (on) {
        if (Is(p, "ComboBox22", "CIS")) Choose(p, "ComboBox22", "None");
        if (Is(p, "ComboBox24", "CIS")) Choose(p, "ComboBox24", "None");
        // TDDFT in either layer is kept and the run type gives way, whereas CIS above is itself
        // dropped.
        if ((Is(p, "ComboBox22", "TDDFT") || Is(p, "ComboBox24", "TDDFT")) && !RunIs(p, "ENERGY"))
            Choose(p, "ComboBox3", "ENERGY");
    }
}

void ComboBox2Change(FmoPanel& p) {
    if (Is(p, "ComboBox2", "C-SMD")) {
        Enable(p, {"ComboBox7", "ComboBox8", "ComboBox9", "ComboBox11"}, false);
        // C-SMD and PBC exclude each other and the later choice wins: here PBC is cleared, while
        // CheckBox28Click replaces C-SMD by C-PCM.
        if (!OlderThan55(p)) Check(p, "CheckBox28", false);
    } else if (IsAny(p, "ComboBox2", {"C-PCM", "IEF-PCM"}) || OlderThan55(p)) {
        // 5.3 and 5.4 also free them for a typed model that is no item.
        Enable(p, {"ComboBox7", "ComboBox8", "ComboBox9", "ComboBox11"}, true);
    }
}

void ComboBox10Change(FmoPanel& p) {
    // These two levels do not go with the exact gradient. ROHF or MCSCF in either layer leads to
    // "Approximate", other wave functions to "Standard".
    if (IsAny(p, "ComboBox10", {"PCM[1(2)]", "PCM[2]"}) && Is(p, "ComboBox26", "Exact"))
        Choose(p, "ComboBox26", AnyLayerIs(p, {"ROHF", "MCSCF"}) ? "Approximate" : "Standard");
    if (!Is(p, "ComboBox10", "PCM<1>") && RunIs(p, "FMOHESS")) Choose(p, "ComboBox3", "ENERGY");
}

void ComboBox36Change(FmoPanel& p) {
    // While PA is checked the list is pinned: another choice is put back to "Partial".
    if (Checked(p, "CheckBox23")) Choose(p, "ComboBox36", "Partial");
}

void ComboBox32Change(FmoPanel& p) {
    // ComboBox26Change refuses the same pair from the other side, so it cannot arise in either
    // order of choosing.
    if (Is(p, "ComboBox32", "subsystem") && Is(p, "ComboBox26", "Exact")) Choose(p, "ComboBox26", "Standard");
}

// ---- EFMO ----

void CheckBox17Click(FmoPanel& p) {
    if (Checked(p, "CheckBox17")) {
        Check(p, "CheckBox2", false);
        ChooseRadio(p, "RadioGroup1", "2");
        // Must come before the water controls are disabled: unchecking PCM can run CheckBox8Click,
        // whose off branch enables ComboBox32, CheckBox18 and Button21.
        Check(p, "CheckBox8", false);
        Enable(p, "ComboBox32", false);
        EmptyEfpWaters(p);
        Check(p, "CheckBox18", false);
        Enable(p, "CheckBox18", false);
        Enable(p, "Button21", false);
        Enable(p, {"CheckBox2", "RadioGroup1", "CheckBox8", "ComboBox25", "ComboBox26", "ComboBox27"}, false);
    } else {
        // Only frees the controls; the PIEDA, PCM and n-Body choices cleared by EFMO are not
        // brought back.
        Enable(p, {"CheckBox2", "RadioGroup1", "CheckBox8", "ComboBox32", "Button21", "ComboBox25", "ComboBox26",
                   "ComboBox27"},
               true);
    }
}

// ---- Accuracy ----

void ComboBox25Change(FmoPanel& p) {
    // With "Heavy Atoms", "Density" and multipole "All", the ESP becomes "Screened Charge" and the
    // multipole then "None", because "All" needs "Point Charge".
    if ((HeavyOrAllAtoms(p, "ComboBox28") || HeavyOrAllAtoms(p, "ComboBox33")) &&
        IsAny(p, "ComboBox25", {"Standard", "Density"}))
        Choose(p, "ComboBox25", "Screened Charge");
    if (!Is(p, "ComboBox25", "Point Charge") && Is(p, "ComboBox27", "All")) Choose(p, "ComboBox27", "None");
}

void ComboBox26Change(FmoPanel& p) {
    // "Exact" survives only without MCSCF, a DFT functional, a charge-based ESP or subsystem EFP
    // in the way. One of these is enough to fall back to "Standard".
    if (Is(p, "ComboBox26", "Exact") &&
        (AnyLayerIs(p, {"MCSCF"}) || !IsNone(p, "ComboBox15") || !IsNone(p, "ComboBox16") ||
         IsAny(p, "ComboBox25", {"Point Charge", "Screened Charge"}) || Is(p, "ComboBox32", "subsystem")))
        Choose(p, "ComboBox26", "Standard");
    // PCM adds limits of its own: a coupled-cluster correlation in ComboBox21 or one of the two
    // higher PCM levels also rules out "Exact".
    if (Checked(p, "CheckBox8") && Is(p, "ComboBox26", "Exact") &&
        (IsAny(p, "ComboBox21", {"CCSD", "CCSD(T)", "CR-CC(2,3)"}) || IsAny(p, "ComboBox10", {"PCM[1(2)]", "PCM[2]"})))
        Choose(p, "ComboBox26", "Standard");
}

void ComboBox27Change(FmoPanel& p) {
    // The counterpart of the last step of ComboBox25Change, for when the multipole is the later
    // choice.
    if (Is(p, "ComboBox27", "All") && !Is(p, "ComboBox25", "Point Charge")) Choose(p, "ComboBox27", "None");
}

void RadioGroup1Click(FmoPanel& p) {
    // Steps 1 and 2 can ask for "2" (MCSCF) and for "3" (diffuse functions on heavy atoms) at
    // once. Then the item just chosen, by the user or by the rule that set it for the user's
    // last choice, stays: the rule decides once and ends.
    const bool wantsTwo = AnyLayerIs(p, {"MCSCF"});
    // Only the first diffuse list counts here; ComboBox33 has no say in the n-Body choice.
    const bool wantsThree = HeavyOrAllAtoms(p, "ComboBox28");
    if (wantsTwo && !wantsThree) ChooseRadio(p, "RadioGroup1", "2");
    if (wantsThree && !wantsTwo) ChooseRadio(p, "RadioGroup1", "3");
    // 3.
    if (RadioIs(p, "RadioGroup1", "3")) {
        Enable(p, "ComboBox6", true);
    } else if (RadioIs(p, "RadioGroup1", "2") && !p.TwoLayers() && RunIs(p, "ENERGY") && !Is(p, "ComboBox4", "ROHF") &&
               RadioIs(p, "RadioGroup5", "HOP")) {
        // Reached only for a one-layer ENERGY run with HOP and no ROHF. In other two-body cases
        // ComboBox6 and the PIEDA box stay as they were.
        Enable(p, "ComboBox6", false);
        Enable(p, "CheckBox2", true);
    }
}

// 5.3 and 5.4: "3" wins over MCSCF's "2" (the nested run of each choice is the guarded one), and the
// three-body expansion takes PIEDA away.
void RadioGroup1Click54(FmoPanel& p) {
    if (AnyLayerIs(p, {"MCSCF"})) ChooseRadio(p, "RadioGroup1", "2");
    // Runs after the MCSCF test so that its "3" is the one that stays when both apply.
    if (HeavyOrAllAtoms(p, "ComboBox28")) ChooseRadio(p, "RadioGroup1", "3");
    if (RadioIs(p, "RadioGroup1", "2")) {
        if (!p.TwoLayers() && RunIs(p, "ENERGY") && !Is(p, "ComboBox4", "ROHF") && RadioIs(p, "RadioGroup5", "HOP")) {
            Enable(p, "ComboBox6", false);
            Enable(p, "CheckBox2", true);
        }
    } else if (RadioIs(p, "RadioGroup1", "3")) {
        Enable(p, "ComboBox6", true);
        Check(p, "CheckBox2", false);
        Enable(p, "CheckBox2", false);
    }
}

// ---- Analyses ----

void CheckBox2Click(FmoPanel& p) {
    // Undoes a check made while EFMO is on.
    if (Checked(p, "CheckBox2") && Checked(p, "CheckBox17")) Check(p, "CheckBox2", false);
}

void CheckBox3Click(FmoPanel& p) {
    // PA needs the Mulliken charges and checks them itself in CheckBox23Click, so taking them away
    // ends PA too.
    if (!Checked(p, "CheckBox3") && Checked(p, "CheckBox23")) Check(p, "CheckBox23", false);
}

void CheckBox23Click(FmoPanel& p) {
    if (Checked(p, "CheckBox23")) {
        Enable(p, "ComboBox40", true);
        // The screening follows PA only under PCM; without PCM, checking or unchecking PA leaves
        // the list alone here.
        if (Checked(p, "CheckBox8")) Choose(p, "ComboBox36", "Partial");
        Check(p, "CheckBox3", true);
    } else {
        Enable(p, "ComboBox40", false);
        if (Checked(p, "CheckBox8")) Choose(p, "ComboBox36", "Local");
    }
}

void ComboBox40Change(FmoPanel& p) {
    // With residue sequence data every segmentation item is allowed. Without it the list returns
    // to "fragmentation", and the message appears only if something else was chosen.
    if (!p.env.frag.mol.ResSeqPDB.Empty()) return;
    if (!Is(p, "ComboBox40", "fragmentation"))
        p.env.prompts.Message("If there is no resigue sequence information, \r\nthe only possible item is "
                              "\"fragmentation\".");
    Choose(p, "ComboBox40", "fragmentation");
}

void CheckBox26Click(FmoPanel& p) {
    if (Checked(p, "CheckBox26")) {
        Enable(p, "CheckBox30", true);
    } else {
        // Cleared before it is disabled, so no checked box remains that the user cannot reach.
        Check(p, "CheckBox30", false);
        Enable(p, "CheckBox30", false);
    }
}

// The nine vector fields can be edited only while PBC is on; their colour shows the state, and
// their text is kept when it is turned off.
void CheckBox28Click(FmoPanel& p) {
    const bool on = Checked(p, "CheckBox28");
    if (on && Is(p, "ComboBox2", "C-SMD")) Choose(p, "ComboBox2", "C-PCM");
    for (const char* box : kUnitVectors) {
        Enable(p, box, on);
        C(p).SetColor(box, on ? FmoPanel::kWhite : FmoPanel::kSilver);
    }
}

}  // namespace vexel
