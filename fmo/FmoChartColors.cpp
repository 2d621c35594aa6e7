/*
 * Reads the chart and map colours from the ini file, saves them, restores them and finds them by
 * dialog code. Small readers handle one family each, and the public loaders combine them for each
 * window. The tmp_ copies are what RestoreFmoChartColors puts back, so a loader takes them after
 * its reads; a copy taken earlier would bring back older colours. Colours are held as packed
 * TColor integers and stored in the file as separate _R, _G and _B keys.
 */
#include "fmo/FmoChartColors.h"

#include "platform/IniFile.h"
#include "platform/Text.h"
#include "settings/IniTransaction.h"

namespace vexel {

namespace {

// Unpacked channels, used for defaults; ReadColor packs them.
struct Rgb {
    int r, g, b;
};

// Positive and negative defaults of Color1 .. Color9.
constexpr Rgb kTermP[10] = {{0, 0, 0},       {255, 0, 0},   {233, 0, 230},   {109, 255, 0},   {255, 109, 0},
                            {142, 0, 0},     {244, 255, 153}, {255, 204, 51}, {255, 204, 255}, {255, 157, 51}};
// Entry 0 is a filler, so that term n is found at index n.
constexpr Rgb kTermM[10] = {{0, 0, 0},      {0, 0, 255},     {0, 106, 135},   {0, 226, 255},   {58, 84, 4},
                            {0, 0, 109},    {215, 226, 211}, {156, 204, 51},  {204, 204, 255}, {102, 135, 0}};
// The PA chart's Color9, when the file has none.
constexpr Rgb kPartitionColor9P = {255, 204, 255}, kPartitionColor9M = {204, 204, 255};
// sColor8 .. sColor11; sColor1 .. sColor7 take Color1 .. Color7.
constexpr Rgb kMonoP[4] = {{255, 128, 128}, {255, 204, 255}, {0, 113, 0}, {255, 0, 255}};
// Starts at term 8, so term n is at n - 8.
constexpr Rgb kMonoM[4] = {{160, 208, 208}, {156, 255, 255}, {22, 22, 0}, {153, 0, 255}};
// In the order of LevelSection: entry 0 belongs to LP6, the white entry 6 to LP0 and entry 12 to
// LM6. Reordering either one alone would shift the defaults.
constexpr Rgb kLevels[kLevelColors] = {{190, 0, 45},    {190, 0, 45},   {255, 0, 255}, {255, 0, 0}, {255, 180, 0},
                                       {255, 255, 205}, {255, 255, 255}, {200, 255, 200}, {100, 190, 0},
                                       {0, 190, 255},   {0, 0, 255},     {0, 0, 120},     {0, 0, 120}};

// Each channel falls back on its own default, so a partly written colour mixes file and default
// values. TColorOf keeps the low eight bits: 300 becomes 44.
int ReadColor(const TIniFile& ini, const std::string& section, const std::string& stem, Rgb def) {
    return TColorOf(ini.ReadInteger(section, stem + "_R", def.r), ini.ReadInteger(section, stem + "_G", def.g),
                    ini.ReadInteger(section, stem + "_B", def.b));
}

// Reverses TColorOf, with red in the lowest byte: 28159 is written as 255, 109, 0. The shifts bind
// tighter than the masks.
void WriteColor(TIniFile& ini, const std::string& section, const std::string& stem, int c) {
    ini.WriteInteger(section, stem + "_R", c & 255);
    ini.WriteInteger(section, stem + "_G", c >> 8 & 255);
    ini.WriteInteger(section, stem + "_B", c >> 16 & 255);
}

// Expects n from 1 to 11. Terms 1 to 7 share the pair chart's defaults, and 8 to 11 use the short
// tables at 0 to 3.
Rgb MonoDefault(int n, bool positive) {
    if (n <= 7) return positive ? kTermP[n] : kTermM[n];
    return positive ? kMonoP[n - 8] : kMonoM[n - 8];
}

// The copies "Cancel" restores, by family.
void CopyTerms(FmoChartColors& c) { c.tmp_clP = c.clP, c.tmp_clM = c.clM; }
void CopyLevels(FmoChartColors& c) { c.tmp_Levels = c.Levels; }
void CopyFluctuation(FmoChartColors& c) { c.tmp_FA_clP = c.FA_clP, c.tmp_FA_clM = c.FA_clM; }
void CopyMonomer(FmoChartColors& c) { c.tmp_sclP = c.sclP, c.tmp_sclM = c.sclM; }

// PA and the reference colour have no copies and are absent here.
void Copy(FmoChartColors& c) {
    CopyTerms(c);
    CopyMonomer(c);
    CopyLevels(c);
    CopyFluctuation(c);
}

// Color<from> .. Color<to>; the PA chart gives Color9 a default of its own.
void ReadTermColors(const TIniFile& ini, FmoChartColors& c, int from, int to, bool partitionColor9) {
    for (int n = from; n <= to; ++n) {
        const std::string s = "Color" + IntToStr(n), stem = "cl" + IntToStr(n);
        // Section and keys of Color9 are the same for both charts; only the default for a missing
        // key differs.
        const bool own = partitionColor9 && n == 9;
        c.clP[n] = ReadColor(ini, s, stem + "P", own ? kPartitionColor9P : kTermP[n]);
        c.clM[n] = ReadColor(ini, s, stem + "M", own ? kPartitionColor9M : kTermM[n]);
    }
}

// These terms have their own sections and keys but share the defaults of Color1 to Color5.
void ReadPartitionColors(const TIniFile& ini, FmoChartColors& c) {
    for (int n = 1; n <= 5; ++n) {
        const std::string s = "PA_Color" + IntToStr(n), stem = "PA_cl" + IntToStr(n);
        c.PA_clP[n] = ReadColor(ini, s, stem + "P", kTermP[n]);
        c.PA_clM[n] = ReadColor(ini, s, stem + "M", kTermM[n]);
    }
}

void ReadFluctuationColors(const TIniFile& ini, FmoChartColors& c) {
    for (int n = 1; n <= 3; ++n) {
        const std::string s = "FA_Color" + IntToStr(n), stem = "FA_cl" + IntToStr(n);
        c.FA_clP[n] = ReadColor(ini, s, stem + "P", kTermP[n]);
        c.FA_clM[n] = ReadColor(ini, s, stem + "M", kTermM[n]);
    }
}

void ReadMonomerColors(const TIniFile& ini, FmoChartColors& c) {
    for (int n = 1; n <= 11; ++n) {
        const std::string s = "sColor" + IntToStr(n), stem = "scl" + IntToStr(n);
        c.sclP[n] = ReadColor(ini, s, stem + "P", MonoDefault(n, true));
        c.sclM[n] = ReadColor(ini, s, stem + "M", MonoDefault(n, false));
    }
}

void ReadLevelColors(const TIniFile& ini, FmoChartColors& c) {
    for (int k = 0; k < kLevelColors; ++k) c.Levels[k] = ReadColor(ini, LevelSection(k), LevelStem(k), kLevels[k]);
}

void ReadReferenceColor(const TIniFile& ini, FmoChartColors& c) {
    c.rf_R = ini.ReadInteger("RefFragColor", "rf_R", 154) & 255;
    c.rf_G = ini.ReadInteger("RefFragColor", "rf_G", 154) & 255;
    c.rf_B = ini.ReadInteger("RefFragColor", "rf_B", 154) & 255;
}

// What every pair chart does after its own term colours: the copies of Color1 .. Color9, then
// the level colours of its maps, read and copied.
void PrimeTermCopiesAndReadLevels(const TIniFile& ini, FmoChartColors& c) {
    // Must follow the caller's own term reads. The FA chart reads no Color sections, so there the
    // copies take the current values.
    CopyTerms(c);
    ReadLevelColors(ini, c);
    CopyLevels(c);
}

// "3P" -> 3 and true within 1 .. most; 0 otherwise.
int TermOfCode(const std::string& code, size_t from, int most, bool& positive) {
    // The shortest code is one digit and a sign after the prefix.
    if (code.size() < from + 2) return 0;
    const char sign = code.back();
    if (sign != 'P' && sign != 'M') return 0;
    const std::string digits = code.substr(from, code.size() - from - 1);
    // A leading zero is refused, so each term has one spelling: "1P" passes and "01P" does not.
    if (digits.empty() || digits.size() > 2 || digits[0] == '0') return 0;
    for (char ch : digits)
        if (ch < '0' || ch > '9') return 0;
    const int n = StrToIntDef(digits, 0);
    positive = sign == 'P';
    // With most 11, "s11M" gives 11 and "s12M" gives 0. positive may already be set when 0 is
    // returned, so callers test the number first.
    return n >= 1 && n <= most ? n : 0;
}

}  // namespace

// Counts down to the middle and up after it: 0 is LP6, 5 is LP1, 7 is LM1 and 12 is LM6.
std::string LevelSection(int k) {
    if (k < 6) return "LP" + IntToStr(6 - k);
    if (k == 6) return "LP0";
    return "LM" + IntToStr(k - 6);
}

// Level 6 breaks the pattern: its section is LP0 but its stem is clL0.
std::string LevelStem(int k) { return k == 6 ? "clL0" : "cl" + LevelSection(k); }

void LoadFmoChartColors(const TIniFile& ini, FmoChartColors& c) {
    ReadTermColors(ini, c, 1, 9, false);
    ReadPartitionColors(ini, c);
    ReadFluctuationColors(ini, c);
    ReadMonomerColors(ini, c);
    ReadLevelColors(ini, c);
    ReadReferenceColor(ini, c);
    Copy(c);
}

void LoadPiedaChartColors(const TIniFile& ini, FmoChartColors& c) {
    ReadTermColors(ini, c, 1, 9, false);
    PrimeTermCopiesAndReadLevels(ini, c);
}

void LoadPartitionChartColors(const TIniFile& ini, FmoChartColors& c) {
    ReadPartitionColors(ini, c);
    // Terms 1 to 5 are not read here, so their copies take whatever colours are current.
    ReadTermColors(ini, c, 6, 9, true);
    PrimeTermCopiesAndReadLevels(ini, c);
}

void LoadFluctuationChartColors(const TIniFile& ini, FmoChartColors& c) {
    ReadFluctuationColors(ini, c);
    CopyFluctuation(c);
    PrimeTermCopiesAndReadLevels(ini, c);
}

void LoadMonomerChartColors(const TIniFile& ini, FmoChartColors& c) {
    ReadMonomerColors(ini, c);
    CopyMonomer(c);
}

void LoadMapColors(const TIniFile& ini, FmoChartColors& c) {
    ReadReferenceColor(ini, c);
    // The levels are not read again, so the copies take the current ones, including changes
    // applied but not saved.
    CopyLevels(c);
}

bool SaveFmoChartColors(TIniFile& ini, FmoChartColors& c, Log& log) {
    // The callback writes to the file object it is handed, not to ini, so that the write stays
    // inside the transaction.
    const bool ok = WriteIniAtomically(ini, "Saving FMOColumnChart.ini", [&c](TIniFile& f) {
        // The three loops write 54, 39 and 66 keys, 159 together. PA, FA and reference colours are
        // not written.
        for (int n = 1; n <= 9; ++n) {
            const std::string s = "Color" + IntToStr(n), stem = "cl" + IntToStr(n);
            WriteColor(f, s, stem + "P", c.clP[n]);
            WriteColor(f, s, stem + "M", c.clM[n]);
        }
        for (int k = 0; k < kLevelColors; ++k) WriteColor(f, LevelSection(k), LevelStem(k), c.Levels[k]);
        for (int n = 1; n <= 11; ++n) {
            const std::string s = "sColor" + IntToStr(n), stem = "scl" + IntToStr(n);
            WriteColor(f, s, stem + "P", c.sclP[n]);
            WriteColor(f, s, stem + "M", c.sclM[n]);
        }
    }, log);
    // Runs even when the write failed, so a later restore returns to the colours applied here and
    // not to the earlier ones.
    Copy(c);
    return ok;
}

// Returns a pointer into c, so an assignment through it changes the colour directly, and it is
// valid only as long as c. The prefixes are tested first and the bare term codes last.
int* ColorOfCode(FmoChartColors& c, const std::string& code) {
    bool positive = false;
    if (code.rfind("PA_", 0) == 0) {
        const int n = TermOfCode(code, 3, 5, positive);
        return n ? &(positive ? c.PA_clP : c.PA_clM)[n] : nullptr;
    }
    if (code.rfind("FA_", 0) == 0) {
        const int n = TermOfCode(code, 3, 3, positive);
        return n ? &(positive ? c.FA_clP : c.FA_clM)[n] : nullptr;
    }
    if (code.rfind("s", 0) == 0) {
        const int n = TermOfCode(code, 1, 11, positive);
        return n ? &(positive ? c.sclP : c.sclM)[n] : nullptr;
    }
    if (code.rfind("L", 0) == 0) {
        // The middle level answers to "L0" only; "LP0", its section name, is not a code.
        for (int k = 0; k < kLevelColors; ++k)
            if (code == (k == 6 ? std::string("L0") : LevelSection(k))) return &c.Levels[k];
        return nullptr;
    }
    // Exactly one digit and a sign, so "10P" is refused here.
    if (code.size() == 2) {
        const int n = TermOfCode(code, 0, 9, positive);
        return n ? &(positive ? c.clP : c.clM)[n] : nullptr;
    }
    return nullptr;
}

// The copies themselves stay unchanged, so restoring twice gives the same colours. PA colours keep
// their edits.
void RestoreFmoChartColors(FmoChartColors& c) {
    c.clP = c.tmp_clP, c.clM = c.tmp_clM;
    c.sclP = c.tmp_sclP, c.sclM = c.tmp_sclM;
    c.Levels = c.tmp_Levels;
    c.FA_clP = c.tmp_FA_clP, c.FA_clM = c.tmp_FA_clM;
}

}  // namespace vexel
