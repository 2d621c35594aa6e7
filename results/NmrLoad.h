#pragma once
// What the GAMESS and Gaussian NMR readers share: the choice of the file through the shared open
// dialog, and the load reset that makes their structure text the model.
#include <string>
#include <vector>

#include "results/ResultsContext.h"
#include "results/StructureRoad.h"

namespace vexel {

struct NmrDialogTexts {
    const char* Title;
    std::string InitialDir;
    int FilterIndex;          // of the shared open dialog's filter
    const char* VerbosePrefix;  // "GAMESS Output: "
    const char* Banner;       // the Worksheet line that starts the new file
    const char* Missing;      // "Warning: File does not exist : ..."
};

// Shows the dialog (CurrentFileName becomes its file, empty after Cancel) and returns the name
// of an existing file, with the caption showing it and the banner logged; "" otherwise, a
// missing file reported and the caption back to previousName.
std::string ChooseNmrFile(ModelContext& ctx, const NmrDialogTexts& texts, const std::string& previousName);

// The load reset on the structure text in PdbBuffer: the record counts, Auto Centering off, no
// undo across the load, the extraction and the build with the resets of a new model. The
// unrounded coordinates of the atoms become InputX/Y/Z. False when there is no atom ("MaxAtmNum =
// 0 : There is no atom!"; the previous model and NMR results kept whole). Once the model is replaced the NMR results of the
// previous molecule are emptied, so that a shielding step that finds nothing leaves none behind.
bool NmrLoadReset(ResultsContext& rc, const std::vector<RoadAtom>& atoms);

// The last step of every path: the dialog folder flag and the menu items that follow the model.
inline void FinishNmrLoad(ModelContext& ctx) { FinishRoad(ctx); }

// A shielding list of one element as read: atom numbers and shielding texts, converted only
// when the whole table has been read.
struct ShieldingTexts {
    std::vector<std::string> AtomsC, ShieldsC, AtomsH, ShieldsH;
    void Add(const std::string& element, const std::string& atom, const std::string& shield) {
        if (element == "C") {
            AtomsC.push_back(atom);
            ShieldsC.push_back(shield);
        } else if (element == "H") {
            AtomsH.push_back(atom);
            ShieldsH.push_back(shield);
        }
    }
    bool Empty() const { return AtomsC.empty() && AtomsH.empty(); }
};

// Converts the texts into the NMR results and enables "NMR Data Viewer"; a text that is no
// number stores nothing and says which. "***** No NMR Shielding Tensor for C and H *****" when
// both lists are empty. True when shieldings were stored.
bool StoreShieldings(ResultsContext& rc, const ShieldingTexts& texts);

}  // namespace vexel
