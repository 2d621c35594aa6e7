/*
 * Cuts a three-dimensional grid of orbital or density values with a slab and hands the points
 * inside to GNUPLOT as a contour map. CrossSectionExport drives the rest in a fixed order: the
 * option texts are checked, a grid is chosen and walked against six inward face normals, and only
 * when enough points remain is the folder probed and the set of files written. The slab's matrix
 * turns grid points and atoms into plane coordinates. The scripts name their data without a
 * folder, so GNUPLOT has to run in the folder that holds them.
 */
#include "results/CrossSectionExport.h"

#include <algorithm>
#include <cmath>

#include "platform/FileIO.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"
#include "results/IsoSurface.h"
#include "results/ViewerLaunchers.h"

namespace vexel {

namespace {

using Vec = std::array<double, 3>;

Vec Corner(const std::array<double, 8>& x, const std::array<double, 8>& y, const std::array<double, 8>& z, int v) {
    const size_t i = static_cast<size_t>(v);
    return {x[i], y[i], z[i]};
}
Vec Minus(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
// The order of the factors sets the sign: Cross({1,0,0}, {0,1,0}) is {0,0,1}, the other way round
// {0,0,-1}. SlabFacesOf relies on it to point its normals inward.
Vec Cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// M times v (the first two components are the plane coordinates).
Vec Turned(const std::array<double, 9>& m, double x, double y, double z) {
    // The matrix is stored row by row; the third row gives the position across the plane, which
    // neither data file uses.
    return {m[0] * x + m[1] * y + m[2] * z, m[3] * x + m[4] * y + m[5] * z, m[6] * x + m[7] * y + m[8] * z};
}

// A sign, a blank, a point or an empty text fails: "40" passes, "-4" and "4.0" do not.
bool WholeNumber(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Digits with at most one decimal point, an optional leading minus sign.
bool PlainDecimal(const std::string& s) {
    size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
    bool digit = false, point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            digit = true;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // At least one digit is required, so "-" and "." fail although the loop accepts their
    // characters, while ".5", "1." and "-1.5" pass. An exponent such as "1e3" already failed at
    // the "e".
    return digit;
}

// The added slash keeps out a sibling with the same beginning: "/usr/bin" lies under "/usr",
// "/usrlocal" does not. The folder must come without a trailing slash.
bool UnderFolder(const std::string& path, const std::string& folder) {
    return path == folder || path.rfind(folder + "/", 0) == 0;
}

// Where programs are installed: never a place for work files.
bool IsSystemFolder(const std::string& dir) {
    // Without its trailing delimiter "/opt/" equals the entry "/opt".
    const std::string d = ExcludeTrailingPathDelimiter(dir);
    for (const char* f : {"/usr", "/bin", "/sbin", "/lib", "/lib64", "/opt", "/snap", "/etc"})
        if (UnderFolder(d, f)) return true;
    return false;
}

// Logs the reason and returns false, so a chain of calls joined by || stops at the first file that
// fails.
bool SaveLines(const TStringList& lines, const std::string& path, LineBreak lb, Log& log) {
    std::string error;
    if (WriteFileAtomically(path, lines.Text(lb), &error)) return true;
    log.Add("##### " + path + " cannot be written: " + error);
    return false;
}

// Whether a file can be made in the folder (created when missing).
bool FolderWritable(const std::string& folder, std::string& error) {
    if (!DirectoryExists(folder) && !ForceDirectories(folder)) {
        error = "the folder does not exist and cannot be made";
        return false;
    }
    // The name is appended as it is, so the folder must end with "/", as GnuplotWorkFolder returns
    // it. The probe goes through the same call as the real files, so a refusal shows before one of
    // them is replaced.
    const std::string probe = folder + ".Vexel-write-test";
    if (!WriteFileAtomically(probe, "", &error)) return false;
    DeleteFile(probe);
    return true;
}

}  // namespace

// Corners 0 and 6 are diagonally opposite and three faces meet at each, so two base corners serve
// all six. Each normal is the cross product of two edges leaving the base; swapping the last two
// entries of a table row would flip that face's test. For E = 2 and T = 1 the first face has edges
// (4,0,0) and (0,-4,0), hence the normal (0,0,-16). It is not scaled to length 1, because only the
// sign of a product with it counts.
SlabFaces SlabFacesOf(const std::array<double, 8>& x, const std::array<double, 8>& y, const std::array<double, 8>& z) {
    // Base corner and the two corners whose edges span the face, in the order of the faces.
    static constexpr int kFaces[6][3] = {{0, 1, 3}, {6, 5, 7}, {0, 3, 4}, {6, 2, 5}, {0, 4, 1}, {6, 7, 2}};
    SlabFaces f;
    for (size_t n = 0; n < 6; ++n) {
        const Vec base = Corner(x, y, z, kFaces[n][0]);
        f.Base[n] = base;
        f.Normal[n] = Cross(Minus(Corner(x, y, z, kFaces[n][1]), base), Minus(Corner(x, y, z, kFaces[n][2]), base));
    }
    return f;
}

// The result points into cube, so cube must outlive it and its value arrays must not be resized
// meanwhile. An orbital that fails a condition is not reported; the density is tried next.
SlabGrid ChooseSlabGrid(const CubeGrid& cube, bool cubeViewerOpen, int32_t cubeMOIndex, std::string& problem) {
    SlabGrid g;
    if (cubeViewerOpen && CubeOrbitalsReady(cube) && cubeMOIndex >= 0 && cubeMOIndex < cube.CubeMOCount) {
        g.Values = &cube.CubeValues;
        g.Frame = cube.OrbitalFrame;
        // The orbitals of one grid point lie side by side: with 5 orbitals, orbital 2 of point 23
        // is entry 23 * 5 + 2 = 117.
        g.Stride = static_cast<size_t>(cube.CubeMOCount);
        g.Offset = static_cast<size_t>(cubeMOIndex);
        g.What = "orbital";
        return g;
    }
    std::string frameProblem;
    if (cube.ElDensReady && cube.DensityFrame.nx > 0 &&
        FrameFitsGrid(cube.DensityFrame, cube.DisplayDensityGrid, frameProblem)) {
        // Stride 1 and Offset 0 stay at their defaults, one value for each point.
        g.Values = &cube.DisplayDensityGrid;
        g.Frame = cube.DensityFrame;
        g.What = "density";
        return g;
    }
    problem = "There is no grid to cut: open the cube orbital viewer on a cube of orbitals, or load an electron "
              "density.";
    return g;
}

std::vector<SlabPoint> FindCubeDataInCrossSec(const SlabGrid& grid, const SlabFaces& faces) {
    std::vector<SlabPoint> found;
    const GridFrame& f = grid.Frame;
    if (!grid.Values || f.nx <= 0 || f.ny <= 0 || f.nz <= 0) return found;
    const std::vector<double>& values = *grid.Values;
    std::vector<double> zs(static_cast<size_t>(f.nz));
    // The z positions are the same for every column, so they are computed once instead of nx * ny
    // times.
    for (int k = 0; k < f.nz; ++k) zs[static_cast<size_t>(k)] = f.Z(k);
    size_t point = 0;
    for (int i = 0; i < f.nx; ++i) {
        const double x = f.X(i);
        for (int j = 0; j < f.ny; ++j) {
            const double y = f.Y(j);
            // point advances for points outside the slab too, which keeps it equal to (i * ny + j)
            // * nz + k: in a 2 x 3 x 4 grid, (1, 2, 3) is 23. Code that skips part of a column
            // must still advance it, or later values would belong to other points.
            for (int k = 0; k < f.nz; ++k, ++point) {
                const double z = zs[static_cast<size_t>(k)];
                bool inside = true;
                // For a face at z = 1 with normal (0,0,-16), z = 0.5 gives (0.5 - 1) * -16 = 8 and
                // passes, while z = 1.5 gives -8 and ends the loop.
                for (size_t n = 0; n < 6 && inside; ++n) {
                    const Vec& b = faces.Base[n];
                    const Vec& m = faces.Normal[n];
                    // Written so that a NaN fails the test.
                    inside = (x - b[0]) * m[0] + (y - b[1]) * m[1] + (z - b[2]) * m[2] >= 0;
                }
                if (inside) found.push_back({x, y, z, values[point * grid.Stride + grid.Offset]});
            }
        }
    }
    return found;
}

TStringList ContourDataLines(const std::vector<SlabPoint>& points, const CrossSectionSlab& slab) {
    TStringList out;
    out.Lines().reserve(points.size());
    for (const SlabPoint& p : points) {
        // The third component is dropped, so points from different depths fall onto one plane and
        // may share u and v. With a unit matrix and the centre (1,0,0), the point (3,2,0.5)
        // becomes u = 2, v = 2.
        const Vec w = Turned(slab.CrossSectionRotation, p.X - slab.CrossSectionCenterX, p.Y - slab.CrossSectionCenterY,
                             p.Z - slab.CrossSectionCenterZ);
        out.Add(Format("%15.6f%2s%15.6f%2s%15.6f", w[0], "  ", w[1], "  ", p.Value));
    }
    return out;
}

TStringList WireModelLines(const CrossSectionSlab& slab, const std::vector<std::vector<int32_t>>& bondList,
                           int32_t bondCount, int* skipped) {
    TStringList out;
    out.Add("# Wire Model for GNUPLOT");
    int skip = 0;
    // The shortest of the three lists is the limit, so an accepted serial is valid in each of
    // them.
    const size_t atoms = std::min({slab.CrossSectionAtomX.size(), slab.CrossSectionAtomY.size(),
                                   slab.CrossSectionAtomZ.size()});
    const auto planeLine = [&](int32_t serial) {
        // Serials count from 1. inCopy must have accepted the serial, since 0 would wrap to a huge
        // index.
        const size_t a = static_cast<size_t>(serial - 1);
        const Vec w = Turned(slab.CrossSectionRotation, slab.CrossSectionAtomX[a], slab.CrossSectionAtomY[a],
                             slab.CrossSectionAtomZ[a]);
        return Format("%15.6f%2s%15.6f", w[0], "  ", w[1]);
    };
    for (int32_t b = 1; b <= bondCount; ++b) {
        const size_t c = static_cast<size_t>(b - 1);
        // bondCount may be larger than the lists; such bonds are counted as skipped, not read.
        if (bondList.size() < 2 || c >= bondList[0].size() || c >= bondList[1].size()) {
            ++skip;
            continue;
        }
        const int32_t lo = bondList[0][c], hi = bondList[1][c];
        const auto inCopy = [atoms](int32_t s) { return s >= 1 && static_cast<size_t>(s) <= atoms; };
        if (!inCopy(lo) || !inCopy(hi)) {
            ++skip;
            continue;
        }
        // GNUPLOT reads this as a comment. It carries the bond's own number, so a skipped bond
        // leaves a gap in the numbering.
        out.Add("#" + IntToStr(b));
        out.Add(planeLine(lo));
        out.Add(planeLine(hi));
        // The empty line breaks the curve; without it GNUPLOT would draw a line from this bond's
        // end to the next one's start.
        out.Add("");
    }
    if (skipped) *skipped = skip;
    return out;
}

std::string ContourOptionsProblem(const ContourOptions& o) {
    if (!o.BaseName.empty() && !IsSafeBaseName(o.BaseName))
        return "The base file name for GNUPLOT may hold only letters, digits and \"._-+\", and must not begin "
               "with a dot or a \"-\".";
    // These texts stand unquoted in the script, so each must be a bare number. The first that is
    // not ends the check, and the message names its box.
    const struct {
        const std::string& text;
        const char* box;
        bool decimal;
    } checks[] = {{o.Levels, "cntrparam levels ( ComboBox2 )", false},
                  {o.Order, "order ( ComboBox3 )", false},
                  {o.Dgrid3d, "dgrid3d ( ComboBox4 )", false},
                  {o.ViewScale, "view scale_z ( ComboBox5 )", true}};
    for (const auto& c : checks) {
        const bool ok = c.decimal ? PlainDecimal(c.text) : WholeNumber(c.text);
        if (!ok)
            return std::string("The GNUPLOT option ") + c.box + " must be " +
                   (c.decimal ? "a plain decimal number." : "a whole number.");
    }
    return {};
}

// Inserts the options unchanged, so they must have passed ContourOptionsProblem. The settings
// stand before splot because GNUPLOT applies them when it draws.
TStringList ContourScriptLines(const ContourOptions& o, const std::string& programVersion) {
    TStringList s;
    s.Add("#*** GNUPLOT commands generated by " + programVersion + " ***");
    s.Add("set contour");
    s.Add("set cntrparam levels " + o.Levels);
    s.Add("set cntrparam bspline");
    s.Add("set cntrparam order " + o.Order);
    // The points in the slab do not form a regular mesh in u and v, which contours need; dgrid3d
    // interpolates one, 20 x 20 for "20".
    s.Add("set dgrid3d " + o.Dgrid3d + "," + o.Dgrid3d);
    s.Add("set hidden3d");
    // Leaves the contour lines without the surface; the view angles 0,0 below look straight down
    // on them.
    s.Add("unset surface");
    if (o.Pm3d) {
        s.Add("set pm3d at b");
        s.Add("set palette defined (-2 \"blue\", 0 \"white\", 2 \"red\")");
        s.Add("unset colorbox");
    }
    s.Add("set view 0,0," + o.ViewScale);
    s.Add("unset key");
    s.Add("set size ratio -1");
    s.Add("splot \"" + o.BaseName + ".dat\" using 1:2:3 with lines");
    s.Add("");
    s.Add("pause -1 \"The result will be saved as PostScript file, " + o.BaseName + ".ps\"");
    s.Add("");
    // The plot is drawn twice: by splot on the screen and, after the pause, by replot into this
    // file, whose relative name puts it in the folder GNUPLOT runs in.
    s.Add("set output '" + o.BaseName + ".ps'");
    s.Add("set terminal postscript");
    s.Add("replot");
    return s;
}

// Both run scripts start only "Vexel.plt", so this one is left for the user to run.
TStringList WireScriptLines(const ContourOptions& o, const std::string& programVersion) {
    TStringList s;
    s.Add("#*** GNUPLOT commands generated by " + programVersion + " ***");
    s.Add("# --- Wire Model ---");
    s.Add("unset key");
    s.Add("unset xtic");
    s.Add("unset ytic");
    s.Add("# Uncomment the following two command lines and set the range same as contour plot.");
    s.Add("#set xrange [*:*]");
    s.Add("#set yrange [*:*]");
    // One unit gets the same length on both axes, which keeps the molecule's proportions.
    s.Add("set size ratio -1");
    s.Add("plot \"" + o.BaseName + "_Wire.dat\" with lines");
    s.Add("");
    s.Add("pause -1 \"The result will be saved as PostScript file, " + o.BaseName + "_Wire.ps\"");
    s.Add("");
    s.Add("set output '" + o.BaseName + "_Wire.ps'");
    s.Add("set terminal postscript");
    s.Add("replot");
    return s;
}

TStringList GnuplotBatchLines(const std::string& gnuplotBase, const std::string& gnuplotExeName) {
    const std::string program = gnuplotBase + "\\" + gnuplotExeName;
    // The drive of the program's path ("C:"), which makes that drive current.
    const std::string drive = program.size() >= 2 && program[1] == ':' ? program.substr(0, 2) : std::string();
    TStringList s;
    // On Windows a plain "cd" does not change the current drive, so this line has to come first.
    // For a path without a drive letter it is empty.
    s.Add(drive);
    s.Add("cd \"" + gnuplotBase + "\"");
    s.Add("\"" + program + "\" Vexel.plt");
    return s;
}

TStringList GnuplotShellLines(const std::string& folder, const std::string& gnuplotPath) {
    TStringList s;
    s.Add("#!/bin/bash");
    // If the folder cannot be entered the script ends with code 1, so GNUPLOT does not look for
    // "Vexel.plt" elsewhere.
    s.Add("cd " + ShellQuote(folder) + " || exit 1");
    // The script's "pause -1" returns at the end of standard input: -persist keeps the plot.
    s.Add(ShellQuote(gnuplotPath) + " -persist Vexel.plt");
    return s;
}

// On Linux "/home/u/gp" gives "/home/u/gp/", while "/usr/bin" or an empty base with the program in
// "/home/u/vexel" gives "/home/u/vexel/Gnuplot/".
std::string GnuplotWorkFolder(bool linux, const std::string& gnuplotBase, const std::string& programDir) {
    if (!linux || gnuplotBase.empty() || IsSystemFolder(gnuplotBase))
        return IncludeTrailingPathDelimiter(programDir) + "Gnuplot/";
    return IncludeTrailingPathDelimiter(gnuplotBase);
}

// Every early return hands back what was reached so far: Written and Ran turn true only after
// their step, and ExitCode stays -1 until the process has run.
CrossSectionExportResult CrossSectionExport(const CrossSectionExportRequest& r, const CrossSectionSlab& slab,
                                            const CubeGrid& cube, const std::vector<std::vector<int32_t>>& bondList,
                                            int32_t bondCount, Log& log, Prompts& prompts,
                                            const std::function<void()>& whileWaiting) {
    CrossSectionExportResult result;
    const ContourOptions& o = r.Options;
    // What reaches the scripts is checked first.
    if (const std::string problem = ContourOptionsProblem(o); !problem.empty()) {
        prompts.Message(problem);
        return result;
    }
    // Only the batch file needs this check; the bash script passes its paths through ShellQuote.
    if (!r.Linux && (!IsBatchSafe(r.GnuplotBase) || !IsBatchSafe(r.GnuplotExeName))) {
        prompts.Message("GnuplotBase and GnuplotExeName cannot be written into a batch file: they hold a '\"', a "
                        "'%' or a control character.");
        return result;
    }
    // 1, 2
    std::string problem;
    const SlabGrid grid = ChooseSlabGrid(cube, r.CubeViewerOpen, r.CubeMOIndex, problem);
    if (!grid.Values) {
        prompts.Message(problem);
        return result;
    }
    const std::vector<SlabPoint> points =
        FindCubeDataInCrossSec(grid, SlabFacesOf(slab.CrossSectionVertexX, slab.CrossSectionVertexY,
                                                 slab.CrossSectionVertexZ));
    // 3
    if (points.size() < kMinContourPoints) {
        prompts.Message(kTooFewPointsBox);
        return result;
    }
    log.Add("*** Cross section of the " + std::string(grid.What) + " grid : " +
            IntToStr(static_cast<int64_t>(points.size())) + " points");
    // The folder must take files before the first one is written.
    const std::string folder = GnuplotWorkFolder(r.Linux, r.GnuplotBase, r.ProgramDir);
    // Set before the folder is tried, so the caller learns its name even when the export stops
    // there.
    result.Folder = folder;
    std::string error;
    if (!FolderWritable(folder, error)) {
        prompts.Message("The GNUPLOT files cannot be written into " + folder + ": " + error);
        return result;
    }
    // 4 to 8: LF for the Linux programs, CR LF for a Windows machine.
    const LineBreak lb = r.Linux ? LineBreak::LF : LineBreak::CRLF;
    int skipped = 0;
    const TStringList wire = WireModelLines(slab, bondList, bondCount, &skipped);
    if (skipped > 0)
        log.Add("### " + IntToStr(skipped) +
                " bonds name atoms the controller did not copy when it opened; the wire model leaves them out.");
    const std::string gnuplotPath = GnuplotProgramPath(r.Linux, r.GnuplotBase, r.GnuplotExeName);
    const std::string script = r.Linux ? "Vexel.sh" : "Vexel.bat";
    // The first failure ends the chain: files already saved stay, Written remains false and
    // nothing is run.
    if (!SaveLines(ContourDataLines(points, slab), folder + o.BaseName + ".dat", lb, log) ||
        !SaveLines(wire, folder + o.BaseName + "_Wire.dat", lb, log) ||
        !SaveLines(ContourScriptLines(o, r.ProgramVersion), folder + "Vexel.plt", lb, log) ||
        !SaveLines(WireScriptLines(o, r.ProgramVersion), folder + "Vexel_Wire.plt", lb, log) ||
        !SaveLines(r.Linux ? GnuplotShellLines(folder, gnuplotPath) : GnuplotBatchLines(r.GnuplotBase, r.GnuplotExeName),
                   folder + script, lb, log))
        return result;
    result.Written = true;
    log.Add("*** GNUPLOT files written into " + folder);
    // 9
    if (!r.Linux) {
        prompts.Message("Vexel.bat is made for GNUPLOT on Windows and is not run here. Turn on the Linux-WINE "
                        "mode to run GNUPLOT on this machine.");
        return result;
    }
    // A picture of an earlier run is never taken for this one's.
    DeleteFile(folder + o.BaseName + ".ps");
    ProcessOptions run;
    run.Program = "/bin/bash";
    // Bash is given the script as an argument, so the file needs no execute permission; the bare
    // name is found through WorkingDir.
    run.Arguments = {script};
    run.WorkingDir = folder;
    const ProcessResult p = RunProcess(run, whileWaiting);
    if (!p.Started) {
        log.Add("Create Process : *** FAILED ***");
        if (!p.Error.empty()) log.Add("##### " + p.Error);
        return result;
    }
    result.Ran = true;
    // This is the code of the script's last command, GNUPLOT, or 1 when its "cd" failed. A code
    // other than 0 is logged, and Ran stays true.
    result.ExitCode = p.ExitCode;
    if (p.ExitCode != 0)
        log.Add("### GNUPLOT ended with exit code " + IntToStr(p.ExitCode) + ".");
    else
        log.Add("GNUPLOT : Done");
    return result;
}

}  // namespace vexel
