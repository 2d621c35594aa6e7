#pragma once
// Lines of FMO output tables, built column by column.
#include <string>

namespace vexel::test {

// Writes text right-aligned into columns a to b (1-based) of line, widening the line as needed;
// a longer text runs over the columns to its right.
inline void Put(std::string& line, int a, int b, const std::string& text) {
    if (line.size() < static_cast<size_t>(b)) line.resize(static_cast<size_t>(b), ' ');
    const size_t width = static_cast<size_t>(b - a + 1);
    const std::string t = text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
    line.replace(static_cast<size_t>(a - 1), t.size(), t);
}

}  // namespace vexel::test
