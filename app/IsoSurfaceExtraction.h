#pragma once
// The "ElDens & ElPot Viewer"'s "Calculate Isosurface and Show": the density or potential grid
// turned into the points of a thin shell above the chosen value and, on request, the mesh
// that joins close points. The main view draws what this leaves in MainWindowGlobals.
#include <string>

#include "app/Workspace.h"

namespace vexel {

// The viewer's controls the extraction reads.
struct IsoSurfaceRequest {
    std::string Edit1;        // "Absolute Value": the isosurface value v
    std::string Edit2;        // "Surface Thickness": t, so the shell is v < value < v + t
    bool CheckBox1 = true;    // "Mesh surface"
};

// The density shell of DisplayDensityGrid, placed by the frame of whoever filled the grid
// last. Texts that are not numbers, or a grid that does not lie on the frame it is read in,
// change nothing (a Worksheet line says why). False then.
bool ExtractIsoDens(Workspace& ws, const IsoSurfaceRequest& request);
// The positive (v < value < u) and negative (-u < value < -v) shells of ElPotGrid.
bool ExtractIsoPot(Workspace& ws, const IsoSurfaceRequest& request);

// The viewer's button in full: the extraction of the selected kind, the stick-with-surface
// model and, when the extraction ran, the flag that shows it (density: ShowElDens, else
// ShowElPot).
bool CalculateIsosurfaceAndShow(Workspace& ws, const IsoSurfaceRequest& request, bool density);

}  // namespace vexel
