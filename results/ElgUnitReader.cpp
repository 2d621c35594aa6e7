/*
 * Finds the unit table in the GAMESS output, copies its rows into PdbBuffer, and expands each
 * row's atom range into a list of indices. The model's atom count must already be set, since
 * ranges are checked against it. Both shared buffers, PdbBuffer and FileBuffer, are overwritten on
 * the way to the two text files.
 */
#include "results/ElgUnitReader.h"

#include "platform/Exceptions.h"
#include "platform/Text.h"
#include "results/MarkerScan.h"

namespace vexel {

void ParseGamessOutput4ELGUnit(ResultsContext& rc, ElgUnits& units) {
    const TextLines& lines = rc.gamess().GamessOutLines;
    Molecule& mol = rc.model.mol;
    // 1, 2
    int heading = -1;
    for (int i = 0; i < lines.Count() && heading < 0; ++i)
        if (ContainsNoCase(lines[i], "TOTAL UNITS: (# OF ATOMS)")) heading = i;
    mol.PdbBuffer.Clear();
    if (heading < 0) return;
    // 3, 4
    for (int i = heading + 1; i < lines.Count() && !lines[i].empty(); ++i) mol.PdbBuffer.Add(std::string(lines[i]));
    // A file that cannot be written does not stop the reading; the lists in memory are still made.
    auto save = [](const TStringList& list, const char* name) {
        try {
            list.SaveToFile(name);
        } catch (const Exception&) {
        }
    };
    save(mol.PdbBuffer, "ELGUnit.txt");
    units.ElgUnitCount = mol.PdbBuffer.Count();
    // 5
    if (units.LocalDosOpen) units.SumOfUnitsEnabled = true;
    // 6
    units.ElgUnitList.assign(static_cast<size_t>(units.ElgUnitCount), {});
    for (int k = 0; k < units.ElgUnitCount; ++k) {
        const std::string& l = mol.PdbBuffer[k];
        // The second number carries the range's dash as its sign: 1 and -5 mean atoms 1 to 5,
        // stored as 0 to 4.
        const int a = StrToInt(Trim(Copy(l, 18, 6))), b = StrToInt(Trim(Copy(l, 24, 6)));
        // A unit names atoms of the model; a range beyond it is not expanded (it would only
        // ask for memory without naming any atom).
        const int last = -b;
        if (last > mol.MaxAtmNum && last >= a) {
            rc.log().Add("Warning : ELG unit " + IntToStr(k + 1) + " names atom " + IntToStr(last) +
                         ", beyond the model's " + IntToStr(mol.MaxAtmNum) + " atoms; the unit is left empty.");
            // The empty entry stays in place, so the units after it keep their numbers.
            continue;
        }
        for (int s = a; s <= last; ++s) units.ElgUnitList[static_cast<size_t>(k)].push_back(s - 1);
    }
    // 7
    mol.FileBuffer.Clear();
    for (const std::vector<int>& unit : units.ElgUnitList) {
        for (int index : unit) mol.FileBuffer.Add(IntToStr(index));
        mol.FileBuffer.Add("******");
    }
    save(mol.FileBuffer, "ELGUnit_List.txt");
}

}  // namespace vexel
