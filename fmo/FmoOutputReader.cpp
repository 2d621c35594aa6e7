#include "fmo/FmoOutputReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <unistd.h>

#include "fmo/FmoOutputFields.h"
#include "fmo/FmoOutputStages.h"
#include "model/Elements.h"
#include "model/OpenDialogFilter.h"
#include "model/PdbLoader.h"
#include "model/PendingLoad.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Exceptions.h"
#include "platform/FileIO.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/GamessMarkers.h"
#include "results/GamessOutputLoader.h"
#include "results/GamessStepReader.h"
#include "results/OptResultsFiles.h"
#include "results/OutputEnd.h"
#include "results/StructureRoad.h"

namespace vexel {

using namespace fmofield;

const MarkerSet& FmoMarkers() {
    static const MarkerSet set({
        "EXECUTION OF PC GAMESS BEGUN", "EXECUTION OF GAMESS BEGUN", "EXECUTION OF FIREFLY BEGUN",
        "Fragment Molecular Orbital (FMO) method", "Version 5.2", "Version 5.3", "Version 5.4", "Version 5.5",
        "Version 5.7", "SCF IS UNCONVERGED", "-Monomer SCF converging:", "Cartesian coordinates for",
        "the CONVERGED geometry", "NSERCH=", "NSERCH:", "E=", "Total energy of the molecule: Ecorr  (2)=",
        "Q(I->J)  EIJ-EI-EJ", "I    J DL  Z    R   Q(I->J)", "Contracted two-body FMO properties", "corr/uncorr",
        "Ecorr", "E\"corr", "One-body FMO", "IFG", "DeltaQ", "surf_cav disp/rep  surf_es cover",
        "Segment pair properties", "Partition analysis for FMO2-DFTB", "Partition analysis for FMO3-DFTB",
        "Atom Name Segment Seg name", "Name  NAT Qsolute qsolvent", "solute dipole (x,y,z)",
        "DEIJ(AP)=DEIJ(large)+DEplIJ", "EIJ-EI-EJ dDIJ*VIJ    total     Ees      Eex    Ect+mix",
        "Dimer potential energies in MD:", "Fragment statistics", "EIJ-EI-EJ", "Version",
    });
    return set;
}

FmoLines MarkFmoLines(const TextLines& lines) { return FmoLines{lines, FmoMarkers().ScanLines(lines)}; }

bool LoadFmoOutputLines(GamessResults& g, const std::string& path, LineMarks& marks, bool gamessMarks,
                        std::string* why) {
    LineMarks own, gamess;
    g.GamessOutLines.Clear();
    g.Marks = OutputMarks{};
    const TextLines& lines = g.GamessOutLines;
    const bool read = g.GamessOutLines.TryLoadFromFile(path, [&](int first, int end) {
        if (gamessMarks)
            MarkLineRange(lines, first, end, {{&FmoMarkers(), &own}, {&GamessMarkers(), &gamess}});
        else
            MarkLineRange(lines, first, end, {{&FmoMarkers(), &own}});
    }, why);
    if (!read) {
        g.GamessOutLines.Clear();
        marks = LineMarks{};
        return false;
    }
    marks = std::move(own);
    if (gamessMarks) g.Marks.Bits = std::move(gamess);
    return true;
}

int FmoLines::EndOfRows(int from) const {
    int i = std::max(0, from);
    while (i < Count() && !lines[i].empty()) ++i;
    return i;
}

std::string ChartName(const std::string& path) { return ExtractFileName(path); }

namespace {

// FloatToStr of a value read from a fixed-decimal field: the digits of k / 1000 when the value
// is exactly that quotient (what "%.15g" gives for it), else the general conversion.
void AppendDumpValue(std::string& text, double v) {
    const double k = std::nearbyint(v * 1000.0);
    if (std::fabs(k) < 1e14 && k / 1000.0 == v && k != 0) {
        int64_t m = static_cast<int64_t>(k);
        if (m < 0) {
            text += '-';
            m = -m;
        }
        char digits[24];
        auto [end, ec] = std::to_chars(digits, digits + sizeof digits, m / 1000);
        (void)ec;
        text.append(digits, end);
        int frac = static_cast<int>(m % 1000), width = 3;
        while (frac != 0 && frac % 10 == 0) frac /= 10, --width;
        if (frac != 0) {
            char f[4] = {'0', '0', '0', 0};
            for (int p = width - 1; p >= 0; --p, frac /= 10) f[p] = static_cast<char>('0' + frac % 10);
            text += '.';
            text.append(f, static_cast<size_t>(width));
        }
        return;
    }
    AppendGeneralFloat(text, v, 15);
}

}  // namespace

void WriteMatrixDump(const std::string& file, const std::string& name, const PairMatrix& m, int n) {
    // n * n lines, streamed through a buffer into the checked writer of every other file: a
    // read-only dump is kept, a failed write leaves no half dump, and the text is never held whole.
    const int rows = std::min(n, m.Rows());
    std::vector<std::string> index(static_cast<size_t>(std::max(0, rows)));
    for (int j = 0; j < rows; ++j) index[static_cast<size_t>(j)] = IntToStr(j);
    AtomicFileWriter out(file);
    std::string text;
    text.reserve(size_t{1} << 20);
    bool ok = true;
    for (int i = 0; i < rows && ok; ++i) {
        const std::string head = name + "[" + index[static_cast<size_t>(i)] + ",";
        const double* row = m[i];
        for (int j = 0; j < rows; ++j) {
            text += head;
            text += index[static_cast<size_t>(j)];
            text += "]: ";
            AppendDumpValue(text, row[j]);
            text += "\r\n";
        }
        if (text.size() >= (size_t{1} << 20) - 4096) {
            ok = out.Write(text);
            text.clear();
        }
    }
    // A dump that cannot be written is only a missing side file.
    if (ok && out.Write(text)) out.Commit();
}

bool PairMatricesFit(int64_t n, int matrices, Log& log) {
    if (n <= 0) return true;
    const double bytes = static_cast<double>(n) * static_cast<double>(n) * 8.0 * matrices;
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    double limit = pages > 0 && pageSize > 0 ? static_cast<double>(pages) * static_cast<double>(pageSize) * 0.75 : 4e9;
    // Fragment numbers are 32-bit and an index of n * n must stay within the address space.
    if (n > 1000000) limit = 0;
    if (bytes <= limit) return true;
    char mb[64];
    std::snprintf(mb, sizeof mb, "%.0f", bytes / 1048576.0);
    log.Add("Warning : The pair table of " + IntToStr(n) + " fragments needs " + mb +
            " MB of memory, more than can be held; it is not read.");
    return false;
}

bool PairTableFitsItsRows(int64_t n, int64_t rows, Log& log) {
    constexpr double kFreeCells = 2000.0 * 2000.0, kCellsPerRow = 64.0;
    const double cells = static_cast<double>(n) * static_cast<double>(n);
    if (n <= 0 || cells <= std::max(kFreeCells, kCellsPerRow * static_cast<double>(rows))) return true;
    log.Add("Warning : The last row of the pair table names fragment " + IntToStr(n) + ", more than its " +
            IntToStr(rows) + " rows can describe; it is not read.");
    return false;
}

namespace {

// The version a line prints after the word "Version" ("Version 3.2", "FMO version 4.1,"): digits,
// a point and digits, standing alone; 0 when the line holds none. "GAMESS VERSION = 15 JUL 2024"
// holds none.
double VersionOnLine(std::string_view line, std::string& text) {
    const std::string l = UpperCase(std::string(line));
    const auto digit = [&l](size_t i) { return i < l.size() && l[i] >= '0' && l[i] <= '9'; };
    for (size_t at = l.find("VERSION"); at != std::string::npos; at = l.find("VERSION", at + 1)) {
        size_t i = at + 7;
        if (i >= l.size() || l[i] != ' ') continue;
        while (i < l.size() && l[i] == ' ') ++i;
        const size_t start = i;
        while (digit(i)) ++i;
        if (i == start || i >= l.size() || l[i] != '.' || !digit(i + 1)) continue;
        ++i;
        while (digit(i)) ++i;
        if (i < l.size() && l[i] != ' ' && l[i] != ',' && l[i] != ';' && l[i] != ')') continue;
        text = l.substr(start, i - start);
        return StrToFloatDef(text, 0);
    }
    return 0;
}

}  // namespace

std::vector<FmoVersionLine> FmoVersionLines(const FmoLines& f) {
    // The named versions keep their own texts; any other version printed the same way is named
    // as printed, so an output of an older FMO is not taken for 5.5.
    const auto versionAt = [&f](int j, FmoVersionLine& v) {
        std::string printed;
        const double number = f.Has(j, kVersionWord) ? VersionOnLine(f.lines[j], printed) : 0;
        if (f.Has(j, kVersion52)) v.Text = "FMO Version = 5.2", v.Number = 5.2;
        else if (f.Has(j, kVersion53)) v.Text = "FMO Version = 5.3", v.Number = 5.3;
        else if (f.Has(j, kVersion54)) v.Text = "FMO Version = 5.4", v.Number = 5.4;
        else if (f.Has(j, kVersion55)) v.Text = "FMO Version = 5.5", v.Number = 5.5, v.Class55 = true;
        else if (f.Has(j, kVersion57)) v.Text = "FMO Version >= 5.5", v.Number = 5.7, v.Class55 = true;
        else if (number > 0) v.Text = "FMO Version = " + printed, v.Number = number, v.Class55 = number >= 5.5;
        else return false;
        if (number > 0) v.Number = number;
        v.Line = j;
        return true;
    };
    const auto isVersion = [&f](int j) {
        std::string printed;
        return f.Has(j, kVersion52) || f.Has(j, kVersion53) || f.Has(j, kVersion54) || f.Has(j, kVersion55) ||
               f.Has(j, kVersion57) || (f.Has(j, kVersionWord) && VersionOnLine(f.lines[j], printed) > 0);
    };
    // The first version line from each line on, found in one backward pass: an output that names
    // the method on many lines is still read in one pass.
    std::vector<int> next(static_cast<size_t>(f.Count()) + 1, -1);
    for (int j = f.Count() - 1; j >= 0; --j)
        next[static_cast<size_t>(j)] = isVersion(j) ? j : next[static_cast<size_t>(j) + 1];
    std::vector<FmoVersionLine> found;
    for (int i = f.First(kFmoMethod); i >= 0; i = f.First(kFmoMethod, i + 1)) {
        FmoVersionLine v;
        const int j = next[static_cast<size_t>(i) + 1];
        if (j >= 0 && versionAt(j, v)) found.push_back(std::move(v));
    }
    return found;
}

double PrintedFmoVersion(const FmoLines& f) {
    const std::vector<FmoVersionLine> found = FmoVersionLines(f);
    return found.empty() ? 0 : found.back().Number;
}

bool CurrentPairLayouts(double printedVersion, const std::string& fmoVersionSetting) {
    return (printedVersion > 0 ? printedVersion : StrToFloatDef(fmoVersionSetting, 5.5)) >= 4.2;
}

namespace {

void CloseOpenCharts(FmoReaderContext& c) {
    FmoResultSet& r = c.res;
    const std::pair<bool*, FmoChart> charts[] = {{&r.Form110IsOpen, FmoChart::Pieda},
                                                 {&r.Form142IsOpen, FmoChart::Monomer},
                                                 {&r.Form159IsOpen, FmoChart::Partition},
                                                 {&r.Form175IsOpen, FmoChart::Fluctuation}};
    for (const auto& [open, chart] : charts) {
        if (!*open) continue;
        FmoResultWindows& w = c.windows;
        PendingLoad::WhenTaken([&w, chart = chart] {
            if (w.Close) w.Close(chart);
        });
        ChartClosed(c, chart);
    }
}

// FMO version (stage 8).
void FindVersion(FmoReaderContext& c, const FmoLines& f, FmoReadState& s) {
    const std::vector<FmoVersionLine> found = FmoVersionLines(f);
    for (const FmoVersionLine& v : found) {
        c.log().Add(v.Text);
        s.Class55 = v.Class55;
        s.PrintedVersion = v.Number;
    }
    if (found.empty()) {
        s.Class55 = true;
        c.log().Add("Probably, FMO Version >= 5.5");
    }
}

void CheckConvergence(const FmoLines& f, FmoReadState& s) {
    s.Converged = true;
    if (f.First(kScfUnconverged) >= 0) s.Converged = f.First(kMonomerScfConverging) >= 0;
}

// Atoms of one "Cartesian coordinates for" block, by the length of its first line.
int BlockAtomCount(const TextLines& lines, int first) {
    if (first >= lines.Count()) return 0;
    const size_t len = lines[first].size();
    int a, b, d;
    if (len == 67) a = 17, b = 36, d = 55;
    else if (len == 64) a = 14, b = 33, d = 52;
    else return 0;
    int n = 0;
    for (int i = first; i < lines.Count(); ++i, ++n) {
        std::string_view l = lines[i];
        if (!(l.size() >= static_cast<size_t>(d) && l[a - 1] == '.' && l[b - 1] == '.' && l[d - 1] == '.')) break;
    }
    return n;
}

std::vector<RoadAtom> StepAtoms(const TextLines& lines, int first, int count) {
    std::vector<RoadAtom> atoms;
    if (count <= 0 || first >= lines.Count()) return atoms;
    const size_t len = lines[first].size();
    for (int k = 0; k < count && first + k < lines.Count(); ++k) {
        std::string_view l = lines[first + k];
        RoadAtom a;
        int z;
        if (len == 67) {
            z = static_cast<int>(std::lround(NumberAt(l, 7, 10)));
            a.X = NumberAt(l, 11, 29), a.Y = NumberAt(l, 30, 48), a.Z = NumberAt(l, 49, 67);
        } else if (len == 64) {
            z = static_cast<int>(std::lround(NumberAt(l, 3, 7)));
            a.X = NumberAt(l, 8, 26), a.Y = NumberAt(l, 27, 45), a.Z = NumberAt(l, 46, 64);
        } else {
            return {};
        }
        a.Label = AtomicNumberToAtomName(z);
        atoms.push_back(a);
    }
    return atoms;
}

void StepEnergies(FmoReaderContext& c, const FmoLines& f) {
    GamessResults& g = c.gamess();
    g.FinalEnergyList.Clear();
    g.MP2EnergyList.Clear();
    g.MaxGradList.Clear();
    g.RMSGradList.Clear();
    for (int i = 0; i < f.Count(); ++i) {
        std::string_view l = f.lines[i];
        if ((f.Has(i, kNserchEq) || f.Has(i, kNserchColon)) && f.Has(i, kEEquals)) {
            if (l.size() == 64) {
                g.FinalEnergyList.Add(Trim(Cols(l, 17, 34)));
                g.MaxGradList.Add(Trim(Cols(l, 41, 49)));
                g.RMSGradList.Add(Trim(Cols(l, 56, 64)));
            } else if (l.size() == 65) {
                g.FinalEnergyList.Add(Trim(Cols(l, 18, 35)));
                g.MaxGradList.Add(Trim(Cols(l, 42, 50)));
                g.RMSGradList.Add(Trim(Cols(l, 57, 65)));
            }
        } else if (f.Has(i, kMp2Energy)) {
            g.MP2EnergyList.Add(Trim(Cols(l, 43, 61)));
        }
    }
    auto extremes = [](const TStringList& list, double& max, double& min) {
        if (list.Count() < 2) return;
        max = min = StrToFloat(list[0]);
        for (const std::string& e : list) {
            const double v = StrToFloat(e);
            max = std::max(max, v);
            min = std::min(min, v);
        }
    };
    extremes(g.FinalEnergyList, g.FinalEnergyMax, g.FinalEnergyMin);
    extremes(g.MP2EnergyList, g.MP2EnergyMax, g.MP2EnergyMin);
    extremes(g.MaxGradList, g.MaxGradMax, g.MaxGradMin);
    extremes(g.RMSGradList, g.RMSGradMax, g.RMSGradMin);
    if (g.MP2EnergyList.Count() >= 2) c.log().Add(" E(MP2)= " + g.MP2EnergyList[g.MP2EnergyList.Count() - 1]);
}

// Geometries and the step list (stages 10 and 11).
void ReadGeometries(FmoReaderContext& c, const FmoLines& f, FmoReadState& s) {
    ModelContext& ctx = c.model();
    Molecule& mol = ctx.mol;
    FmoResultSet& r = c.res;
    const int last = f.Last(kCartesianFor);
    std::string convergedText;
    if (last >= 0) {
        s.OptimizationOutput = true;
        r.FmoOutputHasGeometry = true;
        if (f.Has(last, kConvergedGeometry)) {
            convergedText = "*** Geometry optimization converged ***";
            c.log().Add(convergedText);
        }
        s.AtomCount = BlockAtomCount(f.lines, last + 1);
    }
    std::vector<int> steps;
    for (int i = f.First(kCartesianFor); i >= 0; i = f.First(kCartesianFor, i + 1)) steps.push_back(i);
    if (steps.empty()) {
        c.log().Add("*** No \"Cartesian coordinates for\" line ***");
        if (!ctx.menu.SummarizeEnergyChangesDuring1.Enabled) {
            ResultsState& results = c.rc.results;
            PendingLoad::WhenTaken([&results] {
                if (results.hooks.CloseForm100) results.hooks.CloseForm100();
            });
        }
    }
    const std::string dir = OptResultsDir();
    DeleteListedStepFiles(dir);
    if (!(s.OptimizationOutput && s.AtomCount >= 1)) {
        c.gamess().FinalEnergyList.Clear();
        c.gamess().MP2EnergyList.Clear();
        GamessResults& g = c.gamess();
        // Marked as the lines were read, unless the lines have changed since.
        if (g.Marks.Count() != g.GamessOutLines.Count()) g.Marks = MarkOutput(g.GamessOutLines);
        mol.PdbBuffer.Clear();
        try {
            LoadALLGamessGeom(c.rc);
        } catch (const EConvertError& e) {
            // A geometry that cannot be read leaves the model's atoms as they were; the tables are
            // still read (a pair table this program saved holds no geometry).
            mol.PdbBuffer.Clear();
            c.log().Add("##### The geometry of the output cannot be read: " + std::string(e.what()));
            return;
        }
        s.ModelReplaced = BuildRoadModel(ctx);
        return;
    }
    StepEnergies(c, f);
    c.gamess().OptResultBaseName = ChangeFileExt(ExtractFileName(mol.CurrentFileName), "");
    std::vector<TStringList> texts;
    for (size_t k = 0; k < steps.size(); ++k) {
        c.log().Add("- Retrieving intermediate geometry " + IntToStr(static_cast<int64_t>(k + 1)) + " ...");
        // A step's atoms end before the next step's heading: the count comes from the last block,
        // and a damaged output of many headings must not read that many lines after each.
        const int room = k + 1 < steps.size() ? steps[k + 1] - steps[k] - 1 : s.AtomCount;
        const std::vector<RoadAtom> atoms = StepAtoms(f.lines, steps[k] + 1, std::min(s.AtomCount, room));
        TStringList text;
        AppendRoadStructure(atoms, ctx.settings, text);
        if (k + 1 == steps.size()) {
            mol.InputX.clear(), mol.InputY.clear(), mol.InputZ.clear();
            for (const RoadAtom& a : atoms) {
                mol.InputX.push_back(a.X);
                mol.InputY.push_back(a.Y);
                mol.InputZ.push_back(a.Z);
            }
            mol.HasInputCoords = true;
            c.log().Add(convergedText);
            mol.PdbBuffer = text;
            s.ModelReplaced = BuildRoadModel(ctx);
        }
        texts.push_back(std::move(text));
    }
    WriteStepFiles(dir, c.gamess().OptResultBaseName, texts, c.log());
}

void ProgramKind(FmoReaderContext& c) {
    GamessResults& g = c.gamess();
    const GamessProgram p = GamessProgramOf(g.GamessOutLines);
    g.IsGamessUSOutput = IsGamessUSProgram(p);
    c.log().Add(GamessProgramLine(p, "*** Gamess (US) Output ***"));
}

void CaptionPrevious(ModelContext& ctx, const std::string& previous) { CaptionBackTo(ctx, previous); }

// What the read of an output that does not end normally shows: the model and the pair results
// of its pair table, or no pair results. Output 1 of a difference is named so.
void NoteUnfinishedFmoOutput(FmoReaderContext& c, const FmoReadState& s) {
    OutputEnd end = GamessOutputEnd(c.gamess().Marks);
    if (c.res.OutputDiffMode) end.Subject = "Output 1";
    NoteUnfinishedOutput(end,
                         c.res.PairTableReadLast ? "the pair results are those of its pair table of line " +
                                                       IntToStr(s.FirstRow - 1)
                                                 : std::string("it holds no pair results that are read"),
                         c.log());
}

}  // namespace

void ChartClosed(FmoReaderContext& c, FmoChart chart) {
    FmoResultSet& r = c.res;
    switch (chart) {
        case FmoChart::Pieda: r.Form110IsOpen = false; break;
        case FmoChart::Monomer: r.Form142IsOpen = false; return;
        case FmoChart::Partition: r.Form159IsOpen = false; break;
        case FmoChart::Fluctuation: r.Form175IsOpen = false; break;
    }
    c.windows.LoadFMOoutputout1Enabled = true;
}

void LoadGamessOutput4FMO(FmoReaderContext& c) {
    ModelContext& ctx = c.model();
    // One decision for the output, or with the other output of a difference; the windows change
    // only once it is taken.
    PendingLoad load(ctx);
    load.Keep(c.rc.results);
    load.Keep(c.res);
    load.Keep(c.windows);
    load.Keep(c.frag.fmo);
    load.Keep(c.frag.FMOPanelOpen);
    load.Keep(c.frag.FPPickAtoms);
    load.Keep(c.frag.FPPickEnabled);
    Molecule& mol = ctx.mol;
    FmoResultSet& r = c.res;
    GamessResults& g = c.gamess();
    // Output 1 of a difference is decided with Output 2.
    const bool decides = !r.OutputDiffMode;
    const auto take = [&] {
        if (!decides) return;
        load.Take();
    };
    const bool handedOver = g.OutLinesHandedOver && g.Marks.Count() == g.GamessOutLines.Count();
    g.OutLinesHandedOver = false;
    // 1
    CloseOpenCharts(c);
    FmoReadState s;
    try {
        // 2
        mol.PdbBuffer.Clear();
        r.FmoOutputHasGeometry = false;
        r.PairTableReadLast = false;
        r.PIEDA_HasE0 = r.PIEDA_HasEbs = r.PIEDA_HasErc = r.PIEDA_HasErcDi = false;
        r.PIEDA_HasFMO3 = r.PIEDA_HasAPC = r.PIEDA_HasFA = false;
        const std::string previous = mol.CaptionFileName;
        const std::string& name = mol.CurrentFileName;
        // 3
        if (ctx.menu.Verbose1.Checked && !name.empty()) c.log().Add("GAMESS Output: " + name);
        // 4
        if (!FileExists(name)) {
            // A cancelled dialog reads nothing; a file that is not there is refused.
            if (!name.empty()) {
                load.Refuse("Warning: File does not exist : GAMESS Output");
                FinishRoad(ctx);
                return;
            }
            take();
        } else {
            // 5, 6
            SetCaptionFromFileName(ctx, name);
            c.log().Add("---New GAMESS FMO Output ---");
            c.log().Add("Parsing ...");
            FmoLines f{g.GamessOutLines, {}};
            if (handedOver) {
                // The GAMESS loader has just read this output and marked it for its own readers,
                // and for this one when it knew its markers.
                if (g.HandOverMarks.Count() == g.GamessOutLines.Count())
                    f.bits = std::move(g.HandOverMarks);
                else
                    f.bits = FmoMarkers().ScanLines(g.GamessOutLines);
                g.HandOverMarks = LineMarks{};
            } else if (std::string why; !LoadFmoOutputLines(g, name, f.bits, true, &why)) {
                // A file that exists but cannot be read is no verdict on the model: it stays.
                std::vector<std::string> refusal{"Warning: File cannot be read : GAMESS Output"};
                if (!why.empty()) refusal.push_back("### " + why + " ###");
                load.Refuse(refusal);
                FinishRoad(ctx);
                return;
            }
            // 7
            s.Banner = f.First(kExecPcGamess) >= 0 || f.First(kExecGamess) >= 0 || f.First(kExecFirefly) >= 0;
            // A pair table cut by the end of the output refuses the whole output before anything
            // of it is taken: the model, its steps and the pair results stay together.
            if (s.Banner && IsGamessUSProgram(GamessProgramOf(g.GamessOutLines))) {
                if (const std::string cut = PairTableOfOutputShortfall(c, f); !cut.empty()) {
                    load.Refuse({cut, "##### The previous model and its pair results are kept."});
                    FinishRoad(ctx);
                    return;
                }
            }
            // 8, 9, 10, 11
            FindVersion(c, f, s);
            CheckConvergence(f, s);
            ReadGeometries(c, f, s);
            g.TakenOutput = mol.CurrentFileName;
            // 12
            if (s.Banner) {
                SearchPairTables(c, f, s);
                ProgramKind(c);
            }
            // 13
            bool pairs = false;
            if (s.Banner && g.IsGamessUSOutput && s.FirstRow >= 0) {
                pairs = ReadPairTables(c, f, s);
                if (pairs) ReadMonomerSolvation(c, f, s);
            } else {
                if (!s.Banner) {
                    c.log().Add("Warning: Loaded file is not a GAMESS Output!");
                } else if (!g.IsGamessUSOutput) {
                    c.log().Add("Warning: Loaded file is not a Gamess Output!");
                    c.log().Add("##### Use Gamess for FMO calculation. #####");
                } else {
                    c.log().Add("Warning : There is no PIEDA output!");
                }
                // No pair table: the caption names the file only when its geometry became the
                // model, so that it always names the file of the model on show.
                if (!s.ModelReplaced) CaptionPrevious(ctx, previous);
            }
            // The geometry and the tables are read: nothing of the output is refused any more.
            take();
            if (pairs) OpenPiedaWindows(c, s);
            // 14 to 17
            ReadPartitionAnalysis(c, f, s);
            LoadCorrespondingInput(c);
            OpenPartitionWindows(c, f, s);
            ReadAuxiliaryPolarization(c, f);
            EnableSaveAsPdb(c);
            ReadFluctuationAnalysis(c, f);
            if (s.Banner && g.IsGamessUSOutput) NoteUnfinishedFmoOutput(c, s);
        }
    } catch (const EConvertError& e) {
        // A value that is no number: before the verdict the output is refused, after it the
        // sections read so far stay with the model they were read for.
        if (!load.Decided()) load.Refuse("##### The output cannot be read: " + std::string(e.what()));
        ctx.prompts.Message(e.what());
        return;
    }
    // 18
    if (!s.Converged) ctx.prompts.Message("WARNING :  SCF is unconverged. Check the output file.");
    FinishRoad(ctx);
}

void LoadFMOoutputout1Click(FmoReaderContext& c) {
    ModelContext& ctx = c.model();
    // The file chosen becomes CurrentFileName only if the load takes it.
    PendingLoad load(ctx);
    FileDialogOptions o;
    o.Title = "Load new GAMESS FMO Output for PIEDA";
    o.InitialDir = ctx.settings.WinGamessBase;
    o.Filter = kOpenDialog1Filter;
    o.FilterIndex = kOpenFilterGamessOutput;
    const FileDialogResult answer = ctx.prompts.OpenFile(o);
    ctx.mol.CurrentFileName = answer.Accepted ? answer.FileName : std::string();
    LoadGamessOutput4FMO(c);
}

}  // namespace vexel
