#pragma once
// "Gaussian Utilities" (TForm37) without its widgets: cubegen, formchk and freqchk on checkpoint
// files. Every field is checked before a script exists; "CubeGen.sh", "FormChk.sh" and
// "FreqChk.sh" in the Gaussian folder run the program with each value one quoted word and are
// started on their own. With the Linux mode off the ".bat" forms are written for a Windows
// machine and not run.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/SessionState.h"
#include "platform/ControlModel.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "settings/Settings.h"

namespace vexel {

struct GaussianUtilitiesEnv {
    Settings& settings;     // GaussianBase, CurrDirGaussianScr (the last folder of these dialogs)
    SessionState& session;  // DialogDirChanged
    Log& log;
    Prompts& prompts;
    std::function<void()> Released = {};  // the menu item "Gaussian Utilities" enabled again
    std::string Shell = "/bin/bash";
};

// The words of each command line after the program, as the scripts quote them.
struct CubeGenRequest {
    std::string Memory, Kind, Type, Orbital, Points, CubeBase, FormattedCheckFile;
    bool Sequential = false;
    int From = 1, To = 1;
};
// One line of words per cube, the program first.
std::vector<std::vector<std::string>> CubeGenCommands(const std::string& program, const CubeGenRequest& r);
// freqchk's answers: Hyperchem files, temperature, pressure, scale, default isotopes.
std::vector<std::string> FreqChkAnswers(bool hyperchem, const std::string& temperature, const std::string& pressure,
                                        const std::string& scale, bool defaultIsotopes);

// The "Molecular orbital" box: a listed name, n or n-m.
bool IsCubeGenOrbital(const std::string& text);

class GaussianUtilitiesForm {
public:
    explicit GaussianUtilitiesForm(GaussianUtilitiesEnv env);
    GaussianUtilitiesForm(const GaussianUtilitiesForm&) = delete;
    GaussianUtilitiesForm& operator=(const GaussianUtilitiesForm&) = delete;

    void Button3Click();  // "Load Checkpoint"
    void Button4Click();  // "Load Formatted Checkpoint"
    void ComboBox1Change();
    void CheckBox6Click();
    void RadioGroup1Click();
    void Edit3Change();
    void Edit4Change();
    void Button1Click();  // "Execute"
    bool ExecCubeGen();
    bool ExecFormChk();
    bool ExecFreqChek();
    void FormClose();

    GaussianUtilitiesEnv env;
    ControlModel Controls;
    std::string CheckFile, FormattedCheckFile;
    bool Closed = false;
    static constexpr const char* kCaption = "Gaussian Utilities";

private:
    std::string ChooseFile(const char* title, int filterIndex);
    // The program of the Gaussian folder ("cubegen", else "cubegen.exe"); "" with the message.
    std::string Program(const std::string& name);
    bool FolderWritable();
    // "Scratch" made when missing, the earlier work files removed, and the checkpoint copied to
    // the first of them; false (message shown) when any step fails.
    bool CopyCheckpoint(const std::string& scratch, const std::vector<std::string>& earlier);
    bool WriteAndStart(const std::string& script, const std::string& bytes, const std::string& started);
    // A formchk run's target becomes the formatted checkpoint file once that run has written it.
    void TakeFinishedFormChk();
    std::string pendingTarget_;
    std::optional<int64_t> pendingSince_;  // the target's time before the run; empty: it did not exist
};

}  // namespace vexel
