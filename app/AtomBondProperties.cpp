/*
 * Converts between scroll bar positions and setting values, and carries edited values over to the
 * loaded molecule. A moved bar goes through ScaledBarValue to a lookup that picks the field to
 * write, while shown text comes from the stored value and not from the bar. Edits land at once in
 * the live table, Settings or ViewState, so the Take functions have to run before the first edit
 * if the Restore functions are to bring back the old state. The setters change no atom;
 * ApplyAtomRadii and ApplyBondProperties do that afterwards.
 */
#include "app/AtomBondProperties.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "app/MainMenuModel.h"
#include "app/Workspace.h"
#include "model/BallRadiusByElement.h"
#include "model/HydrogenBonds.h"
#include "model/LoadServices.h"
#include "platform/Text.h"

namespace vexel {

// ---- Scroll bars ----

int ScaledBarPosition(double value, const ScaledBar& bar) {
    const double scaled = value * bar.PerUnit;
    // std::clamp would hand a NaN on unchanged, since comparisons with it are false, and it would
    // reach the integer conversion.
    if (std::isnan(scaled)) return bar.Min;
    // Clamp before rounding, so a huge hand-edited value cannot overflow the integer.
    const double clamped = std::clamp(scaled, static_cast<double>(bar.Min), static_cast<double>(bar.Max));
    // At 100 per unit, 0.937 scales to 93.7 and shows at 94; 4.5 on a bar that ends at 400 scales
    // to 450 and stops at 400.
    return static_cast<int>(Round(clamped));
}

double ScaledBarValue(int position, const ScaledBar& bar) { return position / bar.PerUnit; }

std::string ScaledBarText(int position, const ScaledBar& bar) { return FloatToStr(ScaledBarValue(position, bar)); }

std::string ShownValueText(double value) { return FloatToStr(value); }

std::string ShownValueText(float value) {
    // Infinity and NaN skip the round trip below, because to_chars writes them as words, not
    // digits.
    if (!std::isfinite(value)) return FloatToStr(value);
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Reading the short digits back as a double lets FloatToStr format 0.41 itself instead of the
    // widened float, in the same form as the double settings.
    return FloatToStr(StrToFloat(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer))));
}

// ---- Atom Properties ----

namespace {

// Relies on Red, Green and Blue being 0, 1 and 2, the order of the colour array. Ball would index
// the fourth component, so callers test for it first.
size_t Component(AtomValue which) { return static_cast<size_t>(which); }

}  // namespace

int AtomPropEntryOfSymbol(std::string_view text) {
    // The result is the key's own Index, not its place in this list, so the two orders may differ.
    for (const AtomPropKey& k : kAtomPropKeyOrder)
        if (text == k.Symbol) return k.Index;
    return -1;
}

double AtomPropValue(const AtomPropertyTable& table, int entry, AtomValue which) {
    // The entry is not checked here, so a caller has to sort out the -1 of AtomPropEntryOfSymbol
    // first.
    const ElementProperties& e = table[entry];
    return which == AtomValue::Ball ? e.Ball : static_cast<double>(e.Color[Component(which)]);
}

std::string AtomPropValueText(const AtomPropertyTable& table, int entry, AtomValue which) {
    const ElementProperties& e = table[entry];
    return which == AtomValue::Ball ? ShownValueText(e.Ball) : ShownValueText(e.Color[Component(which)]);
}

bool SetAtomPropValue(AtomPropertyTable& table, int entry, AtomValue which, int position) {
    if (entry < 0 || entry >= kElementEntries) return false;
    ElementProperties& e = table[entry];
    const double value = ScaledBarValue(position, kAtomBar);
    if (which == AtomValue::Ball)
        e.Ball = value;
    else
        e.Color[Component(which)] = static_cast<float>(value);
    return true;
}

AtomPropertiesCopies TakeAtomPropertiesCopies(const AtomPropertyTable& table) {
    AtomPropertiesCopies saved;
    for (size_t i = 0; i < table.Entries.size(); ++i) {
        saved.Color[i] = table.Entries[i].Color;
        saved.Ball[i] = table.Entries[i].Ball;
    }
    return saved;
}

void RestoreBallRadii(AtomPropertyTable& table, const AtomPropertiesCopies& saved) {
    // Colours edited meanwhile stay as they are; putting back the whole dialog takes RestoreColors
    // as well.
    for (size_t i = 0; i < table.Entries.size(); ++i) table.Entries[i].Ball = saved.Ball[i];
}

void RestoreColors(AtomPropertyTable& table, const AtomPropertiesCopies& saved) {
    for (size_t i = 0; i < table.Entries.size(); ++i) table.Entries[i].Color = saved.Color[i];
}

void LoadDefaultAtomProperties(AtomPropertyTable& table) {
    const auto defaults = DefaultElementEntries();
    for (size_t i = 0; i < table.Entries.size(); ++i) {
        // Copied field by field, because assigning the whole entry would overwrite its other
        // fields too.
        table.Entries[i].Color = defaults[i].Color;
        table.Entries[i].Ball = defaults[i].Ball;
    }
}

void ApplyAtomRadii(Workspace& ws) {
    Molecule& mol = ws.mol;
    Settings& s = ws.settings;
    // Comes before the wire model's return, so the new ball radii are already on the atoms when a
    // later switch to ball and stick copies them into AtomRadius.
    SetBallRadiusByElement(mol, s.AtomProp);
    if (mol.WireMode) return;
    ModelContext ctx = ws.Context();
    if (mol.CPKMode) {
        SetCPKRadii(ctx);
        s.SphereSlices = s.HdivCPK;
        s.SphereStacks = s.VdivCPK;
        return;
    }
    if (mol.StickMode || mol.StickWithSurfaceMode) {
        s.StickRadius = 0.95 * s.BondRadius;
        SetStickRadii(ctx);
    } else {
        // The smallest of the three sizes keeps the loop inside both vectors, and a negative atom
        // count becomes 0 instead of a huge size_t.
        const size_t n = std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomRadius.size(),
                                   mol.AtomBallRadius.size()});
        for (size_t i = 0; i < n; ++i) mol.AtomRadius[i] = mol.AtomBallRadius[i];
    }
    s.SphereSlices = s.HdivBS;
    s.SphereStacks = s.VdivBS;
}

// ---- Bond Properties ----

const std::array<BondBar, 13> kBondBars = {{
    {BondValue::BondRed, 1, {0, 100, 100}, true},
    {BondValue::BondGreen, 2, {0, 100, 100}, true},
    {BondValue::BondBlue, 3, {0, 100, 100}, true},
    {BondValue::BondRadius, 4, {0, 100, 100}, true},
    {BondValue::BondCriterion, 5, {0, 400, 100}, false},
    {BondValue::BondLimit, 12, {0, 400, 100}, false},
    {BondValue::HX_Max, 11, {0, 400, 100}, false},
    {BondValue::HBondRed, 6, {0, 100, 100}, true},
    {BondValue::HBondGreen, 7, {0, 100, 100}, true},
    {BondValue::HBondBlue, 8, {0, 100, 100}, true},
    {BondValue::H_BondCriterion, 9, {100, 300, 100}, false},
    {BondValue::H_BondAngleCriterion, 10, {0, 180, 1}, false},
    {BondValue::HBondLineWidth, 13, {1, 7, 1}, true},
}};

const BondBar& BondBarOf(BondValue value) {
    for (const BondBar& b : kBondBars)
        if (b.Value == value) return b;
    // All 13 values have a row, so this is reached only when a value is added to the enum without
    // its bar.
    throw std::logic_error("no bar for this bond value");
}

namespace {

// The component of a colour value; nullptr for the others. S is Settings or const Settings.
template <class S>
auto ColorComponent(S& s, BondValue value) -> decltype(&s.Bond_Color[0]) {
    // One template serves reading and writing: a const Settings yields a const float pointer, a
    // plain one a writable pointer. The null result lets callers try this lookup, then
    // DoubleSetting, and treat what is left as the line width.
    switch (value) {
        case BondValue::BondRed: return &s.Bond_Color[0];
        case BondValue::BondGreen: return &s.Bond_Color[1];
        case BondValue::BondBlue: return &s.Bond_Color[2];
        case BondValue::HBondRed: return &s.H_Bond_Color[0];
        case BondValue::HBondGreen: return &s.H_Bond_Color[1];
        case BondValue::HBondBlue: return &s.H_Bond_Color[2];
        default: return nullptr;
    }
}

// The setting of a double value; nullptr for the others.
template <class S>
auto DoubleSetting(S& s, BondValue value) -> decltype(&s.BondRadius) {
    switch (value) {
        case BondValue::BondRadius: return &s.BondRadius;
        case BondValue::BondCriterion: return &s.BondCriterion;
        case BondValue::BondLimit: return &s.BondLimit;
        case BondValue::HX_Max: return &s.HX_Max;
        case BondValue::H_BondCriterion: return &s.H_BondCriterion;
        case BondValue::H_BondAngleCriterion: return &s.H_BondAngleCriterion;
        default: return nullptr;
    }
}

}  // namespace

double BondPropValue(const Settings& s, const ViewState& v, BondValue value) {
    if (const float* c = ColorComponent(s, value)) return static_cast<double>(*c);
    if (const double* d = DoubleSetting(s, value)) return *d;
    return v.HBondLineWidth;
}

std::string BondPropValueText(const Settings& s, const ViewState& v, BondValue value) {
    if (const float* c = ColorComponent(s, value)) return ShownValueText(*c);
    if (const double* d = DoubleSetting(s, value)) return ShownValueText(*d);
    return IntToStr(v.HBondLineWidth);
}

void SetBondPropValue(Settings& s, ViewState& v, BondValue value, int position) {
    const double x = ScaledBarValue(position, BondBarOf(value).Map);
    if (float* c = ColorComponent(s, value)) {
        *c = static_cast<float>(x);
    } else if (double* d = DoubleSetting(s, value)) {
        *d = x;
    } else {
        // The line width takes the position itself, which equals x because its bar has one step
        // per unit.
        v.HBondLineWidth = position;
    }
}

BondPropertiesCopies TakeBondPropertiesCopies(const Settings& s) {
    // The initialiser is positional and must follow the member order of the struct; two swapped
    // doubles would still compile.
    return BondPropertiesCopies{s.Bond_Color, s.BondRadius,   s.BondCriterion,   s.BondLimit,
                                s.HX_Max,     s.H_Bond_Color, s.H_BondCriterion, s.H_BondAngleCriterion};
}

void RestoreBondPropertiesCopies(Settings& s, const BondPropertiesCopies& saved) {
    // Only settings go back here: StickRadius, the atoms' radii and the hydrogen-bond table are
    // not recomputed.
    s.Bond_Color = saved.Bond_Color;
    s.BondRadius = saved.BondRadius;
    s.BondCriterion = saved.BondCriterion;
    s.BondLimit = saved.BondLimit;
    s.HX_Max = saved.HX_Max;
    s.H_Bond_Color = saved.H_Bond_Color;
    s.H_BondCriterion = saved.H_BondCriterion;
    s.H_BondAngleCriterion = saved.H_BondAngleCriterion;
}

void ApplyBondProperties(Workspace& ws) {
    Settings& s = ws.settings;
    if (ws.menuItems["Stick1"].Checked || ws.menuItems["SeeThrough1"].Checked) {
        s.StickRadius = 0.95 * s.BondRadius;
        ModelContext ctx = ws.Context();
        SetStickRadii(ctx);
        s.SphereSlices = s.HdivBS;
        s.SphereStacks = s.VdivBS;
    }
    const MenuItemState& shown = ws.menuItems["ShowHydrogenBonds1"];
    // A disabled item can still carry a check mark, so both states are tested.
    if (shown.Enabled && shown.Checked) {
        ModelContext ctx = ws.Context();
        // Detection has to precede the redraw, or the view would be painted with the bonds of the
        // old criteria.
        DetectHydrogenBonds(ctx);
        RedrawMainView(ws);
    }
}

// ---- Menu items ----

void SetDialogItemEnabled(Workspace& ws, std::string_view item, bool enabled) {
    ws.menuItems[item].Enabled = enabled;
    // The loop has no early exit, so each mirror entry with this name is set; an item without one
    // changes in menuItems alone.
    for (auto& [name, state] : MenuMirrorFields(ws.menu, ws.programMenu, ws.viewState))
        if (name == item) state->Enabled = enabled;
}

void RedrawMainView(Workspace& ws) {
    // With no paint hook set, the request is dropped quietly.
    if (ws.view.FormPaint) ws.view.FormPaint();
}

}  // namespace vexel
