#include "platform/FileIO.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "platform/Process.h"
#include "platform/StringList.h"
#include "platform/TextLines.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteTempFile;

std::string MakeFolder(const std::string& name) {
    const std::string dir = TempDir() + "/" + name;
    fs::create_directories(dir);
    return dir;
}

std::set<std::string> Entries(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Sets the process's umask for the scope of a test.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(old_); }

private:
    mode_t old_;
};

TEST(ReadFileBytes, ReturnsEveryByteIncludingNulAndCr) {
    const std::string bytes("a\0b\r\nc\r\xff", 8);
    EXPECT_EQ(ReadFileBytes(WriteTempFile("bin.dat", bytes)), bytes);
    EXPECT_EQ(ReadFileBytes(WriteTempFile("empty.dat", "")), "");
}

TEST(ReadFileBytes, UnreadablePathThrowsWithNameAndReason) {
    struct Case {
        std::string path;
        int err;
    };
    const std::vector<Case> cases = {
        {TempDir() + "/missing.txt", ENOENT},
        {MakeFolder("folder"), EISDIR},
        {TempDir() + "/no-such-folder/file.txt", ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            ReadFileBytes(c.path);
            ADD_FAILURE() << "no exception";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + c.path + "\". " + std::strerror(c.err));
        }
    }
}

// A sparse file larger than the memory the system has left: a disk that filled up, or a
// script that seeked far past the end, leaves such files behind.
std::string SparseFileBeyondMemory(const std::string& name) {
    const uint64_t available = AvailableMemory();
    if (available == std::numeric_limits<uint64_t>::max()) return "";
    const std::string path = TempDir() + "/" + name;
    WriteTempFile(path, "HETATM    1  O   HOH A   1       0.000   0.000   0.000\n");
    std::error_code ec;
    fs::resize_file(path, 2 * available + (uint64_t{1} << 30), ec);
    return ec ? "" : path;
}

TEST(ReadFileBytes, FileLargerThanTheAvailableMemoryIsRefusedBeforeItIsRead) {
    const std::string path = SparseFileBeyondMemory("sparse.dat");
    if (path.empty()) GTEST_SKIP() << "no figure of available memory, or no sparse file here";
    for (auto read : {+[](const std::string& p) { (void)ReadFileBytes(p); },
                      +[](const std::string& p) { (void)ReadRawFileBytes(p); }}) {
        try {
            read(path);
            ADD_FAILURE() << "no exception";
        } catch (const EFOpenError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("Cannot open file \"" + path + "\". Reading it needs ", 0), 0u) << what;
            EXPECT_NE(what.find(" MB of memory, but only "), std::string::npos) << what;
        }
    }
}

TEST(StringListLoad, FileLargerThanTheAvailableMemoryLeavesTheListAsItWas) {
    const std::string path = SparseFileBeyondMemory("sparse.out");
    if (path.empty()) GTEST_SKIP() << "no figure of available memory, or no sparse file here";
    TStringList list{"kept"};
    EXPECT_FALSE(list.TryLoadFromFile(path));
    EXPECT_EQ(list, (TStringList{"kept"}));
    EXPECT_THROW(list.LoadFromFile(path), EFOpenError);
    EXPECT_EQ(list, (TStringList{"kept"}));
}

// A figure of available memory fixed from outside (a fuzz run fixes it at its own limit) is the
// one every read counts on: the whole-file read, the string list and the line index of a large
// output refuse a file beyond it, and read it again once the system's figure is back.
TEST(FixAvailableMemory, EveryReadCountsOnTheFixedFigure) {
    const std::string path = TempDir() + "/large.out";
    WriteTempFile(path, " line\n");
    std::error_code ec;
    fs::resize_file(path, uint64_t{40} << 20, ec);  // sparse: a large output is read by a thread of its own
    ASSERT_FALSE(ec) << ec.message();
    FixAvailableMemory(uint64_t{8} << 20);
    EXPECT_EQ(AvailableMemory(), uint64_t{8} << 20);
    try {
        (void)ReadFileBytes(path);
        ADD_FAILURE() << "no exception";
    } catch (const EFOpenError& e) {
        EXPECT_NE(std::string(e.what()).find("Reading it needs 40 MB of memory, but only 8 MB are available."),
                  std::string::npos)
            << e.what();
    }
    TStringList list{"kept"};
    EXPECT_FALSE(list.TryLoadFromFile(path));
    EXPECT_EQ(list, (TStringList{"kept"}));
    TextLines lines;
    std::string why;
    EXPECT_FALSE(lines.TryLoadFromFile(path, {}, &why));
    EXPECT_EQ(why, "The file (42 MB) does not fit into the memory available.");
    FixAvailableMemory(0);
    EXPECT_NE(AvailableMemory(), uint64_t{8} << 20);
    if (AvailableMemory() > (uint64_t{1} << 30)) {
        EXPECT_TRUE(lines.TryLoadFromFile(path, {}, &why)) << why;
        EXPECT_EQ(lines[0], " line");
    }
}

TEST(WriteFileAtomically, CreatesAndReplacesWithoutLeavingTemporaryFiles) {
    const std::string dir = MakeFolder("plain");
    const std::string path = dir + "/out.txt";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, "first", &error)) << error;
    EXPECT_EQ(ReadFileBytes(path), "first");
    ASSERT_TRUE(WriteFileAtomically(path, "", &error)) << error;
    EXPECT_EQ(ReadFileBytes(path), "");
    ASSERT_TRUE(WriteFileAtomically(path, "third\n", &error)) << error;
    EXPECT_EQ(ReadFileBytes(path), "third\n");
    EXPECT_EQ(Entries(dir), std::set<std::string>{"out.txt"});
}

TEST(WriteFileAtomically, RelativePathInCurrentFolder) {
    std::string error;
    ASSERT_TRUE(WriteFileAtomically("relative.txt", "x", &error)) << error;
    EXPECT_EQ(ReadFileBytes(TempDir() + "/relative.txt"), "x");
}

TEST(WriteFileAtomically, NewFileGetsDefaultModeUnderUmask) {
    struct Case {
        mode_t mask;
        mode_t expected;
    };
    const std::vector<Case> cases = {{022, 0644}, {027, 0640}, {0, 0666}, {077, 0600}};
    const std::string dir = MakeFolder("umask");
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        const std::string path = dir + "/new" + std::to_string(n++);
        ScopedUmask mask(c.mask);
        ASSERT_TRUE(WriteFileAtomically(path, "x"));
        EXPECT_EQ(ModeOf(path), c.expected);
    }
}

TEST(WriteFileAtomically, ReplacedFileKeepsItsMode) {
    const std::vector<mode_t> modes = {0600, 0604, 0755, 0640, 0200};
    ScopedUmask mask(022);
    for (mode_t mode : modes) {
        SCOPED_TRACE(mode);
        const std::string path = WriteTempFile("mode.txt", "old");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        std::string error;
        ASSERT_TRUE(WriteFileAtomically(path, "new", &error)) << error;
        EXPECT_EQ(ReadFileBytes(path), "new");
        EXPECT_EQ(ModeOf(path), mode);
        fs::remove(path);
    }
}

// The rename would replace a file that an ordinary write may not open: its content is kept.
TEST(WriteFileAtomically, ReadOnlyFileIsRefusedAndKept) {
    const std::string dir = MakeFolder("readonly-file");
    fs::create_symlink("kept.txt", dir + "/link.txt");
    for (const mode_t mode : {mode_t{0444}, mode_t{0400}, mode_t{0}}) {
        for (const std::string& via : {dir + "/kept.txt", dir + "/link.txt"}) {
            SCOPED_TRACE(std::to_string(mode) + " " + via);
            const std::string path = WriteTempFile(dir + "/kept.txt", "old");
            ASSERT_EQ(::chmod(path.c_str(), mode), 0);
            std::string error;
            EXPECT_FALSE(WriteFileAtomically(via, "new", &error));
            EXPECT_NE(error.find(path), std::string::npos) << error;
            EXPECT_NE(error.find(std::strerror(EACCES)), std::string::npos) << error;
            EXPECT_THROW(TStringList{"new"}.SaveToFile(via), EFCreateError);
            ::chmod(path.c_str(), 0644);
            EXPECT_EQ(ReadFileBytes(path), "old");
            EXPECT_EQ(Entries(dir), (std::set<std::string>{"kept.txt", "link.txt"}));
        }
    }
}

// Names up to the file-name limit of 255 bytes are written like any other.
TEST(WriteFileAtomically, LongestFileNamesAreWritten) {
    const std::string dir = MakeFolder("long");
    for (const size_t length : {size_t{244}, size_t{245}, size_t{250}, size_t{255}}) {
        SCOPED_TRACE(length);
        const std::string path = dir + "/" + std::string(length, 'n');
        std::string error;
        ASSERT_TRUE(WriteFileAtomically(path, "first", &error)) << error;
        ASSERT_TRUE(WriteFileAtomically(path, "second", &error)) << error;
        EXPECT_EQ(ReadFileBytes(path), "second");
        fs::remove(path);
        EXPECT_TRUE(Entries(dir).empty());
    }
}

TEST(WriteFileAtomically, WritesThroughSymbolicLinksAndKeepsThem) {
    const std::string dir = MakeFolder("links");
    const std::string real = MakeFolder("links/real");
    WriteTempFile(real + "/target.txt", "old");
    ASSERT_EQ(::chmod((real + "/target.txt").c_str(), 0640), 0);
    // A relative link in another folder, and a link to that link.
    fs::create_symlink("real/target.txt", dir + "/link.txt");
    fs::create_symlink(dir + "/link.txt", dir + "/link2.txt");

    struct Case {
        std::string via;
        std::string bytes;
    };
    const std::vector<Case> cases = {{dir + "/link.txt", "one"}, {dir + "/link2.txt", "two"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.via);
        std::string error;
        ASSERT_TRUE(WriteFileAtomically(c.via, c.bytes, &error)) << error;
        EXPECT_TRUE(fs::is_symlink(dir + "/link.txt"));
        EXPECT_TRUE(fs::is_symlink(dir + "/link2.txt"));
        EXPECT_EQ(ReadFileBytes(real + "/target.txt"), c.bytes);
        EXPECT_EQ(ModeOf(real + "/target.txt"), 0640u);
        EXPECT_EQ(Entries(real), std::set<std::string>{"target.txt"});
        EXPECT_EQ(Entries(dir), (std::set<std::string>{"link.txt", "link2.txt", "real"}));
    }
}

TEST(WriteFileAtomically, DanglingLinkCreatesItsTarget) {
    const std::string dir = MakeFolder("dangling");
    fs::create_symlink("later.txt", dir + "/link.txt");
    ASSERT_TRUE(WriteFileAtomically(dir + "/link.txt", "made"));
    EXPECT_TRUE(fs::is_symlink(dir + "/link.txt"));
    EXPECT_EQ(ReadFileBytes(dir + "/later.txt"), "made");
}

TEST(WriteFileAtomically, LinkLoopFails) {
    const std::string dir = MakeFolder("loop");
    fs::create_symlink("b", dir + "/a");
    fs::create_symlink("a", dir + "/b");
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(dir + "/a", "x", &error));
    EXPECT_NE(error.find(std::strerror(ELOOP)), std::string::npos) << error;
}

TEST(WriteFileAtomically, MissingFolderFailsWithNameAndReason) {
    const std::string path = TempDir() + "/absent/out.txt";
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path, "x", &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(ENOENT)), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(TempDir() + "/absent"));
    EXPECT_FALSE(WriteFileAtomically(path, "x"));  // without an error text wanted
}

TEST(WriteFileAtomically, TargetThatIsAFolderFails) {
    const std::string dir = MakeFolder("isdir");
    const std::string target = MakeFolder("isdir/sub");
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(target, "x", &error));
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(Entries(dir), std::set<std::string>{"sub"});
}

// A folder that cannot be written to. A path under a regular file cannot be made by any user,
// root included, so this part runs everywhere; a read-only folder stops every user but root.
TEST(WriteFileAtomically, UnwritableFolderFailsAndKeepsOldFile) {
    {
        const std::string dir = MakeFolder("blocked");
        const std::string blocker = WriteTempFile(dir + "/kept.txt", "old");
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(blocker + "/new.txt", "new", &error));
        EXPECT_NE(error.find(std::strerror(ENOTDIR)), std::string::npos) << error;
        EXPECT_EQ(ReadFileBytes(blocker), "old");
        EXPECT_EQ(Entries(dir), std::set<std::string>{"kept.txt"});
    }
    if (::geteuid() == 0) return;  // root writes into a read-only folder
    const std::string dir = MakeFolder("readonly");
    const std::string path = WriteTempFile(dir + "/kept.txt", "old");
    ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path, "new", &error));
    ::chmod(dir.c_str(), 0755);
    EXPECT_NE(error.find(std::strerror(EACCES)), std::string::npos) << error;
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(Entries(dir), std::set<std::string>{"kept.txt"});
}

// A write that fails half way (here: over the file size limit, as on a full disk) removes the
// temporary file and leaves the old file whole.
TEST(WriteFileAtomically, FailedWriteMidwayKeepsOldFile) {
    const std::string dir = MakeFolder("full");
    const std::string old(8192, 'o');
    const std::string path = WriteTempFile(dir + "/kept.txt", old);

    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool ok = WriteFileAtomically(path, std::string(10000, 'n'), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(EFBIG)), std::string::npos) << error;
    EXPECT_EQ(ReadFileBytes(path), old);
    EXPECT_EQ(Entries(dir), std::set<std::string>{"kept.txt"});
}

// The program run under a file-size limit (ulimit -f): a save past it is refused with the reason
// and the old file kept, where the signal's default action would end the program half way.
// Each case runs in a child process that starts as the program does and then saves through the
// platform layer; the child reports the message of what was thrown.
TEST(FileSizeLimit, ASavePastItIsRefusedAndTheOldFileKept) {
    struct Case {
        const char* Name;
        const char* File;
        const char* Old;
        void (*Save)(const std::string& path);
    };
    const std::vector<Case> cases = {
        {"string list", "kept.txt", "old\r\n",
         [](const std::string& path) {
             TStringList lines;
             lines.Add(std::string(10000, 'n'));
             lines.SaveToFile(path);
         }},
        {"INI file", "Vexel.ini", "[AppControl]\nasPNG=1\n",
         [](const std::string& path) { TIniFile(path).WriteString("AppControl", "Note", std::string(10000, 'n')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string dir = MakeFolder(std::string("limit-") + c.File);
        const std::string path = WriteTempFile(dir + "/" + c.File, c.Old);
        const std::string said = test::SaidUnderFileSizeLimitInChild(4096, [&] {
            try {
                c.Save(path);
            } catch (const Exception& e) {
                return std::string(e.what());
            }
            return std::string("saved");
        });
        EXPECT_NE(said.find(std::strerror(EFBIG)), std::string::npos) << said;
        EXPECT_NE(said.find(path), std::string::npos) << said;
        EXPECT_EQ(ReadFileBytes(path), c.Old);
        EXPECT_EQ(Entries(dir), std::set<std::string>{c.File});
    }
}

// A set of files is written whole or not at all: each case makes one file of the set fail
// (read-only, or past the file size limit as on a full disk); every old file stays as it was,
// the file that did not exist is not made, and nothing else is left in the folder.
TEST(WriteFilesAtomically, OneFileThatFailsLeavesEveryFileOfTheSetAsItWas) {
    struct Case {
        const char* Name;
        size_t Failing;   // the file of the set that fails
        bool ReadOnly;    // else it is too large
        const char* Reason;
    };
    const std::vector<Case> cases = {{"first read-only", 0, true, std::strerror(EACCES)},
                                     {"last read-only", 2, true, std::strerror(EACCES)},
                                     {"last too large", 2, false, std::strerror(EFBIG)},
                                     {"middle too large", 1, false, std::strerror(EFBIG)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string dir = MakeFolder(std::string("set-") + c.Name);
        const std::vector<std::string> names = {"a.xyz", "a.sh", "a.key"};
        // a.sh does not exist before; the other two hold their old text (the read-only one fails).
        for (const std::string& n : {names[0], names[2]}) WriteTempFile(dir + "/" + n, "old " + n);
        if (c.ReadOnly) {
            ASSERT_EQ(::chmod((dir + "/" + names[c.Failing]).c_str(), 0444), 0);
        }
        const std::string big(10000, 'n');
        std::vector<FileToWrite> set;
        for (size_t k = 0; k < names.size(); ++k)
            set.push_back({dir + "/" + names[k], !c.ReadOnly && k == c.Failing ? std::string_view(big) : "new", -1});

        struct rlimit saved {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit small = saved;
        small.rlim_cur = 4096;
        auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        if (!c.ReadOnly) {
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        std::string error;
        const bool ok = WriteFilesAtomically(set, &error);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        ::signal(SIGXFSZ, oldHandler);

        EXPECT_FALSE(ok);
        EXPECT_NE(error.find(dir + "/" + names[c.Failing]), std::string::npos) << error;
        EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
        EXPECT_EQ(ReadFileBytes(dir + "/a.xyz"), "old a.xyz");
        EXPECT_EQ(ReadFileBytes(dir + "/a.key"), "old a.key");
        EXPECT_EQ(Entries(dir), (std::set<std::string>{"a.key", "a.xyz"}));
    }
}

// Every file of a set is written, but a rename fails after others have put their files in place:
// another program made a folder where the failing file goes, between two renames. The set says
// false naming that file, the files it replaced hold their old text again, a file it made is
// removed, and no temporary or kept copy is left.
TEST(WriteFilesAtomically, ARenameThatFailsAfterOthersPutsTheSetBack) {
    struct Case {
        const char* Name;
        size_t Failing;  // the rename that fails; the file did not exist before
    };
    for (const Case& c : {Case{"second of four", 1}, Case{"last of four", 3}}) {
        SCOPED_TRACE(c.Name);
        const std::string dir = MakeFolder(std::string("renames-") + c.Name);
        const std::vector<std::string> names = {"a.xyz", "a.sh", "a.key", "a.inp"};
        for (const std::string& n : {names[0], names[2]}) WriteTempFile(dir + "/" + n, "old " + n);
        ASSERT_EQ(::chmod((dir + "/a.key").c_str(), 0640), 0);
        std::vector<FileToWrite> set;
        for (const std::string& n : names) set.push_back({dir + "/" + n, "new", -1});

        const std::string blocked = dir + "/" + names[c.Failing];
        std::vector<size_t> seen;
        BetweenRenamesOfASet([&](size_t renamed) {
            seen.push_back(renamed);
            if (renamed == c.Failing) std::filesystem::create_directory(blocked);
        });
        std::string error;
        const bool ok = WriteFilesAtomically(set, &error);
        BetweenRenamesOfASet({});

        EXPECT_FALSE(ok);
        std::vector<size_t> expected;
        for (size_t k = 1; k <= c.Failing; ++k) expected.push_back(k);
        EXPECT_EQ(seen, expected);
        EXPECT_NE(error.find(blocked), std::string::npos) << error;
        EXPECT_NE(error.find(std::strerror(EISDIR)), std::string::npos) << error;
        EXPECT_EQ(ReadFileBytes(dir + "/a.xyz"), "old a.xyz");
        EXPECT_EQ(ReadFileBytes(dir + "/a.key"), "old a.key");
        EXPECT_EQ(ModeOf(dir + "/a.key"), 0640u);
        EXPECT_EQ(Entries(dir), (std::set<std::string>{"a.key", "a.xyz", names[c.Failing]}));
        EXPECT_TRUE(std::filesystem::is_directory(blocked));
    }
}

// A set that can be written replaces and creates its files with the modes asked for, keeps the
// mode of a file it replaces otherwise, and leaves no other file behind.
TEST(WriteFilesAtomically, ASetThatCanBeWrittenReplacesEveryFile) {
    const std::string dir = MakeFolder("set-ok");
    WriteTempFile(dir + "/a.xyz", "old");
    ASSERT_EQ(::chmod((dir + "/a.xyz").c_str(), 0640), 0);
    WriteTempFile(dir + "/a.sh", "old");
    ASSERT_EQ(::chmod((dir + "/a.sh").c_str(), 0600), 0);
    std::string error;
    ASSERT_TRUE(WriteFilesAtomically({{dir + "/a.xyz", "xyz", -1}, {dir + "/a.sh", "sh", 0755}, {dir + "/a.key", "key", -1}},
                                     &error))
        << error;
    EXPECT_EQ(ReadFileBytes(dir + "/a.xyz"), "xyz");
    EXPECT_EQ(ReadFileBytes(dir + "/a.sh"), "sh");
    EXPECT_EQ(ReadFileBytes(dir + "/a.key"), "key");
    EXPECT_EQ(ModeOf(dir + "/a.xyz"), 0640u);
    EXPECT_EQ(ModeOf(dir + "/a.sh"), 0755u);
    EXPECT_EQ(Entries(dir), (std::set<std::string>{"a.key", "a.sh", "a.xyz"}));
}

// The piecewise writer: the file appears whole at the commit and not before; a writer given up
// (or refused at the start) leaves the old file and no temporary file behind.
TEST(AtomicFileWriter, PiecesAppearOnlyAtTheCommit) {
    const std::string dir = MakeFolder("pieces");
    const std::string path = WriteTempFile(dir + "/dump.txt", "old");
    {
        AtomicFileWriter w(path);
        ASSERT_TRUE(w.Write("first, ")) << w.Error();
        ASSERT_TRUE(w.Write("second")) << w.Error();
        EXPECT_EQ(ReadFileBytes(path), "old");
        EXPECT_EQ(Entries(dir).size(), 2u);  // the file and the temporary one
    }
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(Entries(dir), std::set<std::string>{"dump.txt"});
    AtomicFileWriter w(path);
    ASSERT_TRUE(w.Write("first, ") && w.Write("second") && w.Commit()) << w.Error();
    EXPECT_EQ(ReadFileBytes(path), "first, second");
    EXPECT_FALSE(w.Write("more"));  // committed: nothing further
    EXPECT_EQ(Entries(dir), std::set<std::string>{"dump.txt"});
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    AtomicFileWriter refused(path);
    EXPECT_FALSE(refused.Write("new"));
    EXPECT_FALSE(refused.Commit());
    EXPECT_NE(refused.Error().find(std::strerror(EACCES)), std::string::npos) << refused.Error();
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(ReadFileBytes(path), "first, second");
    EXPECT_EQ(Entries(dir), std::set<std::string>{"dump.txt"});
}

}  // namespace
}  // namespace vexel
