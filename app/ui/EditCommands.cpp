#include "app/ui/CommandGroups.h"

#include <string>

#include "app/EditClicks.h"
#include "app/ui/MainForm.h"
#include "edit/EditModes.h"
#include "edit/StructureChecks.h"

namespace vexel {

namespace {

// Runs an edit step with the menu mirrors up to date and the menu shown afterwards.
void RunEditStep(TMainForm& form, void (*step)(EditContext&)) {
    form.RunStep([&form, step] {
        EditContext ctx = form.workspace().EditCtx();
        step(ctx);
    });
}

}  // namespace

void BindEditModeItem(TMainForm& form, ModeItem item) {
    form.Bind(std::string(ModeItemName(item)), [&form, item] {
        form.RunStep([&form, item] {
            EditContext ctx = form.workspace().EditCtx();
            ModeItemClick(ctx, item);
        });
    });
}

void BindEditCommands(TMainForm& form) {
    // The modes whose edits are done here. Move Atom, Change Atom, the substituents and the group
    // and modify modes come with their windows.
    for (ModeItem item : {ModeItem::DeleteAtom, ModeItem::AddHydrogen, ModeItem::MakeBond, ModeItem::DeleteBond,
                          ModeItem::AlignFourAtoms1, ModeItem::InteratomicDistance1, ModeItem::BondAngle1,
                          ModeItem::DihedralAngle1})
        BindEditModeItem(form, item);
    form.Bind("EnableSafetyMode1", [&form] { RunEditStep(form, EnableSafetyMode1Click); });
    form.Bind("SmallInteratomicDistance1", [&form] { RunEditStep(form, SmallInteratomicDistance1Click); });
    form.Bind("FindIsolatedAtom1", [&form] { RunEditStep(form, FindIsolatedAtom1Click); });
    form.Bind("Hatomwhichhastwobonds1", [&form] { RunEditStep(form, Hatomwhichhastwobonds1Click); });
    Workspace& ws = form.workspace();
    ws.FormClick = [&form] { form.RunStep([&form] { FormClick(form.workspace()); }); };
}

}  // namespace vexel
