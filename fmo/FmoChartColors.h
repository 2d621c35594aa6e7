#pragma once
// The colours of the FMO column charts and 2-D maps (TColor values, red + 256 * green +
// 65536 * blue), kept in "FMOColumnChart.ini". Every family is read when the program starts,
// each key with its own default, and each chart and map reads its families again when it is
// created; the colour dialog edits them, keeps the copies that its "Cancel" restores and
// writes the editable families with "Apply and Save".
#include <array>
#include <string>

namespace vexel {

class Log;
class TIniFile;

inline constexpr int kLevelColors = 13;

struct FmoChartColors {
    // Index n (1 to 9, 1 to 5, 1 to 3, 1 to 11) is term n of its chart; index 0 is unused.
    std::array<int, 10> clP{}, clM{};          // cl<n>P, cl<n>M: the PIEDA chart, sections "Color<n>"
    std::array<int, 6> PA_clP{}, PA_clM{};     // the partition-analysis chart, "PA_Color<n>"
    std::array<int, 4> FA_clP{}, FA_clM{};     // the fluctuation-analysis chart, "FA_Color<n>"
    std::array<int, 12> sclP{}, sclM{};        // the monomer chart, "sColor<n>"
    // clLP6, clLP5 .. clLP1, clL0, clLM1 .. clLM6: the map levels, highest first.
    std::array<int, kLevelColors> Levels{};
    int rf_R = 154, rf_G = 154, rf_B = 154;    // "RefFragColor" of the maps

    // The copies "Cancel" restores (every family but PA; FA is restored but never written).
    std::array<int, 10> tmp_clP{}, tmp_clM{};
    std::array<int, 4> tmp_FA_clP{}, tmp_FA_clM{};
    std::array<int, 12> tmp_sclP{}, tmp_sclM{};
    std::array<int, kLevelColors> tmp_Levels{};
};

inline int TColorOf(int r, int g, int b) { return (r & 255) | (g & 255) << 8 | (b & 255) << 16; }
// 0xRRGGBB of a TColor, as the pictures take it.
inline int RgbOfTColor(int c) { return (c & 255) << 16 | (c & 0xFF00) | (c >> 16 & 255); }

// The section and key stem of level k (0 = "LP6" / "clLP6" .. 6 = "LP0" / "clL0" .. 12 = "LM6").
std::string LevelSection(int k);
std::string LevelStem(int k);

// Every family from the file, a missing key taking its default, a value its low eight bits;
// the copies then equal the colours. At start-up, so that "Apply and Save" never writes a
// family no window has read.
void LoadFmoChartColors(const TIniFile& ini, FmoChartColors& c);

// What each window reads when it is created (a missing key its default, a value its low eight
// bits), and the copies it primes for "Cancel", so that neither a colour applied only for an
// earlier window nor the file as it stood at start-up carries into the new one:
// the PIEDA chart: Color1 .. Color9 and the level colours, with their copies;
void LoadPiedaChartColors(const TIniFile& ini, FmoChartColors& c);
// the PA chart: PA_Color1 .. PA_Color5, Color6 .. Color9 (Color9 with a default of its own)
// and the level colours; the copies of Color1 .. Color9 and of the levels;
void LoadPartitionChartColors(const TIniFile& ini, FmoChartColors& c);
// the FA chart: FA_Color1 .. FA_Color3 and the level colours; the copies of these and of the
// current Color1 .. Color9;
void LoadFluctuationChartColors(const TIniFile& ini, FmoChartColors& c);
// the monomer chart: sColor1 .. sColor11 and their copies;
void LoadMonomerChartColors(const TIniFile& ini, FmoChartColors& c);
// a 2-D map: its reference colour ("RefFragColor") and the copies of the level colours.
void LoadMapColors(const TIniFile& ini, FmoChartColors& c);

// "Apply and Save": Color1 .. Color9, LP6 .. LM6 and sColor1 .. sColor11 (159 keys) in one
// write; the copies take the colours. False (logged) when the file cannot be written.
bool SaveFmoChartColors(TIniFile& ini, FmoChartColors& c, Log& log);

// The colour a dialog code names ("1P" .. "9M", "PA_1P" .. "PA_5M", "FA_1P" .. "FA_3M", "LP6" .. "L0" .. "LM6",
// "s1P" .. "s11M"); null for any other code.
int* ColorOfCode(FmoChartColors& c, const std::string& code);

// "Cancel": every colour with a copy takes it back.
void RestoreFmoChartColors(FmoChartColors& c);

}  // namespace vexel
