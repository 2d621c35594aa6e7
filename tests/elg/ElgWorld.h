#pragma once
// A loaded model and the "Elongation Method Input" window on it, owned by the test: the
// fragmentation state, the flags of the view and the picks, a scripted user.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "elg/ElgFragmentationEngine.h"
#include "elg/ElgInputWindow.h"
#include "model/PdbLoader.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/TestData.h"

namespace vexel::test {

class ElgWorld : public InOwnFolder {
protected:
    FmoFragmentation Frag() { return FmoFragmentation{fmo, w.mol, w.session, panelOpen, pickAtoms, pickEnabled}; }
    ElgWindowEnv Env() {
        return ElgWindowEnv{.frag = Frag(),
                            .settings = w.settings,
                            .menu = w.menu,
                            .log = w.log,
                            .prompts = w.prompts,
                            .Paint = [this] { ++paints; },
                            .ShowFractioningPointBox = &showFpBox,
                            .ShowLocalBox = &showLocalBox};
    }
    // Loads a PDB text as the model (through the load road, as the menu does).
    void LoadText(const std::string& text, const std::string& name = "model.pdb") {
        std::ofstream(name, std::ios::binary) << text;
        w.mol.CurrentFileName = name;
        ModelContext ctx = w.Context();
        LoadPDB(ctx);
    }
    void LoadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        LoadText(s.str(), path.substr(path.find_last_of('/') + 1));
    }
    // A model of these atoms and bonds (serials from 1), without coordinates; the neighbour
    // table's columns in the order of `columns` (ascending serials when empty).
    void Build(const std::vector<std::string>& symbols, const std::vector<std::pair<int32_t, int32_t>>& bonds,
               std::vector<int32_t> columns = {}) {
        Molecule& mol = w.mol;
        const size_t n = symbols.size();
        mol = Molecule{};
        mol.MaxAtmNum = static_cast<int32_t>(n);
        mol.AtomSymbol = symbols;
        mol.AtomX.assign(n, 0);
        mol.AtomY.assign(n, 0);
        mol.AtomZ.assign(n, 0);
        mol.FP_Mark.assign(n, "");
        mol.IFP_Mark.assign(n, "");
        mol.FP_Element.assign(n, "");
        mol.CurrentFileName = "built.pdb";
        std::vector<std::vector<int32_t>> partners(n + 1);
        for (auto [a, b] : bonds) {
            partners[static_cast<size_t>(a)].push_back(b);
            partners[static_cast<size_t>(b)].push_back(a);
        }
        if (columns.empty())
            for (size_t s = 1; s <= n; ++s) columns.push_back(static_cast<int32_t>(s));
        mol.ConRec.assign(9, {});
        for (int32_t s : columns) {
            auto& p = partners[static_cast<size_t>(s)];
            std::sort(p.begin(), p.end());
            mol.ConRec[0].push_back(s);
            for (size_t row = 1; row <= 8; ++row) mol.ConRec[row].push_back(row <= p.size() ? p[row - 1] : 0);
        }
    }
    ElgWindow& Open() {
        ElgWindow* p = Elg2Click(windows, Env());
        EXPECT_NE(p, nullptr);
        return *p;
    }
    ControlModel& M() { return windows.Form166->Controls; }
    void Click(const char* button) { M().UserClick(button); }
    void Type(const std::string& bda, const std::string& baa) {
        M().UserSetText("Edit1", bda);
        M().UserSetText("Edit2", baa);
    }
    // The members of every unit as sets (the order of units and members differs by design).
    std::multiset<std::set<int32_t>> Units() const {
        std::multiset<std::set<int32_t>> u;
        for (int i = 0; i < w.session.NumFrag && static_cast<size_t>(i) < w.mol.FMO_Frag.size(); ++i)
            u.insert(std::set<int32_t>(w.mol.FMO_Frag[static_cast<size_t>(i)].begin(),
                                       w.mol.FMO_Frag[static_cast<size_t>(i)].end()));
        return u;
    }
    bool Logged(const std::string& line) const {
        const auto& e = w.log.Entries();
        return std::find(e.begin(), e.end(), line) != e.end();
    }
    bool Shown(const std::string& text) const {
        const auto m = w.prompts.Messages();
        return std::find(m.begin(), m.end(), text) != m.end();
    }
    std::string Mark(int32_t s) const { return w.mol.FP_Mark[static_cast<size_t>(s - 1)]; }

    ModelWorld w;
    FmoState fmo;
    bool panelOpen = false, pickAtoms = true, pickEnabled = false;
    bool showFpBox = false, showLocalBox = false;
    ElgWindows windows;
    int paints = 0;
};

// The atom sets of INDAT-style texts in their order: fields of numbers, a negative number closing
// a run, 0 closing a set.
inline std::vector<std::set<int32_t>> IndatList(const std::vector<std::string>& texts) {
    std::vector<std::set<int32_t>> sets;
    std::set<int32_t> cur;
    int32_t last = 0;
    for (const std::string& t : texts) {
        std::istringstream in(t);
        for (int32_t v = 0; in >> v;) {
            if (v == 0) {
                if (!cur.empty()) sets.push_back(cur);
                cur.clear();
            } else if (v < 0) {
                for (int32_t s = last + 1; s <= -v; ++s) cur.insert(s);
            } else {
                cur.insert(last = v);
            }
        }
    }
    if (!cur.empty()) sets.push_back(cur);
    return sets;
}
inline std::multiset<std::set<int32_t>> IndatSets(const std::vector<std::string>& texts) {
    const auto list = IndatList(texts);
    return {list.begin(), list.end()};
}

// The unit sets of the INUNT lines of an ELG input, and its ELGBND pairs.
inline std::multiset<std::set<int32_t>> InuntSets(const std::vector<std::string>& input) {
    std::vector<std::string> inunt;
    bool in = false;
    for (const std::string& l : input) {
        if (l == "      ELGBND(1)=0") break;
        if (in) inunt.push_back(l);
        if (l == "      INUNT(1)=0") in = true;
    }
    return IndatSets(inunt);
}
inline std::set<std::pair<int32_t, int32_t>> ElgbndPairs(const std::vector<std::string>& input) {
    std::set<std::pair<int32_t, int32_t>> pairs;
    bool in = false;
    for (const std::string& l : input) {
        if (in && l == " $END") break;
        if (in) {
            std::istringstream s(l);
            int32_t a = 0, b = 0;
            s >> a >> b;
            pairs.insert({a, b});
        }
        if (l == "      ELGBND(1)=0") in = true;
    }
    return pairs;
}

}  // namespace vexel::test
