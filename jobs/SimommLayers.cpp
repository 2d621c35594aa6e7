/*
 * Sorts the atoms of a model into a high and a low layer, kept as "H" or "L" in mol.SimommLayer,
 * and turns the high ones into lines of atom numbers. The constructor copies the layers and
 * switches the clicking mode on; the reset buttons change the model in place, so Cancel works by
 * copying back. Each button first asks SameModel whether the atom count is still the one seen at
 * opening. Every way of closing finishes in End, which switches the mode off.
 */
#include "jobs/SimommLayers.h"

#include <algorithm>

#include "jobs/CompanionControls.h"
#include "platform/Text.h"

namespace vexel {

namespace {

constexpr size_t kNumbersPerLine = 10;

// The smaller of the two counts, with a negative atom number taken as 0, so a fill or copy over
// this range stays inside the layer vector.
size_t Atoms(const Molecule& mol) {
    return std::min(static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.SimommLayer.size());
}

}  // namespace

TStringList SimommQmAtomLines(const std::vector<std::string>& layers) {
    std::vector<std::string> high;
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == "H") high.push_back(IntToStr(static_cast<int64_t>(i) + 1));
    TStringList lines;
    std::string line;
    for (size_t k = 0; k < high.size(); ++k) {
        line += high[k];
        // The comma goes in before the line is cut, so a full line ends in one when more numbers
        // follow: high atoms 1 to 12 give "1,2,...,10," and then "11,12", while exactly ten give
        // one line with no comma at its end.
        if (k + 1 < high.size()) line += ',';
        if ((k + 1) % kNumbersPerLine == 0 || k + 1 == high.size()) {
            lines.Add(line);
            line.clear();
        }
    }
    return lines;
}

SimommLayersForm::SimommLayersForm(SimommLayersEnv e) : env(std::move(e)) {
    using namespace controls;
    Controls.Add("Label1", Label("To assign atoms to SIMOMM Layers,"));
    Controls.Add("Label2", Label("select layer and click atoms."));
    Controls.Add("RadioButton1", Radio("High", true, "Layer"));
    Controls.Add("RadioButton2", Radio("Low", false, "Layer"));
    Controls.Add("Label5", Label("RedBox"));
    Controls.Add("Label8", Label(": High Layer"));
    Controls.Add("Label7", Label("None"));
    Controls.Add("Label10", Label(": Low Layer"));
    Controls.Add("Button1", Button("Reset All to Low Layer"));
    Controls.Add("Button2", Button("Reset All to High Layer"));
    Controls.Add("Button3", Button("Apply"));
    Controls.Add("Button4", Button("Cancel"));
    Controls.OnClick("Button1", [this] { Button1Click(); });
    Controls.OnClick("Button2", [this] { Button2Click(); });
    Controls.OnClick("Button3", [this] { Button3Click(); });
    Controls.OnClick("Button4", [this] { Button4Click(); });
    // A model whose layers were never sized has every atom in the low layer.
    const size_t n = static_cast<size_t>(std::max(env.mol.MaxAtmNum, 0));
    // Growing only adds "L" entries; layers already set keep their values.
    if (env.mol.SimommLayer.size() < n) env.mol.SimommLayer.resize(n, "L");
    openedAtoms_ = n;
    tmpIQMATM.assign(env.mol.SimommLayer.begin(), env.mol.SimommLayer.begin() + static_cast<std::ptrdiff_t>(n));
    env.SIMOMMLayerMode = true;
}

SimommLayersForm::~SimommLayersForm() = default;

bool SimommLayersForm::LayerMode() const { return !Closed && env.SIMOMMLayerMode; }

LayerChoice SimommLayersForm::CheckedLayer() const {
    if (Controls.Checked("RadioButton1")) return LayerChoice::High;
    if (Controls.Checked("RadioButton2")) return LayerChoice::Low;
    return LayerChoice::None;
}

bool SimommLayersForm::SameModel() {
    if (Closed) return false;
    if (static_cast<size_t>(std::max(env.mol.MaxAtmNum, 0)) == openedAtoms_ &&
        env.mol.SimommLayer.size() >= openedAtoms_)
        return true;
    // The window is cancelled here, so a caller that gets false just returns.
    ModelRebuilt();
    return false;
}

void SimommLayersForm::Button1Click() {
    if (!SameModel()) return;
    std::fill_n(env.mol.SimommLayer.begin(), static_cast<std::ptrdiff_t>(Atoms(env.mol)), std::string("L"));
    if (env.Paint) env.Paint();
}

void SimommLayersForm::Button2Click() {
    if (!SameModel()) return;
    std::fill_n(env.mol.SimommLayer.begin(), static_cast<std::ptrdiff_t>(Atoms(env.mol)), std::string("H"));
    if (env.Paint) env.Paint();
}

void SimommLayersForm::Button3Click() {
    if (!SameModel()) return;
    const std::vector<std::string> layers(env.mol.SimommLayer.begin(),
                                          env.mol.SimommLayer.begin() + static_cast<std::ptrdiff_t>(Atoms(env.mol)));
    env.mol.SimommQmAtoms = SimommQmAtomLines(layers);
    GamessOptions* options = env.jobs.Form12.get();
    // The QM-atom lines are stored in the model in any case; the box is ticked only for an open
    // options window outside Firefly mode, and only when there is at least one QM atom.
    if (env.menu.SaveAsGamess.Enabled && options && !options->Closed && !env.jobs.FireflyMode &&
        !env.mol.SimommQmAtoms.Empty()) {
        options->Controls.SetChecked("CheckBox11", true);
        options->Controls.SetEnabled("CheckBox11", true);
    }
    End();
}

void SimommLayersForm::Button4Click() {
    if (!SameModel()) return;
    // The copy holds openedAtoms_ entries and SameModel has just found at least that many in the
    // model, so this stays within the vector.
    std::copy(tmpIQMATM.begin(), tmpIQMATM.end(), env.mol.SimommLayer.begin());
    End();
}

void SimommLayersForm::FormClose() { End(); }

void SimommLayersForm::ModelRebuilt() {
    if (Closed) return;
    env.log.Add("*** The model was replaced: the SIMOMM layer choices are cancelled. ***");
    End();
}

void SimommLayersForm::End() {
    if (Closed) return;
    // Set before painting, together with the mode flag, so the repaint already finds LayerMode
    // false; a second call returns at once.
    Closed = true;
    env.SIMOMMLayerMode = false;
    if (env.Paint) env.Paint();
}

}  // namespace vexel
