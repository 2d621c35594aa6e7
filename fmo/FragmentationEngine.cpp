#include "fmo/FragmentationEngine.h"

#include <algorithm>

namespace vexel {

namespace {

DomainSearchEnv SearchEnv(FmoPanel& p) {
    return DomainSearchEnv{.log = p.env.log,
                           .prompts = p.env.prompts,
                           .verbose = p.env.menu.Verbose1.Checked,
                           .Paint = p.env.Paint,
                           .ProcessMessages = {}};
}

void Redraw(FmoPanel& p) {
    if (p.env.Paint) p.env.Paint();
}

}  // namespace

void FmoFragmentationEngine::Run(FmoPanel& panel, FragmentationCommand command) {
    switch (command) {
    case FragmentationCommand::ResetAndFindInitialPoints:
        InitStep(panel);
        return;
    case FragmentationCommand::Peptide:
        Peptide(panel);
        return;
    default:
        break;
    }
    for (const FragmentationButton& b : FragmentationButtons())
        if (b.Command == command) {
            panel.env.log.Add("*** \"" + panel.Controls.Text(b.Button) +
                              "\" : this part of the fragmentation is not available in this build yet. ***");
            return;
        }
    panel.env.log.Add("*** This part of the fragmentation is not available in this build yet. ***");
}

void FmoFragmentationEngine::InitStep(FmoPanel& p) {
    ControlModel& m = p.Controls;
    FmoState& fmo = p.fmo();
    FragmentationLists& work = p.Work;
    // 1, 2.
    m.SetText("Edit3", "");
    m.SetText("Edit4", "");
    m.SetEnabled({"Button4", "Button1", "Button13", "Button14", "Button3", "Button8", "Button10", "Button11",
                  "Button15", "Button5", "Button6"},
                 false);
    work.Sp2BDAUsed = false;
    m.SetEnabled("Button7", false);
    // 3.
    work.InvalidIFPFound = false;
    FmoFragmentation f = p.env.frag;
    const bool searched = FindInitialFragment(f, Domains, SearchEnv(p));
    work.InvalidIFPFound = searched && Domains.InvalidIFPFound;
    // 4.
    fmo.AlphaC.Clear();
    fmo.AmideN.Clear();
    fmo.ResidueList.Clear();
    work.UnsupportedBDAList.Clear();
    Redraw(p);
    // 5. A model without atoms has nothing to cut.
    if (searched && !work.InvalidIFPFound) {
        m.SetEnabled({"Button1", "Button4", "Button13", "Button14", "Button10", "Button11", "Button15", "Edit3",
                      "Edit4", "Button5", "CheckBox7"},
                     true);
        p.env.frag.FPPickEnabled = true;
    } else if (work.InvalidIFPFound) {
        m.SetEnabled({"Button22", "Button23", "Button24", "ComboBox19"}, true);
    }
    // 6.
    m.SetEnabled({"Button3", "Button8", "Button6"}, false);
    fmo.preFMO_Charge.clear();
    fmo.preFMO_FragName.clear();
    fmo.preFMO_FragLayer.clear();
    fmo.preFMO_ActiveFrag.clear();
    fmo.preFMO_ActiveAtom.clear();
    fmo.preFMO_Subsystem.clear();
    fmo.FMO_TwoLayer = false;
    work.Paired1.Clear();
    work.Paired2.Clear();
    work.NonBondedFPList.Clear();
    m.SetEnabled("Button7", true);
    m.SetEnabled({"Button16", "Button17", "Button18", "Button19"}, false);
    work.RsqLoaded = false;
    m.SetText("Label31", "none");
    // 7. A hydrogen is never an initial fractioning point.
    RemoveHydrogenInitialPoints(p.env.frag.mol, p.env.log);
    Redraw(p);
    // 8.
    work.ContiguousBDA.Clear();
    fmo.ConventionalPeptideCut = false;
}

PeptideCutResult FmoFragmentationEngine::Peptide(FmoPanel& p) {
    ControlModel& m = p.Controls;
    PeptideCutOptions o;
    o.FragmentSize = std::max(m.ItemIndex("RadioGroup2"), 0) + 1;
    o.BreakSS = m.Checked("CheckBox5");
    o.DetachAtNTerminus = m.Checked("CheckBox7");
    o.CombineGly = m.Checked("CheckBox16");
    o.OneLetterCode = m.Checked("CheckBox4");
    o.Conventional = m.Checked("CheckBox29");
    o.Verbose = p.env.menu.Verbose1.Checked;
    m.SetEnabled({"Button4", "Button1", "Button13", "Button14", "CheckBox7"}, false);
    FmoFragmentation f = p.env.frag;
    PeptideCutResult r = FragPeptide(f, p.Work, o, p.env.log, EstimateResidue);
    if (r.Succeeded) {
        Redraw(p);
        m.SetEnabled("Button3", true);
    }
    m.SetEnabled({"Button4", "Button1", "Button13", "Button14"}, true);
    if (o.Conventional) m.SetEnabled("CheckBox7", true);
    return r;
}

}  // namespace vexel
