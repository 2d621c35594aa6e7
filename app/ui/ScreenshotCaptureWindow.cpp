/*
 * Builds a small yellow tool window and turns one button press into one of four kinds of capture,
 * picked from the session and view flags at the moment of the click. The opener reuses a visible
 * window or makes a new one and disables the menu item; closing enables it again and ends
 * whichever capture mode was on. The picture format lives in the shared settings, written by the
 * radio buttons, and the target folder goes to the shared globals before a multi-frame capture
 * starts. Exceptions from a capture end in the handler hook.
 */
#include "app/ui/ScreenshotCaptureWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>
#include <filesystem>
#include <system_error>

#include "app/CaptureRules.h"
#include "app/Workspace.h"
#include "app/ui/MainViewPanel.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {

namespace {
// Key of the menu entry that opening disables and closing enables; both must use the same one or
// the item stays grey.
constexpr const char* kMenuItem = "ShowCaptureScreenButton1";
}

TForm47::TForm47(Workspace& ws, MainViewPanel* view, CaptureWindowHooks hooks, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ws_(ws),
      view_(view),
      hooks_(std::move(hooks)) {
    // An accepted close also frees the window, so a plain pointer to it can go stale.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form47");
    setWindowTitle("Screenshot Capture");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::yellow);
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    setPalette(pal);
    setFont(QFont("Arial"));

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    Button1 = new QPushButton("Capture and Save", this);
    RadioButton1 = new QRadioButton("as PNG", this);
    RadioButton2 = new QRadioButton("as Bitmap", this);
    // Checked before the signals are connected, so building the window leaves asPNG as it was.
    RadioButton1->setChecked(true);  // design state
    Label1 = new QLabel("Number of Frames for Spinning Molecule", this);
    ComboBox1 = new QComboBox(this);
    // Editable with NoInsert: a typed frame count is used but not added to the list.
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({"50", "100", "200", "360"});
    ComboBox1->setCurrentIndex(0);
    Label2 = new QLabel("----- Folder where screenshots are saved ----- ", this);
    Edit1 = new QLineEdit("Edit1", this);
    Edit1->setMinimumWidth(600);
    grid->addWidget(Button1, 0, 0);
    grid->addWidget(RadioButton1, 0, 1);
    grid->addWidget(RadioButton2, 0, 2);
    grid->addWidget(Label1, 0, 3);
    grid->addWidget(ComboBox1, 0, 4);
    grid->addWidget(Label2, 1, 0, 1, 5);
    grid->addWidget(Edit1, 2, 0, 1, 5);

    NameControls({{Button1, "Button1"}, {RadioButton1, "RadioButton1"}, {RadioButton2, "RadioButton2"},
                  {Label1, "Label1"}, {ComboBox1, "ComboBox1"}, {Label2, "Label2"}, {Edit1, "Edit1"}});
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // A switch of format toggles both buttons; only the one turned on may write the setting.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton2Click();
    });
    FormCreate();
}

void TForm47::FormCreate() {
    // The same precedence as in Button1Click: PIEDA before PAFA, and the molecule's file
    // otherwise. The name without its extension becomes the folder, so /runs/water.log proposes
    // /runs/water.
    const std::string source = ws_.session.PIEDACaptureMode   ? hooks_.PIEDA
                               : ws_.session.PAFACaptureMode ? hooks_.PAFA
                                                             : ws_.mol.CurrentFileName;
    Edit1->setText(QString::fromLocal8Bit(ChangeFileExt(source, "").c_str()));
}

TForm47* TForm47::ShowCaptureScreenButton1Click(Workspace& ws, MainViewPanel* view, CaptureWindowHooks hooks,
                                                QWidget* owner) {
    // The owner must not be null. A closed window waiting for its deletion is still a child but
    // hidden, hence the visibility test. When an open window is returned, the view and hooks
    // passed in are dropped.
    for (TForm47* open : owner->findChildren<TForm47*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (open->isVisible()) {
            open->raise();
            open->activateWindow();
            return open;
        }
    }
    auto* form = new TForm47(ws, view, std::move(hooks), owner);
    (ws.settings.asPNG ? form->RadioButton1 : form->RadioButton2)->setChecked(true);
    form->show();
    // From here on the hooks are read from the form, since the parameter has been moved from.
    ws.menuItems[kMenuItem].Enabled = false;
    if (form->hooks_.MenuChanged) form->hooks_.MenuChanged();
    return form;
}

void TForm47::RadioButton1Click() { ws_.settings.asPNG = true; }
void TForm47::RadioButton2Click() { ws_.settings.asPNG = false; }

void TForm47::Report(const std::string& message) {
    if (hooks_.ExceptionHandler) hooks_.ExceptionHandler(message);
}

bool TForm47::UseCaptureFolder(const std::string& folder) {
    // An empty folder would put the frames at the root of the file system.
    if (folder.empty()) {
        Report("No folder is given for the captured frames");
        return false;
    }
    ws_.globals.CaptureFolder = folder;
    std::error_code ec;
    std::filesystem::create_directory(folder, ec);  // an existing folder is used
    return true;
}

void TForm47::Button1Click() {
    // The window can be closed and freed while a capture runs; this pointer then turns null, and
    // the button is touched afterwards only if it is still set.
    QPointer<TForm47> self(this);
    if (!view_) return;
    try {
        SessionState& s = ws_.session;
        if (s.CaptureVibFrames) {
            if (!UseCaptureFolder(Edit1->text().toLocal8Bit().toStdString())) return;
            Button1->setEnabled(false);
            s.AnimFrameIndex = 0;
            VibMolCapture(ws_, *view_);
            if (self) Button1->setEnabled(true);
        } else if (s.PIEDACaptureMode || s.PAFACaptureMode) {
            if (!UseCaptureFolder(Edit1->text().toLocal8Bit().toStdString())) return;
            Button1->setEnabled(false);
            showMinimized();
            PIEDACapture(ws_, s.PIEDACaptureMode ? hooks_.PIEDAChart : hooks_.PAFAChart);
            if (self) {
                showNormal();
                Button1->setEnabled(true);
            }
        } else if (ws_.viewState.Spinning) {
            // The count is parsed first, so a throw here leaves the capture folder and the
            // rotation state unchanged.
            const int frames = StrToInt(ComboBox1->currentText().toStdString());
            // A rotation takes its folder from the molecule's file, not from Edit1.
            if (!UseCaptureFolder(ChangeFileExt(ws_.mol.CurrentFileName, ""))) return;
            StartRotationCapture(ws_.viewState, ws_.settings, frames);
            view_->ScheduleIdle();
        } else {
            CaptureScreen(ws_, *view_->View());
        }
    } catch (const std::exception& e) {
        if (self) Button1->setEnabled(true);
        Report(e.what());
    }
}

void TForm47::closeEvent(QCloseEvent* event) {
    ws_.menuItems[kMenuItem].Enabled = true;
    if (hooks_.MenuChanged) hooks_.MenuChanged();
    SessionState& s = ws_.session;
    // Each mode flag is cleared before its hook runs, so the hook already sees the mode as ended.
    if (s.CaptureVibFrames) {
        s.CaptureVibFrames = false;
        if (hooks_.VibCaptureClosed) hooks_.VibCaptureClosed();
    }
    if (s.PIEDACaptureMode) {
        s.PIEDACaptureMode = false;
        if (hooks_.PIEDACaptureClosed) hooks_.PIEDACaptureClosed();
    }
    if (s.PAFACaptureMode) {
        s.PAFACaptureMode = false;
        if (hooks_.PAFACaptureClosed) hooks_.PAFACaptureClosed();
    }
    event->accept();
}

}  // namespace vexel
