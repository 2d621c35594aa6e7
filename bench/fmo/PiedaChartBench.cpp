// The PIEDA column chart on 2,000 fragments (the pair values of the synthetic output of
// FmoOutputBench.cpp, filled directly): the chart's creation with its maxima, the picture of a
// range, one step of the reference slider, and the interaction PDB of 100,000 atoms.
#include <benchmark/benchmark.h>

#include <memory>

#include "fmo/FmoState.h"
#include "fmo/FragmentDefinition.h"
#include "fmo/InteractionPdb.h"
#include "fmo/PiedaChart.h"
#include "model/SessionState.h"

namespace {

using namespace vexel;

constexpr int kFragments = 2000;

// Built on the first call and read-only from then on; the reference stays valid for the rest of
// the run. The benchmarks fetch it before their timed loops.
const FmoResultSet& Results() {
    static const std::unique_ptr<FmoResultSet> r = [] {
        auto s = std::make_unique<FmoResultSet>();
        FmoResultSet& x = *s;
        x.PIEDA_NumFrag = kFragments;
        for (PairMatrix* m : {&x.PIEDA_R, &x.PIEDA_Q, &x.PIEDA_EEE, &x.PIEDA_dDV, &x.PIEDA_Tot, &x.PIEDA_Ees,
                              &x.PIEDA_Eex, &x.PIEDA_Ectmix, &x.PIEDA_Edisp, &x.PIEDA_Gsol})
            m->Reset(kFragments);
        x.PIEDA_Z.Reset(kFragments);
        x.PIEDA_HasErcDi = true;
        // Indices are zero-based here and the energy formula adds one to each. For i = 1 and j = 0
        // the energy is -0.001 * (14 + 13) = -0.027 and the distance 1.01.
        for (int i = 1; i < kFragments; ++i)
            for (int j = 0; j < i; ++j) {
                const double e = -0.001 * (((i + 1) * 7 + (j + 1) * 13) % 9973);
                // For the symmetric quantities: both halves of the matrix get the same value.
                auto set = [i, j](PairMatrix& m, double v) { m[i][j] = m[j][i] = v; };
                set(x.PIEDA_R, 1.0 + (i - j) * 0.01);
                // The charge changes sign with the direction of the pair, so it cannot go through
                // set. For i = 3 and j = 1 it is 0.0002 one way and -0.0002 the other; it is zero
                // where j + 1 is a multiple of 7.
                x.PIEDA_Q[i][j] = 0.0001 * ((j + 1) % 7);
                x.PIEDA_Q[j][i] = -x.PIEDA_Q[i][j];
                set(x.PIEDA_EEE, e);
                set(x.PIEDA_Tot, e);
                set(x.PIEDA_Ees, e * 0.9);
                set(x.PIEDA_Eex, 0.05);
                set(x.PIEDA_Ectmix, -0.02);
                set(x.PIEDA_Edisp, -0.03);
            }
        // Counting from 100000 gives every name the same length, F100000 to F101999.
        for (int k = 0; k < kFragments; ++k) x.PIEDA_FragName.push_back("F" + std::to_string(100000 + k));
        x.DeltaQ.assign(kFragments, -0.01);
        return s;
    }();
    return *r;
}

void BM_ChartCreationWithFindMax(benchmark::State& state) {
    const FmoResultSet& r = Results();
    PiedaChart c;
    for (auto _ : state) {
        // Creates into the same chart object each time, so from the second iteration on this
        // measures re-creating a chart that already holds data.
        PiedaFormCreate(c, r);
        benchmark::DoNotOptimize(c.max.MaxStackCol);
    }
}
BENCHMARK(BM_ChartCreationWithFindMax)->Unit(benchmark::kMillisecond);

// The picture of the whole range (what is inside the box) at bar width 2, stacked.
void BM_PictureOfTheWholeRange(benchmark::State& state) {
    PiedaChart c;
    PiedaFormCreate(c, Results());
    // Set after PiedaFormCreate, so that the creation cannot overwrite it.
    c.BarWidth = 2;
    // Argument 0 times the columns unstacked, argument 1 stacked.
    SetStackedColumn(c, state.range(0) != 0);
    SetThresholdOn(c, true);
    const FmoChartColors colors;
    for (auto _ : state) {
        // Only the list of shapes is built; nothing is painted, so no Qt application object is
        // needed in this program.
        PixelDrawing d = PiedaChartDrawing(c, colors);
        benchmark::DoNotOptimize(d.Shapes.data());
    }
}
BENCHMARK(BM_PictureOfTheWholeRange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One reference-slider step: the new row's value boxes, the caption and the picture.
void BM_ReferenceSliderStep(benchmark::State& state) {
    PiedaChart c;
    PiedaFormCreate(c, Results());
    const FmoChartColors colors;
    int p = 1;
    for (auto _ : state) {
        // Walks the references 1 to 2000 and wraps: 1999 gives 2000, and 2000 gives 1. The first
        // step measured is to 2.
        p = p % kFragments + 1;
        // Has to precede the three calls below, which all read the chart's current reference.
        SetReference(c, p);
        PiedaPairValues v = ShowPairValues(c);
        std::string caption = PiedaCaption(c);
        PixelDrawing d = PiedaChartDrawing(c, colors);
        benchmark::DoNotOptimize(v.Term[0].data());
        benchmark::DoNotOptimize(caption.data());
        benchmark::DoNotOptimize(d.Shapes.data());
    }
}
BENCHMARK(BM_ReferenceSliderStep)->Unit(benchmark::kMicrosecond);

// 100,000 atoms in 2,000 fragments of 50: the atoms mapped to fragments once, then the lines.
void BM_InteractionPdb100000Atoms(benchmark::State& state) {
    const FmoResultSet& r = Results();
    constexpr int kAtoms = 100000;
    Molecule mol;
    mol.MaxAtmNum = kAtoms;
    // Nine rows with one column per atom, zero where there is no partner.
    mol.ConRec.assign(9, std::vector<int32_t>(kAtoms, 0));
    for (int a = 0; a < kAtoms; ++a) {
        mol.AtomSerial.push_back(a + 1);
        mol.AtomSymbol.push_back("C");
        mol.AtomX.push_back(a * 0.01);
        mol.AtomY.push_back(-a * 0.02);
        mol.AtomZ.push_back(1.5);
        // Row 0 holds the atom's own serial and the next two rows its neighbours in one long
        // chain: atom 5 gets 5, 4 and 6. The two ends of the chain keep a zero for the neighbour
        // they lack.
        mol.ConRec[0][static_cast<size_t>(a)] = a + 1;
        if (a > 0) mol.ConRec[1][static_cast<size_t>(a)] = a;
        if (a + 1 < kAtoms) mol.ConRec[2][static_cast<size_t>(a)] = a + 2;
    }
    mol.FMO_Frag.resize(kFragments);
    // 100,000 / 50 fills exactly the 2,000 fragments; changing either constant alone would leave
    // fragments empty or run past the end of FMO_Frag.
    for (int a = 0; a < kAtoms; ++a) mol.FMO_Frag[static_cast<size_t>(a / 50)].push_back(a + 1);
    FmoState fmo;
    for (int k = 0; k < kFragments; ++k) fmo.FMO_FragName.push_back("ALA" + std::to_string(k + 1));
    SessionState session;
    session.NumFrag = kFragments;
    bool a = false, b = false, c = false;
    FmoFragmentation f{fmo, mol, session, a, b, c};
    for (auto _ : state) {
        InteractionPdb pdb;
        pdb.TermRemark = PdbTermRemark(PdbTerm::Etot);
        // Must be the same index as the one given to ReferenceRowValues below, or the file would
        // name one reference and carry the values of another.
        pdb.RefFrag = 999;
        pdb.Values = ReferenceRowValues(r.PIEDA_Tot, r.PIEDA_R, 999);
        pdb.FragName = fmo.FMO_FragName;
        // The atom-to-fragment mapping is redone in each iteration, so it is part of the time, as
        // is joining the lines into one text.
        TStringList lines = InteractionPdbLines(mol, FragmentIndexOfAtoms(f), pdb);
        std::string text = lines.Text();
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_InteractionPdb100000Atoms)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
