// The local structure definer on a large model: 1tii with its missing hydrogens completed, tiled
// to about 100,000 atoms, cut into 2,000 fragments of consecutive atoms (the fragmentation itself
// is measured elsewhere). The opening of the definer (the atom lists, the memberships, the two
// maps), a range change of viewer 1 with the draw lists of the four viewers rebuilt, and a
// re-centre.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "app/LocalStructureView.h"
#include "bench/model/LoadWorld.h"
#include "bench/support/TiledProtein.h"
#include "edit/EditContext.h"
#include "edit/GeometryState.h"
#include "edit/MissingHydrogens.h"
#include "fmo/FmoResultSet.h"
#include "fmo/LocalStructures.h"
#include "model/ConRecColumns.h"
#include "model/PdbLoader.h"

namespace {

using namespace vexel;

// Atoms are dealt out in runs of ceil(atoms / 2000), so the fragment count is fixed and the
// fragment size follows the model.
constexpr int kFragments = 2000;

// Everything the definer works on, kept in one object. Env() captures this in its callback, so a
// World must stay at one address while an environment made from it is in use; MakeWorld holds it
// in a static unique_ptr for that reason.
struct World {
    bench::LoadWorld w;
    FmoState fmo;
    FmoResultSet results;
    EditState edit;
    LocalStructureSelection ls;
    bool panel = false, pickAtoms = true, pickEnabled = false, localBox = false, fpBox = false;
    RGBA transparent{0, 0, 0, 1};
    std::array<LocalStructureViewCopy, 4> copies;

    // Passes the world's own members to the definer, so what one benchmark changes in the session
    // or the viewer copies is still there when the next one starts.
    LocalStructureEnv Env() {
        return LocalStructureEnv{.ls = ls,
                                 .frag = FmoFragmentation{fmo, w.mol, w.session, panel, pickAtoms, pickEnabled},
                                 .results = results,
                                 .edit = edit,
                                 .menu = w.menu,
                                 .ShowLocalBox = localBox,
                                 .ShowFractioningPointBox = fpBox,
                                 .TransparentColor = transparent,
                                 .log = w.log,
                                 .prompts = w.prompts,
                                 .MoveSelectedAtomsToCenter =
                                     [this](int n) {
                                         // Viewers are numbered 1 to 4 and the copies 0 to 3, so
                                         // viewer 1 uses copies[0].
                                         MoveSelectedAtomsToCenter(copies[static_cast<size_t>(n - 1)], w.mol, w.session, n);
                                     }};
    }
};

// The completed protein repeated along x, every array the viewers read shifted with it.
void Tile(const Molecule& one, Molecule& out, int copies) {
    // Serials and bond ends are 1-based, so copy c adds c * n to each of them. With n = 5000, atom
    // 7 of the third copy (c = 2) becomes atom 10007.
    const int32_t n = one.MaxAtmNum, bonds = one.BondCount;
    out = Molecule{};
    out.MaxAtmNum = n * copies;
    // Length of the bond arrays, not the number of bonds. BondCount says how many leading entries
    // are real; the rest is zero padding added at the end.
    out.MaxBond = 4 * out.MaxAtmNum;
    out.BondCount = bonds * copies;
    out.ConRec.assign(9, {});
    out.BondList.assign(2, {});
    out.BondAngles.assign(2, {});
    for (int c = 0; c < copies; ++c) {
        out.AtomSymbol.insert(out.AtomSymbol.end(), one.AtomSymbol.begin(), one.AtomSymbol.end());
        for (int32_t i = 0; i < n; ++i) {
            const size_t k = static_cast<size_t>(i);
            out.AtomSerial.push_back(c * n + i + 1);
            // Only x moves, by 80 per copy, so distances within a copy stay the same.
            out.AtomX.push_back(one.AtomX[k] + 80.0 * c);
            out.AtomY.push_back(one.AtomY[k]);
            out.AtomZ.push_back(one.AtomZ[k]);
            out.AtomBallRadius.push_back(one.AtomBallRadius[k]);
            out.AtomRadius.push_back(one.AtomRadius[k]);
            out.AtomColor.push_back(one.AtomColor[k]);
            out.FP_Mark.push_back("");
        }
        // A zero entry means there is no atom in that place and has to stay zero. Adding the
        // offset to it would turn an empty place into a link to the last atom of the preceding
        // copy.
        for (size_t row = 0; row < 9 && row < one.ConRec.size(); ++row)
            for (int32_t v : one.ConRec[row]) out.ConRec[row].push_back(v == 0 ? 0 : v + c * n);
        // Runs over BondCount and not over the array length. Copying one's padding too would leave
        // gaps of zeros between the copies, and the first BondCount entries of out would no longer
        // be the real bonds.
        for (int32_t b = 0; b < bonds; ++b) {
            const size_t k = static_cast<size_t>(b);
            for (size_t r = 0; r < 2; ++r) {
                out.BondList[r].push_back(one.BondList[r][k] + c * n);
                out.BondAngles[r].push_back(one.BondAngles[r][k]);
            }
            // Lengths and angles are copied as they are, because a shift of the whole copy does
            // not alter them.
            out.BondLength.push_back(one.BondLength[k]);
        }
    }
    for (size_t r = 0; r < 2; ++r) {
        // Pads only after the last copy has been appended, since push_back has to continue
        // directly behind the real bonds.
        out.BondList[r].resize(static_cast<size_t>(out.MaxBond), 0);
        out.BondAngles[r].resize(static_cast<size_t>(out.MaxBond), 0);
    }
    out.BondLength.resize(static_cast<size_t>(out.MaxBond), 0);
    // Comes last because it works from the finished ConRec rows.
    IndexConRecColumns(out);
}

// Builds the world on the first successful call and returns the same one afterwards, so the load,
// the hydrogens and the tiling are not repeated each time the library re-enters a benchmark. A
// failure returns nullptr and is not remembered; the callers turn it into a skip.
World* MakeWorld() {
    static std::unique_ptr<World> world;
    if (world) return world.get();
    if (!bench::HaveProteinTile()) return nullptr;
    bench::LoadWorld load;
    EditState edit;
    GeometryState geometry;
    load.mol.CurrentFileName = bench::WriteTiledProtein(1);
    ModelContext ctx = load.Context();
    LoadPDB(ctx);
    GeometryContext g{EditContext{load.Context(), edit}, geometry};
    CompleteMissingHydrogens(g);
    // Also keeps the division below from dividing by zero when the load gave no atoms.
    if (load.mol.MaxAtmNum <= 0) return nullptr;
    world = std::make_unique<World>();
    // Rounds up, so the model has at least 100,000 atoms. A completed protein of 9,000 atoms would
    // give 108999 / 9000 = 12 copies, 108,000 atoms.
    Tile(load.mol, world->w.mol, (100000 + load.mol.MaxAtmNum - 1) / load.mol.MaxAtmNum);
    Molecule& mol = world->w.mol;
    // Rounding up keeps the fragment index below 2000, but the last fragments may stay empty. With
    // 101,000 atoms per is 51, the last atom falls into index 100999 / 51 = 1980, and 19 fragments
    // get no atoms.
    const int32_t per = (mol.MaxAtmNum + kFragments - 1) / kFragments;
    mol.FMO_Frag.assign(kFragments, {});
    for (int32_t a = 1; a <= mol.MaxAtmNum; ++a) mol.FMO_Frag[static_cast<size_t>(std::min((a - 1) / per, kFragments - 1))].push_back(a);
    world->w.session.NumFrag = kFragments;
    // One entry per fragment in each of these arrays, matching NumFrag.
    world->fmo.FMO_Charge.assign(kFragments, 0);
    world->fmo.FMO_FragName.assign(kFragments, "Frag");
    world->fmo.FMO_FragLayer.assign(kFragments, 1);
    world->fmo.FMO_ActiveFrag.assign(kFragments, 0);
    world->fmo.FMO_Subsystem.assign(kFragments, 1);
    return world.get();
}

void BM_DefinerOpens(benchmark::State& state) {
    World* world = MakeWorld();
    if (!world) {
        state.SkipWithError("1tii.pdb not found beside the project");
        return;
    }
    for (auto _ : state) {
        // The environment, the definer's construction and its destruction are all inside the timed
        // loop, along with Form105Create.
        LocalStructureDefiner d(world->Env());
        Form105Create(d);
        benchmark::DoNotOptimize(world->w.session.AtomFragIndex.data());
    }
    state.counters["atoms"] = world->w.mol.MaxAtmNum;
    state.counters["fragments"] = world->w.session.NumFrag;
}
BENCHMARK(BM_DefinerOpens)->Unit(benchmark::kMillisecond);

// Viewer 1 moves from one range of ten fragments to the next; the four viewers' lists follow.
void BM_RangeChangeWithFourDrawLists(benchmark::State& state) {
    World* world = MakeWorld();
    if (!world) {
        state.SkipWithError("1tii.pdb not found beside the project");
        return;
    }
    SessionState& s = world->w.session;
    LocalStructureDefiner d(world->Env());
    Form105Create(d);
    // The shown flags, the ranges and the private copies are set up before the loop, so they are
    // not timed. All four viewers are marked as shown before their ranges are enabled.
    s.LSV1Shown = s.LSV2Shown = s.LSV3Shown = s.LSV4Shown = true;
    for (int n = 1; n <= 4; ++n) EnableViewerRanges(d, n);
    d.Controls.UserSelectItem("RadioGroup1", 2);
    for (int n = 1; n <= 4; ++n) TakePrivateCopy(world->copies[static_cast<size_t>(n - 1)], world->w.mol, s, n, true);
    d.Controls.UserSetChecked("CheckBox2", false);
    d.Controls.UserSelectItem("ComboBox10", 10);
    int from = 1;
    size_t drawn = 0;
    for (auto _ : state) {
        // Steps 1, 11, 21 and so on up to 1981, then back to 11, because 1981 % 1980 + 10 = 11.
        // The highest range ends at 1990, inside the 2,000 fragments.
        from = from % (kFragments - 20) + 10;
        // The item index is the fragment number less one: from = 11 selects items 10 and 19,
        // fragments 11 to 20. The two boxes change one after the other, so each iteration includes
        // the work of two selections.
        d.Controls.UserSelectItem("ComboBox9", from - 1);
        d.Controls.UserSelectItem("ComboBox10", from + 9 - 1);
        // Reset in each pass, so the counter reports the atoms of the last range only, summed over
        // the four viewers.
        drawn = 0;
        for (int n = 1; n <= 4; ++n) {
            const LocalStructureDrawList l =
                BuildDrawList(world->copies[static_cast<size_t>(n - 1)], ViewerConfig(n),
                              LocalStructureDrawInputs{world->w.mol, s, world->fmo, world->w.settings, world->w.menu});
            drawn += l.atoms.size();
        }
        benchmark::DoNotOptimize(drawn);
    }
    state.counters["viewer_atoms"] = double(drawn);
}
BENCHMARK(BM_RangeChangeWithFourDrawLists)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
