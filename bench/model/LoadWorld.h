#pragma once
// All the state a whole load works on, for the benchmarks of the structure road: a user who
// answers nothing and a view that draws nothing.
#include <string>

#include "bench/support/SilentPrompts.h"
#include "model/ModelContext.h"

namespace vexel::bench {

struct LoadWorld {
    Molecule mol;
    Settings settings;
    MenuState menu;
    SessionState session;
    Log log;
    SilentPrompts prompts;
    ViewHooks view;

    ModelContext Context() { return ModelContext{mol, settings, menu, session, log, prompts, view}; }
};

}  // namespace vexel::bench
