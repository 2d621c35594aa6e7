// Atoms that all sit at one point (a converter that lost the coordinates and wrote zeros): the
// distance rule alone, and whole loads of a PDB file (its atoms bonded by the completion of
// missing bonds) and of a free-format XYZ file (bonded by the rule in the reader). Each atom
// keeps its eight lowest partners, so the cost grows with the atoms, not with their pairs.
// The pair loop that collects every partner shows what that would cost instead.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "bench/model/LoadWorld.h"
#include "model/CartesianCoordinateFiles.h"
#include "model/CifReader.h"
#include "model/DistanceBonds.h"
#include "model/FreeXyzFiles.h"
#include "model/GamessInputReader.h"
#include "model/MdlMolReader.h"
#include "model/ModelContext.h"
#include "model/PdbLoader.h"
#include "model/TinkerXyzReader.h"
#include "model/TriposMol2Reader.h"
#include "model/VccFiles.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/StringList.h"

namespace {

// Times bonding when all atoms lie at the origin: first the distance rule on atoms in memory, then
// whole loads of files in nine formats. A line builder for each format writes zero coordinates,
// WriteFile stores the lines in the temporary directory, and RunLoads loads the file into a fresh
// world on each pass, reports the counts and deletes the file. PDB and XYZ run at several sizes,
// while the formats in kFormats have one size each and are registered by a static initialiser.
// SymbolOf supplies the elements in the repeating order C, O, H.
const char* SymbolOf(int k) { return k % 3 == 2 ? "H" : k % 3 == 1 ? "O" : "C"; }

std::vector<vexel::BondAtom> AtOnePoint(int n) {
    std::vector<vexel::BondAtom> atoms;
    atoms.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) atoms.push_back({SymbolOf(k), 0, 0, 0});
    return atoms;
}

void BM_CoincidentDistanceRule(benchmark::State& state) {
    const auto atoms = AtOnePoint(static_cast<int>(state.range(0)));
    const vexel::Settings settings;
    size_t entries = 0;
    for (auto _ : state) {
        const auto partners = vexel::DistanceBondPartners(atoms, settings);
        // Reset on each pass, so that the counter shows the entries of a single pass and not their
        // total.
        entries = 0;
        for (const auto& p : partners) entries += p.size();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["atoms"] = static_cast<double>(atoms.size());
    // Counts list entries and not bonds: a pair in which both atoms list each other adds two.
    state.counters["partners"] = static_cast<double>(entries);
}
BENCHMARK(BM_CoincidentDistanceRule)->Arg(1190)->Arg(4000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Every partner of every atom, as the rule is stated: n - 1 partners an atom.
void BM_CoincidentEveryPartnerByPairLoop(benchmark::State& state) {
    const auto atoms = AtOnePoint(static_cast<int>(state.range(0)));
    const vexel::Settings settings;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            vexel::DistanceBondPartnersByPairLoop(atoms, settings, std::numeric_limits<size_t>::max()));
    state.counters["atoms"] = static_cast<double>(atoms.size());
}
// With n - 1 partners an atom, 4,000 atoms give 4,000 x 3,999, about 16 million entries. The sizes
// therefore stop there and a single pass is run.
BENCHMARK(BM_CoincidentEveryPartnerByPairLoop)->Arg(1190)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);

std::string WriteFile(const std::string& name, const vexel::TStringList& lines) {
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    lines.SaveToFile(path, vexel::LineBreak::LF);
    return path;
}

// Load can be anything callable with a ModelContext. The function deletes the file at the end, so
// callers must write it again for every call, and they do so in the argument itself: the library
// may run a benchmark function several times to settle the number of passes.
template <class Load>
void RunLoads(benchmark::State& state, const std::string& path, Load load) {
    // Kept outside the loop because the world they are read from is destroyed at the end of each
    // pass.
    int atoms = 0, bonds = 0;
    for (auto _ : state) {
        // A new world for each pass makes every load start from the same state. Its construction
        // and destruction count in the timing.
        vexel::bench::LoadWorld w;
        w.mol.CurrentFileName = path;
        vexel::ModelContext ctx = w.Context();
        load(ctx);
        atoms = w.mol.MaxAtmNum;
        bonds = w.mol.BondCount;
        benchmark::DoNotOptimize(w.mol.BondCount);
    }
    state.counters["atoms"] = atoms;
    state.counters["bonds"] = bonds;
    vexel::DeleteFile(path);
}

// HETATM records without CONECT records: every atom is isolated, so the completion of missing
// bonds bonds them by distance and rebuilds the model.
void BM_CoincidentPdbLoad(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    vexel::TStringList lines;
    // PDB fields sit in fixed columns. The symbol is set right-aligned in two columns and then
    // padded to four, so carbon becomes " C  " and the element stands in columns 13 and 14.
    for (int k = 0; k < n; ++k)
        lines.Add(vexel::Format("HETATM%5d %-4s LIG A   1    %8.3f%8.3f%8.3f  1.00  0.00", k + 1,
                                vexel::Format("%2s", SymbolOf(k)), 0.0, 0.0, 0.0));
    lines.Add("END");
    RunLoads(state, WriteFile("coincident_bench.pdb", lines), vexel::LoadPDB);
}
// A PDB serial number has five columns, so the largest size is 99,999 and not 100,000.
BENCHMARK(BM_CoincidentPdbLoad)->Arg(1190)->Arg(4000)->Arg(20000)->Arg(99999)->Unit(benchmark::kMillisecond);

void BM_CoincidentXyzLoad(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    vexel::TStringList lines;
    // The XYZ layout is the atom count, a title line, and then one line an atom with the symbol
    // and three coordinates.
    lines.Add(std::to_string(n));
    lines.Add("lost coordinates");
    for (int k = 0; k < n; ++k) lines.Add(std::string(SymbolOf(k)) + "  0.000000  0.000000  0.000000");
    RunLoads(state, WriteFile("coincident_bench.xyz", lines), vexel::LoadFFXYZ);
}
BENCHMARK(BM_CoincidentXyzLoad)->Arg(1190)->Arg(4000)->Arg(20000)->Arg(99999)->Unit(benchmark::kMillisecond);

// The other structure formats at the same point, each bonded by its own reader's rule.
struct CoincidentFormat {
    const char* Name;
    const char* File;
    int Atoms;  // the count fields of ".cc1"/".cc2" and MDL V2000 files have three digits
    // Builds the lines of a file with the given number of atoms.
    vexel::TStringList (*Lines)(int);
    void (*Load)(vexel::ModelContext&);
};

vexel::TStringList TinkerLines(int n) {
    vexel::TStringList lines;
    // Tinker has the count and the title on one line, unlike the plain XYZ file above, which gives
    // them a line each.
    lines.Add(std::to_string(n) + " lost coordinates");
    // The line stops after the atom type 1. Tinker lists the bonded atoms behind it, so the file
    // itself names no bonds.
    for (int k = 0; k < n; ++k)
        lines.Add(vexel::Format("%6d  %-3s%12.6f%12.6f%12.6f%6d", k + 1, SymbolOf(k), 0.0, 0.0, 0.0, 1));
    return lines;
}

vexel::TStringList CcLines(int n) {
    vexel::TStringList lines;
    lines.Add(vexel::Format("%3d", n));
    for (int k = 0; k < n; ++k) lines.Add(vexel::Format("%3s%5d%12.6f%12.6f%12.6f%5d", SymbolOf(k), k + 1, 0.0, 0.0, 0.0, 60));
    return lines;
}

vexel::TStringList VccLines(int n) {
    vexel::TStringList lines;
    lines.Add("Vexel Cartesian Coordinate : zero.vcc");
    lines.Add(std::to_string(n));
    for (int k = 0; k < n; ++k) lines.Add(vexel::Format("%3s%7d%17.10f%17.10f%17.10f", SymbolOf(k), k + 1, 0.0, 0.0, 0.0));
    return lines;
}

vexel::TStringList MolLines(int n) {
    vexel::TStringList lines;
    lines.Add("zero");
    lines.Add("  lost coordinates");
    // The third header line may be blank but must be there, as the counts line has to be the
    // fourth line of a molfile.
    lines.Add("");
    // The second count is the number of bonds. It is 0, so "M  END" follows the atom lines
    // directly without a bond block.
    lines.Add(vexel::Format("%3d%3d  0  0  0  0  0  0  0  0999 V2000", n, 0));
    for (int k = 0; k < n; ++k)
        lines.Add(vexel::Format("%10.4f%10.4f%10.4f %-3s 0  0  0  0  0  0  0  0  0  0  0  0", 0.0, 0.0, 0.0, SymbolOf(k)));
    lines.Add("M  END");
    return lines;
}

vexel::TStringList Mol2Lines(int n) {
    vexel::TStringList lines;
    for (const char* l : {"@<TRIPOS>MOLECULE", "zero"}) lines.Add(l);
    // The first number counts the atoms and the second the bonds; with zero bonds no bond section
    // is written.
    lines.Add(vexel::Format(" %d 0 0 0 0", n));
    for (const char* l : {"SMALL", "NO_CHARGES", "", "@<TRIPOS>ATOM"}) lines.Add(l);
    // Atom names repeat, since each is the symbol with "1" behind it, so only the serial number
    // tells two carbons apart.
    for (int k = 0; k < n; ++k)
        lines.Add(vexel::Format("%7d %-8s%10.4f%10.4f%10.4f %-8s 1  UNL1  0.0000", k + 1, std::string(SymbolOf(k)) + "1",
                                0.0, 0.0, 0.0, SymbolOf(k)));
    return lines;
}

vexel::TStringList CifLines(int n) {
    vexel::TStringList lines;
    // The order of the _atom_site_ names fixes the order of the values in each row below. The cell
    // is a cube with an edge of 10, and the fractional position 0, 0, 0 is its origin.
    for (const char* l : {"data_zero", "_cell_length_a 10", "_cell_length_b 10", "_cell_length_c 10",
                          "_cell_angle_alpha 90", "_cell_angle_beta 90", "_cell_angle_gamma 90", "loop_",
                          "_atom_site_label", "_atom_site_type_symbol", "_atom_site_fract_x", "_atom_site_fract_y",
                          "_atom_site_fract_z"})
        lines.Add(l);
    // The running number makes the labels unique: k = 4 gives "O5 O 0.0 0.0 0.0".
    for (int k = 0; k < n; ++k) lines.Add(vexel::Format("%s%d %s 0.0 0.0 0.0", SymbolOf(k), k + 1, SymbolOf(k)));
    return lines;
}

vexel::TStringList GamessInputLines(int n) {
    vexel::TStringList lines;
    // With the group C1 the atom lines follow at once, without the extra line that other point
    // groups have after their name.
    for (const char* l : {" $CONTRL COORD=UNIQUE $END", " $DATA", "lost coordinates", "C1"}) lines.Add(l);
    for (int k = 0; k < n; ++k) {
        const char* s = SymbolOf(k);
        // The number behind the symbol is the nuclear charge: 1.0 for H, 8.0 for O and 6.0 for C.
        // The first letter is enough to choose it, as SymbolOf gives only one-letter symbols.
        lines.Add(vexel::Format(" %s %.1f 0.0 0.0 0.0", s, s[0] == 'H' ? 1.0 : s[0] == 'O' ? 8.0 : 6.0));
    }
    lines.Add(" $END");
    return lines;
}

// The file names must differ. Tinker files share the ending ".xyz" with the free format, so theirs
// has a longer stem.
const CoincidentFormat kFormats[] = {
    {"Tinker XYZ", "coincident_bench_tinker.xyz", 20000, TinkerLines, vexel::LoadTinker},
    {"Cartesian coordinate", "coincident_bench.cc1", 999, CcLines, vexel::LoadCC12},
    {"vcc", "coincident_bench.vcc", 20000, VccLines, vexel::LoadVCC},
    {"MDL molfile", "coincident_bench.mol", 999, MolLines, vexel::LoadMDLMol},
    {"Tripos mol2", "coincident_bench.mol2", 20000, Mol2Lines, vexel::LoadTriposMol2},
    {"CIF", "coincident_bench.cif", 20000, CifLines, vexel::LoadCIF},
    {"GAMESS input", "coincident_bench.inp", 20000, GamessInputLines, vexel::LoadGamessInput},
};

// The initialiser runs for its effect, during static initialisation, so the benchmarks are
// registered before main starts them. The value is not read, hence maybe_unused. The lambdas hold
// references to elements of kFormats, which stay valid because the array has static storage.
[[maybe_unused]] const bool kFormatsRegistered = [] {
    for (const CoincidentFormat& f : kFormats)
        benchmark::RegisterBenchmark((std::string("BM_CoincidentLoad/") + f.Name).c_str(),
                                     [&f](benchmark::State& state) {
                                         // The file is written before RunLoads begins its loop, so
                                         // only the loading is timed.
                                         RunLoads(state, WriteFile(f.File, f.Lines(f.Atoms)), f.Load);
                                     })
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
