#pragma once
// Structure text for the residue template tests: full PDB ATOM records and TER records in
// ExtractedPdb, with the atom arrays that phase 1 would fill (serial = line + 1).
#include <initializer_list>
#include <string>
#include <vector>

#include "model/ResidueTemplates.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "tests/support/ModelWorld.h"

namespace vexel::test {

struct AtomLine {
    std::string Name;     // columns 13-16 as they stand, e.g. " CA ", "1HB ", " O5*"
    double X = 0, Y = 0, Z = 0;
};

class ResidueText {
public:
    explicit ResidueText(ModelWorld& world) : w_(world) {}

    // Appends one residue and returns the index of its first line.
    int Residue(const std::string& resName, int resSeq, std::initializer_list<AtomLine> atoms, char chain = 'A') {
        const int first = w_.mol.ExtractedPdb.Count();
        for (const AtomLine& a : atoms) {
            const int serial = w_.mol.ExtractedPdb.Count() + 1;
            w_.mol.ExtractedPdb.Add(Format("ATOM  %5d %4s %3s %1s%4d    %8.3f%8.3f%8.3f  1.00  0.00", serial, a.Name,
                                           resName, std::string(1, chain), resSeq, a.X, a.Y, a.Z));
            Arrays(a.Name.size() > 1 && a.Name[0] == ' ' ? a.Name.substr(1, 1) : std::string("H"), a.X, a.Y, a.Z);
        }
        return first;
    }
    int Ter() {
        const int at = w_.mol.ExtractedPdb.Count();
        w_.mol.ExtractedPdb.Add(Format("TER   %5d", at + 1));
        Arrays("Du", 0, 0, 0);
        return at;
    }
    // A line that is not an atom line (after the atoms).
    void Conect(const std::string& line) { w_.mol.ExtractedPdb.Add(line); }

    // Index of the first line whose columns 13-16 are name, from line from on.
    int LineOf(const std::string& name, int from = 0) const {
        for (int i = from; i < w_.mol.ExtractedPdb.Count(); ++i)
            if (Copy(w_.mol.ExtractedPdb[i], 13, 4) == name) return i;
        return -1;
    }
    int SerialOf(const std::string& name, int from = 0) const { return LineOf(name, from) + 1; }

private:
    void Arrays(const std::string& symbol, double x, double y, double z) {
        Molecule& m = w_.mol;
        m.AtomSymbol.push_back(symbol);
        m.AtomX.push_back(x);
        m.AtomY.push_back(y);
        m.AtomZ.push_back(z);
        m.AtomSerial.push_back(static_cast<int32_t>(m.AtomSymbol.size()));
        m.MaxAtmNum = static_cast<int32_t>(m.AtomSymbol.size());
    }
    ModelWorld& w_;
};

// "CONECT" and each number as "%5d".
inline std::string ConectOf(std::initializer_list<int> numbers) {
    std::string line = "CONECT";
    for (int n : numbers) line += Format("%5d", n);
    return line;
}

// The lines that name the atom of this serial first (its own lines).
inline std::vector<std::string> LinesOfAtom(const TStringList& conect, int serial) {
    std::vector<std::string> out;
    for (const std::string& l : conect)
        if (Copy(l, 7, 5) == Format("%5d", serial)) out.push_back(l);
    return out;
}

}  // namespace vexel::test
