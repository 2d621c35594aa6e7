/*
 * Builds three dialogs whose bars write straight into the workspace's settings and globals, so
 * that each move shows in the view at once. The constructors connect the bars before a value is
 * loaded, so the static opening methods first take copies of the settings; where they then move
 * bars to the current values, those moves run the same handlers as the user's. Apply therefore has
 * only to close the form, while Cancel puts the copies back and redraws. In the orbital and
 * isosurface forms the checked radio button decides which stored colour the three colour bars
 * write to.
 */
#include "app/ui/SurfaceColourDialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/Workspace.h"
#include "platform/Text.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

// Hands the two buttons back through the caller's members and returns the row without a parent;
// the caller's addLayout takes ownership of it.
QHBoxLayout* ApplyCancelRow(QWidget* parent, QPushButton*& apply, QPushButton*& cancel) {
    auto* row = new QHBoxLayout;
    apply = new QPushButton("Apply", parent);
    cancel = new QPushButton("Cancel", parent);
    row->addWidget(apply);
    row->addWidget(cancel);
    return row;
}

}  // namespace

// ---------------------------------------------------------------- Molecular Surface Properties

TForm15::TForm15(const DisplaySettingHost& host, QWidget* owner)
    : DisplaySettingDialog(host, "DotSurfaceProperties1", "Form15", "Molecular Surface Properties", true, false,
                           owner) {
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;
    const char* captions[5] = {"Red", "Green", "Blue", "Marble Radius", "Point Size"};
    // The arrays hold the addresses of the members, so the loop can fill each member as it builds
    // its row. The members are null until then, so the connects and NameControls have to follow
    // the loop.
    QScrollBar** bars[5] = {&ScrollBar1, &ScrollBar2, &ScrollBar3, &ScrollBar4, &ScrollBar5};
    QLineEdit** boxes[5] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
    for (int i = 0; i < 5; ++i) {
        *bars[i] = i < 4 ? MakeBar(0, 100, 0, 10) : MakeBar(0, 5, 0, 1);
        *boxes[i] = MakeBox();
        grid->addWidget(new QLabel(captions[i], this), i, 0);
        grid->addWidget(*bars[i], i, 1);
        grid->addWidget(*boxes[i], i, 2);
    }
    root->addLayout(grid);
    root->addLayout(ApplyCancelRow(this, Button1, Button2));
    // The three colour bars share one handler. The index is captured by value, since the loop
    // variable is gone when the signal comes.
    for (int i = 0; i < 3; ++i)
        connect(*bars[i], &QScrollBar::valueChanged, this, [this, i](int p) { ColourBarChange(i, p); });
    NameControls({{ScrollBar1, "ScrollBar1"}, {ScrollBar2, "ScrollBar2"}, {ScrollBar3, "ScrollBar3"},
                  {ScrollBar4, "ScrollBar4"}, {ScrollBar5, "ScrollBar5"}, {Edit1, "Edit1"}, {Edit2, "Edit2"},
                  {Edit3, "Edit3"}, {Edit4, "Edit4"}, {Edit5, "Edit5"}, {Button1, "Button1"}, {Button2, "Button2"}});
    connect(ScrollBar4, &QScrollBar::valueChanged, this, &TForm15::ScrollBar4Change);
    connect(ScrollBar5, &QScrollBar::valueChanged, this, &TForm15::ScrollBar5Change);
    connect(Button1, &QPushButton::clicked, this, &TForm15::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm15::Button2Click);
}

// Opens the form on the settings in force; the result is null when CreateOnce gives no form.
TForm15* TForm15::DotSurfaceProperties1Click(const DisplaySettingHost& host, QWidget* owner) {
    TForm15* f = CreateOnce<TForm15>(host, owner, "Form15");
    if (f == nullptr) return nullptr;
    Settings& s = host.ws.settings;
    // The copies come before a bar moves: the handlers are connected, so a setValue that changes a
    // position writes the bar's stepped value back into the settings. Copies taken later could
    // hold those stepped values, and Cancel would restore them instead of the exact ones.
    f->copies = TakeDotSurfaceCopies(s, host.ws.globals);
    QScrollBar* bars[3] = {f->ScrollBar1, f->ScrollBar2, f->ScrollBar3};
    QLineEdit* boxes[3] = {f->Edit1, f->Edit2, f->Edit3};
    for (int i = 0; i < 3; ++i) {
        bars[i]->setValue(BarPositionFor(s.Dot_Color[size_t(i)], 100, 0, 100));
        // A bar set to the position it already has sends no signal, so its handler would fill no
        // box; the text is written here for that case.
        boxes[i]->setText(Text(FloatToStr(BarValue(bars[i]->value(), 100))));
    }
    f->ScrollBar4->setValue(BarPositionFor(s.Dot_Ball, 100, 0, 100));
    f->Edit4->setText(Text(FloatToStr(BarValue(f->ScrollBar4->value(), 100))));
    f->ScrollBar5->setValue(BarPositionFor(host.ws.globals.DotPointSize, 1, 0, 5));
    f->Edit5->setText(Text(IntToStr(f->ScrollBar5->value())));
    f->ShowAndDisableItem();
    return f;
}

// The component is 0, 1 or 2 for red, green or blue. The fourth entry of the colour is left as it
// is.
void TForm15::ColourBarChange(int component, int position) {
    QLineEdit* boxes[3] = {Edit1, Edit2, Edit3};
    ws().settings.Dot_Color[size_t(component)] = float(BarValue(position, 100));
    boxes[component]->setText(Text(FloatToStr(BarValue(position, 100))));
    Redraw();
}

void TForm15::ScrollBar4Change(int position) {
    ws().settings.Dot_Ball = BarValue(position, 100);
    // The marbles are drawn with the global MarbleRadius, not with Dot_Ball, so both have to
    // change before the redraw.
    ws().globals.MarbleRadius = ws().settings.Dot_Ball;
    Edit4->setText(Text(FloatToStr(ws().settings.Dot_Ball)));
    Redraw();
}

void TForm15::ScrollBar5Change(int position) {
    // The position is the point size itself, with no scale: position 3 gives a DotPointSize of 3.
    ws().globals.DotPointSize = position;
    Edit5->setText(Text(IntToStr(position)));
    Redraw();
}

// The handlers stored the values as the bars moved, so nothing is left to write.
void TForm15::Button1Click() { close(); }

void TForm15::Button2Click() {
    // The settings go back before the redraw, so the view shows the old look again. The bars are
    // not moved back, as that would run the handlers and write to the settings once more.
    RestoreDotSurface(ws().settings, ws().globals, copies);
    SetMenuItemEnabled(true);
    Redraw();
    close();
}

// ---------------------------------------------------------------- Molecular Orbital Properties

TForm24::TForm24(const DisplaySettingHost& host, QWidget* owner)
    : DisplaySettingDialog(host, "MOProperties", "Form24", "Molecular Orbital Properties", true, false, owner) {
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    RadioButton1 = new QRadioButton("Positive Phase Color", this);
    RadioButton2 = new QRadioButton("Negative Phase Color", this);
    auto* radios = new QHBoxLayout;
    radios->addWidget(RadioButton1);
    radios->addWidget(RadioButton2);
    root->addLayout(radios);
    auto* grid = new QGridLayout;
    const char* captions[4] = {"Red", "Green", "Blue", "Marble Size"};
    QScrollBar** bars[4] = {&ScrollBar1, &ScrollBar2, &ScrollBar3, &ScrollBar4};
    QLineEdit** boxes[4] = {&Edit1, &Edit2, &Edit3, &Edit4};
    for (int i = 0; i < 4; ++i) {
        *bars[i] = MakeBar(0, 100, 0, i < 3 ? 10 : 1);
        *boxes[i] = MakeBox();
        grid->addWidget(new QLabel(captions[i], this), i, 0);
        grid->addWidget(*bars[i], i, 1);
        grid->addWidget(*boxes[i], i, 2);
    }
    root->addLayout(grid);
    root->addLayout(ApplyCancelRow(this, Button1, Button2));
    for (int i = 0; i < 3; ++i)
        connect(*bars[i], &QScrollBar::valueChanged, this, [this, i](int p) { ColourBarChange(i, p); });
    NameControls({{RadioButton1, "RadioButton1"}, {RadioButton2, "RadioButton2"}, {ScrollBar1, "ScrollBar1"},
                  {ScrollBar2, "ScrollBar2"}, {ScrollBar3, "ScrollBar3"}, {ScrollBar4, "ScrollBar4"},
                  {Edit1, "Edit1"}, {Edit2, "Edit2"}, {Edit3, "Edit3"}, {Edit4, "Edit4"}, {Button1, "Button1"},
                  {Button2, "Button2"}});
    connect(ScrollBar4, &QScrollBar::valueChanged, this, &TForm24::ScrollBar4Change);
    // Checking a radio button from code runs its click rule, as a click does.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        // A change of choice makes both buttons send toggled; only the one switched on may load
        // its colour.
        if (on) RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton2Click();
    });
    connect(Button1, &QPushButton::clicked, this, &TForm24::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm24::Button2Click);
}

TForm24* TForm24::MOPropertiesClick(const DisplaySettingHost& host, QWidget* owner) {
    TForm24* f = CreateOnce<TForm24>(host, owner, "Form24");
    if (f == nullptr) return nullptr;
    Settings& s = host.ws.settings;
    // Taken before ScrollBar4 is set, since its handler writes MODotSize.
    f->copies = TakeMOCopies(s);
    f->ShowPhase(s.PPhase_Color);  // no phase is chosen yet: the colours stay as they are
    f->ScrollBar4->setValue(BarPositionFor(s.MODotSize, 100, 0, 100));
    f->Edit4->setText(Text(FloatToStr(BarValue(f->ScrollBar4->value(), 100))));
    // Checked last, when the bars already stand at the positive colour. RadioButton1Click then
    // shows the same colour again, no colour bar moves, and PPhase_Color keeps its exact values.
    // Checked before the first ShowPhase, it would let the moving bars write stepped values into
    // it.
    f->RadioButton1->setChecked(true);
    f->ShowAndDisableItem();
    return f;
}

// Moves the colour bars to a colour and fills their boxes. A bar that moves runs ColourBarChange,
// so the radio buttons must already tell which phase the colour belongs to, or both be unchecked.
void TForm24::ShowPhase(const RGBA& colour) {
    const RGBA shown = colour;  // a moved bar may write into the colour itself
    QLineEdit* boxes[3] = {Edit1, Edit2, Edit3};
    const auto bars = ColourBars();
    for (int i = 0; i < 3; ++i) {
        bars[size_t(i)]->setValue(BarPositionFor(shown[size_t(i)], 100, 0, 100));
        boxes[i]->setText(Text(IntToStr(bars[size_t(i)]->value())));
    }
}

// The box shows the bar's position, not the scaled value: position 50 reads 50 here, while the
// other two dialogs show BarValue(50, 100). With neither button checked the box changes and the
// view is redrawn, but no colour is written; MOPropertiesClick relies on this while it first sets
// the bars.
void TForm24::ColourBarChange(int component, int position) {
    QLineEdit* boxes[3] = {Edit1, Edit2, Edit3};
    boxes[component]->setText(Text(IntToStr(position)));
    Settings& s = ws().settings;
    if (RadioButton1->isChecked())
        s.PPhase_Color[size_t(component)] = float(BarValue(position, 100));
    else if (RadioButton2->isChecked())
        s.NPhase_Color[size_t(component)] = float(BarValue(position, 100));
    Redraw();
}

void TForm24::ScrollBar4Change(int position) {
    Edit4->setText(Text(FloatToStr(BarValue(position, 100))));
    ws().settings.MODotSize = BarValue(position, 100);
    Redraw();
}

void TForm24::RadioButton1Click() {
    // The other button goes off before ShowPhase, because the bars' handler picks the colour to
    // write by the buttons.
    RadioButton2->setChecked(false);
    ShowPhase(ws().settings.PPhase_Color);
}

void TForm24::RadioButton2Click() {
    // Has to come before ShowPhase: ColourBarChange tests RadioButton1 first, so with that button
    // still checked the negative colour's values would be written into PPhase_Color.
    RadioButton1->setChecked(false);
    ShowPhase(ws().settings.NPhase_Color);
}

void TForm24::Button1Click() { close(); }

void TForm24::Button2Click() {
    // Both phase colours and the marble size go back, whichever phase is chosen now.
    RestoreMO(ws().settings, copies);
    SetMenuItemEnabled(true);
    Redraw();
    close();
}

// ---------------------------------------------------------------- Isosurface Properties

TForm26::TForm26(const DisplaySettingHost& host, QWidget* owner)
    : DisplaySettingDialog(host, "IsosurfaceProperties1", "Form26", "Isosurface Properties", false, false, owner) {
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    // Radio buttons with the same parent exclude each other by Qt's default, so the three form one
    // group although two of them sit in a row of their own. Chosen() counts on this.
    RadioButton1 = new QRadioButton("Electron Density", this);
    RadioButton2 = new QRadioButton("Positive", this);
    RadioButton3 = new QRadioButton("Negative ", this);
    root->addWidget(RadioButton1);
    root->addWidget(new QLabel("Electrostatic Potentials", this));
    auto* potentials = new QHBoxLayout;
    potentials->addWidget(RadioButton2);
    potentials->addWidget(RadioButton3);
    root->addLayout(potentials);
    auto* grid = new QGridLayout;
    const char* captions[3] = {"Red", "Green", "Blue"};
    QScrollBar** bars[3] = {&ScrollBar1, &ScrollBar2, &ScrollBar3};
    QLineEdit** boxes[3] = {&Edit1, &Edit2, &Edit3};
    for (int i = 0; i < 3; ++i) {
        *bars[i] = MakeBar(0, 100, 0, 10);
        *boxes[i] = MakeBox();
        grid->addWidget(new QLabel(captions[i], this), i, 0);
        grid->addWidget(*bars[i], i, 1);
        grid->addWidget(*boxes[i], i, 2);
        connect(*bars[i], &QScrollBar::valueChanged, this, [this, i](int p) { ColourBarChange(i, p); });
    }
    root->addLayout(grid);
    root->addLayout(ApplyCancelRow(this, Button1, Button2));
    NameControls({{RadioButton1, "RadioButton1"}, {RadioButton2, "RadioButton2"}, {RadioButton3, "RadioButton3"},
                  {ScrollBar1, "ScrollBar1"}, {ScrollBar2, "ScrollBar2"}, {ScrollBar3, "ScrollBar3"},
                  {Edit1, "Edit1"}, {Edit2, "Edit2"}, {Edit3, "Edit3"}, {Button1, "Button1"}, {Button2, "Button2"}});
    QRadioButton* radios[3] = {RadioButton1, RadioButton2, RadioButton3};
    for (int i = 0; i < 3; ++i)
        connect(radios[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) RadioButtonClick(i);
        });
    connect(Button1, &QPushButton::clicked, this, &TForm26::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm26::Button2Click);
}

TForm26* TForm26::IsosurfaceProperties1Click(const DisplaySettingHost& host, QWidget* owner) {
    TForm26* f = CreateOnce<TForm26>(host, owner, "Form26");
    if (f == nullptr) return nullptr;
    // No button is checked and no bar is set on opening, so the stored colours stay untouched
    // until the user picks one and its values are loaded.
    f->SavedIsoSurfaceColors = TakeIsoSurfaceCopies(host.ws.settings);
    f->ShowAndDisableItem();
    return f;
}

// The result is the index that IsoSurfaceColor and RadioButtonClick take: 0 for the electron
// density, 1 for the positive and 2 for the negative potential.
int TForm26::Chosen() const {
    return RadioButton1->isChecked() ? 0 : RadioButton2->isChecked() ? 1 : RadioButton3->isChecked() ? 2 : -1;
}

void TForm26::ColourBarChange(int component, int position) {
    QLineEdit* boxes[3] = {Edit1, Edit2, Edit3};
    boxes[component]->setText(Text(FloatToStr(BarValue(position, 100))));
    // The -1 of no choice must not reach IsoSurfaceColor as an index. The box still follows the
    // bar then, but no colour changes.
    if (const int which = Chosen(); which >= 0)
        IsoSurfaceColor(ws().settings, which)[size_t(component)] = float(BarValue(position, 100));
    Redraw();
}

// Qt switches the previous button off before the new one sends toggled, so Chosen() already equals
// which here. The bars moved below thus write back into the colour they were read from, not into
// the one chosen before.
void TForm26::RadioButtonClick(int which) {
    const RGBA shown = IsoSurfaceColor(ws().settings, which);
    QScrollBar* bars[3] = {ScrollBar1, ScrollBar2, ScrollBar3};
    QLineEdit* boxes[3] = {Edit1, Edit2, Edit3};
    for (int i = 0; i < 3; ++i) {
        bars[i]->setValue(BarPositionFor(shown[size_t(i)], 100, 0, 100));
        // Fills the box also where the bar already stood at the right position and so ran no
        // handler.
        boxes[i]->setText(Text(FloatToStr(BarValue(bars[i]->value(), 100))));
    }
}

void TForm26::Button1Click() { close(); }

void TForm26::Button2Click() {
    // The copies were taken for the form as a whole, so colours changed before a switch to another
    // button go back too.
    RestoreIsoSurface(ws().settings, SavedIsoSurfaceColors);
    SetMenuItemEnabled(true);
    Redraw();
    close();
}

}  // namespace vexel
