/*
 * Decides from line lengths and the atom count whether a text has the orbital cube layout, words
 * the reason for a refusal, and reads the orbital numbers that follow the atoms.
 * ReadOrbitalCubeHeader runs the recognition first, asks for the mismatch sentence only after a
 * refusal, and reads the index once the header and atoms have parsed. The recognition and the
 * sentence apply the same tests separately, so a change to one must be made in both. Nothing is
 * kept between calls.
 */
#include "results/GaussianCubeLayout.h"

#include <cstdint>

#include "platform/Text.h"
#include "results/MarkerScan.h"

namespace vexel {

namespace {

// The widths follow from the columns: 5 for the count plus three fields of 12 make 41, and one
// more five-column field makes 46. An atom line has 5 + 12 + 3 * 12 = 53.
constexpr size_t kCountLineLength = 41, kCountLineWithFifthField = 46;
constexpr size_t kAxisLineLength = 41;
constexpr size_t kAtomLineLength = 53;

size_t TrimmedRightLength(std::string_view l) {
    size_t e = l.size();
    while (e > 0 && (l[e - 1] == ' ' || l[e - 1] == '\t')) --e;
    return e;
}

}  // namespace

CubeShape RecogniseOrbitalCube(const TextLines& lines, bool testCountLine) {
    // Seven lines make every fixed index used below, up to lines[6], valid.
    if (lines.Count() < 7) return CubeShape::TooShort;
    const size_t count = lines[kCubeCountLine].size();
    if (testCountLine && count != kCountLineLength && count != kCountLineWithFifthField) return CubeShape::NotCube;
    for (int a = 3; a <= 5; ++a)
        if (lines[a].size() != kAxisLineLength) return CubeShape::NotCube;
    if (lines[6].size() != kAtomLineLength) return CubeShape::NotCube;
    int n = 0;
    if (!TryStrToInt(Field(lines[kCubeCountLine], 1, 5), n)) return CubeShape::NotCube;
    // Five columns hold at most four digits after a minus sign, so this negation cannot overflow.
    if (n < 0) n = -n;
    // The atom lines and the line after them.
    if (n > lines.Count() - 7) return CubeShape::CutShort;
    // The atoms fill lines[6] to lines[5 + n], so with 3 atoms this looks at lines[9], the tenth
    // line. The check above guarantees that it exists.
    if (lines[6 + n].substr(0, 5).find('.') != std::string_view::npos) return CubeShape::NoIndexLine;
    return CubeShape::OrbitalCube;
}

// The line after the atoms is tested before any length, so a density cube with other column widths
// is still reported as lacking its index line.
std::string OrbitalCubeMismatch(const TextLines& lines, bool testCountLine) {
    if (lines.Count() < 7) return "The file has fewer than seven lines.";
    const auto length = [&lines](int i, const char* expected, const char* holds) {
        return "Line " + IntToStr(i + 1) + " is " + IntToStr(static_cast<int64_t>(lines[i].size())) +
               " characters long where the orbital cube layout has " + expected + " (" + holds + ").";
    };
    // The atom count from its columns, or else as the line's first number (writers of other
    // widths), to find where the index line would stand.
    int n = 0;
    const std::string_view countLine = lines[kCubeCountLine];
    const size_t from = countLine.find_first_not_of(' ');
    // When the number runs to the end of the line, find gives npos and substr stops at the line's
    // end.
    const std::string firstNumber =
        from == std::string_view::npos ? std::string() : std::string(countLine.substr(from, countLine.find(' ', from) - from));
    if (TryStrToInt(Field(countLine, 1, 5), n) || TryStrToInt(firstNumber, n)) {
        // INT32_MIN has no positive counterpart in an int, so it counts as 0.
        if (n < 0) n = n == INT32_MIN ? 0 : -n;  // the first number may be of any width
        if (n <= lines.Count() - 7 && lines[6 + n].substr(0, 5).find('.') != std::string_view::npos)
            return "Line " + IntToStr(7 + int64_t{n}) + ", after the " + IntToStr(n) +
                   " atom lines, holds grid values where an orbital cube has its orbital index line (the orbital "
                   "count and the orbital numbers).";
    }
    const size_t count = lines[kCubeCountLine].size();
    if (testCountLine && count != kCountLineLength && count != kCountLineWithFifthField)
        return length(kCubeCountLine, "41 or 46", "the atom count and the grid origin");
    for (int a = 3; a <= 5; ++a)
        if (lines[a].size() != kAxisLineLength) return length(a, "41", "a point count and an axis");
    if (lines[6].size() != kAtomLineLength) return length(6, "53", "the first atom");
    if (!TryStrToInt(Field(lines[kCubeCountLine], 1, 5), n))
        return "Line 3 does not begin with the atom count in columns 1-5.";
    // A file cut short in its atom lines also ends here, so an empty text alone does not prove an
    // orbital cube.
    return {};
}

CubeShape ReadCubeOrbitalIndex(const TextLines& lines, int first, std::vector<int>& orbitals, int& indexLines,
                               std::string& problem) {
    const auto lineNo = [](int i) { return IntToStr(int64_t{i} + 1); };
    if (first < 0 || first >= lines.Count()) {
        problem = "The cube file ends before its orbital index line.";
        return CubeShape::CutShort;
    }
    int c = 0;
    if (!TryStrToInt(Field(lines[first], 1, kCubeIndexFieldWidth), c)) {
        problem = "Line " + lineNo(first) + " of the cube file does not begin with the orbital count.";
        return CubeShape::NotCube;
    }
    if (c < 1) {
        problem = "Line " + lineNo(first) + " of the cube file declares " + IntToStr(c) + " orbitals.";
        return CubeShape::NotCube;
    }
    const int64_t fields = int64_t{c} + 1;
    // Rounds up: 12 orbitals make 13 fields, and (13 + 9) / 10 gives 2 lines.
    const int64_t needLines = (fields + kCubeIndexFieldsPerLine - 1) / kCubeIndexFieldsPerLine;
    // Checked before the reserve, so a large declared count cannot ask for more room than the
    // file's lines justify.
    if (needLines > lines.Count() - first) {
        problem = "The cube file ends inside its orbital index lines.";
        return CubeShape::CutShort;
    }
    std::vector<int> numbers;
    numbers.reserve(static_cast<size_t>(c));
    int64_t taken = 0;
    for (int t = 0; t < needLines; ++t) {
        const int i = first + t;
        const std::string_view l = lines[i];
        const int64_t k = fields - taken < kCubeIndexFieldsPerLine ? fields - taken : kCubeIndexFieldsPerLine;
        // Exactly k fields: the last one ends inside field k, nothing but blanks after it.
        const size_t used = TrimmedRightLength(l);
        // For the 3 fields left on the second line of 12 orbitals, the text must end in columns 11
        // to 15.
        if (used <= static_cast<size_t>((k - 1) * kCubeIndexFieldWidth) ||
            used > static_cast<size_t>(k * kCubeIndexFieldWidth)) {
            problem = "The orbital index line " + lineNo(i) + " does not hold the " + IntToStr(k) +
                      " fields that the count of " + IntToStr(c) + " orbitals asks for.";
            return CubeShape::NotCube;
        }
        for (int64_t f = 0; f < k; ++f) {
            const int at = static_cast<int>(f * kCubeIndexFieldWidth);
            int v = 0;
            if (!TryStrToInt(Field(l, at + 1, at + kCubeIndexFieldWidth), v)) {
                problem = "Field " + IntToStr(f + 1) + " of the orbital index line " + lineNo(i) +
                          " is not a whole number.";
                return CubeShape::NotCube;
            }
            if (taken + f > 0) numbers.push_back(v);  // the first field of all is the count
        }
        taken += k;
    }
    // Handed over only after every field has parsed, which keeps the caller's values intact on
    // each failure return.
    orbitals = std::move(numbers);
    indexLines = static_cast<int>(needLines);
    return CubeShape::OrbitalCube;
}

}  // namespace vexel
