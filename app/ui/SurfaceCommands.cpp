/*
 * Binds the menu commands that open the OpenGL test window and the metaball options window. Each
 * command raises its window if it is open; otherwise it makes one and disables the menu item until
 * the window closes.
 */
#include <QPointer>

#include <memory>

#include "app/ui/CommandGroups.h"
#include "app/ui/MainForm.h"
#include "app/ui/OpenGLTestWindow.h"

namespace vexel {

namespace {

// The open instances; the options window reaches the test window only while it is open.
struct SurfaceWindows {
    QPointer<TForm163> Form163;
    QPointer<TForm164> Form164;
};

void SetItemEnabled(TMainForm& form, const char* name, bool enabled) {
    form.workspace().menuItems[name].Enabled = enabled;
    form.MenuChanged();
}

}  // namespace

void BindSurfaceCommands(TMainForm& form) {
    // The command and close closures share this record, so it outlives this function. Its guarded
    // pointers own no window.
    auto windows = std::make_shared<SurfaceWindows>();
    QPointer<TMainForm> owner(&form);
    form.Bind("OpenGLTest1", [windows, owner] {
        if (!owner) return;
        if (windows->Form163) {
            windows->Form163->raise();
            return;
        }
        auto* w = new TForm163(owner->workspace(), owner);
        w->OnClose = [windows, owner] {
            // Cleared at closing, so the next command makes a new window rather than raising the
            // closed one.
            windows->Form163 = nullptr;
            if (owner) SetItemEnabled(*owner, "OpenGLTest1", true);
        };
        windows->Form163 = w;
        w->show();
        SetItemEnabled(*owner, "OpenGLTest1", false);
    });
    form.Bind("MetaballOption1", [windows, owner] {
        if (!owner) return;
        if (windows->Form164) {
            windows->Form164->raise();
            return;
        }
        // The test window is looked up at each call, so one opened or closed later is seen too.
        auto* w = new TForm164(owner->workspace(), [windows] { return windows->Form163.data(); }, owner);
        w->OnClose = [windows, owner] {
            windows->Form164 = nullptr;
            if (owner) SetItemEnabled(*owner, "MetaballOption1", true);
        };
        windows->Form164 = w;
        w->show();
        SetItemEnabled(*owner, "MetaballOption1", false);
    });
}

}  // namespace vexel
