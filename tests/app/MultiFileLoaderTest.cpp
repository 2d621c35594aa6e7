// The multi-file loader without windows: the list a drop fills, the ten remembered places in
// "MultiDisp.ini", the snapshot a window keeps and the reading of each listed file.
#include "app/MultiFileLoader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/MultiFileSnapshot.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "tests/model/PdbRoadFixture.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

// Numbering starts at 1, so Names("/new/", 3) ends with /new/3.pdb, and a count of 0 gives an
// empty list for the cases that start empty or drop nothing.
std::vector<std::string> Names(const std::string& prefix, int count) {
    std::vector<std::string> v;
    for (int i = 1; i <= count; ++i) v.push_back(prefix + std::to_string(i) + ".pdb");
    return v;
}

TEST(MultiFileList, DropsTakeOnlyTheFreePlacesInTheirOrder) {
    struct Case {
        const char* what;
        int listed, dropped;
        // The count expected back is the smaller of the files dropped and the places left of ten:
        // 9 listed and 3 dropped leave one place, so 1 is taken, while a full list of 10 takes 0
        // of 2.
        size_t taken;
    } cases[] = {
        {"eleven on an empty list", 0, 11, 10},
        {"three on nine", 9, 3, 1},
        {"any on a full list", 10, 2, 0},
        {"none", 4, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> list = Names("/old/", c.listed);
        const std::vector<std::string> drop = Names("/new/", c.dropped);
        EXPECT_EQ(AddDroppedFiles(list, drop), c.taken) << c.what;
        // This has to be an ASSERT, because the loop below indexes up to listed + taken and would
        // read past a shorter list.
        ASSERT_EQ(list.size(), size_t(c.listed) + c.taken) << c.what;
        // Taken files stand behind the ones already listed and in drop order, so the surplus is
        // cut from the end of the drop: of three files on nine, /new/1.pdb gets in.
        for (size_t i = 0; i < c.taken; ++i) EXPECT_EQ(list[size_t(c.listed) + i], drop[i]) << c.what;
    }
    std::vector<std::string> list;
    AddDroppedFiles(list, {"/d/a.pdb", "/d/a.pdb"});
    EXPECT_EQ(list, (std::vector<std::string>{"/d/a.pdb", "/d/a.pdb"}));  // listed twice
}

TEST(MultiFileList, LongLocalPathsStayWholeAndOtherAddressesAreRefused) {
    // The path is 506 characters long, far past the classic 260-character limit of Windows, so a
    // cut anywhere on the way would break the comparison below. The file need not exist, as the
    // list is built from the names alone.
    const std::string deep = "/" + std::string(300, 'd') + "/" + std::string(200, 'f') + ".pdb";
    Log log;
    // The flag in front of each path says whether it is local. The refused entry sits in the
    // middle, which shows that the rest keep their order.
    const std::vector<std::string> files =
        LocalDroppedFiles({{true, deep}, {false, "https://example.org/x.pdb"}, {true, "/d/b.xyz"}}, log);
    EXPECT_EQ(files, (std::vector<std::string>{deep, "/d/b.xyz"}));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].find("https://example.org/x.pdb"), std::string::npos);
}

TEST(MultiDispPlaces, DefaultsFormTwoColumnsWithTwoWindowsBetween) {
    // The four numbers are top, left, width and height. Windows 1 to 8 have odd numbers at left
    // 20, even ones at left 210, and each pair is 180 lower: window 7 gets 5 + 3 * 180 = 545.
    // Windows 9 and 10 stand at left 110, at the tops of the first two rows.
    const std::vector<MultiDispPlace> expected = {
        {5, 20, 180, 180},   {5, 210, 180, 180},   {185, 20, 180, 180}, {185, 210, 180, 180}, {365, 20, 180, 180},
        {365, 210, 180, 180}, {545, 20, 180, 180}, {545, 210, 180, 180}, {5, 110, 180, 180},  {185, 110, 180, 180},
    };
    // Reading is expected to equal the defaults, so no MultiDisp.ini with other places may lie in
    // this folder when the test runs.
    TIniFile ini(TempDir() + "/MultiDisp.ini");
    const MultiDispPlaces read = ReadMultiDispPlaces(ini);
    // Windows are numbered from 1 but the places are an array from 0, hence n - 1 at each index.
    for (int n = 1; n <= kSnapshotWindows; ++n) {
        EXPECT_EQ(DefaultMultiDispPlace(n), expected[size_t(n - 1)]) << n;
        EXPECT_EQ(DefaultMultiDispPlaces()[size_t(n - 1)], expected[size_t(n - 1)]) << n;
        EXPECT_EQ(read[size_t(n - 1)], expected[size_t(n - 1)]) << n;
    }
    // Class and form names run 89 ahead of the window number (1 gives 90, 10 gives 99), while the
    // ini section uses the number itself.
    EXPECT_EQ(SnapshotClassName(1), "TForm90");
    EXPECT_EQ(SnapshotFormName(10), "Form99");
    EXPECT_EQ(MultiDispSection(10), "Disp10");
}

TEST(MultiDispPlaces, MissingOrMalformedKeysReadAsTheirDefaults) {
    const std::string path = WriteTempFile("MultiDisp.ini",
                                           "[MO1]\nMO1_T=7\n[Disp3]\nDisp3_T=400\nDisp3_L=abc\nDisp3_W=\n"
                                           "Disp3_H=222\n[disp10]\nDISP10_L=-30\n");
    const MultiDispPlaces p = ReadMultiDispPlaces(TIniFile(path));
    // Each key falls back by itself: the default of window 3 is {185, 20, 180, 180}, T and H take
    // 400 and 222, and the unreadable L and the empty W leave 20 and 180.
    EXPECT_EQ(p[2], (MultiDispPlace{400, 20, 180, 222}));
    // A negative left edge is a valid number and is kept, not replaced by the default 110.
    EXPECT_EQ(p[9], (MultiDispPlace{185, -30, 180, 180}));  // sections and keys in any case
    // The [MO1] section holds a key ending in _T too, but it must not be taken for the top of
    // window 1.
    EXPECT_EQ(p[0], DefaultMultiDispPlace(1));
}

TEST(MultiDispPlaces, OpenWindowsGiveTheirLivePlacesClosedOnesKeepTheirs) {
    MultiDispPlaces places = DefaultMultiDispPlaces();
    SnapshotOpenFlags open{};
    // The flags are an array from 0, so these two are windows 2 and 10.
    open[1] = open[9] = true;
    std::vector<int> asked;
    const LivePlace live = [&asked](int n) {
        asked.push_back(n);
        return MultiDispPlace{1000 + n, 2000 + n, 300, 200};
    };
    UpdatePositionSize(places, open, live);
    // The callback is asked for open windows alone, by window number and in rising order; a closed
    // window has no live place to give.
    EXPECT_EQ(asked, (std::vector<int>{2, 10}));
    EXPECT_EQ(places[1], (MultiDispPlace{1002, 2002, 300, 200}));
    EXPECT_EQ(places[0], DefaultMultiDispPlace(1));

    // Saved with window 2 moved on since: its live place is written, window 10 closed now keeps
    // the place of the last update.
    open[9] = false;
    const std::string path = TempDir() + "/MultiDisp.ini";
    TIniFile ini(path);
    ini.WriteString("MO1", "MO1_T", "7");  // another window's section survives
    // This callback answers with other numbers than the update did, so the file shows whether a
    // place came from the live window or from the stored array.
    EXPECT_TRUE(SavePositionSize(ini, places, open, [](int n) { return MultiDispPlace{n, n, n, n}; }));
    // A second TIniFile on the same path is read, so the values must have reached the file and not
    // just the memory of the first object.
    const MultiDispPlaces back = ReadMultiDispPlaces(TIniFile(path));
    // The stored place of window 2 is still {1002, 2002, 300, 200}; the live one wins because the
    // window is open.
    EXPECT_EQ(back[1], (MultiDispPlace{2, 2, 2, 2}));
    EXPECT_EQ(back[9], (MultiDispPlace{1010, 2010, 300, 200}));
    EXPECT_EQ(back[4], DefaultMultiDispPlace(5));
    EXPECT_EQ(TIniFile(path).ReadString("MO1", "MO1_T", ""), "7");
    EXPECT_EQ(TIniFile(path).ReadString("Disp2", "Disp2_W", ""), "2");
}

TEST(MultiDispPlaces, AFailedWriteEndsTheSavingSilently) {
    TIniFile ini(TempDir() + "/no/such/folder/MultiDisp.ini");
    MultiDispPlaces places{};
    // A null callback is allowed here because no flag is set, so there is no window to ask. The
    // false result is the signal of the failed write; no exception may leave the call.
    EXPECT_FALSE(SavePositionSize(ini, places, SnapshotOpenFlags{}, nullptr));
}

// ---- Snapshots ----

class SnapshotOfModel : public InOwnFolder {
protected:
    ModelWorld w;
};

TEST_F(SnapshotOfModel, CopiesAtomsEveryBondColumnAndTheHydrogenBondTable) {
    LoadPdbText(w, Lines(Water()));
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    // One hydrogen bond is entered by hand after loading: row 0 holds the serial of the hydrogen,
    // the rows below its acceptors, so column 0 joins atom 2 to atom 1.
    w.mol.NumHydrogen = 1;
    SizeTable(w.mol.HBondTable, 8, 1);
    w.mol.HBondTable[0][0] = 2;
    w.mol.HBondTable[1][0] = 1;
    const Snapshot s = TakeSnapshot(w.mol);
    EXPECT_EQ(s.SnapAtomCount, 3);
    EXPECT_EQ(s.SnapBondCount, w.mol.BondCount);
    EXPECT_EQ(s.SnapMaxBond, 12);  // every column, not only the bonds in use
    ASSERT_EQ(s.SnapBondList.size(), 2u);
    EXPECT_EQ(s.SnapBondList[1].size(), 12u);
    EXPECT_EQ(s.SnapBondList, w.mol.BondList);
    EXPECT_EQ(s.SnapBondAngles, w.mol.BondAngles);
    EXPECT_EQ(s.SnapBondLength, w.mol.BondLength);
    EXPECT_EQ(s.SnapAtomX, w.mol.AtomX);
    EXPECT_EQ(s.SnapAtomRadius, w.mol.AtomRadius);
    // The colour records themselves: a changed element colour shows in the copy.
    EXPECT_EQ(s.SnapAtomColor, w.mol.AtomColor);
    // The colours are compared as pointers, so two arrays of nulls would also be equal; this check
    // rules that out.
    EXPECT_NE(s.SnapAtomColor[0], nullptr);
    EXPECT_EQ(s.SnapNumHydrogen, 1);
    EXPECT_EQ(s.SnapHBondTable, w.mol.HBondTable);
    // The copy stays when the model moves on.
    w.mol.AtomX[0] = 99;
    EXPECT_EQ(s.SnapAtomX[0], 0);
}

TEST(Snapshot, CountsPastTheArraysAreCutToThem) {
    Molecule m;
    m.MaxAtmNum = 5;  // a model left half-built
    m.AtomX = m.AtomY = m.AtomZ = {1, 2, 3};
    m.AtomRadius = {0.5, 0.5};
    m.AtomColor.assign(3, nullptr);
    m.MaxBond = 20;
    m.BondCount = 9;
    SizeTable(m.BondList, 2, 4);
    SizeTable(m.BondAngles, 2, 3);
    m.BondLength.assign(4, 1.0);
    m.NumHydrogen = 3;
    SizeTable(m.HBondTable, 7, 3);  // a row short
    const Snapshot s = TakeSnapshot(m);
    // The shortest atom array decides: 5 atoms are claimed, there are 3 coordinates but only 2
    // radii, so 2 remain.
    EXPECT_EQ(s.SnapAtomCount, 2);
    // The same rule holds for bonds: 20 columns are claimed, the list and the lengths have 4 and
    // the angles 3, so 3 remain, and the bond count of 9 is cut to 3 as well.
    EXPECT_EQ(s.SnapMaxBond, 3);
    EXPECT_EQ(s.SnapBondCount, 3);
    // A table without all eight rows is not used in part: the count becomes 0, yet the snapshot
    // still has eight rows, so code that indexes a row stays within the table.
    EXPECT_EQ(s.SnapNumHydrogen, 0);
    EXPECT_EQ(s.SnapHBondTable.size(), 8u);
    EXPECT_TRUE(TakeSnapshot(Molecule{}).SnapAtomX.empty());
}

TEST(Snapshot, HydrogenBondLinesSkipSerialsOutsideTheAtoms) {
    Snapshot s;
    s.SnapAtomCount = 4;
    s.SnapNumHydrogen = 3;
    SizeTable(s.SnapHBondTable, 8, 3);
    // column 0: hydrogen 2 to acceptors 1 and 4 (and 9, not an atom); column 1: hydrogen 7, an
    // earlier file's; column 2: hydrogen 3 to acceptor -1 (no entry) and 4
    s.SnapHBondTable[0] = {2, 7, 3};
    s.SnapHBondTable[1] = {1, 1, -1};
    s.SnapHBondTable[2] = {9, 0, 4};
    s.SnapHBondTable[3] = {4, 0, 0};
    // Pairs are hydrogen first, as indices from 0, so serials 2 and 4 become {1, 3}. An entry that
    // is no atom is passed over without ending its column: 4 is still found after 9 and after -1.
    // Hydrogen 7 drops its whole column although its acceptor 1 is an atom.
    const std::vector<std::pair<int32_t, int32_t>> expected = {{1, 0}, {1, 3}, {2, 3}};
    EXPECT_EQ(SnapshotHBondLines(s), expected);
    s.SnapAtomCount = 0;  // no atom: a table without its molecule draws nothing
    EXPECT_TRUE(SnapshotHBondLines(s).empty());
}

TEST(Snapshot, BondStartIsTheAtomOfRowZero) {
    Snapshot s;
    s.SnapAtomCount = 2;
    s.SnapMaxBond = 3;
    SizeTable(s.SnapBondList, 2, 3);
    // Serial 2 becomes index 1. The other results are -1 for three different reasons: 0 names no
    // atom, 5 lies beyond the two atoms, and bond 3 lies beyond the three columns.
    s.SnapBondList[0] = {2, 0, 5};
    EXPECT_EQ(SnapshotBondStart(s, 0), 1);
    EXPECT_EQ(SnapshotBondStart(s, 1), -1);
    EXPECT_EQ(SnapshotBondStart(s, 2), -1);
    EXPECT_EQ(SnapshotBondStart(s, 3), -1);
}

// ---- One entry of "Load All and Show" ----

class EntryReading : public InOwnFolder {
protected:
    // Three atoms of water are loaded first, so a read that wrongly returned the earlier model
    // would show 3 atoms. The log is cleared so that later checks can't match lines of this load.
    void SetUp() override {
        InOwnFolder::SetUp();
        LoadPdbText(w, Lines(Water()), "first.pdb");
        ASSERT_EQ(w.mol.MaxAtmNum, 3);
        w.log.Clear();
    }
    Snapshot Read(const std::string& path) {
        ModelContext ctx = w.Context();
        return ReadEntrySnapshot(ctx, path);
    }
    ModelWorld w;
};

TEST_F(EntryReading, ALoadThatBuildsAModelGivesItsSnapshot) {
    const std::string path = WriteTempFile("two.pdb", Lines({Hetatm(1, " N", "AMM", 'A', 1, 0, 0, 0),
                                                               Hetatm(2, " H", "AMM", 'A', 1, 1, 0, 0)}));
    const Snapshot s = Read(path);
    EXPECT_EQ(w.mol.CurrentFileName, path);
    EXPECT_EQ(s.SnapAtomCount, 2);
    EXPECT_EQ(s.SnapAtomX, w.mol.AtomX);
    EXPECT_GE(w.paints, 1);  // the main view shows it
}

TEST_F(EntryReading, ALoadThatBuildsNothingGivesAnEmptySnapshotAndNamesTheFile) {
    const std::string noProgram = WriteTempFile("plain.out", "nothing here names a program\n");
    const std::string notPdb = WriteTempFile("words.pdb", "no records\n");
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"unknown extension", TempDir() + "/model.abc"},
        {"missing file", TempDir() + "/absent.pdb"},
        {"output naming no program", noProgram},
        {"text without atom records", notPdb},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the expected line must come from this entry and not from the
        // one before.
        w.log.Clear();
        const Snapshot s = Read(c.path);
        EXPECT_EQ(s.SnapAtomCount, 0) << c.what;
        EXPECT_EQ(s.SnapNumHydrogen, 0) << c.what << ": no table of an earlier file";
        EXPECT_TRUE(w.log.Contains("No molecule was read from " + c.path)) << c.what;
    }
}

TEST_F(EntryReading, AnErrorOfTheReaderIsLoggedAndTheRunGoesOn) {
    // The CIF reader is replaced by one that throws, so the text of bad.cif doesn't matter. The
    // exception has to be caught inside ReadEntrySnapshot, or one bad file would end the run over
    // the whole list.
    w.session.LoadCIF = [] { throw std::runtime_error("broken cell"); };
    const std::string path = WriteTempFile("bad.cif", "data_x\n");
    const Snapshot s = Read(path);
    EXPECT_EQ(s.SnapAtomCount, 0);
    EXPECT_TRUE(w.log.Contains(path));
    EXPECT_TRUE(w.log.Contains("broken cell"));
    // The next entry reads as ever.
    const std::string next = WriteTempFile("next.pdb", Lines(Water()));
    // The read uses the same world as the failed one, so nothing left over from the error may
    // block it.
    EXPECT_EQ(Read(next).SnapAtomCount, 3);
}

}  // namespace
}  // namespace vexel::test
