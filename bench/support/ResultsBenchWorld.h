#pragma once
// The state a reader's menu road needs, for benchmarks that load a generated file through it:
// every open dialog answers with the benchmark's file.
#include <string>

#include "bench/support/SilentPrompts.h"
#include "model/ModelContext.h"
#include "results/ResultsContext.h"

namespace vexel::bench {

class PickingPrompts : public SilentPrompts {
public:
    std::string file;
    FileDialogResult OpenFile(const FileDialogOptions&) override { return {true, file}; }
};

struct ResultsWorld {
    Molecule mol;
    Settings settings;
    MenuState menu;
    SessionState session;
    Log log;
    PickingPrompts prompts;
    ViewHooks view;
    ResultsState results;
    ResultsContext Rc() { return ResultsContext{ModelContext{mol, settings, menu, session, log, prompts, view}, results}; }
};

}  // namespace vexel::bench
