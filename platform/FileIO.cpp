#include "platform/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>

#include "platform/Exceptions.h"

namespace vexel {

namespace {

// Closes a descriptor on every way out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

std::string ErrnoText(int err) { return std::strerror(err); }

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file a write to path lands in: the final target when path is a symbolic link (which may
// not exist yet), so that replacing it keeps the link. Returns false with errno set on a loop.
bool ResolveLinks(const std::string& path, std::string& target) {
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 256), '\0');
        for (;;) {
            const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
            if (n < 0) return false;
            if (static_cast<size_t>(n) < link.size()) {
                link.resize(static_cast<size_t>(n));
                break;
            }
            link.resize(link.size() * 2);
        }
        target = !link.empty() && link[0] == '/' ? link : FolderOf(target) + "/" + link;
    }
    errno = ELOOP;
    return false;
}

// The process's umask, read without changing it: umask() can only be read by setting it,
// which would give files created meanwhile by another thread the wrong mode.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            mode_t mask = 0;
            bool any = false;
            for (char c : line.substr(6)) {
                if (c >= '0' && c <= '7') {
                    mask = static_cast<mode_t>(mask * 8 + static_cast<mode_t>(c - '0'));
                    any = true;
                }
            }
            if (any) return mask & 0777;
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool Fail(std::string* error, const std::string& what, int err) {
    if (error) *error = what + ": " + ErrnoText(err);
    return false;
}

}  // namespace

namespace {

// Reads the whole file into the buffer that grow(n) gives: at least n bytes, keeping those read
// so far. One read of the announced size, then on until the end in case the file grew or does
// not report a size (pipes, /proc). Returns the number of bytes read.
template <class Grow>
size_t ReadWholeFile(const std::string& path, Grow grow) {
    auto fail = [&](int err) {
        return EFOpenError("Cannot open file \"" + path + "\". " + ErrnoText(err));
    };
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) throw fail(errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) throw fail(errno);
    if (S_ISDIR(st.st_mode)) throw fail(EISDIR);
    if (st.st_size > 0) {
        const uint64_t available = AvailableMemory();
        if (static_cast<uint64_t>(st.st_size) >= available) ThrowFileTooLarge(path, static_cast<uint64_t>(st.st_size), available);
    }

    size_t capacity = st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 4096;
    char* data = grow(capacity);
    size_t used = 0;
    for (;;) {
        if (used == capacity) data = grow(capacity *= 2);
        const ssize_t n = ::read(fd.get(), data + used, capacity - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw fail(errno);
        }
        if (n == 0) break;
        used += static_cast<size_t>(n);
    }
    return used;
}

}  // namespace

namespace {
std::atomic<uint64_t> gFixedAvailable{0};
}  // namespace

void FixAvailableMemory(uint64_t bytes) { gFixedAvailable.store(bytes, std::memory_order_relaxed); }

uint64_t AvailableMemory() {
    if (const uint64_t fixed = gFixedAvailable.load(std::memory_order_relaxed)) return fixed;
    // Its third line; read with one call, since every file load asks.
    FileDescriptor fd(::open("/proc/meminfo", O_RDONLY | O_CLOEXEC));
    char buffer[512];
    const ssize_t n = fd.get() < 0 ? -1 : ::read(fd.get(), buffer, sizeof buffer - 1);
    if (n > 0) {
        buffer[n] = '\0';
        if (const char* line = std::strstr(buffer, "MemAvailable:")) {
            const unsigned long long kb = std::strtoull(line + std::strlen("MemAvailable:"), nullptr, 10);
            if (kb > 0) return static_cast<uint64_t>(kb) * 1024;
        }
    }
    return std::numeric_limits<uint64_t>::max();
}

void ThrowFileTooLarge(const std::string& path, uint64_t needed, uint64_t available) {
    const uint64_t mb = 1024 * 1024;
    throw EFOpenError("Cannot open file \"" + path + "\". Reading it needs " + std::to_string((needed + mb - 1) / mb) +
                      " MB of memory, but only " + std::to_string(available / mb) + " MB are available.");
}

std::string ReadFileBytes(const std::string& path) {
    std::string bytes;
    const size_t used = ReadWholeFile(path, [&](size_t n) {
        bytes.resize(n);
        return bytes.data();
    });
    bytes.resize(used);
    return bytes;
}

RawFileBytes ReadRawFileBytes(const std::string& path) {
    RawFileBytes raw;
    size_t capacity = 0;
    raw.Size = ReadWholeFile(path, [&](size_t n) {
        auto grown = std::make_unique_for_overwrite<char[]>(n);
        if (capacity > 0) std::memcpy(grown.get(), raw.Data.get(), capacity);
        raw.Data = std::move(grown);
        capacity = n;
        return raw.Data.get();
    });
    return raw;
}

AtomicFileWriter::AtomicFileWriter(const std::string& path, int mode) {
    if (path.empty()) {
        Fail(&error_, "Cannot write a file without a name", ENOENT);
        return;
    }
    if (!ResolveLinks(path, target_)) {
        Fail(&error_, "Cannot follow the link \"" + path + "\"", errno);
        return;
    }

    struct stat old {};
    replacing_ = ::stat(target_.c_str(), &old) == 0;
    if (replacing_ && S_ISDIR(old.st_mode)) {
        Fail(&error_, "Cannot write \"" + target_ + "\"", EISDIR);
        return;
    }
    // The rename needs only the folder's permission; a file that may not be written keeps its
    // content as an ordinary write would. A file without any write permission is kept even
    // for root, whom the permissions would not stop.
    if (replacing_ && ((old.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)) {
        Fail(&error_, "Cannot write \"" + target_ + "\"", EACCES);
        return;
    }

    // A short name of its own: the target's name with a suffix would pass the 255 bytes a
    // file name may have when the target's name is long already.
    std::string temp = FolderOf(target_) + "/.vexel-tmpXXXXXX";
    fd_ = ::mkstemp(temp.data());
    if (fd_ < 0) {
        Fail(&error_, "Cannot create a temporary file for \"" + target_ + "\"", errno);
        return;
    }
    temp_ = std::move(temp);

    // mkstemp creates the file 0600; give it the mode asked for, else the mode the file it
    // replaces had, or the mode a plain new file would get. Owner and group are kept where we
    // may set them.
    if (replacing_) {
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            [[maybe_unused]] const int ignored = ::fchown(fd_, old.st_uid, old.st_gid);
        }
    }
    const mode_t given = mode >= 0 ? static_cast<mode_t>(mode) : replacing_ ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());
    if (::fchmod(fd_, given) != 0) Abandon("Cannot set the mode of \"" + temp_ + "\"", errno);
}

AtomicFileWriter::~AtomicFileWriter() { Abandon({}, 0); }

bool AtomicFileWriter::Abandon(const std::string& what, int err) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    closed_ = false;
    if (!what.empty() && error_.empty()) Fail(&error_, what, err);
    return false;
}

bool AtomicFileWriter::Write(std::string_view bytes) {
    if (fd_ < 0) return false;
    if (!WriteAll(fd_, bytes)) return Abandon("Cannot write \"" + target_ + "\"", errno);
    return true;
}

bool AtomicFileWriter::Close() {
    if (closed_) return true;
    if (fd_ < 0) return false;
    // No fsync: the INI writer rewrites its file once per key on a save, hundreds of times, and
    // the rename already guarantees that readers see either the old or the new file whole.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return Abandon("Cannot write \"" + target_ + "\"", errno);
    closed_ = true;
    return true;
}

bool AtomicFileWriter::Commit() {
    if (!Close()) return false;
    if (::rename(temp_.c_str(), target_.c_str()) != 0) return Abandon("Cannot replace \"" + target_ + "\"", errno);
    temp_.clear();
    closed_ = false;
    return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
    AtomicFileWriter file(path);
    const bool written = file.Write(bytes) && file.Commit();
    if (!written && error) *error = file.Error();
    return written;
}

namespace {

std::function<void(size_t)> gBetweenRenames;

// A second name for the file a set replaces, so that a rename that fails later in the set can
// put it back; empty when there is no old file or the file system has no such names (the set
// then goes on without).
std::string KeepOldFile(const std::string& target) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string name = FolderOf(target) + "/.vexel-oldXXXXXX";
        FileDescriptor probe(::mkstemp(name.data()));
        if (probe.get() < 0) return {};
        ::unlink(name.c_str());
        if (::link(target.c_str(), name.c_str()) == 0) return name;
        if (errno != EEXIST) return {};
    }
    return {};
}

}  // namespace

void BetweenRenamesOfASet(std::function<void(size_t renamed)> act) { gBetweenRenames = std::move(act); }

bool WriteFilesAtomically(const std::vector<FileToWrite>& files, std::string* error) {
    // Every file checked and written to its temporary file before any is put in place; a writer
    // given up removes its temporary file.
    std::vector<std::unique_ptr<AtomicFileWriter>> staged;
    for (const FileToWrite& f : files) {
        staged.push_back(std::make_unique<AtomicFileWriter>(f.Path, f.Mode));
        AtomicFileWriter& w = *staged.back();
        if (!(w.Write(f.Bytes) && w.Close())) {
            if (error) *error = w.Error();
            return false;
        }
    }
    std::vector<std::string> backups(staged.size());
    if (staged.size() > 1)
        for (size_t i = 0; i < staged.size(); ++i)
            if (staged[i]->Replacing()) backups[i] = KeepOldFile(staged[i]->Target());
    auto removeBackups = [&] {
        for (const std::string& b : backups)
            if (!b.empty()) ::unlink(b.c_str());
    };
    for (size_t i = 0; i < staged.size(); ++i) {
        if (i > 0 && gBetweenRenames) gBetweenRenames(i);
        if (staged[i]->Commit()) continue;
        // Put back what the set replaced so far: the old files, or none where there was none.
        for (size_t k = 0; k < i; ++k) {
            const std::string& target = staged[k]->Target();
            if (!backups[k].empty() && ::rename(backups[k].c_str(), target.c_str()) == 0)
                backups[k].clear();
            else if (!staged[k]->Replacing())
                ::unlink(target.c_str());
        }
        removeBackups();
        if (error) *error = staged[i]->Error();
        return false;
    }
    removeBackups();
    return true;
}

}  // namespace vexel
