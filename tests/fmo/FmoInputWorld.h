#pragma once
// The fixture of the input-writer tests of the older panels: a panel of a chosen level, two
// fragments cut at one bond, and the text the writer builds.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "fmo/FmoCommands.h"
#include "fmo/FmoInputWriter.h"
#include "fmo/FmoVersion.h"
#include "platform/Format.h"
#include "tests/fmo/FmoWorld.h"

namespace vexel::test {

class FmoInputWorld : public FmoWorld {
public:
    using FmoWorld::M;
    FmoPanel& PanelOf(FmoGeneration g) {
        FmoPanelEnv env = Env();
        env.version = &FmoVersionRow(g);
        panel = std::make_unique<FmoPanel>(std::move(env));
        return *panel;
    }
    // Two fragments cut at the bond from atom 1 (the BDA) to atom 2.
    void TwoFragments(const char* bda) {
        BondedAtoms({bda, "C", "H", "H"}, {{1, 2}, {1, 3}, {2, 4}});
        w.mol.FMO_Frag = {{1, 3}, {2, 4}};
        w.session.NumFrag = 2;
        fmo.FMO_Charge = {0, 0};
        fmo.FMO_FragLayer = {1, 1};
        fmo.FMO_ActiveFrag = {0, 0};
        fmo.FMO_Subsystem = {1, 1};
        fmo.FMO_Indat = {Format("%7d%7d%7d", 1, 3, 0), Format("%7d%7d%7d", 2, 4, 0)};
        fmo.FMO_IchargStr = {"  0,  0"};
        fmo.FMO_FrgnamStr = {"FRAG01, FRAG02"};
        fmo.FMO_LayerStr = {"1, 1"};
        fmo.FMOBND_List.Clear();
        fmo.FMOBND_List.Add(Format("%10d%10d", 1, 2));
        w.mol.FP_Mark[0] = "A";
        w.mol.FP_Element[0] = bda;
    }
    void TwoLayers() {
        fmo.FMO_TwoLayer = true;
        fmo.FMO_FragLayer = {1, 2};
        fmo.FMO_LayerStr = {"1, 2"};
    }
    void Item(const char* list, const char* item) {
        const int i = M().IndexOfItem(list, item);
        ASSERT_GE(i, 0) << list << " has no " << item;
        M().SetItemIndex(list, i);
    }
    FmoInputText Build() {
        FmoInputText t = BuildFmoInput(*panel);
        EXPECT_TRUE(t.Ok) << t.Refusal;
        return t;
    }
};

}  // namespace vexel::test
