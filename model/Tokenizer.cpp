/*
 * Makes one left-to-right pass over the text, alternately skipping separators and copying the run
 * that follows them.
 */
#include "model/Tokenizer.h"

#include <string>

namespace vexel {

void Tokenizer(std::string_view s, TStringList& tokens) {
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == ',')) ++i;
        const size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != ',') ++i;
        // After trailing separators the run is empty.
        if (i > start) tokens.Add(std::string(s.substr(start, i - start)));
    }
}

}  // namespace vexel
