/*
 * Turns GAMESS input text into values that a test can compare without regard to order. A file is
 * read into lines, a group or a keyword's words are cut out of them, and the words become fragment
 * atom sets, bond pairs or charges. The line and group helpers match whole lines exactly, blanks
 * included, while the keyword and bond readers trim and ignore letter case. An absent group or
 * keyword gives an empty result, not an error.
 */
#pragma once
// Reading written and reference FMO inputs in the tests: lines, groups, words, and the INDAT,
// ICHARG and $FMOBND values compared as sets.
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Text.h"

namespace vexel::test::fmo_input_lines {

inline bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines from `open` to the next " $END", both included.
inline std::vector<std::string> Group(const std::vector<std::string>& lines, const std::string& open) {
    auto at = std::find(lines.begin(), lines.end(), open);
    if (at == lines.end()) return {};
    auto end = std::find(at, lines.end(), " $END");
    return {at, end == lines.end() ? end : end + 1};
}

inline std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

inline std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        // Drops the CR of a CRLF file, so that whole-line matches such as " $END" work with either
        // line ending.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

inline std::string Commas(std::string s) {
    std::replace(s.begin(), s.end(), ',', ' ');
    return s;
}

// The words of a group's lines from its keyword on, until the next keyword or " $END".
inline std::vector<std::string> Field(const std::vector<std::string>& lines, const std::string& keyword) {
    std::vector<std::string> out;
    bool on = false;
    for (const std::string& l : lines) {
        const std::string t = Trim(l);
        if (!on) {
            // The line is upper-cased but the keyword is not, so callers must pass it in upper
            // case with its index and equals sign, as in "ICHARG(1)=".
            if (UpperCase(t).rfind(keyword, 0) != 0) continue;
            on = true;
            std::string rest = t.substr(keyword.size());
            for (std::string& w : Words(Commas(rest))) out.push_back(w);
            continue;
        }
        // A value line may begin with a letter, as fragment names do, so a letter ends the field
        // only when the line also holds '='.
        if (t.empty() || t[0] == '$' || (std::isalpha(static_cast<unsigned char>(t[0])) && t.find('=') != std::string::npos))
            break;
        for (std::string& w : Words(Commas(t))) out.push_back(w);
    }
    return out;
}

// INDAT as a set of fragments, each the set of its atoms (runs "a -b" expanded).
inline std::set<std::set<int>> Fragments(const std::vector<std::string>& indat) {
    std::set<std::set<int>> frags;
    std::set<int> current;
    int last = 0;
    bool first = true;  // the leading 0 of INDAT(1)= 0
    // For 0 1 -3 0 5 0 the first 0 only opens the list, 1 is added, -3 adds 2 and 3, and the next
    // 0 stores {1, 2, 3}; 5 then makes {5}. Atoms after the last 0 are not stored.
    for (const std::string& w : indat) {
        const int v = StrToIntDef(w, 0);
        if (v == 0) {
            if (!first && !current.empty()) frags.insert(current);
            first = false;
            current.clear();
            continue;
        }
        if (v < 0)
            for (int a = last + 1; a <= -v; ++a) current.insert(a);
        else
            current.insert(v);
        last = v < 0 ? -v : v;
    }
    return frags;
}

inline std::set<std::pair<int, int>> BondPairs(const std::vector<std::string>& lines) {
    std::set<std::pair<int, int>> pairs;
    const std::vector<std::string> g = [&] {
        for (auto at = lines.begin(); at != lines.end(); ++at)
            if (UpperCase(Trim(*at)) == "$FMOBND") {
                auto end = std::find_if(at + 1, lines.end(), [](const std::string& l) { return UpperCase(Trim(l)) == "$END"; });
                return std::vector<std::string>(at + 1, end);
            }
        return std::vector<std::string>{};
    }();
    for (const std::string& l : g) {
        const std::vector<std::string> w = Words(l);
        if (w.size() >= 2) pairs.insert({StrToIntDef(w[0], 0), StrToIntDef(w[1], 0)});
    }
    return pairs;
}

inline std::multiset<int> Charges(const std::vector<std::string>& lines) {
    std::multiset<int> q;
    // A word that is no integer counts as 99, so a broken charge cannot pass for a neutral 0.
    for (const std::string& w : Field(lines, "ICHARG(1)=")) q.insert(StrToIntDef(w, 99));
    return q;
}

}  // namespace vexel::test::fmo_input_lines
