#pragma once
// Values written into shell scripts.
#include <string>
#include <string_view>

namespace vexel {

// POSIX single quoting: the value as one word, whatever it holds ("it's" gives 'it'\''s').
std::string ShellQuote(std::string_view value);

// A base name a user typed for a job: letters, digits and "._-+", not starting with a dot,
// not empty, at most 255 characters.
bool IsSafeBaseName(std::string_view name);

}  // namespace vexel
