#pragma once
// The spectrum window (TForm28) without its widgets: the chart's band width, height and
// frequency scaling, the curves shown, the marked mode, and "Save As Text File" with its three
// resolutions. The window mirrors the controls, paints the chart and shows the caption.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ControlModel.h"
#include "platform/Prompts.h"
#include "results/SpectrumSimulation.h"
#include "results/VibrationData.h"

namespace vexel {

struct Settings;

struct SpectrumFormEnv {
    const VibrationData& vib;
    const Settings& settings;
    Prompts& prompts;
    std::string& CurrentFileName;  // the file the save dialog chose last
    std::function<void()> Repaint = {};                    // the chart
    std::function<void(const std::string&)> Report = {};   // a file that cannot be written
};

class SpectrumForm {
public:
    // FormCreate and the set-up by the viewer's button: presets, normalising values, the
    // caption and the curve boxes by the data present, the mode marker at mode 1.
    explicit SpectrumForm(SpectrumFormEnv env);
    SpectrumForm(const SpectrumForm&) = delete;
    SpectrumForm& operator=(const SpectrumForm&) = delete;

    // PaintBox1Paint: the curves simulated afresh and the chart drawn from them.
    PixelDrawing PaintBox1Paint();
    // Button1Click ("Save As Text File").
    void Button1Click();

    SpectrumResolution Resolution() const;

    SpectrumFormEnv env;
    ControlModel Controls;
    SpectrumState State;
    std::string Caption;
    std::vector<std::pair<std::string, double>> Presets;

private:
    void SetCaption();
    void ShowMarkedFrequency();  // Edit4
    double PresetFactor() const;
    void Repaint();
    // Offers one curve's lines under its file name and title; writes them when accepted.
    void SaveCurve(const std::vector<double>& curve, double sign, const char* fileName, const char* title);
};

}  // namespace vexel
