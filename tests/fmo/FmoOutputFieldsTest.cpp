// The quick conversions of the FMO readers give exactly what the platform's conversions give.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <set>

#include "fmo/FmoOutputFields.h"
#include "fmo/FmoOutputStages.h"
#include "platform/Exceptions.h"
#include "platform/FileIO.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

// The sign bit is compared as well as the value, because -0.0 == 0.0 holds: without that check
// "-0.000" could lose its sign unnoticed.
TEST(FmoOutputFields, NumbersConvertExactlyAsStrToFloat) {
    for (const char* text : {"-9310.380", "0.000", "-0.000", "1.27", "-0.0199", ".5", "5.", "123456789012345",
                             "0.000000000000001", "-1.00", "  42  ", "1E5", "1.5e-3", "+2.5", "007.250"}) {
        SCOPED_TRACE(text);
        // Only the reference is trimmed; Number gets the raw text, so "  42  " passes only if it
        // copes with the blanks itself.
        const double expected = StrToFloat(Trim(text));
        const double got = fmofield::Number(text);
        EXPECT_EQ(std::signbit(got), std::signbit(expected));
        EXPECT_EQ(got, expected);
    }
    std::mt19937_64 rng(7);
    for (int k = 0; k < 20000; ++k) {
        // Values run from -1000000 to 999999.999 and print with 0 to 7 decimals, so texts without
        // a point and texts with padded zeros both occur.
        const std::string text = Format("%.*f", static_cast<int>(rng() % 8), (static_cast<double>(rng() % 2000000000) - 1e9) / 1e3);
        ASSERT_EQ(fmofield::Number(text), StrToFloat(text)) << text;
    }
    // Each text must be refused whole: "1.2.3" may not pass as 1.2, nor "1-2" as 1. The asterisks
    // are what a fixed-width field holds when its number does not fit.
    for (const char* bad : {"", "   ", "-", ".", "1.2.3", "**********", "1-2"}) EXPECT_THROW(fmofield::Number(bad), EConvertError) << bad;
}

class FmoDumps : public InOwnFolder {};

TEST_F(FmoDumps, TheDumpWritesEveryValueAsFloatToStr) {
    std::mt19937_64 rng(11);
    PairMatrix m;
    m.Reset(40);
    std::vector<double> values;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 40; ++j) {
            double v;
            switch ((i * 40 + j) % 4) {
                case 0: v = (static_cast<double>(rng() % 20000000) - 1e7) / 1000.0; break;
                case 1: v = std::ldexp(static_cast<double>(rng() % 100000), -static_cast<int>(rng() % 40)); break;
                case 2: v = -100000.0; break;
                default: v = (i + j) % 3 == 0 ? 0.0 : 1.0 / (1 + i + j); break;
            }
            m[i][j] = v;
            values.push_back(v);
        }
    WriteMatrixDump("dump.txt", "PIEDA_Tot", m, 40);
    TStringList lines;
    lines.LoadFromFile("dump.txt");
    ASSERT_EQ(lines.Count(), 1600);
    for (int k = 0; k < 1600; ++k)
        ASSERT_EQ(lines[k], "PIEDA_Tot[" + IntToStr(k / 40) + "," + IntToStr(k % 40) + "]: " + FloatToStr(values[static_cast<size_t>(k)]));
}

// A dump lands in the current folder, where a file of that name may be the user's own: it is
// replaced only where any other writer of the program would replace it, through a link into
// the link's target, and never leaves a temporary file.
TEST_F(FmoDumps, ADumpReplacesOnlyWhatEveryOtherWriterWould) {
    namespace fs = std::filesystem;
    PairMatrix m;
    m.Reset(2);
    m[0][1] = m[1][0] = -1.5;
    const std::string dumped = "PIEDA_Tot[0,0]: 0\r\nPIEDA_Tot[0,1]: -1.5\r\nPIEDA_Tot[1,0]: -1.5\r\nPIEDA_Tot[1,1]: 0\r\n";
    const struct {
        const char* what;
        mode_t mode;
        bool throughLink, replaced;
    } cases[] = {
        {"a writable file", 0644, false, true},
        {"a read-only file", 0444, false, false},
        {"a file without permissions", 0, false, false},
        {"a writable file through a link", 0644, true, true},
        {"a read-only file through a link", 0444, true, false},
    };
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder for each case keeps the listing below free of the other cases' files.
        const std::string dir = "case" + std::to_string(k++) + "/";
        fs::create_directories(dir);
        const std::string file = dir + "PIEDA_Tot.txt";
        // The file is written before its mode is set, since some of the modes forbid writing.
        ASSERT_TRUE(WriteFileAtomically(file, "the user's own"));
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        std::set<std::string> entries{"PIEDA_Tot.txt"};
        if (c.throughLink) {
            // The relative target is resolved from the link's own folder, so it names the file
            // just written.
            fs::create_symlink("PIEDA_Tot.txt", dir + "link.txt");
            entries.insert("link.txt");
        }
        WriteMatrixDump(c.throughLink ? dir + "link.txt" : file, "PIEDA_Tot", m, 2);
        ::chmod(file.c_str(), 0644);
        // The mode had to be restored first: a file with mode 0 could not be read back here.
        EXPECT_EQ(ReadFileBytes(file), c.replaced ? dumped : "the user's own");
        std::set<std::string> found;
        for (const auto& e : fs::directory_iterator(dir)) found.insert(e.path().filename().string());
        // An extra name would be a leftover temporary file, a missing one a lost file or link.
        EXPECT_EQ(found, entries);
        if (c.throughLink) {
            EXPECT_TRUE(fs::is_symlink(dir + "link.txt"));
        }
    }
}

}  // namespace
}  // namespace vexel::test
