#pragma once
// The input preview window (TForm57) without its widgets: the input the writer would write,
// shown for editing, and the base name of the job files. Apply makes the edited text the input
// of every later run and Save As, until a new preview, a load or a new options window.
#include <string>
#include <vector>

#include "jobs/GamessOptions.h"

namespace vexel {

class GamessPreviewForm {
public:
    explicit GamessPreviewForm(GamessOptions& owner) : owner_(owner) {}

    // "Preview / Edit Input" of the options window: the writer in preview mode, the memo filled
    // with its text and the base name, Apply disabled; "Preview / Edit Input" and "Execute
    // Calculation" disabled while the window is open. False (no window) when the writer refused.
    bool Open();

    void Memo1Change();  // the user edited the text: Apply enabled, Execute disabled
    void Edit1Change();  // the base name changed: Apply enabled
    // Apply: the memo's lines become the preview text and the base name the job's; a base name
    // that scripts cannot carry is refused with a message. Returns whether it was applied.
    bool Button1Click();
    // Close, or the window closed by any means: the two buttons of the options window back.
    void FormClose();

    std::vector<std::string> Memo1;
    std::string Edit1 = "Edit1";
    bool Button1Enabled = false;  // Apply

    static constexpr const char* kCaption = "Preview / Edit GAMESS Input";

private:
    GamessOptions& owner_;
    bool executeEnabled_ = false;  // "Execute Calculation" as it was when the window opened
};

}  // namespace vexel
