#include "results/MopacNormalModes.h"

#include "model/Elements.h"
#include "model/OpenDialogFilter.h"
#include "model/PdbLoader.h"
#include "model/PendingLoad.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/MarkerScan.h"
#include "results/MopacOutputReader.h"
#include "results/OutputEnd.h"
#include "results/StructureRoad.h"

namespace vexel {

namespace {

// One row per layout, in the order of MopacLayout.
const MopacLayoutColumns kLayouts[] = {
    {"MOPAC2016", 89, {19, 29, 39, 49, 59, 69, 79}, 7, 8, 2, 13, 10, 10, 4, 13, 10, 10},
    {"MOPAC2009", 89, {19, 29, 39, 49, 59, 69, 79}, 7, 8, 2, 13, 10, 10, 4, 13, 10, 10},
    {"wide MOPAC2007", 89, {19, 29, 39, 49, 59, 69, 79}, 7, 8, 2, 13, 10, 10, 4, 13, 10, 10},
    {"narrow MOPAC2007", 72, {16, 24, 32, 40, 48, 56, 64}, 7, 8, 2, 12, 8, 7, 4, 11, 8, 8},
    {"MOPAC 6", 77, {17, 29, 41, 53, 65, 0, 0}, 5, 6, 1, 10, 12, 11, 3, 11, 12, 10},
    {"MOPAC93", 72, {16, 24, 32, 40, 48, 56, 64}, 7, 8, 2, 12, 8, 7, 4, 11, 8, 8},
    {"Fujitsu", 73, {17, 25, 33, 41, 49, 57, 65}, 7, 8, 2, 13, 8, 7, 4, 12, 8, 8},
};

inline char FoldLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

size_t FindIgnoringCase(std::string_view line, std::string_view marker) {
    if (marker.size() > line.size()) return std::string_view::npos;
    for (size_t i = 0; i + marker.size() <= line.size(); ++i) {
        size_t k = 0;
        while (k < marker.size() && FoldLetter(line[i + k]) == FoldLetter(marker[k])) ++k;
        if (k == marker.size()) return i;
    }
    return std::string_view::npos;
}

// The blank-separated words of line from the 0-based position `from` on.
std::vector<std::string_view> WordsFrom(std::string_view line, size_t from) {
    std::vector<std::string_view> words;
    size_t i = std::min(from, line.size());
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t e = i;
        while (e < line.size() && line[e] != ' ' && line[e] != '\t') ++e;
        if (e > i) words.push_back(line.substr(i, e - i));
        i = e;
    }
    return words;
}

// Field k of a layout's columns: start + k * step, width characters.
double ColumnField(const std::string& line, int start, int step, int width, int k) {
    const int a = start + k * step;
    return StrToFloat(Field(line, a, a + width - 1));
}

// A word of a label ("TRANSITION", "T-DIPOLE"): it begins with a letter. A value damaged by a
// letter ("0.8x39") is no label word.
bool IsLabelWord(std::string_view word) {
    const char c = word.empty() ? ' ' : word.front();
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsRootLine(const std::string& line) { return ContainsNoCase(line, "ROOT NO."); }

// The mode blocks end at the mass-weighted analysis, or, when that is the section itself, before
// the description of the vibrations, both within the section's job. An output that ends first
// was cut while it was written, after a complete block as likely as inside one.
bool ModeSectionRunsToTheEnd(const TStringList& lines, int analysis, const MopacJob& job,
                             const std::vector<std::string>& modeLines) {
    if (!modeLines.empty() && ContainsNoCase(modeLines.back(), "MASS-WEIGHTED COORDINATE ANALYSIS")) return false;
    for (int i = std::min(job.End, lines.Count()) - 1; i > analysis; --i)
        if (ContainsNoCase(lines[i], "DESCRIPTION OF VIBRATIONS")) return false;
    return true;
}

// "line N" of the output, for the Worksheet, from a 0-based index.
std::string LineOf(int index) { return "line " + IntToStr(index + 1); }

}  // namespace

const MopacLayoutColumns& ColumnsOf(MopacLayout layout) { return kLayouts[static_cast<int>(layout)]; }

MopacVersion RecogniseMopacVersion(const TStringList& lines, Log& log) {
    MopacVersion v;
    for (const std::string& l : lines) {
        if (ContainsNoCase(l, "MOPAC2012")) {
            v.Mopac2009 = true;
            log.Add("--- MOPAC2012");
        } else if (ContainsNoCase(l, "MOPAC2009")) {
            v.Mopac2009 = true;
            log.Add("--- MOPAC2009");
        } else if (ContainsNoCase(l, "MOPAC") && ContainsNoCase(l, "Ver.6")) {
            v.Mopac6 = true;
            log.Add("--- MOPAC Ver.6");
        } else if (ContainsNoCase(l, "MOPAC") && ContainsNoCase(l, "Fujitsu")) {
            log.Add("--- MOPAC Fujitsu");
        } else if (ContainsNoCase(l, "MOPAC2007")) {
            v.Mopac2007 = true;
            log.Add("--- MOPAC2007");
        } else if (ContainsNoCase(l, "MOPAC v2") || ContainsNoCase(l, "MOPAC2016")) {
            v.Mopac2016 = true;
            log.Add("--- MOPAC2016, v22 or later");
        } else {
            continue;
        }
        v.Found = true;
        break;
    }
    if (!v.Mopac6) MarkMopac2002Or93(lines, v.Mopac2002, v.Mopac93, log);
    return v;
}

bool ChooseMopacLayout(const MopacVersion& version, const std::vector<std::string>& modeLines, MopacLayout& layout) {
    if (version.Mopac2016) {
        layout = MopacLayout::Mopac2016;
    } else if (version.Mopac2009) {
        layout = MopacLayout::Mopac2009;
    } else if (version.Mopac2007) {
        // The first displacement row tells the column width.
        if (modeLines.size() < 5) return false;
        const size_t n = modeLines[4].size();
        const bool wide = n == 92 || n == 82 || n == 72 || n == 62 || n == 52 || n == 32 || n == 22;
        layout = wide ? MopacLayout::WideMopac2007 : MopacLayout::NarrowMopac2007;
    } else if (version.Mopac6) {
        layout = MopacLayout::Mopac6;
    } else if (version.Mopac93) {
        layout = MopacLayout::Mopac93;
    } else {
        layout = MopacLayout::Fujitsu;
    }
    return true;
}

MopacModeSection CollectMopacModeLines(const TStringList& lines, int analysis, int end) {
    MopacModeSection mode;
    end = std::min(end, lines.Count());
    int first = -1;
    for (int i = std::max(analysis, 0); i < end && first < 0; ++i)
        if (IsRootLine(lines[i])) first = i;
    if (first < 0) return mode;
    for (int i = first; i < end; ++i) {
        const std::string& l = lines[i];
        if (l.empty() || l[0] == '1') continue;
        mode.Lines.push_back(l);
        mode.FileLines.push_back(i);
        if (ContainsNoCase(l, "MASS-WEIGHTED COORDINATE ANALYSIS")) break;
    }
    return mode;
}

bool ReadMopacModeBlocks(const MopacModeSection& section, MopacLayout layout, int atoms, VibrationData& modes,
                         std::string& problem) {
    const std::vector<std::string>& modeLines = section.Lines;
    const MopacLayoutColumns& L = ColumnsOf(layout);
    const int count = static_cast<int>(modeLines.size());
    // Counting: full blocks by the full length, the partial block by its length.
    std::vector<int> roots;
    int B = 0, P = 0;
    for (int i = 0; i < count; ++i) {
        if (!IsRootLine(modeLines[i])) continue;
        roots.push_back(i);
        const int len = static_cast<int>(modeLines[i].size());
        if (len == L.FullRootLength) {
            ++B;
        } else {
            for (int j = 0; j < L.PartialLengths; ++j)
                if (len == L.PartialRootLength[j]) P = j + 1;
        }
    }
    const int C = L.C;
    const int N = B * C + P;
    // The full blocks are the first ROOT lines, as many as B; the partial block is the first
    // ROOT line after them.
    std::vector<int> fullRoots;
    for (size_t i = 0; i < roots.size() && static_cast<int>(fullRoots.size()) < B; ++i) fullRoots.push_back(roots[i]);
    int partial = -1;
    if (P > 0) {
        const int after = fullRoots.empty() ? -1 : fullRoots.back();
        for (int r : roots)
            if (r > after) {
                partial = r;
                break;
            }
    }
    // Every row of every block lies inside the section before a value is read.
    auto fits = [&](int r) {
        const int lastRow = atoms > 0 ? r + L.FirstDisplacementRow + 3 * atoms - 1 : 0;
        return r + L.FrequencyLine < count && lastRow < count;
    };
    auto runsPast = [&](int r) {
        problem = "the mode block whose ROOT line is " + LineOf(section.FileLines[static_cast<size_t>(r)]) +
                  " runs past the end of its section.";
        return false;
    };
    for (int r : fullRoots)
        if (!fits(r)) return runsPast(r);
    if (partial >= 0 && !fits(partial)) return runsPast(partial);
    // A block holds the three rows of each atom and no more: a row printed twice pushes the
    // block's last row below it, where the block has ended.
    auto holdsMoreRows = [&](int r, int columns) {
        const int below = r + L.FirstDisplacementRow + 3 * atoms;
        if (atoms <= 0 || below >= count || IsRootLine(modeLines[static_cast<size_t>(below)])) return false;
        const std::string& l = modeLines[static_cast<size_t>(below)];
        double value = 0;
        for (int k = 0; k < columns; ++k) {
            const int a = L.DisplacementStart + k * L.DisplacementStep;
            if (!TryStrToFloat(Field(l, a, a + L.DisplacementWidth - 1), value)) return false;
        }
        problem = "the mode block whose ROOT line is " + LineOf(section.FileLines[static_cast<size_t>(r)]) +
                  " holds more than the " + IntToStr(3 * atoms) + " rows of its " + IntToStr(atoms) + " atoms (" +
                  LineOf(section.FileLines[static_cast<size_t>(below)]) + ").";
        return true;
    };
    for (int r : fullRoots)
        if (holdsMoreRows(r, C)) return false;
    if (partial >= 0 && holdsMoreRows(partial, P)) return false;

    VibrationData v;
    v.VibFreq.assign(static_cast<size_t>(N), 0.0);
    v.VibIRInt.assign(static_cast<size_t>(N), 0.0);
    v.VibDispX.assign(static_cast<size_t>(N), std::vector<double>(static_cast<size_t>(std::max(atoms, 0)), 0.0));
    v.VibDispY = v.VibDispX;
    v.VibDispZ = v.VibDispX;
    int reading = 0;  // the mode line being read, named when a field holds no number
    auto readBlock = [&](int r, int firstMode, int columns) {
        reading = r + L.FrequencyLine;
        const std::string& freq = modeLines[static_cast<size_t>(reading)];
        for (int k = 0; k < columns; ++k)
            v.VibFreq[static_cast<size_t>(firstMode + k)] =
                ColumnField(freq, L.FrequencyStart, L.FrequencyStep, L.FrequencyWidth, k);
        const int f = r + L.FirstDisplacementRow;
        for (int a = 0; a < atoms; ++a) {
            const size_t ai = static_cast<size_t>(a);
            reading = f + 3 * a;
            const std::string& x = modeLines[static_cast<size_t>(f + 3 * a)];
            const std::string& y = modeLines[static_cast<size_t>(f + 3 * a + 1)];
            const std::string& z = modeLines[static_cast<size_t>(f + 3 * a + 2)];
            for (int k = 0; k < columns; ++k) {
                const size_t m = static_cast<size_t>(firstMode + k);
                reading = f + 3 * a;
                v.VibDispX[m][ai] = ColumnField(x, L.DisplacementStart, L.DisplacementStep, L.DisplacementWidth, k);
                reading = f + 3 * a + 1;
                v.VibDispY[m][ai] = ColumnField(y, L.DisplacementStart, L.DisplacementStep, L.DisplacementWidth, k);
                reading = f + 3 * a + 2;
                v.VibDispZ[m][ai] = ColumnField(z, L.DisplacementStart, L.DisplacementStep, L.DisplacementWidth, k);
            }
        }
    };
    try {
        for (size_t b = 0; b < fullRoots.size(); ++b) readBlock(fullRoots[b], static_cast<int>(b) * C, C);
        if (partial >= 0) readBlock(partial, B * C, P);
    } catch (const EConvertError& e) {
        problem = LineOf(section.FileLines[static_cast<size_t>(reading)]) + " of the mode section: " + e.what();
        return false;
    }
    v.VibExcludesRotTrans = modes.VibExcludesRotTrans;
    v.VibViewerOpen = modes.VibViewerOpen;
    modes = std::move(v);
    return true;
}

bool ReadMopacDescriptions(const TStringList& lines, const MopacJob& job, std::vector<double>& ir, int& description,
                           std::vector<int>& undescribed, std::string& problem, Log& log) {
    undescribed.clear();
    const int end = std::min(job.End, lines.Count());
    int d = -1;
    for (int i = end - 1; i >= std::max(job.Begin, 0) && d < 0; --i)
        if (ContainsNoCase(lines[i], "DESCRIPTION OF VIBRATIONS")) d = i;
    description = d;
    if (d < 0) return true;
    std::vector<double> values = ir;
    const int n = static_cast<int>(values.size());
    std::vector<bool> described(static_cast<size_t>(n), false);
    for (int i = d + 1; i < end; ++i) {
        const std::string& l = lines[i];
        const size_t p = FindIgnoringCase(l, "VIBRATION");
        if (p == std::string_view::npos) continue;
        // The number is the word right after "VIBRATION", however wide the generation prints it.
        const std::vector<std::string_view> words = WordsFrom(l, p + 9);
        int32_t number = 0;
        if (words.empty() || !TryStrToInt(words[0], number)) {
            log.Add("### Line " + IntToStr(i + 1) + " names no vibration number; it is passed over.");
            continue;
        }
        if (number < 1 || number > n) {
            log.Add("### Vibration " + IntToStr(number) + " lies outside the modes 1 to " + IntToStr(n) +
                    "; it is passed over.");
            continue;
        }
        if (i + 2 >= end) {
            problem = "the description of vibration " + IntToStr(number) + " of " + LineOf(i) + " runs past the end of " +
                      (end < lines.Count() ? "its job." : "the output.");
            return false;
        }
        // The value is the first word after the label (the leading words that begin with a
        // letter) of the line two below; the generations differ in the label and in the width of
        // the columns.
        const std::vector<std::string_view> valueWords = WordsFrom(lines[i + 2], 0);
        size_t k = 0;
        while (k < valueWords.size() && IsLabelWord(valueWords[k])) ++k;
        double value = 0;
        if (k < valueWords.size() && TryStrToFloat(valueWords[k], value)) {
            values[static_cast<size_t>(number - 1)] = value;
            described[static_cast<size_t>(number - 1)] = true;
        } else {
            problem = "the description of vibration " + IntToStr(number) + " holds no value in " + LineOf(i + 2) +
                      ": \"" + lines[i + 2] + "\"";
            return false;
        }
    }
    ir = std::move(values);
    for (int m = 0; m < n; ++m)
        if (!described[static_cast<size_t>(m)]) undescribed.push_back(m + 1);
    return true;
}

std::string NumberList(const std::vector<int>& numbers) {
    std::vector<std::string> parts;
    for (size_t i = 0; i < numbers.size();) {
        size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
        if (j - i >= 2) {
            parts.push_back(IntToStr(numbers[i]) + " to " + IntToStr(numbers[j]));
        } else {
            for (size_t k = i; k <= j; ++k) parts.push_back(IntToStr(numbers[k]));
        }
        i = j + 1;
    }
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

std::string DescribedModes(const std::vector<int>& undescribed, int modes) {
    if (undescribed.empty()) return std::string();
    const bool one = undescribed.size() == 1;
    return ", which describes " + IntToStr(modes - static_cast<int>(undescribed.size())) + " of the " +
           IntToStr(modes) + " modes; the rest (mode" + (one ? " " : "s ") + NumberList(undescribed) + ") " +
           (one ? "has" : "have") + " no intensity";
}

namespace {

// The atoms of the geometry block below `header`: from its fourth line on, up to the first
// empty line. False (with the reason) for a block without its end or a field that is no number.
bool ReadMopacGeometry(const TStringList& lines, int header, const MopacVersion& version, TStringList& optGeo,
                       std::vector<RoadAtom>& atoms, std::string& problem) {
    optGeo.Clear();
    const int first = header + 4;
    int i = first;
    for (; i < lines.Count() && !lines[i].empty(); ++i) optGeo.Add(lines[i]);
    if (i >= lines.Count()) {
        problem = "the geometry block of " + LineOf(header) + " runs to the end of the output.";
        return false;
    }
    atoms.clear();
    int at = first;
    try {
        for (; at < i; ++at) {
            const std::string& l = lines[at];
            RoadAtom a;
            a.Label = version.Mopac6 ? AtomicNumberToAtomName(StrToInt(Field(l, 14, 17))) : Field(l, 14, 18);
            if (version.Mopac2002) {
                a.X = StrToFloat(Field(l, 22, 32));
                a.Y = StrToFloat(Field(l, 34, 44));
                a.Z = StrToFloat(Field(l, 46, 56));
            } else {
                a.X = StrToFloat(Field(l, 22, 30));
                a.Y = StrToFloat(Field(l, 32, 40));
                a.Z = StrToFloat(Field(l, 42, 50));
            }
            atoms.push_back(std::move(a));
        }
    } catch (const EConvertError& e) {
        problem = LineOf(at) + " of the geometry block: " + e.what();
        return false;
    }
    return RoadAtomsFit(atoms, problem);
}

}  // namespace

void LoadMopacNormalModes(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    Molecule& mol = ctx.mol;
    Log& log = ctx.log;
    TStringList& lines = rc.results.mopac.MopacOutLines;
    const std::string previousName = mol.CaptionFileName;
    // The output decides before anything shows: until its geometry and mode sections are read
    // whole, the Worksheet holds the road's lines and the caption waits, and a refusal leaves the
    // model, the result sets and the current file name as they were.
    PendingLoad load(ctx);
    load.Keep(rc.results);
    // 1
    FileDialogOptions options;
    options.FileName = "";
    options.Title = "Load new MOPAC Output for Normal Mode Vibration";
    options.InitialDir = ctx.settings.MOPACBase;
    options.Filter = kOpenDialog1Filter;
    options.FilterIndex = kOpenFilterMopacOutput;
    const FileDialogResult chosen = ctx.prompts.OpenFile(options);
    mol.CurrentFileName = chosen.Accepted ? chosen.FileName : std::string();
    const std::string name = mol.CurrentFileName;
    if (ctx.menu.Verbose1.Checked && !name.empty()) log.Add("MOPAC Output: " + name);

    // The failure ending: the vibration data of the previous load stays, the viewer is not offered.
    auto noFrequencies = [&] { EndWithoutFrequencies(ctx, name, previousName); };
    // A refused output leaves everything as it was: the model, its caption, the modes and the
    // viewer item.
    auto refuse = [&](const std::string& why) {
        load.Refuse({why, "##### The previous model and its normal modes are kept."});
        FinishRoad(ctx);
    };
    // 2
    if (!FileExists(name)) {
        if (!name.empty()) {
            log.Add("Warning: File does not exist : MOPAC Output for Normal Mode Vibration");
            CaptionBackTo(ctx, previousName);
        }
        noFrequencies();
        return;
    }
    SetCaptionFromFileName(ctx, name);
    log.Add("---------New MOPAC Output for Normal Mode Vibration --------");
    lines.Clear();
    if (!lines.TryLoadFromFile(name)) {
        lines.Clear();
        noFrequencies();
        return;
    }
    // 3
    const MopacVersion version = RecogniseMopacVersion(lines, log);
    if (!version.Found) {
        log.Add("Warning: No harmonic frequency");
        noFrequencies();
        return;
    }
    // In jobs appended one after another, an earlier job's end line says nothing of a last job
    // that was still running: neither its sections nor an earlier job's are taken.
    const int lastJob = MopacLastJobStart(lines);
    int doneLine = -1;
    for (int i = lines.Count() - 1; i >= 0 && doneLine < 0; --i)
        if (ContainsNoCase(lines[i], "== MOPAC DONE ==")) doneLine = i;
    if (doneLine >= 0 && doneLine < lastJob) {
        refuse("##### The normal modes cannot be read: the output ends inside its last job (line " +
               IntToStr(lastJob + 1) + "), before its \"== MOPAC DONE ==\" line.");
        return;
    }
    // 4: the geometry is read whole before the model changes.
    int header = -1;
    for (int i = lines.Count() - 1; i >= 0 && header < 0; --i)
        if (ContainsNoCase(lines[i], "ORIENTATION OF MOLECULE IN FORCE CALCULATION")) header = i;
    log.Add("parsing MOPAC output ...");
    if (header < 0) {
        log.Add("##### The output holds no geometry of a force calculation.");
        noFrequencies();
        return;
    }
    std::vector<RoadAtom> atoms;
    std::string problem;
    TStringList& optGeo = rc.gamess().OptGeo;
    if (!ReadMopacGeometry(lines, header, version, optGeo, atoms, problem)) {
        refuse("##### The geometry of the output cannot be read: " + problem);
        return;
    }
    // 7: in the job of that geometry (an output may hold several jobs, each of its molecule).
    const MopacJob job = MopacJobOf(lines, header);
    int analysis = -1;
    for (int i = job.Begin; i < job.End && analysis < 0; ++i)
        if (ContainsNoCase(lines[i], "NORMAL COORDINATE ANALYSIS") ||
            ContainsNoCase(lines[i], "MASS-WEIGHTED COORDINATE ANALYSIS"))
            analysis = i;
    // 8 to 14, into a copy and before the model changes: a section that cannot be read whole
    // refuses the output, and the model, its caption, the modes and the viewer item stay.
    VibrationData modes;
    modes.VibViewerOpen = rc.results.vib.VibViewerOpen;
    int description = -1;
    std::vector<int> undescribed;
    const MopacModeSection section =
        analysis > 0 ? CollectMopacModeLines(lines, analysis, job.End) : MopacModeSection{};
    MopacLayout layout = MopacLayout::Fujitsu;
    if (analysis > 0) {
        if (section.Lines.empty()) {
            problem = "no \"ROOT NO.\" line follows the analysis heading of " + LineOf(analysis) + ".";
        } else if (!ChooseMopacLayout(version, section.Lines, layout)) {
            problem = "the mode section of " + LineOf(analysis) + " has fewer than five lines.";
        } else if (ReadMopacModeBlocks(section, layout, static_cast<int>(atoms.size()), modes, problem)) {
            problem.clear();
            if (ModeSectionRunsToTheEnd(lines, analysis, job, section.Lines))
                problem = std::string(job.End < lines.Count() ? "The job of line " + IntToStr(job.Begin + 1) + " ends"
                                                              : "The output ends") +
                          " inside the normal coordinate analysis of " + LineOf(analysis) + " after " +
                          IntToStr(static_cast<int64_t>(modes.VibFreq.size())) +
                          " modes in complete blocks; the section that follows it is missing.";
            else
                ReadMopacDescriptions(lines, job, modes.VibIRInt, description, undescribed, problem, log);
        }
    }
    if (!problem.empty()) {
        refuse("##### The normal modes cannot be read: " + problem);
        return;
    }
    load.Take();
    log.Add("applying optimized geometry ...");
    mol.InputX.resize(atoms.size());
    mol.InputY.resize(atoms.size());
    mol.InputZ.resize(atoms.size());
    for (size_t i = 0; i < atoms.size(); ++i) {
        mol.InputX[i] = atoms[i].X;
        mol.InputY[i] = atoms[i].Y;
        mol.InputZ[i] = atoms[i].Z;
    }
    // 5, 6
    mol.PdbBuffer.Clear();
    AppendRoadStructure(atoms, ctx.settings, mol.PdbBuffer);
    if (BuildRoadModel(ctx)) {
        ctx.session.HasGamessPreciseCoords = false;
        mol.HasInputCoords = true;
    }
    if (analysis <= 0) {
        noFrequencies();
        return;
    }
    VibrationData& vib = rc.results.vib;
    vib = std::move(modes);
    // A job without its end line may have been cut before the descriptions, or inside them,
    // which leaves the intensities of the modes not described 0: the Worksheet says which were
    // used. A later job's end line says nothing of the job shown.
    NoteUnfinishedOutput(MopacJobEnd(lines, job),
                         description >= 0
                             ? "the IR intensities are those of the description of vibrations of " + LineOf(description) +
                                   DescribedModes(undescribed, static_cast<int>(vib.VibIRInt.size()))
                             : std::string("it holds no description of vibrations, so every IR intensity is 0"),
                         log);
    // 15
    log.Add("Extraction of Normal Mode Vibrations : Done");
    vib.VibExcludesRotTrans = true;
    ctx.menu.NormalModeViewer1.Enabled = true;
    ctx.menu.MOProperties.Enabled = false;
    FinishRoad(ctx);
}

}  // namespace vexel
