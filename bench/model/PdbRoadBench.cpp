// The whole PDB road on a large protein: 1tii tiled in space (copies side by side, TER records
// between them), written to a file and loaded through LoadPDB with hydrogen-bond detection on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/model/LoadWorld.h"
#include "model/ModelContext.h"
#include "model/PdbLoader.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/Text.h"

namespace {

struct Tile {
    std::vector<std::string> Atoms;   // ATOM, TER and HETATM records in file order
    std::vector<std::string> Conect;  // CONECT records
    double Step[3] = {0, 0, 0};
};

const Tile& ProteinTile() {
    static const Tile tile = [] {
        Tile t;
        const std::string path = std::string(VEXEL_SHARED_TESTDATA) + "/pdb/1tii.pdb";
        if (!vexel::FileExists(path)) return t;
        vexel::TStringList lines;
        lines.LoadFromFile(path);
        double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
        for (const auto& line : lines) {
            const std::string record = vexel::Copy(line, 1, 6);
            if (record == "ATOM  " || record == "HETATM") {
                for (int d = 0; d < 3; ++d) {
                    const double v = vexel::StrToFloat(vexel::Copy(line, 31 + 8 * d, 8));
                    lo[d] = std::min(lo[d], v);
                    hi[d] = std::max(hi[d], v);
                }
                t.Atoms.push_back(line);
            } else if (record == "TER   ") {
                t.Atoms.push_back(line);
            } else if (record == "CONECT") {
                t.Conect.push_back(line);
            }
        }
        for (int d = 0; d < 3; ++d) t.Step[d] = hi[d] - lo[d] + 3;
        return t;
    }();
    return tile;
}

std::string Shifted(const std::string& line, int offset) {
    const int serial = vexel::StrToInt(vexel::Trim(vexel::Copy(line, 7, 5)));
    return vexel::Copy(line, 1, 6) + vexel::Format("%5d", serial + offset) + vexel::Copy(line, 12, 200);
}

// The copies at the corners of a 2 x 2 x 2 block, serials shifted so that every copy follows
// the one before it.
std::string WriteTiledFile(int copies) {
    const Tile& tile = ProteinTile();
    const int perCopy = static_cast<int>(tile.Atoms.size());
    vexel::TStringList out;
    for (int c = 0; c < copies; ++c) {
        const double shift[3] = {(c & 1) * tile.Step[0], ((c >> 1) & 1) * tile.Step[1], ((c >> 2) & 1) * tile.Step[2]};
        const int offset = c * perCopy;
        for (const auto& line : tile.Atoms) {
            std::string s = Shifted(line, offset);
            if (vexel::Copy(s, 1, 6) != "TER   ") {
                std::string coords;
                for (int d = 0; d < 3; ++d)
                    coords += vexel::Format("%8.3f", vexel::StrToFloat(vexel::Copy(line, 31 + 8 * d, 8)) + shift[d]);
                s = vexel::Copy(s, 1, 30) + coords + vexel::Copy(s, 55, 200);
            }
            out.Add(s);
        }
    }
    for (int c = 0; c < copies; ++c) {
        const int offset = c * perCopy;
        for (const auto& line : tile.Conect) {
            std::string s = "CONECT";
            for (int k = 0; k < 5; ++k) {
                const std::string field = vexel::Trim(vexel::Copy(line, 7 + 5 * k, 5));
                if (!field.empty()) s += vexel::Format("%5d", vexel::StrToInt(field) + offset);
            }
            out.Add(s);
        }
    }
    out.Add("END");
    const std::string path = vexel::ProgramDir() + "road_bench_" + std::to_string(copies) + ".pdb";
    out.SaveToFile(path, vexel::LineBreak::LF);
    return path;
}

void BM_PdbRoad(benchmark::State& state) {
    if (ProteinTile().Atoms.empty()) {
        state.SkipWithError("1tii.pdb not found beside the project");
        return;
    }
    const std::string path = WriteTiledFile(static_cast<int>(state.range(0)));
    int atoms = 0, bonds = 0;
    for (auto _ : state) {
        vexel::bench::LoadWorld w;
        w.menu.SkipHydrogenBondDetection1.Checked = false;
        w.mol.CurrentFileName = path;
        vexel::ModelContext ctx = w.Context();
        vexel::LoadPDB(ctx);
        atoms = w.mol.MaxAtmNum;
        bonds = w.mol.BondCount;
        benchmark::DoNotOptimize(w.mol.BondCount);
    }
    state.counters["atoms"] = atoms;
    state.counters["bonds"] = bonds;
    vexel::DeleteFile(path);
}
BENCHMARK(BM_PdbRoad)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
