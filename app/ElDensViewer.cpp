/*
 * Runs the viewer's controls over the shared workspace. Opening wires the handlers first, then
 * takes texts, positions and enabled states from a preset. Choosing a quantity stores the two
 * boxes for the quantity being left and loads those of the other; the calculate button hands the
 * boxes to the extraction, whose points and meshes live in the workspace globals and not here.
 * Mapping the potential onto the SES locks the isosurface controls. Closing resets the display and
 * frees the menu item for another opening.
 */
#include "app/ElDensViewer.h"

#include <utility>

#include "app/DisplayModelSelection.h"
#include "app/IsoSurfaceExtraction.h"
#include "app/MsmsSurfaceCommands.h"
#include "platform/Text.h"

namespace vexel {

namespace {

const char* const kKind = "Kind";

}  // namespace

ElDensViewerForm::ElDensViewerForm(Workspace& w, const ElDensViewerPreset& p) : ws(w) {
    ControlModel& m = Controls;
    m.Add("ScrollBar1", ScrollBarOf(1, 10000, 1000, 10));
    m.Add("Edit1", ControlOf(ControlKind::Edit));
    m.Add("ScrollBar2", ScrollBarOf(1, 100, 10, 10));
    m.Add("Edit2", ControlOf(ControlKind::Edit));
    ControlState mesh = ControlOf(ControlKind::CheckBox, "Mesh surface");
    // Ticked before its click handler is attached, so opening does not touch the mesh flags in the
    // globals.
    mesh.Checked = true;
    m.Add("CheckBox1", mesh);
    ControlState rb1 = ControlOf(ControlKind::RadioButton, "Electron Density", false);
    rb1.Group = kKind;
    m.Add("RadioButton1", rb1);
    ControlState rb2 = ControlOf(ControlKind::RadioButton, "Electrostatic Potentials", false);
    rb2.Group = kKind;
    m.Add("RadioButton2", rb2);
    m.Add("Button1", ControlOf(ControlKind::Button, "Calculate Isosurface and Show", false));
    m.Add("Button2", ControlOf(ControlKind::Button, "Close"));
    m.Add("Button4", ControlOf(ControlKind::Button, "Load MSMS output", false));
    m.Add("Button3", ControlOf(ControlKind::Button, "Map Electrostatic Potentials onto SES and Show", false));

    // Position 1000 shows 1000 / 10000 = 0.1. Edit2 is not recomputed here; it follows its own
    // bar.
    m.OnChange("ScrollBar1", [this] { Controls.SetText("Edit1", FloatToStr(Controls.Position("ScrollBar1") / 10000.0)); });
    m.OnChange("ScrollBar2", [this] {
        double v = 0;
        if (!TryStrToFloat(Controls.Text("Edit1"), v)) {
            ws.log.Add("### The isosurface value \"" + Controls.Text("Edit1") +
                       "\" is not a number; the surface thickness is kept.");
            return;
        }
        // The second bar is a percentage of the isovalue: with 0.1 in Edit1 and the bar at 10, the
        // thickness is 0.1 x 10 / 100 = 0.01.
        Controls.SetText("Edit2", FloatToStr(v * Controls.Position("ScrollBar2") / 100));
    });
    // The test ignores a notification that leaves the button unchecked, which would otherwise
    // store the boxes under the wrong quantity.
    m.OnClick("RadioButton1", [this] {
        if (Controls.Checked("RadioButton1")) ChooseDensity(true);
    });
    m.OnClick("RadioButton2", [this] {
        if (Controls.Checked("RadioButton2")) ChooseDensity(false);
    });
    m.OnClick("CheckBox1", [this] {
        ws.globals.ShowElDensMesh = ws.globals.ShowElPotMesh = Controls.Checked("CheckBox1");
        ws.Context().Paint();
    });
    m.OnClick("Button1", [this] { Button1Click(); });
    m.OnClick("Button2", [this] { Button2Click(); });
    m.OnClick("Button3", [this] { Button3Click(); });
    m.OnClick("Button4", [this] { Button4Click(); });

    // 1 to 3
    m.SetEnabled("Button3", p.Button3);
    if (!p.DensityMOLine.empty()) ws.log.Add(p.DensityMOLine);
    // 4 to 6
    currPos1Den = p.currPos1Den;
    currPos2Den = p.currPos2Den;
    currPos1Pot = p.currPos1Pot;
    currPos2Pot = p.currPos2Pot;
    currVal1Den = p.currVal1Den;
    currVal2Den = p.currVal2Den;
    currVal1Pot = p.currVal1Pot;
    currVal2Pot = p.currVal2Pot;
    // Must follow the kept values, because checking a button can enter ChooseDensity, which loads
    // bars and boxes from them. The preset's own texts come after it and so win.
    ChooseKinds(p);
    m.SetText("Edit1", p.Edit1);
    m.SetText("Edit2", p.Edit2);
    // 7, 8
    m.SetEnabled("Button4", p.Button4);
    // The open flag and the disabled menu item go together and hold the viewer to one window;
    // FormClose undoes both.
    ws.session.ElDensElPotViewerOpen = true;
    ws.menu.ElDensandElPot1.Enabled = false;
}

void ElDensViewerForm::ChooseKinds(const ElDensViewerPreset& p) {
    Controls.SetEnabled("RadioButton1", p.RadioButton1Enabled);
    Controls.SetEnabled("RadioButton2", p.RadioButton2Enabled);
    if (p.Checks.empty()) {
        Controls.SetChecked("RadioButton1", false);
        Controls.SetChecked("RadioButton2", false);
        Controls.SetEnabled("Button1", false);
    }
    // Kind 1 is the density and any other number the potential. The order matters, since the last
    // entry is the choice that stays.
    for (int kind : p.Checks) Controls.SetChecked(kind == 1 ? "RadioButton1" : "RadioButton2", true);
}

// On a switch to the density, the boxes are first stored as the potential's texts, then the
// density's kept texts are loaded. Only texts are stored here; the bars are set from the currPos
// values.
void ElDensViewerForm::ChooseDensity(bool density) {
    ControlModel& m = Controls;
    std::string& keep1 = density ? currVal1Pot : currVal1Den;
    std::string& keep2 = density ? currVal2Pot : currVal2Den;
    keep1 = m.Text("Edit1");
    keep2 = m.Text("Edit2");
    // Each bar is set before its box, because a bar's change handler writes the box. The kept text
    // may have been typed by hand and match no bar position, so it has to come last.
    m.SetPosition("ScrollBar1", density ? currPos1Den : currPos1Pot);
    m.SetText("Edit1", density ? currVal1Den : currVal1Pot);
    m.SetPosition("ScrollBar2", density ? currPos2Den : currPos2Pot);
    m.SetText("Edit2", density ? currVal2Den : currVal2Pot);
    // After a mapping this button must stay off, whichever quantity is chosen.
    if (!m.Enabled("Button1") && !Mapped) m.SetEnabled("Button1", true);
}

void ElDensViewerForm::GridsReplaced() {
    if (Closed) return;
    const ElDensViewerPreset p = MakeElDensViewerPreset(ws.results.cube, ws.viewState.SesVertexCount, ws.settings.Linux);
    // The opening remembers the boxes of a quantity it did not end on before they were filled:
    // a quantity not used since then offers the opening texts, not empty boxes.
    for (auto [kept, opening] : {std::pair{&currVal1Den, &p.currVal1Den}, std::pair{&currVal2Den, &p.currVal2Den},
                                 std::pair{&currVal1Pot, &p.currVal1Pot}, std::pair{&currVal2Pot, &p.currVal2Pot}})
        if (kept->empty()) *kept = *opening;
    Controls.SetEnabled("Button3", p.Button3 && !Mapped);
    ChooseKinds(p);
}

void ElDensViewerForm::EnableMapping() {
    const CubeGrid& cube = ws.results.cube;
    // A call that arrives after closing changes nothing.
    if (!Closed && ws.session.ElDensElPotViewerOpen && !cube.ElPotGrid.empty() && cube.ElPotReady)
        Controls.SetEnabled("Button3", true);
}

void ElDensViewerForm::StickWithSurface() {
    // The mode flags are written together so that one model is selected at a time. The radii are
    // redone only when a model is loaded.
    Molecule& mol = ws.mol;
    mol.BallAndStickMode = mol.CPKMode = mol.StickMode = mol.WireMode = false;
    mol.StickWithSurfaceMode = true;
    MenuState& menu = ws.menu;
    for (MenuItemState* item : {&menu.AtomProperties1, &menu.BondProperties1, &menu.WireColoredbyChainIDOptions1,
                                &menu.SecondaryStructureVisibility1})
        item->Enabled = false;
    if (mol.ModelLoaded) SetStickRadii(mol, ws.settings);
}

void ElDensViewerForm::Button1Click() {
    ControlModel& m = Controls;
    // 1, 2
    m.SetEnabled("Button1", false);
    // Empty boxes are filled visibly, so the user sees the values that are extracted.
    if (m.Text("Edit1").empty()) m.SetText("Edit1", "0.00");
    if (m.Text("Edit2").empty()) m.SetText("Edit2", "0.00");
    // 3
    StickWithSurface();
    // 4: only a grid that the last load left ready (the flags keep their values otherwise).
    const IsoSurfaceRequest request{m.Text("Edit1"), m.Text("Edit2"), m.Checked("CheckBox1")};
    const CubeGrid& cube = ws.results.cube;
    const bool density = m.Checked("RadioButton1");
    // True means that a ready grid was handed over, not that points were found: the extraction's
    // own result is not used.
    bool gridRead = false;
    if (density || m.Checked("RadioButton2")) {
        gridRead = density ? cube.ElDensReady : cube.ElPotReady;
        if (gridRead)
            CalculateIsosurfaceAndShow(ws, request, density);
        else
            ws.log.Add(std::string("### No ") + (density ? "electron density" : "electrostatic potential") +
                       " grid is loaded; nothing is extracted.");
    }
    // 5
    ws.Context().Paint();
    // Comes back on after a refusal too, so other values can be tried.
    m.SetEnabled("Button1", true);
    // The controller's item, unless a controller is open (one at a time) or no grid was there
    // for its slab to cut (a new model took the grids).
    if (gridRead && !ws.globals.ShowCrossSection) ws.menuItems["CrossSectionController1"].Enabled = true;
}

void ElDensViewerForm::Button4Click() {
    // When the output cannot be read, the mapping button keeps its state.
    if (!ParseMsmsOutput(ws)) return;
    EnableMapping();
}

void ElDensViewerForm::Button3Click() {
    // 1
    MapElPotOntoSES(ws);
    // 2
    Mapped = true;
    // Mapped is already set here, and it is what keeps ChooseDensity and GridsReplaced from
    // enabling the calculate and mapping buttons again.
    Controls.SetEnabled({"ScrollBar1", "ScrollBar2", "CheckBox1", "Button1"}, false);
    // 3, 4
    ws.menu.SeeThrough1.Checked = true;
    StickWithSurface();
    ws.Context().Paint();
}

void ElDensViewerForm::ResetDisplay() {
    // Clears flags only; the extracted points and meshes stay in the globals. "Close" runs this
    // twice, directly and through FormClose, and the second run assigns the same states again.
    MainWindowGlobals& g = ws.globals;
    g.SesPotMapShown = false;
    ws.session.ShowElDens = ws.session.ShowElPot = false;
    g.IsoDensShown = g.HasPosElPot = g.HasNegElPot = false;
    g.ShowElPotMesh = g.ShowElDensMesh = false;
    Molecule& mol = ws.mol;
    mol.CPKMode = mol.StickWithSurfaceMode = mol.StickMode = mol.WireMode = false;
    mol.BallAndStickMode = true;
    MenuState& menu = ws.menu;
    menu.AtomProperties1.Enabled = menu.BondProperties1.Enabled = true;
    menu.WireColoredbyChainIDOptions1.Enabled = menu.SecondaryStructureVisibility1.Enabled = false;
    if (mol.ModelLoaded) SetBallAndStickRadii(mol, ws.settings);
    menu.BallAndStick1.Checked = true;
    menu.SeeThrough1.Checked = false;
}

void ElDensViewerForm::Button2Click() {
    ResetDisplay();
    ws.Context().Paint();
    CloseRequested = true;
    FormClose();
}

void ElDensViewerForm::FormClose() {
    if (Closed) return;
    // Set first, so a second closing route returns at once and cannot reset the display or free
    // the menu item under a later window.
    Closed = true;
    ResetDisplay();
    ws.menu.ElDensandElPot1.Enabled = true;
    ws.session.ElDensElPotViewerOpen = false;
}

}  // namespace vexel
