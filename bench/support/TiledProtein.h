#pragma once
// A large protein for the benchmarks: 1tii (5,691 atoms with its TER records) tiled in space,
// copies side by side in a cube of k x k x k places, serials shifted so that every copy follows
// the one before it, written as one PDB file.
#include <string>

namespace vexel::bench {

// Whether 1tii.pdb is there beside the project.
bool HaveProteinTile();

// Writes `copies` tiled copies of 1tii into the program folder and returns the file's path.
std::string WriteTiledProtein(int copies);

}  // namespace vexel::bench
