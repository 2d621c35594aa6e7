// The Verbose lists of the $DATA atom types and diffuse functions: which lists each panel
// version saves in a run of "Make FMO Input", and what the carboxylate and diffuse lists hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "fmo/FmoInputWriter.h"
#include "fmo/FmoVersion.h"
#include "tests/fmo/FmoInputWorld.h"

namespace vexel::test {
namespace {

// The Verbose lists of the $DATA group, among the other side files of a run.
const std::vector<std::string>& DataListFileNames() {
    // DataListsOf drops side files that are not named here, so a new Verbose list must be added,
    // or an unexpected save of it would go unnoticed.
    static const std::vector<std::string> names = {
        "ExtraFMODATAStr.txt",  "ExtraFMODATAStr_Atom.txt",  "ExtraFMODATAStr_Diffuse.txt",
        "ExtraFMODATAStr_Atom_Diffuse.txt", "EFDS_for2ndBS.txt", "DiffFuncDataStr.txt",
        "ExtraFMODATAStr2.txt", "ExtraFMODATAStr_Atom2.txt", "EFDS_for2ndBS2.txt",
        "EFDS_for2ndBS_Atom2.txt", "DiffFuncDataStr2.txt"};
    return names;
}

// One run of the writer: the panel version, the choices made on it, and the files expected in the
// order in which they are saved.
struct DataListsCase {
    FmoGeneration version;
    const char* diffuse1;  // "Diffuse Function" (4.1: "Carboxylate" ticks its check box)
    const char* diffuse2;  // the high layer's; null: one layer
    bool carboxylates;     // the fragment definition found a carboxylate
    std::vector<std::string> files;
};

class FmoDataVerboseFiles : public FmoInputWorld {
protected:
    // Sets up the molecule and panel for one case, builds the input with Verbose on, and keeps the
    // side files that DataListFileNames knows. The contents are returned by file name; the order
    // goes into names, because a map sorts its keys and would lose it.
    std::map<std::string, std::vector<std::string>> DataListsOf(const DataListsCase& k) {
        TwoFragments("C");
        // Indices 2 and 3 are atoms 3 and 4, the numbers entered as carboxylate oxygens below;
        // atom 2 stays the carbon.
        w.mol.AtomSymbol[2] = "O";
        w.mol.AtomSymbol[3] = "O";
        fmo.FMO_TwoLayer = false;  // each case from the one-layer fragmentation
        if (k.diffuse2) TwoLayers();
        PanelOf(k.version);
        // The lists are filled by hand in place of a fragment definition. A case without a
        // carboxylate may follow one with it, so this relies on PanelOf leaving them empty.
        if (k.carboxylates) {
            panel->Work.Carboxylate_C.Add("2");
            panel->Work.Carboxylate_O.Add("3");
            panel->Work.Carboxylate_O.Add("4");
        }
        Item("ComboBox5", "6-31G*");
        // Version 4.1 has a check box where the later ones have a list, so any choice other than
        // "Carboxylate" leaves it unticked, and diffuse2 is not entered at all.
        if (k.version == FmoGeneration::Fmo41) {
            M().SetChecked("CheckBox17", std::string(k.diffuse1) == "Carboxylate");
        } else {
            Item("ComboBox28", k.diffuse1);
            if (k.diffuse2) Item("ComboBox33", k.diffuse2);
        }
        if (k.diffuse2) Item("ComboBox14", "6-31G*");
        w.menu.Verbose1.Checked = true;
        const FmoInputText t = Build();
        std::map<std::string, std::vector<std::string>> lists;
        // The fixture is shared by all the cases of the loop; without this the names of earlier
        // runs would pile up.
        names.clear();
        for (const auto& [file, list] : t.SideFiles) {
            const std::vector<std::string>& known = DataListFileNames();
            if (std::find(known.begin(), known.end(), file) == known.end()) continue;
            names.push_back(file);
            lists[file] = list.Lines();
        }
        return lists;
    }
    std::vector<std::string> names;  // in the order of the run
};

TEST_F(FmoDataVerboseFiles, EachRunSavesTheListsItBuildsAndNoOthers) {
    using G = FmoGeneration;
    const std::vector<std::string> types = {"ExtraFMODATAStr.txt", "ExtraFMODATAStr_Atom.txt"};
    const std::vector<std::string> types55 = {"ExtraFMODATAStr.txt", "ExtraFMODATAStr_Atom.txt",
                                              "ExtraFMODATAStr_Diffuse.txt", "ExtraFMODATAStr_Atom_Diffuse.txt"};
    // The first list is taken by value, so the shared base lists stay unchanged.
    auto plus = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::string> high = {"ExtraFMODATAStr2.txt", "ExtraFMODATAStr_Atom2.txt"};
    // A layer's type lists come before its diffuse list, and the first layer before the high one.
    // The diffuse choice decides which list follows, not the presence of a carboxylate: "Heavy
    // Atoms" with one gives DiffFuncDataStr.txt and no EFDS file. The 4.1 row expects none of the
    // known lists, even with both layers and a carboxylate set.
    const std::vector<DataListsCase> cases = {
        {G::Fmo55, "None", nullptr, false, types55},
        {G::Fmo55, "Carboxylate", nullptr, true, plus(types55, {"EFDS_for2ndBS.txt"})},
        {G::Fmo55, "All Atoms", "All Atoms", false,
         plus(plus(types55, {"DiffFuncDataStr.txt"}), plus(high, {"DiffFuncDataStr2.txt"}))},
        {G::Fmo54, "None", nullptr, false, types},
        {G::Fmo54, "Carboxylate", nullptr, true, plus(types, {"EFDS_for2ndBS.txt"})},
        {G::Fmo54, "Carboxylate", nullptr, false, types},  // no carboxylate: no second basis
        {G::Fmo54, "Heavy Atoms", nullptr, true, plus(types, {"DiffFuncDataStr.txt"})},
        {G::Fmo54, "None", "Carboxylate", true, plus(plus(types, high), {"EFDS_for2ndBS2.txt", "EFDS_for2ndBS_Atom2.txt"})},
        {G::Fmo53, "Heavy Atoms", "Carboxylate", true,
         plus(plus(types, {"DiffFuncDataStr.txt"}), plus(high, {"EFDS_for2ndBS2.txt", "EFDS_for2ndBS_Atom2.txt"}))},
        {G::Fmo53, "Carboxylate", "None", true, plus(plus(types, {"EFDS_for2ndBS.txt"}), high)},
        {G::Fmo41, "Carboxylate", "Carboxylate", true, {}},
    };
    for (const DataListsCase& k : cases) {
        SCOPED_TRACE(std::string(FmoVersionRow(k.version).Version) + " " + k.diffuse1 + " / " +
                     (k.diffuse2 ? k.diffuse2 : "one layer") + (k.carboxylates ? ", carboxylate" : ""));
        // This call has to come before the comparison of names, which it fills as a side effect.
        const auto lists = DataListsOf(k);
        EXPECT_EQ(names, k.files);
        // The lists hold one entry per element, not per atom: the two oxygens give a single O
        // line. The number after the dash follows the layer, as in C.2-1 for the first and C.2-2
        // for the high one.
        const std::map<std::string, std::vector<std::string>> contents = {
            {"EFDS_for2ndBS.txt", {" C.2-1    6", " O.2-1    8"}},
            {"EFDS_for2ndBS2.txt", {" C.2-2    6", " O.2-2    8"}},
            {"EFDS_for2ndBS_Atom2.txt", {"C", "O"}},
            {"DiffFuncDataStr.txt", {"      1 0.0438 1.0 1.0", "      1 0.0845 1.0 1.0"}},
            {"DiffFuncDataStr2.txt", {"      1 0.0438 1.0 1.0", "      1 0.0845 1.0 1.0"}},
            {"ExtraFMODATAStr_Atom.txt", {"C", "O"}}};
        for (const auto& [file, lines] : lists) {
            const auto want = contents.find(file);
            // Lists without an entry in contents are checked by name and order alone.
            if (want != contents.end()) {
                EXPECT_EQ(lines, want->second) << file;
            }
        }
    }
}

}  // namespace
}  // namespace vexel::test
