#pragma once
// A protein of 100,000 atoms for the job benchmarks: 1tii tiled 17 times (the most that five-digit
// PDB serials hold) and its first atoms again, moved aside, up to 100,000.
#include "bench/support/SilentPrompts.h"
#include "bench/support/TiledProtein.h"
#include "model/PdbLoader.h"

namespace vexel::bench {

struct World {
    Molecule mol;
    Settings settings;
    MenuState menu;
    SessionState session;
    Log log;
    SilentPrompts prompts;
    ViewHooks view;
};

inline World& Loaded() {
    static World w;
    static const bool once = [] {
        constexpr int kAtoms = 100000;
        w.mol.CurrentFileName = WriteTiledProtein(17);
        ModelContext ctx{w.mol, w.settings, w.menu, w.session, w.log, w.prompts, w.view};
        LoadPDB(ctx);
        Molecule& m = w.mol;
        const int loaded = m.MaxAtmNum;
        for (int i = loaded; i < kAtoms && loaded > 0; ++i) {
            const size_t k = static_cast<size_t>(i - loaded);
            m.AtomSymbol.push_back(m.AtomSymbol[k]);
            m.AtomX.push_back(m.AtomX[k] + 500);
            m.AtomY.push_back(m.AtomY[k]);
            m.AtomZ.push_back(m.AtomZ[k]);
        }
        if (loaded > 0) m.MaxAtmNum = kAtoms;
        return true;
    }();
    (void)once;
    return w;
}

}  // namespace vexel::bench
