#pragma once
// The lines of a real output that a benchmark builds a large one from.
#include <string>
#include <vector>

#include "platform/StringList.h"

namespace vexel::bench {

// The file's lines without their line ends, as the program's string lists read them; none when it
// cannot be read.
inline std::vector<std::string> ReadSourceLines(const std::string& path) {
    TStringList lines;
    if (!lines.TryLoadFromFile(path)) return {};
    return lines.Lines();
}

// The first line from `from` on that holds text, or -1.
inline int FirstLineContaining(const std::vector<std::string>& lines, const char* text, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

}  // namespace vexel::bench
