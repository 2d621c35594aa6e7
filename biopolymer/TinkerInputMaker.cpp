/*
 * Turns two PDB files into the three texts of a TINKER job. MakeTinkerInput clears the result and
 * calls RunSteps, which checks paths, base name, folder and a running TINKER before it loads
 * anything, then has BuildTinkerInput fill one TinkerInputResult in memory and writes the texts as
 * a set. Atoms are matched between the files by position alone, so element i of each per-atom
 * vector belongs to the i-th atom line of PDB1 and the i-th HETATM of PDB2. Order matters: chain
 * starts give terminal marks, these and the residue variants give the AMBER types, and those are
 * then converted.
 */
#include "biopolymer/TinkerInputMaker.h"

#include <exception>
#include <unordered_map>

#include "biopolymer/AmberTypeTable.h"
#include "biopolymer/PdbColumns.h"
#include "jobs/GamessOptionRules.h"
#include "jobs/JobRunner.h"
#include "jobs/TinkerRunner.h"
#include "model/PdbLoader.h"
#include "platform/Exceptions.h"
#include "platform/FileIO.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"
#include "platform/Version.h"
#include "settings/ProgramPaths.h"

namespace vexel {

namespace {

const char* const kStars = "***********************************************";

// BuildTinkerInput shows this box itself before it returns false, so RunSteps adds none on that
// path. The early checks of the file paths, the base name and a running TINKER return without it.
void NoFilesBox(Log& log) {
    log.Add(kStars);
    log.Add("*** No AMBER Input File will be created. ***");
    log.Add(kStars);
}

// A conversion error that names where it happened.
[[noreturn]] void BadField(const char* file, int lineNo, const std::string& what, const std::string& line) {
    throw EConvertError(std::string(file) + ", line " + IntToStr(lineNo) + ": " + what + ": \"" + line + "\"");
}

// Runs f and passes its value through. A conversion error from f knows only the bad text, so it is
// thrown again with file and line. lineNo counts from 1: a caller that holds a list index passes i
// + 1.
template <class F>
auto NamingLine(const char* file, int lineNo, const std::string& line, F f) -> decltype(f()) {
    try {
        return f();
    } catch (const EConvertError& e) {
        BadField(file, lineNo, e.what(), line);
    }
}

// HETATM and CONECT lines both hold their own serial in the five columns from 7, so one reader
// serves both. The number is padded with blanks, hence the trim.
int SerialOf(const std::string& line) { return StrToInt(Trim(PdbField(line, 7, 5))); }

// The word only goes into the title line of the coordinate file. Amber99 leaves the switch, so the
// last return also covers a value outside the enum.
const char* ForceFieldWord(TinkerForceField ff) {
    switch (ff) {
        case TinkerForceField::Charmm27: return "CHARMM";
        case TinkerForceField::OplsAaL: return "OPLSAAL";
        case TinkerForceField::Amber99: break;
    }
    return "AMBER";
}

// The type numbers in the coordinate file have a meaning only together with the parameter file of
// the same force field, so this choice must stay in step with the conversion in BuildTinkerInput.
const char* ParameterFileOf(TinkerForceField ff) {
    switch (ff) {
        case TinkerForceField::Charmm27: return "charmm27.prm";
        case TinkerForceField::OplsAaL: return "oplsaal.prm";
        case TinkerForceField::Amber99: break;
    }
    return "amber99.prm";
}

// Step 4: the atom records of PDB1 with their chain starts.
bool ReadPdb1(const TStringList& file, TinkerInputResult& r) {
    bool atomFound = false;
    for (const std::string& l : file)
        if (IsPdbRecord(l, "ATOM  ")) atomFound = true;
    // A file with HETATM records but no ATOM record stops here, before any line is taken, and
    // r.PDB1 stays empty.
    if (!atomFound) return false;
    for (int i = 0; i < file.Count(); ++i) {
        const std::string& l = file[i];
        if (!IsAtomOrHetatm(l)) continue;
        // The first atom starts a chain even without a TER before it. After that only the line
        // directly before counts: ATOM, ATOM, TER, ATOM gives NTERM, -, NTERM.
        const bool start = r.PDB1.empty() || (i > 0 && IsPdbRecord(file[i - 1], "TER   "));
        r.PDB1.push_back(l);
        // Skipped lines such as TER make the position in PDB1 differ from the line in the file, so
        // the file line is kept for error messages.
        r.Pdb1FileLine.push_back(i + 1);
        r.NTermList.emplace_back(start ? "NTERM" : "-");
    }
    return true;
}

// What PDB2 gives: its CONECT records by the serial they start with, and its HETATM records by
// position. The n-th HETATM record is the n-th atom of PDB1.
struct Pdb2Bonds {
    int ConectCount = 0;
    std::vector<int> HetatmLine;                    // file line index of each HETATM record
    std::unordered_map<int, int> PositionOfSerial;  // HETATM serial -> position from 1
    std::unordered_map<int, int> ConectOfSerial;    // serial -> file line index of its CONECT
};

// One pass collects both record kinds, so CONECT lines may stand before or after the HETATM lines.
// Serials are turned into positions later, in PartnersOf, when the whole map is known.
Pdb2Bonds ReadPdb2(const TStringList& file) {
    Pdb2Bonds b;
    for (int i = 0; i < file.Count(); ++i) {
        const std::string& l = file[i];
        if (IsPdbRecord(l, "HETATM")) {
            const int serial = NamingLine("PDB2", i + 1, l, [&] { return SerialOf(l); });
            b.HetatmLine.push_back(i);
            // The line was pushed just before, so the size is already the position counted from 1.
            // With a repeated serial, emplace keeps the first position.
            b.PositionOfSerial.emplace(serial, static_cast<int>(b.HetatmLine.size()));
        } else if (IsPdbRecord(l, "CONECT")) {
            ++b.ConectCount;
            const int serial = NamingLine("PDB2", i + 1, l, [&] { return SerialOf(l); });
            // Here too the first record of a serial is kept. A later CONECT with the same serial
            // raises the count but gives no partners.
            b.ConectOfSerial.emplace(serial, i);
        }
    }
    return b;
}

// The partners of one atom: the five-column fields from column 12 up to the first blank one,
// the first five, as positions.
std::vector<int> PartnersOf(const TStringList& file, const Pdb2Bonds& b, int serial) {
    std::vector<int> partners;
    const auto c = b.ConectOfSerial.find(serial);
    // An atom without a CONECT record is no error: it gets no partners and its coordinate line
    // ends after the type.
    if (c == b.ConectOfSerial.end()) return partners;
    const std::string& l = file[c->second];
    // The fields start at columns 12, 17, 22, 27 and 32. A blank field ends the list even if a
    // later one is filled.
    for (int col = 12; partners.size() < 5; col += 5) {
        const std::string field = Trim(PdbField(l, col, 5));
        if (field.empty()) break;
        int32_t partner = 0;
        if (!TryStrToInt(field, partner)) BadField("PDB2", c->second + 1, "'" + field + "' is not a serial number", l);
        // TINKER numbers atoms from 1 without gaps, so a serial has to become a position. With
        // HETATM serials 11, 12 and 13, a partner field of 13 gives 3.
        const auto p = b.PositionOfSerial.find(partner);
        if (p == b.PositionOfSerial.end())
            BadField("PDB2", c->second + 1, "serial " + field + " names no HETATM record", l);
        partners.push_back(p->second);
    }
    return partners;
}

// Each partner adds a field six wide, so partners 2 and 5 append "     2     5". An empty type
// leaves four blanks, which keeps the partner columns in place.
std::string XyzAtomLine(int n, const std::string& symbol, double x, double y, double z, const std::string& type,
                        const std::vector<int>& partners) {
    std::string line = Format("%6d%2s%-3s%12.6f%12.6f%12.6f%2s%4s", n, "  ", symbol, x, y, z, "  ", type);
    for (int p : partners) line += Format("%6d", p);
    return line;
}

}  // namespace

const char* TinkerBaseNameOf(TinkerForceField ff) {
    switch (ff) {
        case TinkerForceField::Charmm27: return "Charmm";
        case TinkerForceField::OplsAaL: return "Oplsaal";
        case TinkerForceField::Amber99: break;
    }
    return "Amber";
}

const char* TinkerButtonCaptionOf(TinkerForceField ff) {
    switch (ff) {
        case TinkerForceField::Charmm27: return "Make TINKER-CHARMM Input, bat and key";
        case TinkerForceField::OplsAaL: return "Make TINKER-OPLSAAL Input, bat and key";
        case TinkerForceField::Amber99: break;
    }
    return "Make TINKER-AMBER Input, bat and key";
}

// Index 0 and any index without a case of its own give minimize.exe.
const char* OptimizerExeOf(int optimizer) {
    switch (optimizer) {
        case 1: return "newton.exe";
        case 2: return "optimize.exe";
        default: break;
    }
    return "minimize.exe";
}

// Each chain is marked from both ends. Residue numbers 1 1 2 3 3 in one chain give N N - C C. Both
// vectors must have the same length, since nterm is read at the indices of pdb1.
std::vector<std::string> MarkTermini(const std::vector<std::string>& pdb1, const std::vector<std::string>& nterm) {
    const size_t count = pdb1.size();
    std::vector<int> number(count);
    // A residue number that cannot be read throws here without naming its line, which is why
    // BuildTinkerInput tries each line first under NamingLine.
    for (size_t i = 0; i < count; ++i) number[i] = PdbResidueNumber(pdb1[i]);
    std::vector<std::string> marks(count, "-");
    size_t start = 0;
    while (start < count) {
        // The search begins after start, so the first line opens a chain whatever its own mark
        // says.
        size_t end = start + 1;  // one past the chain's last line
        while (end < count && nterm[end] != "NTERM") ++end;
        for (size_t i = start; i < end && number[i] == number[start]; ++i) marks[i] = "N";
        // Runs after the N marks and overwrites them, which makes a chain of one residue all C. It
        // walks back from the last line and stops at the first other residue number.
        for (size_t i = end; i > start && number[i - 1] == number[end - 1]; --i) marks[i - 1] = "C";
        start = end;
    }
    return marks;
}

TStringList InactiveLines(const std::vector<int>& atoms) {
    TStringList lines;
    // Eight atoms give two lines, one with seven numbers and one with a single number. An empty
    // list gives no line.
    for (size_t i = 0; i < atoms.size(); i += 7) {
        std::string line = "INACTIVE ";
        for (size_t k = i; k < atoms.size() && k < i + 7; ++k) line += Format("%7d", atoms[k]);
        lines.Add(line);
    }
    return lines;
}

TStringList TinkerInputKeyLines(const Settings& s, TinkerForceField ff, const TStringList& inactive, bool freeze) {
    TStringList lines;
    std::string path = ProgramPath(s.TinkerPrm, ParameterFileOf(ff));
    // Testing the folder alone is enough, because none of the names from ParameterFileOf holds a
    // blank. The quotes go around the whole path.
    if (s.TinkerPrm.find(' ') != std::string::npos) path = "\"" + path + "\"";
    lines.Add("PARAMETERS   " + path);
    if (freeze) lines.AddStrings(inactive);
    return lines;
}

// TINKER does not overwrite its input: beside an existing base.xyz the result appears as
// base.xyz_2. Both scripts therefore save the input as base-1.xyz, remove an old result, run the
// optimiser and then move the new result to base.xyz.
TStringList TinkerInputScriptLines(const Settings& s, const std::string& base, int optimizer) {
    const std::string xyz = base + ".xyz", key = base + ".key", result = base + ".xyz_2";
    TStringList lines;
    if (s.Linux) {
        const std::string q = ShellQuote(xyz), r = ShellQuote(result);
        lines.Add("#!/bin/bash");
        // If cd fails the script must end, or the commands below would copy and delete in whatever
        // folder it was started from.
        lines.Add("cd " + ShellQuote(s.TinkerBase) + " || exit 1");
        // The -- ends the options, so a name that begins with a dash is still taken as a file.
        lines.Add("cp -f -- " + q + " " + ShellQuote(base + "-1.xyz"));
        // An old result never passes for the new one, and the input stays unless a new one came.
        lines.Add("rm -f -- " + r);
        // The chain moves the result only when the program reports success and the file exists. In
        // any other case base.xyz keeps the input coordinates.
        lines.Add(ShellQuote(TinkerProgramPath(s, OptimizerExeOf(optimizer))) + " " + q + " -k " + ShellQuote(key) +
                  " 0.1 && [ -f " + r + " ] && mv -f -- " + r + " " + q);
        lines.Add("read -r -p 'Press Enter to continue . . .' _");
        return lines;
    }
    // A plain cd does not change the drive in a batch file, so the drive is selected on a line of
    // its own first.
    lines.Add(ExtractFileDrive(ProgramPath(s.TinkerBase, xyz)));
    lines.Add("cd \"" + s.TinkerBase + "\"");
    lines.Add("copy " + xyz + " " + base + "-1.xyz");
    lines.Add("if exist " + result + " del " + result);
    lines.Add(std::string(OptimizerExeOf(optimizer)) + " " + xyz + " -k " + key + " 0.1");
    // The delete has to come before the rename, which refuses a name already in use. Both test for
    // the result, so a failed run leaves the input where it was.
    lines.Add("if exist " + result + " del " + xyz);
    lines.Add("if exist " + result + " rename " + result + " " + xyz);
    lines.Add("pause");
    return lines;
}

// Works in memory and leaves writing the job files to RunSteps. A false return or an exception can
// leave r partly filled, so its texts count only after true.
bool BuildTinkerInput(const TStringList& pdb1File, const TStringList& pdb2File, const TinkerInputOptions& o,
                      const Settings& s, bool verbose, Log& log, TinkerInputResult& r) {
    r = TinkerInputResult{};
    // 4
    const bool atomFound = ReadPdb1(pdb1File, r);
    if (!atomFound) {
        log.Add("*** WARNING : There is NO ATOM record in PDB1");
    } else {
        r.ResidueType.resize(r.PDB1.size());
        // The numbers read here are thrown away. The loop exists so that a bad one is reported
        // with its file line before MarkTermini reads them all again.
        for (size_t i = 0; i < r.PDB1.size(); ++i)
            NamingLine("PDB1", r.Pdb1FileLine[i], r.PDB1[i], [&] { return PdbResidueNumber(r.PDB1[i]); });
        r.ResidueType = MarkTermini(r.PDB1, r.NTermList);
        if (verbose) {
            TStringList list;
            list.Lines() = r.ResidueType;
            list.SaveToFile("ResidueType.txt");
        }
    }
    // 5
    const Pdb2Bonds bonds = ReadPdb2(pdb2File);
    // No return yet: the checks below may have more to report, and the log then holds all the
    // reasons ahead of one box.
    if (bonds.ConectCount == 0) log.Add("*** WARNING : There is NO CONECT record in PDB2");
    // 6
    const size_t atoms = r.PDB1.size();
    // Equal counts are a must, not just a hint of a mix-up: the loop below takes HETATM line n for
    // atom n of PDB1. Equal counts do not prove the same atom order, which the user has to
    // provide.
    if (atoms != bonds.HetatmLine.size() || atoms == 0 || !atomFound || bonds.ConectCount == 0) {
        if (atoms != bonds.HetatmLine.size())
            log.Add("Warning: The number of atoms in PDB1 and those in PDB2 are different.");
        NoFilesBox(log);
        return false;
    }
    std::vector<int> heavy;
    r.Partners.resize(atoms);
    for (size_t n = 0; n < atoms; ++n) {
        const std::string& l = pdb2File[bonds.HetatmLine[n]];
        // The letter in column 14 decides: anything but H is listed for freezing. The list holds
        // positions from 1, as in the coordinate file.
        if (PdbField(l, 14, 1) != "H") heavy.push_back(static_cast<int>(n + 1));
        // SerialOf cannot fail here, since ReadPdb2 has already read the serial of the same line.
        r.Partners[n] = PartnersOf(pdb2File, bonds, SerialOf(l));
    }
    if (o.Freeze) r.InactiveList = InactiveLines(heavy);
    // 7
    r.Variants = CheckResidueVariants(r.PDB1, false);
    // Needs the terminal marks and the variants, so it must stay after both.
    AmberTyping typing = FindAMBER_AtomType(r.PDB1, r.ResidueType, r.Variants);
    r.AmberAtomType = std::move(typing.AmberAtomType);
    // The search for an untyped atom has to see these AMBER types, before the conversion is handed
    // the same strings. An untyped atom does not stop the build; RunSteps warns and still writes.
    r.TinkerAtomType = std::move(typing.TinkerAtomType);
    // 8
    for (size_t i = 0; i < atoms && r.FirstUntyped < 0; ++i)
        if (r.TinkerAtomType[i].empty()) r.FirstUntyped = static_cast<int>(i);
    // 9
    for (size_t i = 0; i < atoms; ++i) ConvertTinkerType(o.ForceField, r.AmberAtomType[i], r.TinkerAtomType[i]);
    // 10
    r.Xyz.Add(Format("%6d", static_cast<int>(atoms)) + "  TINKER-" + ForceFieldWord(o.ForceField) +
              " input file created by " + ProgramVersion);
    // Coordinates come from PDB1 and bonds from PDB2, joined by position. The name column takes
    // the AMBER type, not the atom name of the PDB line.
    for (size_t i = 0; i < atoms; ++i) {
        const std::string& l = r.PDB1[i];
        double xyz[3];
        for (int k = 0; k < 3; ++k)
            xyz[k] = NamingLine("PDB1", r.Pdb1FileLine[i], l, [&] { return PdbCoordinate(l, kPdbXColumn + 8 * k); });
        r.Xyz.Add(XyzAtomLine(static_cast<int>(i + 1), r.AmberAtomType[i], xyz[0], xyz[1], xyz[2],
                              r.TinkerAtomType[i], r.Partners[i]));
    }
    // 11, 12
    r.Script = TinkerInputScriptLines(s, o.BaseName, o.Optimizer);
    r.ScriptName = o.BaseName + (s.Linux ? ".sh" : ".bat");
    r.Key = TinkerInputKeyLines(s, o.ForceField, r.InactiveList, o.Freeze);
    return true;
}

namespace {

// Why the TINKER folder or the parameter folder cannot take these files, or "".
std::string FolderProblem(const Settings& s) {
    // Both paths are written into lines of the script or key file, where a line break inside one
    // would split the line in two.
    if (HasControlCharacter(s.TinkerBase) || HasControlCharacter(s.TinkerPrm))
        return "Warning: The TINKER folder or the TINKER parameter folder holds a control character.";
    // Only a batch file needs this: cmd expands percent signs even inside quotes, while the bash
    // script passes its paths through ShellQuote.
    if (!s.Linux && !IsBatchSafe(s.TinkerBase))
        return "Warning: The TINKER folder \"" + s.TinkerBase +
               "\" cannot be written into a batch file: it holds a double quote or a percent sign.";
    // The files go beside TINKER's programs, which may be a system folder of a packaged TINKER.
    if (!WorkFolderWritable(s.TinkerBase))
        return "Warning: The TINKER folder (TinkerBase) \"" + s.TinkerBase +
               "\" does not exist, cannot be written or is a system folder.";
    return "";
}

bool RunSteps(ModelContext& ctx, const TinkerInputOptions& o, TinkerInputResult& r) {
    Log& log = ctx.log;
    const Settings& s = ctx.settings;
    // 2
    const bool have1 = !o.Pdb1Path.empty() && FileExists(o.Pdb1Path);
    const bool have2 = !o.Pdb2Path.empty() && FileExists(o.Pdb2Path);
    if (!have1 || !have2) {
        // A path that was given but not found gets its own line, an empty one the general line. An
        // empty PDB1 with a missing PDB2 logs both.
        if (!o.Pdb1Path.empty() && !have1) log.Add("Warning: File does not exist. : PDB1");
        if (!o.Pdb2Path.empty() && !have2) log.Add("Warning: File does not exist. : PDB2");
        if (o.Pdb1Path.empty() || o.Pdb2Path.empty()) log.Add("Warning: Specify PDB file(s)");
        return false;
    }
    // The base name goes into three paths and the script.
    if (!IsSafeBaseName(o.BaseName)) {
        log.Add("\"" + o.BaseName + "\" cannot be a base file name.");
        TStringList rule;
        rule.SetText(kBaseNameRule);
        for (const std::string& line : rule) log.Add(line);
        return false;
    }
    if (const std::string problem = FolderProblem(s); !problem.empty()) {
        log.Add(problem);
        NoFilesBox(log);
        return false;
    }
    // Tested before the model is replaced and before any file in the TINKER folder changes, so a
    // job under way keeps its input.
    if (ctx.session.TinkerRunning) {
        log.Add(kTinkerBusy);
        return false;
    }
    // 3
    ctx.mol.CurrentFileName = o.Pdb2Path;
    // Takes its path from CurrentFileName, set just before. From here on the main view keeps PDB2,
    // even when the build below fails.
    LoadPDB(ctx);
    ctx.Paint();
    TStringList pdb1, pdb2;
    // The build works on the raw lines of both files, not on the model just loaded, so PDB2 is
    // read a second time.
    for (auto [path, lines] : {std::pair{&o.Pdb1Path, &pdb1}, std::pair{&o.Pdb2Path, &pdb2}}) {
        if (!lines->TryLoadFromFile(*path)) {
            log.Add("Warning: " + *path + " could not be read.");
            NoFilesBox(log);
            return false;
        }
    }
    try {
        if (!BuildTinkerInput(pdb1, pdb2, o, s, ctx.menu.Verbose1.Checked, log, r)) return false;
    } catch (const EConvertError& e) {
        log.Add(std::string("*** ERROR : ") + e.what());
        NoFilesBox(log);
        return false;
    }
    // 8
    if (r.FirstUntyped >= 0)
        ctx.prompts.Message(std::string("WARNING : There exists an atom for which No Atom Type is specified.\r\n") +
                            "Check atom #" + IntToStr(r.FirstUntyped + 1) + " and others (if any).");
    // 10-12: files read by a Linux TINKER get LF; a job for a Windows machine CR LF. The three
    // are one set: new coordinates beside an old key file (or the reverse) would run a job
    // nobody asked for, so either all three are replaced or none.
    const LineBreak lb = s.Linux ? LineBreak::LF : LineBreak::CRLF;
    const std::string base = ProgramPath(s.TinkerBase, o.BaseName);
    const std::string xyz = r.Xyz.Text(lb), script = r.Script.Text(lb), key = r.Key.Text(lb);
    std::string error;
    // Only the bash script gets mode 0755, so that it can be started directly.
    if (WriteFilesAtomically({{base + ".xyz", xyz}, {ProgramPath(s.TinkerBase, r.ScriptName), script, s.Linux ? 0755 : -1},
                              {base + ".key", key}},
                             &error))
        return true;
    log.Add("Warning: " + error);
    NoFilesBox(log);
    ctx.prompts.Message("The TINKER input files were not written:\r\n" + error + "\r\n\r\nNone of \"" + o.BaseName +
                        ".xyz\", \"" + r.ScriptName + "\" and \"" + o.BaseName + ".key\" in the TINKER folder was replaced.");
    return false;
}

}  // namespace

// The result is cleared here as well as in the build, because RunSteps can return before the build
// starts and r would then still hold an earlier run. "Done." is also logged after a refusal, so
// only the return value tells whether files exist.
bool MakeTinkerInput(ModelContext& ctx, const TinkerInputOptions& o, TinkerInputResult& r) {
    r = TinkerInputResult{};
    ctx.log.Add("Making Tinker-AMBER Input File...");
    const bool written = RunSteps(ctx, o, r);
    ctx.log.Add("Done.");
    return written;
}

}  // namespace vexel
