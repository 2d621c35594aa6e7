#pragma once
// "Apply Every Symmetry Operation One by One" (Form171): view along the axes, snaps onto planes
// and axes, the symmetry operations with their partner table, unique atoms and symmetrized file,
// and the outside symmetrizer's point group. It mirrors SymmetryToolState; the view state it
// hands to the main view (the axis lines, the orientation) is set here.
#include <QPointer>
#include <QWidget>

#include <functional>

#include "edit/Symmetrizer.h"
#include "edit/SymmetryTool.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableWidget;

namespace vexel {

struct Workspace;

struct SymmetryWindowContext {
    Workspace& ws;
    std::function<void(const std::function<void()>&)> RunStep;
};

class TForm171 : public QWidget {
    Q_OBJECT
public:
    explicit TForm171(SymmetryWindowContext context, QWidget* owner = nullptr);

    QRadioButton* RadioButton[6] = {};  // RadioButton1..6: X, Y, Z, -X, -Y, -Z axis
    QPushButton* SnapButton[6] = {};    // Button7..12
    QScrollBar* ScrollBar1 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
              *ComboBox5 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr,
                *Button6 = nullptr;
    QLabel *Label14 = nullptr, *Label4 = nullptr, *Label16 = nullptr;  // "C2(theta)", "Td", "σ(theta)"
    QTableWidget* StringGrid1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;

    void ComboBox2Change(int index);
    void ComboBox3Change(int index);
    void AngleChange(int index);  // ComboBox1 and ComboBox5
    void ComboBox4Change(int index);
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void ViewAlong(int button);  // 0..5
    void CloseFromCore();
    SymmetryToolState& State() { return state_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Run(const std::function<void(ModelContext&)>& step);
    void Mirror();
    void Paint();

    SymmetryWindowContext ctx_;
    SymmetryToolState state_;
    QWidget* content_ = nullptr;      // everything above the symmetrizer row
    QWidget* symmetrizer_ = nullptr;  // the row below the opening client area
    bool fromCore_ = false;
    bool running_ = false;
    double theta_ = 0;  // the angle of the two angle lists, radians
};

// TMainForm.OnebyOneforSymmetryElement1Click.
TForm171* OpenSymmetryOperationWindow(SymmetryWindowContext context, QWidget* owner);

}  // namespace vexel
