/*
 * Checks how vibration data becomes simulated IR, Raman and VCD curves, pixel rows, a chart and
 * saved text, and then how the spectrum window drives these steps. The first half calls the
 * functions directly: maxima are set first, the curves are simulated from them, and the saved
 * curves are calculated from the same state. The second half opens a SpectrumForm on a test world,
 * acts on its controls as a user would, and reads back its state, captions, prompts and files.
 * Heights are relative to a normalising value 1.1 times the largest counted intensity, which is
 * why 500 / 1.1 recurs as the full height of a band.
 */
#include "results/SpectrumSimulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/GaussianNormalModes.h"
#include "results/SpectrumForm.h"
#include "settings/Settings.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

// Entry i of each vector belongs to mode i. A vector left out stays empty, which means that this
// kind of data is absent; that differs from a vector of zeros, and captions and check boxes depend
// on it.
VibrationData Bands(std::vector<double> freq, std::vector<double> ir, std::vector<double> raman = {},
                    std::vector<double> vcd = {}) {
    VibrationData v;
    v.VibFreq = std::move(freq);
    v.VibIRInt = std::move(ir);
    v.VibRamanAct = std::move(raman);
    v.VibVCDRot = std::move(vcd);
    return v;
}

// SetSpectrumMaxima must run before SimulateSpectrum, because the curves are divided by the values
// it stores.
SpectrumState Simulated(const VibrationData& vib, double halfValueWidth = 20, double factor = 1) {
    SpectrumState s;
    s.HalfValueWidth = halfValueWidth;
    s.FreqScaleFactor = factor;
    SetSpectrumMaxima(vib, s);
    SimulateSpectrum(vib, s);
    return s;
}

// A lone band is divided by 1.1 times its own intensity, so the 42 cancels out and the peak is 500
// / 1.1 = 454.5, drawn as 455 rows. With a width of 20 cm-1 the curve halves 10 cm-1 from the
// centre, which is 2 chart points.
TEST(SpectrumSimulation, ALoneBandPeaksAtItsRoundedFrequencyAndHalvesAtHalfTheWidth) {
    struct Case {
        double Frequency, HalfValueWidth;
        int Centre, HalfPoints;  // chart points: 5 cm-1 each
    };
    // The frequencies are multiples of 4 and of 5, so rounding the centre leaves them in place and
    // the peak falls exactly on a chart point.
    const Case cases[] = {{1000, 20, 200, 2}, {2000, 40, 400, 4}, {3000, 10, 600, 1}, {500, 60, 100, 6}};
    const double peak = 500 / 1.1;
    for (const Case& c : cases) {
        // The VCD value is negative on purpose: its band still fills the full 250 rows, but on the
        // other side of the baseline. Pixel rows grow downwards, so it ends at 730.
        const VibrationData vib = Bands({c.Frequency}, {42}, {7}, {-3});
        const SpectrumState s = Simulated(vib, c.HalfValueWidth);
        const size_t j = static_cast<size_t>(c.Centre);
        const size_t h = static_cast<size_t>(c.HalfPoints);
        EXPECT_NEAR(s.IRCurve[j], peak, 1e-9) << c.Frequency;
        EXPECT_NEAR(s.IRCurve[j - h], peak / 2, 1e-9) << c.Frequency;
        EXPECT_NEAR(s.IRCurve[j + h], peak / 2, 1e-9) << c.Frequency;
        EXPECT_LT(s.IRCurve[j - 1], s.IRCurve[j]) << c.Frequency;
        EXPECT_LT(s.IRCurve[j + 1], s.IRCurve[j]) << c.Frequency;
        // In pixels: the IR band hangs 455 rows below y 20, the Raman band rises as far above
        // y 480, the strongest VCD band spans 250 rows.
        EXPECT_EQ(s.IRPixelY[j], 20 + 455) << c.Frequency;
        EXPECT_EQ(s.RamanPixelY[j], 480 - 455) << c.Frequency;
        EXPECT_EQ(s.VCDPixelY[j], 480 + 250) << c.Frequency;
        EXPECT_EQ(SpectrumMarkX(c.Frequency, 1), 840 - c.Centre) << c.Frequency;
    }
}

// Centres are counted in chart points of 5 cm-1, so one rounding step of 4 cm-1 is 0.8 points. For
// 1003 the step number is 251, the centre 251 * 0.8 = 200.8, and the mark stands at 840 - 200.8 =
// 639.2, drawn at 639.
TEST(SpectrumSimulation, BandCentresAreTheScaledFrequencyRoundedToFourWavenumbers) {
    struct Case {
        double Frequency, Factor, Centre;
        int MarkX;
    };
    const Case cases[] = {
        {1003, 1, 200.8, 639},                  // Round(250.75) = 251: 1004 cm-1
        {1002, 1, 200.0, 640},                  // Round(250.5) = 250, ties to even
        {1006, 1, 201.6, 638},                  // Round(251.5) = 252
        {1000, 0.9614, 0.8 * 240, 840 - 192},  // 961.4 / 4 = 240.35
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SpectrumCentre(c.Frequency, c.Factor), c.Centre, 1e-9) << c.Frequency;
        EXPECT_EQ(SpectrumMarkX(c.Frequency, c.Factor), c.MarkX) << c.Frequency;
    }
}

TEST(SpectrumSimulation, ModesBelowOneHundredWavenumbersAreLeftOffTheChartButSaved) {
    const VibrationData vib = Bands({50, -120, 1000}, {100, 100, 10});
    SpectrumState s = Simulated(vib);
    // 1.1 * 10; had the mode at 50 cm-1 counted, the maximum would be 110.
    EXPECT_NEAR(s.IRMax, 11, 1e-12);  // only the mode at 1000 counts
    // Point 10 is 50 cm-1 and the band at 1000 cm-1 is centred on point 200, hence the distance of
    // 190. A contribution from the low mode would lift the value far above this tail.
    EXPECT_NEAR(s.IRCurve[10], 500 / 1.1 / (1 + 4 * 190 * 190 * s.LorentzFactor), 1e-9);  // 1000 cm-1's tail only
    CalcDumpData(vib, s, SpectrumResolution::Medium);
    // Saved curves start one step above zero, so index 49 is 50 cm-1 at a step of 1. The maximum
    // is still 11, so the saved low band reaches about 4545, well over the 500 of the chart.
    EXPECT_NEAR(s.IRDump[49], 100 / 11.0 * 500, 0.1);  // 50 cm-1 at full height, beside a far tail
}

// A kind of value whose normalising value is 0 has nothing to divide by: its curve stays flat
// on the baseline instead of turning into no number.
TEST(SpectrumSimulation, ANormalisingValueOfZeroKeepsTheCurveOnItsBaseline) {
    const VibrationData cases[] = {
        Bands({50, 1000, 2000}, {30, 0, 0}, {4, 0, 0}, {2, 0, 0}),  // only a low mode has values
        Bands({1000, 2000}, {0, -5}, {0, 0}, {0, 0}),               // none positive
    };
    for (const VibrationData& vib : cases) {
        SpectrumState s = Simulated(vib);
        // In the first case the values 30, 4 and 2 belong to the mode at 50 cm-1, which does not
        // count towards the maxima.
        EXPECT_EQ(s.IRMax, 0);
        // Not-a-number compares unequal to 0, so a division by zero would fail here too. ASSERT
        // stops at the first bad point instead of reporting each one.
        for (int j = 0; j < kSpectrumPoints; ++j) {
            ASSERT_EQ(s.IRCurve[j], 0) << j;
            ASSERT_EQ(s.RamanCurve[j], 0) << j;
            ASSERT_EQ(s.VCDCurve[j], 0) << j;
            ASSERT_EQ(s.IRPixelY[j], 20) << j;
            ASSERT_EQ(s.RamanPixelY[j], 480) << j;
            ASSERT_EQ(s.VCDPixelY[j], 480) << j;
        }
        // The saved curves do include the low mode, so they need the zero check as well as the
        // displayed ones.
        for (auto resolution : {SpectrumResolution::Coarse, SpectrumResolution::Fine}) {
            CalcDumpData(vib, s, resolution);
            for (const auto* curve : {&s.IRDump, &s.RamanDump, &s.VCDDump})
                for (double v : *curve) ASSERT_EQ(v, 0);
        }
    }
}

TEST(SpectrumSimulation, SavedCurvesAtEachResolution) {
    const VibrationData vib = Bands({1000}, {10}, {5});
    SpectrumState s = Simulated(vib);
    struct Case {
        SpectrumResolution Resolution;
        int Points;
        const char *First, *Last;
    };
    // The number of points is 4200 divided by the step: 840 at 5 cm-1, 4200 at 1 and 42000 at 0.1.
    // The first saved frequency is one step, not 0.
    const Case cases[] = {
        {SpectrumResolution::Coarse, 840, " 5.00", "4200.00"},
        {SpectrumResolution::Medium, 4200, " 1.00", "4200.00"},
        {SpectrumResolution::Fine, 42000, " 0.10", "4200.00"},
    };
    for (const Case& c : cases) {
        CalcDumpData(vib, s, c.Resolution);
        // The -1 turns the sign of the values, so the IR band is written hanging down.
        const TStringList lines = SpectrumDumpLines(s, s.IRDump, -1);
        ASSERT_EQ(lines.Count(), c.Points);
        // A line is the frequency in five columns, five blanks and the value in ten. A frequency
        // such as 4200.00 is wider than its field and shifts the rest, so values are read from the
        // end of the line.
        EXPECT_EQ(lines[0].substr(0, 5), c.First);
        EXPECT_EQ(lines[0].substr(5, 5), "     ");
        EXPECT_EQ(lines[0].size(), 20u) << lines[0];
        EXPECT_EQ(lines[c.Points - 1].substr(0, 7), c.Last);
        // The IR band hangs down as drawn, full height at 1000 cm-1.
        const int atBand = static_cast<int>(std::lround(1000 / s.DumpStep)) - 1;
        // The index is 1000 / step - 1, for instance 199 at 5 cm-1. Numbers are written with two
        // decimals, so the full height reads -454.55.
        EXPECT_EQ(lines[atBand].substr(lines[atBand].size() - 10), Format("%10f", -500 / 1.1));
    }
    // Coarse is the displayed curve evaluated at the saved frequencies.
    CalcDumpData(vib, s, SpectrumResolution::Coarse);
    // Saved entry i stands for (i + 1) * 5 cm-1, while displayed point j stands for j * 5, hence
    // the shift by one.
    for (int i = 0; i + 1 < kSpectrumPoints; ++i) ASSERT_NEAR(s.IRDump[i], s.IRCurve[i + 1], 1e-9) << i;
}

TEST(SpectrumSimulation, CaptionsByTheDataPresentAndTheScaling) {
    struct Case {
        VibrationData Vib;
        bool Scaled;
        double Factor;
        const char* Caption;
    };
    const Case cases[] = {
        {Bands({1000}, {1}), false, 1, "IR Spectrum  *** Frequencies are not scaled ***"},
        {Bands({1000}, {1}), true, 0.9614,
         "IR Spectrum  *** Frequencies are scaled by an empirical factor of 0.9614 ***"},
        {Bands({1000}, {1}, {1}), false, 1, "IR & Raman Spectrum  *** Frequencies are not scaled ***"},
        {Bands({1000}, {1}, {}, {1}), false, 1, "IR & VCD Spectrum  *** Frequencies are not scaled ***"},
        {Bands({1000}, {1}, {1}, {1}), true, 0.9532,
         "IR, Raman & VCD Spectrum  *** Frequencies are scaled by an empirical factor of 0.9532 ***"},
    };
    // IR is named in each caption, Raman and VCD only when their vectors hold values. The flag
    // decides whether the factor is shown.
    for (const Case& c : cases) EXPECT_EQ(SpectrumCaption(c.Vib, c.Scaled, c.Factor), c.Caption);
}

TEST(SpectrumSimulation, TheChartHasItsAxesTicksCurvesAndMark) {
    const VibrationData vib = Bands({1000, 2000}, {1, 2}, {3, 4});
    const SpectrumState s = Simulated(vib);
    SpectrumChartOptions o;
    o.ShowIR = true;
    o.ShowRaman = true;
    o.ShowVCD = true;  // no VCD values: not drawn
    // Modes are counted from 1 here, so 2 marks the band at 2000 cm-1.
    o.MarkedMode = 2;
    const PixelDrawing d = SpectrumChart(vib, s, o);
    EXPECT_EQ(d.Width, 842);
    EXPECT_EQ(d.Height, 500);
    // Two axes, 43 minor and 9 major ticks on each, two curves and the mark.
    ASSERT_EQ(d.Strokes.size(), 2u + 2 * 43 + 2 * 9 + 2 + 1);
    EXPECT_EQ(d.Strokes[0].Points, (std::vector<PixelPoint>{{0, 10}, {840, 10}}));
    // Curves and mark are drawn last, in the order IR, Raman, mark, so they are found by counting
    // back from the end.
    const PixelStroke& ir = d.Strokes[d.Strokes.size() - 3];
    // The first point is a start on the baseline at x 840. Point 1 + j then belongs to chart point
    // j at x 840 - j, because the frequency grows to the left; 2000 cm-1 is j = 400, x 440.
    ASSERT_EQ(ir.Points.size(), 841u);
    EXPECT_EQ(ir.Points[0], (PixelPoint{840, 20}));
    EXPECT_EQ(ir.Points[1 + 400], (PixelPoint{440, 20 + 455}));  // the stronger band at 2000 cm-1
    const PixelStroke& raman = d.Strokes[d.Strokes.size() - 2];
    EXPECT_EQ(raman.Points[0], (PixelPoint{840, 480}));
    const PixelStroke& mark = d.Strokes.back();
    EXPECT_EQ(mark.Color, kSpectrumMarkColor);
    EXPECT_EQ(mark.Points, (std::vector<PixelPoint>{{440, 10}, {440, 490}}));
    // The loop leaves out the last stroke, the mark, which is the one with a colour of its own.
    for (size_t i = 0; i + 1 < d.Strokes.size(); ++i) EXPECT_EQ(d.Strokes[i].Color, 0) << i;
}

// ---- The window's rules ----

struct SpectrumWorld : test::ResultsWorld {
    std::vector<std::string> reports;
    // Counts the redraws the form asks for, so a test can tell that a change led to exactly one.
    int repaints = 0;
    // The vibration data must be in place before this call, since the form sets its caption and
    // controls from it on opening. The callbacks point back into this world, which must therefore
    // outlive the form.
    std::unique_ptr<SpectrumForm> Open() {
        SpectrumFormEnv env{results.vib, settings, prompts, mol.CurrentFileName};
        env.Repaint = [this] { ++repaints; };
        env.Report = [this](const std::string& m) { reports.push_back(m); };
        return std::make_unique<SpectrumForm>(std::move(env));
    }
};

TEST(SpectrumForm, OpensByTheDataPresent) {
    struct Case {
        VibrationData Vib;
        const char* Caption;
        bool Raman, Vcd;
    };
    const Case cases[] = {
        {Bands({1000, 2000}, {1, 2}, {1, 2}, {1, 2}), "IR, Raman & VCD Spectrum", true, true},
        {Bands({1000, 2000}, {1, 2}, {1, 2}), "IR & Raman Spectrum", true, false},
        {Bands({1000, 2000}, {1, 2}, {}, {1, 2}), "IR & VCD Spectrum", false, true},
        {Bands({1000, 2000}, {1, 2}), "IR Spectrum", false, false},
    };
    for (const Case& c : cases) {
        SpectrumWorld w;
        w.results.vib = c.Vib;
        auto f = w.Open();
        const ControlModel& m = f->Controls;
        EXPECT_EQ(f->Caption, c.Caption);
        EXPECT_EQ(m.Checked("CheckBox3"), c.Raman);
        EXPECT_EQ(m.Enabled("CheckBox3"), c.Raman);
        EXPECT_EQ(m.Checked("CheckBox5"), c.Vcd);
        EXPECT_EQ(m.Enabled("CheckBox5"), c.Vcd);
        EXPECT_TRUE(m.Checked("CheckBox2"));
        // The bar runs over the modes, counted from 1, so its maximum is the number of modes. It
        // stays disabled until marking is switched on with CheckBox4.
        EXPECT_EQ(m["ScrollBar3"].Max, 2);
        EXPECT_EQ(m.Position("ScrollBar3"), 1);
        EXPECT_FALSE(m.Enabled("ScrollBar3"));
        EXPECT_EQ(m.Text("Edit3"), "1");
        EXPECT_FALSE(m.Enabled("ComboBox1"));
        EXPECT_EQ(m.ItemCount("ComboBox1"), 8);
        // The first preset is shown with its factor although scaling is still off and the list
        // disabled.
        EXPECT_EQ(m.Text("ComboBox1"), "AM1");
        EXPECT_EQ(m.Text("Edit5"), "0.9532");
        EXPECT_NEAR(f->State.IRMax, 2.2, 1e-12);
    }
}

// Positions are tenths of the value: 355 gives a width of 35.5 and 25 a level of 2.5. Position 0
// of ScrollBar2 gives 0.01, so the level does not reach zero.
TEST(SpectrumForm, ScrollBarsSetTheWidthAndHeightWithTheirLowerLimits) {
    SpectrumWorld w;
    w.results.vib = Bands({1000}, {1});
    auto f = w.Open();
    ControlModel& m = f->Controls;
    struct Case {
        const char* Bar;
        int Position;
        // A pointer to member lets one loop check different fields of the state.
        double SpectrumState::*Value;
        double Expected;
        const char* Edit;
        const char* Text;
    };
    const Case cases[] = {
        {"ScrollBar1", 1, &SpectrumState::HalfValueWidth, 0.1, "Edit1", "0.1"},
        {"ScrollBar1", 355, &SpectrumState::HalfValueWidth, 35.5, "Edit1", "35.5"},
        {"ScrollBar2", 0, &SpectrumState::YLevel, 0.01, "Edit2", "0.01"},
        {"ScrollBar2", 25, &SpectrumState::YLevel, 2.5, "Edit2", "2.5"},
    };
    for (const Case& c : cases) {
        const int before = w.repaints;
        m.UserSetPosition(c.Bar, c.Position);
        EXPECT_DOUBLE_EQ(f->State.*c.Value, c.Expected) << c.Bar << " " << c.Position;
        EXPECT_EQ(m.Text(c.Edit), c.Text);
        EXPECT_EQ(w.repaints, before + 1);
    }
}

TEST(SpectrumForm, ScalingByAPresetChangesTheCaptionAndTheMarkedFrequency) {
    SpectrumWorld w;
    w.results.vib = Bands({1000, 1650}, {1, 2});
    auto f = w.Open();
    ControlModel& m = f->Controls;
    m.UserClick("CheckBox4");
    EXPECT_TRUE(m.Enabled("ScrollBar3"));
    EXPECT_TRUE(m.Enabled("Edit3"));
    m.UserSetPosition("ScrollBar3", 2);
    EXPECT_EQ(m.Text("Edit3"), "2");
    EXPECT_EQ(m.Text("Edit4"), "1650.00000");
    // Switching scaling on applies the preset already selected, AM1 with 0.9532, before an item is
    // picked.
    m.UserClick("CheckBox1");
    EXPECT_TRUE(m.Enabled("ComboBox1"));
    EXPECT_DOUBLE_EQ(f->State.FreqScaleFactor, 0.9532);
    m.UserSelectItem("ComboBox1", 6);  // "B3LYP/6-31G(d)"
    EXPECT_DOUBLE_EQ(f->State.FreqScaleFactor, 0.9614);
    EXPECT_EQ(m.Text("Edit5"), "0.9614");
    EXPECT_EQ(f->Caption, "IR Spectrum  *** Frequencies are scaled by an empirical factor of 0.9614 ***");
    // The shown frequency is the scaled one, 1650 * 0.9614 = 1586.31, not the value in the
    // vibration data.
    EXPECT_EQ(m.Text("Edit4"), Format("%10.5f", 1650 * 0.9614));
    const PixelDrawing d = f->PaintBox1Paint();
    // The mark is the last stroke. It follows the scaling: 1586.31 / 4 rounds to 397, the centre
    // is 317.6 and x is 522.
    EXPECT_EQ(d.Strokes.back().Points[0].x, SpectrumMarkX(1650, 0.9614));
    // Switching scaling off must restore the factor 1 and each text derived from it, while the
    // marked mode stays selected.
    m.UserClick("CheckBox1");
    EXPECT_FALSE(m.Enabled("ComboBox1"));
    EXPECT_DOUBLE_EQ(f->State.FreqScaleFactor, 1);
    EXPECT_EQ(f->Caption, "IR Spectrum  *** Frequencies are not scaled ***");
    EXPECT_EQ(m.Text("Edit4"), "1650.00000");
}

TEST(SpectrumForm, ThePresetsComeFromTheSettings) {
    SpectrumWorld w;
    w.settings.Method3 = "MyMethod";
    w.settings.ScaleFactor3 = 0.9;
    w.results.vib = Bands({1000}, {1});
    auto f = w.Open();
    f->Controls.UserClick("CheckBox1");
    // List items count from 0 and the settings from 1, so item 2 is Method3.
    f->Controls.UserSelectItem("ComboBox1", 2);
    EXPECT_EQ(f->Controls.Text("ComboBox1"), "MyMethod");
    EXPECT_DOUBLE_EQ(f->State.FreqScaleFactor, 0.9);
}

// Two isolated bands in "IR.txt": their heights keep the ratio of their intensities.
TEST(SpectrumForm, SavedIRKeepsTheRatioOfTwoIsolatedBands) {
    SpectrumWorld w;
    w.results.vib = Bands({1000, 3000}, {25, 100});
    for (const char* radio : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
        // A new form for each resolution starts from the same defaults. With IR data alone, one
        // click asks for one file name, so one scripted answer is enough.
        auto f = w.Open();
        f->Controls.UserClick(radio);
        const std::string path = test::TempDir() + "/IR-" + radio + ".txt";
        w.prompts.AnswerSave(path);
        f->Controls.UserClick("Button1");
        EXPECT_TRUE(f->Controls.Enabled("Button1"));
        EXPECT_EQ(w.mol.CurrentFileName, path);
        TStringList lines;
        lines.LoadFromFile(path);
        // IR values are saved as negative numbers, so the top of a band is the minimum on its side
        // of 2000 cm-1.
        double low = 0, high = 0;
        for (const std::string& l : lines) {
            const double x = StrToFloat(Trim(l.substr(0, l.size() - 10)));
            const double y = StrToFloat(Trim(l.substr(l.size() - 10)));
            if (x < 2000) low = std::min(low, y);
            else high = std::min(high, y);
        }
        EXPECT_LT(high, 0);
        // 25 / 100 = 0.25. The 2% leave room for the other band's tail and for the two decimals in
        // the file.
        EXPECT_NEAR(low / high, 0.25, 0.25 * 0.02) << radio;
    }
    EXPECT_EQ(w.prompts.History()[0].Options.FileName, "IR.txt");
    EXPECT_EQ(w.prompts.History()[0].Text, "Save IR Spectrum As Text");
    EXPECT_EQ(w.prompts.History()[0].Options.Filter, "Text file ( *.txt )|*.txt");
}

TEST(SpectrumForm, EachCurveGoesIntoItsOwnFileAndAnExistingFileIsAskedFor) {
    SpectrumWorld w;
    w.results.vib = Bands({1000}, {1}, {2}, {3});
    auto f = w.Open();
    const std::string raman = test::TempDir() + "/Raman.txt";
    const std::string vcd = test::WriteTempFile(test::TempDir() + "/VCD.txt", "kept\r\n");
    // Answers are used up in the order of the questions: IR, Raman, VCD, then the overwrite
    // question. A cancelled IR file must not stop the other two.
    w.prompts.AnswerSave("");  // IR cancelled
    w.prompts.AnswerSave(raman);
    w.prompts.AnswerSave(vcd);
    w.prompts.AnswerNo();  // keep the VCD file
    f->Controls.UserClick("Button1");
    EXPECT_EQ(w.prompts.PendingAnswers(), 0u);
    const auto& asked = w.prompts.History();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[1].Text, "Save Raman Spectrum As Text");
    EXPECT_EQ(asked[1].Options.FileName, "Raman.txt");
    EXPECT_EQ(asked[2].Options.FileName, "VCD.txt");
    EXPECT_EQ(asked[3].Text, vcd + " already exists. Overwrite?");
    TStringList lines;
    lines.LoadFromFile(raman);
    EXPECT_EQ(lines.Count(), 840);
    // Entry 199 is 1000 cm-1, as the default step is 5 cm-1 and the first line stands for 5.
    EXPECT_EQ(lines[199], Format("%5f%5s%10f", 1000.0, "     ", 500 / 1.1));  // positive, Raman only
    // Twenty characters and the CR LF line end make 22 bytes.
    EXPECT_EQ(ReadFileBytes(raman).substr(0, 22), lines[0] + "\r\n");
    // Answering No leaves the bytes of the file alone, yet CurrentFileName already holds the
    // chosen path.
    EXPECT_EQ(ReadFileBytes(vcd), "kept\r\n");
    EXPECT_EQ(w.mol.CurrentFileName, vcd);
}


// The Raman run of Gaussian 09: two bands that the others hardly touch keep the ratio of their
// IR intensities in "IR.txt".
TEST(SpectrumForm, IRTextOfARealRamanRunKeepsTheRatioOfIsolatedBands) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gaussian-09/dvb_raman.out");
    SpectrumWorld w;
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadGaussianNormalModes(rc);
    const VibrationData& v = w.results.vib;
    ASSERT_FALSE(v.VibIRInt.empty());
    ASSERT_FALSE(v.VibRamanAct.empty());
    auto f = w.Open();
    EXPECT_EQ(f->Caption, "IR & Raman Spectrum");
    // Position 100 is a width of 10.0. Narrow bands overlap less, so more of them pass the
    // isolation test below, which reads this width from the state.
    f->Controls.UserSetPosition("ScrollBar1", 100);  // bands 10 cm-1 wide
    // Bands whose neighbours' tails add less than 0.5% to their height, strongest first.
    const double w2 = f->State.HalfValueWidth * f->State.HalfValueWidth;
    std::vector<size_t> isolated;
    for (size_t m = 0; m < v.VibFreq.size(); ++m) {
        // Modes below 100 cm-1 do not count towards the maximum, and one without intensity has no
        // height to compare.
        if (v.VibFreq[m] < 100 || v.VibIRInt[m] <= 0) continue;
        double tails = 0;
        for (size_t k = 0; k < v.VibFreq.size(); ++k) {
            const double d = v.VibFreq[k] - v.VibFreq[m];
            // A Lorentz band of width 10 has fallen to 1 / (1 + 4 * 50 * 50 / 100) = 1/101 of its
            // height 50 cm-1 away. The sum of such tails at this mode is its neighbours' share.
            if (k != m && v.VibFreq[k] > 0) tails += v.VibIRInt[k] / (1 + 4 * d * d / w2);
        }
        if (tails < 0.005 * v.VibIRInt[m]) isolated.push_back(m);
    }
    std::sort(isolated.begin(), isolated.end(), [&](size_t a, size_t b) { return v.VibIRInt[a] > v.VibIRInt[b]; });
    ASSERT_GE(isolated.size(), 2u);
    f->Controls.UserClick("RadioButton2");  // 1 cm-1
    const std::string ir = test::TempDir() + "/IR.txt";
    w.prompts.AnswerSave(ir);
    // The run has Raman activities too, so the save asks a second question that needs its own
    // answer.
    w.prompts.AnswerSave("");  // no Raman file
    f->Controls.UserClick("Button1");
    TStringList lines;
    lines.LoadFromFile(ir);
    ASSERT_EQ(lines.Count(), 4200);
    auto height = [&](size_t m) {
        // At a step of 1 cm-1, line n - 1 holds n cm-1. The minus sign makes the hanging band's
        // height positive.
        const std::string& l = lines[static_cast<int>(std::lround(v.VibFreq[m])) - 1];
        return -StrToFloat(Trim(l.substr(l.size() - 10)));
    };
    const size_t a = isolated[0], b = isolated[1];
    const double expected = v.VibIRInt[b] / v.VibIRInt[a];
    // A line lies up to 0.5 cm-1 beside the band's frequency, which costs about 1% of the height
    // at a width of 10. The tolerance of 2% covers this and the tails.
    EXPECT_NEAR(height(b) / height(a), expected, 0.02 * expected) << v.VibFreq[a] << " " << v.VibFreq[b];
    // The ratio alone would miss a wrong common factor, so the stronger band is also checked
    // against its absolute height.
    EXPECT_NEAR(height(a), v.VibIRInt[a] / f->State.IRMax * 500, 0.02 * height(a));
}

}  // namespace
}  // namespace vexel
