/*
 * Turns the option controls, the model and the settings into the text of a GAMESS (US) or Firefly
 * input and writes it to the program's folder. TakeGamessInputValues copies the controls into one
 * struct, CheckGamessInputValues looks for values the groups could not use, and BuildGamessInput
 * appends the groups in order to a list of lines. MakeGamessInput joins these steps for a run or a
 * preview, storing the options and setting the run-type flags before the lines are built. The
 * session's preview list connects the calls: a preview fills it, and a later run writes that text
 * instead of building anew.
 */
#include "jobs/GamessInputWriter.h"

#include "jobs/GamessInputBasis.h"
#include "jobs/GamessInputControl.h"
#include "jobs/GamessInputData.h"
#include "jobs/GamessInputMcscf.h"
#include "jobs/GamessOptionRules.h"
#include "model/LoadServices.h"
#include "platform/FileIO.h"
#include "platform/Text.h"
#include "platform/Version.h"
#include "settings/ProgramFolders.h"
#include "settings/ProgramPaths.h"

namespace vexel {

namespace {

// A decimal whole number, sign allowed; hexadecimal forms and blanks are not numbers here.
bool IsDecimalInteger(const std::string& text, int64_t& value) {
    // One leading sign is skipped and one to nine digits must follow, which keeps std::stoll
    // within range. "+12" gives i = 1 and the value 12, while "-" and a ten-digit number are
    // refused; value is left untouched on refusal.
    size_t i = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    if (i >= text.size() || text.size() - i > 9) return false;
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return false;
    value = std::stoll(text);
    return true;
}

std::string CheckIfreez(const GamessInputValues& v, const GamessInputSources& src) {
    if (!v.Ifreez) return {};
    const bool zmatrix = src.jobs.ZMatrixApplied;
    // Entries are atom serials up to MaxAtmNum, or internal coordinates once a Z-matrix is
    // applied. With 12 atoms the entry "13" is refused as not an atom number from 1 to 12.
    int64_t limit = src.mol.MaxAtmNum;
    const char* what = "an atom number";
    if (zmatrix) {
        what = "an internal coordinate number";
        // Without a readable count there is no upper bound to test: INT32_MAX is above anything
        // nine digits can hold, so just the test against 1 remains.
        if (!IsDecimalInteger(Trim(src.jobs.ZMatrixNzvar), limit)) limit = INT32_MAX;
    }
    for (int i = 0; i < src.IfreezList.Count(); ++i) {
        // Only the first two internal coordinates reach the input.
        if (zmatrix && i >= 2) break;
        const std::string& entry = src.IfreezList[i];
        int64_t n = 0;
        if (!IsDecimalInteger(entry, n) || n < 1 || n > limit)
            return "IFREEZ: the line \"" + entry + "\" is not " + what + " from 1 to " + IntToStr(limit) + ".";
    }
    return {};
}

std::string CheckOrbitalRun(const GamessInputValues& v) {
    // The check applies just to a Firefly orbital run with a basis that is not semiempirical; in
    // other jobs a blank offset passes.
    if (!v.Icorbs || !v.Firefly || IsSemiEmpiricalBasis(v.gbasis)) return {};
    int64_t n = 0;
    // A charge may be negative and have blanks around it, while the two offsets below are taken
    // untrimmed: "-1" passes here and fails there.
    if (!IsDecimalInteger(Trim(v.icharg), n)) return "ICHARG: \"" + v.icharg + "\" is not a whole number.";
    if (!IsDecimalInteger(v.homominus, n) || n < 0)
        return "ICORBS from HOMO -: \"" + v.homominus + "\" is not a whole number of 0 or more.";
    if (!IsDecimalInteger(v.lumoplus, n) || n < 0)
        return "ICORBS to LUMO +: \"" + v.lumoplus + "\" is not a whole number of 0 or more.";
    return {};
}

std::string CheckCompanionValues(const GamessInputValues& v, const GamessInputSources& src) {
    const McscfValues& m = src.jobs.Mcscf;
    // An MRMP2 job needs the weights whatever SCFTYP says; GUGA and ALDET need them just when
    // SCFTYP is MCSCF, so a CISTEP held in the job state does not block an RHF job.
    const bool weights = (v.scftyp == "MCSCF" && (m.McscfCistep == "GUGA" || m.McscfCistep == "ALDET")) || m.McscfMrmp2;
    if (weights && m.WstateList.Empty())
        return "The state weights (WSTATE) of the MCSCF options are not set. Apply the MCSCF options first.";
    if (v.Simomm && src.mol.SimommQmAtoms.Empty())
        return "The QM atoms of the SIMOMM layers are not set. Define the SIMOMM layers first.";
    return {};
}

}  // namespace

GamessInputValues TakeGamessInputValues(const ControlModel& m, bool firefly) {
    GamessInputValues v;
    v.Firefly = firefly;
    v.icharg = m.Text("ComboBox1");
    v.mult = m.Text("ComboBox2");
    v.scftyp = m.Text("ComboBox3");
    v.runtyp = m.Text("ComboBox4");
    v.maxit = m.Text("ComboBox5");
    v.timlim = m.Text("Edit1");
    v.memory = m.Text("Edit2");
    v.opttol = m.Text("ComboBox6");
    v.nstep = m.Text("ComboBox7");
    v.method = m.Text("ComboBox19");
    v.hess = m.Text("ComboBox22");
    v.gbasis = m.Text("ComboBox8");
    v.dftb = m.Text("ComboBox35");
    v.dfttyp = m.Text("ComboBox18");
    v.ngauss = m.Text("ComboBox9");
    v.exetyp = m.Text("ComboBox10");
    v.damp = m.Text("ComboBox11");
    v.shift = m.Text("ComboBox12");
    v.rstrct = m.Text("ComboBox26");
    v.dirscf = m.Text("ComboBox34");
    v.local = m.Text("ComboBox13");
    v.guess = m.Text("ComboBox14");
    v.irest = m.Text("ComboBox15");
    v.GamessNconv = m.Text("ComboBox31");
    v.mesh = m.Text("ComboBox17");
    v.GamessMorb = m.Text("Edit3");
    v.pace = m.Text("ComboBox16");
    v.saddle = m.Text("ComboBox20");
    v.forwrd = m.Text("ComboBox21");
    v.npoint = m.Text("Edit4");
    v.stride = m.Text("Edit5");
    v.ndfunc = m.Text("ComboBox23");
    v.nffunc = m.Text("ComboBox24");
    v.npfunc = m.Text("ComboBox25");
    v.GamessGroup = m.Text("ComboBox27");
    v.GamessNaxis = m.Text("ComboBox28");
    v.homominus = m.Text("ComboBox29");
    v.lumoplus = m.Text("ComboBox30");
    v.GamessSolvent = m.Text("ComboBox32");
    v.NoSymFlag = m.Checked("CheckBox7");
    v.diffsp = m.Checked("CheckBox3") ? ".TRUE." : ".FALSE.";
    v.diffs = m.Checked("CheckBox4") ? ".TRUE." : ".FALSE.";
    v.ieden = m.Checked("CheckBox1") ? "1" : "0";
    v.iepot = m.Checked("CheckBox2") ? "1" : "0";
    v.Nprt = m.Checked("CheckBox5");
    v.Ifreez = m.Checked("CheckBox6");
    v.Icorbs = m.Checked("CheckBox8");
    v.Tddft = m.Checked("CheckBox9");
    v.Mplevl2 = m.Checked("CheckBox10");
    v.Simomm = m.Checked("CheckBox11");
    // The solvent text is read even from a disabled box, so the box's state travels separately.
    v.SolventEnabled = m.Enabled("ComboBox32");
    v.Ifolow = m.Text("Edit6");
    v.TddftNstate = m.Text("Edit8");
    v.TddftMult = m.Text("Edit9");
    v.Mp2Method = m.Text("ComboBox33");
    v.DftbIndex = m.ItemIndex("ComboBox35");
    v.DftbText = m.Text("ComboBox35");
    v.IfreezMemo = m["Memo1"].Items;
    return v;
}

// GamessGroup, GamessNaxis, GamessSolvent, GamessNconv, GamessMorb and NoSymFlag are not copied
// here; MakeGamessInput and the Save As command store them separately. A new caller has to do the
// same, or they keep their former values.
void StoreGamessOptionValues(const GamessInputValues& v, Settings& s) {
    s.icharg = v.icharg;
    s.mult = v.mult;
    s.scftyp = v.scftyp;
    s.runtyp = v.runtyp;
    s.maxit = v.maxit;
    s.timlim = v.timlim;
    s.memory = v.memory;
    s.opttol = v.opttol;
    s.nstep = v.nstep;
    s.method = v.method;
    s.hess = v.hess;
    s.gbasis = v.gbasis;
    s.dftb = v.dftb;
    s.dfttyp = v.dfttyp;
    s.ngauss = v.ngauss;
    s.exetyp = v.exetyp;
    s.damp = v.damp;
    s.shift = v.shift;
    s.rstrct = v.rstrct;
    s.dirscf = v.dirscf;
    s.local = v.local;
    s.guess = v.guess;
    s.irest = v.irest;
    s.mesh = v.mesh;
    s.pace = v.pace;
    s.saddle = v.saddle;
    s.forwrd = v.forwrd;
    s.npoint = v.npoint;
    s.stride = v.stride;
    s.ndfunc = v.ndfunc;
    s.nffunc = v.nffunc;
    s.npfunc = v.npfunc;
    s.homominus = v.homominus;
    s.lumoplus = v.lumoplus;
    s.diffsp = v.diffsp;
    s.diffs = v.diffs;
    s.ieden = v.ieden;
    s.iepot = v.iepot;
}

std::string CheckGamessInputValues(const GamessInputValues& v, const GamessInputSources& src) {
    std::string problem = CheckIfreez(v, src);
    if (problem.empty()) problem = CheckOrbitalRun(v);
    if (problem.empty()) problem = CheckCompanionValues(v, src);
    return problem;
}

// All four flags are assigned, so nothing remains from the former job. The comparison is exact and
// in capitals; a type not named here, such as GRADIENT, clears all four, and ReadGamessJobResults
// then reads nothing back.
void SetRunTypeFlags(const std::string& runtyp, GamessJobState& jobs) {
    jobs.RunIsOptimize = runtyp == "OPTIMIZE" || runtyp == "SADPOINT";
    jobs.RunIsEnergy = runtyp == "ENERGY";
    jobs.RunIsHessian = runtyp == "HESSIAN" || runtyp == "RAMAN";
    jobs.RunIsIRC = runtyp == "IRC";
}

std::string RunTypeOfText(const TStringList& lines) {
    std::string runtyp = "ENERGY";
    for (const std::string& line : lines) {
        const std::string upper = UpperCase(line);
        // The search ends at the line holding $DATA, so a RUNTYP= on that line or in the title
        // below it does not count.
        if (upper.find("$DATA") != std::string::npos) break;
        for (size_t at = upper.find("RUNTYP="); at != std::string::npos; at = upper.find("RUNTYP=", at + 1)) {
            // 7 is the length of "RUNTYP=". In " $CONTRL RUNTYP=optimize $END" the value runs to
            // the next blank and gives "OPTIMIZE", as it is cut from the upper-case copy.
            size_t start = at + 7, end = start;
            while (end < upper.size() && upper[end] != ' ' && upper[end] != '\t' && upper[end] != ',') ++end;
            if (end > start) runtyp = upper.substr(start, end - start);
        }
    }
    return runtyp;
}

LineBreak FireflyRunLineBreak(const Settings& settings, bool fireflyWindowsExe) {
    return settings.WineskinApp || (settings.Linux && !fireflyWindowsExe) ? LineBreak::LF : LineBreak::CRLF;
}

std::string GamessInputBytes(const TStringList& lines, bool firefly, LineBreak fireflyBreak) {
    if (firefly) return lines.Text(fireflyBreak);
    return lines.Text(LineBreak::LF) + std::string(14, ' ') + "\n";
}

std::string GamessFolderProblem(const Settings& settings, bool firefly) {
    return firefly ? ProgramFolderProblem("GamessBase", settings.GamessBase)
                   : ProgramFolderProblem("WinGamessBase", settings.WinGamessBase);
}

std::string GamessInputTarget(const Settings& settings, bool firefly) {
    return firefly ? ProgramPath(settings.GamessBase, "INPUT") : ProgramPath(settings.WinGamessBase, "Vexel.inp");
}

std::string GamessHeaderLine(bool firefly, GamessWriteMode mode) {
    const char* text = firefly ? "!*** Firefly INPUT generated by "
                       : mode == GamessWriteMode::SaveAs ? "!*** GAMESS(US) INPUT generated by "
                                                         : "!*** GAMESS (US) INPUT generated by ";
    return std::string(text) + ProgramVersion + " ***";
}

// Each group function is called for every job and gets the same list, so leaving a group out is
// decided inside it, and the order of calls is the order in the file.
TStringList BuildGamessInput(const GamessInputValues& v, GamessInputSources& src) {
    TStringList out;
    out.Add(GamessHeaderLine(v.Firefly, src.Mode));   // 1
    AddContrlGroup(v, src, out);                       // 2
    AddPcmGroup(v, out);                               // 3
    AddLocalGroup(v, out);                             // 4
    AddSystemGroup(v, out);                            // 5
    AddFireflyMcscfGroups(v, out);                     // 6
    AddStatptGroup(v, src, out);                       // 7
    AddScfGroup(v, out);                               // 8
    AddBasisGroup(v, out);                             // 9
    AddDftbGroups(v, src, out);                        // 10
    AddGuessGroup(v, src, out);                        // 11
    AddMp2Group(v, out);                               // 12
    AddSmpGroup(v, src, out);                          // 13
    AddSurfGroup(src, out);                            // 14
    AddDensityGroups(v, src, out);                     // 15
    // A run follows the flag just set; Save As leaves the flags alone and asks RUNTYP itself.
    AddIrcGroup(v, src.Mode == GamessWriteMode::SaveAs ? v.runtyp == "IRC" : src.jobs.RunIsIRC, out);  // 16
    AddMcscfGroups(v, src, out);                       // 17
    AddMrmp2Groups(v, src, out);                       // 18
    AddTddftGroup(v, out);                             // 19
    AddSimommGroups(v, src, out);                      // 20
    AddDataGroup(v, src, out);                         // 21 (not for SIMOMM)
    AddHessGroup(v, src, out);                         // 22
    AddVecGroup(v, src, out);                          // 23
    return out;
}

bool MakeGamessInput(GamessOptions& f, bool preview) {
    GamessOptionsEnv& env = f.env;
    GamessJobState& jobs = env.jobs;
    SessionState& session = env.session;
    const GamessInputValues v = TakeGamessInputValues(f.Controls, jobs.FireflyMode);
    // Set only while this writer runs, whatever ends it.
    struct PreviewMode {
        bool& flag;
        // Every return passes through here, the refusals below included, and the flag goes to
        // false rather than to its former value.
        ~PreviewMode() { flag = false; }
    } mode{jobs.GamessPreviewMode};
    jobs.GamessPreviewMode = preview;
    // The preview shows what Execute would write: the frozen atoms as the memo now holds them.
    const bool refill = preview && v.Ifreez && !v.IfreezMemo.empty();
    // A run does not read the memo again, because the Execute handler has already moved it into
    // the session's list. src refers to this local copy, so it must outlive the building of the
    // lines.
    TStringList frozen = refill ? IfreezListFromMemo(v.IfreezMemo) : session.IfreezList;
    // A preview is built from the options even when an applied text exists, and then replaces it.
    // Applied text skips the value check below, since its lines do not come from the controls.
    const bool applied = !preview && !session.GamessInputPreview.Empty();
    GamessInputSources src{env.mol,      env.settings, session,       jobs, f.WholeAtoms, frozen,
                           preview ? GamessWriteMode::Preview : GamessWriteMode::Run, env.log, env.prompts};
    if (!applied) {
        const std::string problem = CheckGamessInputValues(v, src);
        if (!problem.empty()) {
            env.prompts.Message(problem);
            return false;
        }
    }
    // The input goes into the program's folder; one of another system would become a file
    // name in the working folder.
    const std::string folderProblem = GamessFolderProblem(env.settings, v.Firefly);
    if (!folderProblem.empty()) {
        env.log.Add("### " + folderProblem + " ###");
        env.prompts.Message(folderProblem);
        return false;
    }
    CheckInteratomicDistance(env.mol, env.settings, session, env.log);
    const std::string target = GamessInputTarget(env.settings, v.Firefly);
    // No option was stored up to here, so a refused value or folder leaves them as they were. With
    // applied text the controls are stored too, although the lines do not follow them.
    StoreGamessOptionValues(v, env.settings);
    session.GamessGroup = v.GamessGroup;
    session.GamessNaxis = v.GamessNaxis;
    jobs.GamessSolvent = v.GamessSolvent;
    jobs.GamessNconv = v.GamessNconv;
    jobs.GamessMorb = v.GamessMorb;
    env.NoSymFlag = v.NoSymFlag;
    if (refill) session.IfreezList = frozen;

    TStringList lines;
    if (applied) {
        // The text applied in the preview window is the input; the job reads back what it asks for.
        lines = session.GamessInputPreview;
        // Taken from the text, not from the combo box: if the user changed RUNTYP=ENERGY to
        // RUNTYP=OPTIMIZE in the preview, RunIsOptimize is set and the results are read back as an
        // optimization.
        SetRunTypeFlags(RunTypeOfText(lines), jobs);
        env.log.Add("*** The input is the text applied in \"Preview / Edit GAMESS Input\" (a new model or a "
                    "new options window returns to the options). ***");
    } else {
        // Has to come before BuildGamessInput, which reads RunIsIRC to decide on the $IRC group.
        SetRunTypeFlags(v.runtyp, jobs);
        lines = BuildGamessInput(v, src);
        // From here a run or Save As finds the list filled and uses this text instead of the
        // options.
        if (preview) session.GamessInputPreview = lines;
    }

    const LineBreak fireflyBreak = FireflyRunLineBreak(env.settings, env.drives.FireflyWindowsExe);
    std::string error;
    if (!WriteFileAtomically(target, GamessInputBytes(lines, v.Firefly, fireflyBreak), &error)) {
        env.prompts.Message("The GAMESS input cannot be written: " + target + (error.empty() ? "" : "\r\n" + error));
        return false;
    }
    return true;
}

// Numbers are not checked and duplicates stay: the lines " 3 ", "" and "7" give "3" and "7", and
// CheckIfreez judges them afterwards.
TStringList IfreezListFromMemo(const std::vector<std::string>& memo) {
    TStringList list;
    for (const std::string& line : memo) {
        const std::string entry = Trim(line);
        if (!entry.empty()) list.Add(entry);
    }
    return list;
}

}  // namespace vexel
