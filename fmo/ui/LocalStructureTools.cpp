/*
 * Runs up to four structure viewers, the definer window that steers them and the fragment
 * optimizer panel that belongs to the definer. Opening a viewer gives it a private copy of the
 * model and, when no definer is open, creates the definer and its hidden optimizer too. Changes to
 * the shared selection or the model raise one revision number, and a viewer's draw list is rebuilt
 * at its next frame when that number or a key of loose settings differs from the one it was built
 * with. Closing the definer closes the viewers with it, while a closed viewer leaves the definer
 * open. The hooks installed at the end let the edit tools, the FMO panels and the charts drive the
 * same objects.
 */
#include "fmo/ui/LocalStructureTools.h"

#include "app/ui/MainForm.h"
#include "app/ui/ToolWindowPlacer.h"
#include "fmo/ui/LocalStructureDefinerWindow.h"
#include "fmo/PairFamily.h"
#include "fmo/ui/LocalStructureViewer.h"
#include "model/LoadServices.h"
#include "platform/Paths.h"
#include "settings/ProgramPaths.h"

#include <QCoreApplication>

namespace vexel {

namespace {

// Takes n from 1 to 4 without a check, so callers test the range first. The reference points into
// the session and not into the local array, so it stays good after the return and can be assigned
// through.
bool& ShownFlag(SessionState& s, int n) {
    bool* flags[4] = {&s.LSV1Shown, &s.LSV2Shown, &s.LSV3Shown, &s.LSV4Shown};
    return *flags[n - 1];
}

// Same contract as ShownFlag: n must be 1 to 4, and the result refers to the menu state itself.
MenuItemState& ViewerItem(MenuState& m, int n) {
    MenuItemState* items[4] = {&m.LocalStructureViewer1, &m.LocalStructureViewer2, &m.LocalStructureViewer3,
                               &m.LocalStructureViewer4};
    return *items[n - 1];
}

struct Placement {
    int top, left;
};
// Top comes first here, while PlaceFrame takes left first. Viewer 2, for example, falls back to
// top 200, left 845 when the ini has no place for it.
constexpr Placement kViewerPlaces[4] = {{0, 845}, {200, 845}, {400, 485}, {600, 485}};

// The default branch stands for viewer 4, as Open has already turned away numbers outside 1 to 4.
// The windows get the main window as their Qt parent.
LocalStructureViewer* MakeViewer(LocalStructureTools& tools, int n, QWidget* owner) {
    switch (n) {
        case 1: return new TForm104(tools, owner);
        case 2: return new TForm106(tools, owner);
        case 3: return new TForm107(tools, owner);
        default: return new TForm108(tools, owner);
    }
}

// What the draw list of viewer n shows besides its copy and the members.
std::array<double, 16> DrawKey(const Workspace& ws, const LocalStructureTools& tools, int n) {
    const SessionState& s = ws.session;
    const size_t k = static_cast<size_t>(n - 1);
    const LocalStructureDefiner* d = tools.Definer();
    // With no definer open both boxes count as ticked. DrawList passes the same fallbacks to
    // BuildDrawList, and the two places must agree or the key would no longer describe the list.
    const bool active = d ? d->Controls.Checked("CheckBox13") : true;
    const bool buffer = d ? d->Controls.Checked("CheckBox14") : true;
    const RGBA& bond = ws.settings.Bond_Color;
    // Flags, numbers and colours all become doubles so that a single array comparison finds a
    // difference. A setting that alters the picture but is not followed by Changed() has to be
    // part of this key, or the viewer keeps drawing its old list; a new entry also changes the
    // array size, here and in builtKey.
    return {double(s.LSByFragment),
            double(s.LSBySegment),
            double(s.LSShowAttachedH),
            double(s.LSFromAtom[k]),
            double(s.LSToAtom[k]),
            double(tools.ls.LsvShowNumericLabels),
            double(active),
            double(buffer),
            double(ws.menu.ShowHydrogenBonds1.Enabled),
            double(ws.menu.ShowHydrogenBonds1.Checked),
            bond[0],
            bond[1],
            bond[2],
            bond[3],
            double(ws.mol.BondCount),
            double(ws.mol.MaxAtmNum)};
}

}  // namespace

// The QObject base is initialised before host_, so host.owner is read before the host is moved
// from. That owner becomes the parent and frees the tools.
LocalStructureTools::LocalStructureTools(LocalStructureToolsHost host) : QObject(host.owner), host_(std::move(host)) {
    setObjectName("LocalStructureTools");
}

LocalStructureTools::~LocalStructureTools() {
    // The main window frees its children after its own members, the workspace among them:
    // nothing of the workspace is touched here.
}

// Without a runner from the host the step runs bare, and its exceptions go straight to the caller.
void LocalStructureTools::RunStep(const std::function<void()>& step) {
    if (host_.RunStep)
        host_.RunStep(step);
    else
        step();
}

void LocalStructureTools::MenuChanged() {
    if (host_.MenuChanged) host_.MenuChanged();
}

// Gathers what the definer's core may reach in the workspace, with callbacks for what needs the
// tools or the windows. The callbacks hold this and the workspace by pointer or reference, so a
// core built from the result must not outlive either.
LocalStructureEnv LocalStructureTools::Env() {
    Workspace& w = ws();
    return LocalStructureEnv{.ls = ls,
                             .frag = w.FmoCtx(),
                             .results = w.fmoResults,
                             .edit = w.edit,
                             .menu = w.menu,
                             .ShowLocalBox = w.viewState.ShowLocalBox,
                             .ShowFractioningPointBox = w.viewState.ShowFractioningPointBox,
                             .TransparentColor = w.globals.TransparentColor,
                             .log = w.log,
                             .prompts = *w.prompts,
                             .MoveSelectedAtomsToCenter = [this](int n) { MoveSelectedAtomsToCenter(n); },
                             .Paint =
                                 [this] {
                                     // The revision has to rise before the repaint, or the frame
                                     // would find its list still current and draw the old one.
                                     Changed();
                                     FormPaint();
                                 },
                             .ResetEditButtons =
                                 [&w] {
                                     ModelContext ctx = w.Context();
                                     ResetEditButtons(ctx);
                                 },
                             .SetOptimizerExecute =
                                 [this](bool on) {
                                     // The core exists before the optimizer does, so a call made
                                     // while the definer is still being set up ends here.
                                     if (!optimizer_) return;
                                     optimizer_->Controls.SetEnabled("Button4", on);
                                     if (optimizerWindow_) optimizerWindow_->Sync();
                                 },
                             .GamessExists =
                                 [&w] { return FileExists(ProgramPath(w.settings.WinGamessBase, w.settings.WinGamessExeName)); },
                             .OpenPanel = [&w]() -> FmoPanel* {
                                 // The 5.3, 5.4 and 5.5 panels have the PIEDA box and the high-layer
                                 // group; the 4.1 panel and a version switched since the panel
                                 // opened have not.
                                 FmoPanel* p = w.fmoWindows.Form156.get();
                                 const std::string& version = w.settings.FMOVersion;
                                 if (!w.viewState.FMOPanelOpen || !p || p->Closed) return nullptr;
                                 if (version != "5.3" && version != "5.4" && version != "5.5") return nullptr;
                                 // The panel's own version must equal the current setting: a panel
                                 // opened as 5.4 yields null once the setting says 5.5, although
                                 // both versions are in the list above.
                                 return version == p->Version.Version ? p : nullptr;
                             }};
}

// A job counts whether it shows in the workspace's GAMESS state or in the optimizer's own flag.
bool LocalStructureTools::JobRunning() const { return ws().gamess.JobRunning || (optimizer_ && optimizer_->Running); }

// Needs core_, because the panel is shown and hidden by the definer's CheckBox15, whose handler is
// registered at the end. OpenDefiner therefore calls this after it has made the core.
void LocalStructureTools::OpenOptimizer() {
    Workspace& w = ws();
    optimizer_ = std::make_unique<FragmentOptimizer>();
    TIniFile* ini = w.ini.WinPosIni.get();
    optimizer_->Top = ini ? ini->ReadInteger("Form150", "F150_T", 497) : 497;
    optimizer_->Left = ini ? ini->ReadInteger("Form150", "F150_L", 574) : 574;
    // The window works on *optimizer_ by reference and reports back through three callbacks: run,
    // hidden by the window manager, and a new place. They capture this and look up the members
    // when called, so they cope with a core or optimizer that is already gone.
    auto* win = new TForm150(
        *optimizer_, host_.owner, [this] { ExecuteOptimizer(); },
        [this] {
            // A close of the window manager hides the panel: the definer's box follows.
            if (core_) core_->Controls.SetChecked("CheckBox15", false);
            if (definer_) definer_->Sync();
        },
        [this](int top, int left) {
            if (!optimizer_) return;
            optimizer_->Top = top;
            optimizer_->Left = left;
            try {
                if (TIniFile* ini = ws().ini.WinPosIni.get()) {
                    ini->WriteInteger("Form150", "F150_T", top);
                    ini->WriteInteger("Form150", "F150_L", left);
                }
            } catch (const std::exception&) {
                // A read-only file keeps the old place.
            }
        });
    win->move(optimizer_->Left, optimizer_->Top);
    // The panel starts hidden and appears when CheckBox15 is ticked.
    win->hide();
    optimizerWindow_ = win;
    // The handler reads the box's state instead of toggling the window, so running it twice for
    // the same state changes nothing more.
    core_->Controls.OnClick("CheckBox15", [this] {
        if (!optimizerWindow_ || !core_) return;
        if (core_->Controls.Checked("CheckBox15")) {
            optimizerWindow_->show();
            optimizerWindow_->raise();
        } else {
            optimizerWindow_->hide();
        }
    });
}

// Ends the panel together with the definer. Its place is written here if it is on screen, and a
// failed write does not stop the teardown.
void LocalStructureTools::CloseOptimizer() {
    if (optimizerWindow_) {
        if (optimizerWindow_->isVisible()) {
            const QRect frame = FramePlace(optimizerWindow_);
            const int top = frame.y(), left = frame.x();
            try {
                if (TIniFile* ini = ws().ini.WinPosIni.get()) {
                    ini->WriteInteger("Form150", "F150_T", top);
                    ini->WriteInteger("Form150", "F150_L", left);
                }
            } catch (const std::exception&) {
            }
        }
        // The window was built on *optimizer_, so it is deleted before the optimizer it refers to.
        delete optimizerWindow_.data();
    }
    optimizerWindow_ = nullptr;
    optimizer_.reset();
}

// Runs the optimizer's job on the open definer through RunStep and then brings buttons, menu and
// views up to date. Does nothing unless both the optimizer and the core exist.
void LocalStructureTools::ExecuteOptimizer() {
    if (!optimizer_ || !core_) return;
    Workspace& w = ws();
    // WhileWaiting handles pending Qt events for up to 20 ms per call, which keeps the windows
    // alive during a job. User input can therefore arrive in the middle of the run.
    FragmentRunEnv env{.ctx = w.Context(),
                       .jobs = w.gamess,
                       .WinGamessExeVer = w.globals.WinGamessExeVer,
                       .WhileWaiting = [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); },
                       .RefreshLocalStructureViewers = w.fmoWindows.RefreshLocalStructureViewers};
    // The step works on plain pointers, so neither object may be reset while it runs. JobRunning
    // is how the windows learn that they have to stay open.
    FragmentOptimizer* o = optimizer_.get();
    LocalStructureDefiner* d = core_.get();
    RunStep([&] { Button4Click(*o, *d, env); });
    // Whatever ended the run, "Execute" is usable again.
    if (optimizer_) optimizer_->Controls.SetEnabled("Button4", true);
    // Windows are tested again after the run, since events were handled during it.
    if (optimizerWindow_) optimizerWindow_->Sync();
    if (definer_) definer_->Sync();
    MenuChanged();
    FormPaint();
}

// Opens viewer n, or raises it if it is already open. An empty model or a number outside 1 to 4 is
// ignored.
void LocalStructureTools::Open(int n) {
    Workspace& w = ws();
    if (w.mol.MaxAtmNum <= 0 || n < 1 || n > 4) return;
    QPointer<LocalStructureViewer>& slot = viewers_[static_cast<size_t>(n - 1)];
    // Both tests are needed: the QPointer turns null when the window is destroyed, while the flag
    // is reset in ViewerClosed, which runs earlier.
    if (slot && ShownFlag(w.session, n)) {
        slot->raise();
        return;
    }
    // FormCreate: the private copy with the ball-and-stick radii, centred.
    TakePrivateCopy(data[static_cast<size_t>(n - 1)].copy, w.mol, w.session, n, true);
    // The data slot outlives its window, so the list from the last opening could still pass as
    // current. The new revision forces a rebuild from the new copy.
    Changed();
    LocalStructureViewer* v = MakeViewer(*this, n, host_.owner);
    slot = v;
    const std::string section = "LSV" + std::to_string(n);
    const Placement p = kViewerPlaces[n - 1];
    // Keys repeat the section name: viewer 3 reads LSV3_T, LSV3_L, LSV3_W and LSV3_H from section
    // LSV3, with 400, 485, 430 and 415 as fallbacks. The same fallbacks serve when there is no ini
    // at all.
    TIniFile* ini = w.ini.MultiDispIni.get();
    const int top = ini ? ini->ReadInteger(section, section + "_T", p.top) : p.top;
    const int left = ini ? ini->ReadInteger(section, section + "_L", p.left) : p.left;
    const int width = ini ? ini->ReadInteger(section, section + "_W", 430) : 430;
    const int height = ini ? ini->ReadInteger(section, section + "_H", 415) : 415;
    PlaceFrame(v, left, top, width, height);
    v->show();
    w.session.LsvShown = true;
    // Set before the definer is opened, because Refresh and MoveSelectedAtomsToCenter drop calls
    // for a viewer whose flag is still false.
    ShownFlag(w.session, n) = true;
    ViewerItem(w.menu, n).Enabled = false;
    // The first viewer brings the definer along and later ones share it. After this line core_ is
    // set, which EnableViewerRanges relies on.
    if (!w.edit.LocalStructureDefinerOpen || !core_) OpenDefiner(n);
    EnableViewerRanges(*core_, n);
    if (definer_) definer_->Sync();
    MenuChanged();
    FormPaint();
}

// Builds core, window and optimizer in that order. The window keeps a reference to the core, and
// the optimizer registers a handler in it, so the core has to come first.
void LocalStructureTools::OpenDefiner(int n) {
    Workspace& w = ws();
    core_ = std::make_unique<LocalStructureDefiner>(Env());
    Form105Create(*core_);
    auto* d = new TForm105(*this, *core_, host_.owner);
    definer_ = d;
    TIniFile* ini = w.ini.MultiDispIni.get();
    // The viewer that brings the definer up decides its fallback place: top 106, left 420 for
    // viewer 1, the screen's corner for the others. A stored place wins over both.
    const int top = n == 1 ? 106 : 0, left = n == 1 ? 420 : 0;
    d->move(ini ? ini->ReadInteger("LSDefiner", "LSDefiner_L", left) : left,
            ini ? ini->ReadInteger("LSDefiner", "LSDefiner_T", top) : top);
    d->show();
    Form105Opened(*core_);
    OpenOptimizer();
    // Form105Opened and OpenOptimizer come after the window was made, so a last Sync shows the
    // state they leave.
    d->Sync();
}

// With the viewers closed first, the definer's own pass over them finds no open one left.
void LocalStructureTools::CloseAll() {
    for (int n = 1; n <= 4; ++n)
        if (LocalStructureViewer* v = Viewer(n); v && ShownFlag(ws().session, n)) v->close();
    if (definer_ && core_) definer_->close();
}

// Called from the viewer's close event, while the window object still exists. Resets what the
// session holds for viewer n, so its next opening starts from the default range.
void LocalStructureTools::ViewerClosed(int n) {
    Workspace& w = ws();
    const size_t k = static_cast<size_t>(n - 1);
    ShownFlag(w.session, n) = false;
    for (double& limit : w.session.LSVBox[k]) limit = 0;
    // The pair goes back to (1, 1); the definer's boxes keep what they show.
    w.session.LSFromAtom[k] = 1;
    w.session.LSToAtom[k] = 1;
    ViewerItem(w.menu, n).Enabled = true;
    // Worked out anew from the four flags: closing viewer 2 while viewer 1 is open leaves it true.
    w.session.LsvShown = w.session.LSV1Shown || w.session.LSV2Shown || w.session.LSV3Shown || w.session.LSV4Shown;
    // Qt deletes a window with WA_DeleteOnClose after the close event, so the QPointer would still
    // point to it for a while. Clearing it here makes Viewer(n) null at once.
    viewers_[k] = nullptr;
    Changed();
    // When the definer closes the viewers, DefinerClosed refreshes the menu and repaints once at
    // its end, instead of up to four times from here.
    if (closing_) return;
    MenuChanged();
    FormPaint();
}

// Takes down what depends on the definer before the core itself: viewers, optimizer, then the
// core. A second call finds no core and returns.
void LocalStructureTools::DefinerClosed() {
    if (!core_) return;
    closing_ = true;
    for (int n = 1; n <= 4; ++n)
        if (LocalStructureViewer* v = Viewer(n); v && ShownFlag(ws().session, n)) v->close();
    closing_ = false;
    CloseOptimizer();
    // Form105Closed still needs the core, so the reset has to follow it.
    Form105Closed(*core_);
    core_.reset();
    // The window object may outlive this call and still refers to the freed core. With the pointer
    // cleared, the FormPaint below does not call Sync on it.
    definer_ = nullptr;
    // Without a definer the draw lists fall back to both boxes ticked, so they are due for a
    // rebuild.
    Changed();
    MenuChanged();
    FormPaint();
}

void LocalStructureTools::MoveSelectedAtomsToCenter(int n) {
    Workspace& w = ws();
    if (n < 1 || n > 4 || !ShownFlag(w.session, n)) return;
    LocalStructureViewCopy& c = data[static_cast<size_t>(n - 1)].copy;
    // A copy whose model has changed since cannot be moved in place. Refresh takes a new one and
    // raises the revision itself.
    if (!CopyMatchesModel(c, w.mol)) {
        Refresh(n);
        return;
    }
    // The qualifier is needed: inside this class the bare name finds the member function, which
    // hides the free one.
    vexel::MoveSelectedAtomsToCenter(c, w.mol, w.session, n);
    Changed();
}

// A closed viewer is skipped, as Open takes a new copy for it anyway.
void LocalStructureTools::Refresh(int n) {
    Workspace& w = ws();
    if (n < 1 || n > 4 || !ShownFlag(w.session, n)) return;
    TakePrivateCopy(data[static_cast<size_t>(n - 1)].copy, w.mol, w.session, n, false);
    Changed();
}

void LocalStructureTools::RefreshLSV() {
    for (int n = 1; n <= 4; ++n) Refresh(n);
}

// Two checks decide the work: an outdated copy is taken again, and an outdated list is built again
// from the copy. The result refers to the viewer's slot and is overwritten by its next rebuild, so
// callers use it at once. The number n must be 1 to 4.
const LocalStructureDrawList& LocalStructureTools::DrawList(int n) {
    Workspace& w = ws();
    LocalStructureViewerData& d = data[static_cast<size_t>(n - 1)];
    // A model edited since the copy: take it again before reading any of its arrays.
    if (!CopyMatchesModel(d.copy, w.mol)) {
        TakePrivateCopy(d.copy, w.mol, w.session, n, false);
        // Makes the test below fail, so the list follows the new copy. The number is shared, so
        // the other viewers rebuild at their next frame too.
        ++revision_;
    }
    const std::array<double, 16> key = DrawKey(w, *this, n);
    // Suppose a list was built at revision 7. Switching the numeric labels leaves 7 but alters the
    // key, so it is rebuilt; turning the model alters neither, so it is reused. A slot starts with
    // the largest possible revision, which makes its first call build.
    if (d.builtRevision != revision_ || d.builtKey != key) {
        const LocalStructureDefiner* definer = Definer();
        LocalStructureDrawInputs in{w.mol, w.session, w.fmo, w.settings, w.menu, ls.LsvShowNumericLabels,
                                    definer ? definer->Controls.Checked("CheckBox13") : true,
                                    definer ? definer->Controls.Checked("CheckBox14") : true};
        d.list = BuildDrawList(d.copy, ViewerConfig(n), in);
        // Stamped after the build: if BuildDrawList throws, the old stamps stay and the next frame
        // tries again.
        d.builtRevision = revision_;
        d.builtKey = key;
    }
    return d.list;
}

// Calls the viewers' own FormPaint, which merely schedules an update. The tools' FormPaint must
// not be used here, since the main view's repaint leads back to this method through the side
// window hook.
void LocalStructureTools::RepaintOpen() {
    for (int n = 1; n <= 4; ++n)
        if (LocalStructureViewer* v = Viewer(n); v && ShownFlag(ws().session, n)) v->FormPaint();
}

void LocalStructureTools::ShowEditMode() {
    if (!core_ || !definer_) return;
    MirrorEditGroup(*core_);
    definer_->Sync();
}

void LocalStructureTools::FormPaint() {
    Workspace& w = ws();
    if (definer_) definer_->Sync();
    if (w.view.FormPaint)
        w.view.FormPaint();  // the main view, then every side window
    else
        RepaintOpen();
}

// The new object is not kept here, because its constructor makes the form its parent and the form
// frees it.
void BindLocalStructureCommands(TMainForm& form) {
    auto* tools = new LocalStructureTools(LocalStructureToolsHost{
        form.workspace(), &form, [&form](const std::function<void()>& step) { form.RunStep(step); },
        [&form] { form.MenuChanged(); }});
    // The loop number is captured by value, so the command "LocalStructureViewer3" keeps opening
    // viewer 3 after the loop has ended.
    for (int n = 1; n <= 4; ++n)
        form.Bind("LocalStructureViewer" + std::to_string(n), [tools, n] { tools->RunStep([&] { tools->Open(n); }); });
    InstallLocalStructureHooks(*tools);
}

// Hooks that other tools may share are chained by copying the former function; the rest are simply
// replaced. The tools are captured by plain pointer, so the hooks may run only while the tools
// exist. A second call would chain the shared hooks twice.
void InstallLocalStructureHooks(LocalStructureTools& t) {
    LocalStructureTools* tools = &t;
    Workspace& ws = t.ws();
    // Other side windows repaint after the main view too: keep their hook running.
    ws.RepaintSideWindows = [tools, former = ws.RepaintSideWindows] {
        if (former) former();
        tools->RepaintOpen();
    };
    ws.view.CloseLSV = [tools, former = ws.view.CloseLSV] {
        tools->CloseAll();
        if (former) former();
    };
    // An edit that rebuilt the model may change its counts: the copies follow before a frame.
    ws.session.ModelRebuilt = [tools, former = ws.session.ModelRebuilt] {
        if (former) former();
        tools->Changed();
    };
    ws.edit.windows.RefreshLocalStructureViewer1 = [tools] { tools->Refresh(1); };
    ws.edit.windows.ShowDefinerMode = [tools] { tools->ShowEditMode(); };
    ws.fmoWindows.ResetLocalStructureFragments = [tools, &ws] {
        // The fragment boxes belong to the definer's core, so there is nothing to reset while it
        // is closed.
        if (!ws.edit.LocalStructureDefinerOpen || !tools->Definer()) return;
        Reset_FragMem_1234(*tools->Definer());
        tools->Changed();
        // The open definer lists the new fragments at once, not at its next own step.
        if (TForm105* window = tools->DefinerWindow()) window->Sync();
    };
    // After an optimised fragment is read back: a new copy in every open viewer, repainted.
    ws.fmoWindows.RefreshLocalStructureViewers = [tools] {
        tools->RefreshLSV();
        tools->RepaintOpen();
    };
    // The PIEDA chart follows viewers 1 and 2 by fragment, the PA and FA charts by
    // partition-analysis segment: the definer must be in that mode with both viewers open, and
    // list as many fragments or segments as the chart has.
    const auto accept = [tools, &ws](int mode, int count, const std::string& modeName, const std::string& countWarning) {
        // The mode is the index in RadioGroup1: the callers below pass 2 for fragments and 1 for
        // segments. Both refusals return before a box is ticked, so a refused chart leaves the
        // definer as it was.
        LocalStructureDefiner* d = tools->Definer();
        const bool ready = d && ws.edit.LocalStructureDefinerOpen && d->Controls.ItemIndex("RadioGroup1") == mode &&
                           ws.session.LSV1Shown && ws.session.LSV2Shown;
        if (!ready) {
            ws.prompts->Message("WARNING : To synchronize with Local Structure Viewers 1 and 2,\r\nthe two viewers should be "
                                "opened and the local structure should be defined by " + modeName + ".");
            return false;
        }
        // Counts must match because a chart later selects by position in these lists.
        if (d->Controls.ItemCount("ComboBox9") != count) {
            ws.prompts->Message(countWarning);
            return false;
        }
        d->Controls.SetChecked("CheckBox2", true);
        d->Controls.SetChecked("CheckBox4", true);
        // The definer shows both "Sync." boxes ticked at once.
        if (TForm105* window = tools->DefinerWindow()) window->Sync();
        return true;
    };
    ws.fmoResultWindows.AcceptLocalStructureSync = [accept](int fragments) {
        return accept(2, fragments, "FMO fragment",
                      "WARNING : The number of fragments are different\r\nbetween PIEDA data and Local Structure Viewer.");
    };
    ws.fmoResultWindows.AcceptSegmentSync = [accept](int segments) {
        return accept(1, segments, "Partition Analysis Segment",
                      "WARNING : The number of segments are different\r\nbetween the partition analysis data and Local Structure Viewer.");
    };
    ws.fmoResultWindows.AcceptFluctuationSync = [accept, &ws](int fragments) {
        // A refusal becomes the count -1, which no list can have, so accept answers with the count
        // warning.
        const int segments = FluctuationSyncAccepted(fragments, ws.session.PA_SegMembers.size()) ? ws.session.PA_NumSeg : -1;
        return accept(1, segments, "Partition Analysis Segment",
                      "WARNING : The number of fragments are different\r\nbetween PIEDA data and Local Structure Viewer.");
    };
    // Shows one fragment or segment (by the definer's mode) in viewer 1 or 2.
    ws.fmoResultWindows.SyncLocalStructureViewer = [tools, &ws](int viewer, int number) {
        LocalStructureDefiner* d = tools->Definer();
        // Viewers 3 and 4 do not follow charts, and a closed viewer is left alone.
        if (!d || (viewer != 1 && viewer != 2) || !(viewer == 1 ? ws.session.LSV1Shown : ws.session.LSV2Shown)) return;
        const size_t k = static_cast<size_t>(viewer - 1);
        // Chart numbers start at 1 and box items at 0: number 5 selects item 4 in both the from
        // and the to box, a range of just that one.
        d->Controls.SetItemIndex(FragFromBox(viewer), number - 1);
        d->Controls.SetItemIndex(FragToBox(viewer), number - 1);
        // Segment membership is kept in the session and fragment membership in the molecule. The
        // selection and the membership array are set together, as they describe the same range.
        if (ws.session.LSBySegment) {
            tools->ls.LSV_FromSeg[k] = tools->ls.LSV_ToSeg[k] = number;
            RebuildMembership(ws.session.SegMem[k], ws.mol.MaxAtmNum, ws.session.PA_SegMembers, number, number);
        } else {
            tools->ls.LSV_FromFrag[k] = tools->ls.LSV_ToFrag[k] = number;
            RebuildMembership(ws.mol.FragMem[k], ws.mol.MaxAtmNum, ws.mol.FMO_Frag, number, number);
        }
        // Follows the rebuild, so that the move works with the new membership.
        tools->MoveSelectedAtomsToCenter(viewer);
        tools->Changed();
        // The open definer shows the chart's choice at once, not at its next own step.
        if (TForm105* window = tools->DefinerWindow()) window->Sync();
    };
    // The view state is set even with no definer open; when there is one, CheckBox8 and CheckBox9
    // are ticked to match.
    ws.fmoWindows.ShowLocalBoxes = [tools, &ws] {
        ws.viewState.ShowLocalBox = true;
        ws.viewState.ShowFractioningPointBox = true;
        if (LocalStructureDefiner* d = tools->Definer()) {
            d->Controls.SetChecked("CheckBox8", true);
            d->Controls.SetChecked("CheckBox9", true);
        }
    };
}

}  // namespace vexel
