/*
 * Lets the user set Settings::SpinRate with a scroll bar and see the number beside it.
 * SpinningRate1Click keeps the opening rate in tmpSpinRate and then places the bar. From then on
 * each bar change writes the setting at once, so Button1 has little left to do and Button2 must
 * put the kept rate back.
 */
#include "app/ui/SpinningRateDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <tuple>

#include "app/DisplaySettingDialogs.h"
#include "app/Workspace.h"
#include "app/ui/DialogRows.h"
#include "platform/Text.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {

TForm10::TForm10(const DisplaySettingHost& host, QWidget* owner)
    : DisplaySettingDialog(host, "SpinningRate1", "Form10", "Spinning Rate", true, false, owner) {
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    Label2 = new QLabel("Spinning rate is angular velocity", this);
    Label1 = new QLabel("in degrees per each molecule rendering.", this);
    root->addWidget(Label2);
    root->addWidget(Label1);
    auto* row = new QHBoxLayout;
    ScrollBar1 = MakeBar(kSpinRateBarMin, kSpinRateBarMax, 0, 1);
    Edit1 = MakeBox();
    row->addWidget(ScrollBar1);
    row->addWidget(Edit1);
    root->addLayout(row);
    std::tie(Button1, Button2) = AddApplyCancelRow(this, root);
    NameControls({{Label1, "Label1"}, {Label2, "Label2"}, {ScrollBar1, "ScrollBar1"}, {Edit1, "Edit1"},
                  {Button1, "Button1"}, {Button2, "Button2"}});
    // Connected after Edit1 exists and the bar has its range, because the slot writes to both
    // Edit1 and the setting.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm10::ScrollBar1Change);
    connect(Button1, &QPushButton::clicked, this, &TForm10::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm10::Button2Click);
}

TForm10* TForm10::SpinningRate1Click(const DisplaySettingHost& host, QWidget* owner) {
    TForm10* f = CreateOnce<TForm10>(host, owner, "Form10");
    // On null the call ends before the setting is read or changed.
    if (f == nullptr) return nullptr;
    Settings& s = host.ws.settings;
    // Copied before the bar is set: setting the bar writes the rounded value back, and "Cancel"
    // is to restore the value of the opening time.
    f->tmpSpinRate = s.SpinRate;
    f->ScrollBar1->setValue(BarPositionFor(s.SpinRate, 100, kSpinRateBarMin, kSpinRateBarMax));
    // Filled in here too, because setValue sends valueChanged only if the position really changes.
    // If the bar already stands at the right place, ScrollBar1Change does not run.
    f->Edit1->setText(QString::fromStdString(FloatToStr(BarValue(f->ScrollBar1->value(), 100))));
    f->ShowAndDisableItem();
    return f;
}

void TForm10::ScrollBar1Change(int position) {
    Edit1->setText(QString::fromStdString(FloatToStr(BarValue(position, 100))));
    ws().settings.SpinRate = BarValue(position, 100);
    Redraw();
}

void TForm10::Button1Click() {
    ws().settings.SpinRate = BarValue(ScrollBar1->value(), 100);
    close();
}

// Takes back what ScrollBar1Change has written while the bar was moved.
void TForm10::Button2Click() {
    // No redraw: the spin step shows only in the next motion.
    ws().settings.SpinRate = tmpSpinRate;
    SetMenuItemEnabled(true);
    close();
}

}  // namespace vexel
