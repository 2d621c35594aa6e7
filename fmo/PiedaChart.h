#pragma once
// The PIEDA column chart (TForm110) without its widgets: the state of the window, the rules of
// its controls, the term maxima and the picture it paints. The window mirrors the state into its
// controls and forwards the user's changes to the rules here.
#include <array>
#include <string>
#include <vector>

#include "fmo/ColumnChart.h"
#include "fmo/FmoChartColors.h"
#include "fmo/FmoResultSet.h"
#include "platform/PixelDrawing.h"

namespace vexel {

// The nine terms in drawing order; the number of each one's check box is PiedaTermBox.
enum PiedaTerm { kTot, kEes, kEex, kEctmix, kEdisp, kGsol, kEbs, kErc, kQ, kPiedaTerms };
int PiedaTermBox(int term);  // 1, 2, 3, 4, 5, 15, 17, 19, 9
// n of the colours cl<n>P and cl<n>M of a term: 1, 2, 3, 4, 5, 7, 8, 9, 6.
int PiedaTermColor(int term);

struct PiedaMaxima {
    double MaxTot = 0, MaxEes = 0, MaxEex = 0, MaxEctmix = 0, MaxEdisp = 0, MaxQij = 0, MaxEEE = 0, MaxdDV = 0,
           MaxDeltaQ = 0, MaxGsol = 0, MaxEbs = 0, MaxErc = 0, MaxStackCol = 0;
};

struct PiedaChart {
    const FmoResultSet* res = nullptr;

    // ---- Fields of the window ----
    int RefFrag = 0, BarWidth = 10, BarHeight = 1, Cursor = 0, FromF = 0, ToF = 0;
    double f_Tot = 0, f_Ees = 0, f_Eex = 0, f_Ectmix = 0, f_Edisp = 0, f_Qij = 0, f_Gsol = 0, f_Ebs = 0, f_Erc = 0;
    bool StackedColumn = false, ubmp = false, isNormalized = false, ThresholdON = false, FindMax_OK = false;
    int CW = 200;
    double sp = 1.0;
    double TH_P = 0, TH_M = 0;
    std::string FrameCap, PIEDA;
    PiedaMaxima max;
    std::vector<PixelPattern> Patterns;  // BM1 .. BM8 (empty: "Use Bitmap Pattern" is disabled)

    // ---- Controls the rules read and set ----
    std::array<bool, kPiedaTerms> Checked{}, Enabled{};
    bool HasEdisp = false, HasEbs = false, HasErc = false;  // Edit9, Edit18, Edit19 enabled
    bool StackedEnabled = true;                            // CheckBox11
    bool ShowConnected = false, ShowConnectedEnabled = true;  // CheckBox6
    bool ShowCursorBox = true;                             // CheckBox7
    bool HideFrag = false;                                 // CheckBox16
    bool TallMode = false;                                 // CheckBox13
    bool PieFromFmo3 = false, Fmo3Enabled = false;         // CheckBox18
    int Magnification = 1;                                 // ScrollBar3, 1 .. 100
    int ThresholdP = 0, ThresholdM = 0;                    // ScrollBar5, ScrollBar6, 0 .. 2000
    bool CaptureMode = false;                              // PIEDACaptureMode
    // What the 2-D map and its levels editor are to show: the caption of the chosen term
    // (empty: none, the editor disabled).
    std::string MapCaption;
    bool LevelsEnabled = true;

    int Count() const { return res ? res->PIEDA_NumFrag : 0; }
    int CursorPosition() const { return Cursor - FromF + 1; }  // ScrollBar4
};

// The matrix of a term (its FMO3 twin with fmo3) and the chart's maximum of it.
const PairMatrix& PiedaTermMatrix(const FmoResultSet& r, int term, bool fmo3 = false);
double PiedaTermMaximum(const PiedaChart& c, int term);

// FormCreate on the result set: the state after start-up (FindMax included); the term boxes
// follow the kind of the output.
void PiedaFormCreate(PiedaChart& c, const FmoResultSet& r);
// FindMax: the maxima over the separated pairs (i < j), MaxStackCol and the factors.
void FindMax(PiedaChart& c);
// ResetEnergyTerm: after the auxiliary polarization changed the result set.
void ResetEnergyTerm(PiedaChart& c);

// ---- Rules of the controls (each runs the rules a change of another box runs) ----
void SetTermChecked(PiedaChart& c, int term, bool checked);
void SetStackedColumn(PiedaChart& c, bool checked);
void SetMagnification(PiedaChart& c, int position);
void SetTallMode(PiedaChart& c, bool checked);
void Normalize(PiedaChart& c);          // "Normalize", FindMax first when the maxima are stale
void SetReference(PiedaChart& c, int position);        // ScrollBar1, 1 .. n
void SetCursorPosition(PiedaChart& c, int position);   // ScrollBar4, 1 .. ToF - FromF + 1
// The range boxes: items (0-based) of the two boxes; an item outside the list changes nothing
// and returns false.
bool SetRange(PiedaChart& c, int item1, int item2);
// A click on the chart: the cursor moves to the column under x; false when none is there.
bool ClickAt(PiedaChart& c, int x);
void SetThresholdOn(PiedaChart& c, bool on);
void SetThresholdP(PiedaChart& c, int position);
void SetThresholdM(PiedaChart& c, int position);

// ---- What the window shows ----
std::string PiedaCaption(const PiedaChart& c);   // FrameCap + " : Fragment #" + n + " : " + name
// The value boxes of the current pair (ShowPairValues), in the order Etot, Ees, Eex, Ect+mix,
// Edisp, Gsol, Ebs, Erc, Q (au), then Z, R, Eij-Ei-Ej, dDij*Vij; a box not written is empty.
struct PiedaPairValues {
    std::array<std::string, kPiedaTerms> Term;
    std::string Z, R, EEE, dDV;
};
PiedaPairValues ShowPairValues(const PiedaChart& c);
std::string PositiveThresholdText(const PiedaChart& c);   // Edit13
std::string NegativeThresholdText(const PiedaChart& c);   // Edit14
std::string NormalizedCaption(const PiedaChart& c);       // empty unless isNormalized
// The captions of the term boxes and the labels, by the kind of output.
std::string PiedaTermCaption(const PiedaChart& c, int term);
std::string PiedaTermLabel(const PiedaChart& c, int term);

// The picture of PaintBox1 (1000 wide, 2 * CW + 50 high).
PixelDrawing PiedaChartDrawing(const PiedaChart& c, const FmoChartColors& colors);

// The colour panels: the code and the dialog's caption of a term's positive or negative panel;
// an empty code for a panel of a term the output lacks.
struct PanelColor {
    std::string Code, Caption;
};
PanelColor PiedaPanelColor(const PiedaChart& c, int term, bool positive);

}  // namespace vexel
