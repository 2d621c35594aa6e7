// Tools > "Load MSMS vertex ( *.vert )" in the main window, and the launchers of the viewers whose
// windows have not arrived.
#include <gtest/gtest.h>

#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class MsmsSurfaceMenu : public test::StartedMainWindow {};

TEST_F(MsmsSurfaceMenu, VertexFileEnablesTheSurfaceModels) {
    EXPECT_TRUE(ItemEnabled("LoadMSMSvert1"));
    EXPECT_FALSE(ItemEnabled("SeeThrough1"));
    prompts.AnswerOpen(test::OwnFixture("results/msms/Vexel.vert"));
    form->ItemClicked("LoadMSMSvert1");
    EXPECT_EQ(ws().viewState.SesVertexCount, 4);
    for (const char* item : {"SeeThrough1", "SeeThrough2", "DotSurfaceandWire1", "DotSurfaceProperties1"})
        EXPECT_TRUE(ItemEnabled(item)) << item;
}

TEST_F(MsmsSurfaceMenu, LaunchersWithoutTheirWindowsStayDisabled) {
    // As the readers enable them when their data exist.
    MenuState& m = ws().menu;
    m.MolecularOrbitalViewer1.Enabled = true;
    form->MenuChanged();
    for (const char* item : {"MolecularOrbitalViewer1"}) {
        EXPECT_FALSE(ws().menuItems.Built(item)) << item;
        EXPECT_FALSE(Item(item)->isEnabled()) << item;
    }
}

}  // namespace
}  // namespace vexel
