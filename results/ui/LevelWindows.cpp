/*
 * Builds the window of fixed size that shows one set of orbital levels and connects its controls
 * to a LevelForm, which holds the control state and supplies the diagram. A user action runs on
 * the form's control model, inside the main window's step if that hook is set, and Synced then
 * brings the widgets and diagram up to date. Closing sets done_, which cuts the controls off from
 * the model and reports the close once. The two subclasses differ only in their variant.
 */
#include "results/ui/LevelWindows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

#include "app/Workspace.h"
#include "platform/ui/ControlModelWidgets.h"
#include "platform/ui/FormPlacement.h"
#include "platform/ui/PixelDrawingPainter.h"

namespace vexel {

namespace {

// Unpacks 0xRRGGBB: 0x00FFFF gives red 0, green 255, blue 255.
QColor Rgb(int c) { return QColor((c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff); }

void Paint(QWidget* w, QPalette::ColorRole role, int color) {
    QPalette p = w->palette();
    p.setColor(role, Rgb(color));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

LevelWindow::LevelWindow(const LevelVariant& v, Workspace& ws, LevelWindowHooks hooks, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ws_(ws),
      hooks_(std::move(hooks)) {
    // close() also deletes the window, so it must live on the heap, and holders of a pointer must
    // drop it by then.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(v.FormName);
    setWindowTitle(QString::fromLatin1(v.Caption));
    Paint(this, QPalette::Window, v.Background);
    QFont font("Arial");
    font.setPixelSize(12);
    setFont(font);
    // The controls sit at absolute positions inside this size: the bottom row ends at 685 + 25 =
    // 710.
    setFixedSize(237, 712);
    move(v.Left, v.Top);

    LevelFormEnv env{[&ws] { return ws.ResultsCtx(); }, ws.settings};
    // The hooks come from hooks_, because the parameter was already moved from in the initializer
    // list.
    env.LoadGaussian = hooks_.LoadGaussian;
    env.LoadGAMESS = hooks_.LoadGAMESS;
    // The form exists before the paint box does, so a repaint asked for during construction finds
    // a null pointer and is skipped.
    env.Repaint = [this] {
        if (PaintBox1) PaintBox1->update();
    };
    env.Report = hooks_.Report;
    // Must precede the controls: the paint callback and the bindings below dereference core_.
    core_ = std::make_unique<LevelForm>(v, std::move(env));

    // The caption over the file name starts at the top edge, as tall as its text, and ends
    // before "Save As PS"; the file name sits just under it.
    Label4 = PlacedLabel(this, "Label4", "", 27, 0, 134);
    Label4->resize(134, 14);
    Edit3 = Place(new QLineEdit(this), "Edit3", 2, 14, 157, 21);
    Button4 = Place(new QPushButton(this), "Button4", 161, 8, 74, 25);
    Button4->setToolTip("Save MO Levels diagram as PostScript file.");
    ScrollBar3 = Place(new QScrollBar(Qt::Vertical, this), "ScrollBar3", 3, 35, 16, 555);
    ScrollBar3->setToolTip("Shift MO levels vertically");
    PaintBox1 = Place(new PixelDrawingBox(this, [this] { return core_->PaintBox1Paint(); }), "PaintBox1", 22, 43, kLevelBoxWidth, kLevelBoxHeight);
    PaintBox1->setToolTip("MO Levels diagram is saved as PostScript file \"MOLevels.ps\"");
    ScrollBar2 = Place(new QScrollBar(Qt::Vertical, this), "ScrollBar2", 217, 36, 16, 555);
    ScrollBar2->setToolTip("Expand MO levels");
    Edit5 = Place(new QLineEdit(this), "Edit5", 2, 594, 43, 21);
    CheckBox1 = Place(new QCheckBox(this), "CheckBox1", 67, 597, 55, 17);
    CheckBox2 = Place(new QCheckBox(this), "CheckBox2", 124, 597, 58, 17);
    Edit4 = Place(new QLineEdit(this), "Edit4", 182, 594, 52, 21);
    // Up to "MO #".
    Label7 = PlacedLabel(this, "Label7", "", v.Label7Left, 618, std::min(36, 48 - v.Label7Left));
    QFont bold = font;
    bold.setBold(true);
    Label7->setFont(bold);
    Paint(Label7, QPalette::WindowText, v.Label7Color);
    // Paint turned the background fill on; the label needs only its text colour.
    Label7->setAutoFillBackground(false);
    PlacedLabel(this, "Label2", "MO #", 48, 618, 30);
    Edit2 = Place(new QLineEdit(this), "Edit2", 79, 614, 44, 21);
    ScrollBar1 = Place(new QScrollBar(Qt::Horizontal, this), "ScrollBar1", 129, 618, 100, 16);
    PlacedLabel(this, "Label3", "Eigenvalue", 31, 641, 64);
    Edit1 = Place(new QLineEdit(this), "Edit1", 97, 637, 80, 21);
    PlacedLabel(this, "Label1", "Hartrees", 180, 641, 56);
    PlacedLabel(this, "Label5", "Display from", 15, 664, 76);
    ComboBox1 = Place(new QComboBox(this), "ComboBox1", 92, 661, 51, 21);
    PlacedLabel(this, "Label6", "to", 152, 664, 20);
    ComboBox2 = Place(new QComboBox(this), "ComboBox2", 175, 661, 51, 21);
    for (QComboBox* c : {ComboBox1, ComboBox2}) {
        c->setEditable(true);
        c->setMaxVisibleItems(20);
    }
    Paint(ComboBox1, QPalette::Base, 0x00FF00);
    Paint(ComboBox2, QPalette::Base, 0x00FFFF);
    Button3 = Place(new QPushButton(this), "Button3", 3, 685, 87, 25);
    Button1 = Place(new QPushButton(this), "Button1", 91, 685, 95, 25);
    Button2 = Place(new QPushButton("Close", this), "Button2", 188, 685, 47, 25);
    // Close bypasses the control model and is not in the bound list below.
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    widgets_ = new ControlModelWidgets(
        this, [this]() -> ControlModel* { return done_ ? nullptr : &core_->Controls; },
        [this](const std::function<void(ControlModel&)>& action) {
            // The step captures action by reference, so RunStep has to run it before returning and
            // not store it.
            const auto step = [&] {
                action(core_->Controls);
                // The folders a reader opened are settings the window layer keeps.
                if (!ws_.results.gaussian.CurrDirGaussian.empty())
                    ws_.settings.CurrDirGaussian = ws_.results.gaussian.CurrDirGaussian;
                // An empty folder leaves the saved setting as it was.
                if (!ws_.results.gamess.CurrDirGamess.empty())
                    ws_.settings.CurrDirGamess = ws_.results.gamess.CurrDirGamess;
            };
            if (hooks_.RunStep)
                hooks_.RunStep(step);
            else
                step();
            // Does nothing if the step itself closed the window.
            Synced();
        });
    // Each name is the key that pairs a widget with its entry in the control model, so the two
    // must match.
    for (const auto& [name, widget] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Label4", Label4},         {"Edit3", Edit3},           {"Button4", Button4},
             {"ScrollBar3", ScrollBar3}, {"ScrollBar2", ScrollBar2}, {"Edit5", Edit5},
             {"CheckBox1", CheckBox1},   {"CheckBox2", CheckBox2},   {"Edit4", Edit4},
             {"Label7", Label7},         {"Edit2", Edit2},           {"ScrollBar1", ScrollBar1},
             {"Edit1", Edit1},           {"ComboBox1", ComboBox1},   {"ComboBox2", ComboBox2},
             {"Button3", Button3},       {"Button1", Button1}})
        widgets_->Bind(name, widget);
    Synced();
}

// Members, core_ among them, go before QWidget deletes the child controls, so no child may call
// into the form while being destroyed.
LevelWindow::~LevelWindow() = default;

void LevelWindow::Synced() {
    if (done_) return;
    widgets_->Sync();
    // The hint is a field of the form outside Controls, so it is copied separately.
    Edit2->setToolTip(QString::fromLatin1(core_->Edit2Hint.c_str()));
    PaintBox1->update();
}

void LevelWindow::Button2Click() { close(); }

// done_ is set before the hook runs, so a repeated close event or a sync from inside Closed has no
// effect. Deleting the window without closing it does not call Closed.
void LevelWindow::closeEvent(QCloseEvent* event) {
    if (!done_) {
        done_ = true;
        if (hooks_.Closed) hooks_.Closed();
    }
    event->accept();
}

// The variant supplies the name, caption, position, colours and Label7 offset; the rest is shared.
TForm40::TForm40(Workspace& ws, LevelWindowHooks hooks, QWidget* owner)
    : LevelWindow(AlphaLevelVariant(), ws, std::move(hooks), owner) {}

TForm88::TForm88(Workspace& ws, LevelWindowHooks hooks, QWidget* owner)
    : LevelWindow(BetaLevelVariant(), ws, std::move(hooks), owner) {}

}  // namespace vexel
