#pragma once
// Lines kept for reading only, packed into one block: a protein file has tens of thousands of
// lines, and a string per line costs an allocation each and half as much again in memory.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/StringList.h"

namespace vexel {

class PackedLines {
public:
    PackedLines() = default;

    int Count() const { return static_cast<int>(ends_.size()); }
    bool Empty() const { return ends_.empty(); }
    // Line i (0-based) as a view into the block; valid until the next Assign or Clear.
    std::string_view operator[](int i) const {
        const size_t k = static_cast<size_t>(i);
        const size_t begin = k == 0 ? 0 : ends_.at(k - 1);
        return std::string_view(text_).substr(begin, ends_.at(k) - begin);
    }

    void Assign(const TStringList& lines) {
        size_t size = 0;
        for (const std::string& line : lines) size += line.size();
        std::string text;
        text.reserve(size);
        std::vector<size_t> ends;
        ends.reserve(lines.Lines().size());
        for (const std::string& line : lines) {
            text += line;
            ends.push_back(text.size());
        }
        text_ = std::move(text);
        ends_ = std::move(ends);
    }
    void Clear() {
        std::string().swap(text_);
        std::vector<size_t>().swap(ends_);
    }

private:
    std::string text_;          // every line, one after the other, without line ends
    std::vector<size_t> ends_;  // the offset just past each line
};

}  // namespace vexel
