/*
 * Keeps the MCSCF choices consistent with the electron count and hands them over for the input
 * writer. Open seeds the lists from the options window's orbital and electron counts, and handlers
 * bound in the constructor then adjust dependent controls after each change. A change turns Apply
 * on and Execute off; only applying with matching electron counts reverses that. Applying copies
 * the choices whatever the check says, and closing through the button applies once more before the
 * options window gets its buttons back.
 */
#include "jobs/McscfOptions.h"

#include <algorithm>

#include "jobs/CompanionControls.h"
#include "jobs/OrbitalCounts.h"
#include "jobs/SymmetryExpansion.h"
#include "model/Elements.h"
#include "platform/Text.h"

namespace vexel {

namespace {

constexpr const char* kCrLf = "\r\n";
const char* const kConvergers[] = {"FOCAS", "SOSCF", "FULLNR", "QUAD"};
const char* const kCiTypes[] = {"FORS", "FOCI", "SOCI"};

// The controls of each CI step's panel.
const std::initializer_list<std::string_view> kGugaControls = {"ComboBox4", "ComboBox6", "ComboBox7", "ComboBox8",
                                                               "ComboBox10", "ComboBox13", "RadioGroup2",
                                                               "ComboBox1", "ComboBox2"};
const std::initializer_list<std::string_view> kAldetControls = {"ComboBox14", "ComboBox15", "Edit1", "ComboBox9",
                                                                "ComboBox11"};

// Moves a list's selection by delta items, stopping at its ends; a list without items stays.
void Move(ControlModel& m, std::string_view name, int delta) {
    const int count = m.ItemCount(name);
    if (count == 0 || delta == 0) return;
    // With nothing selected the move counts from the first item. In a list of five, index 3 moved
    // by 4 stops at 4.
    const int from = std::max(m.ItemIndex(name), 0);
    m.SetItemIndex(name, std::clamp(from + delta, 0, count - 1));
}

// The count a box holds; false when its text is no whole number.
bool Count(const ControlModel& m, std::string_view name, int32_t& value) {
    return TryStrToInt(Trim(m.Text(name)), value);
}

}  // namespace

// Each count is half the electrons of the preceding noble gas: K to Kr have an argon core, so 18 /
// 2 = 9. The -1 for other elements lets the caller tell "unknown" from "no core", which is 0.
int CoreOrbitals(const std::string& symbol) {
    const int z = AtomNameToAtomicNumber(symbol);
    if (z >= 1 && z <= 2) return 0;
    if (z >= 3 && z <= 10) return 1;
    if (z >= 11 && z <= 18) return 5;
    if (z >= 19 && z <= 36) return 9;
    if (z >= 37 && z <= 54) return 18;
    return -1;
}

McscfOptions::McscfOptions(GamessOptions& o) : owner(o) {
    using namespace controls;
    ControlModel& m = Controls;
    m.Add("ComboBox3", List({"GUGA", "ALDET"}, "GUGA"));
    m.Add("RadioGroup1", RadioGroup({kConvergers[0], kConvergers[1], kConvergers[2], kConvergers[3]}, 1));
    m.Add("CheckBox1", Box("FCORE"));
    m.Add("RadioGroup2", RadioGroup({kCiTypes[0], kCiTypes[1], kCiTypes[2]}, 0));
    m.Add("ComboBox13", List(Numbers(1, 10), ""));
    m.Add("ComboBox1", List(Numbers(1, 10), "1"));
    m.Add("ComboBox2", List({"1"}, "1"));
    m.Add("ComboBox9", List(Numbers(1, 10), "1"));
    m.Add("ComboBox11", List({"1"}, "1"));
    m.Add("Memo1", Memo({"1.0"}));
    m.Add("ComboBox5", List(Numbers(1, 8), "1"));
    m.Add("CheckBox2", Box("MRMP2"));
    m.Add("Button2", Button("Close"));
    m.Add("Label17", Label("$GUGDM2"));
    Bind();
}

McscfOptions::~McscfOptions() {
    // FormClose has already cleared registered_ on a closed window, so destroying it later leaves
    // the registration of a newer window alone. The owner must outlive this object.
    if (registered_ && owner.Form34 == this) {
        owner.Form34 = nullptr;
        owner.MCSCFOptionsOpen = false;
    }
}

void McscfOptions::Bind() {
    ControlModel& m = Controls;
    m.OnChange("ComboBox3", [this] { CistepSwitch(); Changed(); });
    m.OnClick("RadioGroup1", [this] { ConvergerClick(); Changed(); });
    m.OnClick("CheckBox1", [this] { FcoreClick(); Changed(); });
    m.OnChange("ComboBox4", [this] { NmccChange(); Changed(); });
    m.OnChange("ComboBox6", [this] { NdocChange(); Changed(); });
    m.OnChange("ComboBox8", [this] { NaosChange(); Changed(); });
    m.OnClick("RadioGroup2", [this] {
        // Only a choice clears the excitation level; losing the choice is no choice.
        if (Controls.ItemIndex("RadioGroup2") >= 0) Controls.SetItemIndex("ComboBox13", -1);
        Changed();
    });
    m.OnChange("ComboBox13", [this] { Controls.SetItemIndex("RadioGroup2", -1); Changed(); });
    m.OnChange("ComboBox14", [this] { NcoreChange(); Changed(); });
    m.OnChange("ComboBox1", [this] { NstateChange("ComboBox1", "ComboBox2"); Changed(); });
    m.OnChange("ComboBox9", [this] { NstateChange("ComboBox9", "ComboBox11"); Changed(); });
    m.OnChange("ComboBox2", [this] { RebuildWeights("ComboBox1", "ComboBox2"); Changed(); });
    m.OnChange("ComboBox11", [this] { RebuildWeights("ComboBox9", "ComboBox11"); Changed(); });
    m.OnClick("CheckBox2", [this] { Mrmp2Click(); Changed(); });
    for (const char* name : {"ComboBox7", "ComboBox10", "ComboBox15", "Edit1", "ComboBox5"})
        m.OnChange(name, [this] { Changed(); });
    m.OnClick("Button1", [this] { Button1Click(); });
    m.OnClick("Button2", [this] { Button2Click(); });
}

// Execute stays off until SetMCSCFOptions finds the electron counts equal, so a changed active
// space has to be checked again first.
void McscfOptions::Changed() {
    Controls.SetEnabled("Button1", true);
    if (!owner.Closed) owner.Controls.SetEnabled("Button1", false);
}

// The charge text goes into the settings before it is parsed, so it is stored even when the count
// fails. On failure n keeps the caller's value. For groups other than C1 the count reads
// WholeAtoms, which must already hold the expanded molecule.
bool McscfOptions::CountElectrons(int32_t& n, bool quiet) {
    const ControlModel& m = owner.Controls;
    const std::string charge = m.Text("ComboBox1");
    owner.env.settings.icharg = charge;
    int32_t value = 0;
    if (!TryStrToInt(charge, value)) {
        if (!quiet) owner.env.prompts.Message("ICHARG [" + charge + "] is not an integer.");
        return false;
    }
    n = m.Text("ComboBox27") == "C1" ? FindNumElec(owner.env.mol, owner.env.settings, owner.env.log)
                                     : FindWholeNumElec(owner.WholeAtoms, owner.env.settings, charge, owner.env.log);
    return true;
}

void McscfOptions::Open() {
    ControlModel& m = Controls;
    ControlModel& o = owner.Controls;
    // 1, 2.
    owner.Form34 = this;
    owner.MCSCFOptionsOpen = true;
    registered_ = true;
    // These buttons stay off while the window is open; FormClose turns them on again.
    o.SetEnabled({"Button4", "Button1", "Button6"}, false);
    // 3, 4.
    const std::string group = o.Text("ComboBox27");
    // The expansion has to precede CountElectrons, which reads WholeAtoms for every group but C1.
    if (group != "C1") SymUnique2Whole(owner.env.mol, group, o.Text("ComboBox28"), owner.WholeAtoms);
    int32_t n = 0;
    // A bad charge does not stop the opening: n stays 0, the log names the charge, and the lists
    // are still filled.
    if (!CountElectrons(n, true))
        owner.env.log.Add("*** ICHARG [" + o.Text("ComboBox1") + "] is not an integer: no electrons counted. ***");
    // 5, 6.
    const int h = o.ItemCount("ComboBox29"), v = o.ItemCount("ComboBox30");
    // The core lists run downwards, so a higher index means fewer core orbitals. With h = 5, index
    // 0 is 4 and index 3 is 1.
    m.SetItems("ComboBox4", controls::NumbersDown(h - 1, 1));
    m.SetItems("ComboBox14", controls::NumbersDown(h - 1, 1));
    NumOccOrb = h;
    // The leading "0" makes each index of the NDOC list equal to its value, which the handlers use
    // when they test for index 0.
    std::vector<std::string> ndoc{"0"};
    for (const std::string& s : controls::Numbers(1, h - 1)) ndoc.push_back(s);
    m.SetItems("ComboBox6", ndoc);
    m.SetItems("ComboBox15", controls::Numbers(1, h - 1));
    // 7, 8.
    m.SetItemIndex("ComboBox6", 1);
    const std::string mult = o.Text("ComboBox2");
    // For a singlet with h = 5 this selects NMCC 4 beside NDOC 1; with NAOS and NALP at 0 that
    // gives 2 * (4 + 1) = 10 electrons.
    m.SetItemIndex("ComboBox4", mult == "1" ? 0 : 1);
    // 9.
    int32_t multiplicity = 1;
    // A multiplicity that is no positive whole number is treated as a singlet.
    if (!TryStrToInt(Trim(mult), multiplicity) || multiplicity < 1) multiplicity = 1;
    int32_t nels = 2, nact = 1;
    if (multiplicity > 1) {
        nels = multiplicity - 1;
        nact = multiplicity % 2 == 0 ? multiplicity / 2 : (multiplicity - 1) / 2;
    }
    m.SetText("Edit1", IntToStr(nels));
    // nact is a list position, not an orbital count: the singlet's 1 selects "2", giving two
    // electrons in two orbitals.
    m.SetItemIndex("ComboBox15", nact);
    // The electrons outside the active space fill the core in pairs: n = 10 with NELS = 2 gives
    // NCORE 4.
    const int32_t c = (n - nels) / 2;
    m.SelectItem("ComboBox14", IntToStr(c));
    // 10.
    m.SetItems("ComboBox7", controls::Numbers(1, v));
    m.SetItemIndex("ComboBox7", 0);
    // NALP is picked by the multiplicity's position in its own list, so the two lists must stay in
    // step.
    m.SetItemIndex("ComboBox10", o.ItemIndex("ComboBox2"));
    // The $DRT handlers measure each move from the recorded indexes, so recording has to follow
    // the last of these selections.
    RecordIndexes();
    // 11.
    const bool guga = owner.env.jobs.FireflyMode;
    m.SetText("Label17", guga ? "$GUGDM2" : "   $DET");
    m.SelectItem("ComboBox3", guga ? "GUGA" : "ALDET");
    m.SetEnabled(kGugaControls, guga);
    m.SetEnabled(kAldetControls, !guga);
    // 12.
    m.SetChecked("CheckBox2", owner.env.jobs.Mcscf.McscfMrmp2);
    // Apply waits for a first change, but Close still copies the seeded choices because it calls
    // SetMCSCFOptions directly.
    m.SetEnabled("Button1", false);
    // 13.
    if (owner.env.menu.Verbose1.Checked)
        owner.env.prompts.Message(std::string("Consider whether orbital reordering is necessary or not.") + kCrLf +
                                  "If necessary, be sure to edit the input file to include" + kCrLf +
                                  "NORDER=1 and IORDER array to the $GUESS group.");
}

void McscfOptions::CistepSwitch() {
    ControlModel& m = Controls;
    const std::string& cistep = m.Text("ComboBox3");
    // Any other typed text leaves both panels as they were.
    if (cistep != "GUGA" && cistep != "ALDET") return;
    const bool guga = cistep == "GUGA";
    m.SetText("Label17", guga ? "$GUGDM2" : "   $DET");
    m.SetEnabled(kGugaControls, guga);
    m.SetEnabled(kAldetControls, !guga);
}

void McscfOptions::ConvergerClick() {
    // Index 2 is FULLNR, the only converger that leaves the FCORE box available; choosing another
    // one also clears it.
    const bool fullnr = Controls.ItemIndex("RadioGroup1") == 2;
    Controls.SetEnabled("CheckBox1", fullnr);
    if (!fullnr) Controls.SetChecked("CheckBox1", false);
}

void McscfOptions::FcoreClick() {
    // This only warns; RUNTYP itself is left as chosen.
    if (Controls.Checked("CheckBox1") && owner.Controls.Text("ComboBox4") != "ENERGY")
        owner.env.prompts.Message("If FCORE=.TRUE., RUNTYP should be ENERGY.");
}

// A larger NMCC index is one core orbital fewer; the orbitals go to or come from NDOC, or NAOS
// when NDOC has none left.
void McscfOptions::NmccChange() {
    ControlModel& m = Controls;
    const int i = m.ItemIndex("ComboBox4");
    if (i < 0) return;  // a typed text: nothing to measure the move by
    // The sign follows the downward list: NMCC from 4 to 3 is d = 1, which raises NDOC from 1 to
    // 2, so their sum stays 5. Going back is d = -1 and takes that orbital from NDOC again.
    const int d = i - lastNMCC;
    if (d > 0) {
        Move(m, "ComboBox6", d);
    } else if (d < 0) {
        if (m.ItemIndex("ComboBox6") > 0) Move(m, "ComboBox6", d);
        else if (m.ItemIndex("ComboBox8") > 0) Move(m, "ComboBox8", d);
    }
    RecordIndexes();
}

void McscfOptions::NdocChange() {
    ControlModel& m = Controls;
    const int i = m.ItemIndex("ComboBox6");
    if (i < 0) return;
    // More NDOC is taken from the core, and fewer goes back to it. Reaching index 0 is the
    // exception: NDOC from 1 to 0 gives d = -1 and raises NAOS by one step instead, leaving NMCC
    // alone.
    const int d = i - lastNDOC;
    if (d > 0) Move(m, "ComboBox4", d);
    else if (d < 0 && i > 0) Move(m, "ComboBox4", d);
    else if (d < 0) Move(m, "ComboBox8", -d);
    RecordIndexes();
}

void McscfOptions::NaosChange() {
    ControlModel& m = Controls;
    const int i = m.ItemIndex("ComboBox8");
    if (i < 0) return;
    // A step of NAOS stands for two electrons, as one NMCC or NDOC orbital does. Raising it
    // therefore takes one core orbital, and lowering it adds one to NDOC.
    const int d = i - lastNABOS;
    if (d > 0) Move(m, "ComboBox4", d);
    else if (d < 0) Move(m, "ComboBox6", -d);
    RecordIndexes();
}

void McscfOptions::NcoreChange() {
    ControlModel& m = Controls;
    int32_t ncore = 0;
    if (!Count(m, "ComboBox14", ncore)) return;  // Apply names the box
    m.SelectItem("ComboBox15", IntToStr(int64_t{NumOccOrb} - ncore));
    int32_t n = 0;
    if (!CountElectrons(n, true)) return;
    // NELS is what the doubly filled core leaves over: n = 10 with NCORE 3 gives 4. The 64-bit
    // arithmetic keeps a huge typed NCORE from overflowing when doubled.
    m.SetText("Edit1", IntToStr(int64_t{n} - 2 * int64_t{ncore}));
}

void McscfOptions::NstateChange(const char* nstate, const char* iroot) {
    ControlModel& m = Controls;
    int32_t states = 0;
    // A typed count that is no number, or an absurd one, keeps the roots as they are.
    if (!Count(m, nstate, states) || states < 1 || states > 1000) return;
    // Refilling the roots returns the choice to root 1, so three states end with the weights 1.0,
    // 0.0 and 0.0.
    m.SetItems(iroot, controls::Numbers(1, states));
    m.SelectItem(iroot, "1");
    RebuildWeights(nstate, iroot);
}

// Writes one weight per state, with 1.0 at the chosen root, and replaces weights edited by hand.
// Both CI panels share Memo1. An unreadable root becomes 0, which matches no state, so each weight
// is then 0.0.
void McscfOptions::RebuildWeights(const char* nstate, const char* iroot) {
    ControlModel& m = Controls;
    int32_t states = 0, root = 0;
    if (!Count(m, nstate, states) || states < 1 || states > 1000) return;
    if (!Count(m, iroot, root)) root = 0;
    std::vector<std::string> weights;
    for (int32_t k = 1; k <= states; ++k) weights.push_back(k == root ? "1.0" : "0.0");
    m.SetItems("Memo1", weights);
}

void McscfOptions::Mrmp2Click() {
    ControlModel& m = Controls;
    ControlModel& o = owner.Controls;
    McscfValues& values = owner.env.jobs.Mcscf;
    if (!m.Checked("CheckBox2")) {
        // The MRMP2 flag is stored at once, not on Apply, and is mirrored in the options window
        // while that is open.
        values.McscfMrmp2 = false;
        if (!owner.Closed) o.SetChecked("CheckBox10", false);
        return;
    }
    values.McscfMrmp2 = true;
    if (!owner.Closed) {
        o.SetChecked("CheckBox10", true);
        o.SetItemIndex("ComboBox4", 1);
    }
    m.SetItemIndex("RadioGroup1", 1);
    if (owner.Closed || o.ItemIndex("ComboBox14") == 4) return;
    // A loaded $VEC group lets GUESS be switched right away. Without one the choice is left alone,
    // and verbose mode only gives advice.
    if (owner.env.session.VecGroupReady)
        o.SetItemIndex("ComboBox14", 4);
    else if (owner.env.menu.Verbose1.Checked)
        owner.env.prompts.Message(std::string("GUESS=MOREAD is recommended.") + kCrLf +
                                  "If GUESS=MOREAD, then $VEC group is required in the input file." + kCrLf +
                                  "Please use \"Get $VEC group\" in the File Menu for this purpose.");
}

// The values are copied before the electron check, so a false return does not mean that nothing
// was stored. It only leaves Apply and Execute as they were.
bool McscfOptions::SetMCSCFOptions() {
    ControlModel& m = Controls;
    const ControlModel& o = owner.Controls;
    McscfValues& v = owner.env.jobs.Mcscf;
    // 1.
    const std::string istsym = m.Text("ComboBox5");
    v.McscfIstsym = istsym;
    v.McqdptIstsym = istsym;
    // In this case only the $MCQDPT symmetry is renumbered: state symmetry 2 is stored as 4, 3 as
    // 2 and 4 as 3, while 1 stays. McscfIstsym keeps the number chosen in the window.
    if (owner.env.jobs.FireflyMode && o.Text("ComboBox27") == "CNH" && o.Text("ComboBox28") == "2") {
        if (istsym == "2") v.McqdptIstsym = "4";
        else if (istsym == "3") v.McqdptIstsym = "2";
        else if (istsym == "4") v.McqdptIstsym = "3";
    }
    // 2.
    const std::string cistep = m.Text("ComboBox3");
    v.McscfCistep = cistep;
    const int converger = m.ItemIndex("RadioGroup1");
    // With no converger selected the previously stored one stays in force.
    if (converger >= 0 && converger < 4) v.McscfConverger = kConvergers[converger];
    v.McscfFcore = m.Checked("CheckBox1") ? ".TRUE." : ".FALSE.";
    // 3.
    v.DrtNmcc = m.Text("ComboBox4");
    v.DrtNdoc = m.Text("ComboBox6");
    v.DrtNval = m.Text("ComboBox7");
    v.DrtNaos = m.Text("ComboBox8");
    v.DrtNalp = m.Text("ComboBox10");
    // 4.
    const bool guga = cistep == "GUGA";
    // Each panel has its own state and root boxes, so the CI step decides which pair is stored.
    v.McscfNstate = m.Text(guga ? "ComboBox1" : "ComboBox9");
    v.McscfIroot = m.Text(guga ? "ComboBox2" : "ComboBox11");
    // 5.
    v.WstateList.Clear();
    for (const std::string& line : m["Memo1"].Items) v.WstateList.Add(line);
    // 6.
    const int ci = m.ItemIndex("RadioGroup2");
    // The radio group and the excitation level exclude each other, so an empty radio choice means
    // the level's text is wanted.
    v.DrtCiType = ci >= 0 && ci < 3 ? kCiTypes[ci] : m.Text("ComboBox13");
    // 7.
    v.DetNcore = m.Text("ComboBox14");
    v.DetNact = m.Text("ComboBox15");
    v.DetNels = m.Text("Edit1");

    // The counts as numbers; a box that holds no whole number is named, and what depends on it
    // is not done.
    struct Named {
        const char* label;
        const char* control;
        int32_t value = 0;
        bool ok = false;
    };
    Named nmcc{"NMCC", "ComboBox4"}, ndoc{"NDOC", "ComboBox6"}, nval{"NVAL", "ComboBox7"},
        naos{"NAOS / NBOS", "ComboBox8"}, nalp{"NALP", "ComboBox10"}, ncore{"NCORE", "ComboBox14"},
        nels{"NELS", "Edit1"};
    std::string bad;
    // Reading goes on after a bad count, so each listed entry gets its value, but only the first
    // bad one is kept for the message at the end.
    auto read = [&](std::initializer_list<Named*> counts) {
        bool all = true;
        for (Named* c : counts) {
            c->ok = Count(m, c->control, c->value);
            if (!c->ok) {
                all = false;
                if (bad.empty()) bad = std::string(c->label) + " [" + m.Text(c->control) + "]";
            }
        }
        return all;
    };
    // 8, 9.
    bool passed = false;
    int32_t n = 0;
    const bool counted = CountElectrons(n);
    const bool countsOk = guga ? read({&nmcc, &ndoc, &naos, &nalp}) : read({&ncore, &nels});
    if (counted && countsOk) {
        // NAOS / NBOS contributes two electrons per step, one for each orbital of the pair, and
        // NALP one each. NMCC 3, NDOC 1, NAOS 0 and NALP 2 give 2 * 4 + 2 = 10; for ALDET, NCORE 4
        // and NELS 2 also give 10.
        const int64_t e = guga ? 2 * (int64_t{nmcc.value} + ndoc.value + naos.value) + nalp.value
                               : 2 * int64_t{ncore.value} + nels.value;
        if (n != e) {
            owner.env.prompts.Message(std::string("Charge and multiplicity are inconsistent.") + kCrLf +
                                      "Expected number of electrons ($CONTRL)  : " + IntToStr(n) + kCrLf +
                                      "Expected number of electrons ($DRT/$DET): " + IntToStr(e));
        } else {
            passed = true;
            m.SetEnabled("Button1", false);
            if (!owner.Closed) owner.Controls.SetEnabled("Button1", true);
        }
    }
    // 10.
    if (m.Checked("CheckBox2")) {
        int32_t frozen = 0;
        bool stopped = false;
        // After the first unknown symbol no more cores are added, though later unknown symbols are
        // still logged.
        auto add = [&](const std::string& symbol) {
            const int core = CoreOrbitals(symbol);
            if (core < 0) {
                owner.env.log.Add(UnrecognizedAtomLine(symbol));
                stopped = true;
            } else if (!stopped) {
                frozen += core;
            }
        };
        if (o.Text("ComboBox27") == "C1") {
            const Molecule& mol = owner.env.mol;
            const size_t atoms = std::min(static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomSymbol.size());
            for (size_t i = 0; i < atoms; ++i) add(mol.AtomSymbol[i]);
        } else {
            // The first three characters of an expanded atom line hold the symbol.
            for (const std::string& line : owner.WholeAtoms) add(Trim(Copy(line, 1, 3)));
        }
        v.McqdptNmofzc = IntToStr(frozen);
        if (guga && read({&nmcc, &ndoc, &nval, &naos, &nalp})) {
            // Frozen orbitals are part of the core, so they are taken off it: for water O adds 1
            // and each H 0, and NMCC 3 leaves 2. NAOS counts twice in the active orbitals because
            // each step is a pair.
            v.McqdptNmodoc = IntToStr(int64_t{nmcc.value} - frozen);
            v.McqdptNmoact = IntToStr(int64_t{ndoc.value} + nval.value + 2 * int64_t{naos.value} + nalp.value);
        } else if (cistep == "ALDET" && read({&ncore})) {
            v.McqdptNmodoc = IntToStr(int64_t{ncore.value} - frozen);
            v.McqdptNmoact = v.DetNact;
        }
    }
    if (!bad.empty())
        owner.env.prompts.Message("The count " + bad + " is not a whole number: the electrons cannot be checked.");
    return passed;
}

void McscfOptions::Button2Click() {
    // The result is ignored: a failed check shows its message but does not keep the window open.
    SetMCSCFOptions();
    FormClose();
}

void McscfOptions::FormClose() {
    // A second call does nothing, so it cannot disturb a window registered since.
    if (Closed) return;
    Closed = true;
    if (!owner.Closed) owner.Controls.SetEnabled({"Button6", "Button4", "Button1"}, true);
    if (owner.Form34 == this) owner.Form34 = nullptr;
    owner.MCSCFOptionsOpen = false;
    registered_ = false;
}

}  // namespace vexel
