/*
 * Writes a GAMESS input that optimises one fragment, with caps where a cut removed a neighbour.
 * BuildCappedFragment numbers the fragment's atoms, places the caps behind them and then writes
 * the text from both. Group caps come from Cap, which turns a small template into the direction of
 * the cut bond. Charge, memory and the typed options go into the text unchanged, so
 * FragmentInputProblem has to run first and return an empty string. The job's lists use this
 * input's own numbering, except FragmentXRef, which leads back to the model's serials.
 */
#include "fmo/CappedFragmentInput.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/ConRecColumns.h"
#include "model/Elements.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "platform/Version.h"

namespace vexel {

namespace {

using Vec = std::array<double, 3>;

// An atom's offset in the frame of the cut bond: a runs along the bond beyond the partner, p and q
// lie across it. For the amide oxygen that makes sqrt(0.921² + 0.704² + 0.402²), about 1.23, from
// the carbon.
struct Template {
    const char* symbol;
    double p, a, q;
};

constexpr Template kAmide[] = {{"O", -0.921, 0.704, 0.402},
                               {"N", 1.135, 0.661, -0.475},
                               {"H", 1.185, 1.65, -0.484},
                               {"H", 1.91, 0.148, -0.813}};
constexpr Template kMethyl[] = {{"H", -0.9, 0.37, -0.52}, {"H", 0.9, 0.37, -0.52}, {"H", 0, 0.37, 1.04}};
constexpr Template kSMethyl[] = {{"C", 1.295, 0.402, 1.259},
                                 {"H", 1.026, -0.056, 2.195},
                                 {"H", 1.307, 1.477, 1.359},
                                 {"H", 2.258, 0.054, 0.926}};

double NonZero(double v) { return v == 0 ? 0.0001 : v; }
// Rounding can push a cosine just past 1, where acos would give NaN.
double Acos(double c) { return std::acos(std::clamp(c, -1.0, 1.0)); }

// Builds an orthonormal frame at the cut, turns the template about the bond by psi and moves it
// into model coordinates. The first atom takes the partner's position, so the cut bond keeps its
// length and direction.
template <size_t K>
std::vector<CapAtom> Cap(const char* first, const Template (&atoms)[K], bool sMethyl, const Vec& R, const Vec& B,
                         const Vec& N) {
    // 1.
    const double dx = B[0] - R[0], dy = B[1] - R[1], dz = B[2] - R[2];
    const double sx = dx < 0 ? -1 : 1;
    const double h = NonZero(std::sqrt(dx * dx + dz * dz)), L = NonZero(std::sqrt(dx * dx + dy * dy + dz * dz));
    const double theta = Acos(dz / h), phi = Acos(dy / L);
    // sx restores the sign that acos loses: sx * st is dx / h and ct is dz / h, so ev below
    // becomes the unit vector from R to B.
    const double ct = std::cos(theta), st = std::sin(theta), cp = std::cos(phi), sp = std::sin(phi);
    // 2.
    const Vec eu{ct, 0, -sx * st}, ev{sx * st * sp, cp, ct * sp}, ew{sx * st * cp, -sp, ct * cp};
    // 3.
    const double ex = N[0] - R[0], ey = N[1] - R[1], ez = N[2] - R[2];
    const double sn = ex < 0 ? 1 : -1;
    const double U = ex * ct - sn * ez * st, W = sn * ex * st * cp - ey * sp + ez * ct * cp;
    const double m = NonZero(std::sqrt(U * U + W * W));
    const double alpha = Acos(W / m);
    const double psi = sMethyl ? std::numbers::pi / 3 - alpha : alpha - std::numbers::pi / 2;
    // 4.
    std::vector<CapAtom> cap{{first, B}};
    // The true length, not L, which NonZero may have replaced.
    const double ell = std::sqrt(dx * dx + dy * dy + dz * dz);
    // 5.
    for (const Template& t : atoms) {
        // Only the part across the bond turns; with psi = 0, u is p and w is q. A methyl hydrogen
        // lies 0.37 beyond the partner along the bond at any psi.
        const double u = t.p * std::cos(psi) + sx * t.q * std::sin(psi), v = ell + t.a,
                     w = t.q * std::cos(psi) - sx * t.p * std::sin(psi);
        Vec at{};
        for (int k = 0; k < 3; ++k) at[k] = R[k] + u * eu[k] + v * ev[k] + w * ew[k];
        cap.push_back({t.symbol, at});
    }
    return cap;
}

bool WholeNumber(const std::string& text) {
    int32_t v = 0;
    return TryStrToInt(Trim(text), v);
}

// The serial must lie from 1 to the number of atoms; nothing is checked here.
Vec Position(const Molecule& mol, int32_t serial) {
    const size_t i = static_cast<size_t>(serial - 1);
    return {mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]};
}

std::string AtomLine(const std::string& symbol, const Vec& p) {
    return Format("  %-3s%4.1f  %8.3f  %8.3f  %8.3f", symbol, static_cast<double>(AtomNameToAtomicNumber(symbol)), p[0],
                  p[1], p[2]);
}

// BasisIndex selects the entry, so the order is fixed by the option's items, and a seventh entry
// needs the limit of 6 in BuildCappedFragment raised too.
const char* const kBasis[] = {" $BASIS GBASIS=PM3 $END",
                              " $BASIS GBASIS=STO NGAUSS=3 $END",
                              " $BASIS GBASIS=N21 NGAUSS=3 $END",
                              " $BASIS GBASIS=N31 NGAUSS=6 $END",
                              " $BASIS GBASIS=N31 NGAUSS=6 NDFUNC=1 $END",
                              " $BASIS GBASIS=N31 NGAUSS=6 NDFUNC=1 DIFFSP=.TRUE. $END"};

}  // namespace

std::vector<CapAtom> MakeCap_A(const Vec& R, const Vec& B, const Vec& N) { return Cap("C", kAmide, false, R, B, N); }
std::vector<CapAtom> MakeCap_B(const Vec& R, const Vec& B, const Vec& N) { return Cap("C", kMethyl, false, R, B, N); }
std::vector<CapAtom> MakeCap_SS(const Vec& R, const Vec& B, const Vec& N) { return Cap("S", kSMethyl, true, R, B, N); }

// Returns the first problem found. The multiplicity counts only when MultIndex is not 0, since
// item 0 writes a fixed MULT=1.
std::string FragmentInputProblem(const std::string& charge, const FragmentInputOptions& o, const std::string& memory) {
    if (!WholeNumber(charge)) return "'" + charge + "' is not a valid integer value: the fragment charge must be a whole number.";
    if (o.MultIndex != 0 && !WholeNumber(o.Mult)) return "'" + o.Mult + "' is not a valid integer value: the multiplicity must be a whole number.";
    if (!WholeNumber(o.Opttol)) return "'" + o.Opttol + "' is not a valid integer value: the OPTTOL exponent must be a whole number.";
    if (!WholeNumber(memory)) return "'" + memory + "' is not a valid integer value: MEMORY must be a whole number.";
    return "";
}

CappedFragment BuildCappedFragment(const Molecule& mol, FragmentJob& job, const FragmentInputOptions& o,
                                   const std::string& charge, const std::string& memory) {
    CappedFragment c;
    job.FragmentXRef.Clear();
    job.IfreezList.Clear();
    job.LSFragmentAtoms.Clear();
    const std::vector<int32_t>& mem = mol.FragMem[0];
    const int32_t n = std::min({mol.MaxAtmNum, static_cast<int32_t>(mol.AtomX.size()),
                                static_cast<int32_t>(mol.AtomSymbol.size()), static_cast<int32_t>(mem.size())});
    auto mark = [&](int32_t serial) -> std::string {
        return serial >= 1 && static_cast<size_t>(serial) <= mol.FP_Mark.size() ? mol.FP_Mark[static_cast<size_t>(serial - 1)] : "";
    };
    auto inFragment = [&](int32_t serial) {
        return serial >= 1 && serial <= n && mem[static_cast<size_t>(serial - 1)] != 0 &&
               mol.AtomSymbol[static_cast<size_t>(serial - 1)] != "Du";
    };
    // 1. Fragment atoms in model order; the atoms at the cuts are always frozen.
    std::vector<int32_t> atoms;
    for (int32_t a = 1; a <= n; ++a) {
        if (!inFragment(a)) continue;
        atoms.push_back(a);
        // The position in this input, from 1, not the model serial: fragment atoms 5, 7 and 8
        // become 1, 2 and 3.
        const int input = static_cast<int>(atoms.size());
        const size_t i = static_cast<size_t>(a - 1);
        job.FragmentXRef.Add(IntToStr(i < mol.AtomSerial.size() ? mol.AtomSerial[i] : a));
        const std::string m = mark(a);
        if (m == "A" || m == "B" || (o.FreezeNonHydrogen && mol.AtomSymbol[i] != "H")) job.IfreezList.Add(IntToStr(input));
    }
    // 2. Caps. A partner inside the fragment is no cut of this input: a cap there would put two
    // atoms on one point.
    std::vector<CapAtom> caps;
    for (int32_t a : atoms) {
        const std::string m = mark(a);
        if (m != "A" && m != "B") continue;
        const std::string wanted = m == "A" ? "B" : "A";
        int32_t partner = 0;
        for (int row = 1; row <= 4 && partner == 0; ++row) {
            const int32_t p = OwnConRecEntry(mol, a, row);
            if (p >= 1 && p <= n && mark(p) == wanted) partner = p;
        }
        if (partner == 0 || inFragment(partner)) continue;
        const Vec R = Position(mol, a), B = Position(mol, partner);
        if (!o.GroupCaps) {
            caps.push_back({"H", B});
            continue;
        }
        const int32_t first = OwnConRecEntry(mol, a, 1);
        // Without a usable first partner N equals R; all projections are then 0, alpha is pi / 2
        // and a carbon cap is not turned at all.
        const Vec N = first >= 1 && first <= n ? Position(mol, first) : R;
        // Sulphur is tested first, whatever the mark; otherwise a root marked A gets the amide and
        // one marked B the methyl.
        std::vector<CapAtom> cap = mol.AtomSymbol[static_cast<size_t>(partner - 1)] == "S" ? MakeCap_SS(R, B, N)
                                   : m == "A"                                           ? MakeCap_A(R, B, N)
                                                                                        : MakeCap_B(R, B, N);
        caps.insert(caps.end(), cap.begin(), cap.end());
    }
    for (const CapAtom& cap : caps) {
        // Computed before the cap joins CapAtmName: with 12 fragment atoms the first cap is number
        // 13, as in the order of $DATA.
        job.LSFragmentAtoms.Add(IntToStr(static_cast<int32_t>(atoms.size() + c.CapAtmName.Count() + 1)));
        c.CapAtmName.Add(cap.Symbol);
        c.CapX.Add(FloatToStr(cap.Position[0]));
        c.CapY.Add(FloatToStr(cap.Position[1]));
        c.CapZ.Add(FloatToStr(cap.Position[2]));
    }
    // 3.
    TStringList& t = c.LSFragmentText;
    t.Add(std::string("!*** GAMESS(US) INPUT generated by ") + ProgramVersion + " ***");
    t.Add(" $CONTRL ICHARG=" + charge +
          (o.MultIndex == 0 ? std::string(" MULT=1 SCFTYP=RHF") : " MULT=" + o.Mult + " SCFTYP=ROHF") +
          " RUNTYP=OPTIMIZE LOCAL=NONE");
    t.Add("         COORD=UNIQUE NZVAR=0 MAXIT=200 NPRINT=7 NOSYM=0");
    t.Add(o.Mp2 ? "         EXETYP=RUN IREST=0 MPLEVL=2" : "         EXETYP=RUN IREST=0");
    t.Add(" $END");
    t.Add(" $SYSTEM TIMLIM=600 MEMORY=" + memory + " $END");
    t.Add(" $STATPT OPTTOL=1.0E-" + o.Opttol + " NSTEP=200 METHOD=QA HESS=GUESS");
    for (int i = 0; i < job.IfreezList.Count(); ++i) {
        // Each atom owns three coordinates: input atom 4 freezes 10, 11 and 12. The comma after
        // every line but the last continues the list.
        const int64_t k = StrToInt(job.IfreezList[i]);
        std::string line = (i == 0 ? std::string(9, ' ') + "IFREEZ(1)=" : std::string(19, ' ')) +
                           std::to_string(3 * k - 2) + "," + std::to_string(3 * k - 1) + "," + std::to_string(3 * k);
        if (i + 1 < job.IfreezList.Count()) line += ",";
        t.Add(line);
    }
    t.Add(" $END");
    t.Add(" $SCF SHIFT=.FALSE. DAMP=.TRUE. RSTRCT=.FALSE. CONV=1.0E-5 $END");
    if (o.BasisIndex >= 0 && o.BasisIndex < 6) t.Add(kBasis[o.BasisIndex]);
    t.Add(" $GUESS GUESS=HUCKEL $END");
    if (o.Mp2) t.Add(" $MP2 METHOD=1 $END");
    t.Add(" $DATA");
    t.Add(o.GroupCaps ? "*** Optimization of FMO Fragment with Cap Group Attached ***"
                      : "*** Optimization of FMO Fragment with Cap Hydrogen Attached ***");
    t.Add("C1  0");
    // Fragment atoms go first and caps second, because the IFREEZ and LSFragmentAtoms numbers
    // count in this order.
    for (int32_t a : atoms) t.Add(AtomLine(mol.AtomSymbol[static_cast<size_t>(a - 1)], Position(mol, a)));
    for (int i = 0; i < c.CapAtmName.Count(); ++i)
        t.Add(AtomLine(c.CapAtmName[i], {StrToFloat(c.CapX[i]), StrToFloat(c.CapY[i]), StrToFloat(c.CapZ[i])}));
    t.Add(" $END");
    t.Add(std::string(14, ' '));
    return c;
}

std::string CappedFragmentBytes(const CappedFragment& c) {
    std::string bytes;
    for (const std::string& line : c.LSFragmentText.Lines()) bytes += line + "\n";
    return bytes;
}

}  // namespace vexel
