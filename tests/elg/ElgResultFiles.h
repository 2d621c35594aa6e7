#pragma once
// Small helpers of the ELG result tests: lines of a file or of a list, a file's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/StringList.h"
#include "platform/TextLines.h"

namespace vexel::test {

inline TextLines LinesOfFile(const std::string& path) {
    TextLines lines;
    EXPECT_TRUE(lines.TryLoadFromFile(path)) << path;
    return lines;
}

inline TextLines LinesOfText(const std::vector<std::string>& text) {
    TextLines lines;
    for (const std::string& l : text) lines.Add(l);
    return lines;
}

// The file's lines, each ended by LF.
inline std::string TextOfFile(const std::string& path) {
    TStringList list;
    list.LoadFromFile(path);
    return list.Text(LineBreak::LF);
}

}  // namespace vexel::test
