#pragma once
// "UTChem Input" (TForm54) without its widgets: the UTChem input of the current molecule, the
// script "Vexel.sh" in the scratch folder that runs it, and its start through "/bin/bash".
#include <functional>
#include <string>
#include <vector>

#include "model/Molecule.h"
#include "model/SessionState.h"
#include "platform/ControlModel.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "platform/StringList.h"
#include "results/UTChemGeometry.h"
#include "settings/Settings.h"

namespace vexel {

// What the input takes from the window's boxes, as typed.
struct UTChemInputOptions {
    std::string Method = "scf", Basis = "6-31g", Purpose = "ene";
    std::string Title;
    std::string Scratch;  // the job path without its extension
    std::string Charge = "0", Mult = "1", GaussianType = "Spherical", Sym = "C1", Nproc = "1", Units = "ang";
    std::string ScfMaxloop = "30", Int2 = "direct", Guess = "hcore", ScfType = "rhf", DftType = "hnone";
    std::string ScfCnvden = "4", ScfCnvene = "8", GeoptThresh = "4";
    bool ScfDiffock = false;
    std::vector<std::string> Additional;
};

// The input lines. The coordinates are the UTChem output's own when the model was read from
// one and they cover every atom, else the model's; "Du" atoms get no geometry line.
TStringList UTChemInputLines(const UTChemInputOptions& options, const Molecule& mol, const SessionState& session,
                             const UTChemGeometry& utchem);
// The script: the scratch folder made, then BOOT (the user's own command, as configured) on the
// job with its output also written to the job path + "out". Every path is one quoted word.
std::string UTChemScript(const std::string& boot, const std::string& scratch, const std::string& jobPath);

// The job path of a chosen file in Unix form: "\" turned into "/" and a drive prefix dropped.
std::string UTChemJobPath(const std::string& chosen);

// The 223 basis set names of the "Basis Set" box, and the other boxes' items.
const std::vector<std::string>& UTChemBasisSets();
const std::vector<std::string>& UTChemMethods();

struct UTChemInputEnv {
    const Molecule& mol;
    const Settings& settings;  // SCRATCH, NPROC, BOOT
    SessionState& session;     // DialogDirChanged, FromUTChemOutput
    const UTChemGeometry& utchem;
    Log& log;
    Prompts& prompts;
    std::function<void()> CheckInteratomicDistance = {};
    std::function<void()> Released = {};  // the menu item "UTChem" enabled again
    std::string Shell = "/bin/bash";
};

class UTChemInputForm {
public:
    // TMainForm.UTChem1Click: TITLE, SCRATCH and nproc preset.
    explicit UTChemInputForm(UTChemInputEnv env);
    UTChemInputForm(const UTChemInputForm&) = delete;
    UTChemInputForm& operator=(const UTChemInputForm&) = delete;

    bool Button2Click();  // "Save As UTChem Input"; true when input and script were written
    bool Button1Click();  // "Execute the Job"; true when the script was started
    void Button3Click();  // "Close"
    void FormClose();

    UTChemInputOptions Options() const;

    UTChemInputEnv env;
    ControlModel Controls;
    std::string UTChemJOB;  // the job path of the last save
    bool Closed = false;
    static constexpr const char* kCaption = "UTChem Input";
};

}  // namespace vexel
