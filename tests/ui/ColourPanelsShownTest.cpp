// Colour panels and legends as the windows draw them: each swatch shows its colour, and the
// ticks and captions on the charts' coloured panels read against them. Read from the pixels.
#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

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
