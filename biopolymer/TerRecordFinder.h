#pragma once
// "Utilities" > "Find" > "TER Record in PDB": the dummy atoms that stand for TER records.
namespace vexel {

struct Molecule;
class Log;

// TMainForm.ShowTERRecord1Click: one line per dummy atom "Du" (1-based position), then the notice.
void ShowTERRecord(const Molecule& mol, Log& log);

}  // namespace vexel
