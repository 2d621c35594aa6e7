/*
 * Runs the window for ONIOM layers and finds, for atoms of a lower layer, the bonded partner in a
 * higher one. The constructor saves the Gaussian charges, multiplicities and three-layer flag,
 * then binds the boxes to the live values, so edits count at once. Apply fills ONIOMLinkTo and
 * Cancel puts the saved copies back; both first pass SameModel, which ends the form if the model
 * no longer fits. Apply, Cancel, closing and a replaced model all finish in End.
 */
#include "jobs/OniomLayers.h"

#include <algorithm>

#include "jobs/CalculationLaunchers.h"
#include "jobs/CompanionControls.h"
#include "jobs/GaussianJobFile.h"
#include "model/ConRecColumns.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// Limits a fill to entries that exist: a negative atom count gives 0, and a layer array shorter
// than the count sets the limit.
size_t Atoms(const Molecule& mol) {
    return std::min(static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.ONIOMLayer.size());
}

// A layer's rank; a partner of higher rank needs a link atom.
int Rank(const std::string& layer) {
    if (layer == "H") return 2;
    if (layer == "M") return 1;
    if (layer == "L") return 0;
    return 3;  // any other text: never given a link
}

}  // namespace

// The result is indexed by atom position, but partners are named by serial, hence the table from
// serial to rank built first. An atom without a link keeps an empty text.
std::vector<std::string> FindLinkToAtoms(const Molecule& mol) {
    const size_t n = static_cast<size_t>(std::max(mol.MaxAtmNum, 0));
    std::vector<std::string> links(n);
    const size_t atoms = std::min({n, mol.ONIOMLayer.size(), mol.AtomSerial.size()});
    // The layer of each serial, for the partners ConRec names.
    std::vector<int> rankBySerial;
    for (size_t i = 0; i < atoms; ++i) {
        const int32_t serial = mol.AtomSerial[i];
        if (serial < 0) continue;
        // The table grows to the highest serial met, with gaps at -1. Serials 1, 2 and 4 give five
        // slots, of which 0 and 3 stay -1; rankOf also returns -1 outside the table, and -1 is
        // never above an atom's own rank.
        if (static_cast<size_t>(serial) >= rankBySerial.size()) rankBySerial.resize(static_cast<size_t>(serial) + 1, -1);
        rankBySerial[static_cast<size_t>(serial)] = Rank(mol.ONIOMLayer[i]);
    }
    auto rankOf = [&](int32_t serial) {
        return serial >= 0 && static_cast<size_t>(serial) < rankBySerial.size() ? rankBySerial[static_cast<size_t>(serial)]
                                                                                : -1;
    };
    const std::vector<bool> withColumn = SerialsWithColumn(mol);
    for (size_t i = 0; i < atoms; ++i) {
        const int own = Rank(mol.ONIOMLayer[i]);
        // High atoms (2) have no layer above them, and an unknown layer (3) gets no link.
        if (own > 1) continue;
        for (const int32_t partner : PartnersOf(mol, withColumn, mol.AtomSerial[i])) {
            const int r = rankOf(partner);
            // A Low atom (0) bonded to a High one (2) gets that partner's serial; r <= 2 keeps out
            // partners whose layer text is unknown (3). With several higher partners the last one
            // listed stays.
            if (r > own && r <= 2) links[i] = IntToStr(partner);
        }
    }
    return links;
}

OniomLayersForm::OniomLayersForm(OniomLayersEnv e) : env(std::move(e)) {
    using namespace controls;
    GaussianJobState& g = env.gauss;
    // FormCreate: the copies Cancel restores.
    tmpC_Real = g.GaussCharge1;
    tmpC_IntMod = g.GaussCharge2;
    tmpC_Model = g.GaussCharge3;
    tmpS_Real = g.GaussMult1;
    tmpS_IntMod = g.GaussMult2;
    tmpS_Model = g.GaussMult3;
    tmpIsONIOM3Layer = g.IsONIOM3Layer;
    // A model whose layers were never sized has every atom in the low layer.
    const size_t n = static_cast<size_t>(std::max(env.mol.MaxAtmNum, 0));
    // This comes before ONIOMLayers1Presets, which is handed the model and returns the layer copy
    // that Cancel writes back.
    if (env.mol.ONIOMLayer.size() < n) env.mol.ONIOMLayer.resize(n, "L");
    OniomLaunchState st;
    st.GaussCharge1 = g.GaussCharge1;
    st.C_IntMod = g.GaussCharge2;
    st.C_Model = g.GaussCharge3;
    st.GaussMult1 = g.GaussMult1;
    st.S_IntMod = g.GaussMult2;
    st.S_Model = g.GaussMult3;
    st.IsONIOM3Layer = g.IsONIOM3Layer;
    // Slots 0 to 2 are charges and 3 to 5 multiplicities, shown in ComboBox1 to ComboBox6. The
    // targets array below keeps the same order, which makes slots 1 and 4 the intermediate pair.
    for (size_t k = 0; k < 3; ++k) {
        st.Items[k] = Numbers(-5, 5);
        st.Items[k + 3] = Numbers(1, 6);
    }
    const OniomLayersPresets p = ONIOMLayers1Presets(env.mol, st);
    const bool three = p.CheckBox1Checked;
    for (size_t k = 0; k < 6; ++k) {
        const std::string name = "ComboBox" + IntToStr(static_cast<int64_t>(k) + 1);
        const bool intermediate = k == 1 || k == 4;
        Controls.Add(name, List(st.Items[k], p.Combo[k].Text, !intermediate || p.IntermediateControlsEnabled));
    }
    Controls.Add("Label13", Label("Intermediate", p.IntermediateControlsEnabled));
    Controls.Add("Label15", Label("Model", p.IntermediateControlsEnabled));
    Controls.Add("CheckBox1", Box("ONIOM 3 Layer", three));
    Controls.Add("RadioButton1", Radio("High", true, "Layer"));
    Controls.Add("RadioButton2", Radio("Medium", false, "Layer"));
    Controls.SetEnabled("RadioButton2", p.RadioButton2Enabled);
    Controls.Add("RadioButton3", Radio("Low", false, "Layer"));
    Controls.Add("Button1", Button("Apply and Find Link Atom"));
    Controls.Add("Button2", Button("Cancel"));
    Controls.Add("Button3", Button("Reset All to Low Layer"));
    Controls.Add("Button4", Button("Reset All to High Layer"));
    // Any text typed is copied unchanged.
    std::string* targets[6] = {&g.GaussCharge1, &g.GaussCharge2, &g.GaussCharge3,
                               &g.GaussMult1,   &g.GaussMult2,   &g.GaussMult3};
    for (size_t k = 0; k < 6; ++k) {
        const std::string name = "ComboBox" + IntToStr(static_cast<int64_t>(k) + 1);
        std::string* target = targets[k];
        // Name and pointer are captured by value because the loop's locals are gone when a change
        // arrives. The pointer leads into env.gauss, which must stay alive as long as the handler
        // can run.
        Controls.OnChange(name, [this, name, target] { *target = Controls.Text(name); });
    }
    Controls.OnClick("CheckBox1", [this] { CheckBox1Click(); });
    Controls.OnClick("Button1", [this] { Button1Click(); });
    Controls.OnClick("Button2", [this] { Button2Click(); });
    Controls.OnClick("Button3", [this] { Button3Click(); });
    Controls.OnClick("Button4", [this] { Button4Click(); });
    // SameModel measures the model against this count later.
    openedAtoms_ = n;
    tmpONIOMLayer = p.tmpONIOMLayer;
    env.ONIOMLayerMode = true;
    if (env.Paint) env.Paint();
}

OniomLayersForm::~OniomLayersForm() = default;

bool OniomLayersForm::LayerMode() const { return !Closed && env.ONIOMLayerMode; }

LayerChoice OniomLayersForm::CheckedLayer() const {
    if (Controls.Checked("RadioButton1")) return LayerChoice::High;
    if (Controls.Checked("RadioButton2")) return LayerChoice::Medium;
    if (Controls.Checked("RadioButton3")) return LayerChoice::Low;
    return LayerChoice::None;
}

void OniomLayersForm::CheckBox1Click() {
    const bool three = Controls.Checked("CheckBox1");
    // Atoms already in the Medium layer stay there.
    Controls.SetEnabled({"RadioButton2", "ComboBox2", "ComboBox5", "Label13", "Label15"}, three);
    env.gauss.IsONIOM3Layer = three;
}

// Besides answering, this ends the form when the atom count differs or the layer array has become
// too short. Only sizes are compared, so a new model with as many atoms is noticed only through a
// call of ModelRebuilt.
bool OniomLayersForm::SameModel() {
    if (Closed) return false;
    if (static_cast<size_t>(std::max(env.mol.MaxAtmNum, 0)) == openedAtoms_ && env.mol.ONIOMLayer.size() >= openedAtoms_)
        return true;
    ModelRebuilt();
    return false;
}

void OniomLayersForm::SetAll(const char* layer) {
    if (!SameModel()) return;
    std::fill_n(env.mol.ONIOMLayer.begin(), static_cast<std::ptrdiff_t>(Atoms(env.mol)), std::string(layer));
    if (env.Paint) env.Paint();
}

void OniomLayersForm::Button3Click() { SetAll("L"); }
void OniomLayersForm::Button4Click() { SetAll("H"); }

void OniomLayersForm::Button1Click() {
    if (!SameModel()) return;
    // Layers, charges and multiplicities are already in place from the edits, so only the links
    // remain to be worked out.
    env.mol.ONIOMLinkTo = FindLinkToAtoms(env.mol);
    End();
}

void OniomLayersForm::Button2Click() {
    if (!SameModel()) return;
    // The copy relies on the SameModel check above: the layer array still covers the atoms counted
    // at opening, and layers of another model are not laid over this one.
    std::copy(tmpONIOMLayer.begin(), tmpONIOMLayer.end(), env.mol.ONIOMLayer.begin());
    GaussianJobState& g = env.gauss;
    g.GaussCharge1 = tmpC_Real;
    g.GaussCharge2 = tmpC_IntMod;
    g.GaussCharge3 = tmpC_Model;
    g.GaussMult1 = tmpS_Real;
    g.GaussMult2 = tmpS_IntMod;
    g.GaussMult3 = tmpS_Model;
    g.IsONIOM3Layer = tmpIsONIOM3Layer;
    End();
}

// Closing the window this way keeps the edits: no saved copy is restored and ONIOMLinkTo is left
// as it was.
void OniomLayersForm::FormClose() { End(); }

void OniomLayersForm::ModelRebuilt() {
    if (Closed) return;
    env.log.Add("*** The model was replaced: the ONIOM layer choices are cancelled. ***");
    End();
}

void OniomLayersForm::End() {
    // Lets a button's End be followed by FormClose without a second repaint. The mode is cleared
    // before Paint so that the redraw already sees it off.
    if (Closed) return;
    Closed = true;
    env.ONIOMLayerMode = false;
    if (env.Paint) env.Paint();
}

}  // namespace vexel
