// The multi-file loader in the main window, offscreen: drops, "Delete Selected Item(s)", "Load
// All and Show" over real files of several kinds, the places in "MultiDisp.ini", and the menu
// item that opens it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/MultiFileLoader.h"
#include "app/ui/MultiFileLoaderWindow.h"
#include "app/ui/SnapshotWindows.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

constexpr const char* kItem = "LoadNewinMultiFileDragandDropMode1";

// The tests reach the loader and its display windows by object name from the main window. Window
// numbers count from 1 in Form(n) and LivePlace(n), but the vectors count from 0: window 2 is
// Form(2), FormIsOpen()[1] and Places()[1].
class MultiFileLoader : public StartedMainWindow {
protected:
    // Goes through the menu item as a user would; the result is null if no loader exists, so
    // callers assert it before use.
    TForm89* Open() {
        form->ItemClicked(kItem);
        PumpEvents();
        return Window<TForm89>("Form89");
    }
    SnapshotWindows* Windows() { return Window<SnapshotWindows>("SnapshotWindows"); }

    // A drop of the given addresses, as a file manager delivers it.
    static void Drop(QWidget* target, const QList<QUrl>& urls) {
        // The events keep only a pointer to this data, so it has to outlive both of them.
        QMimeData mime;
        mime.setUrls(urls);
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        // A drop follows only an accepted enter. A failure here ends this helper but not the
        // calling test.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
    }
    // Builds numbered names from 1 up to count: "/a/f" with 3 gives /a/f1.pdb, /a/f2.pdb and
    // /a/f3.pdb. No files are created, so a list filled from these shows that dropping does not
    // need them to exist.
    static QList<QUrl> Files(const std::string& prefix, int count) {
        QList<QUrl> urls;
        for (int i = 1; i <= count; ++i)
            urls.push_back(QUrl::fromLocalFile(QString::fromStdString(prefix + std::to_string(i) + ".pdb")));
        return urls;
    }
};

TEST_F(MultiFileLoader, TheMenuItemOpensOneLoaderAndComesBackWhenItCloses) {
    TForm89* f = Open();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Load New in Multi File Drag and Drop Mode");
    EXPECT_FALSE(ItemEnabled(kItem));
    EXPECT_EQ(f->Button1->text(), "Load All and Show");
    EXPECT_EQ(f->Button2->text(), "Delete Selected Item(s)");
    f->Button3->click();
    // The closed window is destroyed by a deferred delete, which has to be processed before the
    // lookup can return null.
    ProcessDeletes();
    EXPECT_EQ(Window<TForm89>("Form89"), nullptr);
    EXPECT_TRUE(ItemEnabled(kItem));
}

TEST_F(MultiFileLoader, DropsFillTheListUpToTenAndDeleteSelectedThinsIt) {
    TForm89* f = Open();
    ASSERT_NE(f, nullptr);
    // Eleven addresses meet an empty list with room for ten, so f11 is left out and f10 is last.
    Drop(f->ListBox1->viewport(), Files("/a/f", 11));
    ASSERT_EQ(f->Entries().size(), 10u);
    EXPECT_EQ(f->Entries().back(), "/a/f10.pdb");
    // Rows 0 and 2 hold f1 and f3; removing both in one click leaves f2 and f4 in front, which
    // shows that the first removal does not shift the second onto a wrong row.
    f->ListBox1->item(0)->setSelected(true);
    f->ListBox1->item(2)->setSelected(true);
    f->Button2->click();
    ASSERT_EQ(f->Entries().size(), 8u);
    EXPECT_EQ(f->Entries()[0], "/a/f2.pdb");
    EXPECT_EQ(f->Entries()[1], "/a/f4.pdb");
    Drop(f, Files("/b/h", 1));
    Drop(f, Files("/b/g", 3));  // three on nine: one is taken
    ASSERT_EQ(f->Entries().size(), 10u);
    EXPECT_EQ(f->Entries()[8], "/b/h1.pdb");
    EXPECT_EQ(f->Entries()[9], "/b/g1.pdb");
    // Removing the last two entries leaves eight, so the next drop has two places to fill.
    f->ListBox1->item(8)->setSelected(true);
    f->ListBox1->item(9)->setSelected(true);
    f->Button2->click();
    // The same path twice gives two entries, as duplicates are kept. The remote address is not
    // listed but is named in the log.
    Drop(f, {QUrl::fromLocalFile("/c/same.pdb"), QUrl::fromLocalFile("/c/same.pdb"),
             QUrl("https://example.org/remote.pdb")});
    ASSERT_EQ(f->Entries().size(), 10u);
    EXPECT_EQ(f->Entries()[8], "/c/same.pdb");
    EXPECT_EQ(f->Entries()[9], "/c/same.pdb");
    EXPECT_TRUE(ws().log.Contains("https://example.org/remote.pdb"));
    EXPECT_EQ(f->ListBox1->count(), 10);
}

TEST_F(MultiFileLoader, RealFilesOpenOneWindowEachWithTheirNameAndAtoms) {
    VEXEL_REQUIRE_REAL_OUTPUT(protein, "pdb/1tii.pdb");
    VEXEL_REQUIRE_REAL_OUTPUT(waters, "pdb/2form8wat.pdb");
    VEXEL_REQUIRE_REAL_OUTPUT(gamess, "gamess-us-2017/dvb_sp.out");
    VEXEL_REQUIRE_REAL_OUTPUT(gaussian, "gaussian-09/dvb_sp.out");
    VEXEL_REQUIRE_REAL_OUTPUT(mopac, "mopac-22/h2co_pm7_ef_vectors.out");
    const std::string missing = GetCurrentDir() + "/absent.pdb";
    // The mark is held both in the worksheet's menu and in the item map, so both are cleared
    // before the files load; window 2 is later expected to have hydrogen bonds.
    ws().menu.SkipHydrogenBondDetection1.Checked = false;  // the waters' hydrogen bonds
    ws().menuItems["SkipHydrogenBondDetection1"].Checked = false;
    TForm89* f = Open();
    ASSERT_NE(f, nullptr);
    QList<QUrl> urls;
    for (const std::string& p : {protein, waters, gamess, gaussian, mopac, missing})
        urls.push_back(QUrl::fromLocalFile(QString::fromStdString(p)));
    Drop(f, urls);
    f->Button1->click();
    PumpEvents();
    SnapshotWindows* windows = Windows();
    ASSERT_NE(windows, nullptr);
    // One row for each dropped file, in drop order. Two files share a caption because only the
    // file name is shown, and the absent file still gets a window, with no atoms.
    const struct {
        const char* caption;
        int atoms;  // -1: more than a thousand
    } expected[] = {
        {"1tii.pdb", -1}, {"2form8wat.pdb", 32}, {"dvb_sp.out", 20}, {"dvb_sp.out", 20},
        {"h2co_pm7_ef_vectors.out", 4}, {"absent.pdb", 0},
    };
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        SnapshotForm* w = windows->Form(n);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(windows->FormIsOpen()[size_t(n - 1)]);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->objectName().toStdString(), SnapshotFormName(n));
        EXPECT_EQ(w->windowTitle().toStdString(), expected[n - 1].caption);
        if (expected[n - 1].atoms < 0)
            EXPECT_GT(w->Shot().SnapAtomCount, 1000);
        else
            EXPECT_EQ(w->Shot().SnapAtomCount, expected[n - 1].atoms);
        // In the default places (the offscreen frame has no border).
        EXPECT_EQ(windows->LivePlace(n), DefaultMultiDispPlace(n));
    }
    EXPECT_GT(windows->Form(2)->Shot().SnapNumHydrogen, 0);
    // Six entries fill windows 1 to 6, so a seventh is not made.
    EXPECT_EQ(windows->Form(7), nullptr);
    EXPECT_TRUE(ws().log.Contains("No molecule was read from " + missing));
    EXPECT_TRUE(f->Button1->isEnabled());
    // The main window holds the last file; a click in window 1 reads its file again.
    EXPECT_EQ(ws().mol.CurrentFileName, missing);
    windows->Form(1)->FormClick();
    EXPECT_EQ(ws().mol.CurrentFileName, protein);
    EXPECT_EQ(ws().mol.MaxAtmNum, windows->Form(1)->Shot().SnapAtomCount);
    EXPECT_EQ(windows->Form(3)->Shot().SnapAtomCount, 20);  // the others keep theirs
}

TEST_F(MultiFileLoader, AFailingEntryLeavesTheButtonEnabledAndTheRunGoesOn) {
    const std::string bad = WriteTempFile("bad.cif", "data_x\n");
    const std::string good = WriteTempFile("good.pdb", "HETATM    1  O   HOH A   1       0.000   0.000   0.000\n");
    // The CIF reader is replaced by one that throws, so the failure does not depend on what the
    // file contains.
    ws().session.LoadCIF = [] { throw std::runtime_error("broken cell"); };
    TForm89* f = Open();
    ASSERT_NE(f, nullptr);
    f->DropItems({{true, bad}, {true, good}});
    f->Button1->click();
    EXPECT_TRUE(f->Button1->isEnabled());
    SnapshotWindows* windows = Windows();
    ASSERT_NE(windows->Form(2), nullptr);
    // The failed entry keeps window 1 with no atoms, so the good file still lands in window 2.
    EXPECT_EQ(windows->Form(1)->Shot().SnapAtomCount, 0);
    EXPECT_EQ(windows->Form(2)->Shot().SnapAtomCount, 1);
    EXPECT_TRUE(ws().log.Contains("broken cell"));
}

// An MO grid run (or a job, or the symmetrizer) holds the model: neither the loader nor a click
// in a window loads a file meanwhile.
TEST_F(MultiFileLoader, NothingLoadsWhileALongRunHoldsTheModel) {
    const std::string a = WriteTempFile("a.pdb", "HETATM    1  O   HOH A   1       0.000   0.000   0.000\n");
    const std::string b = WriteTempFile("b.pdb", "HETATM    1  N   AMM A   1       0.000   0.000   0.000\n");
    TForm89* f = Open();
    ASSERT_NE(f, nullptr);
    f->DropItems({{true, a}, {true, b}});
    // With the flag set, the click must return before any window is made; once it is cleared, the
    // same two entries load normally.
    ws().session.MOEngineRunning = true;
    f->Button1->click();
    SnapshotWindows* windows = Windows();
    EXPECT_EQ(windows->Form(1), nullptr);
    ws().session.MOEngineRunning = false;
    f->Button1->click();
    ASSERT_NE(windows->Form(1), nullptr);
    // The second entry was loaded last, so it is the one the main window holds.
    EXPECT_EQ(ws().mol.CurrentFileName, b);
    ws().session.MOEngineRunning = true;
    // While the flag is set, a click in window 1 must leave b in place; after it is cleared, the
    // same click brings back a.
    windows->Form(1)->FormClick();
    EXPECT_EQ(ws().mol.CurrentFileName, b);
    ws().session.MOEngineRunning = false;
    windows->Form(1)->FormClick();
    EXPECT_EQ(ws().mol.CurrentFileName, a);
}

TEST_F(MultiFileLoader, MovedWindowsComeBackWhereTheyWere) {
    const std::string a = WriteTempFile("a.pdb", "HETATM    1  O   HOH A   1       0.000   0.000   0.000\n");
    TForm89* f = Open();
    ASSERT_NE(f, nullptr);
    // One file listed three times gives three windows, enough to compare a moved window with a
    // closed one.
    f->DropItems({{true, a}, {true, a}, {true, a}});
    f->Button1->click();
    SnapshotWindows* windows = Windows();
    windows->Form(2)->move(300, 410);
    windows->Form(2)->resize(250, 150);
    const MultiDispPlace moved = windows->LivePlace(2);
    EXPECT_EQ(moved.Top, 410);
    windows->Form(3)->move(600, 20);
    windows->Form(3)->close();  // closed before the next run: keeps the place of the last run
    EXPECT_FALSE(windows->FormIsOpen()[2]);
    // Window 2 is still open, so this run takes its live place. Window 3 was closed, so its move
    // to 600, 20 is dropped and the default place returns.
    f->Button1->click();
    EXPECT_EQ(windows->LivePlace(2), moved);
    EXPECT_EQ(windows->LivePlace(3), DefaultMultiDispPlace(3));
    windows->Form(2)->move(320, 430);  // moved again: the live place is what closing saves
    // The place is written top first, so move(320, 430) becomes 430, 320; width and height stay as
    // resized.
    const MultiDispPlace last{430, 320, moved.Width, moved.Height};
    // Closing the loader also closes the display windows and writes their places; the windows'
    // holder remains and is used again below.
    f->close();
    ProcessDeletes();
    EXPECT_FALSE(windows->FormIsOpen()[1]);
    const MultiDispPlaces saved = ReadMultiDispPlaces(TIniFile(home + "MultiDisp.ini"));
    EXPECT_EQ(saved[1], last);
    EXPECT_EQ(saved[2], DefaultMultiDispPlace(3));
    // Window 10 was never opened, yet its default place is read back too.
    EXPECT_EQ(saved[9], DefaultMultiDispPlace(10));

    TForm89* again = Open();
    ASSERT_NE(again, nullptr);
    // The new loader has the saved places as soon as it opens, before any run; window 2 then
    // appears there.
    EXPECT_EQ(again->Places()[1], last);
    again->DropItems({{true, a}, {true, a}});
    again->Button1->click();
    EXPECT_EQ(windows->LivePlace(2), last);
}

}  // namespace
}  // namespace vexel::test
