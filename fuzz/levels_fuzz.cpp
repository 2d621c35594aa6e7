// The orbital level readers through the level window's "Load Gaussian" (first byte "g") and
// "Load GAMESS" (any other) buttons, on a window whose orbital set holds energies already. A
// load that presents levels has its HOMO within them and a diagram; one that does not leaves
// the level list and the orbital set's energies, labels and counts as they were.
#include <cmath>

#include "fuzz/OutputReaderFuzz.h"
#include "results/LevelForm.h"

using namespace vexel;
using namespace vexel::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    EnterWorkFolder("levels", argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool gaussian = data[0] == 'g';
    const std::string path = ScratchFile("input.out", data + 1, size - 1);
    ReaderWorld w;
    OrbitalSet& set = w.results.orbitals;
    set.MOEnergy = {-1, 0.5};
    set.MOSymmetry = {"A", "B"};
    set.NumElectron = 2;
    set.NumMO = 2;
    w.results.levels.AlphaLevelEnergy = {-1, 0.5};
    LevelFormEnv env{[&w] { return w.Rc(); }, w.settings};
    env.Report = [](const std::string&) {};
    LevelForm form(AlphaLevelVariant(), std::move(env));
    w.prompts.NextOpen = path;
    RunCommand([&] { gaussian ? form.Button1Click() : form.Button3Click(); });
    CheckModelConsistent(w.mol);
    const std::vector<double>& levels = form.Levels();
    if (form.Diagram.MOLevelsOK) {
        const int h = form.Controls.Position("ScrollBar1");
        if (levels.empty() || h < 1 || static_cast<size_t>(h) > levels.size()) Broken("the HOMO lies outside the levels");
        if (form.Diagram.Levels.size() != levels.size()) Broken("a diagram of other levels");
        for (double e : levels)
            if (gaussian && !std::isfinite(e)) Broken("a level that is no finite number");
        (void)LevelDiagramPixels(form.Diagram, levels, h, 0xFFFFFF);
        (void)LevelDiagramPostScript(form.Diagram, levels, form.BottomText, form.TopText, "V");
    } else {
        if (levels != std::vector<double>{-1, 0.5}) Broken("a failed load changed the levels");
        if (set.MOEnergy != std::vector<double>{-1, 0.5} || set.MOSymmetry.size() != 2 || set.NumElectron != 2)
            Broken("a failed load changed the orbital set");
    }
    return 0;
}
