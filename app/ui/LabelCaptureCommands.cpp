/*
 * Ties three menu items to the windows they open: label properties, arrow properties and screen
 * capture. Each click builds fresh hooks through which the window can repaint the view, refresh
 * the menu or report an error without knowing the main form. The hooks and commands hold a plain
 * pointer to the form, so they must not be called after it is gone.
 */
#include "app/ui/CommandGroups.h"

#include "app/ui/ArrowPropertiesDialog.h"
#include "app/ui/LabelPropertiesDialog.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainViewPanel.h"
#include "app/ui/ScreenshotCaptureWindow.h"

namespace vexel {

namespace {

PropertiesDialogHooks DialogHooks(TMainForm* form) {
    PropertiesDialogHooks h;
    // The paint hook is looked up at each call, not copied here, so one that is set, replaced or
    // emptied later is respected.
    h.FormPaint = [form] {
        if (form->workspace().view.FormPaint) form->workspace().view.FormPaint();
    };
    h.MenuChanged = [form] { form->MenuChanged(); };
    h.ExceptionHandler = [form](const std::string& message) { form->ExceptionHandler(message); };
    return h;
}

}  // namespace

void BindLabelCaptureCommands(TMainForm& form) {
    TMainForm* f = &form;
    form.Bind("LabelProperties1", [f] { TForm56::LabelProperties1Click(f->workspace(), DialogHooks(f), f); });
    form.Bind("ArrowProperties1", [f] { TForm35::ArrowProperties1Click(f->workspace(), DialogHooks(f), f); });
    form.Bind("ShowCaptureScreenButton1", [f] {
        CaptureWindowHooks h;
        h.MenuChanged = [f] { f->MenuChanged(); };
        h.ExceptionHandler = [f](const std::string& message) { f->ExceptionHandler(message); };
        TForm47::ShowCaptureScreenButton1Click(f->workspace(), f->View, std::move(h), f);
    });
}

}  // namespace vexel
