/*
 * Turns vibrational frequencies and intensities into broadened spectra, one Lorentzian per mode,
 * summed into a curve for each kind of value. SetSpectrumMaxima has to run first, since the band
 * heights are relative to its maxima. From there SimulateSpectrum fills the curves and pixel rows
 * that SpectrumChart draws, while CalcDumpData fills separate curves that SpectrumDumpLines turns
 * into text. Both ways share the state's width, level and scale factor, and both set LorentzFactor
 * before adding bands. Chart positions are in units of 5 cm-1, with high frequencies on the left.
 */
#include "results/SpectrumSimulation.h"

#include <algorithm>
#include <cmath>

#include "platform/Format.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace vexel {

namespace {

// Height of a band whose value equals the normalising value, in chart rows at level 1. With IRMax
// at 1.1 times the strongest band, that band gets 500 / 1.1, about 455 rows.
constexpr double kBandHeight = 500;
constexpr double kChartLowestFrequency = 100;  // cm-1: lower modes are left off the chart

// A band's height for its value. A normalising value of 0 (no band of that kind) leaves every
// band flat instead of dividing by it; so does a value that is no number.
double BandHeight(double value, double maximum) {
    // Written as a negation so that a maximum that is not a number is caught too.
    if (!(maximum > 0)) return 0;
    const double h = value / maximum * kBandHeight;
    return std::isfinite(h) ? h : 0;
}

// Rounds the scaled frequency to steps of 4 cm-1. Multiplied by 0.8 the result is in chart units
// of 5 cm-1: 1003 gives 250.75, rounded to 251, then 200.8, which is 1004 cm-1.
double RoundedQuarter(double frequency, double factor) {
    return static_cast<double>(Round(factor * frequency / 4));
}

// Adds the chart bands of one kind of value.
void AddChartBands(const VibrationData& vib, const std::vector<double>& values, double maximum, double sign,
                   const SpectrumState& s, std::vector<double>& curve) {
    // A list shorter than the other ends the loop early, so neither is read past its end.
    const size_t modes = std::min(vib.VibFreq.size(), values.size());
    const double lf = s.LorentzFactor;
    double* out = curve.data();
    for (size_t m = 0; m < modes; ++m) {
        const double f = vib.VibFreq[m];
        // The limit applies to the unscaled frequency, so changing the scale factor does not make
        // a band appear or disappear. A frequency that is not a number fails the test as well.
        if (!(f >= kChartLowestFrequency)) continue;
        const double h = sign * BandHeight(values[m], maximum);
        if (h == 0) continue;
        const double centre = 0.8 * RoundedQuarter(f, s.FreqScaleFactor);
        for (int j = 0; j < kSpectrumPoints; ++j) {
            const double d = centre - j;
            // Lorentzian with its full width at half height equal to HalfValueWidth. For 20 cm-1
            // lf is 1/16; two points from the centre, 10 cm-1, the divisor is 1 + 4 * 4 / 16 = 2.
            out[j] += h / (1 + 4 * d * d * lf);
        }
    }
}

// Adds the saved bands of one kind of value.
void AddDumpBands(const VibrationData& vib, const std::vector<double>& values, double maximum,
                  const SpectrumState& s, SpectrumResolution resolution, std::vector<double>& curve) {
    const size_t modes = std::min(vib.VibFreq.size(), values.size());
    const int n = s.DumpPointCount;
    const double step = s.DumpStep;
    double* out = curve.data();
    const double lf = s.LorentzFactor;
    const double w2 = s.HalfValueWidth * s.HalfValueWidth;
    for (size_t m = 0; m < modes; ++m) {
        const double f = vib.VibFreq[m];
        // Unlike the chart, the saved curves include modes below 100 cm-1; only zero and negative
        // frequencies are left out.
        if (!(f > 0)) continue;
        const double h = BandHeight(values[m], maximum);
        if (h == 0) continue;
        if (resolution == SpectrumResolution::Coarse) {
            const double centre = 0.8 * RoundedQuarter(f, s.FreqScaleFactor);
            for (int i = 0; i < n; ++i) {
                // Row i stands for (i + 1) * step cm-1, and dividing by 5 brings it to the chart's
                // units. Row 199 lies at 200, the centre of a 1000 cm-1 band.
                const double d = centre - (i + 1) * step / 5;
                out[i] += h / (1 + 4 * d * d * lf);
            }
        } else {
            // The finer resolutions use the exact scaled frequency, as steps of 4 cm-1 would show
            // at their spacing. Distances here are in cm-1, so the width enters as w2 and not
            // through LorentzFactor.
            const double centre = s.FreqScaleFactor * f;
            for (int i = 0; i < n; ++i) {
                const double d = centre - (i + 1) * step;
                out[i] += h / (1 + 4 * d * d / w2);
            }
        }
    }
}

// A curve value as a chart row: far outside the chart is kept far outside, not wrapped round.
int Pixel(double value, int baseline) {
    const int64_t r = Round(value);
    constexpr int64_t kFar = 1000000;
    // Clamped while still 64 bits wide, so the narrowing to int and the added baseline cannot
    // overflow.
    return static_cast<int>(std::clamp<int64_t>(r, -kFar, kFar)) + baseline;
}

// Starts from 0, so the result is 0 when no value is positive, and BandHeight then returns flat
// bands. Modes below the chart's limit are ignored, so a strong band that is not drawn cannot
// shrink those that are.
double Largest(const VibrationData& vib, const std::vector<double>& values, bool absolute) {
    double best = 0;
    const size_t modes = std::min(vib.VibFreq.size(), values.size());
    for (size_t m = 0; m < modes; ++m) {
        if (!(vib.VibFreq[m] >= kChartLowestFrequency)) continue;
        const double v = absolute ? std::fabs(values[m]) : values[m];
        if (v > best) best = v;
    }
    return best;
}

}  // namespace

void SetSpectrumMaxima(const VibrationData& vib, SpectrumState& s) {
    s.IRMax = 1.1 * Largest(vib, vib.VibIRInt, false);
    s.RamanMax = 1.1 * Largest(vib, vib.VibRamanAct, false);
    // VCD values carry a sign, so the largest magnitude counts. Half of it makes the strongest
    // band 1000 high, which the later factor of 0.25 brings to 250 rows.
    s.VCDMax = 0.5 * Largest(vib, vib.VibVCDRot, true);
}

void SimulateSpectrum(const VibrationData& vib, SpectrumState& s) {
    // Each curve is reset to full length, also for kinds without data, because the bands are added
    // on top of what is there.
    for (auto* curve : {&s.IRCurve, &s.RamanCurve, &s.VCDCurve}) curve->assign(kSpectrumPoints, 0.0);
    for (auto* pixels : {&s.IRPixelY, &s.RamanPixelY, &s.VCDPixelY}) pixels->assign(kSpectrumPoints, 0);
    // Must precede AddChartBands, which reads it. The width is divided by 5 to match the spacing
    // of the curve points; a width of 0 would divide by zero.
    s.LorentzFactor = 1 / ((s.HalfValueWidth / 5) * (s.HalfValueWidth / 5));
    AddChartBands(vib, vib.VibIRInt, s.IRMax, 1, s, s.IRCurve);
    // Rows count downwards, so positive IR values hang from row 20. Raman and VCD are added with
    // sign -1 to rise from row 480.
    for (int j = 0; j < kSpectrumPoints; ++j) s.IRPixelY[j] = Pixel(s.YLevel * s.IRCurve[j], 20);
    if (!vib.VibRamanAct.empty()) {
        AddChartBands(vib, vib.VibRamanAct, s.RamanMax, -1, s, s.RamanCurve);
        for (int j = 0; j < kSpectrumPoints; ++j) s.RamanPixelY[j] = Pixel(s.YLevel * s.RamanCurve[j], 480);
    }
    if (!vib.VibVCDRot.empty()) {
        AddChartBands(vib, vib.VibVCDRot, s.VCDMax, -1, s, s.VCDCurve);
        for (int j = 0; j < kSpectrumPoints; ++j) s.VCDPixelY[j] = Pixel(s.YLevel * 0.25 * s.VCDCurve[j], 480);
    }
}

void CalcDumpData(const VibrationData& vib, SpectrumState& s, SpectrumResolution resolution) {
    // Each resolution covers the same range up to 4200 cm-1: 840 * 5, 4200 * 1 and 42000 * 0.1.
    switch (resolution) {
        case SpectrumResolution::Coarse: s.DumpPointCount = 840, s.DumpStep = 5; break;
        case SpectrumResolution::Medium: s.DumpPointCount = 4200, s.DumpStep = 1; break;
        case SpectrumResolution::Fine: s.DumpPointCount = 42000, s.DumpStep = 0.1; break;
    }
    const size_t n = static_cast<size_t>(s.DumpPointCount);
    for (auto* curve : {&s.IRDump, &s.RamanDump, &s.VCDDump}) curve->assign(n, 0.0);
    s.LorentzFactor = 1 / ((s.HalfValueWidth / 5) * (s.HalfValueWidth / 5));
    AddDumpBands(vib, vib.VibIRInt, s.IRMax, s, resolution, s.IRDump);
    if (!vib.VibRamanAct.empty()) AddDumpBands(vib, vib.VibRamanAct, s.RamanMax, s, resolution, s.RamanDump);
    if (!vib.VibVCDRot.empty()) AddDumpBands(vib, vib.VibVCDRot, s.VCDMax, s, resolution, s.VCDDump);
    for (size_t i = 0; i < n; ++i) {
        // The level and the VCD quarter are applied here, as SimulateSpectrum applies them to its
        // pixel rows, so the saved heights match the chart's scale.
        s.IRDump[i] *= s.YLevel;
        s.RamanDump[i] *= s.YLevel;
        s.VCDDump[i] *= s.YLevel * 0.25;
    }
}

// The first row is one step above zero: at a step of 5, row 0 is 5 cm-1 and row 839 is 4200 cm-1.
double DumpFrequency(const SpectrumState& s, int i) { return (i + 1) * s.DumpStep; }

TStringList SpectrumDumpLines(const SpectrumState& s, const std::vector<double>& curve, double sign) {
    TStringList lines;
    // The smaller count wins, so a curve that was never filled gives no lines.
    const int n = std::min(s.DumpPointCount, static_cast<int>(curve.size()));
    lines.Lines().reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        lines.Add(Format("%5f%5s%10f", DumpFrequency(s, i), "     ", sign * curve[static_cast<size_t>(i)]));
    return lines;
}

// The same rounding as for the chart's bands, which puts the marker on the peak of its band.
double SpectrumCentre(double frequency, double factor) { return 0.8 * RoundedQuarter(frequency, factor); }

int SpectrumMarkX(double frequency, double factor) {
    // Mirrors the position, as the axis runs from right to left: a mode at 1000 cm-1 has its
    // centre at 200 and is marked 200 columns left of the zero end.
    return kSpectrumPoints - Pixel(SpectrumCentre(frequency, factor), 0);
}

std::string SpectrumTitle(const VibrationData& vib) {
    const bool raman = !vib.VibRamanAct.empty(), vcd = !vib.VibVCDRot.empty();
    if (raman && vcd) return "IR, Raman & VCD Spectrum";
    if (raman) return "IR & Raman Spectrum";
    if (vcd) return "IR & VCD Spectrum";
    return "IR Spectrum";
}

std::string SpectrumCaption(const VibrationData& vib, bool scaled, double factor) {
    if (scaled) return SpectrumTitle(vib) + "  *** Frequencies are scaled by an empirical factor of " +
                       FloatToStr(factor) + " ***";
    return SpectrumTitle(vib) + "  *** Frequencies are not scaled ***";
}

std::vector<std::pair<std::string, double>> FrequencyScalePresets(const Settings& st) {
    return {{st.Method1, st.ScaleFactor1}, {st.Method2, st.ScaleFactor2}, {st.Method3, st.ScaleFactor3},
            {st.Method4, st.ScaleFactor4}, {st.Method5, st.ScaleFactor5}, {st.Method6, st.ScaleFactor6},
            {st.Method7, st.ScaleFactor7}, {st.Method8, st.ScaleFactor8}};
}

PixelDrawing SpectrumChart(const VibrationData& vib, const SpectrumState& s, const SpectrumChartOptions& o) {
    PixelDrawing d;
    d.Width = kSpectrumWidth;
    d.Height = kSpectrumHeight;
    d.Background = 0xFFFFFF;
    d.Line(0, 10, 840, 10);
    d.Line(0, 490, 840, 490);
    // A short tick every 20 columns is 100 cm-1. The longer ticks below are 500 cm-1 apart and
    // begin at x = 40, which is 800 columns from the right end, or 4000 cm-1.
    for (int k = 0; k <= 42; ++k) {
        d.Line(20 * k, 10, 20 * k, 12);
        d.Line(20 * k, 490, 20 * k, 488);
    }
    for (int k = 0; k <= 8; ++k) {
        const int x = 40 + 100 * k;
        d.Line(x, 7, x, 15);
        d.Line(x, 490, x, 486);
    }
    auto curve = [&](int startY, const std::vector<int>& pixels, int shift) {
        // Rows not yet filled by SimulateSpectrum draw nothing instead of being read out of range.
        if (pixels.size() < static_cast<size_t>(kSpectrumPoints)) return;
        PixelStroke& p = d.Polyline();
        p.Points.reserve(kSpectrumPoints + 1);
        // The stroke starts on the baseline at the right edge, then follows the curve leftwards to
        // higher frequencies.
        p.Points.push_back({840, startY});
        for (int j = 0; j < kSpectrumPoints; ++j) p.Points.push_back({840 - j, pixels[static_cast<size_t>(j)] + shift});
    };
    if (o.ShowIR) curve(20, s.IRPixelY, 0);
    if (o.ShowRaman && !vib.VibRamanAct.empty()) curve(480, s.RamanPixelY, 0);
    // The VCD rows were computed from row 480; moving them up by 240 puts their baseline at
    // mid-height, with room for bands of both signs.
    if (o.ShowVCD && !vib.VibVCDRot.empty()) curve(240, s.VCDPixelY, -240);
    // Mode 0 and numbers beyond the list draw no marker. A mode below 100 cm-1 is still marked
    // although it has no band.
    if (o.MarkedMode >= 1 && o.MarkedMode <= static_cast<int>(vib.VibFreq.size())) {
        const int x = SpectrumMarkX(vib.VibFreq[static_cast<size_t>(o.MarkedMode - 1)], s.FreqScaleFactor);
        d.Line(x, 10, x, 490, kSpectrumMarkColor);
    }
    return d;
}

}  // namespace vexel
