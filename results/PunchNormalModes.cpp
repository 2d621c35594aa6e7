/*
 * Loads the normal modes of vibration from a GAMESS punch file, with the structure they belong to
 * and the intensities from the output file of the same run. The menu command gathers the atoms,
 * from the punch for C1 and from the output otherwise, and tries the mode block against their
 * number before it takes the load. After the model is built, ParseGamessPunch stores the modes and
 * LoadCorrespondOutFile adds the intensities. That order matters, because storing the modes
 * carries the old intensities over, and the second step then replaces or clears them.
 */
#include "results/PunchNormalModes.h"

#include <optional>

#include "model/PdbLoader.h"
#include "model/PendingLoad.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/ImaginaryFrequency.h"
#include "results/GamessAtomLabel.h"
#include "results/MarkerScan.h"
#include "results/OutputEnd.h"
#include "results/StructureRoad.h"

namespace vexel {

namespace {

const char* kPunchFilter = "Firefly and WinGamess Punch(*.pun, *.dat)|*.pun;*.dat|All (*.*)|*.*";

// The intensities of one kind: line k of the collected lines gives entries 5k to 5k+4.
std::vector<double> IntensityColumns(const std::vector<std::string_view>& lines, int modes) {
    // Sized by the number of modes and filled with zeros, so the result has one entry per mode
    // even when the output prints fewer.
    std::vector<double> values(static_cast<size_t>(modes), 0.0);
    for (int e = 0; e < modes; ++e) {
        const size_t k = static_cast<size_t>(e / 5);
        if (k >= lines.size()) break;  // entries without a line stay 0
        const int c = e % 5;
        // Each value has a field of 12 columns, starting at column 19. Entry 7 lies on line k = 1
        // at position c = 2, which is columns 43 to 54. Text that is no number raises
        // EConvertError, which the caller catches.
        values[static_cast<size_t>(e)] = StrToFloat(Field(lines[k], 19 + 12 * c, 30 + 12 * c));
    }
    return values;
}

}  // namespace

// Finds the block by its two marker lines, proves its length against the atom count, and only then
// reads by computed line numbers. The values collect in a local VibrationData, so a failure leaves
// vib untouched.
bool ReadNormalModeBlock(const TStringList& punch, int n, VibrationData& vib, std::string& problem) {
    int start = -1, end = -1;
    for (int i = 0; i < punch.Count(); ++i) {
        // An end marker counts only after a start marker, and the search stops at the first
        // complete pair.
        if (start < 0 && ContainsNoCase(punch[i], "START OF NORMAL MODES")) {
            start = i;
        } else if (start >= 0 && ContainsNoCase(punch[i], "END OF NORMAL MODES")) {
            end = i;
            break;
        }
    }
    if (start < 0 || end < 0) {
        problem = "the punch file holds no complete normal-mode block.";
        return false;
    }
    if (n <= 0) {
        problem = "there is no atom for the normal modes.";
        return false;
    }
    // The line count grows with the square of the atoms: 30000 atoms would need about 2.7 billion
    // lines, which no longer fits in 32 bits.
    const int64_t N = n;
    // One leading line, one line for every five atoms or part of five, and 3N modes of one
    // frequency line plus N atom lines. Three atoms need 1 + 1 + 9 * 4 = 38 lines.
    const int64_t expected = 1 + (N + 4) / 5 + 3 * N * (N + 1);
    const int64_t got = end - start - 1;
    // The match has to be exact. The loops below index the punch lines without further bounds
    // checks and rely on this test, and a block for another number of atoms would put
    // displacements on the wrong lines.
    if (got != expected) {
        problem = "the normal-mode block has " + IntToStr(got) + " lines where " + IntToStr(N) + " atoms need " +
                  IntToStr(expected) + ".";
        return false;
    }
    // The modes begin after the leading line and the per-atom lines.
    const int first = start + 1 + 1 + static_cast<int>((N + 4) / 5);
    const int modes = 3 * n;
    // Two layouts differ by one column. If the ninth character of the first frequency line is not
    // blank, the frequency is read from columns 23 to 32, otherwise from 24 to 33. The choice is
    // made once and holds for all modes.
    const bool shifted = punch[first].size() >= 9 && punch[first][8] != ' ';
    VibrationData v;
    v.VibFreq.resize(static_cast<size_t>(modes));
    // Indexed by mode first and by atom second; Y and Z are copies of X to get the same shape.
    v.VibDispX.assign(static_cast<size_t>(modes), std::vector<double>(static_cast<size_t>(n)));
    v.VibDispY = v.VibDispX;
    v.VibDispZ = v.VibDispX;
    try {
        for (int m = 0; m < modes; ++m) {
            const int h = first + m * (n + 1);
            v.VibFreq[static_cast<size_t>(m)] =
                StrToFloat(shifted ? Field(punch[h], 23, 32) : Field(punch[h], 24, 33));
            for (int a = 0; a < n; ++a) {
                const std::string& l = punch[h + 1 + a];
                // The three displacements stand in adjoining fields of 17 characters without a
                // separator, so they are cut out by column and not split at blanks.
                v.VibDispX[static_cast<size_t>(m)][static_cast<size_t>(a)] = StrToFloat(Field(l, 1, 17));
                v.VibDispY[static_cast<size_t>(m)][static_cast<size_t>(a)] = StrToFloat(Field(l, 18, 34));
                v.VibDispZ[static_cast<size_t>(m)][static_cast<size_t>(a)] = StrToFloat(Field(l, 35, 51));
            }
        }
    } catch (const EConvertError&) {
        problem = "a field of the normal-mode block is no number.";
        return false;
    }
    v.VibExcludesRotTrans = false;
    // The intensities and the viewer state belong to the output and the window.
    v.VibIRInt = std::move(vib.VibIRInt);
    v.VibRamanAct = std::move(vib.VibRamanAct);
    v.VibViewerOpen = vib.VibViewerOpen;
    // Has to be last: the intensities and the viewer flag were taken out of vib just above, and
    // this assignment overwrites it.
    vib = std::move(v);
    return true;
}

// Expects the model to be built already, because the block is checked against its atom count. With
// hessianRun false it goes on only if the session is marked as coming from a punch file. The file
// is loaded afresh from its path, whatever PunchLines held before.
bool ParseGamessPunch(ResultsContext& rc, const std::string& punchPath, bool hessianRun) {
    ModelContext& ctx = rc.model;
    GamessResults& g = rc.gamess();
    // 1
    g.PunchLines.Clear();
    if (!g.PunchLines.TryLoadFromFile(punchPath)) {
        ctx.log.Add("##### The punch file cannot be read: " + punchPath);
        return false;
    }
    // 2
    if (!hessianRun && !ctx.session.PunchFromFile) return false;
    // 3 to 7
    std::string problem;
    // On failure the vibration data keep their previous content, and neither the session flag nor
    // the menu is changed.
    if (!ReadNormalModeBlock(g.PunchLines, ctx.mol.MaxAtmNum, rc.results.vib, problem)) {
        ctx.log.Add("##### Normal modes not read: " + problem);
        g.PunchLines.Clear();
        return false;
    }
    g.PunchLines.Clear();
    // 8
    ctx.mol.FileBuffer.Clear();
    ctx.mol.FileBuffer2.Clear();
    ctx.session.GamessPunchParsed = true;
    MenuState& m = ctx.menu;
    m.NormalModeViewer1.Enabled = true;
    m.MolecularOrbitalViewer1.Enabled = false;
    m.ElDensandElPot1.Enabled = false;
    m.IRCDataViewer1.Enabled = false;
    m.CUBEMOViewer1.Enabled = false;
    m.ADMPBOMDTrajectoryViewer1.Enabled = false;
    return true;
}

// Appends the rows of the all-atom block to mol.FileBuffer, which the caller must have emptied. If
// the file or the heading is absent nothing is added, and the caller, finding no atoms, refuses
// the load.
void ExtractAllAtoms(ResultsContext& rc, const std::string& outputPath) {
    if (!FileExists(outputPath)) return;
    Molecule& mol = rc.model.mol;
    rc.log().Add("The point group is not C1. Thus the corresponding");
    rc.log().Add("output file is also loaded for All Atoms.");
    mol.FileBuffer2.Clear();
    if (!mol.FileBuffer2.TryLoadFromFile(outputPath)) return;
    const TStringList& lines = mol.FileBuffer2;
    // The all-atom block lies below its "COORDINATES (BOHR)" heading, two lines on (its column
    // captions between); counting from "THE POINT GROUP" misses it on newer layouts, where a
    // blank line and the order of the axis lie between.
    int pg = 0;
    // Without a point-group line pg stays 0 and the heading is searched for from the top of the
    // file.
    for (int i = 0; i < lines.Count(); ++i)
        if (ContainsNoCase(lines[i], "THE POINT GROUP OF THE MOLECULE")) {
            pg = i;
            break;
        }
    int heading = -1;
    for (int i = pg; i < lines.Count() && heading < 0; ++i)
        if (ContainsNoCase(lines[i], "COORDINATES (BOHR)")) heading = i;
    if (heading < 0) return;
    // The block ends at the first empty line or at the end of the file.
    for (int i = heading + 2; i < lines.Count() && !lines[i].empty(); ++i) mol.FileBuffer.Add(std::string(lines[i]));
}

// A false result means that no output was loaded, so GamessOutLines and Marks do not belong to
// this run and the caller must not examine them.
bool LoadCorrespondOutFile(ResultsContext& rc, const std::string& outputPath) {
    ModelContext& ctx = rc.model;
    GamessResults& g = rc.gamess();
    std::string path = outputPath;
    // 1
    if (!FileExists(path)) {
        path = AskOpenFileName(ctx, "Specify the corresponding output file for Hessian calculation",
                               ExtractFilePath(outputPath), "Gamess output ( *out/*.log )|*.out;*.log|All (*.*)|*.*");
        if (path.empty() || !FileExists(path)) {
            ctx.log.Add("Since the corresponding output file does not exist");
            ctx.log.Add("in the same folder, the IR intensity has not been retrieved.");
            // ReadNormalModeBlock keeps the intensities it finds in place, so without this the IR
            // values of an earlier load would appear beside the new modes.
            rc.results.vib.VibIRInt.clear();
            return false;
        }
    }
    // 2
    ctx.log.Add("The corresponding output file is also loaded\nfor IR and Raman intensity.");
    TStringList lines;
    if (!lines.TryLoadFromFile(path)) {
        ctx.log.Add("##### The corresponding output file cannot be read.");
        rc.results.vib.VibIRInt.clear();
        return false;
    }
    // Stored as a copy, since lines itself is moved into FileBuffer below. The marks are made from
    // the stored text, the one they are later used with.
    g.GamessOutLines = lines;
    g.Marks = MarkOutput(g.GamessOutLines);
    ctx.mol.FileBuffer = std::move(lines);
    // 3, 4
    std::vector<std::string_view> ir, raman;
    // The collected entries are views into GamessOutLines, so that list must not change until the
    // intensities have been converted.
    for (std::string_view l : g.GamessOutLines) {
        if (ContainsNoCase(l, "IR INTENSITY")) ir.push_back(l);
        if (ContainsNoCase(l, "RAMAN INTENSITY") || ContainsNoCase(l, "RAMAN ACTIVITY")) raman.push_back(l);
    }
    const int modes = 3 * ctx.mol.MaxAtmNum;
    VibrationData& vib = rc.results.vib;
    try {
        std::vector<double> irValues = IntensityColumns(ir, modes);
        // Without a Raman line the vector stays empty rather than filled with zeros. IR values, by
        // contrast, are filled with zeros when their lines are absent.
        std::vector<double> ramanValues = raman.empty() ? std::vector<double>() : IntensityColumns(raman, modes);
        vib.VibIRInt = std::move(irValues);
        vib.VibRamanAct = std::move(ramanValues);
        // An output that a job was still writing may stop before the intensities of every mode.
        const int printed = static_cast<int>(std::min<size_t>(5 * ir.size(), static_cast<size_t>(std::max(modes, 0))));
        // Each line counts as five intensities, capped at the number of modes. For three atoms,
        // one line gives 5 of 9 modes, and two lines give min(10, 9) = 9.
        NoteUnfinishedOutput(GamessOutputEnd(g.Marks),
                             printed == 0       ? std::string("it prints no IR intensity, so every IR intensity is 0")
                             : printed < modes ? "it prints the IR intensities of " + IntToStr(printed) + " of the " +
                                                     IntToStr(modes) + " modes; the rest are 0"
                                               : std::string("the IR intensities are those it prints"),
                             ctx.log);
    } catch (const EConvertError&) {
        ctx.log.Add("##### An intensity of the output is no number; the intensities are not read.");
        // Both kinds are dropped when either contains a bad field, so that no values of an earlier
        // load remain.
        vib.VibIRInt.clear();
        vib.VibRamanAct.clear();
    }
    // Also reached when the intensities could not be converted: the output text is loaded all the
    // same, and the caller can still look for imaginary frequencies in it.
    return true;
}

// The punch is scanned for its markers, the atoms are gathered and checked, and only then are the
// model and the results changed. A cancelled dialog counts as a taken load without data, while a
// named file that does not exist is refused.
void LoadNewGAMESSPunchClick(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    Molecule& mol = ctx.mol;
    GamessResults& g = rc.gamess();
    // The punch and the output beside it are one load: the atoms and the normal-mode block are
    // measured against each other before the model, the result sets or the viewer change.
    std::optional<PendingLoad> pending(std::in_place, ctx);
    PendingLoad& load = *pending;
    load.Keep(rc.results);
    // 1: once the load is taken.
    const auto closeViewer = [&rc] {
        if (rc.results.vib.VibViewerOpen && rc.results.hooks.CloseForm21) rc.results.hooks.CloseForm21();
    };
    // 2 to 9 under one guard: an error ends them and the closing step still runs.
    try {
        // 3
        FileDialogOptions options;
        options.FileName = "";
        options.Title = "Load new GAMESS Punch File for Normal Mode Vibration";
        options.InitialDir = ctx.settings.CurrDirGamess;
        options.Filter = kPunchFilter;
        options.FilterIndex = 1;
        const FileDialogResult chosen = ctx.prompts.OpenFile(options);
        mol.CurrentFileName = chosen.Accepted ? chosen.FileName : std::string();
        const std::string name = mol.CurrentFileName;
        if (ctx.menu.Verbose1.Checked && !name.empty()) ctx.log.Add("GAMESS Punch: " + name);
        // 4
        if (!FileExists(name)) {
            if (!name.empty()) {
                load.Refuse("Warning: File does not exist : GAMESS Punch for Normal Mode");
            } else {
                // A cancelled dialog reads nothing, and the viewer closes as it always did.
                load.Take();
                closeViewer();
            }
        } else {
            // 5
            SetCaptionFromFileName(ctx, name);
            ctx.log.Add("-------New GAMESS Punch for Normal Mode of Vibration------");
            g.PunchLines.Clear();
            if (!g.PunchLines.TryLoadFromFile(name)) throw EFOpenError("The punch file cannot be read.");
            // 6
            int D = -1, E = -1;
            bool normalModes = false, c1 = false;
            // The scan stops at the start of the normal modes, so the other markers count only
            // above that block.
            for (int i = 0; i < g.PunchLines.Count(); ++i) {
                const std::string& l = g.PunchLines[i];
                if (ContainsNoCase(l, "START OF NORMAL MODES")) {
                    normalModes = true;
                    break;
                }
                // D ends on the last $DATA line seen, while E keeps the first $END line that does
                // not also contain $DATA.
                if (ContainsNoCase(l, "$DATA")) D = i;
                if (E < 0 && ContainsNoCase(l, "$END") && !ContainsNoCase(l, "$DATA")) E = i;
                if (ContainsNoCase(l, "C1       0")) c1 = true;
            }
            if (!normalModes || D < 0) {
                load.Refuse("Warning: Loaded file does not contain normal mode of vibration data!");
            } else {
                // 7
                mol.FileBuffer.Clear();
                std::vector<RoadAtom> atoms;
                if (c1) {
                    // The atom rows begin three lines below $DATA. If no $END was found, E is -1
                    // and no row is read.
                    for (int i = D + 3; i < E && i < g.PunchLines.Count(); ++i) {
                        const std::string& l = g.PunchLines[i];
                        // An atom row begins in the first column; empty lines and lines starting
                        // with a blank are passed over.
                        if (l.empty() || l[0] == ' ') continue;
                        atoms.push_back({GamessRowLabel(l, 1, 3, 15), StrToFloat(Field(l, 16, 33)), StrToFloat(Field(l, 34, 51)),
                                         StrToFloat(Field(l, 52, 69))});
                    }
                } else {
                    // For any group other than C1 the atoms come from the output file with the
                    // punch's name and the extension .out. Its rows are in Bohr and are converted
                    // below, while the C1 rows above are used as they stand.
                    ExtractAllAtoms(rc, ChangeFileExt(name, ".out"));
                    for (const std::string& l : mol.FileBuffer)
                        atoms.push_back({GamessRowLabel(l, 1, 3, 16), StrToFloat(Field(l, 17, 33)) * kBohrToAngstrom,
                                         StrToFloat(Field(l, 37, 53)) * kBohrToAngstrom,
                                         StrToFloat(Field(l, 57, 73)) * kBohrToAngstrom});
                }
                std::string problem;
                // Thrown so that an unfit set of atoms takes the same way out as an unreadable
                // number: the handler below refuses the load with this text.
                if (!RoadAtomsFit(atoms, problem)) throw EConvertError(problem);
                // The modes are measured by the atoms the model is to have: a block for another
                // count of atoms (a row of the output doubled or lost) refuses punch and output.
                VibrationData measured;
                // Only the outcome of this trial read counts and measured is discarded.
                // ParseGamessPunch reads the block again into the shared results once the model
                // exists.
                if (atoms.empty()) {
                    load.Refuse("MaxAtmNum = 0 : There is no atom.");
                } else if (!ReadNormalModeBlock(g.PunchLines, static_cast<int>(atoms.size()), measured, problem)) {
                    load.Refuse("##### Normal modes not read: " + problem);
                } else {
                    load.Take();
                    closeViewer();
                    // 8: the text is replaced only once every atom has been read.
                    mol.PdbBuffer.Clear();
                    AppendRoadStructure(atoms, ctx.settings, mol.PdbBuffer);
                    // 9
                    if (BuildRoadModel(ctx, "MaxAtmNum = 0 : There is no atom.")) {
                        ctx.session.HasGamessPreciseCoords = false;
                        mol.HasInputCoords = false;
                        // Must be set before the next call, which passes hessianRun as false and
                        // would otherwise return without reading the modes.
                        ctx.session.PunchFromFile = true;
                        ParseGamessPunch(rc, name, false);
                    }
                    // Comes after the modes, because it replaces the intensities they carried over
                    // and refills FileBuffer, which ParseGamessPunch empties. It runs whether or
                    // not the model was built. The check for imaginary frequencies needs the lines
                    // and marks that this call stores.
                    if (LoadCorrespondOutFile(rc, ChangeFileExt(name, ".out")))
                        CheckImgFreq(g.GamessOutLines, g.Marks, ctx.log);
                }
            }
        }
    } catch (const Exception& e) {
        // Catches, among others, a coordinate that is no number in either atom loop, which occurs
        // before the load is taken.
        load.Refuse(std::string("##### The punch file cannot be loaded: ") + e.what());
    }
    // The load closes before the closing step, which runs whether it was taken or refused.
    pending.reset();
    // 10
    FinishRoad(ctx);
}

}  // namespace vexel
