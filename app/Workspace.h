#pragma once
// Everything the program holds about the one structure the user works on, and the settings it
// works with. The main window creates one Workspace; windows reach it through the main window,
// core steps get the parts they need.
#include <memory>

#include "model/ModelContext.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Prompts.h"

namespace vexel {

struct Workspace {
    Molecule mol;
    Settings settings;
    MenuState menu;
    SessionState session;
    Log log;
    ViewHooks view;
    // The window layer puts its real dialogs here; tests put a ScriptedPrompts.
    Prompts* prompts = nullptr;

    // ---- Added by the main window (keep additions inside this block) ----

    // ---- Added by the 3-D view (keep additions inside this block) ----

    ModelContext Context() { return ModelContext{mol, settings, menu, session, log, *prompts, view}; }
};

}  // namespace vexel
