/*
 * Checks the biotype tables of two Tinker force fields and the conversion of Amber99 atom types
 * through ConvertTinkerType. The tables are lists of fixed-width text rows in which row k holds
 * biotype k + 1, so a number leads directly to its row. The first test fixes that layout, the
 * second the conversion, and the third ties the Amber type table to the rows by comparing atom
 * names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "biopolymer/AmberTypeTable.h"
#include "biopolymer/BiotypeTables.h"

namespace vexel {
namespace {

TEST(BiotypeTables, RowsKeepTheBiotypeRecordLayout) {
    const std::vector<std::string>& charmm = BiotypeTable(TinkerForceField::Charmm27);
    const std::vector<std::string>& opls = BiotypeTable(TinkerForceField::OplsAaL);
    ASSERT_EQ(charmm.size(), 648u);
    ASSERT_EQ(opls.size(), 648u);
    EXPECT_TRUE(BiotypeTable(TinkerForceField::Amber99).empty());
    // Columns 1-7 "biotype", 8-14 the number, 19-26 the atom name, 27-48 the quoted residue,
    // 49-55 the type.
    const auto row = [](const char* number, const char* atom, const char* residue, const char* type) {
        // The widths add up to 7 + 7 + 4 + 8 + 22 + 7 = 55, provided the caller pads each argument
        // to its full field.
        return std::string("biotype") + number + "    " + atom + residue + type;
    };
    EXPECT_EQ(charmm[0], row("      1", "N       ", "\"Glycine\"             ", "     63"));
    EXPECT_EQ(opls[0], row("      1", "N       ", "\"Glycine\"             ", "     85"));
    EXPECT_EQ(charmm[339], row("    340", "CH3     ", "\"Acetyl N-Terminus\"   ", "     27"));
    EXPECT_EQ(opls[403], row("    404", "N       ", "\"N-Terminal PRO\"      ", "    125"));
    EXPECT_EQ(charmm[647], row("    648", "OXT     ", "\"C-Terminal AIB\"      ", "     79"));
    for (size_t k = 0; k < charmm.size(); ++k) {
        // Has to hold before the fixed offsets below are used, since substr throws when its start
        // lies past the end of the row.
        ASSERT_EQ(charmm[k].size(), 55u) << k;
        EXPECT_EQ(std::stoi(charmm[k].substr(7, 7)), static_cast<int>(k + 1));
        // The two tables may differ only in the last three columns, which hold the type number;
        // biotype number, atom and residue are common to both.
        EXPECT_EQ(charmm[k].substr(0, 52), opls[k].substr(0, 52)) << k;
        EXPECT_EQ(charmm[k][26], '"') << k;
    }
    for (size_t k = 324; k < 339; ++k) EXPECT_EQ(charmm[k].substr(52), "999") << k + 1;
}

// The number decides the result. 2001 and 2002 convert although they lie far past the 648 rows,
// whereas 0, 649 and an empty number leave both strings as they are, and so does Amber99 for any
// row tested here.
TEST(BiotypeTables, ConversionByNumber) {
    const struct {
        TinkerForceField Ff;
        const char* Symbol;
        const char* Number;
        const char* NewSymbol;
        const char* NewNumber;
    } cases[] = {
        {TinkerForceField::Charmm27, "N3", "350", "N", "65"},
        {TinkerForceField::OplsAaL, "N3", "350", "N", "124"},
        {TinkerForceField::Charmm27, "OW", "2001", "OT", "101"},
        {TinkerForceField::OplsAaL, "OW", "2001", "OW", "164"},
        {TinkerForceField::Charmm27, "HW", "2002", "HT", "88"},
        {TinkerForceField::OplsAaL, "HW", "2002", "HW", "165"},
        {TinkerForceField::Charmm27, "C*", "146", "CG", "50"},
        {TinkerForceField::OplsAaL, "O2", "511", "OXT", "112"},
        {TinkerForceField::Charmm27, "XX", "649", "XX", "649"},
        {TinkerForceField::Charmm27, "XX", "0", "XX", "0"},
        {TinkerForceField::Charmm27, "", "", "", ""},
        {TinkerForceField::Amber99, "N3", "350", "N3", "350"},
    };
    for (const auto& c : cases) {
        // ConvertTinkerType overwrites both strings in place, so each case works on its own
        // copies.
        std::string symbol = c.Symbol, number = c.Number;
        ConvertTinkerType(c.Ff, symbol, number);
        EXPECT_EQ(symbol, c.NewSymbol) << c.Number;
        EXPECT_EQ(number, c.NewNumber) << c.Number;
    }
}

TEST(BiotypeTables, EveryAmberNumberNamesItsOwnAtomInTheBiotypes) {
    // The amber99 numbers are biotypes: the row of each typed atom names the same atom (the
    // amide H is HN there, carboxylate oxygens OXT, hydrogens and ring pairs by their stem).
    const std::vector<std::string>& charmm = BiotypeTable(TinkerForceField::Charmm27);
    for (const char t : {'-', 'N', 'C'})
        for (const AmberTypeEntry* e : AmberTypeEntries(t)) {
            // Water numbers start at 2001 and would index past the end of the 648 rows.
            if (e->Block == AmberBlock::WAT) continue;
            const std::string row = charmm[static_cast<size_t>(e->Number - 1)];
            std::string name = row.substr(18, 8);
            name.erase(name.find_last_not_of(' ') + 1);
            const std::string& a = e->Atom;
            // The last alternative accepts a row name that is the beginning of the table's name,
            // as CD is of CD1. It does not work the other way round: a row name longer than the
            // atom's fails unless it is one of the listed exceptions.
            const bool same = name == a || (a == "H" && name == "HN") || (a == "O" && name == "OXT") ||
                              (a == "OXT" && name == "OXT") || a.rfind(name, 0) == 0;
            EXPECT_TRUE(same) << t << " " << a << " -> " << row;
        }
}

}  // namespace
}  // namespace vexel
