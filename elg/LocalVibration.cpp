/*
 * Reads the normal-mode blocks of a chosen output and hands them to the normal-mode viewer. A
 * click on Browse loads the output as the model first, because the atom count and the text lines
 * that ReadLocalModes needs come from that load. ReadLocalModes locates the blocks in one pass,
 * then fills a separate VibrationData that replaces the shared one after the last check has
 * passed. When the read fails, the click handler empties the shared modes, so that vectors of the
 * former model are not shown with the new atoms.
 */
#include "elg/LocalVibration.h"

#include <algorithm>

#include "elg/ElgOutputDialog.h"
#include "model/PendingLoad.h"
#include "platform/Exceptions.h"
#include "platform/Text.h"
#include "results/FixedFloat.h"
#include "results/GamessOutputLoader.h"
#include "results/MarkerScan.h"

namespace vexel {

namespace {

// Each value is the bit tested for the text at the same place in Markers(), so the two lists must
// keep the same order.
enum Marker : uint64_t { Frequency = 1, Symmetry = 2 };

const MarkerSet& Markers() {
    static const MarkerSet set({"FREQUENCY:", "SYMMETRY:"});
    return set;
}

double Number(std::string_view text) {
    double v = 0;
    if (!FieldToFloat(text, v)) throw EConvertError("'" + Trim(text) + "' is not a valid floating point value");
    return v;
}

// The numbers after "FREQUENCY:", blank-separated; a lone "I" marks the number before it
// imaginary and is no mode of its own.
std::vector<double> Frequencies(std::string_view line) {
    const std::string upper = UpperCase(line);
    size_t p = upper.find("FREQUENCY:");
    p = p == std::string::npos ? line.size() : p + 10;
    std::vector<double> values;
    while (p < line.size()) {
        while (p < line.size() && static_cast<unsigned char>(line[p]) <= ' ') ++p;
        size_t e = p;
        while (e < line.size() && static_cast<unsigned char>(line[e]) > ' ') ++e;
        const std::string_view token = line.substr(p, e - p);
        if (!token.empty() && !(token.size() == 1 && (token[0] == 'I' || token[0] == 'i') && !values.empty()))
            values.push_back(Number(token));
        p = e;
    }
    return values;
}

// The atom line carries its component's mark before column 21.
bool Marked(std::string_view line, char mark) {
    // Cutting at twenty characters keeps the first displacement field out of the test, and a
    // shorter line is taken whole. The sum in the second comparison gives the lower-case letter.
    const std::string head = TrimRight(line.substr(0, std::min<size_t>(line.size(), 20)));
    return !head.empty() && (head.back() == mark || head.back() == mark + ('a' - 'A'));
}

// After a failed read the previous modes belong to the previous model: none are left to show.
void ForgetModes(VibrationData& vib) {
    vib.VibFreq.clear();
    vib.VibDispX.clear();
    vib.VibDispY.clear();
    vib.VibDispZ.clear();
    vib.NormalModeAtomValues.clear();
}

void KeepIfOnePerMode(std::vector<double>& values, size_t modes) {
    if (values.size() != modes) values.clear();
}

}  // namespace

bool ReadLocalModes(const TextLines& lines, int n, VibrationData& vib, LocalModes& found, std::string& problem) {
    found = LocalModes{};
    const MarkerSet& set = Markers();
    int previous = -1;  // the last "FREQUENCY:" line, while it is the line before
    lines.Scan([&](int i, std::string_view line) {
        const uint64_t bits = set.Scan(line);
        // The test comes before previous is updated, so the two texts must stand on successive
        // lines; of two frequency lines in a row the second starts the block.
        if ((bits & Symmetry) && previous >= 0 && previous == i - 1) found.BlockLines.push_back(previous);
        previous = (bits & Frequency) ? i : -1;
    });
    if (n <= 0) {
        problem = "the model has no atoms for the normal modes.";
        return false;
    }
    const size_t atoms = static_cast<size_t>(n), modes = 3 * atoms;
    // The result grows in v, so the early returns and the exceptions from Number leave vib
    // untouched.
    VibrationData v;
    v.VibFreq.assign(modes, 0.0);
    v.VibDispX.assign(modes, std::vector<double>(atoms, 0.0));
    v.VibDispY = v.VibDispX;
    v.VibDispZ = v.VibDispX;
    size_t m = 0;
    const char marks[3] = {'X', 'Y', 'Z'};
    std::vector<std::vector<double>>* disp[3] = {&v.VibDispX, &v.VibDispY, &v.VibDispZ};
    for (int L : found.BlockLines) {
        if (m >= modes) break;  // the data hold 3n modes
        const std::vector<double> freq = Frequencies(lines[L]);
        // The last block is cut to the modes still open: three atoms have nine modes, so after a
        // block of five the next one gives at most four.
        const size_t count = std::min({freq.size(), size_t{5}, modes - m});
        if (count == 0) {
            problem = "the frequency line " + IntToStr(L + 1) + " holds no frequency.";
            return false;
        }
        // The Z line of the last atom is L + 3n + 4, counted from 0: with L = 10 and n = 2 it is
        // 20, so at least 21 lines are needed. The 64-bit sum cannot overflow for a large atom
        // count.
        if (static_cast<int64_t>(L) + 3 * static_cast<int64_t>(n) + 4 >= lines.Count()) {
            problem = "the file ends inside the mode block at line " + IntToStr(L + 1) + ".";
            return false;
        }
        for (size_t k = 0; k < count; ++k) v.VibFreq[m + k] = freq[k];
        for (size_t a = 0; a < atoms; ++a)
            for (int c = 0; c < 3; ++c) {
                const int at = L + 3 * static_cast<int>(a) + 5 + c;
                const std::string_view line = lines[at];
                if (!Marked(line, marks[c])) {
                    problem = "line " + IntToStr(at + 1) + " of the mode block at line " + IntToStr(L + 1) +
                              " is not the " + std::string(1, marks[c]) + " line of atom " +
                              IntToStr(static_cast<int64_t>(a + 1)) + ".";
                    return false;
                }
                for (size_t k = 0; k < count; ++k) {
                    const size_t first = 20 + 12 * k;
                    // The guard is needed because substr throws when its start lies beyond the end
                    // of the line.
                    const std::string_view field = first < line.size() ? line.substr(first, 12) : std::string_view();
                    (*disp[c])[m + k][a] = Number(field);
                }
            }
        m += count;
    }
    found.Modes = static_cast<int>(m);
    v.NormalModeAtomValues.assign(atoms, 0.0);
    v.VibExcludesRotTrans = false;  // the blocks hold every mode, translations and rotations too
    // Old intensities stay only if the blocks filled all 3n modes; after a partial read kept is 0
    // and the lists are emptied.
    const size_t kept = m == modes ? modes : 0;
    // Moving out of vib starts only here, after the last return that reports a failure.
    v.VibIRInt = std::move(vib.VibIRInt);
    v.VibRamanAct = std::move(vib.VibRamanAct);
    v.VibVCDRot = std::move(vib.VibVCDRot);
    KeepIfOnePerMode(v.VibIRInt, kept);
    KeepIfOnePerMode(v.VibRamanAct, kept);
    KeepIfOnePerMode(v.VibVCDRot, kept);
    v.VibViewerOpen = vib.VibViewerOpen;
    vib = std::move(v);
    return true;
}

LocalVibrationForm::LocalVibrationForm(LocalVibrationEnv e) : env(std::move(e)) {
    Controls.Add("Edit1", ControlOf(ControlKind::Edit));
    Controls.Add("Button1", ControlOf(ControlKind::Button, "Browse"));
    Controls.OnClick("Button1", [this] { Button1Click(); });
}

void LocalVibrationForm::FormClose() {
    if (Closed) return;
    Closed = true;
    env.Context().model.menu.VisualizeLocalVib1.Enabled = true;
}

void LocalVibrationForm::Button1Click() {
    ResultsContext rc = env.Context();
    ModelContext& ctx = rc.model;
    ELG_LVib.clear();
    const std::string name = ChooseElgOutput(ctx.prompts, "Elongation Local Normal Mode of Vibration", kOpenFilterGamessOutput);
    if (name.empty()) return;
    ELG_LVib = name;
    // The output and its local modes are one load: the window and the viewer change only once
    // the output is taken.
    PendingLoad load(ctx);
    load.Keep(rc.results);
    // The name has to be in place before either loader runs, because they read the file named
    // there.
    ctx.mol.CurrentFileName = name;
    if (env.LoadGAMESS)
        env.LoadGAMESS();
    else
        LoadGAMESS(rc);
    if (load.Refused()) return;
    load.Take();
    Controls.SetText("Edit1", ShownElgPath(name));
    // The viewer shows the modes about to be replaced.
    if (rc.results.vib.VibViewerOpen && rc.results.hooks.CloseForm21) rc.results.hooks.CloseForm21();
    GamessResults& g = rc.gamess();
    if (!g.GamessModelLoaded) {
        ctx.log.Add("### The local normal modes are not read: the output did not become the model.");
        return;
    }
    const int n = ctx.mol.MaxAtmNum;
    LocalModes found;
    std::string problem;
    VibrationData& vib = rc.results.vib;
    bool read = false;
    try {
        read = ReadLocalModes(g.GamessOutLines, n, vib, found, problem);
    } catch (const EConvertError&) {
        // ReadLocalModes left the former modes in place when it threw, so they are dropped before
        // the error goes on; FreqLines.txt is not written in this case.
        ForgetModes(vib);
        throw;
    }
    ctx.mol.FileBuffer.Clear();
    // These numbers count from 0, while the messages from ReadLocalModes count lines from 1.
    for (int line : found.BlockLines) ctx.mol.FileBuffer.Add(IntToStr(line));
    try {
        ctx.mol.FileBuffer.SaveToFile("FreqLines.txt");
    } catch (const Exception& e) {
        // The list file is a by-product: failing to write it is logged and the modes are still
        // used.
        ctx.log.Add("### FreqLines.txt cannot be written: " + std::string(e.what()));
    }
    if (!read) {
        ForgetModes(vib);
        ctx.log.Add("### The local normal modes are not read: " + problem);
        return;
    }
    // One atom has just three modes, so a fixed five would index past the arrays.
    const int logged = std::min(5, 3 * n);
    for (int m = 0; m < logged; ++m)
        for (int a = 0; a < n; ++a) {
            const std::string at = IntToStr(m) + "," + IntToStr(a) + "] : ";
            const size_t mi = static_cast<size_t>(m), ai = static_cast<size_t>(a);
            ctx.log.Add("VibVecX[" + at + FloatToStr(vib.VibDispX[mi][ai]));
            ctx.log.Add("VibVecY[" + at + FloatToStr(vib.VibDispY[mi][ai]));
            ctx.log.Add("VibVecZ[" + at + FloatToStr(vib.VibDispZ[mi][ai]));
            ctx.log.Add("----------");
        }
    ctx.menu.NormalModeViewer1.Enabled = true;
}

}  // namespace vexel
