#pragma once
// The steps of the drop-target loaders over the second-molecule merge: two files loaded as the
// first and second molecule for the geometry comparison, each of several files compared with
// itself for the geometry dump, and a dropped file appended to the loaded structure.
#include <string>
#include <vector>

#include "edit/GeometryState.h"

namespace vexel {

// Loads path by the reader its extension names and makes it the first molecule (its text, atom
// count, last serial and bond count recorded). False, after "WARNING : <name> is not a loadable
// file.", when the load left no atom.
bool LoadFirstMolecule(ModelContext& ctx, const std::string& path);

// Loads path as the second molecule after the recorded first one and merges the two. A file that
// yields no atom is merged as an empty second molecule. Returns whether the merge was built.
bool LoadSecondMoleculeAndMerge(ModelContext& ctx, const std::string& path);

// "Load" of the comparison window: the two files merged, then the comparison items enabled
// (the proximity difference and "Align Four Atoms" always; the fit, the deviation and, for
// identical neighbour tables, the connectivity difference when both have the same atom count).
void LoadTwoMoleculesForComparison(GeometryContext& ctx, const std::string& first, const std::string& second);

// "Load and Dump": every loadable file compared with itself and its geometry dumped.
void LoadFilesForGeometricInformation(GeometryContext& ctx, const std::vector<std::string>& paths);

// "Load and Append": the loaded structure becomes the first molecule and the file the second.
// Refused with a message when no structure with atoms is loaded; whatever throws during the
// load or the merge puts the first molecule back. Returns whether the merged model was built;
// the position window opens unless a user-defined substituent is being placed or the two-file
// comparison has been opened.
bool LoadAndAppendMolecule(GeometryContext& ctx, const std::string& path);

}  // namespace vexel
