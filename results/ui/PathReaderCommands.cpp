// Tools > Load Gaussian > "Formatted Checkpoint for IRC", "... for Trajectory", "... for
// Geometry", and File > Load New GAMESS > "Gamess MD ( *.trj )".
#include "app/ui/CommandGroups.h"

#include "app/ui/MainForm.h"
#include "model/PendingLoad.h"
#include "results/FchkReaders.h"
#include "results/GamessMdReader.h"

namespace vexel {

void BindPathReaderCommands(TMainForm& form) {
    Workspace& ws = form.workspace();
    auto checkpoint = [&form, &ws](void (*read)(ResultsContext&)) {
        return [&form, &ws, read] {
            form.RunStep([&ws, read] {
                ResultsContext rc = ws.ResultsCtx();
                // One load with the reader's own: a refused file leaves the folder as it was.
                PendingLoad load(rc.model);
                load.Keep(ws.results);
                ws.results.gaussian.CurrDirGaussianScr.clear();
                read(rc);
                // The folder of the next checkpoint dialog is a setting the window layer keeps.
                const std::string& folder = ws.results.gaussian.CurrDirGaussianScr;
                if (!load.Refused() && !folder.empty()) ws.settings.CurrDirGaussianScr = folder;
            });
        };
    };
    form.Bind("LoadGaussianCubeforIRCdata1", checkpoint(LoadGaussianFchkIRC));
    form.Bind("LoadGaussianFormattedCheckFileforTrajectory1", checkpoint(LoadGaussianFchkTrajectory));
    form.Bind("LoadGaussianFormattedCheckpointforGeometry1", checkpoint(LoadGaussianFchkGeometry));
    form.Bind("GamessMDxyztrj1", [&form, &ws] {
        form.RunStep([&ws] {
            ResultsContext rc = ws.ResultsCtx();
            // A refused trajectory leaves the folder of the GAMESS dialogs as it was.
            PendingLoad load(rc.model);
            LoadGamessMdTrajectory(rc);
            if (!load.Refused() && !ws.results.gamess.CurrDirGamess.empty())
                ws.settings.CurrDirGamess = ws.results.gamess.CurrDirGamess;
        });
    });
}

}  // namespace vexel
