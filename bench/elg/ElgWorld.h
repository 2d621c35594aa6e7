/*
 * Supplies the state that the elongation benchmarks run on, and a large protein to fill it with. A
 * benchmark creates a World, fills its molecule and only then opens a window through Env, after
 * which the window's work shows up in the World's session and log. The tiling loads one small
 * protein through the PDB loader and copies its atoms and bonds, so the large model itself is
 * never parsed.
 */
#pragma once
// The elongation benchmarks' world: a model with the window's state, and hydrogen-complete
// crambin tiled to a large protein.
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/model/LoadWorld.h"
#include "bench/support/BenchFolder.h"
#include "bench/support/SharedTestData.h"
#include "bench/support/SilentPrompts.h"
#include "elg/ElgInputWindow.h"
#include "model/PdbLoader.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel::bench {

struct World {
    Molecule mol;
    Settings settings;
    MenuState menu;
    SessionState session;
    FmoState fmo;
    Log log;
    SilentPrompts prompts;
    bool panelOpen = false, pickAtoms = true, pickEnabled = false;
    // Built afresh on each call from the World's own members. Results are read back from those
    // members, so the World has to outlive any window opened with it.
    ElgWindowEnv Env() {
        return ElgWindowEnv{.frag = FmoFragmentation{fmo, mol, session, panelOpen, pickAtoms, pickEnabled},
                            .settings = settings,
                            .menu = menu,
                            .log = log,
                            .prompts = prompts};
    }
};

// Crambin with its hydrogens (the PDB without TER records), repeated with shifted serials; the
// BDA and BAA of every residue's alpha carbon-carbonyl bond but the last residue's.
inline bool TiledCrambin(World& w, int copies, std::vector<std::pair<int32_t, int32_t>>& cuts) {
    const std::string path = SharedTestData("gamess-fmo-5.5/1crn-addH.pdb");
    if (!FileExists(path)) return false;
    std::ifstream in(path);
    std::string line, text;
    while (std::getline(in, line))
        if (line.rfind("TER", 0) != 0) text += line + "\n";
    const std::string copy = (BenchFolder("elg_bench") / "crambin.pdb").string();
    // The temporary stream closes at the end of this statement, so the copy is fully written
    // before LoadPDB opens it.
    std::ofstream(copy) << text;
    LoadWorld load;
    load.mol.CurrentFileName = copy;
    ModelContext ctx = load.Context();
    LoadPDB(ctx);
    const Molecule& one = load.mol;
    const int32_t n = one.MaxAtmNum;
    if (n <= 0) return false;
    std::vector<std::pair<int32_t, int32_t>> local;
    int32_t ca = 0;
    std::string lastRes = one.PDB_ResSeq.empty() ? "" : one.PDB_ResSeq.back();
    for (int32_t i = 0; i < n; ++i) {
        const std::string name = Trim(one.PDB_AtomName[static_cast<size_t>(i)]);
        if (name == "CA") ca = i + 1;
        // ca is the latest alpha carbon seen, which relies on CA coming before C within a residue.
        // The 46 residues give 45 pairs, and 218 copies give 9,810.
        if (name == "C" && ca != 0 && one.PDB_ResSeq[static_cast<size_t>(i)] != lastRes) local.push_back({ca, i + 1});
    }
    Molecule& out = w.mol;
    out = Molecule{};
    out.MaxAtmNum = n * copies;
    out.ConRec.assign(9, {});
    for (int c = 0; c < copies; ++c) {
        out.AtomSymbol.insert(out.AtomSymbol.end(), one.AtomSymbol.begin(), one.AtomSymbol.end());
        for (size_t row = 0; row < 9 && row < one.ConRec.size(); ++row)
            for (int32_t v : one.ConRec[row]) out.ConRec[row].push_back(v == 0 ? 0 : v + c * n);
        for (auto [a, b] : local) cuts.push_back({a + c * n, b + c * n});
    }
    const auto size = static_cast<size_t>(out.MaxAtmNum);
    // The copies all lie at the origin, so this model suits only work that goes by bonds and not
    // by distances.
    out.AtomX.assign(size, 0);
    out.AtomY.assign(size, 0);
    out.AtomZ.assign(size, 0);
    return true;
}

}  // namespace vexel::bench
