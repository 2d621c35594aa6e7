#pragma once
// One frame of the main view (Drawscene): clear, camera, rotation, the overlay layers, one
// display-model arm, the tail layers, flush. The caller has made the context current and set
// the projection (and, in the selection pass, the pick matrix and selection mode).
#include <cstddef>

#include "app/ViewState.h"

namespace vexel {

struct Molecule;
struct Workspace;
class GlPrimitives;
class OutlineFont;

// The pick square of a selection pass, used to leave out named objects that cannot be hit.
struct PickRegion {
    TRotmat Projection{};
    TRotmat ModelView{};
    int Width = 1, Height = 1;
    double X = 0, Y = 0;  // window coordinates, y down
    double Size = 10;
};

struct SceneContext {
    Workspace& ws;
    GlPrimitives& prim;
    OutlineFont& font;
    bool selectionPass = false;
    const PickRegion* pick = nullptr;
    // Pixels per model unit at unit eye distance (perspective) or at any depth (orthographic);
    // 0 keeps every object at the full tessellation.
    double pixelsPerUnit = 0;
    bool perspective = true;
};

void Drawscene(SceneContext& sc);

// Atoms and bonds whose every array the frame reads is long enough to draw them.
std::size_t DrawableAtoms(const Molecule& m);
std::size_t DrawableBonds(const Molecule& m);
// The atom index of a serial, or -1 when the serial names no drawable atom.
int AtomOfSerial(const Molecule& m, long serial);
// The twelve edges of an axis-aligned cube of half edge h about (x, y, z), as GL_LINES vertices.
void MarkerCubeEdges(double x, double y, double z, double h);

// The display-model arm of the frame, chosen by the display-model flags.
void DrawDisplayModel(SceneContext& sc);

// The sphere-and-cylinder models (ball and stick, CPK, stick), with the animation and scan
// frames and the fragment colourings (SphereCylinderModels.cpp).
void DrawSphereAndCylinderModel(SceneContext& sc);

// The stick model under the surfaces and isosurfaces: atoms in their element colours and bonds
// in the bond colour, at shininess 128, without the colourings, frames and lobes of the
// models above (SphereCylinderModels.cpp).
void DrawPlainSticks(SceneContext& sc);

// The wire family of the wire models and the trapezoidal quads (WireModels.cpp).
void DrawWireFamily(SceneContext& sc);
// The dragging lines the wire models draw in a selection pass while the view is dragged.
void DrawWireDraggingLines(SceneContext& sc);
// The stick model with a dotted or marbled molecular surface (SurfaceModels.cpp).
void DrawStickWithSurface(SceneContext& sc);

// The translucent cross-section slab, drawn over what the frame has drawn so far: depth-tested
// against it but writing no depth, so what lies behind the slab shows through it and what is
// drawn later is not hidden by it (SphereCylinderModels.cpp).
void DrawCrossSectionSlab(SceneContext& sc);

// The selection block: every atom (or bond) under its own name.
void DrawSelectionBlock(SceneContext& sc);

// Whether a sphere at a model point can touch the pick square (conservative).
bool MayHitPickRegion(const PickRegion& pick, double x, double y, double z, double radius);

}  // namespace vexel
