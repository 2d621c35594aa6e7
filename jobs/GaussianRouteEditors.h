#pragma once
// The two helpers of the "Gaussian Input" window, without their widgets: the route presets
// ("User-defined Gaussian Route Sections", TForm58), which put one of the thirty preset route
// lines into the route section, and the multi-step editor ("Additional Keywords / Multi-Step
// Jobs Editor", TForm59), which assembles the text written after the molecule. Both belong to
// the "Gaussian Input" window; while the editor is open, a chosen preset goes into the editor.
#include <string>
#include <vector>

#include "platform/ControlModel.h"
#include "settings/Settings.h"

namespace vexel {

class GaussianInputForm;

// CustomRoute1 ... CustomRoute30 in order.
std::vector<std::string> CustomRoutes(const Settings& settings);

class RoutePresetsForm {
public:
    RoutePresetsForm(GaussianInputForm& owner, const Settings& settings);
    RoutePresetsForm(const RoutePresetsForm&) = delete;
    RoutePresetsForm& operator=(const RoutePresetsForm&) = delete;

    void RadioGroup1Click();  // a preset chosen
    void Button1Click();      // Add " Geom=Check Guess=Read "
    void FormClose();         // hides; "Custom Route" enabled again

    GaussianInputForm& owner;
    ControlModel Controls;
    bool Shown = true;
    static constexpr const char* kCaption = "User-defined Gaussian Route Sections";
};

class MultiStepEditorForm {
public:
    // The form content (an empty line and "--Link1--") followed by the text applied last.
    explicit MultiStepEditorForm(GaussianInputForm& owner);
    MultiStepEditorForm(const MultiStepEditorForm&) = delete;
    MultiStepEditorForm& operator=(const MultiStepEditorForm&) = delete;

    void Button1Click();  // Add "--Link1--"
    void Button2Click();  // Add "% commands": the Link 0 lines of the "Gaussian Input" window
    void Button3Click();  // "Delete the last line"
    void Button4Click();  // Add "Title Section, Charge, and Multiplicity"
    void Button5Click();  // "Apply": the memo becomes AdditionalKeywords
    void Memo1Change();   // any change of the memo enables "Apply"
    void FormClose();     // hides; "Additional Keywords" enabled again

    // Appends lines to the memo (a change of the memo).
    void AddLines(const std::vector<std::string>& lines);

    GaussianInputForm& owner;
    ControlModel Controls;
    bool Shown = true;
    static constexpr const char* kCaption = "Additional Keywords / Multi-Step Jobs Editor";
};

}  // namespace vexel
