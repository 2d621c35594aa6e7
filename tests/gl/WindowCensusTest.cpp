// The census of every window the main menu opens: each command of the menu is clicked with the
// model or data it needs, and each window it opens is checked in its opening state and in every
// other size its switches give it (see WindowCensus.h for what is checked). A window that its
// close only hides is closed as the user closes it and opened again by the same road, and checked
// again at that second opening, its OpenGL views as the screen shows them. A road that needs the
// shared outputs skips itself when they are absent; the others still run.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/MainMenuTable.h"
#include "app/MultiDisplayRules.h"
#include "app/MultiFileLoader.h"
#include "app/MultiFileSnapshot.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainViewPanel.h"
#include "app/ui/OpenGLTestWindow.h"
#include "app/ui/SceneRenderer.h"
#include "app/ui/SnapshotWindows.h"
#include "app/ui/Worksheet.h"
#include "edit/ui/CloselyLocatedAtomsWindows.h"
#include "fmo/ui/LocalStructureTools.h"
#include "fmo/ui/LocalStructureViewer.h"
#include "fmo/ui/NeighbouringFragmentsWindows.h"
#include "results/ui/MultiDisplayWindows.h"
#include "jobs/ui/SshConnectionWindow.h"
#include "platform/Paths.h"
#include "platform/ui/ConfirmationDialogs.h"
#include "tests/gl/CensusPixels.h"
#include "tests/gl/OnTheScreen.h"
#include "tests/gl/WindowCensus.h"
#include "tests/support/WindowManager.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

// Answers every question as a user who cancels would, except for the files a road opens.
class CensusPrompts : public Prompts {
public:
    void Message(const std::string&) override {}
    bool YesNo(const std::string&) override { return false; }
    bool Question(const std::string&, const std::string&, const std::string&) override { return false; }
    FileDialogResult OpenFile(const FileDialogOptions& options) override {
        FileDialogResult r;
        r.FilterIndex = options.FilterIndex;
        r.FileName = options.FileName;
        if (!opens.empty()) {
            r.Accepted = true;
            r.FileName = opens.front();
            opens.pop_front();
        }
        return r;
    }
    FileDialogResult SaveFile(const FileDialogOptions& options) override {
        FileDialogResult r;
        r.FileName = options.FileName;
        r.FilterIndex = options.FilterIndex;
        return r;
    }
    std::string SelectFolder(const std::string&, const std::string&) override { return {}; }

    std::deque<std::string> opens;
};

QRgb CensusRgb(const RGBA& c) {
    auto channel = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return qRgb(channel(c[0]), channel(c[1]), channel(c[2]));
}

// The colours of the atoms a view draws, each with its count; an atom without a colour record is
// drawn in `none`.
void CensusCountColours(test::CensusGivenColours& given, const std::vector<ColorRef>& colours, size_t atoms,
                        const RGBA& none) {
    std::map<QRgb, int> counts;
    for (size_t i = 0; i < atoms; ++i) ++counts[CensusRgb(i < colours.size() && colours[i] ? *colours[i] : none)];
    given.Atoms.assign(counts.begin(), counts.end());
}

QRgb CensusLabelColour(const Settings& s) {
    return CensusRgb(RGBA{float(s.LB_Red), float(s.LB_Green), float(s.LB_Blue), 1});
}

void CensusListColours(test::CensusGivenColours& given, const LocalStructureDrawList& list, const Settings& s) {
    std::map<QRgb, int> counts;
    for (const LsvAtom& a : list.atoms) ++counts[CensusRgb(a.colour)];
    given.Atoms.assign(counts.begin(), counts.end());
    for (const LsvBond& b : list.bonds) given.Others.push_back(CensusRgb(b.colour));
    if (list.labels) given.Others.push_back(CensusLabelColour(s));
}

// The colours each OpenGL view of the program is given for its model, read where the view reads
// them; a view the census does not know is a fault, so that a new one is not left unchecked.
test::CensusViewColours CensusModelColours(Workspace& ws, std::vector<std::string>& faults) {
    return [&ws, &faults](QOpenGLWidget* view) -> std::optional<test::CensusGivenColours> {
        const Settings& s = ws.settings;
        test::CensusGivenColours given;
        given.Background = qRgb(int(std::lround(s.BG_Red * 255)), int(std::lround(s.BG_Green * 255)),
                                int(std::lround(s.BG_Blue * 255)));
        given.Others = {CensusRgb(s.Bond_Color), CensusRgb(s.H_Bond_Color)};
        if (auto* snapshot = qobject_cast<SnapshotView*>(view)) {
            const auto* form = qobject_cast<SnapshotForm*>(snapshot->parentWidget());
            if (!form) return std::nullopt;
            const Snapshot& shot = form->Shot();
            CensusCountColours(given, shot.SnapAtomColor, size_t(std::max(shot.SnapAtomCount, 0)), RGBA{1, 1, 1, 1});
        } else if (auto* multi = qobject_cast<MultiDisplayForm*>(view)) {
            (void)multi;
            CensusCountColours(given, ws.mol.AtomColor, std::min(DrawableAtoms(ws.mol), ws.mol.AtomRadius.size()),
                               RGBA{1, 1, 1, 1});
            // The lobes in the phase colours: marbles lit, points plain, the mesh's lines seen
            // through over the background.
            for (const RGBA& phase : {s.PPhase_Color, s.NPhase_Color}) {
                if (LobeStyleOf(ws.session) == MultiDisplayLobeStyle::Mesh)
                    given.Blends.push_back({CensusRgb(phase), kMultiDisplayMeshAlpha});
                else
                    given.Others.push_back(CensusRgb(phase));
            }
        } else if (auto* cla = qobject_cast<TForm122*>(view)) {
            CensusCountColours(given, cla->Shown.CLAAtomColor, cla->Shown.CLAAtomList.size(), RGBA{0.7f, 0.7f, 0.7f, 1});
            if (cla->CLAShowLabels) given.Others.push_back(CensusLabelColour(s));
        } else if (auto* local = dynamic_cast<LocalStructureGLView*>(view)) {
            auto* viewer = dynamic_cast<LocalStructureViewer*>(local->parentWidget());
            if (!viewer) return std::nullopt;
            CensusListColours(given, viewer->tools().DrawList(viewer->cfg.n), s);
        } else if (auto* neighbours = dynamic_cast<NFGLView*>(view)) {
            auto* viewer = dynamic_cast<TForm138*>(neighbours->parentWidget());
            if (!viewer) return std::nullopt;
            CensusListColours(given, viewer->DrawList(), s);
        } else if (qobject_cast<TestGLView*>(view)) {
            return std::nullopt;  // lit quadrics and metaballs, no model
        } else {
            faults.push_back(test::CensusControlName(view) + " of " + test::CensusWindowName(view->window()) +
                             ": the census does not know the colours this view is given");
            return std::nullopt;
        }
        return given;
    };
}

// An Alt-drag over the 3-D view, which pans it.
void CensusPanView(TMainForm& form) {
    QWidget* view = form.View->findChild<QOpenGLWidget*>();
    if (!view) return;
    const QPointF from(view->width() / 2.0, view->height() / 2.0), to = from + QPointF(30, 20);
    QMouseEvent press(QEvent::MouseButtonPress, from, view->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::AltModifier);
    QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::AltModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, to, view->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::AltModifier);
    QApplication::sendEvent(view, &press);
    QApplication::sendEvent(view, &move);
    QApplication::sendEvent(view, &release);
    form.MenuChanged();
}

// Clicks on the 3-D view that pick the given atoms.
void CensusPickAtoms(TMainForm& form, std::initializer_list<int> atoms) {
    Workspace& ws = form.workspace();
    for (const int a : atoms) {
        ws.GetSelectBufferHit = [a] { return a; };
        ws.FormClick();
    }
    test::PumpEvents();
}

// A file of a road: "own:" for our fixtures, else a shared real output ("" when absent). Our
// fixtures are copied, with the files beside them, into the test's folder first: the roads save
// models and write trajectory frames beside the files they load.
std::string CensusFile(const std::string& name) {
    if (name.rfind("own:", 0) != 0) return test::RealOutput(name);
    const std::filesystem::path fixture = test::OwnFixture(name.substr(4));
    const std::filesystem::path copy = std::filesystem::current_path() / "fixtures" / fixture.parent_path().filename();
    std::filesystem::create_directories(copy);
    for (const auto& entry : std::filesystem::directory_iterator(fixture.parent_path()))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), copy / entry.path().filename(),
                                       std::filesystem::copy_options::skip_existing);
    return (copy / fixture.filename()).string();
}

// One click of a road: the item, the file its open dialog is given, and whether the windows it
// opens stay open for the next steps (a panel that the following items read).
struct CensusStep {
    std::string Item;
    std::string Open = {};
    bool Keep = false;
    // Then clicked, by name, in the windows it opened; a button that opened windows is clicked
    // again once the window manager has closed the first of them.
    std::vector<const char*> Buttons = {};
    std::function<void(TMainForm&)> Before = {};  // what the user does first (in the 3-D view)
    std::function<void(TMainForm&)> Then = {};    // what the user does after the click (picks atoms)
    // Of those, the ones clicked again with the windows they opened still open (a batch run anew).
    std::vector<const char*> Again = {};
};

// A road: the model it starts from, the shared outputs it needs, then its clicks in order.
struct CensusRoad {
    const char* Name;
    std::string Model;
    std::vector<CensusStep> Steps;
    bool WithoutTer = false;  // the model is loaded without its TER records
};

// How the user opens a closed window a second time where the clicks that opened it would not:
// the item starts a mode that the window's close leaves on (a second click of the item would end
// it), so the clicks in the view alone open the window again; or the item is checked, and a
// click turns it off, so it is clicked twice. An item clicked again that would change what the
// next steps of its road read (a second molecule appended once more) does not open its windows a
// second time: they have their second openings on other roads.
enum class CensusReopen { TheSameClicks, TheClicksInTheView, TheItemTwice, Not };

CensusReopen ReopenOf(const std::string& item) {
    static const std::map<std::string, CensusReopen> table = {
        {"MoveAtom", CensusReopen::TheClicksInTheView},
        {"ChangeAtom", CensusReopen::TheClicksInTheView},
        {"RotateGroupAroundBond1", CensusReopen::TheClicksInTheView},
        {"TrapezoidalQuad1", CensusReopen::TheItemTwice},
        // "Checking Interatomic Distance" opens a second time on the GAMESS and TINKER roads.
        {"Rendezvous2", CensusReopen::Not},
    };
    const auto it = table.find(item);
    return it == table.end() ? CensusReopen::TheSameClicks : it->second;
}

// The sizes a window's own switches give it: controls clicked from its opening state (and
// put back afterwards), or buttons that open other windows. A click "ComboBox3=MCSCF" chooses
// that item of the list, as the user does. A switch that is disabled is a fault: where the
// window's rules keep it off on purpose, the clicks first give the state that enables it, or
// the variant is only for the window of the caption that has it on.
struct CensusVariant {
    const char* Window;
    const char* State;
    std::vector<const char*> Clicks;
    bool OpensWindows = false;
    const char* Caption = "";  // the start of the window's caption, where only one opening has it
};

const std::vector<CensusVariant>& CensusVariants() {
    static const std::vector<CensusVariant> variants = [] {
        std::vector<CensusVariant> all = {
            {"Form12", "more options", {"CheckBox12"}},
            // The relaxed scan is Firefly's; GAMESS (US) keeps its button off.
            {"Form12", "relaxed scan options", {"CheckBox12", "Button5"}, true, "Firefly"},
            {"Form61", "custom keywords", {"Button3"}, true},
            {"Form36", "batch job script", {"Button6"}, true},
            {"Form36", "route sections", {"Button24"}, true},
            {"Form36", "multi-step jobs", {"Button25"}, true},
            {"Form21", "spectra", {"Button5"}, true},
            // MCSCF takes an ab initio basis: a semi-empirical one (PM3 for a larger molecule)
            // refuses it.
            {"Form12", "MCSCF options", {"ComboBox8=STO", "ComboBox3=MCSCF"}, true},
            {"Form12", "input preview", {"Button6"}, true},
            {"Form105", "simple optimization panel", {"CheckBox15"}, true},
            {"Form27", "energy plot", {"Button2"}, true},
            {"Form50", "energy plot", {"Button2"}, true},
            {"Form157", "energy plot", {"Button2"}, true},
            {"Form110", "tall chart", {"CheckBox13"}},
            {"Form110", "map", {"CheckBox14"}, true},
            {"Form142", "series colour", {"Panel2"}, true},
            {"Form146", "scale colour", {"Panel1"}, true},
        };
        // The partition- and fluctuation-analysis charts, and the levels editor and partial map
        // of every chart's map.
        for (const char* chart : {"Form159", "Form175"}) {
            all.push_back({chart, "tall chart", {"CheckBox13"}});
            all.push_back({chart, "map", {"CheckBox14"}, true});
        }
        for (const char* map : {"Form118", "Form160", "Form176"}) {
            all.push_back({map, "levels editor", {"Button1"}, true});
            all.push_back({map, "partially extracted map", {"CheckBox8"}, true});
        }
        // The FMO control panels of every version: options shown, expert mode, and both.
        for (const char* panel : {"Form156", "Form154", "Form103", "Form140"}) {
            all.push_back({panel, "input options shown", {"CheckBox1"}});
            all.push_back({panel, "expert mode", {"CheckBox10"}});
            all.push_back({panel, "expert mode, input options shown", {"CheckBox10", "CheckBox1"}});
        }
        return all;
    }();
    return variants;
}

// The roads of the census beyond the sweeps of every enabled item without a model and with a
// small molecule.
const std::vector<CensusRoad>& CensusRoads() {
    static const std::vector<CensusRoad> roads = {
        {"a molecular surface",
         "own:model/pept.mol2",
         {{"LoadMSMSvert1", "own:results/msms/Vexel.vert"},
          {"DotSurfaceProperties1"},
          {"SeeThrough1"},
          {"SeeThrough2"},
          {"Wire1"},
          {"DotSurfaceandWire1"}}},
        {"an IRC path", "", {{"LoadGaussianCubeforIRCdata1", "own:results/water_irc.fchk"}, {"IRCDataViewer1"}}},
        {"a trajectory",
         "",
         {{"LoadGaussianFormattedCheckFileforTrajectory1", "own:results/water_traj.fchk"},
          {"ADMPBOMDTrajectoryViewer1"}}},
        {"a GAMESS MD run", "", {{"GamessMDxyztrj1", "own:results/water_md.trj"}, {"GamessMDTrajectoryViewer1"}}},
        {"a relaxed scan",
         "",
         {{"LoadNewPCGAMESSOutputoutforPESScan1", "own:results/water_scan.out"}, {"PESScanViewer1"}}},
        {"punched orbitals",
         "",
         {{"LoadNewGAMESSPunchpunforMolecularOrbitals1", "own:mogrid/water_mini.dat"}, {"MolecularOrbitalViewer1"}}},
        {"a CIF", "", {{"LoadNewCIFFilecif1", "own:model/3al1_glu101.cif"}, {"ShowatomsitelabelofCIF1"}}},
        {"a GAMESS input",
         "",
         {{"LoadNewGAMESSInput1", "own:jobs/water_gamess_us.inp"}, {"Gamess1", "", true}, {"SaveAsGamess"}}},
        {"two molecules",
         "own:elg/ethane.pdb",
         {{"Rendezvous2", "own:elg/ethane.pdb"},
          {"DumpDiff1"},
          {"DumpDiff2"},
          {"LeastSquaresFit1"},
          {"CalculateRMSD1"},
          {"AlignFourAtoms1"}}},
        {"an edit", "own:elg/ethane.pdb", {{"Save"}, {"CompleteMissingBonds1"}, {"Undo1"}}},
        {"a panned view", "own:model/pept.mol2", {{"ResetTranslation1", "", false, {}, CensusPanView}}},
        {"an FMO output", "", {{"LoadFMOoutputout1", "own:fmo/three_atoms.out"}}},
        {"a GAMESS output",
         "",
         {{"ShowOnlySymmetryUniqueforGAMESS1"},
          {"LoadNewGamessOutput", "gamess-us-2017/dvb_gopt_a.out"},
          {"GAMESSMOViewer1"}}},
        {"Gaussian normal modes",
         "",
         {{"GaussianNormalModeVibViewer1", "gaussian-09/dvb_raman.out"}, {"NormalModeViewer1"}}},
        {"Gaussian shieldings",
         "",
         {{"LoadGaussianOutputforNMRShieldingTensor1", "gaussian-09/dvb_nmr.log"}, {"NMRDataViewer1"}}},
        {"an orbital cube",
         "",
         {{"GaussianCubeMOViewer1", "psi4-1.3.2/water-mo5-mo6.gaussian-layout.cube"},
          {"MOProperties"},
          // The batch button shows each orbital of the cube in a multi-display window; run again,
          // it shows the same windows again.
          {.Item = "CUBEMOViewer1", .Buttons = {"Button3"}, .Again = {"Button3"}}}},
        {"a density cube",
         "",
         {{"GaussianCubeDensityViewer1", "psi4-1.3.2/water-density.gaussian-layout.cube"},
          {"ElDensandElPot1", "", true, {"Button1"}},
          {"CrossSectionController1"}}},
        {"a MOPAC output",
         "",
         {{"LoadMOPACOutputforOptimizedGeometry1", "mopac-22/h2co_pm6_uhf_cation.out"},
          {"ShowDipoleMoment1"},
          {"MolecularOrbitalViewer1", "", true, {"Button1", "Button3"}},
          {"IsosurfaceProperties1"},
          {"ElDensandElPot1"}}},
        {"crambin's FMO panels",
         "gamess-fmo-5.5/1crn-addH.pdb",
         {{"FMOInput1"},
          {"UseFMO54GUI1"},
          {"FMOInput1"},
          {"UseFMO53GUI1"},
          {"FMOInput1"},
          {"UseFMO41GUI1"},
          {"FMOInput1"},
          {"UseFMO55GUI1"}},
         true},
        {"crambin as a protein",
         "",
         {{"SkipHydrogenBondDetection1"},
          {"New1", "gamess-fmo-5.5/1crn-addH.pdb"},
          {"WirecoloredbychainID1"},
          {"WireColoredbyChainIDOptions1"},
          {"WirecoloredbySecondaryStructure1"},
          {"TrapezoidalQuad1"},
          {"HighlightPDBResidue"},
          {"ShowHydrogenBonds1"},
          {"DumpHydrogenBonds1"}}},
        {"crambin's fragments",
         "gamess-fmo-5.5/1crn-addH.pdb",
         {{"FMOInput1", "", true, {"Button7", "Button4", "Button3"}},
          {"FindNeighboringFragments1", "", false, {"Button1", "Button2"}}},
         true},
        {"a PIEDA output", "", {{"LoadFMOoutputout1", "gamess-fmo-5.5/5awl-fmokit.out"}}},
        // three_atoms.out with a monomer solvation table, a partition analysis and an FMO-MD
        // fluctuation analysis: beside the PIEDA chart it opens the monomer, PA and FA charts.
        {"an FMO output with every chart", "", {{"LoadFMOoutputout1", "own:fmo/three_atoms_charts.out"}}},
        // The atom and bond properties apply to balls and sticks: the sweep's display models
        // turn them off before it reaches them.
        {"the atom and bond properties of balls and sticks",
         "own:model/pept.mol2",
         {{"BallAndStick1"}, {"AtomProperties1"}, {"BondProperties1"}}},
        {"a rotated group",
         "own:model/pept.mol2",
         {{"RotateGroupAroundBond1", "", false, {}, {}, [](TMainForm& form) { CensusPickAtoms(form, {2, 3}); }}}},
        // The windows that a click on an atom opens in the edit modes.
        {"a moved atom",
         "own:model/pept.mol2",
         {{"MoveAtom", "", false, {}, {}, [](TMainForm& form) { CensusPickAtoms(form, {2}); }}}},
        {"a changed atom",
         "own:model/pept.mol2",
         {{"ChangeAtom", "", false, {}, {}, [](TMainForm& form) { CensusPickAtoms(form, {2}); }}}},
        // "Find" shows the atoms found in the viewer.
        {"closely located atoms", "own:model/pept.mol2", {{"FindCloselyLocatedAtoms1", "", false, {"Button1"}}}},
        // The NEDA/PAA analysis needs a surface with normals.
        {"a probe analysis", "own:model/pept.mol2", {{"LoadMSMSvert1", "own:results/msms/Vexel.vert"}, {"NEDAPAA1"}}},
    };
    return roads;
}

// The captions whose colours the program gives them with less contrast than the census asks of
// the others: they keep those colours.
const std::vector<test::CensusColouredCaption>& ColouredCaptions() {
    static const std::vector<test::CensusColouredCaption> captions = {
        {"Form12", "Label10", "red on the window's sky blue"},
        {"Form12", "Label39", "red \"Not Available\" on sky blue"},
        {"Form101", "Label5", "the red \"RedBox\" of the legend on teal"},
        {"Form137", "Label6", "red on the window's green"},
        {"Form167", "Label4", "red on dark cyan"},
        {"Form22", "Label4", "red on grey"},
        {"Form22", "Label12", "red on grey"},
        {"Form22", "Label10", "lime on grey"},
        // The axis letters in the colours of the axes the main view draws.
        {"Form18", "X", "yellow on the window's grey"},
        {"Form18", "Z", "lime on the window's grey"},
    };
    return captions;
}

// The captions under the colour legends, each centred over the panels it stands for.
const std::vector<test::CensusLegendCaption>& LegendCaptions() {
    static const std::vector<test::CensusLegendCaption> captions = {
        // "negative" and "positive" at the middles of their halves.
        {"Form25", "Label7", "Panel1", "Panel5", true},
        {"Form25", "Label8", "Panel6", "Panel10", true},
        // The NBO scale: "0" at its white bin, "5" between its fifth and sixth levels, "10" at
        // its last level.
        {"Form144", "0", "Panel11", "Panel1"},
        {"Form144", "5", "Panel5", "Panel6"},
        {"Form144", "10", "Panel9", "Panel10"},
        // The NEDA scale: its minimum at the first negative levels, "0" at the narrow zero, its
        // maximum at the last positive levels.
        {"Form146", "Label4", "Panel1", "Panel2"},
        {"Form146", "0", "Panel5", "Panel7"},
        {"Form146", "Label5", "Panel10", "Panel11"},
    };
    return captions;
}

// The state of a window the program shows as it starts.
const std::string kStartUp = "start-up state";

class WindowCensus : public test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // Without a window manager a window's frame is its client area: the title bars go unchecked.
        framed_ = test::WindowManagerRunning();
        // A CI run installs openbox: there a display without a window manager is a fault.
        if (!framed_ && test::InCiRun()) ADD_FAILURE() << "no window manager on the display of a CI run";
        if (!framed_)
            std::printf("No window manager on the display (openbox is not installed): the census checks client "
                        "areas, not frames with their title bars\n");
        viewStates = std::make_unique<test::CensusViewStates>();
        PlaceStandInPrograms();
        MainFormOptions o = Options();
        o.prompts = &answers;
        Start(o);
        form->show();
        test::WaitUntilOnScreen(form.get());
    }
    void TearDown() override {
        CloseOpened({});
        std::printf("Census of %zu windows:\n", seen.size());
        for (const std::string& w : seen) std::printf("  %s\n", w.c_str());
        MainWindowFixture::TearDown();
    }

    // The outside programs in their default folders, so that their menu items are enabled: each
    // stand-in ends at once with a failure.
    void PlaceStandInPrograms() {
        for (const char* folder : {"tinker/params", "msms"}) std::filesystem::create_directories(home + folder);
        for (const char* program : {"tinker/protein", "tinker/nucleic", "tinker/minimize", "msms/msms"}) {
            test::WriteTempFile(home + program, "#!/bin/bash\nexit 1\n");
            std::filesystem::permissions(home + program, std::filesystem::perms::owner_all);
        }
        for (const char* file : {"tinker/params/amber99.prm", "tinker/params/mm3.prm"}) test::WriteTempFile(home + file, "\n");
        // The symmetrizer is looked for in the program folder of the platform.
        test::WriteTempFile(ProgramDir() + "symmetrizer.jar", "\n");
    }

    void Load(const std::string& path, bool withoutTer = false) {
        std::string file = path;
        if (withoutTer) {
            std::ifstream in(path, std::ios::binary);
            std::string text;
            for (std::string line; std::getline(in, line);)
                if (line.rfind("TER", 0) != 0) text += line + "\n";
            file = test::WriteTempFile(std::filesystem::path(path).filename().string(), text);
        }
        form->CommandLineWakeUp(file);
        form->MenuChanged();
        test::PumpEvents();
    }

    static QWidgetList ShownWindows() {
        QWidgetList shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) shown << w;
        return shown;
    }

    // A window a road opened, and the road ("Gamess1 > Form12").
    struct CensusOpened {
        QPointer<QWidget> Window;
        std::string Road;
    };

    // Whether a window of that name is open among them.
    static bool HasWindowNamed(const std::vector<CensusOpened>& windows, const QString& name) {
        return std::any_of(windows.begin(), windows.end(), [&name](const CensusOpened& o) {
            return o.Window && o.Window->isVisible() && o.Window->objectName() == name;
        });
    }

    static bool Holds(const std::vector<QPointer<QWidget>>& windows, const QWidget* w) {
        return std::find(windows.begin(), windows.end(), w) != windows.end();
    }

    // Clicks the step's item, then its buttons in the windows it opened, and censuses in the given
    // state every window that they open; a second time, as the user opens its windows again.
    std::vector<CensusOpened> OpenByRoad(const CensusStep& step, const QWidgetList& before, const std::string& state,
                                         bool secondTime = false) {
        const std::string& item = step.Item;
        const CensusReopen reopen = secondTime ? ReopenOf(item) : CensusReopen::TheSameClicks;
        for (int clicks = reopen == CensusReopen::TheItemTwice ? 2 : reopen == CensusReopen::TheClicksInTheView ? 0 : 1;
             clicks > 0; --clicks) {
            form->ItemClicked(item);
            test::PumpEvents();
        }
        if (step.Then) step.Then(*form);
        std::vector<CensusOpened> opened;
        auto censusNew = [&](const std::string& road) {
            for (QWidget* w : ShownWindows()) {
                if (before.contains(w)) continue;
                bool known = false;
                for (const CensusOpened& o : opened) known = known || o.Window == w;
                if (known) continue;
                opened.push_back({w, road});
                Census(w, road, state);
            }
        };
        censusNew(item);
        for (const char* name : step.Buttons) {
            QAbstractButton* b = nullptr;
            for (const CensusOpened& o : opened)
                if (!b && o.Window) b = o.Window->findChild<QAbstractButton*>(name);
            if (!b || !b->isEnabled()) {
                faults.push_back("the window of " + item + " has no " + name + " to click [" + state + "]");
                continue;
            }
            const std::string road = item + " > " + b->window()->objectName().toStdString() + " " + name;
            b->click();
            test::PumpEvents();
            censusNew(road);
        }
        return opened;
    }

    // Clicks the item, then the buttons in the windows it opened, and censuses every window that
    // the item and the buttons open; they are closed afterwards unless kept. A window that its
    // close only hides is opened again by the same clicks and censused at that second opening.
    void Click(const CensusStep& step, bool keep) {
        const std::string& item = step.Item;
        if (!ws().menuItems[item].Enabled) {
            faults.push_back("menu item " + item + " is disabled on its road");
            return;
        }
        const QWidgetList before = ShownWindows();
        const std::vector<CensusOpened> opened = OpenByRoad(step, before, "opening state");
        // The windows of a kept step serve the next steps: they stay as they are meanwhile.
        if (keep) return;
        for (const char* name : step.Buttons) ButtonAgain(step, name, opened);
        const std::vector<QPointer<QWidget>> hidden = CloseAsTheUserDoes(opened, before);
        if (hidden.empty() || ReopenOf(item) == CensusReopen::Not) return;
        if (ReopenOf(item) != CensusReopen::TheClicksInTheView && !ws().menuItems[item].Enabled) {
            faults.push_back("menu item " + item + " is disabled once its windows are closed: " +
                             test::CensusWindowName(hidden.front()) + " cannot be opened a second time");
            return;
        }
        if (!step.Open.empty()) answers.opens.push_back(CensusFile(step.Open));
        if (step.Before) step.Before(*form);
        const std::vector<CensusOpened> again = OpenByRoad(step, before, "second opening", true);
        answers.opens.clear();
        NotShownAgain(hidden, again, item);
        CloseAsTheUserDoes(again, before);
    }

    // The windows that a click of a road shows, a window shown again while it was open among them.
    class ShowWatch : public QObject {
    public:
        ShowWatch() { qApp->installEventFilter(this); }
        ~ShowWatch() override { qApp->removeEventFilter(this); }
        std::vector<QPointer<QWidget>> shown;

    protected:
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow() &&
                !Holds(shown, static_cast<QWidget*>(o)))
                shown.push_back(static_cast<QWidget*>(o));
            return false;
        }
    };

    // The windows a button of a step opened are opened again by that button: where the step
    // clicks it again (a batch run anew), first with them still open; then after the window
    // manager has closed the first of them, which the click shows again. Every window a click
    // shows is censused again.
    void ButtonAgain(const CensusStep& step, const char* name, const std::vector<CensusOpened>& opened) {
        QAbstractButton* b = nullptr;
        for (const CensusOpened& o : opened)
            if (!b && o.Window) b = o.Window->findChild<QAbstractButton*>(name);
        if (!b) return;  // a fault of its first click already
        const QPointer<QAbstractButton> button(b);
        const std::string road = step.Item + " > " + b->window()->objectName().toStdString() + " " + name;
        std::vector<QPointer<QWidget>> first;
        for (const CensusOpened& o : opened)
            if (o.Road == road && o.Window && o.Window->isVisible()) first.push_back(o.Window);
        std::sort(first.begin(), first.end(),
                  [](const QPointer<QWidget>& a, const QPointer<QWidget>& c) { return a->objectName() < c->objectName(); });
        const bool again =
            std::any_of(step.Again.begin(), step.Again.end(), [name](const char* n) { return std::string(n) == name; });
        if (first.empty()) {
            if (again) faults.push_back(road + " opens no window to open again");
            return;
        }
        for (const bool closeOne : {false, true}) {
            if (!closeOne && !again) continue;
            std::string state = std::string("opening by ") + name + " again";
            QPointer<QWidget> closed;
            if (closeOne) {
                closed = first.front();
                if (!closed || !closed->isVisible()) return;
                state += " after the window manager closed " + closed->objectName().toStdString();
                CloseAsTheUserDoes(closed);
            }
            if (!button || !button->isEnabled()) {
                faults.push_back("the window of " + step.Item + " has no " + name + " to click [" + state + "]");
                return;
            }
            ShowWatch watch;
            button->click();
            test::PumpEvents();
            std::vector<CensusOpened> shown;
            for (const QPointer<QWidget>& w : watch.shown) shown.push_back({w, road});
            if (closed) NotShownAgain({closed}, shown, road);
            for (const QPointer<QWidget>& w : first)
                if (w && w != closed && !w->isVisible() && !HasWindowNamed(shown, w->objectName()))
                    faults.push_back(test::CensusWindowName(w) + ": not open after " + road + " [" + state + "]");
            for (const QPointer<QWidget>& w : watch.shown)
                if (w && w->isVisible() && w != button->window())
                    Census(w, road, closed && w == closed ? "second opening, by " + std::string(name) + " again" : state);
        }
    }

    // Closes the window as the user does: through the window manager where one runs (the close
    // button of its title bar), else by close(); waits until the program has had the request and,
    // where the window stays hidden, until it has left the screen.
    void CloseAsTheUserDoes(QWidget* w) {
        QPointer<QWidget> window(w);
        if (framed_ && !(w->windowFlags() & Qt::X11BypassWindowManagerHint)) {
            CloseWatch watch(w);
            const std::string name = test::CensusWindowName(w);
            // The time limit only ends the wait for a request that never comes.
            QElapsedTimer waited;
            waited.start();
            const bool asked = test::CloseFrame(w->winId());
            while (asked && window && !watch.closeAsked && waited.elapsed() < 10000) {
                QApplication::processEvents();
                QThread::msleep(2);
            }
            if (!asked || (window && !watch.closeAsked)) {
                faults.push_back(name + ": the window manager's close does not reach it");
                if (window) window->close();
            }
        } else {
            w->close();
        }
        test::PumpEvents();
        test::ProcessDeletes();
        if (window) test::WaitUntilOffScreen(window);
    }

    // Whether a close request has come to the window.
    class CloseWatch : public QObject {
    public:
        explicit CloseWatch(QWidget* w) : window_(w) { w->installEventFilter(this); }
        ~CloseWatch() override {
            if (window_) window_->removeEventFilter(this);
        }
        bool closeAsked = false;

    protected:
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Close) closeAsked = true;
            return false;
        }

    private:
        QPointer<QWidget> window_;
    };

    // Closes the windows a road opened as the user does, the last opened first, then any other it
    // left open; the windows the road opened that stay, hidden, to be shown again. A window that
    // its close deletes is made anew at its next opening: it is closed at once.
    std::vector<QPointer<QWidget>> CloseAsTheUserDoes(const std::vector<CensusOpened>& opened, const QWidgetList& keep) {
        for (auto it = opened.rbegin(); it != opened.rend(); ++it)
            if (it->Window && it->Window->isVisible() && !it->Window->testAttribute(Qt::WA_DeleteOnClose))
                CloseAsTheUserDoes(it->Window);
        CloseOpened(keep);
        std::vector<QPointer<QWidget>> hidden;
        for (const CensusOpened& o : opened)
            if (o.Window && !o.Window->isVisible()) hidden.push_back(o.Window);
        return hidden;
    }

    // A window hidden when closed is opened again by the road that opened it: shown again, or a
    // window of its name made in its place.
    void NotShownAgain(const std::vector<QPointer<QWidget>>& hidden, const std::vector<CensusOpened>& again,
                       const std::string& road) {
        for (const QPointer<QWidget>& w : hidden)
            if (w && !w->isVisible() && !HasWindowNamed(again, w->objectName()))
                faults.push_back(test::CensusWindowName(w) + ": hidden when closed, and not opened again by " + road);
    }

    void Click(const std::string& item) { Click(CensusStep{item}, false); }

    void Census(QWidget* w, const std::string& item, const std::string& state = "opening state") {
        test::WaitUntilOnScreen(w);
        seen.insert(test::CensusWindowName(w) + " in its " + state + " <- " + item);
        for (const std::string& f : test::WindowCensusInspector(w).Faults()) faults.push_back(f + " [" + state + "]");
        for (const std::string& f : test::CensusPlaceFaults(w, kImaginedScreens)) faults.push_back(f + " [" + state + "]");
        for (const std::string& f : test::CensusLegendFaults(w, LegendCaptions())) faults.push_back(f + " [" + state + "]");
        // Read before anything else draws the views anew.
        for (const std::string& f : test::CensusScreenFaults(w, test::ScreenPixels, test::CensusHiddenOnTheScreen))
            faults.push_back(f + " [" + state + "]");
        for (const std::string& f :
             test::CensusPixelInspector(w, *viewStates, ColouredCaptions(), CensusModelColours(ws(), faults)).Faults())
            faults.push_back(f + " [" + state + "]");
        Stacking(w, state);
        if (state == "opening state") Variants(w, item);
    }

    // A window comes up above the window it was opened from where the two overlap, so that it can
    // be used: one opened from a window that stays on top stays on top too.
    void Stacking(QWidget* w, const std::string& state) {
        // A window shown at start-up, before the main window, is not opened from it.
        if (state == kStartUp) return;
        QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        if (!owner || !owner->isVisible() || !framed_) return;
        if (!test::CensusFrame(w).intersects(test::CensusFrame(owner))) return;
        if (!test::EventuallyTrue([&] { return test::StackedAbove(w->winId(), owner->winId()); }))
            faults.push_back(test::CensusWindowName(w) + ": opens under " + test::CensusWindowName(owner) +
                             ", the window it was opened from [" + state + "]");
    }

    // A switch of a variant: a button, or a list with the item it is set to ("ComboBox3=MCSCF"),
    // and how to put it back as it was.
    struct CensusSwitch {
        QWidget* Control = nullptr;
        std::function<void()> Set, Restore;
    };

    std::optional<CensusSwitch> Switch(QWidget* window, const std::string& click, bool opensWindows) {
        const size_t equals = click.find('=');
        if (equals == std::string::npos) {
            auto* b = window->findChild<QAbstractButton*>(QString::fromStdString(click));
            if (!b) return std::nullopt;
            const bool was = b->isChecked();
            // A check box goes back to its state; a push button that switched something in its
            // window (a panel shown) is clicked again, one that opened a window is not.
            return CensusSwitch{b, [b] { b->click(); }, [b, was, opensWindows] {
                                    if (b->isCheckable() ? b->isChecked() != was : !opensWindows) b->click();
                                }};
        }
        auto* list = window->findChild<QComboBox*>(QString::fromStdString(click.substr(0, equals)));
        const int item = list ? list->findText(QString::fromStdString(click.substr(equals + 1))) : -1;
        if (item < 0) return std::nullopt;
        const int was = list->currentIndex();
        auto choose = [list](int index) {
            if (index < 0 || index == list->currentIndex()) return;
            list->setCurrentIndex(index);
            emit list->activated(index);
        };
        return CensusSwitch{list, [choose, item] { choose(item); }, [choose, was] { choose(was); }};
    }

    void Variants(QWidget* w, const std::string& item) {
        QPointer<QWidget> window(w);
        for (const CensusVariant& v : CensusVariants()) {
            if (!window || window->objectName() != v.Window || !window->windowTitle().startsWith(v.Caption)) continue;
            std::vector<CensusSwitch> set;
            const QWidgetList before = ShownWindows();
            const std::string name = test::CensusWindowName(window);
            for (const char* click : v.Clicks) {
                std::optional<CensusSwitch> s = Switch(window, click, v.OpensWindows);
                if (!s) {
                    faults.push_back(name + " has no " + click + " for its " + v.State);
                    break;
                }
                if (!s->Control->isEnabled()) {
                    faults.push_back(name + ": " + test::CensusControlName(s->Control) + " is disabled, so its " +
                                     v.State + " cannot be reached");
                    break;
                }
                s->Set();
                set.push_back(*s);
                test::PumpEvents();
                if (!window) return;
            }
            if (set.size() == v.Clicks.size()) {
                if (v.OpensWindows) {
                    const std::string road = item + " > " + v.Window;
                    std::vector<CensusOpened> opened;
                    for (QWidget* other : ShownWindows())
                        if (!before.contains(other)) {
                            opened.push_back({other, road});
                            Census(other, road, "opening state");
                        }
                    if (opened.empty()) faults.push_back(name + ": its " + std::string(v.State) + " opens no window");
                    const std::vector<QPointer<QWidget>> hidden = CloseAsTheUserDoes(opened, before);
                    if (!hidden.empty() && window) SecondOpening(window, set, v, before, hidden, road);
                } else {
                    Census(window, item, v.State);
                }
            }
            for (auto it = set.rbegin(); it != set.rend() && window; ++it) it->Restore();
            test::PumpEvents();
        }
    }

    // Opens the windows of a window's switches a second time, as the user does: the switches put
    // back and set again; each window shown again is censused at its second opening.
    void SecondOpening(QPointer<QWidget> window, const std::vector<CensusSwitch>& set, const CensusVariant& v,
                       const QWidgetList& before, const std::vector<QPointer<QWidget>>& hidden, const std::string& road) {
        for (auto it = set.rbegin(); it != set.rend() && window; ++it) it->Restore();
        test::PumpEvents();
        for (const CensusSwitch& s : set) {
            if (!window) return;
            if (!s.Control->isEnabled()) {
                faults.push_back(test::CensusWindowName(window) + ": " + test::CensusControlName(s.Control) +
                                 " is disabled once its windows are closed, so its " + v.State +
                                 " cannot be opened a second time");
                return;
            }
            s.Set();
            test::PumpEvents();
        }
        std::vector<CensusOpened> again;
        for (QWidget* other : ShownWindows())
            if (!before.contains(other)) {
                again.push_back({other, road});
                Census(other, road, "second opening");
            }
        NotShownAgain(hidden, again, road);
        CloseAsTheUserDoes(again, before);
    }

    void CloseOpened(const QWidgetList& keep) {
        for (QWidget* w : ShownWindows())
            if (w != form.get() && w != static_cast<QWidget*>(form->Form2) && !keep.contains(w)) w->close();
        test::PumpEvents();
        test::ProcessDeletes();
    }

    // Every command item that the state enables. An item that an earlier click of the sweep
    // turned off (a display model that disables the atom properties) is left to a road.
    void Sweep() {
        std::set<std::string> enabled;
        for (const MainMenuItem& row : MainMenuItems())
            if (ws().menuItems[row.Name].Enabled) enabled.insert(row.Name);
        for (const MainMenuItem& row : MainMenuItems()) {
            if (!row.HasCommand || std::string(row.Name) == "Quit1") continue;
            if (!ws().menuItems[row.Name].Enabled) {
                if (enabled.count(row.Name) && !OnARoad(row.Name))
                    faults.push_back("menu item " + std::string(row.Name) +
                                     " is turned off by an earlier click of the sweep, and no road clicks it");
                continue;
            }
            Click(row.Name);
        }
    }

    static bool OnARoad(const std::string& item) {
        for (const CensusRoad& road : CensusRoads())
            for (const CensusStep& step : road.Steps)
                if (step.Item == item) return true;
        return false;
    }

    void Walk(const CensusRoad& road) {
        if (!road.Model.empty()) {
            const std::string model = CensusFile(road.Model);
            if (model.empty()) GTEST_SKIP() << road.Model << " is not beside the project (../shared/testdata)";
            Load(model, road.WithoutTer);
        }
        for (const CensusStep& step : road.Steps) {
            if (!step.Open.empty()) {
                const std::string file = CensusFile(step.Open);
                if (file.empty()) GTEST_SKIP() << step.Open << " is not beside the project (../shared/testdata)";
                answers.opens.push_back(file);
            }
            if (step.Before) step.Before(*form);
            Click(step, step.Keep);
            answers.opens.clear();
        }
    }

    // One failure per fault, naming the window, the control and what is wrong.
    void ExpectNoFaults() const {
        for (const std::string& f : faults) ADD_FAILURE() << f;
    }

    // Besides the test's own screen, the smallest one the windows are laid out for, 1280 by 1024
    // pixels, each window with a window manager's frame around it.
    const std::vector<ScreenRect> kImaginedScreens = {{0, 0, 1280, 1024}};
    std::unique_ptr<test::CensusViewStates> viewStates;  // made before the main window: it reads every view's set-up
    CensusPrompts answers;
    bool framed_ = false;  // a window manager runs on the display
    std::set<std::string> seen;
    std::vector<std::string> faults;
};

TEST_F(WindowCensus, WithoutAModel) {
    Sweep();
    ExpectNoFaults();
}

TEST_F(WindowCensus, WithASmallMolecule) {
    Load(CensusFile("own:model/pept.mol2"));
    Sweep();
    ExpectNoFaults();
}

// Each road of the table is one test, so that the shards of the test program share them.
class WindowCensusRoad : public WindowCensus, public ::testing::WithParamInterface<size_t> {};

TEST_P(WindowCensusRoad, OpensItsWindowsWithoutFaults) {
    Walk(CensusRoads()[GetParam()]);
    ExpectNoFaults();
}

INSTANTIATE_TEST_SUITE_P(Roads, WindowCensusRoad, ::testing::Range<size_t>(0, CensusRoads().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             // "crambin's FMO panels" -> "CrambinsFMOPanels"
                             std::string name;
                             bool upper = true;
                             for (const char c : std::string(CensusRoads()[info.param].Name)) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) {
                                     name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
                                     upper = false;
                                 } else if (c == ' ') {
                                     upper = true;
                                 }
                             }
                             return name;
                         });

// The three confirmation dialogs, which only questions open (modally); each is kept for the next
// question, so it is opened twice.
TEST_F(WindowCensus, ConfirmationDialogs) {
    TOKBottomDlg2 d2(form.get());
    TOKBottomDlg3 d3(form.get());
    TOKBottomDlg4 d4(form.get());
    for (TOKBottomDlg* d : {static_cast<TOKBottomDlg*>(&d2), static_cast<TOKBottomDlg*>(&d3), static_cast<TOKBottomDlg*>(&d4)}) {
        for (const char* state : {"opening state", "second opening"}) {
            d->show();
            test::PumpEvents();
            Census(d, "a question", state);
            CloseAsTheUserDoes(d);
        }
    }
    ExpectNoFaults();
}

// The Worksheet, shown at start-up: its close hides it, and "Show Worksheet" shows it again.
TEST_F(WindowCensus, TheWorksheetOpenedAgain) {
    QWidget* worksheet = form->Form2;
    ASSERT_TRUE(worksheet->isVisible());
    Census(worksheet, "the program's start", kStartUp);
    CloseAsTheUserDoes(worksheet);
    ASSERT_FALSE(worksheet->isVisible());
    form->ItemClicked("ShowWorksheet");
    test::PumpEvents();
    EXPECT_TRUE(worksheet->isVisible()) << "Show Worksheet does not show the Worksheet again";
    if (worksheet->isVisible()) Census(worksheet, "ShowWorksheet", "second opening");
    ExpectNoFaults();
}

// The windows that no menu item opens itself: the connection properties, which no item is bound
// to, and the orbital multi-display and multi-file snapshot windows, opened through the hooks
// that the orbital viewers and the multi-file loader call.
TEST_F(WindowCensus, WindowsOpenedBesideTheMenu) {
    Load(CensusFile("own:model/pept.mol2"));
    Census(ShowSshConnectionWindow(SshConnectionEnv{ws().remoteServer, ws().settings, *ws().ini.SettingsIni, answers},
                                   form.get()),
           "the connection properties");
    CloseOpened({});
    ASSERT_TRUE(ws().results.lobeSlots.ShowMultiDisplay);
    // Closed by the window manager, a multi-display window is hidden; the hook opens its slot again.
    std::vector<CensusOpened> opened;
    for (const char* state : {"opening state", "second opening"}) {
        for (int k = 1; k <= 20; ++k) {
            ws().results.lobeSlots.ShowMultiDisplay(k, "MO " + std::to_string(k), 20 + 210 * ((k - 1) % 6),
                                                    40 + 230 * ((k - 1) / 6));
            test::PumpEvents();
            QWidget* w = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->objectName() == QString::fromStdString(MultiDisplayFormName(k))) w = top;
            if (!w) {
                faults.push_back("multi-display window " + std::to_string(k) + " does not open [" + state + "]");
                continue;
            }
            const std::string road = "an orbital shown in multi-display window " + std::to_string(k);
            opened.push_back({w, road});
            Census(w, road, state);
        }
        CloseAsTheUserDoes(opened, {});
    }
    auto* snapshots = form->findChild<SnapshotWindows*>("SnapshotWindows");
    ASSERT_NE(snapshots, nullptr);
    for (int n = 1; n <= 10; ++n) {
        const MultiDispPlace place{40 + 230 * ((n - 1) / 5), 20 + 210 * ((n - 1) % 5), 180, 180};
        Census(snapshots->Show(n, TakeSnapshot(ws().mol), "pept.mol2", place, CensusFile("own:model/pept.mol2")),
               "a file of the multi-file loader in snapshot window " + std::to_string(n));
    }
    CloseOpened({});
    ExpectNoFaults();
}

// Every command the menu shows is clicked by the census: by a sweep (without a model or with the
// small molecule, where it is enabled) or on a road.
TEST_F(WindowCensus, ReachesEveryCommandOfTheMenu) {
    std::set<std::string> reached;
    auto enabled = [&] {
        for (const MainMenuItem& row : MainMenuItems())
            if (ws().menuItems[row.Name].Enabled) reached.insert(row.Name);
    };
    enabled();
    Load(CensusFile("own:model/pept.mol2"));
    enabled();
    for (const CensusRoad& road : CensusRoads())
        for (const CensusStep& step : road.Steps) reached.insert(step.Item);
    for (const MainMenuItem& row : MainMenuItems()) {
        if (row.HasCommand && row.Visible && std::string(row.Name) != "Quit1") {
            EXPECT_TRUE(reached.count(row.Name)) << row.Name << " \"" << row.Caption << "\" is on no road of the census";
        }
    }
}

}  // namespace
}  // namespace vexel
