/*
 * Ties display setting menu items to the launchers of their dialogs, and passes a change of the
 * usable quality controls on to the quality dialog while that is open. Each click builds a fresh
 * host, so a dialog gets the view the form has at that moment. The lookup of an open dialog
 * searches the form's direct children.
 */
#include "app/ui/CommandGroups.h"
#include "app/ui/GraphicsQualityHook.h"

#include "app/ui/BackgroundColorDialog.h"
#include "app/ui/GraphicsQualityDialog.h"
#include "app/ui/MainForm.h"
#include "app/ui/MousePickingSensitivityDialog.h"
#include "app/ui/OpenGLLightsDialog.h"
#include "app/ui/SpinningRateDialog.h"
#include "app/ui/SurfaceColourDialogs.h"

namespace vexel {

void BindDisplaySettingCommands(TMainForm& form) {
    // The handlers keep this pointer, so the form must outlive its bindings.
    TMainForm* f = &form;
    form.Bind("Background1", [f] { TForm5::Background1Click(HostOf(*f), f); });
    form.Bind("SpinningRate1", [f] { TForm10::SpinningRate1Click(HostOf(*f), f); });
    form.Bind("GraphicsQuality21", [f] { TForm11::GraphicsQuality21Click(HostOf(*f), f); });
    form.Bind("MousePickingSensitivity1", [f] { TForm151::MousePickingSensitivity1Click(HostOf(*f), f); });
    form.Bind("OpenGL1", [f] { TForm152::OpenGL1Click(HostOf(*f), f); });
    form.Bind("DotSurfaceProperties1", [f] { TForm15::DotSurfaceProperties1Click(HostOf(*f), f); });
    form.Bind("MOProperties", [f] { TForm24::MOPropertiesClick(HostOf(*f), f); });
    form.Bind("IsosurfaceProperties1", [f] { TForm26::IsosurfaceProperties1Click(HostOf(*f), f); });
}

void UpdateGraphicsQualityDialog(TMainForm& form, GraphicsQualityControls enabled) {
    // Only an open dialog is reached: its menu item is disabled exactly while it is open.
    if (form.workspace().menuItems["GraphicsQuality21"].Enabled) return;
    // Null when no direct child of the form is named "Form11", or when that dialog has closed and
    // only waits to be freed.
    if (TForm11* d = DisplaySettingDialog::OpenInstance<TForm11>(&form, "Form11")) d->EnableControls(enabled);
}

}  // namespace vexel
