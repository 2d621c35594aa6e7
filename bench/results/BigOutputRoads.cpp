// Big outputs through the program's roads, as whole processes (time them from outside, e.g.
// /usr/bin/time -v):
//   big_output_roads make-gamess OUT   a GAMESS (US) optimisation of about 100 MB: the real
//                                      dvb_gopt_a.out with its step sections repeated
//   big_output_roads make-fmo OUT [FRAGMENTS [SOURCE [SCF]]]
//                                      an FMO output of FRAGMENTS (2,000) tiled from the real
//                                      SOURCE (5awl-fmo.out): one dimer block per pair as a run
//                                      prints them (SCF blocks for the near pairs, as many per
//                                      fragment as the source has or SCF, a separated-dimer block
//                                      for the rest), the one-body, pair and DeltaQ tables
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
#include <memory>
#include <string>
#include <vector>

#include "bench/support/SharedTestData.h"
#include "bench/support/SilentPrompts.h"
#include "bench/support/SourceLines.h"
#include "bench/support/TiledFmoOutput.h"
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
using bench::FirstLineContaining;
using bench::ReadSourceLines;

int MakeGamess(const std::string& out) {
    const std::string source = bench::SharedTestData("gamess-us-2017/dvb_gopt_a.out");
    const std::vector<std::string> lines = ReadSourceLines(source);
    // The step sections run from the first "BEGINNING GEOMETRY SEARCH POINT" to the located
    // geometry; the sections after the first are repeated.
    const int first = FirstLineContaining(lines, "BEGINNING GEOMETRY SEARCH POINT");
    const int second = first < 0 ? -1 : FirstLineContaining(lines, "BEGINNING GEOMETRY SEARCH POINT", first + 1);
    const int located = FirstLineContaining(lines, "EQUILIBRIUM GEOMETRY LOCATED");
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

int MakeFmo(const std::string& out, int fragments, const std::string& source, double scfPerFragment) {
    const bench::TiledFmoOutput t = bench::WriteTiledFmoOutput(source, out, fragments, scfPerFragment);
    if (!t.Error.empty()) {
        std::fprintf(stderr, "%s\n", t.Error.c_str());
        return 1;
    }
    std::printf("%s: %ld bytes, %d fragments, %ld pair blocks (%ld SCF dimers)\n", out.c_str(), t.Bytes, fragments,
                t.Pairs, t.ScfPairs);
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
        std::fprintf(stderr, "usage: %s make-gamess|make-fmo|gamess|fmo|open FILE [FRAGMENTS [SOURCE [SCF]]]\n", argv[0]);
        return 2;
    }
    const std::string what = argv[1], file = argv[2];
    if (what == "make-gamess") return MakeGamess(file);
    if (what == "make-fmo")
        return MakeFmo(file, argc > 3 ? std::atoi(argv[3]) : 2000,
                       argc > 4 ? std::string(argv[4]) : bench::SharedTestData("gamess-fmo-5.5/5awl-fmo.out"),
                       argc > 5 ? std::atof(argv[5]) : -1);
    return RunRoad(what, file);
}
