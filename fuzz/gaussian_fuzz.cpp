// The Gaussian output reader through its menu command, once on a fresh state and once after a
// good output was loaded. A file without a version line empties the model by the reader's rule;
// a read that fails part way keeps the previous model, its text and its unrounded copies.
#include "fuzz/OutputReaderFuzz.h"
#include "platform/Format.h"
#include "results/GaussianOutputReader.h"

using namespace vexel;
using namespace vexel::fuzz;

namespace {

// Water, optimised in two steps, with its dipole.
std::string GoodOutput() {
    // Each row is the atomic number followed by x, y and z in angstroms, so the first column is
    // cast back to int before it is printed with %d.
    const double atoms[3][4] = {{8, 0, 0, 0.119}, {1, 0, 0.763, -0.477}, {1, 0, -0.763, -0.477}};
    // Only Y is scaled by 1 + stretch. With 0.02 the first hydrogen's 0.763 is printed as
    // 0.778260, while the oxygen stays at 0; with 0.0 the table holds the final geometry.
    auto table = [&](double stretch) {
        std::string t = "                          Input orientation:\n";
        t += " ---------------------------------------------------------------------\n";
        t += " Center     Atomic      Atomic             Coordinates (Angstroms)\n";
        t += " Number     Number       Type             X           Y           Z\n";
        t += " ---------------------------------------------------------------------\n";
        for (int i = 0; i < 3; ++i)
            t += Format("%7d%11d%12d%16.6f%12.6f%12.6f\n", i + 1, static_cast<int>(atoms[i][0]), 0, atoms[i][1],
                        atoms[i][2] * (1 + stretch), atoms[i][3]);
        t += " ---------------------------------------------------------------------\n";
        return t;
    };
    std::string s = " Entering Link 1 = /g/l1.exe PID=      7719.\n Gaussian 09:  AM64L-G09RevD.01 24-Apr-2013\n";
    s += table(0.02) + " SCF Done:  E(RB3LYP) =  -76.4089     A.U. after   10 cycles\n";
    // The second step has the lower energy and the unstretched geometry, which is printed again
    // after the stationary point line, so the last table in the text is also the converged one.
    s += table(0.0) + " SCF Done:  E(RB3LYP) =  -76.4100     A.U. after    6 cycles\n";
    s += "    -- Stationary point found.\n";
    s += table(0.0);
    s += " Dipole moment (field-independent basis, Debye):\n";
    s += Format("    X=%20.4f    Y=%20.4f    Z=%20.4f  Tot=%20.4f\n", 0.0, 0.0, -2.1, 2.1);
    return s;
}

void Load(ReaderWorld& w, const std::string& path) {
    // The path has to be in place before the command runs, because the command is given no file
    // name as an argument.
    w.prompts.NextOpen = path;
    ResultsContext rc = w.Rc();
    RunCommand([&] { LoadNewGaussianClick(rc); });
}

// What a failed read must leave alone: the model print, plus the text and unrounded coordinates
// that Check compares separately.
struct Kept {
    ModelPrint model;
    TStringList text;
    std::vector<double> inputX, preciseX;
    bool hadInput;
};

Kept KeptOf(const ReaderWorld& w) {
    return Kept{PrintOf(w.mol), w.mol.PdbBuffer, w.mol.InputX, w.session.GaussPreciseX, w.mol.HasInputCoords};
}

// The reader's log decides which rule applies. The rejection message is tested first and returns,
// since an emptied model would not match the state held in before.
void Check(ReaderWorld& w, const Kept& before) {
    CheckModelConsistent(w.mol);
    if (w.Logged("Warning: Loaded file is not a Gaussian Output!")) {
        if (!Emptied(w.mol) || w.mol.BondCount != 0) Broken("a file that is no Gaussian output did not empty the model");
        return;
    }
    if (w.Logged("##### The previous model is kept.")) {
        if (!(PrintOf(w.mol) == before.model)) Broken("a failed read changed the model");
        if (!(w.mol.PdbBuffer == before.text)) Broken("a failed read changed the model's text");
        if (w.mol.InputX != before.inputX || w.session.GaussPreciseX != before.preciseX ||
            w.mol.HasInputCoords != before.hadInput)
            Broken("a failed read changed the unrounded coordinates");
        return;
    }
    if (w.results.gaussian.ModelBuilt) {
        if (w.mol.MaxAtmNum <= 0) Broken("a built model without atoms");
        const size_t n = static_cast<size_t>(w.mol.MaxAtmNum);
        // InputX has to match the atom count only while HasInputCoords is set; without the flag
        // its length is not checked.
        if (w.mol.HasInputCoords && w.mol.InputX.size() != n) Broken("the unrounded coordinates do not match the model");
    } else if (!(PrintOf(w.mol) == before.model) && !Emptied(w.mol)) {
        // With no model built, two outcomes pass: the model prints as before, or it is empty.
        Broken("the model changed although none was built");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    EnterWorkFolder("gaussian", argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = ScratchFile("input.log", data, size);
    {
        ReaderWorld w;
        Load(w, path);
        Check(w, KeptOf(w));
    }
    // The good output is parsed once, on the first input, and kept for the whole process; later
    // inputs copy its state instead of reading it again.
    static const ReaderWorld* good = [] {
        auto* g = new ReaderWorld;
        Load(*g, ScratchFile("good.log", GoodOutput()));
        if (g->mol.MaxAtmNum != 3 || !g->results.gaussian.ModelBuilt) Broken("the good output was not taken");
        return g;
    }();
    ReaderWorld w;
    w.TakeStateOf(*good);
    // Taken after the good state is copied in and before the load, so that Check compares against
    // the good model.
    const Kept before = KeptOf(w);
    Load(w, path);
    Check(w, before);
    return 0;
}
