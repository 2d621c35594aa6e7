/*
 * Writes the active-space groups from the values in src.jobs.Mcscf, and the groups of a QM/MM job.
 * McscfCistep chooses between the GUGA groups and the determinant group; any other value leaves
 * $MCSCF alone. The three Add functions have separate conditions: SCFTYP for the MCSCF groups, the
 * McscfMrmp2 flag for the perturbation groups and Simomm for the QM/MM groups.
 */
#include "jobs/GamessInputMcscf.h"

namespace vexel {

// GAMESS group names keep the letter N, so the axis order has to be merged in: CNV with naxis "2"
// becomes C2V, while CNV with "3" falls through to C1. CS and CI do not depend on naxis and are
// tested outside that block.
std::string DrtPointGroup(const std::string& group, const std::string& naxis) {
    if (group == "C1") return "C1";
    if (naxis == "2") {
        if (group == "CN") return "C2";
        if (group == "CNH") return "C2H";
        if (group == "CNV") return "C2V";
        if (group == "DN") return "D2";
        if (group == "DNH") return "D2H";
    }
    if (group == "CS") return "CS";
    if (group == "CI") return "CI";
    return "C1";
}

std::string WeightList(const TStringList& weights) {
    std::string text;
    // The separator goes before each weight except the first, so one weight stands alone and an
    // empty list gives an empty text.
    for (int i = 0; i < weights.Count(); ++i) text += (i == 0 ? "" : ", ") + weights[i];
    return text;
}

void AddMcscfGroups(const GamessInputValues& v, const GamessInputSources& src, TStringList& out) {
    if (v.scftyp != "MCSCF") return;
    const McscfValues& m = src.jobs.Mcscf;
    std::string first = " $MCSCF CISTEP=" + m.McscfCistep;
    const std::string& c = m.McscfConverger;
    // A converger not named here adds no keyword, which leaves the choice to the program's
    // default.
    if (c == "FOCAS") first += " FOCAS=.TRUE.";
    else if (c == "SOSCF") first += " SOSCF=.TRUE.";
    else if (c == "FULLNR") first += " FULLNR=.TRUE. FCORE=" + m.McscfFcore;
    else if (c == "QUAD") first += " QUAD=.TRUE.";
    first += " MAXIT=" + v.maxit;
    if (c == "FULLNR") first += " LINSER=.TRUE.";
    out.Add(first);
    out.Add("        ACURCY=1.0E-5 ENGTOL=1.0E-10 CANONC=.TRUE.");
    out.Add(" $END");
    if (m.McscfCistep == "GUGA") {
        out.Add(" $DRT GROUP=" + DrtPointGroup(v.GamessGroup, v.GamessNaxis) + " NMCC=" + m.DrtNmcc +
                " NDOC=" + m.DrtNdoc + " NVAL=" + m.DrtNval + " ISTSYM=" + m.McscfIstsym);
        const std::string& ci = m.DrtCiType;
        // FORS, FOCI and SOCI are keywords in themselves and become, for example, " FORS=.TRUE.";
        // any other text is taken as the excitation level, so "2" gives " IEXCIT=2".
        const std::string kind = ci == "FORS" || ci == "FOCI" || ci == "SOCI" ? " " + ci + "=.TRUE." : " IEXCIT=" + ci;
        // NAOS and NBOS count the two halves of singlet-coupled orbital pairs, so one value serves
        // both.
        out.Add("      NAOS=" + m.DrtNaos + " NBOS=" + m.DrtNaos + " NALP=" + m.DrtNalp + kind + " $END");
        out.Add(" $GUGDIA NSTATE=" + m.McscfNstate + " $END");
        // When the perturbation step is on, $GUGDM is left out, but $GUGDM2 with the state weights
        // is still written.
        if (!m.McscfMrmp2) out.Add(" $GUGDM IROOT=" + m.McscfIroot + " $END");
        out.Add(" $GUGDM2 WSTATE(1)=" + WeightList(m.WstateList) + " $END");
    } else if (m.McscfCistep == "ALDET") {
        // Saved under a chosen name, $DET carries no ISTSYM.
        const std::string istsym = src.Mode == GamessWriteMode::SaveAs ? std::string() : " ISTSYM=" + m.McscfIstsym;
        out.Add(" $DET NCORE=" + m.DetNcore + " NACT=" + m.DetNact + istsym + " NELS=" + m.DetNels +
                " NSTATE=" + m.McscfNstate + " IROOT=" + m.McscfIroot);
        out.Add("      WSTATE(1)=" + WeightList(m.WstateList) + " $END");
    }
}

void AddMrmp2Groups(const GamessInputValues& v, const GamessInputSources& src, TStringList& out) {
    const McscfValues& m = src.jobs.Mcscf;
    if (!m.McscfMrmp2) return;
    out.Add(" $MRMP MRPT=MCQDPT $END");
    out.Add(" $MCQDPT NMOFZC=" + m.McqdptNmofzc + " NMODOC=" + m.McqdptNmodoc + " NMOACT=" + m.McqdptNmoact +
            " NSTATE=" + m.McscfNstate + " ISTSYM=" + m.McqdptIstsym);
    out.Add("         KSTATE(1)=" + WeightList(m.WstateList) + " MAXROW=10000 $END");
    if (v.Firefly) {
        out.Add(" $MOORTH SYMVEC=1 TOLSYM=1D-7 $END");
        out.Add(" $MCQFIT $END");
    }
}

void AddSimommGroups(const GamessInputValues& v, GamessInputSources& src, TStringList& out) {
    if (!v.Simomm) return;
    out.Add(" $ZMAT DLC=.TRUE. AUTO=.TRUE. $END");
    out.Add(" $TINXYZ");
    // Start-up fills the hook; a test without it gets an empty group.
    if (src.jobs.MakeMM3Input) out.AddStrings(src.jobs.MakeMM3Input());
    out.Add(" $END");
    const TStringList& qm = src.mol.SimommQmAtoms;
    out.Add(" $LINK SIMOMM=.TRUE.");
    // One entry goes on each line, and the 12 blanks match the length of "  IQMATM(1)=" so that
    // the atoms line up.
    for (int i = 0; i < qm.Count(); ++i) out.Add((i == 0 ? "  IQMATM(1)=" : std::string(12, ' ')) + qm[i]);
    out.Add(" $END");
    // The slash test has to come before the trimming, since "gamess/" would lose its only slash
    // and be given backslashes. Trimming prevents a doubled separator: "C:\gamess\" ends up as
    // "C:\gamess\params\mm3.prm". It stops at one character, so the base never becomes empty
    // through it.
    std::string base = src.settings.WinGamessBase;
    // The parameter file lies in the GAMESS (US) folder, written in that folder's own form.
    const bool unix = base.find('/') != std::string::npos;
    while (base.size() > 1 && (base.back() == '/' || base.back() == '\\')) base.pop_back();
    out.Add(" $TINKEY");
    out.Add("parameters " + base + (unix ? "/params/mm3.prm" : "\\params\\mm3.prm"));
    out.Add(" $END");
}

}  // namespace vexel
