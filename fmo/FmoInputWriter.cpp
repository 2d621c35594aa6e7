// The frame of "Make FMO Input": the checks, the values shared by the groups, the order of the
// groups, the file and the messages after it.
#include "fmo/FmoInputWriter.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "fmo/FmoInputContext.h"
#include "fmo/MissingHydrogens.h"
#include "jobs/GamessOptions.h"
#include "model/LoadServices.h"
#include "model/SaveDialogFilter.h"
#include "platform/FileIO.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Version.h"

namespace vexel {

// Only takes over what the panel already holds. The values derived from the controls (fragment
// counts, memory, bonds, run type) are filled in by BuildFmoInput once its check has passed, so no
// group writer may run on a freshly constructed object.
FmoInputRun::FmoInputRun(FmoPanel& panel)
    : p(panel),
      c(panel.Controls),
      mol(panel.env.frag.mol),
      fmo(panel.env.frag.fmo),
      session(panel.env.frag.session),
      work(panel.Work),
      Generation(panel.Version.Generation) {}

// The empty fallback is static because a reference is returned; a local string would be gone when
// the caller reads it. A control that the panel's level lacks thus reads like an empty box.
const std::string& FmoInputRun::Text(const char* name) const {
    static const std::string kNone;
    return c.Has(name) ? c.Text(name) : kNone;
}

// Atom numbers count from 1, the symbol list from 0. The number is tested against both the atom
// count and the list length, since the two may differ, and an atom outside either gives an empty
// symbol that matches no element.
const std::string& FmoInputRun::Symbol(int32_t atom) const {
    static const std::string kNone;
    if (atom < 1 || atom > mol.MaxAtmNum || static_cast<size_t>(atom) > mol.AtomSymbol.size()) return kNone;
    return mol.AtomSymbol[static_cast<size_t>(atom - 1)];
}

namespace {

// A fractioned-bond line: the BDA in columns 1 to 10, the BAA in the 21 characters from
// column 11 (FMO 5.5 and 5.3) or in columns 11 to 20 (FMO 5.4, which reads the BAA field alone,
// so a row with text after column 20 still names its bond). False when either is not an integer.
bool ReadBondLine(const std::string& line, FmoBond& bond, FmoGeneration g) {
    // The BDA is converted first and may already be stored when the BAA fails, so a caller must
    // not use the bond after a false result.
    return TryStrToInt(Trim(Copy(line, 1, 10)), bond.Bda) &&
           TryStrToInt(Trim(Copy(line, 11, g == FmoGeneration::Fmo54 ? 10 : 21)), bond.Baa);
}

// A control the panel's level lacks is off.
bool On(const ControlModel& c, const char* name) { return c.Has(name) && c.Checked(name); }
// The same fallback as FmoInputRun::Text, for the checks that work on the bare controls without a
// run object.
const std::string& TextOf(const ControlModel& c, const char* name) {
    static const std::string kNone;
    return c.Has(name) ? c.Text(name) : kNone;
}

// The finite test is separate because a conversion may succeed and still give an infinity or a
// NaN, which no keyword can take.
bool IsNumber(const std::string& text) {
    double v = 0;
    return TryStrToFloat(Trim(text), v) && std::isfinite(v);
}
bool IsInteger(const std::string& text) {
    int32_t v = 0;
    return TryStrToInt(Trim(text), v);
}

// The refusal of a typed value that feeds a numeric keyword.
std::string NotNumber(const std::string& label, const std::string& text) {
    return "\"" + label + "\" should be a number.\r\n\"" + text + "\" cannot be written into the FMO input.";
}
std::string NotInteger(const std::string& label, const std::string& text) {
    return "\"" + label + "\" should be an integer.\r\n\"" + text + "\" cannot be written into the FMO input.";
}

// Either of the two boxes is enough. A box the panel lacks reads as empty and so matches no
// method.
bool ExcitationIs(const ControlModel& c, const char* method) {
    return TextOf(c, "ComboBox22") == method || TextOf(c, "ComboBox24") == method;
}

// The job size: nodes and cores positive integers, memory a positive number.
std::string CheckJobSize(const ControlModel& c, FmoGeneration g, int& nodes, int& cores, double& memory) {
    // Tests the three boxes in turn and stores each value as soon as it passes, so after a refusal
    // the later outputs keep what the caller put in them. An empty result means that all three are
    // set. CheckFmoInput uses only the message; BuildFmoInput calls again for the values.
    const FmoJobSizeLabels labels = JobSizeLabelsOf(g);
    int32_t n = 0;
    if (!TryStrToInt(Trim(c.Text("Edit6")), n) || n <= 0)
        return "\"Number of Node\" should be a positive integer.\r\n\"" + c.Text("Edit6") + "\" cannot be used.";
    nodes = n;
    if (!TryStrToInt(Trim(c.Text("Edit7")), n) || n <= 0)
        return std::string("\"") + labels.Cores + "\" should be a positive integer.\r\n\"" + c.Text("Edit7") +
               "\" cannot be used.";
    cores = n;
    double m = 0;
    if (!TryStrToFloat(Trim(c.Text("Edit1")), m) || !std::isfinite(m) || m <= 0)
        return std::string("\"") + labels.Memory + "\" should be a positive number.\r\n\"" + c.Text("Edit1") +
               "\" cannot be used.";
    memory = m;
    return {};
}

}  // namespace

// Returns the message of the first problem found, or an empty string when the input can be built.
// The order matters: the fragment test comes first, and the later steps use its count.
// MakeFmoInput calls it before asking for a file name, and BuildFmoInput repeats it so that it is
// also protected when called directly.
std::string CheckFmoInput(FmoPanel& p) {
    const ControlModel& c = p.Controls;
    const FmoFragmentation& f = p.env.frag;
    const FmoState& fmo = f.fmo;
    // Every fragment needs its members: a fragment without INDAT would leave atoms out of the run.
    const int fragments = UsableFragmentCount(f);
    // The layer string is required only for a two-layer run. The $INDAT list may be longer than
    // the number of usable fragments, but not shorter.
    if (fragments < 1 || fmo.FMO_IchargStr.empty() || fmo.FMO_FrgnamStr.empty() ||
        (fmo.FMO_TwoLayer && fmo.FMO_LayerStr.empty()) || fmo.FMO_Indat.size() < static_cast<size_t>(fragments))
        return "No FMO fragment";
    int nodes = 1, cores = 1;
    double memory = 0;
    if (std::string problem = CheckJobSize(c, p.Version.Generation, nodes, cores, memory); !problem.empty()) return problem;
    // Every fractioned bond names two atoms of the model.
    const int32_t atoms = std::min<int32_t>(f.mol.MaxAtmNum, static_cast<int32_t>(f.mol.AtomSymbol.size()));
    for (int i = 0; i < fmo.FMOBND_List.Count(); ++i) {
        const std::string& line = fmo.FMOBND_List[i];
        FmoBond b;
        // The upper limit is the smaller of the atom count and the symbol list length, so with 120
        // atoms but 118 symbols a bond to atom 119 is refused. Bonds that pass can later be looked
        // up with Symbol without getting an empty answer.
        if (!ReadBondLine(line, b, p.Version.Generation) || b.Bda < 1 || b.Bda > atoms || b.Baa < 1 || b.Baa > atoms)
            return "The fractioned bond \"" + TrimRight(line) + "\" (line " + IntToStr(i + 1) +
                   " of the bond list) does not name two atoms from 1 to " + IntToStr(atoms) + ".";
    }
    for (int i = 0; i < p.Work.UnsupportedBDAList.Count(); ++i) {
        int32_t a = 0;
        if (!TryStrToInt(Trim(p.Work.UnsupportedBDAList[i]), a) || a < 1 || a > atoms)
            return "The bond detached atom \"" + p.Work.UnsupportedBDAList[i] + "\" is not an atom from 1 to " +
                   IntToStr(atoms) + ".";
    }
    if (fmo.ConventionalPeptideCut && p.Controls.ItemIndex("RadioGroup5") == 0) {
        // RDA runs parallel to the bond list, one oxygen per bond. The count must be tested before
        // the loop below, which indexes RDA by bond number.
        if (p.Work.RDA.Count() < fmo.FMOBND_List.Count())
            return "The amide cut lists " + IntToStr(p.Work.RDA.Count()) + " carbonyl oxygens for " +
                   IntToStr(fmo.FMOBND_List.Count()) + " fractioned bonds.";
        for (int i = 0; i < fmo.FMOBND_List.Count(); ++i)
            if (!IsInteger(p.Work.RDA[i]))
                return "The carbonyl oxygen \"" + p.Work.RDA[i] + "\" of the amide cut is not an atom number.";
    }
    // Frozen domain: the active fragments and atoms must be there.
    if (On(c, "CheckBox20")) {
        bool active = false;
        const int n = UsableFragmentCount(f);
        for (int i = 0; i < n && static_cast<size_t>(i) < fmo.FMO_ActiveFrag.size(); ++i)
            if (fmo.FMO_ActiveFrag[static_cast<size_t>(i)] == 1) active = true;
        // Atoms are required only for choice 2 of ComboBox3, the one BuildFmoInput turns into an
        // optimization. The other run types need just one fragment marked 1 and the fragment
        // string.
        if (!active || fmo.FMO_IactfgStr.empty() || (c.ItemIndex("ComboBox3") == 2 && fmo.FMO_IactatStr.empty()))
            return "WARNING: No Active Fragment is defined.";
    }
    if (On(c, "CheckBox26") && fmo.FMO_MolfrgStr.empty()) return "No FMO fragment";
    // The fragment of the open shell or the excitation is a number of the fragmentation.
    const bool openShell = c.Text("ComboBox4") != "RHF" || c.Text("ComboBox13") != "RHF";
    const bool excited = TextOf(c, "ComboBox22") == "CIS" || TextOf(c, "ComboBox22") == "TDDFT";
    // FMO 4.1 names no open-shell fragment: its boxes hold RHF, DFT and MP2, all closed shell.
    if (c.Has("ComboBox29") && (openShell || excited) && CheckedFragmentNumber(p, "ComboBox29") == 0)
        return "\"non-RHF Fragment\" should be a fragment from 1 to " + IntToStr(fragments) + ".\r\n\"" +
               c.Text("ComboBox29") + "\" cannot be written into the FMO input.";
    // Typed values of the groups that will be written.
    if (ExcitationIs(c, "CIS") || ExcitationIs(c, "TDDFT")) {
        if (!IsInteger(c.Text("Edit8"))) return NotInteger("Root", c.Text("Edit8"));
        if (!IsInteger(c.Text("Edit9"))) return NotInteger("State", c.Text("Edit9"));
    }
    if (c.ItemIndex("ComboBox3") == 3 && p.Version.Generation != FmoGeneration::Fmo41) {
        if (!IsInteger(c.Text("Edit5"))) return NotInteger("Duration", c.Text("Edit5"));
        if (!IsNumber(c.Text("Edit10"))) return NotNumber("Temperature", c.Text("Edit10"));
        if (Trim(c.Text("Edit11")) != "0" && !IsNumber(c.Text("Edit11")))
            return NotNumber("SSBP Radius", c.Text("Edit11"));
    }
    // The Has test must come first, as not every panel level has this box. Index 0 and no
    // selection (-1) both count as off.
    const bool dftb = c.Has("ComboBox34") && c.ItemIndex("ComboBox34") > 0;
    // Edit15 to Edit23 hold nine box values. Edit15, Edit19 and Edit23 are the first, fifth and
    // ninth, the diagonal when read as three rows of three. If one of these is blank the box is
    // not checked; if all three are filled, each of the nine must be a number.
    if (dftb && On(c, "CheckBox28") && !Trim(c.Text("Edit15")).empty() && !Trim(c.Text("Edit19")).empty() &&
        !Trim(c.Text("Edit23")).empty()) {
        for (int i = 15; i <= 23; ++i) {
            const std::string name = "Edit" + IntToStr(i);
            if (!IsNumber(c.Text(name))) return NotNumber("PBC box", c.Text(name));
        }
    }
    if (TextOf(c, "ComboBox37") == "LCMO" || TextOf(c, "ComboBox37") == "LCMOX") {
        if (!IsInteger(c.Text("Edit13"))) return NotInteger("occ", c.Text("Edit13"));
        if (!IsInteger(c.Text("Edit14"))) return NotInteger("virt", c.Text("Edit14"));
    }
    if (!TextOf(c, "Edit12").empty() && c.Has("ComboBox35") && c.ItemIndex("ComboBox35") > 0 &&
        !IsInteger(c.Text("Edit12")))
        return NotInteger("Use Core Potential for Z >=", c.Text("Edit12"));
    return {};
}

// Gives the value of the GAMESS ISPHER keyword as text: 1 for spherical harmonics, -1 for
// Cartesian functions. The basis controls are asked first; only if they do not decide are the
// atoms searched, and one element of the list is enough. ComboBox44 decides with any selection,
// index 0 included, while the other two need index 3 or higher.
std::string FmoIspher(const ControlModel& c, const Molecule& mol) {
    if (c.ItemIndex("ComboBox5") > 2 || c.ItemIndex("ComboBox14") > 2 ||
        (c.Has("ComboBox44") && c.ItemIndex("ComboBox44") >= 0))
        return "1";
    // Elements from scandium on (without potassium, calcium and the lanthanides), as written or
    // in capitals.
    static const std::unordered_set<std::string> kHeavy = [] {
        // Built once, on the first call. The lookup is case-sensitive, so \"Sc\" and \"SC\" are
        // both stored; for one-letter symbols such as \"V\" the two forms coincide and the set
        // keeps one.
        std::unordered_set<std::string> forms;
        for (const char* e : {"Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As",
                              "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd",
                              "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "Hf", "Ta", "W",
                              "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn"}) {
            forms.insert(e);
            forms.insert(UpperCase(e));
        }
        return forms;
    }();
    // A negative atom count is raised to 0 before the cast; as an unsigned value it would become
    // huge and the symbol list length alone would set the limit.
    const size_t n = std::min(static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomSymbol.size());
    for (size_t i = 0; i < n; ++i)
        if (kHeavy.count(mol.AtomSymbol[i])) return "1";
    return "-1";
}

// Keeps each set once, in the order of first mention, which is also the order shown to the user.
// It relies on Bonds being filled before any writer runs; a call made earlier would be dropped
// silently.
void FmoInputRun::NoteMissingSet(const std::string& what) {
    // Without a fractioned bond no set is needed.
    if (Bonds.empty()) return;
    if (std::find(result.MissingHybridSets.begin(), result.MissingHybridSets.end(), what) ==
        result.MissingHybridSets.end())
        result.MissingHybridSets.push_back(what);
}

// Works in a fixed order: check, shared values, bonds, then the groups, which append their lines
// to the run in the order of the calls. A refusal returns before anything is rebuilt or written,
// with the message in Refusal.
FmoInputText BuildFmoInput(FmoPanel& panel) {
    FmoInputRun r(panel);
    if (std::string problem = CheckFmoInput(panel); !problem.empty()) {
        r.result.Refusal = problem;
        return r.result;
    }
    const ControlModel& c = r.c;
    // FMO_AtomLayer and the shared values.
    RebuildAtomLayer(panel.env.frag);
    r.Fragments = UsableFragmentCount(panel.env.frag);
    r.TwoLayers = r.fmo.FMO_TwoLayer;
    // Anything but choice 1 counts, so this also holds when no choice is made.
    r.Hop = c.ItemIndex("RadioGroup5") != 1;
    r.Dftb = r.Item("ComboBox34") > 0;
    r.Ispher = FmoIspher(c, r.mol);
    for (int i = 0; i < r.Fragments && static_cast<size_t>(i) < r.fmo.FMO_FragLayer.size(); ++i) {
        if (r.fmo.FMO_FragLayer[static_cast<size_t>(i)] == 1) ++r.L1;
        if (r.fmo.FMO_FragLayer[static_cast<size_t>(i)] == 2) ++r.L2;
    }
    // A fragment whose layer is neither 1 nor 2, or that has no layer entry, is in neither count
    // and brings up this message. It is only a warning: the build goes on with the counts as
    // found.
    if (r.L1 + r.L2 != r.session.NumFrag) panel.env.prompts.Message("WARNING: Check the fragment layer setting.");
    CheckJobSize(c, r.Generation, r.Nodes, r.Cores, r.MemoryMB);
    // Takes 90 % of the memory, divides it among the cores and converts bytes to 8-byte words,
    // giving millions of words per core. With 16000 MB and 8 cores: 14400 / 64 = 225. NB then
    // leaves 20 of these aside and is in single words, 205000000 here; it never falls below
    // 1000000.
    r.MW = Round(r.MemoryMB * 0.9 / (r.Cores * 8.0));
    r.NB = (r.MW - 20 > 1 ? r.MW - 20 : 1) * 1000000;
    // GDDI group counts.
    auto count = [&](double cap) {
        // Limits the group count to the nodes and to the cap, but never below 1. With 8 nodes and
        // 5 fragments in layer 1, G1 is 5 / 3 = 1.67, rounded to 2, and G2 is 20 / 3 = 6.67,
        // rounded to 7; G3 has a cap of 20 and stays at 8. An empty layer still gets 1.
        double x = r.Nodes;
        if (x > cap) x = cap;
        if (x <= 1) x = 1;
        return static_cast<int>(Round(x));
    };
    r.G1 = count(r.L1 / 3.0);
    r.G2 = count(4.0 * r.L1 / 3.0);
    r.G3 = count(12.0 * r.L1 / 3.0);
    r.H1 = count(r.L2 / 3.0);
    r.H2 = count(4.0 * r.L2 / 3.0);
    r.H3 = count(12.0 * r.L2 / 3.0);
    r.Robust = c.Checked("CheckBox11") || c.Checked("CheckBox12") || c.Checked("CheckBox14") ||
               c.Checked("CheckBox15") || (c.Checked("CheckBox13") && c.Enabled("CheckBox13"));
    r.Runtyp = c.Text("ComboBox3");
    // For an optimization the text of the box is replaced by a keyword. OPTIMIZE needs both the
    // third choice of RadioGroup3 and the panel's permission; if either is absent the run falls
    // back to OPTFMO.
    if (c.ItemIndex("ComboBox3") == 2)
        r.Runtyp = c.ItemIndex("RadioGroup3") == 2 && panel.StandardOptimizerAllowed ? "OPTIMIZE" : "OPTFMO";
    for (int i = 0; i < r.fmo.FMOBND_List.Count(); ++i) {
        FmoBond b;
        // The result can be ignored because CheckFmoInput has already read the same lines with the
        // same generation. The list must be complete before the first writer, as NoteMissingSet
        // takes an empty list to mean that no set is needed.
        ReadBondLine(r.fmo.FMOBND_List[i], b, r.Generation);
        r.Bonds.push_back(b);
    }

    r.Add(std::string("!*** FMO ") + panel.Version.Version + " (Gamess) INPUT generated by " + ProgramVersion + " ***");
    WriteRunGroups(r);
    WritePropertyGroups(r);
    // Sets the two BDA flags before WriteFmoGroup and the writers after it. The run and property
    // groups are already written by then and cannot depend on them.
    for (const FmoBond& b : r.Bonds) {
        const std::string& s = r.Symbol(b.Bda);
        if (s == "S") r.SulphurBDAUsed = true;
        static const char* const kThird[] = {"Na", "NA", "Mg", "MG", "Al", "AL", "Si",
                                             "SI", "P",  "Cl", "CL", "Ar", "AR"};
        for (const char* t : kThird)
            if (s == t) r.ThirdPeriodBDAUsed = true;
    }
    WriteFmoGroup(r);
    WriteHybridGroups(r);
    WriteBondGroup(r);
    WriteDataGroup(r);
    WriteCoordinateGroups(r);
    r.Add("       ");
    // The first fractioned element that has no hybrid orbitals.
    if (r.Hop) {
        // Carbon and sulphur are accepted and empty entries skipped. Only the first other element
        // is reported, so a list of C, N, O names N.
        for (const std::string& e : r.mol.FP_Element) {
            if (!e.empty() && e != "C" && e != "S") {
                r.result.UnsupportedBdaElement = e;
                break;
            }
        }
    }
    r.result.Ok = true;
    r.result.Lines = std::move(r.out);
    return r.result;
}

// Every line ends in a bare line feed, the last one too: \"A\" and \"B\" become A, LF, B, LF. The
// side files are written with CRLF instead.
std::string FmoInputBytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += '\n';
    }
    return bytes;
}

// False means that no input file was written: refused, cancelled, overwriting declined or a failed
// write. True means that the file exists, even if the user must still complete it. The job state
// may be null.
bool MakeFmoInput(FmoPanel& p, Settings& settings, GamessJobState* gamess) {
    FmoPanelEnv& env = p.env;
    Molecule& mol = env.frag.mol;
    // Checked before the dialog, so that the user does not choose a file name for an input that
    // would be refused.
    if (std::string problem = CheckFmoInput(p); !problem.empty()) {
        env.prompts.Message(problem);
        return false;
    }
    FileDialogOptions o;
    o.FileName = ChangeFileExt(ExtractFileName(mol.CurrentFileName), "");
    o.Filter = kSaveDialog1Filter;
    o.FilterIndex = 3;
    // A name typed without an extension becomes a ".inp" file, as GAMESS inputs are named.
    o.DefaultExt = "inp";
    o.Title = "Save As FMO (GAMESS) input file";
    // FMO 5.3 and 5.4 open where the last GAMESS file went, 5.5 beside the model's file.
    const bool older = p.Version.Generation != FmoGeneration::Fmo55;
    o.InitialDir = older ? settings.CurrDirGamess : ExtractFileDir(mol.CurrentFileName);
    // A second start while the distance check pumps messages would write the file twice.
    struct ButtonGuard {
        ControlModel& c;
        bool had;
        // Remembers whether the button was enabled, so that one already disabled is not switched
        // on at the end. The destructor restores it on every return below, including a cancelled
        // dialog.
        explicit ButtonGuard(ControlModel& m) : c(m), had(m.Has("Button8") && m.Enabled("Button8")) {
            if (had) c.SetEnabled("Button8", false);
        }
        ~ButtonGuard() {
            if (had) c.SetEnabled("Button8", true);
        }
    } guard(p.Controls);
    const FileDialogResult chosen = env.prompts.SaveFile(o);
    if (!chosen.Accepted || chosen.FileName.empty()) return false;
    const std::string name = chosen.FileName;
    if (FileExists(name) && !env.prompts.YesNo(ExtractFileName(name) + " already exists. Overwrite?")) return false;
    if (On(p.Controls, "CheckBox26")) env.frag.fmo.FMOInputMade = true;
    settings.CurrDirGamess = ExtractFileDir(name);
    CheckInteratomicDistance(mol, env.settings, env.frag.session, env.log);

    const FmoInputText text = BuildFmoInput(p);
    if (!text.Ok) {
        env.prompts.Message(text.Refusal);
        return false;
    }
    // A side file that cannot be written is only logged and the main input still follows, whereas
    // a failure of the main file ends the call.
    for (const auto& [file, list] : text.SideFiles) {
        if (!WriteFileAtomically(file, list.Text(LineBreak::CRLF)))
            env.log.Add("### " + file + " cannot be written in the current folder.");
    }
    std::string error;
    if (!WriteFileAtomically(name, FmoInputBytes(text.Lines), &error)) {
        env.prompts.Message("The FMO input cannot be written: " + name + (error.empty() ? "" : "\r\n" + error));
        return false;
    }
    // Taken over only after the input is on disk. An empty path leaves the earlier one of the job
    // in place.
    if (gamess && !text.DftbPath.empty()) gamess->DFTBpath = text.DftbPath;
    // What the user must still complete.
    std::vector<std::string> notes;
    if (!text.UnsupportedBdaElement.empty()) {
        env.log.Add("### Unsupported FMO BND : " + text.UnsupportedBdaElement);
        notes.insert(notes.end(), {"Please provide hybridized molecular orbitals",
                                   "for the covalent bonds, you fractioned.", "  ",
                                   "For details, see the FMO input file created."});
    }
    for (const std::string& set : text.MissingHybridSets) {
        env.log.Add("### No built-in hybrid orbital set : " + set);
        // Collects all sets in one note: the first starts it, and later ones are appended, as in
        // \"No built-in hybrid orbitals for : A, B\". The rfind from position 0 tests whether the
        // last note begins with that text, so no other note may be added inside this loop.
        if (notes.empty() || notes.back().rfind("No built-in hybrid orbitals", 0) != 0)
            notes.push_back("No built-in hybrid orbitals for : " + set);
        else
            notes.back() += ", " + set;
    }
    if (!text.MissingHybridSets.empty())
        notes.push_back("Please complete $FMOHYB / $FMOBND of the FMO input file created.");
    for (const std::string& e : text.ElementsWithoutType) {
        env.log.Add("### No atom type in $DATA for the element : " + e);
        notes.push_back("No atom type in $DATA for the element " + e + ": GAMESS will stop on it.");
    }
    if (!notes.empty()) {
        std::string message;
        // The line break goes between notes, not before the first, and all of them appear in a
        // single message box.
        for (const std::string& n : notes) message += (message.empty() ? "" : "\r\n") + n;
        env.prompts.Message(message);
    }
    // A biopolymer without hydrogens is cut nowhere by the automatic cuts: its input, of one
    // fragment, is written but not reported as done.
    const std::vector<std::string> noHydrogens = MissingHydrogenLines(mol);
    for (const std::string& line : noHydrogens) env.log.Add(line);
    // An input GAMESS cannot run as written is not reported as done.
    if (text.MissingHybridSets.empty() && text.ElementsWithoutType.empty() && noHydrogens.empty())
        env.log.Add("Make FMO Input : Done");
    else
        env.log.Add("Make FMO Input : written, to be completed (see the lines above)");
    return true;
}

}  // namespace vexel
