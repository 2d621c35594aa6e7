/*
 * Supports loading several dropped files into snapshot windows: it filters and collects the paths,
 * reads one file at a time into a snapshot, and keeps the windows' places in an ini file. A drop
 * goes through LocalDroppedFiles and then AddDroppedFiles, which enforces the list's limit.
 * ReadEntrySnapshot loads into the one shared model, so its result must be copied out before the
 * next file is read. Window numbers start at 1 and are stored at index n - 1.
 */
#include "app/MultiFileLoader.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "model/OpenByKind.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

std::string SnapshotClassName(int n) { return "TForm" + IntToStr(89 + n); }
std::string SnapshotFormName(int n) { return "Form" + IntToStr(89 + n); }
std::string MultiDispSection(int n) { return "Disp" + IntToStr(n); }

MultiDispPlace DefaultMultiDispPlace(int n) {
    static constexpr std::array<std::array<int, 2>, kSnapshotWindows> kTopLeft{{
        {5, 20}, {5, 210}, {185, 20}, {185, 210}, {365, 20}, {365, 210}, {545, 20}, {545, 210}, {5, 110}, {185, 110},
    }};
    MultiDispPlace p;
    // A number outside the range gets the plain MultiDispPlace defaults: the top left corner at
    // 180 x 180.
    if (n < 1 || n > kSnapshotWindows) return p;
    // Pairs are top, then left: window 3 lies at top 185, left 20, and window 9 at top 5, left
    // 110.
    p.Top = kTopLeft[size_t(n - 1)][0];
    p.Left = kTopLeft[size_t(n - 1)][1];
    return p;
}

MultiDispPlaces DefaultMultiDispPlaces() {
    MultiDispPlaces places;
    for (int n = 1; n <= kSnapshotWindows; ++n) places[size_t(n - 1)] = DefaultMultiDispPlace(n);
    return places;
}

MultiDispPlaces ReadMultiDispPlaces(const TIniFile& ini) {
    MultiDispPlaces places;
    for (int n = 1; n <= kSnapshotWindows; ++n) {
        const std::string s = MultiDispSection(n);
        const MultiDispPlace d = DefaultMultiDispPlace(n);
        MultiDispPlace& p = places[size_t(n - 1)];
        // Key names repeat the section, as in Disp3_T under Disp3. Each value falls back on its
        // own, so one missing key does not discard the other three.
        p.Top = ini.ReadInteger(s, s + "_T", d.Top);
        p.Left = ini.ReadInteger(s, s + "_L", d.Left);
        p.Width = ini.ReadInteger(s, s + "_W", d.Width);
        p.Height = ini.ReadInteger(s, s + "_H", d.Height);
    }
    return places;
}

void UpdatePositionSize(MultiDispPlaces& places, const SnapshotOpenFlags& open, const LivePlace& live) {
    for (int n = 1; n <= kSnapshotWindows; ++n)
        if (open[size_t(n - 1)] && live) places[size_t(n - 1)] = live(n);
}

bool SavePositionSize(TIniFile& ini, const MultiDispPlaces& places, const SnapshotOpenFlags& open,
                      const LivePlace& live) {
    // The try block encloses the whole loop, so the first failed write also skips the windows
    // after it.
    try {
        for (int n = 1; n <= kSnapshotWindows; ++n) {
            const std::string s = MultiDispSection(n);
            // The live frame goes straight to the file; places is not changed here, unlike in
            // UpdatePositionSize.
            const MultiDispPlace p = open[size_t(n - 1)] && live ? live(n) : places[size_t(n - 1)];
            ini.WriteInteger(s, s + "_T", p.Top);
            ini.WriteInteger(s, s + "_L", p.Left);
            ini.WriteInteger(s, s + "_W", p.Width);
            ini.WriteInteger(s, s + "_H", p.Height);
        }
    } catch (const std::exception&) {
        // The places are a convenience: a failed write is not worth a message.
        return false;
    }
    return true;
}

std::vector<std::string> LocalDroppedFiles(const std::vector<DroppedItem>& items, Log& log) {
    std::vector<std::string> files;
    for (const DroppedItem& item : items) {
        if (item.Local && !item.Path.empty())
            files.push_back(item.Path);
        else
            log.Add("Warning: Only local files can be loaded. Not taken : " + item.Path);
    }
    return files;
}

size_t AddDroppedFiles(std::vector<std::string>& list, const std::vector<std::string>& files) {
    // Tested before the subtraction below, which is unsigned and would wrap to a huge number for a
    // list already over the limit.
    if (list.size() >= kMultiFileEntries) return 0;
    // A list of 7 offered 5 files takes the first 3.
    const size_t taken = std::min(files.size(), kMultiFileEntries - list.size());
    list.insert(list.end(), files.begin(), files.begin() + std::ptrdiff_t(taken));
    return taken;
}

Snapshot ReadEntrySnapshot(ModelContext& ctx, const std::string& path) {
    Molecule& mol = ctx.mol;
    mol.CurrentFileName = path;
    // The build counter is noted before the load, since a reader may fail without throwing and
    // leave the earlier model in place.
    const uint64_t builds = mol.StructureBuilds;
    try {
        SelectLoadEngine(ctx, ExtractFileExt(path));
    } catch (const std::exception& e) {
        // The error goes no further, so the next file can still be loaded. The counter below still
        // decides the result: a model built before the error is shown.
        ctx.log.Add("Warning: Loading failed : " + path + " : " + e.what());
    }
    // Only a model this load built belongs to the file: what an earlier file left is not shown
    // under this one's name.
    if (mol.StructureBuilds == builds) {
        ctx.log.Add("Warning: No molecule was read from " + path + " : its window stays empty.");
        return Snapshot{};
    }
    return TakeSnapshot(mol);
}

}  // namespace vexel
