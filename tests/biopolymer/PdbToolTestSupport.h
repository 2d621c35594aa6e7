/*
 * Turns lines into CRLF files or in-memory lists and reads written files back, so that a test can
 * compare a result with ListOf of the expected lines.
 */
#pragma once
// Small helpers of the PDB file tool tests: files from lines, lines from files, counts.
#include <functional>
#include <string>
#include <vector>

#include "platform/StringList.h"
#include "tests/support/TestData.h"

namespace vexel::test {

inline std::string WritePdb(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return WriteTempFile(name, text);
}

inline TStringList ReadLines(const std::string& path) {
    TStringList l;
    l.LoadFromFile(path);
    return l;
}

inline TStringList ListOf(const std::vector<std::string>& lines) {
    TStringList l;
    for (const std::string& s : lines) l.Add(s);
    return l;
}

inline int CountIf(const TStringList& lines, const std::function<bool(const std::string&)>& pred) {
    int n = 0;
    for (const std::string& l : lines) n += pred(l) ? 1 : 0;
    return n;
}

// A backward search from position 0 can match only at the very start, so the rest of the string is
// not scanned.
inline bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace vexel::test
