/*
 * Loads a Gaussian formatted checkpoint file chosen in a dialog and turns it into the model, and
 * for a reaction path or a trajectory also into a set of frames. The three loaders share one
 * course: OpenFchk fills rc.results.GaussianFchkText, header words decide whether the file is of
 * the right kind, and its entries are cut, counted and checked into local variables. Only then
 * does load.Take() clear the way for HandOverGeometry to replace the model. Bonds are measured on
 * that new model, and the finished set is moved into rc.results after them. Each return is
 * preceded by FinishRoad.
 */
#include "results/FchkReaders.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "model/Elements.h"
#include "model/OpenDialogFilter.h"
#include "model/PdbLoader.h"
#include "model/PendingLoad.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/FchkCutter.h"
#include "results/IrcReader.h"
#include "results/PathBonds.h"
#include "results/StructureRoad.h"

namespace vexel {

namespace {

// The place of this pattern in kOpenDialog1Filter; the two have to change together.
constexpr int kOpenFilterGaussianFchk = 12;  // "*.fch;*.fchk"

// The texts in which the three roads differ. Separator is logged once the chosen file is known to
// exist, NotContained when the file is not recognised or a refusal has no reason of its own.
struct FchkTexts {
    const char* Title;
    const char* Separator;
    const char* Missing;  // nullptr: a missing file has no warning of its own
    const char* NotContained;
};

// The dialog and the file: true when the file was read into GaussianFchkText; a file that is
// not there gives the road's warning for it in `missing`.
bool OpenFchk(ResultsContext& rc, const FchkTexts& t, std::string& missing) {
    ModelContext& ctx = rc.model;
    Molecule& mol = ctx.mol;
    FileDialogOptions options;
    options.Title = t.Title;
    options.InitialDir =
        DirectoryExists(ctx.settings.CurrDirGaussianScr) ? ctx.settings.CurrDirGaussianScr : ctx.settings.GaussianBase;
    options.Filter = kOpenDialog1Filter;
    options.FilterIndex = kOpenFilterGaussianFchk;
    const FileDialogResult chosen = ctx.prompts.OpenFile(options);
    // A cancelled dialog empties CurrentFileName, and the loaders test just that to tell a cancel,
    // which logs nothing, from a file that is missing or of another kind.
    mol.CurrentFileName = chosen.Accepted ? chosen.FileName : std::string();
    const std::string name = mol.CurrentFileName;
    if (ctx.menu.Verbose1.Checked && !name.empty()) ctx.log.Add("Gaussian Formatted Checkpoint : " + name);
    if (FileExists(name)) {
        rc.results.gaussian.CurrDirGaussianScr = ExtractFilePath(name);
        SetCaptionFromFileName(ctx, name);
        ctx.log.Add(t.Separator);
        // The loaders hold a reference to this list, so it is refilled in place. A cancel or a
        // missing file never gets here and leaves the previous text in it.
        rc.results.GaussianFchkText.Clear();
        return rc.results.GaussianFchkText.TryLoadFromFile(name);
    }
    if (!name.empty() && t.Missing) missing = t.Missing;
    return false;
}

// A refusal: the warning; the model, its caption, the current file, the result sets and the
// menu items as they were.
void Refuse(PendingLoad& load, const std::string& why, const char* notContained) {
    std::vector<std::string> lines;
    if (!why.empty()) lines.push_back(why);
    if (notContained) lines.emplace_back(notContained);
    load.Refuse(lines);
}

// A file of the road's kind whose block the reader cannot take whole (cut short, counts that
// disagree, a value that is no number): what is wrong is said, not that the file holds nothing
// of the kind.
void RefuseRecognised(PendingLoad& load, const std::string& why, const char* notContained) {
    // One message or the other, not both: with a reason at hand the nullptr keeps Refuse from
    // adding that the file holds nothing of the kind.
    Refuse(load, why, why.empty() ? notContained : nullptr);
}

// A file of nothing of the road's kind (no path, no trajectory, no geometry), or none at all, is
// taken as the road says: its warnings and the previous caption; the chosen name and folder stay
// (the path roads also turn their viewer's item off).
void NotOfTheKind(ModelContext& ctx, const std::string& missing, const std::string& previousName,
                  const char* notContained) {
    if (!missing.empty()) ctx.log.Add(missing);
    ctx.log.Add(notContained);
    CaptionBackTo(ctx, previousName);
}

// The atoms of a checkpoint: count and atomic numbers.
bool ReadFchkAtoms(const TStringList& lines, std::vector<int>& numbers, std::string& problem) {
    const int h = FindFchkEntry(lines, {"Atomic numbers"});
    int N = 0;
    if (h < 0) {
        problem = "The file holds no \"Atomic numbers\" entry.";
        return false;
    }
    // A count below 1 is refused here, so the loaders that go on have at least one atom and N is
    // never zero in their size checks.
    if (!FchkColumnInt(lines[h], 51, 61, N) || N < 1) {
        problem = "The \"Atomic numbers\" entry gives no atom count.";
        return false;
    }
    return ReadFchkIntegers(lines, h + 1, N, FchkIntFields::LastTen, numbers, problem);
}

// The integer on the line after the last (or first) header with the words, columns 3 to 12.
bool ReadCountEntry(const TStringList& lines, int header, const char* name, int& n, std::string& problem) {
    if (header < 0) {
        problem = std::string("The file holds no \"") + name + "\" entry.";
        return false;
    }
    // The bound is tested before the line is indexed, since a file may end right at the header.
    // Refusing n < 1 also guarantees the callers a geometry 0, which becomes the model.
    if (header + 1 >= lines.Count() || !FchkColumnInt(lines[header + 1], 3, 12, n) || n < 1) {
        problem = std::string("The \"") + name + "\" entry gives no count.";
        return false;
    }
    return true;
}

// The reals from after the start header to before the first end header after it.
bool ReadBetween(const TStringList& lines, std::initializer_list<std::string_view> start,
                 std::initializer_list<std::string_view> end, const char* what, std::vector<double>& values,
                 std::string& problem) {
    const int s = FindFchkEntry(lines, start);
    // The search for the end starts one line below the start header, so that a header containing
    // both sets of words cannot close its own block.
    const int e = s < 0 ? -1 : FindFchkEntry(lines, end, s + 1);
    if (s < 0 || e < 0) {
        problem = std::string("The file holds no complete block of ") + what + ".";
        return false;
    }
    // The range s + 1 to e leaves out both header lines. How many values come back depends on the
    // length of the last line, which is why the callers check the result with CountIs.
    return ReadFchkBlock(lines, s + 1, e, values, problem);
}

// Guards the unchecked indexing that follows in GeometryAtoms, FillFrames and the result loops.
// For 3 atoms and 10 points 90 reals belong, 18 lines of five; if the last line was cut to an odd
// length ReadFchkBlock takes nothing from it, 85 values arrive and the file is refused. The
// expected number is 64 bits wide because a product of counts read from the file may not fit an
// int.
bool CountIs(const std::vector<double>& values, int64_t expected, const char* what, std::string& problem) {
    if (static_cast<int64_t>(values.size()) == expected) return true;
    problem = std::string("Warning: The ") + what + " hold " + IntToStr(static_cast<int64_t>(values.size())) +
              " values where " + IntToStr(expected) + " belong; the file is not loaded.";
    return false;
}

// The atoms of geometry k of a block of bohr coordinates, in Angstrom.
std::vector<RoadAtom> GeometryAtoms(const std::vector<std::string>& symbols, const std::vector<double>& bohr, size_t k) {
    const size_t N = symbols.size();
    std::vector<RoadAtom> atoms(N);
    for (size_t a = 0; a < N; ++a) {
        // The block runs x, y, z by atom and atom by point. With N = 3, atom 2 of point 1 starts
        // at 3 * (3 * 1 + 2) = 15 and takes the values 15, 16 and 17.
        const size_t v = 3 * (N * k + a);
        atoms[a] = {symbols[a], bohr[v] * kFchkBohrToAngstrom, bohr[v + 1] * kFchkBohrToAngstrom,
                    bohr[v + 2] * kFchkBohrToAngstrom};
    }
    return atoms;
}

std::vector<std::string> Symbols(const std::vector<int>& numbers) {
    std::vector<std::string> s;
    s.reserve(numbers.size());
    for (const int an : numbers) s.push_back(AtomicNumberToAtomName(an));
    return s;
}

// Tries the points one at a time and stops at the first that RoadAtomsFit turns down, with its
// reason in problem. It has to run before load.Take(), because the points are later written out as
// structure text, when a refusal could no longer keep the old model.
bool AllPointsFit(const std::vector<std::string>& symbols, const std::vector<double>& bohr, size_t points,
                  std::string& problem) {
    for (size_t k = 0; k < points; ++k)
        if (!RoadAtomsFit(GeometryAtoms(symbols, bohr, k), problem)) return false;
    return true;
}

// The first-geometry hand-over: the structure text of these atoms becomes the model, with
// their unrounded coordinates kept beside it.
bool HandOverGeometry(ResultsContext& rc, const std::vector<RoadAtom>& atoms) {
    ModelContext& ctx = rc.model;
    Molecule& mol = ctx.mol;
    // The hook may be unset. The viewers are closed before the model and the buffer beneath them
    // change.
    if (rc.results.hooks.ClosePathViewers) rc.results.hooks.ClosePathViewers();
    mol.PdbBuffer.Clear();
    AppendRoadStructure(atoms, ctx.settings, mol.PdbBuffer);
    // On false the lines below are skipped, so the input coordinates are not marked as belonging
    // to a model that was not built; the callers then leave their result sets unassigned too.
    if (!BuildRoadModel(ctx)) return false;
    CopyRoadCoordinates(atoms, mol.InputX, mol.InputY, mol.InputZ);
    mol.HasInputCoords = true;
    // The coordinates kept for this model come from a checkpoint, so the flag for GAMESS ones must
    // not stay on from an earlier load.
    ctx.session.HasGamessPreciseCoords = false;
    return true;
}

// Frame arrays [point][atom] of a block of bohr coordinates; rows[k] is the row of point k.
void FillFrames(const std::vector<double>& bohr, size_t N, const std::vector<size_t>& rows,
                std::vector<std::vector<double>>& X, std::vector<std::vector<double>>& Y,
                std::vector<std::vector<double>>& Z) {
    // rows must be a permutation of 0 to n - 1: a row named twice would be overwritten and another
    // would keep its zeros. bohr must hold 3 * N * n values, which CountIs has established. The
    // source index follows the file order k, the target row follows rows[k].
    const size_t n = rows.size();
    X.assign(n, std::vector<double>(N));
    Y.assign(n, std::vector<double>(N));
    Z.assign(n, std::vector<double>(N));
    for (size_t k = 0; k < n; ++k)
        for (size_t a = 0; a < N; ++a) {
            const size_t v = 3 * (N * k + a);
            X[rows[k]][a] = bohr[v] * kFchkBohrToAngstrom;
            Y[rows[k]][a] = bohr[v + 1] * kFchkBohrToAngstrom;
            Z[rows[k]][a] = bohr[v + 2] * kFchkBohrToAngstrom;
        }
}

// The closing slash matters, as file names are appended to this directly.
std::string IrcFolder() { return ProgramDir() + "PDB/IRCResults/"; }

// Only a file that cannot be created becomes a warning, so that one locked file does not end the
// load; other exceptions pass on to the loader's own handler.
void SaveOrWarn(ModelContext& ctx, const TStringList& text, const std::string& folder, const std::string& name) {
    try {
        text.SaveToFile(folder + name);
    } catch (const EFCreateError&) {
        ctx.log.Add("Warning: " + name + " cannot be written.");
    }
}

// The per-point files of the path: the old list's files first (only names of the form this
// reader writes, in its folder), then one structure file per row and the new list.
void WriteIrcFiles(ModelContext& ctx, const IrcData& irc, const std::vector<std::string>& symbols) {
    const std::string folder = IrcFolder();
    ForceDirectories(folder);
    SaveOrWarn(ctx, irc.IrcCrossRef, folder, "IRC_CrossRef.txt");
    TStringList old;
    // The old files go before the new ones are written, so a shorter path leaves no leftovers:
    // after 20 points, a path of 12 would otherwise keep IRC_13.pdb to IRC_20.pdb. Without a
    // readable list nothing is deleted.
    if (FileExists(folder + "IRCResultsList.txt") && old.TryLoadFromFile(folder + "IRCResultsList.txt"))
        for (const std::string& entry : old) {
            const std::string n = Trim(entry);
            // The list is a plain text file that may have been edited, so an entry is deleted only
            // when its name has the form of a point file.
            if (IsIrcPointFileName(n)) DeleteFile(folder + n);
        }
    TStringList list;
    // Rows are in the order of the reaction coordinate, and row k is written as number k + 1.
    // These are the numbers in IrcCrossRef, so its line for a point of the checkpoint names that
    // point's file.
    for (size_t k = 0; k < irc.IrcX.size(); ++k) {
        std::vector<RoadAtom> atoms(symbols.size());
        for (size_t a = 0; a < symbols.size(); ++a)
            atoms[a] = {symbols[a], irc.IrcX[k][a], irc.IrcY[k][a], irc.IrcZ[k][a]};
        TStringList text;
        AppendRoadStructure(atoms, ctx.settings, text);
        const std::string name = "IRC_" + IntToStr(static_cast<int64_t>(k) + 1) + ".pdb";
        try {
            text.SaveToFile(folder + name);
            // Reached only when the save did not throw, so the list names just the files that were
            // written.
            list.Add(name);
        } catch (const EFCreateError&) {
            ctx.log.Add("Warning: " + name + " cannot be written.");
        }
    }
    // When no point file could be written, the list file on disk is not replaced by an empty one.
    if (!list.Empty()) SaveOrWarn(ctx, list, folder, "IRCResultsList.txt");
}

const FchkTexts kIrcTexts{"Load new Gaussian Formatted Checkpoint File for IRC",
                          "---------New Gaussian Formatted Checkpoint for IRC --------",
                          "Warning: File does not exist : Gaussian Formatted Checkpoint for IRC",
                          "Warning: Loaded file does NOT contain Gaussian IRC."};
const FchkTexts kTrajTexts{"Load new Gaussian Formatted Checkpoint for Trajectory",
                           "---------New Gaussian Formatted Checkpoint for Trajectory --------",
                           "Warning: File does not exist : Gaussian Formatted Checkpoint for Trajectory",
                           "Warning: Loaded file does NOT contain Gaussian Trajectory."};
const FchkTexts kGeomTexts{"Load new Gaussian Formatted Checkpoint for Geometry",
                           "---------New Gaussian Formatted Checkpoint for Geometry --------", nullptr,
                           "Warning: Loaded file does NOT contain Gaussian Geometry."};

bool AnyLineHas(const TStringList& lines, std::string_view word) { return FindFchkEntry(lines, {word}) >= 0; }

}  // namespace

std::vector<int> StableRanks(const std::vector<double>& values) {
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Not-a-number last, so that the order stays strict.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        // A plain x < y would make a not-a-number equivalent to every other value, which breaks
        // the strict weak ordering std::stable_sort requires. Here such values are equivalent only
        // to one another.
        const double x = values[a], y = values[b];
        return !std::isnan(x) && (std::isnan(y) || x < y);
    });
    std::vector<int> rank(values.size());
    // order[j] is the index of the value in sorted place j, so writing j + 1 there turns the order
    // round into a rank for each input.
    for (size_t j = 0; j < order.size(); ++j) rank[order[j]] = static_cast<int>(j) + 1;
    return rank;
}

void LoadGaussianFchkIRC(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    // The file decides before the model, the result sets or the path viewers change.
    PendingLoad load(ctx);
    // Stands before OpenFchk, which already clears and refills GaussianFchkText in these results.
    load.Keep(rc.results);
    const std::string previousName = ctx.mol.CaptionFileName;
    const TStringList& lines = rc.results.GaussianFchkText;
    std::string missing;
    bool recognised = false;
    try {
        // The order of the two tests matters: after a cancel the list still holds the text of an
        // earlier file, which must not be searched. An exception while opening or reading counts
        // as not recognised.
        recognised = OpenFchk(rc, kIrcTexts, missing) && AnyLineHas(lines, "IRC point");
    } catch (const Exception&) {
        recognised = false;
    }
    if (!recognised) {
        // Runs after a cancelled dialog as well; only the warnings and the return of the caption
        // depend on a chosen name.
        rc.results.irc.IrcFromFchk = false;
        ctx.menu.IRCDataViewer1.Enabled = false;
        if (!ctx.mol.CurrentFileName.empty()) NotOfTheKind(ctx, missing, previousName, kIrcTexts.NotContained);
        FinishRoad(ctx);
        return;
    }
    try {
        // Everything is read, converted and counted before the model changes.
        std::vector<int> numbers;
        std::string problem;
        int n = 0;
        std::vector<double> geometries, results;
        bool ok = ReadFchkAtoms(lines, numbers, problem);
        // When the entry occurs more than once, the last one gives the count. From here on each
        // step runs only while ok holds, so problem keeps the first reason.
        if (ok) ok = ReadCountEntry(lines, FindLastFchkEntry(lines, {"IRC Number of geometries"}),
                                    "IRC Number of geometries", n, problem);
        if (ok) ctx.log.Add("IRC Number of geometries: " + IntToStr(n));
        const int64_t N = static_cast<int64_t>(numbers.size());
        // The header after a block is its end, so the entries have to follow one another as
        // results, geometries, gradient. N is 64 bits wide, which keeps N * 3 * n from overflowing
        // an int.
        if (ok) ok = ReadBetween(lines, {"IRC point", "Geometries"}, {"IRC point", "Gradient"}, "IRC geometries",
                                 geometries, problem) &&
                     CountIs(geometries, N * 3 * n, "IRC geometries", problem);
        // Two results belong to each point: the first is stored as its energy, the second is the
        // value the points are ranked by.
        if (ok) ok = ReadBetween(lines, {"IRC point", "Results"}, {"IRC point", "Geometries"}, "IRC results", results,
                                 problem) &&
                     CountIs(results, int64_t{2} * n, "IRC results", problem);
        const std::vector<std::string> symbols = Symbols(numbers);
        if (ok) ok = AllPointsFit(symbols, geometries, static_cast<size_t>(n), problem);
        if (!ok) {
            RefuseRecognised(load, problem, kIrcTexts.NotContained);
            FinishRoad(ctx);
            return;
        }
        const size_t points = static_cast<size_t>(n);
        IrcData d;
        d.IrcReactionCoord.resize(points);
        // Kept in file order, so that entry k goes with rank[k]; for k = 2 the value is
        // results[5].
        for (size_t k = 0; k < points; ++k) d.IrcReactionCoord[k] = results[2 * k + 1];
        const std::vector<int> rank = StableRanks(d.IrcReactionCoord);
        std::vector<size_t> rows(points);
        d.IrcEnergy.assign(points, 0.0);
        d.IrcGradient.assign(points, 0.0);
        // Moves the points from file order to ranked rows. With coordinates 0.5, -1.0, 0.0 the
        // ranks are 3, 1, 2 and the rows 2, 0, 1, so the first energy in the file lands in row 2,
        // and IrcCrossRef reads 3, 1, 2.
        for (size_t k = 0; k < points; ++k) {
            rows[k] = static_cast<size_t>(rank[k] - 1);
            d.IrcEnergy[rows[k]] = results[2 * k];
            d.IrcGradient[rows[k]] = results[2 * k + 1];
            d.IrcCrossRef.Add(IntToStr(rank[k]));
        }
        FillFrames(geometries, symbols.size(), rows, d.IrcX, d.IrcY, d.IrcZ);
        // Everything that can refuse the file for its content lies above this line; below it the
        // old model is given up.
        load.Take();
        // Geometry 0 is the first point in the file, not the first row of the ranked path; in the
        // example above it is row 2.
        if (!HandOverGeometry(rc, GeometryAtoms(symbols, geometries, 0))) {
            FinishRoad(ctx);
            return;
        }
        geometries = {};
        d.IrcBondLength.resize(points);
        d.IrcBondAngles.resize(points);
        // Measured on ctx.mol, so this has to wait until the hand-over has put the new model
        // there.
        for (size_t r = 0; r < points; ++r)
            MeasureFrameBonds(ctx.mol, d.IrcX[r], d.IrcY[r], d.IrcZ[r], d.IrcBondLength[r], d.IrcBondAngles[r]);
        d.IrcPointCount = n;
        d.IrcAtomCount = static_cast<int>(N);
        d.IrcFromFchk = true;
        d.IrcDataReady = true;
        // d is empty of its arrays after the move, so the files below are written from
        // rc.results.irc. The set is in place by then, and a file that cannot be created costs
        // only a warning.
        rc.results.irc = std::move(d);
        WriteIrcFiles(ctx, rc.results.irc, symbols);
        ctx.menu.IRCDataViewer1.Enabled = true;
    } catch (const Exception& e) {
        // Refused when it comes before the file was taken; said after it.
        load.Refuse(std::string("##### The checkpoint file cannot be loaded: ") + e.what());
    }
    FinishRoad(ctx);
}

void LoadGaussianFchkTrajectory(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    // The file decides before the model, the result sets or the path viewers change.
    PendingLoad load(ctx);
    load.Keep(rc.results);
    const std::string previousName = ctx.mol.CaptionFileName;
    const TStringList& lines = rc.results.GaussianFchkText;
    std::string missing;
    bool recognised = false;
    try {
        // As for the path, the words are looked for only in a text that this call has read.
        recognised = OpenFchk(rc, kTrajTexts, missing) && AnyLineHas(lines, "Trajectory");
    } catch (const Exception&) {
        recognised = false;
    }
    if (!recognised) {
        ctx.menu.ADMPBOMDTrajectoryViewer1.Enabled = false;
        if (!ctx.mol.CurrentFileName.empty()) NotOfTheKind(ctx, missing, previousName, kTrajTexts.NotContained);
        FinishRoad(ctx);
        return;
    }
    try {
        std::vector<int> numbers;
        std::string problem;
        int n = 0, R = 0;
        std::vector<double> geometries, results;
        bool ok = ReadFchkAtoms(lines, numbers, problem);
        // Here the first entry with these words gives the count, unlike the path loader, which
        // takes the last.
        if (ok) ok = ReadCountEntry(lines, FindFchkEntry(lines, {"Trajectory Number of geometries"}),
                                    "Trajectory Number of geometries", n, problem);
        if (ok) ctx.log.Add("Trajectory Number of geometries: " + IntToStr(n));
        if (ok) {
            const int h = FindFchkEntry(lines, {"results per geometry"});
            // Unlike the number of geometries, this count stands on the header line itself. It is
            // the stride between the steps in the results block, so it has to be known before that
            // block can be checked or cut.
            if (h < 0 || !FchkColumnInt(lines[h], 59, 61, R)) {
                problem = "The file holds no count of results per geometry.";
                ok = false;
            } else if (R < 7) {
                // The total energy is the seventh value of each step's results.
                problem = "Warning: Each step holds " + IntToStr(R) + " results, fewer than the 7 read.";
                ok = false;
            }
        }
        const int64_t N = static_cast<int64_t>(numbers.size());
        if (ok) ok = ReadBetween(lines, {"Traj num", "Geometries"}, {"Traj num", "Momentum"}, "trajectory geometries",
                                 geometries, problem) &&
                     CountIs(geometries, N * 3 * n, "trajectory geometries", problem);
        // Each block is closed by the next header: the results end where the geometries begin, and
        // the geometries end at the momentum header.
        if (ok) ok = ReadBetween(lines, {"Traj num", "Results for each geomet"}, {"Traj num", "Geometries"},
                                 "trajectory results", results, problem) &&
                     CountIs(results, int64_t{R} * n, "trajectory results", problem);
        const std::vector<std::string> symbols = Symbols(numbers);
        if (ok) ok = AllPointsFit(symbols, geometries, static_cast<size_t>(n), problem);
        if (!ok) {
            RefuseRecognised(load, problem, kTrajTexts.NotContained);
            FinishRoad(ctx);
            return;
        }
        const size_t steps = static_cast<size_t>(n), r = static_cast<size_t>(R);
        TrajectoryData t;
        t.TrajStepCount = n;
        // t replaces the whole set below, so the current step is carried over from the old one.
        t.TrajCurrentStep = rc.results.traj.TrajCurrentStep;
        for (auto* a : {&t.TrajTime, &t.TrajNKE, &t.TrajEKE, &t.TrajPE, &t.TrajTE}) a->resize(steps);
        // Step k starts at k * r. With 9 results a step, step 1 starts at 9: its time is value 9,
        // TrajPE value 13 and TrajTE value 15. The highest offset used is 6, which the test for R
        // < 7 covers.
        for (size_t k = 0; k < steps; ++k) {
            t.TrajTime[k] = results[k * r];
            t.TrajNKE[k] = results[k * r + 2];
            t.TrajEKE[k] = results[k * r + 3];
            t.TrajPE[k] = results[k * r + 4];
            t.TrajTE[k] = results[k * r + 6];
        }
        std::vector<size_t> rows(steps);
        // Steps are not sorted: the identity order makes FillFrames keep them as they stand in the
        // file.
        std::iota(rows.begin(), rows.end(), size_t{0});
        FillFrames(geometries, symbols.size(), rows, t.TrajX, t.TrajY, t.TrajZ);
        load.Take();
        if (!HandOverGeometry(rc, GeometryAtoms(symbols, geometries, 0))) {
            FinishRoad(ctx);
            return;
        }
        geometries = {};
        t.TrajBondLength.resize(steps);
        t.TrajBondAngles.resize(steps);
        for (size_t k = 0; k < steps; ++k)
            MeasureFrameBonds(ctx.mol, t.TrajX[k], t.TrajY[k], t.TrajZ[k], t.TrajBondLength[k], t.TrajBondAngles[k]);
        // Assigned only after the bonds of all steps are measured, so an exception on the way
        // leaves the earlier trajectory set unassigned to.
        rc.results.traj = std::move(t);
        ctx.menu.ADMPBOMDTrajectoryViewer1.Enabled = true;
    } catch (const Exception& e) {
        // Refused when it comes before the file was taken; said after it.
        load.Refuse(std::string("##### The checkpoint file cannot be loaded: ") + e.what());
    }
    FinishRoad(ctx);
}

void LoadGaussianFchkGeometry(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    // The file decides before the model, the result sets or the path viewers change.
    PendingLoad load(ctx);
    load.Keep(rc.results);
    const std::string previousName = ctx.mol.CaptionFileName;
    const TStringList& lines = rc.results.GaussianFchkText;
    std::string missing;
    int numbersAt = -1, coordsAt = -1;
    try {
        if (OpenFchk(rc, kGeomTexts, missing)) {
            // The type letters are required here, so a line that has the words but another type is
            // passed over and the search goes on.
            numbersAt = FindFchkEntry(lines, {"Atomic numbers"}, 0, 'I');
            coordsAt = FindFchkEntry(lines, {"Current cartesian coordinates"}, 0, 'R');
        }
    } catch (const Exception&) {
        // Both are reset, since the first search may have succeeded before the exception came.
        numbersAt = coordsAt = -1;
    }
    if (numbersAt < 0 || coordsAt < 0) {
        if (!ctx.mol.CurrentFileName.empty()) NotOfTheKind(ctx, missing, previousName, kGeomTexts.NotContained);
        FinishRoad(ctx);
        return;
    }
    try {
        std::vector<int> numbers;
        std::vector<double> coords;
        std::string problem;
        int N = 0;
        bool ok = FchkColumnInt(lines[numbersAt], 52, 61, N) && N > 0;
        if (!ok) problem = "The \"Atomic numbers\" entry gives no atom count.";
        if (ok) ok = ReadFchkIntegers(lines, numbersAt + 1, N, FchkIntFields::Whole, numbers, problem);
        // A line gives at most five reals, so a file of 100 lines cannot hold the 501 that 167
        // atoms need. The test is done in 64 bits and stands before 3 * N is formed as an int.
        if (ok && int64_t{3} * N > int64_t{lines.Count()} * 5) {
            problem = "The checkpoint file ends inside its coordinates.";
            ok = false;
        }
        if (ok) ok = ReadFchkReals(lines, coordsAt + 1, 3 * N, coords, problem);
        const std::vector<std::string> symbols = Symbols(numbers);
        // The block holds a single geometry, so one point is checked.
        if (ok) ok = AllPointsFit(symbols, coords, 1, problem);
        if (!ok) {
            RefuseRecognised(load, problem, kGeomTexts.NotContained);
            FinishRoad(ctx);
            return;
        }
        const std::vector<RoadAtom> atoms = GeometryAtoms(symbols, coords, 0);
        load.Take();
        if (HandOverGeometry(rc, atoms)) {
            SessionState& s = ctx.session;
            // Copies of the unrounded coordinates that HandOverGeometry has just stored, taken
            // only when it succeeded; after a failed build InputX to InputZ need not belong to
            // this file.
            s.GaussPreciseX = ctx.mol.InputX;
            s.GaussPreciseY = ctx.mol.InputY;
            s.GaussPreciseZ = ctx.mol.InputZ;
        }
    } catch (const Exception& e) {
        // Refused when it comes before the file was taken; said after it.
        load.Refuse(std::string("##### The checkpoint file cannot be loaded: ") + e.what());
    }
    FinishRoad(ctx);
}

}  // namespace vexel
