/*
 * Keeps the options of an MSMS surface run in a control model and carries the run from start to
 * close. The constructor adds the controls, then their handlers, then sets the bars from the
 * workspace, and locks the menu item that FormClose unlocks. Bar handlers write straight into
 * ws.settings and ws.globals, where the run and the read-back find the values. Button1Click runs
 * MSMS, passes the outputs to ParseMsmsOutput and ParseMsmsLog and closes the form, with Running
 * blocking a second start or a close meanwhile.
 */
#include "app/MsmsCalculation.h"

#include "app/MsmsSurfaceCommands.h"
#include "jobs/MsmsInput.h"
#include "jobs/MsmsRun.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

// Button1Click asks this again, since the model may have changed while the window stood open.
bool CanOpenMsmsWindow(const Workspace& ws) { return ws.mol.MaxAtmNum > 0 && ws.mol.ModelLoaded; }

MsmsCalculationForm::MsmsCalculationForm(Workspace& w) : ws(w) {
    ControlModel& m = Controls;
    m.Add("ScrollBar1", ScrollBarOf(1, 100, 30, 10));
    m.Add("Edit1", ControlOf(ControlKind::Edit));
    m.Add("ScrollBar2", ScrollBarOf(1, 500, 150, 10));
    m.Add("Edit2", ControlOf(ControlKind::Edit));
    m.Add("Button3", ControlOf(ControlKind::Button, "Set Dot Density to 3"));
    m.Add("ScrollBar3", ScrollBarOf(10, 1000, 100, 10));
    m.Add("Edit3", ControlOf(ControlKind::Edit, "1"));
    for (const char* bar : {"ScrollBar4", "ScrollBar5", "ScrollBar6"}) m.Add(bar, ScrollBarOf(-500, 500, 0, 10));
    for (const char* box : {"Edit4", "Edit5", "Edit6"}) m.Add(box, ControlOf(ControlKind::Edit, "0"));
    m.Add("Button1", ControlOf(ControlKind::Button, "Start Calculation"));
    m.Add("Button2", ControlOf(ControlKind::Button, "Close"));

    // Only bar movements change the settings; a typed box is not read.
    m.OnChange("ScrollBar1", [this] {
        Controls.SetText("Edit1", IntToStr(Controls.Position("ScrollBar1")));
        ws.settings.DotDensity = Controls.Text("Edit1");
    });
    // The bar counts in hundredths: position 150 is stored as the text of 1.5.
    m.OnChange("ScrollBar2", [this] {
        Controls.SetText("Edit2", FloatToStr(Controls.Position("ScrollBar2") / 100.0));
        ws.settings.ProbeRadius = Controls.Text("Edit2");
    });
    m.OnClick("Button3", [this] { Controls.SetPosition("ScrollBar1", 3); });
    m.OnChange("ScrollBar3", [this] {
        ws.globals.SesScale = Controls.Position("ScrollBar3") / 100.0;
        Controls.SetText("Edit3", FloatToStr(ws.globals.SesScale));
    });
    const struct {
        const char *Bar, *Box;
        double MainWindowGlobals::*Offset;
    } offsets[] = {{"ScrollBar4", "Edit4", &MainWindowGlobals::SesOffsetX},
                   {"ScrollBar5", "Edit5", &MainWindowGlobals::SesOffsetY},
                   {"ScrollBar6", "Edit6", &MainWindowGlobals::SesOffsetZ}};
    // The handler holds its own copy of the table entry, because offsets is gone once the
    // constructor returns.
    for (const auto& o : offsets)
        m.OnChange(o.Bar, [this, o] {
            ws.globals.*o.Offset = Controls.Position(o.Bar) / 100.0;
            Controls.SetText(o.Box, FloatToStr(ws.globals.*o.Offset));
        });
    m.OnClick("Button1", [this] { Button1Click(); });
    m.OnClick("Button2", [this] { Button2Click(); });

    // FormCreate: the expansion and translation bars from the values in use.
    const MainWindowGlobals& g = ws.globals;
    // Rounding comes before the cast because a cast truncates: 0.29 * 100 is slightly below 29 in
    // binary and would give 28.
    m.SetPosition("ScrollBar3", static_cast<int>(Round(g.SesScale * 100)));
    m.SetPosition("ScrollBar4", static_cast<int>(Round(g.SesOffsetX * 100)));
    m.SetPosition("ScrollBar5", static_cast<int>(Round(g.SesOffsetY * 100)));
    m.SetPosition("ScrollBar6", static_cast<int>(Round(g.SesOffsetZ * 100)));
    // Msms1Click: the density and radius from the settings.
    if (const std::optional<MsmsWindowPresets> p = Msms1Presets(ws.mol, ws.settings)) {
        // The texts are copied first and put back after the bars are set, so a value finer than a
        // bar step is not replaced by the handler's text.
        const std::string density = ws.settings.DotDensity, radius = ws.settings.ProbeRadius;
        m.SetPosition("ScrollBar1", p->ScrollBar1Position);
        m.SetPosition("ScrollBar2", p->ScrollBar2Position);
        m.SetText("Edit1", density);
        m.SetText("Edit2", radius);
        ws.settings.DotDensity = density;
        ws.settings.ProbeRadius = radius;
    }
    ws.programMenu.Msms1.Enabled = false;
}

void MsmsCalculationForm::Button1Click() {
    // WhileWaiting lets the window work during the run, so a second click can arrive here before
    // the first one has returned.
    if (Running || Closed) return;
    MenuState& menu = ws.menu;
    // 1
    if (CanOpenMsmsWindow(ws)) {
        // 2
        Controls.SetEnabled({"Button1", "Button2"}, false);
        menu.SeeThrough1.Enabled = false;
        Running = true;
        if (ShowState) ShowState();
        // 3 to 6: only a run that started here is read back; the earlier outputs are gone.
        const bool started = RunMsms(ws.mol, ws.settings, ws.log, MsmsRunRequest{&ws.gamess.JobRunning, WhileWaiting});
        // Running must be cleared before the FormClose below, which would otherwise refuse.
        Running = false;
        if (started) {
            ParseMsmsOutput(ws);
            if (FileExists(MsmsFile(ws.settings.MsmsBase, "Vexel.out"))) ParseMsmsLog(ws);
        }
        // The count may belong to the surface kept from before, so a failed run gives the item
        // back as well.
        if (ws.viewState.SesVertexCount > 0) menu.SeeThrough1.Enabled = true;
        // 7
        const CubeGrid& cube = ws.results.cube;
        if (started && ws.session.ElDensElPotViewerOpen && !cube.ElPotGrid.empty() && cube.ElPotReady &&
            ws.results.hooks.EnableElPotMapping)
            ws.results.hooks.EnableElPotMapping();
        Controls.SetEnabled({"Button1", "Button2"}, true);
    }
    // 8
    ws.Context().Paint();
    FormClose();
}

void MsmsCalculationForm::Button2Click() { FormClose(); }

bool MsmsCalculationForm::FormClose() {
    // Running is tested before Closed, and a repeated close leaves the menu alone, so it cannot
    // unlock the item while a newer form holds it.
    if (Running) return false;
    if (Closed) return true;
    Closed = true;
    ws.programMenu.Msms1.Enabled = true;
    return true;
}

}  // namespace vexel
