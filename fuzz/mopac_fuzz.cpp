// The MOPAC output reader ("Output for Optimized Geometry and MO") with its eigenvector readers,
// once on a fresh state and once after a good output with orbitals was loaded. An abnormal end
// or an output without geometry empties the model by the reader's rule; a geometry that cannot
// be read keeps the previous model; a section of eigenvectors that cannot be read keeps the
// previous orbital set.
#include "fuzz/OutputReaderFuzz.h"
#include "platform/Format.h"
#include "results/MopacOutputReader.h"

using namespace vexel;
using namespace vexel::fuzz;

namespace {

// H2 with its dipole line and two orbitals in the wide layout.
std::string GoodOutput() {
    std::string s = " ** Site#: 6541         For non-commercial use only     Version 16.093M 64BITS**\n";
    s += " ** Cite this program as: MOPAC2016, Version: 16.093M **\n\n";
    s += "                              PM6 CALCULATION RESULTS\n PM6 CHARGE=0 VECTORS\n\n";
    s += "                             CARTESIAN COORDINATES\n\n";
    s += "   1    H        0.000000000     0.000000000     0.000000000\n";
    s += "   2    H        0.740000000     0.000000000     0.000000000\n\n";
    s += " DIPOLE           X         Y         Z       TOTAL\n POINT-CHG.\n HYBRID\n";
    s += " SUM            0.100     0.000     0.000     0.100\n\n";
    for (int i = 0; i < 24; ++i) s += "\n";
    s += "                EIGENVECTORS  \n\n\n";
    s += "   Root No.       1         2\n\n                 1 a1      2 a1\n\n";
    s += "               -15.000     3.000\n  \n";
    s += "  S   H    1    0.7071    0.7071\n  S   H    2    0.7071   -0.7071\n\n\n";
    s += " == MOPAC DONE ==\n";
    return s;
}

void Load(ReaderWorld& w, const std::string& path) {
    w.mol.CurrentFileName = path;
    ResultsContext rc = w.Rc();
    RunCommand([&] { LoadMopacOptimizedGeometry(rc); });
}

struct Kept {
    ModelPrint model;
    TStringList text;
    int numMO;
    bool mopacSet;
};

Kept KeptOf(const ReaderWorld& w) {
    return Kept{PrintOf(w.mol), w.mol.PdbBuffer, w.results.orbitals.NumMO, w.results.orbitals.MopacMOSet};
}

void CheckOrbitals(const OrbitalSet& set) {
    if (!set.MopacMOSet) return;
    const size_t rows = static_cast<size_t>(set.IsUHF ? 2 * set.NumMO : set.NumMO);
    if (set.NumMO <= 0 || set.MOCoef.size() != rows || set.MOEnergy.size() != rows || set.MOSymmetry.size() != rows)
        Broken("the MOPAC orbital set does not fill the rows its counts give");
    for (const auto& row : set.MOCoef)
        if (row.size() != set.MOCoef[0].size()) Broken("the MOPAC orbital rows differ in length");
}

// Whether the reader gave this verdict. An output that ends abnormally has its last line shown
// as it stands, after "*** Calculation was abnormally terminated. ***": that entry is the
// file's own text, whatever it says, never the reader's verdict.
bool Verdict(const ReaderWorld& w, std::string_view line) {
    const std::vector<std::string>& e = w.log.Entries();
    for (size_t i = 0; i < e.size(); ++i)
        if (e[i] == line && !(i > 0 && e[i - 1] == "*** Calculation was abnormally terminated. ***")) return true;
    return false;
}

void Check(ReaderWorld& w, const Kept& before) {
    CheckModelConsistent(w.mol);
    CheckOrbitals(w.results.orbitals);
    const MopacResults& m = w.results.mopac;
    if (Verdict(w, "##### The previous model is kept.")) {
        if (!(PrintOf(w.mol) == before.model)) Broken("a failed read changed the model");
        if (!(w.mol.PdbBuffer == before.text)) Broken("a failed read changed the model's text");
        return;
    }
    if (Verdict(w, "*** No Molecular Orbital or Fail to Read ***") &&
        (w.results.orbitals.NumMO != before.numMO || w.results.orbitals.MopacMOSet != before.mopacSet))
        Broken("an unreadable eigenvector section changed the orbital set");
    if (m.ModelBuilt) {
        if (w.mol.MaxAtmNum <= 0) Broken("a built model without atoms");
        const size_t n = static_cast<size_t>(w.mol.MaxAtmNum);
        if (m.MopacX.size() != n || w.mol.InputX.size() != n) Broken("the MOPAC coordinates do not match the model");
    } else if (!(PrintOf(w.mol) == before.model) && !Emptied(w.mol)) {
        Broken("the model changed although none was built");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    EnterWorkFolder("mopac", argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = ScratchFile("input.out", data, size);
    {
        ReaderWorld w;
        Load(w, path);
        Check(w, KeptOf(w));
    }
    static const ReaderWorld* good = [] {
        auto* g = new ReaderWorld;
        Load(*g, ScratchFile("good.out", GoodOutput()));
        if (g->mol.MaxAtmNum != 2 || !g->results.orbitals.MopacMOSet || g->results.orbitals.NumMO != 2)
            Broken("the good output was not taken");
        return g;
    }();
    ReaderWorld w;
    w.TakeStateOf(*good);
    const Kept before = KeptOf(w);
    Load(w, path);
    Check(w, before);
    return 0;
}
