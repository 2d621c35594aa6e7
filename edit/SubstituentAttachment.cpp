/*
 * Grows a substituent in place of a bonded hydrogen and runs the window where a sugar is chosen.
 * Each Add operation packs a head element, stretch, twist rule and template into a SubstituentKind
 * for AttachSubstituent, which computes positions in a BondFrame, tests every record, then
 * replaces the model's atoms and bonds and has the text rewritten. InstallSubstituentBuilders ties
 * these operations to the window hooks. The glycosyl paths share GlycosylSetShown and
 * GlycosylAnomer in ctx.edit, set by OpenGlycosylSet and reset by Form30FormClose.
 */
#include "edit/SubstituentAttachment.h"

#include <cmath>
#include <vector>

#include "edit/EditCycle.h"
#include "edit/Measuring.h"
#include "model/ConRecColumns.h"
#include "model/ConectTable.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

constexpr double kPiThird = 1.0471975511965976;
constexpr double kPiHalf = 1.5707963267948966;

// The bond frame: two turns that carry +y onto the direction root -> picked atom.
struct BondFrame {
    // An arc cosine gives thetaY between 0 and pi and cannot tell +x from -x; s puts that side
    // back in Map.
    double s = 1;  // side sign of the bond's x
    double cosX = 1, sinX = 0, cosY = 1, sinY = 0;

    explicit BondFrame(const Vec3& d) {
        s = d.x < 0 ? -1 : 1;
        double rho = std::sqrt(d.x * d.x + d.z * d.z);
        // A bond parallel to y has no x or z part. The small divisor then makes thetaY pi/2, which
        // does no harm to the axis because sinX is practically 0 there.
        if (rho == 0) rho = 0.0001;
        const double thetaY = ArcCosClamped(d.z / rho);
        double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // Two atoms at one point give pi/2 for both angles, so the frame points along +x instead
        // of dividing by zero.
        if (length == 0) length = 0.0001;
        const double thetaX = ArcCosClamped(d.y / length);
        cosX = std::cos(thetaX);
        sinX = std::sin(thetaX);
        cosY = std::cos(thetaY);
        sinY = std::sin(thetaY);
    }

    // Turns about x by thetaX first and about y by s times thetaY second; the other order would
    // miss the bond. For d = (1, 0, 0) both angles are pi/2 and s is 1, so t = (0, 1, 0) gives y1
    // = 0 and z1 = 1 and ends at (1, 0, 0).
    Vec3 Map(const Vec3& t) const {
        const double y1 = t.y * cosX - t.z * sinX;
        const double z1 = t.y * sinX + t.z * cosX;
        return {t.x * cosY + s * z1 * sinY, y1, -s * t.x * sinY + z1 * cosY};
    }
};

// Step 9: the angle about the bond at which the reference vector u (reference atom - root)
// stands in the frame.
double ReferenceAngle(const BondFrame& f, const Vec3& u) {
    const double s2 = u.x < 0 ? 1 : -1;  // the opposite convention to the frame's side sign
    // Turns u about y and then about x, the reverse of Map's order. Only x1 and z2, the components
    // across the frame's y axis, count towards the angle.
    const double x1 = u.x * f.cosY - s2 * u.z * f.sinY;
    const double z1 = s2 * u.x * f.sinY + u.z * f.cosY;
    const double z2 = -u.y * f.sinX + z1 * f.cosX;
    double rho = std::sqrt(x1 * x1 + z2 * z2);
    // A zero u, passed when the root has no usable reference atom, has z2 = 0 and so gives pi/2.
    // The result always lies between 0 and pi.
    if (rho == 0) rho = 0.0001;
    return ArcCosClamped(z2 / rho);
}

// With phi = pi/2, rule A gives -pi/6 for "SP3" and 0 for "SP2", while rule B leaves "SP2" at
// pi/2. The labels must match the strings of HybridisationLabel exactly, or phi passes through
// unchanged.
double ApplyTwistRule(TwistRule rule, const std::string& label, double phi) {
    switch (rule) {
        case TwistRule::A:
            if (label == "SP3") return kPiThird - phi;
            if (label == "SP2") return phi - kPiHalf;
            if (label == "SP") return 0;
            return phi;
        case TwistRule::B:
            if (label == "SP3") return kPiThird - phi;
            if (label == "SP") return 0;
            return phi;
        case TwistRule::AsComputed: return phi;
        case TwistRule::None: return 0;
    }
    return phi;
}

Vec3 Position(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z, int32_t n) {
    // Serials count from 1 and the vectors from 0. There is no range check here, so callers test n
    // with IsModelAtom first.
    const size_t i = static_cast<size_t>(n - 1);
    return {x[i], y[i], z[i]};
}

// The new structure before it replaces the model.
struct Attachment {
    std::vector<std::string> symbol;
    std::vector<double> x, y, z;
};

// Turns template numbers into model serials in five-column fields. With head 7 and n = 20, the
// line {0, 1} becomes "CONECT    7   21".
std::string BondLineText(const std::vector<int>& line, int32_t head, int32_t n) {
    std::string text = "CONECT";
    for (int k : line) text += Format("%5d", k == 0 ? head : n + k);
    return text;
}

}  // namespace

std::string HybridisationLabel(const Molecule& mol, int32_t root) {
    // Later tests overwrite earlier ones, so the highest filled entry decides: partners in entries
    // 1 to 3 give "SP2". The hydrogen being replaced is counted as a partner too.
    std::string label = "NONE";
    if (OwnConRecEntry(mol, root, 2) != 0) label = "SP";
    if (OwnConRecEntry(mol, root, 3) != 0) label = "SP2";
    if (OwnConRecEntry(mol, root, 4) != 0) label = "SP3";
    return label;
}

bool AttachSubstituent(EditContext& ctx, int32_t h, const SubstituentKind& kind) {
    Molecule& mol = ctx.mol;
    // 1: a hydrogen of the model with a partner; the root is read from the hydrogen's own column.
    if (!kind.Template || !IsModelAtom(mol, h) || mol.AtomSymbol[static_cast<size_t>(h - 1)] != "H") return false;
    const int32_t r = OwnConRecEntry(mol, h, 1);
    // The first partner of the hydrogen is the root. A hydrogen listed as its own partner would
    // leave no bond direction, so it is refused.
    if (!IsModelAtom(mol, r) || r == h) return false;
    const size_t n = static_cast<size_t>(mol.MaxAtmNum);
    const std::vector<TemplateAtom>& atoms = kind.Template->Atoms;
    const size_t m = atoms.size();
    if (mol.AtomSymbol.size() < n || mol.AtomX.size() < n || mol.AtomY.size() < n || mol.AtomZ.size() < n) return false;

    // 3, 4: the new structure, built into copies.
    Attachment a;
    // Exactly n entries are copied, even from longer vectors, so that template atom k lands at
    // index n + k - 1, the place that belongs to serial n + k.
    a.symbol.assign(mol.AtomSymbol.begin(), mol.AtomSymbol.begin() + static_cast<std::ptrdiff_t>(n));
    a.x.assign(mol.AtomX.begin(), mol.AtomX.begin() + static_cast<std::ptrdiff_t>(n));
    a.y.assign(mol.AtomY.begin(), mol.AtomY.begin() + static_cast<std::ptrdiff_t>(n));
    a.z.assign(mol.AtomZ.begin(), mol.AtomZ.begin() + static_cast<std::ptrdiff_t>(n));
    a.symbol[static_cast<size_t>(h - 1)] = kind.HeadElement;
    // 5
    if (kind.LogsRoot) ctx.log.Add("rootatom : " + IntToStr(r));
    // 6
    const Vec3 root = Position(a.x, a.y, a.z, r);
    // The frame is taken from the hydrogen's position before the stretch; the head atom then moves
    // along that same direction.
    const BondFrame frame(Position(a.x, a.y, a.z, h) - root);
    // 7
    const Vec3 head = Position(a.x, a.y, a.z, h) + frame.Map({0, kind.Stretch, 0});
    a.x[static_cast<size_t>(h - 1)] = head.x;
    a.y[static_cast<size_t>(h - 1)] = head.y;
    a.z[static_cast<size_t>(h - 1)] = head.z;
    // D is the old bond length plus the stretch: 1.09 with the methyl stretch of 0.42 gives 1.51.
    // The template needs it because its positions are relative to the head, while the frame starts
    // at the root.
    const double D = Length(head - root);
    // 8, 9
    double phi = 0;
    if (kind.Twist != TwistRule::None) {
        // The reference atom is simply the root's first partner. Should that be h itself, its
        // position in the copy is already the stretched one.
        const int32_t q = OwnConRecEntry(mol, r, 1);
        const Vec3 u = IsModelAtom(mol, q) ? Position(a.x, a.y, a.z, q) - root : Vec3{};
        phi = ApplyTwistRule(kind.Twist, HybridisationLabel(mol, r), ReferenceAngle(frame, u));
    }
    // 11
    const double c = std::cos(phi), s = std::sin(phi);
    for (const TemplateAtom& t : atoms) {
        const Vec3 turned{t.Position.x * c + frame.s * t.Position.z * s, t.Position.y + D,
                          -frame.s * t.Position.x * s + t.Position.z * c};
        const Vec3 p = root + frame.Map(turned);
        a.symbol.push_back(t.Element);
        a.x.push_back(p.x);
        a.y.push_back(p.y);
        a.z.push_back(p.z);
    }
    // Every record of the new text must keep its columns, or the rebuild would read other numbers.
    if (n + m > static_cast<size_t>(kMaxShortLineAtoms)) {
        // The number reported here is the total atom count; the refusal in the loop below reports
        // the serial of the first atom that does not fit.
        RefuseEditRecord(ctx, n + m);
        return false;
    }
    for (size_t i = 0; i < n + m; ++i)
        if (!FitsEditRecord(static_cast<int32_t>(i) + 1, a.symbol[i], a.x[i], a.y[i], a.z[i])) {
            RefuseEditRecord(ctx, i + 1);
            return false;
        }

    // 2: the undo copy, now that the edit will be committed.
    TakeUndoCopy(ctx, "Add Substituent");
    // 4: the new atoms and their serials.
    mol.AtomSymbol = std::move(a.symbol);
    // The vectors are moved, not copied, so the local structure must not be read after this. No
    // later step returns false.
    mol.AtomX = std::move(a.x);
    mol.AtomY = std::move(a.y);
    mol.AtomZ = std::move(a.z);
    // Cutting or filling to n first makes the appended serials match their index whatever length
    // the vector had. Existing atoms keep their serials.
    mol.AtomSerial.resize(n);
    for (size_t i = 1; i <= m; ++i) mol.AtomSerial.push_back(static_cast<int32_t>(n + i));
    // 12: the model's bonds, then the new lines, in serial order.
    mol.ConectLines.Clear();
    // The old lines of the root and of h go in unchanged. They keep the root-head bond alive,
    // because the head atom takes over the hydrogen's serial.
    for (const std::string& line : mol.AtomConectLines)
        if (!line.empty()) mol.ConectLines.Add(line);
    for (const std::vector<int>& line : kind.Template->BondLines)
        mol.ConectLines.Add(BondLineText(line, h, static_cast<int32_t>(n)));
    // Serials are right-aligned in five columns, so text order is number order: "    7" sorts
    // before "   21".
    mol.ConectLines.Sort();
    // 13, 14
    mol.MaxAtmNum = static_cast<int32_t>(n + m);
    mol.MaxBond = 4 * mol.MaxAtmNum;
    MakeRegularConect(ctx);
    mol.AtomConectLines.assign(static_cast<size_t>(mol.MaxAtmNum), std::string());
    // Lines are stored by their place in the sorted list, not by the serial they begin with. Slots
    // left over stay empty and are skipped when the text is gathered.
    for (int j = 0; j < mol.ConectLines.Count() && j < mol.MaxAtmNum; ++j)
        mol.AtomConectLines[static_cast<size_t>(j)] = mol.ConectLines[j];
    // 15, 16
    std::vector<std::string> conect;
    for (const std::string& line : mol.AtomConectLines)
        if (!line.empty()) conect.push_back(line);
    WriteEditTextAndRefresh(ctx, n + m, conect);
    return true;
}

void AddCH3Substituent(EditContext& ctx, int32_t p) {
    AttachSubstituent(ctx, p, {"C", 0.42, TwistRule::A, &MethylTemplate(), true});
}
void AddOHSubstituent(EditContext& ctx, int32_t p) {
    AttachSubstituent(ctx, p, {"O", 0.3, TwistRule::A, &HydroxylTemplate(), false});
}
void AddCHOSubstituent(EditContext& ctx, int32_t p) {
    AttachSubstituent(ctx, p, {"C", 0.4, TwistRule::A, &FormylTemplate(), false});
}
void AddNH2Substituent(EditContext& ctx, int32_t p) {
    AttachSubstituent(ctx, p, {"N", 0.38, TwistRule::A, &AminoTemplate(), false});
}
void AddCH2Substituent(EditContext& ctx, int32_t p) {
    AttachSubstituent(ctx, p, {"C", 0.3, TwistRule::A, &MethyleneTemplate(), false});
}
// The only template atom lies on the bond axis, where a turn changes nothing, so no twist is
// computed.
void AddCHSubstituent(EditContext& ctx, int32_t p) {
    AttachSubstituent(ctx, p, {"C", 0.3, TwistRule::None, &MethyneTemplate(), false});
}
void AddPhenylSubstituent(EditContext& ctx, int32_t p) {
    AttachSubstituent(ctx, p, {"C", 0.3, TwistRule::B, &PhenylTemplate(), false});
}

void AddAldopyranosylSubstituent(EditContext& ctx, int32_t p, int sugarNumber) {
    // Once Form30FormClose has emptied the anomer, the comparison fails and a direct call builds
    // the beta unit.
    const bool alpha = ctx.edit.GlycosylAnomer == "alpha";
    // The kind keeps a plain pointer, so the template function must return a reference that
    // outlives the call.
    AttachSubstituent(ctx, p, {"C", 0.45, TwistRule::AsComputed, &AldopyranosylTemplate(sugarNumber, alpha), false});
}
void AddKetofuranosylSubstituent(EditContext& ctx, int32_t p, int sugarNumber) {
    const bool alpha = ctx.edit.GlycosylAnomer == "alpha";
    AttachSubstituent(ctx, p, {"C", 0.45, TwistRule::AsComputed, &KetofuranosylTemplate(sugarNumber, alpha), false});
}
void AddAldofuranosylSubstituent(EditContext& ctx, int32_t p, int sugarNumber) {
    const bool alpha = ctx.edit.GlycosylAnomer == "alpha";
    AttachSubstituent(ctx, p, {"C", 0.45, TwistRule::AsComputed, &AldofuranosylTemplate(sugarNumber, alpha), false});
}

// Each hook holds its own copy of `context` and so stays usable after this function returns. The
// context is fetched anew at every click and kept in a local, because the operations take it by
// non-const reference.
void InstallSubstituentBuilders(EditWindows& w, std::function<EditContext()> context) {
    auto one = [context](void (*op)(EditContext&, int32_t)) {
        return [context, op](int32_t n) {
            EditContext ctx = context();
            op(ctx, n);
        };
    };
    auto sugar = [context](void (*op)(EditContext&, int32_t, int)) {
        return [context, op](int32_t n, int k) {
            EditContext ctx = context();
            op(ctx, n, k);
        };
    };
    w.AddCH3Substituent = one(AddCH3Substituent);
    w.AddCH2Substituent = one(AddCH2Substituent);
    w.AddCHSubstituent = one(AddCHSubstituent);
    w.AddPhenylSubstituent = one(AddPhenylSubstituent);
    w.AddOHSubstituent = one(AddOHSubstituent);
    w.AddCHOSubstituent = one(AddCHOSubstituent);
    w.AddNH2Substituent = one(AddNH2Substituent);
    w.AddAldopyranosylSubstituent = sugar(AddAldopyranosylSubstituent);
    w.AddKetofuranosylSubstituent = sugar(AddKetofuranosylSubstituent);
    w.AddAldofuranosylSubstituent = sugar(AddAldofuranosylSubstituent);
}

void AddGlycosylFromSet(EditContext& ctx, int32_t p) {
    const EditWindows& w = ctx.edit.windows;
    // The hook is tested before use because calling an empty std::function throws.
    if (!ctx.edit.GlycosylSetShown || !w.CheckedGlycosylButton) return;
    // Sugar numbers restart at 1 in each group: button 11 is ketofuranosyl 3 and button 14
    // aldofuranosyl 2. A value outside 1 to 16 adds nothing.
    const int k = w.CheckedGlycosylButton();
    if (k >= 1 && k <= 8) AddAldopyranosylSubstituent(ctx, p, k);
    else if (k >= 9 && k <= 12) AddKetofuranosylSubstituent(ctx, p, k - 8);
    else if (k >= 13 && k <= 16) AddAldofuranosylSubstituent(ctx, p, k - 12);
}

void OpenGlycosylSet(EditContext& ctx) {
    // Returning here keeps the anomer already chosen; going on would set it back to "alpha" while
    // the window is in use.
    if (ctx.edit.GlycosylSetShown) return;
    if (ctx.edit.windows.ShowGlycosylSet) ctx.edit.windows.ShowGlycosylSet();
    ctx.edit.GlycosylSetShown = true;
    ctx.edit.GlycosylAnomer = "alpha";
}

void Form30RadioGroup1Click(EditContext& ctx, int itemIndex) {
    ctx.edit.GlycosylAnomer = itemIndex == 0 ? "alpha" : "beta";
}

void Form30FormClose(EditContext& ctx) {
    // The flag must drop, or OpenGlycosylSet would return at once the next time.
    ctx.edit.GlycosylSetShown = false;
    ctx.menu.AddGlycosyl.Checked = false;
    ctx.edit.GlycosylAnomer.clear();
}

}  // namespace vexel
