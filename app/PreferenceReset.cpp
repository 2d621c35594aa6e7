/*
 * Loads the default settings first, because the atom radii and the view's zoom are then taken from
 * them.
 */
#include "app/PreferenceReset.h"

#include "app/AtomBondProperties.h"
#include "app/Startup.h"
#include "settings/PreferencesLoader.h"

namespace vexel {

void LoadDefaultPreferences1Click(Workspace& ws) {
    LoadDefaultPreferences(ws.settings, ws.menu, *ws.ini.SettingsIni, ws.ProgramDir, *ws.prompts);
    ApplyAtomRadii(ws);
    TakeLoadedZoom(ws);
}

}  // namespace vexel
