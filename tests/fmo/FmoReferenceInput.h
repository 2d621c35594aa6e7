#pragma once
// What the tests read from the reference FMO inputs and their structures: a PDB file without
// its TER records, and the bond pairs of an input's $FMOBND group.
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "platform/Text.h"

namespace vexel::test {

inline std::string WithoutTer(const std::string& path) {
    std::ifstream in(path);
    std::string line, text;
    while (std::getline(in, line))
        if (line.rfind("TER", 0) != 0) text += line + "\n";
    return text;
}

// The (BDA, BAA) pairs of $FMOBND (the BDA is written negated there).
inline std::set<std::pair<int, int>> ReferenceBonds(const std::string& path) {
    std::ifstream in(path);
    std::set<std::pair<int, int>> bonds;
    bool on = false;
    for (std::string line; std::getline(in, line);) {
        const std::string t = LowerCase(Trim(line));
        if (!on) {
            on = t == "$fmobnd";
            continue;
        }
        if (t == "$end") break;
        std::istringstream f(t);
        int a = 0, b = 0;
        if (f >> a >> b) bonds.insert({-a, b});
    }
    return bonds;
}

}  // namespace vexel::test
