/*
 * Checks how the element table and the residue colour table are read from and saved to INI files.
 * Most element tests go through one helper that writes the given file text, spoils a table and
 * reads it back, so a result can only come from the file or from the defaults. The save tests
 * compare raw file bytes as well as values read back, because text already in the file must
 * survive. Fixtures rest on a folder of their own, so the relative file names do not meet those of
 * other tests.
 */
#include "settings/AtomPropFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/FileIO.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

class ElementTable : public test::InOwnFolder {
protected:
    // Empty bytes mean that no file is written, which is how the missing-file case is set up.
    // Otherwise the file is replaced before the read. The same ini object serves repeated calls in
    // one test, so the reader has to pick up the new content each time.
    AtomPropertyTable Read(const std::string& bytes) {
        if (!bytes.empty()) test::WriteTempFile("AtomProp.ini", bytes);
        AtomPropertyTable t;
        for (auto& e : t.Entries) e = ElementProperties{{9, 9, 9, 9}, 9, 9};  // proves every value is set
        ReadAtomProp(t, ini);
        return t;
    }
    TIniFile ini{"AtomProp.ini"};
    Log log;
};

TEST_F(ElementTable, WithoutTheFileEveryEntryHasItsDefault) {
    const AtomPropertyTable t = Read("");
    EXPECT_EQ(t[6].Color, (RGBA{0, 0.41f, 0.36f, 1}));
    EXPECT_DOUBLE_EQ(t[6].Ball, 0.33);
    EXPECT_DOUBLE_EQ(t[6].CPK, 1.7);
    EXPECT_EQ(t[kElementDu].Color, (RGBA{1, 0, 1, 1}));
    EXPECT_DOUBLE_EQ(t[kElementDu].Ball, 1);
    EXPECT_DOUBLE_EQ(t[kElementDu].CPK, 3);
    EXPECT_EQ(t[kElementX].Color, (RGBA{0, 1, 0, 1}));
    EXPECT_DOUBLE_EQ(t[kElementX].Ball, 0.43);
    EXPECT_DOUBLE_EQ(t[86].Ball, 0.52);  // Rn
    EXPECT_FALSE(FileExists("AtomProp.ini")) << "reading creates no file";
    EXPECT_EQ(AtomPropertyTable{}.Entries[1].Ball, 0.23) << "a fresh table holds the defaults too";
}

TEST_F(ElementTable, KeyOrderCoversEveryEntryOnce) {
    // Counts how often each table slot is named by the key order. A slot named twice shows as 2
    // and a forgotten one as 0, so both mistakes fail.
    std::array<int, kElementEntries> seen{};
    for (const AtomPropKey& k : kAtomPropKeyOrder) ++seen[static_cast<size_t>(k.Index)];
    for (int n : seen) EXPECT_EQ(n, 1);
    EXPECT_STREQ(kAtomPropKeyOrder[0].Symbol, "H");
    // The key order is not the table order: Si stands at position 4 here, while carbon is entry 6
    // of the table. Code must go through Index to get from a key to its entry.
    EXPECT_STREQ(kAtomPropKeyOrder[4].Symbol, "Si");
    EXPECT_STREQ(kAtomPropKeyOrder[11].Symbol, "X");
    EXPECT_STREQ(kAtomPropKeyOrder[87].Symbol, "Du");
}

TEST_F(ElementTable, EachValueStandsAlone) {
    struct Case {
        const char* name;
        const char* file;
        std::function<void(const AtomPropertyTable&)> check;
    };
    const std::vector<Case> cases = {
        {"only the CPK section", "[CPK]\nC_CPK=2.5\n",
         [](const AtomPropertyTable& t) {
             EXPECT_DOUBLE_EQ(t[6].CPK, 2.5);
             // Ball has no section in this file, so it falls back to its default by itself; the
             // CPK value read for the same element does not affect it.
             EXPECT_DOUBLE_EQ(t[6].Ball, 0.33);
             EXPECT_DOUBLE_EQ(t[7].CPK, 1.55);
         }},
        {"empty and letters give the default", "[Ball]\nH_Ball=\nC_Ball=big\n",
         [](const AtomPropertyTable& t) {
             EXPECT_DOUBLE_EQ(t[1].Ball, 0.23);
             EXPECT_DOUBLE_EQ(t[6].Ball, 0.33);
         }},
        {"a bad component leaves the others as read", "[Color]\nC_Color[0]=0.5\nC_Color[1]=x\nc_color[2]=0.25\n",
         [](const AtomPropertyTable& t) { EXPECT_EQ(t[6].Color, (RGBA{0.5f, 0.41f, 0.25f, 1})); }},
        {"no range check", "[Ball]\nO_Ball=-1\n[Color]\nO_Color[0]=3\n",
         [](const AtomPropertyTable& t) {
             // Out-of-range numbers are kept as read: a negative radius and a colour component of
             // 3 both reach the table.
             EXPECT_DOUBLE_EQ(t[8].Ball, -1);
             EXPECT_FLOAT_EQ(t[8].Color[0], 3);
         }},
        {"a symbol outside the list has no effect", "[Ball]\nFr_Ball=9\n",
         [](const AtomPropertyTable& t) { EXPECT_EQ(t.Entries, DefaultElementEntries()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(Read(c.file));
    }
}

TEST_F(ElementTable, SaveWritesColorsAndBallsAndLeavesCPKAlone) {
    // The comment line and the blanks around the equals sign in H_CPK are there to prove that the
    // save edits the file instead of rebuilding it.
    test::WriteTempFile("AtomProp.ini", "; my radii\n[CPK]\nC_CPK=2.5\nH_CPK = 1.1\n");
    AtomPropertyTable t;
    t[1].Color[2] = 0.93f;
    t[6].Ball = 0.4;
    ASSERT_TRUE(WriteAtomProp(t, ini, log));
    const std::string text = ReadFileBytes("AtomProp.ini");
    // rfind with position 0 can match only at the very start, so this is a prefix test. The old
    // text must come first, unchanged, with the new section after one blank line.
    EXPECT_EQ(text.rfind("; my radii\n[CPK]\nC_CPK=2.5\nH_CPK = 1.1\n\n[Color]\nH_Color[0]=1\n", 0), 0u);
    // Colours are floats widened to double before printing, so 0.93f appears with 15 significant
    // digits instead of as 0.93. Ball is a double and prints as 0.4.
    EXPECT_NE(text.find("H_Color[2]=0.930000007152557\n"), std::string::npos);
    EXPECT_NE(text.find("C_Color[1]=0.409999996423721\n"), std::string::npos);
    EXPECT_NE(text.find("[Ball]\nH_Ball=0.23\nC_Ball=0.4\n"), std::string::npos);
    EXPECT_NE(text.find("Du_Ball=1\n"), std::string::npos);

    AtomPropertyTable back;
    ReadAtomProp(back, ini);
    EXPECT_EQ(back[1].Color[2], 0.93f);
    EXPECT_DOUBLE_EQ(back[6].Ball, 0.4);
    // The table that was saved held the default 1.7 here. Getting 2.5 back shows that the save
    // left the CPK value in the file.
    EXPECT_DOUBLE_EQ(back[6].CPK, 2.5);
}

TEST_F(ElementTable, AFailedSaveKeepsTheFile) {
    test::WriteTempFile("AtomProp.ini", "[CPK]\nC_CPK=2.5\n");
    // A directory now occupies the name AtomProp.ini.saving, and its child x keeps it from being
    // removed as an empty one. That makes the save fail while the real file stays readable.
    std::filesystem::create_directories("AtomProp.ini.saving/x");
    EXPECT_FALSE(WriteAtomProp(AtomPropertyTable{}, ini, log));
    EXPECT_EQ(ReadFileBytes("AtomProp.ini"), "[CPK]\nC_CPK=2.5\n");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].rfind("### Save to AtomProp.ini failed: ", 0), 0u);
}

class ResidueTable : public test::InOwnFolder {};

TEST_F(ResidueTable, ReadsColorsWithDefaults) {
    TIniFile tqc("TQC.ini");
    ResidueColorTable t;
    ReadTQC(t, tqc);
    EXPECT_EQ(t.TQC[20], (RGBA{0, 0, 0, 1}));   // Xaa
    EXPECT_EQ(t.TQC[14], (RGBA{0.8f, 0.8f, 1, 1}));  // Cys
    test::WriteTempFile("TQC.ini", "[Color]\nGly_TQC[0]=0.2\nXaa_TQC[3]=0.5\nFoo_TQC[0]=1\n");
    ReadTQC(t, tqc);
    // Only component 0 was in the file; the other three come from the default colour of Gly. The
    // unknown name Foo changes nothing here.
    EXPECT_EQ(t.TQC[0], (RGBA{0.2f, 1, 0, 1}));
    EXPECT_EQ(t.TQC[20], (RGBA{0, 0, 0, 0.5f}));
}

}  // namespace
}  // namespace vexel
