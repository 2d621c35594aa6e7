#pragma once
// Marker tests of the output readers: "the line contains the text, letter case ignored". An
// output of hundreds of megabytes is searched for all of a reader's markers in one pass over
// its bytes (an Aho-Corasick automaton over the case-folded text), giving one bit per marker
// for each line; the readers then walk these bits instead of searching the lines again.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextLines.h"

namespace vexel {

// The set bits of x. Written out, as the build targets processors without a count instruction
// and the compiler's own count is then a library call: marks are looked up millions of times.
inline int CountBits(uint64_t x) {
    x = x - (x >> 1 & 0x5555555555555555u);
    x = (x & 0x3333333333333333u) + (x >> 2 & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<int>((x * 0x0101010101010101u) >> 56);
}

// The markers of every line of an output, held for the lines that have any: an output of
// millions of lines (an FMO run prints a block per fragment pair) marks a small share of them.
// One bit a line says whether it has markers; the marked lines' bits follow in line order.
class LineMarks {
public:
    int Count() const { return count_; }  // the number of lines, marked or not
    uint64_t Bits(int line) const {
        if (line < 0 || line >= count_) return 0;
        const size_t b = static_cast<size_t>(line) >> 6;
        const uint64_t w = present_[b], below = (uint64_t{1} << (line & 63)) - 1;
        if (!(w >> (line & 63) & 1u)) return 0;
        return bits_[rank_[b] + static_cast<size_t>(CountBits(w & below))];
    }
    bool Has(int line, int marker) const { return Bits(line) >> marker & 1u; }
    // The first line from `from` on with the marker, -1 when none.
    int First(int marker, int from = 0) const;
    // The last line at or before `from` (the last line when -1 or past the end), -1 when none.
    int Last(int marker, int from = -1) const;

    // Building, line by line in order.
    void Append(uint64_t bits);
    void Reserve(size_t lines) { present_.reserve(lines / 64 + 1), rank_.reserve(lines / 64 + 1); }

private:
    int count_ = 0;
    std::vector<uint64_t> present_;  // bit (line % 64) of word line / 64: the line has markers
    std::vector<uint32_t> rank_;     // marked lines before each word
    std::vector<uint64_t> bits_;     // the markers of each marked line, in line order
public:
    bool operator==(const LineMarks&) const = default;
};

class MarkerSet {
public:
    // At most 64 markers of at least two characters; bit i of a result stands for markers[i].
    explicit MarkerSet(const std::vector<std::string>& markers);
    // The markers of several sets in one automaton: a pass over a line finds every set's markers
    // at the cost of one, each set's bits going to its own result word (at most kMaxJoined sets).
    static constexpr size_t kMaxJoined = 4;
    explicit MarkerSet(std::initializer_list<const MarkerSet*> sets);
    // The joined set of these sets, built once for each list of sets and kept.
    static const MarkerSet& Joined(std::initializer_list<const MarkerSet*> sets);
    // The number of result words of a scan: 1, or the number of sets joined.
    size_t Words() const { return words_; }

    // The markers the line contains, letter case ignored (of a joined set, the first set's).
    uint64_t Scan(std::string_view line) const;

    // Scan of n lines into out[0..n). The same result as Scan of each, found faster: several
    // lines go through the automaton side by side, as each step of one waits on a table load.
    void ScanBatch(const std::string_view* lines, uint64_t* out, size_t n) const;
    // The same for each of Words() result words: word w of line i to outs[w][i].
    void ScanBatchWords(const std::string_view* lines, uint64_t* const* outs, size_t n) const;

    // Scan of every line.
    LineMarks ScanLines(const TextLines& lines) const;

private:
    std::vector<std::string> markers_;  // bit i of word w: markers_[w * 64 + i]
    size_t words_ = 1;
    int classes_ = 1;
    uint8_t classOf_[256] = {};
    // [state * classes_ + class]: the next state's offset (its number times classes_), with
    // kHasOut set when markers end in it, so that the scan looks their bits up only then.
    std::vector<uint32_t> next_;
    std::vector<uint64_t> out_;    // markers that end in each state: words_ words by state number
    static constexpr uint32_t kHasOut = 0x80000000u;
    // The first two characters of every marker, in every letter case, by their two bytes: a line
    // without any of these pairs holds no marker, which rules out most lines of an output
    // (numbers) at a glance.
    std::vector<uint8_t> firstPairs_;
    bool HasFirstPair(std::string_view line) const;
    void Build(const std::vector<std::string>& markers, size_t words);
    template <size_t W>
    void ScanBatchOf(const std::string_view* lines, uint64_t* const* outs, size_t n) const;
};

// One marker set and the marks it appends to.
struct MarkingOf {
    const MarkerSet* Set;
    LineMarks* Out;
};

// The lines [first, end) marked by every set, appended in order to its marks. A long range is
// shared among a few threads (the automaton is what a load of a large output waits for).
void MarkLineRange(const TextLines& lines, int first, int end, std::initializer_list<MarkingOf> sets);

// Whether line contains marker, letter case ignored (ASCII letters only).
bool ContainsNoCase(std::string_view line, std::string_view marker);

// The 1-based columns a to b of the line, blanks removed at both ends ("" past the end).
std::string Field(std::string_view line, int a, int b);

}  // namespace vexel
