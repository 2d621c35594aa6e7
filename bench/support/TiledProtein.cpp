/*
 * Reads one real PDB file once, keeps its records and box size, and writes shifted copies of it as
 * a single file. The parsed tile is shared by all calls; when the source is absent it stays empty,
 * and the writer then produces a file holding just END, which is why HaveProteinTile exists.
 */
#include "bench/support/TiledProtein.h"

#include <algorithm>
#include <vector>

#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "bench/support/SharedTestData.h"

namespace vexel::bench {

namespace {

struct Tile {
    std::vector<std::string> Atoms;   // ATOM, TER and HETATM records in file order
    std::vector<std::string> Conect;  // CONECT records
    // Box extent plus 3 along x, y and z, which leaves a gap of 3 between neighbouring boxes.
    double Step[3] = {0, 0, 0};
};

const Tile& ProteinTile() {
    static const Tile tile = [] {
        Tile t;
        const std::string path = SharedTestData("pdb/1tii.pdb");
        if (!FileExists(path)) return t;
        TStringList lines;
        lines.LoadFromFile(path);
        // Inverted bounds, so the first coordinate read replaces both.
        double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
        for (const auto& line : lines) {
            const std::string record = Copy(line, 1, 6);
            if (record == "ATOM  " || record == "HETATM") {
                for (int d = 0; d < 3; ++d) {
                    const double v = StrToFloat(Copy(line, 31 + 8 * d, 8));
                    lo[d] = std::min(lo[d], v);
                    hi[d] = std::max(hi[d], v);
                }
                t.Atoms.push_back(line);
            } else if (record == "TER   ") {
                // A TER record carries a serial of its own, so it must count towards the offset
                // between copies.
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
    const int serial = StrToInt(Trim(Copy(line, 7, 5)));
    return Copy(line, 1, 6) + Format("%5d", serial + offset) + Copy(line, 12, 200);
}

}  // namespace

bool HaveProteinTile() { return !ProteinTile().Atoms.empty(); }

std::string WriteTiledProtein(int copies) {
    const Tile& tile = ProteinTile();
    const int perCopy = static_cast<int>(tile.Atoms.size());
    // The smallest cube that holds all copies: 10 copies give side 3, and copy 5 then stands at
    // place 2, 1, 0.
    int side = 1;
    while (side * side * side < copies) ++side;
    TStringList out;
    for (int c = 0; c < copies; ++c) {
        const int place[3] = {c % side, (c / side) % side, c / (side * side)};
        const int offset = c * perCopy;
        for (const auto& line : tile.Atoms) {
            std::string s = Shifted(line, offset);
            // A TER record has no coordinates to move.
            if (Copy(s, 1, 6) != "TER   ") {
                std::string coords;
                for (int d = 0; d < 3; ++d)
                    coords += Format("%8.3f", StrToFloat(Copy(line, 31 + 8 * d, 8)) + place[d] * tile.Step[d]);
                s = Copy(s, 1, 30) + coords + Copy(s, 55, 200);
            }
            out.Add(s);
        }
    }
    for (int c = 0; c < copies; ++c) {
        // The same offset as for the copy's atoms, so its bonds stay within the copy.
        const int offset = c * perCopy;
        for (const auto& line : tile.Conect) {
            std::string s = "CONECT";
            // Five fields from column 7 on, the atom and up to four partners; blank ones are left
            // out.
            for (int k = 0; k < 5; ++k) {
                const std::string field = Trim(Copy(line, 7 + 5 * k, 5));
                if (!field.empty()) s += Format("%5d", StrToInt(field) + offset);
            }
            out.Add(s);
        }
    }
    out.Add("END");
    const std::string path = ProgramDir() + "tiled_1tii_" + std::to_string(copies) + ".pdb";
    out.SaveToFile(path, LineBreak::LF);
    return path;
}

}  // namespace vexel::bench
