#pragma once
// The rules of the cube orbital viewer ("$CUBE/Molecular Orbital Viewer") that do not need its
// window: the texts its scroll bars write, the remembered places of the twenty multi-display
// windows in "MultiMO.ini", the plan of the batch run (which orbitals, the captions of their
// windows and the names of their pictures) and the choice kept when a new load replaces the list.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/IniFile.h"
#include "results/LobeSlots.h"

namespace vexel {

// "x 1", "x 1/10", "x 1/100": the scale of the isosurface scroll bar.
enum class CubeIsoScale { One, Tenth, Hundredth };
// ScrollBar1Change: position / 1000, / 10000 or / 100000 as plain number text.
std::string CubeIsoValueText(int position, CubeIsoScale scale);
// ScrollBar2Change: position / 1000.
std::string CubeThicknessText(int position);
// ScrollBar3Change: position / 10.
std::string CubeMeshCriterionText(int position);

// Edit7 on creation: the loaded file's path without its extension, then "_MO".
std::string CubePictureFolderDefault(const std::string& currentFileName);

// The outer frame of one multi-display window, screen pixels.
struct MultiMoPlace {
    int Top = 0, Left = 0, Width = 180, Height = 180;
    bool operator==(const MultiMoPlace&) const = default;
};
using MultiMoPlaces = std::array<MultiMoPlace, kLobeSlots>;

// The place of window k (1 to 20) when "MultiMO.ini" has none.
MultiMoPlace DefaultMultiMoPlace(int k);
// The eighty values, window 1 to 20, each top, left, width, height; defaults for missing keys.
MultiMoPlaces ReadMultiMoPlaces(const TIniFile& ini);
// SavePositionSize: every section in order, the keys in the order top, left, width, height.
// An error ends the saving silently; keys not yet written keep their values. False then.
bool WriteMultiMoPlaces(TIniFile& ini, const MultiMoPlaces& places);

// One orbital of the batch run.
struct CubeBatchEntry {
    int k = 0;              // the window and slot number, 1 to 20
    int ItemIndex = 0;      // k - 1, the orbital's position in the list
    std::string Caption;    // the untrimmed base name and the orbital number text
    std::string Picture;    // the picture's path, empty when pictures are not saved
};

struct CubeBatchPlan {
    std::vector<CubeBatchEntry> Entries;
    bool SavePictures = false;
    bool AsPNG = false;
    std::string Folder;   // CaptureFolder of the run when pictures are saved
    std::string Refusal;  // not empty: the run does not start, and this says why
};

// The batch run's plan over the list's item texts, the texts of Edit6 (base name) and Edit7
// (folder), the "Save All MO Lobes" mark and the picture format of the run's start. Picture
// names join the folder and the trimmed base name (or "MO_" when that is empty) with "/"; a
// base name holding "/" would reach outside the folder and is refused, as is an empty folder
// or an empty list.
CubeBatchPlan MakeCubeBatchPlan(const std::vector<std::string>& items, const std::string& edit6,
                                const std::string& edit7, bool savePictures, bool asPNG);

// The message of a picture that could not be written.
std::string CubePictureFailedMessage(const std::string& path);

// The list position kept when a new load replaces the list: the old one while it is inside the
// new list, else 0 (-1 for an empty list).
int KeptCubeListIndex(int oldIndex, int newCount);

}  // namespace vexel
