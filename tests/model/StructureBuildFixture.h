#pragma once
// Builds a structure from PDB lines the way the loading road does: extraction, ResetArrays and
// the structure builder, with hydrogen-bond detection skipped unless a test asks for it.
#include <string>
#include <vector>

#include "model/ConectTable.h"
#include "model/ResetArrays.h"
#include "model/StructureBuilder.h"
#include "tests/model/PdbRoadFixture.h"

namespace vexel::test {

// A short HETATM line, "%6s%5d%3s%16s%8.3f%8.3f%8.3f".
inline std::string Short(int serial, const std::string& symbol, double x, double y, double z) {
    return Format("%6s%5d%3s%16s%8.3f%8.3f%8.3f", "HETATM", serial, symbol, "", x, y, z);
}

inline void Build(ModelWorld& w, const std::vector<std::string>& lines) {
    Extract(w, lines);
    ResetArrays(w.mol, w.menu);
    ModelContext ctx = w.Context();
    BuildStructureFromText(ctx);
}

// Builds from lines taken as the extracted text itself, as the readers that write ExtractedPdb
// directly do (no renumbering, no dropped records).
inline void BuildExtracted(ModelWorld& w, const std::vector<std::string>& lines) {
    Molecule& m = w.mol;
    m.ExtractedPdb.Clear();
    m.NumATOM = m.NumTER = m.NumHETATM = m.NumCONECT = 0;
    for (const auto& l : lines) {
        m.ExtractedPdb.Add(l);
        const std::string r = l.substr(0, 6);
        m.NumATOM += r == "ATOM  ";
        m.NumTER += r == "TER   ";
        m.NumHETATM += r == "HETATM";
        m.NumCONECT += r == "CONECT";
    }
    m.MaxAtmNum = m.NumATOM + m.NumTER + m.NumHETATM;
    m.MaxBond = 4 * m.MaxAtmNum;
    ResetArrays(m, w.menu);
    ModelContext ctx = w.Context();
    BuildStructureFromText(ctx);
}

// Column j of ConRec: the serial and its partners.
inline std::vector<int> Column(const Molecule& mol, size_t j) {
    std::vector<int> c;
    for (int r = 0; r < 9; ++r) c.push_back(mol.ConRec[r][j]);
    return c;
}

inline std::string BondSummaryText(int bonds, int atoms) { return BondSummaryLine(bonds, atoms); }

inline size_t CountOf(const Log& log, const std::string& entry) {
    size_t n = 0;
    for (const auto& e : log.Entries()) n += e == entry;
    return n;
}

}  // namespace vexel::test
