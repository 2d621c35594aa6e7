#pragma once
// The dipole moment of the last output read, and the arrow the main view draws for it. The
// GAMESS, Gaussian and MOPAC readers read the components their own way and share the arrow.
#include "platform/Log.h"

namespace vexel {

struct DipoleMoment {
    double OriginX = 0, OriginY = 0, OriginZ = 0;  // Angstrom
    double X = 0, Y = 0, Z = 0, Total = 0;         // Debye as printed
    double Length = 0;
    double EndX = 0, EndY = 0, EndZ = 0;
    double Theta = 0, Phi = 0;                     // degrees
    bool operator==(const DipoleMoment&) const = default;
};

// The arrow of the origin and the components: its length (computed, not the printed total),
// its tip, the angle from the z axis and the azimuth (negative for y < 0). A zero length or a
// zero projection on the xy plane counts as 0.0001, so a zero dipole gives 90 and 90.
void CompleteDipoleArrow(DipoleMoment& d);

// The Worksheet block of the GAMESS and MOPAC readers: the title, the origin, a rule, the
// components and the total in Debye, each number without a format.
void LogDipoleMoment(Log& log, const DipoleMoment& d, const char* title);

}  // namespace vexel
