// "Tools" > "Load Gaussian" > "Cube for MO(s) ( in Single File Mode )": the orbital cube loader.
#include "app/ui/CommandGroups.h"

#include "app/ui/MainForm.h"
#include "results/GaussianCubeOrbitals.h"

namespace vexel {

void BindCubeOrbitalCommands(TMainForm& form) {
    Workspace& ws = form.workspace();
    form.Bind("GaussianCubeMOViewer1", [&form, &ws] {
        form.RunStep([&ws] {
            ws.results.gaussian.CurrDirGaussianScr.clear();
            ResultsContext rc = ws.ResultsCtx();
            LoadGaussianCubeMO(rc);
            // The folder of the next cube dialog is a setting the window layer keeps.
            const std::string& folder = ws.results.gaussian.CurrDirGaussianScr;
            if (!folder.empty()) ws.settings.CurrDirGaussianScr = folder;
        });
    });
}

}  // namespace vexel
