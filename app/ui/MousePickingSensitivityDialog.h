#pragma once
// "Mouse Picking Sensitivity" (Form151): the size of the picking region, saved to "Vexel.ini".
#include "app/ui/DisplaySettingDialog.h"

class QLabel;
class QPushButton;

namespace vexel {

class TForm151 : public DisplaySettingDialog {
    Q_OBJECT
public:
    TForm151(const DisplaySettingHost& host, QWidget* owner);  // FormCreate: copies and fills itself

    static TForm151* MousePickingSensitivity1Click(const DisplaySettingHost& host, QWidget* owner);

    QLabel* Label1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;  // Apply and Save to Vexel.ini
    QPushButton* Button2 = nullptr;  // Cancel

    void ScrollBar1Change(int position);
    void Button1Click();
    void Button2Click();

    double tmpMousePickSize = 0;

protected:
    void FormClose() override;
};

}  // namespace vexel
