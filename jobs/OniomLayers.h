#pragma once
// The ONIOM layers window (TForm48) without its widgets: each atom goes into the
// High, Medium or Low layer by clicks in the main view while the window is open; the charges and
// multiplicities of the real system, the intermediate and the small model are set in its boxes;
// "Apply and Find Link Atom" finds, for every atom bonded to a higher layer, the partner its link
// atom is bonded to. The click dispatcher reaches the window through its LayerPickWindow side.
#include <functional>
#include <string>
#include <vector>

#include "edit/PickReceivers.h"
#include "jobs/GaussianJobState.h"
#include "model/Molecule.h"
#include "platform/ControlModel.h"
#include "platform/Log.h"

namespace vexel {

struct OniomLayersEnv {
    Molecule& mol;          // ONIOMLayer, ONIOMLinkTo
    GaussianJobState& gauss;
    bool& ONIOMLayerMode;   // clicks in the main view assign layers; the view marks them
    Log& log;
    std::function<void()> Paint = {};
};

// TForm48.FindLinkToAtoms: MaxAtmNum entries; a Low atom takes the serial of its Medium or High
// partner, a Medium atom that of its High partner, the last qualifying partner in the row order
// of ConRec winning.
std::vector<std::string> FindLinkToAtoms(const Molecule& mol);

class OniomLayersForm : public LayerPickWindow {
public:
    // TMainForm.ONIOMLayers1Click after the pending edit mode has ended: the boxes from the
    // stored charges, the copies for Cancel, the clicking mode on.
    explicit OniomLayersForm(OniomLayersEnv env);
    ~OniomLayersForm() override;
    OniomLayersForm(const OniomLayersForm&) = delete;
    OniomLayersForm& operator=(const OniomLayersForm&) = delete;

    bool LayerMode() const override;
    LayerChoice CheckedLayer() const override;

    void CheckBox1Click();  // "ONIOM 3 Layer"
    void Button1Click();    // "Apply and Find Link Atom"; closes
    void Button2Click();    // "Cancel": layers, charges and layer count as they were; closes
    void Button3Click();    // "Reset All to Low Layer"
    void Button4Click();    // "Reset All to High Layer"
    // Closed by its frame: the mode ends, the clicked layers stay, no link atoms are found.
    void FormClose();
    // The model was rebuilt under the window: its copy for Cancel is the old model's, so the
    // window is cancelled without restoring it.
    void ModelRebuilt();

    OniomLayersEnv env;
    ControlModel Controls;
    std::vector<std::string> tmpONIOMLayer;
    std::string tmpC_Real, tmpC_IntMod, tmpC_Model, tmpS_Real, tmpS_IntMod, tmpS_Model;
    bool tmpIsONIOM3Layer = false;
    bool Closed = false;

    static constexpr const char* kCaption = "ONIOM Layers Specification";

private:
    void End();
    bool SameModel();
    void SetAll(const char* layer);
    size_t openedAtoms_ = 0;
};

}  // namespace vexel
