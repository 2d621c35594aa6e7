#pragma once
// The state a step of the structure road works on, handed over as one bundle of references so
// that a test builds exactly the state it needs.
#include "model/Molecule.h"
#include "model/SessionState.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "settings/MenuState.h"
#include "settings/Settings.h"

namespace vexel {

struct ModelContext {
    Molecule& mol;
    const Settings& settings;
    MenuState& menu;
    SessionState& session;
    Log& log;
    Prompts& prompts;
    ViewHooks& view;

    void Paint() const {
        if (view.FormPaint) view.FormPaint();
    }
};

}  // namespace vexel
