// The FMO output readers, each on every input:
//   "Load GAMESS/FMO Output" (the FMO output reader, with the corresponding input beside it);
//   the output difference, the input as Output 2 of a good Output 1 (the second reader);
//   the result of a single-fragment optimisation, on the model of the good output.
// The first two read once on a fresh state and once after a good output was loaded. The reader keeps
// what it stored before a field that does not convert; the model stays whole and every table
// the result set holds is as large as its fragment count.
#include "fmo/FmoOutputDifference.h"
#include "fmo/FmoOutputReader.h"
#include "fmo/FragmentOptimizationResult.h"
#include "fuzz/OutputReaderFuzz.h"
#include "platform/Format.h"
#include "platform/Text.h"

using namespace vexel;
using namespace vexel::fuzz;

namespace {

// Three atoms in two fragments, one cut bond.
const char* const kInput =
    " $contrl runtyp=energy $end\n"
    " $fmo\n"
    "      nfrag=2\n"
    "      icharg(1)= 0, -1\n"
    "      frgnam(1)= AAA, BBB\n"
    "      indat(1)= 0\n"
    "                1     -2      0\n"
    "                3      0\n"
    " $end\n"
    " $fmobnd\n"
    "      -2     3  6-31G       MINI\n"
    " $end\n";

void Put(std::string& line, int a, int b, const std::string& text) {
    if (line.size() < static_cast<size_t>(b)) line.resize(static_cast<size_t>(b), ' ');
    const size_t w = static_cast<size_t>(b - a + 1);
    const std::string t = text.size() >= w ? text : std::string(w - text.size(), ' ') + text;
    line.replace(static_cast<size_t>(a - 1), t.size(), t);
}

std::string PairRow(int i, int j) {
    std::string l;
    Put(l, 1, 5, IntToStr(i));
    Put(l, 6, 10, IntToStr(j));
    Put(l, 11, 13, "C1");
    Put(l, 14, 16, "0");
    Put(l, 17, 23, "1.50");
    Put(l, 24, 31, "0.0100");
    const char* terms[] = {"-5.500", "0.500", "-5.000", "-4.000", "1.000", "-1.500", "-0.700"};
    const int cols[][2] = {{32, 41}, {42, 50}, {51, 60}, {61, 70}, {71, 79}, {80, 88}, {89, 97}};
    for (int k = 0; k < 7; ++k) Put(l, cols[k][0], cols[k][1], terms[k]);
    return l;
}

// A GAMESS (US) FMO output of the input above: its converged geometry and a pair table.
std::string GoodOutput() {
    std::string s = " EXECUTION OF GAMESS BEGUN 16:00:02 02-MAY-2025\n"
                    "                  The Fragment Molecular Orbital (FMO) method.\n"
                    "                         Version 5.5\n\n";
    s += " Cartesian coordinates for the CONVERGED geometry\n";
    const double atoms[3][4] = {{6, 0, 0, 0}, {6, 1.5, 0, 0}, {8, 2.7, 0, 0}};
    for (const auto& a : atoms) s += Format("%-6s%4.1f%19.12f%19.12f%19.12f", " ", a[0], a[1], a[2], a[3]) + "\n";
    s += "\n One-body FMO properties.\n =======================\n\n   header\n";
    s += "    1(AAA     ,L1)   -1.0\n    2(BBB     ,L1)   -1.0\n\n";
    s += "    I    J DL  Z    R   Q(I->J)  EIJ-EI-EJ dDIJ*VIJ    total     Ees      Eex    Ect+mix    Edisp\n ----\n";
    s += PairRow(2, 1) + "\n\n";
    s += " EXECUTION OF GAMESS TERMINATED NORMALLY\n";
    return s;
}

struct FmoWorld : ReaderWorld {
    FmoResultSet res;
    FmoState fmo;
    FmoResultWindows windows;
    bool panelOpen = false, pickAtoms = true, pickEnabled = false;

    FmoReaderContext Ctx() {
        return FmoReaderContext{Rc(), res, FmoFragmentation{fmo, mol, session, panelOpen, pickAtoms, pickEnabled},
                                windows};
    }
    void Read(const std::string& path) {
        prompts.NextOpen = path;
        FmoReaderContext c = Ctx();
        RunCommand([&] { LoadFMOoutputout1Click(c); });
    }
};

bool Holds(const PairMatrix& m, int32_t n) { return m.Empty() || m.Rows() >= n; }

void CheckResults(FmoWorld& w) {
    CheckModelConsistent(w.mol);
    const FmoResultSet& r = w.res;
    if (r.PairTableReadLast) {
        const int32_t n = r.PIEDA_NumFrag;
        for (const PairMatrix* m : {&r.PIEDA_R, &r.PIEDA_Q, &r.PIEDA_Tot, &r.PIEDA_Ees, &r.PIEDA_Eex, &r.PIEDA_Ectmix})
            if (!Holds(*m, n)) Broken("a pair matrix smaller than the fragment count");
    }
    if (!Holds(r.FA_PIE, r.FA_NumFrag)) Broken("a fluctuation matrix smaller than its fragment count");
    if (w.session.NumFrag > 0 && w.mol.FMO_Frag.size() < static_cast<size_t>(w.session.NumFrag))
        Broken("fewer fragment member lists than fragments");
    for (const auto& members : w.mol.FMO_Frag)
        for (int32_t a : members)
            if (a < 1 || (w.mol.MaxAtmNum > 0 && a > w.mol.MaxAtmNum && w.session.NumFrag > 0))
                Broken("a fragment member the model does not have");
}

void LoadGood(FmoWorld& w) {
    static const FmoWorld* good = [] {
        ScratchFile("good.inp", kInput);
        auto* g = new FmoWorld;
        g->Read(ScratchFile("good.out", GoodOutput()));
        if (g->mol.MaxAtmNum != 3 || g->res.PIEDA_NumFrag != 2 || g->session.NumFrag != 2)
            Broken("the good FMO output was not taken");
        return g;
    }();
    w.TakeStateOf(*good);
    w.res = good->res;
    w.fmo = good->fmo;
    w.windows = good->windows;
}

void Difference(FmoWorld& w, const std::string& path) {
    static const std::string good = ScratchFolder() + "good.out";
    FmoReaderContext c = w.Ctx();
    RunCommand([&] { CreateOutputDifference(c, good, path, "0", "0"); });
}

void FragmentResult(FmoWorld& w, const std::string& path) {
    FragmentJob job;
    job.FragmentXRef.SetText("2\n3\n1\n");
    job.LSFragmentAtoms.SetText("3\n");
    job.RunIsOptimize = job.RunIsCheck = true;
    const std::vector<double> x = w.mol.AtomX;
    ModelContext ctx = w.Context();
    RunCommand([&] { ParseGamessOutput4FMOFrag(ctx, job, path); });
    if (w.mol.AtomX.size() != x.size()) Broken("a fragment result changed the atom count");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    EnterWorkFolder("fmo_output", argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScratchFolder();
    static const bool inputBeside = (ScratchFile("input.inp", kInput), true);
    (void)inputBeside;
    const std::string path = ScratchFile("input.out", data, size);
    {
        FmoWorld w;
        w.Read(path);
        CheckResults(w);
    }
    {
        FmoWorld w;
        LoadGood(w);
        w.Read(path);
        CheckResults(w);
    }
    {
        FmoWorld w;
        Difference(w, path);
        CheckResults(w);
    }
    {
        FmoWorld w;
        LoadGood(w);
        Difference(w, path);
        CheckResults(w);
    }
    FmoWorld w;
    LoadGood(w);
    FragmentResult(w, path);
    CheckResults(w);
    return 0;
}
