/*
 * Checks the quoting of values for a POSIX shell and for Windows batch lines, along with the rules
 * for names and control characters that go with them. The shell quoting is tested twice from one
 * shared table, first against the expected text and then by letting /bin/sh read it back. The name
 * tests cover both which characters and lengths are accepted and whether the names built from the
 * longest one still fit the file system.
 */
#include "platform/ShellQuote.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Process.h"
#include "tests/support/ControlCharacterNames.h"

namespace vexel {
namespace {

struct QuoteCase {
    std::string value;
    std::string quoted;
};

// Built once on first use and returned by reference, so a row added here is covered by both the
// text test and the round trip through the shell.
const std::vector<QuoteCase>& QuoteCases() {
    // Nothing is special inside single quotes except the single quote itself. It is written by
    // closing the word, adding an escaped quote and opening again, so "it's" becomes 'it'\''s'.
    // The empty value needs '' or the shell would see no argument at all.
    static const std::vector<QuoteCase> cases = {
        {"", "''"},
        {"abc", "'abc'"},
        {"a b", "'a b'"},
        {"it's", "'it'\\''s'"},
        {"'", "''\\'''"},
        {"$HOME", "'$HOME'"},
        {"a\nb", "'a\nb'"},
        {"*", "'*'"},
        {"\\", "'\\'"},
        {"$(echo x); `echo y` \"z\"", "'$(echo x); `echo y` \"z\"'"},
    };
    return cases;
}

TEST(ShellQuote, QuotesAsOneWord) {
    for (const QuoteCase& c : QuoteCases()) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ShellQuote(c.value), c.quoted);
    }
}

TEST(ShellQuote, ShellReadsBackTheValue) {
    for (const QuoteCase& c : QuoteCases()) {
        SCOPED_TRACE(c.value);
        ProcessOptions options;
        options.Program = "/bin/sh";
        // The value is an argument to the %s format, so percent signs and backslashes in it are
        // not interpreted. printf adds no line break, which lets the file be compared byte for
        // byte.
        options.Arguments = {"-c", "printf %s " + ShellQuote(c.value)};
        options.StdoutFile = "shellquote-roundtrip.txt";
        const ProcessResult result = RunProcess(options);
        ASSERT_TRUE(result.Started) << result.Error;
        EXPECT_EQ(result.ExitCode, 0);
        std::ifstream in("shellquote-roundtrip.txt", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), c.value);
    }
}

// A suffix follows another name, so it may begin with "-"; a base name begins a program's
// argument, where a "-" would make it an option ("g16 -rf").
TEST(IsSafeBaseName, AcceptsOnlyTheSafeAlphabet) {
    struct Case {
        std::string name;
        bool safe, suffix;
    };
    // The only difference between the two checks is a leading "-", and that dash counts towards
    // the length limit. Names with an embedded NUL are built with an explicit length, as a bare
    // literal would end at the NUL and test just "a".
    const std::vector<Case> cases = {
        {"job1", true, true},
        {"Benzene_opt-2.v1+x", true, true},
        {"a", true, true},
        {"a.", true, true},
        {"9", true, true},
        {"a-", true, true},
        {"+1", true, true},
        {"_x", true, true},
        {std::string(kMaxBaseNameLength, 'x'), true, true},
        {std::string(kMaxBaseNameLength + 1, 'x'), false, false},
        {std::string(255, 'x'), false, false},
        {"", false, false},
        {".hidden", false, false},
        {".", false, false},
        {"..", false, false},
        {"-rf", false, true},
        {"-", false, true},
        {"--help", false, true},
        {"-model.", false, true},
        {"-" + std::string(kMaxBaseNameLength - 1, 'x'), false, true},
        {"a b", false, false},
        {"a/b", false, false},
        {"-a/b", false, false},
        {"a\\b", false, false},
        {"it's", false, false},
        {"$HOME", false, false},
        {"a;b", false, false},
        {"*", false, false},
        {"a\nb", false, false},
        {std::string("a\0b", 3), false, false},
        {"caf\xe9", false, false},
        {"~job", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsSafeBaseName(c.name), c.safe);
        EXPECT_EQ(IsSafeNameSuffix(c.name), c.suffix);
    }
}

// The names a job derives from its base name ("<base>.inp" of the result folder, the Z-matrix
// file "<base>_zmat.txt") are files of their own: the longest base name leaves them room.
TEST(IsSafeBaseName, EveryDerivedNameFitsAFileName) {
    const std::string longest(kMaxBaseNameLength, 'b');
    ASSERT_TRUE(IsSafeBaseName(longest));
    // The longest suffix, "_zmat.txt", has 9 characters, so the limit for a base name can be at
    // most 255 - 9 = 246. Raising kMaxBaseNameLength beyond that breaks this test.
    for (const char* suffix : {".inp", ".out", ".dat", ".pun", ".irc", ".trj", "_zmat.txt", ".xyz"}) {
        SCOPED_TRACE(suffix);
        const std::string name = longest + suffix;
        EXPECT_LE(name.size(), 255u);
        // Creating the file lets the file system itself confirm the length.
        std::ofstream out(name);
        EXPECT_TRUE(out.good());
    }
}

TEST(BatchQuote, QuotesWhatABatchLineWouldSplitOrRead) {
    struct Case {
        std::string value, written;
        bool safe;
    };
    // Double quotes keep blanks and the characters & | < > ^ ( ) , ; = together as one literal
    // word. They cannot hold another double quote or a control character, and %NAME% is expanded
    // even between them, so such values are reported as not batch safe.
    const std::vector<Case> cases = {
        {"firefly.exe", "firefly.exe", true},
        {"C:\\gamess\\Vexel.out", "C:\\gamess\\Vexel.out", true},
        {"11", "11", true},
        {"C:\\Program Files\\x.exe", "\"C:\\Program Files\\x.exe\"", true},
        {"a&b", "\"a&b\"", true},
        {"a|b>c<d^e", "\"a|b>c<d^e\"", true},
        {"(x)", "\"(x)\"", true},
        {"a,b;c=d", "\"a,b;c=d\"", true},
        {"", "\"\"", true},
        {"caf\xe9", "\"caf\xe9\"", true},
        {"a\"b", "", false},
        {"%PATH%", "", false},
        {"a\r\nb", "", false},
        {"a\tb", "", false},
        {"a\x7f", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(IsBatchSafe(c.value), c.safe);
        // The written form is compared for safe values only. In the other rows the empty string is
        // just a filler.
        if (c.safe) {
            EXPECT_EQ(BatchQuote(c.value), c.written);
        }
    }
}

// Ties the two functions together: whatever BlankControlCharacters returns must pass
// HasControlCharacter.
TEST(BlankControlCharacters, GivesEachControlCharacterOfANameABlank) {
    for (const test::ControlCharacterName& c : test::ControlCharacterNames()) {
        EXPECT_EQ(BlankControlCharacters(c.name), c.blanked) << testing::PrintToString(c.name);
        EXPECT_FALSE(HasControlCharacter(c.blanked)) << testing::PrintToString(c.name);
    }
    // Blanks, the printable characters and the upper half of the code page stay.
    for (const std::string v : {"", " ", "a b.pdb", "caf\xe9 \xa0\xff", "~/$x's \"y\""})
        EXPECT_EQ(BlankControlCharacters(v), v);
}

TEST(HasControlCharacter, FindsLineBreaksAndOtherControls) {
    for (const std::string& v : {std::string("a\nb"), std::string("\r"), std::string("\t"), std::string("x\x1b"),
                                 std::string("\x7f"), std::string("a\0b", 3)})
        EXPECT_TRUE(HasControlCharacter(v)) << v;
    // Bytes from 0x80 up are text, not controls. Where char is signed, "\xe9" is negative, so a
    // plain comparison with the blank would wrongly flag it.
    for (const std::string& v : {std::string(""), std::string("a b"), std::string("caf\xe9"), std::string("~/$x")})
        EXPECT_FALSE(HasControlCharacter(v)) << v;
}

}  // namespace
}  // namespace vexel
