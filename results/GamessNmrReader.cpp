#include "results/GamessNmrReader.h"

#include <algorithm>

#include "model/OpenDialogFilter.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/GamessAtomLabel.h"
#include "results/KeptOutputState.h"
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

// The atom lines of the first "ATOMIC ... COORDINATES" block (bohr) as the structure text; false
// (with a Worksheet line) when a line is no atom line.
bool ReadGamessNmrGeometry(ResultsContext& rc, const LineMarks& nmr, std::vector<RoadAtom>& atoms) {
    ModelContext& ctx = rc.model;
    const TextLines& lines = rc.gamess().GamessOutLines;
    TStringList& optGeo = rc.gamess().OptGeo;
    ctx.mol.PdbBuffer.Clear();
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
            ctx.log.Add("Warning: Line " + IntToStr(heading + 3 + i) +
                        " of the coordinate block is no atom line; the output is not loaded.");
            return false;
        }
        a.X *= kBohrToAngstrom;
        a.Y *= kBohrToAngstrom;
        a.Z *= kBohrToAngstrom;
        atoms.push_back(std::move(a));
    }
    std::string problem;
    if (!RoadAtomsFit(atoms, problem)) {
        ctx.log.Add(problem);
        return false;
    }
    AppendRoadStructure(atoms, ctx.settings, ctx.mol.PdbBuffer);
    return true;
}

// The last "ISOTROPIC" line is the table's header when "SHIELDING" follows it (-1 when none);
// seven lines an atom after it.
int ShieldingTableHeader(const TextLines& lines, const LineMarks& nmr) {
    const int H = nmr.Last(kIsotropic);
    return H >= 0 && H + 1 < lines.Count() && ContainsNoCase(lines[H + 1], "SHIELDING") ? H : -1;
}

// Whether the shielding table, when there is one, holds the seven lines of each of N atoms;
// false, with the Worksheet line, for a table the output ends inside, which is not read at all.
bool ShieldingTableHolds(ResultsContext& rc, const LineMarks& nmr, int N) {
    const TextLines& lines = rc.gamess().GamessOutLines;
    const int H = ShieldingTableHeader(lines, nmr);
    if (H < 0 || int64_t{H} + 7 * int64_t{N} < lines.Count()) return true;
    rc.log().Add("Warning: The shielding table after line " + IntToStr(H + 1) + " holds fewer than the " + IntToStr(N) +
                 " atoms of the model; no shielding is stored.");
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
    if (!ShieldingTableHolds(rc, nmr, N)) return;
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
    const KeptOutputState kept(rc);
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
        ctx.log.Add("Warning: File cannot be read : GAMESS Output");
        CaptionBackTo(ctx, previousName);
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
        const bool geometry = ReadGamessNmrGeometry(rc, nmr, atoms);
        if (geometry && !atoms.empty() && !ShieldingTableHolds(rc, nmr, static_cast<int>(atoms.size()))) {
            // A table the output ends inside refuses the output before the model changes: the
            // model, its caption and its readings stay.
            kept.PutBack(rc);
            ctx.log.Add("##### The previous model is kept.");
        } else if (geometry && NmrLoadReset(rc, atoms)) {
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
