#include "bench/support/TiledFmoOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/support/SourceLines.h"

namespace vexel::bench {

namespace {

// The two numbers after "dimer" rewritten as i and j in the same field widths.
std::string Renumbered(const std::string& line, int i, int j) {
    const size_t d = line.find("dimer");
    if (d == std::string::npos) return line;
    size_t p = d + 5;
    std::string result = line.substr(0, p);
    for (int value : {i, j}) {
        const size_t start = p;
        while (p < line.size() && line[p] == ' ') ++p;
        while (p < line.size() && line[p] >= '0' && line[p] <= '9') ++p;
        char field[32];
        std::snprintf(field, sizeof field, "%*d", static_cast<int>(p - start), value);
        result += field;
    }
    return result + line.substr(p);
}

using Block = std::vector<std::string>;

}  // namespace

TiledFmoOutput WriteTiledFmoOutput(const std::string& source, const std::string& out, int fragments,
                                   double scfPerFragment) {
    TiledFmoOutput t;
    const std::vector<std::string> lines = ReadSourceLines(source);
    const int firstDimer = FirstLineContaining(lines, "energy of the separated dimer");
    const int sync = FirstLineContaining(lines, "Dimer synchronisation for layer");
    const int oneBody = FirstLineContaining(lines, "One-body FMO properties.");
    const int frontier = FirstLineContaining(lines, "Frontier molecular orbital");
    const int pairHeader = FirstLineContaining(lines, "Q(I->J)  EIJ-EI-EJ");
    const int deltaQ = FirstLineContaining(lines, "IFG QFG  DeltaQ");
    const int counts = FirstLineContaining(lines, " separated and ");
    if (fragments < 2 || firstDimer < 1 || sync < firstDimer || oneBody < sync || frontier < oneBody ||
        pairHeader < frontier || deltaQ < pairHeader || counts < 0) {
        t.Error = source + " is not an FMO output with dimer blocks and a pair table";
        return t;
    }
    // The source's dimer blocks, by kind: a block runs to the next energy line of a dimer.
    std::vector<Block> separated, scf;
    for (int b = firstDimer; b < sync;) {
        int e = b + 1;
        while (e < sync && lines[e].find("energy of the separated dimer") == std::string::npos) ++e;
        bool isScf = false;  // an SCF dimer's block goes on with its own "RHF      dimer" line
        for (int k = b + 1; k < e && !isScf; ++k) isScf = lines[k].find(" dimer ") != std::string::npos;
        (isScf ? scf : separated).emplace_back(lines.begin() + b, lines.begin() + e);
        b = e;
    }
    // The one-body rows: one per fragment of the source.
    const int bodyFirst = oneBody + 4;
    int bodyRows = 0;
    while (lines[bodyFirst + bodyRows].size() > 10) ++bodyRows;
    if (separated.empty() || scf.empty() || bodyRows == 0) {
        t.Error = source + " lacks a separated or an SCF dimer block, or the one-body rows";
        return t;
    }
    if (scfPerFragment < 0) {
        // "There are   154 separated and   77 SCF (   0 correlated) dimers."
        const std::string& c = lines[counts];
        const size_t and_ = c.find(" separated and ");
        const double scfDimers = std::atof(c.c_str() + and_ + 15);
        scfPerFragment = scfDimers / bodyRows;
    }
    const long pairs = static_cast<long>(fragments) * (fragments - 1) / 2;
    const long scfWanted = std::min(pairs, std::lround(scfPerFragment * fragments));
    // The pairs nearest in the sequence come first: all pairs of I - J = 1, then 2, ...; the last
    // distance taken only in part, from J = 1 on.
    int near = 0;  // every pair of I - J up to this is SCF
    long taken = 0;
    while (near + 1 < fragments && taken + (fragments - (near + 1)) <= scfWanted) taken += fragments - ++near;
    const long partial = scfWanted - taken;  // pairs of I - J = near + 1 with J up to this are SCF too

    std::FILE* f = std::fopen(out.c_str(), "wb");
    if (!f) {
        t.Error = out + " cannot be written";
        return t;
    }
    auto put = [f](const std::string& l) {
        std::fwrite(l.data(), 1, l.size(), f);
        std::fputc('\n', f);
    };
    for (int i = 0; i < firstDimer; ++i) put(lines[i]);
    size_t nextScf = 0, nextSeparated = 0;
    for (int i = 2; i <= fragments; ++i)
        for (int j = 1; j < i; ++j) {
            const int d = i - j;
            const bool isScf = d <= near || (d == near + 1 && j <= partial);
            const Block& b = isScf ? scf[nextScf++ % scf.size()] : separated[nextSeparated++ % separated.size()];
            for (const std::string& l : b) put(Renumbered(l, i, j));
            if (isScf) ++t.ScfPairs;
        }
    for (int i = sync; i <= oneBody + 3; ++i) put(lines[i]);
    // Tables by fragment: the source's rows in turn, renumbered.
    for (int k = 1; k <= fragments; ++k) {
        const std::string& r = lines[bodyFirst + (k - 1) % bodyRows];
        const size_t paren = r.find('(');
        char head[32];
        std::snprintf(head, sizeof head, "%5d(%.3s%04d ", k, r.c_str() + paren + 1, k % 10000);
        put(head + r.substr(paren + 9));
    }
    for (int i = bodyFirst + bodyRows; i <= pairHeader + 1; ++i) {
        const std::string& l = lines[i];
        if (i > frontier && l.size() > 6 && l[5] >= '0' && l[5] <= '9' && l.find('.') != std::string::npos) {
            if (std::atoi(l.substr(0, 6).c_str()) == 1) {
                for (int m = 1; m <= fragments; ++m) {
                    char head[32];
                    std::snprintf(head, sizeof head, "%6d", m);
                    put(head + lines[i + (m - 1) % bodyRows].substr(6));
                }
            }
            continue;
        }
        put(l);
    }
    std::vector<std::string> rows;
    int r = pairHeader + 2;
    while (!lines[r].empty()) rows.push_back(lines[r++]);
    size_t next = 0;
    for (int i = 2; i <= fragments; ++i)
        for (int j = 1; j < i; ++j) {
            char head[32];
            std::snprintf(head, sizeof head, "%5d%5d", i, j);
            put(head + rows[next++ % rows.size()].substr(10));
        }
    for (int i = r; i <= deltaQ + 1; ++i) put(lines[i]);
    std::vector<std::string> qRows;
    int q = deltaQ + 2;
    while (!lines[q].empty()) qRows.push_back(lines[q++]);
    for (int k = 1; k <= fragments; ++k) {
        char head[32];
        std::snprintf(head, sizeof head, "%5d", k);
        put(head + qRows[(k - 1) % qRows.size()].substr(5));
    }
    for (size_t i = q; i < lines.size(); ++i) put(lines[i]);
    t.Bytes = std::ftell(f);
    std::fclose(f);
    t.Pairs = pairs;
    // The reader also reads the input beside the output.
    std::error_code ignored;
    std::filesystem::copy_file(std::filesystem::path(source).replace_extension(".inp"),
                               std::filesystem::path(out).replace_extension(".inp"),
                               std::filesystem::copy_options::overwrite_existing, ignored);
    return t;
}

}  // namespace vexel::bench
