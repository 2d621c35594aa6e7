#pragma once
// State of the other parts of the program that loading and building a structure read or reset:
// the view's zoom, the edit state, the result sets of earlier calculations. Each group belongs
// to the part of the program that fills it and moves there when that part is built; until then
// it holds the least that the structure road needs.
#include <functional>
#include <string>
#include <vector>

#include "platform/StringList.h"

namespace vexel {

// What the structure road asks of the main window and its view. Every hook may be empty (tests,
// or a road run before the window exists); an empty hook does nothing.
struct ViewHooks {
    std::function<void()> FormPaint;                     // redraw the main view and the side windows
    std::function<void(const std::string&)> SetCaption;  // the main window's caption
    std::function<void()> CloseLSV;                      // close the local-structure viewers
};

struct SessionState {
    // ---- Main view ----
    double EyeZdiff = 0;      // zoom: the eye sits at z = 5 + EyeZdiff
    int ScrollBar1Position = 0;  // the zoom scroll bar, mirroring EyeZdiff

    // ---- Structure builder ----
    bool QuietBuild = false;
    bool SuppressBuildRepaint = false;
    bool LSV1Shown = false;
    int MissingBondsCompleted = 0;

    // ---- Editing ----
    bool EditModeOn = false;
    bool SafetyMode = false;
    double PivotX = 0, PivotY = 0, PivotZ = 0;
    double UndoPivotX = 0, UndoPivotY = 0, UndoPivotZ = 0;

    // ---- Added by the loading road (keep additions inside this block) ----

    // ---- Added by the structure builder (keep additions inside this block) ----

    // ---- Added by the residue templates and hydrogen bonds (keep additions inside this block) ----
};

}  // namespace vexel
