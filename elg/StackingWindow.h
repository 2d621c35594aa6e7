#pragma once
// The two stacked-model windows without their widgets: "Make Model by Unit Stacking" (TForm170)
// and "Clip Unit Structure out of Polymer and Make Model by Unit Stacking" (TForm169), their
// controls in control models and the commands behind their buttons.
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "elg/StackedModel.h"
#include "elg/UnitStacking.h"
#include "model/Molecule.h"
#include "platform/ControlModel.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "settings/MenuState.h"
#include "settings/Settings.h"

namespace vexel {

// What both windows read or set besides their own controls.
struct StackingEnv {
    const Molecule& mol;
    const Settings& settings;  // NearMissLength
    MenuState& menu;           // Verbose1, ModelStacking1, MakeModelbyUnitStacking1
    Log& log;
    Prompts& prompts;
    std::function<void()> Paint = {};
    // The main view's numeric labels and their menu item; may be null.
    bool* ShowAtomNumber = nullptr;
    MenuItemState* ShowAtomNumber1 = nullptr;
};

// The main view's numeric labels on (a window opens) or off (it closes).
void SetNumericLabels(StackingEnv& env, bool on);
// A list control of these items with the item `index` chosen (-1: none).
ControlState ListControl(std::vector<std::string> items, int index = -1);

// ---- Make Model by Unit Stacking ----

class StackingWindow {
public:
    // FormCreate: the controls in their design state, the rules bound, the numeric labels on.
    StackingWindow(StackingEnv env, UnitStackingStores& stores);
    StackingWindow(const StackingWindow&) = delete;
    StackingWindow& operator=(const StackingWindow&) = delete;

    StackingEnv env;
    UnitStackingStores& stores;
    ControlModel Controls;
    std::string Caption = "Make Model by Unit Stacking";
    // StringGrid1 rows 1 .. : column 0 (the part) and column 1 (the unit number), as text.
    std::vector<std::string> GridParts, GridUnits;
    int SmallChange = 10, LargeChange = 100;  // ScrollBar1's steps (tenths of a degree)

    int RemH = 0;
    bool UnitIsOK = false;
    bool U2Exists = false, U3Exists = false, U4Exists = false;
    int NumStack = 0, NumUnit = 0;
    std::mt19937 Random;  // seeded from the clock by "Randomize"; tests seed it themselves
    bool SeedFromClock = true;
    StackedModel Model;   // the last build
    bool Running = false;
    bool Closed = false;

    void CheckParams();
    // Set Unit-1 .. Set Unit-4 (n = 1 .. 4).
    void SetUnitButton(int n);
    void ArrangeInOrder();  // Button8
    void Randomize();       // Button7
    void SaveOrder();       // Button9
    void LoadOrder();       // Button10
    // "Make Model by Unit Stacking": false when refused (a message said why) or already running.
    bool MakeModel();  // Button5
    // FormClose; false (the window stays) while a build runs.
    bool FormClose();

private:
    void BindRules();
    void RemHChange();
    void StacksChange();
    bool RefuseWith(const std::string& message);
    std::string BaseNameOfModel() const;
    // The Verbose lines of the tables of a build.
    void LogBuildTables(bool mixed, const StackParams& p);
};

// ---- Clip Unit and Make Model by Unit Stacking ----

class ClipUnitWindow {
public:
    // FormCreate: the controls, the copy of the model, the numeric labels on and a repaint.
    explicit ClipUnitWindow(StackingEnv env);
    ClipUnitWindow(const ClipUnitWindow&) = delete;
    ClipUnitWindow& operator=(const ClipUnitWindow&) = delete;

    StackingEnv env;
    ControlModel Controls;
    std::string Caption = "Clip Unit Structure out of Polymer and Make Model by Unit Stacking";
    int SmallChange = 10, LargeChange = 100;

    // The copy of the model taken at creation, used throughout.
    std::vector<std::string> tmp_AtmName;
    std::vector<double> tmpX, tmpY, tmpZ;
    std::vector<int32_t> FirstPartner;  // row 1 of the neighbour table per atom

    int32_t CapH1 = 0, CapH2 = 0, Ref1 = 0, Ref2 = 0, Ref3 = 0, base1 = 0, base2 = 0;
    int NumStack = 0;
    double TransVec = 0, HLength = 0;
    StackedModel Model;  // the last build
    bool Running = false;
    bool Closed = false;

    void CheckParams();
    // "Clip Unit and Make Model": false when refused (a message said why).
    bool MakeModel();  // Button1
    bool FormClose();

private:
    void BindRules();
    double Distance(int32_t a, int32_t b) const;
};

// The open windows; empty while none is open.
struct StackingWindows {
    std::unique_ptr<StackingWindow> Form170;
    std::unique_ptr<ClipUnitWindow> Form169;
    bool StackingOpen() const { return Form170 && !Form170->Closed; }
    bool ClipOpen() const { return Form169 && !Form169->Closed; }
};

// The menu handlers: a new window (the old one, closed, replaced), the item disabled. Null when
// the window is already open.
StackingWindow* MakeModelbyUnitStacking1Click(StackingWindows& windows, StackingEnv env, UnitStackingStores& stores);
ClipUnitWindow* ModelStacking1Click(StackingWindows& windows, StackingEnv env);
// After a load: the items of open windows stay disabled.
void KeepStackingItemsDisabled(const StackingWindows& windows, MenuState& menu);

}  // namespace vexel
