#pragma once
// The FMO 5.5 panel's fragmentation of crambin as the user presses it: "Reset and Find Initial
// Fractioning Points", "Peptide", "Find Group Member and Charge in Each Fragment".
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/Workspace.h"
#include "fmo/ui/ControlPanel55.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {

inline void CutCrambinFromThePanelButtons(TForm156* w, Workspace& ws) {
    w->Button7->click();
    ASSERT_TRUE(w->Button4->isEnabled());
    w->Button4->click();
    EXPECT_TRUE(ws.log.Contains("*** 45 Fractioning Points : Found"));
    ASSERT_TRUE(w->Button3->isEnabled());
    w->Button3->click();
    PumpEvents();
    EXPECT_EQ(ws.session.NumFrag, 43);
}

}  // namespace vexel::test
