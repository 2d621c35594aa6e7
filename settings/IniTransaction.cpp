/*
 * Runs a group of INI writes on a scratch file named after the target plus ".saving", then puts
 * the resulting bytes in the target's place with WriteFileAtomically. Exceptions derived from
 * std::exception, including those thrown by the callback, become a log line and a false result.
 */
#include "settings/IniTransaction.h"

#include <exception>

#include "platform/Exceptions.h"
#include "platform/FileIO.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace vexel {

bool WriteIniAtomically(TIniFile& target, std::string_view what, const std::function<void(TIniFile&)>& writes,
                        Log& log) {
    const std::string& path = target.FileName();
    const std::string staged = path + ".saving";
    try {
        std::string error;
        const bool existed = FileExists(path);
        const std::string original = existed ? ReadFileBytes(path) : std::string();
        // A scratch file left by an interrupted run must go first: with no target to copy over it,
        // its old keys would end up in the new file.
        DeleteFile(staged);
        if (existed && !WriteFileAtomically(staged, original, &error))
            throw EIniFileException("Unable to write to " + staged + ": " + error);
        {
            // The inner block ends the life of copy before the scratch file is read back.
            TIniFile copy(staged);
            writes(copy);
        }
        if (!FileExists(staged)) {
            // Nothing was written (every value refused): an absent file stays absent.
            if (!existed) return true;
        }
        // If the scratch file is gone although the target existed, the original bytes are written
        // back.
        const std::string result = FileExists(staged) ? ReadFileBytes(staged) : original;
        if (!WriteFileAtomically(path, result, &error))
            throw EIniFileException("Unable to write to " + path + ": " + error);
        DeleteFile(staged);
        return true;
    } catch (const std::exception& e) {
        DeleteFile(staged);
        log.Add("### " + std::string(what) + " failed: " + e.what());
        return false;
    }
}

bool WriteIniStringChecked(TIniFile& ini, std::string_view section, std::string_view key, std::string_view value,
                           Log& log) {
    if (value.find_first_of("\r\n") != std::string_view::npos) {
        log.Add("### [" + std::string(section) + "] " + std::string(key) +
                " was not written: its value holds a line break.");
        return false;
    }
    // A write that throws passes through here and makes an enclosing WriteIniAtomically drop the
    // whole group, whereas a refused value only returns false and lets the other writes go on.
    ini.WriteString(section, key, value);
    return true;
}

}  // namespace vexel
