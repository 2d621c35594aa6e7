#pragma once
// Whole-file reads and writes. A write goes to a temporary file in the same folder that is
// renamed into place, so a failed write never leaves half a file behind.
#include <string>

namespace vexel {

// The bytes of the file; throws EFOpenError when it cannot be read.
std::string ReadFileBytes(const std::string& path);

// Writes bytes to path through a temporary file; keeps the mode of a file it replaces and
// writes through a symbolic link to its target. Returns false and sets error on failure, in
// which case the old file, if any, is untouched.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error = nullptr);

}  // namespace vexel
