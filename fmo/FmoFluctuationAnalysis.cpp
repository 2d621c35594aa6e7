// The fluctuation analysis of FMO molecular-dynamics outputs: the dimer potential energies
// and the fragment names, in kcal/mol, and the FA chart family.
#include "fmo/FmoOutputFields.h"
#include "fmo/FmoOutputStages.h"
#include "model/PendingLoad.h"
#include "platform/Exceptions.h"
#include "platform/Text.h"

namespace vexel {

using namespace fmofield;

namespace {

// Factor from hartree to kcal/mol: 0.01 hartree becomes 6.275 kcal/mol.
constexpr double kHartreeToKcal = 627.5095;

// A field that overflowed is asterisks, however wide GAMESS printed them.
double DimerEnergy(std::string_view line, int a, int b) {
    // A field of asterisks gives -10000.0, which is already in the output unit and is not scaled,
    // while "-0.0100" gives -6.275. A blank field is not taken for an overflow and goes to Number.
    const std::string_view t = TrimView(Cols(line, a, b));
    if (!t.empty() && t.find_first_not_of('*') == std::string_view::npos) return -10000.0;
    return Number(t) * kHartreeToKcal;
}

}  // namespace

// Takes the energies from the last dimer table and the names from the first statistics table.
// FA_NumFrag is zeroed first, so an early return leaves a result without fragments.
void ReadFluctuationAnalysis(FmoReaderContext& c, const FmoLines& f) {
    FmoResultSet& r = c.res;
    // 1, 2, 3
    r.FA_NumFrag = 0;
    const int m = f.Last(kDimerEnergies);
    // The rows begin two lines below the heading.
    const int first = m >= 0 ? m + 2 : 0;
    if (m >= 0) r.PIEDA_HasFA = true;
    c.log().Add("fa_m1 : " + IntToStr(first));
    if (m < 0) return;
    // 4, 5, 6
    const int stats = f.First(kFragmentStatistics);
    const int names = stats >= 0 ? stats + 4 : 0;
    c.log().Add("fa_m2 : " + IntToStr(names));
    std::vector<std::string> list;
    for (int i = names; i < f.Count(); ++i) {
        std::string_view l = f.lines[i];
        // The first line that is not 80 characters wide, or is blank in columns 17 to 19, ends the
        // name list.
        if (l.size() != 80 || Trim(Cols(l, 17, 19)).empty()) break;
        list.emplace_back(Cols(l, 8, 16));
    }
    const int n = static_cast<int>(list.size());
    if (!PairMatricesFit(n, 3, c.log())) return;
    r.FA_NumFrag = n;
    c.log().Add("FA_NumFrag : " + IntToStr(n));
    r.FA_FragName = std::move(list);
    // 7
    r.FA_PIE.Reset(n);
    r.FA_E0.Reset(n);
    r.FA_DE.Reset(n);
    // 8
    TStringList& buffer = c.model().mol.PdbBuffer;
    // The model's PdbBuffer serves as the working list here, so what it held before is lost.
    buffer.Clear();
    const int end = f.EndOfRows(first);
    for (int i = first; i < end; ++i) buffer.Add(std::string(f.lines[i]));
    c.log().Add("Dimer potential energies in MD : Loaded");
    try {
        buffer.SaveToFile("Dimer_Potential_Energy_in_MD.txt");
    } catch (const Exception&) {
    }
    // 9
    for (const std::string& l : buffer.Lines()) {
        const int i = IntegerAt(l, 2, 8), j = IntegerAt(l, 9, 15);
        const double e0 = DimerEnergy(l, 16, 31), de = DimerEnergy(l, 32, 47);
        // Fragment numbers count from 1. With n = 3, a row for the pair 4, 1 is skipped, which
        // keeps the matrix indices in range.
        if (i < 1 || j < 1 || i > n || j > n) continue;
        r.FA_E0[i - 1][j - 1] = r.FA_E0[j - 1][i - 1] = e0;
        r.FA_DE[i - 1][j - 1] = r.FA_DE[j - 1][i - 1] = de;
        r.FA_PIE[i - 1][j - 1] = r.FA_PIE[j - 1][i - 1] = e0 + de;
    }
    // 10, 11: a chart of no fragment would have nothing to show and its sliders need one.
    if (n < 1) {
        c.log().Add("Fluctuation analysis : no fragment is listed; the FA chart is not opened.");
        return;
    }
    const std::string name = ChartName(c.model().mol.CurrentFileName);
    FmoChartView v;
    v.FrameCap = "FA (Fluctuation Analysis) of " + name;
    v.Caption = v.FrameCap + " : Fragment #1 : " + (r.FA_FragName.empty() ? std::string() : r.FA_FragName[0]);
    v.Name = name;
    c.windows.Fluctuation = v;
    FmoResultWindows& w = c.windows;
    // The call is deferred and holds a reference, so c.windows must still exist when it runs.
    PendingLoad::WhenTaken([&w] {
        if (w.Show) w.Show(FmoChart::Fluctuation);
    });
    r.Form175IsOpen = true;
}

}  // namespace vexel
