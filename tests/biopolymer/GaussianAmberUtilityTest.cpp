/*
 * Checks how PDB atom records become atom types and partial charges, from the single name field up
 * to the written files. The first two tests call the name and terminus functions directly on
 * records built by Atom. The fixture tests run the whole conversion, then read back the output
 * files and the log. Log and result live in the fixture, so a test with several runs clears the
 * log before it looks at the next run's lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "biopolymer/GaussianAmberUtility.h"
#include "platform/Log.h"
#include "platform/StringList.h"
#include "tests/biopolymer/PdbToolTestSupport.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

using test::ReadLines;
using test::WritePdb;

// The name must come with its own blanks, since they decide the column each letter lands in. The
// residue number is text, which lets a test put "1x" in that field.
std::string Atom(const std::string& record, int serial, const std::string& name4, const std::string& res3,
                 const std::string& number) {
    char buf[120];
    std::snprintf(buf, sizeof buf, "%-6s%5d %-4s %3s A%4s    %8.3f%8.3f%8.3f  1.00  0.00", record.c_str(), serial,
                  name4.c_str(), res3.c_str(), number.c_str(), 1.0, 2.0, 3.0);
    return buf;
}

TEST(GaussianAmberNames, NameFieldsTakeTheDigitFirstForm) {
    const struct {
        const char* Residue;
        const char* Before;
        const char* After;
    } cases[] = {
        {"GLY", " HA2", "1HA "}, {"GLY", " H1 ", "1H  "}, {"ALA", " HB3", "3HB "}, {"SER", " HB3", "2HB "},
        {"LYS", " HE2", "1HE "}, {"LYS", " HE3", "2HE "}, {"MET", " HE1", "1HE "}, {"MET", " HE3", "3HE "},
        {"ARG", "HH22", "2HH2"}, {"ILE", "HD13", "3HD1"}, {"VAL", "HG21", "1HG2"}, {"THR", "HG23", "3HG2"},
        {"GLN", "HE21", "1HE2"}, {"ASN", "HD22", "2HD2"}, {"LEU", "HD23", "3HD2"}, {"PRO", " HD3", "2HD "},
        {"HOH", " OH2", " O  "}, {"HOH", " H1 ", " H  "}, {"WAT", " H2 ", " H  "}, {"TIP", " HA2", " HA2"},
        {"MSE", " H2 ", "2H  "}, {"MSE", " HB2", " HB2"}, {"ALA", " CB ", " CB "}, {"ALA", " hb1", " hb1"},
        {"  G", " H1 ", "1H  "},
    };
    // Methylene hydrogens numbered 2 and 3 become 1 and 2 (SER HB3 gives 2HB), while methyl ones
    // keep their digit (ALA HB3 gives 3HB). Names that fit no rule come back unchanged, such as
    // the lower-case " hb1" or the " HA2" of TIP.
    for (const auto& c : cases) EXPECT_EQ(GaussianAtomName(c.Residue, c.Before), c.After) << c.Residue << c.Before;
    EXPECT_EQ(GaussianNameLine(Atom("ATOM", 1, " HB2", "SER", "1")), Atom("ATOM", 1, "1HB ", "SER", "1"));
    // The result is limited to 136 characters, whatever the length of the input line.
    EXPECT_EQ(GaussianNameLine(std::string(140, 'x')).size(), 136u);
}

TEST(GaussianAmberTermini, MarksFollowTheAmineHydrogensAndOxt) {
    const std::vector<std::string> pdb = {
        Atom("ATOM", 1, "1H  ", "GLY", "1"), Atom("ATOM", 2, "2H  ", "GLY", "1"),  // N
        Atom("ATOM", 3, " H  ", "ALA", "2"),                                       // -
        Atom("ATOM", 4, "1H  ", "GLY", "3"), Atom("ATOM", 5, "2H  ", "GLY", "3"),
        Atom("ATOM", 6, " OXT", "GLY", "3"),                                       // N wins over C
        Atom("ATOM", 7, " OXT", "GLY", "4"), Atom("ATOM", 8, " O  ", "HOH", "4"),   // one group: C
    };
    // One mark per atom, shared by its whole residue group. Groups go by residue number here: GLY
    // 4 and HOH 4 form one group, so the water oxygen also gets the C of the OXT.
    EXPECT_EQ(GaussianResidueTypes(pdb), (std::vector<std::string>{"N", "N", "-", "N", "N", "N", "C", "C"}));
}

class GaussianAmberRun : public test::InOwnFolder {
protected:
    Log log;
    GaussianAmberResult r;
    bool Run(const std::string& path, const std::string& base, bool verbose = false) {
        return MakeGaussianAmber({path, base}, verbose, log, r);
    }
};

TEST_F(GaussianAmberRun, ChignolinGetsEveryAtomTypedWithChargesSummingToItsNetCharge) {
    VEXEL_REQUIRE_REAL_OUTPUT(uao, "pdb/1UAO.pdb");
    ASSERT_TRUE(Run(uao, "1UAO"));
    const TStringList out = ReadLines("1UAO_GAATPC.txt");
    ASSERT_EQ(out.Count(), 138);
    long sum = 0;
    size_t width = out[0].size();
    for (const std::string& line : out) {
        EXPECT_EQ(line.size(), width);
        // "-" type "-" charge: the charge is what follows the second hyphen.
        const size_t second = line.find('-', 1);
        ASSERT_NE(second, std::string::npos) << line;
        // A line without a type begins with "--", which puts the second hyphen at index 1; a
        // larger index proves that a type stands between the two.
        ASSERT_GT(second, 1u) << "untyped: " << line;
        // Summing whole ten-thousandths keeps rounding errors out of the total: -20000 stands for
        // a net charge of -2.
        sum += std::lround(std::stod(line.substr(second + 1)) * 10000.0);
    }
    EXPECT_EQ(sum, -20000);
    EXPECT_EQ(out[0], "-N3-0.2943 ");  // N of the N-terminal GLY 1
    EXPECT_EQ(log.Lines().front(), "Making Gaussian-AMBER Atom Type and Partial Charge ...");
    EXPECT_EQ(log.Lines().back(), "Done.");
}

TEST_F(GaussianAmberRun, LinesArePaddedAndUnknownAtomsGiveTwoHyphens) {
    const std::string in = WritePdb("in.pdb", {
        "REMARK  test",
        Atom("ATOM", 1, " N  ", "GLY", "5"),
        Atom("ATOM", 2, " C  ", "GLY", "5"),
        Atom("HETATM", 3, " C1 ", "LIG", "6"),
        "TER",
        Atom("HETATM", 4, " OH2", "HOH", "7"),
        Atom("HETATM", 5, " H1 ", "HOH", "7"),
        "atom      6  N   GLY A   8       0.000   0.000   0.000",
    });
    ASSERT_TRUE(Run(in, "out", true));
    // Five lines for five atoms: REMARK, TER and the lower-case "atom" record give none. In
    // "-OW--0.8340" the second hyphen separates and the third is the sign; the shorter lines are
    // filled with blanks to the same 11 characters.
    EXPECT_EQ(ReadLines("out_GAATPC.txt").Lines(),
              (std::vector<std::string>{"-N--0.4157 ", "-C-0.5973  ", "--         ", "-OW--0.8340", "-HW-0.4170 "}));
    EXPECT_EQ(ReadLines("ResidueType.txt").Lines(), (std::vector<std::string>{"-", "-", "-", "-", "-"}));
    EXPECT_EQ(ReadLines("HisType.txt").Count(), 5);
    EXPECT_EQ(ReadLines("CysType.txt").Count(), 5);
    // An emptied base name writes "_GAATPC.txt".
    ASSERT_TRUE(Run(in, ""));
    EXPECT_EQ(ReadLines("_GAATPC.txt").Count(), 5);
}

TEST_F(GaussianAmberRun, RefusalsSayWhyAndWriteNothing) {
    EXPECT_FALSE(Run("", "x"));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Making Gaussian-AMBER Atom Type and Partial Charge ...", "Done."}));
    log.Clear();
    EXPECT_FALSE(Run("missing.pdb", "x"));
    EXPECT_EQ(log.Lines()[1], "Warning: Specified PDB File does not exist.");
    log.Clear();
    const std::string het = WritePdb("het.pdb", {Atom("HETATM", 1, " O  ", "HOH", "1")});
    EXPECT_FALSE(Run(het, "x", true));
    EXPECT_EQ(log.Lines()[1], "*** WARNING : There is NO ATOM record in the PDB file");
    EXPECT_EQ(ReadLines("ResidueType.txt").Count(), 0);
    log.Clear();
    // A residue number that is no integer names its line; nothing is written.
    const std::string bad = WritePdb("bad.pdb", {Atom("ATOM", 1, " N  ", "GLY", "1"), Atom("ATOM", 2, " CA ", "GLY", "1x")});
    EXPECT_FALSE(Run(bad, "x"));
    EXPECT_NE(log.Lines()[1].find("line 2"), std::string::npos) << log.Lines()[1];
    // The input of an earlier refusal is still there. All four refused runs used the base name
    // "x", so one failed load of x_GAATPC.txt covers them together.
    EXPECT_FALSE(test::ReadLines("het.pdb").Empty());
    TStringList none;
    EXPECT_FALSE(none.TryLoadFromFile("x_GAATPC.txt"));
    EXPECT_EQ(log.Lines().back(), "Done.");
}

}  // namespace
}  // namespace vexel
