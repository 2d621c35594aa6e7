#include "jobs/GaussianUtilities.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

#include "jobs/CompanionControls.h"
#include "jobs/JobRunner.h"
#include "model/OpenDialogFilter.h"
#include "platform/Paths.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"
#include "settings/ProgramPaths.h"

namespace vexel {

namespace {

const std::vector<std::string>& Kinds() {
    static const std::vector<std::string> k = {"MO",        "Spin",         "Density",        "Alpha",
                                               "Beta",      "Potential",    "Gradient",       "Laplacian",
                                               "NormGradient", "CurrentDensity", "ShieldingDensity"};
    return k;
}
const std::vector<std::string>& Types() {
    static const std::vector<std::string> t = {"SCF", "MP2", "CI", "QCI"};
    return t;
}
const std::vector<std::string>& OrbitalNames() {
    static const std::vector<std::string> o = {"Homo", "Lumo", "All", "OccA", "OccB", "Valence", "Virtuals"};
    return o;
}

bool Listed(const std::vector<std::string>& items, const std::string& text) {
    return std::find(items.begin(), items.end(), text) != items.end();
}

bool Digits(const std::string& s) {
    return !s.empty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool WholeNumber(const std::string& s, int& v) {
    int32_t x = 0;
    if (!TryStrToInt(Trim(s), x)) return false;
    v = x;
    return true;
}

bool Number(const std::string& s) {
    double v = 0;
    return TryStrToFloat(Trim(s), v) && std::isfinite(v);
}

// The file's time of last change; empty when it does not exist.
std::optional<int64_t> ChangeTime(const std::string& path) {
    std::error_code ec;
    const auto t = std::filesystem::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return static_cast<int64_t>(t.time_since_epoch().count());
}

std::string Words(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& w : words) line += (line.empty() ? "" : " ") + ShellQuote(w);
    return line;
}

std::string BatchQuoted(const std::string& v) { return "\"" + v + "\""; }

bool BatchValuesSafe(Prompts& prompts, std::initializer_list<std::string> values) {
    for (const std::string& v : values)
        if (!IsBatchSafe(v)) {
            prompts.Message("\"" + v + "\" holds a character a batch file cannot carry (\" or %): nothing is written.");
            return false;
        }
    return true;
}

std::string PathLine(const std::string& base) { return "export PATH=" + ShellQuote(base) + ":\"$PATH\"\n"; }

}  // namespace

bool IsCubeGenOrbital(const std::string& text) {
    if (Listed(OrbitalNames(), text)) return true;
    const size_t dash = text.find('-');
    if (dash == std::string::npos) return Digits(text);
    return Digits(text.substr(0, dash)) && Digits(text.substr(dash + 1));
}

std::vector<std::vector<std::string>> CubeGenCommands(const std::string& program, const CubeGenRequest& r) {
    std::vector<std::vector<std::string>> lines;
    const std::string folder = ExtractFileDir(r.FormattedCheckFile);
    if (r.Sequential) {
        const std::string base = ChangeFileExt(r.CubeBase, "");
        for (int n = std::min(r.From, r.To); n <= std::max(r.From, r.To); ++n)
            lines.push_back({program, r.Memory, "MO=" + IntToStr(n), r.FormattedCheckFile,
                             folder + "/" + base + "_" + IntToStr(n) + ".cube", r.Points, "h"});
        return lines;
    }
    const std::string kind = r.Kind == "MO" ? "MO=" + r.Orbital : r.Kind + "=" + r.Type;
    // The cube name as typed: "mol.cube" gives "mol.cube.cube".
    lines.push_back({program, r.Memory, kind, r.FormattedCheckFile, folder + "/" + r.CubeBase + ".cube", r.Points, "h"});
    return lines;
}

std::vector<std::string> FreqChkAnswers(bool hyperchem, const std::string& temperature, const std::string& pressure,
                                        const std::string& scale, bool defaultIsotopes) {
    return {hyperchem ? "y" : "n", temperature, pressure, scale, defaultIsotopes ? "y" : "n"};
}

GaussianUtilitiesForm::GaussianUtilitiesForm(GaussianUtilitiesEnv e) : env(e) {
    using namespace controls;
    Controls.Add("Button3", Button("Load Checkpoint"));
    Controls.Add("Edit3", Edit(""));
    Controls.Add("Button4", Button("Load Formatted Checkpoint"));
    Controls.Add("Edit4", Edit(""));
    Controls.Add("Edit1", Edit("0"));
    Controls.Add("ComboBox4", List(Types(), "SCF", false));
    Controls.Add("ComboBox1", List(Kinds(), "MO"));
    Controls.Add("ComboBox5", List(OrbitalNames(), "Homo"));
    Controls.Add("ComboBox2", List({"X", "Y", "Z"}, "X", false));
    Controls.Add("ComboBox3", List({"X", "Y", "Z"}, "X", false));
    Controls.Add("Edit2", Edit("1", false));
    Controls.Add("Edit6", Edit("-2"));
    Controls.Add("CheckBox6", Box("Generate Sequential Cube MOs"));
    Controls.Add("ComboBox6", List(Numbers(1, 300), "1", false));
    Controls.Add("ComboBox7", List(Numbers(1, 300), "1", false));
    Controls.Add("Edit5", Edit(""));
    Controls.Add("Edit7", Edit("298.15"));
    Controls.Add("Edit8", Edit("1"));
    Controls.Add("Edit9", Edit("0"));
    Controls.Add("CheckBox4", Box("Write Hyperchem files"));
    Controls.Add("CheckBox5", Box("Use default-isotopes", true));
    Controls.Add("RadioGroup1", RadioGroup({"CubeGen", "FormChk", "FreqChk"}, -1));
    Controls.Add("Button1", Button("Execute", false));
    Controls.OnClick("Button3", [this] { Button3Click(); });
    Controls.OnClick("Button4", [this] { Button4Click(); });
    Controls.OnChange("ComboBox1", [this] { ComboBox1Change(); });
    Controls.OnClick("CheckBox6", [this] { CheckBox6Click(); });
    Controls.OnClick("RadioGroup1", [this] { RadioGroup1Click(); });
    Controls.OnChange("Edit3", [this] { Edit3Change(); });
    Controls.OnChange("Edit4", [this] { Edit4Change(); });
    Controls.OnClick("Button1", [this] { Button1Click(); });
}

// Both dialogs start in the last folder of these dialogs when it exists; "" after a cancel.
std::string GaussianUtilitiesForm::ChooseFile(const char* title, int filterIndex) {
    const Settings& s = env.settings;
    FileDialogOptions d;
    d.Title = title;
    d.Filter = kOpenDialog1Filter;
    d.FilterIndex = filterIndex;
    d.InitialDir = DirectoryExists(s.CurrDirGaussianScr) ? s.CurrDirGaussianScr : s.GaussianBase;
    const FileDialogResult r = env.prompts.OpenFile(d);
    return r.Accepted ? r.FileName : "";
}

void GaussianUtilitiesForm::Button3Click() {
    Settings& s = env.settings;
    CheckFile = ChooseFile("Load Gaussian check file", kOpenFilterGaussianCheck);
    // An extension in capitals stores the path but leaves the boxes.
    if (ExtractFileExt(CheckFile) == ".chk") {
        const std::string name = ExtractFileName(CheckFile);
        Controls.SetText("Edit3", name);
        Controls.SetText("Edit4", ChangeFileExt(name, ".fch"));
        Controls.SetText("Edit5", "");
        Controls.SetItemIndex("RadioGroup1", 1);
        s.CurrDirGaussianScr = ExtractFileDir(CheckFile);
    }
    if (!CheckFile.empty()) Controls.SetEnabled("Button1", true);
    env.session.DialogDirChanged = true;
}

void GaussianUtilitiesForm::Button4Click() {
    Settings& s = env.settings;
    FormattedCheckFile =
        ChooseFile("Load Gaussian formatted check file", kOpenFilterFormattedCheck);
    pendingTarget_.clear();
    const std::string ext = ExtractFileExt(FormattedCheckFile);
    if (ext == ".fch" || ext == ".fchk") {
        const std::string name = ExtractFileName(FormattedCheckFile);
        Controls.SetText("Edit3", "");
        Controls.SetText("Edit4", name);
        Controls.SetText("Edit5", ChangeFileExt(name, ""));
        Controls.SetItemIndex("RadioGroup1", 0);
        s.CurrDirGaussianScr = ExtractFileDir(FormattedCheckFile);
    }
    if (!FormattedCheckFile.empty()) Controls.SetEnabled("Button1", true);
    env.session.DialogDirChanged = true;
}

void GaussianUtilitiesForm::ComboBox1Change() {
    const std::string kind = Controls.Text("ComboBox1");
    const bool mo = kind == "MO";
    Controls.SetChecked("CheckBox6", false);
    Controls.SetEnabled({"ComboBox5", "CheckBox6"}, mo);
    Controls.SetEnabled({"ComboBox6", "ComboBox7"}, false);
    Controls.SetEnabled("ComboBox4", !mo);
    Controls.SetEnabled("ComboBox2", kind == "CurrentDensity" || kind == "ShieldingDensity");
    Controls.SetEnabled({"ComboBox3", "Edit2"}, kind == "ShieldingDensity");
}

void GaussianUtilitiesForm::CheckBox6Click() {
    Controls.SetEnabled({"ComboBox6", "ComboBox7"}, Controls.Checked("CheckBox6"));
}

void GaussianUtilitiesForm::RadioGroup1Click() {
    const int i = Controls.ItemIndex("RadioGroup1");
    if (i == 0)
        Controls.SetEnabled("Button1", !Controls.Text("Edit4").empty());
    else if (i == 1 || i == 2)
        Controls.SetEnabled("Button1", !Controls.Text("Edit3").empty());
    else
        Controls.SetEnabled("Button1", false);
}

void GaussianUtilitiesForm::Edit3Change() {
    const int i = Controls.ItemIndex("RadioGroup1");
    Controls.SetEnabled("Button1", (i == 1 || i == 2) && !Controls.Text("Edit3").empty());
}

void GaussianUtilitiesForm::Edit4Change() {
    Controls.SetEnabled("Button1", Controls.ItemIndex("RadioGroup1") == 0 && !Controls.Text("Edit4").empty());
}

void GaussianUtilitiesForm::Button1Click() {
    switch (Controls.ItemIndex("RadioGroup1")) {
        case 0:
            if (Controls.Text("Edit5").empty()) {
                env.prompts.Message("Specify base file name of cube MO.");
                return;
            }
            ExecCubeGen();
            return;
        case 1:
            ExecFormChk();
            return;
        case 2:
            ExecFreqChek();
            return;
        default:
            return;
    }
}

std::string GaussianUtilitiesForm::Program(const std::string& name) {
    const std::string& base = env.settings.GaussianBase;
    for (const std::string& file : {name, name + ".exe"})
        if (FileExists(ProgramPath(base, file))) return ProgramPath(base, file);
    env.prompts.Message(ProgramPath(base, env.settings.Linux ? name : name + ".exe") + " does NOT exist.");
    return "";
}

bool GaussianUtilitiesForm::FolderWritable() {
    const std::string& base = env.settings.GaussianBase;
    if (WorkFolderWritable(base)) return true;
    env.prompts.Message("The Gaussian folder " + base + " cannot be written: nothing is written.");
    return false;
}

bool GaussianUtilitiesForm::WriteAndStart(const std::string& name, const std::string& bytes,
                                          const std::string& started) {
    const std::string& base = env.settings.GaussianBase;
    const std::string script = ProgramPath(base, name);
    std::string error;
    if (!WriteJobScript(script, bytes, env.settings.Linux, &error)) {
        env.prompts.Message(script + " cannot be written." + (error.empty() ? "" : "\r\n" + error));
        return false;
    }
    if (!env.settings.Linux) {
        env.prompts.Message("Linux-WINE Mode is off: \"" + name + "\" is written for a Windows machine in " + base +
                            " and is not run here.");
        return false;
    }
    if (!StartJob(ShellScriptRun(env.Shell, script, base), env.log)) return false;
    env.log.Add(started);
    return true;
}

bool GaussianUtilitiesForm::CopyCheckpoint(const std::string& scratch, const std::vector<std::string>& earlier) {
    if (!ForceDirectories(scratch) || !RemoveEarlierOutputs(env.log, earlier)) {
        env.prompts.Message("The work folder " + scratch + " cannot be prepared: nothing is run.");
        return false;
    }
    const std::string& copy = earlier.front();
    std::error_code ec;
    std::filesystem::copy_file(CheckFile, copy, std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec) return true;
    env.prompts.Message(CheckFile + " cannot be copied to " + copy + ": " + ec.message());
    return false;
}

void GaussianUtilitiesForm::TakeFinishedFormChk() {
    if (pendingTarget_.empty()) return;
    const std::optional<int64_t> now = ChangeTime(pendingTarget_);
    if (!now || now == pendingSince_) return;
    FormattedCheckFile = pendingTarget_;
    pendingTarget_.clear();
}

bool GaussianUtilitiesForm::ExecCubeGen() {
    const Settings& s = env.settings;
    TakeFinishedFormChk();
    const std::string program = Program("cubegen");
    if (program.empty()) return false;
    if (FormattedCheckFile.empty()) {
        env.prompts.Message("Load formatted checkpoint file, before execution of CubeGen.");
        return false;
    }
    CubeGenRequest r;
    r.Memory = Trim(Controls.Text("Edit1"));
    r.Kind = Controls.Text("ComboBox1");
    r.Type = Controls.Text("ComboBox4");
    r.Orbital = Trim(Controls.Text("ComboBox5"));
    r.Points = Trim(Controls.Text("Edit6"));
    r.CubeBase = Controls.Text("Edit5");
    r.FormattedCheckFile = FormattedCheckFile;
    r.Sequential = Controls.Checked("CheckBox6");
    int v = 0;
    std::string wrong;
    if (!WholeNumber(r.Memory, v) || v < 0)
        wrong = "The memory \"" + r.Memory + "\" is not a whole number.";
    else if (!r.Sequential && !Listed(Kinds(), r.Kind))
        wrong = "The kind \"" + r.Kind + "\" is none of the list.";
    else if (!r.Sequential && r.Kind != "MO" && !Listed(Types(), r.Type))
        wrong = "The type \"" + r.Type + "\" is none of the list.";
    else if (!r.Sequential && r.Kind == "MO" && !IsCubeGenOrbital(r.Orbital))
        wrong = "The molecular orbital \"" + r.Orbital + "\" is none of the listed names, n or n-m.";
    else if (!WholeNumber(r.Points, v))
        wrong = "The number of points per side \"" + r.Points + "\" is not an integer.";
    else if (!IsSafeBaseName(r.CubeBase))
        wrong = "\"" + r.CubeBase + "\" cannot be the base file name of a cube: use letters, digits and \"._-+\", not "
                "starting with a dot or a \"-\".";
    else if (r.Sequential && (!WholeNumber(Controls.Text("ComboBox6"), r.From) ||
                              !WholeNumber(Controls.Text("ComboBox7"), r.To)))
        wrong = "\"from\" and \"to\" must be integers.";
    if (!wrong.empty()) {
        env.prompts.Message(wrong + " Nothing is written.");
        return false;
    }
    if (!FolderWritable()) return false;
    const std::vector<std::vector<std::string>> lines = CubeGenCommands(program, r);
    std::string bytes;
    if (s.Linux) {
        bytes = PathLine(s.GaussianBase);
        for (const auto& words : lines) bytes += Words(words) + "\n";
    } else {
        if (!BatchValuesSafe(env.prompts, {s.GaussianBase, FormattedCheckFile})) return false;
        bytes = "set path=" + BatchQuoted(s.GaussianBase) + "\r\n";
        for (const auto& w : lines)
            bytes += "cubegen.exe " + w[1] + " " + w[2] + " " + BatchQuoted(w[3]) + " " + BatchQuoted(w[4]) + " " +
                     w[5] + " " + w[6] + "\r\n";
        bytes += "pause\r\n";
    }
    return WriteAndStart(s.Linux ? "CubeGen.sh" : "CubeGen.bat", bytes, "*** CubeGen has started ***");
}

bool GaussianUtilitiesForm::ExecFormChk() {
    const Settings& s = env.settings;
    const std::string program = Program("formchk");
    if (program.empty()) return false;
    if (CheckFile.empty()) {
        env.prompts.Message("Load checkpoint file, before execution of FormChk.");
        return false;
    }
    const std::string typed = Controls.Text("Edit4");
    if (!typed.empty() && !IsSafeBaseName(typed)) {
        env.prompts.Message("\"" + typed + "\" cannot be the name of a formatted checkpoint file: use letters, digits "
                            "and \"._-+\", not starting with a dot or a \"-\". Nothing is written.");
        return false;
    }
    if (!FolderWritable()) return false;
    const std::string folder = ExtractFileDir(CheckFile);
    const std::string target = folder + "/" + (typed.empty() ? std::string("test.fch") : typed);
    const std::string scratch = ProgramPath(s.GaussianBase, "Scratch");
    const std::string chk = scratch + "/Vexel.chk", fch = scratch + "/Vexel.fch";
    if (!s.Linux) {
        if (!BatchValuesSafe(env.prompts, {s.GaussianBase, CheckFile})) return false;
        const std::string wchk = s.GaussianBase + "\\Scratch\\Vexel.chk", wfch = s.GaussianBase + "\\Scratch\\Vexel.fch";
        const std::string bytes = "copy " + BatchQuoted(CheckFile) + " " + BatchQuoted(wchk) + "\r\nset path=" +
                                  BatchQuoted(s.GaussianBase) + "\r\nformchk.exe " + BatchQuoted(wchk) + " " +
                                  BatchQuoted(wfch) + "\r\nif not errorlevel 1 copy " + BatchQuoted(wfch) + " " +
                                  BatchQuoted(target) + "\r\npause\r\n";
        return WriteAndStart("FormChk.bat", bytes, "*** FormChk has started ***");
    }
    // The work copies of an earlier run never pass for this one's.
    if (!CopyCheckpoint(scratch, {chk, fch})) return false;
    // The result reaches the target only when formchk ended well and wrote it.
    const std::string bytes = PathLine(s.GaussianBase) + Words({program, chk, fch}) + " && [ -f " + ShellQuote(fch) +
                              " ] && cp " + ShellQuote(fch) + " " + ShellQuote(target) + "\n";
    pendingSince_ = ChangeTime(target);
    if (!WriteAndStart("FormChk.sh", bytes, "*** FormChk has started ***")) return false;
    pendingTarget_ = target;
    return true;
}

bool GaussianUtilitiesForm::ExecFreqChek() {
    const Settings& s = env.settings;
    const std::string program = Program("freqchk");
    if (program.empty()) return false;
    if (CheckFile.empty()) {
        env.prompts.Message("Load checkpoint file, before execution of FreqChek.");
        return false;
    }
    const std::string t = Trim(Controls.Text("Edit7")), p = Trim(Controls.Text("Edit8")),
                      f = Trim(Controls.Text("Edit9"));
    for (const auto& [value, name] : {std::pair{t, "temperature"}, {p, "pressure"}, {f, "scale factor"}})
        if (!Number(value)) {
            env.prompts.Message(std::string("The ") + name + " \"" + value + "\" is not a number. Nothing is written.");
            return false;
        }
    if (!FolderWritable()) return false;
    const std::vector<std::string> answers =
        FreqChkAnswers(Controls.Checked("CheckBox4"), t, p, f, Controls.Checked("CheckBox5"));
    const std::string report = ExtractFileDir(CheckFile) + "/" + ChangeFileExt(ExtractFileName(CheckFile), ".freq");
    const std::string scratch = ProgramPath(s.GaussianBase, "Scratch");
    const std::string chk = scratch + "/Vexel.chk";
    if (!s.Linux) {
        if (!BatchValuesSafe(env.prompts, {s.GaussianBase, CheckFile})) return false;
        const std::string wchk = s.GaussianBase + "\\Scratch\\Vexel.chk";
        std::string line = "freqchk.exe " + BatchQuoted(wchk) + " ";
        for (const std::string& a : answers) line += a + " ";
        const std::string bytes = "copy " + BatchQuoted(CheckFile) + " " + BatchQuoted(wchk) + "\r\nset path=" +
                                  BatchQuoted(s.GaussianBase) + "\r\n" + line + "> " +
                                  BatchQuoted(ChangeFileExt(CheckFile, ".freq")) + "\r\npause\r\n";
        return WriteAndStart("FreqChk.bat", bytes, "*** FreqChk has started ***");
    }
    // freqchk never runs on the checkpoint of an earlier run.
    if (!CopyCheckpoint(scratch, {chk})) return false;
    std::vector<std::string> words = {program, chk};
    words.insert(words.end(), answers.begin(), answers.end());
    const std::string bytes = PathLine(s.GaussianBase) + Words(words) + " > " + ShellQuote(report) + "\n";
    return WriteAndStart("FreqChk.sh", bytes, "*** FreqChk has started ***");
}

void GaussianUtilitiesForm::FormClose() {
    if (Closed) return;
    Closed = true;
    if (env.Released) env.Released();
}

}  // namespace vexel
