/*
 * Lets the user change sphere and cylinder subdivision and wire antialiasing with the result shown
 * at once. GraphicsQuality21Click creates the dialog, keeps copies of the current divisions and
 * fills in the controls. Moving a bar passes its position to GraphicsQualityBarChange and redraws
 * if that accepts it. Apply stores the active model's bar position, while Cancel restores from the
 * copies.
 */
#include "app/ui/GraphicsQualityDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <tuple>

#include "app/Workspace.h"
#include "app/ui/DialogRows.h"
#include "platform/Text.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {

TForm11::TForm11(const DisplaySettingHost& host, QWidget* owner)
    : DisplaySettingDialog(host, "GraphicsQuality21", "Form11", "Graphics Quality", true, false, owner) {
    auto* root = new QVBoxLayout(this);
    // Ties the window to the layout's size hint, so the user cannot resize it.
    root->setSizeConstraint(QLayout::SetFixedSize);
    Label1 = new QLabel("Stacks and Slices", this);
    root->addWidget(Label1);
    auto* grid = new QGridLayout;
    Label2 = new QLabel("for Ball and Stick", this);
    ScrollBar1 = MakeBar(kDivisionBarMin, kDivisionBarMax, kDivBSDesignPosition, 1);
    Edit1 = MakeBox();
    Label3 = new QLabel("for CPK", this);
    ScrollBar2 = MakeBar(kDivisionBarMin, kDivisionBarMax, kDivCPKDesignPosition, 1);
    Edit2 = MakeBox();
    AddBarRow(grid, 0, Label2, ScrollBar1, Edit1);
    AddBarRow(grid, 1, Label3, ScrollBar2, Edit2);
    root->addLayout(grid);
    StaticText1 = new QLabel("The sphere and sylinder are subdivided", this);
    StaticText2 = new QLabel(" along the Z axis into the specified number of stacks,", this);
    StaticText3 = new QLabel("and each stack is then sliced evenly", this);
    StaticText4 = new QLabel("into the given number of slices.", this);
    for (QLabel* t : {StaticText1, StaticText2, StaticText3, StaticText4}) root->addWidget(t);
    CheckBox1 = new QCheckBox("Antialiasing for Wire Model", this);
    root->addWidget(CheckBox1);
    std::tie(Button1, Button2) = AddApplyCancelRow(this, root);

    NameControls({{Label1, "Label1"}, {Label2, "Label2"}, {Label3, "Label3"}, {ScrollBar1, "ScrollBar1"},
                  {ScrollBar2, "ScrollBar2"}, {Edit1, "Edit1"}, {Edit2, "Edit2"}, {StaticText1, "StaticText1"},
                  {StaticText2, "StaticText2"}, {StaticText3, "StaticText3"}, {StaticText4, "StaticText4"},
                  {CheckBox1, "CheckBox1"}, {Button1, "Button1"}, {Button2, "Button2"}});
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm11::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm11::ScrollBar2Change);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm11::CheckBox1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm11::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm11::Button2Click);

    EnableControls(CPKChecked() ? GraphicsQualityControls::CPK : GraphicsQualityControls::BallAndStick);
    // The handlers are already connected, so if the setting is on, this fires CheckBox1Click,
    // which writes the same value back and redraws.
    CheckBox1->setChecked(ws().globals.WireAntialiasing);
}

TForm11* TForm11::GraphicsQuality21Click(const DisplaySettingHost& host, QWidget* owner) {
    TForm11* f = CreateOnce<TForm11>(host, owner, "Form11");
    // A null result ends the call before any setting is copied or any bar moved.
    if (f == nullptr) return nullptr;
    Settings& s = host.ws.settings;
    // Copied before the bars are set: a moved bar writes its rounded position back.
    f->copies = TakeGraphicsQualityCopies(s);
    f->ScrollBar1->setValue(BarPositionFor(s.HdivBS, 1, kDivisionBarMin, kDivisionBarMax));
    // Set explicitly because a bar already at its position emits no signal, and the handler leaves
    // the box alone when the change is refused.
    f->Edit1->setText(QString::fromStdString(IntToStr(s.HdivBS)));
    f->ScrollBar2->setValue(BarPositionFor(s.HdivCPK, 1, kDivisionBarMin, kDivisionBarMax));
    f->Edit2->setText(QString::fromStdString(IntToStr(s.HdivCPK)));
    f->CheckBox1->setChecked(host.ws.globals.WireAntialiasing);
    f->ShowAndDisableItem();
    return f;
}

bool TForm11::CPKChecked() const { return ws().menu.CPK1.Checked; }

// The two pairs are never enabled together, and None disables both.
void TForm11::EnableControls(GraphicsQualityControls enabled) {
    const bool bs = enabled == GraphicsQualityControls::BallAndStick;
    const bool cpk = enabled == GraphicsQualityControls::CPK;
    ScrollBar1->setEnabled(bs);
    Edit1->setEnabled(bs);
    ScrollBar2->setEnabled(cpk);
    Edit2->setEnabled(cpk);
}

void TForm11::ScrollBar1Change(int position) {
    // The third argument tells which bar moved: false for ball and stick, true for CPK. If the
    // change is refused, neither the box nor the view is updated.
    if (!GraphicsQualityBarChange(ws().settings, CPKChecked(), false, position)) return;
    Edit1->setText(QString::fromStdString(IntToStr(position)));
    Redraw();
}

void TForm11::ScrollBar2Change(int position) {
    if (!GraphicsQualityBarChange(ws().settings, CPKChecked(), true, position)) return;
    Edit2->setText(QString::fromStdString(IntToStr(position)));
    Redraw();
}

void TForm11::CheckBox1Click(bool checked) {
    // Written straight to the globals, with no copy kept for Cancel.
    ws().globals.WireAntialiasing = checked;
    Redraw();
}

void TForm11::Button1Click() {
    Settings& s = ws().settings;
    // Slices and stacks get the same number: with CPK active and its bar at 24, HdivCPK and
    // VdivCPK both become 24. The other model's settings are not touched here.
    if (CPKChecked())
        s.HdivCPK = s.VdivCPK = ScrollBar2->value();
    else
        s.HdivBS = s.VdivBS = ScrollBar1->value();
    close();
}

void TForm11::Button2Click() {
    // The antialiasing switch took effect at once and stays.
    RestoreGraphicsQuality(ws().settings, copies, CPKChecked());
    SetMenuItemEnabled(true);
    Redraw();
    close();
}

}  // namespace vexel
