/*
 * Colours and hides the fragments of the 3-D view according to their interaction with one row
 * fragment. PaintColouredFragments works out the complete picture in local arrays first and then
 * copies it into the session, which shows whether a redraw is needed. It writes just the entries
 * that FragColor and FragVisible already have, so SwitchColouredModelOn has to size them
 * beforehand.
 */
#include "fmo/ColoredFragmentModel.h"

#include <algorithm>
#include <vector>

#include "fmo/FragmentDefinition.h"
#include "model/SessionState.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace vexel {

namespace {

bool SetRgb(std::array<float, 4>& c, float r, float g, float b) {
    // Exact comparison is enough, since an unchanged paint repeats the same arithmetic.
    if (c[0] == r && c[1] == g && c[2] == b) return false;
    c[0] = r, c[1] = g, c[2] = b;
    return true;
}

bool SetFlag(unsigned char& f, unsigned char v) {
    if (f == v) return false;
    f = v;
    return true;
}

// The pair value the model colours fragment k by, with the row fragment r.
bool ValueWithRow(const MapQuantity& q, int k, int r, double& v) {
    if (!q.Matrix || k >= q.Matrix->Rows() || r >= q.Matrix->Rows()) return false;
    v = q.Sign * PairEnergyInKcal((*q.Matrix)[k][r], q.Scale);
    return true;
}

}  // namespace

// Goes through text to get the two decimals: 128 / 255 = 0.50196 becomes 0.50. Positions outside 0
// to 255 are clamped.
float ReferenceComponent(int position) {
    return static_cast<float>(StrToFloat(Format("%3.2f", std::clamp(position, 0, 255) / 255.0)));
}

bool PaintColouredFragments(SessionState& s, const ColouredModelPaint& p) {
    const int n = static_cast<int>(std::min(s.FragColor.size(), s.FragVisible.size()));
    const int count = std::min(n, p.Count >= 0 ? p.Count : p.Results ? p.Results->PIEDA_NumFrag : 0);
    if (count <= 0) return false;
    // The colours of this paint first, then compared with what the view holds.
    std::vector<std::array<float, 3>> rgb(static_cast<size_t>(count), {0.3f, 0.3f, 0.3f});
    std::vector<unsigned char> visible(static_cast<size_t>(count), 1);
    const int r = p.Row;
    if (r >= 0 && r < count) {
        rgb[static_cast<size_t>(r)] = {ReferenceComponent(p.Reference[0]), ReferenceComponent(p.Reference[1]),
                                       ReferenceComponent(p.Reference[2])};
        if (p.ColouredModel && p.Quantity.ColouredModel && p.Table && p.Colors && p.Quantity.Slot >= 0) {
            // EveryPartner drops the distance filter; otherwise the caller's own R counts, and
            // PIEDA_R is the fallback, for which Results must be set.
            const PairMatrix* R = p.EveryPartner ? nullptr : p.R ? p.R : &p.Results->PIEDA_R;
            const std::array<double, 10>& levels = (*p.Table)[p.Quantity.Slot];
            const int rows = R ? R->Rows() : count;
            const int last = std::min({p.ToF, count - 1, rows - 1});
            for (int k = std::max(p.FromF, 0); k <= last && r < rows; ++k) {
                // The negation skips NaN as well; a skipped fragment stays grey and visible.
                if (R && !((*R)[k][r] > 0)) continue;
                double v = 0;
                if (!ValueWithRow(p.Quantity, k, r, v)) continue;
                const uint8_t level = ClassifyPredefined(v, levels);
                if (level < kLevelColors) {
                    // Red is in the low byte: 0xFF8000 gives red 0, green 128 / 255 and blue 1.
                    const int c = p.Colors->Levels[level];
                    rgb[static_cast<size_t>(k)] = {(c & 255) / 255.0f, (c >> 8 & 255) / 255.0f, (c >> 16 & 255) / 255.0f};
                }
                // Both ends are exclusive: with a band from -1 to 1, 0.5 is hidden and 1 stays
                // visible.
                if (p.TH_M < v && v < p.TH_P) visible[static_cast<size_t>(k)] = 0;
            }
        }
    }
    bool changed = false;
    for (size_t k = 0; k < static_cast<size_t>(count); ++k) {
        // |= evaluates its right side each time, where || would stop updating entries after the
        // first change.
        changed |= SetRgb(s.FragColor[k], rgb[k][0], rgb[k][1], rgb[k][2]);
        changed |= SetFlag(s.FragVisible[k], visible[k]);
    }
    return changed;
}

bool SetReferenceComponent(SessionState& s, int row, int component, int position) {
    if (row < 0 || static_cast<size_t>(row) >= s.FragColor.size() || component < 0 || component > 2) return false;
    s.FragColor[static_cast<size_t>(row)][static_cast<size_t>(component)] = ReferenceComponent(position);
    return true;
}

bool SwitchColouredModelOn(FmoFragmentation& f, int fragments, Log& log) {
    SessionState& s = f.session;
    const bool defined = s.NumFrag > 0 && !f.mol.FMO_Frag.empty();
    if (defined) {
        s.AtomFragIndex = FragmentIndexOfAtoms(f);
    } else {
        log.Add("NumFrag : " + IntToStr(s.NumFrag));
        log.Add("Length(FMO_Frag) : " + IntToStr(static_cast<int64_t>(f.mol.FMO_Frag.size())));
        // An earlier model's fragments must not colour this one.
        s.AtomFragIndex.assign(static_cast<size_t>(std::max(f.mol.MaxAtmNum, 0)), 0);
    }
    const size_t n = static_cast<size_t>(std::max(fragments, 0));
    // Colours of the last paint survive when the size still fits.
    if (s.FragColor.size() != n || s.FragVisible.size() != n) {
        s.FragColor.assign(n, {0.0f, 0.0f, 0.0f, 0.0f});
        s.FragVisible.assign(n, 1);
    }
    s.ColoredFragmentModel = true;
    return defined;
}

}  // namespace vexel
