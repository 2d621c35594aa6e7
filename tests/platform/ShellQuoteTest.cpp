#include "platform/ShellQuote.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Process.h"

namespace vexel {
namespace {

struct QuoteCase {
    std::string value;
    std::string quoted;
};

const std::vector<QuoteCase>& QuoteCases() {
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
        options.Arguments = {"-c", "printf %s " + ShellQuote(c.value)};
        options.StdoutFile = "shellquote-roundtrip.txt";
        const ProcessResult result = RunProcess(options);
        ASSERT_TRUE(result.Started) << result.Error;
        EXPECT_EQ(result.ExitCode, 0);
        std::ifstream in("shellquote-roundtrip.txt", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), c.value);
    }
}

TEST(IsSafeBaseName, AcceptsOnlyTheSafeAlphabet) {
    struct Case {
        std::string name;
        bool safe;
    };
    const std::vector<Case> cases = {
        {"job1", true},
        {"Benzene_opt-2.v1+x", true},
        {"a", true},
        {"a.", true},
        {"9", true},
        {std::string(255, 'x'), true},
        {std::string(256, 'x'), false},
        {"", false},
        {".hidden", false},
        {".", false},
        {"..", false},
        {"a b", false},
        {"a/b", false},
        {"a\\b", false},
        {"it's", false},
        {"$HOME", false},
        {"a;b", false},
        {"*", false},
        {"a\nb", false},
        {std::string("a\0b", 3), false},
        {"caf\xe9", false},
        {"~job", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsSafeBaseName(c.name), c.safe);
    }
}

}  // namespace
}  // namespace vexel
