/*
 * Derives the arrow's length, tip and angles from the origin and components already in the record,
 * and writes those inputs with the printed total to the log, so the two functions can run in
 * either order.
 */
#include "results/DipoleMoment.h"

#include <cmath>
#include <string>

#include "platform/Text.h"

namespace vexel {

void CompleteDipoleArrow(DipoleMoment& d) {
    const double x = d.X, y = d.Y, z = d.Z;
    double r = std::sqrt(x * x + y * y + z * z);
    d.Length = r;
    d.EndX = x + d.OriginX;
    d.EndY = y + d.OriginY;
    d.EndZ = z + d.OriginZ;
    // Raised after Length is stored, so a zero dipole keeps length 0 and the division below stays
    // defined.
    if (r == 0) r = 0.0001;
    d.Theta = std::acos(z / r) * 180 / M_PI;
    double rxy = std::sqrt(x * x + y * y);
    if (rxy == 0) rxy = 0.0001;
    d.Phi = std::acos(x / rxy) * 180 / M_PI;
    // acos gives 0 to 180 and cannot tell the sides of the x axis apart: x = 1, y = -1 yields 45,
    // turned into -45 here.
    if (y < 0) d.Phi = -d.Phi;
}

void LogDipoleMoment(Log& log, const DipoleMoment& d, const char* title) {
    log.Add(title);
    log.Add(" Point (in Angstrom)");
    log.Add(" X : " + FloatToStr(d.OriginX));
    log.Add(" Y : " + FloatToStr(d.OriginY));
    log.Add(" Z : " + FloatToStr(d.OriginZ));
    log.Add(std::string(32, '-'));
    log.Add("dX : " + FloatToStr(d.X));
    log.Add("dY : " + FloatToStr(d.Y));
    log.Add("dZ : " + FloatToStr(d.Z));
    log.Add("Total : " + FloatToStr(d.Total) + " Debye");
}

}  // namespace vexel
