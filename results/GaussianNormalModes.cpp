#include "results/GaussianNormalModes.h"

#include <algorithm>

#include "model/OpenDialogFilter.h"
#include "model/PdbLoader.h"
#include "model/PendingLoad.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/GaussianOutputReader.h"
#include "results/MarkerScan.h"
#include "results/OutputEnd.h"
#include "results/StructureRoad.h"

namespace vexel {

namespace {

constexpr std::string_view kFrequencies = "Frequencies --";

inline char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// The 0-based position of marker in line from `from` on, letter case ignored; npos when absent.
size_t FindNoCaseFrom(std::string_view line, std::string_view marker, size_t from = 0) {
    if (marker.empty() || marker.size() > line.size()) return std::string_view::npos;
    for (size_t i = from; i + marker.size() <= line.size(); ++i) {
        size_t k = 0;
        while (k < marker.size() && FoldAscii(line[i + k]) == FoldAscii(marker[k])) ++k;
        if (k == marker.size()) return i;
    }
    return std::string_view::npos;
}

// A block line of the standard table. "Frequencies ---" heads a block of the high-precision
// table that freq=hpmodes prints before it, with other columns and five modes a block.
bool IsStandardFrequencyLine(std::string_view line) {
    for (size_t p = FindNoCaseFrom(line, kFrequencies); p != std::string_view::npos;
         p = FindNoCaseFrom(line, kFrequencies, p + 1)) {
        const size_t after = p + kFrequencies.size();
        if (after >= line.size() || line[after] != '-') return true;
    }
    return false;
}

// The k-th blank-separated word after the line's first "--" (after column 16 when it has
// none). Gaussian 09 prints the values one place wider than the columns of earlier
// generations, so the words, not the columns, are the numbers.
std::string_view ValueWord(std::string_view line, int k) {
    const size_t dashes = line.find("--");
    size_t i = dashes == std::string_view::npos ? std::min<size_t>(16, line.size()) : dashes + 2;
    for (int w = 0;; ++w) {
        while (i < line.size() && line[i] == ' ') ++i;
        if (i >= line.size()) return {};
        size_t e = i;
        while (e < line.size() && line[e] != ' ') ++e;
        if (w == k) return line.substr(i, e - i);
        i = e;
    }
}

double ValueOf(std::string_view line, int k, const char* what) {
    const std::string_view word = ValueWord(line, k);
    double v = 0;
    if (word.empty() || !TryStrToFloat(word, v))
        throw EConvertError(std::string("the ") + what + " of column " + IntToStr(k + 1) + " is no number: \"" +
                            std::string(line) + "\"");
    return v;
}

// Modes in the last block, told by the length of its "Frequencies --" line.
int LastBlockModes(size_t length) {
    switch (length) {
        case 26: case 27: return 1;
        case 49: case 50: return 2;
        case 72: case 73: return 3;
        default: return 0;
    }
}

}  // namespace

bool ReadGaussianModeTable(const TStringList& lines, int section, bool gaussian09Plus, int atoms,
                           VibrationData& modes, std::string& problem, Log& log) {
    const int count = lines.Count();
    // Blocks: from the first standard "Frequencies --" line to the first empty line.
    int first = -1;
    for (int i = std::max(section, 0); i < count && first < 0; ++i)
        if (IsStandardFrequencyLine(lines[i])) first = i;
    if (first < 0) {
        problem = "the frequency section has no \"Frequencies --\" line.";
        return false;
    }
    std::vector<int> blocks;
    int end = first;
    for (; end < count && !lines[end].empty(); ++end)
        if (IsStandardFrequencyLine(lines[end])) blocks.push_back(end);
    const int lastModes = LastBlockModes(lines[blocks.back()].size());
    const int n = 3 * (static_cast<int>(blocks.size()) - 1) + lastModes;

    // Line offsets from the first block, the same for every block.
    int raman = -1, vcd = -1, ir = -1, atom = 0;
    const char* header = gaussian09Plus ? "Atom  AN" : "Atom AN";
    for (int p = 1; p <= 15 && first + p < count; ++p) {
        const std::string& l = lines[first + p];
        if (raman < 0 && ContainsNoCase(l, "Raman")) raman = p;
        if (vcd < 0 && ContainsNoCase(l, "Rot. str.")) vcd = p;
        if (ir < 0 && ContainsNoCase(l, "IR Inten")) ir = p;
        if (atom == 0 && ContainsNoCase(l, header)) atom = p + 1;
    }
    if (ir < 0) ir = 3;
    // The table ends with an empty line; a log that ends first is still being written (or was
    // cut by a copy), and its last complete block is not the last block of the table.
    const auto endsInside = [&](int64_t modesRead) {
        problem = "The output ends inside the frequency table of line " + IntToStr(first + 1) + " after " +
                  IntToStr(modesRead) + " modes; the empty line that closes the table is missing.";
        return false;
    };
    if (atom == 0) {
        log.Add("WARNING: Failed to read Vibrational Vectors");
        if (atoms > 0) {
            // A log that ends within the lines the header is looked for in was cut inside its
            // first block, not written in another layout: none of its modes is whole.
            if (end == count && first + 15 >= count) return endsInside(0);
            problem = "no displacement header (\"" + std::string(header) + "\") follows the first frequency line.";
            return false;
        }
    }

    // Every row of every block lies inside the log before a value is read.
    const int lastOffset = std::max({ir, raman, vcd, atoms > 0 ? atom + atoms - 1 : 0});
    if (end == count) {
        const auto whole = std::count_if(blocks.begin(), blocks.end(), [&](int f) { return f + lastOffset < count; });
        return endsInside(whole == 0 ? 0 : 3 * (whole - 1) + (static_cast<size_t>(whole) == blocks.size() ? lastModes : 3));
    }
    for (int f : blocks)
        if (f + lastOffset >= count) {
            problem = "the block of line " + IntToStr(f + 1) + " runs past the end of the log.";
            return false;
        }

    VibrationData v;
    v.VibFreq.assign(static_cast<size_t>(n), 0.0);
    v.VibIRInt.assign(static_cast<size_t>(n), 0.0);
    if (raman > 0) v.VibRamanAct.assign(static_cast<size_t>(n), 0.0);
    if (vcd > 0) v.VibVCDRot.assign(static_cast<size_t>(n), 0.0);
    v.VibDispX.assign(static_cast<size_t>(n), std::vector<double>(static_cast<size_t>(std::max(atoms, 0)), 0.0));
    v.VibDispY = v.VibDispX;
    v.VibDispZ = v.VibDispX;
    const int sx = gaussian09Plus ? 14 : 12;
    int at = -1;  // the displacement row being read; the value lines name themselves
    try {
        for (size_t b = 0; b < blocks.size(); ++b) {
            const int f = blocks[b];
            const int columns = b + 1 == blocks.size() ? lastModes : 3;
            for (int k = 0; k < columns; ++k) {
                const size_t m = 3 * b + static_cast<size_t>(k);
                at = -1;
                v.VibFreq[m] = ValueOf(lines[f], k, "frequency");
                v.VibIRInt[m] = ValueOf(lines[f + ir], k, "IR intensity");
                if (raman > 0) v.VibRamanAct[m] = ValueOf(lines[f + raman], k, "Raman activity");
                if (vcd > 0) v.VibVCDRot[m] = ValueOf(lines[f + vcd], k, "rotational strength");
                const int c = sx + 23 * k;
                for (int a = 0; a < atoms; ++a) {
                    at = f + atom + a;
                    const std::string& row = lines[at];
                    const size_t i = static_cast<size_t>(a);
                    v.VibDispX[m][i] = StrToFloat(Field(row, c, c + 5));
                    v.VibDispY[m][i] = StrToFloat(Field(row, c + 7, c + 12));
                    v.VibDispZ[m][i] = StrToFloat(Field(row, c + 14, c + 19));
                }
            }
        }
    } catch (const EConvertError& e) {
        problem = at >= 0 ? "line " + IntToStr(at + 1) + " of the normal modes: " + e.what() : std::string(e.what());
        return false;
    }
    v.VibExcludesRotTrans = modes.VibExcludesRotTrans;
    v.VibViewerOpen = modes.VibViewerOpen;
    modes = std::move(v);
    return true;
}

void ReportGaussianImaginaryFrequencies(const TStringList& lines, Log& log) {
    constexpr std::string_view marker = "imaginary frequencies (";
    for (int i = lines.Count() - 1; i >= 0; --i) {
        const std::string& l = lines[i];
        const size_t p = FindNoCaseFrom(l, marker);
        if (p == std::string_view::npos) continue;
        const std::string before = Trim(std::string_view(l).substr(0, p));
        const size_t blank = before.find_last_of(' ');
        const std::string count = blank == std::string::npos ? before : before.substr(blank + 1);
        if (count == "1")
            log.Add(" ******    1 imaginary frequency (negative Sign) ******");
        else
            log.Add(l);
        return;
    }
}

namespace {

// The atoms of the geometry table whose heading is line `header`, read up to its closing line;
// false (with the reason) when the end of the output comes first, whatever measures the table or
// not (a log still being written), or a row does not convert or does not fit the structure text.
bool ReadGeometryTable(const TStringList& lines, const GaussianMarks& marks, int header, bool gaussian90or94,
                       TStringList& optGeo, std::vector<RoadAtom>& atoms, std::string& problem) {
    optGeo.Clear();
    atoms.clear();
    try {
        bool closed = false, toEnd = false;
        const std::vector<int> rows = MeasuredGeometryTableRows(lines, marks, header, closed, toEnd);
        if (toEnd) {
            const int whole = WholeTableRows(lines, rows);
            problem = "The output ends inside the geometry table of line " + IntToStr(header + 1) + " after " +
                      IntToStr(whole) + (whole == 1 ? " row." : " rows.");
            return false;
        }
        for (int r : rows) optGeo.Add(lines[r]);
        atoms.reserve(rows.size());
        for (int r : rows) atoms.push_back(GaussianTableAtom(lines[r], gaussian90or94));
    } catch (const EConvertError& e) {
        problem = e.what();
        return false;
    }
    return RoadAtomsFit(atoms, problem);
}

}  // namespace

std::string ModeAtomsShortfall(const TStringList& lines, const GaussianMarks& marks, int header, int atoms,
                               int section) {
    const int modeAtoms = section >= 0 ? ExpectedTableAtoms(lines, marks, section) : -1;
    if (modeAtoms <= 0 || atoms == modeAtoms) return std::string();
    return "the geometry table of line " + IntToStr(header + 1) + " holds " + IntToStr(atoms) +
           " atoms, but the normal modes of line " + IntToStr(section + 1) + " are of " + IntToStr(modeAtoms) +
           " atoms.";
}

namespace {

void ReadModesOfLog(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    Molecule& mol = ctx.mol;
    SessionState& s = ctx.session;
    Log& log = ctx.log;
    GaussianResults& gx = rc.results.gaussian;
    VibrationData& vib = rc.results.vib;
    const TStringList& lines = gx.GaussianOutLines;
    // Nothing of the log shows until its geometry and modes have decided the load: a refusal
    // leaves the model, the modes, the current file and the open viewer as they were.
    PendingLoad load(ctx);
    load.Keep(rc.results);
    // The viewer of the previous modes closes once a load is taken; a refused one leaves it open.
    bool taken = false;
    auto take = [&] {
        if (taken) return;
        taken = true;
        load.Take();
        if (vib.VibViewerOpen && rc.results.hooks.CloseForm21) rc.results.hooks.CloseForm21();
    };
    // 1
    gx.IsGaussian09Plus = false;
    gx.IsGaussian90or94 = false;
    gx.ModelBuilt = false;
    const std::string previousName = mol.CaptionFileName;
    // 2
    FileDialogOptions options;
    options.FileName = "";
    options.Title = "Load new Gaussian Output for Normal Mode Vibration";
    options.InitialDir =
        DirectoryExists(ctx.settings.CurrDirGaussian) ? ctx.settings.CurrDirGaussian : ctx.settings.GaussianBase;
    options.Filter = kOpenDialog1Filter;
    options.FilterIndex = kOpenFilterGaussianOutput;
    const FileDialogResult chosen = ctx.prompts.OpenFile(options);
    mol.CurrentFileName = chosen.Accepted ? chosen.FileName : std::string();
    const std::string name = mol.CurrentFileName;
    // 3
    if (ctx.menu.Verbose1.Checked && !name.empty()) log.Add("Gaussian Output: " + name);

    // A log without (readable) modes: the vibration data of the previous load stays, but the
    // viewer cannot be opened on it.
    auto noFrequencies = [&] {
        take();
        vib.VibExcludesRotTrans = false;
        EndWithoutFrequencies(ctx, name, previousName);
    };
    // 4
    if (!FileExists(name)) {
        if (!name.empty()) {
            log.Add("Warning: File does not exist : Gaussian Output for Normal Mode Vibration");
            CaptionBackTo(ctx, previousName);
        }
        noFrequencies();
        return;
    }
    gx.CurrDirGaussian = ExtractFilePath(name);
    SetCaptionFromFileName(ctx, name);
    log.Add("---------New Gaussian Output for Normal Mode Vibration --------");
    gx.GaussianOutLines.Clear();
    if (!gx.GaussianOutLines.TryLoadFromFile(name)) {
        gx.GaussianOutLines.Clear();
        log.Add("Warning: File cannot be read : Gaussian Output for Normal Mode Vibration");
        noFrequencies();
        return;
    }
    // 5: the first line that names a generation decides.
    bool version = false;
    for (const std::string& l : lines) {
        if (ContainsNoCase(l, "Gaussian 03:") || ContainsNoCase(l, "Gaussian 98:")) {
            version = true;
        } else if (ContainsNoCase(l, "Gaussian 09:") || ContainsNoCase(l, "Gaussian 16:")) {
            version = true;
            gx.IsGaussian09Plus = true;
        } else if (ContainsNoCase(l, "Gaussian 94:") || ContainsNoCase(l, "Gaussian 90:")) {
            version = true;
            gx.IsGaussian90or94 = true;
            log.Add("### Gaussian 90 and 94 are not fully supported. ###");
        }
        if (version) break;
    }
    // 6
    int orientation = -1;
    if (version) {
        for (int i = lines.Count() - 1; i >= 0 && orientation < 0; --i)
            if (ContainsNoCase(lines[i], "Standard orientation:") || ContainsNoCase(lines[i], "Z-Matrix orientation:"))
                orientation = i;
        if (orientation < 0) {
            log.Add("There is no Standard Orientation Coordinates.");
            log.Add("Probably, the calculation was performed with NoSymm.");
            log.Add("Thus I try to read Input Orientation Coordinates.");
            for (int i = lines.Count() - 1; i >= 0 && orientation < 0; --i)
                if (ContainsNoCase(lines[i], "Input orientation:")) orientation = i;
        }
    }
    // 7, 8: the geometry is read whole before the model changes.
    log.Add("parsing Gaussian output ...");
    if (orientation < 0) {
        if (!version) log.Add("Warning: No harmonic frequency");
        noFrequencies();
        return;
    }
    std::vector<RoadAtom> atoms;
    std::string problem;
    TStringList& optGeo = rc.gamess().OptGeo;
    const GaussianMarks marks = MarkGaussianOutput(lines);
    const bool geometryRead = ReadGeometryTable(lines, marks, orientation, gx.IsGaussian90or94, optGeo, atoms, problem);
    log.Add("applying optimized geometry ...");
    log.Add("OptGeo.Count : " + IntToStr(optGeo.Count()));
    // A log whose geometry or mode table cannot be read whole is refused: the model, its caption
    // and steps, the modes and the viewer item stay those of the previous load.
    auto refuse = [&](const char* what) {
        load.Refuse({std::string("##### ") + what + problem, "##### The previous model and its normal modes are kept."});
        FinishRoad(ctx);
    };
    if (!geometryRead) {
        refuse("The geometry of the output cannot be read: ");
        return;
    }
    // 11
    int section = -1;
    for (int i = 0; i < lines.Count() && section < 0; ++i)
        if (ContainsNoCase(lines[i], "Harmonic frequencies")) section = i;
    // The modes are those of the atoms of their own job: the last geometry of a Link1 output
    // may be a later job's, one the output ends inside, or another molecule's.
    problem = ModeAtomsShortfall(lines, marks, orientation, static_cast<int>(atoms.size()), section);
    if (!problem.empty()) {
        refuse("The geometry of the output cannot be read: ");
        return;
    }
    // 12 to 15, before the model changes: a table that cannot be read leaves it as it was.
    VibrationData modes;
    modes.VibViewerOpen = vib.VibViewerOpen;
    if (section >= 0 &&
        !ReadGaussianModeTable(lines, section, gx.IsGaussian09Plus, static_cast<int>(atoms.size()), modes, problem,
                               log)) {
        refuse("The normal modes cannot be read: ");
        return;
    }
    take();
    modes.VibViewerOpen = vib.VibViewerOpen;
    s.GaussPreciseX.resize(atoms.size());
    s.GaussPreciseY.resize(atoms.size());
    s.GaussPreciseZ.resize(atoms.size());
    for (size_t i = 0; i < atoms.size(); ++i) {
        s.GaussPreciseX[i] = atoms[i].X;
        s.GaussPreciseY[i] = atoms[i].Y;
        s.GaussPreciseZ[i] = atoms[i].Z;
    }
    mol.InputX = s.GaussPreciseX;
    mol.InputY = s.GaussPreciseY;
    mol.InputZ = s.GaussPreciseZ;
    // 9, 10
    mol.PdbBuffer.Clear();
    AppendRoadStructure(atoms, ctx.settings, mol.PdbBuffer);
    // The road empties the Gaussian copies; here they hold the geometry just built.
    std::vector<double> keepX = s.GaussPreciseX, keepY = s.GaussPreciseY, keepZ = s.GaussPreciseZ;
    if (BuildRoadModel(ctx)) {
        s.GaussPreciseX = std::move(keepX);
        s.GaussPreciseY = std::move(keepY);
        s.GaussPreciseZ = std::move(keepZ);
        s.HasGamessPreciseCoords = true;
        mol.HasInputCoords = true;
        s.DipoleReady = false;
        gx.Dipole = DipoleMoment{};
        gx.ModelBuilt = true;
    }
    NoteUnfinishedOutput(GaussianOutputEnd(marks),
                         "the model is the geometry of line " + IntToStr(orientation + 1) +
                             (section >= 0 ? ", with the normal modes of line " + IntToStr(section + 1)
                                           : std::string(", with no normal modes")),
                         log);
    if (section < 0) {
        noFrequencies();
        return;
    }
    vib = std::move(modes);
    // 16
    ReportGaussianImaginaryFrequencies(lines, log);
    log.Add("Extraction of Normal Mode Vibrations : Done");
    vib.VibExcludesRotTrans = true;
    ctx.menu.NormalModeViewer1.Enabled = true;
    ctx.menu.MOProperties.Enabled = false;
    // 17
    FinishRoad(ctx);
}

}  // namespace

void LoadGaussianNormalModes(ResultsContext& rc) {
    ReadModesOfLog(rc);
    // The dialog has been shown: whatever became of its file, the next dialog starts from the
    // folder it left.
    rc.model.session.DialogDirChanged = true;
}

}  // namespace vexel
