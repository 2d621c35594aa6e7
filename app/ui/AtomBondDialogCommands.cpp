#include "app/ui/CommandGroups.h"

#include <QObject>
#include <QPointer>

#include "app/ui/AtomPropertiesDialog.h"
#include "app/ui/BondPropertiesDialog.h"
#include "app/ui/MainForm.h"

namespace vexel {

namespace {

// The open dialogs of one main window. A child of the main window, so the pointers live as
// long as the commands that use them; QPointer forgets a dialog once it is closed and freed.
class AtomBondDialogs : public QObject {
public:
    explicit AtomBondDialogs(QObject* parent) : QObject(parent) { setObjectName("AtomBondDialogs"); }
    QPointer<TForm6> Form6;
    QPointer<TForm7> Form7;
};

}  // namespace

void BindAtomBondDialogCommands(TMainForm& form) {
    auto* dialogs = new AtomBondDialogs(&form);
    TMainForm* main = &form;
    form.Bind("AtomProperties1", [main, dialogs] {
        main->RunStep([main, dialogs] { AtomProperties1Click(*main, dialogs->Form6); });
    });
    form.Bind("BondProperties1", [main, dialogs] {
        main->RunStep([main, dialogs] { BondProperties1Click(*main, dialogs->Form7); });
    });
}

}  // namespace vexel
