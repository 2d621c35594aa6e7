#pragma once
// The interaction PDB file of a column chart ("Save As PDB"): the model with every atom's
// temperature factor (columns 61-68) replaced by the interaction of its FMO fragment with the
// chart's reference fragment. The PIEDA, PA and FA charts fill an InteractionPdb with their own
// term and values; the file's form is the same for all three.
#include <string>
#include <vector>

#include "fmo/FmoResultSet.h"
#include "model/Molecule.h"
#include "platform/StringList.h"

namespace vexel {

struct InteractionPdb {
    std::string TermRemark;          // "REMARK  99 Pair Interactions :"
    int RefFrag = 0;                 // 0-based
    // One value per fragment of the data (kcal/mol); a fragment of the definition beyond them
    // has no value, and its atoms are written as atoms of no fragment.
    std::vector<double> Values;
    std::vector<std::string> FragName;  // FMO_FragName of the model's definition
};

// The values of the reference's row of a pair matrix, 0 for the pairs whose R is exactly 0
// (the reference itself and the fragments bonded to it).
std::vector<double> ReferenceRowValues(const PairMatrix& m, const PairMatrix& r, int refFrag);

// The file's lines: the remarks, one HETATM record per atom (atomFrag: the 1-based fragment of
// each atom, 0 for none, as FragmentIndexOfAtoms gives it), one CONECT record per atom when the
// model has two atoms or more, and "END".
TStringList InteractionPdbLines(const Molecule& mol, const std::vector<int>& atomFrag, const InteractionPdb& pdb);

// The PIEDA terms "Save As PDB" offers, the first checked of Etot, Ees, Eex, Ect+mix, Edisp.
enum class PdbTerm { Etot, Ees, Eex, Ectmix, Edisp };
const char* PdbTermRemark(PdbTerm t);
const char* PdbTermSuffix(PdbTerm t);
const PairMatrix& PdbTermMatrix(const FmoResultSet& r, PdbTerm t);

// The proposed file name: the output's base name + "_Ref" + the reference number + the suffix.
std::string InteractionPdbName(const std::string& currentFileName, int refFrag, PdbTerm t);

}  // namespace vexel

namespace vexel {

class Prompts;
struct FmoFragmentation;

// "Save As PDB" of the PIEDA chart (Button3Click): the first checked of the five exportable
// terms (checked[0 .. 4]: Etot, Ees, Eex, Ect+mix, Edisp), the save dialog with the proposed
// name, the overwrite question, and the file in one write. Returns the path written, empty when
// nothing was. A file that cannot be written throws.
// The same for any chart's matrix of values (count rows; the pairs with R 0 written as 0) under
// the remark and name suffix of term t; the FA chart writes PIE, E0 and <DE> as Etot, Ees, Eex.
std::string SaveInteractionPdb(const PairMatrix& values, const PairMatrix& r, int count, PdbTerm t,
                               const FmoFragmentation& f, int refFrag, Prompts& prompts);
std::string SavePiedaInteractionPdb(const FmoResultSet& r, const FmoFragmentation& f, const bool (&checked)[5],
                                    int refFrag, Prompts& prompts);

}  // namespace vexel
