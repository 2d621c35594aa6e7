// GAMESS (US), Firefly and PC GAMESS outputs, chosen by the first input byte; the rest is the
// output. 'o': the command-line road on a ".out" file (the program is recognised in its first
// lines, then the GAMESS loader with its elongation-unit companion); the companions that read
// the output belonging to a punch file: 'g' its geometry, 'e' its counts and orbital energies,
// 'n' its IR and Raman intensities and its all-atom block.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/support/FuzzWorld.h"
#include "model/OpenByKind.h"
#include "results/CompanionOutputReaders.h"
#include "results/ElgUnitReader.h"
#include "results/GamessOutputLoader.h"
#include "results/PunchNormalModes.h"

using namespace vexel;
using namespace vexel::fuzz;

namespace {

const char kTarget[] = "gamess_output";

enum class Road { CommandLine, Geometry, Energy, Intensities };

Road RoadOf(uint8_t selector) {
    switch (selector) {
        case 'o': return Road::CommandLine;
        case 'g': return Road::Geometry;
        case 'e': return Road::Energy;
        case 'n': return Road::Intensities;
        default: return static_cast<Road>(selector % 4);
    }
}

void Open(World& w, Road road, const std::string& out, ElgUnits& units) {
    w.session.LoadGAMESS = [&w] {
        ResultsContext rc = w.Rc();
        LoadGAMESS(rc);
    };
    w.results.hooks.ParseGamessOutput4ELGUnit = [&w, &units] {
        ResultsContext rc = w.Rc();
        ParseGamessOutput4ELGUnit(rc, units);
    };
    RunStep(w, [&] {
        ResultsContext rc = w.Rc();
        switch (road) {
            case Road::CommandLine: CommandLineWakeUp(rc.model, out); break;
            case Road::Geometry:
                w.mol.CurrentFileName = WorkFolder() + "/input.dat";
                ParseGamessOutput4Geometry(rc);
                break;
            case Road::Energy:
                w.mol.CurrentFileName = WorkFolder() + "/input.dat";
                ParseGamessOutput4Energy(rc);
                break;
            case Road::Intensities:
                if (LoadCorrespondOutFile(rc, out)) ExtractAllAtoms(rc, out);
                break;
        }
    });
}

void CheckUnits(const ElgUnits& units) {
    if (units.ElgUnitCount < 0 || units.ElgUnitList.size() < static_cast<size_t>(units.ElgUnitCount))
        Fail(kTarget, "the elongation unit table holds fewer units than its count");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    EnterWorkFolder(kTarget, argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const Road road = RoadOf(data[0]);
    const std::string out =
        WriteInput("input.out", std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    {
        World w;
        ElgUnits units;
        Open(w, road, out, units);
        CheckWholeModel(kTarget, w.mol);
        CheckWholeResults(kTarget, w.results);
        CheckUnits(units);
    }
    {
        World w;
        ElgUnits units;
        LoadGoodModel(w);
        SetGoodResults(w.results);
        const ModelSnapshot before = ModelSnapshot::Of(w.mol);
        Open(w, road, out, units);
        CheckAfterLoadOnGoodModel(kTarget, before, w.mol);
        CheckWholeResults(kTarget, w.results);
        CheckUnits(units);
    }
    return 0;
}
