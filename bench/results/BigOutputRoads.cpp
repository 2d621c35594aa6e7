// Big outputs through the program's roads, as whole processes (time them from outside, e.g.
// /usr/bin/time -v):
//   big_output_roads make-gamess OUT   a GAMESS (US) optimisation of about 100 MB: the real
//                                      dvb_gopt_a.out with its step sections repeated
//   big_output_roads make-fmo OUT      an FMO output of 2,000 fragments tiled from the real
//                                      5awl-fmo.out: one dimer block per pair as a run prints
//                                      them (an SCF block for neighbours, a separated-dimer
//                                      block for the rest), the one-body, pair and DeltaQ tables
//   big_output_roads gamess FILE       "Load New GAMESS" > Output (the GAMESS loader, which
//                                      hands an FMO output to the FMO reader)
//   big_output_roads fmo FILE          "Load GAMESS/FMO Output" (the FMO reader)
//   big_output_roads open FILE         the file as the command line's parameter (by extension)
// A road runs in the current folder with the VEXEL_HOME it is given (a second run then also
// deletes the step files of the first, as the program does); without VEXEL_HOME, in a
// temporary folder of its own that it removes at the end. It prints what it read.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/SharedTestData.h"
#include "bench/support/SilentPrompts.h"
#include "fmo/FmoOutputReader.h"
#include "fmo/FmoOutputStages.h"
#include "model/ModelContext.h"
#include "model/OpenByKind.h"
#include "platform/Allocator.h"
#include "platform/Paths.h"
#include "results/GamessOutputLoader.h"
#include "results/ResultsContext.h"

namespace {

using namespace vexel;

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

int FirstContaining(const std::vector<std::string>& lines, const char* text, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

int MakeGamess(const std::string& out) {
    const std::string source = bench::SharedTestData("gamess-us-2017/dvb_gopt_a.out");
    const std::vector<std::string> lines = ReadLines(source);
    // The step sections run from the first "BEGINNING GEOMETRY SEARCH POINT" to the located
    // geometry; the sections after the first are repeated.
    const int first = FirstContaining(lines, "BEGINNING GEOMETRY SEARCH POINT");
    const int second = first < 0 ? -1 : FirstContaining(lines, "BEGINNING GEOMETRY SEARCH POINT", first + 1);
    const int located = FirstContaining(lines, "EQUILIBRIUM GEOMETRY LOCATED");
    if (first < 0 || second < 0 || located < second) {
        std::fprintf(stderr, "%s is not the optimisation expected\n", source.c_str());
        return 1;
    }
    // The last step section ends where the next search point would begin: just before its
    // located-geometry lines, which stay after the repeated sections.
    int repeatEnd = located;
    while (repeatEnd > second && lines[repeatEnd - 1].find("NSERCH:") == std::string::npos) --repeatEnd;
    std::string repeated;
    for (int i = second; i < repeatEnd; ++i) repeated += lines[i] + "\n";
    std::FILE* f = std::fopen(out.c_str(), "wb");
    if (!f) return 1;
    size_t bytes = 0;
    for (int i = 0; i < second; ++i) bytes += std::fprintf(f, "%s\n", lines[i].c_str());
    int copies = 0;
    while (bytes + repeated.size() < 100u * 1000u * 1000u) {
        std::fwrite(repeated.data(), 1, repeated.size(), f);
        bytes += repeated.size();
        ++copies;
    }
    for (size_t i = repeatEnd; i < lines.size(); ++i) bytes += std::fprintf(f, "%s\n", lines[i].c_str());
    std::fclose(f);
    std::printf("%s: %zu bytes, the step sections repeated %d times\n", out.c_str(), bytes, copies);
    return 0;
}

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

int MakeFmo(const std::string& out, int fragments) {
    const std::string source = bench::SharedTestData("gamess-fmo-5.5/5awl-fmo.out");
    const std::vector<std::string> lines = ReadLines(source);
    const int firstDimer = FirstContaining(lines, "energy of the separated dimer");
    const int sync = FirstContaining(lines, "Dimer synchronisation for layer");
    const int oneBody = FirstContaining(lines, "One-body FMO properties.");
    const int frontier = FirstContaining(lines, "Frontier molecular orbital");
    const int pairHeader = FirstContaining(lines, "Q(I->J)  EIJ-EI-EJ");
    const int deltaQ = FirstContaining(lines, "IFG QFG  DeltaQ");
    if (firstDimer < 1 || sync < firstDimer || oneBody < sync || frontier < oneBody || pairHeader < frontier ||
        deltaQ < pairHeader) {
        std::fprintf(stderr, "%s is not the FMO output expected\n", source.c_str());
        return 1;
    }
    // Dimer block templates: a separated dimer (its energy line and timing) and an SCF dimer.
    std::vector<std::string> separated, scf;
    for (int b = firstDimer; b < sync;) {
        int e = b + 1;
        while (e < sync && lines[e].find("energy of the separated dimer") == std::string::npos) ++e;
        std::vector<std::string>& t = e - b > 8 ? scf : separated;
        if (t.empty()) t.assign(lines.begin() + b, lines.begin() + e);
        b = e;
    }
    std::FILE* f = std::fopen(out.c_str(), "wb");
    if (!f) return 1;
    auto put = [f](const std::string& l) {
        std::fwrite(l.data(), 1, l.size(), f);
        std::fputc('\n', f);
    };
    for (int i = 0; i < firstDimer; ++i) put(lines[i]);
    for (int i = 2; i <= fragments; ++i)
        for (int j = 1; j < i; ++j)
            for (const std::string& l : (i - j <= 2 ? scf : separated)) put(Renumbered(l, i, j));
    for (int i = sync; i <= oneBody + 3; ++i) put(lines[i]);
    // Tables by fragment: the template's rows in turn, renumbered.
    const int bodyFirst = oneBody + 4;
    int bodyRows = 0;
    while (lines[bodyFirst + bodyRows].size() > 10) ++bodyRows;
    for (int k = 1; k <= fragments; ++k) {
        const std::string& t = lines[bodyFirst + (k - 1) % bodyRows];
        const size_t paren = t.find('(');
        char head[32];
        std::snprintf(head, sizeof head, "%5d(%.3s%04d ", k, t.c_str() + paren + 1, k % 10000);
        put(head + t.substr(paren + 9));
    }
    for (int i = bodyFirst + bodyRows; i <= pairHeader + 1; ++i) {
        const std::string& l = lines[i];
        if (i > frontier && l.size() > 6 && l[5] >= '0' && l[5] <= '9' && l.find('.') != std::string::npos) {
            const int k = std::atoi(l.substr(0, 6).c_str());
            if (k == 1) {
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
    const long bytes = std::ftell(f);
    std::fclose(f);
    std::printf("%s: %ld bytes, %d fragments, %d pair blocks\n", out.c_str(), bytes, fragments,
                fragments * (fragments - 1) / 2);
    // The reader also reads the input beside the output.
    std::filesystem::copy_file(bench::SharedTestData("gamess-fmo-5.5/5awl-fmo.inp"),
                               std::filesystem::path(out).replace_extension(".inp"),
                               std::filesystem::copy_options::overwrite_existing);
    return 0;
}

struct World {
    Molecule mol;
    Settings settings;
    MenuState menu;
    SessionState session;
    Log log;
    bench::SilentPrompts prompts;
    ViewHooks view;
    ResultsState results;
    FmoResultSet res;
    FmoState fmo;
    FmoResultWindows windows;
    bool panelOpen = false, pickAtoms = false, pickEnabled = false;

    ResultsContext Rc() { return ResultsContext{ModelContext{mol, settings, menu, session, log, prompts, view}, results}; }
    FmoReaderContext Fc() {
        return FmoReaderContext{Rc(), res, FmoFragmentation{fmo, mol, session, panelOpen, pickAtoms, pickEnabled},
                                windows};
    }
};

int RunRoad(const std::string& road, const std::string& file) {
    const std::string path = std::filesystem::absolute(file).string();
    std::filesystem::path dir;
    if (!std::getenv("VEXEL_HOME")) {
        char dirTemplate[] = "/tmp/vexel-big-output-XXXXXX";
        if (!::mkdtemp(dirTemplate)) return 1;
        dir = dirTemplate;
        std::filesystem::create_directories(dir / "home");
        ::setenv("VEXEL_HOME", (dir / "home").c_str(), 1);
        SetCurrentDir(dir.string());
    }
    auto w = std::make_unique<World>();
    w->session.LoadGAMESS = [&w] {
        ResultsContext rc = w->Rc();
        LoadGAMESS(rc);
    };
    w->results.hooks.FmoOutputMarkers = &FmoMarkers();
    w->results.hooks.LoadGamessOutput4FMO = [&w] {
        FmoReaderContext c = w->Fc();
        LoadGamessOutput4FMO(c);
    };
    w->mol.CurrentFileName = path;
    int status = 0;
    if (road == "gamess") {
        ResultsContext rc = w->Rc();
        LoadGAMESS(rc);
    } else if (road == "fmo") {
        FmoReaderContext c = w->Fc();
        LoadGamessOutput4FMO(c);
    } else if (road == "open") {
        ModelContext ctx = w->Rc().model;
        CommandLineWakeUp(ctx, path);
    } else {
        std::fprintf(stderr, "unknown road %s\n", road.c_str());
        status = 2;
    }
    std::printf("atoms %d, steps %d, energies %d, fragments %d, log lines %zu\n", w->mol.MaxAtmNum,
                w->session.OptGeomLineList.Count(), w->results.gamess.FinalEnergyList.Count(), w->res.PIEDA_NumFrag,
                w->log.Entries().size());
    std::error_code ignored;
    if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
    // The process ends here: the state is the operating system's to free.
    (void)w.release();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    vexel::TuneAllocator();  // as the program does at its start
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s make-gamess|make-fmo|gamess|fmo|open FILE [FRAGMENTS]\n", argv[0]);
        return 2;
    }
    const std::string what = argv[1], file = argv[2];
    if (what == "make-gamess") return MakeGamess(file);
    if (what == "make-fmo") return MakeFmo(file, argc > 3 ? std::atoi(argv[3]) : 2000);
    return RunRoad(what, file);
}
