// GAMESS punch files (".dat"), chosen by the first input byte; the rest is the punch file, opened
// through the load commands' file dialog. 'v' the orbitals of its $VEC group, 'n' its normal
// modes (the menu reader), 'j' its normal modes as a finished Hessian job reads them, 'c' the
// orbitals of its $CUBE group, 'd' the density and potential groups, 'h' and 'V' the $HESS and
// $VEC groups taken for the next input. Bytes after a line "#COMPANION-OUTPUT#" are the output
// of the same run ("input.out" beside the punch file), which the model and energies come from.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "fuzz/support/FuzzWorld.h"
#include "jobs/GamessOptions.h"
#include "jobs/HessVecGroups.h"
#include "results/PunchCubeOrbitals.h"
#include "results/PunchDensityGrids.h"
#include "results/PunchNormalModes.h"
#include "results/PunchOrbitals.h"

using namespace vexel;
using namespace vexel::fuzz;

namespace {

const char kTarget[] = "punch";

const char kRoads[] = {'v', 'n', 'j', 'c', 'd', 'h', 'V'};
constexpr size_t kRoadCount = sizeof(kRoads);

const std::string_view kCompanionMark = "\n#COMPANION-OUTPUT#\n";

char RoadOf(uint8_t selector) {
    for (char r : kRoads)
        if (static_cast<uint8_t>(r) == selector) return r;
    return kRoads[selector % kRoadCount];
}

void Open(World& w, char road, const std::string& punch, GamessJobState& jobs) {
    w.prompts.Open(punch);
    RunStep(w, [&] {
        ResultsContext rc = w.Rc();
        switch (road) {
            case 'v': LoadNewGAMESSPunchpunforMolecularOrbitals1Click(rc); break;
            case 'n': LoadNewGAMESSPunchClick(rc); break;
            case 'j': ParseGamessPunch(rc, punch, true); break;
            case 'c': LoadNewGAMESSPunchpunforCubeMOClick(rc); break;
            case 'd': LoadNewGAMESSPunchpunforElDensElPot1Click(rc); break;
            case 'h': GetHESSgroupfromGAMESSPunchpun1Click(rc.model); break;
            case 'V': GetVECgroupMolecularOrbitalfromGAMESSPunchpun1Click(rc.model, jobs); break;
        }
    });
}

// On a fresh state every grid and mode set comes from this load, so it must fit it.
void CheckFreshResults(const World& w) {
    CheckWholeResults(kTarget, w.results, w.mol.MaxAtmNum);
    const CubeGrid& g = w.results.cube;
    if (g.CubeValues.empty()) return;
    const size_t values = static_cast<size_t>(g.nxcube) * static_cast<size_t>(g.nycube) *
                          static_cast<size_t>(g.nzcube) * static_cast<size_t>(g.CubeMOCount);
    if (g.CubeValues.size() != values) Fail(kTarget, "the cube does not hold a value per point and orbital");
}

void CheckGroups(const World& w) {
    if (w.session.HessGroupReady && w.session.HessGroup.Empty()) Fail(kTarget, "an empty $HESS group is ready");
    if (w.session.VecGroupReady && w.session.VecGroup.Empty()) Fail(kTarget, "an empty $VEC group is ready");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    EnterWorkFolder(kTarget, argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const char road = RoadOf(data[0]);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t mark = bytes.find(kCompanionMark);
    const std::string punch = WriteInput("input.dat", bytes.substr(0, mark));
    const std::string out = WorkFolder() + "/input.out";
    if (mark == std::string_view::npos)
        std::filesystem::remove(out);
    else
        WriteInput("input.out", bytes.substr(mark + kCompanionMark.size()));
    {
        World w;
        GamessJobState jobs;
        Open(w, road, punch, jobs);
        CheckWholeModel(kTarget, w.mol);
        CheckFreshResults(w);
        CheckGroups(w);
    }
    {
        World w;
        GamessJobState jobs;
        LoadGoodModel(w);
        SetGoodResults(w.results);
        const ModelSnapshot before = ModelSnapshot::Of(w.mol);
        Open(w, road, punch, jobs);
        CheckAfterLoadOnGoodModel(kTarget, before, w.mol);
        CheckWholeResults(kTarget, w.results);
        CheckGroups(w);
    }
    return 0;
}
