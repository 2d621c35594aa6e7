#pragma once
// "Background Color" (Form5): the clear colour of the main view, with six preset panels.
#include <array>

#include "app/DisplaySettingDialogs.h"
#include "app/ui/DisplaySettingDialog.h"

class QLabel;
class QPushButton;

namespace vexel {

class TForm5 : public DisplaySettingDialog {
    Q_OBJECT
public:
    TForm5(const DisplaySettingHost& host, QWidget* owner);  // FormCreate

    // The launcher: raises an open dialog, else opens a new one. Returns the new dialog or null.
    static TForm5* Background1Click(const DisplaySettingHost& host, QWidget* owner);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr;
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    std::array<QPushButton*, 6> Panels{};  // Panel1 to Panel6
    QPushButton* Button1 = nullptr;        // Apply
    QPushButton* Button2 = nullptr;        // Cancel

    void ScrollBar1Change(int position);
    void ScrollBar2Change(int position);
    void ScrollBar3Change(int position);
    void PanelClick(int index);  // Panel1Click .. Panel6Click: index 0 .. 5
    void Button1Click();
    void Button2Click();

    BackgroundCopies copies;  // tmpBG_Red, tmpBG_Green, tmpBG_Blue
};

}  // namespace vexel
