// File > "Load New GAMESS" > the punch files for $VEC orbitals, for the $CUBE density and
// potential and for $CUBE orbitals, and the IRC data files; the scan frames behind the
// relaxed-scan reader.
#include "app/ui/CommandGroups.h"

#include "app/ui/MainForm.h"
#include "results/IrcReader.h"
#include "results/PesFrames.h"
#include "results/PunchCubeOrbitals.h"
#include "results/PunchDensityGrids.h"
#include "results/PunchOrbitals.h"

namespace vexel {

void BindGamessGridCommands(TMainForm& form) {
    Workspace& ws = form.workspace();
    ws.session.ParsePES_PDB = [&ws] {
        ModelContext ctx = ws.Context();
        ParsePES_PDB(ctx, ws.viewState.PESGeomX, ws.viewState.PESGeomY, ws.viewState.PESGeomZ);
    };
    ws.results.hooks.EmptySesVertices = [&ws] {
        ViewState& v = ws.viewState;
        std::vector<double>().swap(v.SesVertexX);
        std::vector<double>().swap(v.SesVertexY);
        std::vector<double>().swap(v.SesVertexZ);
        v.SesVertexCount = 0;
        for (auto* normal : {&v.SesNormalX, &v.SesNormalY, &v.SesNormalZ}) std::vector<double>().swap(*normal);
    };
    auto command = [&form, &ws](void (*read)(ResultsContext&)) {
        return [&form, &ws, read] {
            form.RunStep([&ws, read] {
                ResultsContext rc = ws.ResultsCtx();
                read(rc);
                // The folder of the next GAMESS dialog is a setting the window layer keeps.
                if (!ws.results.gamess.CurrDirGamess.empty()) ws.settings.CurrDirGamess = ws.results.gamess.CurrDirGamess;
            });
        };
    };
    form.Bind("LoadNewGAMESSPunchpunforMolecularOrbitals1", command(LoadNewGAMESSPunchpunforMolecularOrbitals1Click));
    form.Bind("LoadNewGAMESSPunchpunforElDensElPot1", command(LoadNewGAMESSPunchpunforElDensElPot1Click));
    form.Bind("LoadNewGAMESSPunchpunforCubeMO", command(LoadNewGAMESSPunchpunforCubeMOClick));
    form.Bind("LoadNewGAMESSIRCdatairc1", command(LoadNewGAMESSIRCdatairc1Click));
}

}  // namespace vexel
