/*
 * Lets the user set the three colour parts of the background with bars or preset panels and
 * redraws as they change. The launcher copies the settings and then puts them on the bars; from
 * there a bar's change handler writes its box and its setting. A panel writes all three settings
 * first and then moves the bars to match. Apply has nothing left to write and just closes, while
 * Cancel puts the copies back before closing.
 */
#include "app/ui/BackgroundColorDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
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

TForm5::TForm5(const DisplaySettingHost& host, QWidget* owner)
    : DisplaySettingDialog(host, "Background1", "Form5", "Background Color", true, false, owner) {
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;
    Label1 = new QLabel(" Red ", this);
    Label2 = new QLabel(" Green ", this);
    Label3 = new QLabel(" Blue ", this);
    QLabel* labels[3] = {Label1, Label2, Label3};
    // Pointers to the members, so the loop below fills ScrollBar1 to ScrollBar3 and Edit1 to Edit3
    // themselves.
    QScrollBar** bars[3] = {&ScrollBar1, &ScrollBar2, &ScrollBar3};
    QLineEdit** boxes[3] = {&Edit1, &Edit2, &Edit3};
    for (int i = 0; i < 3; ++i) {
        *bars[i] = MakeBar(0, 100, 0, 10);
        *boxes[i] = MakeBox();
        AddBarRow(grid, i, labels[i], *bars[i], *boxes[i]);
    }
    root->addLayout(grid);
    auto* presets = new QHBoxLayout;
    Label4 = new QLabel("Preset", this);
    Label5 = new QLabel("Colors", this);
    auto* presetLabels = new QVBoxLayout;
    presetLabels->addWidget(Label4);
    presetLabels->addWidget(Label5);
    presets->addLayout(presetLabels);
    for (int i = 0; i < 6; ++i) {
        const BackgroundPreset& p = kBackgroundPresets[size_t(i)];
        auto* panel = new QPushButton(this);
        panel->setObjectName(QString("Panel%1").arg(i + 1));
        panel->setFixedSize(32, 32);
        panel->setFlat(true);
        panel->setAutoFillBackground(true);
        // The swatch colour painted on the button is held apart from the Red, Green and Blue that
        // PanelClick applies.
        panel->setStyleSheet(QString("background-color: rgb(%1, %2, %3); border: 1px solid gray;")
                                 .arg(p.SwatchR)
                                 .arg(p.SwatchG)
                                 .arg(p.SwatchB));
        Panels[size_t(i)] = panel;
        presets->addWidget(panel);
        // The index is captured by value, so each button keeps its own: Panel1 sends 0 and Panel6
        // sends 5.
        connect(panel, &QPushButton::clicked, this, [this, i] { PanelClick(i); });
    }
    root->addLayout(presets);
    Label6 = new QLabel("To save the changed color, please use", this);
    Label7 = new QLabel("\"Save Current Preferences\" in Preferences Menu.", this);
    root->addWidget(Label6);
    root->addWidget(Label7);
    std::tie(Button1, Button2) = AddApplyCancelRow(this, root);

    NameControls({{Label1, "Label1"}, {Label2, "Label2"}, {Label3, "Label3"}, {Label4, "Label4"}, {Label5, "Label5"},
                  {Label6, "Label6"}, {Label7, "Label7"}, {ScrollBar1, "ScrollBar1"}, {ScrollBar2, "ScrollBar2"},
                  {ScrollBar3, "ScrollBar3"}, {Edit1, "Edit1"}, {Edit2, "Edit2"}, {Edit3, "Edit3"},
                  {Button1, "Button1"}, {Button2, "Button2"}});
    // The handlers write to the boxes, so the bars are connected once those exist.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm5::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm5::ScrollBar2Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &TForm5::ScrollBar3Change);
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm5::Button2Click);
}

TForm5* TForm5::Background1Click(const DisplaySettingHost& host, QWidget* owner) {
    TForm5* f = CreateOnce<TForm5>(host, owner, "Form5");
    // An open dialog gives null here and keeps its own copies, so Cancel still goes back to its
    // first opening.
    if (f == nullptr) return nullptr;
    Settings& s = host.ws.settings;
    // The copies come first, so "Cancel" puts back values that the bars would round.
    f->copies = TakeBackgroundCopies(s);
    const double* colours[3] = {&s.BG_Red, &s.BG_Green, &s.BG_Blue};
    QScrollBar* bars[3] = {f->ScrollBar1, f->ScrollBar2, f->ScrollBar3};
    QLineEdit* boxes[3] = {f->Edit1, f->Edit2, f->Edit3};
    for (int i = 0; i < 3; ++i) {
        // A bar that moves runs its handler, which writes the rounded value to this one setting;
        // the colours still to be read are untouched.
        bars[i]->setValue(BarPositionFor(*colours[i], 100, 0, 100));
        // A bar already at the wanted position sends no valueChanged, so its handler would leave
        // the box unfilled.
        boxes[i]->setText(QString::fromStdString(IntToStr(bars[i]->value())));
    }
    f->ShowAndDisableItem();
    return f;
}

void TForm5::ScrollBar1Change(int position) {
    Edit1->setText(QString::fromStdString(IntToStr(position)));
    ws().settings.BG_Red = BarValue(position, 100);
    Redraw();
}

void TForm5::ScrollBar2Change(int position) {
    Edit2->setText(QString::fromStdString(IntToStr(position)));
    ws().settings.BG_Green = BarValue(position, 100);
    Redraw();
}

void TForm5::ScrollBar3Change(int position) {
    Edit3->setText(QString::fromStdString(IntToStr(position)));
    ws().settings.BG_Blue = BarValue(position, 100);
    Redraw();
}

void TForm5::PanelClick(int index) {
    ApplyBackgroundPreset(ws().settings, index);
    Redraw();
    const BackgroundPreset& p = kBackgroundPresets[size_t(index)];
    // Bars that move run their handlers, which write the setting again and redraw. A bar already
    // in place does neither, so the preset is applied and drawn before this.
    ScrollBar1->setValue(BarPositionFor(p.Red, 100, 0, 100));
    ScrollBar2->setValue(BarPositionFor(p.Green, 100, 0, 100));
    ScrollBar3->setValue(BarPositionFor(p.Blue, 100, 0, 100));
}

void TForm5::Button1Click() { close(); }

void TForm5::Button2Click() {
    // The copies go straight to the settings and the bars stay where they are, since moving them
    // would write rounded values back.
    RestoreBackground(ws().settings, copies);
    SetMenuItemEnabled(true);
    Redraw();
    close();
}

}  // namespace vexel
