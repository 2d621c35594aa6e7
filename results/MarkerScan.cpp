#include "results/MarkerScan.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <stdexcept>

#include "platform/Text.h"

namespace vexel {

namespace {

inline unsigned char Fold(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c; }

}  // namespace

MarkerSet::MarkerSet(const std::vector<std::string>& markers) {
    if (markers.size() > 64) throw std::invalid_argument("MarkerSet holds at most 64 markers");
    for (const std::string& m : markers)
        if (m.size() < 2) throw std::invalid_argument("MarkerSet: a marker needs two characters");
    markers_ = markers;
    Build(markers, 1);
}

MarkerSet::MarkerSet(std::initializer_list<const MarkerSet*> sets) {
    if (sets.size() == 0 || sets.size() > kMaxJoined) throw std::invalid_argument("MarkerSet joins one to four sets");
    // Each set's markers in a word of their own: marker i of set w is bit i of result word w, so
    // the places after a set's last marker are left empty (no marker).
    std::vector<std::string> all;
    for (const MarkerSet* m : sets) {
        if (m->words_ != 1) throw std::invalid_argument("MarkerSet: only single sets are joined");
        all.resize((all.size() + 63) / 64 * 64);
        all.insert(all.end(), m->markers_.begin(), m->markers_.end());
    }
    markers_ = all;
    Build(all, sets.size());
}

const MarkerSet& MarkerSet::Joined(std::initializer_list<const MarkerSet*> sets) {
    static std::mutex lock;
    static std::vector<std::pair<std::vector<const MarkerSet*>, std::unique_ptr<MarkerSet>>> kept;
    const std::vector<const MarkerSet*> key(sets);
    const std::lock_guard<std::mutex> hold(lock);
    for (const auto& [k, set] : kept)
        if (k == key) return *set;
    kept.emplace_back(key, std::make_unique<MarkerSet>(sets));
    return *kept.back().second;
}

void MarkerSet::Build(const std::vector<std::string>& markers, size_t words) {
    words_ = words;
    firstPairs_.assign(65536, 0);
    for (const std::string& m : markers) {
        if (m.empty()) continue;  // a padding place of a joined set
        if (m.size() < 2) throw std::invalid_argument("MarkerSet: a marker needs two characters");
        const unsigned char a = Fold(static_cast<unsigned char>(m[0])), b = Fold(static_cast<unsigned char>(m[1]));
        // Every spelling of the pair, letter case ignored.
        for (unsigned x : {unsigned(a), (a >= 'A' && a <= 'Z') ? unsigned(a) + 32 : unsigned(a)})
            for (unsigned y : {unsigned(b), (b >= 'A' && b <= 'Z') ? unsigned(b) + 32 : unsigned(b)})
                firstPairs_[x << 8 | y] = 1;
    }
    // Alphabet: one class per folded byte that occurs in a marker, class 0 for every other.
    for (const std::string& m : markers)
        for (unsigned char c : m) {
            const unsigned char f = Fold(c);
            if (classOf_[f] == 0) classOf_[f] = static_cast<uint8_t>(classes_++);
        }
    for (int c = 'a'; c <= 'z'; ++c) classOf_[c] = classOf_[c - 32];

    // The trie, with -1 for a missing edge.
    std::vector<std::vector<int>> go(1, std::vector<int>(static_cast<size_t>(classes_), -1));
    const size_t W = words;
    out_.assign(W, 0);
    for (size_t i = 0; i < markers.size(); ++i) {
        if (markers[i].empty()) continue;
        int s = 0;
        for (unsigned char c : markers[i]) {
            const int k = classOf_[Fold(c)];
            if (go[static_cast<size_t>(s)][static_cast<size_t>(k)] < 0) {
                go[static_cast<size_t>(s)][static_cast<size_t>(k)] = static_cast<int>(go.size());
                go.emplace_back(static_cast<size_t>(classes_), -1);
                out_.resize(out_.size() + W, 0);
            }
            s = go[static_cast<size_t>(s)][static_cast<size_t>(k)];
        }
        out_[static_cast<size_t>(s) * W + i / 64] |= uint64_t{1} << (i % 64);
    }
    if (go.size() * static_cast<size_t>(classes_) >= kHasOut) throw std::invalid_argument("MarkerSet: markers too long");

    // Breadth-first: failure links folded into complete transitions.
    const size_t C = static_cast<size_t>(classes_);
    std::vector<uint32_t> states(go.size() * C, 0);
    std::vector<int> fail(go.size(), 0);
    std::deque<int> queue;
    for (size_t k = 0; k < C; ++k) {
        const int t = go[0][k];
        if (t > 0) {
            fail[static_cast<size_t>(t)] = 0;
            states[k] = static_cast<uint32_t>(t);
            queue.push_back(t);
        } else {
            states[k] = 0;
        }
    }
    while (!queue.empty()) {
        const int s = queue.front();
        queue.pop_front();
        const size_t su = static_cast<size_t>(s);
        for (size_t w = 0; w < W; ++w) out_[su * W + w] |= out_[static_cast<size_t>(fail[su]) * W + w];
        for (size_t k = 0; k < C; ++k) {
            const int t = go[su][k];
            const uint32_t viaFail = states[static_cast<size_t>(fail[su]) * C + k];
            if (t >= 0) {
                fail[static_cast<size_t>(t)] = viaFail;
                states[su * C + k] = static_cast<uint32_t>(t);
                queue.push_back(t);
            } else {
                states[su * C + k] = viaFail;
            }
        }
    }
    next_.resize(states.size());
    for (size_t i = 0; i < states.size(); ++i) {
        const uint32_t t = states[i];
        bool any = false;
        for (size_t w = 0; w < W; ++w) any = any || out_[t * W + w] != 0;
        next_[i] = t * static_cast<uint32_t>(C) | (any ? kHasOut : 0u);
    }
}

bool MarkerSet::HasFirstPair(std::string_view line) const {
    const size_t n = line.size();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(line.data());
    const uint8_t* pairs = firstPairs_.data();
    // Without branches inside a stretch: most lines of an output hold no pair at all (numbers,
    // blanks), and a line that holds one mostly holds it early (its words), so the test stops
    // at the first stretch that has one.
    size_t i = 0;
    for (; i + 16 < n; i += 16) {
        uint8_t any = 0;
        for (size_t k = 0; k < 16; ++k) any |= pairs[unsigned(p[i + k]) << 8 | p[i + k + 1]];
        if (any) return true;
    }
    uint8_t any = 0;
    for (; i + 1 < n; ++i) any |= pairs[unsigned(p[i]) << 8 | p[i + 1]];
    return any != 0;
}

uint64_t MarkerSet::Scan(std::string_view line) const {
    uint64_t found = 0;
    ScanBatch(&line, &found, 1);
    return found;
}

void MarkerSet::ScanBatch(const std::string_view* lines, uint64_t* out, size_t n) const {
    if (words_ == 1) return ScanBatchWords(lines, &out, n);
    // A joined set's first word: the rest are scanned and dropped.
    thread_local std::vector<uint64_t> rest;
    rest.resize(n * (words_ - 1));
    uint64_t* outs[kMaxJoined] = {out};
    for (size_t w = 1; w < words_; ++w) outs[w] = rest.data() + (w - 1) * n;
    ScanBatchWords(lines, outs, n);
}

void MarkerSet::ScanBatchWords(const std::string_view* lines, uint64_t* const* outs, size_t n) const {
    switch (words_) {
        case 1: return ScanBatchOf<1>(lines, outs, n);
        case 2: return ScanBatchOf<2>(lines, outs, n);
        case 3: return ScanBatchOf<3>(lines, outs, n);
        default: return ScanBatchOf<4>(lines, outs, n);
    }
}

template <size_t W>
void MarkerSet::ScanBatchOf(const std::string_view* lines, uint64_t* const* outs, size_t n) const {
    const uint32_t* next = next_.data();
    const uint8_t* cls = classOf_;
    const uint64_t* bitsOf = out_.data();
    const uint32_t C = static_cast<uint32_t>(classes_);
    // A state's offset is its number times C; its words start at number times W.
    auto add = [&](uint64_t* found, uint32_t s) {
        const uint64_t* b = bitsOf + (s / C) * W;
        for (size_t w = 0; w < W; ++w) found[w] |= b[w];
    };
    // The lines the prefilter lets through, four at a time through the automaton in lockstep
    // over their common length; the rest of each goes alone.
    size_t pick[4];
    int picked = 0;
    auto run = [&](int k) {
        const unsigned char* p[4];
        const unsigned char* e[4];
        uint32_t s[4] = {0, 0, 0, 0};
        uint64_t found[4][W] = {};
        size_t common = SIZE_MAX;
        for (int j = 0; j < k; ++j) {
            p[j] = reinterpret_cast<const unsigned char*>(lines[pick[j]].data());
            e[j] = p[j] + lines[pick[j]].size();
            common = std::min(common, lines[pick[j]].size());
        }
        if (k == 4) {
            for (size_t i = 0; i < common; ++i) {
                const uint32_t t0 = next[s[0] + cls[p[0][i]]], t1 = next[s[1] + cls[p[1][i]]];
                const uint32_t t2 = next[s[2] + cls[p[2][i]]], t3 = next[s[3] + cls[p[3][i]]];
                s[0] = t0 & ~kHasOut, s[1] = t1 & ~kHasOut, s[2] = t2 & ~kHasOut, s[3] = t3 & ~kHasOut;
                if ((t0 | t1 | t2 | t3) & kHasOut) {
                    if (t0 & kHasOut) add(found[0], s[0]);
                    if (t1 & kHasOut) add(found[1], s[1]);
                    if (t2 & kHasOut) add(found[2], s[2]);
                    if (t3 & kHasOut) add(found[3], s[3]);
                }
            }
            for (int j = 0; j < 4; ++j) p[j] += common;
        }
        for (int j = 0; j < k; ++j) {
            uint32_t st = s[j];
            for (const unsigned char* q = p[j]; q < e[j]; ++q) {
                const uint32_t t = next[st + cls[*q]];
                st = t & ~kHasOut;
                if (t & kHasOut) add(found[j], st);
            }
            for (size_t w = 0; w < W; ++w) outs[w][pick[j]] = found[j][w];
        }
    };
    // The prefilter only saves work where it turns lines away: in a stretch of lines where it
    // has let nearly all of a sample through (the text blocks of an FMO run), it is left out
    // for the rest of the stretch. A line it would turn away has no marker, so the result is
    // the same either way.
    constexpr size_t kStretch = 1024, kSample = 64, kMostOfSample = 60;
    for (size_t from = 0; from < n; from += kStretch) {
        const size_t to = std::min(n, from + kStretch);
        size_t passed = 0;
        bool filter = true;
        for (size_t i = from; i < to; ++i) {
            for (size_t w = 0; w < W; ++w) outs[w][i] = 0;
            if (i - from == kSample) filter = passed < kMostOfSample;
            if (filter) {
                if (!HasFirstPair(lines[i])) continue;
                ++passed;
            }
            pick[picked++] = i;
            if (picked == 4) run(4), picked = 0;
        }
    }
    if (picked > 0) run(picked);
}

void MarkLineRange(const TextLines& lines, int first, int end, std::initializer_list<MarkingOf> sets) {
    if (end <= first || sets.size() == 0) return;
    if (sets.size() > MarkerSet::kMaxJoined) {
        // More sets than one automaton joins: in turns.
        for (const MarkingOf& m : sets) MarkLineRange(lines, first, end, {m});
        return;
    }
    const size_t n = static_cast<size_t>(end - first);
    // Several sets go through one automaton of all their markers: one pass over the bytes.
    const MarkerSet* set = sets.begin()->Set;
    if (sets.size() > 1) {
        const MarkerSet* joined[MarkerSet::kMaxJoined] = {};
        size_t k = 0;
        for (const MarkingOf& m : sets) joined[k++] = m.Set;
        switch (k) {
            case 2: set = &MarkerSet::Joined({joined[0], joined[1]}); break;
            case 3: set = &MarkerSet::Joined({joined[0], joined[1], joined[2]}); break;
            default: set = &MarkerSet::Joined({joined[0], joined[1], joined[2], joined[3]}); break;
        }
    }
    // Kept from range to range: a load tells ranges of hundreds of thousands of lines, and fresh
    // buffers each time would be zeroed by the system each time.
    thread_local std::vector<std::string_view> keptViews;
    thread_local std::vector<uint64_t> keptBits;
    // The calling thread's buffers, by name for the workers (a thread-local names their own).
    std::vector<std::string_view>& views = keptViews;
    std::vector<uint64_t>& bits = keptBits;
    views.resize(n);
    bits.resize(n * sets.size());
    for (size_t i = 0; i < n; ++i) views[i] = lines[first + static_cast<int>(i)];
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t parts = n < 50000 ? 1 : std::min<size_t>(4, cores);
    auto work = [&](size_t part) {
        const size_t a = n * part / parts, b = n * (part + 1) / parts;
        uint64_t* outs[MarkerSet::kMaxJoined] = {};
        for (size_t k = 0; k < sets.size(); ++k) outs[k] = bits.data() + k * n + a;
        if (set->Words() == sets.size()) set->ScanBatchWords(views.data() + a, outs, b - a);
        else set->ScanBatch(views.data() + a, outs[0], b - a);
    };
    std::vector<std::thread> threads;
    for (size_t part = 1; part < parts; ++part) threads.emplace_back(work, part);
    work(0);
    for (std::thread& t : threads) t.join();
    size_t k = 0;
    for (const MarkingOf& m : sets) {
        const uint64_t* b = bits.data() + k * n;
        for (size_t i = 0; i < n; ++i) m.Out->Append(b[i]);
        ++k;
    }
}

LineMarks MarkerSet::ScanLines(const TextLines& lines) const {
    LineMarks marks;
    marks.Reserve(static_cast<size_t>(lines.Count()));
    // In ranges, so that the views of one range at a time are held, not one per line of the file.
    constexpr int kRange = 1 << 19;
    for (int a = 0; a < lines.Count(); a += kRange)
        MarkLineRange(lines, a, std::min(lines.Count(), a + kRange), {{this, &marks}});
    return marks;
}

void LineMarks::Append(uint64_t bits) {
    const size_t b = static_cast<size_t>(count_) >> 6;
    if (b == present_.size()) {
        present_.push_back(0);
        rank_.push_back(static_cast<uint32_t>(bits_.size()));
    }
    if (bits) {
        present_[b] |= uint64_t{1} << (count_ & 63);
        bits_.push_back(bits);
    }
    ++count_;
}

int LineMarks::First(int marker, int from) const {
    if (from < 0) from = 0;
    if (from >= count_) return -1;
    for (size_t b = static_cast<size_t>(from) >> 6; b < present_.size(); ++b) {
        uint64_t w = present_[b];
        if (b == static_cast<size_t>(from) >> 6) w &= ~uint64_t{0} << (from & 63);
        if (!w) continue;
        size_t k = rank_[b] + static_cast<size_t>(CountBits(present_[b] & ((uint64_t{1} << __builtin_ctzll(w)) - 1)));
        for (; w; w &= w - 1, ++k)
            if (bits_[k] >> marker & 1u) return static_cast<int>(b * 64 + static_cast<size_t>(__builtin_ctzll(w)));
    }
    return -1;
}

int LineMarks::Last(int marker, int from) const {
    if (from < 0 || from >= count_) from = count_ - 1;
    for (int64_t b = from >> 6; b >= 0; --b) {
        uint64_t w = present_[static_cast<size_t>(b)];
        if (b == from >> 6 && (from & 63) != 63) w &= (uint64_t{1} << ((from & 63) + 1)) - 1;
        while (w) {
            const int top = 63 - __builtin_clzll(w);
            const size_t k = rank_[static_cast<size_t>(b)] +
                             static_cast<size_t>(CountBits(present_[static_cast<size_t>(b)] &
                                                                      ((uint64_t{1} << top) - 1)));
            if (bits_[k] >> marker & 1u) return static_cast<int>(b * 64 + top);
            w &= ~(uint64_t{1} << top);
        }
    }
    return -1;
}

bool ContainsNoCase(std::string_view line, std::string_view marker) {
    if (marker.empty()) return false;
    if (marker.size() > line.size()) return false;
    const size_t last = line.size() - marker.size();
    const unsigned char first = Fold(static_cast<unsigned char>(marker[0]));
    for (size_t i = 0; i <= last; ++i) {
        if (Fold(static_cast<unsigned char>(line[i])) != first) continue;
        size_t k = 1;
        while (k < marker.size() &&
               Fold(static_cast<unsigned char>(line[i + k])) == Fold(static_cast<unsigned char>(marker[k])))
            ++k;
        if (k == marker.size()) return true;
    }
    return false;
}

std::string Field(std::string_view line, int a, int b) { return Trim(Copy(line, a, b - a + 1)); }

}  // namespace vexel
