#pragma once
// "Find Neighboring Fragments" (TForm137) without its widgets: the control model and its rules,
// the search run of "Find", the viewer's public fields and the export of "Save Neighboring
// Fragments As PDB". The window mirrors Controls; the viewer draws Shot.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fmo/NeighbouringFragments.h"
#include "fmo/NeighbouringFragmentsSnapshot.h"
#include "model/Molecule.h"
#include "model/SessionState.h"
#include "platform/ControlModel.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "settings/MenuState.h"

namespace vexel {

struct NeighbouringFragmentsEnv {
    const Molecule& mol;  // coordinates, FMO_Frag, CurrentFileName, CurrentFileDir
    const SessionState& session;  // NumFrag
    std::vector<uint8_t>& NFMem;
    MenuState& menu;  // FindNeighboringFragments1
    Log& log;
    Prompts& prompts;
    // TForm138.FormPaint, and showing or hiding the viewer; either may be empty.
    std::function<void()> RepaintViewer = {};
    std::function<void(bool)> ShowViewer = {};
};

struct NeighbouringFragmentsFinder {
    explicit NeighbouringFragmentsFinder(NeighbouringFragmentsEnv e) : env(std::move(e)) {}
    NeighbouringFragmentsEnv env;
    ControlModel Controls;
    double MinD = 2.5, MaxD = 4.0;
    NeighbouringFragmentsResult Result;
    NeighbouringFragmentsSnapshot Shot;  // the viewer's copy
    int64_t GridRows = 10;               // StringGrid1's rows, the header row included
    // The viewer's public fields.
    int32_t ref = 0, neig = 0;
    bool showNL = false;
    bool ViewerVisible = false;
    // The window's grid follows the result (may be empty).
    std::function<void()> GridChanged = {};
};

// FormCreate: the controls at their initial state and their rules.
void Form137Create(NeighbouringFragmentsFinder& f);
// The opening by the menu command: the command disabled, the reference list filled ("1" to
// NumFrag, the first selected).
void Form137Opened(NeighbouringFragmentsFinder& f);
void FillReferenceList(NeighbouringFragmentsFinder& f);
// FindNF, then RefreshNF and the repaint; a reference outside the fragments in force is refused
// with a message, and "Find" is usable again.
void FindNF(NeighbouringFragmentsFinder& f);
// SaveNFasPDB: the proposed name, the dialog, the overwrite question, the lines written whole.
void SaveNFasPDB(NeighbouringFragmentsFinder& f);
// The fragmentation or the model changed: the reference list refilled, the result, the grid, the
// marks and the viewer's copy cleared, the export disabled until the next search.
void ResetNFForNewModel(NeighbouringFragmentsFinder& f);
// A close request that reached the viewer: it is hidden, and the button offers it again.
void NFViewerHidden(NeighbouringFragmentsFinder& f);
// FormClose: the menu command enabled again, the viewer hidden.
void Form137Close(NeighbouringFragmentsFinder& f);

}  // namespace vexel
