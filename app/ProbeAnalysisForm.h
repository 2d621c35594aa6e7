#pragma once
// "NBO/NEDA/PAA (Probe Atom Analysis)" (TForm145) without its widgets: the probe atom, the three
// placements with their previews in the main view, the keyword lines and their saving to
// "NBONEDA.ini", and "Create Input Files", which writes the series through the one generator
// and writer of jobs/ProbeSeries.h. The window mirrors Controls and closes when Closed.
#include <functional>
#include <string>
#include <vector>

#include "app/Workspace.h"
#include "jobs/ProbePoints.h"
#include "platform/ControlModel.h"
#include "platform/StringList.h"

namespace vexel {

struct ProbeAnalysisEnv {
    bool IsGaussian_NBO = false;
    // The Gaussian Input window's "Link 0 commands" when the series is written.
    std::function<TStringList()> Link0Lines;
    // Closing: the opener enabled again ("NBO / PAA" or the menu item).
    std::function<void()> ReenableOpener;
};

extern const char* const kNboPaaNeedsSurface;

class ProbeAnalysisForm {
public:
    // The creation steps and the opener's own steps for Gaussian or Firefly. Use CanOpen first.
    ProbeAnalysisForm(Workspace& ws, ProbeAnalysisEnv env);
    ProbeAnalysisForm(const ProbeAnalysisForm&) = delete;
    ProbeAnalysisForm& operator=(const ProbeAnalysisForm&) = delete;

    // Both openers: a surface with one normal per vertex; otherwise the program's message.
    static bool CanOpen(Workspace& ws, bool gaussian);

    void RadioGroup2Click();  // the placement
    void SetPAALine();
    void PreviewEndPoint();
    void Button2Click();  // the preview expansion
    void Button3Click();  // "Save Keywords "
    void Button1Click();  // "Create Input Files"
    // The closing steps; the surface copy goes back only onto the surface it was taken from.
    void FormClose();

    ProbePlacementBoxes Boxes() const;

    Workspace& ws;
    ProbeAnalysisEnv env;
    ControlModel Controls;
    std::string SelectFolder;
    double sqrrad = 0;
    std::string Tit1, Tit2;
    double origCX = 0, origCY = 0, origCZ = 0;
    std::vector<double> SavedSesVertexX, SavedSesVertexY, SavedSesVertexZ;
    int OpenedOnGeneration = 0;
    bool Closed = false;
};

}  // namespace vexel
