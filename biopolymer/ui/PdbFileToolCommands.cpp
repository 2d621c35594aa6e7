// "FMO" > "PDB Utilities": the launchers of the PDB file tools, and "Utilities" > "Find" >
// "TER Record in PDB".
#include <QObject>
#include <QPointer>

#include <string>

#include "app/ui/CommandGroups.h"
#include "app/ui/MainForm.h"
#include "biopolymer/TerRecordFinder.h"
#include "biopolymer/ui/HydrogenAdderWindows.h"
#include "biopolymer/ui/PdbFileToolWindows.h"
#include "biopolymer/ui/PointMutationWindow.h"

namespace vexel {

namespace {

// The open tool windows, owned by the main window; a closed one leaves its pointer null.
class PdbFileToolWindows : public QObject {
public:
    explicit PdbFileToolWindows(QObject* parent) : QObject(parent) {}
    QPointer<TForm115> Form115;
    QPointer<TForm116> Form116;
    QPointer<TForm129> Form129;
    QPointer<TForm130> Form130;
    QPointer<TForm135> Form135;
    QPointer<TForm136> Form136;
    QPointer<TForm139> Form139;
    QPointer<TForm112> Form112;
    QPointer<TForm124> Form124;
    QPointer<TForm119> Form119;
};

void SetItemEnabled(TMainForm& form, const std::string& name, bool enabled) {
    form.workspace().menuItems[name].Enabled = enabled;
    form.MenuChanged();
}

// Creates the window owned by the main window, keeps it, shows it modeless and disables the item
// until the window closes, so each tool has one window at most.
template <class W>
void Launch(TMainForm& form, QPointer<W>& slot, const char* item) {
    if (slot) {
        slot->raise();
        slot->activateWindow();
        return;
    }
    form.RunStep([&] {
        ToolWindowContext ctx{form.workspace(), [&form] { form.MenuChanged(); },
                              [&form, item] { SetItemEnabled(form, item, true); }};
        W* w = new W(std::move(ctx), &form);
        slot = w;
        w->show();
        SetItemEnabled(form, item, false);
    });
}

}  // namespace

void BindPdbFileToolCommands(TMainForm& form) {
    auto* tools = new PdbFileToolWindows(&form);
    form.Bind("DeleteAlternateLocationAtomVariantinPDB1",
              [&form, tools] { Launch(form, tools->Form115, "DeleteAlternateLocationAtomVariantinPDB1"); });
    form.Bind("RepairWrongAtomNameField", [&form, tools] { Launch(form, tools->Form116, "RepairWrongAtomNameField"); });
    form.Bind("TranslatetoCenter1", [&form, tools] { Launch(form, tools->Form129, "TranslatetoCenter1"); });
    form.Bind("PDBAtomNameFieldConverterforXleapAMBER1",
              [&form, tools] { Launch(form, tools->Form130, "PDBAtomNameFieldConverterforXleapAMBER1"); });
    form.Bind("ExtractMODEL1", [&form, tools] { Launch(form, tools->Form135, "ExtractMODEL1"); });
    form.Bind("DeleteTERrecordserialnumberandRenumber1",
              [&form, tools] { Launch(form, tools->Form136, "DeleteTERrecordserialnumberandRenumber1"); });
    form.Bind("MakeSerialNumberSerial1", [&form, tools] { Launch(form, tools->Form139, "MakeSerialNumberSerial1"); });
    form.Bind("AddHydrogenAtomstoPDBData1",
              [&form, tools] { Launch(form, tools->Form112, "AddHydrogenAtomstoPDBData1"); });
    form.Bind("AddHydrogenAtomstoNucleicAcidPDBbyATOMRecord1", [&form, tools] {
        Launch(form, tools->Form124, "AddHydrogenAtomstoNucleicAcidPDBbyATOMRecord1");
    });
    form.Bind("PointMutation1", [&form, tools] { Launch(form, tools->Form119, "PointMutation1"); });
    form.Bind("ShowTERRecord1", [&form] {
        form.RunStep([&form] { ShowTERRecord(form.workspace().mol, form.workspace().log); });
    });
}

}  // namespace vexel
