/*
 * Builds the main window around one workspace, ws_, and runs the menu commands on it. A click
 * enters at ItemClicked, which updates the item's state, copies it to the menu mirrors and calls
 * the function stored under the item's name. RunStep wraps such work with a fresh pull of the
 * states, error reporting and a redraw of the menu, and RunModelStep adds a model context; dropped
 * and command-line files take the same path. The menu is drawn from ws_.menuItems, so the Qt
 * actions show states but do not own them. The constructor and the destructor depend on their
 * order, since the view and the tool windows use the workspace.
 */
#include "app/ui/MainForm.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

#include <exception>

#include "app/DisplayModelSelection.h"
#include "app/InvokeMolekel.h"
#include "app/MainMenuTable.h"
#include "app/OpenGivenFile.h"
#include "app/PreferenceReset.h"
#include "app/Startup.h"
#include "app/ui/CommandGroups.h"
#include "app/ui/MainViewPanel.h"
#include "app/ui/ToolWindowPlacer.h"
#include "app/ui/Worksheet.h"
#include "model/BallRadiusByElement.h"
#include "model/CartesianCoordinateFiles.h"
#include "model/CifReader.h"
#include "model/FreeXyzFiles.h"
#include "model/GamessInputReader.h"
#include "model/MdlMolReader.h"
#include "model/HydrogenBonds.h"
#include "model/LoadServices.h"
#include "model/OpenByKind.h"
#include "model/PdbLoader.h"
#include "model/PdbWriter.h"
#include "model/SaveByKind.h"
#include "model/SecondMolecule.h"
#include "model/TinkerXyzReader.h"
#include "model/TriposMol2Reader.h"
#include "model/UndoAndReset.h"
#include "model/VccFiles.h"
#include "platform/Paths.h"
#include "platform/Version.h"
#include "platform/ui/QtPrompts.h"
#include "settings/ExceptionReport.h"
#include "settings/PlatformModes.h"
#include "settings/PreferenceCommands.h"
#include "settings/PreferencesLoader.h"
#include "settings/PreferencesWriter.h"
#include "settings/ProgramPaths.h"
#include "settings/ui/MolekelLocationWindow.h"
#include "settings/ui/ProgramLocationsWindow.h"

namespace vexel {

namespace {

// Captions may carry file names, which hold the file system's bytes.
QString CaptionText(const std::string& caption) { return QFile::decodeName(QByteArray::fromStdString(caption)); }

QString MenuText(const std::string& caption) {
    // Access keys are off: an "&" is shown as it is.
    return CaptionText(caption).replace("&", "&&");
}

}  // namespace

TMainForm::TMainForm(MainFormOptions options, QWidget* parent) : QMainWindow(parent), options_(std::move(options)) {
    setObjectName("MainForm");
    setWindowTitle(ProgramVersion);
    // Not leaked: the form is its parent and deletes it.
    new ToolWindowPlacer(this);
    setAcceptDrops(true);
    QFont f("Arial");
    f.setPixelSize(11);
    setFont(f);
    // Prompts handed in stay the caller's and must outlive the form; otherwise the form makes and
    // owns its own.
    if (options_.prompts) {
        ws_.prompts = options_.prompts;
    } else {
        ownPrompts_ = std::make_unique<QtPrompts>(this);
        ws_.prompts = ownPrompts_.get();
    }
    ws_.view.SetCaption = [this](const std::string& caption) {
        setWindowTitle(CaptionText(caption));
    };
    ws_.session.ShowForm2 = [this] {
        // The hook is set before the Worksheet is made, and the destructor clears the pointer, so
        // it can be called while there is no window.
        if (!Form2) return;
        // Shown in its normal state: a minimised or maximised Worksheet comes back as it was placed.
        Form2->showNormal();
        Form2->raise();
    };
    InstallReaders();
    BuildMenu();

    StartupOptions start;
    // An empty ProgramDir option means the program's own directory. In the same way the largest
    // size_t stands for "no phrase chosen" and gives a random one, while any other value, 0
    // included, is used as it is.
    start.ProgramDir = options_.ProgramDir.empty() ? ProgramDir() : options_.ProgramDir;
    start.ExePath = options_.ExePath;
    start.PhraseIndex =
        options_.PhraseIndex == std::numeric_limits<size_t>::max() ? RandomPhraseIndex() : options_.PhraseIndex;
    // Has to run before the view and the Worksheet are made: the code below reads the settings and
    // the INI file from ws_ to build and place them.
    FormCreate(ws_, start);

    View = new MainViewPanel(ws_, this);
    setCentralWidget(View);
    // Tests the pointer at each call, because the destructor sets it to null.
    ws_.view.FormPaint = [this] {
        if (View) View->FormPaint();
    };

    Form2 = new TForm2(ws_.log, ws_.ini.SettingsIni.get(), this);
    // A Worksheet left open does not keep the program running once the main window is closed.
    Form2->setAttribute(Qt::WA_QuitOnClose, false);
    Form2->SetTextColor(StartUpModeState(ws_.settings).Color);
    const Settings& s = ws_.settings;
    Form2->move(s.F2Left, s.F2Top);
    Form2->show();
    move(s.MFLeft, s.MFTop);
    resize(s.MFWidth, s.MFHeight);

    // Many commands are put into the map without drawing their items, so the whole menu is drawn
    // once afterwards.
    BindCommands();
    RenderMenu();
    View->FormPaint();
}

TMainForm::~TMainForm() {
    // The Worksheet stores its place through the INI files of the workspace, so it goes first.
    delete Form2;
    // The hook that shows the Worksheet tests this pointer, so it must not keep the old address.
    Form2 = nullptr;
    // Emptied before the view is deleted, so that nothing reaches a half-destroyed panel through
    // the hooks.
    ws_.view = ViewHooks{};
    // The view and the tool windows hold the workspace, which dies with this object's members,
    // before the base class would delete its children: they go now.
    delete View;
    View = nullptr;
    // Deleting one window may delete others in this list. A QPointer then turns null, and deleting
    // null does nothing; plain pointers would be deleted twice. Direct children are enough, since
    // windows owned by another window go with their owner.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isWindow()) windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows) delete w.data();  // one may close another
}

// Gives null for an unknown name, which callers have to test, as RenderItem does.
QAction* TMainForm::Item(std::string_view name) const {
    const auto it = actions_.find(std::string(name));
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* TMainForm::Submenu(std::string_view name) const {
    const auto it = menus_.find(std::string(name));
    return it == menus_.end() ? nullptr : it->second;
}

// Makes one action per table row and files it under the row's name, which is also the key of its
// state and its command. A name missing from the table therefore never gets a click, even if a
// command is bound to it.
void TMainForm::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    for (const MainMenuItem& row : MainMenuItems()) {
        const std::string name = row.Name;
        // A submenu's row must stand before the rows that name it as parent, because at() throws
        // for a name not yet stored. Only a submenu may have an empty parent, which puts it on the
        // menu bar; separators and commands use the parent untested.
        QMenu* parent = *row.Parent ? menus_.at(row.Parent) : nullptr;
        QAction* action = nullptr;
        if (IsSubmenu(row)) {
            QMenu* menu = parent ? parent->addMenu(MenuText(row.Caption)) : bar->addMenu(MenuText(row.Caption));
            menu->setObjectName(row.Name);
            menu->setToolTipsVisible(true);
            menus_[name] = menu;
            // States that changed outside a menu command (a mouse drag, a tool window) show
            // when the menu opens.
            connect(menu, &QMenu::aboutToShow, this, [this] { MenuChanged(); });
            action = menu->menuAction();
        } else if (IsSeparator(row)) {
            action = parent->addSeparator();
        } else {
            action = parent->addAction(MenuText(row.Caption));
        }
        action->setObjectName(row.Name);
        if (*row.Shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(row.Shortcut)));
        if (*row.Hint) {
            action->setToolTip(QString::fromLatin1(row.Hint));
            action->setStatusTip(QString::fromLatin1(row.Hint));
        }
        if (*row.RadioGroup) {
            // The reference is to the map's own slot, which starts as null, so the first row of a
            // group creates it and later rows share it.
            QActionGroup*& group = groups_[row.RadioGroup];
            if (!group) {
                group = new QActionGroup(this);
                // Plain exclusive groups do not let the user clear the checked item; this policy
                // allows a group with no item checked.
                group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            }
            action->setCheckable(true);
            group->addAction(action);
        }
        if (row.AutoCheck || row.Checked) action->setCheckable(true);
        // Listens to triggered, which a user's click sends but setChecked does not, so drawing a
        // check mark cannot start a command. The name is captured by value, as it is local to the
        // loop.
        if (!IsSubmenu(row) && !IsSeparator(row))
            connect(action, &QAction::triggered, this, [this, name] { ItemClicked(name); });
        actions_[name] = action;
    }
}

// Copies one item's stored state to its action; an unknown name is ignored. It changes nothing in
// the state, so it can be called at any time to bring the menu back in line.
void TMainForm::RenderItem(const std::string& name) {
    QAction* action = Item(name);
    if (!action) return;
    const MenuItemState& st = ws_.menuItems[name];
    // Signals are off while drawing, so that showing a state is not taken for a change of it.
    const QSignalBlocker block(action);
    // Both sides are compared in menu form: for the caption "A & B" the action holds "A && B", and
    // a comparison with the bare caption would find a difference every time.
    if (action->text() != MenuText(st.Caption) && !action->isSeparator()) action->setText(MenuText(st.Caption));
    // A mark shows only on a checkable action, so an item becomes checkable with its first mark
    // and stays so.
    if (st.Checked && !action->isCheckable()) action->setCheckable(true);
    if (action->isCheckable()) action->setChecked(st.Checked);
    action->setEnabled(st.Enabled);
    action->setVisible(st.Visible);
}

void TMainForm::RenderMenu() {
    for (const MainMenuItem& row : MainMenuItems()) RenderItem(row.Name);
}

// For code that changes states outside RunStep, such as the tool windows: it fetches the states
// from the mirrors first, since RenderMenu alone would draw the old ones.
void TMainForm::MenuChanged() {
    ws_.menuItems.Pull(ws_.menu, ws_.programMenu, ws_.viewState);
    RenderMenu();
}

// A later binding of the same name replaces the earlier one, so the order of the calls in
// BindCommands decides which command stays.
void TMainForm::Bind(const std::string& name, std::function<void()> command) {
    commands_[name] = std::move(command);
    RenderItem(name);
}

// An entry that holds an empty function counts as no command.
bool TMainForm::HasCommand(const std::string& name) const {
    const auto it = commands_.find(name);
    return it != commands_.end() && it->second;
}

// Refuses, or updates the state and runs the command. After a command that succeeds nothing is
// drawn here, so one that changes item states without RunStep has to call MenuChanged itself.
void TMainForm::ItemClicked(const std::string& name) {
    // While the outside symmetrizer, a GAMESS job or a TINKER run is waited for, or an MO grid
    // run pumps messages, no command may load or change the model.
    if (!ws_.menuItems[name].Enabled || ws_.session.SymmetrizerRunning ||
        ws_.gamess.JobRunning || ws_.session.MOEngineRunning || ws_.session.TinkerRunning) {
        // Qt has already flipped the mark of a checkable action by the time the click arrives;
        // drawing the stored state takes that back.
        RenderItem(name);
        return;
    }
    // The mirrors hold the latest states (the view and the tool windows change them too); the
    // click toggles on top of them and goes into the mirrors before the command runs.
    ws_.menuItems.Pull(ws_.menu, ws_.programMenu, ws_.viewState);
    ws_.menuItems.Click(name);
    ws_.menuItems.Push(ws_.menu, ws_.programMenu, ws_.viewState);
    // The menu shows what the items hold, also for a radio item that does not check itself.
    RenderMenu();
    const auto it = commands_.find(name);
    // An item without a command still keeps its new check state, as that was stored above.
    if (it == commands_.end() || !it->second) return;
    try {
        it->second();
    } catch (const std::exception& e) {
        // Catches what commands bound without RunStep throw, since an exception must not pass
        // through Qt's event loop. The redraw shows whatever states the command had changed before
        // it failed.
        ExceptionHandler(e.what());
        RenderMenu();
    }
}

void TMainForm::ExceptionHandler(const std::string& message) {
    ReportException(message, ws_.settings, ws_.log, *ws_.prompts);
}

// Steps may also start from a drop, the command line or a window's callback, where no click has
// fetched the states, so they are pulled here. A step that throws is reported and skips the GAMESS
// options, but the menu is redrawn in both cases. Callers get no sign of the failure.
void TMainForm::RunStep(const std::function<void()>& step) {
    ws_.menuItems.Pull(ws_.menu, ws_.programMenu, ws_.viewState);
    try {
        RunWithMenuMirrors(ws_, step);
        // A GAMESS input sets the options of the GAMESS windows; a load or an edit ends a restart.
        ApplyGamessInputOptions(ws_.session, ws_.settings);
    } catch (const std::exception& e) {
        ExceptionHandler(e.what());
    }
    RenderMenu();
}

// The context is built inside the step, so an exception from building it is reported too. It lives
// only for this one call, so a step must not keep a reference to it.
void TMainForm::RunModelStep(const std::function<void(ModelContext&)>& step) {
    RunStep([&] {
        ModelContext ctx = ws_.Context();
        step(ctx);
    });
}

void TMainForm::InstallReaders() {
    // The readers that opening a file by its extension (command line, dropped files) chooses.
    auto reader = [this](void (*read)(ModelContext&)) {
        // Only the function pointer is kept; the context is made when the reader is called, from
        // the workspace as it is then. These readers do no error handling of their own and leave
        // it to the step that opens the file.
        return [this, read] {
            ModelContext ctx = ws_.Context();
            read(ctx);
        };
    };
    SessionState& s = ws_.session;
    s.LoadCC12 = reader(LoadCC12);
    s.LoadFFXYZ = reader(LoadFFXYZ);
    s.LoadTinker = reader(LoadTinker);
    s.LoadCIF = reader(LoadCIF);
    s.LoadVCC = reader(LoadVCC);
    s.LoadMDLMol = reader(LoadMDLMol);
    s.LoadTriposMol2 = reader(LoadTriposMol2);
}

// Returns what OpenCommandLineFile gives back. If opening throws, the error is reported inside the
// step and the result stays empty.
std::string TMainForm::CommandLineWakeUp(const std::string& parameter) {
    std::string unknown;
    RunModelStep([&](ModelContext& ctx) { unknown = OpenCommandLineFile(ctx, parameter); });
    return unknown;
}

// A drop does not pass through ItemClicked, so the same four running flags are tested here. Files
// dropped during a run are ignored without a message.
void TMainForm::DropFiles(const std::vector<std::string>& files) {
    if (ws_.session.SymmetrizerRunning || ws_.gamess.JobRunning || ws_.session.MOEngineRunning ||
        ws_.session.TinkerRunning)
        return;
    RunModelStep([&](ModelContext& ctx) { OpenDroppedFiles(ctx, files); });
}

// Fills the command map. The functions read ws_ when they are clicked, not now, so they work with
// the settings of that moment. Commands on the model go through RunModelStep, and those that need
// only settings, menu or log use RunStep. The Bind functions further down add their own groups
// through Bind.
void TMainForm::BindCommands() {
    auto model = [this](void (*step)(ModelContext&)) {
        return [this, step] { RunModelStep(step); };
    };
    commands_["New1"] = model(New1Click);
    commands_["LoadNewCartesianCoordinateFilecc1cc21"] = model(LoadNewCartesianCoordinateFilecc1cc21Click);
    commands_["LoadNewFreeFormattedXYZFilexyz1"] = model(LoadNewFreeFormattedXYZFilexyz1Click);
    commands_["LoadNewMDLMOLFilemol1"] = model(LoadNewMDLMOLFilemol1Click);
    commands_["LoadNewTriposMol2Filemol21"] = model(LoadNewTriposMol2Filemol21Click);
    commands_["LoadNewCIFFilecif1"] = model(LoadNewCIFFilecif1Click);
    commands_["LoadNewVCC1"] = model(LoadNewVCC1Click);
    commands_["LoadNewGAMESSInput1"] = model(LoadNewGAMESSInput1Click);
    commands_["LoadNewTinkerXYZ"] = model(LoadNewTinkerXYZClick);
    commands_["Rendezvous2"] = model(Rendezvous2Click);
    commands_["Save"] = model(SaveClick);
    commands_["SaveAsCC2"] = model(SaveAsCC2Click);
    commands_["SaveasWebLab1"] = model(SaveasWebLab1Click);
    commands_["SaveAsVCC"] = model(SaveAsVCCClick);
    commands_["SaveAsPDB"] = model(SaveAsPDBClick);
    commands_["Undo1"] = model(Undo1Click);
    commands_["DumpHydrogenBonds1"] = model(DumpHydrogenBonds1Click);
    commands_["ShowWorksheet"] = model(ShowWorksheetClick);
    commands_["EraseWorksheet"] = model(EraseWorksheetClick);
    commands_["Quit1"] = [this] { Quit1Click(); };
    commands_["LocationofExternalPrograms1"] = [this] { LocationofExternalPrograms1Click(); };
    commands_["LinuxMode1"] = [this] { LinuxMode1Click(); };
    commands_["SavePreferences1"] = [this] {
        RunStep([this] { SavePreferences(ws_.settings, *ws_.ini.SettingsIni, ws_.log); });
    };
    commands_["LoadDefaultPreferences1"] = [this] { LoadDefaultPreferences1Click(); };
    commands_["SavePositionandSize1"] = [this] { SavePositionandSize1Click(); };
    commands_["ShowOnlySymmetryUniqueforGAMESS1"] = [this] { ShowOnlySymmetryUniqueforGAMESS1Click(); };
    commands_["GaussianOutputCoordinate1"] = [this] {
        RunStep([this] { GaussianOutputCoordinate1Click(ws_.menu, ws_.log); });
    };
    commands_["GaussianOutputCoordinate2"] = [this] {
        RunStep([this] { GaussianOutputCoordinate2Click(ws_.menu, ws_.log); });
    };
    commands_["ResetCurrentDirectoryofPDB1"] = [this] {
        RunStep([this] { ResetCurrentDirectoryofPDB(ws_.settings, ws_.ProgramDir, ws_.log); });
    };
    commands_["InvokeMolekel1"] = [this] { InvokeMolekel1Click(); };
    BindViewCommands();
    BindMotionCommands(*this);
    BindDisplayModelCommands(*this);
    BindWireModelCommands(*this);
    BindSurfaceCommands(*this);
    BindAtomBondDialogCommands(*this);
    BindDisplaySettingCommands(*this);
    BindLabelCaptureCommands(*this);
    BindViewToolCommands(*this);
    BindEditCommands(*this);
    BindGroupMoveCommands(*this);
    BindEditToolCommands(*this);
    BindGeometryCommands(*this);
    BindGamessCommands(*this);
    BindCalculationCommands(*this);
    BindGaussianCommands(*this);
    BindMopacUTChemCommands(*this);
    BindSymmetryCommands(*this);
    BindPositioningTableCommands(*this);
    BindFmoPanelCommands(*this);
    BindElgCommands(*this);
    BindGamessOutputCommands(*this);
    BindGamessGridCommands(*this);
    BindNormalModeViewerCommands(*this);
    BindMopacOutputCommands(*this);
    BindGaussianOutputCommands(*this);
    BindCubeOrbitalCommands(*this);
    BindPathViewerCommands(*this);
    BindPathReaderCommands(*this);
    BindCubeViewerCommands(*this);
    BindDensityViewerCommands(*this);
    BindFmoOutputCommands(*this);
    BindMsmsSurfaceCommands(*this);
    BindOrbitalViewerCommands(*this);
    BindCubeOrbitalWindowCommands(*this);
    BindLevelWindowCommands(*this);
    BindNmrCommands(*this);
    BindPdbFileToolCommands(*this);
    BindContactAndLoaderCommands(*this);
    BindBiopolymerBuilderCommands(*this);
    BindForceFieldTypingCommands(*this);
    BindProbeAnalysisCommands(*this);
    BindMultiFileCommands(*this);
}

void TMainForm::BindViewCommands() {
    // Plain functions rather than pointers to members: the sanitizers' type check of a call
    // through a member pointer reads past the stack frame with this compiler.
    using ViewCommand = void (*)(MainViewPanel&);
    using CheckedViewCommand = void (*)(MainViewPanel&, bool);
    // The lambdas in the table capture nothing, which is what lets them turn into plain function
    // pointers. View is used untested, so these commands may run only while the panel exists.
    auto view = [this](ViewCommand command) {
        return [this, command] { RunStep([this, command] { command(*View); }); };
    };
    // The commands that take the item's new check mark.
    auto viewChecked = [this](CheckedViewCommand command, const char* item) {
        // The mark is read inside the step, after ItemClicked has stored the click. For an item
        // that toggles itself, a click on the unchecked OrthographicProjection1 therefore passes
        // true. The item given here must be the same name as the key of its row, or another item's
        // mark would be read.
        return [this, command, item] {
            RunStep([this, command, item] { command(*View, ws_.menuItems[item].Checked); });
        };
    };
    const std::vector<std::pair<const char*, std::function<void()>>> commands = {
        {"ViewalongXAxis1", view([](MainViewPanel& v) { v.ViewalongXAxis1Click(); })},
        {"ViewalongYAxis1", view([](MainViewPanel& v) { v.ViewalongYAxis1Click(); })},
        {"ViewalongZAxis1", view([](MainViewPanel& v) { v.ViewalongZAxis1Click(); })},
        {"ResetTranslation1", view([](MainViewPanel& v) { v.ResetTranslation1Click(); })},
        {"ResetZoom1", view([](MainViewPanel& v) { v.ResetZoom1Click(); })},
        {"Zoom01", view([](MainViewPanel& v) { v.Zoom01Click(); })},
        {"ShowAtomNumber1", view([](MainViewPanel& v) { v.ShowAtomNumber1Click(); })},
        {"ShowAtomSymbols1", view([](MainViewPanel& v) { v.ShowAtomSymbols1Click(); })},
        {"ShowatomsitelabelofCIF1", view([](MainViewPanel& v) { v.ShowatomsitelabelofCIF1Click(); })},
        {"OrthographicProjection1",
         viewChecked([](MainViewPanel& v, bool on) { v.OrthographicProjection1Click(on); }, "OrthographicProjection1")},
        {"AutoRotationaboutX1",
         viewChecked([](MainViewPanel& v, bool on) { v.AutoRotationaboutX1Click(on); }, "AutoRotationaboutX1")},
        {"AutoRotationaboutY1",
         viewChecked([](MainViewPanel& v, bool on) { v.AutoRotationaboutY1Click(on); }, "AutoRotationaboutY1")},
        {"AutoRotationaboutZ1",
         viewChecked([](MainViewPanel& v, bool on) { v.AutoRotationaboutZ1Click(on); }, "AutoRotationaboutZ1")},
        {"N111Axis1",
         viewChecked([](MainViewPanel& v, bool on) { v.N111Axis1Click(on); }, "N111Axis1")},
    };
    for (const auto& [name, command] : commands) Bind(name, command);
}

// Goes through closeEvent, so quitting from the menu does the same closing work as the title bar.
void TMainForm::Quit1Click() { close(); }

void TMainForm::LoadDefaultPreferences1Click() {
    RunModelStep([this](ModelContext& ctx) {
        // The qualifier is needed: inside the class the bare name finds this member, which hides
        // the free function. The settings must be reset first, because the lights, the window
        // places and the repaint below follow from them.
        vexel::LoadDefaultPreferences1Click(ws_);
        if (View) View->ApplyDefaultPreferenceLights();
        const Settings& s = ws_.settings;
        move(s.MFLeft, s.MFTop);
        resize(s.MFWidth, s.MFHeight);
        if (Form2) Form2->move(s.F2Left, s.F2Top);
        ctx.Paint();
    });
}

void TMainForm::SavePositionandSize1Click() {
    RunStep([this] {
        // The size is that of the client area, which is what start-up gives the window back.
        const QRect frame = FramePlace(this);
        // The vertical position comes first: a frame at x 40 and y 25 gives a place that begins
        // 25, 40. The position is that of the frame, which matches what move() sets for a window.
        const WindowPlace place{frame.y(), frame.x(), width(), height()};
        SavePositionandSize(ws_.settings, place, *ws_.ini.SettingsIni, ws_.log);
    });
}

void TMainForm::LinuxMode1Click() {
    RunStep([this] {
        const WorksheetColor color =
            vexel::LinuxMode1Click(ws_.menuItems["LinuxMode1"].Checked, ws_.settings, ws_.log);
        if (Form2) Form2->SetTextColor(color);
    });
}

void TMainForm::ShowOnlySymmetryUniqueforGAMESS1Click() {
    RunStep([this] { ShowOnlySymmetryUniqueforGAMESS(ws_.settings, ws_.menu); });
    // The locations window, while open, shows the same flag.
    if (form9_ && !ws_.programMenu.LocationofExternalPrograms1.Enabled && form9_->CheckBox2)
        form9_->CheckBox2->setChecked(ws_.settings.onlySymUnique);
}

void TMainForm::LocationofExternalPrograms1Click() {
    RunStep([this] {
        // The window gets references into ws_, so it must not outlive the form. Being a child of
        // the form, it is deleted in the destructor before the workspace goes.
        form9_ = vexel::LocationofExternalPrograms1Click(
            ProgramLocationsContext{ws_.settings, ws_.drives, ws_.menu, ws_.programMenu, *ws_.ini.SettingsIni,
                                    ws_.log, *ws_.prompts, ws_.session.DialogDirChanged, options_.ExePath,
                                    [this] { MenuChanged(); }},
            this);
    });
}

void TMainForm::InvokeMolekel1Click() {
    const Settings& s = ws_.settings;
    // Looked up at each click, so a location set since the last one counts. When the file is
    // there, the program is started without asking.
    if (FileExists(ProgramPath(s.MolekelBase, s.MolekelExeName))) {
        RunModelStep(InvokeMolekel);
        return;
    }
    RunStep([this] {
        // Here the step only opens the window. The start comes later through its callback, as a
        // step of its own with a fresh context, long after this one has ended.
        form38_ = new TForm38(MolekelLocationContext{ws_.settings, ws_.menu, *ws_.ini.SettingsIni, ws_.log,
                                                     *ws_.prompts, [this] { RunModelStep(InvokeMolekel); },
                                                     [this] { MenuChanged(); }},
                              this);
        form38_->show();
    });
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // While one of these runs is waited for, its code is still using the workspace, so the window
    // refuses to close and stays open.
    if (ws_.session.SymmetrizerRunning || ws_.gamess.JobRunning || ws_.session.MOEngineRunning ||
        ws_.session.TinkerRunning) {
        event->ignore();
        return;
    }
    if (!closed_) {
        // Set before the step, so a second close event, even one that arrives during FormClose,
        // does not run the closing work again. If FormClose throws, RunStep reports it and the
        // window still closes.
        closed_ = true;
        RunStep([this] { FormClose(ws_); });
    }
    event->accept();
    emit Closed();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    // Without acceptance here Qt would send no drop. Any URL passes at this point; dropEvent sorts
    // out which ones are local files.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    std::vector<std::string> files;
    // Other URLs are skipped: a file dropped together with a web link opens just the file. If
    // nothing is left, the drop is not accepted.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
    if (files.empty()) return;
    // Accepted before the files are opened, so the drop counts as taken even when DropFiles
    // ignores it because of a run.
    event->acceptProposedAction();
    DropFiles(files);
}

}  // namespace vexel
