#pragma once
// The steps an orbital run and a density run of the MO grid engine share: the checks made before
// anything is built, the atoms the orbitals lie on, the tables of the elements present and the
// running mark.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "mogrid/MOGridEngine.h"
#include "mogrid/OctantTable.h"

namespace vexel {

// What the checks of a run found: everything the run then builds from.
struct CheckedRun {
    GridParams params;
    double iso = 0, thick = 0;
    BasisFamily family = BasisFamily::None;
    int32_t row = -1;
    std::vector<int> elementOf;      // per atom: atomic number, 0 for a "Du" or "X" atom
    std::vector<int32_t> columnsOf;  // per atom: columns taken
    std::map<int, int32_t> elements; // elements present and their column counts
    MOGridFrame frame;
};

// Every check of a run, before anything is built or changed. Empty: the run may go on.
std::string CheckRun(const MOGridEngine& engine, const OrbitalRunRequest& r, const OrbitalSet& set,
                     const Molecule& mol, CheckedRun& c);

// The atoms the orbitals are placed on: the set's own geometry when the model shows only some
// of them (an output loaded with its symmetry-unique atoms alone), else the model's atoms.
const Molecule& OrbitalAtoms(const OrbitalSet& set, const Molecule& mol, Molecule& whole);

// One set of tables per element present, built for the run's grid. An element of a
// semi-empirical method without exponents gets no tables (its atoms add nothing) and one "### "
// line names all such elements. False (message says why) when an element's tables do not
// match its columns.
bool BuildRunTables(const CheckedRun& c, Log& log, std::map<int, ElementTables>& tables, std::string& message);

// The running mark for the whole run, cleared on every way out.
class RunningMark {
public:
    explicit RunningMark(SessionState& s) : s_(s) { s_.MOEngineRunning = true; }
    ~RunningMark() { s_.MOEngineRunning = false; }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    SessionState& s_;
};

}  // namespace vexel
