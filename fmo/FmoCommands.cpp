/*
 * Opens and closes the control panel and keeps the state around it in step. Opening passes guards
 * for an empty model, a panel already open and a dummy atom before it builds the panel, fills its
 * controls and registers it with the pick receivers. Closing takes back the registration, the
 * fragmentation state and the menu flags. In between, the panel's address sits both in the slot of
 * its version and in OpenFmoPanel, so both must be cleared. Closing only marks the panel and does
 * not destroy the object.
 */
#include "fmo/FmoCommands.h"

#include <exception>

#include "model/LoadServices.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

FmoWindows::FmoWindows() = default;
FmoWindows::~FmoWindows() = default;

void SelectFMOVersion(Settings& settings, MenuState& menu, const std::string& version) {
    settings.FMOVersion = version;
    menu.FMOInput1.Caption = "FMO " + version + " (Gamess) Control Panel";
}

// Returns a reference to the pointer itself, so that the opening can assign through it and the
// closing can empty it. Fmo55 shares the return after the switch with any value that has no case.
FmoPickPanel*& PanelSlot(PickReceivers& picks, const FmoVersionTraits& version) {
    switch (version.Generation) {
        case FmoGeneration::Fmo41: return picks.Form140;
        case FmoGeneration::Fmo53: return picks.Form103;
        case FmoGeneration::Fmo54: return picks.Form154;
        case FmoGeneration::Fmo55: break;
    }
    return picks.Form156;
}

std::string DummyAtomMessage(int32_t atom) {
    return "Atom #" + IntToStr(atom) +
           " exists as dummy atom.\r\n\r\nDummy atom should be deleted before any calculation.\r\nBut it cannot be "
           "deleted as usual atoms.\r\n\r\nTo delete it, save as (HETATM/CONECT) format PDB file\r\nand reload the "
           "file.\r\n\r\nOr use FMO menu > PDB Utilities > Delete TER Record...";
}

FmoPanel* FMOInput1Click(ModelContext& ctx, FmoWindows& windows, FmoPanelEnv env) {
    const Molecule& mol = ctx.mol;
    // 1.
    if (mol.MaxAtmNum <= 0) return nullptr;
    // The menu item comes back with every load; the one open panel stays the only one.
    if (windows.Form156 && !windows.Form156->Closed) {
        ctx.menu.FMOInput1.Enabled = false;
        return windows.Form156.get();
    }
    // 2.
    ResetEditButtons(ctx);
    // 3.
    for (int32_t i = 0; i < mol.MaxAtmNum && static_cast<size_t>(i) < mol.AtomSymbol.size(); ++i) {
        if (mol.AtomSymbol[static_cast<size_t>(i)] == "Du") {
            ctx.prompts.Message(DummyAtomMessage(i + 1));
            return nullptr;
        }
    }
    // 4. The version is chosen once: the panel keeps its row whatever the setting says later.
    if (!env.engine) env.engine = &windows.Engine;
    env.version = FmoVersionForSetting(ctx.settings.FMOVersion);
    // env is moved from here, so the lines below reach it through p.env. The assignment also
    // destroys a closed panel still held from before.
    windows.Form156 = std::make_unique<FmoPanel>(std::move(env));
    FmoPanel& p = *windows.Form156;
    // 5.
    ControlModel& m = p.Controls;
    m.SetText("Edit2", ExtractFileName(mol.CurrentFileName));
    m.SetText("Edit6", IntToStr(ctx.settings.NumNodes));
    m.SetText("Edit7", IntToStr(ctx.settings.NumCPU));
    m.SetText("Edit1", IntToStr(ctx.settings.MemPerNode));
    // 6.
    if (mol.MaxAtmNum > 500) m.SetItemIndex("RadioGroup3", 1);
    // 8.
    if (p.env.picks) PanelSlot(*p.env.picks, p.Version) = p.env.picks->OpenFmoPanel = &p;
    p.env.frag.FMOPanelOpen = true;
    ctx.menu.FMOInput1.Enabled = false;
    return &p;
}

void FormClose(FmoPanel& p) {
    if (p.Closed) return;
    FmoFragmentation& f = p.env.frag;
    // 1. One guarded block: the first failing write ends it.
    try {
        TIniFile& w = p.env.winPos;
        const std::string section = p.Version.FormName, key = p.Version.KeyPrefix;
        w.WriteInteger(section, key + "T", p.Top);
        w.WriteInteger(section, key + "L", p.Left);
        // A version with two heights keeps its sizes as the file gives them.
        if (!p.Version.ExpertHeight) {
            w.WriteInteger(section, key + "W1", p.PanelNarrowWidth);
            w.WriteInteger(section, key + "W2", p.PanelWideWidth);
            w.WriteInteger(section, key + "H", p.Height);
        }
    } catch (const std::exception&) {
    }
    // 2.
    try {
        // Caught separately, so that a callback that throws does not stop the resets below.
        if (p.env.CloseNeighboringFragments) p.env.CloseNeighboringFragments();
    } catch (const std::exception&) {
    }
    // 3., 4.
    ClearFractioningMarks(f.mol);
    if (p.env.Paint) p.env.Paint();
    // 5. to 7.
    ClearFragmentationOnClose(f);
    p.env.menu.FindNeighboringFragments1.Enabled = false;
    p.env.menu.FMOInput1.Enabled = true;
    // 8.
    if (p.env.picks) {
        // Each pointer is emptied only while it still names this panel; otherwise closing would
        // unregister another panel that had taken the place since.
        if (PanelSlot(*p.env.picks, p.Version) == &p) PanelSlot(*p.env.picks, p.Version) = nullptr;
        if (p.env.picks->OpenFmoPanel == &p) p.env.picks->OpenFmoPanel = nullptr;
    }
    // Set after all the resets. A second call then returns at the top and neither writes the
    // position nor clears anything again.
    p.Closed = true;
}

bool CheckNeighboringFragments(const FmoFragmentation& f, Prompts& prompts) {
    if (f.session.NumFrag <= 0) {
        prompts.Message("No FMO fragment");
        return false;
    }
    return true;
}

}  // namespace vexel
