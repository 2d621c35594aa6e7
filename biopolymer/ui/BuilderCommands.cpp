// The main-menu items "Polypeptide Builder" and "Polynucleotide Builder": each opens its window
// once and is enabled again when the window closes.
#include <QPointer>

#include <memory>

#include "app/Workspace.h"
#include "app/ui/CommandGroups.h"
#include "app/ui/MainForm.h"
#include "biopolymer/ui/PolynucleotideBuilderWindow.h"
#include "biopolymer/ui/PolypeptideBuilderWindow.h"

namespace vexel {

namespace {

// A QPointer turns null when its window is destroyed, so null means that the next click has to
// make a new one.
struct BuilderWindows {
    QPointer<TForm29> form29;
    QPointer<TForm32> form32;
};

// The member pointer picks which menu flag to clear, so one body serves both builders. The flag is
// cleared inside RunStep, after the window is shown.
template <class Window>
void Open(TMainForm& form, QPointer<Window>& window, MenuItemState ProgramMenuItems::*item) {
    if (window) {
        window->show();
        window->raise();
        return;
    }
    Workspace& ws = form.workspace();
    window = new Window(ws, [&form](const std::function<void()>& step) { form.RunStep(step); }, &form);
    window->show();
    form.RunStep([&ws, item] { (ws.programMenu.*item).Enabled = false; });
}

}  // namespace

void BindBiopolymerBuilderCommands(TMainForm& form) {
    // Both handlers hold a share, which keeps the pointers alive after this function has returned.
    auto windows = std::make_shared<BuilderWindows>();
    form.Bind("PeptideSequencer1",
              [&form, windows] { Open(form, windows->form29, &ProgramMenuItems::PeptideSequencer1); });
    form.Bind("NucleotideSequencer1",
              [&form, windows] { Open(form, windows->form32, &ProgramMenuItems::NucleotideSequencer1); });
}

}  // namespace vexel
