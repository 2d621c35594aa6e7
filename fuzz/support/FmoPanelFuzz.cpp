/*
 * Builds two starting states of the fragmentation panel once per process, gives each input a panel
 * put back to one of them, and checks what a load left behind. PrepareFmoSnapshots makes the
 * states by pressing the panel's own buttons, so it has to run before a panel is made for an
 * input. The models and sessions live in file-level slots that panels use by reference, while the
 * snapshots hold separate copies. The constructor restores the slots from those copies, and
 * CheckModelKept compares against them.
 */
#include "fuzz/support/FmoPanelFuzz.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "model/GamessInputReader.h"
#include "model/PdbLoader.h"
#include "platform/Text.h"

#ifndef VEXEL_SHARED_TESTDATA
#define VEXEL_SHARED_TESTDATA ""
#endif

namespace vexel::fuzz {

namespace {

FmoSnapshot g_afterReset, g_fragmented;
bool g_prepared = false;
// The model and session each kind of panel works on, copied once.
Molecule g_mol[2];
// Slot 0 belongs to AfterReset and slot 1 to Fragmented. What a panel writes here outlives it,
// until the next panel of that kind restores the fields it knows.
SessionState g_session[2];
// Made with the first panel and not at start-up, because its path needs the work folder. Later
// panels share it.
std::unique_ptr<TIniFile> g_winPos;

size_t Index(FmoStart start) { return start == FmoStart::AfterReset ? 0 : 1; }

// Two waters with their CONECT lines: the model when crambin is not at hand.
const char kTwoWatersPdb[] =
    "HETATM    1  O   HOH A   1       0.000   0.000   0.000  1.00  0.00           O\n"
    "HETATM    2  H   HOH A   1       0.960   0.000   0.000  1.00  0.00           H\n"
    "HETATM    3  H   HOH A   1      -0.240   0.930   0.000  1.00  0.00           H\n"
    "HETATM    4  O   HOH A   2       3.000   0.000   0.000  1.00  0.00           O\n"
    "HETATM    5  H   HOH A   2       3.960   0.000   0.000  1.00  0.00           H\n"
    "HETATM    6  H   HOH A   2       2.760   0.930   0.000  1.00  0.00           H\n"
    "CONECT    1    2    3\n"
    "CONECT    2    1\n"
    "CONECT    3    1\n"
    "CONECT    4    5    6\n"
    "CONECT    5    4\n"
    "CONECT    6    4\n"
    "END\n";

std::string CrambinInput() {
    const char* env = std::getenv("VEXEL_SHARED_TESTDATA");
    // A variable that is set but empty counts as unset, so the path given at build time is used.
    const std::string base = env && *env ? env : VEXEL_SHARED_TESTDATA;
    return base + "/gamess-fmo-5.5/1crn-fmo.inp";
}

// Copies the model out of the shared slot, so later presses can't reach the snapshot. The state of
// the controls is not part of it: a panel made from a snapshot starts with the controls a new
// FmoPanel has.
FmoSnapshot SnapshotOf(const FmoPanelWorld& p) {
    FmoSnapshot s;
    s.mol = p.mol;
    s.fmo = p.fmo;
    s.session = p.session;
    s.work = p.panel->Work;
    s.domains = p.engine.Domains;
    return s;
}

// Accepts only the plain form of a serial: with 643 atoms "643" passes, while "0643", "+5", "644"
// and an empty text fail. The limit of ten characters keeps the value within long long, so atoll
// cannot overflow.
bool PlainSerial(const std::string& text, int32_t maxAtom) {
    if (text.empty() || text[0] == '0' || text.size() > 10) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const long long v = std::atoll(text.c_str());
    return v >= 1 && v <= maxAtom;
}

}  // namespace

// Two living panels of the same kind would write to the same model, so use one at a time. A field
// that a load may newly change in the model or session must be added to the copies below, or its
// value leaks into the next input.
FmoPanelWorld::FmoPanelWorld(FmoStart start) : mol(g_mol[Index(start)]), session(g_session[Index(start)]) {
    const FmoSnapshot& s = Snapshot(start);
    mol.FP_Mark = s.mol.FP_Mark;
    mol.FP_Element = s.mol.FP_Element;
    mol.IFP_Mark = s.mol.IFP_Mark;
    mol.FMO_Frag = s.mol.FMO_Frag;
    mol.CurrentFileName = s.mol.CurrentFileName;
    session.NumFrag = s.session.NumFrag;
    session.AtomFragIndex = s.session.AtomFragIndex;
    session.RainbowFragment = s.session.RainbowFragment;
    fmo = s.fmo;
    if (!g_winPos) g_winPos = std::make_unique<TIniFile>(WorkFolder() + "/WinPos.ini");
    panel = std::make_unique<FmoPanel>(FmoPanelEnv{
        .frag = FmoFragmentation{fmo, mol, session, panelOpen, pickAtoms, pickEnabled},
        .settings = settings,
        .menu = menu,
        .log = log,
        .prompts = prompts,
        .winPos = *g_winPos,
        .place = FmoPanelPlace{},
        .Paint = {},
        .engine = &engine});
    // Work is a member of the panel, so it can be restored only once the panel exists.
    panel->Work = s.work;
    engine.Domains = s.domains;
}

// Ends a command on a std::exception and lets the caller go on to its checks; other thrown types
// pass through. In verbose mode the log is cleared after printing, so each press shows only its
// own lines.
void FmoPanelWorld::Press(const char* button) {
    static const bool verbose = std::getenv("VEXEL_FUZZ_VERBOSE") != nullptr;
    try {
        panel->Controls.UserClick(button);
    } catch (const std::exception& e) {
        if (verbose) std::fprintf(stderr, "exception: %s\n", e.what());
    }
    if (!verbose) return;
    for (const std::string& line : log.Entries()) std::fprintf(stderr, "| %s\n", line.c_str());
    log.Clear();
}

// The answer must be queued before the press. One left over means that the button opened no
// dialog, and a later press would take it by mistake.
void FmoPanelWorld::LoadThrough(const char* button, const std::string& path) {
    prompts.AnswerOpen(path);
    Press(button);
    if (prompts.PendingAnswers() != 0) Fail("fmo", std::string(button) + " did not ask for its file");
}

void PrepareFmoSnapshots() {
    if (g_prepared) return;
    g_prepared = true;
    // The fresh panel: two waters just after the reset (a small model keeps the reset that
    // every refused file ends with cheap). The whole fragmentation: crambin from its reference
    // input (or the waters again when the shared test data is absent).
    Molecule waters, protein;
    SessionState watersSession, proteinSession;
    {
        World w;
        w.mol.CurrentFileName = WriteInput("waters.pdb", kTwoWatersPdb);
        ModelContext ctx = w.Context();
        LoadPDB(ctx);
        if (w.mol.MaxAtmNum != 6) Fail("fmo", "the two waters did not load");
        waters = w.mol;
        watersSession = w.session;
    }
    {
        World w;
        w.mol.CurrentFileName = CrambinInput();
        ModelContext ctx = w.Context();
        try {
            LoadGamessInput(ctx);
        } catch (const std::exception&) {
            // A reader that throws may leave a partly filled model. Emptying it makes the atom
            // count below choose the waters.
            w.mol = Molecule{};
        }
        if (w.mol.MaxAtmNum == 643) {
            protein = w.mol;
            proteinSession = w.session;
        } else {
            std::fprintf(stderr, "fmo: crambin not found at %s; two waters instead\n", CrambinInput().c_str());
            protein = waters;
            proteinSession = watersSession;
        }
    }
    // A panel of the first kind opened on a model, before its reset.
    auto start = [](const Molecule& mol, const SessionState& session) {
        // Sets the snapshot and the live slot together, because the constructor takes the marks
        // from the first and the rest of the model from the second. The new snapshot also clears
        // the lists and values of the previous model.
        g_afterReset = FmoSnapshot{};
        g_afterReset.mol = g_mol[0] = mol;
        g_afterReset.session = g_session[0] = session;
    };
    start(waters, watersSession);
    FmoSnapshot fresh;
    {
        FmoPanelWorld w(FmoStart::AfterReset);
        w.panel->Controls.UserClick("Button7");
        if (!w.panel->Controls.Enabled("Button4")) Fail("fmo", "the reset of the waters found no valid points");
        // Kept in a local, since the next start() overwrites g_afterReset with the protein.
        fresh = SnapshotOf(w);
    }
    start(protein, proteinSession);
    FmoPanelWorld p(FmoStart::AfterReset);
    ControlModel& m = p.panel->Controls;
    m.UserClick("Button7");
    if (!m.Enabled("Button4")) Fail("fmo", "the reset found no valid initial points");
    // The whole fragmentation: the peptide cut (detached at the N-terminus), the definition
    // run, and one non-bonded point between the first and the last unmarked heavy atom.
    m.UserSetChecked("CheckBox7", true);
    m.UserClick("Button4");
    m.UserClick("Button3");
    if (p.session.NumFrag <= 0) Fail("fmo", "the definition run made no fragment");
    // Serials count from 1, so 0 means not found yet. The first match goes to a and each later one
    // overwrites b: matches at 3, 5 and 9 give a = 3 and b = 9.
    int32_t a = 0, b = 0;
    for (int32_t s = 1; s <= p.mol.MaxAtmNum; ++s)
        if (p.mol.AtomSymbol[static_cast<size_t>(s - 1)] != "H" && p.mol.FP_Mark[static_cast<size_t>(s - 1)].empty())
            (a == 0 ? a : b) = s;
    m.UserSetChecked("CheckBox10", true);
    m.UserSetText("Edit3", std::to_string(a));
    m.UserSetText("Edit4", std::to_string(b));
    m.UserClick("Button16");
    m.UserSetChecked("CheckBox10", false);
    if (p.panel->Work.NonBondedFPList.Count() != 1) Fail("fmo", "the non-bonded point was not defined");
    // Must come before the slots are refilled: p still refers to slot 0, and from the assignment
    // to g_mol[0] on it would show the waters instead of the protein.
    g_fragmented = SnapshotOf(p);
    // The model of each kind of panel: as the reset, or the whole fragmentation, left it.
    g_afterReset = std::move(fresh);
    g_mol[0] = g_afterReset.mol;
    g_session[0] = g_afterReset.session;
    g_mol[1] = g_fragmented.mol;
    g_session[1] = g_fragmented.session;
}

const FmoSnapshot& Snapshot(FmoStart start) {
    if (!g_prepared && start == FmoStart::Fragmented) Fail("fmo", "PrepareFmoSnapshots was not called");
    return start == FmoStart::AfterReset ? g_afterReset : g_fragmented;
}

// Copies the lists by value, so a state taken before a load can be compared with one taken after
// it by the defaulted operator==.
FractioningState FractioningState::Of(const FmoPanelWorld& p) {
    FractioningState s;
    const FragmentationLists& work = p.panel->Work;
    s.FP_Mark = p.mol.FP_Mark;
    s.FP_Element = p.mol.FP_Element;
    s.Paired1 = work.Paired1.Lines();
    s.Paired2 = work.Paired2.Lines();
    s.UnsupportedBDAList = work.UnsupportedBDAList.Lines();
    s.NonBondedFPList = work.NonBondedFPList.Lines();
    s.FMOBND_List = p.fmo.FMOBND_List.Lines();
    s.preCharge = p.fmo.preFMO_Charge;
    s.preSubsystem = p.fmo.preFMO_Subsystem;
    s.preLayer = p.fmo.preFMO_FragLayer;
    s.preActiveFrag = p.fmo.preFMO_ActiveFrag;
    s.preActiveAtom = p.fmo.preFMO_ActiveAtom;
    s.preName = p.fmo.preFMO_FragName;
    s.twoLayers = p.fmo.FMO_TwoLayer;
    s.rsqSeq = p.fmo.RsqResSeq;
    s.rsqName = p.fmo.RsqResName;
    s.rsqKey = p.fmo.RsqKeyAtom.Lines();
    return s;
}

void CheckResetPanel(const char* target, const FmoPanelWorld& p) {
    const FragmentationLists& work = p.panel->Work;
    for (const std::string& m : p.mol.FP_Mark)
        if (!m.empty()) Fail(target, "a fractioning mark survived the reset");
    if (!work.Paired1.Empty() || !work.Paired2.Empty() || !work.NonBondedFPList.Empty() ||
        !work.UnsupportedBDAList.Empty())
        Fail(target, "a pair list survived the reset");
    const FmoState& f = p.fmo;
    if (!f.preFMO_Charge.empty() || !f.preFMO_FragName.empty() || !f.preFMO_FragLayer.empty() ||
        !f.preFMO_ActiveFrag.empty() || !f.preFMO_ActiveAtom.empty() || !f.preFMO_Subsystem.empty())
        Fail(target, "definition-file values survived the reset");
    if (f.FMO_TwoLayer) Fail(target, "the second layer survived the reset");
    if (work.RsqLoaded || p.panel->Controls.Text("Label31") != "none")
        Fail(target, "the residue sequence file is still in use after the reset");
    if (p.panel->Controls.Enabled("Button3") || p.panel->Controls.Enabled("Button6"))
        Fail(target, "the definition run or the save is enabled after the reset");
}

// An empty mark means an atom without a fractioning point. Entry i of Paired1 and entry i of
// Paired2 form one pair, which is why their lengths must agree.
void CheckWholeFractioning(const char* target, const FmoPanelWorld& p) {
    const Molecule& mol = p.mol;
    const auto n = static_cast<size_t>(mol.MaxAtmNum);
    if (mol.FP_Mark.size() != n || mol.IFP_Mark.size() != n || mol.FP_Element.size() != n)
        Fail(target, "the per-atom marks do not hold one entry per atom");
    for (const std::string& m : mol.FP_Mark)
        if (!m.empty() && m != "A" && m != "B") Fail(target, "a fractioning mark other than A or B: " + m);
    const FragmentationLists& work = p.panel->Work;
    if (work.Paired1.Count() != work.Paired2.Count()) Fail(target, "Paired1 and Paired2 differ in length");
    for (const TStringList* l : {&work.Paired1, &work.Paired2, &work.UnsupportedBDAList})
        for (const std::string& e : *l)
            if (!PlainSerial(e, mol.MaxAtmNum)) Fail(target, "a listed atom that is no serial of the model: " + e);
    for (const std::string& row : work.NonBondedFPList)
        if (row.size() != 20) Fail(target, "a non-bonded row that is not 20 characters: " + row);
}

// The argument before is the number of pairs listed ahead of the load. Repeats among those are
// tolerated, but they still count as seen: with before = 2 and the pairs 5-8, 5-8, 9-12, 5-8, only
// the last one fails. Order matters, so 8-5 is a different pair from 5-8.
void CheckNoDuplicatePairs(const char* target, const FmoPanelWorld& p, size_t before) {
    const FragmentationLists& work = p.panel->Work;
    std::set<std::pair<std::string, std::string>> seen;
    for (int i = 0; i < work.Paired1.Count() && i < work.Paired2.Count(); ++i) {
        const bool added = static_cast<size_t>(i) >= before;
        const bool fresh = seen.insert({work.Paired1[i], work.Paired2[i]}).second;
        if (added && !fresh) Fail(target, "the load added a pair twice: " + work.Paired1[i] + " - " + work.Paired2[i]);
    }
}

// Pass the start the panel was made with. The fields compared here are ones the constructor does
// not restore, so a change to them would carry over to later inputs. Coordinates must match
// exactly, without a tolerance.
void CheckModelKept(const char* target, const FmoPanelWorld& p, FmoStart start) {
    const Molecule& before = Snapshot(start).mol;
    const Molecule& mol = p.mol;
    if (mol.MaxAtmNum != before.MaxAtmNum || mol.AtomSymbol != before.AtomSymbol || mol.AtomX != before.AtomX ||
        mol.ConRec != before.ConRec || mol.PDB_ResName != before.PDB_ResName || mol.PDB_ResSeq != before.PDB_ResSeq)
        Fail(target, "a load changed the model itself");
}

}  // namespace vexel::fuzz
