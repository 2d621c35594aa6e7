#pragma once
// The molecular surface of an MSMS run read back into the view, a vertex file loaded by hand
// (Tools > "Load MSMS vertex ( *.vert )"), and the electrostatic potential painted onto it.
#include "app/Workspace.h"
#include "results/MsmsSurface.h"

namespace vexel {

// "Vexel.vert" and "Vexel.face" of MsmsBase, scaled and shifted by SesScale and SesOffsetX ..
// SesOffsetZ. The surface changes only when both files were read whole; then the dotted and
// marbled models and the surface dialog are enabled. False (a Worksheet line says why)
// otherwise.
bool ParseMsmsOutput(Workspace& ws);

// Volume and area from "Vexel.out" of MsmsBase; a file without them is passed over.
void ParseMsmsLog(Workspace& ws);

// The menu command: a vertex file chosen by the user replaces the vertices (the faces stay),
// unscaled.
void LoadMSMSvert1Click(Workspace& ws);

// The viewer's "Map Electrostatic Potentials onto SES and Show" core: the potential grid on
// the vertices, with the Worksheet lines of the map.
void MapElPotOntoSES(Workspace& ws);

// The surface of the view as the readers see it, and its replacement.
SesSurface CurrentSesSurface(const ViewState& v);
void InstallSesVertices(ViewState& v, SesSurface&& s);
void InstallSesFaces(ViewState& v, SesSurface&& s);

}  // namespace vexel
