// "Tools" > "Load Gaussian" > "Cube for MO(s) ( in Single File Mode )", "Cube for Electron
// Density" and "Cube for Electrostatic Potential": the three cube loaders.
#include "app/ui/CommandGroups.h"

#include "app/ui/MainForm.h"
#include "results/GaussianCubeOrbitals.h"

namespace vexel {

void BindCubeOrbitalCommands(TMainForm& form) {
    Workspace& ws = form.workspace();
    const auto bind = [&form, &ws](const char* item, void (*load)(ResultsContext&)) {
        form.Bind(item, [&form, &ws, load] {
            form.RunStep([&ws, load] {
                ws.results.gaussian.CurrDirGaussianScr.clear();
                ResultsContext rc = ws.ResultsCtx();
                load(rc);
                // The folder of the next cube dialog is a setting the window layer keeps.
                const std::string& folder = ws.results.gaussian.CurrDirGaussianScr;
                if (!folder.empty()) ws.settings.CurrDirGaussianScr = folder;
            });
        });
    };
    bind("GaussianCubeMOViewer1", LoadGaussianCubeMO);
    bind("GaussianCubeDensityViewer1", LoadGaussianCubeDensity);
    bind("GaussianCubeElectrostaticPotViewer1", LoadGaussianCubePotential);
}

}  // namespace vexel
