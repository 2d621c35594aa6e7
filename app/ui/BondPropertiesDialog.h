#pragma once
// "Bond Properties" (Form7): bond and hydrogen-bond colours, the bond radius, the hydrogen-bond
// line style and width (all live on the view), and the criteria by which bonds and hydrogen
// bonds are found. "Apply" and the close box keep the values, "Cancel" restores the copies of
// the opening time (the line style and width stay as set).
#include <QPointer>
#include <QWidget>

#include <array>

#include "app/AtomBondProperties.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vexel {

class TMainForm;

class TForm7 : public QWidget {
    Q_OBJECT
public:
    explicit TForm7(TMainForm& main);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr,
           *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr,
           *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr,
           *Label26 = nullptr, *Label27 = nullptr, *Label28 = nullptr;
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr, *ScrollBar4 = nullptr,
               *ScrollBar5 = nullptr, *ScrollBar6 = nullptr, *ScrollBar7 = nullptr, *ScrollBar8 = nullptr,
               *ScrollBar9 = nullptr, *ScrollBar10 = nullptr, *ScrollBar11 = nullptr, *ScrollBar12 = nullptr,
               *ScrollBar13 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
              *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "As Broken Line"
    QPushButton* Button1 = nullptr;  // Apply
    QPushButton* Button2 = nullptr;  // Cancel

    // The copies "Cancel" restores, taken by the launcher.
    BondPropertiesCopies Saved;

    // The bar and box of a ScrollBar number (1 to 13).
    QScrollBar* Bar(int n) const { return bars_.at(static_cast<size_t>(n)); }
    QLineEdit* Box(int n) const { return boxes_.at(static_cast<size_t>(n)); }

    // The launcher's step: every value on its bar and box, without writing anything back.
    void ShowValues();

    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void ScrollBar5Change();
    void ScrollBar6Change();
    void ScrollBar7Change();
    void ScrollBar8Change();
    void ScrollBar9Change();
    void ScrollBar10Change();
    void ScrollBar11Change();
    void ScrollBar12Change();
    void ScrollBar13Change();
    void CheckBox1Click();
    void Button1Click();
    void Button2Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void BarChange(int n);
    void ShowValue(const BondBar& bar);

    QPointer<TMainForm> main_;
    std::array<QScrollBar*, 14> bars_{};
    std::array<QLineEdit*, 14> boxes_{};
    // Set while the program puts a value on a control: showing a value writes nothing back.
    bool showing_ = false;
};

// TMainForm.BondProperties1Click: opens the dialog, or raises the open one.
void BondProperties1Click(TMainForm& main, QPointer<TForm7>& Form7);

}  // namespace vexel
