#pragma once
// The lobes of one orbital of the loaded cube: the grid points in the thin shell f < v < f + t
// become the positive phase, those in -(f + t) < v < -f the negative one (a point in both shells
// is positive only), in scan order (x index outermost, z innermost); on request the points of
// one phase whose squared distance lies strictly between 0.0289 (0.17 Angstrom squared) and c
// squared are joined by mesh segments. The result replaces the main view's current lobe set
// and, for a slot number 1 to 20, that stored lobe set as well.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "model/SessionState.h"
#include "results/CubeGrid.h"
#include "results/IsoSurface.h"
#include "results/LobeSlots.h"

namespace vexel {

// The cube orbital viewer's mark in SessionState::MOLobesSource.
inline constexpr int kCubeLobesSource = 3;

// The lower bound of a mesh segment's squared length, Angstrom squared.
inline constexpr double kCubeMeshMinSquared = 0.0289;

inline constexpr const char* kCubeMeshTooFewBox =
    "Mesh lines are NOT sufficient for mesh surface representation.\r\n*** Increase Mesh Criterion value. ***";
inline constexpr const char* kCubeNoOrbitalBox = "Choose a MO # from the list first.";
inline constexpr const char* kCubeGridGoneBox = "No cube orbital is loaded.";
inline constexpr const char* kCubeGridChangedBox =
    "The cube orbitals were replaced during the calculation: the lobes were not changed.";

// What one run reads, all taken before the scan starts.
struct CubeLobeRequest {
    double IsoValue = 0;       // f
    double Thickness = 0;      // t
    double MeshCriterion = 0;  // c, Angstrom; only its square is used
    int Orbital = -1;          // position in CubeMOList
    int32_t LobeSlotIndex = 0; // 0: no stored set; 1 to 20: LobeSlot of that number too
};

// The request from the texts of the isosurface value, thickness and mesh criterion boxes, the
// list's item index and the slot number. A text that is not a number throws EConvertError
// before anything is changed.
CubeLobeRequest ReadCubeLobeRequest(const std::string& isoValue, const std::string& thickness,
                                    const std::string& meshCriterion, int orbital, int32_t slot);

// Calls pump when at least interval has passed since the last call (or since the start), so a
// long scan lets the window system run without paying for it at every grid point.
class PumpPacer {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    PumpPacer(std::function<void()> pump, std::chrono::milliseconds interval, Clock clock = {});
    // True when it pumped.
    bool Tick();

private:
    std::function<void()> pump_;
    std::chrono::milliseconds interval_;
    Clock clock_;
    std::chrono::steady_clock::time_point last_;
};

inline constexpr std::chrono::milliseconds kCubeScanPumpInterval{50};

enum class CubeLobeOutcome {
    Done,         // the lobes were replaced
    NoOrbital,    // no orbital position in CubeMOList: nothing changed
    NoGrid,       // no orbital grid to read: nothing changed
    GridChanged,  // a load replaced the grid while the scan let messages run: nothing changed
};

struct CubeLobeResult {
    CubeLobeOutcome Outcome = CubeLobeOutcome::Done;
    bool MeshBuilt = false;
    bool MeshRefused = false;  // the mesh would exceed kMaxMeshSegments: the last mesh stays
    // The message box the caller shows (empty: none): the refusal, the mesh refusal or the
    // warning of too few mesh segments.
    std::string Message;
};

// What the run reads from its window while it runs: the "Mesh surface" box after the scan,
// and the pump of the window system (may be empty).
struct CubeLobeHooks {
    std::function<bool()> MeshWanted;
    std::function<void()> Pump;
    PumpPacer::Clock Clock;  // empty: the steady clock
    size_t MaxMeshSegments = kMaxMeshSegments;  // per phase; beyond it the mesh is refused
};

// TForm31.ExtractCubeMOGrid4IsoSurface over a plain request. Sets MOLobesReady (and, when a
// mesh was built, ShowMOMesh) on every run that gets past the request; never repaints.
CubeLobeResult ExtractCubeMOGrid4IsoSurface(const CubeGrid& cube, const CubeLobeRequest& request,
                                            const CubeLobeHooks& hooks, SessionState& session, LobeSlots& slots);

}  // namespace vexel
