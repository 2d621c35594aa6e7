#pragma once
// The points of an IRC path read from a Firefly or GAMESS (US) IRC data file: the file's
// lines and packet form as the loader found them, and per point the geometry, energy and
// gradient with every bond of the model measured, made when the IRC Data Viewer opens.
#include <array>
#include <vector>

#include "platform/StringList.h"

namespace vexel {

struct IrcData {
    TStringList IrcDataLines;
    bool IrcInfoPacketFormat = true;  // "BEGIN IRC INFORMATION PACKET"; false: "IRC DATA PACKET FOR STEP"
    int IrcPointCount = 0;            // complete packets from the first marker on
    int IrcFirstMarker = 0;           // the line of the first packet's marker
    int IrcAtomCount = 0;             // atoms per packet, as the first packet shows them
    bool IrcFromFchk = false;         // the path came from a Gaussian formatted checkpoint file
    bool IrcDataReady = false;        // the per-point arrays below belong to the loaded file
    std::vector<std::vector<double>> IrcX, IrcY, IrcZ;     // [point][atom], Angstrom
    std::vector<double> IrcEnergy, IrcGradient;            // [point]
    std::vector<double> IrcReactionCoord;                  // [point] in file order (checkpoint paths)
    TStringList IrcCrossRef;   // line i: 1-based row of the file's point i
    int IrcCurrentPoint = 0;   // 0-based row the viewer shows
    std::vector<std::vector<double>> IrcBondLength;        // [point][bond]
    std::vector<std::array<std::vector<double>, 2>> IrcBondAngles;  // [point][theta, phi][bond], degrees
    bool operator==(const IrcData&) const = default;
};

}  // namespace vexel
