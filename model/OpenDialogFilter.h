#pragma once
// The filter list of the main window's shared open dialog, for the readers that select one of
// its entries by number.

namespace vexel {

// Description|pattern pairs; the entries are numbered from 1.
extern const char* const kOpenDialog1Filter;

// Entries that readers select.
inline constexpr int kOpenFilterPdb = 1;                  // "*.pdb;*.PDB;*.ent;*ENT"
inline constexpr int kOpenFilterAllFiles = 2;             // "*.*"
inline constexpr int kOpenFilterTinkerXyz = 3;            // "*.xyz"
inline constexpr int kOpenFilterGamessOutput = 4;         // "*.out;*.log"
inline constexpr int kOpenFilterGamessPunch = 5;          // "*.pun"
inline constexpr int kOpenFilterGaussianOutput = 6;       // "*.out;*.log"
inline constexpr int kOpenFilterGaussianCheck = 11;       // "*.chk"
inline constexpr int kOpenFilterFormattedCheck = 12;      // "*.fch;*.fchk"
inline constexpr int kOpenFilterGaussianCube = 13;        // "*.cube"
inline constexpr int kOpenFilterMopacOutput = 14;         // "*.out"
inline constexpr int kOpenFilterCartesianCoordinate = 15; // "*.cc1;*.cc2"
inline constexpr int kOpenFilterFreeXyz = 16;             // "*.xyz"
inline constexpr int kOpenFilterUTChemFullatom = 17;      // "*.fullatom"
inline constexpr int kOpenFilterMdlMolfile = 18;          // "*.mol;*.MOL"
inline constexpr int kOpenFilterTriposMol2 = 19;          // "*.mol2;*.MOL2"
inline constexpr int kOpenFilterFragmentDefinition = 20;  // "*.def"
inline constexpr int kOpenFilterCif = 21;                 // "*.cif;*.CIF"
inline constexpr int kOpenFilterVcc = 22;                 // "*.vcc;*.VCC"
inline constexpr int kOpenFilterNonBondedPoints = 23;     // "*.nbf;*NBF"
inline constexpr int kOpenFilterGamessInput = 24;         // "*.inp;*.INP"
inline constexpr int kOpenFilterElgLdos = 25;             // "*.ldos;*.LDOS"

}  // namespace vexel
