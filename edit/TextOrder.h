#pragma once
// The order in which a string list sorts decimal atom numbers: by their text, so "10" comes
// before "2". The group lists keep that order because their lookups rely on it.
#include <cstdint>
#include <vector>

namespace vexel {

// 1 to n in the text order of their decimal forms, made in one pass without sorting.
std::vector<int32_t> NumbersInTextOrder(int32_t n);

}  // namespace vexel
