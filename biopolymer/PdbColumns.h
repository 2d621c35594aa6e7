#pragma once
// The fixed columns of PDB records as the file tools read and rewrite them. Columns are 1-based;
// a field that reaches past the end of a line yields the characters that exist.
#include <string>
#include <string_view>

namespace vexel {

// The longest tail a rewrite keeps from some column on: columns c to c + 119.
inline constexpr int kPdbTailLength = 120;
// The largest serial a five-column field can show.
inline constexpr int kMaxPdbSerial = 99999;

// The record name, columns 1-6, padded with blanks when the line is shorter (a bare "TER" is
// "TER   ").
std::string PdbRecordName(std::string_view line);
// Whether the record name is the given six characters ("ATOM  ", "TER   ").
bool IsPdbRecord(std::string_view line, std::string_view name6);
bool IsAtomOrHetatm(std::string_view line);

// Columns first to first + count - 1, clamped to the line.
std::string_view PdbField(std::string_view line, int first, int count);
// The tail from a column on, at most kPdbTailLength characters.
std::string_view PdbTail(std::string_view line, int first);

// Coordinate fields: x columns 31-38, y 39-46, z 47-54.
inline constexpr int kPdbXColumn = 31;
// The number in an 8-column coordinate field after trimming blanks; throws EConvertError when
// it is not one.
double PdbCoordinate(std::string_view line, int firstColumn);
// x, y and z written "%8.3f%8.3f%8.3f".
std::string PdbCoordinateColumns(double x, double y, double z);
// Whether a coordinate keeps its eight columns in "%8.3f" (-999.999 to 9999.999 after rounding).
bool FitsPdbCoordinate(double v);

}  // namespace vexel
