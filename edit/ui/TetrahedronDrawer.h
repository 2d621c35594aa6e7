#pragma once
// "Tetrahedron Drawer" (Form155): tetrahedra given by four atom numbers each, drawn by the main
// view as translucent solids with optional black edges, in the colour the bars set.
#include <QWidget>

#include <string>

#include "app/ViewToolRules.h"
#include "app/ui/ToolWindowContext.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace vexel {

class TForm155 : public QWidget {
    Q_OBJECT
public:
    explicit TForm155(ToolWindowContext context, QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QPushButton* Button1 = nullptr;  // "Set Tetrahedron Vertex"
    QTableWidget* StringGrid1 = nullptr;
    QPushButton* Button2 = nullptr;  // "Draw Tetrahedron"
    QPushButton* Button4 = nullptr;  // "Reset"
    QScrollBar* ScrollBar1 = nullptr;  // red
    QScrollBar* ScrollBar2 = nullptr;  // green
    QScrollBar* ScrollBar3 = nullptr;  // blue
    QScrollBar* ScrollBar4 = nullptr;  // transparency
    QScrollBar* ScrollBar5 = nullptr;  // edge width
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "Draw Edge"
    QCheckBox* CheckBox2 = nullptr;  // "Show Numeric Labels"

    // The grid's cell text at column c, row r ("" outside the grid).
    std::string Cell(int c, int r) const;

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void ScrollBar5Change();
    void CheckBox1Click();
    void CheckBox2Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ColourBarChange(QScrollBar* bar, QLineEdit* box, double& colour);
    void SetCell(int c, int r, const std::string& text);
    void Redraw();

    ToolWindowContext ctx_;
    bool closed_ = false;
};

}  // namespace vexel
