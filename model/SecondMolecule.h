#pragma once
// A second molecule appended to the model: atoms 0 .. FirstMaxAtmNum - 1 are the first molecule,
// the rest the second. Each molecule is written as HETATM/CONECT text, the two texts are merged
// and the model is rebuilt from the merge.
#include <string>

#include "model/ModelContext.h"

namespace vexel {

// Everything an append may change, taken before it changes anything, so that a failure puts
// the first molecule back as it was. The windows that the append closed stay closed: their open
// flags keep the values they have when the snapshot is put back.
struct ModelSnapshot {
    Molecule mol;
    MenuState menu;
    SessionState session;

    explicit ModelSnapshot(const ModelContext& ctx);
    void Restore(ModelContext& ctx);
};

// Titles that the callers of Load2ndPDB give its open dialog.
inline constexpr const char* kLoadAnotherPdbTitle = "Load another PDB File";
inline constexpr const char* kLoadUserSubstituentsTitle = "Load User Defined Substituents";

// "Load and Append Another Molecule" > "by Drag and Drop": disables both append items and opens
// the drop window, which enables them again when it closes.
void RendezvousClick(ModelContext& ctx);

// "Load and Append Another Molecule" > "with Open Dialog": Load2ndPDB with its own title.
void Rendezvous2Click(ModelContext& ctx);

// Asks for a PDB file and appends it to the model as the second molecule. Whatever goes wrong
// after the question (no atom in the file, a merge file that cannot be written, a field too wide
// for its columns, a text that does not convert) leaves the first molecule loaded as it was and
// says why on the Worksheet.
void Load2ndPDB(ModelContext& ctx, const std::string& dialogTitle);

// The model as HETATM/CONECT text: one short atom line per atom (dummy atoms included), then one
// CONECT line per ConRec column. Returns false when a serial or coordinate is too wide for its
// fixed columns (the text would not read back); the text is written all the same.
bool MakeFirstPDB(ModelContext& ctx);

// The same into SecondPdbText, leaving out the atom lines of atoms without a symbol and adding
// FirstMaxSerNum to every serial, bonded ones included.
bool MakeSecondPDB(ModelContext& ctx);

// Joins FirstPdbText and SecondPdbText into PdbBuffer, saves it as "FirstSecond.pdb" and its
// extraction as "ExtractedPDB.pdb" in the current folder, and rebuilds the model. Returns true
// when the merged model was built. When a merge file cannot be written or the build fails, the
// model is left as it was before the call and the Worksheet says why.
bool MergeFirstSecond(ModelContext& ctx);

// The two molecules have the same neighbour table, atom for atom (a slot empty in one of them
// does not count); only when the second has as many atoms as the first.
bool IdenticalConnectivity(const Molecule& mol);

}  // namespace vexel
