#pragma once
// What a file dialog offers, read from the options it was opened with: the entries of its filter
// list and the one it opens with.
#include <string>
#include <vector>

#include "platform/Prompts.h"

namespace vexel::test {

// The descriptions of every entry the dialog lists, in order.
inline std::vector<std::string> OfferedFilters(const FileDialogOptions& o) {
    std::vector<std::string> out;
    for (const FileFilter& f : ParseFileFilter(o.Filter)) out.push_back(f.Description);
    return out;
}

// The entry the dialog opens with, as "Description|pattern;pattern"; "" when the index lies
// outside the list.
inline std::string SelectedFilterEntry(const FileDialogOptions& o) {
    const std::vector<FileFilter> filters = ParseFileFilter(o.Filter);
    if (o.FilterIndex < 1 || o.FilterIndex > static_cast<int>(filters.size())) return {};
    const FileFilter& f = filters[static_cast<size_t>(o.FilterIndex - 1)];
    std::string entry = f.Description + "|";
    for (size_t i = 0; i < f.Patterns.size(); ++i) entry += (i ? ";" : "") + f.Patterns[i];
    return entry;
}

}  // namespace vexel::test
