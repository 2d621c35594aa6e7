// The FMO output reader on real GAMESS FMO 5.5 outputs, against the pair energies that two
// independent tools parsed from the same files, and the model and fragments rebuilt from the
// inputs beside them.
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/TextLines.h"
#include "tests/fmo/FmoReaderWorld.h"

namespace vexel::test {
namespace {

namespace fs = std::filesystem;

struct Reference {
    int I = 0, J = 0;
    std::string IName, JName, Component;
    double Energy = 0, Total = 0;
};

// The reference files: a header line, then I, name of I, J, name of J, component, energy, total.
std::vector<Reference> LoadReference(const std::string& path, char sep) {
    std::vector<Reference> out;
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string item;
        while (std::getline(ss, item, sep)) f.push_back(Trim(item));
        if (f.size() < 7) continue;
        out.push_back({StrToInt(f[0]), StrToInt(f[2]), f[1], f[3], f[4], StrToFloat(f[5]), StrToFloat(f[6])});
    }
    return out;
}

class FmoOutputRealFiles : public FmoReaderWorld {
protected:
    // Copies the output and its input into the test's folder, so that the dump files and the
    // corresponding input are found as beside a real run.
    std::string Stage(const std::string& out, const std::string& inp) {
        const std::string dir = TempDir() + "/run/";
        fs::create_directories(dir);
        fs::copy_file(out, dir + ExtractFileName(out), fs::copy_options::overwrite_existing);
        if (!inp.empty()) fs::copy_file(inp, dir + ChangeFileExt(ExtractFileName(out), ".inp"),
                                        fs::copy_options::overwrite_existing);
        return dir + ExtractFileName(out);
    }

    void ExpectMatchesReference(const std::vector<Reference>& ref) {
        ASSERT_FALSE(ref.empty());
        int checked = 0;
        for (const Reference& r : ref) {
            const int i = r.I - 1, j = r.J - 1;
            ASSERT_GE(i, 0);
            ASSERT_LT(std::max(i, j), res.PIEDA_NumFrag);
            const PairMatrix* m = nullptr;
            if (r.Component == "ES") m = &res.PIEDA_Ees;
            else if (r.Component == "EX") m = &res.PIEDA_Eex;
            else if (r.Component == "CT") m = &res.PIEDA_Ectmix;
            else if (r.Component == "DI") m = &res.PIEDA_Edisp;
            else if (r.Component == "SOL") m = &res.PIEDA_Gsol;
            ASSERT_NE(m, nullptr) << r.Component;
            ASSERT_EQ(m->Rows(), res.PIEDA_NumFrag) << r.Component;
            EXPECT_NEAR((*m)[i][j], r.Energy, 5e-4) << r.Component << " " << r.I << "," << r.J;
            EXPECT_NEAR(res.PIEDA_Tot[i][j], r.Total, 5e-4) << r.I << "," << r.J;
            ++checked;
        }
        EXPECT_EQ(checked, static_cast<int>(ref.size()));
    }
};

TEST_F(FmoOutputRealFiles, FmokitOutputMatchesEveryReferencePairEnergy) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmokit.out");
    VEXEL_REQUIRE_REAL_OUTPUT(inp, "gamess-fmo-5.5/5awl-fmokit.inp");
    VEXEL_REQUIRE_REAL_OUTPUT(tsv, "gamess-fmo-5.5/5awl-pieda.tsv");
    Read(Stage(out, inp));
    EXPECT_EQ(res.PIEDA_NumFrag, 18);
    EXPECT_EQ(res.PIEDA_RowLabel.size(), 153u);
    EXPECT_TRUE(res.PIEDA_HasErcDi);
    EXPECT_FALSE(res.PIEDA_HasErc);
    EXPECT_FALSE(res.PIEDA_HasFMO3);
    EXPECT_TRUE(res.PIEDA_Ebs.Empty());
    EXPECT_TRUE(res.PIEDA_Erc.Empty());
    const std::vector<Reference> ref = LoadReference(tsv, '\t');
    EXPECT_EQ(ref.size(), 765u);
    ExpectMatchesReference(ref);
    for (const Reference& r : ref) {
        EXPECT_EQ(res.PIEDA_FragName[static_cast<size_t>(r.I - 1)], r.IName);
        EXPECT_EQ(res.PIEDA_FragName[static_cast<size_t>(r.J - 1)], r.JName);
    }
    // The pair (2, 1): its other fields, the mirrored and antisymmetric entries.
    EXPECT_DOUBLE_EQ(res.PIEDA_Q[1][0], -0.0199);
    EXPECT_DOUBLE_EQ(res.PIEDA_Q[0][1], 0.0199);
    EXPECT_DOUBLE_EQ(res.PIEDA_EEE[1][0], -9581.007);
    EXPECT_DOUBLE_EQ(res.PIEDA_dDV[0][1], 1.730);
    EXPECT_DOUBLE_EQ(res.PIEDA_Ees[0][1], res.PIEDA_Ees[1][0]);
    EXPECT_EQ(res.PIEDA_Z[2][0], -1);
    EXPECT_DOUBLE_EQ(res.PIEDA_R[2][0], 1.27);
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[4][4], 0.0);
    EXPECT_EQ(res.PIEDA_RowLabel[0], "    2    1 C1");
    // DeltaQ of the charge-transfer table.
    ASSERT_EQ(res.DeltaQ.size(), 18u);
    EXPECT_DOUBLE_EQ(res.DeltaQ[0], -0.1688);
    EXPECT_DOUBLE_EQ(res.DeltaQ[17], 0.0136);
    // Version, program, the dump of the totals (n * n lines).
    EXPECT_TRUE(Logged("FMO Version = 5.5"));
    EXPECT_TRUE(Logged("*** Gamess (US) Output ***"));
    TStringList dump;
    dump.LoadFromFile("PIEDA_Tot.txt");
    EXPECT_EQ(dump.Count(), 18 * 18);
    EXPECT_EQ(dump[18], "PIEDA_Tot[1,0]: -9579.277");
    // The model and the fragments come from the input beside the output.
    EXPECT_TRUE(Logged("Loading the corresponding input file..."));
    EXPECT_TRUE(Logged("Parse FMO Input : Done"));
    EXPECT_EQ(w.mol.MaxAtmNum, 190);
    EXPECT_EQ(w.session.NumFrag, 18);
    ASSERT_EQ(w.mol.FMO_Frag.size(), 18u);
    EXPECT_EQ(w.mol.FMO_Frag[0], (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                       20, 21, 22, 23}));
    EXPECT_EQ(w.mol.FMO_Frag[17], (std::vector<int32_t>{188, 189, 190}));
    EXPECT_EQ(fmo.FMO_Charge[0], 1);
    EXPECT_EQ(fmo.FMO_Charge[2], -1);
    EXPECT_EQ(fmo.FMO_FragName[9], "TYR010");
    EXPECT_EQ(w.mol.FP_Mark[4], "A");
    EXPECT_EQ(w.mol.FP_Mark[6], "B");
    // The result windows: the chart is shown, the menu item waits for it to close, and the
    // definitions match for "Save As PDB".
    EXPECT_TRUE(res.Form110IsOpen);
    EXPECT_EQ(windows.Pieda.Caption,
              "PIEDA (Pair Interaction Energy Decomposition Analysis) of 5awl-fmokit.out : Fragment #1 : TYR001");
    EXPECT_FALSE(windows.Pieda.Fmo3BoxEnabled);
    EXPECT_FALSE(windows.LoadFMOoutputout1Enabled);
    EXPECT_TRUE(windows.SaveAsPdbEnabled);
    EXPECT_FALSE(res.Form142IsOpen);  // no monomer solvation table
}

TEST_F(FmoOutputRealFiles, AddHOutputMatchesEveryReferencePairEnergyInBothOrders) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-addH.out");
    VEXEL_REQUIRE_REAL_OUTPUT(inp, "gamess-fmo-5.5/5awl-addH.inp");
    VEXEL_REQUIRE_REAL_OUTPUT(csv, "gamess-fmo-5.5/5awl-addH_pieda.csv");
    Read(Stage(out, inp));
    EXPECT_EQ(res.PIEDA_NumFrag, 18);
    EXPECT_EQ(res.PIEDA_RowLabel.size(), 153u);
    const std::vector<Reference> ref = LoadReference(csv, ',');
    EXPECT_EQ(ref.size(), 1530u);
    ExpectMatchesReference(ref);
    EXPECT_EQ(res.PIEDA_FragName[0], "TYR0001A");
    EXPECT_EQ(w.session.NumFrag, 18);
    EXPECT_EQ(fmo.FMO_FragName[17], "HOH0008B");
}

// The dump of the totals goes into the current folder; a read-only file of that name there is
// the user's and stays as it is, while the read itself completes.
TEST_F(FmoOutputRealFiles, AReadOnlyDumpInTheCurrentFolderIsKept) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmokit.out");
    VEXEL_REQUIRE_REAL_OUTPUT(inp, "gamess-fmo-5.5/5awl-fmokit.inp");
    ASSERT_TRUE(WriteFileAtomically("PIEDA_Tot.txt", "kept\r\n"));
    ASSERT_EQ(::chmod("PIEDA_Tot.txt", 0444), 0);
    Read(Stage(out, inp));
    EXPECT_EQ(res.PIEDA_NumFrag, 18);
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[1][0], -9579.277);
    ::chmod("PIEDA_Tot.txt", 0644);
    EXPECT_EQ(ReadFileBytes("PIEDA_Tot.txt"), "kept\r\n");
    for (const auto& e : fs::directory_iterator(fs::current_path()))
        EXPECT_EQ(e.path().filename().string().rfind(".vexel-tmp", 0), std::string::npos) << e.path();
}

// An output that another program cuts short while it is read (a job still writing it, a copy
// being replaced) is not read: the Worksheet says why, and the pair table of the read before stays.
TEST_F(FmoOutputRealFiles, AnOutputCutShortWhileItIsReadSaysWhyAndKeepsTheEarlierTable) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmokit.out");
    VEXEL_REQUIRE_REAL_OUTPUT(inp, "gamess-fmo-5.5/5awl-fmokit.inp");
    const std::string running = Stage(out, inp);
    Read(running);
    ASSERT_EQ(res.PIEDA_NumFrag, 18);
    const double tot = res.PIEDA_Tot[1][0];
    TextLines::ReadInPiecesOf(65536, [&] { fs::resize_file(running, 100000); });
    Read(running);
    TextLines::ReadInPiecesOf(size_t{4} << 20);
    EXPECT_TRUE(Logged("Warning: File cannot be read : GAMESS Output"));
    EXPECT_TRUE(Logged("### The file became shorter while it was read (a job still writing or replacing it?). ###"));
    EXPECT_EQ(res.PIEDA_NumFrag, 18);
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[1][0], tot);
}

TEST_F(FmoOutputRealFiles, AnAbortedRunHasNoPairTableButItsInputStillBuildsTheModel) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/1crn-fmo.out");
    VEXEL_REQUIRE_REAL_OUTPUT(inp, "gamess-fmo-5.5/1crn-fmo.inp");
    // A pair table of an earlier read stays.
    res.PIEDA_NumFrag = 3;
    res.PIEDA_Tot.Reset(3);
    res.PIEDA_HasErcDi = true;
    Read(Stage(out, inp));
    EXPECT_TRUE(Logged("Warning : There is no PIEDA output!"));
    EXPECT_EQ(res.PIEDA_NumFrag, 3);
    EXPECT_EQ(res.PIEDA_Tot.Rows(), 3);
    EXPECT_FALSE(res.PIEDA_HasErcDi);
    EXPECT_FALSE(res.Form110IsOpen);
    EXPECT_TRUE(windows.LoadFMOoutputout1Enabled);
    EXPECT_EQ(w.mol.MaxAtmNum, 643);
    EXPECT_GT(w.session.NumFrag, 0);
    EXPECT_EQ(static_cast<int>(w.mol.FMO_Frag.size()), w.session.NumFrag);
}

// Every real input beside the outputs rebuilds a model and a fragmentation whose members cover
// each atom once.
TEST_F(FmoOutputRealFiles, EveryRealInputDefinesFragmentsThatCoverTheModelOnce) {
    VEXEL_REQUIRE_REAL_OUTPUT(dir, "gamess-fmo-5.5");
    int inputs = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() != ".inp") continue;
        ++inputs;
        SCOPED_TRACE(e.path().filename().string());
        Molecule fresh;
        w.mol = fresh;
        w.session.NumFrag = 0;
        w.session.FmoInputLines.LoadFromFile(e.path().string());
        FmoReaderContext c = Ctx();
        ParseFMOInput(c.model(), c.frag, false);
        ASSERT_GT(w.mol.MaxAtmNum, 0);
        ASSERT_GT(w.session.NumFrag, 0);
        std::vector<int> seen(static_cast<size_t>(w.mol.MaxAtmNum), 0);
        for (const auto& members : w.mol.FMO_Frag)
            for (int32_t a : members) {
                ASSERT_GE(a, 1);
                ASSERT_LE(a, w.mol.MaxAtmNum);
                ++seen[static_cast<size_t>(a - 1)];
            }
        for (int s : seen) EXPECT_EQ(s, 1);
        EXPECT_EQ(fmo.FMO_FragName.size(), static_cast<size_t>(w.session.NumFrag));
        int marks = 0;
        for (const auto& m : w.mol.FP_Mark) marks += !m.empty();
        EXPECT_GT(marks, 0);
    }
    EXPECT_GT(inputs, 5);
}

// Every whole FMO output of the shared real files and of our own fixtures reads its pair table
// whole, with its input beside and alone (where the fragment count the output prints measures
// the table): the measure of a table's end refuses none of them.
TEST_F(FmoOutputRealFiles, EveryWholeOutputReadsItsWholePairTableWithOrWithoutItsInput) {
    // The fragments of each table; 0: the output has none (an aborted run).
    const std::map<std::string, int> fragments = {
        {"1crn-fmo.out", 0},         {"5awl-addH.out", 18},        {"5awl-fmo.out", 22},
        {"5awl-fmokit.out", 18},     {"three_atoms.out", 2},       {"three_atoms_ap.out", 2},
        {"three_atoms_charts.out", 2}, {"three_atoms_fa3.out", 2}, {"three_atoms_fmo3.out", 2},
        {"three_fragments_fmo32.out", 3}, {"four_atoms_twobody.out", 4}};
    std::vector<std::string> outputs;
    for (const std::string& dir : {RealOutput("gamess-fmo-5.5"), OwnFixture("fmo")}) {
        if (dir.empty()) continue;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".out") outputs.push_back(e.path().string());
    }
    int read = 0;
    for (const std::string& out : outputs) {
        const std::string name = ExtractFileName(out);
        const std::string inp = ChangeFileExt(out, ".inp");
        for (const bool withInput : {true, false}) {
            if (withInput && !FileExists(inp)) continue;
            SCOPED_TRACE(name + (withInput ? " with its input" : " alone"));
            fs::remove_all(TempDir() + "/run/");
            const std::string staged = Stage(out, withInput ? inp : std::string());
            res = FmoResultSet{};
            windows = FmoResultWindows{};
            w.log.Clear();
            // The corresponding input is asked for where none stands beside: cancelled.
            if (!withInput && w.prompts.PendingAnswers() == 0) w.prompts.AnswerOpen("");
            Read(staged);
            EXPECT_FALSE(LoggedContaining("the table is not read")) << name;
            const auto known = fragments.find(name);
            if (known == fragments.end()) continue;
            EXPECT_EQ(res.PairTableReadLast, known->second > 0);
            EXPECT_EQ(res.PIEDA_NumFrag, known->second);
            ++read;
        }
    }
    EXPECT_GE(read, 6);  // our own fixtures, with and without their inputs
}

}  // namespace
}  // namespace vexel::test
