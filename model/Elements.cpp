#include "model/Elements.h"

#include <array>
#include <cstdint>

namespace vexel {

namespace {

constexpr std::array<const char*, 87> kSymbols = {
    "X",  "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",  "Cl",
    "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br",
    "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",
    "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu",
    "Hf", "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn"};

// Elements that bond beyond the bond criterion: the heavier main-group elements and the
// transition metals, but not the alkali and alkaline-earth metals, Sc or the lanthanides
// between La and Lu.
constexpr std::array<int, 50> kLongBondElements = {4,  5,  13, 14, 15, 16, 17, 22, 23, 24, 25, 26, 27,
                                                   28, 29, 30, 31, 32, 33, 34, 35, 39, 40, 41, 42, 43,
                                                   44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 57, 71, 72,
                                                   73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83};

// A symbol of one or two bytes packed into 16 bits; the caller checks the length.
uint16_t Key(std::string_view s) {
    const unsigned first = static_cast<unsigned char>(s[0]) << 8;
    return static_cast<uint16_t>(s.size() == 1 ? first : first | static_cast<unsigned char>(s[1]));
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

struct Tables {
    std::array<uint8_t, 65536> number{};   // key -> atomic number, 0 for none
    std::array<bool, 87> longBond{};
    Tables() {
        for (int z = 1; z <= 86; ++z) {
            const std::string_view sym = kSymbols[z];
            number[Key(sym)] = static_cast<uint8_t>(z);
            if (sym.size() == 2) {
                const char caps[2] = {sym[0], Upper(sym[1])};
                number[Key(std::string_view(caps, 2))] = static_cast<uint8_t>(z);
            }
        }
        for (int z : kLongBondElements) longBond[z] = true;
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

}  // namespace

std::string AtomicNumberToAtomName(int an) { return an >= 1 && an <= 86 ? kSymbols[an] : "X"; }

int AtomNameToAtomicNumber(std::string_view an) {
    if (an.empty() || an.size() > 2) return 0;
    return tables().number[Key(an)];
}

bool CheckBond(double /*d*/, std::string_view A1, std::string_view A2) {
    if (A1 == "H" || A2 == "H") return false;
    const auto& t = tables();
    return t.longBond[AtomNameToAtomicNumber(A1)] || t.longBond[AtomNameToAtomicNumber(A2)];
}

}  // namespace vexel
