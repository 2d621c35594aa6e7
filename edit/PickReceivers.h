#pragma once
// The tool windows that take atoms from clicks in the main view before the edit modes see them:
// the manual fractioning-point boxes of the FMO control panels, the Reassign Atom Numbers window
// and the ONIOM and SIMOMM layer windows. Each window implements its small interface and puts
// itself into EditState::picks while it is open; the click dispatcher feeds them in this order
// (fractioning point, renumbering, ONIOM layer, SIMOMM layer). Nothing here knows Qt, so a test
// drives the steps with a fake window.
#include <cstdint>
#include <string>

namespace vexel {

struct EditContext;

// The manual fractioning-point definition of an FMO control panel (TForm140 for FMO 4.1,
// TForm103 for 5.3, TForm154 for 5.4, TForm156 for 5.5).
class FmoPickPanel {
public:
    virtual ~FmoPickPanel() = default;
    // Edit3 ("Bond Detached Atom") and Edit4 ("Bond Attached Atom"): atom numbers as decimal text.
    virtual std::string BdaText() const = 0;
    virtual std::string BaaText() const = 0;
    virtual void SetBdaText(const std::string& text) = 0;
    virtual void SetBaaText(const std::string& text) = 0;
    // Reads the two boxes and defines, checks and reports the fractioning point itself.
    virtual void ManualDefineFP() = 0;
};

// The Reassign Atom Numbers window (TForm63).
class ReassignPickWindow {
public:
    virtual ~ReassignPickWindow() = default;
    // StringGrid1: row 0 the header, rows 1 to MaxAtmNum the atoms; RowCount counts the header.
    virtual int32_t RowCount() const = 0;
    virtual std::string NewNumber(int32_t row) const = 0;  // column 1 ("New"), empty until given
    virtual void SetNewNumber(int32_t row, const std::string& text) = 0;
    // The new number given last ("Start From" minus one when the window starts).
    virtual int32_t HitCounter() const = 0;
    virtual void SetHitCounter(int32_t value) = 0;
    virtual void SetButton1Enabled(bool enabled) = 0;    // "Reassign Atom #"
    virtual void SetComboBox1Enabled(bool enabled) = 0;  // "Start From"
};

// The radio choice of a layer window.
enum class LayerChoice { None, High, Medium, Low };

// The ONIOM and SIMOMM layers windows (TForm48, TForm101). The layers themselves are Molecule::ONIOMLayer and Molecule::SimommLayer.
class LayerPickWindow {
public:
    virtual ~LayerPickWindow() = default;
    // ONIOMLayerMode / SIMOMMLayerMode: the window's clicking mode is on.
    virtual bool LayerMode() const = 0;
    // ONIOM: RadioButton1 High, RadioButton2 Medium, RadioButton3 Low; SIMOMM: RadioButton1 High,
    // RadioButton2 Low. The first checked button counts; None when none is checked.
    virtual LayerChoice CheckedLayer() const = 0;
};

// The receivers that are open. A window sets its pointer when it opens and clears it when it
// closes (the pointer is not owned). An FMO panel counts only while the main-menu item FMOInput1
// is disabled; the open one (OpenFmoPanel), else the one named by the FMOVersion setting, gets
// the picks.
struct PickReceivers {
    FmoPickPanel* Form140 = nullptr;  // FMO 4.1
    FmoPickPanel* Form103 = nullptr;  // FMO 5.3
    FmoPickPanel* Form154 = nullptr;  // FMO 5.4
    FmoPickPanel* Form156 = nullptr;  // FMO 5.5
    // The open FMO panel, whatever its version: it gets the picks even after the version
    // setting changed under it. Null: the one the setting names does.
    FmoPickPanel* OpenFmoPanel = nullptr;
    bool FPPickEnabled = false;       // manual fractioning-point picking is live

    ReassignPickWindow* Form63 = nullptr;  // set while open: ReassignAtomNumberMode
    LayerPickWindow* Form48 = nullptr;     // ONIOM layers
    LayerPickWindow* Form101 = nullptr;    // SIMOMM layers
    bool operator==(const PickReceivers&) const = default;
};

// The panel FMOVersion names ("4.1", "5.3", "5.4", "5.5", compared exactly), null for any other
// text or when that panel is not registered.
FmoPickPanel* PanelForVersion(const PickReceivers& r, const std::string& fmoVersion);

// Steps 2 to 5 of a click. p is the pick of the selection pass: an atom serial while pickAtoms
// (FPPickAtoms), else a bond number. A bond picked for a fractioning point is consumed (p := 0).
// While bonds are picked, any other bond number is not an atom for the later steps either, so
// p leaves as 0 then too.
void FeedPickReceivers(EditContext& ctx, uint32_t& p, bool pickAtoms);

}  // namespace vexel
