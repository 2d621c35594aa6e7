/*
 * Builds the viewer's widgets by hand and ties them by name to the control model held in core_, so
 * the window itself decides nothing about what may be chosen. A user's change enters through
 * widgets_, runs on core_->Controls inside a main window step and ends in Handled(), which either
 * closes the window or copies the model back to the widgets. Changes from outside arrive through
 * GridsReplaced() and EnableMapping(), which alter core_ first and then sync. Closing goes through
 * closeEvent(), where core_ gets its FormClose() a single time.
 */
#include "results/ui/ElDensViewerWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <vector>

#include "app/ui/MainForm.h"
#include "platform/ui/ColourLegend.h"
#include "platform/ui/ColourPanels.h"
#include "platform/ui/ControlModelWidgets.h"

namespace vexel {

namespace {

// Names the widget and hands back the same pointer, so that creating, naming and storing fit in
// one expression.
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

// The colour goes into the label's own palette, so it holds whatever text colour the window's
// palette sets; the white default suits the navy background.
QLabel* Caption(QWidget* parent, const char* name, const char* text, QColor colour = Qt::white) {
    auto* l = Named(new QLabel(QString::fromLatin1(text), parent), name);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

// The colours of the mapped surface's legend, negative to positive.
constexpr int kLegend[10][3] = {{0, 0, 255},   {0, 255, 255},  {0, 0, 160},  {0, 128, 0},   {0, 255, 0},
                                {255, 255, 0}, {203, 165, 10}, {204, 0, 102}, {255, 128, 255}, {255, 0, 0}};

}  // namespace

TForm25::TForm25(TMainForm& mainForm, const ElDensViewerPreset& preset)
    : QWidget(&mainForm, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                             Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(mainForm) {
    // Closing deletes the window, which clears the QPointer held by the menu command, so the next
    // click builds a new viewer instead of raising this one.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form25");
    setWindowTitle("ElDens & ElPot Viewer");
    setAutoFillBackground(true);
    QPalette navy = palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    // White on navy; a disabled choice greyed, as the system greys it.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) navy.setColor(g, QPalette::WindowText, Qt::white);
    navy.setColor(QPalette::Disabled, QPalette::WindowText, DisabledTextOn(QColor(0, 0, 128)));
    setPalette(navy);
    setFont(QFont("Arial"));
    // Must exist before widgets_ is made below, because both callbacks given to it dereference
    // core_.
    core_ = std::make_unique<ElDensViewerForm>(main_.workspace(), preset);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The last widget of a grid row advances the counter with row++, the ones before it pass plain
    // row. Label3 and Label1 thus share row 0, and ScrollBar1 and Edit1 share row 1. A widget
    // added at the end of a row has to take over the increment.
    int row = 0;
    grid->addWidget(Caption(this, "Label3", "Isosurface"), row, 0);
    grid->addWidget(Caption(this, "Label1", "Absolute Value"), row++, 1);
    ScrollBar1 = Named(new QScrollBar(Qt::Horizontal, this), "ScrollBar1");
    ScrollBar1->setMinimumWidth(180);
    Edit1 = Named(new QLineEdit(this), "Edit1");
    Edit1->setMaximumWidth(90);
    grid->addWidget(ScrollBar1, row, 0, 1, 2);
    grid->addWidget(Edit1, row++, 2);
    grid->addWidget(Caption(this, "Label2", "Surface Thickness"), row++, 0, 1, 2);
    ScrollBar2 = Named(new QScrollBar(Qt::Horizontal, this), "ScrollBar2");
    Edit2 = Named(new QLineEdit(this), "Edit2");
    Edit2->setMaximumWidth(90);
    grid->addWidget(ScrollBar2, row, 0, 1, 2);
    grid->addWidget(Edit2, row++, 2);
    CheckBox1 = Named(new QCheckBox(this), "CheckBox1");
    RadioButton1 = Named(new QRadioButton(this), "RadioButton1");
    RadioButton2 = Named(new QRadioButton(this), "RadioButton2");
    grid->addWidget(CheckBox1, row++, 0, 1, 3);
    grid->addWidget(RadioButton1, row, 0);
    grid->addWidget(RadioButton2, row++, 1, 1, 2);
    Button1 = Named(new QPushButton(this), "Button1");
    Button2 = Named(new QPushButton(this), "Button2");
    grid->addWidget(Button1, row, 0, 1, 2);
    grid->addWidget(Button2, row++, 2);
    auto* note = new QHBoxLayout;
    note->addWidget(Caption(this, "Label14", "On "));
    note->addWidget(Caption(this, "Label15", "Linux mode", Qt::green));
    note->addWidget(Caption(this, "Label11", ", MSMS output"));
    note->addWidget(Caption(this, "Label12", "must be reloaded manually,"));
    note->addStretch();
    grid->addLayout(note, row++, 0, 1, 3);
    grid->addWidget(Caption(this, "Label6", "after MSMS calculation. "), row, 0, 1, 2);
    grid->addWidget(Caption(this, "Label13", "And then remap.", Qt::yellow), row++, 2);
    Button4 = Named(new QPushButton(this), "Button4");
    grid->addWidget(Button4, row++, 0, 1, 3);
    Button3 = Named(new QPushButton(this), "Button3");
    grid->addWidget(Button3, row++, 0, 1, 3);
    grid->addWidget(Caption(this, "Label10", "Be sure to calculate SES( solvent excluded surface )", Qt::yellow), row++,
                    0, 1, 3);
    grid->addWidget(Caption(this, "Label9", "with MSMS before mapping ElPot onto it.", Qt::yellow), row++, 0, 1, 3);
    // "MinPot", the ten panels, "MaxPot"; "negative" centred under the five negative panels,
    // "positive" under the five positive ones.
    std::vector<QWidget*> panels;
    // Panel names count from 1 and the colour table from 0: c = 0 gives Panel1 in blue, c = 9
    // gives Panel10 in red.
    for (int c = 0; c < 10; ++c) {
        auto* panel = new QWidget(this);
        panel->setObjectName(QString("Panel%1").arg(c + 1));
        panel->setFixedSize(18, 14);
        panel->setAutoFillBackground(true);
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, QColor(kLegend[c][0], kLegend[c][1], kLegend[c][2]));
        panel->setPalette(p);
        panels.push_back(panel);
    }
    // Each caption is given a first column and a span: "negative" covers columns 1 to 5 and
    // "positive" 6 to 10. "MinPot" in column 0 and "MaxPot" in column 11 then frame the ten
    // panels.
    QGridLayout* legend = LegendRows(panels, 1,
                                     {{Caption(this, "Label7", "negative"), 1, 5, Qt::AlignHCenter},
                                      {Caption(this, "Label8", "positive"), 6, 5, Qt::AlignHCenter}});
    legend->addWidget(Caption(this, "Label4", "MinPot"), 0, 0);
    legend->addWidget(Caption(this, "Label5", "MaxPot"), 0, 11);
    grid->addLayout(legend, row++, 0, 1, 3);

    // The first callback yields null once core_ is closed, so a late access finds no model. The
    // second runs the action as a step and calls Handled() after the step has returned, since
    // Handled() may close the window.
    widgets_ = new ControlModelWidgets(
        this, [this]() -> ControlModel* { return core_->Closed ? nullptr : &core_->Controls; },
        [this](const std::function<void(ControlModel&)>& action) {
            main_.RunStep([&] { action(core_->Controls); });
            Handled();
        });
    // The names tie each widget to its control in the model and repeat the object names set above;
    // a new control needs an entry here to take part in the syncing.
    for (const auto& [name, widget] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"ScrollBar1", ScrollBar1}, {"Edit1", Edit1},         {"ScrollBar2", ScrollBar2},
             {"Edit2", Edit2},           {"CheckBox1", CheckBox1}, {"RadioButton1", RadioButton1},
             {"RadioButton2", RadioButton2}, {"Button1", Button1}, {"Button2", Button2},
             {"Button3", Button3},       {"Button4", Button4}})
        widgets_->Bind(name, widget);
    // Brings the widgets to the state the preset gave the model before the window is first shown.
    widgets_->Sync();
}

TForm25::~TForm25() = default;

// Reached from the hook for replaced density grids and, queued, after a new model. The sync has to
// follow the core's update, or the widgets would keep showing the old choices.
void TForm25::GridsReplaced() {
    core_->GridsReplaced();
    widgets_->Sync();
}

void TForm25::EnableMapping() {
    core_->EnableMapping();
    widgets_->Sync();
}

// An action may have closed the form in the model. Then close() leads to closeEvent(), which
// reports the menu change itself, so nothing is synced or reported here.
void TForm25::Handled() {
    if (core_->Closed) {
        close();
        return;
    }
    widgets_->Sync();
    main_.MenuChanged();
}

// The flag is set before FormClose() runs, so a second close event, even one raised during that
// step, is accepted without running the closing rules again.
void TForm25::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        closing_ = true;
        main_.RunStep([this] { core_->FormClose(); });
        main_.MenuChanged();
    }
    event->accept();
}

}  // namespace vexel
