// The monomer solvation table of the FMO output reader, the PIEDA chart family it opens, and
// the chart's "Save As PDB" once the fragment definitions match.
#include "fmo/FmoOutputFields.h"
#include "fmo/FmoOutputStages.h"
#include "results/MarkerScan.h"

namespace vexel {

using namespace fmofield;

// Fills the Mono_ columns from the last monomer table of the output, one line per fragment,
// starting two lines below the header. The vectors are written by index and not resized here, so
// they must already hold PIEDA_NumFrag entries.
void ReadMonomerSolvation(FmoReaderContext& c, const FmoLines& f, FmoReadState& s) {
    FmoResultSet& r = c.res;
    const int h = f.Last(kMonomerHeader);
    if (h < 0) return;
    s.MonomerFound = true;
    const bool dipoles = ContainsNoCase(f.lines[h], "DXsol     DYsol     DZsol");
    // Columns of Eps_Eff and of the first energy, by version class and dipole columns.
    const int epsEnd = s.Class55 ? 69 : 67;
    // Start of the first energy; each further one lies 9 columns on. In class 55 with dipoles it
    // is 70 + 30 = 100, so the third energy (e = 2) is read from 118 to 126.
    const int energies = (s.Class55 ? 70 : 68) + (dipoles ? 30 : 0);
    // The order must match the order of the energy columns in the file.
    std::vector<double>* energy[] = {&r.Mono_Ges, &r.Mono_Gcav, &r.Mono_Gdisp, &r.Mono_Grep, &r.Mono_Gsol};
    // A table cut off by the end of the file ends the loop early, and the remaining fragments keep
    // their earlier values.
    for (int k = 0; k < r.PIEDA_NumFrag && h + 2 + k < f.Count(); ++k) {
        std::string_view l = f.lines[h + 2 + k];
        const size_t i = static_cast<size_t>(k);
        r.Mono_Surf_Cav[i] = NumberAt(l, 18, 26);
        r.Mono_Disp_Rep[i] = NumberAt(l, 27, 35);
        r.Mono_Surf_Es[i] = NumberAt(l, 36, 44);
        r.Mono_Cover[i] = NumberAt(l, 45, 50);
        r.Mono_Q_Cav[i] = NumberAt(l, 51, 59);
        r.Mono_Eps_Eff[i] = NumberAt(l, 60, epsEnd);
        for (int e = 0; e < 5; ++e) (*energy[e])[i] = NumberAt(l, energies + 9 * e, energies + 9 * e + 8);
    }
}

void OpenPiedaWindows(FmoReaderContext& c, const FmoReadState& s) {
    FmoResultSet& r = c.res;
    FmoResultWindows& w = c.windows;
    if (r.OutputDiffMode) return;
    // The flag keeps a second read from showing the monomer chart again.
    if (!r.Form142IsOpen && s.MonomerFound) {
        if (w.Show) w.Show(FmoChart::Monomer);
        r.Form142IsOpen = true;
    }
    const std::string name = ChartName(c.model().mol.CurrentFileName);
    const std::string first = r.PIEDA_FragName.empty() ? std::string() : r.PIEDA_FragName[0];
    FmoChartView v;
    if (s.PiedaTable) {
        v.FrameCap = "PIEDA (Pair Interaction Energy Decomposition Analysis) of " + name;
        v.Fmo3BoxEnabled = r.PIEDA_HasFMO3;
    } else {
        // Without a PIEDA table there are no energy terms to choose from, so the term boxes are
        // turned off.
        v.FrameCap = "Two-Body FMO Properties of " + name;
        v.TermBoxesEnabled = false;
        v.Fmo3BoxEnabled = false;
    }
    v.Caption = v.FrameCap + " : Fragment #1 : " + first;
    v.Name = name;
    w.Pieda = v;
    // Starts off for each newly opened chart; EnableSaveAsPdb can turn it on afterwards, and it
    // requires the Form110IsOpen set below.
    w.SaveAsPdbEnabled = false;
    w.ColoredFragmentModelEnabled = true;
    if (w.Show) w.Show(FmoChart::Pieda);
    r.Form110IsOpen = true;
    w.LoadFMOoutputout1Enabled = false;
}

// Only ever turns the command on. The definitions count as matching when there is at least one
// fragment and as many names as fragments; the atoms are not compared.
void EnableSaveAsPdb(FmoReaderContext& c) {
    const FmoResultSet& r = c.res;
    const std::vector<std::vector<int32_t>>& frag = c.frag.mol.FMO_Frag;
    const bool match = !frag.empty() && frag.size() == c.frag.fmo.FMO_FragName.size();
    if (match && r.PIEDA_NumFrag >= 1 && !r.OutputDiffMode && r.Form110IsOpen) c.windows.SaveAsPdbEnabled = true;
}

}  // namespace vexel
