#pragma once
// The FMO 5.5 panel's fragmentation of crambin as the user presses it: "Reset and Find Initial
// Fractioning Points", "Peptide", "Find Group Member and Charge in Each Fragment"; and a bond
// picked in the main view for the open panel.
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

// Chooses " by clicking " "Bond" on the panel and clicks, in the main view, a C-C bond whose lower
// end has four partners and whose atoms are neither marked nor next to a mark. Returns its two
// ends (the lower one first), or {0, 0} when the model has none.
inline std::pair<int32_t, int32_t> PickFreeCarbonBond(TForm156* w, Workspace& ws) {
    w->RadioGroup4->Buttons[1]->click();
    const Molecule& mol = ws.mol;
    const auto n = static_cast<size_t>(mol.MaxAtmNum);
    std::vector<std::vector<int32_t>> partners(n + 1);
    for (int32_t k = 0; k < mol.BondCount; ++k) {
        const int32_t a = mol.BondList[0][static_cast<size_t>(k)], b = mol.BondList[1][static_cast<size_t>(k)];
        partners[static_cast<size_t>(a)].push_back(b);
        partners[static_cast<size_t>(b)].push_back(a);
    }
    auto marked = [&](int32_t s) { return !mol.FP_Mark[static_cast<size_t>(s - 1)].empty(); };
    auto free = [&](int32_t s) {
        if (marked(s)) return false;
        for (int32_t q : partners[static_cast<size_t>(s)])
            if (marked(q)) return false;
        return true;
    };
    auto carbon = [&](int32_t s) { return mol.AtomSymbol[static_cast<size_t>(s - 1)] == "C"; };
    for (int32_t k = 0; k < mol.BondCount; ++k) {
        const int32_t a = mol.BondList[0][static_cast<size_t>(k)], b = mol.BondList[1][static_cast<size_t>(k)];
        if (!carbon(a) || !carbon(b) || partners[static_cast<size_t>(a)].size() != 4 || !free(a) || !free(b)) continue;
        ws.GetSelectBufferHit = [k] { return k + 1; };
        ws.FormClick();
        PumpEvents();
        return {a, b};
    }
    return {0, 0};
}

// The picked bond is the panel's new pair: its boxes, its marks and its Worksheet line, with
// "Save As Def. File" off until the fragments are found again.
inline void ExpectABondPickDefinesAtOnce(TForm156* w, Workspace& ws) {
    const auto [bda, baa] = PickFreeCarbonBond(w, ws);
    ASSERT_NE(bda, 0);
    EXPECT_EQ(w->Edit3->text().toStdString(), std::to_string(bda));
    EXPECT_EQ(w->Edit4->text().toStdString(), std::to_string(baa));
    EXPECT_EQ(ws.mol.FP_Mark[static_cast<size_t>(bda - 1)], "A");
    EXPECT_EQ(ws.mol.FP_Mark[static_cast<size_t>(baa - 1)], "B");
    EXPECT_TRUE(ws.log.Contains("New Fractioning Points : " + std::to_string(bda) + " - " + std::to_string(baa)));
    EXPECT_FALSE(w->Button6->isEnabled());
    EXPECT_TRUE(w->Button3->isEnabled());
}

}  // namespace vexel::test
