#pragma once
// The coloured fragment model of the 3-D view as the PIEDA 2-D map drives it: every fragment
// grey, the row fragment in the reference colour, each fragment of the shown range coloured by
// the level of its interaction with the row fragment and hidden inside the threshold band; and
// the atoms' fragment numbers, rebuilt when the model is switched on.
#include <array>

#include "fmo/FmoChartColors.h"
#include "fmo/FmoResultSet.h"
#include "fmo/FmoState.h"
#include "fmo/FmoLevelTable.h"
#include "fmo/MapLevels.h"

namespace vexel {

struct SessionState;

// A reference colour component as the map stores it: position / 255 with two decimals.
float ReferenceComponent(int position);

struct ColouredModelPaint {
    const FmoResultSet* Results = nullptr;
    MapQuantity Quantity;        // of the map's current boxes
    const FmoLevelTable* Table = nullptr;
    const FmoChartColors* Colors = nullptr;
    int Row = 0;                 // the row fragment, from 0 (outside the fragments: no reference)
    int FromF = 0, ToF = 0;      // the shown range
    std::array<int, 3> Reference{};  // ScrollBar4 .. ScrollBar6
    double TH_P = 0, TH_M = 0;
    bool ColouredModel = false;  // "Colored Fragment Model" checked
    // The PA and FA maps: their own count and distance filter (null with EveryPartner: every
    // pair counts). Left unset, the PIEDA fragments and PIEDA_R.
    int Count = -1;
    const PairMatrix* R = nullptr;
    bool EveryPartner = false;
};

// Steps 2 and 5 of a paint in predefined mode, over the entries FragColor and FragVisible hold
// (never more). Red, green and blue only; the alpha stays. True when an entry changed, so that
// the caller queues one redraw of the 3-D view.
bool PaintColouredFragments(SessionState& s, const ColouredModelPaint& p);

// A reference slider moved: component 0, 1 or 2 of the row fragment's colour. True when the
// entry exists.
bool SetReferenceComponent(SessionState& s, int row, int component, int position);

// "Colored Fragment Model" checked: AtomFragIndex from the fragment definition (every atom in
// no fragment, and the two Worksheet lines, when there is none), FragColor and FragVisible sized
// to the map's fragments when another chart left them another size, and ColoredFragmentModel
// set. False when there was no fragment definition.
bool SwitchColouredModelOn(FmoFragmentation& f, int fragments, Log& log);

}  // namespace vexel
