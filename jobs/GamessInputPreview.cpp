/*
 * Lets the user edit the input text that the writer built: opening copies it from the session into
 * the memo, a change arms Apply, and applying copies text and base name back, while the Execute
 * state saved at opening is restored on apply and on close.
 */
#include "jobs/GamessInputPreview.h"

#include "jobs/GamessInputWriter.h"
#include "jobs/GamessOptionRules.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"

namespace vexel {

bool GamessPreviewForm::Open() {
    ControlModel& m = owner_.Controls;
    if (!MakeGamessInput(owner_, true)) return false;
    Edit1 = m.Text("Edit7");
    Memo1 = owner_.env.session.GamessInputPreview.Lines();
    Button1Enabled = false;
    // Read before the next line disables the button, or the saved state would be false every time.
    executeEnabled_ = m.Enabled("Button1");
    m.SetEnabled({"Button6", "Button1"}, false);
    return true;
}

void GamessPreviewForm::Memo1Change() {
    Button1Enabled = true;
    owner_.Controls.SetEnabled("Button1", false);
}

void GamessPreviewForm::Edit1Change() { Button1Enabled = true; }

bool GamessPreviewForm::Button1Click() {
    const std::string name = Edit1;
    if (!name.empty() && !IsSafeBaseName(name)) {
        owner_.env.prompts.Message("\"" + name + "\" cannot be a base file name.\r\n" + kBaseNameRule);
        return false;
    }
    ControlModel& m = owner_.Controls;
    m.SetEnabled("Button1", executeEnabled_);
    m.SetText("Edit7", name);
    owner_.AcceptedBaseName = name;
    TStringList& preview = owner_.env.session.GamessInputPreview;
    preview.Clear();
    // An emptied memo leaves the list empty, so the next run builds from the options again.
    for (const std::string& line : Memo1) preview.Add(line);
    owner_.env.session.GamessBaseFileName = name;
    Button1Enabled = false;
    return true;
}

void GamessPreviewForm::FormClose() {
    owner_.Controls.SetEnabled("Button6", true);
    owner_.Controls.SetEnabled("Button1", executeEnabled_);
}

}  // namespace vexel
