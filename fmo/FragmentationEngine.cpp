/*
 * Carries out the fragmentation commands of the FMO panel. Run drops a command that arrives during
 * another, and RunCommand passes the rest to one method or file function each. The methods read
 * their options from the panel's controls and version flags, call a search or cut on the
 * fragmentation data, and then enable the controls that make sense next. A reset comes first:
 * InitStep fills Domains and clears the lists in Work; the cuts and manual points then work on
 * those lists, and FindGroupMember turns Work and Domains into fragments. Domains and Work
 * therefore carry the state from one command to the next.
 */
#include "fmo/FragmentationEngine.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_set>

#include "fmo/BondFractioning.h"
#include "fmo/FragmentDefinition.h"
#include "fmo/FragmentFileCommands.h"
#include "fmo/ManualDomains.h"
#include "fmo/ResidueEstimation.h"

namespace vexel {

namespace {

// The check box and version flags are read at the moment of the call, so each search gets the
// current settings. ProcessMessages stays empty, which gives the search no message callback from
// here.
DomainSearchEnv SearchEnv(FmoPanel& p) {
    return DomainSearchEnv{.log = p.env.log,
                           .prompts = p.env.prompts,
                           .verbose = p.env.menu.Verbose1.Checked,
                           .Paint = p.env.Paint,
                           .ProcessMessages = {},
                           .ReportIsolatedAtom = p.Version.ReportsIsolatedAtom,
                           .LaterStartsInTextOrder = p.Version.LaterStartsInTextOrder};
}

// Paint may be unset, so it is tested here once instead of at each place that redraws.
void Redraw(FmoPanel& p) {
    if (p.env.Paint) p.env.Paint();
}

}  // namespace

void FmoFragmentationEngine::Run(FmoPanel& panel, FragmentationCommand command) {
    // One command at a time: a click that arrives while a run works is dropped.
    if (running_) return;
    running_ = true;
    // The destructor clears running_ on every way out, an exception included. With a plain
    // assignment after RunCommand, one throw would leave the flag set and each later command would
    // be dropped.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{running_};
    RunCommand(panel, command);
}

// There is no default case: a value outside the enumeration falls through and does nothing.
void FmoFragmentationEngine::RunCommand(FmoPanel& panel, FragmentationCommand command) {
    switch (command) {
    case FragmentationCommand::ResetAndFindInitialPoints:
        InitStep(panel);
        return;
    case FragmentationCommand::Peptide:
        Peptide(panel);
        return;
    case FragmentationCommand::FindGroupMember:
        FindGroupMember(panel);
        return;
    case FragmentationCommand::Nucleotide:
    case FragmentationCommand::Saccharide:
        AutomaticCut(panel, command == FragmentationCommand::Nucleotide);
        return;
    case FragmentationCommand::DefineFP:
    case FragmentationCommand::ManualDefineFP:
    case FragmentationCommand::UndefineFP:
    case FragmentationCommand::ExchangeFP:
    case FragmentationCommand::DefineNonBondedFP:
    case FragmentationCommand::UndefineNonBondedFP:
        ManualPoint(panel, command);
        return;
    case FragmentationCommand::Skip:
        panel.Controls.SetEnabled("Button3", true);
        return;
    case FragmentationCommand::AddIFP:
    case FragmentationCommand::DelIFP:
        MarkInitialPoint(panel, command == FragmentationCommand::AddIFP);
        return;
    case FragmentationCommand::DefineDomain:
        DefineDomainByHand(panel);
        return;
    // The loaders receive the engine while running_ is still set, so a nested call of Run from
    // them would be dropped. Only a direct call of the public methods, such as InitStep, takes
    // effect during a load.
    case FragmentationCommand::LoadDefFile:
        LoadDefinitionFile(panel, *this);
        return;
    case FragmentationCommand::SaveDefFile:
        SaveDefinitionFile(panel);
        return;
    case FragmentationCommand::LoadNbfFile:
        LoadNonBondedFile(panel, *this);
        return;
    case FragmentationCommand::SaveNbfFile:
        SaveNonBondedFile(panel);
        return;
    case FragmentationCommand::LoadRsqFile:
        LoadResidueSequenceFile(panel, *this);
        return;
    }
}

void FmoFragmentationEngine::InitStep(FmoPanel& p) {
    ControlModel& m = p.Controls;
    FmoState& fmo = p.fmo();
    FragmentationLists& work = p.Work;
    // 1, 2.
    if (p.env.ShowLocalBoxes) p.env.ShowLocalBoxes();
    m.SetText("Edit3", "");
    m.SetText("Edit4", "");
    // These commands go off before the search, and step 5 enables just those that its result
    // allows. Button7 itself is off until the lists below have been cleared.
    m.SetEnabled({"Button4", "Button1", "Button13", "Button14", "Button3", "Button8", "Button10", "Button11",
                  "Button15", "Button5", "Button6"},
                 false);
    work.Sp2BDAUsed = false;
    m.SetEnabled("Button7", false);
    // 3.
    work.InvalidIFPFound = false;
    FmoFragmentation f = p.env.frag;
    const bool searched = FindInitialFragment(f, Domains, SearchEnv(p));
    // The flag in Domains counts only if the search ran. When FindInitialFragment returns false,
    // both branches of step 5 are skipped and the cuts stay disabled.
    work.InvalidIFPFound = searched && Domains.InvalidIFPFound;
    // 4.
    fmo.AlphaC.Clear();
    // AmideN starts empty after each reset; Peptide relies on the cut to fill it before the first
    // residue estimate reads it.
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
    if (p.Version.Subsystems) fmo.preFMO_Subsystem.clear();
    fmo.FMO_TwoLayer = false;
    work.Paired1.Clear();
    work.Paired2.Clear();
    work.NonBondedFPList.Clear();
    // Button7 comes back whatever the search found, so the reset can be repeated even after an
    // invalid point or for a model without atoms.
    m.SetEnabled("Button7", true);
    m.SetEnabled({"Button16", "Button17", "Button18", "Button19"}, false);
    work.RsqLoaded = false;
    m.SetText("Label31", "none");
    // 7. A hydrogen is never an initial fractioning point.
    RemoveHydrogenInitialPoints(p.env.frag.mol, p.env.log);
    // The redraw after the search still included points on hydrogens; this one follows their
    // removal.
    Redraw(p);
    // 8.
    work.ContiguousBDA.Clear();
    fmo.ConventionalPeptideCut = false;
}

void FmoFragmentationEngine::MarkInitialPoint(FmoPanel& p, bool mark) {
    const ControlModel& m = p.Controls;
    const int i = m.ItemIndex("ComboBox19");
    // With no selection, or an index past the list, an empty string is passed on. Testing i >= 0
    // first matters because -1 cast to size_t would become a huge index.
    const std::string item = i >= 0 && i < m.ItemCount("ComboBox19") ? m["ComboBox19"].Items[static_cast<size_t>(i)] : "";
    if (SetInitialPointMark(p.env.frag.mol, item, mark, p.env.log)) Redraw(p);
}

// The domain count is handed back to the caller and does not decide what gets enabled.
int FmoFragmentationEngine::DefineDomainByHand(FmoPanel& p) {
    const int domains = DefineDomain(p.env.frag.mol, Domains, p.env.log);
    if (p.Version.DomainLogsWorking) p.env.log.Add("-----working");
    // The same commands as a reset that found valid initial points.
    p.Controls.SetEnabled({"Button1", "Button4", "Button13", "Button14", "Button10", "Button11", "Button15", "Edit3",
                           "Edit4", "Button5", "CheckBox7"},
                          true);
    p.env.frag.FPPickEnabled = true;
    return domains;
}

PeptideCutResult FmoFragmentationEngine::Peptide(FmoPanel& p) {
    ControlModel& m = p.Controls;
    PeptideCutOptions o;
    // With nothing selected the index is -1, which max raises to 0, so the size is 1; index 2
    // gives size 3. AutomaticCut uses the same rule.
    o.FragmentSize = std::max(m.ItemIndex("RadioGroup2"), 0) + 1;
    o.BreakSS = m.Checked("CheckBox5");
    o.DetachAtNTerminus = m.Checked("CheckBox7");
    o.CombineGly = m.Checked("CheckBox16");
    o.OneLetterCode = m.Checked("CheckBox4");
    o.Conventional = p.Version.AmideCut && m.Checked("CheckBox29");
    o.AcetylLogsAmideNitrogen = p.Version.AcetylLogsAmideNitrogen;
    o.FreshContiguousBDA = p.Version.ContiguousBdaPerRun;
    o.NamesOnlyListedDeletions = p.Version.NamesOnlyListedDeletedBda;
    o.ContiguousBDACheck = p.Version.ContiguousBdaCheck;
    o.Verbose = p.env.menu.Verbose1.Checked;
    m.SetEnabled({"Button4", "Button1", "Button13", "Button14", "CheckBox7"}, false);
    FmoFragmentation f = p.env.frag;
    // Built once before the cut and shared by reference with each residue estimate, so the table
    // is not rebuilt for every residue.
    const PartnerTable table(f.mol);
    // The cut has its amide nitrogens complete before it names the first residue.
    std::unordered_set<int32_t> amide;
    // The amide set is read at the first estimate, not here, because FragPeptide is still to fill
    // AmideN. Read at this point, it would miss the nitrogens the cut adds. Later estimates reuse
    // the set. The lambda holds references to locals, so it must not be kept beyond this call.
    bool amideRead = false;
    const ResidueEstimator fromSideChain = [&](int32_t ca, int32_t cb) {
        if (!amideRead) amide = AmideSet(f.fmo.AmideN), amideRead = true;
        return vexel::EstimateResidue(f.mol, table, amide, ca, cb, o.OneLetterCode, o.Verbose, p.env.log);
    };
    // An estimator set in EstimateResidue takes precedence; the one from the side chain is used
    // only when that member is empty.
    PeptideCutResult r = FragPeptide(f, p.Work, o, p.env.log, EstimateResidue ? EstimateResidue : fromSideChain);
    if (r.Succeeded) {
        Redraw(p);
        m.SetEnabled("Button3", true);
    }
    m.SetEnabled({"Button4", "Button1", "Button13", "Button14"}, true);
    // CheckBox7 was disabled before the cut and returns here only for the conventional one. After
    // a standard cut it waits for InitStep or DefineDomainByHand.
    if (o.Conventional) m.SetEnabled("CheckBox7", true);
    return r;
}

AutomaticCutResult FmoFragmentationEngine::AutomaticCut(FmoPanel& p, bool nucleotide) {
    ControlModel& m = p.Controls;
    const int size = std::max(m.ItemIndex("RadioGroup2"), 0) + 1;
    m.SetEnabled({"Button4", "Button1", "Button13", "Button14"}, false);
    FmoFragmentation f = p.env.frag;
    AutomaticCutResult r;
    if (nucleotide) {
        NucleotideCutOptions o;
        o.FragmentSize = size;
        o.Conventional = p.Version.ConventionalNucleotide && m.Checked("CheckBox25");
        o.BreakNucleobase = m.Checked("CheckBox6");
        // Depending on the version, the nucleotide cut starts with an empty list; otherwise
        // entries from earlier cuts stay in it. The saccharide branch does not touch the list
        // here.
        if (p.Version.NucleotideClearsUnsupportedBDA) p.Work.UnsupportedBDAList.Clear();
        r = FragNucleotide(f, p.Work, o, p.env.log);
    } else {
        r = FragSaccharide(f, p.Work, size, p.env.log);
    }
    if (r.Succeeded) m.SetEnabled("Button3", true);
    // Unlike Peptide, this redraws after a failed cut too.
    Redraw(p);
    m.SetEnabled({"Button4", "Button1", "Button13", "Button14"}, true);
    return r;
}

void FmoFragmentationEngine::ManualPoint(FmoPanel& p, FragmentationCommand command) {
    ControlModel& m = p.Controls;
    // Hop is true for each index of RadioGroup5 except 1, so it also holds when nothing is
    // selected (-1).
    ManualPointEnv env{.f = p.env.frag,
                       .work = p.Work,
                       .log = p.env.log,
                       .prompts = p.env.prompts,
                       .ExpertMode = p.ExpertMode,
                       .Hop = m.ItemIndex("RadioGroup5") != 1,
                       .ExpertLiftsNeighbourRuleOnly = p.Version.ExpertLiftsNeighbourRuleOnly,
                       .LaterRefusalReplaces = p.Version.Generation != FmoGeneration::Fmo55,
                       .Paint = p.env.Paint,
                       .Rows = p.Version.PartnerRows};
    const std::string bda = m.Text("Edit3"), baa = m.Text("Edit4");
    ManualPointOutcome r;
    switch (command) {
    case FragmentationCommand::UndefineFP:
        r = ManualUndefineFP(env, bda, baa);
        break;
    case FragmentationCommand::ExchangeFP: {
        // The exchange works on copies of the two texts, and whatever it leaves in them goes back
        // into the boxes.
        std::string a = bda, b = baa;
        r = ExchangeFP(env, a, b);
        m.SetText("Edit3", a);
        m.SetText("Edit4", b);
        break;
    }
    case FragmentationCommand::DefineNonBondedFP:
        r = DefineNonBondedFP(env, bda, baa);
        break;
    case FragmentationCommand::UndefineNonBondedFP:
        r = UndefineNonBondedFP(env, bda, baa);
        break;
    // DefineFP and ManualDefineFP both arrive here, since RunCommand sends no other command
    // without a case of its own.
    default:
        r = ManualDefineFP(env, bda, baa);
        break;
    }
    // Defining a non-bonded point can only take Button3 away. For the other commands, a result
    // marked Defined enables Button3 for a new definition run and turns Button6 off, which
    // FindGroupMember enables again once there are fragments.
    if (command == FragmentationCommand::DefineNonBondedFP) {
        if (r.DisableDefinitionRun) m.SetEnabled("Button3", false);
    } else if (r.Defined) {
        m.SetEnabled("Button6", false);
        m.SetEnabled("Button3", true);
    }
}

void FmoFragmentationEngine::FindGroupMember(FmoPanel& p) {
    ControlModel& m = p.Controls;
    Log& log = p.env.log;
    FmoFragmentation f = p.env.frag;
    // 1.
    m.SetEnabled({"Button7", "Button1", "Button3", "Button4", "Button8", "Button10", "Button11", "Button15", "Edit3",
                  "Edit4", "Button13", "Button14"},
                 false);
    p.env.frag.FPPickEnabled = false;
    // 2.
    const DomainSearchEnv env = SearchEnv(p);
    p.Work.OneLetterCode = m.Checked("CheckBox4");
    // If the pairing returns false the definition is skipped, but steps 3 to 5 still run and give
    // the panel back.
    if (ExecuteBondFactioning(f, p.Work, Domains, env)) {
        // An exception from the definition or the check ends in a log line and a message, so the
        // controls disabled in step 1 are still enabled again below.
        try {
            DefineFMOFragment(f, p.Work, Domains, env);
            if (p.Version.IntrafragmentCheck) CheckIntrafragment(f, log);
        } catch (const std::exception&) {
            log.Add("*** Definition was not completed. ***");
            p.env.prompts.Message("WARNING : Definition of FMO Fragment was not completed.");
        }
    }
    // 3. The local structures follow the new fragments.
    if (!f.mol.FMO_Frag.empty() && p.env.ResetLocalStructureFragments) p.env.ResetLocalStructureFragments();
    // 4.
    m.SetEnabled({"Button7", "Button1", "Button3", "Button4", "Button10", "Button11", "Button15", "Edit3", "Edit4",
                  "Button13", "Button14"},
                 true);
    p.env.frag.FPPickEnabled = true;
    // 5.
    const int frags = f.session.NumFrag;
    // Button8 was disabled in step 1 and is left out of step 4, so without fragments it stays off.
    if (frags > 0) {
        m.SetEnabled("Button8", true);
        if (p.Version.DefinitionShowsOptions) m.SetChecked("CheckBox1", true);
        m.SetEnabled({"Button6", "Button16", "Button17", "Button18", "Button19"}, true);
        p.env.menu.FindNeighboringFragments1.Enabled = true;
        // The box is not on every panel. Its items count from 1 while its index counts from 0:
        // three fragments give "1", "2", "3", and index 0 selects fragment 1.
        if (m.Has("ComboBox29")) {
            std::vector<std::string> items;
            items.reserve(static_cast<size_t>(frags));
            for (int i = 1; i <= frags; ++i) items.push_back(std::to_string(i));
            m.SetItems("ComboBox29", std::move(items));
            m.SetItemIndex("ComboBox29", 0);
        }
        if (p.env.ShowFragments) p.env.ShowFragments();
    }
    Redraw(p);
}

}  // namespace vexel
