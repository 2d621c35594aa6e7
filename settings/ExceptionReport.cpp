/*
 * Logs an exception's message before deciding on the box, so the text is recorded even while the
 * box waits.
 */
#include "settings/ExceptionReport.h"

#include "platform/Log.h"
#include "platform/Prompts.h"

namespace vexel {

// Other spellings, such as "On", count as off.
bool ShowsExceptionMessages(const Settings& s) { return s.ExceptionMessage == "ON" || s.ExceptionMessage == "on"; }

bool ReportException(const std::string& message, const Settings& s, Log& log, Prompts& prompts) {
    log.Add("### " + message);
    if (!ShowsExceptionMessages(s)) return false;
    prompts.Message(message);
    return true;
}

}  // namespace vexel
