/*
 * Ties the spectrum window's controls to a SpectrumState and to the simulation functions that draw
 * and save the curves. A control's handler first writes its value into State or the controls, then
 * asks for a repaint; PaintBox1Paint later simulates the curves from State and builds the chart,
 * so no handler computes a curve itself. Saving goes a separate way: Button1Click fills the dump
 * curves at the chosen resolution and SaveCurve offers them one after another. The normalising
 * maxima are set once in the constructor and used by both ways.
 */
#include "results/SpectrumForm.h"

#include <exception>

#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace vexel {

namespace {

// The three resolution buttons share one group name; Resolution() reads back which one is checked.
ControlState Radio(const char* text, bool checked) {
    ControlState c = ControlOf(ControlKind::RadioButton, text);
    c.Checked = checked;
    c.Group = "Resolution";
    return c;
}

}  // namespace

// Works in three steps: the controls are added with their starting values, the handlers are
// attached, and then the controls that depend on the vibration data are set. The handlers capture
// this, so the form has to stay at one address while they can run.
SpectrumForm::SpectrumForm(SpectrumFormEnv e) : env(std::move(e)) {
    ControlModel& m = Controls;
    const VibrationData& vib = env.vib;
    Presets = FrequencyScalePresets(env.settings);
    // FormCreate
    m.Add("Edit1", ControlOf(ControlKind::Edit, "20"));
    m.Add("ScrollBar1", ScrollBarOf(1, 500, 200));
    m.Add("Edit2", ControlOf(ControlKind::Edit, "1.0"));
    m.Add("ScrollBar2", ScrollBarOf(0, 100, 10));
    m.Add("CheckBox1", ControlOf(ControlKind::CheckBox, "Scale Frequencies"));
    ControlState combo = ControlOf(ControlKind::List, "", false);
    for (const auto& p : Presets) combo.Items.push_back(p.first);
    combo.ItemIndex = 0;
    m.Add("ComboBox1", combo);
    // Index 0 needs no check, because FrequencyScalePresets returns a fixed list of eight entries.
    m.Add("Edit5", ControlOf(ControlKind::Edit, FloatToStr(Presets[0].second)));
    ControlState ir = ControlOf(ControlKind::CheckBox, "Show IR");
    ir.Checked = true;
    m.Add("CheckBox2", ir);
    m.Add("CheckBox3", ControlOf(ControlKind::CheckBox, "Show Raman"));
    m.Add("CheckBox5", ControlOf(ControlKind::CheckBox, "Show VCD"));
    m.Add("CheckBox4", ControlOf(ControlKind::CheckBox, "Show Normal Mode #"));
    m.Add("ScrollBar3", ScrollBarOf(1, 1, 1));
    m.Add("Edit3", ControlOf(ControlKind::Edit, "", false));
    m.Add("Edit4", ControlOf(ControlKind::Edit));
    m.Add("Button1", ControlOf(ControlKind::Button, "Save As Text File"));
    m.Add("RadioButton1", Radio("Coarse ( resolution : 5  cm**-1 )  [ same as the above ]", true));
    m.Add("RadioButton2", Radio("Medium ( 1 cm**-1 )", false));
    m.Add("RadioButton3", Radio("Fine ( 0.1 cm**-1 )", false));
    State = SpectrumState{};
    // The maxima depend on the data alone, not on width, level or scale factor, so they are not
    // recomputed when a control moves.
    SetSpectrumMaxima(vib, State);

    m.OnChange("ScrollBar1", [this] {
        // The bar counts tenths: position 200 is a half-value width of 20 cm-1. The floor keeps
        // the width above zero, since the simulation divides by its square.
        double w = Controls.Position("ScrollBar1") / 10.0;
        if (w < 0.1) w = 0.1;
        State.HalfValueWidth = w;
        Controls.SetText("Edit1", FloatToStr(w));
        Repaint();
    });
    m.OnChange("ScrollBar2", [this] {
        double y = Controls.Position("ScrollBar2") / 10.0;
        // Position 0 gives a level of 0.01 instead of 0, so the curves shrink but do not vanish;
        // position 1 keeps its 0.1.
        if (y < 0.1) y = 0.01;
        State.YLevel = y;
        Controls.SetText("Edit2", FloatToStr(y));
        Repaint();
    });
    for (const char* box : {"CheckBox2", "CheckBox3", "CheckBox5"}) m.OnClick(box, [this] { Repaint(); });
    m.OnClick("CheckBox4", [this] {
        const bool on = Controls.Checked("CheckBox4");
        Controls.SetEnabled({"ScrollBar3", "Edit3"}, on);
        ShowMarkedFrequency();
        Repaint();
    });
    m.OnChange("ScrollBar3", [this] {
        Controls.SetText("Edit3", IntToStr(Controls.Position("ScrollBar3")));
        ShowMarkedFrequency();
        Repaint();
    });
    // Unchecking puts the factor back to 1 but leaves the list's choice alone, so checking the box
    // again brings back the same preset. The caption, the curves and the marked frequency all
    // depend on the factor and are refreshed together.
    m.OnClick("CheckBox1", [this] {
        const bool on = Controls.Checked("CheckBox1");
        Controls.SetEnabled("ComboBox1", on);
        State.FreqScaleFactor = on ? PresetFactor() : 1;
        SetCaption();
        Repaint();
        ShowMarkedFrequency();
    });
    m.OnChange("ComboBox1", [this] {
        // The factor is taken without a look at CheckBox1, whose click handler enables and
        // disables this list.
        State.FreqScaleFactor = PresetFactor();
        Controls.SetText("Edit5", FloatToStr(State.FreqScaleFactor));
        SetCaption();
        ShowMarkedFrequency();
        Repaint();
    });
    m.OnClick("Button1", [this] { Button1Click(); });

    // The set-up by the viewer's button.
    Caption = SpectrumTitle(vib);
    // The Raman and VCD boxes are enabled and checked exactly when their data exist; the IR box
    // stays available in either case.
    const bool raman = !vib.VibRamanAct.empty(), vcd = !vib.VibVCDRot.empty();
    m.SetEnabled("CheckBox3", raman);
    m.SetChecked("CheckBox3", raman);
    m.SetEnabled("CheckBox5", vcd);
    m.SetChecked("CheckBox5", vcd);
    const int modes = static_cast<int>(vib.VibFreq.size());
    // With no modes the range is still 1 to 1, and ShowMarkedFrequency rejects that position.
    m.SetRange("ScrollBar3", 1, modes > 1 ? modes : 1);
    m.SetPosition("ScrollBar3", 1);
    m.SetText("Edit3", "1");
    m.SetEnabled("ScrollBar3", false);
}

double SpectrumForm::PresetFactor() const {
    const int i = Controls.ItemIndex("ComboBox1");
    // With no valid choice the factor is 1, which leaves the frequencies unscaled.
    return i >= 0 && i < static_cast<int>(Presets.size()) ? Presets[static_cast<size_t>(i)].second : 1;
}

void SpectrumForm::SetCaption() { Caption = SpectrumCaption(env.vib, Controls.Checked("CheckBox1"), State.FreqScaleFactor); }

void SpectrumForm::ShowMarkedFrequency() {
    const int mode = Controls.Position("ScrollBar3");
    // Modes are numbered from 1 while VibFreq is indexed from 0. A number without a frequency
    // leaves Edit4 as it was.
    if (mode < 1 || mode > static_cast<int>(env.vib.VibFreq.size())) return;
    Controls.SetText("Edit4", Format("%10.5f", State.FreqScaleFactor * env.vib.VibFreq[static_cast<size_t>(mode - 1)]));
}

void SpectrumForm::Repaint() {
    // The callback is optional, and calling an empty std::function would throw.
    if (env.Repaint) env.Repaint();
}

// Coarse is the answer when neither of the finer buttons is checked.
SpectrumResolution SpectrumForm::Resolution() const {
    if (Controls.Checked("RadioButton3")) return SpectrumResolution::Fine;
    if (Controls.Checked("RadioButton2")) return SpectrumResolution::Medium;
    return SpectrumResolution::Coarse;
}

PixelDrawing SpectrumForm::PaintBox1Paint() {
    // The simulation has to run first, because the chart only copies the pixel rows it leaves in
    // State.
    SimulateSpectrum(env.vib, State);
    SpectrumChartOptions o;
    o.ShowIR = Controls.Checked("CheckBox2");
    o.ShowRaman = Controls.Checked("CheckBox3");
    o.ShowVCD = Controls.Checked("CheckBox5");
    // Mode 0 stands for no marker, as the modes count from 1.
    o.MarkedMode = Controls.Checked("CheckBox4") ? Controls.Position("ScrollBar3") : 0;
    return SpectrumChart(env.vib, State, o);
}

void SpectrumForm::SaveCurve(const std::vector<double>& curve, double sign, const char* fileName, const char* title) {
    TStringList lines = SpectrumDumpLines(State, curve, sign);
    FileDialogOptions o;
    o.FileName = fileName;
    o.Title = title;
    o.Filter = "Text file ( *.txt )|*.txt";
    o.FilterIndex = 1;
    o.DefaultExt = "txt";
    const FileDialogResult r = env.prompts.SaveFile(o);
    if (!r.Accepted || r.FileName.empty()) return;
    // The name is recorded before the overwrite question, so it also changes when the user then
    // declines to overwrite.
    env.CurrentFileName = r.FileName;
    if (FileExists(r.FileName) && !env.prompts.YesNo(r.FileName + " already exists. Overwrite?")) return;
    try {
        lines.SaveToFile(r.FileName, LineBreak::CRLF);
    } catch (const std::exception& e) {
        // The other curves are still offered.
        if (env.Report) env.Report(e.what());
    }
}

void SpectrumForm::Button1Click() {
    Controls.SetEnabled("Button1", false);
    // The destructor enables the button again on every way out, also when an exception leaves the
    // method.
    struct Enable {
        ControlModel& m;
        ~Enable() { m.SetEnabled("Button1", true); }
    } enable{Controls};
    // All the dump curves are computed before the first dialog, with the width, level and factor
    // of this moment.
    CalcDumpData(env.vib, State, Resolution());
    const VibrationData& vib = env.vib;
    // IR is written with its sign turned, so its bands point down in the file as they do on the
    // chart; Raman and VCD keep theirs.
    if (Controls.Checked("CheckBox2")) SaveCurve(State.IRDump, -1, "IR.txt", "Save IR Spectrum As Text");
    if (Controls.Checked("CheckBox3") && !vib.VibRamanAct.empty())
        SaveCurve(State.RamanDump, 1, "Raman.txt", "Save Raman Spectrum As Text");
    if (Controls.Checked("CheckBox5") && !vib.VibVCDRot.empty())
        SaveCurve(State.VCDDump, 1, "VCD.txt", "Save VCD Spectrum As Text");
}

}  // namespace vexel
