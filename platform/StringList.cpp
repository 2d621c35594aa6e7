#include "platform/StringList.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/Exceptions.h"
#include "platform/FileIO.h"
#include "platform/Text.h"

namespace vexel {

namespace {

void CheckIndex(int index, int count, const char* what) {
    if (index < 0 || index >= count)
        throw std::out_of_range(std::string("List index out of bounds (") + std::to_string(index) + ") in " + what);
}

// Splits text at CR LF, LF and lone CR in one pass. Output files run to hundreds of megabytes,
// so the vector is reserved from the LF count and the line ends are found with memchr.
// The lines of text; for the text of a file (path given), the list must fit into the memory
// still available, or EFOpenError says so before the list is built (a file of nothing but line
// ends needs some thirty times its size).
std::vector<std::string> SplitLines(std::string_view text, const std::string* path = nullptr) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t breaks = 0;
    for (const char* lf = text.data(); (lf = static_cast<const char*>(std::memchr(lf, '\n', static_cast<size_t>(
                                            text.data() + text.size() - lf)))) != nullptr;
         ++lf)
        ++breaks;
    if (path) {
        const uint64_t needed = static_cast<uint64_t>(breaks + 1) * sizeof(std::string) + text.size();
        const uint64_t available = AvailableMemory();
        if (needed >= available) ThrowFileTooLarge(*path, needed, available);
    }
    lines.reserve(breaks + 1);

    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* p = begin;
    while (p < end) {
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        const char* stop = lf ? lf : end;
        // Lone CRs before the LF end lines of their own; a CR right before the LF is its pair.
        while (const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(stop - p)))) {
            lines.emplace_back(p, cr);
            p = cr + 1;
            if (lf && p == lf) break;
        }
        if (!lf) {
            if (p < end) lines.emplace_back(p, end);
            break;
        }
        if (p < lf || lf == begin || lf[-1] != '\r') lines.emplace_back(p, lf);
        p = lf + 1;
    }
    return lines;
}

}  // namespace

int TStringList::Add(std::string line) {
    lines_.push_back(std::move(line));
    return Count() - 1;
}

void TStringList::Insert(int index, std::string line) {
    CheckIndex(index, Count() + 1, "Insert");
    lines_.insert(lines_.begin() + index, std::move(line));
}

void TStringList::Delete(int index) {
    CheckIndex(index, Count(), "Delete");
    lines_.erase(lines_.begin() + index);
}

void TStringList::AddStrings(const TStringList& other) {
    if (&other == this) {
        const size_t n = lines_.size();
        lines_.reserve(2 * n);
        for (size_t i = 0; i < n; ++i) lines_.push_back(lines_[i]);
        return;
    }
    lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
}

void TStringList::Exchange(int a, int b) {
    CheckIndex(a, Count(), "Exchange");
    CheckIndex(b, Count(), "Exchange");
    std::swap(lines_[static_cast<size_t>(a)], lines_[static_cast<size_t>(b)]);
}

int TStringList::IndexOf(std::string_view s) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (CaseSensitive ? lines_[i] == s : SameText(lines_[i], s)) return static_cast<int>(i);
    }
    return -1;
}

void TStringList::Sort() {
    if (CaseSensitive)
        std::stable_sort(lines_.begin(), lines_.end());
    else
        std::stable_sort(lines_.begin(), lines_.end(),
                         [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
}

std::string TStringList::Text(LineBreak lb) const {
    const std::string_view brk = lb == LineBreak::CRLF ? "\r\n" : "\n";
    size_t size = 0;
    for (const auto& line : lines_) size += line.size() + brk.size();
    std::string text;
    text.reserve(size);
    for (const auto& line : lines_) {
        text += line;
        text += brk;
    }
    return text;
}

void TStringList::SetText(std::string_view text) { lines_ = SplitLines(text); }

void TStringList::LoadFromFile(const std::string& path) {
    const RawFileBytes bytes = ReadRawFileBytes(path);
    std::string_view text = bytes.View();
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    lines_ = SplitLines(text, &path);
}

bool TStringList::TryLoadFromFile(const std::string& path) {
    try {
        LoadFromFile(path);
        return true;
    } catch (const EFOpenError&) {
        return false;
    }
}

void TStringList::SaveToFile(const std::string& path, LineBreak lb) const {
    std::string error;
    if (!WriteFileAtomically(path, Text(lb), &error))
        throw EFCreateError("Cannot create file \"" + path + "\". " + error);
}

}  // namespace vexel
