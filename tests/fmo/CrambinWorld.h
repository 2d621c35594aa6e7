#pragma once
// Crambin (1crn-addH.pdb without its TER line) fragmented by the FMO 5.5 panel's buttons, and
// the local structure definer over it.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "fmo/FmoCommands.h"
#include "fmo/LocalStructures.h"
#include "model/PdbLoader.h"
#include "tests/fmo/FmoWorld.h"
#include "tests/fmo/FmoReferenceInput.h"

namespace vexel::test {

class CrambinWorld : public FmoWorld {
protected:
    // Loads the file as "crambin.pdb" in the test's folder and runs the three buttons.
    bool Fragment(const std::string& path) {
        w.mol = Molecule{};
        std::ofstream(TempDir() + "/" + fileName) << WithoutTer(path);
        w.mol.CurrentFileName = TempDir() + "/" + fileName;
        ModelContext ctx = w.Context();
        LoadPDB(ctx);
        FmoPanelEnv env = Env();
        env.picks = &picks;
        ModelContext open = w.Context();
        FmoPanel* p = FMOInput1Click(open, windows, std::move(env));
        if (!p) return false;
        for (const char* b : {"Button7", "Button4", "Button3"}) p->Controls.UserClick(b);
        return w.session.NumFrag == 43;
    }
    // The definer in fragment mode with viewer 1 open, on fragment f.
    LocalStructureDefiner& Definer(int f = 1) {
        definer = std::make_unique<LocalStructureDefiner>(LocalStructureEnv{
            .ls = ls,
            .frag = Frag(),
            .results = results,
            .edit = edit,
            .menu = w.menu,
            .ShowLocalBox = localBox,
            .ShowFractioningPointBox = fpBox,
            .TransparentColor = transparent,
            .log = w.log,
            .prompts = w.prompts,
            .MoveSelectedAtomsToCenter = [this](int n) { centred += n == 1; },
            .Paint = [this] { ++paints; },
            .GamessExists = [] { return true; },
            .OpenPanel = [this] { return windows.Form156.get(); }});
        Form105Create(*definer);
        w.session.LSV1Shown = true;
        EnableViewerRanges(*definer, 1);
        definer->Controls.UserSelectItem("RadioGroup1", 2);
        definer->Controls.UserSelectItem("ComboBox9", f - 1);
        return *definer;
    }

    std::string fileName = "crambin.pdb";
    FmoWindows windows;
    FmoResultSet results;
    EditState edit;
    LocalStructureSelection ls;
    bool localBox = false, fpBox = false;
    RGBA transparent{0, 0, 0, 1};
    std::unique_ptr<LocalStructureDefiner> definer;
    int centred = 0;
};

}  // namespace vexel::test
