#include "biopolymer/ui/PolynucleotideBuilderWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>

#include "app/Workspace.h"
#include "biopolymer/TinkerBuildJob.h"
#include "edit/ui/ToolWindowSetup.h"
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

}  // namespace

TForm32::TForm32(Workspace& ws, StepRunner runStep, QWidget* owner)
    : TinkerBuilderWindow(ws, std::move(runStep), owner), core_(std::make_unique<NucleotideSequence>()) {
    SetUpToolWindow(this, "Form32", NucleotideSequence::kCaption);
    setFixedSize(420, 360);
    ControlModelWidgets& w = Widgets();

    for (int i = 0; i < 8; ++i) Buttons[static_cast<size_t>(i + 1)] = PushButton(this, i + 1, 8 + (i % 4) * 52, 8 + (i / 4) * 26, 48);
    Buttons[10] = PushButton(this, 10, 8, 64, 100);
    Buttons[11] = PushButton(this, 11, 112, 64, 100);
    Caption(this, "--- Helix Form --- ", 8, 96, 200);
    RadioButton1 = new QRadioButton(this);
    RadioButton2 = new QRadioButton(this);
    RadioButton3 = new QRadioButton(this);
    QRadioButton* radios[3] = {RadioButton1, RadioButton2, RadioButton3};
    for (int i = 0; i < 3; ++i) {
        radios[i]->setObjectName(QString("RadioButton%1").arg(i + 1));
        radios[i]->setGeometry(8 + i * 52, 118, 48, kHeight);
    }
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(8, 146, 200, kHeight);
    Caption(this, "using Complementary Bases", 28, 166, 180);

    MakeGrid(2, false, 228, 8, 184, 220);
    Caption(this, "Save the result as Tinker xyz file", 8, 236, 220);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    Edit2->setGeometry(8, 258, 170, kHeight);
    Caption(this, ".xyz", 182, 258, 40);
    Caption(this, "Specify file name before Build, Minimize, or Optimize", 8, 280, 300);
    Caption(this, "Force Field", 228, 236, 70);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(300, 236, 112, kHeight);
    Edit1->setReadOnly(true);
    Edit1->setToolTip("To change force field, edit TINKER prm in Preferences Menu >> External Programs.");
    Buttons[12] = PushButton(this, 12, 8, 310, 70);
    Buttons[13] = PushButton(this, 13, 82, 310, 70);
    Buttons[14] = PushButton(this, 14, 156, 310, 70);
    Buttons[9] = PushButton(this, 9, 342, 330, 70);

    for (size_t n = 1; n < Buttons.size(); ++n)
        if (Buttons[n]) w.Bind("Button" + std::to_string(n), Buttons[n]);
    for (const auto& [name, widget] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"RadioButton1", RadioButton1}, {"RadioButton2", RadioButton2}, {"RadioButton3", RadioButton3},
             {"CheckBox1", CheckBox1}, {"Edit1", Edit1}, {"Edit2", Edit2}})
        w.Bind(name, widget);

    core_->Controls.SetText("Edit1", ws_.settings.TinkerPrmName);
    core_->RunRequested = [this](TinkerBuildStep step) {
        Run([this, step](ModelContext& ctx, const std::function<void()>& whileWaiting) {
            NucleotideRunClick(*core_, step, ctx, whileWaiting);
        });
    };
    Sync();
}

TForm32::~TForm32() = default;

std::string TForm32::Cell(int col, int row) const {
    return core_->Rows[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void TForm32::FormClose() {
    RunToEnd(runStep_, [this] { ws_.programMenu.NucleotideSequencer1.Enabled = true; });
}

}  // namespace vexel
