#pragma once
// PDB records for the tests of the loading road, and a world that loads them.
#include <string>
#include <utility>
#include <vector>

#include "model/PdbExtraction.h"
#include "model/PdbLoader.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/TestData.h"

namespace vexel::test {

// A full ATOM or HETATM record; the element is columns 13-14 of the atom name.
inline std::string PdbAtom(const std::string& record, int serial, const std::string& name, const std::string& res,
                           char chain, int seq, double x, double y, double z) {
    return Format("%-6s%5d %-4s %3s %1s%4d    %8.3f%8.3f%8.3f  1.00  0.00", record, serial, name, res,
                  std::string(1, chain), seq, x, y, z);
}
inline std::string Atom(int serial, const std::string& name, const std::string& res, char chain, int seq,
                        double x = 0, double y = 0, double z = 0) {
    return PdbAtom("ATOM", serial, name, res, chain, seq, x, y, z);
}
inline std::string Hetatm(int serial, const std::string& name, const std::string& res, char chain, int seq,
                          double x = 0, double y = 0, double z = 0) {
    return PdbAtom("HETATM", serial, name, res, chain, seq, x, y, z);
}
inline std::string Ter(int serial, const std::string& res, char chain, int seq) {
    return Format("TER   %5d      %3s %1s%4d", serial, res, std::string(1, chain), seq);
}
inline std::string Conect(std::vector<int> serials) {
    std::string line = "CONECT";
    for (int s : serials) line += Format("%5d", s);
    return line;
}

inline std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

// Runs the extraction on the lines, as a caller does (counts zeroed first).
inline void Extract(ModelWorld& w, const std::vector<std::string>& lines) {
    w.mol.PdbBuffer.Clear();
    for (const auto& l : lines) w.mol.PdbBuffer.Add(l);
    w.mol.NumATOM = w.mol.NumTER = w.mol.NumHETATM = w.mol.NumCONECT = 0;
    w.mol.SequentialResidues = false;
    ModelContext ctx = w.Context();
    ExtractPDBdata(ctx);
}

// Writes the text to a file of the test's folder and loads it through LoadPDB.
inline void LoadPdbText(ModelWorld& w, const std::string& text, const std::string& name = "model.pdb") {
    w.mol.CurrentFileName = WriteTempFile(name, text);
    ModelContext ctx = w.Context();
    LoadPDB(ctx);
}

inline void LoadPdbFile(ModelWorld& w, const std::string& path) {
    w.mol.CurrentFileName = path;
    ModelContext ctx = w.Context();
    LoadPDB(ctx);
}

inline int CountLog(const Log& log, const std::string& line) {
    int n = 0;
    for (const auto& e : log.Entries()) n += e == line;
    return n;
}

// A small water: three atoms, bonded by distance-free CONECT records.
inline std::vector<std::string> Water(int first = 1) {
    return {Hetatm(first, " O", "HOH", 'A', 1, 0, 0, 0), Hetatm(first + 1, " H", "HOH", 'A', 1, 0.96, 0, 0),
            Hetatm(first + 2, " H", "HOH", 'A', 1, -0.24, 0.93, 0), Conect({first, first + 1, first + 2}),
            Conect({first + 1, first}), Conect({first + 2, first})};
}

// The bonds of the bond list as (low, high) pairs of serials, in list order.
inline std::vector<std::pair<int, int>> Bonds(const Molecule& mol) {
    std::vector<std::pair<int, int>> bonds;
    for (int b = 0; b < mol.BondCount; ++b)
        bonds.emplace_back(mol.BondList[0][static_cast<size_t>(b)], mol.BondList[1][static_cast<size_t>(b)]);
    return bonds;
}

}  // namespace vexel::test
