/*
 * Builds and takes apart fixed-column structure text, where a field is known by its position
 * alone.
 */
#include "model/StructureText.h"

#include <charconv>

#include "model/RecordView.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

std::string ShortAtomLine(int serial, std::string_view symbol, double x, double y, double z) {
    // Widths are minimums: a longer symbol, or a coordinate such as -1000.000 with nine
    // characters, pushes every later column right.
    return Format("%6s%5d%3s%16s%8.3f%8.3f%8.3f", "HETATM", serial, symbol, "", x, y, z);
}

namespace {
// "%5d": right-aligned in five characters, wider when the number needs it.
void AppendWidth5(std::string& out, int value) {
    char digits[16];
    const auto res = std::to_chars(digits, digits + sizeof digits, value);
    const size_t len = static_cast<size_t>(res.ptr - digits);
    // Serial 42 gets three blanks; 123456 gets none and shifts the fields after it.
    if (len < 5) out.append(5 - len, ' ');
    out.append(digits, len);
}
}  // namespace

std::string ConectLine(int serial, const std::vector<int>& partners) {
    std::string line;
    line.reserve(11 + 5 * partners.size());
    line = "CONECT";
    AppendWidth5(line, serial);
    for (int p : partners) AppendWidth5(line, p);
    return line;
}

std::string RecordName(std::string_view line) { return std::string(RecordName6(line).View()); }

// ShortAtomLine puts a one-letter symbol in column 14, so " C" is trimmed to "C".
std::string RecordElement(std::string_view line) { return Trim(Copy(line, 13, 2)); }

}  // namespace vexel
