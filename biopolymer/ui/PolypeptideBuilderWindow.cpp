#include "biopolymer/ui/PolypeptideBuilderWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <string>

#include "app/Workspace.h"
#include "biopolymer/TinkerBuildJob.h"
#include "edit/ui/ToolWindowSetup.h"
#include "platform/Text.h"
#include "platform/ui/ControlModelWidgets.h"

namespace vexel {

namespace {

constexpr int kHeight = 22;

QPushButton* PushButton(QWidget* parent, int number, int x, int y, int w) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString("Button%1").arg(number));
    b->setGeometry(x, y, w, kHeight);
    return b;
}

QLabel* Caption(QWidget* parent, const char* text, int x, int y, int w) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setGeometry(x, y, w, kHeight);
    return l;
}

QLineEdit* LineEdit(QWidget* parent, const char* name, int x, int y, int w) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(x, y, w, kHeight);
    return e;
}

QComboBox* DropDown(QWidget* parent, const char* name, int x, int y, int w) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setGeometry(x, y, w, kHeight);
    return c;
}

}  // namespace

TForm29::TForm29(Workspace& ws, StepRunner runStep, QWidget* owner)
    : TinkerBuilderWindow(ws, std::move(runStep), owner), core_(std::make_unique<PeptideSequence>()) {
    SetUpToolWindow(this, "Form29", PeptideSequence::kCaption);
    setFixedSize(556, 480);
    ControlModelWidgets& w = Widgets();

    // The twenty standard residues, four rows of five, then the five others.
    for (int i = 0; i < 20; ++i) Buttons[static_cast<size_t>(i + 1)] = PushButton(this, i + 1, 8 + (i % 5) * 54, 8 + (i / 5) * 26, 50);
    for (int i = 0; i < 5; ++i) Buttons[static_cast<size_t>(32 + i)] = PushButton(this, 32 + i, 8 + i * 54, 114, 50);
    Buttons[35]->setToolTip("Histidine (HD only)");
    Buttons[36]->setToolTip("Histidine (HE only)");
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(8, 142, 120, kHeight);
    CheckBox3 = new QCheckBox(this);
    CheckBox3->setObjectName("CheckBox3");
    CheckBox3->setGeometry(140, 142, 120, kHeight);
    Caption(this, "N-Cap Residues", 8, 168, 110);
    Buttons[26] = PushButton(this, 26, 8, 190, 50);
    Buttons[27] = PushButton(this, 27, 62, 190, 50);
    Caption(this, "C-Cap Residues", 140, 168, 110);
    Buttons[28] = PushButton(this, 28, 140, 190, 50);
    Buttons[29] = PushButton(this, 29, 194, 190, 50);
    Buttons[24] = PushButton(this, 24, 8, 220, 82);
    Buttons[25] = PushButton(this, 25, 94, 220, 82);
    Buttons[21] = PushButton(this, 21, 180, 220, 82);

    const char* angles[3] = {"Phi", "Psi", "Omega"};
    QScrollBar** bars[3] = {&ScrollBar1, &ScrollBar2, &ScrollBar3};
    QLineEdit** edits[3] = {&Edit1, &Edit2, &Edit3};
    for (int i = 0; i < 3; ++i) {
        Caption(this, angles[i], 8, 254 + i * 26, 44);
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(QString("ScrollBar%1").arg(i + 1));
        bar->setGeometry(54, 256 + i * 26, 150, 18);
        *bars[i] = bar;
        *edits[i] = LineEdit(this, ("Edit" + std::to_string(i + 1)).c_str(), 210, 254 + i * 26, 56);
    }
    RadioButton1 = new QRadioButton(this);
    RadioButton2 = new QRadioButton(this);
    RadioButton3 = new QRadioButton(this);
    QRadioButton* radios[3] = {RadioButton1, RadioButton2, RadioButton3};
    for (int i = 0; i < 3; ++i) {
        radios[i]->setObjectName(QString("RadioButton%1").arg(i + 1));
        radios[i]->setGeometry(8 + i * 86, 338, 84, kHeight);
    }
    ComboBox1 = DropDown(this, "ComboBox1", 8, 364, 258);
    ComboBox2 = DropDown(this, "ComboBox2", 8, 390, 258);
    ComboBox3 = DropDown(this, "ComboBox3", 8, 416, 100);
    ComboBox4 = DropDown(this, "ComboBox4", 112, 416, 100);
    CheckBox2 = new QCheckBox(this);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox2->setGeometry(216, 416, 70, kHeight);

    MakeGrid(5, true, 292, 8, 256, 300);
    Caption(this, "Save the result as Tinker xyz file", 292, 314, 256);
    Edit4 = LineEdit(this, "Edit4", 292, 336, 200);
    Edit4->setToolTip("The extention \".xyz\" is not necessary.");
    Caption(this, ".xyz", 496, 336, 40);
    Caption(this, "Specify file name before Build, Minimize, or Optimize", 292, 358, 260);
    Caption(this, "Force Field", 292, 384, 70);
    Edit5 = LineEdit(this, "Edit5", 364, 384, 184);
    Edit5->setReadOnly(true);
    Edit5->setToolTip("To change force field, edit TINKER prm in Preferences Menu >> External Programs.");
    Buttons[22] = PushButton(this, 22, 292, 414, 70);
    Buttons[31] = PushButton(this, 31, 366, 414, 70);
    Buttons[30] = PushButton(this, 30, 440, 414, 70);
    Buttons[23] = PushButton(this, 23, 478, 448, 70);

    for (size_t n = 1; n < Buttons.size(); ++n)
        if (Buttons[n]) w.Bind("Button" + std::to_string(n), Buttons[n]);
    for (const auto& [name, widget] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"CheckBox1", CheckBox1},   {"CheckBox2", CheckBox2},     {"CheckBox3", CheckBox3},
             {"ScrollBar1", ScrollBar1}, {"ScrollBar2", ScrollBar2},   {"ScrollBar3", ScrollBar3},
             {"Edit1", Edit1},           {"Edit2", Edit2},             {"Edit3", Edit3},
             {"Edit4", Edit4},           {"Edit5", Edit5},             {"RadioButton1", RadioButton1},
             {"RadioButton2", RadioButton2}, {"RadioButton3", RadioButton3}, {"ComboBox1", ComboBox1},
             {"ComboBox2", ComboBox2},   {"ComboBox3", ComboBox3},     {"ComboBox4", ComboBox4}})
        w.Bind(name, widget);

    core_->Controls.SetText("Edit5", ws_.settings.TinkerPrmName);
    core_->RunRequested = [this](TinkerBuildStep step) {
        Run([this, step](ModelContext& ctx, const std::function<void()>& whileWaiting) {
            PeptideRunClick(*core_, step, ctx, whileWaiting);
        });
    };
    Sync();
}

TForm29::~TForm29() = default;

std::string TForm29::Cell(int col, int row) const {
    return core_->Rows[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void TForm29::FormClose() {
    RunToEnd(runStep_, [this] { ws_.programMenu.PeptideSequencer1.Enabled = true; });
}

}  // namespace vexel
