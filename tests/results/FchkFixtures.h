#pragma once
// Small Gaussian formatted checkpoint texts in the file's layout: a header with its type
// letter in column 44 and its count ending in column 61, integers six a line in 12 columns,
// reals five a line in 16 columns.
#include <string>
#include <vector>

#include "platform/Format.h"

namespace vexel::test {

inline std::string FchkScalar(const std::string& name, char type, int value) {
    return Format("%-43s%s%17d", name, std::string(1, type), value) + "\n";
}

inline std::string FchkHeader(const std::string& name, char type, int count) {
    return Format("%-43s%s   N=%12d", name, std::string(1, type), count) + "\n";
}

inline std::string FchkIntValues(const std::vector<int>& v) {
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) {
        s += Format("%12d", v[i]);
        if (i % 6 == 5 || i + 1 == v.size()) s += "\n";
    }
    return s;
}

inline std::string FchkRealValues(const std::vector<double>& v) {
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) {
        s += Format("%16.8E", v[i]);
        if (i % 5 == 4 || i + 1 == v.size()) s += "\n";
    }
    return s;
}

inline std::string FchkInts(const std::string& name, const std::vector<int>& v) {
    return FchkHeader(name, 'I', static_cast<int>(v.size())) + FchkIntValues(v);
}

inline std::string FchkReals(const std::string& name, const std::vector<double>& v) {
    return FchkHeader(name, 'R', static_cast<int>(v.size())) + FchkRealValues(v);
}

}  // namespace vexel::test
