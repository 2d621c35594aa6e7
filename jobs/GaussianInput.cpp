#include "jobs/GaussianInput.h"

#include "jobs/CalculationLaunchers.h"
#include "jobs/CompanionControls.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/ShellQuote.h"

namespace vexel {

namespace {

// Whatever the dialog did, it may have changed the working folder.
struct DialogDirMark {
    SessionState& session;
    ~DialogDirMark() { session.DialogDirChanged = true; }
};

std::vector<std::string> Lines(const TStringList& list) { return list.Lines(); }

TStringList MemoLines(const ControlModel& m, const char* name) {
    TStringList list;
    for (const std::string& line : m[name].Items) list.Add(line);
    return list;
}

}  // namespace

std::vector<std::string> GaussianChargeItems() { return controls::Numbers(-12, 12); }
std::vector<std::string> GaussianMultiplicityItems() { return controls::Numbers(1, 11); }

GaussianInputForm::GaussianInputForm(GaussianInputEnv e) : env(std::move(e)) {
    using namespace controls;
    GaussianLaunchState st;
    st.ProgramDir = env.ProgramDir;
    st.BatchJobScript = env.remote.BatchJobScript;
    st.SshServer = env.remote.SshServer;
    st.SshUserName = env.remote.SshUserName;
    st.GaussCharge1 = env.gauss.GaussCharge1;
    st.GaussMult1 = env.gauss.GaussMult1;
    st.HasReactantGeometry = !env.gauss.ReactantGeometry.Empty();
    st.HasProductGeometry = !env.gauss.ProductGeometry.Empty();
    st.HasInitialTSGeometry = !env.gauss.InitialTSGeometry.Empty();
    st.ChargeItems = GaussianChargeItems();
    st.MultiplicityItems = GaussianMultiplicityItems();
    const GaussianInputPresets p = Gaussian1Presets(env.mol, env.settings, st);

    Controls.Add("Memo1", Memo(Lines(p.Memo1)));
    Controls.Add("Memo2", Memo(Lines(p.Memo2)));
    Controls.Add("Memo3", Memo(Lines(p.Memo3)));
    Controls.Add("ComboBox1", List(st.ChargeItems, p.ComboBox1.Text));
    Controls.Add("ComboBox2", List(st.MultiplicityItems, p.ComboBox2.Text));
    Controls.Add("CheckBox1", Box("Connectivity"));
    Controls.Add("Button1", Button("Save as Gaussian Job File ( *.gjf / *.com)", p.Button1Enabled));
    Controls.Add("Button3", Button("Save as *.gjf and Execute the Job", p.Button3Enabled));
    Controls.Add("Button20", Button("Reactant", p.GeometryButtonsEnabled));
    Controls.Add("Button21", Button("Product", p.GeometryButtonsEnabled));
    Controls.Add("Button22", Button("Initial_TS", p.GeometryButtonsEnabled));
    Controls.Add("Button23", Button("Reset All", p.GeometryButtonsEnabled));
    Controls.Add("Label28", Label(p.Label28));
    Controls.Add("Label29", Label(p.Label29));
    Controls.Add("Label30", Label(p.Label30));
    Controls.Add("Button24", Button("Custom Route"));
    Controls.Add("Button25", Button("Additional Keywords"));
    Controls.Add("Button13", Button("NBO / PAA"));
    Controls.Add("Button2", Button("Close"));
    // The remote group: shown, but nothing is ever sent.
    Controls.Add("Label14", Label(p.Label14.empty() ? "----------" : p.Label14));
    Controls.Add("Label15", Label(p.Label15.empty() ? "----------" : p.Label15));
    Controls.Add("Label10", Label(p.BatchScriptLoaded ? p.Label10 : "----------"));
    Controls.Add("Memo4", Memo({"--- SSH Terminal ---"}));
    Controls.Add("Button4", Button("Connect to SSH server", p.Button4Enabled));
    Controls.Add("Edit1", Edit(""));
    Controls.Add("Button15", Button("Send", false));
    Controls.Add("Button5", Button("Save as Gaussian Input and Send It", false));
    Controls.Add("Button6", Button("Edit and Send Batch Job Script"));
    Controls.OnChange("ComboBox1", [this] { env.gauss.GaussCharge1 = Controls.Text("ComboBox1"); });
    Controls.OnChange("ComboBox2", [this] { env.gauss.GaussMult1 = Controls.Text("ComboBox2"); });
    Controls.OnClick("Button1", [this] { SaveAsGJF(); });
    Controls.OnClick("Button20", [this] { Button20Click(); });
    Controls.OnClick("Button21", [this] { Button21Click(); });
    Controls.OnClick("Button22", [this] { Button22Click(); });
    Controls.OnClick("Button23", [this] { Button23Click(); });
    Controls.OnClick("Button13", [this] { Button13Click(); });
    Controls.OnClick("Button2", [this] { FormClose(); });

    BatchScriptLoaded = p.BatchScriptLoaded;
    Form125.Add("Memo1", Memo(Lines(p.Form125Memo1)));
    Form125.Add("Button2", Button("Send the Script to Remote Server", false));
    Form125.OnClick("Button2", [this] {
        Form125.SetEnabled("Button2", false);
        SaveAsJCF();
        Form125.SetEnabled("Button2", true);
    });

    env.gauss.GaussianInputOpen = true;
    env.menu.Gaussian1.Enabled = false;
}

GaussianInputForm::~GaussianInputForm() = default;

GaussianJobFileOptions GaussianInputForm::JobFileOptions() const {
    GaussianJobFileOptions o;
    o.Link0 = MemoLines(Controls, "Memo1");
    o.Route = MemoLines(Controls, "Memo2");
    o.Title = MemoLines(Controls, "Memo3");
    o.Charge = Controls.Text("ComboBox1");
    o.Multiplicity = Controls.Text("ComboBox2");
    o.Connectivity = Controls.Checked("CheckBox1");
    return o;
}

std::string GaussianInputForm::AskJobFileName(bool comOnly) {
    const Settings& s = env.settings;
    const bool com = comOnly || s.Linux || s.WineskinApp;
    FileDialogOptions d;
    d.InitialDir = s.CurrDirGaussian;
    d.FileName = LauncherBaseName(env.mol.CurrentFileName);
    // A name typed without extension gets the chosen type's, so Gaussian finds the job.
    d.Filter = com ? "Gaussian job file ( *.com )|*.com" : "Gaussian job file ( *.gjf )|*.gjf";
    d.Title = com ? "Save As Gaussian job file (*.com)" : "Save As Gaussian job file (*.gjf)";
    d.DefaultExt = com ? "com" : "gjf";
    // Gaussian reads either: "plain.gjf" typed under the ".com" type stays "plain.gjf".
    d.KnownExts = {"gjf", "com"};
    const FileDialogResult r = env.prompts.SaveFile(d);
    ExecuteOK = r.Accepted;
    if (!r.Accepted || r.FileName.empty()) return "";
    if (FileExists(r.FileName) && !env.prompts.YesNo(ExtractFileName(r.FileName) + " already exists. Overwrite?"))
        return "";
    return r.FileName;
}

void GaussianInputForm::WriteJobFile(const std::string& path, const GaussianJobFileOptions& options, bool lf,
                                     bool extraLine) {
    GaussianJobState& g = env.gauss;
    env.settings.CurrDirGaussian = ExtractFileDir(path);
    g.GaussianJobFileName = path;
    g.GaussianOutFileName = ChangeFileExt(path, ".out");
    GaussianJobFile file = BuildGaussianJobFile(env.mol, env.session, g, options);
    for (const std::string& warning : file.Warnings) env.prompts.Message(warning);
    if (extraLine) file.Lines.Add("");
    // A file that cannot be written throws: the multi-step text is kept then.
    file.Lines.SaveToFile(path, lf ? LineBreak::LF : LineBreak::CRLF);
    g.AdditionalKeywords.Clear();
}

bool GaussianInputForm::SaveAsGJF() {
    const DialogDirMark mark{env.session};
    const std::string path = AskJobFileName(false);
    if (path.empty()) return false;
    // Linux Gaussian reads the job file with LF line ends.
    WriteJobFile(path, JobFileOptions(), env.settings.Linux, false);
    return true;
}

bool GaussianInputForm::SaveAsCOM() {
    // The folder of the remote files lies in the program folder, never beside Gaussian.
    ForceDirectories(env.ProgramDir + "Vexel");
    const DialogDirMark mark{env.session};
    const std::string path = AskJobFileName(true);
    if (path.empty()) return false;
    if (env.CheckInteratomicDistance) env.CheckInteratomicDistance();
    GaussianJobFileOptions o = JobFileOptions();
    o.Remote = true;
    o.Connectivity = false;
    WriteJobFile(path, o, true, true);
    return true;
}

void GaussianInputForm::Button20Click() {
    env.gauss.ReactantGeometry = GaussianMoleculeBlock(env.mol, env.session, MemoLines(Controls, "Memo3"),
                                                       Controls.Text("ComboBox1"), Controls.Text("ComboBox2"));
    Controls.SetText("Label28", "OK");
}

void GaussianInputForm::Button21Click() {
    env.gauss.ProductGeometry =
        GaussianMoleculeBlock(env.mol, env.session, TStringList{"*** " + BlankControlCharacters(env.mol.CaptionFileName) + " ***"},
                              Controls.Text("ComboBox1"), Controls.Text("ComboBox2"));
    Controls.SetText("Label29", "OK");
}

void GaussianInputForm::Button22Click() {
    env.gauss.InitialTSGeometry =
        GaussianMoleculeBlock(env.mol, env.session, TStringList{"*** " + BlankControlCharacters(env.mol.CaptionFileName) + " ***"},
                              Controls.Text("ComboBox1"), Controls.Text("ComboBox2"));
    Controls.SetText("Label30", "OK");
}

void GaussianInputForm::Button23Click() {
    env.gauss.ReactantGeometry.Clear();
    env.gauss.ProductGeometry.Clear();
    env.gauss.InitialTSGeometry.Clear();
    for (const char* label : {"Label28", "Label29", "Label30"}) Controls.SetText(label, "-----");
}

void GaussianInputForm::Button13Click() {
    if (!env.SesVertexCount || env.SesVertexCount() <= 0) {
        env.prompts.Message(
            "Please be sure to calculate Solvent Excluded Surface by MSMS, \r\n"
            "before performing NBO/PAA (Probe Atom Analysis)");
        return;
    }
    // The Gaussian Input window fills the hook when it opens.
    if (env.OpenProbeAtomWindow && env.OpenProbeAtomWindow()) Controls.SetEnabled("Button13", false);
}

RoutePresetsForm& GaussianInputForm::Button24Click() {
    Form58 = std::make_unique<RoutePresetsForm>(*this, env.settings);
    Controls.SetEnabled("Button24", false);
    return *Form58;
}

MultiStepEditorForm& GaussianInputForm::Button25Click() {
    Form59 = std::make_unique<MultiStepEditorForm>(*this);
    Controls.SetEnabled("Button25", false);
    return *Form59;
}

bool GaussianInputForm::SaveAsJCF() {
    // Only a script that was loaded goes back, into the program folder it came from.
    const std::string name = Controls.Text("Label10");
    if (!BatchScriptLoaded || !IsSafeBaseName(name)) {
        env.prompts.Message("No batch job script was loaded: nothing is written.");
        return false;
    }
    const std::string path = env.ProgramDir + name;
    std::string bytes;
    for (const std::string& line : Form125["Memo1"].Items) bytes += line + "\n";
    std::string error;
    if (!WriteFileAtomically(path, bytes, &error)) {
        env.prompts.Message("The batch job script " + path + " cannot be written." +
                            (error.empty() ? "" : "\r\n" + error));
        return false;
    }
    return true;
}

void GaussianInputForm::FormClose() {
    if (Closed) return;
    Closed = true;
    env.menu.Gaussian1.Enabled = true;
    env.gauss.AdditionalKeywords.Clear();
    env.gauss.GaussianInputOpen = false;
}

}  // namespace vexel
