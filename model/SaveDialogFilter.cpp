/*
 * Holds the save dialog's filter text as descriptions and patterns in turn, separated by bars.
 */
#include "model/SaveDialogFilter.h"

namespace vexel {

// The header's constants are positions in this list, so new pairs belong at the end. One inserted
// before "*.png" would make entry 12 select something else.
const char* const kSaveDialog1Filter =
    "PDB file ( *.pdb )|*.pdb|Text file ( *.txt )|*.txt|Gamess input file ( *.inp )|*.inp|"
    "Gaussian job file ( *.gjf )|*.gjf|Gaussian job file ( *.com )|*.com|Job command file ( *.jcf )|*.jcf|"
    "Gaussian outputs ( *.log; chk; fch )|*.log;*.chk;*.fch|Bitmap file ( *.bmp )|*.bmp|"
    "UTChem input file ( *.ut )|*.ut|MOPAC input file ( *.dat )|*.dat|PostScript file ( *.ps )|*.ps|"
    "PNG file ( *.png )|*.png|XYZ ( *.xyz )|*.xyz|"
    "FMO Fragment / ELG Stacking Order Definition ( *.def )|*.def|Cartesian coodinate 2 ( *.cc2 )|*.cc2|"
    "Vexel cartesian coordinate ( *.vcc )|*.vcc|Non-Bonded Fractioning Point|*.nbf|"
    "Residue Sequence ( *.rsq )|*.rsq|Gamess Output ( *.out )|*.out";

}  // namespace vexel
