/*
 * Locates entries of a formatted checkpoint file by words in their heading lines, then cuts the
 * fixed-width arrays below them into numbers. A caller finds a heading first and passes the index
 * of the line after it to a reader. Line indices count from 0 throughout, while the problem texts
 * count from 1. Readers clear their output first and append as they go, so after a failure it can
 * hold the values before the bad field.
 */
#include "results/FchkCutter.h"

#include <cstdint>

#include "platform/Text.h"
#include "results/FixedFloat.h"
#include "results/MarkerScan.h"

namespace vexel {

namespace {

// The words may stand anywhere in the line and in any order; an empty list matches every line.
bool HasWords(const std::string& line, std::initializer_list<std::string_view> words) {
    for (std::string_view w : words)
        if (!ContainsNoCase(line, w)) return false;
    return true;
}

std::string_view Columns(const std::string& line, size_t first, size_t width) {
    // substr throws for a start past the end, so a short line gives an empty field instead.
    if (first >= line.size()) return {};
    return std::string_view(line).substr(first, width);
}

std::string LineProblem(int line, const char* what) {
    return "Line " + IntToStr(int64_t{line} + 1) + " of the checkpoint file " + what + ".";
}

bool RealFields(const std::string& line, int lineIndex, int fields, std::vector<double>& out, std::string& problem) {
    for (int f = 0; f < fields; ++f) {
        double v = 0;
        if (!FieldToFloat(Columns(line, static_cast<size_t>(16 * f), 16), v)) {
            problem = LineProblem(lineIndex, "holds a value that is not a number");
            return false;
        }
        out.push_back(v);
    }
    return true;
}

}  // namespace

int FindFchkEntry(const TStringList& lines, std::initializer_list<std::string_view> words, int from, char type) {
    for (int i = from < 0 ? 0 : from; i < lines.Count(); ++i) {
        const std::string& l = lines[i];
        if (!HasWords(l, words)) continue;
        // The type letter stands in column 44, index 43; shorter lines cannot match, and type 0
        // skips the test.
        if (type != 0 && (l.size() < 44 || l[43] != type)) continue;
        return i;
    }
    return -1;
}

// Searching from the end finds the latest entry when a heading occurs more than once.
int FindLastFchkEntry(const TStringList& lines, std::initializer_list<std::string_view> words) {
    for (int i = lines.Count() - 1; i >= 0; --i)
        if (HasWords(lines[i], words)) return i;
    return -1;
}

bool FchkColumnInt(const std::string& line, int first, int last, int& value) {
    return TryStrToInt(Field(line, first, last), value);
}

bool ReadFchkIntegers(const TStringList& lines, int first, int count, FchkIntFields fields, std::vector<int>& out,
                      std::string& problem) {
    out.clear();
    // A negative count fails without setting problem, so the caller cannot count on a text.
    if (count < 0) return false;
    // A count the file cannot hold is refused before anything is sized for it.
    if (int64_t{count} > (int64_t{lines.Count()} - first) * 6) {
        problem = "The checkpoint file ends inside an integer array.";
        return false;
    }
    out.reserve(static_cast<size_t>(count));
    const size_t skip = fields == FchkIntFields::LastTen ? 2 : 0;
    for (int k = 0; k < count; ++k) {
        const int li = first + k / 6;
        if (li < 0 || li >= lines.Count()) {
            problem = "The checkpoint file ends inside an integer array.";
            return false;
        }
        int v = 0;
        // Six fields of 12 columns a line: k = 8 is the third field of the second line, index 24
        // on; LastTen skips its first two columns and starts at 26.
        if (!TryStrToInt(Trim(Columns(lines[li], static_cast<size_t>(12 * (k % 6)) + skip, 12 - skip)), v)) {
            problem = LineProblem(li, "holds a value that is not an integer");
            return false;
        }
        out.push_back(v);
    }
    return true;
}

bool ReadFchkBlock(const TStringList& lines, int first, int end, std::vector<double>& out, std::string& problem) {
    out.clear();
    // A bad range fails without a problem text; an empty one succeeds with no values.
    if (first < 0 || end > lines.Count() || end < first) return false;
    if (end > first) out.reserve(static_cast<size_t>(end - first) * 5);
    for (int i = first; i < end; ++i) {
        const std::string& l = lines[i];
        int fields = 5;
        // No count is given, so the last line's length tells its fields: 48 characters give 3,
        // while 50 give none. Earlier lines must hold five.
        if (i == end - 1) fields = (l.size() % 16 == 0 && l.size() <= 80) ? static_cast<int>(l.size() / 16) : 0;
        if (!RealFields(l, i, fields, out, problem)) return false;
    }
    return true;
}

bool ReadFchkReals(const TStringList& lines, int first, int count, std::vector<double>& out, std::string& problem) {
    out.clear();
    if (count < 0) return false;
    if (int64_t{count} > (int64_t{lines.Count()} - first) * 5) {
        problem = "The checkpoint file ends inside a real array.";
        return false;
    }
    out.reserve(static_cast<size_t>(count));
    const int full = count / 5, rest = count % 5;
    // A count of 12 takes two full lines and a third from which just 2 fields are read, so
    // whatever follows them there is ignored.
    for (int i = 0; i < full + (rest > 0 ? 1 : 0); ++i) {
        const int li = first + i;
        if (li < 0 || li >= lines.Count()) {
            problem = "The checkpoint file ends inside a real array.";
            return false;
        }
        if (!RealFields(lines[li], li, i < full ? 5 : rest, out, problem)) return false;
    }
    return true;
}

}  // namespace vexel
