// Where the FMO control panels of every version put their controls: "Make FMO Input", "Show FMO
// Input Options" and "Cancel" inside the window at each of its heights, and the options column
// hidden while the window is narrow and wholly inside it while it is wide.
#include <QCheckBox>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fmo/ui/ControlPanel55.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

struct FmoPanelLayoutCase {
    const char* VersionItem;
    const char* FormName;
};

const std::vector<FmoPanelLayoutCase>& FmoPanelLayoutCases() {
    static const std::vector<FmoPanelLayoutCase> cases = {
        {"UseFMO55GUI1", "Form156"},
        {"UseFMO54GUI1", "Form154"},
        {"UseFMO53GUI1", "Form103"},
        {"UseFMO41GUI1", "Form140"},
    };
    return cases;
}

class FmoPanelLayoutWindow : public StartedMainWindow {
protected:
    TForm156* OpenPanel(const FmoPanelLayoutCase& c) {
        Item(c.VersionItem)->trigger();
        form->CommandLineWakeUp(OwnFixture("model/pept.mol2"));
        Item("FMOInput1")->trigger();
        TForm156* w = Window<TForm156>(c.FormName);
        if (w) {
            w->show();
            PumpEvents();
        }
        return w;
    }

    // The controls shown in the window that do not lie wholly inside its client area.
    static std::vector<std::string> CutOff(TForm156* w) {
        std::vector<std::string> cut;
        for (QWidget* child : w->findChildren<QWidget*>()) {
            if (!child->isVisibleTo(w) || child->parentWidget() == nullptr) continue;
            const QRect at(child->mapTo(w, QPoint(0, 0)), child->size());
            if (!w->rect().contains(at))
                cut.push_back(child->objectName().toStdString() + " " + child->metaObject()->className());
        }
        return cut;
    }
};

TEST_F(FmoPanelLayoutWindow, TheLastRowAndTheOptionsShowInsideEverySize) {
    for (const FmoPanelLayoutCase& c : FmoPanelLayoutCases()) {
        SCOPED_TRACE(c.FormName);
        TForm156* w = OpenPanel(c);
        ASSERT_NE(w, nullptr);
        for (QWidget* last : std::vector<QWidget*>{w->Button8, w->CheckBox1, w->Button2})
            EXPECT_TRUE(last->isVisibleTo(w)) << last->objectName().toStdString();
        EXPECT_FALSE(w->OptionsPage->isVisibleTo(w));
        EXPECT_EQ(CutOff(w), std::vector<std::string>{}) << "narrow";

        w->CheckBox1->click();
        PumpEvents();
        EXPECT_TRUE(w->OptionsPage->isVisibleTo(w));
        EXPECT_EQ(CutOff(w), std::vector<std::string>{}) << "options shown";

        // Expert mode: the 4.1 panel grows to show its non-bonded group.
        w->CheckBox10->click();
        PumpEvents();
        EXPECT_TRUE(w->Button16->isVisibleTo(w));
        EXPECT_EQ(CutOff(w), std::vector<std::string>{}) << "expert mode, options shown";

        w->CheckBox1->click();
        PumpEvents();
        EXPECT_FALSE(w->OptionsPage->isVisibleTo(w));
        EXPECT_EQ(CutOff(w), std::vector<std::string>{}) << "expert mode";
        w->Button2->click();
        ProcessDeletes();
    }
}

}  // namespace
}  // namespace vexel::test
