/*
 * Moves the outside programs' paths between Settings and the fields of a settings window, and
 * checks them. FillProgramLocations joins folder and file name into one text per field;
 * ApplyProgramLocations splits the texts again, stores them in Settings, checks them against the
 * disk, switches menu items and writes the INI file. The checks read Settings rather than the
 * fields, so the split has to come first. Disk access goes through FileProbe, and problems are
 * gathered into one text that also decides whether the window may close.
 */
#include "settings/ProgramLocations.h"

#include <array>
#include <utility>
#include <vector>

#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "settings/PlatformModes.h"
#include "settings/ProgramPaths.h"

namespace vexel {

const char* const kProgramFilesNote =
    "There is an external program installed in C:\\Program Files.\r\n"
    "\r\n"
    "If your operating system is Windows Vista or 7,\r\n"
    "please install it to the folder other than C:\\Program Files\r\n"
    "or otherwise disable User Account Control (UAC).";
const char* const kWarningTitle = "************************ WARNING ************************";
const char* const kRm1Address = "http://www.sparkle.pro.br/";

namespace {

constexpr const char* kCrLf = "\r\n";

// [GamessOptions] in the order they are written back, with this window's fallbacks.
constexpr std::array<std::pair<const char*, const char*>, 38> kGamessOptionFallbacks = {{
    {"icharg", "0"},      {"mult", "1"},          {"scftyp", "RHF"},    {"runtyp", "OPTIMIZE"},
    {"maxit", "100"},     {"timlim", "600"},      {"memory", "20000000"}, {"opttol", "4"},
    {"nstep", "100"},     {"method", "QA"},       {"hess", "GUESS"},    {"gbasis", "PM3"},
    {"dftb", "NONE"},     {"ngauss", "3"},        {"exetyp", "RUN"},    {"damp", ".TRUE."},
    {"shift", ".FALSE."}, {"rstrct", ".FALSE."},  {"dirscf", ".TRUE."}, {"local", "NONE"},
    {"guess", "HUCKEL"},  {"irest", "0"},         {"mesh", "MEDIUM"},   {"pace", "GS2"},
    {"saddle", ".TRUE."}, {"forwrd", ".FALSE."},  {"npoint", "5"},      {"stride", "0.30"},
    {"dfttyp", "NONE"},   {"ieden", "0"},         {"iepot", "0"},       {"homominus", "0"},
    {"lumoplus", "0"},    {"ndfunc", "1"},        {"npfunc", "0"},      {"nffunc", "0"},
    {"diffsp", "0"},      {"diffs", "0"},
}};
constexpr std::array<std::pair<const char*, const char*>, 2> kMiscellaneousFallbacks = {{
    {"MolekelBase", ""},  // empty: the loader puts it under ProgramDir
    {"MolekelExeName", "molekel"},
}};

// Text that is not a number counts as an older version. "5.4" gives true and "5.3" gives false.
bool FmoVersionAtLeast54(const std::string& version) {
    double v = 0;
    return TryStrToFloat(version, v) && v >= 5.4;
}

// The drive globals hold a drive letter only: a network share is no drive a batch file can
// switch to, so a program on one gives an empty drive.
std::string UpperDrive(const std::string& base, const std::string& name) {
    // With a base of "c:\gamess" the result is "C:"; a path such as "/opt/gamess" gives an empty
    // string.
    const std::string path = ProgramPath(base, name);
    return HasDriveLetter(path) ? UpperCase(ExtractFileDrive(path)) : std::string();
}

// Gathers the problems of one run. The text stays empty as long as nothing is reported, and
// ApplyProgramLocations relies on that both for showing the box and for closing the window. Line
// ends with a line break, LastLine does not.
class WarningText {
public:
    void Line(const std::string& line) { text_ += line + kCrLf; }
    void LastLine(const std::string& line) { text_ += line; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace

// The vexel:: prefix is needed: inside this member function the plain names would find the members
// of FileProbe instead of the free functions.
FileProbe FileProbe::Disk() {
    return FileProbe{[](const std::string& p) { return vexel::FileExists(p); },
                     [](const std::string& p) { return vexel::DirectoryExists(p); },
                     [](const std::string& name) { return FindProgram(name); }};
}

// Looks in MOPACBase first and on PATH only when nothing is there, so a folder the user set wins
// over an installed package. An empty result means not found in either place. A probe without
// FindInPath limits the search to the folder.
std::string MopacExecutable(const Settings& s, const FileProbe& probe) {
    const std::string& name = s.MOPACExeName;
    if (std::string inFolder = FindProgramInFolder(s.MOPACBase, name, probe.FileExists); !inFolder.empty())
        return inFolder;
    // A name with a folder in it is no name to look for on PATH.
    if (!probe.FindInPath || name.find_first_of("/\\") != std::string::npos) return "";
    // The Linux form of the name is tried before the name as typed. An empty candidate is skipped
    // instead of being searched for.
    for (const std::string& candidate : {LinuxProgramName(name), name})
        if (std::string found = candidate.empty() ? "" : probe.FindInPath(candidate); !found.empty()) return found;
    return "";
}

// The field numbers do not follow the order of the programs: Edit2 belongs to GamessBase, Edit3 to
// MsmsBase and Edit4 to TinkerPrm. ApplyProgramLocations reads them back with the same pairing, so
// a change here must be made there too, or one program's path would land in another's setting.
ProgramLocationsFields FillProgramLocations(const Settings& s) {
    ProgramLocationsFields f;
    f.Edit1 = ProgramPath(s.TinkerBase, s.TinkerExeName);
    f.Edit4 = ProgramPath(s.TinkerPrm, s.TinkerPrmName);
    f.Edit3 = ProgramPath(s.MsmsBase, s.MsmsExeName);
    f.Edit6 = ProgramPath(s.GaussianBase, s.GaussianExeName);
    f.Edit7 = ProgramPath(s.MOPACBase, s.MOPACExeName);
    f.Edit2 = ProgramPath(s.GamessBase, s.GamessExeName);
    f.Edit5 = ProgramPath(s.WinGamessBase, s.WinGamessExeName);
    f.Edit8 = s.USERSCR;
    // Index 0 stands for usePCGAMESS; ApplyProgramLocations turns it back with the same test
    // against 0.
    f.RadioGroup1ItemIndex = s.usePCGAMESS ? 0 : 1;
    f.CheckBox2Checked = s.onlySymUnique;
    // For any other version these four fields keep their initial values. ApplyProgramLocations
    // writes them under the same "5.3" test, so unfilled fields do not replace the stored folders.
    if (!FmoVersionAtLeast54(s.FMOVersion) && s.FMOVersion == "5.3") {
        f.Edit9 = s.DFTBpath1;
        f.Edit10 = s.DFTBpath2;
        f.Edit11 = s.DFTBpath3;
        f.Edit12 = s.DFTBpath4;
    }
    return f;
}

// The version splits three ways: 5.4 or later turns on Label15 alone, exactly "5.3" turns on the
// DFTB fields and their label, and anything else turns on none of them. Edit8 depends only on the
// Wine mode.
ProgramLocationsEnabling ProgramLocationsEnabled(const Settings& s) {
    ProgramLocationsEnabling e;
    e.Edit8 = InWineMode(s);
    if (FmoVersionAtLeast54(s.FMOVersion)) {
        e.Label15 = true;
    } else if (s.FMOVersion == "5.3") {
        e.DFTBFields = true;
        e.DFTBLabel = true;
    }
    return e;
}

// The parameter file must be named "mm3.prm" and lie in TinkerPrm, whatever TinkerPrmName says.
// After that one existing program in TinkerBase is enough, with or without ".exe", and the
// configured TinkerExeName counts as well. An empty name is skipped, since it would name no
// program.
bool TinkerMM3Present(const Settings& s, const FileProbe& probe) {
    if (!probe.FileExists(ProgramPath(s.TinkerPrm, "mm3.prm"))) return false;
    for (const std::string& name : {std::string("optimize.exe"), std::string("minimize.exe"), std::string("optimize"),
                                    std::string("minimize"), s.TinkerExeName})
        if (!name.empty() && probe.FileExists(ProgramPath(s.TinkerBase, name))) return true;
    return false;
}

// Works on the text alone and never asks the disk. Usable means that a real folder name is left
// after "." and ".." are worked out: "scr" and "../scr" pass, while "", ".", "a/.." and "a/../.."
// do not.
bool IsUsableScratchFolder(const std::string& userscr) {
    const bool absolute = !userscr.empty() && (userscr[0] == '/' || userscr[0] == '\\');
    // The folder's parts once "." and "name/.." are gone; ".." left at the front climbs.
    std::vector<std::string> parts;
    size_t start = 0;
    // The test is <= so that the part after a final separator, or an empty text, is still handled
    // once as an empty part. Then start becomes size + 1 and the loop ends.
    while (start <= userscr.size()) {
        size_t end = userscr.find_first_of("/\\", start);
        if (end == std::string::npos) end = userscr.size();
        const std::string part = userscr.substr(start, end - start);
        if (part == "..") {
            // A ".." removes the name before it. With no name to remove, a relative path keeps it,
            // while a path from the root drops it because nothing lies above the root: "a/../.."
            // leaves "..", "/.." leaves nothing.
            if (!parts.empty() && parts.back() != "..") parts.pop_back();
            else if (!absolute) parts.push_back(part);
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    for (const std::string& part : parts)
        if (part != "..") return true;
    return false;
}

// Sets the same five drives that ApplyProgramLocations works out, from the settings as they stand.
// ExeDrive and FireflyWindowsExe are left alone.
void SetProgramDrives(const Settings& s, ProgramDrives& d) {
    d.GamessDrive = UpperDrive(s.GamessBase, s.GamessExeName);
    d.WinGamessDrive = UpperDrive(s.WinGamessBase, s.WinGamessExeName);
    d.TinkerDrive = UpperDrive(s.TinkerBase, s.TinkerExeName);
    d.MsmsDrive = UpperDrive(s.MsmsBase, s.MsmsExeName);
    d.MOPACDrive = UpperDrive(s.MOPACBase, s.MOPACExeName);
}

// Includes F41Top and F41Left, which SavePreferences does not write.
void WritePositionsAndLabelColor(const Settings& s, TIniFile& ini) {
    ini.WriteInteger("PositionAndSize", "MFTop", s.MFTop);
    ini.WriteInteger("PositionAndSize", "MFLeft", s.MFLeft);
    ini.WriteInteger("PositionAndSize", "MFWidth", s.MFWidth);
    ini.WriteInteger("PositionAndSize", "MFHeight", s.MFHeight);
    ini.WriteInteger("PositionAndSize", "F2Top", s.F2Top);
    ini.WriteInteger("PositionAndSize", "F2Left", s.F2Left);
    ini.WriteInteger("PositionAndSize", "F41Top", s.F41Top);
    ini.WriteInteger("PositionAndSize", "F41Left", s.F41Left);
    ini.WriteFloat("LabelColor", "LB_Red", static_cast<double>(s.LB_Red));
    ini.WriteFloat("LabelColor", "LB_Green", static_cast<double>(s.LB_Green));
    ini.WriteFloat("LabelColor", "LB_Blue", static_cast<double>(s.LB_Blue));
}

// The settings are changed before anything is checked, and no later step undoes that: a path to a
// missing program is stored, reported and written to the file all the same. The fields are changed
// too, since the quotes are stripped in place. The numbered steps depend on each other: the checks
// need the split paths, and the file needs the final settings.
ProgramLocationsApplyResult ApplyProgramLocations(ProgramLocationsFields& f, Settings& s, ProgramDrives& d,
                                                  ProgramMenuItems& menu, TIniFile& ini, Log& log,
                                                  Prompts& prompts, const std::string& exePath,
                                                  const FileProbe& probe) {
    ProgramLocationsApplyResult result;
    auto exists = [&](const std::string& base, const std::string& name) {
        return probe.FileExists(ProgramPath(base, name));
    };

    // 1. This program's own drive.
    d.ExeDrive = ExtractFileDrive(exePath);

    // 2. Paths pasted from a file manager often come quoted.
    for (std::string* field : {&f.Edit1, &f.Edit2, &f.Edit3, &f.Edit5, &f.Edit6, &f.Edit7})
        *field = StripEnclosingQuotes(*field);

    // 3. Folders and file names.
    s.TinkerBase = My_ExtractFileDir(f.Edit1);
    // Folder and name are kept apart because other files, such as "mm3.prm" or "RM1.rm1", are
    // looked for in the same folders.
    s.TinkerExeName = My_ExtractFileName(f.Edit1);
    s.TinkerPrm = My_ExtractFileDir(f.Edit4);
    s.TinkerPrmName = My_ExtractFileName(f.Edit4);
    s.GamessBase = My_ExtractFileDir(f.Edit2);
    s.GamessExeName = My_ExtractFileName(f.Edit2);
    // "firefly.exe" sets the mark and "firefly" clears it, so it follows every new choice of
    // program.
    d.FireflyWindowsExe = ContainsText(s.GamessExeName, ".exe");
    s.MsmsBase = My_ExtractFileDir(f.Edit3);
    s.MsmsExeName = My_ExtractFileName(f.Edit3);
    s.WinGamessBase = My_ExtractFileDir(f.Edit5);
    s.WinGamessExeName = My_ExtractFileName(f.Edit5);
    s.GaussianBase = My_ExtractFileDir(f.Edit6);
    s.GaussianExeName = My_ExtractFileName(f.Edit6);
    s.MOPACBase = My_ExtractFileDir(f.Edit7);
    s.MOPACExeName = My_ExtractFileName(f.Edit7);

    // 4. The note on "Program Files" comes on its own, before the checks.
    for (const std::string* base : {&s.GamessBase, &s.TinkerBase, &s.WinGamessBase, &s.MsmsBase, &s.MOPACBase}) {
        // One match is enough, and the break keeps the note from appearing once per program. It is
        // stored apart from the warnings, so on its own it does not keep the window open.
        if (ContainsText(*base, "Program Files")) {
            result.ProgramFilesNote = kProgramFilesNote;
            prompts.Message(result.ProgramFilesNote);
            break;
        }
    }

    // 5. Every problem is collected and reported in one box.
    WarningText w;

    // 5.1 TINKER
    d.TinkerDrive = UpperDrive(s.TinkerBase, s.TinkerExeName);
    const bool tinkerExists = exists(s.TinkerBase, s.TinkerExeName);
    // Used again in step 7, where the builders need the parameter file as well.
    const bool tinkerPrmExists = exists(s.TinkerPrm, s.TinkerPrmName);
    if (!(tinkerExists && tinkerPrmExists)) {
        if (!tinkerExists) w.Line("Tinker executable does not exist in the specified absolute path.");
        if (!tinkerPrmExists) w.Line("Tinker parameter does not exist in the specified absolute path.");
        // The root-folder lines only add to a missing file: when both files are found, nothing is
        // said about where they lie. The same holds for the GAMESS programs and MSMS below.
        if (IsRootFolder(s.TinkerBase)) w.Line("### Tinker executable should not be installed in the root folder. ###");
        if (IsRootFolder(s.TinkerPrm)) w.Line("### Tinker parameter should not be installed in the root folder. ###");
    }

    // 5.2 MM3 needs the optimiser or minimiser and the MM3 parameters.
    if (TinkerMM3Present(s, probe)) {
        menu.Tinker1.Enabled = true;
    } else {
        // This goes to the log and not into the warnings, so missing MM3 files switch off the menu
        // item but do not hold the window open.
        log.Add("MM3 calculation requires optimize.exe or minimize.exe");
        log.Add("and mm3.prm as force field parameter.");
        menu.Tinker1.Enabled = false;
    }

    // 5.3 Firefly
    d.GamessDrive = UpperDrive(s.GamessBase, s.GamessExeName);
    if (!exists(s.GamessBase, s.GamessExeName)) {
        w.Line("PC GAMESS executable does not exist in the specified absolute path.");
        if (IsRootFolder(s.GamessBase)) w.Line("### PC GAMESS executable should not be installed in the root folder. ###");
    }

    // 5.4 GAMESS (US)
    d.WinGamessDrive = UpperDrive(s.WinGamessBase, s.WinGamessExeName);
    if (!exists(s.WinGamessBase, s.WinGamessExeName)) {
        w.Line("WinGamess executable does not exist in the specified absolute path.");
        if (IsRootFolder(s.WinGamessBase)) w.Line("### WinGamess executable should not be installed in the root folder. ###");
    }

    // 5.5 The scratch folder is used only by the bash scripts of the Wine modes. One that is the
    // GAMESS folder itself (or above it) is not taken: the job would delete its own input.
    if (InWineMode(s)) {
        // A refused folder leaves USERSCR at its former value, and that value is what step 9
        // writes. Outside the Wine modes Edit8 is not read at all.
        if (!IsUsableScratchFolder(f.Edit8)) {
            w.Line("$USERSCR for Gamess cannot be the GAMESS folder itself or a folder above it.");
        } else {
            // Stored before the folder is looked for: one that does not exist is only reported,
            // not refused.
            s.USERSCR = f.Edit8;
            // A full path is the folder the job uses, not one below the GAMESS folder.
            if (!probe.DirectoryExists(GamessScratchFolder(s.WinGamessBase, s.USERSCR)))
                w.Line("$USERSCR for Gamess does not exist in the specified absolute path.");
        }
    }

    // 5.6 MOPAC
    d.MOPACDrive = UpperDrive(s.MOPACBase, s.MOPACExeName);
    // Found where the job looks for it: a packaged MOPAC on PATH is no missing executable.
    const bool mopacExists = !MopacExecutable(s, probe).empty();
    // The else branch serves two cases, a MOPAC that was not found and one that needs no RM1
    // check. The root-folder line can therefore appear for a MOPAC that exists, while the line
    // about a missing program is tested separately.
    if (mopacExists && RunsMopacRm1Check(s)) {
        // Only a program name containing "RM1" needs the parameter file, so any other MOPAC goes
        // without this warning.
        if (!exists(s.MOPACBase, "RM1.rm1") && ContainsText(s.MOPACExeName, "RM1")) {
            w.Line("RM1 parameter file, RM1.rm1 does not exist in the MOPAC6_RM1 base folder");
            w.Line("      ");
            w.Line("If you want to use MOPAC6_RM1, download RM1.rm1 from");
            w.Line(kRm1Address);
            w.Line("and copy it to the same folder where MOPAC6_RM1.exe is.");
        }
    } else {
        if (!mopacExists) w.Line("MOPAC executable does not exist in the specified absolute path.");
        if (IsRootFolder(s.MOPACBase)) w.Line("### MOPAC executable should not be installed in the root folder. ###");
    }

    // 5.7 MSMS
    d.MsmsDrive = UpperDrive(s.MsmsBase, s.MsmsExeName);
    if (exists(s.MsmsBase, s.MsmsExeName)) {
        menu.Msms1.Enabled = true;
    } else {
        menu.Msms1.Enabled = false;
        w.Line("MSMS executable does not exist in the specified absolute path.");
        if (IsRootFolder(s.MsmsBase)) w.Line("### Msms executable should not be installed in the root folder. ###");
    }

    // 5.8 Gaussian
    if (!exists(s.GaussianBase, s.GaussianExeName))
        w.Line("Gaussian executable does not exist in the specified absolute path.");

    // 5.9 DFTB parameter folders, only FMO 5.3 asks for them.
    if (s.FMOVersion == "5.3") {
        // One existing folder out of the four is enough. The fields are tested instead of the
        // DFTBpath members, because this function does not copy the typed folders into Settings.
        bool any = false;
        for (const std::string* dir : {&f.Edit9, &f.Edit10, &f.Edit11, &f.Edit12})
            any = any || probe.DirectoryExists(*dir);
        // No check follows this one, so the text may end here without a line break.
        if (!any) w.LastLine("No DFTB parameter exists in the specified absolute path.");
    }

    // 6. One box for everything.
    result.Warnings = w.Text();
    // The title is added only for the box; result.Warnings holds just the collected lines.
    if (!result.Warnings.empty()) prompts.Message(std::string(kWarningTitle) + kCrLf + result.Warnings);

    // 7. The builders run TINKER's "Protein" and "Nucleic" with the parameter file.
    // Under either name: the runner takes the Linux one ("protein", "nucleic") when it is there.
    const auto builder = [&](const std::string& exe) {
        // Both builders need the parameter file found in 5.1, so without it neither menu item is
        // enabled, even if the programs are there.
        return !FindProgramInFolder(s.TinkerBase, exe, probe.FileExists).empty() && tinkerPrmExists;
    };
    menu.PeptideSequencer1.Enabled = builder("Protein.exe");
    menu.NucleotideSequencer1.Enabled = builder("Nucleic.exe");

    // 8.
    s.usePCGAMESS = f.RadioGroup1ItemIndex == 0;
    s.onlySymUnique = f.CheckBox2Checked;

    // 9. "Vexel.ini", whatever the warnings. The options of other windows pass through.
    std::array<std::string, kGamessOptionFallbacks.size()> gamessOptions;
    // Read before the writing starts and written back by the same index. A key missing from the
    // file takes its fallback, so after the first save it is present: an absent "mult" is written
    // as "1".
    for (size_t i = 0; i < kGamessOptionFallbacks.size(); ++i)
        gamessOptions[i] = ini.ReadString("GamessOptions", kGamessOptionFallbacks[i].first, kGamessOptionFallbacks[i].second);
    std::array<std::string, kMiscellaneousFallbacks.size()> misc;
    for (size_t i = 0; i < kMiscellaneousFallbacks.size(); ++i)
        misc[i] = ini.ReadString("Miscellaneous", kMiscellaneousFallbacks[i].first, kMiscellaneousFallbacks[i].second);

    const char* ep = "ExternalProgram";
    ini.WriteString(ep, "TinkerBase", s.TinkerBase);
    ini.WriteString(ep, "TinkerPrm", s.TinkerPrm);
    ini.WriteString(ep, "GamessBase", s.GamessBase);
    ini.WriteString(ep, "MsmsBase", s.MsmsBase);
    ini.WriteString(ep, "WinGamessBase", s.WinGamessBase);
    ini.WriteString(ep, "GaussianBase", s.GaussianBase);
    ini.WriteString(ep, "TinkerExeName", s.TinkerExeName);
    ini.WriteString(ep, "TinkerPrmName", s.TinkerPrmName);
    ini.WriteString(ep, "GamessExeName", s.GamessExeName);
    ini.WriteString(ep, "MsmsExeName", s.MsmsExeName);
    ini.WriteString(ep, "WinGamessExeName", s.WinGamessExeName);
    ini.WriteString(ep, "USERSCR", s.USERSCR);
    ini.WriteString(ep, "GaussianExeName", s.GaussianExeName);
    ini.WriteBool(ep, "usePCGAMESS", s.usePCGAMESS);
    ini.WriteBool(ep, "onlySymUnique", s.onlySymUnique);
    ini.WriteString(ep, "MOPACBase", s.MOPACBase);
    ini.WriteString(ep, "MOPACExeName", s.MOPACExeName);
    // The same version test as in FillProgramLocations, so the fields written here are the ones
    // that were filled there.
    if (s.FMOVersion == "5.3") {
        // The globals stay as they are; a typed folder takes effect at the next start.
        ini.WriteString(ep, "DFTBpath1", f.Edit9);
        ini.WriteString(ep, "DFTBpath2", f.Edit10);
        ini.WriteString(ep, "DFTBpath3", f.Edit11);
        ini.WriteString(ep, "DFTBpath4", f.Edit12);
    }
    for (size_t i = 0; i < kGamessOptionFallbacks.size(); ++i)
        ini.WriteString("GamessOptions", kGamessOptionFallbacks[i].first, gamessOptions[i]);
    for (size_t i = 0; i < kMiscellaneousFallbacks.size(); ++i)
        ini.WriteString("Miscellaneous", kMiscellaneousFallbacks[i].first, misc[i]);
    WritePositionsAndLabelColor(s, ini);

    // 10.
    result.CloseWindow = result.Warnings.empty();
    return result;
}

}  // namespace vexel
