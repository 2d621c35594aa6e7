/*
 * Saves the current fragment definition to a file and reads one back into the window's lists.
 * Saving asks for a name, then about overwriting, and only then builds and writes the text.
 * Loading checks the file, lets ApplyFragmentDefinition work its contents into the lists, and ends
 * either in a full reset for an invalid file or with Button5 turned on.
 */
#include "elg/ElgDefinitionFile.h"

#include <filesystem>
#include <string>
#include <vector>

#include "elg/ElgFragmentationEngine.h"
#include "fmo/FragmentFileCommands.h"
#include "model/OpenDialogFilter.h"
#include "platform/StringList.h"

namespace vexel {

// Both dialogs, the text builder and the reader get this one value, so a change here reaches
// saving and loading alike.
const DefinitionFlavour kElgDefinition{.Header = "ELG fragment definition file created by ",
                                       .AllSections = false,
                                       .SaveTitle = "Save As ELG Fractioning Point Definition File",
                                       .LoadTitle = "Load ELG Fractioning Point Definition File",
                                       .SaveFilter = 14,
                                       .OpenFilter = kOpenFilterFragmentDefinition};

namespace {

// The error code form of is_regular_file does not throw: a path that cannot be examined counts as
// missing, and so does a folder.
bool Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

void Redraw(ElgWindow& w) {
    if (w.env.Paint) w.env.Paint();
}

}  // namespace

void ElgSaveDefFile(ElgWindow& w) {
    const FileDialogResult r = w.env.prompts.SaveFile(DefinitionSaveDialog(kElgDefinition, w.env.frag.mol.CurrentFileName));
    if (!r.Accepted || r.FileName.empty()) return;
    // Building the text reports bad bond lines and saves the list: only after a Yes.
    if (!MayOverwrite(w.env.prompts, r.FileName)) return;
    WriteLogged(w.env.log, r.FileName,
                FragmentDefinitionText(w.fmo(), w.Lists.Work.NonBondedFPList, w.env.log, nullptr, kElgDefinition));
}

DefinitionLoadResult ElgLoadDefFile(ElgWindow& w) {
    const FileDialogResult r = w.env.prompts.OpenFile(DefinitionOpenDialog(kElgDefinition, w.env.frag.mol.CurrentFileName));
    // Cancelling gets the same message as a missing file, and neither changes the window.
    if (!r.Accepted || !Exists(r.FileName)) {
        w.env.prompts.Message("Warning: Specify Fragment Definition File.");
        return {};
    }
    TStringList text;
    text.LoadFromFile(r.FileName);
    FmoFragmentation f = w.env.frag;
    DefinitionLoadResult res;
    if (text.Empty()) {
        // An empty file has no first line to tell a foreign file by: it is a damaged definition.
        res.Status = DefinitionRead::Invalid;
    } else {
        // The window reports unsupported BDAs whatever the panel's HOP choice.
        res = ApplyFragmentDefinition(f, w.Lists.Work, text.Lines(), true, w.env.log, w.env.menu.Verbose1.Checked,
                                      kElgDefinition);
    }
    if (res.Status == DefinitionRead::Invalid) {
        w.env.prompts.Message("Warning : Invalid format was found. Please check the loaded file.");
        // The reset also drops cuts made before the load, since ElgInitStep clears Paired1,
        // Paired2 and preFMO_Charge.
        ElgInitStep(w);
        return res;
    }
    w.Controls.SetEnabled("Button5", true);
    Redraw(w);
    return res;
}

}  // namespace vexel
