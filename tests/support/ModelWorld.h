#pragma once
// All the state one step of the structure road works on, owned by the test, with a scripted
// user and a view that counts its redraws.
#include "model/ModelContext.h"
#include "platform/Prompts.h"

namespace vexel::test {

struct ModelWorld {
    Molecule mol;
    Settings settings;
    MenuState menu;
    SessionState session;
    Log log;
    ScriptedPrompts prompts;
    ViewHooks view;
    int paints = 0;

    ModelWorld() {
        view.FormPaint = [this] { ++paints; };
    }
    ModelWorld(const ModelWorld&) = delete;
    ModelWorld& operator=(const ModelWorld&) = delete;

    ModelContext Context() { return ModelContext{mol, settings, menu, session, log, prompts, view}; }
};

}  // namespace vexel::test
