// The IRC data and relaxed-scan readers, each on every input. Both open it through their menu
// command, once on a fresh state and once after a good file of their own kind was loaded; a load that fails leaves that model as it
// was (or empty, where the reader's rule says so), and the IRC points are then read as the
// IRC Data Viewer reads them.
#include "fuzz/OutputReaderFuzz.h"
#include "platform/Format.h"
#include "results/GamessScanReaders.h"
#include "results/IrcReader.h"
#include "results/PesFrames.h"

using namespace vexel;
using namespace vexel::fuzz;

namespace {

// Water along a path, point p with its first O-H bond 0.1 p longer; information packets are
// in bohr, data packets in Angstrom.
std::string IrcPath(bool info, int points) {
    std::string s = " a header line\n";
    for (int p = 0; p < points; ++p) {
        const double unit = info ? 0.529177249 : 1.0;
        const double atoms[3][3] = {{0, 0, 0}, {(0.96 + 0.1 * p) / unit, 0, 0}, {-0.24 / unit, 0.93 / unit, 0}};
        const char* labels[3] = {"O", "H", "H"};
        if (info) {
            s += "---- BEGIN IRC INFORMATION PACKET ----\n";
            s += Format("%-32s%20.10f", " POINT=" + std::to_string(p) + " E=", -76.0 - 0.01 * p) + "\n";
            s += " CARTESIAN COORDINATES (BOHR)\n";
        } else {
            s += Format(" ===== IRC DATA PACKET FOR STEP%6d =====", p) + "\n";
            s += " STOTAL=  0.1\n";
            s += Format("%-42s%20.10f", " TOTAL ENERGY =", -76.0 - 0.01 * p) + "\n";
            s += " CARTESIAN COORDINATES (ANGS)\n";
        }
        for (int a = 0; a < 3; ++a)
            s += Format("%-2s%13s%20.10f%20.10f%20.10f", labels[a], "", atoms[a][0], atoms[a][1], atoms[a][2]) + "\n";
        s += info ? Format("%-35s%13.7f", " MASS-WEIGHTED GRADIENT", 0.001 * (p + 1))
                  : Format("%-34s%13.7f", " QM MASS-WTD GRAD", 0.001 * (p + 1));
        s += "\n";
        for (int a = 0; a < 3; ++a) s += "   0.0000   0.0000   0.0000\n";
    }
    return s;
}

// A Firefly relaxed scan of two located points of water.
std::string ScanOutput() {
    std::string s = " Firefly version 8.0.1\n EXECUTION OF FIREFLY BEGUN 20:18:41\n";
    for (int i = 0; i < 40; ++i) s += "\n";
    auto atom = [](const char* label, double charge, double x, double y, double z) {
        return Format(" %-10s%5.1f%15.10f%15.10f%15.10f", label, charge, x, y, z) + "\n";
    };
    for (int p = 0; p < 2; ++p) {
        s += Format(" FINAL ENERGY IS %19.10f AFTER   4 ITERATIONS", -76.1 - 0.1 * p) + "\n";
        s += "      ***** EQUILIBRIUM GEOMETRY LOCATED *****\n\n water scan\n\n";
        s += " COORDINATES OF ALL ATOMS ARE (ANGS)\n";
        s += "   ATOM   CHARGE       X              Y              Z\n";
        s += " ------------------------------------------------------------\n";
        s += atom("O", 8, 0, 0, 0) + atom("H", 1, 0.96 + 0.1 * p, 0, 0) + atom("H", 1, -0.24, 0.93, 0) + "\n";
    }
    s += "\n\n\n";
    return s;
}

void LoadIrc(ReaderWorld& w, const std::string& path) {
    w.prompts.NextOpen = path;
    ResultsContext rc = w.Rc();
    RunCommand([&] { LoadNewGAMESSIRCdatairc1Click(rc); });
}

struct Frames {
    std::vector<std::vector<double>> X, Y, Z;
};

void LoadScan(ReaderWorld& w, Frames& f, const std::string& path) {
    w.session.ParsePES_PDB = [&w, &f] {
        ModelContext ctx = w.Context();
        ParsePES_PDB(ctx, f.X, f.Y, f.Z);
    };
    w.prompts.NextOpen = path;
    ResultsContext rc = w.Rc();
    RunCommand([&] { LoadNewPCGAMESSOutputoutforPESScan1Click(rc); });
}

bool IrcFailed(const ReaderWorld& w) {
    return w.Logged("Warning: Loaded file does not contain IRC data!") ||
           w.LoggedStart("##### The IRC data file cannot be loaded: ") || w.Logged("MaxAtmNum = 0 : There is no atom.");
}

// After an IRC load: a refused file leaves the model and the IRC data as they were; a taken
// one gives a model of the first point, whose points the viewer then reads completely or not
// at all.
void CheckIrc(ReaderWorld& w, const ModelPrint& before, int pointsBefore) {
    CheckModelConsistent(w.mol);
    const IrcData& irc = w.results.irc;
    if (IrcFailed(w)) {
        if (!(PrintOf(w.mol) == before) && !Emptied(w.mol)) Broken("a refused IRC file changed the model");
        if (irc.IrcPointCount != pointsBefore) Broken("a refused IRC file changed the IRC data");
        return;
    }
    if (!(PrintOf(w.mol) == before) && irc.IrcAtomCount != w.mol.MaxAtmNum)
        Broken("the IRC model is not the first point's");
    if (irc.IrcPointCount < 1) return;
    ResultsContext rc = w.Rc();
    const IrcData kept = irc;
    bool read = false;
    RunCommand([&] { read = ParseIRCdata(rc); });
    if (read) {
        const size_t n = static_cast<size_t>(irc.IrcPointCount);
        if (!irc.IrcDataReady || irc.IrcX.size() != n || irc.IrcEnergy.size() != n || irc.IrcBondLength.size() != n)
            Broken("the IRC points are not all read");
        for (size_t i = 0; i < n; ++i)
            if (irc.IrcX[i].size() != static_cast<size_t>(w.mol.MaxAtmNum)) Broken("an IRC point lacks atoms");
    } else if (irc.IrcDataReady != kept.IrcDataReady || irc.IrcX.size() != kept.IrcX.size()) {
        Broken("a failed read of the IRC points changed them");
    }
}

bool ScanRefused(const ReaderWorld& w) {
    return w.Logged("Warning: Loaded file is not a GAMESS Output!") ||
           w.Logged("Warning: Load Firefly (PC GAMESS) output!") || w.Logged("##### The previous model is kept.");
}

// After a scan load: a refused output leaves the model as it was; frames, when read, are
// complete for the model (a frame per point, an entry per atom) or absent.
void CheckScan(ReaderWorld& w, const Frames& f, const ModelPrint& before) {
    CheckModelConsistent(w.mol);
    if (ScanRefused(w) && !(PrintOf(w.mol) == before)) Broken("a refused scan output changed the model");
    if (f.X.empty()) return;
    if (f.X.size() != static_cast<size_t>(w.session.PesPointCount)) Broken("the PES frames do not match the point count");
    for (const auto& frame : f.X)
        if (frame.size() != static_cast<size_t>(w.mol.MaxAtmNum)) Broken("a PES frame lacks atoms");
}

const ReaderWorld* GoodIrc(bool info) {
    auto* g = new ReaderWorld;
    LoadIrc(*g, ScratchFile(info ? "good1.irc" : "good0.irc", IrcPath(info, 3)));
    if (g->mol.MaxAtmNum != 3 || g->results.irc.IrcPointCount != 3) Broken("the good IRC file was not taken");
    return g;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    EnterWorkFolder("irc_scan", argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        const std::string path = ScratchFile("input.irc", data, size);
        {
            ReaderWorld w;
            LoadIrc(w, path);
            CheckIrc(w, ModelPrint{}, 0);
        }
        // Both packet forms serve as the good file, by the input's length.
        static const ReaderWorld* good[2] = {GoodIrc(false), GoodIrc(true)};
        ReaderWorld w;
        w.TakeStateOf(*good[size & 1]);
        const ModelPrint before = PrintOf(w.mol);
        LoadIrc(w, path);
        CheckIrc(w, before, 3);
    }
    const std::string path = ScratchFile("input.out", data, size);
    {
        ReaderWorld w;
        Frames f;
        LoadScan(w, f, path);
        CheckScan(w, f, ModelPrint{});
    }
    static const ReaderWorld* good = [] {
        auto* g = new ReaderWorld;
        Frames f;
        LoadScan(*g, f, ScratchFile("good.out", ScanOutput()));
        if (g->mol.MaxAtmNum != 3 || f.X.size() != 2) Broken("the good scan output was not taken");
        return g;
    }();
    ReaderWorld w;
    Frames f;
    w.TakeStateOf(*good);
    const ModelPrint before = PrintOf(w.mol);
    LoadScan(w, f, path);
    CheckScan(w, f, before);
    return 0;
}
