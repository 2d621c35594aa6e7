/*
 * Turns the marked lines of a GAMESS output into atoms and PDB text: one structure per located
 * point of a relaxed scan, or the last geometry of an unfinished search. The menu handler sets
 * CurrentFileName, the dispatcher reads and classifies the output, and one of two readers fills
 * PdbBuffer, from which the model is built. Both readers find a marker line, add a fixed offset to
 * reach the atom rows, copy a block and convert it. They share GamessOutLines and its Marks, which
 * must describe the same text. Unreadable coordinates travel up as EConvertError, which the
 * dispatcher turns into a refusal.
 */
#include "results/GamessScanReaders.h"

#include "model/OpenDialogFilter.h"
#include "model/PdbLoader.h"
#include "model/PendingLoad.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Text.h"
#include "results/GamessOutputLoader.h"
#include "results/GamessStepReader.h"
#include "results/MarkerScan.h"
#include "results/OutputEnd.h"
#include "results/StructureRoad.h"

namespace vexel {

namespace {

// One located point. R is the zero-based line index from which the heading and row offsets are
// counted, and Usable tells whether enough lines follow it to hold coordinates.
struct ScanPoint {
    int R = 0;
    bool Usable = false;
};

// Judges a CONOPT search by whether the all-atoms heading stands exactly four lines below L. It
// can only clear HasGamessPreciseCoords, so a caller that wants the flag set has to set it before
// this call.
void LogConopt(ResultsContext& rc, int L) {
    const OutputMarks& marks = rc.gamess().Marks;
    if (marks.Has(L + 4, GM::AllAtomsAre)) {
        rc.log().Add("*** CONOPT sadpoint search may be OK ***");
    } else {
        rc.log().Add("*** CONOPT sadpoint search may be failed ***");
        rc.model.session.HasGamessPreciseCoords = false;
    }
}

// The lines from start on, up to (not including) the first empty line, or with untilAllAtoms
// the first line holding "COORDINATES OF ALL ATOMS"; stop receives the index where it ended.
std::vector<int> CopyBlock(const TextLines& lines, const OutputMarks& marks, int start, bool untilAllAtoms,
                           int& stop) {
    std::vector<int> out;
    // A start past the end copies nothing and leaves stop at that start, so callers can test stop
    // >= lines.Count() for a block that found no terminator.
    int i = start < 0 ? 0 : start;
    for (; i < lines.Count(); ++i) {
        if (untilAllAtoms ? marks.Has(i, GM::AllAtoms) : lines[i].empty()) break;
        out.push_back(i);
    }
    stop = i;
    return out;
}

// Tells the user that the symmetry copies are left out, and quotes the point group line and the
// one after it so that the missing atoms can be understood.
void LogUniqueOnly(ResultsContext& rc) {
    const TextLines& lines = rc.gamess().GamessOutLines;
    rc.log().Add("*** Only SYMMETRY UNIQUE ATOMS are shown ***");
    const int pg = rc.gamess().Marks.First(GM::PointGroup);
    if (pg >= 0) {
        rc.log().Add(std::string(lines[pg]));
        if (pg + 1 < lines.Count()) rc.log().Add(std::string(lines[pg + 1]));
    }
}

// Converts copied rows to atoms in Angstrom, whatever the unit of the output. Atoms that
// RoadAtomsFit rejects are reported as EConvertError too, so one handler covers both kinds of
// failure.
std::vector<RoadAtom> AtomsOf(const TextLines& lines, const std::vector<int>& block, bool bohr) {
    std::vector<RoadAtom> atoms;
    for (int i : block) atoms.push_back(GeometryAtom(lines[i], bohr));
    std::string problem;
    if (!RoadAtomsFit(atoms, problem)) throw EConvertError(problem);
    return atoms;
}

// Replaces the previous content, so after a scan OptGeo holds the raw rows of the last point,
// while PdbBuffer holds the first.
void KeepOptGeo(ResultsContext& rc, const std::vector<int>& block) {
    TStringList& geo = rc.gamess().OptGeo;
    geo.Clear();
    for (int i : block) geo.Add(std::string(rc.gamess().GamessOutLines[i]));
}

}  // namespace

void LoadGamessOutput4PESScan(ResultsContext& rc) {
    GamessResults& g = rc.gamess();
    ModelContext& ctx = rc.model;
    const TextLines& lines = g.GamessOutLines;
    // Marks carry one entry per line, and a differing count shows that they were made for another
    // text; indexes taken from them would then point at the wrong lines.
    if (g.Marks.Count() != lines.Count()) g.Marks = MarkOutput(lines);
    const OutputMarks& marks = g.Marks;
    TStringList& pointLines = ctx.session.PesScanLines;
    // Collection, 1 and 2
    pointLines.Clear();
    g.PesEnergyList.Clear();
    // Once a located line is followed by a "subject to" line, this stays set for the later points
    // as well, including saddle and CONOPT ones, whose R is then also one line further down.
    bool subjectShift = false;
    std::vector<ScanPoint> points;
    for (int L = 0; L < marks.Count(); ++L) {
        if (!(marks.Has(L, GM::Equilibrium) || marks.Has(L, GM::Saddle) || marks.Has(L, GM::Conopt))) continue;
        if (marks.Has(L, GM::Equilibrium)) {
            ctx.log.Add("*** Equilibrium Geometry Located *** : Line " + IntToStr(L + 1));
            if (marks.Has(L + 1, GM::SubjectTo)) {
                ctx.log.Add(std::string(lines[L + 1]));
                subjectShift = true;
            }
            const int e = marks.Last(GM::FinalEnergyIs, L);
            // Energies are added only for equilibrium points that have one before them, so this
            // list can be shorter than the list of points and must not be paired with it by index
            // alone.
            if (e >= 0) g.PesEnergyList.Add(Field(lines[e], 18, 36));
        }
        if (marks.Has(L, GM::Saddle)) ctx.log.Add("*** Saddle Point Located ***");
        // Set before LogConopt, which may clear it again. The value left after the loop is the one
        // decided by the last point.
        ctx.session.HasGamessPreciseCoords = true;
        if (marks.Has(L, GM::Conopt)) LogConopt(rc, L);
        ScanPoint p;
        p.R = subjectShift ? L + 1 : L;
        // Index R + 8 must exist. With 100 lines, R = 91 passes because 98 < 99, and R = 92 fails.
        p.Usable = p.R + 7 < lines.Count() - 1;
        if (!p.Usable) ctx.log.Add("... but there is no coordinate.");
        pointLines.Add(IntToStr(p.R));
        points.push_back(p);
    }
    // 3
    if (points.empty() || !points.back().Usable) {
        // Testing the last point is enough: R never decreases from point to point, so if the last
        // one has room after it, the earlier ones have too. One unusable last point drops the
        // whole scan.
        pointLines.Clear();
        return;
    }

    // Reading every point before any file is written.
    ctx.log.Add("parsing Gamess.out ...");
    const bool us = g.IsGamessUSOutput;
    bool symUnique = false;
    std::vector<std::vector<RoadAtom>> geometries;
    for (const ScanPoint& p : points) {
        const int R = p.R;
        // The heading is looked for at two distances because its place below the located line
        // differs between outputs.
        const bool here = marks.Has(R + 1, GM::SymUnique) || marks.Has(R + 3, GM::SymUnique);
        int start;
        if (here) {
            symUnique = true;
            ctx.log.Add("*** Coordinates of Symmetry Unique were found. ***");
            // The offset leads from R to the first line of the symmetry unique block. With R = 200
            // that is index 204 for GAMESS (US) and 206 otherwise.
            start = R + (us ? 4 : 6);
        } else {
            start = R + (us ? 4 : 7);
        }
        int stop = start;
        // For a GAMESS (US) output with unique atoms the copy runs on through empty lines up to
        // the all-atoms heading; in the other cases the first empty line ends it.
        std::vector<int> block = CopyBlock(lines, marks, start, us && symUnique, stop);
        // The full list replaces the unique one. From a GAMESS (US) stop, which is the heading
        // itself, the rows begin 3 lines on: a heading at 120 gives 123. Otherwise stop is the
        // empty line and the distance is 4. The new start is computed before CopyBlock overwrites
        // stop, so the check below looks at the end of the block really used.
        if (symUnique && !ctx.settings.onlySymUnique) block = CopyBlock(lines, marks, stop + (us ? 3 : 4), false, stop);
        if (symUnique && ctx.settings.onlySymUnique) LogUniqueOnly(rc);
        // Each block is whole, and holds the atoms of the first point: a block cut by the end
        // of the output, or with a row printed twice or lost, reads as another molecule.
        const int64_t point = static_cast<int64_t>(geometries.size()) + 1;
        const int64_t n = static_cast<int64_t>(block.size());
        if (stop >= lines.Count())
            throw EConvertError("The output ends inside the geometry of scan point " + IntToStr(point) +
                                ", the block of line " + IntToStr(start + 1) + ", after " + IntToStr(n) + " atoms.");
        // The first point sets the atom count for the whole scan, so that every frame describes
        // the same molecule.
        if (!geometries.empty() && block.size() != geometries.front().size())
            throw EConvertError("The geometry of scan point " + IntToStr(point) + ", the block of line " +
                                IntToStr(start + 1) + ", holds " + IntToStr(n) + " atoms where the first point holds " +
                                IntToStr(static_cast<int64_t>(geometries.front().size())) + ".");
        KeepOptGeo(rc, block);
        geometries.push_back(AtomsOf(lines, block, false));
    }
    // Writing.
    TStringList first;
    for (size_t n = 0; n < geometries.size(); ++n) {
        const std::vector<RoadAtom>& atoms = geometries[n];
        // Only the first point supplies unrounded coordinates, because its text is also the one
        // that goes to PdbBuffer; the two must describe the same geometry. Without the flag the
        // old arrays are left alone.
        if (n == 0 && ctx.session.HasGamessPreciseCoords) {
            ctx.session.GamessPreciseX.clear();
            ctx.session.GamessPreciseY.clear();
            ctx.session.GamessPreciseZ.clear();
            for (const RoadAtom& a : atoms) {
                ctx.session.GamessPreciseX.push_back(a.X);
                ctx.session.GamessPreciseY.push_back(a.Y);
                ctx.session.GamessPreciseZ.push_back(a.Z);
            }
        }
        TStringList text;
        AppendRoadStructure(atoms, ctx.settings, text);
        // A single point is no series, so it only reaches PdbBuffer. Otherwise names count from 1:
        // n = 0 gives PES_1.pdb.
        if (geometries.size() > 1) {
            const std::string name = "PES_" + IntToStr(static_cast<int64_t>(n) + 1) + ".pdb";
            try {
                text.SaveToFile(name);
            } catch (const EFCreateError&) {
                // A file that cannot be created costs only that frame; the loop goes on and the
                // model is still built from the first point.
                ctx.log.Add("Warning: " + name + " cannot be written.");
            }
        }
        // Moved only after the save above, since the move gives up the content of text.
        if (n == 0) first = std::move(text);
    }
    ctx.mol.PdbBuffer = std::move(first);
}

// Looks for the last marker that ends a search and reads the block at a fixed distance below it.
// If that marker is not the "not converged" one, or there is none, it falls back to the last
// all-atoms heading and then to the first Bohr heading. With no geometry at all it empties the
// bonds and leaves PdbBuffer as it found it.
void LoadNotConvergedGamessOutput(ResultsContext& rc) {
    GamessResults& g = rc.gamess();
    ModelContext& ctx = rc.model;
    const TextLines& lines = g.GamessOutLines;
    if (g.Marks.Count() != lines.Count()) g.Marks = MarkOutput(lines);
    const OutputMarks& marks = g.Marks;
    const bool us = g.IsGamessUSOutput;
    ctx.session.HasGamessPreciseCoords = false;
    // 1
    int L = -1;
    // Searching from the end makes the latest marker win when the output holds several.
    for (int i = marks.Count() - 1; i >= 0 && L < 0; --i)
        if (marks.Has(i, GM::NotConverged) || marks.Has(i, GM::Saddle) || marks.Has(i, GM::Conopt)) L = i;
    bool notConverged = false, available = false;
    int R = L;
    if (L >= 0) {
        if (marks.Has(L, GM::NotConverged)) {
            notConverged = true;
            ctx.log.Add(std::string(55, '*'));
            ctx.log.Add(" Finished but Geometry Search is NOT Converged !! ");
            ctx.log.Add(" But I try to retrieve the last data ");
            ctx.log.Add(std::string(55, '*'));
            if (marks.Has(L + 1, GM::SubjectTo)) {
                ctx.log.Add(std::string(lines[L + 1]));
                // The extra line pushes the coordinates down by one, so the offsets below are
                // counted from it.
                R = L + 1;
            }
        }
        if (marks.Has(L, GM::Saddle)) ctx.log.Add("*** Saddle Point Located ***");
        if (marks.Has(L, GM::Conopt)) LogConopt(rc, L);
        ctx.session.HasGamessPreciseCoords = false;  // no unrounded copy is made here
        available = R + 7 < lines.Count() - 1;
        if (!available) ctx.log.Add("... but there is no coordinate.");
    }
    // 2; a saddle or CONOPT line without its coordinates is read the same way.
    int heading = -1;
    bool bohr = false;
    if (!notConverged) {
        if (L < 0) {
            ctx.log.Add(std::string(35, '*'));
            ctx.log.Add(" Optimization is NOT finished.");
            ctx.log.Add(" But I try to retrieve the last data. ");
            ctx.log.Add(std::string(35, '*'));
        }
        heading = marks.Last(GM::AllAtoms);
        if (heading < 0) {
            // Without any all-atoms heading, the geometry printed in Bohr is the only one left to
            // show; AtomsOf converts it to Angstrom.
            heading = marks.First(GM::Bohr);
            bohr = heading >= 0;
        }
        // Replaces the test made from R: this branch starts from a heading, so the room below the
        // marker no longer matters.
        available = heading >= 0;
    }
    // 3
    if (available) {
        ctx.log.Add("parsing Gamess.out ...");
        std::vector<int> block;
        int stop = 0;
        if (notConverged) {
            // The heading stands ten lines below R here, not one or three as after a located
            // point, so the offsets of the scan reader do not carry over.
            const bool symUnique = marks.Has(R + 10, GM::SymUnique);
            int start;
            if (symUnique) {
                ctx.log.Add("*** Coordinates of Symmetry Unique were found. ***");
                start = R + (us ? 4 : 6);
            } else {
                start = R + (us ? 13 : 14);
            }
            block = CopyBlock(lines, marks, start, us && symUnique, stop);
            if (symUnique && !ctx.settings.onlySymUnique) block = CopyBlock(lines, marks, stop + (us ? 3 : 4), false, stop);
            if (symUnique && ctx.settings.onlySymUnique) {
                ctx.log.Add("*** Only SYMMETRY UNIQUE ATOMS are shown ***");
                // Drops the lines copied ahead of the atom rows. Outside GAMESS (US), R = 50
                // starts the block at 56, and removing 7 leaves 63 first, three below the heading
                // at 60. The minimum keeps the erase inside a shorter block.
                block.erase(block.begin(), block.begin() + std::min<size_t>(7, block.size()));
            }
        } else {
            // Rows start three lines below an all-atoms heading and two below a Bohr heading.
            block = CopyBlock(lines, marks, heading + (bohr ? 2 : 3), false, stop);
        }
        KeepOptGeo(rc, block);
        const std::vector<RoadAtom> atoms = AtomsOf(lines, block, bohr);
        ctx.mol.PdbBuffer.Clear();
        AppendRoadStructure(atoms, ctx.settings, ctx.mol.PdbBuffer);
        return;
    }
    // 4
    ctx.mol.BondList.assign(2, {});
    ctx.mol.BondAngles.assign(2, {});
    ctx.mol.BondCount = 0;
}

void LoadGAMESS_PESScan(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    // The output decides before anything shows: until every point is read whole, the Worksheet
    // holds the road's lines and the caption waits, and a refusal leaves the model, the result
    // sets and the current file name as they were.
    PendingLoad load(ctx);
    // The result sets are changed by the reading as well, so they are put under the same
    // protection as the model.
    load.Keep(rc.results);
    GamessResults& g = rc.gamess();
    Molecule& mol = ctx.mol;
    const std::string name = mol.CurrentFileName;
    // Taken before the caption is changed, because the refusals below need the old name to go back
    // to.
    const std::string previousName = mol.CaptionFileName;
    if (ctx.menu.Verbose1.Checked && !name.empty()) ctx.log.Add("GAMESS Output: " + name);
    g.GamessOutLines.Clear();
    g.Marks = OutputMarks{};
    if (!FileExists(name)) {
        // An empty name is what a cancelled dialog passes in; it leaves by this way without a
        // warning.
        if (!name.empty()) {
            ctx.log.Add("Warning: File does not exist : GAMESS Output");
            CaptionBackTo(ctx, previousName);
        }
        FinishRoad(ctx);
        return;
    }
    // The folder of the GAMESS dialogs stays where the last output of the other roads left it.
    SetCaptionFromFileName(ctx, name);
    ctx.log.Add("---Extracting Opt. Geom. from Relaxed PES Scan Output ---");
    ReadGamessOutLines(g, name);
    const OutputMarks& marks = g.Marks;
    bool gamess = false, located = false;
    for (int i = 0; i < marks.Count(); ++i) {
        gamess |= marks.Has(i, GM::ExecPcGamess) || marks.Has(i, GM::ExecGamess) || marks.Has(i, GM::ExecFirefly);
        // A CONOPT line counts as located only with its coordinates four lines below. A failed one
        // therefore goes to the reader for unfinished runs.
        if (marks.Has(i, GM::Equilibrium) || marks.Has(i, GM::Saddle) ||
            (marks.Has(i, GM::Conopt) && marks.Has(i + 4, GM::AllAtomsAre))) {
            located = true;
            if (!marks.Has(i, GM::Conopt)) ctx.session.HasGamessPreciseCoords = true;
        }
    }
    EchoFinalEnergy(rc);
    // The variant, with this dispatcher's own wording when no banner names it.
    Log quiet;
    // Shares the model, session and result sets with rc but writes to its own log, so the variant
    // flags reach the real results while the messages are held back for rewording.
    ResultsContext variant{ModelContext{ctx.mol, ctx.settings, ctx.menu, ctx.session, quiet, ctx.prompts, ctx.view},
                           rc.results};
    SetProgramVariant(variant);
    for (const std::string& e : quiet.Entries())
        ctx.log.Add(e == "*** GAMESS (US) Output ***" ? "*** GAMESS (US) Output***" : e);
    // The error the run stopped on, as the output loader reports it.
    if (gamess && !located) ReportGamessErrors(rc);
    if (!gamess || g.IsGamessUSOutput) {
        // Refused: the model stays; without a located geometry the caption goes back to it.
        if (!gamess) ctx.log.Add("Warning: Loaded file is not a GAMESS Output!");
        if (!located) {
            ctx.log.Add("Warning: There is no optimized geometry!");
            CaptionBackTo(ctx, previousName);
        }
        if (gamess) ctx.log.Add("Warning: Load Firefly (PC GAMESS) output!");
    } else {
        // A reader that finds no geometry does not touch the buffer, and without this the model
        // would be rebuilt from the previous structure's text.
        mol.PdbBuffer.Clear();
        try {
            if (located) {
                LoadGamessOutput4PESScan(rc);
            } else {
                // An unfinished run has no scan points: none of an earlier scan may be read back.
                ctx.session.PesScanLines.Clear();
                LoadNotConvergedGamessOutput(rc);
            }
            // Reached only when a reader returned without throwing; an EConvertError from it skips
            // to Refuse instead.
            load.Take();
            // The frames are read only for the model just built from this scan.
            if (BuildRoadModel(ctx)) {
                LoadPDB_PES(ctx);
                // The viewer needs at least two frames to step through. The count is read after
                // LoadPDB_PES, when it belongs to this scan.
                if (ctx.session.PesPointCount < 2) ctx.menu.PESScanViewer1.Enabled = false;
                NoteUnfinishedOutput(GamessOutputEnd(marks),
                                     located ? "the scan is the " + IntToStr(ctx.session.PesPointCount) +
                                                   " located points it prints"
                                             : std::string("the model is the last geometry it prints"),
                                     ctx.log);
            } else {
                // Without a model the recorded points have nothing to refer to, so they are
                // dropped together with the viewer.
                ctx.session.PesScanLines.Clear();
                ctx.menu.PESScanViewer1.Enabled = false;
            }
        } catch (const EConvertError& e) {
            load.Refuse(std::string("##### The geometry of the output cannot be read: ") + e.what());
        }
    }
    FinishRoad(ctx);
}

void LoadNewPCGAMESSOutputoutforPESScan1Click(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    // The file chosen becomes CurrentFileName only if the load takes it.
    PendingLoad load(ctx);
    FileDialogOptions options;
    options.FileName = "";
    options.Title = "Extract Opt. Geom. from Firefly (PC GAMESS) Relaxed PES Scan Output";
    options.InitialDir = ctx.settings.CurrDirGamess;
    options.Filter = kOpenDialog1Filter;
    options.FilterIndex = kOpenFilterGamessOutput;
    const FileDialogResult chosen = ctx.prompts.OpenFile(options);
    // Cancelling leaves an empty name, which the dispatcher handles as its quiet exit.
    ctx.mol.CurrentFileName = chosen.Accepted ? chosen.FileName : std::string();
    LoadGAMESS_PESScan(rc);
}

}  // namespace vexel
