#pragma once
// The SIMOMM layer window (TForm101, where the user sets the SIMOMM layers) without its
// widgets: each atom goes into the high (quantum) or low (molecular-mechanics) layer by clicks
// in the main view while the window is open; Apply turns the high layer into the QM-atom
// lines of $LINK, Cancel restores the layers the window opened with. The click dispatcher
// reaches the window through its LayerPickWindow side.
#include <functional>
#include <string>
#include <vector>

#include "edit/PickReceivers.h"
#include "platform/ControlModel.h"
#include "jobs/GamessOptions.h"
#include "model/Molecule.h"
#include "platform/Log.h"
#include "platform/StringList.h"
#include "settings/MenuState.h"

namespace vexel {

// What the window reads and sets besides its own controls.
struct SimommLayersEnv {
    Molecule& mol;              // SimommLayer, SimommQmAtoms
    MenuState& menu;            // SaveAsGamess: enabled exactly while the options window is open
    GamessJobState& jobs;       // FireflyMode and the options window
    bool& SIMOMMLayerMode;      // clicks in the main view assign layers
    Log& log;
    std::function<void()> Paint = {};
};

// The high-layer atom numbers (1-based, in model order) as lines of ten, separated by commas,
// every number but the last followed by one; no blanks. No line when no atom is "H".
TStringList SimommQmAtomLines(const std::vector<std::string>& layers);

class SimommLayersForm : public LayerPickWindow {
public:
    // TMainForm.SIMOMMLayers1Click after the pending edit mode has ended: the layers copied for
    // Cancel and the clicking mode on.
    explicit SimommLayersForm(SimommLayersEnv env);
    ~SimommLayersForm() override;
    SimommLayersForm(const SimommLayersForm&) = delete;
    SimommLayersForm& operator=(const SimommLayersForm&) = delete;

    bool LayerMode() const override;
    LayerChoice CheckedLayer() const override;

    void Button1Click();  // "Reset All to Low Layer"
    void Button2Click();  // "Reset All to High Layer"
    void Button3Click();  // "Apply": the QM-atom lines, the options window's SIMOMM box; closes
    void Button4Click();  // "Cancel": the layers as they were at opening; closes
    // Closed by its frame: the mode ends, the clicked layers stay, nothing is applied.
    void FormClose();
    // The model was rebuilt (loaded, edited) while the window is open: the copy for Cancel
    // belongs to the old model, so the window is cancelled without restoring it.
    void ModelRebuilt();

    SimommLayersEnv env;
    ControlModel Controls;
    std::vector<std::string> tmpIQMATM;  // the layers at opening
    bool Closed = false;

    static constexpr const char* kCaption = "SIMOMM Layers Specification";

private:
    void End();
    // The model the window opened on is still there; otherwise the window is cancelled.
    bool SameModel();
    size_t openedAtoms_ = 0;
};

}  // namespace vexel
