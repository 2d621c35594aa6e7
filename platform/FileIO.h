#pragma once
// Whole-file reads and writes. A write goes to a temporary file in the same folder that is
// renamed into place, so a failed write never leaves half a file behind.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexel {

// The memory the system can still give the program (MemAvailable of /proc/meminfo), in bytes;
// the largest value when it is not known, or the figure FixAvailableMemory set.
uint64_t AvailableMemory();

// From now on AvailableMemory gives bytes (0: what the system says, again). A fuzz run fixes it
// at what its memory limit allows: the fuzzer takes the values of compared numbers into its
// mutations, so the machine's figure of the moment would make two runs of the same inputs
// differ.
void FixAvailableMemory(uint64_t bytes);

// The error of a file whose reading needs more memory than is available (needed bytes).
[[noreturn]] void ThrowFileTooLarge(const std::string& path, uint64_t needed, uint64_t available);

// The bytes of the file; throws EFOpenError when it cannot be read, or when it is larger than
// the memory available (a sparse file of gigabytes is refused before anything is allocated).
std::string ReadFileBytes(const std::string& path);

// The same bytes in a buffer that is not cleared before the read, for readers that only look
// at the bytes once (the line lists of outputs of hundreds of megabytes).
struct RawFileBytes {
    std::unique_ptr<char[]> Data;
    size_t Size = 0;
    std::string_view View() const { return {Data.get(), Size}; }
};
RawFileBytes ReadRawFileBytes(const std::string& path);

// Writes bytes to path through a temporary file; keeps the mode of a file it replaces and
// writes through a symbolic link to its target. An existing file that may not be written (or
// has no write permission at all) is refused. Returns false and sets error on failure, in
// which case the old file, if any, is untouched.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// The same write in pieces, for a file too large to be held whole: the checks are made when the
// writer is made, the pieces go to the temporary file, and only Commit puts the file in place.
// A writer given up without a Commit, or after a failure, removes its temporary file and leaves
// the old file untouched; every call after a failure returns false, and Error says why. Mode is
// the mode the file is given (-1: the mode of the file it replaces, or that of a new file).
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::string& path, int mode = -1);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    bool Write(std::string_view bytes);
    // Ends the writing; the file waits beside its target for Commit (a set is put in place only
    // once every file of it is written).
    bool Close();
    bool Commit();
    const std::string& Error() const { return error_; }
    // The file the write lands in (the target of a symbolic link), and whether one is there.
    const std::string& Target() const { return target_; }
    bool Replacing() const { return replacing_; }

private:
    bool Abandon(const std::string& what, int err);
    std::string target_, temp_, error_;
    int fd_ = -1;
    bool replacing_ = false;
    bool closed_ = false;
};

// One file of a set: its path, its bytes (held by the caller), and the mode it is given (-1:
// the mode of the file it replaces, or that of a new file).
struct FileToWrite {
    std::string Path;
    std::string_view Bytes;
    int Mode = -1;
};
// Writes files that belong together (an input, its key file, the script that reads them) so
// that either every one is replaced or none: each is checked and written to a temporary file
// first, as WriteFileAtomically does, and only then are they renamed into place; a rename that
// fails puts back the files renamed before it. Returns false and sets error (naming the file)
// on failure.
bool WriteFilesAtomically(const std::vector<FileToWrite>& files, std::string* error = nullptr);

// Called by WriteFilesAtomically after each rename of a set but the last, with the count of
// files put in place so far (none unless set). Tests act there as another program would (a
// folder made where a later file goes), so the rollback of a rename that fails is reached.
void BetweenRenamesOfASet(std::function<void(size_t renamed)> act);
}  // namespace vexel
