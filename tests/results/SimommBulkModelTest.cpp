/*
 * Writes small SIMOMM outputs as text, loads them with the bulk model reader and checks the
 * molecule, log, session and caption it leaves behind. Text grows from atom lines to a whole
 * block, and a helper saves it, makes it the current file and runs the loader. The state sits in a
 * ResultsWorld, so two loads into one world show what a failed second load keeps of the first.
 */
#include "results/SimommBulkModel.h"

#include <gtest/gtest.h>

#include "platform/Format.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::CountEntries;
using test::ResultsWorld;

const char* const kNotSimommOutput = "Warning: Loaded file is not WinGamess/SIMOMM Output File!";

// Partners holds serials counted from 1, printed as they stand; the oxygen of kWater, serial 1,
// lists 2 and 3.
struct BulkAtom {
    const char* Name;
    double X, Y, Z;
    std::vector<int> Partners;
};

// The TINKER XYZ layout GAMESS prints: serial 1-6, name 9-11, x, y, z in twelve columns with
// six decimals, the type 48-53, the partners in six columns from 54.
std::string AtomLine(int serial, const BulkAtom& a, const char* coordinate = "%12.6f") {
    // Serial, two blanks and name fill columns 1-11, so the three coordinates of twelve end at
    // column 47 and the type starts at 48.
    std::string l = Format("%6d  %-3s", serial, a.Name);
    for (double v : {a.X, a.Y, a.Z}) l += Format(coordinate, v);
    l += Format("%6d", 1);
    for (int p : a.Partners) l += Format("%6d", p);
    return l + "\n";
}

// A count of -1 prints the true number of atoms; another value lets the header promise atoms that
// the block lacks. Without dashes the rules become empty lines while the heading stays, so only
// the frame differs.
std::string Block(const std::vector<BulkAtom>& atoms, int count = -1, bool dashed = true) {
    std::string b = dashed ? " ----------------------\n" : "\n";
    b += " Bulk Model (MM atoms and link atoms)\n";
    b += dashed ? " ----------------------\n" : "\n";
    b += Format("%6d  bulk\n", count < 0 ? static_cast<int>(atoms.size()) : count);
    for (size_t i = 0; i < atoms.size(); ++i) b += AtomLine(static_cast<int>(i) + 1, atoms[i]);
    return b;
}

const std::vector<BulkAtom> kWater = {{"OW", 0, 0, 0.119, {2, 3}}, {"HW", 0, 0.763, -0.477, {1}}, {"HW", 0, -0.763, -0.477, {1}}};
const std::vector<BulkAtom> kMethane = {{"C", 0, 0, 0, {2, 3, 4, 5}},
                                        {"H", 0.63, 0.63, 0.63, {1}},
                                        {"H", -0.63, -0.63, 0.63, {1}},
                                        {"H", -0.63, 0.63, -0.63, {1}},
                                        {"H", 0.63, -0.63, -0.63, {1}}};

// The loader takes no path, so CurrentFileName must be set before the call.
void Read(ResultsWorld& w, const std::string& text) {
    w.mol.CurrentFileName = test::WriteTempFile("simomm.out", text);
    ResultsContext rc = w.Rc();
    LoadSimommBulkModel(rc);
}

class SimommReading : public test::InOwnFolder {};

// Five atoms and four bonds can only come from the last block: water alone would give 3 and 2,
// both blocks together 8 and 6. Each bond is listed from both ends, so methane's eight partner
// entries count as four bonds.
TEST_F(SimommReading, LastBulkModelBlockWithItsOwnBonds) {
    ResultsWorld w;
    Read(w, " GAMESS SIMOMM run\n" + Block(kWater) + " more output\n" + Block(kMethane) + " end\n");
    ASSERT_EQ(w.mol.MaxAtmNum, 5);
    EXPECT_EQ(w.mol.BondCount, 4);
    EXPECT_EQ(w.mol.AtomSymbol[0], "C");
    EXPECT_TRUE(w.log.Contains("parsing BulkModel in WinGamess/SIMOMM ..."));
    EXPECT_FALSE(w.session.ParsingBulkModel);
    EXPECT_TRUE(w.log.Contains("----------------New WinGamess Output File---------------"));
    EXPECT_TRUE(w.session.DialogDirChanged);
}

TEST_F(SimommReading, WaterNamesBecomeElements) {
    ResultsWorld w;
    Read(w, Block(kWater));
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.AtomSymbol[0], "O");
    EXPECT_EQ(w.mol.AtomSymbol[1], "H");
    EXPECT_EQ(w.mol.BondCount, 2);
}

TEST_F(SimommReading, OutputsWithoutAUsableBlockAreRefused) {
    struct Case {
        std::string Text;
        bool NoData;
    };
    std::string fourDecimals = Block(kWater);
    const std::string first = AtomLine(1, kWater[0]);
    // "%12.4f" keeps the width of twelve, so the columns still line up and only the number of
    // decimals is wrong.
    fourDecimals.replace(fourDecimals.find(first), first.size(), AtomLine(1, kWater[0], "%12.4f"));
    const Case cases[] = {
        {" no block here\n", true},
        {Block(kWater, -1, false), true},  // no dashed lines around the heading
        {fourDecimals, false},
    };
    for (const Case& c : cases) {
        ResultsWorld w;
        w.mol.CaptionFileName = "before.pdb";
        Read(w, c.Text);
        EXPECT_TRUE(w.log.Contains(kNotSimommOutput)) << c.Text;
        EXPECT_EQ(w.log.Contains("Warning: There is no data."), c.NoData) << c.Text;
        EXPECT_EQ(w.mol.MaxAtmNum, 0) << c.Text;
        EXPECT_NE(w.caption.find("...before.pdb"), std::string::npos) << c.Text;
    }
}

TEST_F(SimommReading, CountBeyondTheOutputEndsTheReadAndKeepsTheModel) {
    ResultsWorld w;
    Read(w, Block(kMethane));
    ASSERT_EQ(w.mol.MaxAtmNum, 5);
    // A copy, so that the second load cannot change what it is compared with.
    const TStringList text = w.mol.PdbBuffer;
    Read(w, Block(kWater, 40));
    EXPECT_EQ(w.mol.MaxAtmNum, 5);
    EXPECT_EQ(w.mol.PdbBuffer.Text(), text.Text());
    EXPECT_TRUE(w.log.Contains(
        "Warning: The output ends inside the Bulk Model block of line 2 after 3 of its 40 atoms; the previous model is kept."));
    EXPECT_EQ(w.log.Text().find("only those are read"), std::string::npos);
    EXPECT_TRUE(w.session.DialogDirChanged);
}

TEST_F(SimommReading, ErrorPartWayIsReportedOnceAndKeepsTheModel) {
    ResultsWorld w;
    Read(w, Block(kMethane));
    ASSERT_EQ(w.mol.MaxAtmNum, 5);
    const TStringList text = w.mol.PdbBuffer;
    std::string bad = Block(kWater);
    // The first match is the y of the third atom, since the second atom's 0.763 has no minus sign.
    // The replacement is also nine characters long, so the columns hold and the error comes after
    // two good atoms.
    bad.replace(bad.find("-0.763000"), 9, "-0.76x000");
    Read(w, bad);
    EXPECT_EQ(w.mol.MaxAtmNum, 5);
    EXPECT_EQ(w.mol.PdbBuffer.Text(), text.Text());
    int warnings = 0;
    // Only the start of the entry is compared, which leaves the wording of the cause open.
    for (const std::string& e : w.log.Entries())
        warnings += e.rfind("Warning: The Bulk Model of the SIMOMM output could not be read: ", 0) == 0;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(w.session.DialogDirChanged);
}

TEST_F(SimommReading, DialogStartsInTheGamessFolder) {
    ResultsWorld w;
    w.settings.CurrDirGamess = "/some/where";
    // An empty answer stands for a cancelled dialog, after which the log must stay empty.
    w.prompts.AnswerOpen("");
    ResultsContext rc = w.Rc();
    LoadNewWinGamessOutputoutforBulkModelinSIMOMMCalc1Click(rc);
    ASSERT_EQ(w.prompts.History().size(), 1u);
    EXPECT_EQ(w.prompts.History()[0].Options.Title, "Load new WinGamess Output (*.out) File");
    EXPECT_EQ(w.prompts.History()[0].Options.InitialDir, "/some/where");
    EXPECT_TRUE(w.log.Entries().empty());
    EXPECT_EQ(CountEntries(w.log, kNotSimommOutput), 0);
}

}  // namespace
}  // namespace vexel
