// How the older FMO control panels look when they open, read from their pixels: the 5.3 and 5.4
// panels show their groups and panels in their own colours with readable captions; the 4.1 panel
// names its fields as its input does and writes the residue file caption in yellow.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fmo/ui/ControlPanel55.h"
#include "platform/Format.h"
#include "tests/support/WidgetPixels.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

// Builds a PDB text of n carbons along the x axis, 3 Angstrom apart, which is about twice a C-C
// bond length and so leaves them unbonded. For n = 3 the x values are 0, 3 and 6; for n = 0 only
// the END line remains. The widths in the format keep the fixed PDB columns.
std::string UnbondedCarbons(int n) {
    std::string text;
    for (int k = 0; k < n; ++k)
        text += Format("HETATM%5d  C   MOL A   1    %8.3f%8.3f%8.3f  1.00  0.00\n", k + 1, 3.0 * k, 0.0, 0.0);
    return text + "END\n";
}

// Opens one panel version at a time on the same twelve atoms, so differences in the pixels come
// from the panel and not from the model.
class OlderFmoPanelLook : public StartedMainWindow {
protected:
    // The panel of a version, opened on a small model and widened to show its options.
    TForm156* Open(const char* version, const char* name) {
        // The version is chosen first because the same "FMOInput1" item opens the panel of
        // whichever version is selected. The name passed in must be that version's form name,
        // otherwise the lookup gives null.
        Item(version)->trigger();
        form->CommandLineWakeUp(WriteTempFile("carbons.pdb", UnbondedCarbons(12)));
        Item("FMOInput1")->trigger();
        auto* w = Window<TForm156>(name);
        if (!w) return nullptr;
        w->show();
        w->CheckBox1->click();  // "Show FMO Input Options"
        // The click changes the panel's size and contents; pending events are handled before a
        // test reads pixels.
        PumpEvents();
        return w;
    }
};

// The dark shades have 128 where the Qt constants of similar name may have 255: Qt::green, for
// one, is (0, 255, 0).
const QColor kGreen(0, 128, 0), kTeal(0, 128, 128), kPurple(128, 0, 128), kMaroon(128, 0, 0), kOlive(128, 128, 0),
    kGray(128, 128, 128), kNavy(0, 0, 128), kSilver(192, 192, 192);

// Compares the whole title, blanks included, and returns the first match or null. The blanks
// matter to callers: "Manual Definition" without them finds nothing.
QGroupBox* GroupTitled(QWidget* w, const char* title) {
    for (QGroupBox* g : w->findChildren<QGroupBox*>())
        if (g->title() == QString::fromLatin1(title)) return g;
    return nullptr;
}

TEST_F(OlderFmoPanelLook, TheFiveThreeAndFiveFourPanelsShowTheirGroupsAndPanelsInTheirColours) {
    struct Group {
        const char* title;
        QColor colour;
    };
    const std::vector<Group> groups = {
        {" $PCM ", kGreen},
        {" $PCMCAV ", kGreen},
        {" $TESCAV ", kGreen},
        {" High Layer ", kPurple},
        {" SCF Converger ", kGray},
        {" Accuracy and Acceleration ", Qt::black},
        {" Excitation ", kMaroon},
        {" MD ", kTeal},
        {" Optimization Method ", kOlive},
        {"  Automatic Definition  ", kGreen},
        {"  Manual Definition  ", kTeal},
        {" Manual Definition of Non-Bonded Fractioning Points ", Qt::black},
    };
    struct Panel {
        const char* name;
        QColor colour;
    };
    const std::vector<Panel> panels = {{"Panel1", Qt::red},  {"Panel2", Qt::yellow}, {"Panel3", Qt::blue},
                                       {"Panel4", kNavy},    {"Panel5", kPurple},    {"Panel6", kSilver},
                                       {"Panel7", kMaroon}};
    // Both versions share the class TForm156 and differ in the window name, which also labels
    // failures through the trace.
    for (const auto& [version, name] : {std::pair{"UseFMO53GUI1", "Form103"}, std::pair{"UseFMO54GUI1", "Form154"}}) {
        SCOPED_TRACE(name);
        TForm156* w = Open(version, name);
        ASSERT_NE(w, nullptr);
        for (const Group& g : groups) {
            QGroupBox* box = GroupTitled(w, g.title);
            ASSERT_NE(box, nullptr) << g.title;
            // Samples near the lower left corner, away from the title at the top: a box 100 pixels
            // high is read at (3, 97).
            const QColor shown = ColourAt(box, QPoint(3, box->height() - 3));
            EXPECT_TRUE(NearColour(shown, g.colour)) << g.title << " shows " << shown.name().toStdString();
            EXPECT_GE(LookOfCaption(box).Contrast, 3.0) << g.title;
        }
        for (const Panel& p : panels) {
            auto* panel = w->findChild<QWidget*>(p.name);
            ASSERT_NE(panel, nullptr) << p.name;
            // One pixel in from the corner lies inside the edge and is unlikely to hit a caption
            // or child widget.
            const QColor shown = ColourAt(panel, QPoint(1, 1));
            EXPECT_TRUE(NearColour(shown, p.colour)) << p.name << " shows " << shown.name().toStdString();
        }
        // Every caption reads on what it stands on, greyed ones too.
        int captions = 0;
        // The search goes through all nested children. At most one of the casts succeeds for a
        // widget; for other types the text stays empty and the widget is skipped.
        for (QWidget* c : w->findChildren<QWidget*>()) {
            QString text;
            if (auto* l = qobject_cast<QLabel*>(c)) text = l->text();
            if (auto* b = qobject_cast<QCheckBox*>(c)) text = b->text();
            if (auto* b = qobject_cast<QRadioButton*>(c)) text = b->text();
            // A disabled widget still counts as visible, so greyed captions are tested, while
            // those on hidden pages are not.
            if (text.trimmed().isEmpty() || !c->isVisible()) continue;
            ++captions;
            const CaptionLook look = LookOfCaption(c);
            EXPECT_GE(look.Contrast, 3.0) << text.toStdString() << ": " << look.Text.name().toStdString() << " on "
                                          << look.Background.name().toStdString();
        }
        // Guards against an empty pass: with few or no visible captions the loop above would have
        // checked next to nothing.
        EXPECT_GT(captions, 60);
        // The panel is closed and deleted before the next version opens, so the two never coexist.
        w->close();
        ProcessDeletes();
    }
}

TEST_F(OlderFmoPanelLook, TheFourOnePanelNamesItsFieldsAsItsInputDoesAndTheResidueFileCaptionIsYellow) {
    TForm156* w = Open("UseFMO41GUI1", "Form140");
    ASSERT_NE(w, nullptr);
    struct Caption {
        QWidget* field;
        const char* caption;
    };
    // Labels are found through their buddy, the field they name, so the check ties each caption to
    // its combo box and not merely to its presence somewhere on the panel.
    for (const Caption& c : std::vector<Caption>{{w->ComboBox4, "Wave Function Type"},
                                                 {w->ComboBox13, "Wave Function Type"},
                                                 {w->ComboBox18, "Dispersion"},
                                                 {w->ComboBox2, "IEF"},
                                                 {w->ComboBox10, "FMO/PCM Level"}}) {
        QLabel* label = nullptr;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->buddy() == c.field) label = l;
        ASSERT_NE(label, nullptr) << c.caption;
        EXPECT_EQ(label->text().toStdString(), c.caption);
        EXPECT_TRUE(label->isVisible()) << c.caption;
    }
    // Whole texts are compared, so "Dispersion" passes while "Dispersion + CP" fails. Hidden
    // labels are included, as nothing here filters on visibility.
    for (const QLabel* l : w->findChildren<QLabel*>())
        for (const char* newer : {"SCFTYP", "Dispersion + CP", "TYPE", "FMO Level"})
            EXPECT_NE(l->text().toStdString(), newer);
    EXPECT_EQ(w->Label9->text().toStdString(), "Residue Sequence File : ");
    const CaptionLook look = LookOfCaption(w->Label9);
    // The text gets an explicit tolerance of 40, since antialiasing can blend thin yellow strokes
    // with the black behind them.
    EXPECT_TRUE(NearColour(look.Text, Qt::yellow, 40)) << look.Text.name().toStdString();
    EXPECT_TRUE(NearColour(look.Background, Qt::black)) << look.Background.name().toStdString();
}

}  // namespace
}  // namespace vexel::test
