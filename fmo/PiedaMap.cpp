/*
 * Keeps the state of the 2-D pair map and of its extracted section in step with clicks, typed
 * numbers and sliders. The chart owns range, reference and cursor: FollowChartRange and
 * FollowChartSliders copy them in, and PickPair sends a click back to the chart. SetMapBox leaves
 * at most one quantity box checked, and that choice, held in Boxes, feeds the quantity, the
 * classifier and the levels editor. Fragment numbers are 0-based in the fields and 1-based in the
 * texts. The extracted map has its own column and row ranges and takes only the chosen quantity
 * from the main map.
 */
#include "fmo/PiedaMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/SaveDialogFilter.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Text.h"

namespace vexel {

namespace {

int Fragments(const PiedaChart& c) { return std::max(c.Count(), 0); }

double Scale(int index) { return std::pow(10.0, index); }

// The element [i][j] of a matrix, when it holds it.
bool Element(const PairMatrix& m, int i, int j, double& v) {
    // Both indices are tested against Rows(), so the matrix is taken to be square. The -1 that
    // TypedFragment returns for a bad text is stopped here.
    if (i < 0 || j < 0 || i >= m.Rows() || j >= m.Rows()) return false;
    v = m[i][j];
    return true;
}

// Eij-Ei-Ej or dDij*Vij of the pair in kcal/mol, as the box's caption says, whichever unit the
// table printed it in.
std::string Kcal(const FmoResultSet& r, const PairMatrix& m, int i, int j) {
    double v = 0;
    return Element(m, i, j, v) ? FloatToStr(PairEnergyInKcal(v, KcalPerUnit(r.PIEDA_EEEUnit))) : std::string();
}

std::string DeltaQOf(const FmoResultSet& r, int i) {
    return i >= 0 && static_cast<size_t>(i) < r.DeltaQ.size() ? FloatToStr(r.DeltaQ[static_cast<size_t>(i)]) : "";
}

// Undoes what checking the box did to hints, labels and panels, but leaves the value texts alone;
// SetMapBox clears those when another box is chosen.
void ClearedBox(PiedaMap& m, int box) {
    switch (box) {
        case 2:
            m.Boxes.Distance = false;
            m.OverUnderShown = m.Boxes.Predefined;
            m.PanelHint = LevelPanelHints(false, m.Boxes.Predefined);
            m.Panel12Hint = "Fragment pair, where interfragment distance is 0.";
            break;
        case 3: m.Boxes.EEE = false; break;
        case 4: m.Boxes.dDV = false; break;
        case 5:
            m.Boxes.DeltaQ = false;
            m.Label3 = "Interfragment Distance = 0";
            break;
    }
}

// Every number other than 2, 3 and 4 lands on DeltaQ, so callers must keep box within 2 .. 5.
bool& Box(PiedaMap& m, int box) {
    switch (box) {
        case 2: return m.Boxes.Distance;
        case 3: return m.Boxes.EEE;
        case 4: return m.Boxes.dDV;
        default: return m.Boxes.DeltaQ;
    }
}

// The upper bound is raised to 1 for an empty result set, because std::clamp needs its bounds in
// order.
int Correct(int v, int fragments) { return std::clamp(v, 1, std::max(fragments, 1)); }

void ExtractedSizes(ExtractedMap& e) {
    // Both ends belong to the range: From 2 and To 4 at a pitch of 4 give 3 * 4 = 12 pixels.
    e.CW_x = (e.ToF_x - e.FromF_x + 1) * e.ps;
    e.CW_y = (e.ToF_y - e.FromF_y + 1) * e.ps;
}

}  // namespace

void PiedaMapCreate(PiedaMap& m, const PiedaChart& c, const FmoChartColors& colors) {
    m = PiedaMap{};
    m.rf_R = colors.rf_R, m.rf_G = colors.rf_G, m.rf_B = colors.rf_B;
    m.Reference = {m.rf_R, m.rf_G, m.rf_B};
    m.PanelHint = LevelPanelHints(false, false);  // the design hints
    FollowChartRange(m, c);
}

void FollowChartRange(PiedaMap& m, const PiedaChart& c) {
    m.FromF = c.FromF;
    // An inverted range collapses to the single fragment FromF, so Count() is at least 1 and the
    // map has at least one cell.
    m.ToF = std::max(c.ToF, c.FromF);
    m.CW = m.ps * m.Count();
}

int TypedFragment(const std::string& text, int fragments) {
    int32_t v = 0;
    // With 20 fragments "0" gives 0 and "99" gives 19; only a text that is no number, or an empty
    // set, gives -1.
    if (fragments < 1 || !TryStrToInt(Trim(text), v)) return -1;
    return Correct(v, fragments) - 1;
}

void SetMapMagnification(PiedaMap& m, int position) {
    m.Magnification = std::clamp(position, 2, 50);
    m.ps = m.Magnification;
    // The lower limit of 2 for the pitch keeps pw at 1 or more.
    m.pw = m.ps - 1;
    m.CW = m.ps * m.Count();
}

bool PickPair(PiedaMap& m, PiedaChart& c, int x, int y) {
    // While this is set FollowChartSliders returns at once, so the chart updates below cannot
    // write back into a half-finished pick.
    m.PaintBox_Clicked = true;
    const int n = m.Count();
    int col = -1, row = -1;
    // The bounds are tested before dividing because integer division rounds toward zero: x = -3 at
    // pitch 4 would otherwise hit the first column. With FromF 10 and pitch 4, x = 9 gives column
    // 12, shown as "13".
    if (x >= 0 && x < n * m.ps) col = m.FromF + x / m.ps;
    if (col >= 0) m.ColumnText = IntToStr(col + 1);
    if (y >= 0 && y < n * m.ps) row = m.FromF + y / m.ps;
    if (row >= 0) m.RowText = IntToStr(row + 1);
    const bool both = col >= 0 && row >= 0;
    if (both) {
        m.cur_x = col - m.FromF;
        m.cur_y = row - m.FromF;
        const FmoResultSet& r = *c.res;
        if (m.Boxes.EEE) m.EEEText = Kcal(r, r.PIEDA_EEE, col, row);
        else if (m.Boxes.dDV) m.dDVText = Kcal(r, r.PIEDA_dDV, col, row);
        else if (m.Boxes.DeltaQ) m.DeltaQText = col == row ? DeltaQOf(r, col) : "";
        // The chart follows; its slider handlers leave the map alone meanwhile.
        SetCursorPosition(c, col - c.FromF + 1);
        // The reference counts from the first fragment of the result set, while the cursor
        // position above counts from the chart's FromF.
        SetReference(c, row + 1);
    }
    m.PaintBox_Clicked = false;
    return both;
}

void FollowChartSliders(PiedaMap& m, const PiedaChart& c) {
    if (m.PaintBox_Clicked) return;
    // Nothing here confines RefFrag to the map's range, so cur_y can be negative or lie beyond the
    // last row.
    m.cur_y = c.RefFrag - m.FromF;
    m.RowText = IntToStr(c.RefFrag + 1);
    m.cur_x = c.Cursor - m.FromF;
    m.ColumnText = IntToStr(c.Cursor + 1);
}

void SetMapBox(PiedaMap& m, PiedaChart& c, int box, bool checked) {
    // A box already in the wanted state ends the call, so the cascade does not run twice.
    if (box < 2 || box > 5 || Box(m, box) == checked) return;
    if (!checked) {
        ClearedBox(m, box);
        return;
    }
    SetTermChecked(c, kQ, false);
    // The others are cleared before the new box is set, since clearing box 2 or 5 rewrites hints,
    // panels or Label3 that the switch below may set again.
    for (int other = 2; other <= 5; ++other)
        if (other != box && Box(m, other)) ClearedBox(m, other);
    Box(m, box) = true;
    const FmoResultSet& r = *c.res;
    const int n = Fragments(c);
    // A text that is no number gives -1, which Kcal and DeltaQOf turn into an empty value box.
    const int col = TypedFragment(m.ColumnText, n), row = TypedFragment(m.RowText, n);
    switch (box) {
        case 2:
            m.DeltaQText.clear(), m.EEEText.clear(), m.dDVText.clear();
            m.PanelHint = LevelPanelHints(true, m.Boxes.Predefined);
            m.Panel12Hint = "R = 0.0";
            m.OverUnderShown = false;
            break;
        case 3:
            m.DeltaQText.clear(), m.dDVText.clear();
            m.EEEText = Kcal(r, r.PIEDA_EEE, col, row);
            break;
        case 4:
            m.DeltaQText.clear(), m.EEEText.clear();
            m.dDVText = Kcal(r, r.PIEDA_dDV, col, row);
            break;
        case 5:
            m.Label3 = "No Value";
            m.EEEText.clear(), m.dDVText.clear();
            // The charge belongs to one fragment, so it appears only when both boxes name the same
            // one. Two empty boxes also compare equal, but col is then -1 and the result stays
            // empty.
            m.DeltaQText = Trim(m.ColumnText) == Trim(m.RowText) ? DeltaQOf(r, col) : "";
            break;
    }
}

void ChartTermChecked(PiedaMap& m, PiedaChart&) {
    for (int box = 2; box <= 5; ++box)
        if (Box(m, box)) ClearedBox(m, box);
}

void SetPredefinedLevels(PiedaMap& m, bool checked) {
    m.Boxes.Predefined = checked;
    m.ModeCaption = checked ? "colored by predefined levels" : "colored by relative levels to max value";
    // Same rule as in SetMapBox and ClearedBox: the two panels show only with predefined levels
    // and without the distance map.
    m.OverUnderShown = checked && !m.Boxes.Distance;
    if (!checked) m.ColoredModel = false;
}

void SetThresholdScale(PiedaMap& m, int index) {
    if (index < 0 || index > 5) return;
    m.ScaleIndex = index;
    // The slider positions stay and the thresholds are recomputed from them: position 25 means 2.5
    // at index 1 and 0.25 at index 2.
    SetMapThresholdP(m, m.ThresholdP);
    SetMapThresholdM(m, m.ThresholdM);
}

void SetMapThresholdP(PiedaMap& m, int position) {
    m.ThresholdP = std::clamp(position, 0, 2000);
    m.TH_P = m.ThresholdP / Scale(m.ScaleIndex);
}

void SetMapThresholdM(PiedaMap& m, int position) {
    m.ThresholdM = std::clamp(position, 0, 2000);
    // The slider counts upward while the threshold is negative: position 30 at index 1 gives -3.
    m.TH_M = m.ThresholdM == 0 ? 0.0 : -m.ThresholdM / Scale(m.ScaleIndex);
}

std::string MapThresholdPText(const PiedaMap& m) {
    // Only the text is divided for DeltaQ; TH_P keeps its value, so 2.5 is shown as 0.0025 while
    // MapClassifier still passes on 2.5.
    return FloatToStr(m.Boxes.DeltaQ ? m.TH_P / 1000 : m.TH_P);
}

std::string MapThresholdMText(const PiedaMap& m) {
    if (m.ThresholdM == 0) return "0";
    return FloatToStr(m.Boxes.DeltaQ ? m.TH_M / 1000 : m.TH_M);
}

MapQuantity MapQuantityOf(const PiedaMap& m, const PiedaChart& c) { return ResolveMapQuantity(c, m.Boxes, true); }

LevelClassifier MapClassifier(const PiedaMap& m, const MapQuantity& q, const FmoLevelTable& t) {
    return ClassifierOf(q, t, m.Boxes.Predefined, m.SetThreshold, m.TH_P, m.TH_M);
}

int EditorFollowsChoice(LevelsEditor& e, FmoLevelTable& t, const PiedaMap& m, const PiedaChart& c, int lastSlot) {
    const int slot = EditedLevelSlot(c, m.Boxes);
    SetRowCaptions(e, m.Boxes.Distance);
    if (slot < 0) {
        e.Caption.clear();
        DisableAll(e);
        return slot;
    }
    e.Caption = ResolveMapQuantity(c, m.Boxes, true).Caption;
    if (e.Caption.empty()) e.Caption = c.MapCaption;
    EnableAll(e, m.Boxes.Distance);
    // Values are loaded only on a change of slot, so repeated calls leave the editor's levels
    // alone. The caller must hand the returned slot back as lastSlot; after a -1 the next valid
    // slot is loaded again.
    if (slot != lastSlot) SetLevelValues(e, t, slot);
    return slot;
}

void ExtractedMapCreate(ExtractedMap& e, int fragments) {
    e = ExtractedMap{};
    const int n = std::max(fragments, 1);
    e.FromF_x = e.FromF_y = 0;
    e.ToF_x = e.ToF_y = n - 1;
    e.RangeText = {"1", IntToStr(n), "1", IntToStr(n)};
    ExtractedSizes(e);
}

bool SetExtractedRange(ExtractedMap& e, int fragments, int box, const std::string& text) {
    if (box < 1 || box > 4) return false;
    int32_t typed = 0;
    if (!TryStrToInt(Trim(text), typed)) return false;
    const bool columns = box <= 2, changedFirst = box == 1 || box == 3;
    const size_t firstBox = columns ? 0 : 2;
    int32_t other = 0;
    // When the opposite box holds no number, its outermost fragment is used: the last one for a
    // changed first box, 1 for a changed last box.
    if (!TryStrToInt(Trim(e.RangeText[firstBox + (changedFirst ? 1 : 0)]), other)) other = changedFirst ? fragments : 1;
    int first = changedFirst ? typed : other, last = changedFirst ? other : typed;
    first = Correct(first, fragments);
    last = Correct(last, fragments);
    // The end just typed gives way and the other stays: with last at 10, a first of 15 becomes 9.
    // Equal ends are corrected too.
    if (first >= last) {
        // A range holds two fragments at least, where there are two.
        if (changedFirst) first = Correct(last - 1, fragments);
        else last = Correct(first + 1, fragments);
        if (first > last) std::swap(first, last);
    }
    // The corrected numbers go back into the texts because the next call reads the opposite end
    // from there, and the proposed file name is built from them.
    e.RangeText[firstBox] = IntToStr(first);
    e.RangeText[firstBox + 1] = IntToStr(last);
    (columns ? e.FromF_x : e.FromF_y) = first - 1;
    (columns ? e.ToF_x : e.ToF_y) = last - 1;
    ExtractedSizes(e);
    return true;
}

void SetExtractedMagnification(ExtractedMap& e, int position) {
    e.Magnification = std::clamp(position, 2, 50);
    e.ps = e.Magnification;
    e.pw = e.ps - 1;
    ExtractedSizes(e);
}

MapQuantity ExtractedQuantityOf(const PiedaMap& m, const PiedaChart& c) {
    MapQuantity q = ResolveMapQuantity(c, m.Boxes, false);
    q.Mirrored = false;  // every cell from its own element
    return q;
}

std::string ProposedPictureName(const std::string& pieda, const ExtractedMap& e) {
    return pieda + "_C" + e.RangeText[0] + "-" + e.RangeText[1] + "_R" + e.RangeText[2] + "-" + e.RangeText[3];
}

std::string WithPictureExtension(const std::string& name, bool png) {
    const std::string ext = png ? ".png" : ".bmp";
    // Only the last four characters count, in either case: "a.PNG" is kept for PNG, while "a.bmp"
    // becomes "a.bmp.png".
    if (name.size() >= 4 && LowerCase(name.substr(name.size() - 4)) == ext) return name;
    return name + ext;
}

std::string AskExtractedPicturePath(const std::string& pieda, const ExtractedMap& e, Prompts& prompts) {
    FileDialogOptions o;
    o.FileName = ProposedPictureName(pieda, e);
    o.Filter = kSaveDialog1Filter;
    o.FilterIndex = e.Png ? 12 : 8;
    o.Title = e.Png ? "Save As PNG" : "Save As Bitmap";
    o.DefaultExt = e.Png ? "png" : "bmp";
    const FileDialogResult r = prompts.SaveFile(o);
    if (!r.Accepted || r.FileName.empty()) return std::string();
    // The extension is completed before the existence test, so the overwrite question concerns the
    // very path that is returned.
    const std::string path = WithPictureExtension(r.FileName, e.Png);
    if (FileExists(path) && !prompts.YesNo(ExtractFileName(path) + " already exists. Overwrite?")) return std::string();
    return path;
}

bool PictureFits(int64_t w, int64_t h, std::string& message) {
    // QImage addresses its bytes with int.
    const int64_t limit = std::numeric_limits<int32_t>::max();
    // The side limits come first and keep the product within 64 bits. 20000 x 20000 needs 1.6e9
    // bytes and fits; 30000 x 30000 needs 3.6e9 and is refused with 3433 MB in the message. A size
    // of zero or less is refused as well.
    if (w > 0 && h > 0 && w <= 32767 && h <= 32767 && w * h * 4 <= limit) return true;
    message = "The picture of " + IntToStr(w) + " x " + IntToStr(h) + " pixels would need " +
              IntToStr(w * h * 4 / (1024 * 1024)) + " MB, more than one picture can hold." + "\r\n" +
              "Choose a smaller range or magnification factor.";
    return false;
}

}  // namespace vexel
