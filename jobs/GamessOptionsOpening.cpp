#include "jobs/GamessOptionsOpening.h"

#include "jobs/GamessOptionRules.h"
#include "jobs/OrbitalCounts.h"
#include "jobs/SymmetryExpansion.h"
#include "model/GamessInputReader.h"
#include "platform/Paths.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"
#include "settings/ProgramPaths.h"

namespace vexel {

namespace {

constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;
constexpr int kSkyBlue = 0xA6CAF0;  // RGB 166, 202, 240


// A list takes the saved value: the item equal to it, else (the lists are editable, the text is
// the option) the value as typed, or item 0 where a list must hold one of its own.
void Select(ControlModel& m, const char* name, const std::string& value, bool firstWhenAbsent = false) {
    if (m.SelectItem(name, value)) return;
    if (firstWhenAbsent) m.SetItemIndex(name, 0);
    else m.SetText(name, value);
}

// The item equal to value without regard to letter case, as GAMESS reads its keywords; -1 when
// none.
int IndexIgnoringCase(const ControlModel& m, const char* name, const std::string& value) {
    const std::vector<std::string>& items = m[name].Items;
    const std::string wanted = UpperCase(value);
    for (size_t i = 0; i < items.size(); ++i)
        if (UpperCase(items[i]) == wanted) return static_cast<int>(i);
    return -1;
}

// The point group of a loaded input ("cnh 2" as written in the file): a group the list lacks
// would turn the job into another calculation, so it is said in the Worksheet.
void SelectInputPointGroup(GamessOptions& f) {
    ControlModel& m = f.Controls;
    const SessionState& session = f.env.session;
    const int group = IndexIgnoringCase(m, "ComboBox27", session.InputPointGroup);
    // Without its group the axis order means nothing: C1 takes NAXIS 0.
    const int naxis = group < 0 ? 0 : IndexIgnoringCase(m, "ComboBox28", session.InputNaxis);
    m.SetItemIndex("ComboBox27", group < 0 ? 0 : group);
    m.SetItemIndex("ComboBox28", naxis < 0 ? 0 : naxis);
    if (group < 0 || naxis < 0)
        f.env.log.Add("*** GROUP " + session.InputPointGroup + " " + session.InputNaxis +
                      " of the loaded input is not in the GROUP list: " + m.Text("ComboBox27") + " " +
                      m.Text("ComboBox28") + " is selected. ***");
}

// Step 2 of the filler: the saved options into the controls.
void FillSavedOptions(GamessOptions& f) {
    ControlModel& m = f.Controls;
    const Settings& s = f.env.settings;
    const SessionState& session = f.env.session;
    Select(m, "ComboBox1", s.icharg);
    Select(m, "ComboBox2", s.mult);
    Select(m, "ComboBox3", s.scftyp);
    if (s.scftyp == "MCSCF") m.SetEnabled("Button4", true);
    Select(m, "ComboBox4", s.runtyp);
    Select(m, "ComboBox5", s.maxit);
    m.SetText("Edit1", s.timlim);
    m.SetText("Edit2", s.memory);
    Select(m, "ComboBox6", s.opttol);
    Select(m, "ComboBox7", s.nstep);
    Select(m, "ComboBox19", s.method);
    Select(m, "ComboBox22", s.hess);
    Select(m, "ComboBox8", s.gbasis);
    Select(m, "ComboBox18", s.dfttyp);
    Select(m, "ComboBox9", s.ngauss);
    Select(m, "ComboBox23", s.ndfunc);
    Select(m, "ComboBox25", s.npfunc);
    Select(m, "ComboBox24", s.nffunc);
    m.SetChecked("CheckBox3", s.diffsp == "1");
    m.SetChecked("CheckBox4", s.diffs == "1");
    Select(m, "ComboBox10", s.exetyp);
    Select(m, "ComboBox11", s.damp);
    Select(m, "ComboBox12", s.shift);
    Select(m, "ComboBox26", s.rstrct);
    Select(m, "ComboBox34", s.dirscf);
    Select(m, "ComboBox13", s.local);
    // A restart needs the guess it was saved with; without one the guess starts afresh.
    if (s.irest == "0" && s.guess != "HUCKEL") m.SetItemIndex("ComboBox14", 0);
    else Select(m, "ComboBox14", s.guess);
    Select(m, "ComboBox15", s.irest);
    Select(m, "ComboBox17", s.mesh);
    m.SetChecked("CheckBox1", s.ieden == "1");
    m.SetEnabled("Edit3", s.ieden == "1");
    m.SetChecked("CheckBox2", s.iepot == "1");
    m.SetText("Edit3", "0");
    Select(m, "ComboBox16", s.pace);
    Select(m, "ComboBox20", s.saddle);
    Select(m, "ComboBox21", s.forwrd);
    const bool fromInput = !session.InputPointGroup.empty() && !session.InputNaxis.empty();
    if (fromInput) {
        SelectInputPointGroup(f);
    } else {
        Select(m, "ComboBox27", session.GamessGroup, true);
        Select(m, "ComboBox28", session.GamessNaxis, true);
    }
    m.SetEnabled("ComboBox28", m.ItemIndex("ComboBox28") != 0);
    m.SetText("Edit4", s.npoint);
    m.SetText("Edit5", s.stride);
    Select(m, "ComboBox32", f.env.jobs.GamessSolvent, true);
}

// Steps 3 to 6: what the basis and the run type allow.
void FillBasisAndRunType(GamessOptions& f) {
    ControlModel& m = f.Controls;
    const Settings& s = f.env.settings;
    m.SetEnabled("ComboBox32", !IsSemiEmpiricalBasis(s.gbasis));
    if (s.runtyp != "OPTIMIZE") {
        m.SetChecked("CheckBox1", false);
        m.SetChecked("CheckBox2", false);
    }
    m.SetChecked("CheckBox7", f.env.NoSymFlag);
    const bool eden = s.ieden == "1";
    if (IsSemiEmpiricalBasis(m.Text("ComboBox8"))) {
        m.SetEnabled({"ComboBox17", "Edit3", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "ComboBox18",
                      "CheckBox8", "ComboBox23", "ComboBox24", "ComboBox25"},
                  false);
        for (const char* name : {"ComboBox23", "ComboBox24", "ComboBox25"}) m.SetItemIndex(name, 0);
        m.SetChecked("CheckBox1", eden);
        m.SetChecked("CheckBox8", !eden);
        m.SetChecked("CheckBox2", s.iepot == "1");
        m.SetEnabled({"ComboBox29", "ComboBox30"}, false);
    } else {
        m.SetEnabled({"CheckBox1", "CheckBox2", "ComboBox23", "ComboBox24", "ComboBox25", "CheckBox3", "CheckBox4",
                      "ComboBox18", "ComboBox17", "Edit3", "CheckBox8"},
                  true);
        Select(m, "ComboBox23", s.ndfunc, true);
        Select(m, "ComboBox24", s.nffunc, true);
        Select(m, "ComboBox25", s.npfunc, true);
        if (s.diffsp == ".FALSE." || s.diffsp.empty()) m.SetChecked("CheckBox3", false);
        else if (s.diffsp == ".TRUE.") m.SetChecked("CheckBox3", true);
        if (s.diffs == ".FALSE." || s.diffs.empty()) m.SetChecked("CheckBox4", false);
        else if (s.diffs == ".TRUE.") m.SetChecked("CheckBox4", true);
        m.SetChecked("CheckBox1", eden);
        m.SetEnabled("Edit3", eden);
        m.SetChecked("CheckBox8", !eden);
        m.SetEnabled({"ComboBox29", "ComboBox30"}, !eden);
        m.SetChecked("CheckBox2", s.iepot == "1");
    }
    const std::string& b = m.Text("ComboBox8");
    m.SetEnabled("ComboBox9", b == "STO" || b == "N21" || b == "N31" || b == "N311");
    m.SetEnabled({"ComboBox16", "ComboBox20", "ComboBox21", "Edit4", "Edit5"}, m.Text("ComboBox4") == "IRC");
}

// Step 11: the orbital lists from the model's counts. A charge that is no integer leaves them
// at "0" and says so, instead of stopping the opening half way.
void FillOrbitalLists(GamessOptions& f) {
    ControlModel& m = f.Controls;
    const Settings& s = f.env.settings;
    int32_t charge = 0;
    if (TryStrToInt(s.icharg, charge)) {
        const int32_t h = FindHOMO(f.env.mol, s, f.env.log);
        const int32_t n = FindNumMO(f.env.mol, f.env.menu, f.env.log);
        for (int32_t i = 1; i <= h - 1; ++i) m.AddItem("ComboBox29", IntToStr(i));
        for (int32_t i = 1; i <= n - h - 1; ++i) m.AddItem("ComboBox30", IntToStr(i));
    } else {
        f.env.log.Add("*** ICHARG [" + s.icharg + "] is not an integer: the orbital lists hold 0 only. ***");
    }
    Select(m, "ComboBox29", s.homominus, true);
    Select(m, "ComboBox30", s.lumoplus, true);
}

// Step 12: the base name; one that a script could not safely carry is not offered.
void FillBaseName(GamessOptions& f) {
    const std::string& last = f.env.session.GamessBaseFileName;
    const std::string name = !last.empty() ? last : ChangeFileExt(ExtractFileName(f.env.mol.CurrentFileName), "");
    if (IsSafeBaseName(name)) {
        f.Controls.SetText("Edit7", name);
        f.AcceptedBaseName = name;
        return;
    }
    f.env.log.Add("*** \"" + name + "\" cannot be the base file name of a job: type another one. ***");
    f.env.log.Add(kBaseNameRule);
}

// The run mode of the Mac mode: the job is only written, never run from here.
void MacRunMode(ControlModel& m, const char* button1) {
    m.SetChecked("RadioButton1", false);
    m.SetEnabled({"RadioButton1", "RadioButton2"}, false);
    m.SetChecked("CheckBox13", true);
    m.SetEnabled("CheckBox13", false);
    m.SetText("Button1", button1);
}

// The run mode of the Linux-WINE mode: run and wait, by default.
void LinuxRunMode(ControlModel& m) {
    m.SetChecked("RadioButton1", true);
    m.SetEnabled({"RadioButton1", "RadioButton2"}, true);
    m.SetChecked("CheckBox13", false);
    m.SetEnabled("CheckBox13", true);
}

// The filler shared by both programs.
GamessOptions* OpenGamessInput(GamessOptionsEnv env, bool firefly) {
    if (!env.mol.ModelLoaded) return nullptr;
    // A load or an edit since the last step may have dropped the restart of an earlier job.
    ApplyGamessInputOptions(env.session, env.settings);
    GamessJobState& jobs = env.jobs;
    jobs.Form12 = std::make_unique<GamessOptions>(std::move(env), firefly);
    GamessOptions& f = *jobs.Form12;
    ControlModel& m = f.Controls;
    const Molecule& mol = f.env.mol;
    // 1. The window opens at 73 % of its width; "More Options" shows the rest.
    f.Width = static_cast<int>(Round(GamessOptions::kDesignWidth * 0.73));
    FillSavedOptions(f);
    // A charge typed later recounts the whole molecule of a GROUP other than C1, so it is built
    // for the group the window opens with, as a change of GROUP builds it.
    if (m.Text("ComboBox27") != "C1") SymUnique2Whole(mol, m.Text("ComboBox27"), m.Text("ComboBox28"), f.WholeAtoms);
    FillBasisAndRunType(f);
    // 7.
    const bool precise = f.env.session.HasGamessPreciseCoords || mol.HasInputCoords;
    m.SetText("Label39", precise ? "Available" : "Not Available");
    m.SetFontColor("Label39", precise ? kBlue : kRed);
    // 8.
    if (!f.env.session.IfreezList.Empty()) {
        std::vector<std::string> lines = m["Memo1"].Items;
        for (const std::string& line : f.env.session.IfreezList) lines.push_back(line);
        m.SetItems("Memo1", lines);
        m.SetChecked("CheckBox6", true);
    }
    // 9.
    if (!f.env.session.VecGroupReady) m.SetItemIndex("ComboBox12", 0);
    // 10.
    if (mol.MaxAtmNum > 200) {
        m.SetChecked("CheckBox5", true);
        f.env.log.Add("GAMESS option NPRT=-2 is automatically checked,");
        f.env.log.Add("in case of Maximum Atom Number > 200.");
    }
    FillOrbitalLists(f);
    FillBaseName(f);
    // 13
    const Settings& s = f.env.settings;
    f.ExecutableFound = mol.MaxAtmNum > 0 && (firefly ? f.env.files.FileExists(ProgramPath(s.GamessBase, s.GamessExeName))
                                                      : f.env.files.FileExists(ProgramPath(s.WinGamessBase, s.WinGamessExeName)));
    m.SetEnabled("Button1", f.ExecutableFound);
    // Say why Execute is off, and which settings point at the program.
    if (mol.MaxAtmNum > 0 && !f.ExecutableFound) {
        const std::string exe = firefly ? ProgramPath(s.GamessBase, s.GamessExeName)
                                        : ProgramPath(s.WinGamessBase, s.WinGamessExeName);
        const char* keys = firefly ? "GamessBase and GamessExeName" : "WinGamessBase and WinGamessExeName";
        f.env.log.Add("*** " + exe + " does not exist: Execute Calculation stays off until " + keys +
                      " (Preferences > External Programs) name the program. ***");
    }
    // 14.
    f.env.menu.SaveAsGamess.Enabled = true;
    f.env.menu.Gamess1.Enabled = false;
    f.env.menu.WinGamess1.Enabled = false;
    return &f;
}

// The functional of a loaded input, matched without regard to case. Firefly names the B3LYP of
// GAMESS (US), with VWN5, "B3LYP5"; a functional the list lacks would silently run the job
// without DFT, so the substitution and the lack are both said in the Worksheet.
void SelectInputDfttyp(GamessOptions& f, const std::string& fromInput) {
    ControlModel& m = f.Controls;
    const int index = IndexIgnoringCase(m, "ComboBox18", fromInput);
    if (index >= 0) {
        m.SetItemIndex("ComboBox18", index);
        return;
    }
    if (f.env.jobs.FireflyMode && UpperCase(fromInput) == "B3LYP" && m.SelectItem("ComboBox18", "B3LYP5")) {
        f.env.log.Add("*** DFTTYP=" + fromInput +
                      " of the loaded input is Firefly's B3LYP5 (the same functional with VWN5): B3LYP5 is "
                      "selected. ***");
        return;
    }
    m.SetItemIndex("ComboBox18", 0);
    f.env.log.Add("*** DFTTYP=" + fromInput + " of the loaded input is not in the DFTTYP list: " +
                  m.Text("ComboBox18") + " is selected. ***");
}

// Firefly step 3 and GAMESS (US) step 6: the functional of the last input, else the saved one.
void SelectDfttyp(GamessOptions& f) {
    ControlModel& m = f.Controls;
    const std::string& fromInput = f.env.session.InputDfttyp;
    const std::string& saved = f.env.settings.dfttyp;
    if (!fromInput.empty()) {
        SelectInputDfttyp(f, fromInput);
    } else if (!m.SelectItem("ComboBox18", saved)) {
        if (ContainsText(saved, "B3LYP")) m.SetItemIndex("ComboBox18", 1);
    }
    if (m.ItemIndex("ComboBox18") < 0) m.SetItemIndex("ComboBox18", 0);
}

}  // namespace

std::string UnixFolder(std::string_view folder) {
    std::string unix(folder);
    for (char& c : unix)
        if (c == '\\') c = '/';
    if (HasDriveLetter(unix)) unix.erase(0, 2);
    return unix;
}

std::vector<std::string> DftbItems(const Settings& s, Log& log) {
    double version = 0;
    const bool numeric = TryStrToFloat(s.FMOVersion, version);
    if (!numeric)
        log.Add("*** FMOVersion [" + s.FMOVersion + "] is not a number: the DFTB list is that of FMO 5.3. ***");
    if (numeric && version >= 5.4) return {"NONE", "3OB-3-1", "MATSCI03"};
    std::vector<std::string> items{"NONE"};
    for (const std::string* path : {&s.DFTBpath1, &s.DFTBpath2, &s.DFTBpath3, &s.DFTBpath4}) {
        if (s.Linux) {
            const size_t slash = path->rfind('/');
            items.push_back(slash == std::string::npos ? std::string() : path->substr(slash + 1));
        } else {
            items.push_back(WindowsExtractFileName(*path));
        }
    }
    return items;
}

GamessOptions* Gamess1Click(GamessOptionsEnv env) {
    if (env.mol.MaxAtmNum < 1) return nullptr;
    env.jobs.FireflyMode = true;
    GamessOptions* f = OpenGamessInput(std::move(env), true);
    if (!f) return nullptr;
    ControlModel& m = f->Controls;
    const Settings& s = f->env.settings;
    // 2. (RSURFACE is in the RUNTYP list from the start.)
    if (f->env.mol.MaxAtmNum == 1) m.SetEnabled("Button5", false);
    SelectDfttyp(*f);
    // 4.
    f->env.session.GamessInputPreview.Clear();
    f->env.files.DeleteFile(ProgramPath(s.GamessBase, "CopyVexel.out"));
    // 5.
    f->env.drives.FireflyWindowsExe = ContainsText(s.GamessExeName, ".exe");
    f->Caption = f->env.drives.FireflyWindowsExe ? "Firefly (Windows Ver.) Input Options"
                                                 : "Firefly (Linux Ver.) Input Options";
    // 6.
    if (s.WineskinApp) MacRunMode(m, "Make Input / Scripts");
    else if (s.Linux) LinuxRunMode(m);
    // 7.
    f->env.jobs.GamessBaseUnix = UnixFolder(s.GamessBase);
    // 8.
    m.SetItems("ComboBox35", {"NONE"});
    m.SetItemIndex("ComboBox35", 0);
    return f;
}

GamessOptions* WinGamess1Click(GamessOptionsEnv env) {
    if (env.mol.MaxAtmNum < 1) return nullptr;
    // 1.
    env.log.Add("Gamess Executable Version:  " + env.WinGamessExeVer);
    env.session.GamessInputPreview.Clear();
    env.jobs.FireflyMode = false;
    GamessOptions* f = OpenGamessInput(std::move(env), false);
    if (!f) return nullptr;
    ControlModel& m = f->Controls;
    const Settings& s = f->env.settings;
    // 2.
    m.SetEnabled({"Label23", "Label24", "Label48", "Label49", "CheckBox8", "ComboBox29", "ComboBox30", "ComboBox17",
                  "CheckBox1", "CheckBox2", "Edit3"},
              false);
    // 3.
    m.SetItems("ComboBox18", kGamessUsDfttypItems);
    // 4. (NMR and HF-3c are in their lists from the start.)
    m.SetEnabled("Button5", false);
    // 5.
    m.SetItems("ComboBox35", DftbItems(s, f->env.log));
    if (s.dftb.empty() || !m.SelectItem("ComboBox35", s.dftb)) m.SetItemIndex("ComboBox35", 0);
    DFTBreset(*f);
    // 6.
    SelectDfttyp(*f);
    // 7.
    f->Color = kSkyBlue;
    m.SetText("Label10", "-- GAMESS (US) --");
    m.SetFontColor("Label10", kRed);
    m.SetText("CheckBox9", "TDDFT=EXCITE");
    m.SetText("Label50", "CONV 10**-");
    // 8.
    if (!f->env.mol.SimommQmAtoms.Empty()) {
        m.SetEnabled("CheckBox11", true);
        m.SetChecked("CheckBox11", true);
    }
    // 9.
    f->env.files.DeleteFile(ProgramPath(s.WinGamessBase, "CopyVexel.out"));
    f->env.drives.GamessWindowsExe = ContainsText(s.WinGamessExeName, ".exe");
    f->Caption = f->env.drives.GamessWindowsExe ? "GAMESS (Windows Ver.) Input Options"
                                                : "GAMESS (Linux Ver.) Input Options";
    // 10.
    if (s.WineskinApp) {
        MacRunMode(m, "Make Input / Script");
    } else if (s.Linux && f->env.drives.GamessWindowsExe) {
        // A Windows build cannot run here: the job can only be saved.
        m.SetChecked("RadioButton1", false);
        m.SetEnabled({"RadioButton1", "RadioButton2", "CheckBox13", "Button1"}, false);
    } else if (s.Linux) {
        LinuxRunMode(m);
    }
    // 11.
    f->env.jobs.WinGamessBaseUnix = UnixFolder(s.WinGamessBase);
    return f;
}

void FormClose(GamessOptions& f) {
    if (f.Closed) return;
    f.Closed = true;
    f.env.menu.SaveAsGamess.Enabled = false;
    f.env.menu.Gamess1.Enabled = true;
    f.env.menu.WinGamess1.Enabled = true;
    f.env.jobs.ZMatrixApplied = false;
    f.env.ZMatrixCellSelected = false;
    f.env.ShowAtomNumber1.Checked = false;
    f.env.ShowAtomNumber = false;
    f.env.jobs.ZMatrixLines.Clear();
}

void Button2Click(GamessOptions& f) { FormClose(f); }

void ReleaseGamessOptions(GamessJobState& jobs) {
    if (jobs.Form12 && jobs.Form12->Closed) jobs.Form12.reset();
}

}  // namespace vexel
