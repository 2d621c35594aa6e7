// Tools > "Load MSMS vertex ( *.vert )" in the main window.
#include <gtest/gtest.h>

#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class MsmsSurfaceMenu : public test::StartedMainWindow {};

// One of the surface items is checked as disabled beforehand, so the later checks show a change.
TEST_F(MsmsSurfaceMenu, VertexFileEnablesTheSurfaceModels) {
    EXPECT_TRUE(ItemEnabled("LoadMSMSvert1"));
    EXPECT_FALSE(ItemEnabled("SeeThrough1"));
    // The answer is set up before the click, ready for the open prompt; the file yields four
    // vertices.
    prompts.AnswerOpen(test::OwnFixture("results/msms/Vexel.vert"));
    form->ItemClicked("LoadMSMSvert1");
    EXPECT_EQ(ws().viewState.SesVertexCount, 4);
    for (const char* item : {"SeeThrough1", "SeeThrough2", "DotSurfaceandWire1", "DotSurfaceProperties1"})
        EXPECT_TRUE(ItemEnabled(item)) << item;
}

}  // namespace
}  // namespace vexel
