/*
 * Builds two result visualisers, one for Gaussian NBO and one for Firefly NEDA, and the colour
 * window that the second one uses. The visualisers each own a core form, pass user actions to it
 * through the main window's RunStep and then refresh their widgets; while reading files they keep
 * the event loop turning. The colour window works on a core it does not own, which the NEDA core
 * shares. A click on a legend panel opens it, and each change made there refreshes the visualiser
 * it was opened for. It is hidden when closed, so it serves one visualiser after another.
 */
#include "jobs/ui/ProbeVisualiserWindows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <vector>

#include "app/ui/MainForm.h"
#include "jobs/ProbeResults.h"
#include "platform/Text.h"
#include "platform/ui/ColourLegend.h"
#include "platform/ui/ColourPanels.h"

namespace vexel {

namespace {

// Legend cells are flat push buttons, so they can show a colour and also be clicked. The height is
// 16; the width is left to the caller because the narrow cells differ.
QPushButton* Panel(QWidget* parent, int width) {
    auto* p = new QPushButton(parent);
    p->setFlat(true);
    p->setFixedSize(width, 16);
    return p;
}

// Handles pending events for at most about 20 ms. Clicks are handled too, so the user may try to
// close a window in the middle of a read; the closeEvent methods ask the core first for that
// reason.
void ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); }

}  // namespace

// ---- Form144 ----

TForm144::TForm144(TMainForm& mainForm)
    : CoreFormWindow(&mainForm, "Form144", "Gaussian NBO/PAA Visualizer"), main_(mainForm) {
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    core_ = std::make_unique<NboVisualiserForm>(main_.workspace());
    // Both hooks are set before any widget is bound, so they are in place for the first action the
    // user can start.
    core_->WhileReading = ProcessEvents;
    core_->ShowState = [this] { SyncWidgets(); };
    auto* v = new QVBoxLayout(this);
    Button4 = Named("Button4", new QPushButton(this));
    v->addWidget(Button4);
    Button2 = Named("Button2", new QPushButton(this));
    v->addWidget(Button2);
    v->addWidget(new QLabel("Results are saved in StericEnergies.txt", this));
    Button3 = Named("Button3", new QPushButton(this));
    v->addWidget(Button3);
    v->addWidget(new QLabel("Results are saved in DA_1-2.txt for Unit1 (D) --> Unit2 (A)", this));
    v->addWidget(new QLabel("Results are saved in DA_2-1.txt for Unit2 (D) --> Unit1 (A)", this));
    v->addWidget(new QLabel("Unit2 = Probe Atom", this));
    auto* values = new QGridLayout;
    values->addWidget(new QLabel("Vertex #", this), 0, 0);
    auto* combo = Named("ComboBox1", new QComboBox(this));
    // The user can only pick a number from the list, so the core need not deal with typed text
    // here.
    combo->setEditable(false);
    values->addWidget(combo, 0, 1);
    values->addWidget(Named("Label1", new QLabel(this)), 1, 0);
    values->addWidget(Named("Edit1", new QLineEdit(this)), 1, 1);
    values->addWidget(Named("Label2", new QLabel(this)), 2, 0);
    values->addWidget(Named("Edit2", new QLineEdit(this)), 2, 1);
    v->addLayout(values);
    v->addWidget(Named("CheckBox1", new QCheckBox(this)));
    auto* group = new QGroupBox(" Dot Surface for ", this);
    group->setObjectName("RadioGroup1");
    auto* gl = new QHBoxLayout(group);
    std::vector<QRadioButton*> buttons{new QRadioButton("DA_1-2", group), new QRadioButton("DA_2-1", group)};
    for (QRadioButton* b : buttons) gl->addWidget(b);
    // The two buttons act as one control whose index follows this order: DA_1-2 is 0 and DA_2-1 is
    // 1.
    NamedGroup("RadioGroup1", buttons, group);
    v->addWidget(group);
    v->addWidget(new QLabel("All the values are normalized to a scale of 0 to 10.", this));
    // The white bin, then the ten levels; "0" at the left end, "5" between the fifth and sixth
    // levels, "10" at the right end.
    auto* white = Panel(this, 6);
    // The white cell stands first on screen but has the highest number, so the ten levels can keep
    // the names Panel1 to Panel10.
    white->setObjectName("Panel11");
    PaintColourPanel(white, 0xFFFFFF);
    std::vector<QWidget*> panels{white};
    // The white cell holds index 0 of panels, so level k sits at index k. The label positions
    // below count on this.
    for (int k = 1; k <= 10; ++k) {
        auto* p = Panel(this, 18);
        p->setObjectName(QString("Panel%1").arg(k));
        PaintColourPanel(p, NboPanelColour(k));
        panels.push_back(p);
    }
    // Each label gives a starting cell and the number of cells it spans. "5" starts at 5 and spans
    // 2, so it is centred between levels 5 and 6; "10" starts at 9 and ends with the last cell,
    // 10.
    v->addLayout(LegendRows(panels, 0,
                            {{new QLabel("0", this), 0, 2, Qt::AlignLeft},
                             {new QLabel("5", this), 5, 2, Qt::AlignHCenter},
                             {new QLabel("10", this), 9, 2, Qt::AlignRight}}));
    v->addWidget(Named("Label3", new QLabel(this)));
    v->addWidget(Named("Label4", new QLabel(this)));
    Button1 = Named("Button1", new QPushButton(this));
    v->addWidget(Button1);
    v->setSizeConstraint(QLayout::SetFixedSize);
    BindWidgets([this]() -> ControlModel* { return core_->Closed ? nullptr : &core_->Controls; },
                [this](const std::function<void(ControlModel&)>& action) {
                    main_.RunStep([&] { action(core_->Controls); });
                    // When the action has closed the core, close() leads to closeEvent and the
                    // refresh is left out, since the controls are no longer offered.
                    if (core_->Closed) {
                        close();
                        return;
                    }
                    SyncWidgets();
                });
}

TForm144::~TForm144() = default;

void TForm144::closeEvent(QCloseEvent* event) {
    bool closes = true;
    // The core's answer is carried out of the step in closes. On a refusal the event is ignored
    // and the menu is left alone.
    main_.RunStep([&] { closes = core_->FormClose(); });
    if (!closes) {
        event->ignore();
        return;
    }
    main_.MenuChanged();
    event->accept();
}

// ---- Form147 ----

TForm147::TForm147(TMainForm& mainForm, ScaleColorForm& core)
    : CoreFormWindow(&mainForm, "Form147", "Scale Color"), main_(mainForm), core_(core) {
    // The window must survive being closed: the holder keeps a plain pointer to it and the
    // visualisers a reference.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* g = new QGridLayout(this);
    g->addWidget(Named("Label4", new QLabel(this)), 0, 0, 1, 3);
    // Each row joins a colour letter, its scroll bar and the label that shows its value. The grid
    // row is i + 1 because row 0 holds Label4, so B is in row 3.
    const char* rows[][3] = {{"R", "ScrollBar1", "Label1"}, {"G", "ScrollBar2", "Label2"}, {"B", "ScrollBar3", "Label3"}};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(rows[i][0], this), i + 1, 0);
        auto* bar = Named(rows[i][1], new QScrollBar(Qt::Horizontal, this));
        bar->setMinimumWidth(160);
        g->addWidget(bar, i + 1, 1);
        g->addWidget(Named(rows[i][2], new QLabel(this)), i + 1, 2);
    }
    // The preview is a label registered under a panel's name, with a minimum height because it has
    // no text here to give it one.
    auto* preview = Named("Panel1", new QLabel(this));
    preview->setMinimumHeight(24);
    g->addWidget(preview, 4, 0, 1, 3);
    g->addWidget(Named("CheckBox1", new QCheckBox(this)), 5, 0, 1, 3);
    Button1 = Named("Button1", new QPushButton(this));
    Button2 = Named("Button2", new QPushButton(this));
    g->addWidget(Button1, 6, 0, 1, 2);
    g->addWidget(Button2, 6, 2);
    g->setSizeConstraint(QLayout::SetFixedSize);
    // Unlike the visualisers, this window always offers its controls: core_ is a reference to a
    // form it does not own and that is used again after a close.
    BindWidgets([this]() -> ControlModel* { return &core_.Controls; },
                [this](const std::function<void(ControlModel&)>& action) {
                    main_.RunStep([&] { action(core_.Controls); });
                    Handled();
                });
}

// Records whom to refresh, then brings the widgets up to date before they are shown, so the
// colours of the previous panel do not appear first. Calling it while the window is open just
// switches it to the new panel.
void TForm147::ShowFor(TForm146* visualiser) {
    visualiser_ = visualiser;
    SyncWidgets();
    show();
    raise();
}

// Runs after each action. The visualiser is refreshed first, also when the action ends the dialog,
// so the final colours reach the surface before the window hides. The pointer may be null when no
// visualiser is attached.
void TForm147::Handled() {
    if (visualiser_) visualiser_->Refresh();
    if (!core_.Shown) {
        hide();
        return;
    }
    SyncWidgets();
}

void TForm147::closeEvent(QCloseEvent* event) {
    // Closing by the frame bypasses the core's buttons, so the flag is cleared here to keep the
    // core in step with the screen.
    core_.Shown = false;
    event->accept();  // hidden, never freed
}

// ---- Form146 ----

TForm146::TForm146(TMainForm& mainForm, TForm147& scaleColor)
    : CoreFormWindow(&mainForm, "Form146", "Firefly NEDA/PAA Visualizer"), main_(mainForm), scaleColor_(scaleColor) {
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    // The core is given the same colour rules that the colour window edits, so a change there is
    // visible here without copying.
    core_ = std::make_unique<NedaVisualiserForm>(main_.workspace(), scaleColor.Core());
    core_->WhileReading = ProcessEvents;
    core_->ShowState = [this] { SyncWidgets(); };
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel("To visualize the results of PAA, first of all, display the Target", this));
    v->addWidget(new QLabel("with the same dot density as in PAA calculation.  ", this));
    auto* folder = new QHBoxLayout;
    Button1 = Named("Button1", new QPushButton(this));
    folder->addWidget(Button1);
    folder->addWidget(Named("Edit3", new QLineEdit(this)));
    v->addLayout(folder);
    Button2 = Named("Button2", new QPushButton(this));
    v->addWidget(Button2);
    auto* group = new QGroupBox(" Energy component of NEDA to be visualized as dots on the surface ", this);
    group->setObjectName("RadioGroup1");
    auto* gl = new QGridLayout(group);
    std::vector<QRadioButton*> buttons;
    // Fills column by column, six to a column: item 5 is the last of column 0, and item 7 lands in
    // row 1, column 1.
    for (size_t i = 0; i < NedaTermItems().size(); ++i) {
        buttons.push_back(new QRadioButton(NedaTermItems()[i], group));
        gl->addWidget(buttons.back(), static_cast<int>(i % 6), static_cast<int>(i / 6));
    }
    NamedGroup("RadioGroup1", buttons, group);
    v->addWidget(group);
    auto* values = new QGridLayout;
    values->addWidget(new QLabel("Vertex #", this), 0, 0);
    auto* combo = Named("ComboBox1", new QComboBox(this));
    combo->setEditable(false);
    values->addWidget(combo, 0, 1);
    values->addWidget(Named("Edit1", new QLineEdit(this)), 0, 2);
    values->addWidget(new QLabel("kcal/mol", this), 0, 3);
    values->addWidget(Named("CheckBox1", new QCheckBox(this)), 1, 0, 1, 2);
    values->addWidget(Named("CheckBox2", new QCheckBox(this)), 2, 0, 1, 2);
    values->addWidget(new QLabel("Label Size", this), 3, 0);
    values->addWidget(Named("ScrollBar2", new QScrollBar(Qt::Horizontal, this)), 3, 1, 1, 2);
    values->addWidget(Named("Edit4", new QLineEdit(this)), 3, 3);
    values->addWidget(new QLabel("Additional Dot Size", this), 4, 0);
    values->addWidget(Named("ScrollBar1", new QScrollBar(Qt::Horizontal, this)), 4, 1, 1, 2);
    values->addWidget(Named("Edit2", new QLineEdit(this)), 4, 3);
    v->addLayout(values);
    v->addWidget(new QLabel("All the values are normalized to the max  and/or min", this));
    // "united" and its panel, the five negative levels, the narrow zero, the five positive ones;
    // under them "-5" at the first level, "0" under the zero, "5" at the last level.
    const int order[12] = {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::vector<QWidget*> panels;
    // n is the panel's number, not its place on screen. The first pass gives 12, the united panel,
    // and panel 6, the zero, comes seventh.
    for (int n : order) {
        const std::string name = "Panel" + IntToStr(n);
        QPushButton* p = Panel(this, n == 6 ? 6 : 18);
        // Stored by number: panel 12 is first in the row but sits in Panels[11]. Code that needs a
        // panel can use its number minus one.
        Panels[static_cast<size_t>(n - 1)] = Named(name.c_str(), p);
        // Panel clicks do not pass through BindWidgets. The core first notes which panel is meant,
        // inside a step, and only then is the colour window shown, because ShowFor reads the
        // controls that the click has set. n is captured by value, since the loop variable is gone
        // by the time of a click.
        connect(p, &QPushButton::clicked, this, [this, n] {
            main_.RunStep([&] { core_->PanelClick(n); });
            scaleColor_.ShowFor(this);
        });
        panels.push_back(p);
    }
    // The 1 leaves column 0 free for the "united" caption, so the cells take columns 1 to 12.
    // Panel 1 is in column 2, where Label4 starts; the zero is in column 7, the middle of the
    // three columns from 6; panel 11 is in column 12, where Label5 ends.
    QGridLayout* legend = LegendRows(panels, 1,
                                     {{Named("Label4", new QLabel(this)), 2, 2, Qt::AlignLeft},
                                      {new QLabel("0", this), 6, 3, Qt::AlignHCenter},
                                      {Named("Label5", new QLabel(this)), 11, 2, Qt::AlignRight}});
    legend->addWidget(new QLabel("united", this), 0, 0);
    v->addLayout(legend);
    auto* box = new QGroupBox(this);
    auto* bl = new QVBoxLayout(box);
    for (const char* text : {"Interaction Energy = EL + CT + CORE", "EL = ES + POL + SE", "CORE = DEF + XC - SE",
                             "( In HF theory, XC reduces to the exchange component )"})
        bl->addWidget(new QLabel(text, box));
    v->addWidget(box);
    v->setSizeConstraint(QLayout::SetFixedSize);
    BindWidgets([this]() -> ControlModel* { return core_->Closed ? nullptr : &core_->Controls; },
                [this](const std::function<void(ControlModel&)>& action) {
                    main_.RunStep([&] { action(core_->Controls); });
                    SyncWidgets();
                });
}

TForm146::~TForm146() = default;

void TForm146::closeEvent(QCloseEvent* event) {
    // The question comes before the closing steps, so a refusal leaves the core untouched.
    if (!core_->CanClose()) {
        event->ignore();
        return;
    }
    main_.RunStep([this] { core_->FormClose(); });
    // The colour window outlives this one, so it is detached before it is hidden; otherwise a
    // later action there could refresh a visualiser that has been deleted.
    scaleColor_.Detach();
    scaleColor_.hide();
    main_.MenuChanged();
    event->accept();
}

}  // namespace vexel
