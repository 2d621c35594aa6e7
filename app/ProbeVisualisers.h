#pragma once
// The two probe-atom visualisers without their widgets: "Gaussian NBO/PAA Visualizer" (TForm144),
// "Firefly NEDA/PAA Visualizer" (TForm146) and its "Scale Color" companion (TForm147). Each read
// parses "Vexel.ver" and every output into values of its own and installs a whole read only;
// the probe points then replace the surface vertices (the normals go with them).
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Workspace.h"
#include "jobs/ProbeResults.h"
#include "platform/ControlModel.h"

namespace vexel {

// The probe points as the surface: vertices replaced, normals emptied, every per-point array
// made one entry per point and zero-filled, the surface generation raised.
void InstallProbePoints(Workspace& ws, const std::vector<ProbePoint>& points);

// What both reads share: "Vexel.ver" (parsed, not yet installed), the list count, the outputs.
struct ProbeFolderRead {
    std::optional<std::vector<ProbePoint>> Points;  // nothing when "Vexel.ver" is missing
    int ListCount = -1;                             // -1: no list file
    ProbeSeriesRead Series;
    bool Failed = false;                            // a message or Worksheet line said why
};

class ProbeVisualiserBase {
public:
    ProbeVisualiserBase(Workspace& ws, bool gaussian) : ws(ws), gaussian_(gaussian) {}
    Workspace& ws;
    ControlModel Controls;
    std::string SelectFolder;
    std::function<void()> WhileReading;  // the window keeps working during a read
    std::function<void()> ShowState;     // the window shows the controls before a read
    bool Reading = false;
    bool Closed = false;

protected:
    ProbeFolderRead ReadFolder();
    // The points the values belong to: the parsed ones, else the surface held.
    int PointCount(const ProbeFolderRead& r) const;
    void FillVertexList(int n);
    bool gaussian_;
};

class NboVisualiserForm : public ProbeVisualiserBase {
public:
    explicit NboVisualiserForm(Workspace& ws);
    void Button4Click();  // the folder
    void Button2Click();  // steric exchange energies
    void Button3Click();  // donor-acceptor sums
    void ComboBox1Change();
    void RadioGroup1Click();
    // Refused (false) while a read runs.
    bool FormClose();

private:
    bool Load(ProbeFolderRead& r);
    void ShowResult(const std::vector<RGBA>& colours);
};

class NedaVisualiserForm;

// "Scale Color": edits one of the twelve level colours at a time.
class ScaleColorForm {
public:
    explicit ScaleColorForm(Workspace& ws);
    void Open(int n, NedaVisualiserForm* visualiser);  // a legend panel's click
    void Button1Click();
    void Button2Click();
    Workspace& ws;
    ControlModel Controls;
    int R = 0, G = 0, B = 0;
    std::string curr = "1";
    NedaColours tmp{};
    bool Shown = false;
    NedaVisualiserForm* Visualiser = nullptr;

private:
    void Preview();
};

class NedaVisualiserForm : public ProbeVisualiserBase {
public:
    NedaVisualiserForm(Workspace& ws, ScaleColorForm& scaleColor);
    void Button1Click();  // the folder
    void Button2Click();  // "Read NEDA results"
    void RadioGroup1Click();
    void ComboBox1Change();
    void PanelClick(int n);
    void ShowPanels();
    void Normalize_VV1();
    void Reset_Color();
    void FormClose();
    bool CanClose() const { return !Reading; }
    ScaleColorForm& Form147;
};

}  // namespace vexel
