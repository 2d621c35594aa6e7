#pragma once
// The "Gaussian Input" window (TForm36) without its widgets: Link 0, route and title sections,
// charge and multiplicity, the stored blocks of synchronous-transit jobs, the job file writers
// and the remote-server group, whose sending buttons stay disabled (there is no transport to a
// server). The batch job script window (TForm125) is a memo of this window's. The run of a job
// is in GaussianJobRun.h.
#include <functional>
#include <memory>
#include <string>

#include "jobs/GaussianJobFile.h"
#include "jobs/GaussianJobState.h"
#include "jobs/GaussianRouteEditors.h"
#include "model/Molecule.h"
#include "model/SessionState.h"
#include "platform/ControlModel.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "settings/MenuState.h"
#include "settings/Settings.h"

namespace vexel {

// Everything the window reads or sets besides its own controls.
struct GaussianInputEnv {
    const Molecule& mol;
    Settings& settings;          // CurrDirGaussian, the last folder of the Gaussian dialogs
    SessionState& session;       // DialogDirChanged, the exact coordinate sets
    MenuState& menu;             // Gaussian1, locked while the window is open
    GaussianJobState& gauss;
    const RemoteServerSettings& remote;
    Log& log;
    Prompts& prompts;
    std::string ProgramDir;      // ends with "/"
    std::function<int()> SesVertexCount = {};        // points of the last molecular surface
    std::function<void()> CheckInteratomicDistance = {};
    // "NBO / PAA": true when the probe-atom window opened; filled by the window (a test may leave
    // it empty: nothing opens).
    std::function<bool()> OpenProbeAtomWindow = {};
    // The environment variable of that name ("" when unset).
    std::function<std::string(const std::string&)> Environment = {};
    std::string Shell = "/bin/bash";  // what runs "Vexel.sh"
};

class GaussianInputForm {
public:
    // TMainForm.Gaussian1Click: the controls filled from the settings, the model and the stored
    // state; GaussianInputOpen set and "Gaussian" locked.
    explicit GaussianInputForm(GaussianInputEnv env);
    GaussianInputForm(const GaussianInputForm&) = delete;
    GaussianInputForm& operator=(const GaussianInputForm&) = delete;
    ~GaussianInputForm();

    // The job file through the save dialog. True only when this call wrote it (a cancelled
    // dialog or "No" to the overwrite question writes nothing); ExecuteOK as the Part has it.
    bool SaveAsGJF();
    // The remote form (".com", LF); no menu or button reaches it while there is no transport.
    bool SaveAsCOM();
    void Button20Click();  // "Reactant"
    void Button21Click();  // "Product"
    void Button22Click();  // "Initial_TS"
    void Button23Click();  // "Reset All"
    void Button13Click();  // "NBO / PAA"
    RoutePresetsForm& Button24Click();     // "Custom Route": a new presets window
    MultiStepEditorForm& Button25Click();  // "Additional Keywords": a new editor
    // The batch job script into the program folder under its loaded name.
    bool SaveAsJCF();
    // Closing: "Gaussian" enabled, the multi-step text dropped, GaussianInputOpen cleared.
    void FormClose();

    bool MultiStepEditorOpen() const { return Form59 && !Controls.Enabled("Button25"); }
    GaussianJobFileOptions JobFileOptions() const;

    GaussianInputEnv env;
    ControlModel Controls;  // TForm36
    ControlModel Form125;   // "Batch Job Script for Gaussian": Memo1, Button2
    bool BatchScriptLoaded = false;
    bool ExecuteOK = false;
    bool Closed = false;
    std::unique_ptr<RoutePresetsForm> Form58;
    std::unique_ptr<MultiStepEditorForm> Form59;

    static constexpr const char* kCaption = "Gaussian Input";

private:
    // The dialog and the overwrite question; the chosen path, or "" when nothing is to be written.
    std::string AskJobFileName(bool comOnly);
    void WriteJobFile(const std::string& path, const GaussianJobFileOptions& options, bool lf, bool extraLine);
};

// The items of the charge and multiplicity boxes.
std::vector<std::string> GaussianChargeItems();
std::vector<std::string> GaussianMultiplicityItems();

}  // namespace vexel
