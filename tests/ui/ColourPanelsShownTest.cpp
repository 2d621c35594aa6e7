// Colour panels and legends as the windows draw them: each swatch shows its colour, and the
// ticks and captions on the charts' coloured panels read against them. Read from the pixels.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fmo/ui/MonomerChartWindow.h"
#include "fmo/ui/PairChartWindow.h"
#include "fmo/ui/PiedaChartWindow.h"
#include "jobs/ui/ProbeVisualiserWindows.h"
#include "platform/IniFile.h"
#include "tests/support/TestData.h"
#include "tests/support/WidgetPixels.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

using ColourPanelsShown = StartedMainWindow;

struct Swatch {
    const char* name;
    QColor colour;
};

void ExpectSwatches(const QWidget* window, const std::vector<Swatch>& swatches) {
    for (const Swatch& s : swatches) {
        const auto* panel = window->findChild<const QWidget*>(s.name);
        ASSERT_NE(panel, nullptr) << s.name;
        const QColor shown = ColourAtCentre(panel);
        EXPECT_TRUE(NearColour(shown, s.colour, 0)) << s.name << " shows " << shown.name().toStdString() << " for "
                                                    << s.colour.name().toStdString();
    }
}

TEST_F(ColourPanelsShown, TheNboVisualiserLegendShowsItsTenLevelsAndTheWhiteBin) {
    form->ItemClicked("NBOonSESUtilities1");
    auto* f = Window<TForm144>("Form144");
    ASSERT_NE(f, nullptr);
    PumpEvents();
    ExpectSwatches(f, {{"Panel1", QColor(0, 38, 224)},
                       {"Panel2", QColor(145, 145, 230)},
                       {"Panel3", QColor(0, 105, 92)},
                       {"Panel4", QColor(145, 230, 145)},
                       {"Panel5", QColor(0, 255, 0)},
                       {"Panel6", QColor(255, 255, 0)},
                       {"Panel7", QColor(255, 168, 0)},
                       {"Panel8", QColor(255, 102, 0)},
                       {"Panel9", QColor(242, 61, 0)},
                       {"Panel10", QColor(255, 0, 255)},
                       {"Panel11", QColor(255, 255, 255)}});
    f->close();
    ProcessDeletes();
}

// The twelve level colours, from the colour file when it names them; the first has no red and
// the last is black, whose six hexadecimal digits begin with zeros.
TEST_F(ColourPanelsShown, TheNedaVisualiserLegendShowsItsTwelveColours) {
    form->ItemClicked("FireflyNEDAPAAUtility1");
    auto* f = Window<TForm146>("Form146");
    ASSERT_NE(f, nullptr);
    PumpEvents();
    const std::vector<Swatch> defaults = {
        {"Panel1", QColor(0, 0, 255)},      {"Panel2", QColor(75, 180, 255)},  {"Panel3", QColor(130, 255, 255)},
        {"Panel4", QColor(135, 200, 0)},    {"Panel5", QColor(200, 255, 80)},  {"Panel6", QColor(255, 255, 255)},
        {"Panel7", QColor(255, 255, 0)},    {"Panel8", QColor(255, 215, 0)},   {"Panel9", QColor(255, 140, 0)},
        {"Panel10", QColor(255, 0, 0)},     {"Panel11", QColor(255, 0, 255)},  {"Panel12", QColor(0, 0, 0)}};
    ExpectSwatches(f, defaults);
    // "Scale Color" previews the colour of the panel clicked.
    f->Panels[0]->click();
    auto* scale = Window<TForm147>("Form147");
    ASSERT_NE(scale, nullptr);
    PumpEvents();
    ExpectSwatches(scale, {{"Panel1", QColor(0, 0, 255)}});
    f->close();
    ProcessDeletes();

    TIniFile colours(home + "NBONEDA.ini");
    for (const auto& [key, value] : {std::pair{"ncl12_R", 0}, std::pair{"ncl12_G", 0}, std::pair{"ncl12_B", 7}})
        colours.WriteInteger("Color12", key, value);
    form->ItemClicked("FireflyNEDAPAAUtility1");
    f = Window<TForm146>("Form146");
    ASSERT_NE(f, nullptr);
    PumpEvents();
    ExpectSwatches(f, {{"Panel1", QColor(0, 0, 255)}, {"Panel12", QColor(0, 0, 7)}});
    f->close();
    ProcessDeletes();
}

// Where a widget stands in its window.
QRect InWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// The caption of the window whose text is the given one.
const QLabel* CaptionOf(const QWidget* window, const QString& text) {
    for (const QLabel* l : window->findChildren<const QLabel*>())
        if (l->text() == text && l->isVisible()) return l;
    return nullptr;
}

// The scale labels of the two probe visualisers stand under the legend's panels: the NEDA "0"
// under the narrow zero panel, "-5" at the first level and "5" at the last; the NBO panels touch,
// with "5" under the meeting of the fifth and sixth levels.
TEST_F(ColourPanelsShown, TheProbeVisualiserScaleLabelsStandUnderTheirPanels) {
    form->ItemClicked("FireflyNEDAPAAUtility1");
    auto* neda = Window<TForm146>("Form146");
    ASSERT_NE(neda, nullptr);
    PumpEvents();
    const QRect first = InWindow(neda->Panels[0]), zero = InWindow(neda->Panels[5]), last = InWindow(neda->Panels[10]);
    const QLabel *minus = neda->findChild<const QLabel*>("Label4"), *plus = neda->findChild<const QLabel*>("Label5"),
                 *nought = CaptionOf(neda, "0");
    ASSERT_TRUE(minus && plus && nought);
    const QRect m = InWindow(minus), p = InWindow(plus), z = InWindow(nought);
    for (const QRect& label : {m, p, z}) EXPECT_GE(label.top(), zero.bottom());
    EXPECT_LE(std::abs(z.center().x() - zero.center().x()), 2) << z.center().x() << " under " << zero.center().x();
    EXPECT_EQ(m.left(), first.left());
    EXPECT_EQ(p.right(), last.right());
    neda->close();

    form->ItemClicked("NBOonSESUtilities1");
    auto* nbo = Window<TForm144>("Form144");
    ASSERT_NE(nbo, nullptr);
    PumpEvents();
    std::vector<QRect> panels{InWindow(nbo->findChild<const QWidget*>("Panel11"))};
    for (int k = 1; k <= 10; ++k) panels.push_back(InWindow(nbo->findChild<const QWidget*>(QString("Panel%1").arg(k))));
    for (size_t k = 1; k < panels.size(); ++k) EXPECT_EQ(panels[k].left(), panels[k - 1].right() + 1) << "Panel" << k;
    const QLabel* five = CaptionOf(nbo, "5");
    ASSERT_NE(five, nullptr);
    EXPECT_GE(InWindow(five).top(), panels[5].bottom());
    EXPECT_LE(std::abs(InWindow(five).center().x() - panels[6].left()), 2);
    nbo->close();
    ProcessDeletes();
}

// "Make Serial Number Serial" is black with white captions; its example panels keep their black
// lines on green and blue.
TEST_F(ColourPanelsShown, TheSerialNumberWindowIsBlackWithWhiteCaptions) {
    form->ItemClicked("MakeSerialNumberSerial1");
    QWidget* w = Window<QWidget>("Form139");
    ASSERT_NE(w, nullptr);
    PumpEvents();
    EXPECT_TRUE(NearColour(ColourAt(w, QPoint(2, w->height() - 3)), Qt::black)) << ColourAt(w, QPoint(2, w->height() - 3)).name().toStdString();
    for (const char* caption : {"Label1", "Label2", "Label3", "Label4"}) {
        const CaptionLook look = LookOfCaption(w->findChild<const QLabel*>(caption));
        EXPECT_TRUE(NearColour(look.Background, Qt::black)) << caption << " on " << look.Background.name().toStdString();
        EXPECT_TRUE(NearColour(look.Text, Qt::white, 16)) << caption << " in " << look.Text.name().toStdString();
    }
    for (const char* panel : {"Panel1", "Panel2"}) {
        const CaptionLook look = LookOfCaption(w->findChild<const QLabel*>(panel));
        EXPECT_TRUE(NearColour(look.Text, Qt::black, 16)) << panel << " in " << look.Text.name().toStdString();
    }
    w->close();
    ProcessDeletes();
}

// The control panels of the partition- and fluctuation-analysis charts: PA silver; FA sky blue
// with "Stacked Column" in navy and "Use Bitmap Pattern" in maroon on it, and "Synchronize with
// Local Structure" on silver.
TEST_F(ColourPanelsShown, ThePartitionAndFluctuationChartPanelsShowTheirColours) {
    prompts.AnswerOpen(OwnFixture("fmo/three_atoms_charts.out"));
    Item("LoadFMOoutputout1")->trigger();
    PumpEvents();
    auto* pa = Window<PairChartWindow>("Form159");
    auto* fa = Window<PairChartWindow>("Form175");
    ASSERT_TRUE(pa && fa);
    for (QWidget* chart : {static_cast<QWidget*>(pa), static_cast<QWidget*>(fa)}) chart->show();
    PumpEvents();
    const QWidget* paPanel = pa->findChild<const QWidget*>("Panel1");
    EXPECT_TRUE(NearColour(ColourAt(paPanel, QPoint(paPanel->width() - 3, paPanel->height() - 3)), QColor(0xC0, 0xC0, 0xC0)));
    for (const QLabel* l : paPanel->findChildren<const QLabel*>()) {
        if (!l->isVisible() || l->text().trimmed().isEmpty()) continue;
        EXPECT_GE(LookOfCaption(l).Contrast, 3.0) << l->text().toStdString();
    }
    const QWidget* faPanel = fa->findChild<const QWidget*>("Panel1");
    struct Box {
        QCheckBox* box;
        QColor text, background;
    };
    for (const Box& b : std::vector<Box>{{fa->CheckBox11, QColor(0, 0, 0x80), QColor(0xA6, 0xCA, 0xF0)},
                                         {fa->CheckBox12, QColor(0x80, 0, 0), QColor(0xA6, 0xCA, 0xF0)},
                                         {fa->CheckBox10, QColor(0, 0, 0), QColor(0xC0, 0xC0, 0xC0)}}) {
        ASSERT_TRUE(b.box->isEnabled()) << b.box->text().toStdString();
        EXPECT_EQ(b.box->parentWidget(), faPanel) << b.box->text().toStdString();
        const CaptionLook look = LookOfCaption(b.box);
        EXPECT_TRUE(NearColour(look.Background, b.background)) << b.box->text().toStdString() << " on "
                                                                << look.Background.name().toStdString();
        EXPECT_TRUE(NearColour(look.Text, b.text, 24)) << b.box->text().toStdString() << " in "
                                                      << look.Text.name().toStdString();
    }
}

// The colour a chart's term sample names in its style sheet.
QColor NamedColour(const QWidget* panel) {
    const QRegularExpressionMatch m = QRegularExpression("#([0-9a-fA-F]{6})").match(panel->styleSheet());
    return m.hasMatch() ? QColor("#" + m.captured(1)) : QColor();
}

TEST_F(ColourPanelsShown, EveryChartTermSampleShowsItsColourAndTicksReadOnTheColouredPanels) {
    prompts.AnswerOpen(OwnFixture("fmo/three_atoms_charts.out"));
    Item("LoadFMOoutputout1")->trigger();
    PumpEvents();
    struct Chart {
        const char* name;
        size_t samples;
    };
    for (const Chart& c : std::vector<Chart>{{"Form110", 14}, {"Form142", 22}, {"Form159", 10}, {"Form175", 6}}) {
        SCOPED_TRACE(c.name);
        auto* chart = Window<QWidget>(c.name);
        ASSERT_NE(chart, nullptr);
        chart->show();
        PumpEvents();
        std::vector<const QPushButton*> samples;
        if (auto* w = dynamic_cast<TForm110*>(chart)) samples.assign(w->ColorPanel.begin(), w->ColorPanel.end());
        if (auto* w = dynamic_cast<TForm142*>(chart)) samples.assign(w->ColorPanel.begin(), w->ColorPanel.end());
        if (auto* w = dynamic_cast<PairChartWindow*>(chart)) samples.assign(w->ColorPanel.begin(), w->ColorPanel.end());
        // The samples of the terms the output holds carry a colour.
        std::erase_if(samples, [](const QPushButton* p) { return !p->isVisible() || !NamedColour(p).isValid(); });
        ASSERT_EQ(samples.size(), c.samples);
        for (const QPushButton* p : samples) {
            const QColor named = NamedColour(p);
            const QColor shown = ColourAtCentre(p);
            EXPECT_TRUE(NearColour(shown, named, 0))
                << p->objectName().toStdString() << " shows " << shown.name().toStdString() << " for "
                << named.name().toStdString();
        }
        // Every shown check box: its caption reads on the panel, and a checked one's tick in its box.
        int checked = 0;
        for (QCheckBox* box : chart->findChildren<QCheckBox*>()) {
            if (!box->isVisible() || box->text().trimmed().isEmpty()) continue;
            const CaptionLook caption = LookOfCaption(box);
            EXPECT_GE(caption.Contrast, 3.0) << box->text().toStdString() << ": " << caption.Text.name().toStdString()
                                             << " on " << caption.Background.name().toStdString();
            if (!box->isChecked()) continue;
            ++checked;
            const CaptionLook tick = LookOfCheckMark(box);
            EXPECT_GE(tick.Contrast, 3.0) << box->text().toStdString() << ": tick " << tick.Text.name().toStdString()
                                          << " in " << tick.Background.name().toStdString();
        }
        EXPECT_GT(checked, 0);
    }
}

}  // namespace
}  // namespace vexel::test
