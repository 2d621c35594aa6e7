#pragma once
// The state a reader of a calculation output works on: the model's road and the result sets.
#include "model/ModelContext.h"
#include "results/CubeGrid.h"
#include "results/IrcData.h"
#include "results/LevelTable.h"
#include "results/GamessResults.h"
#include "results/GaussianResults.h"
#include "results/LobeSlots.h"
#include "results/MdTrajectory.h"
#include "results/MopacResults.h"
#include "results/NmrResults.h"
#include "results/OrbitalSet.h"
#include "results/TrajectoryData.h"
#include "results/UTChemGeometry.h"
#include "results/VibrationData.h"

namespace vexel {

struct ResultsState {
    OrbitalSet orbitals;
    VibrationData vib;
    GamessResults gamess;
    CubeGrid cube;
    IrcData irc;
    ResultsHooks hooks;
    GaussianResults gaussian;
    UTChemGeometry utchem;
    MopacResults mopac;
    LobeSlots lobeSlots;        // the stored lobe sets of the orbital multi-display windows
    TrajectoryData traj;
    MdTrajectory md;
    TStringList GaussianFchkText;  // the lines of the last formatted checkpoint file read
    TStringList GamessMDTrajText;  // the lines of the last GAMESS MD trajectory read
    // The position in CubeMOList of the orbital the cube orbital viewer last calculated for the
    // main view (the cross-section export reads it).
    int32_t CubeMOIndex = 0;
    LevelTable levels;  // the orbital level diagrams' energies
    NmrResults nmr;  // the GIAO shieldings and couplings of the NMR readers
    bool operator==(const ResultsState&) const = default;
};

struct ResultsContext {
    ModelContext model;
    ResultsState& results;

    GamessResults& gamess() { return results.gamess; }
    Log& log() { return model.log; }
};

// After a load that filled the density or potential grid: the viewer's menu item, or, while the
// viewer is open (one at a time), its item stays disabled and the viewer offers the new grids.
inline void OfferDensityGrids(ResultsContext& rc) {
    if (rc.model.session.ElDensElPotViewerOpen) {
        rc.model.menu.ElDensandElPot1.Enabled = false;
        if (rc.results.hooks.DensityGridsReplaced) rc.results.hooks.DensityGridsReplaced();
    } else {
        rc.model.menu.ElDensandElPot1.Enabled = true;
    }
}

}  // namespace vexel
