#pragma once
// The filter list of the main window's shared save dialog, one text for every writer that uses
// that dialog (the structure files, the hydrogen-bond list, the screenshots).

namespace vexel {

// Description|pattern pairs; the entries are numbered from 1 (entry 2 is the text file).
extern const char* const kSaveDialog1Filter;

// Entries that writers select.
inline constexpr int kSaveFilterPdb = 1;            // "*.pdb"
inline constexpr int kSaveFilterBitmap = 8;         // "*.bmp"
inline constexpr int kSaveFilterUTChemInput = 9;    // "*.ut"
inline constexpr int kSaveFilterMopacInput = 10;    // "*.dat"
inline constexpr int kSaveFilterPng = 12;           // "*.png"
inline constexpr int kSaveFilterXyz = 13;           // "*.xyz"
inline constexpr int kSaveFilterCC2 = 15;           // "*.cc2"
inline constexpr int kSaveFilterVcc = 16;           // "*.vcc"
inline constexpr int kSaveFilterGamessOutput = 19;  // "*.out"

}  // namespace vexel
