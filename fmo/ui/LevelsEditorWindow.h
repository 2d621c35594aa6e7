#pragma once
// "Predefined Levels Editor for FMO 2D Map" (Form126), one window class for the levels editors
// of every family, configured by its family: ten rows of a slider and an edit box, "Symmetrize"
// and "Save As FMO2DMap.ini". The state and rules are the core's LevelsEditor; the window only
// mirrors it, so a corrected slider is set once, without running its handler again.
#include <QWidget>

#include <array>
#include <functional>
#include <string>

#include "fmo/FmoLevelTable.h"
#include "fmo/LevelsEditor.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vexel {

struct Workspace;

// What tells the editors of the families apart.
struct LevelsEditorFamily {
    LevelsFamily Family = LevelsFamily::Pieda;
    std::string Caption = "Predefined Levels Editor for FMO 2D Map";
    std::string Section = "Form126", TopKey = "F126_T", LeftKey = "F126_L";  // "WinPos.ini"
    bool PositionOnClose = false;  // the PA and FA editors keep their place when closed
};

class TForm126 : public QWidget {
    Q_OBJECT
public:
    // editor: the family's state; slot: the level slot its family's boxes choose now (-1:
    // none); changed: after every change of a level or slider (the family's maps repaint).
    TForm126(Workspace& ws, LevelsEditor& editor, LevelsEditorFamily family, std::function<int()> slot,
             std::function<void()> changed, QWidget* owner);
    ~TForm126() override;

    void Sync();  // mirrors the editor's rows into the controls

    std::array<QScrollBar*, 10> ScrollBar{};
    std::array<QLineEdit*, 10> Edit{};
    std::array<QLabel*, 10> Label{};
    QLabel *Label11 = nullptr, *Label12 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;

    void ScrollBarChange(int row, int position);  // row 1 .. 10
    void EditEnter(int row);
    void Button1Click();  // "Save As FMO2DMap.ini"
    void Button2Click();  // "Symmetrize"

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    void Build();
    void WritePosition();
    Workspace& ws_;
    LevelsEditor& editor_;
    LevelsEditorFamily family_;
    std::function<int()> slot_;
    std::function<void()> changed_;
    bool syncing_ = false;
};

}  // namespace vexel
