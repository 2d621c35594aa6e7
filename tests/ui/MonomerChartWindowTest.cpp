// "Monomer Surface Areas, Charges and Solute-Solvent Energies " as an FMO output with the
// monomer solvation table opens it: its range, cursor, bar width and magnification boxes, the
// threshold group and the pattern switch, on our fixture's two fragments (series 1, the cavity
// surface, is 101.5 and 60.0; series 11, Gsol, is -9.75 and -1.25).
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "fmo/FmoChartColors.h"
#include "fmo/ui/ColumnChartColorDialog.h"
#include "fmo/ui/MonomerChartWindow.h"
#include "tests/support/TestData.h"
#include "tests/ui/FrameBoxes.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class MonomerChartWindow : public test::MainWindowFixture {
protected:
    TForm142* Open() {
        Start();
        prompts.AnswerOpen(test::OwnFixture("fmo/three_atoms_charts.out"));
        Item("LoadFMOoutputout1")->trigger();
        test::PumpEvents();
        return Window<TForm142>("Form142");
    }
    template <class W>
    static W* Control(TForm142* w, const char* name) {
        W* c = w->findChild<W*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static QRgb Pixel(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }
};

TEST_F(MonomerChartWindow, OpensWithItsCaptionsValueBoxesAndThresholdGroup) {
    TForm142* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Monomer Surface Areas, Charges and Solute-Solvent Energies ");
    EXPECT_TRUE(test::HasMinimiseAndCloseOnly(w));
    const struct {
        const char* Name;
        const char* Caption;
    } labels[] = {{"Label1", "Magnification Factor"},
                  {"Label2", "Bar Width"},
                  {"Label3", "From"},
                  {"Label4", "To"},
                  {"Label5", "Cursor Box"},
                  {"Label6", "Fragments Ranging "},
                  {"Label7", "(cav)"},
                  {"Label8", "(disp/rep)"},
                  {"Label9", "(es)"},
                  {"Label13", "P"},
                  {"Label14", "M"}};
    for (const auto& l : labels) {
        if (QLabel* label = Control<QLabel>(w, l.Name)) {
            EXPECT_EQ(label->text().toStdString(), l.Caption) << l.Name;
        }
    }
    // The sigma before the first three legend names.
    for (const char* name : {"Label10", "Label11", "Label12"}) {
        if (QLabel* label = Control<QLabel>(w, name)) {
            EXPECT_EQ(label->text(), QString(QChar(0x03C3))) << name;
        }
    }
    // Bar width 10; "Auto Normalize" set the magnification for 101.5: floor(200 / 101.5).
    EXPECT_EQ(Control<QLineEdit>(w, "Edit13")->text().toStdString(), "10");
    EXPECT_EQ(Control<QLineEdit>(w, "Edit14")->text().toStdString(), "1");
    EXPECT_EQ(Control<QPushButton>(w, "Button2")->text().toStdString(), "Save As Graphics");
    QCheckBox* patterns = Control<QCheckBox>(w, "CheckBox13");
    ASSERT_NE(patterns, nullptr);
    EXPECT_EQ(patterns->text().toStdString(), "Use Bitmap Pattern");
    EXPECT_TRUE(patterns->isEnabled());
    EXPECT_FALSE(patterns->isChecked());
    EXPECT_EQ(w->chart().Patterns.size(), 11u);  // BM-1 .. BM-11

    // The threshold group: off, its sliders and boxes disabled and empty.
    QWidget* group = Control<QWidget>(w, "Panel24");
    ASSERT_NE(group, nullptr);
    for (const char* name : {"CheckBox15", "CheckBox16", "ScrollBar4", "ScrollBar5", "Edit15", "Edit16"})
        EXPECT_EQ(Control<QWidget>(w, name)->parentWidget(), group) << name;
    ASSERT_NE(w->CheckBox15, nullptr);
    EXPECT_EQ(w->CheckBox15->text().toStdString(), "Threshold");
    EXPECT_FALSE(w->CheckBox15->isChecked());
    EXPECT_EQ(w->CheckBox16->text().toStdString(), "Hide Frag.");
    for (QWidget* c : std::initializer_list<QWidget*>{w->ScrollBar4, w->ScrollBar5, w->Edit15, w->Edit16, w->CheckBox16})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(w->Edit15->text().isEmpty());
    EXPECT_TRUE(w->Edit16->text().isEmpty());
    for (QScrollBar* bar : {w->ScrollBar4, w->ScrollBar5}) {
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 2000);
        EXPECT_EQ(bar->pageStep(), 10);
    }
    w->close();
    test::ProcessDeletes();
}

TEST_F(MonomerChartWindow, ThresholdsHideAndNameTheBarsAndPatternsFillThem) {
    TForm142* w = Open();
    ASSERT_NE(w, nullptr);
    const QRgb positive = RgbOfTColor(ws().fmoChartColors.sclP[1]);
    // Fragment 2's bar, 60 pixels high, in the second column (x 61 .. 70).
    ASSERT_EQ(Pixel(w->Grab(), 65, 170), positive);

    w->CheckBox15->click();
    for (QWidget* c : std::initializer_list<QWidget*>{w->ScrollBar4, w->ScrollBar5, w->Edit15, w->Edit16, w->CheckBox16})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    w->ScrollBar5->setValue(25);
    EXPECT_EQ(w->Edit16->text().toStdString(), "-2.5");
    EXPECT_DOUBLE_EQ(w->chart().TH_M, -2.5);
    w->ScrollBar5->setValue(0);
    EXPECT_EQ(w->Edit16->text().toStdString(), "0");
    w->ScrollBar4->setValue(1000);
    EXPECT_EQ(w->Edit15->text().toStdString(), "100");
    // Above 100 the bar of fragment 1 stays and is named; fragment 2's is hidden.
    w->CheckBox16->click();
    QImage img = w->Grab();
    EXPECT_EQ(Pixel(img, 65, 170), 0xFFFFFFu);
    EXPECT_EQ(Pixel(img, 55, 170), positive);
    const PixelDrawing drawing = MonomerDrawing(w->chart(), ws().fmoChartColors);
    int named = 0;
    for (const PixelShape& s : drawing.Shapes)
        if (s.Upward) {
            ++named;
            EXPECT_EQ(s.Text, ws().fmoResults.PIEDA_FragName[0]);
        }
    EXPECT_EQ(named, 1);
    // "Threshold" off: the lines and names go, the hidden bar stays hidden, "Hide Frag." keeps
    // its mark.
    w->CheckBox15->click();
    EXPECT_FALSE(w->CheckBox16->isEnabled());
    EXPECT_TRUE(w->CheckBox16->isChecked());
    EXPECT_EQ(Pixel(w->Grab(), 65, 170), 0xFFFFFFu);
    w->CheckBox15->click();
    w->CheckBox16->click();
    EXPECT_FALSE(w->chart().HideFrag);
    EXPECT_EQ(Pixel(w->Grab(), 65, 170), positive);

    // Gsol with the eleventh pattern: -9.75 at magnification floor(200 / 9.75) = 20 runs from
    // the zero line down to 395.
    w->SeriesBox[10]->click();
    ASSERT_EQ(w->chart().BarHeight, 20);
    w->CheckBox13->click();
    EXPECT_TRUE(w->chart().ubmp);
    img = w->Grab();
    const QImage shipped(QString::fromStdString(test::SourceFile("share/Brush_BMP/BM-11.bmp")));
    ASSERT_FALSE(shipped.isNull());
    for (int y = 300; y < 308; ++y)
        for (int x = 52; x < 58; ++x) EXPECT_EQ(Pixel(img, x, y), shipped.pixel(x % 8, y % 8) & 0xFFFFFF) << x << "," << y;
    w->close();
    test::ProcessDeletes();
}

// Each swatch opens the colour window on its own colour, named as the colour window names it.
TEST_F(MonomerChartWindow, SwatchesOpenTheColourWindowOnTheirColour) {
    TForm142* w = Open();
    ASSERT_NE(w, nullptr);
    const struct {
        const char* Panel;
        const char* Label;
        const char* Code;
    } cases[] = {{"Panel2", "Surf_Cav (Positive)", "s1P"},   {"Panel5", "Disp / Rep (Negative)", "s2M"},
                 {"Panel6", "Surf_Es (Positive)", "s3P"},    {"Panel13", "Eps_Eff (Negative)", "s6M"},
                 {"Panel23", "Gsol (Negative)", "s11M"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Panel);
        QPushButton* swatch = Control<QPushButton>(w, c.Panel);
        ASSERT_NE(swatch, nullptr);
        swatch->click();
        TForm117* colors = form->findChild<TForm117*>();
        ASSERT_NE(colors, nullptr);
        EXPECT_TRUE(colors->isVisible());
        EXPECT_EQ(colors->Label1->text().toStdString(), c.Label);
        EXPECT_EQ(colors->curr, c.Code);
    }
    w->close();
    test::ProcessDeletes();
}

}  // namespace
}  // namespace vexel
