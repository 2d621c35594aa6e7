// The pair table of a real FMO output cut where a run still writing it (or an interrupted copy)
// leaves it: at a line end inside a row of pairs, in the middle of a line, and right after a
// whole row; or with a row blanked, so that the table stops at an empty line inside the file.
// The output is refused and the model and pair results of the previous read stay, the Worksheet
// saying where the output ends; with no input beside the output, the fragment count the output
// prints measures it. The whole file reads all its fragments. As Output 2 of a difference, such a
// table makes no difference, opens no window and leaves the result set and the model as they were
// before the command (not Output 1's), while a whole output of fewer fragments is differenced.
#include <filesystem>
#include <iterator>

#include "fmo/FmoOutputDifference.h"
#include "platform/Paths.h"
#include "tests/fmo/FmoReaderWorld.h"

namespace vexel::test {
namespace {

namespace fs = std::filesystem;

constexpr int kWholeOutput = -1;

class CutOutputRoadsFmo : public FmoReaderWorld {
protected:
    // The first `lines` lines of the output and `chars` characters of the next, as
    // run/5awl-fmo.out in the test's folder, with the input beside it when one is given; line
    // `blank` (from 1) emptied when it is not 0.
    std::string CutCopy(const std::string& out, const std::string& inp, int lines, int chars, int blank = 0) {
        const std::string dir = TempDir() + "/run/";
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::string text = Slurp(out);
        // Where the line after the first n lines starts (npos past the end).
        const auto after = [&text](int n) {
            size_t at = 0;
            for (int i = 0; i < n && at != std::string::npos; ++i) {
                at = text.find('\n', at);
                if (at != std::string::npos) ++at;
            }
            EXPECT_NE(at, std::string::npos);
            return at;
        };
        if (blank > 0) {
            const size_t at = after(blank - 1);
            text.erase(at, text.find('\n', at) - at);
        }
        if (lines != kWholeOutput) {
            const size_t at = after(lines);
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
        int blank = 0;     // the line emptied, from 1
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
        {"right after the whole row of fragment 21", 22273, 0, true,
         "Warning : The output ends inside the pair table of line 22062 after 21 of the 22 fragments of its input "
         "(NFRAG); the table is not read."},
        {"the pair (8, 3) blanked", kWholeOutput, 0, true,
         "Warning : The pair table of line 22062 of the output stops at the empty line 22087 inside row 8 after 2 "
         "of its 7 pairs; the table is not read.",
         22087},
        {"the pair (8, 3) blanked, no input beside", kWholeOutput, 0, false,
         "Warning : The pair table of line 22062 of the output stops at the empty line 22087 inside row 8 after 2 "
         "of its 7 pairs; the table is not read.",
         22087},
        {"the pair (22, 1) blanked", kWholeOutput, 0, true,
         "Warning : The pair table of line 22062 of the output stops at the empty line 22274 after 21 of the 22 "
         "fragments of its input (NFRAG); the table is not read.",
         22274},
        {"the pair (22, 1) blanked, no input beside", kWholeOutput, 0, false,
         "Warning : The pair table of line 22062 of the output stops at the empty line 22274 after 21 of the 22 "
         "fragments it names (\"Number of fragments\"); the table is not read.",
         22274},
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
        Read(CutCopy(out, c.input ? inp : std::string(), c.lines, c.chars, c.blank));
        if (c.ends) {
            EXPECT_TRUE(Logged(c.ends));
            EXPECT_TRUE(Logged("##### The previous model and its pair results are kept."));
            // The refused output leaves the table with the model it was read for.
            EXPECT_TRUE(res.PairTableReadLast);
            EXPECT_EQ(w.mol.PdbBuffer.Text(), model);
            EXPECT_EQ(w.mol.CaptionFileName, caption);
            EXPECT_EQ(res.PIEDA_NumFrag, 22);
            EXPECT_EQ(res.PIEDA_Tot.Rows(), 22);
            if (res.PIEDA_Tot.Rows() == 22) {
                EXPECT_EQ(res.PIEDA_Tot[21][20], 1.5);
            }
        } else {
            EXPECT_FALSE(LoggedContaining("the table is not read"));
            EXPECT_TRUE(res.PairTableReadLast);
            EXPECT_EQ(res.PIEDA_NumFrag, 22);
            EXPECT_EQ(res.PIEDA_Tot[21][20], pair);
        }
    }
}

TEST_F(CutOutputRoadsFmo, Output2OfADifferenceIsMeasuredByItsOwnTable) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmo.out");
    VEXEL_REQUIRE_REAL_OUTPUT(inp, "gamess-fmo-5.5/5awl-fmo.inp");
    VEXEL_REQUIRE_REAL_OUTPUT(fewer, "gamess-fmo-5.5/5awl-addH.out");
    VEXEL_REQUIRE_REAL_OUTPUT(fewerInp, "gamess-fmo-5.5/5awl-addH.inp");
    // Output 1 is the whole 5awl-fmo.out (22 fragments) in every case; Output 2 a copy of it, cut
    // or blanked, the whole 18-fragment 5awl-addH.out, or our three-fragment output without the
    // dispersion column, its last pair blanked.
    struct Case {
        const char* name;
        const std::string& output;
        const std::string& input;
        int lines, chars, blank;
        const char* ends;  // nullptr: differenced
        int fragments;     // of Output 2, when differenced
    };
    const std::string none, older = OwnFixture("fmo/three_fragments_fmo32.out");
    const Case cases[] = {
        {"at a line end inside the row of fragment 18", out, inp, 22200, 0, 0,
         "Warning : Output 2 ends inside row 18 of the pair table of line 22062 after 1 of its 17 pairs; no "
         "difference is made.",
         0},
        {"right after the whole row of fragment 17", out, inp, 22199, 0, 0,
         "Warning : Output 2 ends inside the pair table of line 22062 after 17 of the 22 fragments of its input "
         "(NFRAG); no difference is made.",
         0},
        {"right after the whole row of fragment 17, no input beside", out, none, 22199, 0, 0,
         "Warning : Output 2 ends inside the pair table of line 22062 after 17 of the 22 fragments it names "
         "(\"Number of fragments\"); no difference is made.",
         0},
        {"in the middle of the pair (18, 4)", out, inp, 22202, 40, 0,
         "Warning : Output 2 ends inside row 18 of the pair table of line 22062 after 3 of its 17 pairs; no "
         "difference is made.",
         0},
        {"the pair (8, 3) blanked", out, inp, kWholeOutput, 0, 22087,
         "Warning : The pair table of line 22062 of Output 2 stops at the empty line 22087 inside row 8 after 2 of "
         "its 7 pairs; no difference is made.",
         0},
        {"another layout, the pair (3, 2) blanked", older, none, kWholeOutput, 0, 22,
         "Warning : The pair table of line 18 of Output 2 stops at the empty line 22 inside row 3 after 1 of its 2 "
         "pairs; no difference is made.",
         0},
        {"whole", out, inp, kWholeOutput, 0, 0, nullptr, 22},
        {"whole, of fewer fragments", fewer, fewerInp, kWholeOutput, 0, 0, nullptr, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        res = FmoResultSet{};
        windows = FmoResultWindows{};
        int shown = 0;
        windows.Show = [&](FmoChart) { ++shown; };
        w.log.Clear();
        const size_t messages = w.prompts.Messages().size();
        const std::string second = CutCopy(c.output, c.input, c.lines, c.chars, c.blank);
        const FmoResultSet before = res;
        const Molecule model = w.mol;
        FmoReaderContext ctx = Ctx();
        EXPECT_TRUE(CreateOutputDifference(ctx, out, second, "0", "0"));
        if (c.ends) {
            EXPECT_TRUE(Logged(c.ends));
            EXPECT_TRUE(Logged("##### The previous model is kept."));
            EXPECT_EQ(w.prompts.Messages().size(), messages + 1);
            if (w.prompts.Messages().size() > messages) {
                EXPECT_EQ(w.prompts.Messages().back(), c.ends);
            }
            EXPECT_EQ(shown, 0);
            // Both outputs are one load: nothing of Output 1 stays.
            EXPECT_TRUE(res == before);
            EXPECT_TRUE(w.mol == model);
        } else {
            ASSERT_EQ(res.PIEDA_NumFrag, 22);
            ASSERT_EQ(res.PIEDA_Tot.Rows(), 22);
            EXPECT_FALSE(LoggedContaining("no difference is made"));
            EXPECT_EQ(w.prompts.Messages().size(), messages);
            EXPECT_EQ(shown, 1);
            EXPECT_EQ(res.PIEDA2_NumFrag, c.fragments);
            EXPECT_DOUBLE_EQ(res.PIEDA_Tot[21][20], 0.0);  // the same pair, or a fragment Output 2 lacks
        }
    }
}

}  // namespace
}  // namespace vexel::test
