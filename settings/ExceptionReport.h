#pragma once
// The rule of the application's exception handler.
#include <string>

#include "settings/Settings.h"

namespace vexel {

class Log;
class Prompts;

// Whether the handler shows an exception's message: ExceptionMessage is exactly "ON" or "on".
bool ShowsExceptionMessages(const Settings& s);

// ExceptionHandler: the message always goes to the Worksheet as "### " + message, so an error
// is never lost without a trace; the box is shown only when ShowsExceptionMessages. Returns
// whether the box was shown.
bool ReportException(const std::string& message, const Settings& s, Log& log, Prompts& prompts);

}  // namespace vexel
