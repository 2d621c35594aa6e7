/*
 * Lays out a fixed-size chart window and keeps its Qt widgets in step with a SpectrumForm, which
 * holds the control model, the caption and the drawing. Widgets are tied to the model's controls
 * by name through ControlModelWidgets. An action runs on the model first; Synced() then brings the
 * widgets and the title up to date and asks for a repaint, for which the core draws the chart
 * anew. The core must exist before the widgets are bound, and the bindings before the first
 * Synced(). After closing, the window stops syncing and hands out no model.
 */
#include "results/ui/SpectrumWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "app/Workspace.h"
#include "platform/ui/ControlModelWidgets.h"
#include "platform/ui/FormPlacement.h"
#include "platform/ui/PixelDrawingPainter.h"

namespace vexel {

namespace {

QScrollBar* HorizontalBar(QWidget* parent, const char* name, int x, int y, int width) {
    return Place(new QScrollBar(Qt::Horizontal, parent), name, x, y, width, 17);
}

}  // namespace

// The window deletes itself on close, so the opener must drop its pointer when `closed` runs.
// `report` is moved on into the core, while `closed` stays here for closeEvent().
TForm28::TForm28(Workspace& ws, std::function<void(const std::string&)> report, std::function<void()> closed,
                 QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      closed_(std::move(closed)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form28");
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    QFont font("Arial");
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(867, 626);

    SpectrumFormEnv env{ws.results.vib, ws.settings, *ws.prompts, ws.mol.CurrentFileName};
    // The core is built before the chart widget, so a repaint asked for during its construction
    // finds PaintBox1 still null and is skipped.
    env.Repaint = [this] {
        if (PaintBox1) PaintBox1->update();
    };
    env.Report = std::move(report);
    core_ = std::make_unique<SpectrumForm>(std::move(env));

    // The chart, simulated afresh on every paint.
    PaintBox1 = Place(new PixelDrawingBox(this, [this] { return core_->PaintBox1Paint(); }), "PaintBox1", 0, 0, kSpectrumWidth, kSpectrumHeight);
    const char* ticks[] = {"4000", "3500", "3000", "2500", "2000", "1500", "1000", "500", "0"};
    const char* tickNames[] = {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9",
                               "Label13"};
    for (int k = 0; k < 9; ++k) {
        // A label is 30 pixels wide and starts 15 to the left of its tick, which centres it there.
        // For k = 2, the 3000 label starts at 225 and is centred on x = 240. The ticks lie 100
        // pixels apart and 500 1/cm apart, so one pixel stands for 5 1/cm.
        QLabel* l = PlacedLabel(this, tickNames[k], ticks[k], 40 + 100 * k - 15, 16, 30);
        l->setAlignment(Qt::AlignHCenter);
        // The last tick lies at the chart's right edge: its number ends there, the unit under it.
        if (k == 8) {
            l->setGeometry(kSpectrumWidth - 16, 16, 16, 16);
            l->setAlignment(Qt::AlignRight);
        }
    }
    PlacedLabel(this, "Label11", "(1/cm)", kSpectrumWidth - 40, 32, 40)->setAlignment(Qt::AlignRight);
    PlacedLabel(this, "Label14", "Frequency (1/cm)", 370, 500, 120);

    PlacedLabel(this, "Label10", "Y-Level", 8, 522);
    ScrollBar2 = HorizontalBar(this, "ScrollBar2", 70, 522, 150);
    Edit2 = Place(new QLineEdit(this), "Edit2", 226, 520, 50, 20);
    PlacedLabel(this, "Label1", "Half Value Width", 8, 548, 100);
    ScrollBar1 = HorizontalBar(this, "ScrollBar1", 110, 548, 150);
    Edit1 = Place(new QLineEdit(this), "Edit1", 266, 546, 50, 20);
    PlacedLabel(this, "Label12", "1/cm", 320, 548, 40);
    for (QLineEdit* e : {Edit1, Edit2}) e->setReadOnly(true);

    CheckBox1 = Place(new QCheckBox(this), "CheckBox1", 8, 576, 130, 18);
    CheckBox1->setToolTip("Ref.  J. Phys. Chem. A 2007, 111, 11683-11700.");
    ComboBox1 = Place(new QComboBox(this), "ComboBox1", 140, 574, 140, 22);
    Edit5 = Place(new QLineEdit(this), "Edit5", 286, 574, 60, 22);
    Edit5->setReadOnly(true);

    CheckBox2 = Place(new QCheckBox(this), "CheckBox2", 370, 520, 100, 18);
    CheckBox3 = Place(new QCheckBox(this), "CheckBox3", 370, 540, 100, 18);
    CheckBox5 = Place(new QCheckBox(this), "CheckBox5", 370, 560, 100, 18);
    CheckBox4 = Place(new QCheckBox(this), "CheckBox4", 480, 520, 140, 18);
    ScrollBar3 = HorizontalBar(this, "ScrollBar3", 480, 542, 140);
    Edit3 = Place(new QLineEdit(this), "Edit3", 626, 540, 40, 20);
    Edit4 = Place(new QLineEdit(this), "Edit4", 480, 566, 140, 20);
    for (QLineEdit* e : {Edit3, Edit4}) e->setReadOnly(true);

    Button1 = Place(new QPushButton(this), "Button1", 690, 504, 160, 26);
    Button1->setToolTip("Range: 0.1-4200 ( 1/cm ); Interval : 0.1 ( 1/cm )");
    // The resolutions in their small font, each as wide as its caption.
    auto* panel = Place(new QGroupBox(this), "Panel1", 416, 590, 446, 32);
    RadioButton1 = Place(new QRadioButton(panel), "RadioButton1", 4, 8, 240, 18);
    RadioButton2 = Place(new QRadioButton(panel), "RadioButton2", 246, 8, 100, 18);
    RadioButton3 = Place(new QRadioButton(panel), "RadioButton3", 348, 8, 94, 18);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) r->setFont(QFont("Arial", 7));

    // The first callback gives access to the model and returns null once the window has closed.
    // The second runs an action on the model and then syncs, because one action may change other
    // controls, the caption or the chart as well.
    widgets_ = new ControlModelWidgets(
        this, [this]() -> ControlModel* { return done_ ? nullptr : &core_->Controls; },
        [this](const std::function<void(ControlModel&)>& action) {
            action(core_->Controls);
            Synced();
        });
    // The strings are the keys that join a widget to its control in the model. A new control needs
    // an entry here, or it stays outside the syncing.
    for (const auto& [name, widget] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"ScrollBar1", ScrollBar1}, {"ScrollBar2", ScrollBar2}, {"ScrollBar3", ScrollBar3},
             {"Edit1", Edit1},           {"Edit2", Edit2},           {"Edit3", Edit3},
             {"Edit4", Edit4},           {"Edit5", Edit5},           {"CheckBox1", CheckBox1},
             {"CheckBox2", CheckBox2},   {"CheckBox3", CheckBox3},   {"CheckBox4", CheckBox4},
             {"CheckBox5", CheckBox5},   {"ComboBox1", ComboBox1},   {"Button1", Button1},
             {"RadioButton1", RadioButton1}, {"RadioButton2", RadioButton2}, {"RadioButton3", RadioButton3}})
        widgets_->Bind(name, widget);
    // The check boxes, radio buttons and push button were created without text, so this first sync
    // has to follow the bindings.
    Synced();
}

TForm28::~TForm28() = default;

void TForm28::Synced() {
    // closeEvent() may already have told the owner that the window is finished, so a late call
    // must leave the widgets and the core alone.
    if (done_) return;
    widgets_->Sync();
    setWindowTitle(QString::fromLatin1(core_->Caption.c_str()));
    PaintBox1->update();
}

void TForm28::closeEvent(QCloseEvent* event) {
    if (!done_) {
        // The flag is set before the callback runs, so a close that the callback itself sets off
        // cannot run it a second time.
        done_ = true;
        if (closed_) closed_();
    }
    event->accept();
}

}  // namespace vexel
