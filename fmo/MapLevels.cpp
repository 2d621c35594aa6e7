/*
 * Turns the boxes checked on a chart and its map into one level index per map cell, plus the
 * matching legend. ResolveMapQuantity settles which values are drawn, ClassifierOf combines that
 * choice with the level table and the threshold, SourceOf adds the matrices to read, and
 * FillLevelIndices writes the indices for a window of cells. MapLegendOf starts from the same
 * MapQuantity and table, so both must be given the same mode for captions and colours to agree.
 * The quantity and the source hold pointers into the result set, which has to outlive them.
 */
#include "fmo/MapLevels.h"

#include <algorithm>
#include <cmath>

#include "fmo/PiedaChart.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// Fractions of the maximum for the legend in relative mode: entry k is a positive boundary and
// entry k + 5 a negative one. A maximum of 50 gives 50, 40, 30, 20, 10 and then -10 down to -50;
// zero has its own fixed label.
constexpr double kRelative[10] = {1, 0.8, 0.6, 0.4, 0.2, -0.2, -0.4, -0.6, -0.8, -1};


// ChartTerm picks from terms that all have a case here, so a term it finds yields a real slot. A
// term added to that list needs a case too, because the slot later indexes the level table.
int SlotOfTerm(int term) {
    switch (term) {
        case kTot: return kLvTot;
        case kEes: return kLvEes;
        case kEex: return kLvEex;
        case kEctmix: return kLvEctmix;
        case kEdisp: return kLvEdisp;
        case kGsol: return kLvGsol;
        case kEbs: return kLvEbs;
        case kErc: return kLvErc;
        case kQ: return kLvQ;
    }
    return -1;
}


// The chart's term in the map's order; -1 when no box with data is checked.
int ChartTerm(const PiedaChart& c) {
    const FmoResultSet& r = *c.res;
    // The list order decides when several boxes are checked. Charge transfer is left out because
    // both callers handle kQ themselves.
    for (int t : {kTot, kEes, kEex, kEctmix, kEdisp, kGsol, kEbs, kErc}) {
        if (!c.Checked[static_cast<size_t>(t)]) continue;
        if (PiedaTermMatrix(r, t, false).Empty()) continue;  // a box of a term the output lacks
        return t;
    }
    return -1;
}

}  // namespace

// Expects L in descending order, five positive bounds and then five negative ones. With L[0] = 5,
// L[1] = 4 and L[2] = 3, a value of 3 gives 2, exactly 5 still gives 1, and 5.1 gives 0. Level 6
// needs an exact zero. NaN fails every comparison and reaches the white return.
uint8_t ClassifyPredefined(double v, const std::array<double, 10>& L) {
    if (v > L[0]) return 0;
    if (L[1] <= v && v <= L[0]) return 1;
    if (L[2] <= v && v < L[1]) return 2;
    if (L[3] <= v && v < L[2]) return 3;
    if (L[4] <= v && v < L[3]) return 4;
    if (0 < v && v < L[4]) return 5;
    if (v == 0) return 6;
    if (L[5] <= v && v < 0) return 7;
    if (L[6] <= v && v < L[5]) return 8;
    if (L[7] <= v && v < L[6]) return 9;
    if (L[8] <= v && v < L[7]) return 10;
    if (L[9] <= v && v < L[8]) return 11;
    if (v < L[9]) return 12;
    return kLevelWhite;
}

uint8_t ClassifyRelative(double f) {
    if (f >= 0.8) return 1;
    if (f >= 0.6) return 2;
    if (f >= 0.4) return 3;
    if (f >= 0.2) return 4;
    if (f > 0) return 5;
    if (f == 0) return 6;
    if (f >= -0.2) return 7;
    if (f >= -0.4) return 8;
    if (f >= -0.6) return 9;
    if (f >= -0.8) return 10;
    if (f >= -1.0) return 11;
    return kLevelWhite;
}

// Expects B in descending order, with band k + 1 running from B[k] up to but not including B[k -
// 1]. With the relative bounds, r = 1.5 lies between B[3] = 1.4 and B[2] = 1.6 and gives 4. A
// value that passes no test, zero and negative distances included, gets silver.
uint8_t ClassifyDistance(double r, const std::array<double, 10>& B) {
    if (r >= B[0]) return 1;
    for (int k = 1; k < 10; ++k)
        if (B[static_cast<size_t>(k)] <= r && r < B[static_cast<size_t>(k - 1)]) return static_cast<uint8_t>(k + 1);
    if (0 < r && r < B[9]) return 11;
    return kLevelSilver;
}

// The static array keeps the returned reference valid after the call; ClassifierOf copies it into
// its Bounds.
const std::array<double, 10>& RelativeDistanceBounds() {
    static const std::array<double, 10> b = {2.0, 1.8, 1.6, 1.4, 1.2, 1.0, 0.8, 0.6, 0.4, 0.2};
    return b;
}

// The first matching case wins, and fields it does not set keep their defaults. Checked charge
// transfer therefore overrides the map's own boxes, while stacked columns and chart terms give way
// to them.
MapQuantity ResolveMapQuantity(const PiedaChart& c, const MapBoxes& boxes, bool followFmo3) {
    const FmoResultSet& r = *c.res;
    // The FMO3 matrices are used when the caller allows it, the chart asks for them and the
    // results contain them; otherwise the ordinary ones serve.
    const bool fmo3 = followFmo3 && c.PieFromFmo3 && r.PIEDA_HasFMO3;
    MapQuantity q;
    // Quantities set through this helper are also filtered by distance. The distance map bypasses
    // it, and its connected pairs come out silver in ClassifyDistance instead.
    auto pairs = [&q](const PairMatrix& m, int slot, double maximum) {
        q.Matrix = &m;
        q.Slot = slot;
        q.Maximum = maximum;
        q.Filtered = true;
    };
    if (c.Checked[kQ]) {
        q.Case = MapCase::ChargeTransfer;
        pairs(PiedaTermMatrix(r, kQ, fmo3), kLvQ, c.max.MaxQij);
        // The sign is turned at classification, not in the matrix: a stored 0.05 is compared as
        // -0.05 and lands in a negative band. Mirrored stays false here, so (I, J) and (J, I) are
        // read as separate elements.
        q.Sign = -1;
        q.Threshold = q.ColouredModel = true;
        q.Caption = "Charge Transfer Amount";
        q.Unit = "au";
        return q;
    }
    if (c.StackedColumn && !boxes.Any()) {
        q.Case = MapCase::Stacked;
        q.Mirrored = true;
        return q;
    }
    if (!boxes.Any()) {
        q.Caption = c.MapCaption;
        q.Unit = "kcal/mol";
        q.Mirrored = true;
        const int t = ChartTerm(c);
        if (t < 0) {
            // No term: the pairs a term would draw (separated ones) are white, the rest silver.
            q.Case = MapCase::NoTerm;
            // Matrix stays null at this point. SourceOf later puts the distance matrix in its
            // place, so that the filter has cells to run over.
            q.Filtered = true;
            return q;
        }
        q.Case = MapCase::ChartTerm;
        q.Term = t;
        pairs(PiedaTermMatrix(r, t, fmo3), SlotOfTerm(t), PiedaTermMaximum(c, t));
        q.Threshold = q.ColouredModel = true;
        return q;
    }
    q.Mirrored = true;
    // With several map boxes checked, the order is distance, Eij-Ei-Ej, dDij*Vij and then Delta Q.
    if (boxes.Distance) {
        q.Case = MapCase::Distance;
        q.Matrix = &r.PIEDA_R;
        q.Slot = kLvR;
        q.Caption = "Interfragment Distance";
        q.Unit = "Angstrom";
    } else if (boxes.EEE) {
        q.Case = MapCase::EEE;
        pairs(fmo3 ? r.PIEDA_EEE_3 : r.PIEDA_EEE, kLvEEE, c.max.MaxEEE);
        // Maximum stays in stored units, so the scale is kept beside it for the predefined bands
        // and the legend.
        q.Scale = KcalPerUnit(r.PIEDA_EEEUnit);
        q.ColouredModel = true;
        q.Caption = "Eij-Ei-Ej";
        q.Unit = "kcal/mol";
    } else if (boxes.dDV) {
        q.Case = MapCase::dDV;
        pairs(fmo3 ? r.PIEDA_dDV_3 : r.PIEDA_dDV, kLvdDV, c.max.MaxdDV);
        q.Scale = KcalPerUnit(r.PIEDA_EEEUnit);
        q.Caption = "dDij*Vij";
        q.Unit = "kcal/mol";
    } else {
        q.Case = MapCase::DeltaQ;
        // Delta Q holds one value per fragment and fills diagonal cells, so there is no second
        // half to mirror.
        q.Mirrored = false;
        q.Diagonal = &r.DeltaQ;
        q.Slot = kLvDeltaQ;
        q.Maximum = c.max.MaxDeltaQ;
        q.Caption = "Delta Q";
        q.Unit = "au";
    }
    return q;
}

// The order differs from ResolveMapQuantity: the map's boxes come first, and the charge transfer
// slot is returned last, when neither a box, stacked columns nor a term with data applies. A
// caller must check for -1 before indexing the level table.
int EditedLevelSlot(const PiedaChart& c, const MapBoxes& boxes) {
    if (boxes.Distance) return kLvR;
    if (boxes.EEE) return kLvEEE;
    if (boxes.dDV) return kLvdDV;
    if (boxes.DeltaQ) return kLvDeltaQ;
    if (c.StackedColumn) return -1;
    const int t = ChartTerm(c);
    if (t >= 0) return SlotOfTerm(t);
    return c.Checked[kQ] ? kLvQ : -1;
}

// Relative mode skips the unit conversion because raw and Maximum share stored units and the unit
// cancels. With Sign -1, Maximum 0.2 and raw 0.1 the result is -0.5.
double LevelClassifier::Compared(double raw) const {
    const double v = Sign * raw;
    if (How == Mode::Relative) return v / Maximum;
    return Sign * PairEnergyInKcal(raw, Scale);
}

uint8_t LevelClassifier::operator()(double raw) const {
    switch (How) {
        case Mode::White: return kLevelWhite;
        case Mode::Distance: return ClassifyDistance(raw, Bounds);
        case Mode::Predefined: {
            const double v = Sign * PairEnergyInKcal(raw, Scale);
            // The band is tested before the levels, so silver replaces whatever colour the value
            // would have had. Both ends are open: a value equal to TH_P or TH_M is still
            // classified.
            if (Band && TH_M < v && v < TH_P) return kLevelSilver;
            return ClassifyPredefined(v, Bounds);
        }
        case Mode::Relative: {
            const double v = Sign * raw;
            // A maximum of 0: every positive value is at the top, the rest in no band.
            if (Maximum == 0) return v > 0 ? 1 : kLevelWhite;
            const double f = v / Maximum;
            // Here the thresholds are compared with the fraction, not with an energy: with TH_P =
            // 0.3 and TH_M = -0.3, a value at a quarter of the maximum (f = 0.25) is silver.
            if (Band && TH_M < f && f < TH_P) return kLevelSilver;
            return ClassifyRelative(f);
        }
    }
    return kLevelWhite;
}

LevelClassifier ClassifierOf(const MapQuantity& q, const FmoLevelTable& table, bool predefined, bool thresholdOn,
                             double thP, double thM) {
    LevelClassifier c;
    c.Sign = q.Sign;
    // The threshold needs both the user's switch and a quantity that supports it, which
    // ResolveMapQuantity grants to charge transfer and the chart terms.
    c.Band = q.Threshold && thresholdOn;
    c.TH_P = thP, c.TH_M = thM;
    switch (q.Case) {
        case MapCase::Stacked:
        // These two cases must return before the table lookup below, because their Slot is still
        // -1.
        case MapCase::NoTerm: c.How = LevelClassifier::Mode::White; return c;
        case MapCase::Distance:
            c.How = LevelClassifier::Mode::Distance;
            c.Bounds = predefined ? table[kLvR] : RelativeDistanceBounds();
            return c;
        default: break;
    }
    if (predefined) {
        c.How = LevelClassifier::Mode::Predefined;
        c.Bounds = table[q.Slot];
        // The scale is passed on in this branch alone, since the predefined bounds are compared in
        // kcal/mol; the relative branch works with a ratio.
        c.Scale = q.Scale;
    } else {
        c.How = LevelClassifier::Mode::Relative;
        c.Maximum = q.Maximum;
    }
    return c;
}

MapSource SourceOf(const MapQuantity& q, const FmoResultSet& r, const LevelClassifier& c) {
    MapSource s;
    s.Matrix = q.Matrix;
    // A null R means that no pair is skipped; FillLevelIndices tests for it before reading a
    // distance.
    s.R = q.Filtered ? &r.PIEDA_R : nullptr;
    s.Diagonal = q.Diagonal;
    s.Mirrored = q.Mirrored;
    s.AllWhite = q.Case == MapCase::Stacked;
    // Without a term the filter alone decides which cells are drawn, each white whatever it holds.
    if (q.Case == MapCase::NoTerm) s.Matrix = s.R;
    s.Classify = c;
    return s;
}

// The caller provides room for rows * cols entries. The window may start below zero or run past
// the last fragment; such cells keep their silver fill. An empty window leaves out untouched.
void FillLevelIndices(const MapSource& s, int col0, int cols, int row0, int rows, uint8_t* out) {
    if (cols <= 0 || rows <= 0) return;
    const size_t total = static_cast<size_t>(cols) * static_cast<size_t>(rows);
    if (s.AllWhite) {
        std::fill(out, out + total, kLevelWhite);
        return;
    }
    // Filling with silver first lets the loops below simply skip filtered pairs and cells outside
    // the matrices.
    std::fill(out, out + total, kLevelSilver);
    if (s.Diagonal) {
        const int n = static_cast<int>(s.Diagonal->size());
        // The fragment number c is both column and row, so it must lie in both ranges. With col0 =
        // 10, row0 = 8 and cols = 5, fragment 12 goes to row 4, column 2, which is out[22].
        for (int c = std::max(col0, 0); c < col0 + cols && c < n; ++c)
            if (c >= row0 && c < row0 + rows)
                out[static_cast<size_t>(c - row0) * cols + static_cast<size_t>(c - col0)] =
                    s.Classify((*s.Diagonal)[static_cast<size_t>(c)]);
        return;
    }
    if (!s.Matrix) return;
    const PairMatrix& m = *s.Matrix;
    int n = m.Rows();
    // The filter may have fewer rows than the values, and the smaller size keeps both reads in
    // bounds.
    if (s.R) n = std::min(n, s.R->Rows());
    const int c1 = std::min(col0 + cols, n), r1 = std::min(row0 + rows, n);
    const int c0 = std::max(col0, 0), r0 = std::max(row0, 0);
    // Tiles keep the transposed reads of the mirrored half within the cache.
    constexpr int kTile = 64;
    for (int tr = r0; tr < r1; tr += kTile)
        for (int tc = c0; tc < c1; tc += kTile) {
            // The last tile in each direction is cut at the window's end, so the tile size affects
            // speed and not the result.
            const int re = std::min(tr + kTile, r1), ce = std::min(tc + kTile, c1);
            for (int row = tr; row < re; ++row) {
                uint8_t* line = out + static_cast<size_t>(row - row0) * cols;
                for (int col = tc; col < ce; ++col) {
                    // Drawn pair by pair, the later pair of the two writes each mirrored cell:
                    // the cell shows the element [higher][lower].
                    const int i = s.Mirrored ? std::max(col, row) : col;
                    // Mirrored, column 2 of row 5 and column 5 of row 2 both read m[5][2].
                    // Unmirrored, the column is the first index and the row the second.
                    const int j = s.Mirrored ? std::min(col, row) : row;
                    // Written as a negated comparison so that a NaN distance is skipped as well as
                    // zero and negative ones.
                    if (s.R && !((*s.R)[i][j] > 0)) continue;
                    line[col - col0] = s.Classify(m[i][j]);
                }
            }
        }
}

// Fills captions by label position, not by level. Positions left out by a case, such as 5 and 7
// for the ten-level quantities, stay empty and hidden.
MapLegend MapLegendOf(const MapQuantity& q, const FmoLevelTable& table, bool predefined) {
    MapLegend g;
    // Label order: 18, 19, 20, 21, 22, 29, 23, 30, 24, 25, 26, 27, 28.
    constexpr int kPositive[5] = {0, 1, 2, 3, 4}, kNegative[5] = {8, 9, 10, 11, 12};
    // Predefined captions are the table's bounds unchanged, while relative ones are fractions of
    // the maximum brought to the legend's unit by scale. A maximum of 0.01 with a scale of 627.51
    // gives 6.275 for the top label and 1.255 for the fifth.
    auto tenLevels = [&](const char* format, double scale) {
        const std::array<double, 10>& L = table[q.Slot];
        for (int k = 0; k < 5; ++k) {
            const double a = predefined ? L[static_cast<size_t>(k)] : q.Maximum * scale * kRelative[k];
            const double b = predefined ? L[static_cast<size_t>(k + 5)] : q.Maximum * scale * kRelative[k + 5];
            g.Text[static_cast<size_t>(kPositive[k])] = Format(format, a);
            g.Text[static_cast<size_t>(kNegative[k])] = Format(format, b);
            g.Shown[static_cast<size_t>(kPositive[k])] = g.Shown[static_cast<size_t>(kNegative[k])] = true;
        }
        g.Text[6] = "  Exact  0";
        g.Shown[6] = true;
    };
    g.Unit = q.Unit;
    switch (q.Case) {
        case MapCase::ChargeTransfer: tenLevels("%10.4f", 1); break;
        case MapCase::ChartTerm: tenLevels("%10.3f", 1); break;
        case MapCase::EEE:
        case MapCase::dDV: tenLevels("%14.3f", q.Scale); break;
        case MapCase::DeltaQ: tenLevels("%10.4f", 1); break;
        case MapCase::Distance: {
            static const char* const kRel[10] = {" 2.0", " 1.8", " 1.6", " 1.4", " 1.2",
                                                 " 1.0", " 0.8", " 0.6", " 0.4", " 0.2"};
            // Position 6, the exact-zero label of the other quantities, is skipped because a
            // distance has no zero level between its bands.
            constexpr int kAt[10] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11};
            for (int k = 0; k < 10; ++k) {
                g.Text[static_cast<size_t>(kAt[k])] =
                    predefined ? " " + FloatToStr(table[kLvR][static_cast<size_t>(k)]) : kRel[k];
                g.Shown[static_cast<size_t>(kAt[k])] = true;
            }
            g.Shown[0] = true;  // emptied
            g.Text[12] = " 0.0";
            g.Shown[12] = true;
            break;
        }
        case MapCase::Stacked:
        case MapCase::NoTerm:
            // Nothing is classified, so no boundary is shown.
            g.Unit.clear();
            for (int k : {0, 1, 2, 3, 4, 8, 9, 10, 11, 12}) g.Shown[static_cast<size_t>(k)] = true;
            break;
    }
    return g;
}

// The entries follow the level indices the classifiers return, so entry k describes colour k.
// Entries 0 and 12 are empty for distance and relative modes, whose classifiers return neither
// index.
std::array<std::string, 13> LevelPanelHints(bool distance, bool predefined) {
    if (distance && predefined)
        return {"", "R > R_10", "R_9 <= R < R_10", "R_8 <= R < R_9", "R_7 <= R < R_8", "R_6 <= R < R_7",
                "R_5 <= R < R_6", "R_4 <= R < R_5", "R_3 <= R < R_4", "R_2 <= R < R_3", "R_1 <= R < R_2",
                "0.0 < R < R_1", ""};
    if (distance)
        return {"", "R >= 2.0", "1.8 <= R < 2.0", "1.6 <= R < 1.8", "1.4 <= R < 1.6", "1.2 <= R < 1.4",
                "1.0 <= R < 1.2", "0.8 <= R < 1.0", "0.6 <= R < 0.8", "0.4 <= R < 0.6", "0.2 <= R < 0.4",
                "0.0 < R < 0.2", ""};
    if (predefined)
        return {"Over Level +5 :  Value > Level_5",
                "Level +5 :  Level_4 <= Value <= Level_5",
                "Level +4 :  Level_3 <= Value < Level_4",
                "Level +3 :  Level_2 <= Value < Level_3",
                "Level +2 :  Level_1 <= Value < Level_2",
                "Level +1 :  0.0 < Value < Level_1",
                "Level 0 :   Exact 0.0",
                "Level -1 :  Level_M1 <= Value < 0.0",
                "Level -2 :  Level_M2 <= Value < Level_M1",
                "Level -3 :  Level_M3 <= Value < Level_M2",
                "Level -4 :  Level_M4 <= Value < Level_M3",
                "Level -5 : Level_M5 <= Value < Level_M4",
                "Over Level -5 : Value < Level_M5"};
    return {"",
            "Level +5 :  0.8 <= Normalized Value <= 1.0",
            "Level +4 :  0.6 <= Normalized Value < 0.8",
            "Level +3 :  0.4 <= Normalized Value < 0.6",
            "Level +2 :  0.2 <= Normalized Value < 0.4",
            "Level +1 :  0.0 < Normalized Value < 0.2",
            "Level 0 :   Exact 0.0",
            "Level -1 :  -0.2 <= Normalized Value < 0.0",
            "Level -2 :  -0.4 <= Normalized Value < -0.2",
            "Level -3 :  -0.6 <= Normalized Value < -0.4",
            "Level -4 :  -0.8 <= Normalized Value < -0.6",
            "Level -5 :  -1.0 <= Normalized Value < -0.8",
            ""};
}

}  // namespace vexel
