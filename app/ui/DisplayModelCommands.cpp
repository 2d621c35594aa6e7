#include "app/ui/CommandGroups.h"

#include <string>

#include "app/DisplayModelSelection.h"
#include "app/ui/GraphicsQualityHook.h"
#include "app/ui/MainForm.h"

namespace vexel {

namespace {

GraphicsQualityControls DialogControls(SubdivisionControls c) {
    switch (c) {
        case SubdivisionControls::BallAndStick: return GraphicsQualityControls::BallAndStick;
        case SubdivisionControls::CPK: return GraphicsQualityControls::CPK;
        case SubdivisionControls::None: break;
    }
    return GraphicsQualityControls::None;
}

// The click has already toggled the item's own mark and its radio group (and pushed the items
// into the mirrors).
void DisplayModelClick(TMainForm& form, const std::string& item) {
    Workspace& ws = form.workspace();
    const SubdivisionControls controls = ApplyDisplayModelCommand(item, ws.mol, ws.settings, ws.menuItems);
    // The mirrors follow the items, so the next pull keeps what the command changed.
    ws.menuItems.Push(ws.menu, ws.programMenu, ws.viewState);
    form.MenuChanged();
    UpdateGraphicsQualityDialog(form, DialogControls(controls));
    if (ws.view.FormPaint) ws.view.FormPaint();
}

// The view reads the check mark at its next frame; only the positioning window's copy of the
// mark is brought in line here (its box handler redraws).
void DifferentColorforEachMolecule1Click(TMainForm& form) {
    Workspace& ws = form.workspace();
    const bool positioningOpen = !ws.menuItems["AdjustRelativeDistance1"].Enabled;
    if (positioningOpen && ws.session.SetForm18CheckBox3)
        ws.session.SetForm18CheckBox3(ws.menuItems["DifferentColorforEachMolecule1"].Checked);
}

}  // namespace

void BindDisplayModelCommands(TMainForm& form) {
    for (const char* item : {"BallAndStick1", "CPK1", "Stick1", "SeeThrough1", "SeeThrough2", "Wire1", "RainbowWire1",
                             "WirecoloredbychainID1", "WirecoloredbySecondaryStructure1", "DotSurfaceandWire1"})
        form.Bind(item, [&form, name = std::string(item)] { DisplayModelClick(form, name); });
    form.Bind("DifferentColorforEachMolecule1", [&form] { DifferentColorforEachMolecule1Click(form); });
}

}  // namespace vexel
