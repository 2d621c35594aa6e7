/*
 * Lets the user mix one chart colour from red, green and blue sliders. Open loads the colour named
 * by a code into the sliders and remembers the code, and Mixed keeps the numbers and the sample
 * panel in step with them. Button1Click writes the mix to the shared colour set of the workspace
 * and Button2Click has that set restored; both then call the changed callback, so the owner can
 * respond to the new colours.
 */
#include "fmo/ui/ColumnChartColorDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "app/Workspace.h"
#include "fmo/FmoChartColors.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {

TForm117::TForm117(Workspace& ws, std::function<void()> changed, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ws_(ws), changed_(std::move(changed)) {
    setObjectName("Form117");
    setWindowTitle("Column Chart Color");
    // White, in the Arial its controls are laid out for (9 points, 12 pixels at 96 dpi).
    WhiteArialForm(this, 12);
    setFixedSize(232, 211);
    move(115, 478);
    QFont bold = font();
    bold.setBold(true);
    Label1 = Place(new QLabel(this), "Label1", 38, 3, 190, 16);
    Label1->setFont(bold);
    Panel1 = Place(new QWidget(this), "Panel1", 36, 21, 156, 41);
    // Needed for the panel to paint the Window colour that Mixed puts in its palette.
    Panel1->setAutoFillBackground(true);
    const char* names[] = {"R", "G", "B"};
    const char* colors[] = {"red", "green", "blue"};
    // Addresses of the members, so that the loop below fills ScrollBar1 to 3 and Label5 to 7
    // themselves.
    QScrollBar** bars[] = {&ScrollBar1, &ScrollBar2, &ScrollBar3};
    QLabel** values[] = {&Label5, &Label6, &Label7};
    const int tops[] = {69, 93, 116};
    for (int k = 0; k < 3; ++k) {
        auto* l = Place(new QLabel(names[k], this), ("Label" + std::to_string(k + 2)).c_str(), 17, tops[k] + 1, 20, 16);
        l->setFont(bold);
        l->setStyleSheet(QString("color: %1").arg(colors[k]));
        *bars[k] = Place(new QScrollBar(Qt::Horizontal, this), ("ScrollBar" + std::to_string(k + 1)).c_str(), 44,
                         tops[k], 121, 17);
        (*bars[k])->setRange(0, 255);
        *values[k] = Place(new QLabel("0", this), ("Label" + std::to_string(k + 5)).c_str(), 175, tops[k] + 1, 40, 16);
        // Any slider refreshes all three numbers and the sample.
        connect(*bars[k], &QScrollBar::valueChanged, this, [this] { Mixed(); });
    }
    Button1 = Place(new QPushButton("Temporarily Apply", this), "Button1", 24, 150, 118, 25);
    Button2 = Place(new QPushButton("Cancel", this), "Button2", 152, 150, 55, 25);
    CheckBox1 = Place(new QCheckBox("Save to FMOColumnChart.ini", this), "CheckBox1", 24, 183, 184, 17);
    CheckBox1->setStyleSheet("background-color: yellow");
    connect(CheckBox1, &QCheckBox::toggled, this,
            [this](bool on) { Button1->setText(on ? "Apply and Save" : "Temporarily Apply"); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TForm117::Mixed() {
    Label5->setText(QString::number(ScrollBar1->value()));
    Label6->setText(QString::number(ScrollBar2->value()));
    Label7->setText(QString::number(ScrollBar3->value()));
    QPalette p = Panel1->palette();
    p.setColor(QPalette::Window, QColor(ScrollBar1->value(), ScrollBar2->value(), ScrollBar3->value()));
    Panel1->setPalette(p);
}

void TForm117::Open(const std::string& caption, const std::string& label, const std::string& code) {
    setWindowTitle(QString::fromStdString(caption));
    Label1->setText(QString::fromStdString(label));
    const int* c = ColorOfCode(ws_.fmoChartColors, code);
    // A code without a colour opens as black.
    const int value = c ? *c : 0;
    ScrollBar1->setValue(value & 255);
    // Red is the low byte, then green, then blue, and the shift binds before the mask. A value of
    // 0x0080FF gives red 255, green 128 and blue 0.
    ScrollBar2->setValue(value >> 8 & 255);
    ScrollBar3->setValue(value >> 16 & 255);
    // A slider signals only when its value changes, so this call covers a colour equal to the one
    // already set.
    Mixed();
    curr = code;
    show();
    raise();
}

void TForm117::Button1Click() {
    const int value = TColorOf(ScrollBar1->value(), ScrollBar2->value(), ScrollBar3->value());
    // The set is changed before the callback runs, so a redraw made there sees the new colour. For
    // a code without a colour nothing is stored, yet the callback still runs.
    if (int* c = ColorOfCode(ws_.fmoChartColors, curr)) *c = value;
    // Saving writes the whole colour set, when there is an ini file, and closes the window.
    // Without saving, the window stays open for further tries and the colour lives only in memory.
    if (CheckBox1->isChecked()) {
        if (ws_.ini.FMOColumnChartIni) SaveFmoChartColors(*ws_.ini.FMOColumnChartIni, ws_.fmoChartColors, ws_.log);
        hide();
    }
    if (changed_) changed_();
}

void TForm117::Button2Click() {
    // The call gets the whole set, not just the colour of curr, so it can also undo colours
    // applied earlier under other codes.
    RestoreFmoChartColors(ws_.fmoChartColors);
    hide();
    if (changed_) changed_();
}

}  // namespace vexel
