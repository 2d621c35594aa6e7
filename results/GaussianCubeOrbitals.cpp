#include "results/GaussianCubeOrbitals.h"

#include <cmath>

#include "model/Elements.h"
#include "model/OpenDialogFilter.h"
#include "model/PdbLoader.h"
#include "model/ReaderLoadEnding.h"
#include "platform/FileIO.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/CubeColumns.h"
#include "results/GaussianCubeLayout.h"

namespace vexel {

namespace {

constexpr const char* kBanner = "---------New Gaussian Cube for Molecular Orbitals --------";
constexpr const char* kMissing = "Warning: File does not exist : Gaussian Cube for MO";
constexpr const char* kNoCubeMO = "Warning: Loaded file does NOT contain Gaussian Cube MO.";
constexpr const char* kTruncated = "*** Warning : CUBE data may be truncated. ***";
constexpr const char* kKept = "##### The orbital grid is not read; the model and the previous grid are kept.";
constexpr const char* kNoAtom = "MaxAtmNum = 0 : There is no atom.";

void LogCounts(ModelContext& ctx, const CubeHeader& h) {
    if (!ctx.menu.Verbose1.Checked) return;
    ctx.log.Add("nxcube : " + IntToStr(h.Points[0]));
    ctx.log.Add("nycube : " + IntToStr(h.Points[1]));
    ctx.log.Add("nzcube : " + IntToStr(h.Points[2]));
}

void LogExtracting(ModelContext& ctx) {
    ctx.log.Add("Extracting Gaussian Cube MO ...");
    ctx.log.Add("Please wait. It may take a while.");
}

// A file that could not be read to its end: the truncation line, or the problem.
void LogUnread(ModelContext& ctx, CubeFault fault, const std::string& problem, const char* kept) {
    if (fault == CubeFault::CutShort) {
        ctx.log.Add(kTruncated);
    } else {
        ctx.log.Add("##### " + problem);
    }
    ctx.log.Add(kept);
}

// Everything of a file read whole: the header and every value.
struct OrbitalCube {
    OrbitalCubeHeader Head;
    std::vector<double> Values;
};

// The atoms become the model; true when it was built.
bool BuildCubeModel(ResultsContext& rc, const std::vector<RoadAtom>& atoms) {
    ModelContext& ctx = rc.model;
    ctx.mol.PdbBuffer.Clear();
    AppendRoadStructure(atoms, ctx.settings, ctx.mol.PdbBuffer);
    if (!BuildRoadModel(ctx, kNoAtom)) return false;
    ctx.session.HasGamessPreciseCoords = false;
    return true;
}

// The orbitals of one layout on the frame of header h, read from a file of these atoms.
void CommitOrbitals(CubeGrid& cube, const CubeHeader& h, std::vector<int> orbitals, std::vector<double> values,
                    const std::vector<RoadAtom>& atoms) {
    SetCubeGeometry(cube, h);
    cube.CubeMOCount = static_cast<int32_t>(orbitals.size());
    cube.CubeMOList = std::move(orbitals);
    cube.CubeValues = std::move(values);
    cube.OrbitalFrame = CubeFrameOfHeader(h);
    cube.CubeAtoms.clear();
    for (const RoadAtom& a : atoms) cube.CubeAtoms.push_back({AtomNameToAtomicNumber(a.Label), a.X, a.Y, a.Z});
}

// Whether line 2 begins with start (any letter case) after the blanks before it: cubegen's
// fixed text there ("Electron density from Total SCF Density") names what the grid holds. The
// word alone anywhere on the line is not enough: other writers mention "density" there in a
// comment on an orbital.
bool SecondLineStartsWith(const TextLines& lines, const char* start) {
    if (start == nullptr || lines.Count() < 2) return false;
    return UpperCase(TrimLeft(lines[1])).rfind(UpperCase(start), 0) == 0;
}

}  // namespace

int64_t ValuesPerPoint(const OrbitalCubeHeader& header) {
    return header.Orbitals.empty() ? 1 : static_cast<int64_t>(header.Orbitals.size());
}

GridFrame CubeFrameOfHeader(const CubeHeader& h) {
    GridFrame f;
    f.nx = h.Points[0];
    f.ny = h.Points[1];
    f.nz = h.Points[2];
    f.OriginX = h.Origin[0];
    f.OriginY = h.Origin[1];
    f.OriginZ = h.Origin[2];
    f.StepX = h.Step[0];
    f.StepY = h.Step[1];
    f.StepZ = h.Step[2];
    f.Scale = kBohrToAngstrom;
    return f;
}

CubeFault ReadOrbitalCubeHeader(const TextLines& lines, const OrbitalCubeOptions& options, OrbitalCubeHeader& header,
                                std::string& problem) {
    const bool plain = options.TitleKeyword != nullptr;
    if (plain) {
        // A plain cube is known by its title alone; its fields are checked as they are read.
        if (lines.Count() == 0) {
            problem = "The file is empty.";
            return CubeFault::NotCube;
        }
        if (Pos(UpperCase(options.TitleKeyword), UpperCase(lines[0])) == 0 &&
            !SecondLineStartsWith(lines, options.SecondLineStart)) {
            constexpr size_t kShown = 60;
            const std::string title = Trim(lines[0]);
            problem = "Line 1, the title \"" + (title.size() > kShown ? title.substr(0, kShown) + "..." : title) +
                      "\", does not hold \"" + options.TitleKeyword + "\"";
            if (options.SecondLineStart != nullptr)
                problem += std::string(", and line 2 does not begin with \"") + options.SecondLineStart + "\"";
            problem += ".";
            return CubeFault::NotCube;
        }
        if (lines.Count() < 7) {
            problem = "The file has fewer than seven lines.";
            return CubeFault::TooShort;
        }
    } else {
        switch (RecogniseOrbitalCube(lines, options.TestCountLine)) {
            case CubeShape::OrbitalCube: break;
            case CubeShape::TooShort: problem = "The file has fewer than seven lines."; return CubeFault::TooShort;
            case CubeShape::NotCube:
            case CubeShape::NoIndexLine:
                problem = OrbitalCubeMismatch(lines, options.TestCountLine);
                return CubeFault::NotCube;
            case CubeShape::CutShort:
                problem = "The cube file ends inside its atom lines.";
                return CubeFault::CutShort;
        }
    }
    OrbitalCubeHeader h;
    h.Title = std::string(lines[0]);
    if (!ReadCubeHeader(lines, kCubeCountLine, kCubeLayoutGaussian, h.Header, problem)) return CubeFault::Broken;
    if (plain && h.Header.FirstValueLine() > lines.Count()) {
        problem = "The cube file ends inside its atom lines.";
        return CubeFault::CutShort;
    }
    if (!ReadCubeAtoms(lines, h.Header, kCubeLayoutGaussian, h.Atoms, problem) || !RoadAtomsFit(h.Atoms, problem))
        return CubeFault::Broken;
    const int first = h.Header.FirstValueLine();  // the line after the atoms
    int indexLines = 0;
    if (!plain) {
        switch (ReadCubeOrbitalIndex(lines, first, h.Orbitals, indexLines, problem)) {
            case CubeShape::OrbitalCube: break;
            case CubeShape::CutShort: return CubeFault::CutShort;
            default: return CubeFault::NotCube;
        }
    }
    const CubeHeader& c = h.Header;
    if (!CubeSizeFits(c.Points[0], c.Points[1], c.Points[2], ValuesPerPoint(h), problem)) return CubeFault::Broken;
    h.FirstValueLine = first + indexLines;
    header = std::move(h);
    return CubeFault::None;
}

CubeFault ReadOrbitalCubeValues(const TextLines& lines, const OrbitalCubeHeader& header, std::vector<double>& values,
                                std::string& problem) {
    const CubeHeader& h = header.Header;
    const int64_t columns = int64_t{h.Points[0]} * h.Points[1];
    const int64_t perColumn = int64_t{h.Points[2]} * ValuesPerPoint(header);
    if (!CubeSizeFits(h.Points[0], h.Points[1], h.Points[2], ValuesPerPoint(header), problem))
        return CubeFault::Broken;
    // Every line the grid needs must be there: the header lines do not count towards them.
    const int64_t needed = CubeColumnLines(columns, perColumn);  // six a line, as the layout below
    const int64_t available = int64_t{lines.Count()} - header.FirstValueLine;
    if (needed > available) {
        problem = "The grid needs " + IntToStr(needed) + " value lines, but the file holds " +
                  IntToStr(available < 0 ? 0 : available) + ".";
        return CubeFault::CutShort;
    }
    CubeColumnLayout layout;
    layout.FullFields = true;
    if (!ReadCubeColumns(lines, header.FirstValueLine, columns, perColumn, values, problem, layout))
        return CubeFault::Broken;
    return CubeFault::None;
}

namespace {

// What the three cube commands differ in.
enum class CubeKind { Orbitals, Density, Potential };
struct CubeLoadTexts {
    CubeKind Kind;
    const char* Keyword;    // the title word of a plain cube; null for orbitals
    const char* LineStart;  // or how line 2 of a plain cube begins
    const char* Title;
    const char* Banner;
    const char* Missing;
    const char* Refused;
    const char* Kept;
};

constexpr CubeLoadTexts kOrbitalTexts{CubeKind::Orbitals, nullptr, nullptr,
                                      "Load new Gaussian Cube for Molecular Orbitals", kBanner, kMissing, kNoCubeMO,
                                      kKept};
constexpr CubeLoadTexts kDensityTexts{CubeKind::Density, "Density", "Electron density from",
                                      "Load new Gaussian Cube for Electron Density",
                                      "---------New Gaussian Cube for Electron Density --------",
                                      "Warning: File does not exist : Gaussian Cube for ElDens",
                                      "Warning: Loaded file does NOT contain Gaussian Electron Density.",
                                      "##### The density grid is not read; the model and the previous grids are kept."};
constexpr CubeLoadTexts kPotentialTexts{
    CubeKind::Potential, "Potential", "Electrostatic potential from",
    "Load new Gaussian Cube for Electrostatic Potential",
    "---------New Gaussian Cube for Electrostatic Potential --------",
    "Warning: File does not exist : Gaussian Cube for ElPot",
    "Warning: Loaded file does NOT contain Gaussian Electrostatic Potential.",
    "##### The potential grid is not read; the model and the previous grids are kept."};

// The extremes of a grid, for the Worksheet of the verbose mode.
void MinMax(const std::vector<double>& v, double& lo, double& hi) {
    lo = hi = v.empty() ? 0 : v.front();
    for (double x : v) {
        if (x < lo) lo = x;
        if (x > hi) hi = x;
    }
}

// The density or potential of this load; the other grid stays allocated with its flag cleared.
void CommitPlainGrid(ResultsContext& rc, CubeKind kind, const CubeHeader& h, std::vector<double> values) {
    CubeGrid& cube = rc.results.cube;
    SetCubeGeometry(cube, h);
    const GridFrame frame = CubeFrameOfHeader(h);
    if (kind == CubeKind::Density) {
        MinMax(values, cube.ElDensMin, cube.ElDensMax);
        cube.DisplayDensityGrid = std::move(values);
        cube.DensityFrame = frame;
        cube.DisplayDensitySource = CubeGrid::DensitySource::Cube;
        // A total density: no orbital of an earlier punch file is named.
        cube.ElDensMONumber = 0;
        cube.ElDensReady = true;
        cube.ElPotReady = false;
    } else {
        MinMax(values, cube.ElPotMin, cube.ElPotMax);
        cube.ElPotGrid = std::move(values);
        cube.PotentialFrame = frame;
        cube.ElDensReady = false;
        cube.ElPotReady = true;
    }
}

// "ElPotGrid.txt" beside the cube: one value a line, i outermost; a failed write is logged.
void WriteElPotGridText(ModelContext& ctx, const std::string& cubePath, const std::vector<double>& values) {
    const std::string path = ExtractFilePath(cubePath) + kElPotGridFileName;
    std::string error;
    if (!WriteFileAtomically(path, ElPotGridText(values), &error)) ctx.log.Add("### " + path + " cannot be written: " + error);
}

void LoadGaussianCube(ResultsContext& rc, const CubeLoadTexts& t) {
    ModelContext& ctx = rc.model;
    Molecule& mol = ctx.mol;
    Log& log = ctx.log;
    const bool orbitals = t.Kind == CubeKind::Orbitals;
    MenuItemState& viewerItem = orbitals ? ctx.menu.CUBEMOViewer1 : ctx.menu.ElDensandElPot1;
    try {
        // 1 to 4
        const std::string previousName = mol.CaptionFileName;
        FileDialogOptions options;
        options.FileName = "";
        options.Title = t.Title;
        options.InitialDir =
            DirectoryExists(ctx.settings.CurrDirGaussianScr) ? ctx.settings.CurrDirGaussianScr : ctx.settings.GaussianBase;
        options.Filter = kOpenDialog1Filter;
        options.FilterIndex = kOpenFilterGaussianCube;
        const FileDialogResult chosen = ctx.prompts.OpenFile(options);
        mol.CurrentFileName = chosen.Accepted ? chosen.FileName : std::string();
        const std::string name = mol.CurrentFileName;
        if (ctx.menu.Verbose1.Checked && !name.empty()) log.Add("Gaussian Cube: " + name);
        // 5 to 9: a refused file changes only the viewer's menu item.
        TextLines lines;
        bool read = false;
        if (FileExists(name)) {
            rc.results.gaussian.CurrDirGaussianScr = ExtractFilePath(name);
            SetCaptionFromFileName(ctx, name);
            log.Add(t.Banner);
            read = lines.TryLoadFromFile(name);
        } else if (!name.empty()) {
            log.Add(t.Missing);
        }
        OrbitalCubeHeader head;
        std::string problem;
        OrbitalCubeOptions readOptions;
        readOptions.TitleKeyword = t.Keyword;
        readOptions.SecondLineStart = t.LineStart;
        const CubeFault fault = read ? ReadOrbitalCubeHeader(lines, readOptions, head, problem) : CubeFault::NotCube;
        if (fault == CubeFault::TooShort || fault == CubeFault::NotCube) {
            // The viewer open on an earlier grid keeps its item disabled (and its grid).
            if (orbitals || !rc.model.session.ElDensElPotViewerOpen) viewerItem.Enabled = false;
            if (!name.empty()) {
                log.Add(t.Refused);
                // Which line was not as the layout has it (a missing file has said so already).
                if (FileExists(name)) log.Add("##### " + (read ? problem : std::string("The file cannot be read.")));
                CaptionBackTo(ctx, previousName);
            }
        } else if (fault != CubeFault::None) {
            LogUnread(ctx, fault, problem, t.Kept);
            CaptionBackTo(ctx, previousName);
        } else {
            // 10 to 12
            const CubeHeader& h = head.Header;
            if (orbitals) log.Add("na: " + IntToStr(h.AtomCount));
            LogCounts(ctx, h);
            // 22 to 25 before 15 to 21: every value is read before the model is replaced.
            std::vector<double> values;
            const CubeFault valueFault = ReadOrbitalCubeValues(lines, head, values, problem);
            lines.Clear();
            if (valueFault != CubeFault::None) {
                if (orbitals) LogExtracting(ctx);
                LogUnread(ctx, valueFault, problem, t.Kept);
                CaptionBackTo(ctx, previousName);
            } else if (head.Atoms.empty()) {
                log.Add(kNoAtom);
            } else if (BuildCubeModel(rc, head.Atoms)) {
                // The structure text keeps three decimals; the exact positions stay beside it.
                mol.InputX.resize(head.Atoms.size());
                mol.InputY.resize(head.Atoms.size());
                mol.InputZ.resize(head.Atoms.size());
                for (size_t a = 0; a < head.Atoms.size(); ++a) {
                    mol.InputX[a] = head.Atoms[a].X;
                    mol.InputY[a] = head.Atoms[a].Y;
                    mol.InputZ[a] = head.Atoms[a].Z;
                }
                mol.HasInputCoords = true;
                if (orbitals) {
                    LogExtracting(ctx);
                    CommitOrbitals(rc.results.cube, h, std::move(head.Orbitals), std::move(values), head.Atoms);
                    log.Add("Extraction of CUBE MO : Done");
                    ctx.menu.CUBEMOViewer1.Enabled = true;
                    ctx.menu.MOProperties.Enabled = true;
                    if (rc.results.hooks.CubeOrbitalsReplaced) rc.results.hooks.CubeOrbitalsReplaced();
                } else {
                    if (t.Kind == CubeKind::Potential) {
                        if (Pos("FFSES", UpperCase(head.Title)) > 0)
                            RescaleFFSES(values);
                        WriteElPotGridText(ctx, name, values);
                    }
                    CommitPlainGrid(rc, t.Kind, h, std::move(values));
                    log.Add(t.Kind == CubeKind::Density ? "Extraction of Electron Density : Done"
                                                        : "Extraction of Electrostatic Potential : Done");
                    OfferDensityGrids(rc);
                    // A surface of the previous molecule no longer applies.
                    if (rc.results.hooks.EmptySesVertices) rc.results.hooks.EmptySesVertices();
                }
            }
        }
    } catch (const Exception& e) {
        log.Add(std::string("##### The cube file cannot be loaded: ") + e.what());
    }
    // 26, 27
    FinishRoad(ctx);
}

}  // namespace

std::string ElPotGridText(const std::vector<double>& values) {
    std::string bytes;
    bytes.reserve(values.size() * 22);
    for (double v : values) {
        AppendGeneralFloat(bytes, v, 15);
        bytes += '\n';
    }
    return bytes;
}

void RescaleFFSES(std::vector<double>& values) {
    // Pass 1: the positive floor and the negative ceiling.
    double p = 1.0, q = -1.0;
    for (double v : values) {
        if (v > 0 && v < p) p = v;
        if (v < 0 && v > q) q = v;
    }
    const double P = -std::log10(p), N = std::log10(-q);
    // All positive values at or above 1 (or all negative at or below -1) leave no range to
    // scale by: the divisor is then 1, so 1 gives 0 and 10 gives 1 (-1 gives 0, -10 gives -1).
    const double positiveDivisor = P == 0 ? 1 : P, negativeDivisor = N == 0 ? 1 : -N;
    // Pass 2
    for (double& v : values) {
        if (v > 0)
            v = (P + std::log10(v)) / positiveDivisor;
        else if (v < 0)
            v = (N - std::log10(-v)) / negativeDivisor;
    }
}

void LoadGaussianCubeMO(ResultsContext& rc) { LoadGaussianCube(rc, kOrbitalTexts); }
void LoadGaussianCubeDensity(ResultsContext& rc) { LoadGaussianCube(rc, kDensityTexts); }
void LoadGaussianCubePotential(ResultsContext& rc) { LoadGaussianCube(rc, kPotentialTexts); }

namespace {

// The frame every entry of one merge must share.
struct MergeReference {
    bool Set = false;
    int AtomCount = 0;
    double Origin[3] = {0, 0, 0};
    int Points[3] = {0, 0, 0};
    double Step[3] = {0, 0, 0};
};

// The box of an entry that does not fit the reference, or nullptr. Exact comparisons: cube
// writers print the same digits for the same grid.
const char* MergeMismatch(const MergeReference& r, const CubeHeader& h) {
    if (!r.Set) return nullptr;
    if (h.AtomCount != r.AtomCount) return kCubeMergeAtomsBox;
    for (int a = 0; a < 3; ++a)
        if (h.Origin[a] != r.Origin[a]) return kCubeMergeOriginBox;
    for (int a = 0; a < 3; ++a)
        if (h.Points[a] != r.Points[a]) return kCubeMergePointsBox;
    for (int a = 0; a < 3; ++a)
        if (h.Step[a] != r.Step[a]) return kCubeMergeStepBox;
    return nullptr;
}

MergeReference ReferenceOf(const CubeHeader& h) {
    MergeReference r;
    r.Set = true;
    r.AtomCount = h.AtomCount;
    for (int a = 0; a < 3; ++a) {
        r.Origin[a] = h.Origin[a];
        r.Points[a] = h.Points[a];
        r.Step[a] = h.Step[a];
    }
    return r;
}

// The orbitals of the merged entries laid out once, the orbital index running fastest.
std::vector<double> LayOrbitals(std::vector<OrbitalCube>& entries, size_t points, size_t total) {
    if (entries.size() == 1) return std::move(entries.front().Values);
    std::vector<double> out(points * total);
    size_t offset = 0;
    for (OrbitalCube& e : entries) {
        const size_t c = e.Head.Orbitals.size();
        const double* from = e.Values.data();
        for (size_t p = 0; p < points; ++p, from += c) {
            double* to = out.data() + p * total + offset;
            for (size_t m = 0; m < c; ++m) to[m] = from[m];
        }
        offset += c;
        std::vector<double>().swap(e.Values);  // given back as soon as it is laid
    }
    return out;
}

}  // namespace

CubeMergeResult GaussCubeMO_Multi(ResultsContext& rc, const std::vector<std::string>& paths) {
    ModelContext& ctx = rc.model;
    Molecule& mol = ctx.mol;
    Log& log = ctx.log;
    CubeMergeResult result;
    MergeReference reference;
    std::vector<OrbitalCube> merged;
    CubeHeader mergedFrame;
    const auto refuse = [&result](int entry, const std::string& box) {
        result.Failed = true;
        result.Entry = entry;
        result.Box = box;
    };
    try {
        const int entries = static_cast<int>(paths.size());
        for (int i = 0; i < entries && !result.Failed; ++i) {
            // 2.1
            const std::string previousName = mol.CaptionFileName;
            const std::string& path = paths[static_cast<size_t>(i)];
            mol.CurrentFileName = path;
            log.Add("Loading " + ExtractFileName(path));
            if (ctx.menu.Verbose1.Checked) log.Add("Gaussian Cube: " + path);
            // 2.2 to 2.4
            TextLines lines;
            bool read = false;
            if (FileExists(path)) {
                if (i == entries - 1) rc.results.gaussian.CurrDirGaussianScr = ExtractFilePath(path);
                SetCaptionFromFileName(ctx, path);
                log.Add(kBanner);
                read = lines.TryLoadFromFile(path);
            } else {
                log.Add(kMissing);
            }
            if (!read) {
                ctx.menu.CUBEMOViewer1.Enabled = false;
                log.Add(kNoCubeMO);
                CaptionBackTo(ctx, previousName);
                continue;
            }
            OrbitalCube cube;
            std::string problem;
            OrbitalCubeOptions options;
            options.TestCountLine = false;
            const CubeFault fault = ReadOrbitalCubeHeader(lines, options, cube.Head, problem);
            if (fault == CubeFault::TooShort || fault == CubeFault::NotCube) {
                // A density or potential cube, with no index line, is refused like any other layout.
                log.Add("##### " + problem);
                refuse(i, fault == CubeFault::TooShort ? kCubeMergeSizeBox : kCubeMergeNoCubeBox);
                CaptionBackTo(ctx, previousName);
                break;
            }
            if (fault == CubeFault::CutShort) {
                log.Add(kTruncated);
                CaptionBackTo(ctx, previousName);
                continue;
            }
            if (fault == CubeFault::Broken) {
                log.Add("##### " + problem);
                refuse(i, "");
                CaptionBackTo(ctx, previousName);
                break;
            }
            // 2.5 to 2.8: compared before any value is read.
            const CubeHeader& h = cube.Head.Header;
            if (const char* box = MergeMismatch(reference, h)) {
                refuse(i, box);
                CaptionBackTo(ctx, previousName);
                break;
            }
            LogCounts(ctx, h);
            // 2.15 to 2.17 before 2.11 to 2.14: the model changes only for an entry read whole.
            const CubeFault valueFault = ReadOrbitalCubeValues(lines, cube.Head, cube.Values, problem);
            lines.Clear();
            if (valueFault != CubeFault::None) {
                LogExtracting(ctx);
                if (valueFault == CubeFault::CutShort) {
                    log.Add(kTruncated);
                    CaptionBackTo(ctx, previousName);
                    continue;
                }
                log.Add("##### " + problem);
                refuse(i, "");
                CaptionBackTo(ctx, previousName);
                break;
            }
            if (cube.Head.Atoms.empty()) {
                log.Add(kNoAtom);
                continue;
            }
            if (!BuildCubeModel(rc, cube.Head.Atoms)) continue;
            mol.HasInputCoords = false;
            LogExtracting(ctx);
            if (!reference.Set) {
                reference = ReferenceOf(h);
                mergedFrame = h;
            }
            merged.push_back(std::move(cube));
            log.Add("Extraction of CUBE MO : Done");
            ctx.menu.CUBEMOViewer1.Enabled = true;
            ctx.menu.MOProperties.Enabled = true;
        }
    } catch (const Exception& e) {
        log.Add(std::string("##### The cube files cannot be merged: ") + e.what());
        result.Failed = true;
    }
    // 4: what was merged becomes the orbital grid, laid out once.
    if (!merged.empty()) {
        std::vector<int> orbitals;
        for (const OrbitalCube& e : merged)
            orbitals.insert(orbitals.end(), e.Head.Orbitals.begin(), e.Head.Orbitals.end());
        const size_t points = static_cast<size_t>(CubeFrameOfHeader(mergedFrame).PointCount());
        std::vector<double> values = LayOrbitals(merged, points, orbitals.size());
        CommitOrbitals(rc.results.cube, mergedFrame, std::move(orbitals), std::move(values),
                       merged.front().Head.Atoms);
        // The orbitals are there whatever entry came last.
        ctx.menu.CUBEMOViewer1.Enabled = true;
        ctx.menu.MOProperties.Enabled = true;
        if (rc.results.hooks.CubeOrbitalsReplaced) rc.results.hooks.CubeOrbitalsReplaced();
    }
    result.Merged = static_cast<int>(merged.size());
    FinishRoad(ctx);
    return result;
}

}  // namespace vexel
