/*
 * Builds the peptide window at fixed pixel positions and binds its controls by name to the core's
 * control model, which holds their state. The left side has the residue and cap buttons, the
 * angles and the lists; the right side has the table, the file name and the run buttons. Creation,
 * binding, the force field text and Sync() follow in that order, because each step relies on the
 * one before. Edits in the table take another path, through CellEdited to the core's SetCell.
 */
#include "biopolymer/ui/PolypeptideBuilderWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <initializer_list>
#include <string>
#include <utility>

#include "app/Workspace.h"
#include "biopolymer/TinkerBuildJob.h"
#include "edit/ui/ToolWindowSetup.h"
#include "platform/ui/ControlModelWidgets.h"

namespace vexel {

TForm29::TForm29(Workspace& ws, StepRunner runStep, QWidget* owner)
    : TinkerBuilderWindowOf(ws, std::move(runStep), owner, &ProgramMenuItems::PeptideSequencer1, PeptideRunClick) {
    SetUpToolWindow(this, "Form29", PeptideSequence::kCaption);
    setFixedSize(556, 480);

    // The twenty standard residues, four rows of five, then the five others.
    for (int i = 0; i < 20; ++i)
        Buttons[static_cast<size_t>(i + 1)] = PushButton(i + 1, 8 + (i % 5) * 54, 8 + (i / 5) * 26, 50);
    // Numbers 32 to 36 continue below the four rows: i = 3 is Button35, at x = 8 + 3 * 54 = 170.
    // The tooltips below tell the two histidine forms apart.
    for (int i = 0; i < 5; ++i) Buttons[static_cast<size_t>(32 + i)] = PushButton(32 + i, 8 + i * 54, 114, 50);
    Buttons[35]->setToolTip("Histidine (HD only)");
    Buttons[36]->setToolTip("Histidine (HE only)");
    CheckBox1 = CheckBox(1, 8, 142, 120);
    CheckBox3 = CheckBox(3, 140, 142, 120);
    Caption("N-Cap Residues", 8, 168, 110);
    Buttons[26] = PushButton(26, 8, 190, 50);
    Buttons[27] = PushButton(27, 62, 190, 50);
    Caption("C-Cap Residues", 140, 168, 110);
    Buttons[28] = PushButton(28, 140, 190, 50);
    Buttons[29] = PushButton(29, 194, 190, 50);
    Buttons[24] = PushButton(24, 8, 220, 82);
    Buttons[25] = PushButton(25, 94, 220, 82);
    Buttons[21] = PushButton(21, 180, 220, 82);

    const char* angles[3] = {"Phi", "Psi", "Omega"};
    // Pointers to the members, so that one loop can create the three rows and still fill the named
    // fields. The order must match the captions: Phi is ScrollBar1 with Edit1, Omega is ScrollBar3
    // with Edit3.
    QScrollBar** bars[3] = {&ScrollBar1, &ScrollBar2, &ScrollBar3};
    QLineEdit** edits[3] = {&Edit1, &Edit2, &Edit3};
    for (int i = 0; i < 3; ++i) {
        Caption(angles[i], 8, 254 + i * 26, 44);
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        // The bar is made here without a helper, so it needs its name set by hand; the binding
        // further down uses the object name as its key. The same holds for the combo boxes.
        bar->setObjectName(QString("ScrollBar%1").arg(i + 1));
        bar->setGeometry(54, 256 + i * 26, 150, 18);
        *bars[i] = bar;
        *edits[i] = LineEdit(i + 1, 210, 254 + i * 26, 56);
    }
    RadioButton1 = RadioButton(1, 8, 338, 84);
    RadioButton2 = RadioButton(2, 94, 338, 84);
    RadioButton3 = RadioButton(3, 180, 338, 84);
    QComboBox** lists[4] = {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4};
    // Each row is x, y and width. The last two lists share a line: the first ends at 8 + 100 =
    // 108, the second starts at 112, and CheckBox2 follows at 216.
    const int geometry[4][3] = {{8, 364, 258}, {8, 390, 258}, {8, 416, 100}, {112, 416, 100}};
    for (int i = 0; i < 4; ++i) {
        auto* list = new QComboBox(this);
        list->setObjectName(QString("ComboBox%1").arg(i + 1));
        list->setGeometry(geometry[i][0], geometry[i][1], geometry[i][2], kControlHeight);
        *lists[i] = list;
    }
    CheckBox2 = CheckBox(2, 216, 416, 70);

    MakeGrid(5, true, 292, 8, 256, 300);
    Caption("Save the result as Tinker xyz file", 292, 314, 256);
    Edit4 = LineEdit(4, 292, 336, 200);
    Edit4->setToolTip("The extention \".xyz\" is not necessary.");
    Caption(".xyz", 496, 336, 40);
    // Wider than the column: it starts left of it, past the lists.
    Caption("Specify file name before Build, Minimize, or Optimize", 268, 358, 284);
    Caption("Force Field", 292, 384, 70);
    Edit5 = LineEdit(5, 364, 384, 184);
    Edit5->setReadOnly(true);
    Edit5->setToolTip("To change force field, edit TINKER prm in Preferences Menu >> External Programs.");
    Buttons[22] = PushButton(22, 292, 414, 70);
    Buttons[31] = PushButton(31, 366, 414, 70);
    Buttons[30] = PushButton(30, 440, 414, 70);
    Buttons[23] = PushButton(23, 478, 448, 70);

    ControlModelWidgets& w = Widgets();
    // Starts at 1 because the index is the button number and slot 0 is never filled. A number
    // without a widget is skipped, not bound as null.
    for (size_t n = 1; n < Buttons.size(); ++n)
        if (Buttons[n]) w.Bind("Button" + std::to_string(n), Buttons[n]);
    // A control added to the window must be listed here too, or the model has no widget under its
    // name.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             CheckBox1, CheckBox2, CheckBox3, ScrollBar1, ScrollBar2, ScrollBar3, Edit1, Edit2, Edit3, Edit4, Edit5,
             RadioButton1, RadioButton2, RadioButton3, ComboBox1, ComboBox2, ComboBox3, ComboBox4})
        w.Bind(widget->objectName().toStdString(), widget);

    // Set in the model under the name bound above, then carried on by Sync(), which has to stay
    // last.
    core_->Controls.SetText("Edit5", ws_.settings.TinkerPrmName);
    Sync();
}

TForm29::~TForm29() = default;

}  // namespace vexel
