#pragma once
// Tripos mol2 files: the ATOM and BOND sections of the first molecule become short HETATM lines
// and CONECT pairs in ExtractedPdb; bond types are dropped.
#include <string>

#include "model/ModelContext.h"
#include "platform/StringList.h"

namespace vexel {

// "Tripos Mol2 File ( *.mol2 )": asks for the file and loads it.
void LoadNewTriposMol2Filemol21Click(ModelContext& ctx);

// Loads the mol2 file named by CurrentFileName as the new model.
void LoadTriposMol2(ModelContext& ctx);

// A mol2 file has a line that begins with "@<TRIPOS>MOLECULE" (letter case kept).
bool IsTriposMol2File(const TStringList& lines);

// The element of an atom: from its Tripos atom type ("C.ar", "Cl", "BR", "Du.C": a type that
// begins with a capital) when that names an element or the dummy atom, else from its name: the
// first two characters, or the first only when the second is a digit from 1 to 9. Lowercase
// force-field types ("ca", "os", "ho") take the name's rule.
std::string Mol2AtomElement(const std::string& name, const std::string& type);

// Turns the lines in PdbBuffer into the structure text and the counts. A line whose fields do
// not convert is reported and ends the conversion: the lines written before it stay (a bad
// BOND line keeps every atom). A file without a BOND section gives atoms without bonds.
void ConvertTriposMOL2toPDB(ModelContext& ctx);

}  // namespace vexel
