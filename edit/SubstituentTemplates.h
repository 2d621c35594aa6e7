#pragma once
// The fixed templates of the substituents that replace a hydrogen: the atoms that are appended
// (element and position relative to the head atom, with the root atom on the -y axis and +y
// pointing away from it) and the new bonds, as the CONECT lines the attachment appends.
//
// In a bond line, 0 stands for the head atom (the former hydrogen) and k for template atom k,
// which becomes the model's atom n + k (n the atom count before the edit).
#include <string>
#include <vector>

#include "edit/EditGeometry.h"

namespace vexel {

struct TemplateAtom {
    std::string Name;     // "H1", "C2", "HO6"; the simple groups name their atoms by element
    std::string Element;  // "C", "O", "N" or "H"
    Vec3 Position;
};

struct SubstituentTemplate {
    std::string HeadName;  // the name of the head atom in the unit ("C1" of a pyranose)
    std::vector<TemplateAtom> Atoms;
    std::vector<std::vector<int>> BondLines;  // the atom, then its partners, in appending order

    // The place of the named atom: 0 for the head, k for template atom k, -1 when absent.
    int IndexOf(const std::string& name) const;
};

// The simple groups.
const SubstituentTemplate& MethylTemplate();     // "CH3"
const SubstituentTemplate& HydroxylTemplate();   // "OH"
const SubstituentTemplate& FormylTemplate();     // "Formyl ( CHO )"
const SubstituentTemplate& AminoTemplate();      // "NH2"
const SubstituentTemplate& MethyleneTemplate();  // "C(sp2)H2"
const SubstituentTemplate& MethyneTemplate();    // "C(sp)H"
const SubstituentTemplate& PhenylTemplate();     // "Phenyl"

// The glycosyl units by sugar number and anomer. Sugar numbers outside the list give its last
// sugar (talo, tagato, lyxo).
//   aldopyranosyl: 1 allo, 2 altro, 3 gluco, 4 manno, 5 gulo, 6 ido, 7 galacto, 8 talo
//   ketofuranosyl: 1 psico, 2 fructo, 3 sorbo, 4 tagato
//   aldofuranosyl: 1 ribo, 2 arabino, 3 xylo, 4 lyxo
const SubstituentTemplate& AldopyranosylTemplate(int sugarNumber, bool alpha);
const SubstituentTemplate& KetofuranosylTemplate(int sugarNumber, bool alpha);
const SubstituentTemplate& AldofuranosylTemplate(int sugarNumber, bool alpha);

// ---- Used by the template files ----

// One atom of a glycosyl unit's list: its name, element and partners (names; the head atom by
// its own name).
struct UnitAtom {
    const char* Name;
    const char* Element;
    std::vector<const char*> BondedTo;
};

// A glycosyl template from its atom list, the head's name and partners, and one coordinate set
// (one x, y, z per list atom). The bond lines are the head's line, then one line per list atom.
SubstituentTemplate MakeUnitTemplate(const char* headName, const std::vector<const char*>& headBonds,
                                     const std::vector<UnitAtom>& atoms, const double (*coordinates)[3]);

}  // namespace vexel
