#include "results/SimommBulkModel.h"

#include <algorithm>

#include "model/OpenDialogFilter.h"
#include "model/PdbLoader.h"
#include "model/PendingLoad.h"
#include "model/ReaderLoadEnding.h"
#include "model/TinkerXyzReader.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/MarkerScan.h"
#include "results/OutputEnd.h"
#include "results/StructureRoad.h"

namespace vexel {

namespace {

bool LayoutTest(const TStringList& lines, Log& log) {
    if (lines.Count() < 2) {
        log.Add("Warning: There is no data.");
        return false;
    }
    const std::string& t = lines[1];
    return Copy(t, 6, 1) == "1" && Copy(t, 17, 1) == "." && Copy(t, 29, 1) == "." && Copy(t, 41, 1) == ".";
}

// An atom line of the block: a serial, then x, y and z in their twelve columns.
bool IsBulkAtomLine(const std::string& l) {
    int32_t serial = 0;
    double v = 0;
    return TryStrToInt(Trim(Copy(l, 1, 6)), serial) && TryStrToFloat(Trim(Copy(l, 12, 12)), v) &&
           TryStrToFloat(Trim(Copy(l, 24, 12)), v) && TryStrToFloat(Trim(Copy(l, 36, 12)), v);
}

// What keeps the block of `count` atoms under `heading` from being read whole, "" when nothing.
std::string BulkBlockProblem(const TStringList& lines, int heading, int count) {
    const int start = heading + 2;
    for (int i = start + 1; i <= start + count && i < lines.Count(); ++i)
        if (!IsBulkAtomLine(lines[i]))
            return "Warning: The Bulk Model of the SIMOMM output could not be read: line " + IntToStr(i + 1) +
                   " of the block of line " + IntToStr(heading + 1) + " is no atom line with three coordinates.";
    const int after = start + count + 1;
    if (count > 0 && after < lines.Count() && IsBulkAtomLine(lines[after]))
        return "Warning: The Bulk Model block of line " + IntToStr(heading + 1) + " counts " + IntToStr(count) +
               " atoms but an atom line follows them (line " + IntToStr(after + 1) + ").";
    return std::string();
}

}  // namespace

int FindBulkModelHeading(const TStringList& lines) {
    for (int i = lines.Count() - 2; i >= 1; --i) {
        if (!ContainsNoCase(lines[i], "Bulk Model")) continue;
        if (lines[i - 1].find("----------") != std::string::npos && lines[i + 1].find("----------") != std::string::npos)
            return i;
    }
    return -1;
}

void LoadSimommBulkModel(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    Molecule& mol = ctx.mol;
    SessionState& s = ctx.session;
    // The output decides before anything shows: until its Bulk Model block is measured, the
    // Worksheet holds the road's lines and the caption waits, and a refusal leaves the model, the
    // result sets and the current file name as they were.
    PendingLoad load(ctx);
    load.Keep(rc.results);
    const std::string name = mol.CurrentFileName;
    std::string previousName = mol.CaptionFileName;
    try {
        // 3
        s.ParsingBulkModel = false;
        if (ctx.menu.Verbose1.Checked && !name.empty()) ctx.log.Add("WinGamess Output File: " + name);
        // 4
        if (name.empty() || !FileExists(name)) {
            if (!name.empty()) {
                ctx.log.Add("Warning: File does not exist : WinGamess Output");
                CaptionBackTo(ctx, previousName);
            }
        } else {
            // 5
            SetCaptionFromFileName(ctx, name);
            ctx.log.Add("----------------New WinGamess Output File---------------");
            mol.FileBuffer.Clear();
            mol.FileBuffer.LoadFromFile(name);
            const TStringList& lines = mol.FileBuffer;
            const OutputEnd end = GamessOutputEnd(lines);
            // 6, 7
            TStringList& xyz = s.TinkerXyzLines;
            const int heading = FindBulkModelHeading(lines);
            if (heading >= 0 && heading + 2 < lines.Count()) {
                const int start = heading + 2;
                const int n = StrToInt(Field(lines[start], 1, 6));
                const int available = lines.Count() - start - 1;
                // A block that runs past the end of the output, or ends it on an atom line cut
                // before its type column, was cut while it was written: the read ends there and
                // the model stays.
                const bool lastCut = lines[lines.Count() - 1].size() < 53;
                if (n > 0 && (n > available || (n == available && lastCut))) {
                    const int whole = available - (available > 0 && lastCut ? 1 : 0);
                    load.Refuse("Warning: The output ends inside the Bulk Model block of line " +
                                IntToStr(heading + 1) + " after " + IntToStr(whole) + " of its " + IntToStr(n) +
                                " atoms; the previous model is kept.");
                    FinishRoad(ctx);
                    return;
                }
                // Each of its atoms has three coordinates, and the block no atom line more than
                // it counts (a row printed twice).
                const std::string why = BulkBlockProblem(lines, heading, n);
                if (!why.empty()) {
                    load.Refuse(why);
                    FinishRoad(ctx);
                    return;
                }
                xyz.Clear();
                s.ParsingBulkModel = true;
                // A count below zero takes no line.
                const int taken = std::clamp(n, 0, available);
                if (taken != n)
                    ctx.log.Add("Warning: The Bulk Model block counts " + IntToStr(n) + " atoms but holds " +
                                IntToStr(taken) + " lines; only those are read.");
                for (int i = start; i <= start + taken; ++i) xyz.Add(lines[i]);
            } else {
                xyz.Clear();
                if (!lines.Empty()) xyz.Add(lines[0]);
            }
            mol.FileBuffer.Clear();
            // 8, 9
            if (LayoutTest(xyz, ctx.log)) {
                load.Take();
                mol.PdbBuffer.Clear();
                LoadTinkerOutput(ctx);
                if (BuildRoadModel(ctx, "MaxAtmNum = 0 : There is no atom")) {
                    s.HasGamessPreciseCoords = false;
                    mol.HasInputCoords = false;
                    s.FromUTChemOutput = false;
                    s.IfreezList.Clear();
                    s.RestartDropped = true;
                    NoteUnfinishedOutput(end,
                                         heading >= 0 ? "the model is its Bulk Model of line " + IntToStr(heading + 1)
                                                      : std::string("the model is read from its first lines"),
                                         ctx.log);
                }
            } else {
                s.ParsingBulkModel = false;
                ctx.log.Add("Warning: Loaded file is not WinGamess/SIMOMM Output File!");
                CaptionBackTo(ctx, previousName);
                mol.MaxAtmNum = 0;
                mol.BondCount = 0;
            }
        }
    } catch (const std::exception& e) {
        // Not silent: the user learns why nothing was loaded, and the model stays.
        s.ParsingBulkModel = false;
        mol.FileBuffer.Clear();
        // Before the model was begun, a refusal; after, the words alone.
        load.Refuse(std::string("Warning: The Bulk Model of the SIMOMM output could not be read: ") + e.what());
    }
    // 10
    FinishRoad(ctx);
}

void LoadNewWinGamessOutputoutforBulkModelinSIMOMMCalc1Click(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    // The file chosen becomes CurrentFileName only if the load takes it.
    PendingLoad load(ctx);
    FileDialogOptions options;
    options.FileName = "";
    options.Title = "Load new WinGamess Output (*.out) File";
    options.InitialDir = ctx.settings.CurrDirGamess;
    options.Filter = kOpenDialog1Filter;
    options.FilterIndex = kOpenFilterGamessOutput;
    const FileDialogResult result = ctx.prompts.OpenFile(options);
    ctx.mol.CurrentFileName = result.Accepted ? result.FileName : std::string();
    LoadSimommBulkModel(rc);
}

}  // namespace vexel
