#pragma once
// The outside Java symmetrizer ("symmetrizer.jar" in the program folder). The four "Impose Point
// Group Symmetry" items hand it the model and load the symmetric structure it writes; the
// one-by-one symmetry window asks it for the approximate point group and its elements. The Java
// runtime is run with an argument vector in the program folder (no script), after the outputs of
// an earlier run have been deleted; while it runs, whileWaiting keeps the windows responsive and
// SymmetrizerRunning refuses loads, closes and a second run.
#include <functional>
#include <string>
#include <vector>

#include "model/ModelContext.h"
#include "platform/StringList.h"

namespace vexel {

// The menu items and their tolerances.
struct SymmetrizerItem {
    const char* Name;
    double Tolerance;
};
const std::vector<SymmetrizerItem>& SymmetrizerItems();

// "%-3s%17.10f%17.10f%17.10f" lines of every atom (dummy atoms included), from the precise input
// coordinates when there are any, else the model's.
TStringList SymmetrizerInputLines(const Molecule& mol);

// The program folder's symmetrizer is there: its items may be enabled.
bool SymmetrizerPresent();

// TMainForm.ImposePointGroupSymmetry with session.SymmetrizerTolerance: writes "Vexel.xyz", runs
// java -jar symmetrizer.jar -o Vexel_sym.xyz -t <tolerance> Vexel.xyz in the program folder,
// tidies "Vexel_sym.xyz" and loads it as "<stem>_sym.xyz" next to the current file.
void ImposePointGroupSymmetry(ModelContext& ctx, const std::function<void()>& whileWaiting);

// What the window shows of a symmetrizer run.
struct SymmetrizerElements {
    bool PointGroupFound = false;
    std::string PointGroup;          // Edit1
    std::vector<std::string> PG;     // element names
    std::vector<std::string> error;  // their deviations, as text
};

// The window's run (Button1): writes the model as "Vexel_sym.xyz", runs java -jar
// symmetrizer.jar -t <tolerance> Vexel_sym.xyz with its output in "Vexel_sym.out" and parses
// that. False when the run did not start or another run is under way.
bool RunSymmetrizerForElements(ModelContext& ctx, const std::function<void()>& whileWaiting,
                               SymmetrizerElements& out);

// TForm171.ParseSymmetrizerOutput on "Vexel_sym.out" of the program folder; an element line
// with fewer than four fields is skipped. Leaves out untouched when the file does not exist.
void ParseSymmetrizerOutput(ModelContext& ctx, SymmetrizerElements& out);

// The tidying of an output line: the first tab becomes three spaces (a line without one gets
// three leading spaces), then the first "*" goes.
std::string TidySymmetrizerLine(const std::string& line);

}  // namespace vexel
