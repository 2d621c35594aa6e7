#pragma once
// Values written into shell scripts, Windows batch files and the lines of input files.
#include <cstddef>
#include <string>
#include <string_view>

namespace vexel {

// POSIX single quoting: the value as one word, whatever it holds ("it's" gives 'it'\''s').
std::string ShellQuote(std::string_view value);

// The longest base name of a job. Files are named after it with a suffix ("<base>.inp",
// "<base>_zmat.txt", ...), and every such name must stay within the 255 bytes a file name may
// have on the usual file systems.
constexpr size_t kMaxBaseNameLength = 240;

// A base name a user typed for a job: letters, digits and "._-+", not starting with a dot or a
// "-" (which a program would read as an option: "g16 -rf"), not empty, at most
// kMaxBaseNameLength characters.
bool IsSafeBaseName(std::string_view name);
// A suffix that follows another name in a file name: as a base name, but it may begin with "-".
bool IsSafeNameSuffix(std::string_view suffix);

// Whether the value holds a line break, a tab or another control character (below the blank,
// or DEL).
bool HasControlCharacter(std::string_view value);
// The value with a blank in place of each control character: a title or a file name that a
// writer copies into a line of a file stays that one line (a file may be named "x<LF>touch y").
std::string BlankControlCharacters(std::string_view value);

// A value as one word of a batch file command line: as it is when it holds only letters,
// digits and "._-+:\/", else in double quotes. Only for values that IsBatchSafe accepts:
// inside double quotes a batch file still expands "%" and cannot hold a '"'.
std::string BatchQuote(std::string_view value);
// Whether the value can be written into a batch file at all: no '"', no '%', no control
// character.
bool IsBatchSafe(std::string_view value);

}  // namespace vexel
