/*
 * Reads and writes the fixed columns of PDB lines, with PdbField doing the clamping for the tail
 * and coordinate readers. The views it returns point into the caller's line, which must outlive
 * them.
 */
#include "biopolymer/PdbColumns.h"

#include <cmath>

#include "model/RecordView.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

std::string_view PdbField(std::string_view line, int first, int count) {
    // A column below 1 moves to 1 without shortening the count: -1 with 4 yields columns 1 to 4.
    if (first < 1) first = 1;
    const size_t start = static_cast<size_t>(first - 1);
    // substr throws when the start lies beyond the end, so such a field is answered as empty
    // first.
    if (count <= 0 || start >= line.size()) return {};
    return line.substr(start, static_cast<size_t>(count));
}

std::string_view PdbTail(std::string_view line, int first) { return PdbField(line, first, kPdbTailLength); }

std::string PdbRecordName(std::string_view line) { return std::string(RecordName6(line).View()); }

bool IsPdbRecord(std::string_view line, std::string_view name6) { return RecordIs(line, name6); }

bool IsAtomOrHetatm(std::string_view line) { return IsPdbRecord(line, "ATOM  ") || IsPdbRecord(line, "HETATM"); }

double PdbCoordinate(std::string_view line, int firstColumn) {
    return StrToFloat(Trim(PdbField(line, firstColumn, 8)));
}

std::string PdbCoordinateColumns(double x, double y, double z) { return Format("%8.3f%8.3f%8.3f", x, y, z); }

bool FitsPdbCoordinate(double v) { return std::isfinite(v) && Format("%8.3f", v).size() == 8; }

}  // namespace vexel
