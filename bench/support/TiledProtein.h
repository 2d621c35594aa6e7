#pragma once
// 1tii tiled in space for the benchmarks: copies side by side, TER records between them, serials
// following on, written to a PDB file; and prompts that answer nothing.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/StringList.h"
#include "platform/Text.h"

namespace vexel::bench {

struct Tile {
    std::vector<std::string> Atoms;   // ATOM, TER and HETATM records in file order
    std::vector<std::string> Conect;  // CONECT records
    double Step[3] = {0, 0, 0};
};

inline const Tile& ProteinTile() {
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

inline std::string Shifted(const std::string& line, int offset) {
    const int serial = vexel::StrToInt(vexel::Trim(vexel::Copy(line, 7, 5)));
    return vexel::Copy(line, 1, 6) + vexel::Format("%5d", serial + offset) + vexel::Copy(line, 12, 200);
}

// The copies on a cubic block of side n (2 x 2 x 2 up to eight copies, 3 x 3 x 3 up to 27),
// filled x first, serials shifted so that every copy follows the one before it.
inline std::string WriteTiledFile(int copies) {
    const Tile& tile = ProteinTile();
    const int perCopy = static_cast<int>(tile.Atoms.size());
    int side = 2;
    while (side * side * side < copies) ++side;
    vexel::TStringList out;
    for (int c = 0; c < copies; ++c) {
        const double shift[3] = {(c % side) * tile.Step[0], ((c / side) % side) * tile.Step[1],
                                 (c / (side * side)) * tile.Step[2]};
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

class SilentPrompts : public vexel::Prompts {
public:
    void Message(const std::string&) override {}
    bool YesNo(const std::string&) override { return true; }
    vexel::FileDialogResult OpenFile(const vexel::FileDialogOptions&) override { return {}; }
    vexel::FileDialogResult SaveFile(const vexel::FileDialogOptions&) override { return {}; }
    std::string SelectFolder(const std::string&, const std::string&) override { return {}; }
};

}  // namespace vexel::bench
