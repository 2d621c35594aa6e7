/*
 * Reads the outputs of a probe series back and turns the values at its points into levels and
 * colours. ReadProbeSeries walks the numbered outputs and hands each to the NBO or the NEDA
 * reader; both find a heading, searching from the end, and cut numbers out of fixed columns below
 * or beside it. The normalisers scale a list of values to levels, 0 to 10 for NBO and separately
 * by sign up to about 5 either way for NEDA. The colour functions then sort a level into a bin,
 * and the NEDA palette can be kept in an ini file.
 */
#include "jobs/ProbeResults.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// Case-insensitive search for a lower-case needle; outputs are long, so the first letter is
// looked for before anything is compared.
bool ContainsNoCase(std::string_view hay, std::string_view lowerNeedle) {
    if (lowerNeedle.empty()) return true;
    // Without this the unsigned subtraction below would wrap round for a short line and the loop
    // would read past its end.
    if (hay.size() < lowerNeedle.size()) return false;
    const char first = lowerNeedle[0];
    const size_t last = hay.size() - lowerNeedle.size();
    for (size_t i = 0; i <= last; ++i) {
        const char c = hay[i];
        // Only A to Z of the line are folded. A capital in the needle would never match, so
        // callers must pass it in lower case.
        if ((c >= 'A' && c <= 'Z' ? c + 32 : c) != first) continue;
        size_t j = 1;
        for (; j < lowerNeedle.size(); ++j) {
            const char h = hay[i + j];
            if ((h >= 'A' && h <= 'Z' ? h + 32 : h) != lowerNeedle[j]) break;
        }
        if (j == lowerNeedle.size()) return true;
    }
    return false;
}

// The last line holding the needle, -1 for none.
int LastLineWith(const TextLines& lines, std::string_view lowerNeedle) {
    // Searching backwards makes the last report count when an output holds several.
    for (int i = lines.Count() - 1; i >= 0; --i)
        if (ContainsNoCase(lines[i], lowerNeedle)) return i;
    return -1;
}

// Columns are 1-based and both ends belong to the field: 34 to 42 takes 9 characters.
std::string Columns(std::string_view line, int first, int last) { return Trim(Copy(line, first, last - first + 1)); }

// On failure the problem names the 1-based line and the text found there; the callers put the
// file's path in front.
bool Field(std::string_view line, int first, int last, int lineIndex, double& v, std::string& problem) {
    const std::string f = Columns(line, first, last);
    if (TryStrToFloat(f, v) && std::isfinite(v)) return true;
    problem = "line " + IntToStr(lineIndex + 1) + ": \"" + f + "\" is not a number";
    return false;
}

// Returns false only for a bad number. A missing heading is a success with found false and sum 0.
bool DonorAcceptorSum(const TextLines& lines, std::string_view heading, bool& found, double& sum,
                      std::string& problem) {
    const int h = LastLineWith(lines, heading);
    found = h >= 0;
    sum = 0;
    if (!found) return true;
    // The rows of the table are recognised by their length of exactly 80 characters, and the first
    // line of another length ends it. If that is the line right after the heading, the sum is 0
    // with found true.
    for (int i = h + 1; i < lines.Count() && lines[i].size() == 80; ++i) {
        double v = 0;
        if (!Field(lines[i], 55, 64, i, v, problem)) return false;
        sum += v;
    }
    return true;
}

// Fortran fills a field with asterisks when the number does not fit. The empty field is excluded
// first because all_of is true for an empty range.
bool IsOverflowMark(const std::string& field) {
    return !field.empty() && std::all_of(field.begin(), field.end(), [](char c) { return c == '*'; });
}

// Offset counts lines from the base line m in ReadNedaOutput; First and Last are 1-based columns,
// both included.
struct NedaPlace {
    int Offset, First, Last;
};
// The order is that of NedaTerm and NedaTermItems, so a change here must be made there as well.
// Entries 4 and 8 share a line: DEF1 in columns 63 to 71 and SE1 in 73 to 79.
constexpr NedaPlace kNedaPlaces[kNedaTerms] = {{0, 63, 71},  {1, 63, 71},  {2, 63, 71},  {3, 63, 71},
                                               {4, 63, 71},  {5, 63, 71},  {10, 26, 36}, {12, 26, 36},
                                               {4, 73, 79},  {5, 73, 79},  {7, 63, 71}};

// The count starts at the file clock's own epoch, so it serves only for comparing two files.
int64_t ModifiedTime(const std::string& path) {
    std::error_code ec;
    const auto t = std::filesystem::last_write_time(path, ec);
    return ec ? 0 : static_cast<int64_t>(t.time_since_epoch().count());
}

}  // namespace

std::vector<double>& ProbeAnalysisResults::NedaTerm(int item) {
    // Casting const away is allowed because this overload runs on a non-const object; it keeps the
    // lookup in one place.
    return const_cast<std::vector<double>&>(static_cast<const ProbeAnalysisResults&>(*this).NedaTerm(item));
}

const std::vector<double>& ProbeAnalysisResults::NedaTerm(int item) const {
    // An item out of range is clamped: -1 gives CT and 11 gives E.
    const std::vector<double>* terms[kNedaTerms] = {&NedaCT, &NedaES,   &NedaPOL, &NedaXC,  &NedaDEF1, &NedaDEF2,
                                                    &NedaEL, &NedaCORE, &NedaSE1, &NedaSE2, &NedaE};
    return *terms[std::clamp(item, 0, kNedaTerms - 1)];
}

void ProbeAnalysisResults::ResetPoints(size_t n) {
    // Resizes and overwrites at once, so nothing of an earlier series remains in these lists. The
    // NEDA terms are left as they are.
    for (std::vector<double>* v : {&PAAValue1, &PAAValue2, &PAALevel1, &PAALevel2}) v->assign(n, 0.0);
    PAAColor1.assign(n, RGBA{0, 0, 0, 0});
    PAAColor2.assign(n, RGBA{0, 0, 0, 0});
}

bool ReadProbePointFile(const std::string& path, std::vector<ProbePoint>& points, std::string& problem) {
    TextLines lines;
    if (!lines.TryLoadFromFile(path)) {
        problem = path + " cannot be read";
        return false;
    }
    // Filled apart from the caller's list, which therefore keeps its old points when a later line
    // fails.
    std::vector<ProbePoint> read;
    read.reserve(static_cast<size_t>(lines.Count()));
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines[i];
        ProbePoint p;
        std::string why;
        if (!Field(line, 1, 9, i, p.x, why) || !Field(line, 11, 19, i, p.y, why) || !Field(line, 21, 29, i, p.z, why)) {
            problem = path + ", " + why;
            return false;
        }
        read.push_back(p);
    }
    points = std::move(read);
    return true;
}

// A section that is absent leaves its Has flag false and is no problem; only an unreadable number
// sets Problem. StericText is stored before parsing, so the printed text survives a failure.
NboOutputValues ReadNboOutput(const TextLines& lines) {
    NboOutputValues r;
    const int s = LastLineWith(lines, "total steric exchange energy:");
    if (s >= 0) {
        r.HasSteric = true;
        r.StericText = Columns(lines[s], 34, 42);
        if (!Field(lines[s], 34, 42, s, r.Steric, r.Problem)) return r;
    }
    // The two blanks before each digit are part of the match.
    if (!DonorAcceptorSum(lines, "from unit  1 to unit  2", r.HasDA12, r.DA12, r.Problem)) return r;
    // The return value is not needed: nothing follows, and a failure is already in Problem.
    DonorAcceptorSum(lines, "from unit  2 to unit  1", r.HasDA21, r.DA21, r.Problem);
    return r;
}

NedaOutputTerms ReadNedaOutput(const TextLines& lines) {
    NedaOutputTerms r;
    const int n = lines.Count();
    int h = -1;
    // One backward pass serves both searches. The heading nearest the end wins, while the
    // "invalid" remark counts wherever it stands in the output.
    for (int i = n - 1; i >= 0; --i) {
        const std::string_view line = lines[i];
        if (h < 0 && ContainsNoCase(line, "natural energy decomposition analysis (summary):")) h = i;
        if (!r.Invalid && ContainsNoCase(line, "deletion energy is invalid")) r.Invalid = true;
    }
    r.Found = h >= 0;
    if (!r.Found) return r;
    const int m = h + 5;
    // The unit checks below read lines m + 5 and m + 6, so both must exist.
    if (m + 6 >= n) {
        r.CutShort = true;
        return r;
    }
    // Two units are expected: line m + 5 must begin with " 2.", else the units count as united,
    // and a " 3." on the next line means one has broken up. In either case the terms are not read.
    r.United = Copy(lines[m + 5], 1, 3) != " 2.";
    r.Broken = Copy(lines[m + 6], 1, 3) == " 3.";
    if (r.United || r.Broken || r.Invalid) return r;
    // The farthest term, CORE, stands 12 lines below m.
    if (m + 12 >= n) {
        r.CutShort = true;
        return r;
    }
    for (int t = 0; t < kNedaTerms; ++t) {
        const NedaPlace& p = kNedaPlaces[t];
        const int li = m + p.Offset;
        const std::string f = Columns(lines[li], p.First, p.Last);
        // A number too wide for its field is not an error: the term becomes 0, TooLarge records it
        // and the other terms are still read.
        if (IsOverflowMark(f)) {
            r.Terms[static_cast<size_t>(t)] = 0;
            r.TooLarge = true;
            continue;
        }
        double v = 0;
        if (!Field(lines[li], p.First, p.Last, li, v, r.Problem)) return r;
        r.Terms[static_cast<size_t>(t)] = v;
    }
    return r;
}

// -1 tells a missing or unreadable list from an empty one, which gives 0.
int ProbeListCount(const std::string& path) {
    if (!FileExists(path)) return -1;
    TextLines lines;
    if (!lines.TryLoadFromFile(path)) return -1;
    return lines.Count();
}

// Entry k - 1 of the result belongs to output k. A missing, outdated or unopenable output leaves
// Present at 0 and the loop goes on; an unreadable number ends it, with the entries read so far
// kept.
ProbeSeriesRead ReadProbeSeries(const std::string& folderIn, int count, bool gaussian, Log& log,
                                const std::function<void()>& tick) {
    const std::string folder = ExcludeTrailingPathDelimiter(folderIn);
    ProbeSeriesRead r;
    r.Count = std::max(count, 0);
    const size_t n = static_cast<size_t>(r.Count);
    r.Present.assign(n, 0);
    if (gaussian)
        r.Nbo.assign(n, NboOutputValues{});
    else
        r.Neda.assign(n, NedaOutputTerms{});
    const char* ext = gaussian ? ".gjf" : ".inp";
    for (size_t k = 1; k <= n; ++k) {
        const std::string ks = IntToStr(static_cast<int64_t>(k));
        const std::string out = folder + "/" + ks + ".out";
        if (tick) tick();
        if (!FileExists(out)) continue;
        const std::string in = folder + "/" + ks + ext;
        // Equal times pass as current, and an output without its input file is accepted.
        if (FileExists(in) && ModifiedTime(out) < ModifiedTime(in)) {
            log.Add("### " + ks + ".out is older than " + ks + ext + " (an earlier series): it counts as missing.");
            continue;
        }
        TextLines lines;
        if (!lines.TryLoadFromFile(out)) {
            log.Add("### " + out + " cannot be read: it counts as missing.");
            continue;
        }
        // Set before parsing, so an output with a bad number still counts as present.
        r.Present[k - 1] = 1;
        std::string problem;
        if (gaussian) {
            r.Nbo[k - 1] = ReadNboOutput(lines);
            problem = r.Nbo[k - 1].Problem;
        } else {
            r.Neda[k - 1] = ReadNedaOutput(lines);
            problem = r.Neda[k - 1].Problem;
        }
        if (!problem.empty()) {
            r.Problem = out + ", " + problem;
            return r;
        }
    }
    return r;
}

// The flag chooses where the scale starts. For 2, 4, 6 it gives 0, 5, 10 when set; otherwise the
// minimum starts at 0 and the levels are about 3.3, 6.7 and 10.
std::vector<double> NormalizeNbo(const std::vector<double>& v, bool minFromFirst) {
    std::vector<double> level(v.size(), 0.0);
    if (v.empty()) return level;
    double max = v[0], min = minFromFirst ? v[0] : 0.0;
    for (size_t i = 1; i < v.size(); ++i) {
        if (v[i] > max)
            max = v[i];
        else if (v[i] < min)
            min = v[i];
    }
    // Equal values leave no range to divide by, so all levels stay 0, which NboLevelColour shows
    // as white.
    if (max - min > 0)
        for (size_t i = 0; i < v.size(); ++i) level[i] = (v[i] - min) * 10 / (max - min);
    return level;
}

namespace {

// The colours of kNboColours row by row, with red in the high byte, whereas Rgb below puts it in
// the low one. Change both tables together.
constexpr int kNboPanels[11] = {0x0026E0, 0x9191E6, 0x00695C, 0x91E691, 0x00FF00, 0xFFFF00,
                                0xFFA800, 0xFF6600, 0xF23D00, 0xFF00FF, 0xFFFFFF};
constexpr float kNboColours[11][3] = {{0, 0.15f, 0.88f}, {0.57f, 0.57f, 0.9f}, {0, 0.41f, 0.36f},
                                      {0.57f, 0.9f, 0.57f}, {0, 1, 0},        {1, 1, 0},
                                      {1, 0.66f, 0},      {1, 0.4f, 0},       {0.95f, 0.24f, 0},
                                      {1, 0, 1},          {1, 1, 1}};

}  // namespace

int NboPanelColour(int panel) { return kNboPanels[std::clamp(panel, 1, 11) - 1]; }

RGBA NboLevelColour(double level) {
    // Stays for exactly 0, for NaN and for levels outside 0 to 10. Level 0.5 takes bin 0, 3.7 bin
    // 3, and 9 to 10 inclusive bin 9.
    int bin = 10;  // white
    if (level > 0 && level < 1)
        bin = 0;
    else if (level >= 1 && level < 9)
        bin = static_cast<int>(std::floor(level));
    else if (level >= 9 && level <= 10)
        bin = 9;
    return RGBA{kNboColours[bin][0], kNboColours[bin][1], kNboColours[bin][2], 1.0f};
}

// Each sign is scaled over its own range, which is left in r. On the negative side nmax is the
// value farthest from 0 and nmin the nearest. The values 2, 4, 6 become 0.01, 2.51, 5.01, and -1,
// -3 become -0.01, -5.01.
std::vector<double> NormalizeNeda(const std::vector<double>& v, ProbeAnalysisResults& r) {
    double pmax = 0, pmin = 0, nmax = 0, nmin = 0;
    bool anyPos = false, anyNeg = false;
    for (double x : v) {
        if (x > 0) {
            pmax = anyPos ? std::max(pmax, x) : x;
            pmin = anyPos ? std::min(pmin, x) : x;
            anyPos = true;
        } else if (x < 0) {
            nmax = anyNeg ? std::min(nmax, x) : x;
            nmin = anyNeg ? std::max(nmin, x) : x;
            anyNeg = true;
        }
    }
    r.pmax = pmax;
    r.pmin = anyPos ? pmin : pmax;
    r.pdd = r.pmax - r.pmin;
    r.nmax = nmax;
    r.nmin = anyNeg ? nmin : nmax;
    r.ndd = r.nmin - r.nmax;
    std::vector<double> level(v.size(), 0.0);
    for (size_t i = 0; i < v.size(); ++i) {
        const double x = v[i];
        // The 0.01 keeps the weakest value off level 0, which has a colour of its own. When all
        // values of a sign are equal, they get the full 5.01.
        if (x > 0)
            level[i] = r.pdd > 0 ? (x - r.pmin) * 5 / r.pdd + 0.01 : 5.01;
        else if (x < 0)
            level[i] = r.ndd > 0 ? -0.01 - (r.nmin - x) * 5 / r.ndd : -5.01;
        else if (x == 0)
            level[i] = 0;
        else
            level[i] = x;  // not a number stays so, and gets the colour of no value
    }
    return level;
}

// united overrides the level. Level 5.01 gives 11 and -5.01 gives 1, which is why the outer bins
// reach to 6; exactly 0, NaN and anything beyond 6 fall through to number 6.
int NedaColourNumber(double level, bool united) {
    if (united) return 12;
    if (level >= -6 && level < -4) return 1;
    if (level >= -4 && level < -3) return 2;
    if (level >= -3 && level < -2) return 3;
    if (level >= -2 && level < -1) return 4;
    if (level >= -1 && level < 0) return 5;
    if (level > 0 && level < 1) return 7;
    if (level >= 1 && level < 2) return 8;
    if (level >= 2 && level < 3) return 9;
    if (level >= 3 && level <= 4) return 10;
    if (level > 4 && level <= 6) return 11;
    return 6;
}

namespace {

// Red sits in the low byte: Rgb(255, 140, 0) is 255 + 140 * 256 = 36095.
constexpr int Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

constexpr const char* kLevelCaptions[12] = {"Level -5 to -4", "Level -4 to -3", "Level -3 to -2",
                                            "Level -2 to -1", "Level -1 to 0",  "Level exact 0 or no value",
                                            "Level 0 to 1",   "Level 1 to 2",   "Level 2 to 3",
                                            "Level 3 to 4",   "Level 4 to 5",   "United Probe"};

}  // namespace

// Ordered by the numbers of NedaColourNumber, less one: index 5 is white for level 0, index 11
// black for a united probe.
NedaColours DefaultNedaColours() {
    return {Rgb(0, 0, 255),     Rgb(75, 180, 255), Rgb(130, 255, 255), Rgb(135, 200, 0),
            Rgb(200, 255, 80),  Rgb(255, 255, 255), Rgb(255, 255, 0),  Rgb(255, 215, 0),
            Rgb(255, 140, 0),   Rgb(255, 0, 0),     Rgb(255, 0, 255),  Rgb(0, 0, 0)};
}

// Each channel falls back to its default on its own, so a partly filled ini works. The mask keeps
// a stored value from spilling into the next channel: 256 reads as 0.
NedaColours ReadNedaColours(const TIniFile& ini) {
    NedaColours c = DefaultNedaColours();
    for (int n = 1; n <= 12; ++n) {
        const std::string section = "Color" + IntToStr(n), key = "ncl" + IntToStr(n) + "_";
        const int d = c[static_cast<size_t>(n - 1)];
        const int r = ini.ReadInteger(section, key + "R", d & 0xFF) & 0xFF;
        const int g = ini.ReadInteger(section, key + "G", (d >> 8) & 0xFF) & 0xFF;
        const int b = ini.ReadInteger(section, key + "B", (d >> 16) & 0xFF) & 0xFF;
        c[static_cast<size_t>(n - 1)] = Rgb(r, g, b);
    }
    return c;
}

// Sections and keys must match ReadNedaColours, for example "Color3" with "ncl3_R".
void WriteNedaColours(TIniFile& ini, const NedaColours& c) {
    for (int n = 1; n <= 12; ++n) {
        const std::string section = "Color" + IntToStr(n), key = "ncl" + IntToStr(n) + "_";
        const int v = c[static_cast<size_t>(n - 1)];
        ini.WriteInteger(section, key + "R", v & 0xFF);
        ini.WriteInteger(section, key + "G", (v >> 8) & 0xFF);
        ini.WriteInteger(section, key + "B", (v >> 16) & 0xFF);
    }
}

RGBA NedaColourRGBA(int ncl) {
    return RGBA{(ncl & 0xFF) / 255.0f, ((ncl >> 8) & 0xFF) / 255.0f, ((ncl >> 16) & 0xFF) / 255.0f, 1.0f};
}

const char* NedaLevelCaption(int n) { return kLevelCaptions[std::clamp(n, 1, 12) - 1]; }

// The array is static, so the returned reference stays valid.
const std::array<const char*, kNedaTerms>& NedaTermItems() {
    static const std::array<const char*, kNedaTerms> items = {
        "CT (Charge Transfer)",          "ES (Electrostatic)",          "POL (Polarization)",
        "XC (Exchange and Correlation)", "DEF1 (Deformation of Unit 1)", "DEF2 (Deformation of Unit 2)",
        "EL (Electronic)",               "CORE (Core repulsion)",        "SE1 (Self-Energy of Unit 1)",
        "SE2 (Self-Energy of Unit 2)",   "E (Total Interaction)"};
    return items;
}

}  // namespace vexel
