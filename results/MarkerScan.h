#pragma once
// Marker tests of the output readers: "the line contains the text, letter case ignored". An
// output of hundreds of megabytes is searched for all of a reader's markers in one pass over
// its bytes (an Aho-Corasick automaton over the case-folded text), giving one bit per marker
// for each line; the readers then walk these bits instead of searching the lines again.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/StringList.h"

namespace vexel {

class MarkerSet {
public:
    // At most 64 markers; bit i of a result stands for markers[i].
    explicit MarkerSet(const std::vector<std::string>& markers);

    // The markers the line contains, letter case ignored.
    uint64_t Scan(std::string_view line) const;

    // Scan of every line.
    std::vector<uint64_t> ScanLines(const TStringList& lines) const;

private:
    int classes_ = 1;
    uint8_t classOf_[256] = {};
    std::vector<uint16_t> next_;   // [state * classes_ + class]
    std::vector<uint64_t> out_;    // markers that end in each state
};

// Whether line contains marker, letter case ignored (ASCII letters only).
bool ContainsNoCase(std::string_view line, std::string_view marker);

// The 1-based columns a to b of the line, blanks removed at both ends ("" past the end).
std::string Field(std::string_view line, int a, int b);

}  // namespace vexel
