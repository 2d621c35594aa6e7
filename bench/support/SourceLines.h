#pragma once
// The lines of a real output that a benchmark builds a large one from.
#include <fstream>
#include <string>
#include <vector>

namespace vexel::bench {

// The file's lines without their line ends (LF or CR LF).
inline std::vector<std::string> ReadSourceLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

// The first line from `from` on that holds text, or -1.
inline int FirstLineContaining(const std::vector<std::string>& lines, const char* text, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

}  // namespace vexel::bench
