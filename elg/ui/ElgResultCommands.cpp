// The ELG menu's result windows: "Compare ELG / Conv Output", "Visualize Local DOS" and
// "Visualize Local Normal Mode of Vibration". Each item opens its window and disables itself;
// closing the window enables it again, so there is one window of each kind at most.
#include <QObject>
#include <QPointer>

#include "app/ui/MainForm.h"
#include "elg/ui/ElgResultWindows.h"

namespace vexel {

namespace {

class ElgResultWindowHolder : public QObject {
public:
    explicit ElgResultWindowHolder(QObject* parent) : QObject(parent) {}
    QPointer<TForm174> Form174;
    QPointer<TForm179> Form179;
    QPointer<TForm180> Form180;
};

template <class W>
void Open(TMainForm& form, QPointer<W>& window, MenuItemState MenuState::*item) {
    if (window) {
        window->raise();
        return;
    }
    form.RunStep([&] { (form.workspace().menu.*item).Enabled = false; });
    window = new W(form);
    window->show();
}

}  // namespace

void BindElgResultCommands(TMainForm& form) {
    auto* holder = new ElgResultWindowHolder(&form);
    Workspace& ws = form.workspace();
    form.Bind("CompareELGConvOutput1",
              [&form, holder] { Open(form, holder->Form174, &MenuState::CompareELGConvOutput1); });
    form.Bind("VisualizeLocalDOS1", [&form, holder] { Open(form, holder->Form179, &MenuState::VisualizeLocalDOS1); });
    form.Bind("VisualizeLocalVib1", [&form, holder] { Open(form, holder->Form180, &MenuState::VisualizeLocalVib1); });
    // Every load ends here, after the unit table of an ELG output was read: the open LDOS window's
    // "Sum of Units" follows it.
    ws.session.CheckExternalPrograms = [holder, previous = ws.session.CheckExternalPrograms] {
        if (previous) previous();
        if (holder->Form179) holder->Form179->UnitsChanged();
    };
}

}  // namespace vexel
