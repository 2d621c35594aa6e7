#pragma once
// The line forms of structure text that every reader produces and the atom reader takes apart.
#include <string>
#include <string_view>
#include <vector>

namespace vexel {

// The short atom line "%6s%5d%3s%16s%8.3f%8.3f%8.3f": "HETATM", the serial, the element symbol
// right-aligned in columns 12-14, 16 blanks, and x, y, z with three decimals.
std::string ShortAtomLine(int serial, std::string_view symbol, double x, double y, double z);

// "CONECT" and the serial of the atom, then the serial of each partner, each as "%5d".
std::string ConectLine(int serial, const std::vector<int>& partners);

// The first six columns, the record name with its trailing blanks ("ATOM  ", "TER   "); a
// shorter line is padded with blanks, so a bare "TER" gives "TER   ".
std::string RecordName(std::string_view line);

// The element of an atom record: columns 13-14, trimmed.
std::string RecordElement(std::string_view line);

}  // namespace vexel
