#pragma once
// The one refusal path of the output roads. A road reads the output before it knows whether the
// output is whole, and on the way it changes what describes the model on show: the caption, the
// structure text and its unrounded copies, the step lists of the optimisation summary. It keeps
// them here at its start and, when it refuses the output, puts them all back, so that the
// previous model, its caption, its steps and its summary stay together.
#include <string>
#include <vector>

#include "platform/StringList.h"
#include "results/ResultsContext.h"

namespace vexel {

class KeptOutputState {
public:
    explicit KeptOutputState(const ResultsContext& rc);

    // The output named by CurrentFileName is refused: everything kept goes back, and the caption
    // names the model's file again.
    void PutBack(ResultsContext& rc) const;

    // The output named by CurrentFileName became the model with its steps: the summary names it.
    static void Taken(ResultsContext& rc);

private:
    std::string captionName_;
    TStringList pdbBuffer_;
    bool hasInputCoords_, hasGamessPreciseCoords_;
    std::vector<double> inputX_, inputY_, inputZ_;
    std::vector<double> gamessX_, gamessY_, gamessZ_, gaussX_, gaussY_, gaussZ_;
    TStringList optGeomLines_;
    TStringList finalEnergies_, mp2Energies_, maxGrads_, rmsGrads_;
    double finalMax_, finalMin_, mp2Max_, mp2Min_, maxGradMax_, maxGradMin_, rmsGradMax_, rmsGradMin_;
    bool fmoOptimizeRun_;
    std::string optResultBaseName_;
};

}  // namespace vexel
