#pragma once
// The pictures of the information windows, drawn at run time: small molecule drawings and a
// sketch of the program's window on a desktop.
#include <QImage>
#include <QSize>

namespace vexel {

enum class MoleculeSketch { Benzene, Water, Methane, Chain, Orbital };

// A shaded ball-and-stick drawing (or orbital lobes) on white.
QImage DrawMoleculeSketch(MoleculeSketch kind, QSize size);

// The program's main window with a molecule in its view on a desktop: the macOS look (menu bar
// at the top) or the Ubuntu look (launcher bar at the left).
QImage DrawDesktopSketch(bool mac, QSize size);

}  // namespace vexel
