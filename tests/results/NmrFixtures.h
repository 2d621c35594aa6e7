#pragma once
// Outputs of GIAO NMR jobs as the readers expect them, written by the tests: a Gaussian log with
// its orientation table, shielding table and total spin-spin coupling table, and the shielding
// table of a GAMESS (US) output, alone or after a real output.
#include <functional>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "platform/StringList.h"
#include "platform/Text.h"

namespace vexel::test {

struct NmrAtom {
    int Z;
    double X, Y, Z_;
    double Isotropic;
};

inline const char* NmrSymbol(int z) { return z == 1 ? "H" : z == 6 ? "C" : z == 7 ? "N" : z == 8 ? "O" : z == 9 ? "F" : "X"; }

// Methane: the carbon first.
inline std::vector<NmrAtom> Methane() {
    const double a = 0.629118;
    return {{6, 0, 0, 0, 195.2}, {1, a, a, a, 31.1}, {1, -a, -a, a, 31.2}, {1, -a, a, -a, 31.3}, {1, a, -a, -a, 31.4}};
}

// A value as Gaussian prints it: "%14.6E" with a D exponent.
inline std::string GaussianD(double v) {
    std::string s = Format("%14.6E", v);
    for (char& c : s)
        if (c == 'E') c = 'D';
    return s;
}

// The J of atoms r and c (r > c) in the fixtures: unique and easy to check.
inline double FixtureJ(int r, int c) { return r == c ? 0.0 : 10.0 * (r + 1) + 0.01 * (c + 1); }

struct GaussianNmrOptions {
    const char* Version = "Gaussian 09:  AM64L-G09RevD.01 24-Apr-2013";
    bool Wide = true;               // the shielding columns of Gaussian 09 and 16
    const char* Orientation = "Standard orientation:";
    bool Couplings = true;
    // The closing line after the J table; empty for none.
    std::string Closing = " End of Minotr F.D. properties file   721 does not exist.";
    int CouplingRowsDropped = 0;    // rows left out at the end of the table (a short table)
    int ShieldingAtomsDropped = 0;  // atoms left out at the end of the shielding table
    std::function<double(int, int)> J = FixtureJ;
};

inline std::string GaussianNmrText(const std::vector<NmrAtom>& atoms, const GaussianNmrOptions& o = {}) {
    std::string t = " Entering Gaussian System, Link 0=g09\n";
    t += " " + std::string(o.Version) + "\n";
    t += " #p HF/STO-3G NMR=(SpinSpin)\n";
    t += std::string("                         ") + o.Orientation + "\n";
    const std::string rule = " ---------------------------------------------------------------------\n";
    t += rule + " Center     Atomic      Atomic             Coordinates (Angstroms)\n";
    t += " Number     Number       Type             X           Y           Z\n" + rule;
    for (size_t i = 0; i < atoms.size(); ++i)
        t += Format("%7d%11d%12d%4s%12.6f%12.6f%12.6f", static_cast<int>(i) + 1, atoms[i].Z, 0, "", atoms[i].X,
                    atoms[i].Y, atoms[i].Z_) +
             "\n";
    t += rule + " Rotational constants (GHZ):    157.0     157.0     157.0\n";
    t += " Calculating GIAO nuclear magnetic shielding tensors.\n";
    t += " SCF GIAO Magnetic shielding tensor (ppm):\n";
    const int n = static_cast<int>(atoms.size());
    for (int i = 0; i < n - o.ShieldingAtomsDropped; ++i) {
        const NmrAtom& a = atoms[static_cast<size_t>(i)];
        t += (o.Wide ? Format("%7d  %-3s  Isotropic =%11.4f   Anisotropy =%11.4f", i + 1, NmrSymbol(a.Z), a.Isotropic, 1.5)
                     : Format("%3d  %-2s    Isotropic =%10.4f   Anisotropy =%10.4f", i + 1, NmrSymbol(a.Z), a.Isotropic, 1.5)) +
             "\n";
        t += "   XX=    57.6159   YX=   -13.4888   ZX=     0.0000\n";
        t += "   XY=   -15.5032   YY=    72.1309   ZY=     0.0000\n";
        t += "   XZ=     0.0000   YZ=     0.0000   ZZ=   212.5172\n";
        t += "   Eigenvalues:    48.6622    81.0847   212.5172\n";
    }
    if (o.Couplings) {
        t += " Total nuclear spin-spin coupling J (Hz): \n";
        int rowsLeft = 0;
        for (int b = 0; b < (n + 4) / 5; ++b) rowsLeft += n - 5 * b;
        rowsLeft -= o.CouplingRowsDropped;
        for (int b = 0; b < (n + 4) / 5 && rowsLeft > 0; ++b) {
            std::string head = "      ";
            for (int c = 5 * b; c < std::min(n, 5 * b + 5); ++c) head += Format("%14d", c + 1);
            t += head + " \n";
            for (int r = 5 * b; r < n && rowsLeft > 0; ++r, --rowsLeft) {
                std::string row = Format("%7d", r + 1);
                for (int c = 5 * b; c <= std::min(r, 5 * b + 4); ++c) row += GaussianD(o.J(r, c));
                t += row + "\n";
            }
        }
    }
    if (!o.Closing.empty()) t += o.Closing + "\n";
    t += " Leave Link 1002\n Normal termination of Gaussian 09\n";
    return t;
}

// The shielding table of a GAMESS (US) GIAO run: the header of the isotropic column, then seven
// lines an atom, the atom's number and element on the fifth line of the header's count and its
// isotropic shielding in columns 60 to 73 three lines further.
inline std::string GamessShieldingTable(const std::vector<std::pair<std::string, double>>& atoms) {
    std::string t = "          ---------------------------------------------\n";
    t += "          GIAO CHEMICAL SHIELDING TENSOR (PPM):\n";
    t += "          ---------------------------------------------\n";
    t += Format("%-59s%s", "", "    ISOTROPIC") + "\n";
    t += Format("%-59s%s", "", "    SHIELDING") + "\n";
    for (size_t a = 0; a < atoms.size(); ++a) {
        t += "\n";
        t += "\n";
        t += Format("%5d%-3s", static_cast<int>(a) + 1, (" " + atoms[a].first).c_str()) +
             "     X    12.3456       0.0000       0.0000\n";
        t += "             Y     0.0000      12.3456       0.0000\n";
        t += "             Z     0.0000       0.0000      12.3456\n";
        t += Format("%-59s%14.4f", "", atoms[a].second) + "\n";
        t += "\n";
    }
    t += "\n ...... END OF NMR CALCULATION ......\n";
    return t;
}

// A real GAMESS (US) output followed by a shielding table of its atoms (those of its first
// "COORDINATES (BOHR)" list, each shielded by 50 plus its line's index); "" when the file cannot
// be read. The table's rows are counted into rows.
inline std::string GamessOutputWithShieldingTable(const std::string& path, size_t& rows) {
    TStringList real;
    rows = 0;
    if (!real.TryLoadFromFile(path)) return "";
    std::string text;
    std::vector<std::pair<std::string, double>> table;
    int heading = -1;
    for (int i = 0; i < real.Count(); ++i) {
        text += real[i] + "\n";
        if (heading < 0 && real[i].find("COORDINATES (BOHR)") != std::string::npos) heading = i;
        if (heading >= 0 && i > heading + 1) {
            if (real[i].empty()) break;
            table.emplace_back(Trim(real[i].substr(0, 3)), 50.0 + i);
        }
    }
    rows = table.size();
    return text + GamessShieldingTable(table);
}

}  // namespace vexel::test
