#include "results/GamessNmrReader.h"

#include <algorithm>

#include "model/OpenDialogFilter.h"
#include "model/PendingLoad.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/GamessAtomLabel.h"
#include "results/MarkerScan.h"
#include "results/NmrLoad.h"
#include "results/OutputEnd.h"

namespace vexel {

namespace {

constexpr double kBohrToAngstrom = 0.529177249;
// The lines of the banner that name the program that wrote the output.
constexpr int kFlavourLines = 71;

// The markers of this reader beyond the GAMESS readers' own (the execution banners are theirs).
enum Mark : int { kTensor, kIsotropic, kAtomicCoordinates };

const MarkerSet& NmrMarkerSet() {
    static const MarkerSet set({"GIAO CHEMICAL SHIELDING TENSOR", "ISOTROPIC", "COORDINATES"});
    return set;
}

// The output into GamessOutLines with the GAMESS readers' markers beside it (the lines stay for
// them), and the NMR markers of this reader, in one pass over the file.
bool ReadNmrOutput(GamessResults& g, const std::string& path, LineMarks& nmr) {
    g.GamessOutLines.Clear();
    g.Marks = OutputMarks{};
    g.HandOverMarks = LineMarks{};
    LineMarks marks;
    const TextLines& lines = g.GamessOutLines;
    const auto mark = [&](int first, int end) {
        MarkLineRange(lines, first, end, {{&GamessMarkers(), &marks}, {&NmrMarkerSet(), &nmr}});
    };
    if (!g.GamessOutLines.TryLoadFromFile(path, mark)) {
        g.GamessOutLines.Clear();
        return false;
    }
    g.Marks.Bits = std::move(marks);
    return true;
}

// Lines 1 to 71 name the program; an output whose banner names none is taken as GAMESS (US).
bool IsGamessUSFlavour(const TextLines& lines, Log& log) {
    const int n = std::min(kFlavourLines, lines.Count());
    for (int i = 0; i < n; ++i) {
        const std::string_view l = lines[i];
        if (ContainsNoCase(l, "WinGamess") || ContainsNoCase(l, "EXECUTION OF GAMESS BEGUN")) {
            log.Add("*** WinGamess Output ***");
            return true;
        }
        if (ContainsNoCase(l, "Firefly")) {
            log.Add("*** Firefly Output ***");
            return false;
        }
        if (ContainsNoCase(l, "PC GAMESS")) {
            log.Add("*** PC GAMESS Output ***");
            return false;
        }
    }
    log.Add("*** Perhaps, WinGamess Output***");
    return true;
}

// The atoms of the first "ATOMIC ... COORDINATES" block (bohr), its lines into optGeo; false,
// with the reason, when a line is no atom line or the atoms cannot stand as a model.
bool ReadGamessNmrGeometry(const TextLines& lines, const LineMarks& nmr, TStringList& optGeo,
                           std::vector<RoadAtom>& atoms, std::string& problem) {
    optGeo.Clear();
    atoms.clear();
    int heading = -1;
    for (int i = nmr.First(kAtomicCoordinates); i >= 0 && heading < 0; i = nmr.First(kAtomicCoordinates, i + 1))
        if (ContainsNoCase(lines[i], "ATOMIC")) heading = i;
    if (heading >= 0) {
        int end = heading;
        while (end < lines.Count() && !lines[end].empty()) ++end;
        for (int i = heading + 2; i < end; ++i) optGeo.Add(std::string(lines[i]));
    }
    for (int i = 0; i < optGeo.Count(); ++i) {
        const std::string& l = optGeo[i];
        RoadAtom a;
        a.Label = GamessRowLabel(l, 1, 3, 16);
        if (!TryStrToFloat(Field(l, 17, 33), a.X) || !TryStrToFloat(Field(l, 37, 53), a.Y) ||
            !TryStrToFloat(Field(l, 57, 73), a.Z)) {
            problem = "Warning: Line " + IntToStr(heading + 3 + i) +
                      " of the coordinate block is no atom line; the output is not loaded.";
            return false;
        }
        a.X *= kBohrToAngstrom;
        a.Y *= kBohrToAngstrom;
        a.Z *= kBohrToAngstrom;
        atoms.push_back(std::move(a));
    }
    return RoadAtomsFit(atoms, problem);
}

// The last "ISOTROPIC" line is the table's header when "SHIELDING" follows it (-1 when none);
// seven lines an atom after it.
int ShieldingTableHeader(const TextLines& lines, const LineMarks& nmr) {
    const int H = nmr.Last(kIsotropic);
    return H >= 0 && H + 1 < lines.Count() && ContainsNoCase(lines[H + 1], "SHIELDING") ? H : -1;
}

// Whether the shielding table, when there is one, holds the seven lines of each of N atoms;
// false, with the reason, for a table the output ends inside, which is not read at all.
bool ShieldingTableHolds(const TextLines& lines, const LineMarks& nmr, int N, std::string& problem) {
    const int H = ShieldingTableHeader(lines, nmr);
    if (H < 0 || int64_t{H} + 7 * int64_t{N} < lines.Count()) return true;
    problem = "Warning: The shielding table after line " + IntToStr(H + 1) + " holds fewer than the " + IntToStr(N) +
              " atoms of the model; no shielding is stored.";
    return false;
}

void ReadGamessShieldings(ResultsContext& rc, const LineMarks& nmr) {
    const TextLines& lines = rc.gamess().GamessOutLines;
    const int N = rc.model.mol.MaxAtmNum;
    const int H = ShieldingTableHeader(lines, nmr);
    if (H < 0) {
        rc.log().Add("***** No NMR Shielding Tensor for C and H *****");
        return;
    }
    std::string problem;
    if (!ShieldingTableHolds(lines, nmr, N, problem)) {
        rc.log().Add(problem);
        return;
    }
    ShieldingTexts texts;
    for (int a = 0; a < N; ++a) {
        const std::string_view atomLine = lines[H + 7 * a + 4];
        texts.Add(Field(atomLine, 6, 8), Field(atomLine, 1, 5), Field(lines[H + 7 * a + 7], 60, 73));
    }
    StoreShieldings(rc, texts);
}

}  // namespace

void LoadGamessNmr(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    GamessResults& g = rc.gamess();
    const std::string previousName = ctx.mol.CaptionFileName;
    // The output decides before anything shows: until its geometry and shielding table are
    // measured, the Worksheet holds the road's lines and the caption waits, and a refusal leaves
    // the model, its structure text, the result sets and the current file name as they were.
    PendingLoad load(ctx);
    load.Keep(rc.results);
    const Settings& s = ctx.settings;
    const std::string dir = DirectoryExists(s.CurrDirGamess) ? s.CurrDirGamess
                            : s.usePCGAMESS                  ? s.GamessBase
                                                             : s.WinGamessBase;
    const std::string name = ChooseNmrFile(
        ctx,
        {"Load WinGamess Output File for NMR Shielding Tensor", dir, kOpenFilterGamessOutput, "GAMESS Output: ",
         "---New WinGamess Output for NMR Shielding Tensor ---", "Warning: File does not exist : GAMESS Output"},
        previousName);
    if (name.empty()) {
        FinishNmrLoad(ctx);
        return;
    }
    g.CurrDirGamess = ExtractFilePath(name);
    LineMarks nmr;
    if (!ReadNmrOutput(g, name, nmr)) {
        // A file that exists but cannot be read is no verdict on the model: it stays.
        load.Refuse("Warning: File cannot be read : GAMESS Output");
        FinishNmrLoad(ctx);
        return;
    }
    // Recognising the output
    const bool gamess =
        g.Marks.First(GM::ExecPcGamess) >= 0 || g.Marks.First(GM::ExecGamess) >= 0 || g.Marks.First(GM::ExecFirefly) >= 0;
    if (gamess) g.IsGamessUSOutput = IsGamessUSFlavour(g.GamessOutLines, ctx.log);
    const bool tensor = nmr.Last(kTensor) >= 0;
    if (gamess && g.IsGamessUSOutput && tensor) {
        std::vector<RoadAtom> atoms;
        std::string problem;
        // A geometry that cannot be read, or a table the output ends inside, refuses the output
        // before the model changes: the model, its text, its caption and its readings stay.
        if (!ReadGamessNmrGeometry(g.GamessOutLines, nmr, g.OptGeo, atoms, problem) ||
            (!atoms.empty() && !ShieldingTableHolds(g.GamessOutLines, nmr, static_cast<int>(atoms.size()), problem))) {
            load.Refuse(problem);
            FinishNmrLoad(ctx);
            return;
        }
        load.Take();
        // A block of no atom leaves the model on show whole, its text included.
        if (!atoms.empty()) {
            ctx.mol.PdbBuffer.Clear();
            AppendRoadStructure(atoms, ctx.settings, ctx.mol.PdbBuffer);
        }
        if (NmrLoadReset(rc, atoms)) {
            ReadGamessShieldings(rc, nmr);
            const int table = ShieldingTableHeader(g.GamessOutLines, nmr);
            NoteUnfinishedOutput(GamessOutputEnd(g.Marks),
                                 table < 0 ? std::string("it holds no shielding table")
                                           : "the shieldings are those of its shielding table of line " +
                                                 IntToStr(table + 1),
                                 ctx.log);
        }
    } else {
        if (!gamess) ctx.log.Add("Warning: Loaded file is not a GAMESS Output!");
        if (!tensor) {
            ctx.log.Add("Warning: There is no NMR shielding tensor!");
            CaptionBackTo(ctx, previousName);
        }
    }
    FinishNmrLoad(ctx);
}

}  // namespace vexel
