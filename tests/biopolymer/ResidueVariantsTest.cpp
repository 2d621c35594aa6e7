/*
 * Checks how histidine and cysteine residues are classed from the hydrogens present in their atom
 * records. Each check takes the whole list of lines and returns one mark per line, "-" where the
 * residue is of another kind. Lines are grouped by residue number, so the mark found for a group
 * goes to all its lines. The last test covers the function that runs both checks and can write the
 * marks to files.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "biopolymer/ResidueVariants.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

// An atom record with the name field (columns 13-16), residue name and number.
std::string Atom(const std::string& name4, const std::string& res3, int number) {
    char buf[100];
    // The name is padded to four columns so that the residue name starts at index 17 and the
    // number at index 22, where the later tests overwrite them. Serial and chain are the same in
    // all lines.
    std::snprintf(buf, sizeof buf, "ATOM  %5d %-4s %3s A%4d    %8.3f%8.3f%8.3f", 1, name4.c_str(), res3.c_str(),
                  number, 0.0, 0.0, 0.0);
    return buf;
}

std::vector<std::string> Residue(const std::string& res3, int number, const std::vector<std::string>& names) {
    std::vector<std::string> lines;
    for (const std::string& n : names) lines.push_back(Atom(n, res3, number));
    return lines;
}

TEST(ResidueVariants, HistidineMarkFollowsItsRingHydrogens) {
    // Both ring hydrogens give P, HD1 alone D and HE2 alone E. With neither, the mark falls back
    // to D.
    const struct {
        std::vector<std::string> Names;
        const char* Mark;
    } cases[] = {
        {{" N  ", " CA ", " ND1", " HD1", " NE2", " HE2"}, "P"},
        {{" N  ", " ND1", " HD1", " NE2"}, "D"},
        {{" N  ", " ND1", " NE2", " HE2"}, "E"},
        {{" N  ", " ND1", " NE2"}, "D"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> pdb = Residue("ALA", 1, {" N  ", " CA "});
        // The alanine in front checks that the histidine's mark does not spread backwards.
        for (const std::string& l : Residue("HIS", 2, c.Names)) pdb.push_back(l);
        const std::vector<std::string> marks = CheckHistidineType(pdb);
        ASSERT_EQ(marks.size(), pdb.size());
        EXPECT_EQ(marks[0], "-");
        EXPECT_EQ(marks[1], "-");
        for (size_t i = 2; i < pdb.size(); ++i) EXPECT_EQ(marks[i], c.Mark) << c.Mark;
    }
}

TEST(ResidueVariants, CysteineWithoutHgIsBridgedEvenAlone) {
    std::vector<std::string> pdb = Residue("CYS", 5, {" N  ", " SG ", " HG "});
    for (const std::string& l : Residue("CYS", 6, {" N  ", " SG "})) pdb.push_back(l);
    const std::vector<std::string> marks = CheckCysType(pdb);
    // Residue 6 is marked as bridged merely because it has no HG; no second sulfur is looked for,
    // as residue 5 has its hydrogen.
    EXPECT_EQ(marks, (std::vector<std::string>{"SH", "SH", "SH", "-SS-", "-SS-"}));
}

TEST(ResidueVariants, VariantNamesAreNotRecognisedAndEqualNumbersJoinOneGroup) {
    std::vector<std::string> pdb = Residue("HID", 1, {" N  ", " HD1"});
    // The last residue of one chain and the first of the next, numbered alike: one group.
    for (const std::string& l : Residue("HIS", 7, {" N  ", " HE2"})) pdb.push_back(l);
    for (const std::string& l : Residue("GLY", 7, {" N  ", " HD1"})) pdb.push_back(l);
    // A group at the end of the list ends with its last line.
    for (const std::string& l : Residue("HIS", 8, {" N  "})) pdb.push_back(l);
    const std::vector<std::string> marks = CheckHistidineType(pdb);
    // HID is not taken as histidine despite its HD1. In group 7 the HE2 comes from HIS and the HD1
    // from GLY, so together they give P, on the glycine lines too. HIS 8 has no ring hydrogen and
    // gets D.
    EXPECT_EQ(marks, (std::vector<std::string>{"-", "-", "P", "P", "P", "P", "D"}));
}

TEST(ResidueVariants, ResidueNumberThatIsNoIntegerThrows) {
    std::vector<std::string> pdb = Residue("HIS", 1, {" N  "});
    // Index 22 starts the number field, so this puts a letter in its last column.
    pdb[0].replace(22, 4, "  1A");
    EXPECT_THROW(CheckHistidineType(pdb), EConvertError);
    // Lines of other residues are not read for their numbers.
    pdb[0].replace(17, 3, "ALA");
    EXPECT_EQ(CheckHistidineType(pdb), std::vector<std::string>{"-"});
}

// The marks go to fixed file names in the current folder, so the test needs a folder of its own.
class ResidueVariantFiles : public test::InOwnFolder {};

TEST_F(ResidueVariantFiles, VerboseWritesBothMarkListsIntoTheCurrentFolder) {
    const std::vector<std::string> pdb = Residue("CYS", 1, {" N  ", " SG "});
    // The quiet run comes first: after a verbose one, HisType.txt would already exist and its
    // absence could not be checked.
    CheckResidueVariants(pdb, false);
    TStringList his;
    EXPECT_FALSE(his.TryLoadFromFile("HisType.txt"));
    const ResidueVariants v = CheckResidueVariants(pdb, true);
    his.LoadFromFile("HisType.txt");
    TStringList cys;
    cys.LoadFromFile("CysType.txt");
    EXPECT_EQ(his.Lines(), v.HisType);
    EXPECT_EQ(cys.Lines(), (std::vector<std::string>{"-SS-", "-SS-"}));
}

}  // namespace
}  // namespace vexel
