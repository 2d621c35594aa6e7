#pragma once
// The tokenizer of the GAMESS input and FMO readers.
#include <string_view>

#include "platform/StringList.h"

namespace vexel {

// Appends to tokens, in order, every non-empty run of characters of s that holds no comma and no
// blank (commas and blanks separate tokens; tabs do not). Does not clear tokens.
void Tokenizer(std::string_view s, TStringList& tokens);

}  // namespace vexel
