/*
 * Builds the nucleotide window at fixed pixel positions and ties its controls to the core's
 * control model by name. The order matters: the widgets are created first, then bound, then the
 * force field is set in the model, and Sync() comes last. The constructor connects no signals of
 * its own.
 */
#include "biopolymer/ui/PolynucleotideBuilderWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>
#include <string>

#include "app/Workspace.h"
#include "biopolymer/TinkerBuildJob.h"
#include "edit/ui/ToolWindowSetup.h"
#include "platform/ui/ControlModelWidgets.h"

namespace vexel {

TForm32::TForm32(Workspace& ws, StepRunner runStep, QWidget* owner)
    : TinkerBuilderWindowOf(ws, std::move(runStep), owner, &ProgramMenuItems::NucleotideSequencer1, NucleotideRunClick) {
    SetUpToolWindow(this, "Form32", NucleotideSequence::kCaption);
    setFixedSize(420, 360);
    ControlModelWidgets& w = Widgets();

    // Two rows of four. The index is the button number, so slot 0 stays empty: i = 5 is Button6,
    // at x = 8 + 1 * 52 = 60 and y = 8 + 1 * 26 = 34.
    for (int i = 0; i < 8; ++i) Buttons[static_cast<size_t>(i + 1)] = PushButton(i + 1, 8 + (i % 4) * 52, 8 + (i / 4) * 26, 48);
    Buttons[10] = PushButton(10, 8, 64, 100);
    Buttons[11] = PushButton(11, 112, 64, 100);
    Caption("--- Helix Form --- ", 8, 96, 200);
    RadioButton1 = RadioButton(1, 8, 118, 48);
    RadioButton2 = RadioButton(2, 60, 118, 48);
    RadioButton3 = RadioButton(3, 112, 118, 48);
    CheckBox1 = CheckBox(1, 8, 146, 200);
    Caption("using Complementary Bases", 28, 168, 180);

    MakeGrid(2, false, 228, 8, 184, 220);
    Caption("Save the result as Tinker xyz file", 8, 236, 220);
    Edit2 = LineEdit(2, 8, 258, 170);
    Caption(".xyz", 182, 258, 40);
    Caption("Specify file name before Build, Minimize, or Optimize", 8, 280, 300);
    Caption("Force Field", 228, 236, 70);
    Edit1 = LineEdit(1, 300, 236, 112);
    Edit1->setReadOnly(true);
    Edit1->setToolTip("To change force field, edit TINKER prm in Preferences Menu >> External Programs.");
    Buttons[12] = PushButton(12, 8, 310, 70);
    Buttons[13] = PushButton(13, 82, 310, 70);
    Buttons[14] = PushButton(14, 156, 310, 70);
    Buttons[9] = PushButton(9, 342, 330, 70);

    for (size_t n = 1; n < Buttons.size(); ++n)
        if (Buttons[n]) w.Bind("Button" + std::to_string(n), Buttons[n]);
    // These are bound under their object names, so each must have its name before this loop.
    for (QWidget* widget : std::initializer_list<QWidget*>{RadioButton1, RadioButton2, RadioButton3, CheckBox1, Edit1, Edit2})
        w.Bind(widget->objectName().toStdString(), widget);

    // The name goes into the core's model under the key bound above, not straight into the widget,
    // so it must precede Sync().
    core_->Controls.SetText("Edit1", ws_.settings.TinkerPrmName);
    Sync();
}

TForm32::~TForm32() = default;

}  // namespace vexel
