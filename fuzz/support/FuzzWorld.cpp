#include "fuzz/support/FuzzWorld.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "model/PdbLoader.h"
#include "platform/FileIO.h"

namespace vexel::fuzz {

namespace {

std::string g_folder;
size_t g_exceptions = 0;

void RemoveWorkFolder() {
    if (g_folder.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
}

// A water with its CONECT lines, written as the PDB writer would.
const char kWaterPdb[] =
    "HETATM    1  O   HOH A   1       0.000   0.000   0.000  1.00  0.00           O\n"
    "HETATM    2  H   HOH A   1       0.960   0.000   0.000  1.00  0.00           H\n"
    "HETATM    3  H   HOH A   1      -0.240   0.930   0.000  1.00  0.00           H\n"
    "CONECT    1    2    3\n"
    "CONECT    2    1\n"
    "CONECT    3    1\n"
    "END\n";

std::string Absolute(const std::string& cwd, const std::string& path) {
    if (path.empty() || path[0] == '/') return path;
    return cwd + "/" + path;
}

// The fuzzer's arguments with every path made absolute against the starting folder cwd.
void AbsoluteArguments(const std::string& cwd, int* argc, char*** argv) {
    static const char* const kPathFlags[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict=",
                                             "-merge_control_file=", "-features_dir=", "-seed_inputs="};
    static std::vector<std::string> args;
    static std::vector<char*> pointers;
    args.assign(*argv, *argv + *argc);
    bool artifactPrefix = false;
    for (size_t i = 1; i < args.size(); ++i) {
        std::string& a = args[i];
        if (a.empty() || a[0] != '-') {
            a = Absolute(cwd, a);
            continue;
        }
        for (const char* flag : kPathFlags) {
            const size_t n = std::strlen(flag);
            if (a.compare(0, n, flag) != 0) continue;
            if (std::strcmp(flag, "-artifact_prefix=") == 0) artifactPrefix = true;
            if (std::strcmp(flag, "-seed_inputs=") != 0) a = flag + Absolute(cwd, a.substr(n));
        }
    }
    if (!artifactPrefix) args.push_back("-artifact_prefix=" + cwd + "/");
    pointers.clear();
    for (std::string& a : args) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(args.size());
    *argv = pointers.data();
}

}  // namespace

void EnterWorkFolder(const char* targetName, int* argc, char*** argv) {
    if (!g_folder.empty()) return;
    AbsoluteArguments(std::filesystem::current_path().string(), argc, argv);
    EnterWorkFolder(targetName);
}

void EnterWorkFolder(const char* targetName) {
    if (!g_folder.empty()) return;
    // A bounded run names its folder itself (fuzz/run.sh): the readers compare file names, and
    // libFuzzer takes the bytes of such comparisons into its mutations, so a random name would
    // make two runs of the same inputs differ.
    const char* given = std::getenv("VEXEL_FUZZ_WORK_FOLDER");
    if (given && *given) {
        std::error_code ec;
        std::filesystem::remove_all(given, ec);
        if (!std::filesystem::create_directories(given, ec)) {
            std::fprintf(stderr, "cannot make the work folder %s\n", given);
            ::abort();
        }
        g_folder = given;
    } else {
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/vexel-fuzz-" + targetName + "-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            ::abort();
        }
        g_folder = pattern;
    }
    // The readers refuse what would not fit into the memory available; here that is what the
    // run allows (-rss_limit_mb of fuzz/run.sh, and libFuzzer's default), not the machine's
    // figure of the moment. libFuzzer keeps the values of recent comparisons in a table of 32
    // places chosen by the values and takes them into its mutations, so a MemAvailable that
    // differs from run to run led the same inputs to other inputs now and then.
    FixAvailableMemory(uint64_t{2048} << 20);
    const std::string home = g_folder + "/home";
    std::filesystem::create_directories(home);
    ::setenv("VEXEL_HOME", home.c_str(), 1);
    if (::chdir(g_folder.c_str()) != 0) {
        std::perror("chdir");
        ::abort();
    }
    std::atexit(RemoveWorkFolder);
}

const std::string& WorkFolder() { return g_folder; }

std::string WriteInput(const std::string& name, std::string_view bytes) {
    const std::string path = g_folder + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail("fuzz", "cannot write the input file " + path);
    return path;
}

FileDialogResult FuzzPrompts::OpenFile(const FileDialogOptions& options) {
    FileDialogResult r;
    r.FilterIndex = options.FilterIndex;
    if (next_ < opens_.size()) {
        r.Accepted = true;
        r.FileName = opens_[next_++];
    } else {
        r.FileName = options.FileName;
    }
    return r;
}

FileDialogResult FuzzPrompts::SaveFile(const FileDialogOptions& options) {
    FileDialogResult r;
    r.FileName = options.FileName;
    r.FilterIndex = options.FilterIndex;
    return r;
}

World::World() {
    view.SetCaption = [this](const std::string& c) { caption = c; };
}

void RunStep(World& w, const std::function<void()>& step) {
    static const bool verbose = std::getenv("VEXEL_FUZZ_VERBOSE") != nullptr;
    try {
        step();
    } catch (const std::exception& e) {
        ++g_exceptions;
        if (verbose) std::fprintf(stderr, "exception: %s\n", e.what());
    }
    if (!verbose) return;
    for (const std::string& line : w.log.Entries()) std::fprintf(stderr, "| %s\n", line.c_str());
    std::fprintf(stderr, "atoms %d, bonds %d\n", w.mol.MaxAtmNum, w.mol.BondCount);
}

size_t StepExceptions() { return g_exceptions; }

ModelSnapshot ModelSnapshot::Of(const Molecule& mol) {
    ModelSnapshot s;
    s.MaxAtmNum = mol.MaxAtmNum;
    s.BondCount = mol.BondCount;
    s.AtomSerial = mol.AtomSerial;
    s.AtomSymbol = mol.AtomSymbol;
    s.AtomX = mol.AtomX;
    s.AtomY = mol.AtomY;
    s.AtomZ = mol.AtomZ;
    s.ExtractedPdb = mol.ExtractedPdb.Lines();
    return s;
}

void Fail(const char* target, const std::string& what) {
    std::fprintf(stderr, "\n==== %s: %s\n", target, what.c_str());
    std::fflush(stderr);
    ::abort();
}

void CheckWholeModel(const char* target, const Molecule& mol) {
    if (mol.MaxAtmNum < 0) Fail(target, "negative atom count");
    if (mol.MaxAtmNum == 0) return;
    const size_t n = static_cast<size_t>(mol.MaxAtmNum);
    if (mol.AtomSerial.size() != n || mol.AtomSymbol.size() != n || mol.AtomX.size() != n ||
        mol.AtomY.size() != n || mol.AtomZ.size() != n)
        Fail(target, "per-atom arrays do not hold MaxAtmNum = " + std::to_string(n) + " atoms");
    if (mol.BondCount < 0) Fail(target, "negative bond count");
    if (mol.BondCount == 0) return;
    const size_t b = static_cast<size_t>(mol.BondCount);
    if (mol.BondList.size() < 2 || mol.BondList[0].size() < b || mol.BondList[1].size() < b)
        Fail(target, "the bond table holds fewer than BondCount = " + std::to_string(b) + " bonds");
    const std::set<int32_t> serials(mol.AtomSerial.begin(), mol.AtomSerial.end());
    for (size_t i = 0; i < b; ++i)
        if (!serials.count(mol.BondList[0][i]) || !serials.count(mol.BondList[1][i]))
            Fail(target, "bond " + std::to_string(i + 1) + " joins a serial the model does not hold");
}

void CheckAfterLoadOnGoodModel(const char* target, const ModelSnapshot& before, const Molecule& after) {
    CheckWholeModel(target, after);
    if (ModelSnapshot::Of(after) == before) return;  // the previous model, kept
    if (after.MaxAtmNum == 0) return;                // emptied, as some failed loads do
    // A new model: its atoms must be the atoms of its own structure text, not the old one's.
    if (after.ExtractedPdb.Lines() == before.ExtractedPdb && after.AtomSerial != before.AtomSerial)
        Fail(target, "the atoms changed but the structure text is the previous model's");
}

void CheckWholeResults(const char* target, const ResultsState& r, int atoms) {
    // A grid of an earlier load may stay beside the frame of a later one (the $CUBE orbital
    // reader keeps the density and potential), so only a fresh load can be held to its frame.
    const CubeGrid& g = r.cube;
    if (g.ElDensReady && g.DisplayDensityGrid.empty()) Fail(target, "the density is ready but empty");
    if (g.ElPotReady && g.ElPotGrid.empty()) Fail(target, "the potential is ready but empty");
    if (g.CubeMOCount < 0 || g.CubeMOList.size() != static_cast<size_t>(g.CubeMOCount))
        Fail(target, "the cube orbital list does not hold CubeMOCount orbitals");
    if (!g.CubeValues.empty() && !CubeOrbitalsReady(g))
        Fail(target, "the orbital values do not fill the frame they were read in");

    const OrbitalSet& o = r.orbitals;
    if (!o.MOCoef.empty() && !o.MopacMOSet) {
        if (o.MOCoef.size() < static_cast<size_t>(OrbitalRowCount(o)))
            Fail(target, "the orbital coefficients hold fewer rows than the orbital counts say");
        for (const std::vector<double>& row : o.MOCoef)
            if (row.size() < static_cast<size_t>(o.NumMO)) Fail(target, "an orbital holds fewer than NumMO coefficients");
    }

    const VibrationData& v = r.vib;
    const size_t modes = v.VibFreq.size();
    if (v.VibDispX.size() != modes || v.VibDispY.size() != modes || v.VibDispZ.size() != modes)
        Fail(target, "the normal modes do not hold one displacement set per frequency");
    for (size_t m = 0; m < modes; ++m) {
        const size_t n = v.VibDispX[m].size();
        if (v.VibDispY[m].size() != n || v.VibDispZ[m].size() != n)
            Fail(target, "a normal mode's x, y and z displacements differ in length");
        if (atoms >= 0 && n != static_cast<size_t>(atoms))
            Fail(target, "a normal mode does not hold one displacement per atom of the model");
    }
}

void SetGoodResults(ResultsState& r) {
    OrbitalSet& o = r.orbitals;
    o.BasisSet = "STO-3G";
    o.NumMO = 2;
    o.NumAO = 2;
    o.MOCoef = {{0.7, 0.7}, {0.7, -0.7}};
    o.MOEnergy = {-0.5, 0.4};
    o.MOSymmetry = {"A1", "B1"};
    o.NumElectron = 2;
    CubeGrid& g = r.cube;
    g.nxcube = g.nycube = g.nzcube = 2;
    g.CubeStepX = g.CubeStepY = g.CubeStepZ = 0.5;
    g.CubeMOList = {1};
    g.CubeMOCount = 1;
    g.CubeValues.assign(8, 0.1);
    g.OrbitalFrame = CubeFrameOf(g);
    g.DisplayDensityGrid.assign(8, 0.2);
    g.ElDensReady = true;
    VibrationData& v = r.vib;
    v.VibFreq = {1600.0, 3700.0};
    v.VibDispX = v.VibDispY = v.VibDispZ = {{0.1, 0.2, 0.3}, {0.3, 0.2, 0.1}};
    v.VibIRInt = {1.0, 2.0};
}

void LoadGoodModel(World& w) {
    w.mol.CurrentFileName = WriteInput("good.pdb", kWaterPdb);
    ModelContext ctx = w.Context();
    LoadPDB(ctx);
    if (w.mol.MaxAtmNum != 3) Fail("fuzz", "the good water did not load");
    CheckWholeModel("fuzz", w.mol);
    w.log.Clear();
}

}  // namespace vexel::fuzz
