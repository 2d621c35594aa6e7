/*
 * Copies the state that reading an output changes, and writes it back on request. The constructor
 * must run before the road touches the model, the session or the results; PutBack then follows a
 * refusal, Taken a success. The constructor, the fields and PutBack cover the same items, so a new
 * one belongs in all three.
 */
#include "results/KeptOutputState.h"

#include "model/ReaderLoadEnding.h"

namespace vexel {

KeptOutputState::KeptOutputState(const ResultsContext& rc) {
    const Molecule& mol = rc.model.mol;
    const SessionState& s = rc.model.session;
    const GamessResults& g = rc.results.gamess;
    captionName_ = mol.CaptionFileName;
    pdbBuffer_ = mol.PdbBuffer;
    hasInputCoords_ = mol.HasInputCoords;
    inputX_ = mol.InputX, inputY_ = mol.InputY, inputZ_ = mol.InputZ;
    hasGamessPreciseCoords_ = s.HasGamessPreciseCoords;
    gamessX_ = s.GamessPreciseX, gamessY_ = s.GamessPreciseY, gamessZ_ = s.GamessPreciseZ;
    gaussX_ = s.GaussPreciseX, gaussY_ = s.GaussPreciseY, gaussZ_ = s.GaussPreciseZ;
    optGeomLines_ = s.OptGeomLineList;
    finalEnergies_ = g.FinalEnergyList, mp2Energies_ = g.MP2EnergyList;
    maxGrads_ = g.MaxGradList, rmsGrads_ = g.RMSGradList;
    // The extremes are kept as they stand, not worked out again from the lists, so lists and
    // extremes must go back as a set.
    finalMax_ = g.FinalEnergyMax, finalMin_ = g.FinalEnergyMin, mp2Max_ = g.MP2EnergyMax, mp2Min_ = g.MP2EnergyMin;
    maxGradMax_ = g.MaxGradMax, maxGradMin_ = g.MaxGradMin, rmsGradMax_ = g.RMSGradMax, rmsGradMin_ = g.RMSGradMin;
    fmoOptimizeRun_ = g.FmoOptimizeRun;
    optResultBaseName_ = g.OptResultBaseName;
}

void KeptOutputState::PutBack(ResultsContext& rc) const {
    Molecule& mol = rc.model.mol;
    SessionState& s = rc.model.session;
    GamessResults& g = rc.results.gamess;
    mol.PdbBuffer = pdbBuffer_;
    mol.HasInputCoords = hasInputCoords_;
    mol.InputX = inputX_, mol.InputY = inputY_, mol.InputZ = inputZ_;
    s.HasGamessPreciseCoords = hasGamessPreciseCoords_;
    s.GamessPreciseX = gamessX_, s.GamessPreciseY = gamessY_, s.GamessPreciseZ = gamessZ_;
    s.GaussPreciseX = gaussX_, s.GaussPreciseY = gaussY_, s.GaussPreciseZ = gaussZ_;
    s.OptGeomLineList = optGeomLines_;
    g.FinalEnergyList = finalEnergies_, g.MP2EnergyList = mp2Energies_;
    g.MaxGradList = maxGrads_, g.RMSGradList = rmsGrads_;
    g.FinalEnergyMax = finalMax_, g.FinalEnergyMin = finalMin_, g.MP2EnergyMax = mp2Max_, g.MP2EnergyMin = mp2Min_;
    g.MaxGradMax = maxGradMax_, g.MaxGradMin = maxGradMin_, g.RMSGradMax = rmsGradMax_, g.RMSGradMin = rmsGradMin_;
    g.FmoOptimizeRun = fmoOptimizeRun_;
    g.OptResultBaseName = optResultBaseName_;
    // The caption goes back through CaptionBackTo with the kept name, not by plain assignment like
    // the rest.
    CaptionBackTo(rc.model, captionName_);
}

// Needs no kept state, but must run while CurrentFileName still names the accepted output. PutBack
// does not touch TakenOutput.
void KeptOutputState::Taken(ResultsContext& rc) {
    rc.results.gamess.TakenOutput = rc.model.mol.CurrentFileName;
}

}  // namespace vexel
