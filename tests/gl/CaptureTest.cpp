// Captures of the main view written to a folder and read back: format, size, the background
// and an atom's colour, the numbered frames of the rotation and the normal-mode captures.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <string>
#include <vector>

#include "app/CaptureRules.h"
#include "app/ui/FrameCaptures.h"
#include "app/ui/ScreenshotCaptureWindow.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "tests/gl/GlTestSupport.h"
#include "tests/support/FileSizeLimit.h"

namespace vexel {
namespace {

using namespace gltest;

// Checks picture capture end to end: the tests set up a scene and capture state, run a capture
// function or click through its window, then read the files back from disk. The base fixture
// points the capture folder at a directory named after the running test, and the derived one adds
// the window with its callbacks. Control passes through the shared workspace: format switch, spin
// flags, frame counts and mode flags are set before the capture call, and its results show in the
// same fields, the queued prompts, the log and the files.
class Capture : public MainViewFixture {
protected:
    void SetUp() override {
        MainViewFixture::SetUp();
        // The test's own name keeps its pictures apart from those of other tests, so a check that
        // a numbered file is absent is not upset by a longer capture elsewhere.
        folder = GetCurrentDir() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(folder);
        ws.globals.CaptureFolder = folder;
    }
    // The picture read back, with the format the reader found in its bytes.
    static QImage Load(const std::string& path, QByteArray* format = nullptr) {
        QImageReader reader(QString::fromStdString(path));
        // The format is asked before read(), because a reader whose image has already been read
        // reports an empty format.
        if (format) *format = reader.format();
        return reader.read();
    }
    bool IsBackground(QRgb c) const { return NearColour(c, 0, 97, 171, 2); }
    // A wide range, because lighting and shading shift an atom's pixel away from its given colour.
    // For example (230, 60, 60) passes, while the background (0, 97, 171) fails on its red
    // channel.
    static bool IsRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 140 && qBlue(c) < 140; }

    std::string folder;
};

// Number 7 of 50 frames is written as 07: the number is padded to the width of the last one, 49.
// The format is compared with the file's content, so a bitmap saved under a .png name would fail.
TEST_F(Capture, FrameIsWrittenAsPngOrBitmapByTheSwitch) {
    FillAtoms(ws.mol, {{0, 0, 0}}, {&kRed});
    const QPoint atom = Project(0, 0, 0);
    for (bool png : {true, false}) {
        SCOPED_TRACE(png);
        ws.settings.asPNG = png;
        ws.viewState.RotCaptureFrames = 50;
        // Set again in both passes, so that the second picture is also number 7 whatever the first
        // capture did to the counter.
        ws.viewState.RotCaptureCount = 7;
        ASSERT_EQ(RotMolCapture(ws, *panel->View()), FrameResult::Saved);
        const std::string path = folder + (png ? "/07.png" : "/07.bmp");
        QByteArray format;
        const QImage img = Load(path, &format);
        ASSERT_FALSE(img.isNull()) << path;
        EXPECT_EQ(format, png ? "png" : "bmp");
        // The picture is in device pixels: a view of 400 by 300 at a pixel ratio of 2 must give
        // 800 by 600.
        EXPECT_EQ(img.size(), panel->View()->size() * panel->View()->devicePixelRatio());
        EXPECT_TRUE(IsBackground(img.pixel(2, 2))) << std::hex << img.pixel(2, 2);
        EXPECT_TRUE(IsRed(img.pixel(atom))) << std::hex << img.pixel(atom);
    }
}

// A see-through tetrahedron leaves the framebuffer's alpha below 1 where it lies; the picture
// holds the colour values the screen shows there, not values divided by that alpha.
TEST_F(Capture, PictureOfASeeThroughSceneHoldsTheFramebufferColours) {
    FillAtoms(ws.mol, {{-1.5, 0, 0}}, {&kRed});
    ws.viewState.ShowTetrahedra = true;
    Tetrahedron t;
    t.P[0] = {0, -1, 0};
    t.P[1] = {1.6, -1, 0};
    t.P[2] = {0.8, 1, 0};
    t.P[3] = {0.8, -0.3, 0.8};
    ws.viewState.TetrahedronList.push_back(t);
    // The first point lies near the tetrahedron's centroid (0.8, -0.325, 0.2), so its pixel falls
    // well within the see-through faces; the atom stands to the left, where they do not cover it.
    const QPoint inside = Project(0.8, -0.4, 0.2), atom = Project(-1.5, 0, 0);
    const QImage raw = panel->View()->grabFramebuffer().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Read from the raw line because pixel() divides a premultiplied colour by its alpha: a stored
    // red of 100 at alpha 128 would come back as 199.
    const QRgb shown = reinterpret_cast<const QRgb*>(raw.constScanLine(inside.y()))[inside.x()];
    // With an opaque pixel the divided and undivided colours are equal, and the comparisons below
    // would prove nothing.
    ASSERT_LT(qAlpha(shown), 250) << "the scene is not see-through there";

    const QImage picture = GrabMainView(*panel->View());
    ws.viewState.RotCaptureFrames = 1;
    ws.viewState.RotCaptureCount = 0;
    ASSERT_EQ(RotMolCapture(ws, *panel->View()), FrameResult::Saved);
    const QImage saved = Load(folder + "/0.png");
    ASSERT_FALSE(saved.isNull());
    // The grabbed picture and the saved file are both checked, so a colour change made while
    // writing is told apart from one made while grabbing.
    for (const QImage* img : {&picture, &saved}) {
        const QRgb c = img->pixel(inside);
        EXPECT_EQ(qRed(c), qRed(shown)) << std::hex << c << " framebuffer " << shown;
        EXPECT_EQ(qGreen(c), qGreen(shown));
        EXPECT_EQ(qBlue(c), qBlue(shown));
        EXPECT_EQ(qAlpha(c), 255);
        EXPECT_TRUE(IsRed(img->pixel(atom)));
    }
}

// Frame 0 shows the orientation at the start, frame 2 of 4 the half turn, and no fifth frame
// is written.
TEST_F(Capture, RotationCaptureWritesOneTurnFromTheIdlePass) {
    FillAtoms(ws.mol, {{1, 0, 0}}, {&kRed});
    // Half a turn about Y takes x = 1 to x = -1, so the atom and the background swap places
    // between these two points. Four frames are 90 degrees apart, which puts the half turn at
    // frame 2.
    const QPoint right = Project(1, 0, 0), left = Project(-1, 0, 0);
    ws.viewState.Spinning = ws.viewState.SpinAboutY = true;
    ws.settings.SpinRate = 0.3;
    StartRotationCapture(ws.viewState, ws.settings, 4);
    // The limit of 20 passes ends the test with a failure, not a hang, if the capture never
    // finishes.
    for (int pass = 0; pass < 20 && ws.viewState.RotCaptureActive; ++pass) panel->AppIdle();
    EXPECT_FALSE(ws.viewState.RotCaptureActive);
    // The capture spins at a rate of its own, so the user's rate has to be put back exactly when
    // the turn is complete.
    EXPECT_EQ(ws.settings.SpinRate, 0.3);
    for (int n = 0; n < 4; ++n) EXPECT_TRUE(FileExists(folder + "/" + std::to_string(n) + ".png")) << n;
    EXPECT_FALSE(FileExists(folder + "/4.png"));
    const QImage first = Load(folder + "/0.png"), half = Load(folder + "/2.png");
    EXPECT_TRUE(IsRed(first.pixel(right)));
    EXPECT_TRUE(IsBackground(first.pixel(left)));
    EXPECT_TRUE(IsRed(half.pixel(left)));
    EXPECT_TRUE(IsBackground(half.pixel(right)));
}

// The frames run there and back without repeating the turning point: a count of n gives 2n - 1
// pictures, so 1 gives 1 and 6 gives 11. Eleven pictures need two digits, hence 00 to 10.
TEST_F(Capture, VibrationCaptureOfOneFrameWritesOnePicture) {
    FillAtoms(ws.mol, {{0, 0, 0}}, {&kRed});
    ws.session.VibFrameCount = 1;
    ws.session.AnimFrameIndex = 0;
    EXPECT_EQ(VibMolCapture(ws, *panel), 1);
    EXPECT_EQ(ws.session.AnimFrameIndex, 0);
    EXPECT_TRUE(FileExists(folder + "/0.png"));
    EXPECT_FALSE(FileExists(folder + "/1.png"));

    ws.session.VibFrameCount = 6;  // frames 0 to 10
    ws.settings.asPNG = false;
    EXPECT_EQ(VibMolCapture(ws, *panel), 11);
    EXPECT_TRUE(FileExists(folder + "/00.bmp"));
    EXPECT_TRUE(FileExists(folder + "/10.bmp"));
    EXPECT_FALSE(FileExists(folder + "/11.bmp"));
}

TEST_F(Capture, ScreenshotAsksTheNameAndTheOverwrite) {
    FillAtoms(ws.mol, {{0, 0, 0}}, {&kRed});
    const std::string path = folder + "/shot.png";
    // Answers are queued before the call, since the prompts are answered while CaptureScreen runs.
    // The single entry in the history shows that a new name brings no overwrite question.
    prompts.AnswerSave(path);
    CaptureScreen(ws, *panel->View());
    ASSERT_EQ(prompts.History().size(), 1u);
    EXPECT_EQ(prompts.History()[0].Text, "Save As PNG");
    EXPECT_EQ(prompts.History()[0].Options.FilterIndex, 12);
    const QImage img = Load(path);
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(IsRed(img.pixel(Project(0, 0, 0))));

    // Over the existing file: "No" keeps it.
    ws.settings.BG_Red = 1;
    const auto before = std::filesystem::last_write_time(path);
    prompts.AnswerSave(path);
    prompts.AnswerNo();
    CaptureScreen(ws, *panel->View());
    EXPECT_EQ(prompts.History().back().Text, "shot.png already exists. Overwrite?");
    EXPECT_EQ(std::filesystem::last_write_time(path), before);
    // The background setting was changed before the second attempt, so a picture written in spite
    // of the "No" would show another colour here, even if the file time were too coarse to tell.
    EXPECT_TRUE(IsBackground(Load(path).pixel(2, 2)));

    ws.settings.asPNG = false;
    prompts.AnswerSave("");  // cancelled
    CaptureScreen(ws, *panel->View());
    EXPECT_EQ(prompts.History().back().Text, "Save As Bitmap");
    EXPECT_EQ(prompts.History().back().Options.FilterIndex, 8);
}

// A name typed without an extension takes the extension of the picture's format; a name with one
// keeps it.
TEST_F(Capture, ScreenshotNameWithoutAnExtensionTakesThePictureFormats) {
    FillAtoms(ws.mol, {{0, 0, 0}}, {&kRed});
    struct Case {
        bool png;
        const char* typed;
        const char* saved;
        const char* format;
    };
    // The switch alone decides the content, and a typed extension only the name: "view.bmp" with
    // the PNG switch on holds PNG data. In "run_2.5A" the part after the dot does not count as an
    // extension, so .png is added.
    const std::vector<Case> cases = {
        {true, "shot", "shot.png", "png"},
        {false, "shot", "shot.bmp", "bmp"},
        {true, "view.bmp", "view.bmp", "png"},
        {false, "plain.png", "plain.png", "bmp"},
        {true, "run_2.5A", "run_2.5A.png", "png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ws.settings.asPNG = c.png;
        prompts.AnswerSave(folder + "/" + c.typed);
        CaptureScreen(ws, *panel->View());
        EXPECT_EQ(prompts.History().back().Options.DefaultExt, c.png ? "png" : "bmp");
        QByteArray format;
        EXPECT_FALSE(Load(folder + "/" + c.saved, &format).isNull());
        EXPECT_EQ(format, c.format);
        EXPECT_FALSE(FileExists(folder + "/" + c.typed + ".pdb"));
    }
}

TEST_F(Capture, FailedSaveIsReportedNeverSaved) {
    FillAtoms(ws.mol, {{0, 0, 0}}, {&kRed});
    // The "missing" directory is never created, so the file cannot be opened for writing.
    const std::string path = folder + "/missing/shot.png";
    prompts.AnswerSave(path);
    CaptureScreen(ws, *panel->View());
    EXPECT_FALSE(FileExists(path));
    EXPECT_TRUE(ws.log.Contains("### Cannot save the picture " + path));

    ws.globals.CaptureFolder = folder + "/missing";
    ws.viewState.Spinning = ws.viewState.SpinAboutZ = true;
    StartRotationCapture(ws.viewState, ws.settings, 50);
    // One pass is enough: the first of the 50 frames fails, and the capture must switch itself
    // off, not fail again for the other 49.
    panel->AppIdle();
    EXPECT_FALSE(ws.viewState.RotCaptureActive);  // the capture stops at the first failure
    EXPECT_FALSE(FileExists(folder + "/missing/00.png"));
}

// "Capture and Save" over an earlier picture on a disk that fills half way: the failure is
// reported, and the earlier picture stays whole with no cut file beside it; under a new name no
// file is left.
TEST_F(Capture, ScreenshotThatCannotBeWrittenWholeKeepsTheEarlierPicture) {
    FillAtoms(ws.mol, {{0, 0, 0}}, {&kRed});
    for (bool png : {true, false}) {
        SCOPED_TRACE(png);
        ws.settings.asPNG = png;
        const std::string dir = folder + (png ? "/png" : "/bmp");
        // A directory for each format, so that the emptiness check at the end also catches a
        // temporary file left under another name.
        std::filesystem::create_directories(dir);
        const std::string path = dir + "/shot" + (png ? ".png" : ".bmp");
        const std::string earlier = "an earlier picture";
        WriteFileAtomically(path, earlier);
        prompts.AnswerSave(path);
        // Needed only for the first attempt, where the earlier file brings up the overwrite
        // question; before the second attempt that file is removed, so only the name is asked.
        prompts.AnswerYes();
        test::UnderFileSizeLimit(512, [&] { CaptureScreen(ws, *panel->View()); });
        EXPECT_EQ(prompts.History().back().Text, "Cannot save the picture " + path);
        EXPECT_TRUE(ws.log.Contains("### Cannot save the picture " + path));
        EXPECT_EQ(ReadFileBytes(path), earlier);
        std::filesystem::remove(path);
        prompts.AnswerSave(path);
        test::UnderFileSizeLimit(512, [&] { CaptureScreen(ws, *panel->View()); });
        EXPECT_TRUE(std::filesystem::is_empty(dir));
    }
}

TEST_F(Capture, OptimisationAndChartFramesAreNumberedTheirWay) {
    FillAtoms(ws.mol, {{0, 0, 0}}, {&kRed});
    // Ten geometries make the numbers two digits wide, so frame 1 becomes 01. The chart below has
    // three positions and keeps one digit, counting from 1 where the rotation counts from 0.
    for (int i = 0; i < 10; ++i) ws.session.OptGeomLineList.Add("geometry");
    ws.globals.CaptureFrameNumber = 1;
    EXPECT_EQ(OptMolCapture(ws, *panel->View()), FrameResult::Saved);
    EXPECT_TRUE(FileExists(folder + "/01.png"));

    std::vector<int> positions;
    ChartCaptureSource chart;
    chart.PositionCount = [] { return 3; };
    chart.SetPosition = [&](int n) { positions.push_back(n); };
    chart.Grab = [&] {
        QImage img(20, 10, QImage::Format_RGB32);
        // The red value records how many positions were set before this grab. The third picture
        // must read 30, which holds only if the chart is moved once before each grab.
        img.fill(QColor(10 * int(positions.size()), 0, 0));
        return img;
    };
    EXPECT_EQ(PIEDACapture(ws, chart), 3);
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3}));
    const QImage third = Load(folder + "/3.png");
    ASSERT_FALSE(third.isNull());
    EXPECT_EQ(qRed(third.pixel(5, 5)), 30);
    EXPECT_FALSE(FileExists(folder + "/4.png"));
}

class CaptureWindow : public Capture {
protected:
    // The callbacks write to the fixture's members, so a test can count the reported errors and
    // the closings after it has worked the window.
    TForm47* Open() {
        CaptureWindowHooks h;
        h.ExceptionHandler = [this](const std::string& m) { errors.push_back(m); };
        h.VibCaptureClosed = [this] { ++vibClosed; };
        return TForm47::ShowCaptureScreenButton1Click(ws, panel.get(), std::move(h), panel.get());
    }
    std::vector<std::string> errors;
    int vibClosed = 0;
};

TEST_F(CaptureWindow, FormatSwitchAndMenuItem) {
    ws.settings.asPNG = false;
    // A QPointer becomes null if the window is deleted, so it does not dangle after close().
    QPointer<TForm47> f = Open();
    EXPECT_TRUE(f->RadioButton2->isChecked());
    EXPECT_FALSE(ws.menuItems["ShowCaptureScreenButton1"].Enabled);
    EXPECT_EQ(Open(), f.data());  // one window
    f->RadioButton1->click();
    EXPECT_TRUE(ws.settings.asPNG);
    f->close();
    EXPECT_TRUE(ws.menuItems["ShowCaptureScreenButton1"].Enabled);
}

TEST_F(CaptureWindow, SpinningViewStartsARotationBesideTheFile) {
    FillAtoms(ws.mol, {{0, 0, 0}}, {&kRed});
    ws.mol.CurrentFileName = folder + "/mol.pdb";
    ws.viewState.Spinning = ws.viewState.SpinAboutX = true;
    QPointer<TForm47> f = Open();
    f->ComboBox1->setEditText("abc");
    f->Button1->click();
    // Text that is no number is reported once through the handler and starts nothing; the count
    // goes on to 2 for the missing file name further down.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(ws.viewState.RotCaptureActive);

    f->ComboBox1->setCurrentIndex(1);  // "100"
    f->Button1->click();
    EXPECT_TRUE(ws.viewState.RotCaptureActive);
    EXPECT_EQ(ws.viewState.RotCaptureFrames, 100);
    // The frames' folder is the molecule's file without its extension, mol.pdb giving mol, and the
    // click creates it.
    EXPECT_EQ(ws.globals.CaptureFolder, folder + "/mol");
    EXPECT_TRUE(DirectoryExists(folder + "/mol"));
    EXPECT_DOUBLE_EQ(ws.settings.SpinRate, OneTurnSpinRate(100));
    f->close();  // the capture goes on without the window
    for (int pass = 0; pass < 200 && ws.viewState.RotCaptureActive; ++pass) panel->AppIdle();
    EXPECT_TRUE(FileExists(folder + "/mol/00.png"));
    // A hundred frames are numbered 0 to 99, so two digits suffice although the count itself has
    // three.
    EXPECT_TRUE(FileExists(folder + "/mol/99.png"));
    EXPECT_FALSE(FileExists(folder + "/mol/100.png"));

    // Without a file name there is no folder for the frames.
    ws.mol.CurrentFileName = "";
    f = Open();
    f->Button1->click();
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(ws.viewState.RotCaptureActive);
}

TEST_F(CaptureWindow, NormalModeCaptureTakesPrecedenceAndCloseClearsIt) {
    FillAtoms(ws.mol, {{0, 0, 0}}, {&kRed});
    // Spinning alone would start a rotation; the normal-mode flag set next has to win over it.
    ws.viewState.Spinning = true;
    ws.session.CaptureVibFrames = true;
    ws.session.VibFrameCount = 2;
    ws.session.AnimFrameIndex = 1;
    QPointer<TForm47> f = Open();
    f->Edit1->setText(QString::fromStdString(folder + "/mode"));
    f->Button1->click();
    EXPECT_TRUE(f->Button1->isEnabled());
    EXPECT_FALSE(ws.viewState.RotCaptureActive);
    // The files are there straight after the click, without idle passes: this capture runs to its
    // end inside the click, unlike the rotation. A count of 2 gives 2 * 2 - 1 = 3 pictures.
    for (const char* name : {"/mode/0.png", "/mode/1.png", "/mode/2.png"}) EXPECT_TRUE(FileExists(folder + name)) << name;
    EXPECT_FALSE(FileExists(folder + "/mode/3.png"));
    f->close();
    EXPECT_FALSE(ws.session.CaptureVibFrames);
    EXPECT_EQ(vibClosed, 1);
}

// The folder box starts as the current file without its extension, or, opened by the PIEDA
// chart, as the chart's file without it; the chart's capture goes there and closing the window
// gives the chart its button back.
TEST_F(CaptureWindow, PiedaModeCapturesIntoTheChartsFolderAndCloseEndsIt) {
    ws.mol.CurrentFileName = folder + "/mol.pdb";
    QPointer<TForm47> plain = Open();
    EXPECT_EQ(plain->Edit1->text().toStdString(), folder + "/mol");
    plain->close();

    ws.session.PIEDACaptureMode = true;
    int closed = 0;
    std::vector<int> positions;
    // The hooks are filled in completely before they are moved into the window. Some refer to this
    // test's local variables, so the window is closed before those go out of scope.
    CaptureWindowHooks h;
    h.ExceptionHandler = [this](const std::string& m) { errors.push_back(m); };
    h.PIEDA = folder + "/chart.out";
    h.PIEDAChart.PositionCount = [] { return 2; };
    h.PIEDAChart.SetPosition = [&](int n) { positions.push_back(n); };
    h.PIEDAChart.Grab = [] {
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(Qt::red);
        return img;
    };
    h.PIEDACaptureClosed = [&] { ++closed; };
    QPointer<TForm47> f = TForm47::ShowCaptureScreenButton1Click(ws, panel.get(), std::move(h), panel.get());
    EXPECT_EQ(f->Edit1->text().toStdString(), folder + "/chart");
    ws.viewState.Spinning = true;  // the chart's capture comes first
    f->Button1->click();
    EXPECT_EQ(positions, (std::vector<int>{1, 2}));
    EXPECT_TRUE(FileExists(folder + "/chart/1.png"));
    EXPECT_TRUE(FileExists(folder + "/chart/2.png"));
    EXPECT_FALSE(ws.viewState.RotCaptureActive);
    EXPECT_TRUE(f->Button1->isEnabled());
    EXPECT_FALSE(f->isMinimized());
    EXPECT_TRUE(errors.empty());
    f->close();
    EXPECT_FALSE(ws.session.PIEDACaptureMode);
    EXPECT_EQ(closed, 1);
}

TEST_F(CaptureWindow, StillViewTakesOneScreenshot) {
    FillAtoms(ws.mol, {{0, 0, 0}}, {&kRed});
    QPointer<TForm47> f = Open();
    prompts.AnswerSave(folder + "/one.bmp");
    // Switched after the window was opened, so the bitmap shows that the format is taken at the
    // click. With no spinning and no capture mode set, the click takes a single screenshot and
    // asks for its name.
    ws.settings.asPNG = false;
    f->Button1->click();
    QByteArray format;
    EXPECT_FALSE(Load(folder + "/one.bmp", &format).isNull());
    EXPECT_EQ(format, "bmp");
    f->close();
}

}  // namespace
}  // namespace vexel
