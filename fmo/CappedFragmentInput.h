#pragma once
// The GAMESS (US) input of one FMO fragment optimised on its own: the atoms of local
// structure 1, the bonds the fragmentation cut closed with caps (a hydrogen, or an amide,
// methyl or S-methyl group), the atoms at the cuts frozen.
#include <array>
#include <string>
#include <vector>

#include "fmo/FragmentOptimizationResult.h"
#include "model/Molecule.h"
#include "platform/StringList.h"

namespace vexel {

// The options of "Simple Optimization of FMO Fragment" (TForm150) that the input reads.
struct FragmentInputOptions {
    bool FreezeNonHydrogen = true;  // CheckBox7
    bool GroupCaps = false;         // RadioGroup3: "CH3 and CONH2 / SCH3" instead of "Hydrogen Atom"
    std::string Opttol = "3";       // ComboBox17's text
    int BasisIndex = 0;             // ComboBox18's item, -1 for a typed text (no $BASIS line)
    int MultIndex = 0;              // ComboBox19's item, -1 for a typed text
    std::string Mult = "1";         // ComboBox19's text
    bool Mp2 = false;               // CheckBox12
};

struct CapAtom {
    std::string Symbol;
    std::array<double, 3> Position{};
};

// The atoms of a cap, the first at the partner B, the others by their template in the frame of
// the cut: root R (the fragment's atom), partner B, N the root's first bonded partner.
std::vector<CapAtom> MakeCap_A(const std::array<double, 3>& R, const std::array<double, 3>& B,
                               const std::array<double, 3>& N);
std::vector<CapAtom> MakeCap_B(const std::array<double, 3>& R, const std::array<double, 3>& B,
                               const std::array<double, 3>& N);
std::vector<CapAtom> MakeCap_SS(const std::array<double, 3>& R, const std::array<double, 3>& B,
                                const std::array<double, 3>& N);

// What SaveFragment builds besides the job's lists.
struct CappedFragment {
    TStringList LSFragmentText;           // the lines of "Vexel.inp"
    TStringList CapAtmName, CapX, CapY, CapZ;
};

// Why a value cannot go into the input ("" when all can): the charge, a typed multiplicity,
// the OPTTOL exponent and MEMORY must be whole numbers, since anything else would end up as
// input text ("0 $END $CONTRL ...").
std::string FragmentInputProblem(const std::string& charge, const FragmentInputOptions& o, const std::string& memory);

// Steps 1 to 3 of SaveFragment on local structure 1 (FragMem[0]): the job's FragmentXRef,
// IfreezList and LSFragmentAtoms refilled, the input lines and cap lists built. The values are
// checked by FragmentInputProblem first.
CappedFragment BuildCappedFragment(const Molecule& mol, FragmentJob& job, const FragmentInputOptions& o,
                                   const std::string& charge, const std::string& memory);

// The input's bytes: every line followed by LF.
std::string CappedFragmentBytes(const CappedFragment& c);

}  // namespace vexel
