#pragma once
// The state an edit routine works on, owned by the test: the model road's world and the edit
// state, with a rebuild that ends the pending group edit as the program's does.
#include "edit/EditCycle.h"
#include "tests/model/PdbRoadFixture.h"

namespace vexel::test {

struct EditWorld : ModelWorld {
    EditState edit;

    EditWorld() {
        session.ModelRebuilt = [this] {
            EditContext ctx = Context();
            DropPendingGroup(ctx);
        };
    }

    EditContext Context() { return EditContext{ModelWorld::Context(), edit}; }

    // Loads the PDB text through the structure road, as opening a file does.
    void Load(const std::vector<std::string>& lines, const std::string& name = "model.pdb") {
        LoadPdbText(*this, Lines(lines), name);
    }
    void LoadFile(const std::string& path) {
        mol.CurrentFileName = path;
        ModelContext ctx = ModelWorld::Context();
        LoadPDB(ctx);
    }
};

}  // namespace vexel::test
