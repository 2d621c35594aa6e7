#pragma once
// What the modeless setting dialogs ask of the main window. Every hook may be empty (tests).
#include <functional>
#include <string>

namespace vexel {

struct PropertiesDialogHooks {
    std::function<void()> FormPaint;                              // redraw the view
    std::function<void()> MenuChanged;                            // show the menu items' new state
    std::function<void(const std::string&)> ExceptionHandler;     // the application's handler
};

}  // namespace vexel
