/*
 * Builds coordinate files as text, so that a test states atoms and partners instead of counting
 * columns. The line builders feed the file builders, which put the atom count in front, and the
 * finished text goes to a temporary file whose path is set in the world before the loader under
 * test runs. Text can also be cut into lines from memory or from disk for comparison.
 */
#pragma once
// Lines of ".cc1"/".cc2" and ".vcc" files for the tests of their readers and writers, and a
// world that loads them.
#include <string>
#include <utility>
#include <vector>

#include "model/CartesianCoordinateFiles.h"
#include "model/VccFiles.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "tests/model/PdbRoadFixture.h"

namespace vexel::test {

// The widths are minimums: 3 + 5 + 3 * 12 + 5 = 49 columns come before the partners, which take 5
// each. A wider value pushes everything after it to the right.
inline std::string CcLine(const std::string& symbol, int serial, double x, double y, double z, int code,
                          const std::vector<int>& partners = {}) {
    std::string line = Format("%3s%5d%12.6f%12.6f%12.6f%5d", symbol, serial, x, y, z, code);
    for (int p : partners) line += Format("%5d", p);
    return line;
}

// There is no code column here: 3 + 7 + 3 * 17 = 61 columns come before the partners, which take 7
// each.
inline std::string VccLine(const std::string& symbol, int serial, double x, double y, double z,
                           const std::vector<int>& partners = {}) {
    std::string line = Format("%3s%7d%17.10f%17.10f%17.10f", symbol, serial, x, y, z);
    for (int p : partners) line += Format("%7d", p);
    return line;
}

// A count line and the atom lines of a ".cc1"/".cc2" file.
inline std::string CcFile(const std::vector<std::string>& atomLines) {
    return Lines([&] {
        // The count is taken from the lines given, so a test of a wrong count must build its text
        // by hand.
        std::vector<std::string> all{Format("%3d", static_cast<int>(atomLines.size()))};
        all.insert(all.end(), atomLines.begin(), atomLines.end());
        return all;
    }());
}

inline std::string VccFile(const std::vector<std::string>& atomLines, const std::string& header = "model.vcc") {
    std::vector<std::string> all{"Vexel Cartesian Coordinate : " + header,
                                 IntToStr(static_cast<int64_t>(atomLines.size()))};
    all.insert(all.end(), atomLines.begin(), atomLines.end());
    return Lines(all);
}

// Water with O first, six decimals that the structure text rounds away.
inline std::vector<std::string> CcWater() {
    return {CcLine("O", 1, 0.000001, 0.123456, -0.5, 82, {2, 3}), CcLine("H", 2, 0.957001, 0.0, 0.0, 11, {1}),
            CcLine("H", 3, -0.239987, 0.926627, 0.0, 11, {1})};
}

// Ten decimals tell exact reading from rounding: a six-decimal line would hold 0.1234567891 as
// 0.123457.
inline std::vector<std::string> VccWater() {
    return {VccLine("O", 1, 0.0000000001, 0.1234567891, -0.5, {2, 3}), VccLine("H", 2, 0.9570000001, 0.0, 0.0, {1}),
            VccLine("H", 3, -0.2399876543, 0.9266271234, 0.0, {1})};
}

// The loader receives no file name as an argument, so the path must be in the model before the
// call.
inline void LoadFileOfKind(ModelWorld& w, const std::string& name, const std::string& text,
                           void (*load)(ModelContext&)) {
    w.mol.CurrentFileName = WriteTempFile(name, text);
    ModelContext ctx = w.Context();
    load(ctx);
}

inline void LoadCc(ModelWorld& w, const std::string& text, const std::string& name = "model.cc2") {
    LoadFileOfKind(w, name, text, LoadCC12);
}

inline void LoadVcc(ModelWorld& w, const std::string& text, const std::string& name = "model.vcc") {
    LoadFileOfKind(w, name, text, LoadVCC);
}

inline TStringList Split(const std::string& text) {
    TStringList list;
    list.SetText(text);
    return list;
}

inline TStringList ReadLines(const std::string& path) {
    TStringList list;
    list.LoadFromFile(path);
    return list;
}

}  // namespace vexel::test
