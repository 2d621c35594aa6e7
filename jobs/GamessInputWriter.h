#pragma once
// The GAMESS (US) or Firefly input of one job, from the options window's controls, the model
// and the settings. The text is built as lines, group after group (the group families are in
// GamessInputControl.h, GamessInputBasis.h, GamessInputMcscf.h and GamessInputData.h), and
// written whole at the end through a temporary file, so a failure never leaves half an input.
//
// Three callers: Execute Calculation (the input in the program's folder), Preview / Edit Input
// (the same, with the text kept for the preview window) and Save As Gamess Input (a file the
// user names, with the differences of that command).
#include <string>
#include <vector>

#include "jobs/GamessOptions.h"

namespace vexel {

enum class GamessWriteMode { Run, Preview, SaveAs };

// The option values the writer takes from the controls at its start; every line is built from
// these.
struct GamessInputValues {
    std::string icharg, mult, scftyp, runtyp, maxit, timlim, memory, opttol, nstep, method, hess, gbasis, dftb,
        dfttyp, ngauss, exetyp, damp, shift, rstrct, dirscf, local, guess, irest, GamessNconv, mesh, GamessMorb,
        pace, saddle, forwrd, npoint, stride, ndfunc, nffunc, npfunc, GamessGroup, GamessNaxis, homominus, lumoplus,
        GamessSolvent;
    bool NoSymFlag = false;
    std::string diffsp = ".FALSE.", diffs = ".FALSE.", ieden = "0", iepot = "0";
    // Read where their lines are built.
    bool Nprt = false;          // CheckBox5, NPRT=-2
    bool Ifreez = false;        // CheckBox6
    bool Icorbs = false;        // CheckBox8
    bool Tddft = false;         // CheckBox9
    bool Mplevl2 = false;       // CheckBox10
    bool Simomm = false;        // CheckBox11
    bool SolventEnabled = true; // ComboBox32 enabled
    std::string Ifolow;         // Edit6
    std::string TddftNstate;    // Edit8
    std::string TddftMult;      // Edit9
    std::string Mp2Method;      // ComboBox33
    int DftbIndex = 0;          // ComboBox35: 0 none, 1 to 4 the parameter sets, -1 a typed text
    std::string DftbText;
    std::vector<std::string> IfreezMemo;  // Memo1, the frozen atoms as typed

    bool Firefly = false;  // the dialect
};

GamessInputValues TakeGamessInputValues(const ControlModel& controls, bool firefly);
// The option variables that are settings (the keys of [GamessOptions] and the basis details)
// take the values, as the window showed them when the input was written.
void StoreGamessOptionValues(const GamessInputValues& v, Settings& settings);

// What the groups are built from besides the option values.
struct GamessInputSources {
    const Molecule& mol;
    const Settings& settings;
    const SessionState& session;
    GamessJobState& jobs;          // the MCSCF values, the Z-matrix, VecNorb; DFTBpath is set
    const TStringList& WholeAtoms; // the expanded molecule, for the HOMO of a group other than C1
    const TStringList& IfreezList; // the frozen atoms (or internal coordinates)
    GamessWriteMode Mode = GamessWriteMode::Run;
    Log& log;
    Prompts& prompts;
};

// The lines of the text, without the blank line a GAMESS (US) file ends with. Missing $HESS or
// $VEC data and unknown elements are reported on the way. The values must have passed
// CheckGamessInputValues.
TStringList BuildGamessInput(const GamessInputValues& v, GamessInputSources& src);

// The values the writer converts or relies on, checked before anything is written or any flag
// changes: the IFREEZ entries (atom serials from 1 to MaxAtmNum, or internal coordinates from 1
// to NZVAR), HOMO - and LUMO + of an orbital run, the state weights of an MCSCF or MRMP2 job and
// the QM atoms of a SIMOMM job. Returns "" or the message naming what is wrong.
std::string CheckGamessInputValues(const GamessInputValues& v, const GamessInputSources& src);

// The frozen-atom list of the IFREEZ memo: every line that is not blank, trimmed, in order.
TStringList IfreezListFromMemo(const std::vector<std::string>& memo);

// The run-type flags for a RUNTYP.
void SetRunTypeFlags(const std::string& runtyp, GamessJobState& jobs);
// The RUNTYP a text asks for: the value after the last "RUNTYP=" (any letter case) before its
// $DATA group, or GAMESS's own default "ENERGY".
std::string RunTypeOfText(const TStringList& lines);

// Line ends of a Firefly input written for a run: LF under Wineskin, or in the Linux mode with
// a Firefly that is not the Windows build; CR LF otherwise.
LineBreak FireflyRunLineBreak(const Settings& settings, bool fireflyWindowsExe);
// The bytes of the file: every line with its line end; a GAMESS (US) file gets its last line of
// 14 blanks.
std::string GamessInputBytes(const TStringList& lines, bool firefly, LineBreak fireflyBreak);

// The file Execute Calculation and Preview write: "INPUT" in the Firefly folder, "Vexel.inp" in
// the GAMESS (US) folder.
std::string GamessInputTarget(const Settings& settings, bool firefly);
// "" when the program folder the input and scripts go into (GamessBase for Firefly,
// WinGamessBase for GAMESS (US)) exists; else the message naming the setting to fix. The
// input writer refuses with it, and so should every step that writes into that folder.
std::string GamessFolderProblem(const Settings& settings, bool firefly);

// The header line: "!*** Firefly INPUT generated by ", "!*** GAMESS (US) INPUT generated by "
// or, saved under a chosen name, "!*** GAMESS(US) INPUT generated by ", then the program
// version and " ***".
std::string GamessHeaderLine(bool firefly, GamessWriteMode mode);

// The input writer of Execute Calculation (preview false) and Preview / Edit Input (preview
// true), over the open options window: the distance check, the option values, the run-type
// flags, the text (or the applied preview text), the file. Returns false when a value was
// refused (with its message, nothing changed) or the file could not be written (with its
// message; the option values and flags are set).
bool MakeGamessInput(GamessOptions& f, bool preview = false);

}  // namespace vexel
