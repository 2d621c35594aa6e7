// "$CUBE/Molecular Orbital Viewer": opening from the menu on a loaded cube, one orbital into the
// main view, the batch run into the multi-display windows with its pictures, a failed picture,
// a close asked for during the run, and the list following a new load.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/MainForm.h"
#include "platform/Paths.h"
#include "results/CubeLobeExtraction.h"
#include "results/ui/CubeOrbitalViewerWindow.h"
#include "tests/results/CubeFixtures.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

// Drives the cube orbital viewer from the main window's menu and checks the lobes, the
// multi-display requests and the enabled state that result. A test calls Start(), loads a
// synthetic cube with LoadCube(), which enables the viewer's menu item, and then opens the viewer
// with OpenViewer(). RecordMultiDisplays() swaps the workspace's display hooks for recorders, so a
// batch run can be checked without real display windows. This lookup skips hidden widgets, because
// a viewer that was closed but not yet deleted is still a top-level widget.
TForm31* OpenCubeViewer() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TForm31*>(w); f && w->objectName() == "Form31" && w->isVisible()) return f;
    return nullptr;
}

class CubeViewerWindow : public test::MainWindowFixture {
protected:
    // Loads a cube of the given orbitals through the single-file menu item.
    void LoadCube(std::vector<int> orbitals, const std::string& name = "water.cube") {
        test::GaussianCubeContent s;
        s.Orbitals = std::move(orbitals);
        // The answer is queued before the menu item is triggered, because the command asks for its
        // file while it runs.
        prompts.AnswerOpen(test::WriteTempFile(name, test::GaussianCube(s)));
        Item("GaussianCubeMOViewer1")->trigger();
    }
    TForm31* OpenViewer() {
        Item("CUBEMOViewer1")->trigger();
        TForm31* f = OpenCubeViewer();
        EXPECT_NE(f, nullptr);
        // Keeps the form alive after a close so that a test can still read its state; in return
        // each test deletes the form itself.
        if (f) f->setAttribute(Qt::WA_DeleteOnClose, false);
        return f;
    }
    // The multi-display windows as the viewer asks for them.
    struct Shown {
        int k;
        std::string caption;
        int left, top;
    };
    std::vector<Shown> shown;
    int closes = 0;
    // Call this before the first calculation whose display calls are to be counted. The recorders
    // capture the fixture and open nothing.
    void RecordMultiDisplays() {
        LobeSlots& l = ws().results.lobeSlots;
        l.ShowMultiDisplay = [this](int k, const std::string& caption, int left, int top) {
            shown.push_back({k, caption, left, top});
        };
        l.CloseMultiDisplays = [this] { ++closes; };
    }
};

TEST_F(CubeViewerWindow, OpensOnTheLoadedOrbitalsAndShowsOneOrbital) {
    Start();
    EXPECT_FALSE(ItemEnabled("CUBEMOViewer1"));
    LoadCube({5, 6});
    ASSERT_TRUE(ItemEnabled("CUBEMOViewer1"));
    TForm31* f = OpenViewer();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "$CUBE/Molecular Orbital Viewer");
    EXPECT_EQ(f->size(), QSize(307, 503));
    EXPECT_EQ(f->ComboBox1->count(), 2);
    EXPECT_EQ(f->ComboBox1->currentText(), "5");
    EXPECT_EQ(f->Edit1->text(), "0.006");
    EXPECT_EQ(f->Edit2->text(), "0.003");
    EXPECT_EQ(f->Edit5->text(), "0.4");
    EXPECT_EQ(f->Edit6->text(), "MO_");
    EXPECT_TRUE(f->CheckBox3->isChecked());
    EXPECT_FALSE(f->Edit7->isEnabled());
    EXPECT_FALSE(ItemEnabled("CUBEMOViewer1"));

    RecordMultiDisplays();
    EXPECT_FALSE(ItemEnabled("CrossSectionController1"));
    f->ComboBox1->setCurrentIndex(1);
    f->Button1->click();
    EXPECT_EQ(ws().results.CubeMOIndex, 1);
    EXPECT_TRUE(ItemEnabled("CrossSectionController1"));  // the slab may cut the orbital now
    f->ComboBox1->setCurrentIndex(0);
    f->Button1->click();
    // A reference to the live session, so the checks further down see the state after each later
    // click, whereas "before" is a copy to compare with.
    const SessionState& s = ws().session;
    EXPECT_TRUE(s.MOLobesReady);
    EXPECT_EQ(s.MOLobesSource, kCubeLobesSource);
    // An orbital may have lobes of one sign only at the isovalue, so points in either list are
    // enough.
    EXPECT_FALSE(s.MOPosDotX.empty() && s.MONegDotX.empty());
    EXPECT_EQ(ws().results.CubeMOIndex, 0);
    // One request to close the multi-display windows for each of the two orbitals shown so far.
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(f->Button1->isEnabled());
    EXPECT_TRUE(f->Button3->isEnabled());

    // No orbital chosen: refused with a message, the lobes as they were.
    const std::vector<double> before = s.MOPosDotX;
    f->ComboBox1->setCurrentIndex(-1);
    f->Button1->click();
    ASSERT_FALSE(prompts.Messages().empty());
    EXPECT_EQ(prompts.Messages().back(), kCubeNoOrbitalBox);
    EXPECT_EQ(s.MOPosDotX, before);
    EXPECT_TRUE(f->Button1->isEnabled());

    // Closing the viewer drops its lobes and makes its menu item available again.
    f->Button2->click();
    EXPECT_FALSE(s.MOLobesReady);
    EXPECT_TRUE(ItemEnabled("CUBEMOViewer1"));
    EXPECT_FALSE(ItemEnabled("MOProperties"));
    delete f;
}

TEST_F(CubeViewerWindow, TheBatchRunOpensAWindowPerOrbitalAndAFailedPictureEndsIt) {
    Start();
    LoadCube({5, 6});
    TForm31* f = OpenViewer();
    ASSERT_NE(f, nullptr);
    RecordMultiDisplays();
    const std::string folder = test::TempDir() + "/pictures";
    struct Case {
        const char* what;
        std::string folder;
        bool failed;
        size_t windows;
    } cases[] = {
        // The pictures themselves come from the main view's framebuffer (tests/gl).
        {"no pictures", "", false, 2},
        // A file where the folder should be: the first picture fails and ends the run.
        {"a picture that cannot be written", test::WriteTempFile("plain-file", "x") + "/sub", true, 0},
    };
    for (const Case& c : cases) {
        shown.clear();
        // Messages pile up over the cases, so the search for the file name starts at this count
        // and ignores older ones.
        const size_t messages = prompts.Messages().size();
        f->CheckBox4->setChecked(c.failed);
        f->RadioButton4->setChecked(true);
        f->Edit7->setText(QString::fromStdString(c.folder));
        f->Button3->click();
        ASSERT_EQ(shown.size(), c.windows) << c.what;
        EXPECT_TRUE(f->Button1->isEnabled()) << c.what;
        EXPECT_TRUE(f->Button3->isEnabled()) << c.what;
        if (c.failed) {
            // The exception handler names the file.
            bool named = false;
            // The path is the folder, the base name "MO_", the orbital number and ".png"; orbital
            // 5 comes first, so MO_5.png is the picture that fails.
            for (size_t i = messages; i < prompts.Messages().size(); ++i)
                named = named || prompts.Messages()[i].find(c.folder + "/MO_5.png") != std::string::npos;
            EXPECT_TRUE(named) << c.what;
            // No window was requested in this case, so the checks below would index an empty list.
            continue;
        }
        EXPECT_EQ(shown[0].caption, "MO_5");
        EXPECT_EQ(shown[1].caption, "MO_6");
        EXPECT_EQ(shown[0].left, 20);
        EXPECT_EQ(shown[1].left, 210);
        // The recorder sets no flags, so these show that the slots are marked open independently
        // of the display hook.
        EXPECT_TRUE(ws().results.lobeSlots.FormIsOpen[0]);
        EXPECT_TRUE(ws().results.lobeSlots.FormIsOpen[1]);
        EXPECT_FALSE(ws().results.lobeSlots.LobeSlot[0].MOPosDotX.empty() &&
                     ws().results.lobeSlots.LobeSlot[0].MONegDotX.empty());
        // The run steps through the list and leaves it on the last orbital, index 1 of two.
        EXPECT_EQ(f->ComboBox1->currentIndex(), 1);
        EXPECT_FALSE(std::filesystem::exists(folder));
    }

    // A base name holding "/" is refused before anything is written.
    shown.clear();
    f->CheckBox4->setChecked(true);
    f->Edit7->setText(QString::fromStdString(folder));
    // Joined to the folder, this name would give pictures/../MO_5.png, which lies beside the
    // folder; the last check looks for a file there.
    f->Edit6->setText("../MO_");
    f->Button3->click();
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(std::filesystem::exists(test::TempDir() + "/MO_5.png"));
    delete f;
}

TEST_F(CubeViewerWindow, ACloseDuringTheBatchRunWaitsForItsEnd) {
    Start();
    LoadCube({5, 6});
    TForm31* f = OpenViewer();
    ASSERT_NE(f, nullptr);
    RecordMultiDisplays();
    bool visibleDuringRun = false;
    // Replaces the recorder with one that also asks for a close in mid-run. The visibility is
    // stored anew on each call, so the value checked is that of the last window requested.
    ws().results.lobeSlots.ShowMultiDisplay = [&](int k, const std::string& caption, int left, int top) {
        shown.push_back({k, caption, left, top});
        if (k == 1) f->close();
        visibleDuringRun = f->isVisible();
    };
    f->Button3->click();
    EXPECT_TRUE(visibleDuringRun);
    // The close does not cut the run short: both orbitals still get their window.
    EXPECT_EQ(shown.size(), 2u);
    // The postponed close has taken effect by the time click() returns, and the lobes have gone
    // with it.
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(ws().session.MOLobesReady);
    EXPECT_FALSE(ws().session.MOEngineRunning);
    EXPECT_TRUE(ItemEnabled("CUBEMOViewer1"));
    delete f;
}

TEST_F(CubeViewerWindow, ANewLoadRefreshesTheOpenList) {
    Start();
    LoadCube({5, 6, 7}, "a.cube");
    TForm31* f = OpenViewer();
    ASSERT_NE(f, nullptr);
    struct Case {
        std::vector<int> orbitals;
        // The index chosen before the load and the one expected after it. Index 2 still exists
        // among four orbitals and is kept; with the single orbital 9 it is out of range and falls
        // back to 0.
        int chosen, kept;
    } cases[] = {{{1, 2, 3, 4}, 2, 2}, {{9}, 2, 0}};
    for (const Case& c : cases) {
        f->ComboBox1->setCurrentIndex(c.chosen);
        LoadCube(c.orbitals, "b.cube");
        ASSERT_EQ(f->ComboBox1->count(), static_cast<int>(c.orbitals.size()));
        EXPECT_EQ(f->ComboBox1->currentIndex(), c.kept);
        EXPECT_EQ(f->ComboBox1->itemText(0).toStdString(), std::to_string(c.orbitals[0]));
    }
    f->close();
    delete f;
}

}  // namespace
}  // namespace vexel
