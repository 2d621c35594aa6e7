// The MOPAC output reader on generated outputs: 1tii tiled to 96,628 atoms (near the most the
// structure text numbers), written as the final Cartesian block of a MOPAC 22 output, loaded
// whole through the reader into the model; and an eigenvector section of 2,000 orbitals over
// 2,000 atomic orbitals (the wide layout, 250 blocks, about 46 MB), read into the orbital set.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/support/BenchFolder.h"
#include "bench/support/ResultsBenchWorld.h"
#include "bench/support/TiledProtein.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "results/MopacEigenvectors.h"
#include "results/MopacOutputReader.h"

namespace {

using vexel::Format;

constexpr int kProteinCopies = 17;  // 96,628 atoms and 119 TER serials: below the 99,999 of the structure text
// Must stay a multiple of 8 because each block is written with eight full columns: 2000 / 8 gives
// 250 blocks. The same number also sets the coefficient rows per block.
constexpr int kOrbitals = 2000;

// The tiled protein's atoms as the final block of a MOPAC 22 output; "" without 1tii.
const std::string& ProteinOutput() {
    // The lambda runs on the first call and its result is kept for the whole program, so later
    // calls get the same path without writing the output again.
    static const std::string path = [] {
        if (!vexel::bench::HaveProteinTile()) return std::string();
        // Called for its side effects: the folder exists and VEXEL_HOME points into it before the
        // tiled protein is written.
        vexel::bench::BenchFolder("vexel-mopac-bench");
        const std::string pdb = vexel::bench::WriteTiledProtein(kProteinCopies);
        vexel::TStringList lines;
        lines.LoadFromFile(pdb);
        std::string t = " **                              MOPAC v22.0.6                                **\n\n";
        t += "                              PM7 CALCULATION RESULTS\n\n";
        t += "                             CARTESIAN COORDINATES\n\n";
        int serial = 0;
        for (const std::string& l : lines) {
            // rfind with position 0 is a prefix test. TER and other records are passed over, so
            // serial below runs without gaps however the PDB numbers its atoms.
            if (l.rfind("ATOM", 0) != 0 && l.rfind("HETATM", 0) != 0) continue;
            // The element comes from PDB columns 77-78. If they are blank, the first character of
            // the atom name in columns 13-16 is used, and after that carbon, so the symbol column
            // is not left empty.
            std::string symbol = vexel::Trim(vexel::Copy(l, 77, 2));
            if (symbol.empty()) symbol = vexel::Trim(vexel::Copy(l, 13, 4)).substr(0, 1);
            if (symbol.empty()) symbol = "C";
            // PDB elements are in capitals, so a two-letter "CL" becomes "Cl"; one-letter symbols
            // need no change.
            if (symbol.size() == 2) symbol[1] = static_cast<char>(std::tolower(symbol[1]));
            t += Format("%6d%5s%19.9f%16.9f%16.9f\n", ++serial, symbol, vexel::StrToFloat(vexel::Copy(l, 31, 8)),
                        vexel::StrToFloat(vexel::Copy(l, 39, 8)), vexel::StrToFloat(vexel::Copy(l, 47, 8)));
        }
        t += "\n DIPOLE           X         Y         Z       TOTAL\n POINT-CHG.\n HYBRID\n"
             " SUM            0.931     0.150     0.000     0.943\n\n == MOPAC DONE ==\n";
        // The PDB can go here because all its atoms are already in t.
        vexel::DeleteFile(pdb);
        const std::string out = (vexel::bench::BenchFolder("vexel-mopac-bench") / "protein.out").string();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is handed out.
        std::ofstream(out, std::ios::binary) << t;
        return out;
    }();
    return path;
}

void BM_LoadMopacProteinOutput(benchmark::State& state) {
    // Fetched ahead of the loop, so tiling the protein and writing the output are not timed.
    const std::string& path = ProteinOutput();
    if (path.empty()) {
        state.SkipWithError("1tii.pdb not found beside the project");
        return;
    }
    int atoms = 0, bonds = 0;
    for (auto _ : state) {
        // A new world for each pass makes every load start from an empty model; building and
        // destroying it counts in the measured time.
        vexel::bench::ResultsWorld w;
        w.mol.CurrentFileName = path;
        vexel::ResultsContext rc = w.Rc();
        vexel::LoadMopacOptimizedGeometry(rc);
        atoms = w.mol.MaxAtmNum;
        bonds = w.mol.BondCount;
        benchmark::DoNotOptimize(w.mol.BondCount);
        // No atoms means the load failed, and the reader's log becomes the error text.
        if (atoms == 0) {
            state.SkipWithError(w.log.Text().c_str());
            return;
        }
    }
    state.counters["atoms"] = atoms;
    state.counters["bonds"] = bonds;
}
BENCHMARK(BM_LoadMopacProteinOutput)->Unit(benchmark::kMillisecond)->Iterations(3);

// The eigenvector section in the wide layout, eight orbitals to a block.
const vexel::TStringList& EigenvectorLines() {
    static const vexel::TStringList lines = [] {
        vexel::TStringList l;
        for (int i = 0; i < 40; ++i) l.Add("");
        l.Add("                EIGENVECTORS  ");
        l.Add("");
        // b runs from 0 to 249, and the last block holds orbitals 1993 to 2000. With 42 lines
        // before the blocks and 2,008 in each, the list has 502,042 lines.
        for (int b = 0; b * 8 < kOrbitals; ++b) {
            std::string head = "   Root No.", labels = "          ", energies = "          ";
            for (int k = 0; k < 8; ++k) {
                head += Format(k == 0 ? "%8d" : "%10d", 8 * b + k + 1);
                labels += Format("%10s", "1 a1");
                // Energies rise by 0.02 per orbital, from -40.000 for the first to -0.020 for the
                // 2000th.
                energies += Format("%10.3f", -40.0 + 0.02 * (8 * b + k));
            }
            l.Add(head);
            l.Add("");
            l.Add(labels + "  ");
            l.Add("");
            // The two extra blanks bring the energies under the coefficients: the first value ends
            // at column 22 here and in the rows below.
            l.Add("  " + energies);
            l.Add("  ");
            for (int a = 0; a < kOrbitals; ++a) {
                // Four rows share an atom number, so rows 0 to 3 belong to atom 1 and the last row
                // to atom 500.
                std::string row = Format("  S   C %4d", a / 4 + 1);
                // The remainder 0 to 18 maps to -0.9 to 0.9. For the second orbital and third row,
                // (7 + 6) % 19 = 13 gives 0.4.
                for (int k = 0; k < 8; ++k) row += Format("%10.4f", ((8 * b + k) * 7 + a * 3) % 19 / 10.0 - 0.9);
                l.Add(row);
            }
            l.Add("");
            l.Add("");
        }
        return l;
    }();
    return lines;
}

void BM_MopacEigenvectors2000(benchmark::State& state) {
    // The section is built before the loop, so the timing covers parsing and not text generation.
    const vexel::TStringList& lines = EigenvectorLines();
    int orbitals = 0;
    for (auto _ : state) {
        vexel::OrbitalSet set;
        std::string problem;
        vexel::Log log;
        if (!vexel::ParseMopacEigenvectors(lines, set, problem, log)) state.SkipWithError(problem.c_str());
        orbitals = set.NumMO;
        benchmark::DoNotOptimize(set.MOCoef.data());
    }
    state.counters["orbitals"] = orbitals;
    state.counters["lines"] = lines.Count();
}
BENCHMARK(BM_MopacEigenvectors2000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
