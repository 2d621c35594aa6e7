/*
 * Writes the options window's input to a file the user picks. SaveChosen takes a snapshot of the
 * controls, checks it, asks for the name, stores the options in the settings, session and job
 * state, and then writes either the applied preview text or freshly built lines. Each refusal or
 * cancel returns before any option is stored, so the order of these steps matters.
 */
#include "jobs/GamessInputSave.h"

#include "jobs/GamessInputWriter.h"
#include "model/LoadServices.h"
#include "model/SaveDialogFilter.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

bool SaveChosen(GamessOptions& f) {
    GamessOptionsEnv& env = f.env;
    SessionState& session = env.session;
    const GamessInputValues v = TakeGamessInputValues(f.Controls, env.jobs.FireflyMode);
    // The frozen atoms are those of the memo, when IFREEZ is ticked and the memo has lines.
    TStringList frozen = session.IfreezList;
    // A ticked box with an empty memo keeps the session's list; a memo of blank lines alone counts
    // as filled and gives an empty list.
    const bool refill = v.Ifreez && !v.IfreezMemo.empty();
    if (refill) frozen = IfreezListFromMemo(v.IfreezMemo);
    const bool applied = !session.GamessInputPreview.Empty();
    GamessInputSources src{env.mol, env.settings, session, env.jobs, f.WholeAtoms, frozen, GamessWriteMode::SaveAs,
                           env.log, env.prompts};
    // What cannot be written is refused before the user is asked for a file.
    if (!applied) {
        // Applied text skips this check because its lines no longer come from these values.
        const std::string problem = CheckGamessInputValues(v, src);
        if (!problem.empty()) {
            env.prompts.Message(problem);
            return false;
        }
    }

    FileDialogOptions o;
    o.FileName = f.Controls.Text("Edit7");
    o.Filter = kSaveDialog1Filter;
    o.FilterIndex = 3;
    // A name typed without an extension becomes a ".inp" file, as GAMESS inputs are named.
    o.DefaultExt = "inp";
    o.Title = "Save As GAMESS input file";
    o.InitialDir = env.settings.CurrDirGamess;
    const FileDialogResult r = env.prompts.SaveFile(o);
    if (!r.Accepted || r.FileName.empty()) return false;
    const std::string name = r.FileName;
    if (FileExists(name) && !env.prompts.YesNo(ExtractFileName(name) + " already exists. Overwrite?")) return false;
    // Remembered once the name is settled, so even after a failed write the next dialog starts in
    // this folder.
    env.settings.CurrDirGamess = ExtractFileDir(name);
    CheckInteratomicDistance(env.mol, env.settings, session, env.log);

    StoreGamessOptionValues(v, env.settings);
    session.GamessGroup = v.GamessGroup;
    session.GamessNaxis = v.GamessNaxis;
    env.jobs.GamessSolvent = v.GamessSolvent;
    env.jobs.GamessNconv = v.GamessNconv;
    env.jobs.GamessMorb = v.GamessMorb;
    env.NoSymFlag = v.NoSymFlag;
    if (refill) session.IfreezList = frozen;

    TStringList lines;
    if (applied) {
        lines = session.GamessInputPreview;
        env.log.Add("*** The input is the text applied in \"Preview / Edit GAMESS Input\" (a new model or a "
                    "new options window returns to the options). ***");
    } else {
        lines = BuildGamessInput(v, src);
    }
    std::string error;
    // CRLF counts for a Firefly input only; GamessInputBytes ends GAMESS (US) lines with LF
    // whatever is passed.
    if (!WriteFileAtomically(name, GamessInputBytes(lines, v.Firefly, LineBreak::CRLF), &error)) {
        env.prompts.Message("The GAMESS input cannot be written: " + name + (error.empty() ? "" : "\r\n" + error));
        return false;
    }
    env.log.Add("GAMESS input saved: " + name);
    return true;
}

}  // namespace

bool SaveAsGamessInput(GamessOptions& f) {
    const bool saved = SaveChosen(f);
    // Set on every outcome, a refused value or a cancelled dialog included.
    f.env.session.DialogDirChanged = true;
    return saved;
}

void Button8Click(GamessOptions& f) {
    // With a name but no atoms the click does nothing, without a message.
    const bool named = !Trim(f.Controls.Text("Edit7")).empty();
    if (f.env.mol.MaxAtmNum > 0 && named) SaveAsGamessInput(f);
    else if (!named) f.env.prompts.Message("Please specify the base file name.");
}

}  // namespace vexel
