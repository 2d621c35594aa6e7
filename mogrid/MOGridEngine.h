#pragma once
// The MO grid engine: one orbital of the loaded set computed on a cubic grid around the molecule
// from octant tables of the basis functions, and turned into the lobe set the main view draws.
// One instance serves one viewer (the GAMESS viewer and the $VEC viewer each hold their own, in
// the Workspace); the few differences between the two are its configuration. Everything a run
// needs (grid parameters, frame, tables, grid) is a value of that run.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/Molecule.h"
#include "model/SessionState.h"
#include "platform/Log.h"
#include "results/CubeGrid.h"
#include "results/IsoSurface.h"
#include "results/OrbitalSet.h"
#include "settings/MenuState.h"
#include "mogrid/BasisFamilies.h"
#include "mogrid/MOGridFrame.h"
#include "mogrid/ValenceDensity.h"

namespace vexel {

struct EngineConfig {
    // BasisSet keywords (compared whole, case-sensitively) and the family each one names.
    std::vector<std::pair<std::string, BasisFamily>> keywords;
    // Semi-empirical rows of a MOPAC set are position - MopacFirstMO, all others position - 1.
    bool mopacFirstRowRule = true;
    // The tag of a density this engine publishes, and the title of its $CUBE file.
    CubeGrid::DensitySource densitySource = CubeGrid::DensitySource::FirstEngine;
    std::string cubeTitle;
    // Trace lines of a run (may be empty: the GAMESS viewer writes none): tableLog once per
    // element whose tables were built, before any atom is stamped; atomLog per stamped hydrogen
    // or helium atom.
    std::function<void(Log&, BasisFamily, int element, const GridParams&)> tableLog;
    std::function<void(Log&, BasisFamily, int32_t atom, const GridParams&)> atomLog;
    // The main-menu item that opens the viewer and the flag that says it is open.
    MenuItemState MenuState::*menuItem = nullptr;
    bool SessionState::*openFlag = nullptr;
    // This engine's mark in SessionState::MOLobesSource.
    int lobesSource = 1;
    // The most segments the mesh of one lobe may hold; a larger mesh is not built.
    size_t maxMeshSegments = kMaxMeshSegments;
};
EngineConfig GamessEngineConfig();  // "GAMESS Molecular Orbital Viewer"
EngineConfig VecEngineConfig();     // "$VEC/Molecular Orbital Viewer"

// What an orbital run reads of the viewer's controls.
struct OrbitalRunRequest {
    std::string pointsPerAngstrom = "8";  // ComboBox1 "Grid Points per Angstrom"
    std::string gridLimit = "2";          // ComboBox2 "Grid Limit"
    std::string isoValue = "0.03";        // Edit2 "Isosurface Value"
    std::string thickness = "0.012";      // Edit3 "Surface Thickness"
    int32_t orbital = 1;                  // ScrollBar1 "Molecular Orbital #"
    int32_t meshCriterion = 25;           // ScrollBar4 "Mesh Criterion"
    // CheckBox3 "Mesh surface", read after the node scan; empty reads as unchecked.
    std::function<bool()> meshSurface;
};

struct OrbitalRunOutcome {
    bool done = false;            // the lobe set holds this orbital
    std::string message;          // why the run was refused (for a message box); empty when done
    bool densityButtons = false;  // "Calculate Electron Density ..." and "Save ..." may be enabled
};

// The grid of the last run, for the density run and for tests.
struct MOGridRun {
    GridParams params;
    MOGridFrame frame;
    std::vector<double> MOGrid;  // NodeCount values, x outermost
    int32_t AOCounter = 0;       // columns consumed
    int32_t row = -1;            // the MOCoef row stamped
};

// The memory an orbital run holds at once: its grid and, per element present (each counted
// once), one table of GPPA^3 doubles for each of the element's columns.
struct RunMemory {
    uint64_t tables = 0;
    long double tableBytes = 0;  // one table
    long double gridBytes = 0;
    long double Total() const { return gridBytes + static_cast<long double>(tables) * tableBytes; }
};
RunMemory EstimateRunMemory(BasisFamily family, const std::vector<int>& elements, int32_t gppa, int64_t gridNodes);

class MOGridEngine {
public:
    explicit MOGridEngine(EngineConfig config);

    const EngineConfig& Config() const { return config_; }

    // The family of a BasisSet keyword under this engine (None: not one of its keywords).
    BasisFamily FamilyOf(const std::string& basisSet) const;

    // "Calculate MO Lobe and Show". Every input is checked before anything is built; a refused
    // run changes nothing and says why in message. pump is called once per x slab of the node
    // scan (may be empty); SessionState::MOEngineRunning is set for the whole run.
    OrbitalRunOutcome RunOrbital(const OrbitalRunRequest& request, const OrbitalSet& set, const Molecule& mol,
                                 SessionState& lobes, Log& log, const std::function<void()>& pump);

    // "Mesh surface" checked after a run without the mesh: builds the mesh of the dots this
    // engine put in the lobe set, with that run's spacing and the given criterion. False when
    // the dots are not this engine's or the mesh would be too large (a Worksheet line says so).
    bool MeshCurrentDots(SessionState& lobes, int32_t meshCriterion, Log& log);

    const MOGridRun& LastRun() const { return run_; }

    // "Calculate Electron Density with Semiempirical MO": the valence density of the occupied
    // orbitals on a grid of the boxes' values, published as the display density (ValenceDensity.cpp).
    // A refused run changes nothing and says why in message.
    DensityRunOutcome RunDensity(const DensityRunRequest& request, const OrbitalSet& set, const Molecule& mol,
                                 CubeGrid& cube, MenuState& menu, SessionState& session, Log& log);
    // The density of the last density run (not Ready() before the first).
    const EngineDensity& Density() const { return density_; }
    // Whether that density was summed from this set on these atoms (what "Save ..." may write).
    bool DensityOf(const OrbitalSet& set, const Molecule& mol) const { return DensityOfSet(density_, set, mol); }

private:
    EngineConfig config_;
    MOGridRun run_;
    EngineDensity density_;
};

}  // namespace vexel
