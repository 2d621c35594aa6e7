#pragma once
// "Spinning Rate" (Form10): the spin step of the idle-time motion.
#include "app/ui/DisplaySettingDialog.h"

class QLabel;
class QPushButton;

namespace vexel {

class TForm10 : public DisplaySettingDialog {
    Q_OBJECT
public:
    TForm10(const DisplaySettingHost& host, QWidget* owner);

    static TForm10* SpinningRate1Click(const DisplaySettingHost& host, QWidget* owner);

    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;  // Apply
    QPushButton* Button2 = nullptr;  // Cancel

    void ScrollBar1Change(int position);
    void Button1Click();
    void Button2Click();

    double tmpSpinRate = 0;
};

}  // namespace vexel
