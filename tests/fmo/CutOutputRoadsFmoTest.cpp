// The pair table of a real FMO output cut where a run still writing it (or an interrupted copy)
// leaves it: at a line end inside a row of pairs, in the middle of a line, and right after a
// whole row. The output is refused and the model and pair results of the previous read stay, the
// Worksheet saying where the output ends; with no input beside the output, the fragment count the output
// prints measures it. The whole file reads all its fragments.
#include <filesystem>
#include <iterator>

#include "platform/Paths.h"
#include "tests/fmo/FmoReaderWorld.h"

namespace vexel::test {
namespace {

namespace fs = std::filesystem;

constexpr int kWholeOutput = -1;

class CutOutputRoadsFmo : public FmoReaderWorld {
protected:
    // The first `lines` lines of the output and `chars` characters of the next, as
    // run/5awl-fmo.out in the test's folder, with the input beside it when one is given.
    std::string CutCopy(const std::string& out, const std::string& inp, int lines, int chars) {
        const std::string dir = TempDir() + "/run/";
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::string text = Slurp(out);
        if (lines != kWholeOutput) {
            size_t at = 0;
            for (int i = 0; i < lines && at != std::string::npos; ++i) {
                at = text.find('\n', at);
                if (at != std::string::npos) ++at;
            }
            EXPECT_NE(at, std::string::npos);
            if (chars > 0) {
                EXPECT_LT(at + static_cast<size_t>(chars), text.find('\n', at));
            }
            text.resize(std::min(text.size(), at + static_cast<size_t>(chars)));
        }
        const std::string path = WriteTempFile(dir + "5awl-fmo.out", text);
        if (!inp.empty()) fs::copy_file(inp, dir + "5awl-fmo.inp");
        return path;
    }
};

TEST_F(CutOutputRoadsFmo, PairTableKeepsThePreviousPairResults) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmo.out");
    VEXEL_REQUIRE_REAL_OUTPUT(inp, "gamess-fmo-5.5/5awl-fmo.inp");
    // The table's header is line 22,062; its 231 rows (I, J), J = 1 to I - 1, stand from line
    // 22,064; the row of fragment 17 ends with the pair (17, 16) on line 22,199.
    struct Case {
        const char* name;
        int lines, chars;
        bool input;
        const char* ends;  // nullptr: read whole
    };
    const Case cases[] = {
        {"right after the whole row of fragment 17", 22199, 0, true,
         "Warning : The output ends inside the pair table of line 22062 after 17 of the 22 fragments of its input "
         "(NFRAG); the table is not read."},
        {"at a line end inside the row of fragment 18", 22202, 0, true,
         "Warning : The output ends inside row 18 of the pair table of line 22062 after 3 of its 17 pairs; the "
         "table is not read."},
        {"in the middle of the pair (18, 4)", 22202, 40, true,
         "Warning : The output ends inside row 18 of the pair table of line 22062 after 3 of its 17 pairs; the "
         "table is not read."},
        {"at a line end inside a row, no input beside", 22202, 0, false,
         "Warning : The output ends inside row 18 of the pair table of line 22062 after 3 of its 17 pairs; the "
         "table is not read."},
        {"right after the whole row of fragment 17, no input beside", 22199, 0, false,
         "Warning : The output ends inside the pair table of line 22062 after 17 of the 22 fragments it names "
         "(\"Number of fragments\"); the table is not read."},
        {"in the middle of the pair (18, 1), no input beside", 22199, 20, false,
         "Warning : The output ends inside row 18 of the pair table of line 22062 after 0 of its 17 pairs; the "
         "table is not read."},
        {"whole", kWholeOutput, 0, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        res = FmoResultSet{};
        Read(CutCopy(out, inp, kWholeOutput, 0));
        ASSERT_EQ(res.PIEDA_NumFrag, 22);
        ASSERT_TRUE(res.PairTableReadLast);
        const double pair = res.PIEDA_Tot[21][20];
        res.PIEDA_Tot[21][20] = 1.5;  // marks the previous table
        const std::string model = w.mol.PdbBuffer.Text(), caption = w.mol.CaptionFileName;
        w.log.Clear();
        if (!c.input) w.prompts.AnswerOpen("");  // the corresponding input is asked for: cancelled
        Read(CutCopy(out, c.input ? inp : std::string(), c.lines, c.chars));
        if (c.ends) {
            EXPECT_TRUE(Logged(c.ends));
            EXPECT_TRUE(Logged("##### The previous model and its pair results are kept."));
            // The refused output leaves the table with the model it was read for.
            EXPECT_TRUE(res.PairTableReadLast);
            EXPECT_EQ(w.mol.PdbBuffer.Text(), model);
            EXPECT_EQ(w.mol.CaptionFileName, caption);
            EXPECT_EQ(res.PIEDA_NumFrag, 22);
            ASSERT_EQ(res.PIEDA_Tot.Rows(), 22);
            EXPECT_EQ(res.PIEDA_Tot[21][20], 1.5);
        } else {
            EXPECT_FALSE(LoggedContaining("The output ends inside"));
            EXPECT_TRUE(res.PairTableReadLast);
            EXPECT_EQ(res.PIEDA_NumFrag, 22);
            EXPECT_EQ(res.PIEDA_Tot[21][20], pair);
        }
    }
}

}  // namespace
}  // namespace vexel::test
