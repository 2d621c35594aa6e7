#pragma once
// The rules of the multi-file drag-and-drop loader (TForm89) that need no window: the list of
// dropped files, the remembered places of the ten snapshot windows in "MultiDisp.ini", and the
// reading of one listed file into the model and a snapshot of it.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/MultiFileSnapshot.h"
#include "model/ModelContext.h"
#include "platform/IniFile.h"
#include "platform/Log.h"

namespace vexel {

// Snapshot windows 1 to 10 (TForm90 to TForm99); list entry k goes to window k + 1.
inline constexpr int kSnapshotWindows = 10;
inline constexpr size_t kMultiFileEntries = 10;

// "TForm90" to "TForm99" and "Form90" to "Form99" for windows 1 to 10.
std::string SnapshotClassName(int n);
std::string SnapshotFormName(int n);
// "Disp1" to "Disp10".
std::string MultiDispSection(int n);

// The outer frame of one snapshot window, screen pixels.
struct MultiDispPlace {
    int Top = 0, Left = 0, Width = 180, Height = 180;
    bool operator==(const MultiDispPlace&) const = default;
};
using MultiDispPlaces = std::array<MultiDispPlace, kSnapshotWindows>;
// Form90IsOpen to Form99IsOpen, by window number - 1.
using SnapshotOpenFlags = std::array<bool, kSnapshotWindows>;
// The live frame of open window n (1 to 10).
using LivePlace = std::function<MultiDispPlace(int n)>;

// Window n's place when "MultiDisp.ini" has none: two columns of four, windows 9 and 10 between
// the columns over the first two rows.
MultiDispPlace DefaultMultiDispPlace(int n);
MultiDispPlaces DefaultMultiDispPlaces();
// TForm89.FormCreate: the forty values, window 1 to 10, each "_T", "_L", "_W", "_H"; a missing
// key or a value that is no integer reads as its default.
MultiDispPlaces ReadMultiDispPlaces(const TIniFile& ini);
// TForm89.UpdatePositionSize: every open window's live frame becomes its remembered place;
// closed windows keep theirs.
void UpdatePositionSize(MultiDispPlaces& places, const SnapshotOpenFlags& open, const LivePlace& live);
// TForm89.SavePositionSize: each window's live frame when it is open, else its remembered
// place, written key by key. A failed write ends the saving silently, keeping what was written
// before it; false then.
bool SavePositionSize(TIniFile& ini, const MultiDispPlaces& places, const SnapshotOpenFlags& open,
                      const LivePlace& live);

// ---- The list ----

// One item of a drop: the local file it names, or, for any other address, the address itself.
struct DroppedItem {
    bool Local = true;
    std::string Path;
};
// The local files of a drop, in its order, whole whatever their length; every other address is
// refused with a Worksheet line.
std::vector<std::string> LocalDroppedFiles(const std::vector<DroppedItem>& items, Log& log);
// TForm89.WMDropFiles: appends the files in their order while the list has free places (at most
// ten entries); no test of kind, existence or repetition. Returns how many were taken.
size_t AddDroppedFiles(std::vector<std::string>& list, const std::vector<std::string>& files);
// "Delete Selected Item(s)" is the cube list's DeleteSelectedEntries (results/CubeFileList.h).

// ---- "Load All and Show" ----

// Reads one listed file into the model through the load engine, as entry k of the run, and
// returns the snapshot of what that load built. When the load built no model (a kind no reader
// takes, a missing file, an output that names no program, a reader that refused it) or an error
// escaped it, the snapshot is empty and the Worksheet names the file; the run goes on.
Snapshot ReadEntrySnapshot(ModelContext& ctx, const std::string& path);

}  // namespace vexel
