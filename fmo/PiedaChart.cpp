/*
 * Keeps the state behind a column chart of pair interaction energies and derives its zoom, texts,
 * colours and drawing from it. PiedaFormCreate ties the chart to a result set by pointer and has
 * to come first, since c.res is read without a test. The setters keep dependent fields in step,
 * and a change of checked terms or zoom withdraws isNormalized. Normalize turns the maxima from
 * FindMax into a zoom, and PiedaChartDrawing hands state and matrices to the column drawing. Terms
 * are indexes into parallel tables, and the charge term often takes a path of its own because it
 * is not an energy.
 */
#include "fmo/PiedaChart.h"

#include <algorithm>
#include <cmath>

#include "platform/Text.h"

namespace vexel {

namespace {

// These tables are indexed by term, in the order that factors in PiedaChartDrawing and kNames in
// PiedaPanelColor also follow, with charge last. Reordering the terms means changing all of them
// together. A -1 says that the charge term has no pattern and no legend position.
constexpr int kBoxOf[kPiedaTerms] = {1, 2, 3, 4, 5, 15, 17, 19, 9};
constexpr int kColorOf[kPiedaTerms] = {1, 2, 3, 4, 5, 7, 8, 9, 6};
constexpr int kPatternOf[kPiedaTerms] = {0, 1, 2, 3, 4, 5, 6, 7, -1};
constexpr int kLegendX[kPiedaTerms] = {50, 140, 230, 320, 410, 500, 590, 680, -1};
// "Normalize" and the normalisation caption take the first checked box in this order.
constexpr int kNormalizeOrder[kPiedaTerms] = {kTot, kEes, kEex, kEctmix, kEdisp, kQ, kGsol, kEbs, kErc};
constexpr double kBound = 1000.0;

}  // namespace

// Returns a reference into r, so r must outlive its use. A term outside the cases gets the charge
// matrix, which means there is always something to refer to.
const PairMatrix& PiedaTermMatrix(const FmoResultSet& r, int term, bool fmo3) {
    switch (term) {
        case kTot: return fmo3 ? r.PIEDA_Tot_3 : r.PIEDA_Tot;
        case kEes: return fmo3 ? r.PIEDA_Ees_3 : r.PIEDA_Ees;
        case kEex: return fmo3 ? r.PIEDA_Eex_3 : r.PIEDA_Eex;
        case kEctmix: return fmo3 ? r.PIEDA_Ectmix_3 : r.PIEDA_Ectmix;
        case kEdisp: return fmo3 ? r.PIEDA_Edisp_3 : r.PIEDA_Edisp;
        case kGsol: return fmo3 ? r.PIEDA_Gsol_3 : r.PIEDA_Gsol;
        case kEbs: return fmo3 ? r.PIEDA_Ebs_3 : r.PIEDA_Ebs;
        case kErc: return fmo3 ? r.PIEDA_Erc_3 : r.PIEDA_Erc;
        default: return fmo3 ? r.PIEDA_Q_3 : r.PIEDA_Q;
    }
}

namespace {

bool EbsFlag(const FmoResultSet& r) { return r.PIEDA_HasEbs || r.PIEDA_HasAPC; }

// Element [i][j] as the value boxes write it; empty when the matrix does not hold it.
std::string Cell(const PairMatrix& m, int i, int j) {
    if (i < 0 || j < 0 || i >= m.Rows() || j >= m.Rows()) return std::string();
    return FloatToStr(m[i][j]);
}

// An optional term exists when its matrix is not empty. In stacked mode its box stays disabled
// even then, because that mode picks the terms itself.
void OptionalTerms(PiedaChart& c) {
    const FmoResultSet& r = *c.res;
    c.HasEdisp = !r.PIEDA_Edisp.Empty();
    c.HasEbs = !r.PIEDA_Ebs.Empty();
    c.HasErc = !r.PIEDA_Erc.Empty();
    c.Enabled[kEdisp] = c.HasEdisp && !c.StackedColumn;
    c.Enabled[kEbs] = c.HasEbs && !c.StackedColumn;
    c.Enabled[kErc] = c.HasErc && !c.StackedColumn;
}

// The basis set term gives an empty text when neither of its flags is set, and SetTermChecked then
// keeps the caption it had.
std::string MapCaptionOf(const PiedaChart& c, int term) {
    const FmoResultSet& r = *c.res;
    switch (term) {
        case kTot: return "Total Pair Interaction";
        case kEes: return "Electrostatic Term";
        case kEex: return r.PIEDA_HasE0 ? "Zero-order Term" : "Exchange Repulsion";
        case kEctmix: return r.PIEDA_HasE0 ? "Coupling of CT and Electrostatics" : "CT + Higher Order Mixed Term";
        case kEdisp: return "Dispersion Contribution";
        case kQ: return "Charge Transfer Amount";
        case kGsol: return "Solute-Solvent Energies";
        case kEbs:
            if (r.PIEDA_HasEbs) return "Basis Set Correction (HF-3C)";
            if (r.PIEDA_HasAPC) return "Basis Set Correction (AP(C))";
            return std::string();
        // The map and the levels editor name the term as its box does.
        case kErc: return "Remainder Correlation (DFT)";
    }
    return std::string();
}


}  // namespace

double PiedaTermMaximum(const PiedaChart& c, int term) {
    switch (term) {
        case kTot: return c.max.MaxTot;
        case kEes: return c.max.MaxEes;
        case kEex: return c.max.MaxEex;
        case kEctmix: return c.max.MaxEctmix;
        case kEdisp: return c.max.MaxEdisp;
        case kGsol: return c.max.MaxGsol;
        case kEbs: return c.max.MaxEbs;
        case kErc: return c.max.MaxErc;
        default: return c.max.MaxQij;
    }
}

int PiedaTermBox(int term) { return term >= 0 && term < kPiedaTerms ? kBoxOf[term] : 0; }

int PiedaTermColor(int term) { return term >= 0 && term < kPiedaTerms ? kColorOf[term] : 0; }

// Goes through the pairs i < j once and stores the largest magnitude of each term. A matrix takes
// part only if it has exactly n rows, and an optional term without a usable one keeps its old
// maximum. HasEdisp, HasEbs and HasErc are read here, so OptionalTerms must run first.
void FindMax(PiedaChart& c) {
    const FmoResultSet& r = *c.res;
    const int n = r.PIEDA_NumFrag;
    PiedaMaxima& m = c.max;
    auto fits = [n](const PairMatrix& x) { return x.Rows() == n && n > 0; };
    const bool edisp = c.HasEdisp && fits(r.PIEDA_Edisp);
    const bool ebs = EbsFlag(r) && fits(r.PIEDA_Ebs);
    const bool erc = r.PIEDA_HasErc && fits(r.PIEDA_Erc);
    const bool stackEbs = c.HasEbs && ebs, stackErc = c.HasErc && erc;
    m.MaxTot = m.MaxEes = m.MaxEex = m.MaxEctmix = m.MaxGsol = m.MaxQij = m.MaxEEE = m.MaxdDV = m.MaxDeltaQ = 0;
    m.MaxStackCol = 0;
    if (edisp) m.MaxEdisp = 0;
    if (ebs) m.MaxEbs = 0;
    if (erc) m.MaxErc = 0;
    // Magnitudes of 1000 and more are passed over, so that a few extreme pairs do not flatten the
    // rest: 999.9 can become the maximum, 1000 cannot. Charge, further down, has no such limit.
    auto bounded = [](double& mx, double v) {
        const double a = std::fabs(v);
        if (a < kBound && a > mx) mx = a;
    };
    auto pile = [](double v, double& p, double& q) { v > 0 ? p += v : q -= v; };
    const bool base = fits(r.PIEDA_R) && fits(r.PIEDA_Tot) && fits(r.PIEDA_Ees) && fits(r.PIEDA_Eex) &&
                      fits(r.PIEDA_Ectmix) && fits(r.PIEDA_Gsol) && fits(r.PIEDA_Q);
    const bool pairs = fits(r.PIEDA_EEE) && fits(r.PIEDA_dDV);
    for (int i = 0; i < n; ++i) {
        if (pairs) {
            const double *eee = r.PIEDA_EEE[i], *ddv = r.PIEDA_dDV[i];
            for (int j = i + 1; j < n; ++j) {
                if (eee[j] > 0 && eee[j] > m.MaxEEE) m.MaxEEE = eee[j];
                if (ddv[j] > 0 && ddv[j] > m.MaxdDV) m.MaxdDV = ddv[j];
            }
        }
        if (!base) continue;
        const double *R = r.PIEDA_R[i], *tot = r.PIEDA_Tot[i], *ees = r.PIEDA_Ees[i], *eex = r.PIEDA_Eex[i],
                     *ect = r.PIEDA_Ectmix[i], *gsol = r.PIEDA_Gsol[i], *q = r.PIEDA_Q[i];
        const double* disp = edisp ? r.PIEDA_Edisp[i] : nullptr;
        const double* bs = ebs ? r.PIEDA_Ebs[i] : nullptr;
        const double* rc = erc ? r.PIEDA_Erc[i] : nullptr;
        for (int j = i + 1; j < n; ++j) {
            // Pairs without a positive distance are left out. Written as a negated comparison, the
            // test skips a NaN distance as well.
            if (!(R[j] > 0)) continue;
            bounded(m.MaxTot, tot[j]);
            bounded(m.MaxEes, ees[j]);
            bounded(m.MaxEex, eex[j]);
            bounded(m.MaxEctmix, ect[j]);
            bounded(m.MaxGsol, gsol[j]);
            if (std::fabs(q[j]) > m.MaxQij) m.MaxQij = std::fabs(q[j]);
            if (disp) bounded(m.MaxEdisp, disp[j]);
            if (bs) bounded(m.MaxEbs, bs[j]);
            if (rc) bounded(m.MaxErc, rc[j]);
            // One extreme value among these three leaves the whole pair out of the stacked
            // maximum. An optional term that is too large is only left out of the sum itself.
            if (!(std::fabs(ees[j]) < kBound && std::fabs(eex[j]) < kBound && std::fabs(ect[j]) < kBound)) continue;
            double p = 0, neg = 0;
            pile(ees[j], p, neg);
            pile(eex[j], p, neg);
            pile(ect[j], p, neg);
            if (disp && std::fabs(disp[j]) < kBound) pile(disp[j], p, neg);
            if (stackEbs && std::fabs(bs[j]) < kBound) pile(bs[j], p, neg);
            if (stackErc && std::fabs(rc[j]) < kBound) pile(rc[j], p, neg);
            pile(gsol[j], p, neg);  // always, without the bound
            // Positive and negative parts pile up separately, and the taller pile counts. Ees =
            // -12, Eex = 5, Ectmix = -3, Edisp = -4 and Gsol = 2 give p = 7 and neg = 19, so the
            // pair contributes 19.
            m.MaxStackCol = std::max(m.MaxStackCol, std::max(p, neg));
        }
    }
    // Every fragment's charge change counts, the last one too.
    const size_t dq = std::min(r.DeltaQ.size(), static_cast<size_t>(std::max(n, 0)));
    for (size_t k = 0; k < dq; ++k) m.MaxDeltaQ = std::max(m.MaxDeltaQ, std::fabs(r.DeltaQ[k]));
    c.f_Tot = c.f_Ees = c.f_Eex = c.f_Ectmix = c.f_Gsol = c.f_Qij = 1;
    if (c.HasEdisp) c.f_Edisp = 1;
    if (c.HasEbs) c.f_Ebs = 1;
    if (c.HasErc) c.f_Erc = 1;
}

// Only the address of r is stored, so the result set must outlive the chart. The order matters:
// the pointer, then OptionalTerms, then FindMax. FindMax_OK is left false, which makes the first
// Normalize scan again.
void PiedaFormCreate(PiedaChart& c, const FmoResultSet& r) {
    c = PiedaChart{};
    c.res = &r;
    c.Enabled.fill(true);
    c.Checked[kTot] = true;
    c.MapCaption = "Total Pair Interaction";
    c.ToF = std::max(r.PIEDA_NumFrag - 1, 0);
    OptionalTerms(c);
    FindMax(c);
    c.FindMax_OK = false;
}

void ResetEnergyTerm(PiedaChart& c) {
    c.FromF = 0;
    c.ToF = std::max(c.Count() - 1, 0);
    OptionalTerms(c);
    FindMax(c);
    c.FindMax_OK = false;
}

// A call that changes nothing returns early and leaves isNormalized as it was. Unchecking the last
// checked term clears the map caption and disables the levels.
void SetTermChecked(PiedaChart& c, int term, bool checked) {
    if (term < 0 || term >= kPiedaTerms || c.Checked[term] == checked) return;
    c.Checked[term] = checked;
    if (checked) {
        const std::string caption = MapCaptionOf(c, term);
        if (!caption.empty()) c.MapCaption = caption;
        c.LevelsEnabled = true;
        // Total and charge stand alone in either mode, and outside stacked mode so does every
        // other term. The recursive calls only uncheck, so they go no deeper, and as this term is
        // already checked they leave the caption alone.
        if (term == kTot || term == kQ || !c.StackedColumn)
            for (int other = 0; other < kPiedaTerms; ++other)
                if (other != term) SetTermChecked(c, other, false);
    } else if (std::none_of(c.Checked.begin(), c.Checked.end(), [](bool b) { return b; })) {
        c.MapCaption.clear();
        c.LevelsEnabled = false;
    }
    c.isNormalized = false;
}

void SetStackedColumn(PiedaChart& c, bool checked) {
    if (c.StackedColumn == checked) return;
    const FmoResultSet& r = *c.res;
    c.isNormalized = false;
    // The mode has to be set before the boxes. With StackedColumn still false, each SetTermChecked
    // below would clear the terms checked before it, and only the last one would remain.
    c.StackedColumn = checked;
    auto set = [&c](int term, bool check, bool enable) {
        SetTermChecked(c, term, check);
        c.Enabled[term] = enable;
    };
    if (checked) {
        set(kTot, false, false);
        for (int t : {kEes, kEex, kEctmix}) set(t, true, false);
        if (!r.PIEDA_Edisp.Empty()) set(kEdisp, true, false);
        if (EbsFlag(r) && !r.PIEDA_Ebs.Empty()) set(kEbs, true, false);
        if (r.PIEDA_HasErc && !r.PIEDA_Erc.Empty()) set(kErc, true, false);
        c.ShowConnected = false;
        c.ShowConnectedEnabled = false;
        set(kQ, false, false);
        set(kGsol, true, false);
        // The checks above each wrote their own caption and enabled the levels, so both are reset
        // after them, not before.
        c.MapCaption.clear();
        c.LevelsEnabled = false;
        return;
    }
    for (int t : {kTot, kQ, kGsol, kEes, kEex, kEctmix}) c.Enabled[t] = true;
    c.ShowConnectedEnabled = true;
    c.Enabled[kEdisp] = !r.PIEDA_Edisp.Empty();
    c.Enabled[kEbs] = !r.PIEDA_Ebs.Empty();
    c.Enabled[kErc] = !r.PIEDA_Erc.Empty();
    // StackedColumn is false by now, so checking the total also unchecks every term that the
    // stacked mode had switched on.
    SetTermChecked(c, kTot, true);
    c.LevelsEnabled = true;
}

// An unchanged position returns before isNormalized is cleared. BarHeight is the zoom times the
// scale of the current mode: position 10 with sp = 1.81 gives 18.1, rounded to 18.
void SetMagnification(PiedaChart& c, int position) {
    position = std::clamp(position, 1, 100);
    if (position == c.Magnification) return;
    c.Magnification = position;
    c.BarHeight = static_cast<int>(std::nearbyint(position * c.sp));
    c.isNormalized = false;
}

// Width and scale grow together, 362 / 1.81 = 200 / 1.0, so the zoom that Normalize works out is
// the same in both modes. This is why isNormalized can stay as it is; only BarHeight has to
// follow.
void SetTallMode(PiedaChart& c, bool checked) {
    c.TallMode = checked;
    c.CW = checked ? 362 : 200;
    c.sp = checked ? 1.81 : 1.0;
    c.BarHeight = static_cast<int>(std::nearbyint(c.Magnification * c.sp));
}

void Normalize(PiedaChart& c) {
    if (!c.FindMax_OK) {
        FindMax(c);
        c.FindMax_OK = true;
    }
    const FmoResultSet& r = *c.res;
    double m = 0;
    if (c.StackedColumn) {
        m = c.max.MaxStackCol;
    } else {
        const auto checked = std::count(c.Checked.begin(), c.Checked.end(), true);
        if (checked == 0) SetTermChecked(c, kTot, true);
        // If the total is already among the checked terms, SetTermChecked returns early and clears
        // nothing, so the loop has to uncheck the others.
        if (checked >= 2) {
            SetTermChecked(c, kTot, true);
            for (int t = 0; t < kPiedaTerms; ++t)
                if (t != kTot) SetTermChecked(c, t, false);
        }
        int first = -1;
        for (int t : kNormalizeOrder)
            if (c.Checked[t]) {
                first = t;
                break;
            }
        // Without the flag for the checked term there is no maximum to use: the zoom stays, but
        // the chart still counts as normalized.
        if ((first == kEbs && !EbsFlag(r)) || (first == kErc && !r.PIEDA_HasErc) || first < 0) {
            c.isNormalized = true;
            return;
        }
        // Charge is drawn with a scale of 1000, so its maximum is scaled alike. A largest charge
        // of 0.05 becomes 50, and with CW = 200 and sp = 1 the zoom is 4.
        m = PiedaTermMaximum(c, first) * (first == kQ ? 1000.0 : 1.0);
    }
    int n = 1;
    if (m > 0) {
        // A quotient that is a whole number in decimals stays one in binary.
        const double q = std::floor(c.CW / (m * c.sp) + 1e-9);
        // The limits are tested on the double, so a huge quotient from a tiny maximum never
        // reaches the conversion to int. With CW = 200 and sp = 1, m = 12.5 gives 16, m = 300
        // gives 1 and m = 1 gives 100.
        n = q < 1 ? 1 : q > 100 ? 100 : static_cast<int>(q);
    }
    SetMagnification(c, n);
    // Set last, because SetMagnification clears the flag when the zoom changes.
    c.isNormalized = true;
}

void SetReference(PiedaChart& c, int position) {
    if (c.Count() < 1) return;
    c.RefFrag = std::clamp(position, 1, c.Count()) - 1;
}

// The position counts from 1 within the shown range. With FromF = 10 and ToF = 19, position 3 puts
// the cursor on fragment index 12, and position 50 is held at the last one, 19.
void SetCursorPosition(PiedaChart& c, int position) {
    const int most = std::max(c.ToF - c.FromF + 1, 1);
    c.Cursor = c.FromF + std::clamp(position, 1, most) - 1;
}

// The two ends may come in either order. An index outside the fragments returns false with range
// and cursor unchanged.
bool SetRange(PiedaChart& c, int item1, int item2) {
    const int n = c.Count();
    if (item1 < 0 || item2 < 0 || item1 >= n || item2 >= n) return false;
    c.FromF = std::min(item1, item2);
    c.ToF = std::max(item1, item2);
    c.Cursor = c.FromF;
    return true;
}

bool ClickAt(PiedaChart& c, int x) {
    const int k = ColumnAt(x, c.BarWidth, c.ToF - c.FromF + 1);
    if (k < 0) return false;
    SetCursorPosition(c, k + 1);
    return true;
}

void SetThresholdOn(PiedaChart& c, bool on) { c.ThresholdON = on; }

void SetThresholdP(PiedaChart& c, int position) {
    c.ThresholdP = std::clamp(position, 0, 2000);
    c.TH_P = c.ThresholdP / 10.0;
}

void SetThresholdM(PiedaChart& c, int position) {
    c.ThresholdM = std::clamp(position, 0, 2000);
    // The slider counts tenths upwards while the threshold goes down from zero: position 25 gives
    // -2.5, and the end position 2000 gives -200.
    c.TH_M = c.ThresholdM == 0 ? 0.0 : -c.ThresholdM / 10.0;
}

std::string PiedaCaption(const PiedaChart& c) {
    const std::vector<std::string>& names = c.res->PIEDA_FragName;
    const std::string name = static_cast<size_t>(c.RefFrag) < names.size() ? names[static_cast<size_t>(c.RefFrag)] : "";
    return c.FrameCap + " : Fragment #" + IntToStr(c.RefFrag + 1) + " : " + name;
}

// The reference fragment is the row and the cursor the column. FMO3 matrices are read only if they
// are both asked for and present, while Z and R come from the same matrices either way. Values
// that are not available stay empty strings.
PiedaPairValues ShowPairValues(const PiedaChart& c) {
    const FmoResultSet& r = *c.res;
    const bool fmo3 = c.PieFromFmo3 && r.PIEDA_HasFMO3;
    const int i = c.RefFrag, j = c.Cursor;
    PiedaPairValues v;
    for (int t : {kTot, kEes, kEex, kEctmix, kGsol, kQ}) v.Term[t] = Cell(PiedaTermMatrix(r, t, fmo3), i, j);
    if (c.HasEdisp) v.Term[kEdisp] = Cell(PiedaTermMatrix(r, kEdisp, fmo3), i, j);
    if (c.HasEbs && EbsFlag(r)) v.Term[kEbs] = Cell(PiedaTermMatrix(r, kEbs, fmo3), i, j);
    if (c.HasErc && r.PIEDA_HasErc) v.Term[kErc] = Cell(PiedaTermMatrix(r, kErc, fmo3), i, j);
    if (i >= 0 && j >= 0 && i < r.PIEDA_Z.Rows() && j < r.PIEDA_Z.Rows()) v.Z = IntToStr(r.PIEDA_Z[i][j]);
    v.R = Cell(r.PIEDA_R, i, j);
    v.EEE = Cell(fmo3 ? r.PIEDA_EEE_3 : r.PIEDA_EEE, i, j);
    v.dDV = Cell(fmo3 ? r.PIEDA_dDV_3 : r.PIEDA_dDV, i, j);
    return v;
}

std::string PositiveThresholdText(const PiedaChart& c) {
    // Thresholds are kept in the units of the drawn columns, where charge is multiplied by 1000.
    // Slider position 25 gives TH_P = 2.5, written as 0.0025 when charge is checked.
    return FloatToStr(c.Checked[kQ] ? c.TH_P / 1000 : c.TH_P);
}

std::string NegativeThresholdText(const PiedaChart& c) {
    if (c.ThresholdM == 0) return "0";
    return FloatToStr(c.Checked[kQ] ? c.TH_M / 1000 : c.TH_M);
}

std::string NormalizedCaption(const PiedaChart& c) {
    if (!c.isNormalized) return std::string();
    const FmoResultSet& r = *c.res;
    auto caption = [](const char* what, double m, const char* unit) {
        return std::string("Normalized with Max Abs(") + what + ")= " + FloatToStr(m) + unit;
    };
    if (c.StackedColumn) return caption("Stacked", c.max.MaxStackCol, " kcal/mol");
    // The same order as in Normalize, so the caption names the maximum that set the zoom. Charge
    // is given unscaled here, in au.
    for (int t : kNormalizeOrder) {
        if (!c.Checked[t]) continue;
        switch (t) {
            case kTot: return caption("Etot", c.max.MaxTot, " kcal/mol");
            case kEes: return caption("Ees", c.max.MaxEes, " kcal/mol");
            case kEex: return caption("Eex", c.max.MaxEex, " kcal/mol");
            case kEctmix: return caption("Ectmix", c.max.MaxEctmix, " kcal/mol");
            case kEdisp: return caption("Edisp", c.max.MaxEdisp, " kcal/mol");
            case kQ: return caption("Qij", c.max.MaxQij, " au");
            case kGsol: return caption("Gsol", c.max.MaxGsol, " kcal/mol");
            case kEbs: return EbsFlag(r) ? caption("Ebs", c.max.MaxEbs, " kcal/mol") : std::string();
            case kErc: return r.PIEDA_HasErc ? caption("Erc", c.max.MaxErc, " kcal/mol") : std::string();
        }
    }
    return std::string();
}

std::string PiedaTermCaption(const PiedaChart& c, int term) {
    const FmoResultSet& r = *c.res;
    switch (term) {
        case kTot: return "Total Pair Interaction";
        case kEes: return "Electrostatic Term";
        case kEex: return r.PIEDA_HasE0 ? "Zero-order Term" : "Exchange Repulsion";
        case kEctmix: return r.PIEDA_HasE0 ? "Coupling of CT and Electrostatics" : "CT + Higher Order Mixed Term";
        case kEdisp: return "Dispersion";
        case kGsol: return "Solute-Solvent";
        case kEbs:
            // AP(C) is named only if there is a matrix, its flag is set and the HF-3C flag is not.
            // Otherwise, with an empty matrix too, the HF-3C text stands.
            return !r.PIEDA_Ebs.Empty() && !r.PIEDA_HasEbs && r.PIEDA_HasAPC ? "Basis Set Correction (AP(C))"
                                                                              : "Basis Set Correction (HF-3C)";
        case kErc: return "Remainder Correlation (DFT)";
        case kQ: return "Q(I->J) Charge Transfer Amount";
    }
    return std::string();
}

std::string PiedaTermLabel(const PiedaChart& c, int term) {
    const FmoResultSet& r = *c.res;
    switch (term) {
        case kTot: return "Etot";
        case kEes: return "Ees";
        case kEex: return r.PIEDA_HasE0 ? "E0" : "Eex";
        case kEctmix: return r.PIEDA_HasE0 ? "Ect*es" : "Ect+mix";
        case kEdisp: return r.PIEDA_HasErcDi ? "Erc+di" : "Edisp";
        case kGsol: return "Gsol";
        case kEbs: return "Ebc";
        case kErc: return "Erc";
    }
    return std::string();
}

PixelDrawing PiedaChartDrawing(const PiedaChart& c, const FmoChartColors& colors) {
    const FmoResultSet& r = *c.res;
    ColumnChartView v = PairChartView(c);
    v.ShowConnected = c.ShowConnected;
    v.QUnits = c.Checked[kQ];
    v.NormalizedCaption = NormalizedCaption(c);
    // The view and the terms hold pointers into the result set and do not copy the matrices, so r
    // must stay unchanged until the drawing is made.
    v.R = &r.PIEDA_R;
    v.Names = &r.PIEDA_FragName;
    const double factors[kPiedaTerms] = {c.f_Tot, c.f_Ees, c.f_Eex, c.f_Ectmix, c.f_Edisp,
                                         c.f_Gsol, c.f_Ebs, c.f_Erc, c.f_Qij};
    const bool noDispersion = r.PIEDA_Edisp.Empty();
    std::vector<ColumnChartTerm> terms(kPiedaTerms);
    for (int t = 0; t < kPiedaTerms; ++t) {
        ColumnChartTerm& x = terms[static_cast<size_t>(t)];
        x.Matrix = &PiedaTermMatrix(r, t);
        x.Scale = t == kQ ? 1000.0 : 1.0;
        x.Factor = factors[t];
        x.ColorP = RgbOfTColor(colors.clP[static_cast<size_t>(kColorOf[t])]);
        x.ColorM = RgbOfTColor(colors.clM[static_cast<size_t>(kColorOf[t])]);
        x.Pattern = kPatternOf[t] < static_cast<int>(c.Patterns.size()) ? kPatternOf[t] : -1;
        // Total and charge are never part of a stack. Ees is the base, and the remaining terms are
        // stacked on it.
        x.Stack = t == kTot || t == kQ ? ColumnChartTerm::Role::Plain
                  : t == kEes          ? ColumnChartTerm::Role::StackBase
                                       : ColumnChartTerm::Role::Stacked;
        x.Checked = c.Checked[t];
        x.LabelsWhenStacked = t == kQ;
        // Dispersion has StackLabels set in any case. Without a dispersion matrix the CT, solvent,
        // basis set and remainder terms have it set as well.
        x.StackLabels = t == kEdisp || (noDispersion && (t == kEctmix || t == kGsol || t == kEbs || t == kErc));
        x.LegendX = kLegendX[t];
        x.Legend = t == kEbs ? "Ebs" : PiedaTermLabel(c, t) == "Erc+di" ? "Edisp" : PiedaTermLabel(c, t);
        x.LegendWhenStacked = t != kTot;
    }
    return ColumnChartDrawing(v, terms);
}

// A term out of range, or one whose flag is missing, gives a default PanelColor. Otherwise the
// code joins the colour index and the sign: positive Ees is "2P" and negative charge is "6M".
PanelColor PiedaPanelColor(const PiedaChart& c, int term, bool positive) {
    const FmoResultSet& r = *c.res;
    if (term < 0 || term >= kPiedaTerms) return {};
    if ((term == kEbs && !EbsFlag(r)) || (term == kErc && !r.PIEDA_HasErc)) return {};
    static const char* const kNames[kPiedaTerms] = {"Etot", "Ees", "Eex", "Ect + mix", "Edisp",
                                                    "Gsol", "Ebs", "Erc", "CT amount"};
    std::string name = kNames[term];
    if (r.PIEDA_HasE0 && term == kEex) name = "E0";
    if (r.PIEDA_HasE0 && term == kEctmix) name = "Ect*es";
    PanelColor p;
    p.Code = IntToStr(kColorOf[term]) + (positive ? "P" : "M");
    p.Caption = name + (positive ? " (Positive)" : " (Negative)");
    return p;
}

}  // namespace vexel
