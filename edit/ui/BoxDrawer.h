#pragma once
// "Box Drawer" (Form165): a box placed and sized with six bars, drawn in the main view while the
// window is open, and saved as a small PDB file of its eight corners.
#include <QWidget>

#include "app/ui/ToolWindowContext.h"

class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vexel {

class TForm165 : public QWidget {
    Q_OBJECT
public:
    explicit TForm165(ToolWindowContext context, QWidget* parent = nullptr);

    QScrollBar* ScrollBar1 = nullptr;  // centre X
    QScrollBar* ScrollBar2 = nullptr;  // centre Y
    QScrollBar* ScrollBar3 = nullptr;  // centre Z
    QScrollBar* ScrollBar4 = nullptr;  // edge X
    QScrollBar* ScrollBar5 = nullptr;  // edge Y
    QScrollBar* ScrollBar6 = nullptr;  // edge Z
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QPushButton* Button1 = nullptr;  // "Save the Box as PDB file"

    double hX = 0, hY = 0, hZ = 0;

    void FormCreate();
    void CalcVert();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void ScrollBar5Change();
    void ScrollBar6Change();
    void Button1Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CentreBarChange(QScrollBar* bar, QLineEdit* box, double& centre);
    void EdgeBarChange(QScrollBar* bar, QLineEdit* box, double& size, double& half);

    ToolWindowContext ctx_;
    bool closed_ = false;
};

}  // namespace vexel
