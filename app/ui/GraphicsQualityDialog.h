#pragma once
// "Graphics Quality" (Form11): slices and stacks of spheres and cylinders for the ball-and-stick
// and the CPK models, and the line smoothing of the wire models.
#include "app/DisplaySettingDialogs.h"
#include "app/ui/DisplaySettingDialog.h"
#include "app/ui/GraphicsQualityHook.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace vexel {

class TForm11 : public DisplaySettingDialog {
    Q_OBJECT
public:
    TForm11(const DisplaySettingHost& host, QWidget* owner);  // FormCreate

    static TForm11* GraphicsQuality21Click(const DisplaySettingHost& host, QWidget* owner);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;  // ball and stick
    QLineEdit* Edit1 = nullptr;
    QScrollBar* ScrollBar2 = nullptr;  // CPK
    QLineEdit* Edit2 = nullptr;
    QLabel *StaticText1 = nullptr, *StaticText2 = nullptr, *StaticText3 = nullptr, *StaticText4 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr;  // Apply
    QPushButton* Button2 = nullptr;  // Cancel

    void ScrollBar1Change(int position);
    void ScrollBar2Change(int position);
    void CheckBox1Click(bool checked);
    void Button1Click();
    void Button2Click();

    // Which pair of controls is enabled (the display-model commands call this while it is open).
    void EnableControls(GraphicsQualityControls enabled);

    GraphicsQualityCopies copies;  // tmpDivBS, tmpDivCPK (and their stacks)

private:
    bool CPKChecked() const;
};

}  // namespace vexel
