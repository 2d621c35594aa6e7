#include "jobs/ui/UTChemInputWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string>

#include "platform/ui/ControlModelWidgets.h"

namespace vexel {

using namespace jobwidgets;

TForm54::TForm54(std::unique_ptr<UTChemInputForm> core, JobWindowContext context, QWidget* owner)
    : JobWindow(std::move(context), owner), core_(std::move(core)) {
    SetUpFormWindow(this, "Form54", UTChemInputForm::kCaption);
    setFixedSize(560, 470);
    widgets_ = new ControlModelWidgets(
        this, [this]() -> ControlModel* { return Done() ? nullptr : &core_->Controls; },
        [this](const std::function<void(ControlModel&)>& action) { Handle([&] { action(core_->Controls); }); });
    ControlModelWidgets& w = *widgets_;
    Caption(this, "TITLE :", 8, 8, 70);
    Edit1 = Make<QLineEdit>(this, "Edit1", 90, 6, 460, 20);
    Caption(this, "SCRATCH :", 8, 32, 80);
    Edit2 = Make<QLineEdit>(this, "Edit2", 90, 30, 460, 20);
    Caption(this, "----- The First Active Line -----", 8, 58, 300);
    // Label, control, position: three columns of boxes.
    struct Box {
        int n;
        const char* label;
        int x, y;
    };
    const Box boxes[] = {{1, "Calc. Method", 8, 78},       {2, "Basis Set", 190, 78},   {3, "Job Purpose", 372, 78},
                         {4, "charge", 8, 130},            {5, "mult", 190, 130},       {6, "Type of Gaussian", 372, 130},
                         {7, "sym", 8, 182},               {8, "units", 372, 182},      {9, "int2", 8, 234},
                         {10, "guess", 190, 234},          {11, "scf_type", 372, 234},  {12, "dft_type", 8, 286},
                         {13, "scf_cnvden  5.0E-", 190, 286}, {14, "scf_cnvene  5.0E-", 372, 286},
                         {15, "geopt_thresh  1.0E-", 8, 338}};
    for (const Box& b : boxes) {
        Caption(this, b.label, b.x, b.y, 170);
        auto* c = Combo(this, "ComboBox" + std::to_string(b.n), b.x, b.y + 18, 170);
        ComboBox[b.n] = c;
        w.Bind("ComboBox" + std::to_string(b.n), c);
    }
    Caption(this, "nproc", 190, 182, 170);
    Edit3 = Make<QLineEdit>(this, "Edit3", 190, 200, 170, 20);
    Caption(this, "scf_maxloop", 190, 338, 170);
    Edit4 = Make<QLineEdit>(this, "Edit4", 190, 356, 170, 20);
    CheckBox1 = Make<QCheckBox>(this, "CheckBox1", 372, 356, 170, 20);
    // One caption in three lines, each as tall as its text.
    Caption(this, "Additional", 8, 384, 80)->resize(80, 16);
    Caption(this, "Options", 8, 400, 80)->resize(80, 16);
    Caption(this, "( if any )", 8, 416, 80)->resize(80, 16);
    Memo1 = Make<QPlainTextEdit>(this, "Memo1", 90, 384, 270, 50);
    Caption(this, "Job Name", 372, 384, 170);
    Edit6 = Make<QLineEdit>(this, "Edit6", 372, 402, 178, 20);
    Edit6->setReadOnly(true);
    Button2 = Make<QPushButton>(this, "Button2", 8, 440, 180, 26);
    Button1 = Make<QPushButton>(this, "Button1", 196, 440, 160, 26);
    Button3 = Make<QPushButton>(this, "Button3", 440, 440, 110, 26);
    for (const auto& [name, widget] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Edit1", Edit1}, {"Edit2", Edit2}, {"Edit3", Edit3}, {"Edit4", Edit4}, {"Edit6", Edit6},
             {"CheckBox1", CheckBox1}, {"Memo1", Memo1}, {"Button1", Button1}, {"Button2", Button2},
             {"Button3", Button3}})
        w.Bind(name, widget);
    w.Sync();
}

TForm54::~TForm54() = default;

void TForm54::SyncAll() { widgets_->Sync(); }

}  // namespace vexel
