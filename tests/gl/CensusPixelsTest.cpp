// What the census reads from the pixels of a window, on a window with one planted fault of each
// kind beside controls that are drawn right: each fault is named with its control and colours,
// and nothing else is. And what it reads from the screen: a view whose frames are drawn but do
// not reach the screen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QOpenGLWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QTableWidget>
#include <QWidget>

#include <GL/gl.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/GlSetup.h"
#include "tests/gl/CensusPixels.h"
#include "tests/gl/OnTheScreen.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

// A square on grey, red unless told otherwise, or see-through over another background; a view
// that leaks drawing state leaves blending on (with a blend that gives black) for the frames
// after its first, as a pass of text drawn over the scene can.
class SquareView : public QOpenGLWidget {
public:
    SquareView(bool leaks, QWidget* parent, QColor colour = Qt::red, float alpha = 1,
               QColor background = QColor(128, 128, 128))
        : QOpenGLWidget(parent), leaks_(leaks), colour_(colour), alpha_(alpha), background_(background) {
        setFormat(CompatibilitySurfaceFormat());
    }

protected:
    void initializeGL() override {
        glDisable(GL_BLEND);
        glBlendFunc(GL_ZERO, GL_ZERO);
    }
    void paintGL() override {
        glClearColor(float(background_.redF()), float(background_.greenF()), float(background_.blueF()), 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // Blended as the program draws its see-through lines: the framebuffer's alpha falls too.
        if (alpha_ < 1) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        glColor4f(float(colour_.redF()), float(colour_.greenF()), float(colour_.blueF()), alpha_);
        glBegin(GL_QUADS);
        glVertex2f(-0.5f, -0.5f);
        glVertex2f(0.5f, -0.5f);
        glVertex2f(0.5f, 0.5f);
        glVertex2f(-0.5f, 0.5f);
        glEnd();
        glDisable(GL_BLEND);
        if (leaks_) glEnable(GL_BLEND);
    }

private:
    bool leaks_;
    QColor colour_;
    float alpha_;
    QColor background_;
};

// A caption that the font draws a fraction of a pixel wider than its width in whole pixels: in a
// header section of that width and its margins it is whole by the whole-pixel width, yet elided.
QString FractionallyWiderCaption(const QFont& font) {
    const QFontMetricsF exact(font);
    const QFontMetrics whole(font);
    for (const char* word : {"Omega", "Phi", "Psi", "Chi", "Angle", "Residue", "Energy", "Distance"})
        for (int n = 1; n <= 40; ++n) {
            const QString caption = QString("%1 %2").arg(word).arg(n);
            if (exact.horizontalAdvance(caption) > whole.horizontalAdvance(caption) + 0.05) return caption;
        }
    return {};
}

template <class W>
W* Place(W* w, const char* name, int x, int y, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(x, y, width, height);
    return w;
}

QLabel* Caption(QWidget* parent, const char* name, const char* text, QColor ink, QColor background, int y) {
    auto* l = Place(new QLabel(text, parent), name, 8, y, 180, 20);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ink);
    p.setColor(QPalette::Window, background);
    l->setPalette(p);
    l->setAutoFillBackground(true);
    return l;
}

QPushButton* Swatch(QWidget* parent, const char* name, const char* sheet, int y) {
    auto* b = Place(new QPushButton(parent), name, 200, y, 60, 20);
    b->setFlat(true);
    b->setStyleSheet(sheet);
    return b;
}

class CensusPixels : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApp();
        states = std::make_unique<test::CensusViewStates>();
        window = std::make_unique<QWidget>();
        window->setObjectName("Planted");
        window->setWindowTitle("Planted");
        window->setFixedSize(600, 300);
        Caption(window.get(), "Unreadable", "Black on navy", Qt::black, QColor(0, 0, 128), 8);
        Caption(window.get(), "Readable", "White on navy", Qt::white, QColor(0, 0, 128), 32);
        Caption(window.get(), "Named", "Red on teal", Qt::red, QColor(0, 128, 128), 56);
        Swatch(window.get(), "Unpainted", "background-color: #ff0000;", 8);
        Swatch(window.get(), "Painted", "background-color: #ff0000; border: 1px solid #000000;", 32);
        Swatch(window.get(), "Unreadable colour", "background-color: #    FF;", 56);
        auto* box = Place(new QCheckBox("Total", window.get()), "Filled", 200, 80, 120, 20);
        QPalette p = box->palette();
        p.setColor(QPalette::Window, Qt::blue);
        box->setPalette(p);
        box->setAutoFillBackground(true);
        // On a navy panel: a navy swatch that does not paint itself, a box whose tick is as white as
        // its box, and one whose tick reads.
        auto* navy = Place(new QWidget(window.get()), "Navy", 8, 200, 180, 90);
        navy->setAutoFillBackground(true);
        QPalette np = navy->palette();
        np.setColor(QPalette::Window, QColor(0, 0, 128));
        navy->setPalette(np);
        Swatch(navy, "Unpainted on navy", "background-color: #000080;", 4)->move(4, 4);
        Swatch(navy, "Painted on navy", "background-color: #000080; border: none;", 4)->move(90, 4);
        auto* white = Place(new QCheckBox("White tick", navy), "WhiteTick", 4, 34, 170, 20);
        QPalette wp = white->palette();
        wp.setColor(QPalette::WindowText, Qt::white);
        wp.setColor(QPalette::Text, Qt::white);
        white->setPalette(wp);
        auto* dark = Place(new QCheckBox("Dark tick", navy), "DarkTick", 4, 60, 170, 20);
        QPalette dp = dark->palette();
        dp.setColor(QPalette::WindowText, Qt::white);
        dark->setPalette(dp);
        auto* grid = Place(new QTableWidget(2, 2, window.get()), "Grid", 8, 110, 180, 80);
        grid->setColumnWidth(0, 40);
        grid->setColumnWidth(1, 120);
        grid->setItem(0, 0, new QTableWidgetItem("123.456789"));
        grid->setItem(0, 1, new QTableWidgetItem("1.5"));
        // Two header sections of a header that elides its captions: one whole, one a fraction of
        // a pixel short of its caption.
        auto* headers = Place(new QTableWidget(1, 2, window.get()), "HeaderGrid", 200, 250, 390, 46);
        QHeaderView* header = headers->horizontalHeader();
        header->setTextElideMode(Qt::ElideRight);
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        cutCaption = FractionallyWiderCaption(header->font());
        headers->setHorizontalHeaderLabels({"Whole", cutCaption});
        headers->setColumnWidth(0, 120);
        headers->setColumnWidth(1, QFontMetrics(header->font()).horizontalAdvance(cutCaption) + 2 * margin);
        // A legend of four panels: "low" centred under the first two, "high" under them too
        // where it stands for the last two, "aside" over all four but at their left end.
        for (int k = 0; k < 4; ++k) {
            auto* panel = Place(new QWidget(window.get()), qPrintable(QString("Level%1").arg(k + 1)), 320 + 20 * k, 10,
                                20, 14);
            panel->setAutoFillBackground(true);
        }
        Place(new QLabel("low", window.get()), "Low", 320, 26, 40, 16)->setAlignment(Qt::AlignHCenter);
        Place(new QLabel("high", window.get()), "High", 320, 44, 40, 16)->setAlignment(Qt::AlignHCenter);
        Place(new QLabel("aside", window.get()), "Aside", 320, 62, 80, 16)->setAlignment(Qt::AlignLeft);
        // The views: each draws a square, in its model's colour or not.
        Place(new SquareView(true, window.get()), "Leaking", 200, 120, 90, 90);
        Place(new SquareView(false, window.get()), "Keeping", 300, 120, 90, 90);
        Place(new SquareView(false, window.get()), "Miscoloured", 400, 120, 90, 90);
        Place(new SquareView(false, window.get(), QColor(128, 128, 128).lighter(150)), "Colourless", 500, 120, 90, 90);
        // Red at 0.7 over blue: one view is given that see-through colour, the other is not.
        Place(new SquareView(false, window.get(), Qt::red, 0.7f, Qt::blue), "GivenBlend", 400, 8, 60, 60);
        Place(new SquareView(false, window.get(), Qt::red, 0.7f, Qt::blue), "StrayBlend", 470, 8, 60, 60);
        window->show();
        test::WaitUntilOnScreen(window.get());
        test::PumpEvents();
    }

    std::string Faults() {
        const std::vector<test::CensusColouredCaption> exempt = {{"Planted", "Named", "red on teal"}};
        // Each view's model: red atoms, but the miscoloured view's are blue, and the colourless
        // view's model is half red, half grey.
        auto colours = [](QOpenGLWidget* view) -> std::optional<test::CensusGivenColours> {
            test::CensusGivenColours given;
            given.Background = qRgb(128, 128, 128);
            const QString name = view->objectName();
            if (name == "GivenBlend" || name == "StrayBlend") {
                // Only the square, see-through; its one atom is white and drawn nowhere.
                given.Background = qRgb(0, 0, 255);
                given.Atoms = {{qRgb(255, 255, 255), 1}};
                if (name == "GivenBlend") given.Blends = {{qRgb(255, 0, 0), 0.7}};
                return given;
            }
            if (name == "Miscoloured") given.Atoms = {{qRgb(0, 0, 255), 4}};
            else if (name == "Colourless") given.Atoms = {{qRgb(255, 0, 0), 3}, {qRgb(192, 192, 192), 3}};
            else given.Atoms = {{qRgb(255, 0, 0), 4}};
            return given;
        };
        test::WindowCensusInspector layout(window.get());
        std::string all;
        for (const std::string& f : test::CensusPixelInspector(window.get(), *states, exempt, colours).Faults())
            all += f + "\n";
        for (const std::string& f : layout.Faults())
            if (f.find("Grid") != std::string::npos) all += f + "\n";
        for (const std::string& f : test::CensusLegendFaults(
                 window.get(), {{"Planted", "low", "Level1", "Level2", true}, {"Planted", "High", "Level3", "Level4"},
                                {"Planted", "aside", "Level1", "Level4", true}, {"Planted", "Absent", "Level1", "Level4"}}))
            all += f + "\n";
        return all;
    }

    std::unique_ptr<test::CensusViewStates> states;
    std::unique_ptr<QWidget> window;
    QString cutCaption;
};

TEST_F(CensusPixels, NamesEachPlantedFaultWithItsColours) {
    if (cutCaption.isEmpty()) GTEST_SKIP() << "the header's font draws every caption tried in whole pixels";
    const std::string faults = Faults();
    const std::string cut = "column header \"" + cutCaption.toStdString() + "\"";
    struct Expected {
        const char* control;
        const char* what;  // "" where the control draws as it should
    };
    const Expected table[] = {
        {"Unreadable \"Black on navy\"", "on #000080 (contrast 1."},
        {"Readable", ""},
        {"Named", ""},
        {"Unpainted", "where its style sheet sets #ff0000"},
        {"Painted", ""},
        {"Unreadable colour", "the invalid colour \"#    FF\""},
        {"Filled \"Total\"", "where its palette sets #0000ff"},
        {"Unpainted on navy", "does not paint itself: drawn alone it shows"},
        {"Painted on navy", ""},
        {"WhiteTick", "in its box of #ffffff (contrast 1."},
        {"DarkTick", ""},
        {"cell \"123.456789\" (row 0, column 0)", "needs"},
        {"\"1.5\"", ""},
        {"column header \"Whole\"", ""},
        {cut.c_str(), "is drawn cut short in"},
        {"Leaking", "what frame 1 drew in"},
        {"Keeping", ""},
        {"Miscoloured", "frame 1 draws 100% of its atoms in colours not its model's (most often #ff0000) where "
                        "its model's atoms are #0000ff (4)"},
        {"Colourless", "frame 1 shows none of its model's colours far from grey (#ff0000, 3 of 6 atoms)"},
        // Read as the window shows it: the blend itself, 0.7 of red and 0.3 of blue.
        {"StrayBlend", "frame 1 draws 100% of its atoms in colours not its model's (most often #b2004d)"},
        {"GivenBlend", ""},
        {"Low \"low\"", ""},
        {"High \"high\"", "legend caption centred at x 339, not over Level3 .. Level4 (x 360 to 400)"},
        {"Aside \"aside\"", ", not at the middle of Level1 .. Level4 (x 360)"},
        {"has no legend caption \"Absent\"", "over Level1 .. Level4"},
    };
    for (const Expected& e : table) {
        const size_t at = faults.find(e.control);
        if (*e.what == 0) {
            EXPECT_EQ(at, std::string::npos) << e.control << " is drawn right, yet:\n" << faults;
            continue;
        }
        ASSERT_NE(at, std::string::npos) << e.control << " is not named in:\n" << faults;
        const std::string line = faults.substr(at, faults.find('\n', at) - at);
        EXPECT_NE(line.find(e.what), std::string::npos) << line;
        EXPECT_EQ(faults.find("Planted \"Planted\": "), 0u) << faults;
    }
}

// A picture of 100 x 100 pixels: a red square of 40 on a background, from x = left.
QImage SquarePicture(QColor background, QColor square = Qt::red, int left = 30) {
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(background);
    QPainter(&img).fillRect(left, 30, 40, 40, square);
    return img;
}

TEST(CensusScreen, NamesAPictureTheScreenDoesNotShow) {
    const QColor grey(128, 128, 128);
    QImage black(100, 100, QImage::Format_RGB32);
    black.fill(Qt::black);
    // Black where another window covers it: the left 60 columns.
    QImage covered = SquarePicture(grey);
    QPainter(&covered).fillRect(0, 0, 60, 100, Qt::black);
    const QRegion left(0, 0, 60, 100);
    const struct {
        const char* what;
        QImage picture, screen;
        QRegion hidden;
        const char* fault;  // "" where the screen shows the picture
    } cases[] = {
        {"shown", SquarePicture(grey), SquarePicture(grey), {}, ""},
        {"shown a little lighter", SquarePicture(grey), SquarePicture(QColor(140, 140, 140), QColor(255, 20, 20)), {}, ""},
        // A view that turns between the frame and the reading of the screen.
        {"shown moved a little", SquarePicture(grey), SquarePicture(grey, Qt::red, 40), {}, ""},
        // What lay on the screen before the window came: another window's grey.
        {"another window's pixels", SquarePicture(grey), SquarePicture(QColor(239, 239, 239), QColor(239, 239, 239)), {},
         "the screen shows other colours over 100% of it (most often #efefef where its frame has #808080)"},
        {"black", SquarePicture(grey), black, {}, "the screen shows it black (100% of it) where its frame is #808080"},
        {"black under a window above it", SquarePicture(grey), covered, left, ""},
        {"black where no window covers it", SquarePicture(grey), covered, QRegion(0, 0, 10, 100),
         "the screen shows it black (55% of it) where its frame is #808080"},
        {"a picture on black, shown", SquarePicture(Qt::black), SquarePicture(Qt::black), {}, ""},
        {"a picture on black, black", SquarePicture(Qt::black), black, {},
         "the screen shows black where its frame draws #ff0000 (100% of it black)"},
        {"a black picture", black, black, {}, ""},
        {"a screen that cannot be read", SquarePicture(grey), QImage(), {}, "the screen cannot be read"},
    };
    for (const auto& c : cases) EXPECT_EQ(test::CensusScreenFault(c.picture, c.screen, c.hidden), c.fault) << c.what;
}

// A view whose window is shown again with its updates off: its frames are drawn, as a frame
// rendered anew shows, but none reaches the screen, which the census reads.
TEST(CensusScreen, ReadsTheViewAsTheScreenShowsIt) {
    test::EnsureApp();
    QWidget window;
    window.setObjectName("Planted");
    window.setWindowTitle("Planted");
    window.setFixedSize(200, 120);
    auto* view = Place(new SquareView(false, &window), "Square", 10, 10, 90, 90);
    // The screen read until it shows the view: a second is enough for a picture that never comes.
    auto faults = [&](int limit) {
        std::string all;
        for (const std::string& f :
             test::CensusScreenFaults(&window, test::ScreenPixels, test::CensusHiddenOnTheScreen, limit))
            all += f + "\n";
        return all;
    };
    window.show();
    test::WaitUntilOnScreen(&window);
    EXPECT_EQ(faults(10000), "") << "at its first opening";
    window.hide();
    test::WaitUntilOffScreen(&window);
    window.setUpdatesEnabled(false);
    window.show();
    test::WaitUntilOnScreen(&window);
    if (QRegion(view->rect()).subtracted(test::CensusHiddenOnTheScreen(view)).isEmpty())
        GTEST_SKIP() << "another program's window covers the view on the display";
    const QImage rendered = view->grabFramebuffer();
    ASSERT_FALSE(rendered.isNull());
    EXPECT_EQ(QColor(rendered.pixel(45, 45)), QColor(Qt::red)) << "a frame rendered anew draws the square";
    EXPECT_EQ(faults(1000), "Planted \"Planted\": Square: the screen shows it black (100% of it) where its frame is #808080\n");
}

}  // namespace
}  // namespace vexel
