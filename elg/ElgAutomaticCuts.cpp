/*
 * Runs the window's three automatic cuts and keeps its buttons in step with them. Each command
 * reads its options from the controls, turns the four cut buttons off, gives the fragmentation
 * engine the window's working lists, and finishes in AfterCut, which turns the buttons on again
 * and repaints. The peptide cut also hands the engine a callback that names residues from their
 * side chains.
 */
#include "elg/ElgAutomaticCuts.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "fmo/PartnerTable.h"
#include "fmo/ResidueEstimation.h"

namespace vexel {

namespace {

const std::initializer_list<std::string_view> kCutButtons = {"Button7", "Button8", "Button9", "Button10"};

// The clamp keeps the size in 1 to 6: index 2 gives 3, and a negative index gives 1.
int UnitSize(const ElgWindow& w) { return std::clamp(w.Controls.ItemIndex("RadioGroup1"), 0, 5) + 1; }

void Redraw(ElgWindow& w) {
    if (w.env.Paint) w.env.Paint();
}

// Whatever a cut found, the user may cut again, combine cuts or go on.
void AfterCut(ElgWindow& w) {
    w.Controls.SetEnabled(kCutButtons, true);
    w.Controls.SetEnabled("Button5", true);
    Redraw(w);
}

}  // namespace

PeptideCutOptions ReadElgPeptideOptions(const ElgWindow& w) {
    const ControlModel& m = w.Controls;
    PeptideCutOptions o;
    o.FragmentSize = UnitSize(w);
    o.BreakSS = m.Checked("CheckBox8");
    o.DetachAtNTerminus = m.Checked("CheckBox6");
    o.CombineGly = m.Checked("CheckBox7");
    o.OneLetterCode = m.Checked("CheckBox3");
    o.Conventional = m.Checked("CheckBox12");
    o.Verbose = w.env.menu.Verbose1.Checked;
    return o;
}

NucleotideCutOptions ReadElgNucleotideOptions(const ElgWindow& w) {
    NucleotideCutOptions o;
    o.FragmentSize = UnitSize(w);
    o.Conventional = w.Controls.Checked("CheckBox4");
    o.BreakNucleobase = w.Controls.Checked("CheckBox5");
    return o;
}

PeptideCutResult ElgPeptide(ElgWindow& w) {
    ControlModel& m = w.Controls;
    // Read before the controls are touched, so the whole run, the button changes after it
    // included, goes by one set of choices.
    const PeptideCutOptions o = ReadElgPeptideOptions(w);
    m.SetEnabled(kCutButtons, false);
    if (o.Conventional) m.SetEnabled("CheckBox6", false);
    FmoFragmentation f = w.env.frag;
    const PartnerTable table(f.mol);
    // The cut completes AmideN before it names the first residue; the walks stop there.
    std::unordered_set<int32_t> amide;
    bool amideRead = false;
    // Captures locals by reference, so it must not be called after ElgPeptide has returned. The
    // amide set is built at the first call and reused by later ones.
    const ResidueEstimator fromSideChain = [&](int32_t ca, int32_t cb) {
        if (!amideRead) amide = AmideSet(f.fmo.AmideN), amideRead = true;
        return EstimateResidue(f.mol, table, amide, ca, cb, o.OneLetterCode, o.Verbose, w.env.log);
    };
    const PeptideCutResult r = FragPeptide(f, w.Lists.Work, o, w.env.log, fromSideChain);
    // AfterCut turns Button5 on whatever the result, so success matters here only for Button3
    // after a standard cut.
    if (r.Succeeded) m.SetEnabled(o.Conventional ? "Button5" : "Button3", true);
    if (o.Conventional) m.SetEnabled("CheckBox6", true);
    AfterCut(w);
    return r;
}

AutomaticCutResult ElgNucleotide(ElgWindow& w) {
    const NucleotideCutOptions o = ReadElgNucleotideOptions(w);
    w.Controls.SetEnabled(kCutButtons, false);
    FmoFragmentation f = w.env.frag;
    const AutomaticCutResult r = FragNucleotide(f, w.Lists.Work, o, w.env.log);
    if (r.Succeeded) w.Controls.SetEnabled("Button5", true);
    AfterCut(w);
    return r;
}

AutomaticCutResult ElgSaccharide(ElgWindow& w) {
    w.Controls.SetEnabled(kCutButtons, false);
    FmoFragmentation f = w.env.frag;
    const AutomaticCutResult r = FragSaccharide(f, w.Lists.Work, UnitSize(w), w.env.log);
    if (r.Succeeded) w.Controls.SetEnabled("Button3", true);
    AfterCut(w);
    return r;
}

}  // namespace vexel
