/*
 * Turns the output of a GAMESS-family program into the current model, together with its step
 * energies and gradients, its dipole and its orbitals. LoadGAMESS drives the work:
 * ReadGamessOutLines fills the lines and their markers, the markers tell what kind of run it was,
 * and the history, program and error steps then read from both. BuildModelFromOutput comes last,
 * because only a readable geometry lets the load replace the previous model. Everything passes
 * through the GamessResults of the ResultsContext, so the lines and markers must be in place
 * before a step is called on its own. An FMO output leaves this path for its own reader.
 */
#include "results/GamessOutputLoader.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/OpenDialogFilter.h"
#include "model/PdbLoader.h"
#include "model/PendingLoad.h"
#include "model/ResetArrays.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/GamessStepReader.h"
#include "results/ImaginaryFrequency.h"
#include "results/MarkerScan.h"
#include "results/OutputEnd.h"
#include "results/OutputOrbitals.h"
#include "results/StructureRoad.h"

namespace vexel {

namespace {

// How far LoadGAMESS got with the file. Done says only that the file was followed as an ordinary
// GAMESS output: it also stands when BuildModelFromOutput refused the geometry, so
// GamessModelLoaded is the flag to ask for a new model.
enum class LoadEnd { Missing, NotGamess, Fmo, Done };

bool IsLocatedGeometryLine(const OutputMarks& marks, int i) {
    return marks.Has(i, GM::Equilibrium) || marks.Has(i, GM::Saddle) ||
           (marks.Has(i, GM::Conopt) && marks.Has(i + 4, GM::AllAtomsAre));
}


// The characters after position p (0-based index just past a marker), blanks skipped, up to
// the next blank.
std::string TokenFrom(std::string_view line, size_t p) {
    while (p < line.size() && line[p] == ' ') ++p;
    // The end starts at p, so a line with nothing but blanks after the marker gives an empty
    // token. The substr below also clamps its start to the line's length, since
    // string_view::substr throws when the start lies past the end.
    size_t e = p;
    while (e < line.size() && line[e] != ' ') ++e;
    return Trim(line.substr(p < line.size() ? p : line.size(), e - p));
}

// StrToFloat throws EConvertError on an entry that is no number; LoadGAMESS catches it, and the
// extremes of the lists that come later are then not computed.
void Extremes(const TStringList& list, double& max, double& min) {
    if (list.Count() <= 1) return;
    // Both start from the first entry and not from zero, because total energies are negative: for
    // -76.01, -76.03, -76.02 the maximum is -76.01 and the minimum -76.03, while a start at zero
    // would keep 0 as the maximum.
    max = min = StrToFloat(list[0]);
    for (const std::string& e : list) {
        const double v = StrToFloat(e);
        if (v > max) max = v;
        if (v < min) min = v;
    }
}

// Runs after every load that reaches step 15, successful ones included, so Fmo and Done must stay
// without effect here. A file that is no GAMESS output empties the model by setting both counts to
// zero and puts the previous name back in the caption, which LoadGAMESS had already changed.
void LoadFailed(ResultsContext& rc, PendingLoad& load, LoadEnd end, const std::string& previousName) {
    ModelContext& ctx = rc.model;
    switch (end) {
        case LoadEnd::Missing:
            // A cancelled dialog reads nothing; a file that is not there is refused.
            if (!ctx.mol.CurrentFileName.empty()) load.Refuse("Warning: File does not exist : GAMESS Output");
            break;
        case LoadEnd::NotGamess:
            ctx.log.Add("Warning: Loaded file is not a GAMESS Output!");
            ctx.log.Add("Warning: There is no optimized geometry!");
            ctx.mol.MaxAtmNum = 0;
            ctx.mol.BondCount = 0;
            CaptionBackTo(ctx, previousName);
            break;
        case LoadEnd::Fmo:
        case LoadEnd::Done: break;
    }
}

// The comparison is exact, so the source must arrive in the form "GBASIS=PM3", without blanks
// around the equals sign and in capitals.
bool IsSemiEmpiricalSource(const std::string& source) {
    for (const char* method : {"GBASIS=AM1", "GBASIS=PM3", "GBASIS=MNDO", "GBASIS=RM1", "GBASIS=PM6"})
        if (source == method) return true;
    return false;
}

// Step 14.7: the orbitals, when the output prints its basis set with atom labels. An output
// that gives none leaves no orbitals of the previous model for the viewers to show. The line of
// the section read, -1 when none was.
int OrbitalGate(ResultsContext& rc) {
    const GamessResults& g = rc.gamess();
    int section = -1;
    // The parser runs only when the basis set is printed with atom labels. If either test fails,
    // the old orbitals are emptied and their viewer's menu item is disabled, so nothing of another
    // molecule can be opened beside the new model.
    if (OutputPrintsBasisAtoms(g.GamessOutLines, g.Marks) && ParseGamessOutput4MO(rc, &section)) return section;
    EmptyOrbitals(rc.results.orbitals);
    rc.model.menu.GAMESSMOViewer1.Enabled = false;
    // A semi-empirical run prints no basis set; its punch file holds the orbitals.
    const std::string source = OutputBasisSource(g.GamessOutLines, g.Marks);
    if (IsSemiEmpiricalSource(source)) {
        rc.log().Add("*** A semi-empirical output (" + source + ") prints no basis set: its orbitals are not read "
                     "from the output. ***");
        rc.log().Add("*** Load the run's punch file by \"Punch ( *.pun/*.dat ) for $VEC/Molecular Orbitals\" and "
                     "show them in the \"$VEC/Molecular Orbital Viewer\". ***");
    }
    return -1;
}

// What a load of an output that does not end normally shows: the geometry of its last heading
// read (a later step may have been cut), and the orbitals of the section read, if any.
std::string ShownOfUnfinishedOutput(const TStringList& steps, int section) {
    return ModelOfSteps(steps) + (section >= 0 ? ", with the orbitals of its orbital section of line " + IntToStr(section + 1)
                                 : std::string(", with no orbitals"));
}

// Steps 14.1 to 14.8; GamessModelLoaded tells whether the output became the model. The
// geometry decides the load: a step that cannot be read refuses the output before the summary
// of the previous steps closes (step 11, which waits for this verdict) or the model changes.
void BuildModelFromOutput(ResultsContext& rc, PendingLoad& load, bool closeSummary) {
    ModelContext& ctx = rc.model;
    Molecule& mol = ctx.mol;
    mol.PdbBuffer.Clear();
    try {
        LoadALLGamessGeom(rc);
    } catch (const EConvertError& e) {
        load.Refuse("##### The geometry of the output cannot be read: " + std::string(e.what()));
        return;
    }
    // From here on the load is decided. What must happen only for an accepted output, such as
    // closing the summary window of the previous steps, belongs below this line; what may still
    // refuse the output belongs above it.
    load.Take();
    if (closeSummary && rc.results.hooks.CloseForm100) rc.results.hooks.CloseForm100();
    // When no model could be built, GamessModelLoaded stays false, as LoadGAMESS set it at the
    // start, and the dipole, the orbitals and TakenOutput are left alone.
    if (!BuildRoadModel(ctx)) return;
    rc.gamess().GamessModelLoaded = true;
    rc.gamess().TakenOutput = mol.CurrentFileName;
    // The old dipole is dropped before the new one is looked for, because ReadDipoleMoment leaves
    // the stored value untouched when it fails. Without this, the dipole of the previous molecule
    // would be shown on the new model.
    ctx.session.DipoleReady = false;
    rc.gamess().Dipole = DipoleMoment{};
    if (ReadDipoleMoment(rc)) {
        ctx.session.DipoleReady = true;
        ctx.menu.ShowDipoleMoment1.Enabled = true;
    }
    const int section = OrbitalGate(rc);
    // This needs the result of OrbitalGate, since the note says whether orbitals are shown along
    // with the geometry.
    NoteUnfinishedOutput(GamessOutputEnd(rc.gamess().Marks), ShownOfUnfinishedOutput(ctx.session.OptGeomLineList, section),
                         ctx.log);
    if (rc.results.hooks.ParseGamessOutput4ELGUnit) rc.results.hooks.ParseGamessOutput4ELGUnit();
}

}  // namespace

void EchoFinalEnergy(ResultsContext& rc) {
    const TextLines& lines = rc.gamess().GamessOutLines;
    const OutputMarks& marks = rc.gamess().Marks;
    // Searching from the end gives the energy of the last step of an optimisation. The two lines
    // after it are judged separately, so the second can be echoed even when the first is no DFT
    // line.
    for (int i = marks.Count() - 1; i >= 0; --i) {
        if (!(marks.Has(i, GM::Final) && marks.Has(i, GM::EnergyIs))) continue;
        rc.log().Add(std::string(lines[i]));
        if (marks.Has(i + 1, GM::Dft)) rc.log().Add(std::string(lines[i + 1]));
        if (i + 2 < lines.Count() && !marks.Has(i + 2, GM::TenDashes) && !marks.Has(i + 2, GM::StepCpu))
            rc.log().Add(std::string(lines[i + 2]));
        return;
    }
}

// Needs IsGamessIrcOutput set beforehand, since that flag chooses which line supplies the step
// energy. Values are kept as the text of the output and become numbers only in Extremes, so a
// malformed number still stands in its list when the conversion throws.
void FillOptimizationHistory(ResultsContext& rc) {
    GamessResults& g = rc.gamess();
    const TextLines& lines = g.GamessOutLines;
    const OutputMarks& marks = g.Marks;
    const bool verbose = rc.model.menu.Verbose1.Checked;
    // 7, 8, 9: one pass.
    g.FinalEnergyList.Clear();
    g.MP2EnergyList.Clear();
    g.MaxGradList.Clear();
    g.RMSGradList.Clear();
    for (int i = 0; i < marks.Count(); ++i) {
        std::string_view l = lines[i];
        if (g.IsGamessIrcOutput) {
            if (marks.Has(i, GM::IrcTotalEnergy)) {
                // Pos counts from 1, so its result is already the 0-based index of the character
                // after the one-letter "=".
                const std::string e = TokenFrom(l, static_cast<size_t>(Pos("=", l)));
                g.FinalEnergyList.Add(e);
                if (verbose) rc.log().Add("Final Energy : " + e);
            }
        } else if (marks.Has(i, GM::Final) && marks.Has(i, GM::EnergyIs)) {
            // The marker has two letters here, hence p + 1: with "IS" at position 10 the letters
            // take the 0-based indices 9 and 10, and the value is looked for from index 11.
            const int p = Pos("IS", l);
            const std::string e = p > 0 ? TokenFrom(l, static_cast<size_t>(p + 1)) : std::string();
            g.FinalEnergyList.Add(e);
            if (verbose) rc.log().Add("Final Energy : " + e);
        }
        if (marks.Has(i, GM::Mp2Energy)) {
            const std::string e = Trim(Copy(l, Pos("=", l) + 1, 25));
            g.MP2EnergyList.Add(e);
            if (verbose) rc.log().Add("E(MP2)= " + e);
        }
        // Both values must stand on the same line, which keeps the two gradient lists equally
        // long.
        if (marks.Has(i, GM::MaxGradient) && marks.Has(i, GM::RmsGradient)) {
            g.MaxGradList.Add(GradientAfter(l, "MAXIMUM GRADIENT"));
            g.RMSGradList.Add(GradientAfter(l, "RMS GRADIENT"));
        }
    }
    // An output without gradients gets one "0" for each energy, so an entry index valid in the
    // energy list is valid here too: three energies give three zeros in both lists.
    if (g.MaxGradList.Empty())
        for (int i = 0; i < g.FinalEnergyList.Count(); ++i) {
            g.MaxGradList.Add("0");
            g.RMSGradList.Add("0");
        }
    // 10
    Extremes(g.FinalEnergyList, g.FinalEnergyMax, g.FinalEnergyMin);
    Extremes(g.MP2EnergyList, g.MP2EnergyMax, g.MP2EnergyMin);
    Extremes(g.MaxGradList, g.MaxGradMax, g.MaxGradMin);
    Extremes(g.RMSGradList, g.RMSGradMax, g.RMSGradMin);
    if (g.MP2EnergyList.Count() > 1) rc.log().Add(" E(MP2)= " + g.MP2EnergyList[g.MP2EnergyList.Count() - 1]);
}

GamessProgram GamessProgramOf(const TextLines& lines) {
    // The outer loop runs over the lines, so the earliest line with a name decides, and the order
    // of the tests matters only within one line. With "PC GAMESS" on the fifth line and "Firefly"
    // on the eighth, the answer is PcGamess.
    const int n = std::min(37, lines.Count());
    for (int i = 0; i < n; ++i) {
        std::string_view l = lines[i];
        if (ContainsNoCase(l, "WinGamess")) return GamessProgram::WinGamess;
        if (ContainsNoCase(l, "Firefly")) return GamessProgram::Firefly;
        if (ContainsNoCase(l, "PC GAMESS")) return GamessProgram::PcGamess;
    }
    return GamessProgram::GamessUS;
}

std::string GamessProgramLine(GamessProgram p, const std::string& usLine) {
    switch (p) {
        case GamessProgram::WinGamess: return "*** WinGamess Output ***";
        case GamessProgram::Firefly: return "*** Firefly Output ***";
        case GamessProgram::PcGamess: return "*** PC GAMESS Output ***";
        case GamessProgram::GamessUS: break;
    }
    return usLine;
}

void SetProgramVariant(ResultsContext& rc) {
    GamessResults& g = rc.gamess();
    const GamessProgram p = GamessProgramOf(g.GamessOutLines);
    g.IsGamessUSOutput = IsGamessUSProgram(p);
    rc.log().Add(GamessProgramLine(p));
}

// Looks from the end backwards. Four of the messages end the search, while the illegal basis
// function and the unconverged SCF are logged and the search goes on, so they can appear several
// times: two lines with too many iterations below a charge error give two SCF messages and then
// the charge message.
void ReportGamessErrors(ResultsContext& rc) {
    const TextLines& lines = rc.gamess().GamessOutLines;
    const OutputMarks& marks = rc.gamess().Marks;
    Log& log = rc.log();
    for (int i = marks.Count() - 1; i >= 0; --i) {
        if (marks.Has(i, GM::FailureToLocateStationary)) {
            log.Add("*** Failure to Locate Stationary Point    ***");
            return;
        }
        if (marks.Has(i, GM::NoParameters)) {
            log.Add("*** Some elements have been specified");
            log.Add("*** for which NO PARAMETERS are available.");
            return;
        }
        if (marks.Has(i, GM::RhfMult)) {
            log.Add("*** SCFTYP=RHF must have MULT=1 ***");
            return;
        }
        if (marks.Has(i, GM::CheckCharge)) {
            log.Add("*** Check your input charge and multiplicity ***");
            // The two lines after the charge message go to the log as well, as far as the output
            // has them.
            for (int k = i + 1; k <= i + 2 && k < lines.Count(); ++k) log.Add(std::string(lines[k]));
            return;
        }
        if (marks.Has(i, GM::IllegalBasis)) log.Add("*** Illegal extended basis function requested. ***");
        // The energy of an SCF that did not converge is printed all the same (often 0.0).
        if (marks.Has(i, GM::TooManyIterations)) log.Add("*** SCF is unconverged. Too many iterations. ***");
    }
}

bool ReadDipoleMoment(ResultsContext& rc) {
    const TextLines& lines = rc.gamess().GamessOutLines;
    const int L = rc.gamess().Marks.Last(GM::ElectrostaticMoments);
    if (L < 0 || L + 6 >= lines.Count()) return false;
    DipoleMoment d;
    double ox, oy, oz, x, y, z, t;
    std::string_view o = lines[L + 4];
    std::string_view c = lines[L + 6];
    // All seven numbers must convert before anything is stored, so a damaged table never leaves a
    // dipole that is half new. The values are taken by column, 12 wide, and not by blanks between
    // them.
    if (!TryStrToFloat(Field(o, 14, 25), ox) || !TryStrToFloat(Field(o, 26, 37), oy) ||
        !TryStrToFloat(Field(o, 38, 49), oz) || !TryStrToFloat(Field(c, 2, 13), x) ||
        !TryStrToFloat(Field(c, 14, 25), y) || !TryStrToFloat(Field(c, 26, 37), z) ||
        !TryStrToFloat(Field(c, 38, 49), t)) {
        rc.log().Add("### The dipole moment of the output cannot be read.");
        return false;
    }
    // The origin is converted from bohr to angstrom, so 2.0 becomes about 1.058; the moment itself
    // keeps the unit of the output.
    d.OriginX = ox * kBohrToAngstrom;
    d.OriginY = oy * kBohrToAngstrom;
    d.OriginZ = oz * kBohrToAngstrom;
    d.X = x;
    d.Y = y;
    d.Z = z;
    d.Total = t;
    LogDipoleMoment(rc.log(), d, "*** Electrostatic Moments ***");
    CompleteDipoleArrow(d);
    rc.gamess().Dipole = d;
    return true;
}

bool ReadGamessOutLines(GamessResults& g, const std::string& path, const MarkerSet* fmoMarkers, MarkingOf also,
                        std::string* why) {
    g.GamessOutLines.Clear();
    g.Marks = OutputMarks{};
    g.HandOverMarks = LineMarks{};
    // The markers are collected in locals and moved into g only after the whole file has been
    // read, so a failed read cannot leave markers that belong to no lines.
    LineMarks marks, fmo;
    bool fmoOutput = false;
    const TextLines& lines = g.GamessOutLines;
    // Called while the file is loading, with one range of new lines at a time. The ranges must
    // come in order: the FMO heading is looked for only from the start of the current range, since
    // the earlier ones were already searched.
    const auto mark = [&](int first, int end) {
        if (also.Set) MarkLineRange(lines, first, end, {also});
        if (fmoOutput) {
            MarkLineRange(lines, first, end, {{&GamessMarkers(), &marks}, {fmoMarkers, &fmo}});
            return;
        }
        MarkLineRange(lines, first, end, {{&GamessMarkers(), &marks}});
        if (!fmoMarkers) return;
        const int fmoLine = std::max(marks.First(static_cast<int>(GM::FmoHeading), first),
                                     marks.First(static_cast<int>(GM::FmoCitation), first));
        if (fmoLine < 0) return;
        // The FMO method's heading stands near the start: from here on every range is marked
        // for the FMO reader as well, and so are the lines before.
        fmoOutput = true;
        // Example: the heading turns up in the second of the ranges 0 to 1000 and 1000 to 2000.
        // This call then marks 0 to 2000 for the FMO reader, and later ranges get both sets of
        // markers in one pass.
        MarkLineRange(lines, 0, end, {{fmoMarkers, &fmo}});
    };
    if (!g.GamessOutLines.TryLoadFromFile(path, mark, why)) {
        g.GamessOutLines.Clear();
        return false;
    }
    if (fmoOutput) g.HandOverMarks = std::move(fmo);
    g.Marks.Bits = std::move(marks);
    return true;
}

void LoadGAMESS(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    PendingLoad load(ctx);
    load.Keep(rc.results);
    GamessResults& g = rc.gamess();
    Molecule& mol = ctx.mol;
    // 1
    g.IsGamessIrcOutput = false;
    g.IsGamessSaddleOutput = false;
    g.GamessModelLoaded = false;
    // The orbital level readers hand over the lines and markers they have just read.
    const bool readAhead = std::exchange(g.LinesReadAhead, false);
    if (!readAhead) {
        g.GamessOutLines.Clear();
        g.Marks = OutputMarks{};
    }
    mol.FileBuffer.Clear();
    mol.FileBuffer2.Clear();
    g.OptGeo.Clear();
    const std::string name = mol.CurrentFileName;
    ctx.log.Add("FName: " + name);
    // Kept before SetCaptionFromFileName overwrites it; the NotGamess and Fmo ends need it to
    // restore the caption.
    const std::string previousName = mol.CaptionFileName;
    if (ctx.menu.Verbose1.Checked && !name.empty()) ctx.log.Add("GAMESS Output: " + name);

    LoadEnd end = LoadEnd::Done;
    // An empty name, as a cancelled dialog leaves it, also ends here, and LoadFailed then gives no
    // warning.
    if (!FileExists(name)) {
        end = LoadEnd::Missing;
    } else {
        // 2
        g.CurrDirGamess = ExtractFilePath(name);
        SetCaptionFromFileName(ctx, name);
        ctx.log.Add("---New GAMESS Output for Optimized Geometry/Saddle Point---");
        std::string why;
        if (!readAhead && !ReadGamessOutLines(g, name, rc.results.hooks.FmoOutputMarkers, {nullptr, nullptr}, &why)) {
            // A file that exists but cannot be read is no verdict on the model: it stays.
            std::vector<std::string> refusal{"Warning: File cannot be read : GAMESS Output"};
            if (!why.empty()) refusal.push_back("### " + why + " ###");
            load.Refuse(refusal);
            FinishRoad(ctx);
            return;
        }
        const OutputMarks& marks = g.Marks;
        // 3
        bool gamess = false;
        for (int i = 0; i < marks.Count() && !gamess; ++i)
            gamess = marks.Has(i, GM::ExecPcGamess) || marks.Has(i, GM::ExecGamess) || marks.Has(i, GM::ExecFirefly);
        if (!gamess) {
            end = LoadEnd::NotGamess;
        } else {
            // 4
            bool fmo = false;
            for (int i = 0; i < marks.Count() && !fmo; ++i)
                fmo = marks.Has(i, GM::FmoHeading) || marks.Has(i, GM::FmoCitation);
            // Set before step 6, because FillOptimizationHistory reads the IRC flag.
            g.IsGamessIrcOutput = marks.First(GM::IrcGroup) >= 0;
            g.IsGamessSaddleOutput = marks.First(GM::Saddle) >= 0;
            if (fmo) ctx.log.Add("### Gamess/FMO Output ###");
            if (g.IsGamessIrcOutput) ctx.log.Add("### Gamess/IRC Output ###");
            if (g.IsGamessSaddleOutput) ctx.log.Add("### Gamess/Saddle Output ###");
            if (fmo) {
                end = LoadEnd::Fmo;
            } else {
                // 5
                bool located = false;
                for (int i = marks.Count() - 1; i >= 0 && !located; --i) located = IsLocatedGeometryLine(marks, i);
                if (located) ctx.session.HasGamessPreciseCoords = true;
                // 6 to 10
                EchoFinalEnergy(rc);
                // A bad number in the history costs only the history's extremes. The geometry
                // alone decides whether the output is taken.
                try {
                    FillOptimizationHistory(rc);
                } catch (const EConvertError& e) {
                    ctx.log.Add("### A step value of the optimisation history is no number: " + std::string(e.what()));
                }
                // 11: once the geometry has decided the load (step 14).
                const bool closeSummary = !ctx.menu.SummarizeEnergyChangesDuring1.Enabled;
                // 12
                SetProgramVariant(rc);
                CheckImgFreq(g.GamessOutLines, marks, ctx.log);
                // 13
                if (!located) ReportGamessErrors(rc);
                // 14
                BuildModelFromOutput(rc, load, closeSummary);
            }
        }
    }
    // 15
    LoadFailed(rc, load, end, previousName);
    if (end == LoadEnd::Fmo) {
        CaptionBackTo(ctx, previousName);
        // Start-up gives the FMO reader; without it (a test of this loader alone) the model stays.
        if (rc.results.hooks.LoadGamessOutput4FMO) {
            // The model is emptied only when a reader is there to fill it again, and before the
            // hook is called, so that reader starts without atoms.
            mol.MaxAtmNum = 0;
            mol.BondCount = 0;
            ResetArrays(mol, ctx.menu);
            // The FMO reader takes the lines and markers read here instead of reading the file again;
            // the offer ends with the hand-over, however it ends.
            g.OutLinesHandedOver = true;
            struct Offer {
                bool& flag;
                ~Offer() { flag = false; }
            } offer{g.OutLinesHandedOver};
            rc.results.hooks.LoadGamessOutput4FMO();
        }
    }
    FinishRoad(ctx);
}

void LoadNewGamessOutputClick(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    // The file chosen becomes CurrentFileName only if the load takes it.
    PendingLoad load(ctx);
    const std::string dir = DirectoryExists(ctx.settings.CurrDirGamess) ? ctx.settings.CurrDirGamess : std::string();
    FileDialogOptions options;
    options.FileName = "";
    options.Title = "Load new GAMESS Output File";
    options.InitialDir = dir;
    // The "Gamess output" entry of the shared list, so the other entries ("All files") stay offered.
    options.Filter = kOpenDialog1Filter;
    options.FilterIndex = kOpenFilterGamessOutput;
    const FileDialogResult result = ctx.prompts.OpenFile(options);
    // A cancelled dialog still goes through LoadGAMESS, with an empty name, so the closing steps
    // run on that path too.
    ctx.mol.CurrentFileName = result.Accepted ? result.FileName : std::string();
    LoadGAMESS(rc);
}

}  // namespace vexel
