/*
 * Lays out the probe atom window in two columns and ties it to the core form that holds the rules.
 * The left column has the probe atom, the Gaussian and Firefly inputs and the title; the right one
 * has the placements, the vertex marks and the final button. Widgets are created under the names
 * of the core's controls, and binding comes after the last of them. From then on a user action
 * runs on those controls inside the main window's RunStep, and the widgets are refreshed
 * afterwards. Closing runs the core's closing steps and is not refused.
 */
#include "jobs/ui/ProbeAnalysisWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/ui/MainForm.h"

namespace vexel {

TForm145::TForm145(TMainForm& mainForm, ProbeAnalysisEnv env)
    : CoreFormWindow(&mainForm, "Form145", "NBO/NEDA/PAA (Probe Atom Analysis)"), main_(mainForm) {
    // Lets the main window come in front of this one. The flag is changed here, before the first
    // show, because changing window flags hides a visible widget.
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    // env is moved into the core, so from here on its callbacks and the Gaussian flag are reached
    // through Core().env and not through the parameter.
    core_ = std::make_unique<ProbeAnalysisForm>(main_.workspace(), std::move(env));
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    top->addLayout(left);
    top->addLayout(right);
    // A width of 0 means no limit, so the box may fill its cell. The widget starts as a child of
    // the window; adding it to a group box's layout makes it a child of that box.
    const auto edit = [this](const char* name, int width = 0) {
        auto* e = Named(name, new QLineEdit(this));
        if (width) e->setMaximumWidth(width);
        return e;
    };
    const auto bar = [this](const char* name) {
        auto* b = Named(name, new QScrollBar(Qt::Horizontal, this));
        b->setMinimumWidth(140);
        return b;
    };
    // Builds a titled box of radio buttons and registers them together under one name, so the core
    // sees one group control and not separate buttons. The grid is returned as well, so that a
    // caller can add widgets beside the buttons.
    const auto group = [this](const char* name, const char* caption, const std::vector<const char*>& items, int columns) {
        auto* box = new QGroupBox(caption, this);
        box->setObjectName(name);
        auto* g = new QGridLayout(box);
        std::vector<QRadioButton*> buttons;
        for (size_t i = 0; i < items.size(); ++i) {
            buttons.push_back(new QRadioButton(items[i], box));
            // Fills row by row. With 5 columns, item 4 lands in row 0, column 4; with 1 column,
            // item 2 lands in row 2, column 0. columns must not be 0.
            g->addWidget(buttons.back(), static_cast<int>(i) / columns, static_cast<int>(i) % columns);
        }
        // The order of buttons is the order of the captions, so a change in the caption list also
        // changes which index each choice has.
        NamedGroup(name, buttons, box);
        return std::make_pair(box, g);
    };
    // The probe atom and the program's boxes.
    auto [probe, probeGrid] = group("RadioGroup1", " Probe Atom ", {"He", "H", "Cl", "Br", "Atom X"}, 5);
    // Row 1, column 4 is the cell right under "Atom X", the fifth choice, so the box reads as the
    // entry for that choice.
    probeGrid->addWidget(edit("Edit4", 60), 1, 4);
    left->addWidget(probe);
    auto* gaussian = new QGroupBox(" For Gaussian ", this);
    auto* gg = new QGridLayout(gaussian);
    // The labels take one cell each in row 0, while the long fields below span all four columns.
    gg->addWidget(new QLabel("Charge", gaussian), 0, 0);
    gg->addWidget(edit("Edit5", 50), 0, 1);
    gg->addWidget(new QLabel("Multiplicity", gaussian), 0, 2);
    gg->addWidget(edit("Edit6", 50), 0, 3);
    gg->addWidget(new QLabel("Route section", gaussian), 1, 0, 1, 4);
    gg->addWidget(edit("Edit1"), 2, 0, 1, 4);
    gg->addWidget(new QLabel("Additional Keywords for NBO", gaussian), 3, 0, 1, 4);
    gg->addWidget(edit("Edit2"), 4, 0, 1, 4);
    left->addWidget(gaussian);
    auto* firefly = new QGroupBox(" Firefly / NEDA ", this);
    auto* fg = new QGridLayout(firefly);
    auto* memo2 = Named("Memo2", new QPlainTextEdit(firefly));
    memo2->setMinimumHeight(150);
    fg->addWidget(memo2, 0, 0, 1, 2);
    fg->addWidget(new QLabel("Additional\nKeywords for\nNBO / NEDA", firefly), 1, 0);
    fg->addWidget(Named("Memo1", new QPlainTextEdit(firefly)), 1, 1);
    fg->addWidget(new QLabel("$DATA section ( Title, C1 0, and coordinates)  is automatically created.", firefly), 2, 0, 1, 2);
    fg->addWidget(new QLabel("For Firefly\nedit   ICHARG\nin $CONTRL", firefly), 3, 0, 1, 2);
    left->addWidget(firefly);
    left->addWidget(new QLabel("Title Section   (Serial number are automatically appended after #)  ", this));
    left->addWidget(edit("Edit3"));
    Button3 = Named("Button3", new QPushButton(this));
    auto* save = new QHBoxLayout;
    save->addWidget(Button3);
    save->addWidget(new QLabel("to NBONEDA.ini", this));
    left->addLayout(save);
    // The placements.
    auto [place, placeGrid] = group("RadioGroup2", " Place the probe atom ",
                                    {"On an expanded SES", "Along expansion direction", "Along user-specified line"}, 1);
    (void)placeGrid;
    right->addWidget(place);
    auto* ses = new QGroupBox(this);
    auto* sg = new QGridLayout(ses);
    sg->addWidget(new QLabel("Expansion Ratio of SES", ses), 0, 0);
    sg->addWidget(bar("ScrollBar1"), 0, 1);
    sg->addWidget(edit("Edit7", 60), 0, 2);
    Button2 = Named("Button2", new QPushButton(ses));
    sg->addWidget(Button2, 1, 0, 1, 3);
    sg->addWidget(new QLabel("This surface can be viewed as SES.   (by Models menu, Stick with dotted molecular surface)", ses), 2, 0, 1, 3);
    right->addWidget(ses);
    auto* normal = new QGroupBox(this);
    auto* ng = new QGridLayout(normal);
    // Each row holds the caption, the scroll bar name and the edit box name. The names tie a bar
    // to its box on screen and must match the core's controls; for example, Number of Point uses
    // ScrollBar3 with Edit9.
    const char* normalRows[][3] = {{"Max Expansion Ratio", "ScrollBar2", "Edit8"},
                                   {"Number of Point", "ScrollBar3", "Edit9"},
                                   {"Min Expansion Ratio", "ScrollBar4", "Edit10"}};
    for (int i = 0; i < 3; ++i) {
        ng->addWidget(new QLabel(normalRows[i][0], normal), i, 0);
        ng->addWidget(bar(normalRows[i][1]), i, 1);
        ng->addWidget(edit(normalRows[i][2], 60), i, 2);
    }
    ng->addWidget(Named("CheckBox1", new QCheckBox(normal)), 3, 0, 1, 3);
    right->addWidget(normal);
    auto* line = new QGroupBox("Line along which the probe atom to be placed", this);
    auto* lg = new QGridLayout(line);
    // The start point comes first and the end point second, each as X, Y, Z. Row 3 is therefore To
    // X, with ScrollBar8 and Edit14.
    const char* lineRows[][4] = {{"From X", "ScrollBar5", "Edit11", ""}, {"From Y", "ScrollBar6", "Edit12", ""},
                                 {"From Z", "ScrollBar7", "Edit13", ""}, {"To X", "ScrollBar8", "Edit14", ""},
                                 {"To Y", "ScrollBar9", "Edit15", ""},   {"To Z", "ScrollBar10", "Edit16", ""}};
    for (int i = 0; i < 6; ++i) {
        lg->addWidget(new QLabel(lineRows[i][0], line), i, 0);
        lg->addWidget(bar(lineRows[i][1]), i, 1);
        lg->addWidget(edit(lineRows[i][2], 60), i, 2);
    }
    // The loop above used rows 0 to 5, so the point count goes into row 6 and the check box into
    // row 7.
    lg->addWidget(new QLabel("Number of Point", line), 6, 0);
    auto* count = bar("ScrollBar11");
    // The number counts both ends: 5 points on a line make 4 intervals, not 5.
    count->setToolTip("including start and end points");
    lg->addWidget(count, 6, 1);
    lg->addWidget(edit("Edit17", 60), 6, 2);
    lg->addWidget(Named("CheckBox2", new QCheckBox(line)), 7, 0, 1, 3);
    right->addWidget(line);
    auto* marks = new QGridLayout;
    marks->addWidget(new QLabel("Vertex #", this), 0, 0);
    ComboBox1 = Named("ComboBox1", new QComboBox(this));
    ComboBox1->setEditable(false);  // only the listed numbers
    marks->addWidget(ComboBox1, 0, 1);
    marks->addWidget(Named("CheckBox3", new QCheckBox(this)), 1, 0, 1, 2);
    marks->addWidget(Named("CheckBox4", new QCheckBox(this)), 2, 0, 1, 2);
    marks->addWidget(new QLabel("Label Size", this), 3, 0);
    marks->addWidget(bar("ScrollBar12"), 3, 1);
    marks->addWidget(edit("Edit18", 50), 3, 2);
    right->addLayout(marks);
    Button1 = Named("Button1", new QPushButton(this));
    right->addWidget(Button1);
    // The window takes exactly the size its layout asks for and cannot be resized by hand.
    top->setSizeConstraint(QLayout::SetFixedSize);
    // Once the core is closed this yields null, so a late refresh finds no controls to read.
    BindWidgets([this]() -> ControlModel* { return core_->Closed ? nullptr : &core_->Controls; },
                [this](const std::function<void(ControlModel&)>& action) {
                    // The action changes the core's controls, not the widgets. One action may
                    // alter several controls, so the whole window is refreshed after it.
                    main_.RunStep([&] { action(core_->Controls); });
                    SyncWidgets();
                });
}

// The workspace may already be gone when the main window takes its children down: the closing
// steps run in closeEvent only.
TForm145::~TForm145() = default;

void TForm145::closeEvent(QCloseEvent* event) {
    // The closing steps go through RunStep like other actions, and the menu is refreshed after
    // them so that it shows the state they leave. There is no question to the core here, so the
    // event is accepted in each case.
    main_.RunStep([this] { core_->FormClose(); });
    main_.MenuChanged();
    event->accept();
}

}  // namespace vexel
