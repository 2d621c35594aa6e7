#include "settings/MolekelLocation.h"

#include "settings/ProgramPaths.h"

namespace vexel {

const char* const kMolekelMissing = "Molekel executable does not exist in the specified absolute path.";

bool ApplyMolekelLocation(std::string& edit1, Settings& s, TIniFile& ini, Prompts& prompts, const FileProbe& probe) {
    edit1 = StripEnclosingQuotes(edit1);
    // A Unix path is split at its last "/", a Windows path by the Windows rules.
    s.MolekelBase = My_ExtractFileDir(edit1);
    s.MolekelExeName = My_ExtractFileName(edit1);
    if (!probe.FileExists(ProgramPath(s.MolekelBase, s.MolekelExeName))) {
        prompts.Message(kMolekelMissing);
        return false;
    }
    ini.WriteString("Miscellaneous", "MolekelBase", s.MolekelBase);
    ini.WriteString("Miscellaneous", "MolekelExeName", s.MolekelExeName);
    WritePositionsAndLabelColor(s, ini);
    return true;
}

}  // namespace vexel
