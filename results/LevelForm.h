#pragma once
// The orbital level window (alpha TForm40, beta TForm88) without its widgets: the controls, the
// handlers of the sliders, check boxes and range boxes, the four readers behind "Load Gaussian"
// and "Load GAMESS", and "Save As PS". The two windows differ only by their variant record.
#include <functional>
#include <string>
#include <vector>

#include "platform/ControlModel.h"
#include "platform/PixelDrawing.h"
#include "results/LevelDiagram.h"
#include "results/LevelReaders.h"
#include "results/LevelTable.h"
#include "results/ResultsContext.h"

namespace vexel {

struct Settings;

struct LevelVariant {
    LevelSpin Spin;
    const char* FormName;    // "Form40", "Form88"
    const char* Caption;     // "Alpha MO Levels"
    int Background;          // 0xRRGGBB of the window
    const char* Label7;      // "Alpha"
    int Label7Color;
    int Label7Left;
    int Left, Top;           // first place on the screen
    const char* MenuItem;    // the main-menu item that opens it
};
const LevelVariant& AlphaLevelVariant();
const LevelVariant& BetaLevelVariant();

struct LevelFormEnv {
    std::function<ResultsContext()> Context;
    const Settings& settings;
    // The main window's readers that a successful load ends in (TMainForm.LoadGaussian and
    // TMainForm.LoadGAMESS with the window layer's steps); empty: the core readers alone.
    std::function<void()> LoadGaussian = {}, LoadGAMESS = {};
    std::function<void()> Repaint = {};                    // the paint box
    std::function<void(const std::string&)> Report = {};   // the application's exception handler
};

class LevelForm {
public:
    LevelForm(const LevelVariant& variant, LevelFormEnv env);
    LevelForm(const LevelForm&) = delete;
    LevelForm& operator=(const LevelForm&) = delete;

    void Button1Click();  // "Load Gaussian"
    void Button3Click();  // "Load GAMESS"
    void Button4Click();  // "Save As PS"
    void MakeLevelDiagram();
    PixelDrawing PaintBox1Paint() const;

    // The variant's level list.
    const std::vector<double>& Levels() const;

    const LevelVariant& variant;
    LevelFormEnv env;
    ControlModel Controls;
    LevelDiagram Diagram;
    std::string Edit2Hint;  // "HOMO: #" and the HOMO's number after a load
    // The range texts in force: the items or the numbers last applied. The page is labelled
    // with these, never with a text the box refused.
    std::string BottomText = "-1.0", TopText = "1.0";

private:
    std::vector<double>& LevelList();
    void Repaint();
    void Report(const std::string& message);
    // A range the window cannot draw, said in a message box.
    void Refuse(const std::string& message);
    void PresentLevels(LevelLoad load);
    // The open dialog of a reader and its first checks: the existing file chosen, shown in
    // Edit3 and Label4; "" (DialogDirChanged set) after Cancel or for a missing file.
    struct OutputChoice {
        std::string Title, InitialDir;
        int FilterIndex;  // the entry of the shared open dialog's list
        std::string VerboseLine, MissingLine, Label4;
    };
    std::string ChooseOutput(ModelContext& ctx, const OutputChoice& choice);
    // A range box's change: the new bound, refused with a message when it is no finite number
    // or equals the other bound (an infinite scale).
    void RangeChanged(bool bottom);
};

}  // namespace vexel
