// Every window that keeps its place between runs stands, in the next run, where the user left its
// frame, under a window manager that puts a title bar above the client area: the place written
// is the frame's, so the window neither creeps down the screen run after run nor jumps.
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <iostream>
#include <string>
#include <vector>

#include "fmo/ui/LocalStructureDefinerWindow.h"
#include "platform/ControlModel.h"
#include "platform/StringList.h"
#include "tests/gl/OnTheScreen.h"
#include "tests/support/TestData.h"
#include "tests/support/WindowManager.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class StoredPlaces : public MainWindowFixture, public ::testing::WithParamInterface<size_t> {
protected:
    struct Case {
        const char* Window;  // its object name
        std::function<void()> Open;
        // What ends the window (none: the end of the run), and whether its place lasts only as
        // long as the run.
        std::function<void(QWidget*)> Close = [](QWidget* w) { w->close(); };
        bool WithinTheRun = false;
        const char* RealOutputNeeded = nullptr;
    };

    static QRect Frame(const QWidget* w) { return w->windowHandle()->frameGeometry(); }
    static std::string Text(const QPoint& p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }

    void StartRun() {
        Start();
        form->show();
        WaitUntilOnScreen(form.get());
    }
    void EndRun() {
        form.reset();
        ProcessDeletes();
    }
    QWidget* Shown(const char* name) {
        if (std::string(name) == "MainForm") return form.get();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible()) return w;
        return nullptr;
    }
    QWidget* OpenIn(const Case& c) {
        c.Open();
        PumpEvents();
        QWidget* w = Shown(c.Window);
        if (w) WaitUntilOnScreen(w);
        return w;
    }
    void CloseIn(const Case& c, QWidget* w) {
        const QPointer<QWidget> closed = w;
        if (c.Close) c.Close(w);
        ProcessDeletes();
        PumpEvents();
        if (closed) WaitUntilOffScreen(closed);
        if (!c.WithinTheRun) EndRun();
    }

    // The FMO output of three fragments whose charts open as it loads.
    void LoadCharts() {
        prompts.AnswerOpen(OwnFixture("fmo/three_atoms_charts.out"));
        Item("LoadFMOoutputout1")->trigger();
    }
    void OpenFmoPanel(const char* version) {
        form->CommandLineWakeUp(OwnFixture("model/pept.mol2"));
        Item(version)->trigger();
        Item("FMOInput1")->trigger();
    }
    void OpenMap(const char* chart) {
        LoadCharts();
        PumpEvents();
        if (QWidget* c = Shown(chart))
            if (auto* box = c->findChild<QCheckBox*>("CheckBox14")) box->setChecked(true);
    }
    // A window of a map: the map opened from its chart, then the map's box or button.
    void OpenFromMap(const char* chart, const char* map, std::initializer_list<const char*> boxes, const char* button) {
        OpenMap(chart);
        PumpEvents();
        QWidget* m = Shown(map);
        if (!m) return;
        for (const char* name : boxes)
            if (auto* box = m->findChild<QCheckBox*>(name)) box->setChecked(true);
        if (button)
            if (auto* b = m->findChild<QPushButton*>(button)) b->click();
    }
    // "Local Structure Viewers > # 1", which opens the definer beside the first viewer.
    void OpenLocalStructures() {
        form->CommandLineWakeUp(OwnFixture("model/pept.mol2"));
        Item("LocalStructureViewer1")->trigger();
    }
    void CloseDefiner() {
        if (QWidget* d = Shown("Form105")) d->close();
    }
    // "Load New in Multi File Drag and Drop Mode": a file dropped on the loader and shown in the
    // first snapshot window (a file that is not there shows an empty one).
    void OpenSnapshot() {
        form->ItemClicked("LoadNewinMultiFileDragandDropMode1");
        PumpEvents();
        QWidget* loader = Shown("Form89");
        if (!loader) return;
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(GetCurrentDir() + "/absent.pdb"))});
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(loader, &enter);
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(loader, &drop);
        if (auto* show = loader->findChild<QPushButton*>("Button1")) show->click();
    }
    void CloseShown(const char* name) {
        if (QWidget* c = Shown(name)) c->close();
    }
    void LoadMdTrajectory() {
        TStringList trj;
        trj.LoadFromFile(OwnFixture("results/water_md.trj"));
        prompts.AnswerOpen(WriteTempFile("water_md.trj", trj.Text(LineBreak::LF)));
        form->ItemClicked("GamessMDxyztrj1");
        form->ItemClicked("GamessMDTrajectoryViewer1");
    }
    void LoadOptimisation() {
        prompts.AnswerOpen(RealOutput("gamess-us-2017/dvb_gopt_a.out"));
        Item("LoadNewGamessOutput")->trigger();
        Item("SummarizeEnergyChangesDuring1")->trigger();
    }

    // Moves the window's frame by the user's hand, through the window manager, to a place that the
    // window's frame still fits into, clear of where it opened.
    static QPoint MoveAside(QWidget* w) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect f = Frame(w);
        QPoint to = f.topLeft() + QPoint(37, 23);
        if (to.x() + f.width() > screen.right() + 1) to.setX(f.x() - 37);
        if (to.y() + f.height() > screen.bottom() + 1) to.setY(f.y() - 23);
        to.setX(std::max(to.x(), screen.left()));
        to.setY(std::max(to.y(), screen.top()));
        EXPECT_TRUE(MoveFrameAsTheUserDoes(w, to)) << "the window manager did not move the frame to " << Text(to);
        return to;
    }

    // Every window that keeps its place, with how it is opened and closed.
    std::vector<Case> Cases() {
        const auto closeChart = [this](const char* chart) {
            return [this, chart](QWidget*) { CloseShown(chart); };
        };
        const auto endOfRun = std::function<void(QWidget*)>();
        const auto closeWindow = [](QWidget* w) { w->close(); };
        const auto item = [this](const char* name) {
            return [this, name] { form->ItemClicked(name); };
        };
        std::vector<Case> cases = {
            {"MainForm", [] {}, [this](QWidget*) { Item("SavePositionandSize1")->trigger(); }},
            {"Form2", [] {}, endOfRun},
            {"Form41",
             [this] {
                 form->CommandLineWakeUp(OwnFixture("model/pept.mol2"));
                 form->ItemClicked("ShowEditToolBox1");
             }},
            {"Form140", [this] { OpenFmoPanel("UseFMO41GUI1"); }},
            {"Form103", [this] { OpenFmoPanel("UseFMO53GUI1"); }},
            {"Form154", [this] { OpenFmoPanel("UseFMO54GUI1"); }},
            {"Form156", [this] { OpenFmoPanel("UseFMO55GUI1"); }},
            {"Form110", [this] { LoadCharts(); }},
            {"Form159", [this] { LoadCharts(); }},
            {"Form175", [this] { LoadCharts(); }},
            {"Form142", [this] { LoadCharts(); }},
            {"Form118", [this] { OpenMap("Form110"); }, closeChart("Form110")},
            {"Form160", [this] { OpenMap("Form159"); }, closeChart("Form159")},
            {"Form176", [this] { OpenMap("Form175"); }, closeChart("Form175")},
            {"Form126", [this] { OpenFromMap("Form110", "Form118", {"CheckBox7"}, "Button1"); }, closeChart("Form110")},
            // The PA and FA levels editors keep the place where the user closes them.
            {"Form161", [this] { OpenFromMap("Form159", "Form160", {"CheckBox7"}, "Button1"); }},
            {"Form177", [this] { OpenFromMap("Form175", "Form176", {"CheckBox7"}, "Button1"); }},
            {"Form127", [this] { OpenFromMap("Form110", "Form118", {"CheckBox8"}, nullptr); }, closeChart("Form110")},
            {"Form162", [this] { OpenFromMap("Form159", "Form160", {"CheckBox8"}, nullptr); }, closeChart("Form159")},
            {"Form178", [this] { OpenFromMap("Form175", "Form176", {"CheckBox8"}, nullptr); }, closeChart("Form175")},
            {"Form105", [this] { OpenLocalStructures(); }},
            {"Form104", [this] { OpenLocalStructures(); }},
            {"Form150",
             [this] {
                 LoadCharts();
                 Item("LocalStructureViewer1")->trigger();
                 PumpEvents();
                 if (auto* definer = form->findChild<TForm105*>("Form105"))
                     definer->Handle([](ControlModel& c) { c.UserSetChecked("CheckBox15", true); });
             },
             [this](QWidget*) { CloseDefiner(); }},
            // The snapshot windows keep their places as their loader closes.
            {"Form90", [this] { OpenSnapshot(); }, [this](QWidget*) { CloseShown("Form89"); }},
            {"Form157", [this] { LoadMdTrajectory(); }},
            {"Form100", [this] { LoadOptimisation(); }, closeWindow, false, "gamess-us-2017/dvb_gopt_a.out"},
            {"Form134", item("ShowPeriodicTable2"), closeWindow, true},
        };
        return cases;
    }
};

// The windows of the table above, in its order.
constexpr const char* kPlacedWindows[] = {"MainForm", "Form2", "Form41", "Form140", "Form103", "Form154", "Form156", "Form110", "Form159", "Form175", "Form142", "Form118", "Form160", "Form176", "Form126", "Form161", "Form177", "Form127", "Form162", "Form178", "Form105", "Form104", "Form150", "Form90", "Form157", "Form100", "Form134"};

TEST_P(StoredPlaces, OpensInTheNextRunWhereItsFrameWasLeft) {
    VEXEL_REQUIRE_WINDOW_MANAGER();
    const std::vector<Case> cases = Cases();
    ASSERT_EQ(cases.size(), std::size(kPlacedWindows));
    const Case& c = cases[GetParam()];
    ASSERT_STREQ(c.Window, kPlacedWindows[GetParam()]);
    SCOPED_TRACE(c.Window);
    if (c.RealOutputNeeded && RealOutput(c.RealOutputNeeded).empty()) {
        GTEST_SKIP() << c.Window << ": real output " << c.RealOutputNeeded << " not found beside the project (../shared/testdata)";
    }
    // Opened where it opens, moved by the user, closed; then twice opened again and closed,
    // each time in a run of its own.
    StartRun();
    QWidget* w = OpenIn(c);
    if (!w) {
        EndRun();
        FAIL() << "not opened";
    }
    const QPoint left = MoveAside(w);
    ASSERT_EQ(Text(Frame(w).topLeft()), Text(left));
    CloseIn(c, w);
    for (int again = 1; again <= 2; ++again) {
        SCOPED_TRACE(again);
        if (!form) StartRun();
        w = OpenIn(c);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Text(Frame(w).topLeft()), Text(left));
        CloseIn(c, w);
    }
    if (form) EndRun();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, StoredPlaces, ::testing::Range(size_t{0}, std::size(kPlacedWindows)),
                         [](const ::testing::TestParamInfo<size_t>& info) { return std::string(kPlacedWindows[info.param]); });

}  // namespace
}  // namespace vexel::test
