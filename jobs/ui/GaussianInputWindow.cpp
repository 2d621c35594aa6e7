/*
 * Shows the core's Gaussian input form and its three helper forms in windows, with the state kept
 * in the core's control models and not in the widgets. Each window binds its widgets by name to a
 * model through ControlModelWidgets. A user action goes from there to TForm36::Handle, which runs
 * it as a step of the main window and then refreshes the windows that exist, so a change made in
 * one shows in the others. The helpers refer to objects of the core that TForm36 owns and must be
 * destroyed before it. Once done_ is set, actions and refreshes stop.
 */
#include "jobs/ui/GaussianInputWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "jobs/GaussianJobRun.h"
#include "platform/ui/ControlModelWidgets.h"

namespace vexel {

namespace {

// CustomizeWindowHint switches off the default title bar buttons, so just those listed here appear
// and there is no maximize button.
constexpr Qt::WindowFlags kToolWindow = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// Creates a child widget that its parent owns. The object name given here is the same name the
// callers use to bind the widget to its model.
template <class W>
W* Make(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* widget = new W(parent);
    widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    return widget;
}

// For fixed text: the label gets no object name and is not bound, so a Sync leaves it alone. It is
// returned so that a caller can resize it or add a tooltip.
QLabel* Caption(QWidget* parent, const char* text, int x, int y, int w) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setGeometry(x, y, w, 16);
    return l;
}

QComboBox* EditableList(QWidget* parent, const char* name, int x, int y, int w) {
    auto* c = Make<QComboBox>(parent, name, x, y, w, 22);
    c->setEditable(true);
    return c;
}

void SetUp(QWidget* w, const char* objectName, const char* caption, int width, int height) {
    SetUpFormWindow(w, objectName, caption);
    w->resize(width, height);
}

}  // namespace

// ---- Batch job script ----

TForm125::TForm125(GaussianInputForm& core, TForm36* owner) : QWidget(owner, kToolWindow) {
    SetUp(this, "Form125", "Batch Job Script for Gaussian", 420, 360);
    // The first function supplies the model to show, the second wraps each user action. Passing
    // the action through the owner's Handle gives it the main window's step handling and refreshes
    // the other windows too. Both functions keep references, so this window must not outlive the
    // core.
    widgets_ = new ControlModelWidgets(
        this, [&core]() -> ControlModel* { return &core.Form125; },
        [owner](const std::function<void(ControlModel&)>& action) {
            owner->Handle([&] { action(owner->Core().Form125); });
        });
    Caption(this, "The default script file is specified in BatchJobScript", 8, 6, 400);
    Caption(this, "parameter in [SSHConnection] section of ", 8, 22, 400);
    Caption(this, "Vexel.ini.", 8, 38, 400);
    Caption(this, "Edit job name and job class, if necessary, and then", 8, 54, 400);
    Memo1 = Make<QPlainTextEdit>(this, "Memo1", 8, 74, 404, 240);
    Button2 = Make<QPushButton>(this, "Button2", 8, 322, 404, 28);
    widgets_->Bind("Memo1", Memo1);
    widgets_->Bind("Button2", Button2);
    // Comes after the bindings, so that the first display reaches both widgets.
    widgets_->Sync();
}

void TForm125::Sync() { widgets_->Sync(); }

// ---- Route presets ----

TForm58::TForm58(RoutePresetsForm& core, TForm36* owner) : QWidget(owner, kToolWindow), core_(core), owner_(owner) {
    SetUp(this, "Form58", RoutePresetsForm::kCaption, 560, 700);
    widgets_ = new ControlModelWidgets(
        this, [this]() -> ControlModel* { return &core_.Controls; },
        [this](const std::function<void(ControlModel&)>& action) { owner_->Handle([&] { action(core_.Controls); }); });
    auto* group = new QGroupBox(this);
    group->setObjectName("RadioGroup1");
    group->setGeometry(8, 8, 544, 610);
    std::vector<QRadioButton*> buttons;
    const std::vector<std::string>& items = core_.Controls["RadioGroup1"].Items;
    // One row per preset, 20 pixels apart: item 2 stands at y = 48 with the number [3] and the
    // object name RadioGroup1_2. The group is 610 high, which holds 30 rows, the last ending at
    // 606. Rows are made here only, so a later change in the number of items would not add
    // buttons.
    for (size_t i = 0; i < items.size(); ++i) {
        const int y = 8 + static_cast<int>(i) * 20;
        auto* number = new QLabel(QStringLiteral("[%1]").arg(i + 1), group);
        number->setGeometry(6, y, 34, 18);
        auto* b = new QRadioButton(group);
        b->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        b->setText(QString::fromLatin1(items[i]));
        b->setGeometry(42, y, 496, 18);
        buttons.push_back(b);
    }
    // The buttons are passed in item order, so a button's position in the vector is its item's
    // index.
    widgets_->BindGroup("RadioGroup1", buttons);
    for (const auto& [name, y] : std::initializer_list<std::pair<const char*, int>>{
             {"Label1", 624}, {"Label2", 640}, {"Label3", 656}}) {
        QLabel* l = Make<QLabel>(this, name, 8, y, 260, 16);
        widgets_->Bind(name, l);
    }
    widgets_->Bind("Label4", Make<QLabel>(this, "Label4", 280, 624, 270, 16));
    widgets_->Bind("Label5", Make<QLabel>(this, "Label5", 280, 640, 270, 16));
    Button1 = Make<QPushButton>(this, "Button1", 280, 662, 272, 28);
    widgets_->Bind("Button1", Button1);
    widgets_->Sync();
}

void TForm58::Sync() { widgets_->Sync(); }

void TForm58::closeEvent(QCloseEvent* event) {
    // Run through Handle so that the main window and the other windows show what closing changed.
    // Once the "Gaussian Input" window is done, Handle returns at once and the core's step is
    // skipped.
    owner_->Handle([this] { core_.FormClose(); });
    event->accept();  // hidden, not freed: it goes with the "Gaussian Input" window
}

// ---- Multi-step editor ----

TForm59::TForm59(MultiStepEditorForm& core, TForm36* owner) : QWidget(owner, kToolWindow), core_(core), owner_(owner) {
    SetUp(this, "Form59", MultiStepEditorForm::kCaption, 520, 420);
    widgets_ = new ControlModelWidgets(
        this, [this]() -> ControlModel* { return &core_.Controls; },
        [this](const std::function<void(ControlModel&)>& action) { owner_->Handle([&] { action(core_.Controls); }); });
    Memo1 = Make<QPlainTextEdit>(this, "Memo1", 8, 8, 504, 260);
    Button1 = Make<QPushButton>(this, "Button1", 8, 276, 250, 28);
    Button2 = Make<QPushButton>(this, "Button2", 262, 276, 250, 28);
    Button4 = Make<QPushButton>(this, "Button4", 8, 310, 504, 28);
    Button3 = Make<QPushButton>(this, "Button3", 8, 344, 250, 28);
    Button5 = Make<QPushButton>(this, "Button5", 262, 344, 250, 28);
    for (const auto& [name, widget] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Memo1", Memo1}, {"Button1", Button1}, {"Button2", Button2}, {"Button3", Button3},
             {"Button4", Button4}, {"Button5", Button5}})
        widgets_->Bind(name, widget);
    // Typing in the memo is a change of it too.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        // Text set by a Sync is not an edit and must not reach the core as one. Typing calls the
        // core directly and not through Handle, which spares a main window step and a refresh of
        // all windows at each keystroke; that is why the button is updated by hand below.
        if (!widgets_->Syncing()) core_.Memo1Change();
        Button5->setEnabled(core_.Controls.Enabled("Button5"));
    });
    widgets_->Sync();
}

void TForm59::Sync() { widgets_->Sync(); }

void TForm59::closeEvent(QCloseEvent* event) {
    // As with the presets, closing leaves the window object in place; the next click on Button25
    // or the end of the owner deletes it.
    owner_->Handle([this] { core_.FormClose(); });
    event->accept();
}

// ---- Gaussian Input ----

TForm36::TForm36(std::unique_ptr<GaussianInputForm> core, GaussianWindowContext context, QWidget* owner)
    : QWidget(owner, kToolWindow), core_(std::move(core)), context_(std::move(context)) {
    setAttribute(Qt::WA_DeleteOnClose);
    SetUp(this, "Form36", GaussianInputForm::kCaption, 900, 600);
    // The constructor's core parameter is empty by now, its form having moved to core_, so code
    // from here on must use core_.
    ControlModel& m = core_->Controls;
    // The buttons that open windows or start a job run here, around the core's own steps.
    m.OnClick("Button3", [this] { Button3Click(*core_); });
    // Form125 is created at the end of this constructor; the handler reads the pointer at the
    // click. The raise is for a window that is already open behind others.
    m.OnClick("Button6", [this] {
        Form125->show();
        Form125->raise();
    });
    m.OnClick("Button24", [this] {
        // Deleted before the core is asked for its presets form, so that no old window still
        // refers to that form while Button24Click works on it. On the first click the pointer is
        // null and delete does nothing.
        delete Form58;  // the hidden presets window of an earlier click
        Form58 = new TForm58(core_->Button24Click(), this);
        Form58->show();
    });
    m.OnClick("Button25", [this] {
        // Same order as for the presets: the old window goes first, then the core supplies the
        // form for the new one.
        delete Form59;
        Form59 = new TForm59(core_->Button25Click(), this);
        Form59->show();
    });
    // After closing the model is reported as null, so the widgets no longer read from a form that
    // has run its FormClose.
    widgets_ = new ControlModelWidgets(
        this, [this]() -> ControlModel* { return done_ ? nullptr : &core_->Controls; },
        [this](const std::function<void(ControlModel&)>& action) { Handle([&] { action(core_->Controls); }); });
    ControlModelWidgets& w = *widgets_;

    auto* job = new QGroupBox(QStringLiteral(" Gaussian Job "), this);
    job->setGeometry(8, 4, 440, 590);
    Caption(job, "Link 0 commands", 8, 18, 200);
    Caption(job, "( % commands )", 220, 18, 200);
    auto* memo1 = Make<QPlainTextEdit>(job, "Memo1", 8, 36, 424, 70);
    Caption(job, "Route section", 8, 110, 200);
    Caption(job, "( # lines )", 220, 110, 200);
    auto* memo2 = Make<QPlainTextEdit>(job, "Memo2", 8, 128, 424, 60);
    // One caption in two lines, each as tall as its text.
    Caption(job, "Title", 8, 192, 100)->resize(100, 14);
    Caption(job, "section", 8, 206, 100)->resize(100, 14);
    auto* memo3 = Make<QPlainTextEdit>(job, "Memo3", 8, 224, 424, 56);
    Caption(job, "Charge", 8, 288, 60);
    auto* combo1 = EditableList(job, "ComboBox1", 70, 286, 70);
    Caption(job, "Multiplicity", 150, 288, 80);
    auto* combo2 = EditableList(job, "ComboBox2", 236, 286, 70);
    auto* check1 = Make<QCheckBox>(job, "CheckBox1", 316, 288, 116, 18);
    Button24 = Make<QPushButton>(job, "Button24", 8, 316, 208, 26);
    Button25 = Make<QPushButton>(job, "Button25", 224, 316, 208, 26);
    auto* qst = new QGroupBox(QStringLiteral("Save As"), job);
    qst->setGeometry(8, 348, 424, 84);
    Caption(qst, "for STQN-opt.", 8, 62, 200);
    Button20 = Make<QPushButton>(qst, "Button20", 8, 18, 96, 24);
    Button21 = Make<QPushButton>(qst, "Button21", 110, 18, 96, 24);
    Button22 = Make<QPushButton>(qst, "Button22", 212, 18, 96, 24);
    Button23 = Make<QPushButton>(qst, "Button23", 314, 18, 102, 24);
    auto* label28 = Make<QLabel>(qst, "Label28", 30, 44, 60, 16);
    auto* label29 = Make<QLabel>(qst, "Label29", 132, 44, 60, 16);
    auto* label30 = Make<QLabel>(qst, "Label30", 234, 44, 60, 16);
    Button1 = Make<QPushButton>(job, "Button1", 8, 440, 424, 28);
    Button3 = Make<QPushButton>(job, "Button3", 8, 474, 424, 28);
    Button13 = Make<QPushButton>(job, "Button13", 8, 508, 208, 28);
    Button2 = Make<QPushButton>(job, "Button2", 224, 508, 208, 28);

    auto* remote = new QGroupBox(QStringLiteral(" Using Gaussian on the remote server through SSH / SFTP connection "), this);
    remote->setGeometry(456, 4, 436, 380);
    Caption(remote, "Host : ", 8, 20, 80);
    auto* label14 = Make<QLabel>(remote, "Label14", 90, 20, 330, 16);
    QLabel* user = Caption(remote, "User Name : ", 8, 38, 80);
    user->setToolTip(QStringLiteral("Set appropriate Host, User Name and Job Class in Vexel.ini."));
    auto* label15 = Make<QLabel>(remote, "Label15", 90, 38, 330, 16);
    Caption(remote, "Batch Job Script : ", 8, 56, 110);
    auto* label10 = Make<QLabel>(remote, "Label10", 120, 56, 300, 16);
    auto* button4 = Make<QPushButton>(remote, "Button4", 8, 76, 420, 26);
    auto* memo4 = Make<QPlainTextEdit>(remote, "Memo4", 8, 106, 420, 150);
    // The text comes from the core alone; the user types in Edit1 below.
    memo4->setReadOnly(true);
    Caption(remote, "Type shell command in the text box below and click Send button.", 8, 260, 420);
    auto* edit1 = Make<QLineEdit>(remote, "Edit1", 8, 278, 340, 22);
    auto* button15 = Make<QPushButton>(remote, "Button15", 352, 278, 76, 22);
    Button5 = Make<QPushButton>(remote, "Button5", 8, 308, 420, 28);
    Button5->setToolTip(QStringLiteral("File will be sent to SFTP current directory. "));
    Button6 = Make<QPushButton>(remote, "Button6", 8, 342, 420, 28);
    Button6->setToolTip(QStringLiteral("File will be sent to SFTP current directory."));

    // No transport to a server: the file list and its buttons stay disabled.
    auto* sftp = new QGroupBox(QStringLiteral(" SFTP File List "), this);
    sftp->setGeometry(456, 390, 436, 204);
    Caption(sftp, "To change directory, click the directory name.", 8, 18, 420);
    // The form gives the list and its buttons no names; ours say what they are.
    auto* grid = new QTableWidget(6, 3, sftp);
    grid->setObjectName("SftpFileList");
    // The buttons beside the list take the room their longest caption needs.
    grid->setGeometry(8, 36, 258, 160);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->setEnabled(false);
    const char* sftpButtons[] = {"MakeDir", "Rename", "Delete", "GetFile", "PutFile", "Refresh",
                                 "Select Check File", "Select Formatted Check File", "Sort Table"};
    // Nine buttons at a pitch of 18 pixels: the first at 36, the last at 180, ending at 197 inside
    // the box of 204. They are not bound to the model, so a Sync cannot enable them.
    int y = 36;
    for (const char* caption : sftpButtons) {
        auto* b = new QPushButton(QString::fromLatin1(caption), sftp);
        // Spaces are dropped for the object name: "Sort Table" becomes SftpSortTable.
        b->setObjectName("Sftp" + QString::fromLatin1(caption).remove(' '));
        b->setGeometry(272, y, 158, 17);
        b->setEnabled(false);
        y += 18;
    }

    // Each name must be the one the core's model uses. A new control has to be added here as well,
    // or it will neither show the model's state nor pass on the user's actions.
    for (const auto& [name, widget] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Memo1", memo1},       {"Memo2", memo2},       {"Memo3", memo3},       {"ComboBox1", combo1},
             {"ComboBox2", combo2},  {"CheckBox1", check1},  {"Button1", Button1},   {"Button3", Button3},
             {"Button20", Button20}, {"Button21", Button21}, {"Button22", Button22}, {"Button23", Button23},
             {"Label28", label28},   {"Label29", label29},   {"Label30", label30},   {"Button24", Button24},
             {"Button25", Button25}, {"Button13", Button13}, {"Button2", Button2},   {"Label14", label14},
             {"Label15", label15},   {"Label10", label10},   {"Memo4", memo4},       {"Button4", button4},
             {"Edit1", edit1},       {"Button15", button15}, {"Button5", Button5},   {"Button6", Button6}})
        w.Bind(name, widget);
    Form125 = new TForm125(*core_, this);
    // Its own widgets are enough here: Form125 has just synced itself and the other two helpers do
    // not exist yet.
    w.Sync();
}

// Left to Qt, child windows would be deleted by the QWidget destructor, which runs after core_ has
// been destroyed.
TForm36::~TForm36() {
    // The helpers show the core's windows: they go before it.
    delete Form58;
    delete Form59;
    delete Form125;
}

// Entry point for user actions in all four windows. The action may itself end the session; SyncAll
// then closes the window or, if it is already done, returns. Without a RunStep function the action
// runs directly, and an exception from it goes to the caller and skips the refresh.
void TForm36::Handle(const std::function<void()>& action) {
    if (done_) return;
    if (context_.RunStep)
        context_.RunStep(action);
    else
        action();
    SyncAll();
}

void TForm36::SyncAll() {
    if (done_) return;
    // Tested before any widget is refreshed: a core that closed itself is followed by the window,
    // and close() leads to closeEvent, which sets done_.
    if (core_->Closed) {
        close();
        return;
    }
    widgets_->Sync();
    // Null until the helper is first opened, and again after it is deleted. A hidden helper is
    // refreshed as well.
    if (Form125) Form125->Sync();
    if (Form58) Form58->Sync();
    if (Form59) Form59->Sync();
}

void TForm36::closeEvent(QCloseEvent* event) {
    if (!done_) {
        // Set before the calls below, so that anything they trigger in Handle, SyncAll or a second
        // close finds the window done. FormClose comes before the Closed callback, which lets the
        // main window update its menus from the final state.
        done_ = true;
        core_->FormClose();
        if (context_.Closed) context_.Closed();
    }
    event->accept();
}

}  // namespace vexel
