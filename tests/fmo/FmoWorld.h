#pragma once
// A loaded model and everything the FMO control panel works on, owned by the test: the
// fragmentation state, a "WinPos.ini" of the test's own folder, a scripted user.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fmo/FmoCommands.h"
#include "fmo/FmoOptionRules.h"
#include "edit/PickReceivers.h"
#include "platform/IniFile.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/TestData.h"

namespace vexel::test {

class FmoWorld : public InOwnFolder {
protected:
    void SetUp() override {
        InOwnFolder::SetUp();
        winPos = std::make_unique<TIniFile>(std::filesystem::current_path().string() + "/WinPos.ini");
        Atoms({"N", "C", "C", "O", "H"});
    }

    // A model of these elements (atom i + 1 has symbol i).
    void Atoms(const std::vector<std::string>& symbols) {
        Molecule& mol = w.mol;
        mol.MaxAtmNum = static_cast<int32_t>(symbols.size());
        mol.AtomSymbol = symbols;
        mol.AtomX.assign(symbols.size(), 0);
        mol.AtomY.assign(symbols.size(), 0);
        mol.AtomZ.assign(symbols.size(), 0);
        mol.FP_Mark.assign(symbols.size(), "");
        mol.IFP_Mark.assign(symbols.size(), "");
        mol.FP_Element.assign(symbols.size(), "");
        mol.CurrentFileName = "/data/pdb/5awl.pdb";
        mol.ModelLoaded = true;
    }
    void Carbons(int n) { Atoms(std::vector<std::string>(static_cast<size_t>(n), "C")); }
    // A model of these elements and bonds (serials), its neighbour table complete.
    void BondedAtoms(const std::vector<std::string>& symbols, const std::vector<std::pair<int32_t, int32_t>>& bonds) {
        Atoms(symbols);
        std::vector<std::vector<int32_t>> partners(symbols.size() + 1);
        for (auto [a, b] : bonds) {
            partners[static_cast<size_t>(a)].push_back(b);
            partners[static_cast<size_t>(b)].push_back(a);
        }
        w.mol.ConRec.assign(9, {});
        for (size_t s = 1; s <= symbols.size(); ++s) {
            std::sort(partners[s].begin(), partners[s].end());
            w.mol.ConRec[0].push_back(static_cast<int32_t>(s));
            for (size_t row = 1; row <= 8; ++row)
                w.mol.ConRec[row].push_back(row <= partners[s].size() ? partners[s][row - 1] : 0);
        }
    }

    FmoFragmentation Frag() { return FmoFragmentation{fmo, w.mol, w.session, panelOpen, pickAtoms, picks.FPPickEnabled}; }
    FmoPanelEnv Env() {
        return FmoPanelEnv{.frag = Frag(),
                           .settings = w.settings,
                           .menu = w.menu,
                           .log = w.log,
                           .prompts = w.prompts,
                           .winPos = *winPos,
                           .place = FmoPanelPlace{},
                           .Paint = [this] { ++paints; }};
    }
    // The panel as its constructor leaves it (no opening steps).
    FmoPanel& Panel() {
        panel = std::make_unique<FmoPanel>(Env());
        return *panel;
    }
    ControlModel& M() { return panel->Controls; }
    // What the user does.
    void Pick(const char* list, const char* item) {
        const int i = M().IndexOfItem(list, item);
        ASSERT_GE(i, 0) << list << " has no " << item;
        M().UserSelectItem(list, i);
    }
    void Click(const char* box) { M().UserClick(box); }
    std::vector<std::string> Messages() { return w.prompts.Messages(); }

    ModelWorld w;
    FmoState fmo;
    bool panelOpen = false, pickAtoms = true;
    PickReceivers picks;
    std::unique_ptr<TIniFile> winPos;
    std::unique_ptr<FmoPanel> panel;
    int paints = 0;
};

}  // namespace vexel::test
