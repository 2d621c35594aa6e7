/*
 * Builds the bond properties window from the kBondBars table and ties its controls to the settings
 * and view state of the workspace. The launcher creates the form, takes the copies for Cancel and
 * then shows the values. A user's move goes from a bar through its numbered handler to BarChange,
 * which fills the box and writes the value in a step run by the main form. While showing_ is set
 * these handlers return at once, so filling the controls changes no setting. Both buttons end in
 * close(), and closeEvent gives the menu item back.
 */
#include "app/ui/BondPropertiesDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/Workspace.h"
#include "app/ui/MainForm.h"
#include "platform/Text.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The design position of a bar where it is not its minimum.
int DesignPosition(int n, const ScaledBar& map) {
    switch (n) {
        case 9: return 200;
        case 11: return 100;
        case 12: return 200;
        case 13: return 2;
        default: return map.Min;
    }
}

// Case 9 falls through to case 10, so both page by 5 positions; bar 13 pages by 1, the same as its
// single step.
int LargeStep(int n) {
    switch (n) {
        case 9:
        case 10: return 5;
        case 13: return 1;
        default: return 10;
    }
}

}  // namespace

TForm7::TForm7(TMainForm& main)
    : QWidget(&main, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(&main) {
    // Closing deletes the form, which clears the launcher's QPointer; the next opening then builds
    // a new form with new copies.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form7");
    setWindowTitle("Bond Properties");

    for (const BondBar& b : kBondBars) {
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(QString("ScrollBar%1").arg(b.ScrollBar));
        // The range comes before the value because Qt cuts a value to the range in force: with the
        // default 0 to 99, the 200 of bar 9 would end as 99.
        bar->setRange(b.Map.Min, b.Map.Max);
        bar->setSingleStep(1);
        bar->setPageStep(LargeStep(b.ScrollBar));
        bar->setValue(DesignPosition(b.ScrollBar, b.Map));
        bar->setMinimumWidth(180);
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("Edit%1").arg(b.ScrollBar));
        box->setFixedWidth(56);
        // Indexed by the bar's own number, so slot 0 stays null and the order of the table does
        // not matter.
        bars_[static_cast<size_t>(b.ScrollBar)] = bar;
        boxes_[static_cast<size_t>(b.ScrollBar)] = box;
    }
    QScrollBar** bars[] = {nullptr,       &ScrollBar1,  &ScrollBar2,  &ScrollBar3, &ScrollBar4,
                           &ScrollBar5,   &ScrollBar6,  &ScrollBar7,  &ScrollBar8, &ScrollBar9,
                           &ScrollBar10,  &ScrollBar11, &ScrollBar12, &ScrollBar13};
    QLineEdit** boxes[] = {nullptr, &Edit1, &Edit2,  &Edit3,  &Edit4,  &Edit5,  &Edit6,
                           &Edit7,  &Edit8, &Edit9,  &Edit10, &Edit11, &Edit12, &Edit13};
    // Starts at 1, since slot 0 of both pointer lists is null and must not be followed.
    for (size_t n = 1; n < bars_.size(); ++n) {
        *bars[n] = bars_[n];
        *boxes[n] = boxes_[n];
    }
    Edit13->setText("2");

    GroupBox1 = new QGroupBox(" Hydrogen Bonds ", this);
    CheckBox1 = new QCheckBox("As Broken Line", GroupBox1);
    CheckBox1->setChecked(true);
    Button1 = new QPushButton("Apply", this);
    Button2 = new QPushButton("Cancel", this);

    // Creates the label, stores it in the member and returns it, so one expression can both set
    // Label1 and place it in a row.
    auto label = [](QLabel*& member, const char* text, QWidget* parent) {
        member = new QLabel(QString::fromLatin1(text), parent);
        return member;
    };
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);

    auto* upper = new QGridLayout;
    auto row = [](QGridLayout* grid, int r, QLabel* caption, QScrollBar* bar, QLineEdit* box) {
        grid->addWidget(caption, r, 0);
        grid->addWidget(bar, r, 1);
        grid->addWidget(box, r, 2);
    };
    row(upper, 0, label(Label1, " Red ", this), ScrollBar1, Edit1);
    row(upper, 1, label(Label2, " Green ", this), ScrollBar2, Edit2);
    row(upper, 2, label(Label3, " Blue ", this), ScrollBar3, Edit3);
    row(upper, 3, label(Label4, "Bond Radius", this), ScrollBar4, Edit4);
    upper->addWidget(label(Label17, "( for Ball and Stick Model )", this), 4, 1);
    row(upper, 5, label(Label5, "Bond Criterion", this), ScrollBar5, Edit5);
    // Rows and bar numbers part here: row 6 holds bar 12 and row 7 holds bar 11, so look a bar up
    // by number, not by place.
    row(upper, 6, label(Label27, "Bond Limit", this), ScrollBar12, Edit12);
    Label27->setToolTip("This parameter is relevant only to the homonuclear bond, such as Si-Si, S-S, P-P, etc. ");
    row(upper, 7, label(Label16, "HX_Max", this), ScrollBar11, Edit11);
    upper->addWidget(label(Label19, "( Bond Critrerion for H-X Bonds)", this), 8, 1);
    root->addLayout(upper);
    for (auto [member, text] : {std::pair<QLabel**, const char*>{&Label6, "The existence of a bond between two atoms"},
                                {&Label7, "is determined by Bond Criterion, Bond Limit and"},
                                {&Label18, "HX_Max  (maximum H-X bond length)."},
                                {&Label8, "These parameters pertains only when loading"},
                                {&Label9, "a molecular data, such as GAMESS output, "},
                                {&Label10, "which contains no explicit bonding information."}})
        root->addWidget(label(*member, text, this));

    auto* group = new QGridLayout(GroupBox1);
    // The bars and boxes were made as children of the form; adding them to this layout moves them
    // under GroupBox1.
    row(group, 0, label(Label11, " Red ", GroupBox1), ScrollBar6, Edit6);
    row(group, 1, label(Label12, " Green ", GroupBox1), ScrollBar7, Edit7);
    row(group, 2, label(Label13, " Blue ", GroupBox1), ScrollBar8, Edit8);
    group->addWidget(CheckBox1, 3, 1);
    row(group, 4, label(Label28, "Line Width", GroupBox1), ScrollBar13, Edit13);
    row(group, 5, label(Label14, "H-Bond Criterion", GroupBox1), ScrollBar9, Edit9);
    row(group, 6, label(Label15, "H-Bond Angle Criterion", GroupBox1), ScrollBar10, Edit10);
    int r = 7;
    for (auto [member, text] :
         {std::pair<QLabel**, const char*>{&Label21, "Criteria for detecting hydrogen bond H --- X2"},
          {&Label20, "in structure X1 - H --- X2  ( X = O, N or Halogens )"},
          {&Label22, "(1) HX_Max < Length(H---X2)   and "},
          {&Label26, "Length(H---X2) < = H_Bond Criterion "},
          {&Label23, "(2) H_Bond Angle Criterion < Angle(X1-H-X2)"},
          {&Label24, "and"},
          {&Label25, "Angle(X1-H-X2) < =180"}})
        group->addWidget(label(*member, text, GroupBox1), r++, 0, 1, 3);
    root->addWidget(GroupBox1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    root->addLayout(buttons);

    NameControls({{GroupBox1, "GroupBox1"}, {CheckBox1, "CheckBox1"}, {Button1, "Button1"}, {Button2, "Button2"},
                  {Label1, "Label1"}, {Label2, "Label2"}, {Label3, "Label3"}, {Label4, "Label4"}, {Label5, "Label5"},
                  {Label6, "Label6"}, {Label7, "Label7"}, {Label8, "Label8"}, {Label9, "Label9"},
                  {Label10, "Label10"}, {Label11, "Label11"}, {Label12, "Label12"}, {Label13, "Label13"},
                  {Label14, "Label14"}, {Label15, "Label15"}, {Label16, "Label16"}, {Label17, "Label17"},
                  {Label18, "Label18"}, {Label19, "Label19"}, {Label20, "Label20"}, {Label21, "Label21"},
                  {Label22, "Label22"}, {Label23, "Label23"}, {Label24, "Label24"}, {Label25, "Label25"},
                  {Label26, "Label26"}, {Label27, "Label27"}, {Label28, "Label28"}});
    using Handler = void (TForm7::*)();
    // The position in this list is the bar number, so an entry out of order would tie a bar to
    // another bar's value.
    const Handler handlers[] = {nullptr,
                                &TForm7::ScrollBar1Change,
                                &TForm7::ScrollBar2Change,
                                &TForm7::ScrollBar3Change,
                                &TForm7::ScrollBar4Change,
                                &TForm7::ScrollBar5Change,
                                &TForm7::ScrollBar6Change,
                                &TForm7::ScrollBar7Change,
                                &TForm7::ScrollBar8Change,
                                &TForm7::ScrollBar9Change,
                                &TForm7::ScrollBar10Change,
                                &TForm7::ScrollBar11Change,
                                &TForm7::ScrollBar12Change,
                                &TForm7::ScrollBar13Change};
    for (size_t n = 1; n < bars_.size(); ++n) {
        const Handler h = handlers[n];
        // The lambda drops the position that valueChanged sends, as BarChange reads it from the
        // bar. h is captured by value because it ends with each pass of the loop.
        connect(bars_[n], &QScrollBar::valueChanged, this, [this, h] { (this->*h)(); });
    }
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // Runs after the connections, so it relies on showing_ to keep these first values from being
    // written back.
    FormCreate();
}

void TForm7::FormCreate() {
    if (!main_) return;
    showing_ = true;
    CheckBox1->setChecked(main_->workspace().viewState.HBondBrokenLine);
    ShowValue(BondBarOf(BondValue::HBondLineWidth));
    showing_ = false;
}

// Expects main_ to be alive and showing_ to be set, as both callers ensure; otherwise setValue
// would run BarChange and write the bar's position over the setting.
void TForm7::ShowValue(const BondBar& b) {
    const Workspace& ws = main_->workspace();
    const double value = BondPropValue(ws.settings, ws.viewState, b.Value);
    Bar(b.ScrollBar)->setValue(ScaledBarPosition(value, b.Map));
    Box(b.ScrollBar)->setText(Q(BondPropValueText(ws.settings, ws.viewState, b.Value)));
}

void TForm7::ShowValues() {
    if (!main_) return;
    // The bars only show the values: a setting the user does not move keeps its exact value.
    showing_ = true;
    // FormCreate has already shown the line width, so it is passed over here.
    for (const BondBar& b : kBondBars)
        if (b.Value != BondValue::HBondLineWidth) ShowValue(b);
    showing_ = false;
}

void TForm7::ScrollBar1Change() { BarChange(1); }
void TForm7::ScrollBar2Change() { BarChange(2); }
void TForm7::ScrollBar3Change() { BarChange(3); }
void TForm7::ScrollBar4Change() { BarChange(4); }
void TForm7::ScrollBar5Change() { BarChange(5); }
void TForm7::ScrollBar6Change() { BarChange(6); }
void TForm7::ScrollBar7Change() { BarChange(7); }
void TForm7::ScrollBar8Change() { BarChange(8); }
void TForm7::ScrollBar9Change() { BarChange(9); }
void TForm7::ScrollBar10Change() { BarChange(10); }
void TForm7::ScrollBar11Change() { BarChange(11); }
void TForm7::ScrollBar12Change() { BarChange(12); }
void TForm7::ScrollBar13Change() { BarChange(13); }

void TForm7::BarChange(int n) {
    if (showing_ || !main_) return;
    const BondBar* bar = nullptr;
    // The loop variable is a reference, so bar points at the table entry itself and stays valid
    // after the loop.
    for (const BondBar& b : kBondBars)
        if (b.ScrollBar == n) bar = &b;
    if (!bar) return;
    const int position = Bar(n)->value();
    // A bar with one position per unit shows its position as a whole number, so position 5 gives
    // "5"; the others go through ScaledBarText.
    Box(n)->setText(Q(bar->Map.PerUnit == 1 ? IntToStr(position) : ScaledBarText(position, bar->Map)));
    // A plain pointer is copied so that the step captures the main form and not the dialog.
    TMainForm* main = main_;
    main->RunStep([main, bar, position] {
        Workspace& ws = main->workspace();
        SetBondPropValue(ws.settings, ws.viewState, bar->Value, position);
        if (bar->Redraws) RedrawMainView(ws);
    });
}

void TForm7::CheckBox1Click() {
    if (showing_ || !main_) return;
    TMainForm* main = main_;
    const bool broken = CheckBox1->isChecked();
    main->RunStep([main, broken] {
        Workspace& ws = main->workspace();
        ws.viewState.HBondBrokenLine = broken;
        RedrawMainView(ws);
    });
}

void TForm7::Button1Click() {
    if (main_) {
        TMainForm* main = main_;
        // The handlers have already written the values, so this step takes no data from the
        // dialog.
        main->RunStep([main] { ApplyBondProperties(main->workspace()); });
    }
    close();
}

void TForm7::Button2Click() {
    if (main_) {
        TMainForm* main = main_;
        // The step reads Saved inside the dialog, so it has to run before close() sets off the
        // deletion.
        const BondPropertiesCopies& saved = Saved;
        main->RunStep([main, &saved] {
            Workspace& ws = main->workspace();
            // Only the settings are handed over, so HBondBrokenLine, which lives in viewState,
            // keeps its present value.
            RestoreBondPropertiesCopies(ws.settings, saved);
            SetDialogItemEnabled(ws, "BondProperties1", true);
            RedrawMainView(ws);
        });
    }
    close();
}

// Reached from the close box and from both buttons, so the menu item is enabled again on each of
// these ways out.
void TForm7::closeEvent(QCloseEvent* event) {
    if (main_) {
        SetDialogItemEnabled(main_->workspace(), "BondProperties1", true);
        main_->MenuChanged();
    }
    event->accept();
}

void BondProperties1Click(TMainForm& main, QPointer<TForm7>& Form7) {
    Workspace& ws = main.workspace();
    // Copies are taken only for a new form; raising an open one keeps the older copies, so Cancel
    // still goes back to its opening.
    if (!Form7) {
        Form7 = new TForm7(main);
        Form7->Saved = TakeBondPropertiesCopies(ws.settings);
        Form7->ShowValues();
    }
    Form7->show();
    Form7->raise();
    Form7->activateWindow();
    // closeEvent undoes this, so both places must name the same menu item.
    SetDialogItemEnabled(ws, "BondProperties1", false);
    main.MenuChanged();
}

}  // namespace vexel
