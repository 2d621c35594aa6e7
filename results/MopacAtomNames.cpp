#include "results/MopacAtomNames.h"

#include <string>

namespace vexel {

namespace {

struct ValenceGroup {
    int Electrons;
    const char* Symbols[12];
};

// The symbols in mixed case; the all-upper-case form of a two-letter symbol is accepted too.
const ValenceGroup kGroups[] = {
    {1, {"H", "Li", "Na", "K", "Rb", "Cs"}},
    {2, {"He", "Be", "Mg", "Ca", "Zn", "Sr", "Cd", "Ba", "Hg"}},
    {3, {"B", "Al", "Sc", "Ga", "Y", "In", "La", "Lu", "Tl"}},
    {4, {"C", "Si", "Ti", "Ge", "Zr", "Sn", "Hf", "Pb"}},
    {5, {"N", "P", "V", "As", "Nb", "Sb", "Ta", "Bi"}},
    // MOPAC's core of a noble gas leaves six valence electrons (PM6 and PM7 give XeF2 ten
    // doubly occupied levels, Ne with H2 four).
    {6, {"O", "S", "Cr", "Se", "Mo", "Te", "W", "Ne", "Ar", "Kr", "Xe"}},
    {7, {"F", "Cl", "Mn", "Br", "Tc", "I", "Re"}},
    {8, {"Fe", "Ru", "Os"}},
    {9, {"Co", "Rh", "Ir"}},
    {10, {"Ni", "Pd", "Pt"}},
    {11, {"Cu", "Ag", "Au"}},
};

bool Accepts(std::string_view table, std::string_view symbol) {
    if (symbol == table) return true;
    return table.size() == 2 && symbol.size() == 2 && symbol[0] == table[0] && table[1] >= 'a' &&
           table[1] <= 'z' && symbol[1] == table[1] - 32;
}

}  // namespace

int MopacValenceElectrons(std::string_view symbol) {
    for (const ValenceGroup& g : kGroups)
        for (const char* s : g.Symbols)
            if (s && Accepts(s, symbol)) return g.Electrons;
    return -1;
}

int32_t RecognizeMopacAtomName(const Molecule& mol, int32_t charge, bool& unrecognized, Log& log) {
    unrecognized = false;
    int32_t count = 0;
    for (int i = 0; i < mol.MaxAtmNum && i < static_cast<int>(mol.AtomSymbol.size()); ++i) {
        const std::string& symbol = mol.AtomSymbol[static_cast<size_t>(i)];
        const int e = MopacValenceElectrons(symbol);
        if (e < 0) {
            log.Add("*** Unrecognizable atom name [" + symbol + "] was found! ***");
            unrecognized = true;
        } else {
            count += e;
        }
    }
    return count - charge;
}

}  // namespace vexel
