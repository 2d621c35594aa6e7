#pragma once
// "Arrow Properties" (Form35): colours and dimensions of the arrow shaft and head, and the
// magnifying factor of the dipole-moment arrow, live.
#include <QWidget>

#include "app/LabelArrowProperties.h"
#include "app/ui/PropertiesDialogHooks.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vexel {

struct Workspace;

class TForm35 : public QWidget {
    Q_OBJECT
public:
    TForm35(Workspace& ws, PropertiesDialogHooks hooks, QWidget* owner);

    // ArrowProperties1Click: the open dialog when there is one (raised), else a new one with
    // the copies taken and its bars set, shown modeless with its menu item disabled.
    static TForm35* ArrowProperties1Click(Workspace& ws, PropertiesDialogHooks hooks, QWidget* owner);

    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr;
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr, *ScrollBar4 = nullptr,
               *ScrollBar5 = nullptr, *ScrollBar6 = nullptr, *ScrollBar7 = nullptr, *ScrollBar8 = nullptr,
               *ScrollBar9 = nullptr, *ScrollBar10 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

    // The copies of the opening time (SavedArrow_Color ... SavedDipoleMagnifyingFactor).
    ArrowPropertiesCopies Copies;

    // ScrollBar1Change to ScrollBar10Change.
    void ScrollBarChange(int bar);
    void Button1Click();  // Apply
    void Button2Click();  // Cancel

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Setup();
    void Redraw();

    Workspace& ws_;
    PropertiesDialogHooks hooks_;
    QScrollBar* bars_[kArrowBarCount] = {};
    QLineEdit* edits_[kArrowBarCount] = {};
};

}  // namespace vexel
