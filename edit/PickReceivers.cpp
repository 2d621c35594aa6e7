#include "edit/PickReceivers.h"

#include "edit/EditContext.h"
#include "model/ConRecColumns.h"
#include "platform/Text.h"

namespace vexel {

namespace {

constexpr uint32_t kAtomPickBound = 1000000;

bool Empty(const std::string& box) { return Trim(box).empty(); }

const std::string& Symbol(const Molecule& mol, int32_t serial) {
    static const std::string none;
    if (serial < 1 || static_cast<size_t>(serial) > mol.AtomSymbol.size()) return none;
    return mol.AtomSymbol[static_cast<size_t>(serial - 1)];
}

// At least three bonded partners: the third slot of the atom's own column is filled.
bool HasThreePartners(const Molecule& mol, int32_t serial) { return OwnConRecEntry(mol, serial, 3) != 0; }

// The panel that was open when the picking began keeps it across a version change.
FmoPickPanel* PickingPanel(const EditContext& ctx) {
    const PickReceivers& r = ctx.edit.picks;
    return r.OpenFmoPanel ? r.OpenFmoPanel : PanelForVersion(r, ctx.settings.FMOVersion);
}

// The atom clicked fills the BDA and BAA boxes as a pair; the panel's own button defines the point.
void AtomForFractioningPoint(EditContext& ctx, uint32_t p) {
    ctx.log.Add("Selected Atom : #" + IntToStr(p));
    FmoPickPanel* panel = PickingPanel(ctx);
    if (!panel) return;
    const bool bda = !Empty(panel->BdaText()), baa = !Empty(panel->BaaText());
    const std::string atom = IntToStr(p);
    if (!bda && !baa) {
        panel->SetBdaText(atom);
    } else if (bda && !baa) {
        panel->SetBaaText(atom);
    } else if (bda && baa) {
        panel->SetBdaText(atom);
        panel->SetBaaText("");
    }
}

// The bond clicked becomes the pair at once: the carbon end (the one with three or more partners
// when both are carbons) detaches.
void BondForFractioningPoint(EditContext& ctx, uint32_t k) {
    const Molecule& mol = ctx.mol;
    if (mol.BondList.size() < 2 || k < 1 || k > static_cast<uint32_t>(mol.BondCount) ||
        k > mol.BondList[0].size() || k > mol.BondList[1].size())
        return;
    const int32_t a = mol.BondList[0][k - 1], b = mol.BondList[1][k - 1];
    if (a <= 0 || b <= 0) return;
    const bool carbonA = Symbol(mol, a) == "C", carbonB = Symbol(mol, b) == "C";
    int32_t bda = a;
    if (carbonA && carbonB)
        bda = HasThreePartners(mol, a) ? a : HasThreePartners(mol, b) ? b : a;
    else if (carbonB)
        bda = b;
    const int32_t baa = bda == a ? b : a;
    FmoPickPanel* panel = PickingPanel(ctx);
    if (!panel) return;
    panel->SetBdaText(IntToStr(bda));
    panel->SetBaaText(IntToStr(baa));
    panel->ManualDefineFP();
}

void Renumber(ReassignPickWindow& w, uint32_t p) {
    if (p >= 1 && p < static_cast<uint32_t>(w.RowCount())) {
        const int32_t row = static_cast<int32_t>(p);
        if (Empty(w.NewNumber(row))) {
            w.SetHitCounter(w.HitCounter() + 1);
            w.SetNewNumber(row, IntToStr(w.HitCounter()));
        }
    }
    if (w.HitCounter() >= 1) {
        w.SetButton1Enabled(true);
        w.SetComboBox1Enabled(false);
    }
}

void SetLayer(std::vector<std::string>& layers, uint32_t p, const char* layer) {
    const size_t i = p - 1;
    if (i < layers.size()) layers[i] = layer;
}

}  // namespace

FmoPickPanel* PanelForVersion(const PickReceivers& r, const std::string& fmoVersion) {
    if (fmoVersion == "4.1") return r.Form140;
    if (fmoVersion == "5.3") return r.Form103;
    if (fmoVersion == "5.4") return r.Form154;
    if (fmoVersion == "5.5") return r.Form156;
    return nullptr;
}

void FeedPickReceivers(EditContext& ctx, uint32_t& p, bool pickAtoms) {
    const PickReceivers& r = ctx.edit.picks;
    // 2. Fractioning points, while an FMO panel is open and picking is live.
    if (!ctx.menu.FMOInput1.Enabled && p != 0 && r.FPPickEnabled) {
        if (pickAtoms)
            AtomForFractioningPoint(ctx, p);
        else
            BondForFractioningPoint(ctx, p);
    }
    if (!pickAtoms) p = 0;  // a bond number is never an atom of the later steps
    // 3. Reassign Atom Numbers.
    if (r.Form63) Renumber(*r.Form63, p);
    const bool atom = p >= 1 && p < kAtomPickBound;
    // 4. ONIOM layer: High, Medium, else Low.
    if (atom && r.Form48 && r.Form48->LayerMode()) {
        const LayerChoice c = r.Form48->CheckedLayer();
        SetLayer(ctx.mol.ONIOMLayer, p, c == LayerChoice::High ? "H" : c == LayerChoice::Medium ? "M" : "L");
    }
    // 5. SIMOMM layer: High or Low; with neither checked the atom keeps its layer.
    if (atom && r.Form101 && r.Form101->LayerMode()) {
        const LayerChoice c = r.Form101->CheckedLayer();
        if (c == LayerChoice::High) SetLayer(ctx.mol.SimommLayer, p, "H");
        else if (c == LayerChoice::Low) SetLayer(ctx.mol.SimommLayer, p, "L");
    }
}

}  // namespace vexel
