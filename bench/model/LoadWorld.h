#pragma once
// All the state a whole load works on, for the benchmarks of the structure road: a user who
// answers nothing and a view that draws nothing.
#include <string>

#include "model/ModelContext.h"
#include "platform/Prompts.h"

namespace vexel::bench {

class SilentPrompts : public Prompts {
public:
    void Message(const std::string&) override {}
    bool YesNo(const std::string&) override { return true; }
    FileDialogResult OpenFile(const FileDialogOptions&) override { return {}; }
    FileDialogResult SaveFile(const FileDialogOptions&) override { return {}; }
    std::string SelectFolder(const std::string&, const std::string&) override { return {}; }
};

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
