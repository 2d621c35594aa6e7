#pragma once
// What the MOPAC, UTChem and Gaussian utility windows need of the main window: a step run with the
// menu mirrors and the exception handler, and the note that the window has closed.
#include <functional>

namespace vexel {

struct JobWindowContext {
    std::function<void(const std::function<void()>&)> RunStep;
    std::function<void()> Closed;
};

}  // namespace vexel
