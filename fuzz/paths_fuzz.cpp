// The formatted checkpoint readers (IRC, trajectory, geometry) and the GAMESS MD trajectory
// reader, each on every input, through their menu commands: once on a fresh state and once
// after a good file of their own kind was loaded. A refused file leaves that model and that
// result set as they were; a taken one leaves a set whose every array fits its counts and the
// model.
#include <algorithm>
#include <unistd.h>

#include "fuzz/OutputReaderFuzz.h"
#include "model/PendingLoad.h"
#include "platform/Format.h"
#include "results/FchkReaders.h"
#include "results/GamessMdReader.h"

using namespace vexel;
using namespace vexel::fuzz;

namespace {

// The layout is fixed by column: the name is padded to 43 characters, the type letter follows in
// column 44, and the count fills 12 places after "N=". A name longer than 43 would push the type
// and the count to the right.
std::string Header(const std::string& name, char type, int count) {
    return Format("%-43s%s   N=%12d", name, std::string(1, type), count) + "\n";
}

// Five numbers to a line, with a line break after each fifth and after the last, so 9 values give
// lines of 5 and 4. An empty vector adds nothing, not even a blank line.
std::string Values(const std::vector<double>& v) {
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) {
        s += Format("%16.8E", v[i]);
        if (i % 5 == 4 || i + 1 == v.size()) s += "\n";
    }
    return s;
}

// Nine numbers a point, x, y, z for O, H, H in bohr, as a formatted checkpoint holds them. Point p
// moves the first hydrogen to x = 1.81 + 0.1 p, so two points differ and give 18 values.
std::vector<double> Water(int points) {
    std::vector<double> v;
    for (int p = 0; p < points; ++p)
        for (double c : {0.0, 0.0, 0.0, 1.81 + 0.1 * p, 0.0, 0.0, -0.45, 1.76, 0.0}) v.push_back(c);
    return v;
}

// A two-point path or trajectory of water, and its current geometry.
std::string GoodCheckpoint(bool irc) {
    std::string s = "water\nIRC BOMD\n" + Header("Atomic numbers", 'I', 3) + "           8           1           1\n";
    s += Header(irc ? "IRC Number of geometries" : "Trajectory Number of geometries", 'I', 1) + "           2\n";
    // A scalar entry has no "N=": its value stands on the same line, right-aligned to column 61,
    // where the count of an array entry ends too.
    s += Format("%-43sI%17d\n", irc ? "IRC Num results per geometry" : "Trajectory Num results per geometry",
                irc ? 2 : 7);
    // The length must be points times results per geometry: 2 x 2 = 4 for the IRC, 2 x 7 = 14 for
    // the trajectory.
    const std::vector<double> results = irc ? std::vector<double>{-76.0, 0.1, -76.1, 0.0}
                                            : std::vector<double>{0, 0, 1, 2, 3, 4, 5, 1, 0, 1, 2, 3, 4, 5};
    const std::string head = irc ? "IRC point       1 " : "Traj num        1 ";
    // Either head is 18 characters long, so with the cut words the names come to 40 and 41 and
    // still fit the 43 columns.
    s += Header(head + (irc ? "Results for each geome" : "Results for each geomet"), 'R',
                static_cast<int>(results.size())) + Values(results);
    // 18 is 2 points x 3 atoms x 3 coordinates; the gradient or momentum array below needs the
    // same count.
    s += Header(head + "Geometries", 'R', 18) + Values(Water(2));
    s += Header(head + (irc ? "Gradient at each geome" : "Momentum"), 'R', 18) + Values(std::vector<double>(18, 0.0));
    s += Header("Current cartesian coordinates", 'R', 9) + Values(Water(1));
    return s;
}

// The atom count comes first, then for each point an energy line and one line per atom, led by its
// atomic number. A " next" line stands only between points. The second point stretches the H-F
// distance from 0.92 to 1.92.
std::string GoodMd() {
    std::string s = Format("%11d\n", 2);
    for (int p = 0; p < 2; ++p) {
        if (p > 0) s += " next\n";
        s += Format(" P= %27.10f K= %19.10f T= %11.4f T=%7.2f\n", -1.0, 0.01, 0.5 * p, 300.0);
        s += Format("%3d %15.8f%15.8f%15.8f\n", 1, 0.0, 0.0, 0.0);
        s += Format("%3d %15.8f%15.8f%15.8f\n", 9, 0.92 + p, 0.0, 0.0);
    }
    return s;
}

// The values index the array of good states in LLVMFuzzerTestOneInput, so the order here and there
// must stay the same.
enum class Reader { Irc, Trajectory, Geometry, Md };

void Load(ReaderWorld& w, Reader r, const std::string& path) {
    // Refused judges a load by the log alone, so a message left from an earlier load would be
    // taken for this one's verdict.
    w.log.Clear();
    w.prompts.NextOpen = path;
    ResultsContext rc = w.Rc();
    RunCommand([&] {
        switch (r) {
            case Reader::Irc: LoadGaussianFchkIRC(rc); break;
            case Reader::Trajectory: LoadGaussianFchkTrajectory(rc); break;
            case Reader::Geometry: LoadGaussianFchkGeometry(rc); break;
            case Reader::Md: LoadGamessMdTrajectory(rc); break;
        }
    });
    // The MD reader stays in its point folder; the next input is written where the last was.
    if (::chdir(ScratchFolder().c_str()) != 0) Broken("cannot return to the work folder");
}

// A file of no path of the reader's kind, or one of its kind that the reader refuses (cut,
// damaged or miscounted: its own words, then that the previous model is kept).
bool Refused(const ReaderWorld& w, Reader r) {
    if (w.Logged(PendingLoad::kPreviousModelKept)) return true;
    switch (r) {
        case Reader::Irc: return w.Logged("Warning: Loaded file does NOT contain Gaussian IRC.");
        case Reader::Trajectory: return w.Logged("Warning: Loaded file does NOT contain Gaussian Trajectory.");
        case Reader::Geometry: return w.Logged("Warning: Loaded file does NOT contain Gaussian Geometry.");
        case Reader::Md: return w.Logged("Warning: Loaded file does NOT contain Gamess MD Trajectory.");
    }
    return false;
}

// Passes when there are exactly n rows, each of the given width; n = 0 asks for no rows at all.
template <class Rows>
void CheckRows(const Rows& rows, size_t n, size_t width, const char* what) {
    if (rows.size() != n) Broken(std::string(what) + " of another count");
    for (const auto& row : rows)
        if (row.size() != width) Broken(std::string(what) + " of another width");
}

void CheckIrc(const ReaderWorld& w) {
    const IrcData& irc = w.results.irc;
    if (!irc.IrcFromFchk) return;
    const size_t n = static_cast<size_t>(irc.IrcPointCount), atoms = static_cast<size_t>(irc.IrcAtomCount);
    CheckRows(irc.IrcX, n, atoms, "IRC rows");
    if (irc.IrcEnergy.size() != n || irc.IrcGradient.size() != n || irc.IrcReactionCoord.size() != n ||
        irc.IrcCrossRef.Count() != static_cast<int>(n) || irc.IrcBondLength.size() != n)
        Broken("IRC arrays of another count");
    // The cross reference holds one rank per line as text. Sorted, the ranks must read 1 to n: 2,
    // 3, 1 passes, while 1, 1, 3 fails at k = 1. Text that is no number makes std::stoi throw,
    // which nothing here catches.
    std::vector<int> ranks;
    for (const std::string& l : irc.IrcCrossRef) ranks.push_back(std::stoi(l));
    std::sort(ranks.begin(), ranks.end());
    for (size_t k = 0; k < n; ++k)
        if (ranks[k] != static_cast<int>(k) + 1) Broken("IRC ranks that are not a permutation");
}

void CheckTrajectory(const ReaderWorld& w) {
    const TrajectoryData& t = w.results.traj;
    const size_t n = static_cast<size_t>(t.TrajStepCount);
    if (n == 0) return;
    // The width comes from the first row, so the rows are held to one another and not to the
    // model. With steps but no rows, the width is 0 and the count check reports it.
    const size_t atoms = t.TrajX.empty() ? 0 : t.TrajX[0].size();
    CheckRows(t.TrajX, n, atoms, "trajectory rows");
    CheckRows(t.TrajZ, n, atoms, "trajectory rows");
    for (const auto* v : {&t.TrajTime, &t.TrajNKE, &t.TrajEKE, &t.TrajPE, &t.TrajTE})
        if (v->size() != n) Broken("trajectory values of another count");
}

void CheckMd(const ReaderWorld& w) {
    const MdTrajectory& md = w.results.md;
    const size_t m = static_cast<size_t>(md.MdStepCount), atoms = static_cast<size_t>(md.MdAtomCount);
    if (m == 0) return;
    CheckRows(md.MdX, m, atoms, "MD rows");
    CheckRows(md.MdZ, m, atoms, "MD rows");
    if (md.MdBondCount.size() != m || md.MdBondList.size() != m || md.MdBondLength.size() != m)
        Broken("MD bonds of another count");
    // Bonds are kept per point, as their number may differ from point to point. Both end lists and
    // the lengths must have MdBondCount entries; the ends are atom numbers from 1, so with two
    // atoms 0 and 3 are both rejected.
    for (size_t i = 0; i < m; ++i) {
        const size_t b = static_cast<size_t>(md.MdBondCount[i]);
        if (md.MdBondList[i][0].size() != b || md.MdBondList[i][1].size() != b || md.MdBondLength[i].size() != b)
            Broken("MD bond rows of another length");
        for (int r = 0; r < 2; ++r)
            for (const int32_t s : md.MdBondList[i][static_cast<size_t>(r)])
                if (s < 1 || static_cast<size_t>(s) > atoms) Broken("MD bond of an atom the point does not have");
    }
}

// Result sets are compared before and after a load by their numbers of points.
struct Counts {
    int Irc, Traj, Md;
    bool operator==(const Counts&) const = default;
};
Counts CountsOf(const ReaderWorld& w) {
    return {w.results.irc.IrcPointCount, w.results.traj.TrajStepCount, w.results.md.MdStepCount};
}

// After a refusal the checks go on, since the kept sets must still be whole. All three sets are
// examined whichever reader ran, so damage to another reader's set shows as well.
void Check(ReaderWorld& w, Reader r, const ModelPrint& before, const Counts& countsBefore) {
    CheckModelConsistent(w.mol);
    if (Refused(w, r)) {
        if (!(PrintOf(w.mol) == before)) Broken("a refused file changed the model");
        if (!(CountsOf(w) == countsBefore)) Broken("a refused file changed a result set");
    }
    CheckIrc(w);
    CheckTrajectory(w);
    CheckMd(w);
}

// The geometry reader gets the trajectory checkpoint, whose last section is the current geometry.
// The state is never freed: the static array in LLVMFuzzerTestOneInput keeps it for the whole run.
const ReaderWorld* Good(Reader r) {
    auto* g = new ReaderWorld;
    const bool md = r == Reader::Md;
    Load(*g, r, ScratchFile(md ? "good.trj" : r == Reader::Irc ? "good_irc.fchk" : "good.fchk",
                            md ? GoodMd() : GoodCheckpoint(r == Reader::Irc)));
    if (g->mol.MaxAtmNum != (md ? 2 : 3)) Broken("the good file was not taken");
    return g;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    EnterWorkFolder("paths", argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built at the first input, not at program start, because Good writes scratch files and the
    // work folder is entered in LLVMFuzzerInitialize.
    static const ReaderWorld* good[4] = {Good(Reader::Irc), Good(Reader::Trajectory), Good(Reader::Geometry),
                                         Good(Reader::Md)};
    for (const Reader r : {Reader::Irc, Reader::Trajectory, Reader::Geometry, Reader::Md}) {
        const std::string path = ScratchFile(r == Reader::Md ? "input.trj" : "input.fchk", data, size);
        {
            ReaderWorld w;
            Load(w, r, path);
            // A fresh world is expected to print like an empty ModelPrint and to hold no points,
            // so a refused file must leave exactly that.
            Check(w, r, ModelPrint{}, Counts{0, 0, 0});
        }
        ReaderWorld w;
        w.TakeStateOf(*good[static_cast<int>(r)]);
        // Both records are taken after the good state is copied in and before the load, so they
        // describe what a refusal has to preserve.
        const ModelPrint before = PrintOf(w.mol);
        const Counts counts = CountsOf(w);
        Load(w, r, path);
        Check(w, r, before, counts);
    }
    return 0;
}
