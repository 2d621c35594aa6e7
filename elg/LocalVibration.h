#pragma once
// "Visualize Local Normal Mode of Vibration" (TForm180): an ELG local vibration output loaded
// through the GAMESS loader, its normal-mode blocks turned into the normal-mode data that the
// "Nornal Mode Vib. Viewer" shows.
#include <functional>
#include <string>
#include <vector>

#include "platform/ControlModel.h"
#include "platform/TextLines.h"
#include "results/ResultsContext.h"
#include "results/VibrationData.h"

namespace vexel {

struct LocalModes {
    std::vector<int> BlockLines;  // 0-based line of each block's "FREQUENCY:" line, in file order
    int Modes = 0;                // the modes read
};

// The mode blocks of the lines for n atoms: a block starts at a "FREQUENCY:" line whose next
// line holds "SYMMETRY:". Its modes are the numbers of the frequency line (at most five; an "I"
// after a number marks it imaginary and is dropped), taken in file order up to 3n modes; atom a's
// X, Y and Z components lie on lines L + 3a + 5 .. 7, each marked "X", "Y", "Z" before column 21,
// in twelve-column fields from column 21. On success vib holds 3n modes of n atoms (unread ones
// zero), NormalModeAtomValues n zeros, the intensities only when they have one entry a mode,
// and true is returned. A block of another layout, or one that runs past the end of the lines,
// gives false with problem and leaves vib as it was; a field that is no number throws
// EConvertError, vib again as it was.
bool ReadLocalModes(const TextLines& lines, int n, VibrationData& vib, LocalModes& found, std::string& problem);

struct LocalVibrationEnv {
    std::function<ResultsContext()> Context;
    // The main window's GAMESS reader on CurrentFileName; empty: LoadGAMESS itself.
    std::function<void()> LoadGAMESS = {};
};

class LocalVibrationForm {
public:
    // FormCreate; the caller has disabled VisualizeLocalVib1.
    explicit LocalVibrationForm(LocalVibrationEnv env);
    LocalVibrationForm(const LocalVibrationForm&) = delete;
    LocalVibrationForm& operator=(const LocalVibrationForm&) = delete;

    // Releases the window: the menu item is enabled again. Runs once.
    void FormClose();

    LocalVibrationEnv env;
    ControlModel Controls;  // Edit1, Button1
    std::string ELG_LVib;
    bool Closed = false;

private:
    void Button1Click();
};

}  // namespace vexel
