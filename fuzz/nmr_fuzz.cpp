// The GAMESS and Gaussian NMR shielding readers through their menu commands, once on a fresh
// state and once after a good Gaussian output with couplings was loaded. A refused file keeps the
// model and the NMR results; a load that replaced the model leaves results that belong to it:
// shieldings paired with their atom numbers, a coupling matrix of the model's order or none.
#include "fuzz/OutputReaderFuzz.h"
#include "platform/Format.h"
#include "results/GamessNmrReader.h"
#include "results/GaussianNmrReader.h"

using namespace vexel;
using namespace vexel::fuzz;

namespace {

// Methane with its shieldings and J table.
std::string GoodOutput() {
    const double a = 0.629118;
    const double atoms[5][4] = {{6, 0, 0, 0}, {1, a, a, a}, {1, -a, -a, a}, {1, -a, a, -a}, {1, a, -a, -a}};
    std::string s = " Gaussian 09:  AM64L-G09RevD.01 24-Apr-2013\n                         Standard orientation:\n";
    const std::string rule = " ---------------------------------------------------------------------\n";
    s += rule + " Center     Atomic      Atomic             Coordinates (Angstroms)\n";
    s += " Number     Number       Type             X           Y           Z\n" + rule;
    for (int i = 0; i < 5; ++i)
        s += Format("%7d%11d%12d%4s%12.6f%12.6f%12.6f\n", i + 1, static_cast<int>(atoms[i][0]), 0, "", atoms[i][1],
                    atoms[i][2], atoms[i][3]);
    s += rule + " SCF GIAO Magnetic shielding tensor (ppm):\n";
    for (int i = 0; i < 5; ++i)
        s += Format("%7d  %-3s  Isotropic =%11.4f   Anisotropy =%11.4f\n   XX=\n   XY=\n   XZ=\n   Eigenvalues:\n", i + 1,
                    i == 0 ? "C" : "H", i == 0 ? 195.0 : 31.0 + i, 1.0);
    s += " Total nuclear spin-spin coupling J (Hz): \n                1             2             3             4             5\n";
    for (int r = 0; r < 5; ++r) {
        s += Format("%7d", r + 1);
        for (int c = 0; c <= r; ++c) s += Format("%14.6E", r == c ? 0.0 : 10.0 * r + c);
        s += "\n";
    }
    return s + " End of Minotr F.D. properties file   721 does not exist.\n";
}

void Load(ReaderWorld& w, const std::string& path, bool gamess) {
    w.prompts.NextOpen = path;
    ResultsContext rc = w.Rc();
    RunCommand([&] { gamess ? LoadGamessNmr(rc) : LoadGaussianNmr(rc); });
}

void CheckResults(const ReaderWorld& w) {
    const NmrResults& n = w.results.nmr;
    if (n.NmrShieldC.size() != n.NmrAtomC.size() || n.NmrShieldH.size() != n.NmrAtomH.size())
        Broken("shieldings without their atom numbers");
    const size_t N = static_cast<size_t>(std::max(0, w.mol.MaxAtmNum));
    if (!n.NmrCouplingJ.empty()) {
        if (n.NmrCouplingJ.size() != N) Broken("a coupling matrix of another order than the model");
        for (const auto& row : n.NmrCouplingJ)
            if (row.size() != N) Broken("a coupling row of another length than the model");
    } else if (!n.NMRCouplingList.Empty()) {
        Broken("coupling lines without their matrix");
    }
    if (static_cast<size_t>(n.NMRCouplingList.Count()) > N * (N > 0 ? N - 1 : 0) / 2) Broken("more H-H lines than pairs");
}

// A shielding no reader writes: while it is there, the results are those of the load before.
constexpr int32_t kSentinelAtom = 99999;

bool HasSentinel(const NmrResults& n) { return !n.NmrAtomC.empty() && n.NmrAtomC.back() == kSentinelAtom; }

void Check(ReaderWorld& w, const ModelPrint& before) {
    CheckModelConsistent(w.mol);
    CheckResults(w);
    // A model that changed takes the results of the previous molecule with it.
    if (!(PrintOf(w.mol) == before) && HasSentinel(w.results.nmr)) Broken("stale NMR results beside a new model");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    EnterWorkFolder("nmr", argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // "G" GAMESS, "g" Gaussian; any other byte: even GAMESS, odd Gaussian.
    const bool gamess = data[0] == 'G' || (data[0] != 'g' && data[0] % 2 == 0);
    const std::string path = ScratchFile("input.out", data + 1, size - 1);
    {
        ReaderWorld w;
        const ModelPrint before = PrintOf(w.mol);
        Load(w, path, gamess);
        Check(w, before);
    }
    static const ReaderWorld* good = [] {
        auto* g = new ReaderWorld;
        Load(*g, ScratchFile("good.log", GoodOutput()), false);
        if (g->mol.MaxAtmNum != 5 || g->results.nmr.NMRCouplingList.Count() != 6) Broken("the good output was not taken");
        g->results.nmr.NmrAtomC.push_back(kSentinelAtom);
        g->results.nmr.NmrShieldC.push_back(0);
        return g;
    }();
    ReaderWorld w;
    w.TakeStateOf(*good);
    const ModelPrint before = PrintOf(w.mol);
    Load(w, path, gamess);
    Check(w, before);
    return 0;
}
