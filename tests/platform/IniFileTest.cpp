/*
 * Runs TIniFile against real files on disk: a case writes the exact bytes of an ini file, acts
 * through the object, then compares the values it reads or the bytes left in the file. The read
 * tests fix lookup, parsing and defaults; the write and erase tests fix which lines may change and
 * that the others stay as they were. Some tests change or remove the file behind a live object,
 * which has to go by the file's present state at its next call. Paths come from IniWith, which
 * numbers files with one counter shared by the tests, or are named under TempDir.
 */
#include "platform/IniFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/Exceptions.h"
#include "platform/FileIO.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteTempFile;
using Lines = std::vector<std::string>;

// Never reset while the test program runs, so two calls of IniWith never ask for the same name,
// even from different tests.
int fileCounter = 0;

// A fresh file for each case, so cases never see each other's writes.
std::string IniWith(const std::string& bytes) {
    // The counter is raised before it is used, so the first file is case1.ini.
    return WriteTempFile("case" + std::to_string(++fileCounter) + ".ini", bytes);
}

// Nearly every line is a trap for the parser: a key ahead of any section, blanks around a key and
// its value, a value holding "=", both comment marks, a line without "=", a key repeated in
// another case, and a second [main] repeating the first section's name. LookupRules and
// ListsExistsAndValues both read this text, so a changed line must be matched in both.
const char* const kSample =
    "; settings of the program\n"
    "top=not a key\n"
    "[Main]\n"
    "Width=640\n"
    "  Height  =  480  \n"
    "Command=a=b=c\n"
    "; Width=999\n"
    "#Depth=3\n"
    "Note without equals\n"
    "Dup=first\n"
    "dup=second\n"
    "Empty=\n"
    "\n"
    "[ Spaced Name ]\n"
    "k=v\n"
    "[main]\n"
    "Width=111\n"
    "Only=in second\n";

TEST(IniFileReadString, LookupRules) {
    struct Case {
        std::string section;
        std::string key;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Main", "Width", "640"},
        {"MAIN", "width", "640"},               // section and key of another case
        {"Main", "HEIGHT", "480"},              // blanks around key and value
        {"Main", "Command", "a=b=c"},           // value after the first "="
        {"Main", "Dup", "first"},               // first line of a key wins
        {"Main", "Empty", ""},
        {"Main", "Depth", "def"},               // comments are not keys
        {"Main", "; Width", "def"},
        {"Main", "Note without equals", "def"},
        {"Main", "Only", "def"},                // only the first section of a name is read
        {"Main", "Missing", "def"},
        {"Missing", "Width", "def"},
        {"", "top", "def"},                     // lines before the first section are no keys
        {"Spaced Name", "k", "v"},
        {"spaced name", "K", "v"},
        {"Main", " Width ", "640"},             // blanks around the asked names do not count
        {" Main ", "Width", "640"},
    };
    TIniFile ini(IniWith(kSample));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section + "/" + c.key);
        // The default "def" occurs nowhere in the sample, so getting it proves that the key was
        // not found. The Empty row shows the difference: a key with nothing after "=" counts as
        // found and gives "", not the default.
        EXPECT_EQ(ini.ReadString(c.section, c.key, "def"), c.expected);
    }
}

// Without a file, each typed read hands back the caller's default, and reading must not create the
// file, which the last check holds.
TEST(IniFileReadString, MissingFileGivesDefaults) {
    TIniFile ini(TempDir() + "/never-written.ini");
    EXPECT_EQ(ini.ReadString("A", "b", "x"), "x");
    EXPECT_EQ(ini.ReadInteger("A", "b", 7), 7);
    EXPECT_TRUE(ini.ReadBool("A", "b", true));
    EXPECT_EQ(ini.ReadFloat("A", "b", 2.5), 2.5);
    EXPECT_FALSE(ini.SectionExists("A"));
    EXPECT_FALSE(fs::exists(TempDir() + "/never-written.ini"));
}

// The same two keys come with CR LF, LF, a lone CR, and CR LF behind a UTF-8 byte-order mark; two
// of the rows also lack a final break. A CR left on a line would end up in the value, and a mark
// left on the first line would hide the header [S], so both reads would give defaults.
TEST(IniFileReadString, LineEndsNeverReachValues) {
    const std::vector<std::string> files = {
        "[S]\r\nk= v \r\nn=1\r\n",
        "[S]\nk= v \nn=1",
        "[S]\rk= v \rn=1\r",
        "\xEF\xBB\xBF[S]\r\nk= v \r\nn=1",
    };
    for (const auto& bytes : files) {
        // PrintToString escapes the break characters, so a failure message shows which row it came
        // from.
        SCOPED_TRACE(testing::PrintToString(bytes));
        TIniFile ini(IniWith(bytes));
        EXPECT_EQ(ini.ReadString("S", "k", "def"), "v");
        EXPECT_EQ(ini.ReadInteger("S", "n", -1), 1);
    }
}

// The whole value has to be a number once outer blanks are gone, so "12abc" and "1.5" give the
// default instead of 12 or 1. Both 0x and $ mark hexadecimal: "$1A" is 1 * 16 + 10 = 26, while a
// prefix without valid digits is garbage. 99999999999 does not fit a 32-bit int and gives the
// default, not a wrapped or clamped number.
TEST(IniFileReadInteger, HexGarbageAndEmpty) {
    struct Case {
        std::string value;
        int expected;
    };
    const std::vector<Case> cases = {
        {"42", 42},  {"-7", -7},    {" 12 ", 12}, {"0x1A", 26}, {"0X1a", 26}, {"$1A", 26},
        {"", -1},    {"abc", -1},   {"12abc", -1}, {"1.5", -1}, {"0x", -1},   {"0xZZ", -1},
        {"99999999999", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TIniFile ini(IniWith("[S]\nn=" + c.value + "\n"));
        EXPECT_EQ(ini.ReadInteger("S", "n", -1), c.expected);
    }
}

// The value is judged as an integer: 2 and -1 are true, 0x0 is false, and text that is no integer,
// the word "true" included, gives the default. "yes" and the empty value run with both defaults,
// since a single one could not tell a default from a parsed result.
TEST(IniFileReadBool, NonZeroIntegerIsTrue) {
    struct Case {
        std::string value;
        bool def;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"1", false, true},   {"0", true, false},  {"2", false, true},  {"-1", false, true},
        {"yes", true, true},  {"yes", false, false}, {"true", false, false}, {"", true, true},
        {"", false, false},   {"0x0", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value + (c.def ? " def true" : " def false"));
        TIniFile ini(IniWith("[S]\nb=" + c.value + "\n"));
        EXPECT_EQ(ini.ReadBool("S", "b", c.def), c.expected);
    }
}

// The decimal separator is a point, so "1,5" is no number and gives the default -9 instead of 1 or
// 1.5. Comparing doubles exactly is sound here, because the text in the file and the literal in
// the table round to the same double.
TEST(IniFileReadFloat, PointAlwaysAndDefaults) {
    struct Case {
        std::string value;
        double expected;
    };
    const std::vector<Case> cases = {
        {"1.5", 1.5}, {"1,5", -9}, {"", -9}, {"1E-5", 1e-5}, {"-2.25", -2.25}, {"abc", -9}, {"3", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TIniFile ini(IniWith("[S]\nf=" + c.value + "\n"));
        EXPECT_EQ(ini.ReadFloat("S", "f", -9), c.expected);
    }
}

// 0.1 has no exact binary form, so two things are checked at once: the text in the file is the
// short "0.1" and not a long run of digits, and reading it gives back the very same double.
TEST(IniFileWriteFloat, RoundTripIsExact) {
    const std::string path = IniWith("");
    TIniFile ini(path);
    ini.WriteFloat("S", "f", 0.1);
    EXPECT_EQ(ini.ReadFloat("S", "f", -1), 0.1);
    EXPECT_EQ(ReadFileBytes(path), "[S]\nf=0.1\n");
}

// A replaced line keeps its place and the key's spelling but loses the blanks around key and
// value, so "  WiDth = 1 " becomes "WiDth=5". A new key goes after the last line of its section
// that is not blank, comments included, which keeps the blank lines in front of the next header. A
// new section is set off by one blank line, unless the file is empty or already ends with one.
TEST(IniFileWriteString, PlacesAndReplacesLines) {
    struct Case {
        std::string name;
        std::string before;
        std::string section;
        std::string key;
        std::string value;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"replace keeps the file's spelling of the key", "[A]\n  WiDth = 1 \nx=2\n", "a", "WIDTH", "5",
         "[A]\nWiDth=5\nx=2\n"},
        {"new key before the blank line ending the section", "[A]\nx=1\n\n\n[B]\ny=2\n", "A", "z", "3",
         "[A]\nx=1\nz=3\n\n\n[B]\ny=2\n"},
        {"new key at the end of the last section", "[A]\nx=1\n[B]\ny=2\n", "b", "z", "3",
         "[A]\nx=1\n[B]\ny=2\nz=3\n"},
        {"new key after a trailing comment of the section", "[A]\nx=1\n; end of A\n\n[B]\n", "A", "z", "3",
         "[A]\nx=1\n; end of A\nz=3\n\n[B]\n"},
        {"new key into an empty section", "[A]\n\n[B]\n", "A", "z", "3", "[A]\nz=3\n\n[B]\n"},
        {"new section after a blank line", "[A]\nx=1\n", "B", "y", "2", "[A]\nx=1\n\n[B]\ny=2\n"},
        {"new section where the file ends with a blank line", "[A]\nx=1\n\n", "B", "y", "2",
         "[A]\nx=1\n\n[B]\ny=2\n"},
        {"new section in an empty file", "", "B", "y", "2", "[B]\ny=2\n"},
        {"first of duplicate keys replaced, second kept", "[A]\nk=1\nK=2\n", "A", "k", "9", "[A]\nk=9\nK=2\n"},
        {"first of duplicate sections written", "[A]\nk=1\n[a]\nk=2\n", "A", "k", "9", "[A]\nk=9\n[a]\nk=2\n"},
        {"commented key is not replaced", "[A]\n;k=1\n", "A", "k", "2", "[A]\n;k=1\nk=2\n"},
        {"value with = and blanks inside", "[A]\n", "A", "cmd", "a = b", "[A]\ncmd=a = b\n"},
        {"empty value", "[A]\nk=1\n", "A", "k", "", "[A]\nk=\n"},
        {"lines before the first section stay", "top=1\n\n[A]\n", "A", "top", "2", "top=1\n\n[A]\ntop=2\n"},
        {"final line without a line break gets one", "[A]\nk=1", "A", "j", "2", "[A]\nk=1\nj=2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = IniWith(c.before);
        TIniFile ini(path);
        ini.WriteString(c.section, c.key, c.value);
        EXPECT_EQ(ReadFileBytes(path), c.after);
        // The value must be found both by the object that wrote it and by a new one on the same
        // path: the first check covers the object's own state, the second what reached the disk.
        EXPECT_EQ(ini.ReadString(c.section, c.key, "def"), c.value);
        EXPECT_EQ(TIniFile(path).ReadString(c.section, c.key, "def"), c.value);
    }
}

// Adding one key must leave the other bytes alone: tabs, indents, lines of no known form, and
// bytes that are not valid UTF-8. The header "[Other]  ; trailing note" still opens the section
// Other, the last one, so the whole difference is one line at the end of the file.
TEST(IniFileWriteString, UnknownLinesSurviveByteForByte) {
    const std::string before =
        "; header comment  \t\n"
        "garbage line\n"
        "[Main]\n"
        "   indented = value   \n"
        "# hash comment = not a key\n"
        "[not closed\n"
        "k=1\n"
        "\t\n"
        "[Other]  ; trailing note\n"
        "\xE9\xE8=\xFF\n";
    const std::string path = IniWith(before);
    TIniFile ini(path);
    ini.WriteString("Other", "new", "1");
    EXPECT_EQ(ReadFileBytes(path), before + "new=1\n");
    EXPECT_EQ(ini.ReadString("main", "k", ""), "1");  // "[not closed" is no header
    EXPECT_EQ(ini.ReadString("Other", "\xE9\xE8", ""), "\xFF");
}

// The break found first is used for the whole file, not just for the added line: in the third row
// the LF after x=1 turns into CR LF as well, and in the fourth the CR LF turns into LF.
TEST(IniFileWriteString, KeepsTheFileLineBreakStyle) {
    struct Case {
        std::string before;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"[A]\r\nx=1\r\n\r\n[B]\r\n", "[A]\r\nx=1\r\nk=v\r\n\r\n[B]\r\n"},
        {"[A]\nx=1\n\n[B]\n", "[A]\nx=1\nk=v\n\n[B]\n"},
        {"[A]\r\nx=1\n", "[A]\r\nx=1\r\nk=v\r\n"},   // the first line break decides
        {"[A]\nx=1\r\n", "[A]\nx=1\nk=v\n"},
        {"\xEF\xBB\xBF[A]\r\n", "\xEF\xBB\xBF[A]\r\nk=v\r\n"},  // a byte-order mark stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before));
        const std::string path = IniWith(c.before);
        TIniFile ini(path);
        ini.WriteString("A", "k", "v");
        EXPECT_EQ(ReadFileBytes(path), c.after);
    }
    // The first write creates the missing file and uses LF. The later ones add to the same section
    // in the order of the calls, and booleans are stored as 1 and 0, which ReadBool understands as
    // integers.
    const std::string fresh = TempDir() + "/fresh.ini";
    TIniFile ini(fresh);
    ini.WriteString("A", "k", "v");
    ini.WriteInteger("A", "n", -12);
    ini.WriteBool("A", "t", true);
    ini.WriteBool("A", "f", false);
    EXPECT_EQ(ReadFileBytes(fresh), "[A]\nk=v\nn=-12\nt=1\nf=0\n");
}

// Each row would give a file that reads back differently from what was asked: a line break splits
// the line, "a=b" is cut at its first "=", "]" closes the header early, a key starting with ";",
// "#" or "[" looks like a comment or a header, and a blank name names nothing.
TEST(IniFileWriteString, RefusedNamesAndValuesLeaveTheFile) {
    struct Case {
        std::string section;
        std::string key;
        std::string value;
    };
    const std::vector<Case> cases = {
        {"A", "k", "two\nlines"}, {"A", "k", "cr\r"},  {"A", "k\n", "v"},   {"A", "k\rx", "v"},
        {"A\n", "k", "v"},        {"A", "a=b", "v"},   {"A", "", "v"},      {"A", "  ", "v"},
        {"A]", "k", "v"},         {"", "k", "v"},      {" ", "k", "v"},     {"A", ";k", "v"},
        {"A", "#k", "v"},         {"A", "[k]", "v"},
    };
    const std::string before = "[A]\r\nk=old\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.section + "|" + c.key + "|" + c.value));
        const std::string path = IniWith(before);
        TIniFile ini(path);
        // k already has a value, so if the names were checked only after the change was made, it
        // would show in the file's bytes or in the object's next read.
        EXPECT_THROW(ini.WriteString(c.section, c.key, c.value), EIniFileException);
        EXPECT_EQ(ReadFileBytes(path), before);
        EXPECT_EQ(ini.ReadString("A", "k", ""), "old");
    }
}

// One object lives through all the steps. Each step follows a read or write that took in the
// earlier content; without that there would be nothing stale to notice and the checks would prove
// little.
TEST(IniFileRefresh, ExternalChangeSeenAtNextReadAndWrite) {
    const std::string path = IniWith("[A]\nk=1\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("A", "k", ""), "1");
    // Same size, so only the file's time and inode tell the change.
    ASSERT_TRUE(WriteFileAtomically(path, "[A]\nk=2\n"));
    EXPECT_EQ(ini.ReadString("A", "k", ""), "2");
    // A change in place keeps the inode.
    WriteTempFile(path, "[A]\nk=3\nj=4\n");
    EXPECT_EQ(ini.ReadString("A", "j", ""), "4");
    // A write merges into what another program wrote meanwhile.
    WriteTempFile(path, "[A]\nk=5\n[B]\nb=1\n");
    ini.WriteString("A", "new", "x");
    // k=5 and [B] come from the other writer, and j=4 is gone with the old content. The new key
    // stands in front of [B], so the write worked on the fresh lines and not on those the object
    // had read before.
    EXPECT_EQ(ReadFileBytes(path), "[A]\nk=5\nnew=x\n[B]\nb=1\n");
    // Once the file is gone the object answers with the default, not with the last value it knew.
    fs::remove(path);
    EXPECT_EQ(ini.ReadString("A", "k", "gone"), "gone");
}

// With the folder gone the write has nowhere to go: it must throw, and the object must not keep
// the value it failed to save. When folder and file come back, the same object reads and writes as
// before, so a failure does not leave it stuck.
TEST(IniFileWriteFailure, ThrowsAndTheObjectStillReads) {
    const std::string dir = TempDir() + "/removed";
    fs::create_directories(dir);
    const std::string path = WriteTempFile(dir + "/s.ini", "[A]\nk=1\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("A", "k", ""), "1");
    fs::remove_all(dir);
    try {
        ini.WriteString("A", "k", "2");
        ADD_FAILURE() << "no exception";
    } catch (const EIniFileException& e) {
        // rfind with start position 0 can match only at the beginning, so this is a prefix test.
        // The message has to name the path; the reason that follows is left open, as its wording
        // may differ between systems.
        EXPECT_EQ(std::string(e.what()).rfind("Unable to write to " + path + ": ", 0), 0u) << e.what();
    }
    EXPECT_FALSE(fs::exists(dir));  // the folder is not created
    // Neither the old 1 nor the refused 2 may come back here, since no file backs them.
    EXPECT_EQ(ini.ReadString("A", "k", "def"), "def");
    fs::create_directories(dir);
    WriteTempFile(path, "[A]\nk=3\n");
    EXPECT_EQ(ini.ReadString("A", "k", ""), "3");
    ini.WriteString("A", "k", "4");
    EXPECT_EQ(ReadFileBytes(path), "[A]\nk=4\n");
}

// A folder at the path serves as something that exists but cannot be read as a file. Reading gives
// defaults, just as for a missing file, but writing must refuse, because taking it for an empty
// file would mean replacing content that was never read.
TEST(IniFileWriteFailure, UnreadableFileIsNotOverwritten) {
    const std::string path = TempDir() + "/folder.ini";
    fs::create_directories(path);
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("A", "k", "def"), "def");
    EXPECT_THROW(ini.WriteString("A", "k", "v"), EIniFileException);
    EXPECT_TRUE(fs::is_directory(path));
}

// A save that renames a new file over the given path would turn the link into a plain file and
// could change the permissions. The write therefore has to end up in the link's target, and the
// target keeps its mode of 0600.
TEST(IniFileWrite, KeepsModeAndSymbolicLink) {
    const std::string real = WriteTempFile("real.ini", "[A]\n");
    ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
    const std::string link = TempDir() + "/link.ini";
    fs::create_symlink(real, link);
    TIniFile ini(link);
    ini.WriteString("A", "k", "v");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(real), "[A]\nk=v\n");
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    // The mask keeps the permission, set-id and sticky bits and drops the file type, which st_mode
    // holds as well.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// The lists start with "stale" in them to show that each call replaces the content instead of
// adding to it. Names come in file order and in the file's spelling, without repeats: the second
// [main] and the key "dup" are left out, and so is Only, which stands in the second [main].
TEST(IniFileSections, ListsExistsAndValues) {
    TIniFile ini(IniWith(kSample));
    TStringList sections{"stale"};
    ini.ReadSections(sections);
    EXPECT_EQ(sections.Lines(), (Lines{"Main", "Spaced Name"}));

    TStringList keys{"stale"};
    ini.ReadSection("main", keys);
    EXPECT_EQ(keys.Lines(), (Lines{"Width", "Height", "Command", "Dup", "Empty"}));
    TStringList values;
    ini.ReadSectionValues("MAIN", values);
    EXPECT_EQ(values.Lines(), (Lines{"Width=640", "Height=480", "Command=a=b=c", "Dup=first", "Empty="}));
    // keys still holds the names of the earlier call, so a missing section has to empty the list
    // and not leave it untouched.
    ini.ReadSection("Missing", keys);
    EXPECT_TRUE(keys.Empty());

    EXPECT_TRUE(ini.SectionExists("spaced NAME"));
    EXPECT_FALSE(ini.SectionExists("Spaced"));
    EXPECT_TRUE(ini.ValueExists("Main", "empty"));
    EXPECT_FALSE(ini.ValueExists("Main", "Depth"));
    EXPECT_FALSE(ini.ValueExists("Nowhere", "Width"));
}

// Erasing a section takes its header and all lines up to the next header, comments and blank lines
// included. It does so for each section of that name, unlike a write, which goes to the first:
// otherwise the second [a] would still make SectionExists true.
TEST(IniFileErase, SectionsAndKeys) {
    struct Case {
        std::string name;
        std::string before;
        // Chooses between EraseSection and DeleteKey; rows that erase a section leave the key
        // empty.
        bool eraseSection;
        std::string section;
        std::string key;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"section up to the next one", "[A]\na=1\n\n[B]\nb=1\n; note\n\n[C]\nc=1\n", true, "b", "",
         "[A]\na=1\n\n[C]\nc=1\n"},
        {"last section", "top\n[A]\na=1\n[B]\nb=1\n", true, "B", "", "top\n[A]\na=1\n"},
        {"every section of the name", "[A]\na=1\n[B]\n[a]\na=2\n", true, "A", "", "[B]\n"},
        {"key line only", "[A]\nx=1\n a = 2 \n; a=3\ny=4\n", false, "A", "A", "[A]\nx=1\n; a=3\ny=4\n"},
        {"key of another section untouched", "[A]\nx=1\n[B]\nx=2\n", false, "B", "x", "[A]\nx=1\n[B]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = IniWith(c.before);
        TIniFile ini(path);
        if (c.eraseSection) {
            ini.EraseSection(c.section);
            EXPECT_FALSE(ini.SectionExists(c.section));
        } else {
            ini.DeleteKey(c.section, c.key);
            EXPECT_FALSE(ini.ValueExists(c.section, c.key));
        }
        EXPECT_EQ(ReadFileBytes(path), c.after);
    }
}

// Erasing what is not there must neither create a missing file nor save an existing one again.
TEST(IniFileErase, NothingToEraseWritesNothing) {
    const std::string missing = TempDir() + "/none.ini";
    TIniFile none(missing);
    none.EraseSection("A");
    none.DeleteKey("A", "k");
    EXPECT_FALSE(fs::exists(missing));

    const std::string path = IniWith("[A]\nk=1\n");
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    TIniFile ini(path);
    ini.DeleteKey("A", "j");
    ini.DeleteKey("B", "k");
    ini.EraseSection("B");
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // A save that renames a new file into place gives the path another inode, so an equal inode
    // shows that no such save took place.
    EXPECT_EQ(before.st_ino, after.st_ino);
}

// The second loop names the same 200 keys in another case, so it has to replace lines and not add
// any: the count stays 200, the last key keeps its first spelling "Key199", and key 150 reads 2 *
// 150 = 300. The section [T] behind them shows that the growth of [S] does not spill over.
TEST(IniFileWrite, ManyWritesKeepEveryKey) {
    const std::string path = IniWith("[S]\n\n[T]\nt=1\n");
    TIniFile ini(path);
    for (int i = 0; i < 200; ++i) ini.WriteInteger("S", "Key" + std::to_string(i), i);
    for (int i = 0; i < 200; ++i) ini.WriteInteger("s", "key" + std::to_string(i), 2 * i);
    // A second object reads the file from disk, so the result does not rest on what the writing
    // object holds in memory.
    TIniFile reread(path);
    TStringList keys;
    reread.ReadSection("S", keys);
    ASSERT_EQ(keys.Count(), 200);
    EXPECT_EQ(keys[199], "Key199");
    EXPECT_EQ(reread.ReadInteger("S", "KEY150", -1), 300);
    EXPECT_EQ(reread.ReadInteger("T", "t", -1), 1);
}

}  // namespace
}  // namespace vexel
