/*
 * Lets the user set ten levels of one family by slider or by text, mirror them between the signs,
 * and save the table. The values live in the editor and in the workspace's level table, not in the
 * widgets. A handler passes the input to the core together with the slot chosen at that moment,
 * then calls Sync to show the outcome and changed_ to tell the owner. Sync moves the sliders
 * itself, so it raises a flag that keeps the slider handler from taking this for user input.
 */
#include "fmo/ui/LevelsEditorWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include "app/Workspace.h"
#include "app/ui/ToolWindowPlacer.h"
#include "platform/ui/FormPlacement.h"
#include "settings/ExceptionReport.h"

namespace vexel {

TForm126::TForm126(Workspace& ws, LevelsEditor& editor, LevelsEditorFamily family, std::function<int()> slot,
                   std::function<void()> changed, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ws_(ws), editor_(editor), family_(std::move(family)), slot_(std::move(slot)), changed_(std::move(changed)) {
    setObjectName(QString::fromStdString(family_.Section));
    setWindowTitle(QString::fromStdString(family_.Caption));
    WhiteArialForm(this, 12);
    setFixedSize(373, 365);
    Build();
    // Where the table's file placed it, then where the window stood when it last went.
    const FmoLevelTable& t = ws_.fmoLevels;
    int top = family_.Family == LevelsFamily::Pieda ? t.Form126_Top : family_.Family == LevelsFamily::Partition ? t.Form161_Top : t.Form177_Top;
    int left = family_.Family == LevelsFamily::Pieda ? t.Form126_Left : family_.Family == LevelsFamily::Partition ? t.Form161_Left : t.Form177_Left;
    // With a WinPos file the table's place is not used at all: a missing key gives 430 or 378, not
    // the value chosen above.
    if (const TIniFile* winPos = ws_.ini.WinPosIni.get()) {
        top = winPos->ReadInteger(family_.Section, family_.TopKey, 430);
        left = winPos->ReadInteger(family_.Section, family_.LeftKey, 378);
    }
    move(left, top);
    Sync();
}

TForm126::~TForm126() {
    // A family writes its place either here or on each close, as PositionOnClose says. The
    // workspace must therefore still exist when the window is destroyed.
    if (!family_.PositionOnClose) WritePosition();
}

void TForm126::WritePosition() {
    if (!ws_.ini.WinPosIni) return;
    const QRect frame = FramePlace(this);
    ws_.ini.WinPosIni->WriteInteger(family_.Section, family_.TopKey, frame.y());
    ws_.ini.WinPosIni->WriteInteger(family_.Section, family_.LeftKey, frame.x());
}

void TForm126::Build() {
    Label11 = Place(new QLabel(this), "Label11", 10, 4, 350, 20);
    Label11->setStyleSheet("font-weight: bold; font-style: italic");
    // Limits only the characters, not their order: "1-.2" can be typed, and EnterLevel decides
    // whether the text is a number.
    auto* validator = new QRegularExpressionValidator(QRegularExpression("[0-9.\\-]*"), this);
    for (int k = 0; k < 10; ++k) {
        // Rows are 24 apart, with 26 more from the sixth on: k = 4 gives 124 and k = 5 gives 174,
        // which leaves room for "Symmetrize" at 150.
        const int y = 28 + k * 24 + (k >= 5 ? 26 : 0);
        const std::string n = std::to_string(k + 1);
        Label[static_cast<size_t>(k)] = Place(new QLabel(this), ("Label" + n).c_str(), 8, y + 2, 70, 16);
        QScrollBar* bar = Place(new QScrollBar(Qt::Horizontal, this), ("ScrollBar" + n).c_str(), 80, y, 230, 17);
        bar->setRange(0, kSliderMax);
        bar->setSingleStep(1);
        bar->setPageStep(100);
        ScrollBar[static_cast<size_t>(k)] = bar;
        QLineEdit* edit = Place(new QLineEdit(this), ("Edit" + n).c_str(), 314, y - 3, 55, 22);
        edit->setValidator(validator);
        Edit[static_cast<size_t>(k)] = edit;
        // The handlers and the core count rows from 1, the arrays from 0.
        const int row = k + 1;
        connect(bar, &QScrollBar::valueChanged, this, [this, row](int p) { ScrollBarChange(row, p); });
        // textEdited comes from typing only, not from setText, so Sync cannot trigger it. The text
        // is stored at each keystroke, but a level changes only on Enter.
        connect(edit, &QLineEdit::textEdited, this,
                [this, k](const QString& t) { editor_.Text[static_cast<size_t>(k)] = t.toStdString(); });
        connect(edit, &QLineEdit::returnPressed, this, [this, row] { EditEnter(row); });
    }
    Button2 = Place(new QPushButton("Symmetrize", this), "Button2", 80, 150, 90, 22);
    CheckBox1 = Place(new QCheckBox("with respect to positive values", this), "CheckBox1", 176, 152, 195, 18);
    // Set before the signal is connected, so it does not reach the editor; the Sync at the end of
    // the constructor shows the editor's own value.
    CheckBox1->setChecked(true);
    Button1 = Place(new QPushButton("Save As FMO2DMap.ini", this), "Button1", 80, 302, 180, 24);
    Label12 = PlacedLabel(this, "Label12", "Comment : ", 8, 337, 70);
    Edit11 = Place(new QLineEdit("My predefined levels #1 ", this), "Edit11", 78, 334, 290, 22);
    connect(Edit11, &QLineEdit::textEdited, this,
            [this](const QString& t) { ws_.fmoLevels.Comment_Levels = t.toLatin1().toStdString(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) { editor_.PositiveSource = on; });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TForm126::Sync() {
    syncing_ = true;
    for (size_t k = 0; k < 10; ++k) {
        ScrollBar[k]->setValue(editor_.Position[k]);
        // Writing only a text that differs keeps the cursor where it is, as setText would move it
        // to the end.
        if (Edit[k]->text().toStdString() != editor_.Text[k]) Edit[k]->setText(QString::fromLatin1(editor_.Text[k].c_str()));
        Label[k]->setText(QString::fromLatin1(editor_.RowCaption[k].c_str()));
        ScrollBar[k]->setEnabled(editor_.Enabled);
        Edit[k]->setEnabled(editor_.Enabled);
    }
    Label11->setText(QString::fromLatin1(editor_.Caption.c_str()));
    Button1->setEnabled(editor_.Enabled);
    Button2->setEnabled(editor_.SymmetrizeEnabled);
    CheckBox1->setEnabled(editor_.SymmetrizeEnabled);
    CheckBox1->setChecked(editor_.PositiveSource);
    // Left alone while the user is typing in it, for the same reason.
    if (!Edit11->hasFocus()) Edit11->setText(QString::fromLatin1(ws_.fmoLevels.Comment_Levels.c_str()));
    syncing_ = false;
}

void TForm126::ScrollBarChange(int row, int position) {
    // setValue emits valueChanged during Sync; without this return each mirrored slider would run
    // the rule again.
    if (syncing_) return;
    // The rule settles the row at once; the window then shows where it ended.
    MoveSlider(editor_, ws_.fmoLevels, slot_(), row, position);
    Sync();
    changed_();
}

void TForm126::EditEnter(int row) {
    // All ten texts are taken over, not just the entered row. If the conversion fails, the early
    // return skips Sync, so the faulty text stays in its box.
    for (size_t k = 0; k < 10; ++k) editor_.Text[k] = Edit[k]->text().toStdString();
    std::string error;
    if (!EnterLevel(editor_, ws_.fmoLevels, slot_(), row, &error)) {
        // A text that is no number changes nothing; it goes to the exception handler, as every
        // failed conversion of the program does.
        ReportException(error, ws_.settings, ws_.log, *ws_.prompts);
        return;
    }
    Sync();
    changed_();
}

void TForm126::Button1Click() {
    const QRect frame = FramePlace(this);
    // Saves this family's levels along with the window's present top and left; without a file the
    // button does nothing.
    if (ws_.ini.FMO2DMapIni) SaveLevelTable(*ws_.ini.FMO2DMapIni, family_.Family, frame.y(), frame.x(), ws_.fmoLevels, ws_.log);
}

void TForm126::Button2Click() {
    // CheckBox1 has already put the chosen side into the editor, so it is not passed here.
    Symmetrize(editor_, ws_.fmoLevels, slot_());
    Sync();
    changed_();
}

void TForm126::closeEvent(QCloseEvent* event) {
    // Hidden, never freed: the chart and the map go on calling it.
    if (family_.PositionOnClose) WritePosition();
    event->ignore();
    hide();
}

}  // namespace vexel
