/*
 * Builds a UTChem job from the model and a form: an input file, and a shell script that runs it.
 * The form's constructor fills the controls, Options copies them into a UTChemInputOptions, and
 * UTChemInputLines turns that and the model into the text of the input. Button2Click asks for a
 * file name, checks it, and writes the input and then Vexel.sh; only then is Button1 enabled,
 * whose handler starts that script. The job path chosen at saving ties the parts together, as the
 * scratch folder, the script's arguments and the logged name all come from it.
 */
#include "jobs/UTChemInput.h"

#include <algorithm>

#include "jobs/CalculationLaunchers.h"
#include "jobs/CompanionControls.h"
#include "jobs/JobRunner.h"
#include "model/SaveDialogFilter.h"
#include "platform/FileIO.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"
#include "platform/Version.h"
#include "settings/ProgramPaths.h"

namespace vexel {

namespace {

constexpr double kAngstromPerBohr = 0.529177249;

bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

}  // namespace

// Built once at the first call and returned by reference, so callers share one list. The chosen
// name goes unchanged into the job line of the input, so the spelling has to be the one UTChem
// knows.
const std::vector<std::string>& UTChemBasisSets() {
    static const std::vector<std::string> names = {
        "3-21++g", "3-21++gs", "3-21g", "3-21g*", "3-21gs", "3-21gs_polarization", "3-21gsp", "4-22gsp",
        "4-31g", "6-31++g", "6-31++gs", "6-31++gss", "6-31+gs", "6-311++g2d_2p", "6-311++g3df_3pd",
        "6-311++gss", "6-311+gs", "6-311g", "6-311g2df_2pd", "6-311gs", "6-311gs_polarization", "6-311gss",
        "6-311gss_polarization", "6-31g", "6-31g-blaudeau", "6-31g3df_3pd", "6-31gs", "6-31gs-blaudeau",
        "6-31gs_polarization", "6-31gss", "6-31gss_polarization", "ahlrichs_coulomb_fitting",
        "ahlrichs_polarization", "ahlrichs_pvdz", "ahlrichs_tzv", "ahlrichs_vdz", "ahlrichs_vtz",
        "allbasisset.txt", "anol-aug-dz", "anol-aug-tz", "anol-dz", "anol-tz", "anos-aug-dz", "anos-dz",
        "aug-cc-pcv5z", "aug-cc-pcvdz", "aug-cc-pcvqz", "aug-cc-pcvtz", "aug-cc-pv5+dz",
        "aug-cc-pv5+dz_diffuse", "aug-cc-pv5z", "aug-cc-pv5z_diffuse", "aug-cc-pv6+dz",
        "aug-cc-pv6+dz_diffuse", "aug-cc-pv6z", "aug-cc-pv6z_diffuse", "aug-cc-pvd+dz",
        "aug-cc-pvd+dz_diffuse", "aug-cc-pvdz", "aug-cc-pvdz_diffuse", "aug-cc-pvq+dz",
        "aug-cc-pvq+dz_diffuse", "aug-cc-pvqz", "aug-cc-pvqz_diffuse", "aug-cc-pvt+dz",
        "aug-cc-pvt+dz_diffuse", "aug-cc-pvtz", "aug-cc-pvtz_diffuse", "bauschlicher_ano",
        "binning-curtiss_1d_polarization", "binning-curtiss_df_polarization", "binning_curtiss_sv",
        "binning_curtiss_svp", "binning_curtiss_vtz", "binning_curtiss_vtzp", "blaudeau_polarization",
        "cc-pcv5z", "cc-pcv6z", "cc-pcvdz", "cc-pcvqz", "cc-pcvtz", "cc-pv5+dz", "cc-pv5z", "cc-pv5z_dk",
        "cc-pv5zfi_sf_fw", "cc-pv5zfi_sf_lc", "cc-pv5zfi_sf_sc", "cc-pv5zpt_sf_fw", "cc-pv5zpt_sf_lc",
        "cc-pv5zpt_sf_sc", "cc-pv6+dz", "cc-pv6z", "cc-pvd+dz", "cc-pvdz", "cc-pvdz-fit2-1", "cc-pvdz_dk",
        "cc-pvdzfi_sf_fw", "cc-pvdzfi_sf_lc", "cc-pvdzfi_sf_sc", "cc-pvdzpt_sf_fw", "cc-pvdzpt_sf_lc",
        "cc-pvdzpt_sf_sc", "cc-pvdzseg-opt", "cc-pvq+dz", "cc-pvqz", "cc-pvqz_dk", "cc-pvqzfi_sf_fw",
        "cc-pvqzfi_sf_lc", "cc-pvqzfi_sf_sc", "cc-pvqzpt_sf_fw", "cc-pvqzpt_sf_lc", "cc-pvqzpt_sf_sc",
        "cc-pvqzseg-opt", "cc-pvt+dz", "cc-pvtz", "cc-pvtz-fit2-1", "cc-pvtz_dk", "cc-pvtzfi_sf_fw",
        "cc-pvtzfi_sf_lc", "cc-pvtzfi_sf_sc", "cc-pvtzpt_sf_fw", "cc-pvtzpt_sf_lc", "cc-pvtzpt_sf_sc",
        "cc-pvtzseg-opt", "chipman_dzp_+_diffuse", "core_val._functions_cc-pcv5z",
        "core_val._functions_cc-pcv6z", "core_val._functions_cc-pcvdz", "core_val._functions_cc-pcvqz",
        "core_val._functions_cc-pcvtz", "crenbl_ecp", "crenbs_ecp", "d-aug-cc-pv5z", "d-aug-cc-pv5z_diffuse",
        "d-aug-cc-pv6z", "d-aug-cc-pv6z_diffuse", "d-aug-cc-pvdz", "d-aug-cc-pvdz_diffuse", "d-aug-cc-pvqz",
        "d-aug-cc-pvqz_diffuse", "d-aug-cc-pvtz", "d-aug-cc-pvtz_diffuse", "demon_coulomb_fitting",
        "dgauss_a1_dft_coulomb_fitting", "dgauss_a1_dft_exchange_fitting", "dgauss_a2_dft_coulomb_fitting",
        "dgauss_a2_dft_exchange_fitting", "dhms_polarization", "dunning-hay_diffuse",
        "dunning-hay_double_rydberg", "dunning-hay_rydberg", "dz_+_double_rydberg_dunning-hay",
        "dz_+_rydberg_dunning", "dz_dunning", "dzp_+_diffuse_dunning", "dzp_+_rydberg_dunning", "dzp_dunning",
        "dzvp2_dft_orbital", "dzvp_dft_orbital", "feller_misc._cvdz", "feller_misc._cvqz", "feller_misc._cvtz",
        "gamess_pvtz", "gamess_vtz", "glendening_polarization", "hay-wadt_mb_n+1_ecp", "hay-wadt_vdz_n+1_ecp",
        "hondo7_polarization", "huzinaga_polarization", "lanl2dz_ecp", "lanl2dzdp_ecp",
        "lanl2dzdp_ecp_polarization", "mclean_chandler_vtz", "midi!", "midi_huzinaga", "mini_huzinaga",
        "mini_scaled", "nasa_ames_ano", "nasa_ames_cc-pcv5z", "nasa_ames_cc-pcvqz", "nasa_ames_cc-pcvtz",
        "nasa_ames_cc-pv5z", "nasa_ames_cc-pvqz", "nasa_ames_cc-pvtz", "partridge_uncontr._1",
        "partridge_uncontr._2", "partridge_uncontr._3", "pople-style_diffuse", "pople_2d_2p_polarization",
        "pople_2df_2pd_polarization", "pople_3df_3pd_polarization", "pv6z", "rbas-oh", "rbas-t5",
        "sadlej_pvtz", "sbkjc_vdz_ecp", "sdb-aug-cc-pvqz", "sdb-aug-cc-pvqz_diffuse", "sdb-aug-cc-pvtz",
        "sdb-aug-cc-pvtz_diffuse", "sdb-cc-pvqz", "sdb-cc-pvtz", "sto-2g", "sto-3g", "sto-3g*", "sto-3gs",
        "sto-3gs_polarization", "sto-6g", "stuttgart_rlc_ecp", "stuttgart_rsc_1997_ecp",
        "stuttgart_rsc_ano_ecp", "stuttgart_rsc_segmented_ecp", "sv_+_double_rydberg_dunning-hay",
        "sv_+_rydberg_dunning-hay", "sv_dunning-hay", "svp_+_diffuse_+_rydberg", "svp_+_diffuse_dunning-hay",
        "svp_+_rydberg_dunning-hay", "svp_dunning-hay", "tz_dunning", "tzvp_dft_orbital", "wachters+f", "wtbs"};
    return names;
}

// As with the basis sets, the entries are written as they stand; the constructor preselects "scf".
const std::vector<std::string>& UTChemMethods() {
    static const std::vector<std::string> names = {
        "scf",   "drpa",  "rtddft", "utddft", "tddft", "mp2",  "lccd",   "ccd",    "lccsd",    "ccsd",      "qcisd", "ccsdt",
        "ccsdtq", "cisd", "cisdt",  "imp2",   "imp3",  "imp4", "r4dscf", "r4dmp2", "r4dtddft", "mcqdpt", "mcqdpt_int"};
    return names;
}

// "C:\jobs\h2o.ut" becomes "C:/jobs/h2o.ut" and then "/jobs/h2o.ut": the two characters of the
// drive are dropped and the rest stays an absolute path. A path with slashes and no drive comes
// back unchanged.
std::string UTChemJobPath(const std::string& chosen) {
    std::string unix = chosen;
    std::replace(unix.begin(), unix.end(), '\\', '/');
    if (HasDriveLetter(unix)) unix.erase(0, 2);
    return unix;
}

// Only puts text together: apart from the title, the option texts are written as given, so checks
// on them belong to the caller.
TStringList UTChemInputLines(const UTChemInputOptions& o, const Molecule& mol, const SessionState& session,
                             const UTChemGeometry& u) {
    TStringList l;
    l.Add(std::string("# *** UTChem Input generated by ") + ProgramVersion + " ***");
    l.Add(" ");
    // With the form's defaults this line reads "scf/6-31g/ene".
    l.Add(o.Method + "/" + o.Basis + "/" + o.Purpose);
    l.Add(" ");
    // A line break in the title would otherwise start a new line, which would be read as input of
    // its own.
    l.Add("title: " + BlankControlCharacters(o.Title));
    l.Add(" ");
    l.Add("scratch: " + o.Scratch);
    l.Add(" ");
    l.Add("geometry:");
    // The shortest array sets the number of atoms, and a negative MaxAtmNum counts as 0, so no
    // index leaves the model's arrays.
    const size_t n = std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomSymbol.size(),
                               mol.AtomX.size(), mol.AtomY.size(), mol.AtomZ.size()});
    // The output's own numbers only while they are those of every atom of this model.
    const size_t count = static_cast<size_t>(std::max(mol.MaxAtmNum, 0));
    // The second source is used for the whole model or not at all. Its three arrays must have
    // exactly MaxAtmNum entries, which also keeps index i inside them, as n is never above that
    // count.
    const bool exact = session.FromUTChemOutput && u.UTChemAtomX.size() == count && u.UTChemAtomY.size() == count &&
                       u.UTChemAtomZ.size() == count;
    // The units are compared without regard to case, and "AU" means bohr too. Any other text
    // leaves the numbers in angstrom.
    const std::string units = UpperCase(o.Units);
    const bool bohr = units == "BOHR" || units == "AU";
    // Both coordinate sources are taken as angstrom, so one division serves both: 1.0 angstrom is
    // written as about 1.889726 bohr.
    auto c = [bohr](double v) { return bohr ? v / kAngstromPerBohr : v; };
    for (size_t i = 0; i < n; ++i) {
        // Skipped by index and not removed beforehand, so the entries of both coordinate sources
        // still belong to the same atom.
        if (mol.AtomSymbol[i] == "Du") continue;  // a placeholder, not an atom
        const double x = exact ? u.UTChemAtomX[i] : mol.AtomX[i];
        const double y = exact ? u.UTChemAtomY[i] : mol.AtomY[i];
        const double z = exact ? u.UTChemAtomZ[i] : mol.AtomZ[i];
        // Twenty columns with fifteen decimals leave four characters before the point for sign and
        // whole part, enough for -123.
        l.Add(Format("  %-3s%20.15f%20.15f%20.15f", mol.AtomSymbol[i], c(x), c(y), c(z)));
    }
    l.Add(" ");
    l.Add("options:");
    l.Add("charge = " + o.Charge);
    l.Add("mult = " + o.Mult);
    // Written only for an optimisation. The option holds just the exponent, so "4" gives 1.0E-4.
    if (o.Purpose == "opt") l.Add("geopt_thresh = 1.0E-" + o.GeoptThresh);
    // The value itself is the keyword, "Spherical" or "Cartesian", so no name and equals sign go
    // before it.
    l.Add(o.GaussianType);
    l.Add("sym = " + o.Sym);
    l.Add("nproc = " + o.Nproc);
    l.Add("units = " + o.Units);
    l.Add("scf_maxloop = " + o.ScfMaxloop);
    l.Add("int2 = " + o.Int2);
    l.Add("guess = " + o.Guess);
    l.Add("scf_type = " + o.ScfType);
    l.Add("dft_type = " + o.DftType);
    // A switch without a value: leaving the line out is how it is turned off.
    if (o.ScfDiffock) l.Add("scf_diffock");
    // Here too the options hold exponents only: the defaults 4 and 8 give 5.0E-4 for the density
    // and 5.0E-8 for the energy.
    l.Add("scf_cnvden = 5.0E-" + o.ScfCnvden);
    l.Add("scf_cnvene = 5.0E-" + o.ScfCnvene);
    // The user's own lines come last and are passed on unchanged.
    for (const std::string& line : o.Additional) l.Add(line);
    return l;
}

// The boot command stays unquoted so that it can carry arguments of its own; the two paths are
// quoted because their folders may hold blanks. "mkdir -p" accepts a folder that already exists.
// The output is shown and also saved by "tee": job "/jobs/h2o.ut" gives "/jobs/h2o.utout".
std::string UTChemScript(const std::string& boot, const std::string& scratch, const std::string& job) {
    return "mkdir -pv " + ShellQuote(scratch) + "\n" + boot + " " + ShellQuote(job) + " | tee " +
           ShellQuote(job + "out") + "\n";
}

// The control names are plain strings that Options, Button2Click and Button1Click look up again,
// so a renamed control must be changed there as well.
UTChemInputForm::UTChemInputForm(UTChemInputEnv e) : env(e) {
    using namespace controls;
    const UTChemInputPresets p = UTChem1Presets(env.mol, env.settings);
    Controls.Add("Edit1", Edit(p.Edit1));
    Controls.Add("Edit2", Edit(p.Edit2));
    Controls.Add("ComboBox1", List(UTChemMethods(), "scf"));
    Controls.Add("ComboBox2", List(UTChemBasisSets(), "6-31g"));
    Controls.Add("ComboBox3", List({"ene", "opt", "mc", "md"}, "ene"));
    Controls.Add("ComboBox4", List(Numbers(-6, 6), "0"));
    Controls.Add("ComboBox5", List(Numbers(1, 9), "1"));
    Controls.Add("ComboBox6", List({"Spherical", "Cartesian"}, "Spherical"));
    Controls.Add("ComboBox7", List({"C1", "Ci", "Cs", "C2", "C2v", "C2h", "D2", "D2h"}, "C1"));
    Controls.Add("Edit3", Edit(p.Edit3));
    Controls.Add("ComboBox8", List({"ang", "bohr"}, "ang"));
    Controls.Add("Edit4", Edit("30"));
    Controls.Add("ComboBox9", List({"direct", "disk"}, "direct"));
    Controls.Add("ComboBox10", List({"hcore", "sto-3g"}, "hcore"));
    Controls.Add("ComboBox11", List({"rhf", "uhf"}, "rhf"));
    Controls.Add("ComboBox12", List({"hnone", "b3lyp", "bhhlyp", "slater", "b88", "pw91", "gill", "pbe", "vwn", "lyp",
                                     "op"},
                                    "hnone"));
    Controls.Add("ComboBox13", List(Numbers(2, 6), "4"));
    Controls.Add("ComboBox14", List(Numbers(4, 10), "8"));
    Controls.Add("ComboBox15", List(Numbers(2, 6), "4"));
    Controls.Add("CheckBox1", Box("scf_diffock"));
    Controls.Add("Memo1", Memo({}));
    // Empty until Button2Click puts the job path in.
    Controls.Add("Edit6", Edit(""));
    Controls.Add("Button2", Button("Save As UTChem Input"));
    // Disabled at the start, because there is no script to run before a job has been saved.
    Controls.Add("Button1", Button("Execute the Job", false));
    Controls.Add("Button3", Button("Close"));
    // The handlers capture this, so the form has to stay at the same address while its controls
    // can be clicked.
    Controls.OnClick("Button1", [this] { Button1Click(); });
    Controls.OnClick("Button2", [this] { Button2Click(); });
    Controls.OnClick("Button3", [this] { Button3Click(); });
}

// The box numbers do not follow the field order throughout: ComboBox15 holds the optimisation
// threshold, not ComboBox4. All values are strings apart from the check box and the memo's lines,
// so a swapped name would still compile.
UTChemInputOptions UTChemInputForm::Options() const {
    const ControlModel& c = Controls;
    UTChemInputOptions o;
    o.Method = c.Text("ComboBox1");
    o.Basis = c.Text("ComboBox2");
    o.Purpose = c.Text("ComboBox3");
    o.Title = c.Text("Edit1");
    o.Scratch = c.Text("Edit2");
    o.Charge = c.Text("ComboBox4");
    o.Mult = c.Text("ComboBox5");
    o.GaussianType = c.Text("ComboBox6");
    o.Sym = c.Text("ComboBox7");
    o.Nproc = c.Text("Edit3");
    o.Units = c.Text("ComboBox8");
    o.ScfMaxloop = c.Text("Edit4");
    o.Int2 = c.Text("ComboBox9");
    o.Guess = c.Text("ComboBox10");
    o.ScfType = c.Text("ComboBox11");
    o.DftType = c.Text("ComboBox12");
    o.ScfCnvden = c.Text("ComboBox13");
    o.ScfCnvene = c.Text("ComboBox14");
    o.GeoptThresh = c.Text("ComboBox15");
    o.ScfDiffock = c.Checked("CheckBox1");
    o.Additional = c["Memo1"].Items;
    return o;
}

// Returns true only when both the input and the script were written. The tests on the name and on
// BOOT come before any file or control is changed, so a refusal there leaves an earlier saved job
// as it was.
bool UTChemInputForm::Button2Click() {
    const Settings& st = env.settings;
    // 8: whatever the dialog gave.
    struct DialogDir {
        SessionState& s;
        // Being a destructor, this runs on each return below, cancelled and refused saves
        // included.
        ~DialogDir() { s.DialogDirChanged = true; }
    } dialogDir{env.session};
    // 1
    FileDialogOptions d;
    d.FileName = LauncherBaseName(env.mol.CurrentFileName);
    d.Filter = kSaveDialog1Filter;
    d.FilterIndex = kSaveFilterUTChemInput;
    d.Title = "Save As UTChem input file";
    d.InitialDir = st.SCRATCH;
    d.DefaultExt = "ut";
    FileDialogResult r = env.prompts.SaveFile(d);
    if (!r.Accepted || r.FileName.empty()) return false;
    std::string chosen = r.FileName;
    // The extension is added before the overwrite question, which has to ask about the final name:
    // "h2o" becomes "h2o.ut", and that file may exist although "h2o" does not.
    if (ExtractFileExt(chosen).empty()) chosen += ".ut";
    if (FileExists(chosen) && !env.prompts.YesNo(ExtractFileName(chosen) + " already exists. Overwrite?"))
        return false;
    // 3: the job path and its name go into the script.
    const std::string job = UTChemJobPath(chosen);
    // Only the last part of the path is tested; the folders before it may hold other characters,
    // since UTChemScript quotes the whole path.
    if (!IsSafeBaseName(ExtractFileName(job))) {
        env.prompts.Message("\"" + ExtractFileName(job) +
                            "\" cannot be the name of a UTChem job: use letters, digits and \"._-+\" only, not "
                            "starting with a dot or a \"-\".");
        return false;
    }
    // BOOT is the user's own command and goes into the script as configured, but one line only.
    if (HasLineBreak(st.BOOT)) {
        env.prompts.Message("The UTChem command BOOT holds a line break: \"Vexel.sh\" is not written.");
        return false;
    }
    // 2
    if (env.CheckInteratomicDistance) env.CheckInteratomicDistance();
    UTChemJOB = job;
    Controls.SetText("Edit6", job);
    // 4.7: the job path without its extension, a folder of the job's own.
    const std::string scratch = ChangeFileExt(job, "");
    // Set before Options is called, which reads the folder from this box, so the input and the
    // script name the same one. For "/jobs/h2o.ut" it is "/jobs/h2o", and a folder typed into the
    // box is replaced.
    Controls.SetText("Edit2", scratch);
    const TStringList lines = UTChemInputLines(Options(), env.mol, env.session, env.utchem);
    // 5, 6
    std::string error;
    // The input is written before the script, so a script is not made for an input that could not
    // be saved.
    if (!WriteFileAtomically(job, lines.Text(LineBreak::LF), &error)) {
        env.prompts.Message(job + " cannot be written." + (error.empty() ? "" : "\r\n" + error));
        return false;
    }
    // The script has one fixed name in SCRATCH, so each save replaces it and Button1Click runs the
    // job saved last.
    const std::string script = ProgramPath(st.SCRATCH, "Vexel.sh");
    if (!WriteJobScript(script, UTChemScript(st.BOOT, scratch, job), true, &error)) {
        env.prompts.Message(script + " cannot be written." + (error.empty() ? "" : "\r\n" + error));
        return false;
    }
    // 7
    Controls.SetEnabled("Button1", true);
    return true;
}

// Runs the script as Button2Click wrote it; changes made in the form since then take effect only
// after another save. True means that the job was started, and its output is not read here.
bool UTChemInputForm::Button1Click() {
    const std::string& folder = env.settings.SCRATCH;
    if (!StartJob(ShellScriptRun(env.Shell, ProgramPath(folder, "Vexel.sh"), folder), env.log)) return false;
    env.log.Add("*** UTChem has started. ***");
    env.log.Add("   ");
    env.log.Add("UTChemJOB: " + UTChemJOB);
    env.log.Add("Scratch: " + Controls.Text("Edit2"));
    return true;
}

// Shares FormClose with other ways of closing, so the release is done in one place.
void UTChemInputForm::Button3Click() { FormClose(); }

void UTChemInputForm::FormClose() {
    if (Closed) return;
    // Set before Released is called, so a second close, even one made from inside that callback,
    // does nothing.
    Closed = true;
    if (env.Released) env.Released();
}

}  // namespace vexel
