/*
 * Turns the window's texts and grid cells into the lines of a MOPAC input, and builds the batch
 * file and shell script that run it. The input is three header lines, one line per atom and then
 * the optional blocks, each part closed by a blank line. Both job builders expect that input as
 * Vexel.dat in the MOPAC folder and go through the same steps: remove old output, run, then copy
 * input and output into the archive folder. The executable's name alone selects the variant,
 * through MopacIsRM1 and MopacIs606.
 */
#include "jobs/MopacInput.h"

#include <cmath>

#include "platform/Format.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"
#include "settings/ProgramPaths.h"

namespace vexel {

namespace {

const std::string& Cell(const MopacGridRow& row, size_t col) { return row[col]; }

// A length, coordinate or angle cell as a number; false with the row and column named.
bool Number(const MopacGridRow& row, int r, size_t col, double& v, std::string& problem) {
    // Finiteness is tested apart from parsing, so a text that parses as NaN or infinity is refused
    // too.
    if (TryStrToFloat(Trim(row[col]), v) && std::isfinite(v)) return true;
    problem = "The cell in row " + IntToStr(r) + ", column " + IntToStr(static_cast<int>(col)) + " (\"" + row[col] +
              "\") is not a number: nothing is written.";
    return false;
}

// "0" where a row has no such reference; MOPAC then takes its own default.
std::string RefOr0(const std::string& cell) { return Trim(cell).empty() ? "0" : Trim(cell); }

// Checks only the cells that the row's form uses, from left to right, so problem names the first
// bad one. In Z-matrix form row 1 needs no number, row 2 a length, row 3 also an angle, and later
// rows all three.
bool AtomLine(const MopacGridRow& row, int r, bool zmatrix, std::string& line, std::string& problem) {
    const std::string& symbol = Cell(row, 1);
    double a = 0, b = 0, c = 0;
    if (!zmatrix) {
        if (!Number(row, r, 2, a, problem) || !Number(row, r, 4, b, problem) || !Number(row, r, 6, c, problem))
            return false;
        line = Format("  %-3s%10.5f%3s%10.5f%3s%10.5f%3s", symbol, a, row[3], b, row[5], c, row[7]);
        return true;
    }
    if (r == 1) {
        line = Format("  %-3s", symbol);
        return true;
    }
    if (!Number(row, r, 2, a, problem)) return false;
    if (r == 2) {
        // A row 2 holding H, length 1.09, flag 1 and NA 1 gives the fields H 1.09000 1 0.00000 0
        // 0.00000 0 1 0 0. Whatever its angle, dihedral, NB and NC cells hold is ignored.
        line = Format("  %-3s%10.5f%3s%13.5f%3s%13.5f%3s%6s%6s%6s", symbol, a, row[3], 0.0, "0", 0.0, "0",
                      RefOr0(row[8]), "0", "0");
        return true;
    }
    if (!Number(row, r, 4, b, problem)) return false;
    if (r == 3) {
        line = Format("  %-3s%10.5f%3s%13.5f%3s%13.5f%3s%6s%6s%6s", symbol, a, row[3], b, row[5], 0.0, "0",
                      RefOr0(row[8]), RefOr0(row[9]), "0");
        return true;
    }
    if (!Number(row, r, 6, c, problem)) return false;
    line = Format("  %-3s%10.5f%3s%13.5f%3s%13.5f%3s%6s%6s%6s", symbol, a, row[3], b, row[5], c, row[7], row[8],
                  row[9], row[10]);
    return true;
}

// Adds the quotation marks and escapes nothing inside them, so the value must already be fit for a
// batch file.
std::string BatchQuoted(const std::string& value) { return "\"" + value + "\""; }

}  // namespace

bool MakeMOPACInput(const MopacInputOptions& o, const MopacGrid& grid, int atoms, TStringList& out,
                    std::string& problem) {
    // The lines are gathered in a local list and reach out only through Assign at the end, so a
    // bad cell halfway leaves it cleared, not partly filled.
    out.Clear();
    problem.clear();
    TStringList lines;
    // 1. Three lines, whatever the boxes hold (the title starts as the model's file name): the
    // geometry starts on the fourth.
    lines.Add(BlankControlCharacters(o.Keywords));
    lines.Add(BlankControlCharacters(o.Title));
    lines.Add(BlankControlCharacters(o.OtherInfo));
    // 2
    const int n = std::min(atoms, grid.AtomRows());
    // Row 0 holds the headers, so r is both the grid row and the atom number counted from 1.
    for (int r = 1; r <= n; ++r) {
        std::string line;
        if (!AtomLine(grid.Rows[static_cast<size_t>(r)], r, o.ZMatrix, line, problem)) return false;
        lines.Add(std::move(line));
    }
    // 3 to 5
    lines.Add("   ");
    // Symmetry comes before the reaction path. An empty box adds neither text nor a closing blank
    // line.
    for (const std::vector<std::string>* box : {&o.Symmetry, &o.ReactionPath}) {
        if (box->empty()) continue;
        for (const std::string& l : *box) lines.Add(l);
        lines.Add("   ");
    }
    out.Assign(lines);
    return true;
}

bool MopacIsRM1(const std::string& exe) { return ContainsText(exe, "RM1"); }
bool MopacIs606(const std::string& exe) { return ContainsText(exe, "606"); }
std::string MopacArchiveFolder(const std::string& exe) { return MopacIsRM1(exe) ? "Vexel" : "VexelArch"; }

std::string MopacBatchFile(const MopacJobNames& n) {
    const std::string& exe = n.MOPACExeName;
    const std::string arch = MopacArchiveFolder(exe);
    std::vector<std::string> l;
    l.push_back(n.MOPACDrive);
    // The drive line has to come first: in a Windows command prompt a plain cd does not change the
    // current drive.
    l.push_back("cd " + BatchQuoted(n.MOPACBase));
    l.push_back("del Vexel.out");
    // This variant reads FOR005 and leaves its output in FOR006, so the input is copied to that
    // name before the run and results of an earlier run are deleted.
    if (MopacIs606(exe)) {
        l.push_back("del FOR006");
        l.push_back("del FOR012");
        l.push_back("copy Vexel.dat FOR005");
        l.push_back(BatchQuoted(exe) + " FOR005");
    } else {
        l.push_back(BatchQuoted(exe) + " Vexel.dat");
    }
    // mkdir gets the full path while the copies below use a relative one; they meet in the same
    // folder because of the cd above.
    if (!n.ArchiveExists) l.push_back("mkdir " + BatchQuoted(n.MOPACBase + "\\" + arch));
    const std::string prefix = arch + "\\" + n.BaseName;
    if (!MopacIsRM1(exe) && MopacIs606(exe)) {
        l.push_back("copy FOR005 " + BatchQuoted(prefix + ".FOR005"));
        // FOR006 must become Vexel.out before the next line archives it. With the base name water
        // the archive receives VexelArch\water.FOR005 and VexelArch\water.out.
        l.push_back("copy FOR006 Vexel.out");
        l.push_back("copy Vexel.out " + BatchQuoted(prefix + ".out"));
    } else {
        l.push_back("copy Vexel.dat " + BatchQuoted(prefix + ".dat"));
        l.push_back("copy Vexel.out " + BatchQuoted(prefix + ".out"));
    }
    std::string text;
    for (const std::string& line : l) text += line + "\r\n";
    return text;
}

std::string MopacShellScript(const MopacJobNames& n) {
    const std::string& exe = n.MOPACExeName;
    const std::string program = ShellQuote(n.Program);
    const std::string arch = MopacArchiveFolder(exe);
    const std::string prefix = arch + "/" + n.BaseName;
    // Every later path except the program's is relative, so without the exit a failed cd would let
    // rm and cp work in whatever folder the shell started in.
    std::string s = "cd " + ShellQuote(n.MOPACBase) + " || exit 1\n";
    // An old output must go first, or a run that produces none would have the previous result
    // archived under its name.
    s += "rm -f Vexel.out\n";
    if (MopacIs606(exe)) {
        s += "rm -f FOR006 FOR012\n";
        s += "cp Vexel.dat FOR005\n";
        s += program + " FOR005\n";
    } else {
        s += program + " Vexel.dat\n";
    }
    // Must directly follow the program's line, because the next command overwrites $?.
    s += "status=$?\n";
    if (!n.ArchiveExists) s += "mkdir -p " + ShellQuote(arch) + "\n";
    if (!MopacIsRM1(exe) && MopacIs606(exe)) {
        s += "cp FOR005 " + ShellQuote(prefix + ".FOR005") + "\n";
        s += "cp FOR006 Vexel.out\n";
        s += "cp Vexel.out " + ShellQuote(prefix + ".out") + "\n";
    } else {
        s += "cp Vexel.dat " + ShellQuote(prefix + ".dat") + "\n";
        s += "cp Vexel.out " + ShellQuote(prefix + ".out") + "\n";
    }
    s += "exit $status\n";
    return s;
}

}  // namespace vexel
