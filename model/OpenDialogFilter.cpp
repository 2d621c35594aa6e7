/*
 * Holds the one string of description and pattern pairs behind the shared open dialog, whose
 * entries readers pick by position through the header's kOpenFilter constants.
 */
#include "model/OpenDialogFilter.h"

namespace vexel {

// Order is fixed by those constants: dropping entry 7 (Exe files), which has none, would still
// shift Gaussian check from 11 to 10. The header's extern declaration gives this const pointer
// external linkage.
const char* const kOpenDialog1Filter =
    "PDB files ( *.pdb/*.ent )|*.pdb;*.PDB;*.ent;*ENT|All files ( *.* )|*.*|Tinker xyz files ( *.xyz )|*.xyz|"
    "Gamess output ( *out/*.log )|*.out;*.log|Gamess punch ( *.pun )|*.pun|"
    "Gaussian output ( *.out/*.log )|*.out;*.log|Exe files ( *.exe )|*.exe;*.EXE|Firefly IRC ( *.irc )|*.irc|"
    "Tinker force field ( *.prm )|*.prm|WinGamess punch ( *.dat )|*.dat|Gaussian check ( *.chk )|*.chk|"
    "Gaussian formatted check ( *.fch )|*.fch;*.fchk|Gaussian cube ( *.cube )|*.cube|"
    "MOPAC output ( *.out )|*.out|Cartesian coordinate ( *.cc1/*.cc2 ) |*.cc1;*.cc2|"
    "Free formatted / WebLab XYZ ( *.xyz )|*.xyz|UTChem fullatom ( *.fullatom )|*.fullatom|"
    "MDL Molfile ( *.mol )|*.mol;*.MOL|Tripos Mol2 files ( *.mol2 )|*.mol2;*.MOL2|"
    "FMO Fragment / ELG Stacking Order Definition ( *.def )|*.def|CIF ( *.cif )|*.cif;*.CIF|"
    "Vexel Cartesian Format ( *.vcc )|*.vcc;*.VCC|FMO Non-Bonded Fractioning Point|*.nbf;*NBF|"
    "Gamess Input ( *.inp )|*.inp;*.INP|ELG LDOS ( *.ldos )|*.ldos;*.LDOS";

}  // namespace vexel
