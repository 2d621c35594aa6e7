/*
 * Lets the user size the mouse picking region with a scroll bar and save the result to the ini
 * file. A bar move goes straight into the shared settings and redraws, so a size can be tried
 * before it is kept. Apply writes out what the settings already hold, while Cancel puts back the
 * copy taken in the constructor. The static opener disables the menu item, and both buttons enable
 * it again before closing.
 */
#include "app/ui/MousePickingSensitivityDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>

#include "app/DisplaySettingDialogs.h"
#include "app/Workspace.h"
#include "platform/Text.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {

TForm151::TForm151(const DisplaySettingHost& host, QWidget* owner)
    : DisplaySettingDialog(host, "MousePickingSensitivity1", "Form151", "Mouse Picking Sensitivity", false, false,
                           owner) {
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    Label1 = new QLabel("Width and height of the mouse picking region", this);
    root->addWidget(Label1);
    auto* row = new QHBoxLayout;
    ScrollBar1 = MakeBar(kPickBarMin, kPickBarMax, kPickBarDesignPosition, 10);
    Edit1 = MakeBox();
    row->addWidget(ScrollBar1);
    row->addWidget(Edit1);
    root->addLayout(row);
    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton("Apply and Save to Vexel.ini", this);
    Button2 = new QPushButton("Cancel", this);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    root->addLayout(buttons);
    NameControls({{Label1, "Label1"}, {ScrollBar1, "ScrollBar1"}, {Edit1, "Edit1"}, {Button1, "Button1"},
                  {Button2, "Button2"}});
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm151::ScrollBar1Change);
    connect(Button1, &QPushButton::clicked, this, &TForm151::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm151::Button2Click);

    Settings& s = ws().settings;
    // Copied before setValue: the bar is already connected, so a move runs ScrollBar1Change, which
    // overwrites the setting with the value of the bar's position. A later copy could hold that
    // value instead of the one found at opening.
    tmpMousePickSize = s.MousePickSize;
    ScrollBar1->setValue(BarPositionFor(s.MousePickSize, 10, kPickBarMin, kPickBarMax));
    // Still needed after setValue: a bar that already stands at the position emits no valueChanged
    // and would leave the box unfilled.
    Edit1->setText(QString::fromStdString(FloatToStr(s.MousePickSize)));
}

TForm151* TForm151::MousePickingSensitivity1Click(const DisplaySettingHost& host, QWidget* owner) {
    TForm151* f = CreateOnce<TForm151>(host, owner, "Form151");
    if (f != nullptr) f->ShowAndDisableItem();
    return f;
}

void TForm151::ScrollBar1Change(int position) {
    Settings& s = ws().settings;
    s.MousePickSize = BarValue(position, 10);
    Edit1->setText(QString::fromStdString(FloatToStr(s.MousePickSize)));
    Redraw();
}

void TForm151::Button1Click() {
    // The file is written first: when it cannot be written the dialog stays open with its menu
    // item still disabled, so no second dialog can be opened beside it.
    try {
        if (!ws().ini.SettingsIni) throw std::runtime_error("Vexel.ini is not open");
        SaveMousePickSize(ws().settings, *ws().ini.SettingsIni);
    } catch (const std::exception& e) {
        if (!host_.ExceptionHandler) throw;
        Report(e.what());
        return;
    }
    SetMenuItemEnabled(true);
    close();
}

void TForm151::Button2Click() {
    ws().settings.MousePickSize = tmpMousePickSize;
    SetMenuItemEnabled(true);
    close();
}

// Cancel restores the setting without redrawing, so the view takes up the old size here.
void TForm151::FormClose() { Redraw(); }

}  // namespace vexel
