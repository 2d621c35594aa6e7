/*
 * Lays out the Gaussian utilities window at fixed pixel positions and ties each input control to
 * the core's control model by name. The constructor creates the widgets, registers captions with
 * Follow and controls with Bind or BindGroup, and ends with a first Sync. From then on a user's
 * change goes from ControlModelWidgets through Handle to the core's Controls, and JobWindow
 * answers with SyncAll or by closing the window. The window owns the core but keeps no copy of the
 * values itself.
 */
#include "jobs/ui/GaussianUtilitiesWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/ControlModelWidgets.h"

namespace vexel {

using namespace jobwidgets;

// The core must not be null: the callbacks below and the closing steps dereference it without a
// check. The context goes to the base, which runs the actions and the closing note.
TForm37::TForm37(std::unique_ptr<GaussianUtilitiesForm> core, JobWindowContext context, QWidget* owner)
    : JobWindow(std::move(context), owner), core_(std::move(core)) {
    SetUpFormWindow(this, "Form37", GaussianUtilitiesForm::kCaption);
    // Positions are absolute and there is no layout, so a resized window would not rearrange its
    // content.
    setFixedSize(600, 560);
    // The first callback withholds the model once the window is done, so a late refresh finds no
    // core to read. The second sends changes through Handle, which refreshes the window afterwards
    // or closes it if the core has closed.
    widgets_ = new ControlModelWidgets(
        this, [this]() -> ControlModel* { return Done() ? nullptr : &core_->Controls; },
        [this](const std::function<void(ControlModel&)>& action) { Handle([&] { action(core_->Controls); }); });
    ControlModelWidgets& w = *widgets_;

    Button3 = Make<QPushButton>(this, "Button3", 8, 8, 190, 24);
    Edit3 = Make<QLineEdit>(this, "Edit3", 206, 10, 386, 20);
    Button4 = Make<QPushButton>(this, "Button4", 8, 38, 190, 24);
    Edit4 = Make<QLineEdit>(this, "Edit4", 206, 40, 386, 20);

    auto* cube = new QGroupBox(QStringLiteral(" CubeGen "), this);
    cube->setGeometry(4, 70, 592, 300);
    QLabel* memory = Caption(cube, "memory", 8, 20, 60);
    memory->setToolTip(QStringLiteral("In order to increase defaul value, set Environment Variable \"GAUSS_MEMDEF\""));
    // Follow takes the control's name, not its widget, so it may be called before that widget is
    // made, as here.
    w.Follow(memory, "Edit1");
    Edit1 = Make<QLineEdit>(cube, "Edit1", 70, 20, 80, 20);
    Edit1->setToolTip("0 => machine-specific default value");
    Caption(cube, "words", 156, 20, 50);
    w.Follow(Caption(cube, "type", 220, 20, 40), "ComboBox4");
    // Lists are 22 high and captions 18, so a list sits 2 higher to share the caption's middle: 18
    // + 11 = 20 + 9 = 29.
    ComboBox4 = Combo(cube, "ComboBox4", 262, 18, 80);
    w.Follow(Caption(cube, "kind", 8, 48, 60), "ComboBox1");
    ComboBox1 = Combo(cube, "ComboBox1", 70, 46, 150);
    w.Follow(Caption(cube, "Molecular orbital", 230, 48, 110), "ComboBox5");
    ComboBox5 = Combo(cube, "ComboBox5", 342, 46, 68);
    // A note in three lines, each as tall as its text, right of the orbital list.
    Caption(cube, "To generate more than one MO,", 414, 20, 174)->resize(174, 16);
    // Caption makes labels 18 high, but these lines are 16 apart (20, 36, 52); without the resize
    // each would overlap the next by 2.
    Caption(cube, "e.g. from #15 to #18, in a single ", 414, 36, 174)->resize(174, 16);
    Caption(cube, "cube file, specify 15-18.", 414, 52, 174)->resize(174, 16);
    w.Follow(Caption(cube, "Applied magnetic field", 8, 76, 140), "ComboBox2");
    ComboBox2 = Combo(cube, "ComboBox2", 150, 74, 50);
    w.Follow(Caption(cube, "Induced magnetic field", 210, 76, 140), "ComboBox3");
    ComboBox3 = Combo(cube, "ComboBox3", 352, 74, 50);
    w.Follow(Caption(cube, "The number of nucleus", 8, 104, 140), "Edit2");
    Edit2 = Make<QLineEdit>(cube, "Edit2", 150, 104, 50, 20);
    Caption(cube, "Number of points per side", 8, 132, 160);
    Edit6 = Make<QLineEdit>(cube, "Edit6", 170, 132, 50, 20);
    Caption(cube, "( -2 : Coarse  -3 : Medium  -4 : Fine )", 226, 132, 260);
    CheckBox6 = Make<QCheckBox>(cube, "CheckBox6", 8, 160, 220, 20);
    w.Follow(Caption(cube, "from", 236, 162, 36), "ComboBox6");
    ComboBox6 = Combo(cube, "ComboBox6", 272, 160, 60);
    w.Follow(Caption(cube, "to", 340, 162, 20), "ComboBox7");
    ComboBox7 = Combo(cube, "ComboBox7", 362, 160, 60);
    Caption(cube, "( Each cube MO is saved as a separated file with MO # )", 8, 186, 400);
    Caption(cube, "The numbering of the beta MO simply starts numerically after alpha MO.", 8, 206, 500);
    Caption(cube, "For example, alpha MO (#1 to #30) then beta MO (#31 to 60)", 8, 224, 500);
    Caption(cube, "Base File Name for Cube File", 8, 248, 180);
    Edit5 = Make<QLineEdit>(cube, "Edit5", 190, 248, 200, 20);
    Caption(cube, "WARNING: CubeGen in G09 may generate cube files with ", 8, 272, 360);
    // Continues the sentence above on the same row: that caption starts at 8 and is 360 wide, so
    // this one starts at 368.
    Caption(cube, "different initial point and number of points.", 368, 272, 223);

    auto* freq = new QGroupBox(QStringLiteral(" FreqChk "), this);
    freq->setGeometry(4, 376, 592, 100);
    Caption(freq, "Tempereture ( K )", 8, 20, 110);
    Edit7 = Make<QLineEdit>(freq, "Edit7", 120, 20, 70, 20);
    Caption(freq, "Pressure ( Atm )", 200, 20, 100);
    Edit8 = Make<QLineEdit>(freq, "Edit8", 302, 20, 60, 20);
    Caption(freq, "Scale factor for freqs", 8, 46, 130);
    Edit9 = Make<QLineEdit>(freq, "Edit9", 140, 46, 60, 20);
    Edit9->setToolTip("0 => default( 1/1.12 )");
    CheckBox4 = Make<QCheckBox>(freq, "CheckBox4", 8, 72, 180, 20);
    CheckBox5 = Make<QCheckBox>(freq, "CheckBox5", 200, 72, 180, 20);

    auto* utilities = new QGroupBox(QStringLiteral(" Utilities "), this);
    utilities->setGeometry(4, 482, 380, 70);
    RadioButton1 = Make<QRadioButton>(utilities, "RadioButton1", 8, 24, 110, 20);
    RadioButton2 = Make<QRadioButton>(utilities, "RadioButton2", 126, 24, 110, 20);
    RadioButton3 = Make<QRadioButton>(utilities, "RadioButton3", 244, 24, 110, 20);
    // A child of the window, not of the group, whose right edge is at 384.
    Button1 = Make<QPushButton>(this, "Button1", 440, 504, 150, 30);

    // The table copies the pointers as they are now, so it has to come after the last Make; a
    // widget created later would be bound as null. A new control needs its field, its Make and an
    // entry here under the model's name for it.
    for (const auto& [name, widget] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Button3", Button3},     {"Edit3", Edit3},         {"Button4", Button4},     {"Edit4", Edit4},
             {"Edit1", Edit1},         {"ComboBox4", ComboBox4}, {"ComboBox1", ComboBox1}, {"ComboBox5", ComboBox5},
             {"ComboBox2", ComboBox2}, {"ComboBox3", ComboBox3}, {"Edit2", Edit2},         {"Edit6", Edit6},
             {"CheckBox6", CheckBox6}, {"ComboBox6", ComboBox6}, {"ComboBox7", ComboBox7}, {"Edit5", Edit5},
             {"Edit7", Edit7},         {"Edit8", Edit8},         {"Edit9", Edit9},         {"CheckBox4", CheckBox4},
             {"CheckBox5", CheckBox5}, {"Button1", Button1}})
        w.Bind(name, widget);
    // The radio buttons are bound as one ordered group under a single name, which is why they are
    // missing from the table above.
    w.BindGroup("RadioGroup1", {RadioButton1, RadioButton2, RadioButton3});
    // Comes last, when everything is bound, so the window opens showing the core's state.
    w.Sync();
}

// Members are destroyed before the QWidget base deletes its children, so the core is gone while
// child widgets still exist; they must not reach for it then.
TForm37::~TForm37() = default;

// Called by JobWindow::Handle after an action that left both window and core open.
void TForm37::SyncAll() { widgets_->Sync(); }

}  // namespace vexel
