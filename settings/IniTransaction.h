#pragma once
// A group of INI writes that reaches the file as a whole or not at all. The writes run on a
// copy of the file beside it; the copy replaces the file in one step when every write has
// succeeded. A failure leaves the file as it was and is logged with "### ".
#include <functional>
#include <string>
#include <string_view>

namespace vexel {

class Log;
class TIniFile;

// Runs writes against a staged copy of target's file, then puts the result in place. Returns
// false (and logs "### " + what + " failed: " + the reason) when a write or the final
// replacement fails; the file then keeps its old content.
bool WriteIniAtomically(TIniFile& target, std::string_view what, const std::function<void(TIniFile&)>& writes,
                        Log& log);

// Writes one string value unless it holds a line break, which would plant keys or sections
// of its own; such a value is skipped with a "### " line naming the key. True when written.
bool WriteIniStringChecked(TIniFile& ini, std::string_view section, std::string_view key, std::string_view value,
                           Log& log);

}  // namespace vexel
