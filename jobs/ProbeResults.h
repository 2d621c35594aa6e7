#pragma once
// What the two probe-atom visualisers read back from a series folder: the probe points of
// "Vexel.ver", the NBO values (total steric exchange energy, donor-acceptor sums in both
// directions) and the NEDA summary terms of each output "<k>.out", their normalisations and
// colour tables. Every read goes into values of its own; the caller installs a whole read only.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "jobs/ProbePoints.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/TextLines.h"
#include "settings/AtomProperties.h"

namespace vexel {

// The twelve NEDA colours ncl1 .. ncl12 (red in the lowest byte).
using NedaColours = std::array<int, 12>;
NedaColours DefaultNedaColours();

// The per-point results the main view colours the probe points by, and the NEDA terms.
struct ProbeAnalysisResults {
    std::vector<double> PAAValue1, PAAValue2, PAALevel1, PAALevel2;
    std::vector<RGBA> PAAColor1, PAAColor2;
    std::vector<double> NedaCT, NedaES, NedaPOL, NedaXC, NedaDEF1, NedaDEF2, NedaEL, NedaCORE, NedaSE1, NedaSE2,
        NedaE;
    std::vector<char> UnitedProbe;
    double pmin = 0, pmax = 0, pdd = 0, nmin = 0, nmax = 0, ndd = 0;
    NedaColours ncl = DefaultNedaColours();

    // Item 0 to 10 of the visualiser's term group.
    std::vector<double>& NedaTerm(int item);
    const std::vector<double>& NedaTerm(int item) const;
    // Every per-point array emptied and made n long, zero-filled (the probe-point load).
    void ResetPoints(size_t n);
};

// "Vexel.ver": x, y, z from the trimmed columns 1-9, 11-19, 21-29 of each line. False with the
// file and line in problem at the first field that is not a number (points untouched).
bool ReadProbePointFile(const std::string& path, std::vector<ProbePoint>& points, std::string& problem);

// ---- Gaussian NBO ----
struct NboOutputValues {
    bool HasSteric = false;
    std::string StericText;  // columns 34-42, trimmed, as printed
    double Steric = 0;
    bool HasDA12 = false, HasDA21 = false;
    double DA12 = 0, DA21 = 0;
    std::string Problem;  // a field that is not a number ("" when none)
};
// One pass over the output for all three quantities; the last heading of each counts. A
// donor-acceptor block is the run of lines of exactly 80 characters after its heading.
NboOutputValues ReadNboOutput(const TextLines& lines);

// ---- Firefly NEDA ----
constexpr int kNedaTerms = 11;
struct NedaOutputTerms {
    bool Found = false, Invalid = false, United = false, Broken = false, CutShort = false, TooLarge = false;
    std::array<double, kNedaTerms> Terms{};  // item order of the term group
    std::string Problem;                     // a field neither a number nor an overflow mark
    bool Usable() const { return Found && !Invalid && !United && !Broken && !CutShort && Problem.empty(); }
};
NedaOutputTerms ReadNedaOutput(const TextLines& lines);

// ---- Series ----
struct ProbeSeriesRead {
    int Count = 0;                          // list lines
    std::vector<char> Present;              // output k-1 was read
    std::vector<NboOutputValues> Nbo;       // Gaussian series
    std::vector<NedaOutputTerms> Neda;      // Firefly series
    std::string Problem;                    // why the read stopped ("" when it went through)
};
// Reads "<k>.out" for k = 1 .. count, each once. An output older than its input ("<k>.gjf" or
// "<k>.inp") counts as missing, with a Worksheet line; nothing is deleted. tick is called after
// every output (the window keeps working).
ProbeSeriesRead ReadProbeSeries(const std::string& folder, int count, bool gaussian, Log& log,
                                const std::function<void()>& tick = {});

// The number of lines of the list file, -1 when it is missing.
int ProbeListCount(const std::string& path);

// ---- Normalisations and colours ----
// 0 to 10: the minimum starts at the first value (steric) or at 0 (donor-acceptor).
std::vector<double> NormalizeNbo(const std::vector<double>& v, bool minFromFirst);
// The ten legend bins of the NBO visualiser, white outside (0, 10].
RGBA NboLevelColour(double level);
// The legend panel k (1 to 10, 11 the white panel) as 0xRRGGBB.
int NboPanelColour(int panel);

// The NEDA levels, positive and negative sides apart, with the bounds into r. Equal positive
// values get 5.01, equal negative values -5.01.
std::vector<double> NormalizeNeda(const std::vector<double>& v, ProbeAnalysisResults& r);
// Colour number 1 to 12 of a level (12 for a united probe); a level in no range (not a number)
// gets 6.
int NedaColourNumber(double level, bool united);
NedaColours ReadNedaColours(const TIniFile& ini);
void WriteNedaColours(TIniFile& ini, const NedaColours& colours);
RGBA NedaColourRGBA(int ncl);
// The "Scale Color" caption of level n.
const char* NedaLevelCaption(int n);

// Items of the NEDA term group.
const std::array<const char*, kNedaTerms>& NedaTermItems();

}  // namespace vexel
