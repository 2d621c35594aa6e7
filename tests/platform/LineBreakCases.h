#pragma once
// The line breaks a text may hold (CR LF, LF, a lone CR, in every mix), with the lines the
// string list splits them into: the one table every line splitter is held against.
#include <string>
#include <vector>

namespace vexel::test {

struct LineBreakCase {
    std::string text;
    std::vector<std::string> lines;
};

inline const std::vector<LineBreakCase>& LineBreakCases() {
    static const std::vector<LineBreakCase> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"\r\n", {""}},
        {"\r", {""}},
        {"\n\n", {"", ""}},
        {"\r\n\r\n", {"", ""}},
        {"\r\r", {"", ""}},
        {"a\n\r", {"a", ""}},
        {"a\r\n\n", {"a", ""}},
        {"x\ry\r\nz\nw", {"x", "y", "z", "w"}},
        {" lead\ttab \r\n", {" lead\ttab "}},
        {std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}},
    };
    return cases;
}

}  // namespace vexel::test
