/*
 * Decides by extension whether a file given outside a load dialog is opened. UnknownKindLine is
 * the shared test: an empty result means the file may be opened, and text is the warning to log
 * instead. Both entry points ask it before they call the opener, so a refused file never reaches
 * the model. The menu paths in the warning are built from the main menu table.
 */
#include "app/OpenGivenFile.h"

#include <array>
#include <string_view>

#include "app/MainMenuTable.h"
#include "model/OpenByKind.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

struct KindReaders {
    std::string_view Ext;  // lower case, with its dot
    // Unused slots stay null and mark the end of the list. The ".pun" row fills all six, so
    // another item there needs a larger array.
    std::array<const char*, 6> Items;
};

// The menu items that read a kind of file. A known kind spelt in another case (".Pdb") is here
// too, since the open-by-kind table takes only its own spellings.
const KindReaders kReaders[] = {
    {".pdb", {"New1"}},
    {".ent", {"New1"}},
    {".out", {"LoadNewGamessOutput", "LoadNewGaussian"}},
    {".log", {"LoadNewGamessOutput", "LoadNewGaussian"}},
    {".mol", {"LoadNewMDLMOLFilemol1"}},
    {".mol2", {"LoadNewTriposMol2Filemol21"}},
    {".cc1", {"LoadNewCartesianCoordinateFilecc1cc21"}},
    {".cc2", {"LoadNewCartesianCoordinateFilecc1cc21"}},
    {".xyz", {"LoadNewFreeFormattedXYZFilexyz1", "LoadNewTinkerXYZ"}},
    {".cif", {"LoadNewCIFFilecif1"}},
    {".vcc", {"LoadNewVCC1"}},
    {".inp", {"LoadNewGAMESSInput1"}},
    {".pun",
     {"LoadNewGAMESSPunch", "LoadNewGAMESSPunchpunforMolecularOrbitals1", "LoadNewGAMESSPunchpunforElDensElPot1",
      "LoadNewGAMESSPunchpunforCubeMO", "GetHESSgroupfromGAMESSPunchpun1",
      "GetVECgroupMolecularOrbitalfromGAMESSPunchpun1"}},
    {".dat",
     {"LoadNewGAMESSPunch", "LoadNewGAMESSPunchpunforMolecularOrbitals1", "LoadNewGAMESSPunchpunforElDensElPot1",
      "GetHESSgroupfromGAMESSPunchpun1", "GetVECgroupMolecularOrbitalfromGAMESSPunchpun1"}},
    {".irc", {"LoadNewGAMESSIRCdatairc1"}},
    {".trj", {"LoadNewGAMESSIRCdatairc1"}},
    {".vert", {"LoadMSMSvert1"}},
};

// "File > Load New GAMESS > Input ( *.inp ) for Cartesian Coordinates".
std::string MenuPath(const char* name) {
    // Climbs from the item to the top of its menu, putting each caption in front of the path so
    // far. It ends at an item whose parent name is empty or at a name the table lacks; an unknown
    // first name gives "".
    std::string path;
    for (const MainMenuItem* item = FindMainMenuItem(name); item; item = FindMainMenuItem(item->Parent)) {
        const std::string caption = Trim(item->Caption);
        path = path.empty() ? caption : caption + " > " + path;
        if (!*item->Parent) break;
    }
    return path;
}

}  // namespace

std::string UnknownKindLine(const std::string& path) {
    const std::string ext = ExtractFileExt(path);
    if (KindOfExtension(ext) != FileKind::Unknown) return {};
    const std::string head = "Warning: " + path + " is not opened: ";
    // The rows are in lower case, so ".Pdb", which KindOfExtension has just refused, still finds
    // the ".pdb" row.
    const std::string lower = LowerCase(ext);
    for (const KindReaders& k : kReaders) {
        if (k.Ext != lower) continue;
        std::string items;
        for (const char* name : k.Items) {
            if (!name) break;
            items += (items.empty() ? "" : "; ") + MenuPath(name);
        }
        return head + "files of its kind are read by " + items;
    }
    const std::string what = ext.empty() ? "files without an extension" : "\"" + ext + "\" files";
    return head + "no reader takes " + what +
           " (a file given this way opens by its extension: .pdb .ent .out .log .mol .mol2 .cc1 .cc2 .xyz "
           ".cif .vcc, or their capitals)";
}

void OpenDroppedFiles(ModelContext& ctx, const std::vector<std::string>& files) {
    if (files.empty()) return;
    // The first file alone decides; when its kind is known, the whole list is passed on.
    const std::string line = UnknownKindLine(files.front());
    if (line.empty()) {
        WMDropFiles(ctx, files);
        return;
    }
    ctx.log.Add(std::string(85, '-'));
    ctx.log.Add(files.front());
    ctx.log.Add(line);
}

std::string OpenCommandLineFile(ModelContext& ctx, const std::string& parameter) {
    const std::string line = UnknownKindLine(parameter);
    if (line.empty()) {
        CommandLineWakeUp(ctx, parameter);
        return {};
    }
    ctx.log.Add(line);
    return line;
}

}  // namespace vexel
