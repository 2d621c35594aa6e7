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
    // At most 64 markers of at least two characters; bit i of a result stands for markers[i].
    explicit MarkerSet(const std::vector<std::string>& markers);

    // The markers the line contains, letter case ignored.
    uint64_t Scan(std::string_view line) const;

    // Scan of every line.
    std::vector<uint64_t> ScanLines(const TStringList& lines) const;

private:
    int classes_ = 1;
    uint8_t classOf_[256] = {};
    // [state * classes_ + class]: the next state's offset (its number times classes_), with
    // kHasOut set when markers end in it, so that the scan looks their bits up only then.
    std::vector<uint32_t> next_;
    std::vector<uint64_t> out_;    // markers that end in each state, by state number
    static constexpr uint32_t kHasOut = 0x80000000u;
    // The case-folded first two characters of every marker: a line without any of these pairs
    // holds no marker, which rules out most lines of an output (numbers) at a glance.
    uint64_t firstPairs_[1024] = {};
    uint8_t firstChar_[256] = {};  // non-zero: some marker starts with this character
    bool HasFirstPair(std::string_view line) const;
};

// Whether line contains marker, letter case ignored (ASCII letters only).
bool ContainsNoCase(std::string_view line, std::string_view marker);

// The 1-based columns a to b of the line, blanks removed at both ends ("" past the end).
std::string Field(std::string_view line, int a, int b);

}  // namespace vexel
