#pragma once
// Simulated IR, Raman and VCD spectra from the normal modes: every mode gives a Lorentzian band
// of one half value width at its (optionally scaled) frequency. The chart shows 840 points, one
// per 5 cm-1; the saved curves have 840, 4,200 or 42,000 points.
#include <string>
#include <utility>
#include <vector>

#include "platform/PixelDrawing.h"
#include "platform/StringList.h"
#include "results/VibrationData.h"

namespace vexel {

struct Settings;

constexpr int kSpectrumPoints = 840;   // chart points, 0 to 4195 cm-1
constexpr int kSpectrumWidth = 842;    // the chart's paint box
constexpr int kSpectrumHeight = 500;

enum class SpectrumResolution { Coarse, Medium, Fine };  // 5, 1 and 0.1 cm-1

struct SpectrumState {
    double HalfValueWidth = 20;  // cm-1, full width at half maximum
    double LorentzFactor = 0;    // 1 / (HalfValueWidth / 5)^2, set by each simulation
    double YLevel = 1;
    double FreqScaleFactor = 1;
    double IRMax = 0, RamanMax = 0, VCDMax = 0;  // normalising values, fixed at opening

    std::vector<double> IRCurve, RamanCurve, VCDCurve;  // [kSpectrumPoints]
    std::vector<int> IRPixelY, RamanPixelY, VCDPixelY;  // the curves in chart pixels

    int DumpPointCount = kSpectrumPoints;
    double DumpStep = 5;                               // cm-1 between saved points
    std::vector<double> IRDump, RamanDump, VCDDump;    // [DumpPointCount]
};

// The normalising values from the modes at 100 cm-1 and above: 1.1 x the largest IR intensity
// and Raman activity (0 when none is positive), 0.5 x the largest absolute rotational strength.
void SetSpectrumMaxima(const VibrationData& vib, SpectrumState& s);

// The displayed curves and their pixels. Only modes at 100 cm-1 and above contribute; a curve
// whose normalising value is 0 stays on its baseline (IR at y 20, Raman and VCD at 480).
void SimulateSpectrum(const VibrationData& vib, SpectrumState& s);

// The curves to save at a resolution; every mode above 0 cm-1 contributes. Raman and VCD only
// when their values exist.
void CalcDumpData(const VibrationData& vib, SpectrumState& s, SpectrumResolution resolution);

// The frequency of saved point i: (i + 1) x DumpStep.
double DumpFrequency(const SpectrumState& s, int i);

// The lines of one saved curve, value x sign: frequency as "%5f", five blanks, value as "%10f".
TStringList SpectrumDumpLines(const SpectrumState& s, const std::vector<double>& curve, double sign);

// The band centre of a frequency on the chart: point 0.8 x Round(factor x f / 4).
double SpectrumCentre(double frequency, double factor);
// The chart's x of the marked mode: 840 - Round(0.8 x Round(factor x f / 4)).
int SpectrumMarkX(double frequency, double factor);

// "IR Spectrum", "IR & Raman Spectrum", "IR & VCD Spectrum" or "IR, Raman & VCD Spectrum".
std::string SpectrumTitle(const VibrationData& vib);
// The title and what the scaling does to the frequencies.
std::string SpectrumCaption(const VibrationData& vib, bool scaled, double factor);

// The eight scale presets: Method1 to Method8 with ScaleFactor1 to ScaleFactor8.
std::vector<std::pair<std::string, double>> FrequencyScalePresets(const Settings& settings);

struct SpectrumChartOptions {
    bool ShowIR = true, ShowRaman = false, ShowVCD = false;
    int MarkedMode = 0;  // 1-based mode marked by a green line; 0 for none
};

constexpr int kSpectrumMarkColor = 0x00FF00;

// The chart of the simulated curves (run SimulateSpectrum first): axes and ticks, the curves
// that are shown and present, and the mark.
PixelDrawing SpectrumChart(const VibrationData& vib, const SpectrumState& s, const SpectrumChartOptions& options);

}  // namespace vexel
