#pragma once
// "OpenGL Lights" (Form152): the five lights of the main view, light 0's colours, the
// attenuations, the material shininess, the field of view and the eye distance, sent to the main
// view's OpenGL context while the bars move.
#include <array>

#include "app/DisplaySettingDialogs.h"
#include "app/ui/DisplaySettingDialog.h"

class QLabel;
class QPushButton;

namespace vexel {

class TForm152 : public DisplaySettingDialog {
    Q_OBJECT
public:
    TForm152(const DisplaySettingHost& host, QWidget* owner);  // FormCreate: copies and fills itself

    static TForm152* OpenGL1Click(const DisplaySettingHost& host, QWidget* owner);

    // ScrollBar1 .. ScrollBar40 and Edit1 .. Edit40 by their numbers (index 0 unused).
    std::array<QScrollBar*, 41> ScrollBar{};
    std::array<QLineEdit*, 41> Edit{};
    // Label45 .. Label49: "Constant Attenuation" of lights 0 to 4.
    std::array<QLabel*, 5> AttenuationLabel{};
    QPushButton* Button1 = nullptr;  // Cancel
    QPushButton* Button2 = nullptr;  // Apply

    // ScrollBar1Change .. ScrollBar40Change.
    void ScrollBarChange(const LightBar& bar, int position);
    void Button1Click();
    void Button2Click();

    LightsCopies copies;

private:
    void BuildControls();
    void EnableAttenuationControls(int light, bool enabled);
    // OpenGL calls on the main view's context, made current only around them; false when the
    // view has no context yet (it then takes the settings when it creates one).
    bool SendProperty(const LightBar& bar);
    bool SendAll();
};

}  // namespace vexel
