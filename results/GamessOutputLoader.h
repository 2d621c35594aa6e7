#pragma once
// Opening a GAMESS (US), Firefly or PC GAMESS output: the kind of run, the optimisation
// history, the verdict lines, the final geometry as the model, the dipole, and the hand-over
// to the orbital, elongation-unit and FMO readers.
#include <string>

#include "results/ResultsContext.h"

namespace vexel {

// The loader on the file named by CurrentFileName. Its closing steps (the dialog folder flag
// and the menu items that follow the model) run on every path. A file that is not a GAMESS
// output empties the model; a read that fails part way (a coordinate that is no number, an
// output that ends inside a geometry) keeps the previous model and says why.
void LoadGAMESS(ResultsContext& rc);

// File > "Load New GAMESS" > "Output ( *.out ) for ...": asks for the file, then LoadGAMESS.
void LoadNewGamessOutputClick(ResultsContext& rc);

// The output into GamessOutLines and its markers into Marks, in one pass over the file; false
// (both left empty) when it cannot be read, with why (when given) saying why when it can tell.
// With fmoMarkers, an output that names the FMO method is also marked by those into
// HandOverMarks, for the FMO reader it is handed to. A reader that looks for markers of its own
// has them marked into `also` in the same pass.
bool ReadGamessOutLines(GamessResults& g, const std::string& path, const MarkerSet* fmoMarkers = nullptr,
                        MarkingOf also = {nullptr, nullptr}, std::string* why = nullptr);

// Steps of the loader, for the other readers that share them.
// 6: the last line with "FINAL" and "ENERGY IS" to the Worksheet, with the DFT line after it and
// the line after that unless it is a rule or the step's CPU time.
void EchoFinalEnergy(ResultsContext& rc);
// 7 to 10: FinalEnergyList, MP2EnergyList, MaxGradList, RMSGradList and their extremes.
void FillOptimizationHistory(ResultsContext& rc);
// The program that wrote a GAMESS-family output, by the first of its first 37 lines that names
// WinGamess, Firefly or PC GAMESS; GAMESS (US) when none does.
enum class GamessProgram { GamessUS, WinGamess, Firefly, PcGamess };
GamessProgram GamessProgramOf(const TextLines& lines);
// WinGamess writes GAMESS (US) outputs.
inline bool IsGamessUSProgram(GamessProgram p) { return p == GamessProgram::GamessUS || p == GamessProgram::WinGamess; }
// Its Worksheet line ("*** Firefly Output ***"); usLine for GAMESS (US), which readers word apart.
std::string GamessProgramLine(GamessProgram p, const std::string& usLine = "*** GAMESS (US) Output ***");
// The program variant of the first 37 lines; logs it and sets IsGamessUSOutput.
void SetProgramVariant(ResultsContext& rc);
// 13: the error the run stopped on.
void ReportGamessErrors(ResultsContext& rc);
// 14.5 and 14.6: the last dipole moment of the output; false when there is none.
bool ReadDipoleMoment(ResultsContext& rc);

}  // namespace vexel
