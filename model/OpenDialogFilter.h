#pragma once
// The filter list of the main window's shared open dialog, for the readers that select one of
// its entries by number.

namespace vexel {

// Description|pattern pairs; the entries are numbered from 1.
extern const char* const kOpenDialog1Filter;

// Entries that readers select.
inline constexpr int kOpenFilterGamessOutput = 4;         // "*.out;*.log"
inline constexpr int kOpenFilterGaussianCube = 13;        // "*.cube"
inline constexpr int kOpenFilterFragmentDefinition = 20;  // "*.def"
inline constexpr int kOpenFilterNonBondedPoints = 23;     // "*.nbf;*NBF"
inline constexpr int kOpenFilterElgLdos = 25;             // "*.ldos;*.LDOS"

}  // namespace vexel
