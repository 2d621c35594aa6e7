#include "app/ui/CommandGroups.h"

#include <QPointer>

#include <memory>

#include "app/ui/GraphicsQualityHook.h"
#include "app/ui/MainForm.h"
#include "edit/ui/ProteinViewFilters.h"

namespace vexel {

namespace {

// Trapezoidal quads: the wire family with no wire or stick item checked; draws nothing itself.
void TrapezoidalQuad1Click(TMainForm& form, TForm128* form128) {
    Workspace& ws = form.workspace();
    form.RunStep([&ws] {
        Molecule& m = ws.mol;
        m.WireMode = true;
        m.BallAndStickMode = m.CPKMode = m.StickWithSurfaceMode = m.StickMode = false;
        MenuState& menu = ws.menu;
        for (MenuItemState* item : {&menu.Stick1, &menu.SeeThrough1, &menu.SeeThrough2, &menu.Wire1,
                                    &menu.RainbowWire1, &menu.WirecoloredbychainID1,
                                    &menu.WirecoloredbySecondaryStructure1, &menu.DotSurfaceandWire1})
            item->Checked = false;
    });
    UpdateGraphicsQualityDialog(form, GraphicsQualityControls::None);
    // The view shows the quads at once, as after every other display model.
    if (ws.view.FormPaint) ws.view.FormPaint();
    if (ws.menuItems["TrapezoidalQuad1"].Checked && form128) {
        form128->show();
        form128->raise();
        form128->activateWindow();
    }
}

void WireColoredbyChainIDOptions1Click(TMainForm& form, QPointer<TForm20>& form20) {
    Workspace& ws = form.workspace();
    // A window that is closing is hidden already and gone at the next pass of the event loop.
    if (form20 && form20->isVisible()) {
        form20->raise();
        return;
    }
    form20 = new TForm20(ws, [&form] { form.MenuChanged(); }, &form);
    form20->SetBoxesFromFlags();
    form20->show();
    ws.menu.WireColoredbyChainIDOptions1.Enabled = false;
    ws.menuItems["WireColoredbyChainIDOptions1"].Enabled = false;
    form.MenuChanged();
}

}  // namespace

void BindWireModelCommands(TMainForm& form) {
    // The residue filter of the quad view lives from start-up to the end, hidden until asked for.
    QPointer<TForm128> form128 = new TForm128(form.workspace(), &form);
    form.Bind("TrapezoidalQuad1", [&form, form128] { TrapezoidalQuad1Click(form, form128.data()); });
    auto form20 = std::make_shared<QPointer<TForm20>>();
    form.Bind("WireColoredbyChainIDOptions1", [&form, form20] { WireColoredbyChainIDOptions1Click(form, *form20); });
    // These check themselves and have no command; the wire reads their marks at every frame.
    for (const char* item : {"ShowAlphaHelixRed1", "ShowBetaSheetYellow1", "ShowBetaTurnGreen1", "ShowBackbonewhite1"})
        form.Bind(item, {});
}

}  // namespace vexel
