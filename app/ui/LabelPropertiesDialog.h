#pragma once
// "Label Properties" (Form56): colour, offset and size of the 3-D atom labels, live, and the
// range of atoms whose labels are shown.
#include <QWidget>

#include "app/LabelArrowProperties.h"
#include "app/ui/PropertiesDialogHooks.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vexel {

struct Workspace;

class TForm56 : public QWidget {
    Q_OBJECT
public:
    TForm56(Workspace& ws, PropertiesDialogHooks hooks, QWidget* owner);

    // LabelProperties1Click: the open dialog when there is one (raised), else a new one set
    // from the settings and the labels, shown modeless with its menu item disabled.
    static TForm56* LabelProperties1Click(Workspace& ws, PropertiesDialogHooks hooks, QWidget* owner);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr;
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr, *ScrollBar4 = nullptr,
               *ScrollBar5 = nullptr, *ScrollBar6 = nullptr, *ScrollBar7 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

    // The copies of the opening time.
    LabelPropertiesCopies Copies;

    void ScrollBar1Change() { BarChange(1); }
    void ScrollBar2Change() { BarChange(2); }
    void ScrollBar3Change() { BarChange(3); }
    void ScrollBar4Change() { BarChange(4); }
    void ScrollBar5Change() { BarChange(5); }
    void ScrollBar6Change() { BarChange(6); }
    void ScrollBar7Change() { BarChange(7); }
    void ComboBox1Change() { RangeChange(); }
    void ComboBox2Change() { RangeChange(); }
    void Button1Click();  // Apply
    void Button2Click();  // Cancel

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BarChange(int bar);
    void RangeChange();
    void Redraw();
    void Setup();

    Workspace& ws_;
    PropertiesDialogHooks hooks_;
    QScrollBar* bars_[kLabelBarCount] = {};
    QLineEdit* edits_[kLabelBarCount] = {};
};

}  // namespace vexel
