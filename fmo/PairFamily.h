#pragma once
// The partition-analysis (segments) and fluctuation-analysis (MD fragments) families of pair
// charts, without widgets: what each family has (terms with their matrices, captions, colour
// codes and level slots, the distance filter, the count, the window keys), the chart state and
// its rules, and what the family's 2-D map draws. Both go through the column chart layout and
// the map classifier the PIEDA family uses; only this description differs.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fmo/ColumnChart.h"
#include "fmo/FmoChartColors.h"
#include "fmo/FmoResultSet.h"
#include "fmo/LevelsEditor.h"
#include "fmo/MapLevels.h"
#include "fmo/PiedaMap.h"
#include "platform/PixelDrawing.h"

namespace vexel {

class Log;

enum class PairFamilyKind { Partition, Fluctuation };

struct PairFamilyTerm {
    const char* Caption;    // the check box
    const char* Legend;     // the chart's legend and value-box label
    const char* MapCaption; // the map's and editor's caption
    const char* ColorName;  // the colour dialog's name before " (Positive)"
    int Slot;               // the FmoLevelTable quantity (the PIEDA term in the same place)
    const char* NormalizedName = nullptr;  // in the normalisation caption; null: the legend's
    const char* WorksheetMax = nullptr;    // "MaxPIE": the maximum's Worksheet line at start-up
};

struct PairFamily {
    PairFamilyKind Kind;
    const char* Title;       // "PA (Partition Analysis)"
    const char* Unit;        // "Segment" or "Fragment"
    const char* CodePrefix;  // the colour codes: "PA_" or "FA_"
    const char* ChartSection;  // "WinPos.ini": "Form159" / "Form175", keys F159_T, F159_L
    const char* ChartTopKey;
    const char* ChartLeftKey;
    const char* MapTitle;    // "2D Map of FMO Partition Analysis"
    bool DistanceFilter;     // PA: pairs with PA_RA > 0 only; FA: every partner
    bool DistanceBox;        // the map's "Interfragment Distance"
    std::vector<PairFamilyTerm> Terms;
    // PA piles its last term onto a stacked column only when it lies inside the bound; FA
    // leaves out a pair when any of its stacked terms is unreadable.
    bool LastStackTermOptional = false;
    // FA: the value boxes in fixed point ("%10.8f", but for the "to" box's change), the stacked
    // switch keeps the last stacked term for the map and the editor.
    bool FixedValues = false;
    bool StackedKeepsTerm = false;
};
const PairFamily& PartitionFamily();
const PairFamily& FluctuationFamily();
const PairFamily& FamilyOf(PairFamilyKind kind);

// The family's pair count as the matrices hold it: the partition analysis has PA_NumSeg
// segments (kept by the session), never more than its matrices; the fluctuation analysis
// FA_NumFrag.
int PairFamilyCount(PairFamilyKind kind, const FmoResultSet& r, int paNumSeg);
const PairMatrix& PairFamilyMatrix(PairFamilyKind kind, const FmoResultSet& r, int term);
const std::vector<std::string>& PairFamilyNames(PairFamilyKind kind, const FmoResultSet& r);

// The chart (TForm159 / TForm175) state.
struct PairFamilyChart {
    const PairFamily* Family = nullptr;
    const FmoResultSet* res = nullptr;
    int N = 0;  // segments or fragments

    int RefFrag = 0, BarWidth = 10, BarHeight = 1, Cursor = 0, FromF = 0, ToF = 0;
    std::vector<double> Factor;   // f_<term>, 1
    std::vector<double> Max;      // Max<term>
    double MaxStackCol = 0;
    std::vector<bool> Checked, Enabled;
    bool StackedColumn = false, ubmp = false, isNormalized = false, ThresholdON = false, HideFrag = false,
         ShowCursorBox = true, TallMode = false, CaptureMode = false;
    int CW = 200;
    double sp = 1.0;
    int Magnification = 1, ThresholdP = 0, ThresholdM = 0;
    double TH_P = 0, TH_M = 0;
    std::string FrameCap, Name;
    std::vector<PixelPattern> Patterns;
    std::string MapCaption;  // the chosen term's caption for the map and editor; empty: none
    bool ValuesShortest = false;  // FA: the last writer of the value boxes was the "to" box
    // A term box has become checked since start-up (a click, the stacked switch, "Normalize"):
    // the FA chart offers "Save As PDB" from then on, once a term to export has been chosen.
    bool TermChosen = false;

    int CursorPosition() const { return Cursor - FromF + 1; }
};

// FormCreate: the family's terms, the maxima (|v| < 1000 over the filtered pairs i < j), the
// stacked maximum, the range 1 .. N, term 1 checked; a family that names its maxima writes
// them to the Worksheet (log).
void PairFamilyCreate(PairFamilyChart& c, const PairFamily& family, const FmoResultSet& r, int count,
                      Log* log = nullptr);
void SetPairTermChecked(PairFamilyChart& c, int term, bool checked);
void SetPairStacked(PairFamilyChart& c, bool checked);
void SetPairMagnification(PairFamilyChart& c, int position);
void SetPairTallMode(PairFamilyChart& c, bool checked);
void SetPairReference(PairFamilyChart& c, int position);       // 1 .. N
void SetPairCursorPosition(PairFamilyChart& c, int position);  // 1 .. ToF - FromF + 1
// The range boxes (0-based items); box says which one changed (1 "from", 2 "to").
bool SetPairRange(PairFamilyChart& c, int item1, int item2, int box = 1);
void SetPairBarWidth(PairFamilyChart& c, int position);
bool PairClickAt(PairFamilyChart& c, int x);
void SetPairThresholdP(PairFamilyChart& c, int position);
void SetPairThresholdM(PairFamilyChart& c, int position);
void PairNormalize(PairFamilyChart& c);
std::string PairNormalizedCaption(const PairFamilyChart& c);
std::string PairCaption(const PairFamilyChart& c);  // FrameCap " : Segment #n : name"
// The value boxes of the pair (reference, cursor): the terms, then R,A and R,rel for PA.
std::vector<std::string> PairValues(const PairFamilyChart& c);
PixelDrawing PairFamilyDrawing(const PairFamilyChart& c, const FmoChartColors& colors);
// The colour dialog's code ("PA_1P", "FA_3M") and caption of a term's panel.
struct PairPanelColor {
    std::string Code, Caption;
};
PairPanelColor PairFamilyPanelColor(const PairFamilyChart& c, int term, bool positive);

// ---- The family's 2-D map ----
// The quantity of the chart's boxes and the map's "Interfragment Distance" (PA only): in
// relative mode the distance is PA_Rrel, against the fixed relative bounds; the terms compare
// value / maximum in the relative bands.
MapQuantity ResolvePairMapQuantity(const PairFamilyChart& c, bool distanceBox, bool predefined);
// The slot the family's levels editor writes: distance first, then the first checked term.
int PairEditedLevelSlot(const PairFamilyChart& c, bool distanceBox);
MapSource PairMapSource(const PairFamilyChart& c, const MapQuantity& q, const LevelClassifier& k);

// The map (TForm160 / TForm176) on the PIEDA map's state: its range follows the chart's at every
// paint (so its side always matches the range), a pick moves the chart's reference and cursor,
// the editor follows the chosen slot.
void FollowPairChartRange(PiedaMap& m, const PairFamilyChart& c);
bool PickPairCell(PiedaMap& m, PairFamilyChart& c, int x, int y);
int PairEditorFollows(LevelsEditor& e, FmoLevelTable& t, const PiedaMap& m, const PairFamilyChart& c, int lastSlot);

// ---- Segments in the 3-D view and the local structure viewers ----
// The segment number (from 1, 0 for none) of each of atoms atoms, from the member serials of
// the first segments segments in one pass; a serial in two segments belongs to the first.
std::vector<int> SegmentIndexOfAtoms(const std::vector<std::vector<int>>& members, int atoms,
                                     int segments = 1 << 30);
// A viewer's membership array for segments from .. to (from 1): every atom 0, then 1 for each
// member serial of those segments within 1 .. atoms. Segments outside the members are skipped.
void MarkSegmentRange(std::vector<int>& segMem, const std::vector<std::vector<int>>& members, int from, int to,
                      int atoms);
// Whether the FA chart may follow the viewers by segment: its fragment numbers must name
// segments that exist.
bool FluctuationSyncAccepted(int faNumFrag, size_t segments);
// FA "Save As PDB": only when this read gave a pair table of at least the FA fragments and the
// fragment definition has no more lists than that.
bool FluctuationPdbEnabled(const FmoResultSet& r, int fragmentLists);

// "Colored Segment Model": AtomFragIndex from the segments, FragColor/FragVisible sized to the
// segments and ColoredFragmentModel set; with no segments the two Worksheet lines and false
// (the box unchecks).
struct SessionState;
bool SwitchColouredSegmentModelOn(SessionState& s, int atoms, Log& log);

}  // namespace vexel
