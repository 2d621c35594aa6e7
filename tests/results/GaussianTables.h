#pragma once
// A geometry table in the layout a Gaussian log prints it: the heading ("Input orientation:",
// "Standard orientation:", ...), the column heads between dashes, a row per atom, the closing
// dashes (left out to show a table cut short).
#include <string>
#include <vector>

#include "platform/Format.h"

namespace vexel::test {

struct GaussianAtom {
    int Number;
    double X, Y, Z;
};

inline std::string GaussianGeometryTable(const char* header, const std::vector<GaussianAtom>& atoms,
                                         bool gaussian94 = false, bool closed = true) {
    const char* const dashes = " ---------------------------------------------------------------------\n";
    std::string t = std::string("                          ") + header + "\n";
    t += dashes;
    t += " Center     Atomic      Atomic             Coordinates (Angstroms)\n";
    t += " Number     Number       Type             X           Y           Z\n";
    t += dashes;
    for (size_t i = 0; i < atoms.size(); ++i) {
        const GaussianAtom& a = atoms[i];
        const int center = static_cast<int>(i) + 1;
        t += gaussian94 ? Format("%5d%11d%7s%12.6f%12.6f%12.6f\n", center, a.Number, "", a.X, a.Y, a.Z)
                        : Format("%7d%11d%12d%16.6f%12.6f%12.6f\n", center, a.Number, 0, a.X, a.Y, a.Z);
    }
    if (closed) t += dashes;
    return t;
}

}  // namespace vexel::test
