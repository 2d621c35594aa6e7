#pragma once
// Real FMO outputs copied beside their inputs, and the pair energies that independent tools
// parsed from them (5awl-pieda.tsv, 5awl-addH_pieda.csv), for the chart and map tests.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/fmo/FmoReaderWorld.h"

namespace vexel::test {

// Pair (I, J), from 0 -> component ("ES", "EX", "CT", "DI", ...) -> energy, with "TOTAL".
using PiedaPairTable = std::map<std::pair<int, int>, std::map<std::string, double>>;

class PiedaRealOutputs : public FmoReaderWorld {
protected:
    // The output (and its input, under the output's name) in a folder of the test.
    std::string Stage(const std::string& out, const std::string& inp) {
        namespace fs = std::filesystem;
        const std::string dir = TempDir() + "/run/";
        fs::create_directories(dir);
        fs::copy_file(out, dir + ExtractFileName(out), fs::copy_options::overwrite_existing);
        if (!inp.empty())
            fs::copy_file(inp, dir + ChangeFileExt(ExtractFileName(out), ".inp"), fs::copy_options::overwrite_existing);
        return dir + ExtractFileName(out);
    }
    static PiedaPairTable Table(const std::string& path, char sep) {
        PiedaPairTable t;
        std::ifstream in(path);
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::vector<std::string> f;
            std::stringstream ss(line);
            std::string item;
            while (std::getline(ss, item, sep)) f.push_back(Trim(item));
            if (f.size() < 7) continue;
            auto& pair = t[{StrToInt(f[0]) - 1, StrToInt(f[2]) - 1}];
            pair[f[4]] = StrToFloat(f[5]);
            pair["TOTAL"] = StrToFloat(f[6]);
        }
        return t;
    }
    static double Of(const PiedaPairTable& t, int i, int j, const std::string& c) {
        auto it = t.find({i, j});
        if (it == t.end()) it = t.find({j, i});
        return it == t.end() ? std::nan("") : it->second.at(c);
    }
};

}  // namespace vexel::test
