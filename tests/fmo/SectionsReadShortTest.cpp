// Real outputs cut where a job still writing them (or an interrupted copy) leaves them, one row a
// road, each with the Worksheet lines the road gives: a section read short is refused or named,
// and a load from an output that does not end normally says so once, with what it shows. Every
// whole shared output of the programs that print a normal-end line reads without that line.
// The cut copies are written into the test's own folder.
#include <filesystem>
#include <functional>
#include <memory>

#include "fmo/FmoOutputDifference.h"
#include "fmo/FmoOutputReader.h"
#include "platform/FileIO.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "results/GamessNmrReader.h"
#include "results/GamessScanReaders.h"
#include "results/GaussianNmrReader.h"
#include "results/GaussianNormalModes.h"
#include "results/GaussianOutputReader.h"
#include "results/LevelForm.h"
#include "results/MopacNormalModes.h"
#include "results/MopacOutputReader.h"
#include "results/PunchNormalModes.h"
#include "results/PunchOrbitals.h"
#include "results/SimommBulkModel.h"
#include "tests/results/NmrFixtures.h"
#include "tests/results/ResultsWorld.h"

// A named namespace: the test programs are built in batches of files.
namespace vexel::test::sections_read_short {
namespace {

namespace fs = std::filesystem;

// Everything the output roads work on, FMO results included.
struct World : ResultsWorld {
    FmoResultSet res;
    FmoState fmo;
    FmoResultWindows windows;
    bool panelOpen = false, pickAtoms = true, pickEnabled = false;

    FmoReaderContext Fmo() {
        return FmoReaderContext{Rc(), res, FmoFragmentation{fmo, mol, session, panelOpen, pickAtoms, pickEnabled},
                                windows};
    }
    void ReadFmo(const std::string& path) {
        mol.CurrentFileName = path;
        FmoReaderContext c = Fmo();
        LoadGamessOutput4FMO(c);
    }
    // A road that asks for its file in the open dialog.
    void Open(const std::string& path, void (*road)(ResultsContext&)) {
        prompts.AnswerOpen(path);
        ResultsContext rc = Rc();
        road(rc);
    }
    void ReadAt(const std::string& path, void (*road)(ResultsContext&)) {
        mol.CurrentFileName = path;
        ResultsContext rc = Rc();
        road(rc);
    }
};

// The first `lines` lines of a shared output and `chars` characters of the next one, as `name`
// in a folder of its own (so that the files a road looks for beside it are only those put there).
std::string CutCopy(const std::string& relative, int lines, int chars, const std::string& name) {
    static int copies = 0;
    const std::string dir = TempDir() + "/" + std::to_string(++copies) + "/";
    fs::create_directories(dir);
    const std::string bytes = ReadFileBytes(RealOutput(relative));
    size_t at = 0;
    for (int i = 0; i < lines && at != std::string::npos; ++i) {
        at = bytes.find('\n', at);
        if (at != std::string::npos) ++at;
    }
    EXPECT_NE(at, std::string::npos) << relative;
    if (at != std::string::npos && chars > 0) {
        EXPECT_LT(at + static_cast<size_t>(chars), bytes.find('\n', at)) << relative;
    }
    return WriteTempFile(dir + name, bytes.substr(0, std::min(bytes.size(), at + static_cast<size_t>(chars))));
}

// The job's part of a Gaussian output as a later job of a Link1 output prints it: from the dashed
// line above its route ("#p ...") on, its first `keep` lines (all when -1) of the whole output.
std::string LaterJob(const std::string& relative, int keep) {
    TStringList lines;
    lines.LoadFromFile(RealOutput(relative));
    int route = 0;
    while (route < lines.Count() && lines[route].rfind(" #", 0) != 0) ++route;
    std::string text;
    for (int i = route - 1; i >= 0 && i < (keep < 0 ? lines.Count() : keep); ++i) text += lines[i] + "\n";
    return text;
}

// A Link1 output of the shared jobs, the first whole, each later one opened by the step line
// Gaussian prints after the job before it ends normally; the last one's first `lastKeep` lines.
std::string Link1Text(const std::vector<std::string>& jobs, int lastKeep = -1) {
    std::string text = ReadFileBytes(RealOutput(jobs[0]));
    for (size_t k = 1; k < jobs.size(); ++k)
        text += " Link1:  Proceeding to internal job step number  " + std::to_string(k + 1) + ".\n" +
                LaterJob(jobs[k], k + 1 == jobs.size() ? lastKeep : -1);
    return text;
}
std::string Link1Output(const std::vector<std::string>& jobs, int lastKeep, const std::string& name) {
    return WriteTempFile(name, Link1Text(jobs, lastKeep));
}

const char* const kGaussianJobs[] = {"gaussian-09/dvb_gopt.out", "gaussian-09/dvb_ir.out", "gaussian-09/dvb_nmr.log"};

std::string OptFreqNmr(int nmrKeep, const std::string& name) {
    return Link1Output({kGaussianJobs[0], kGaussianJobs[1], kGaussianJobs[2]}, nmrKeep, name);
}

// The lines of a text, each with its line end.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size() - 1);
        lines.push_back(text.substr(at, end + 1 - at));
        at = end + 1;
    }
    return lines;
}

// The frequency job of dvb_ir.out as a Gaussian 03 output, or a job that reads its geometry from
// the checkpoint, prints it: no input orientation table and no "NAtoms=" line before its first
// standard orientation table, so that nothing before the table gives its atom count. The text
// ends 8 lines after that table's heading, inside its rows (4 of 20). `text` is the whole
// output (dvb_ir.out alone, or with it as a later job); `heading` gets the table's line number.
std::string CutInUnmeasuredFirstTable(const std::string& text, int& heading) {
    std::vector<std::string> lines = LinesOf(text);
    // The frequency job: the text's first, or the one its first Link1 step line opens.
    size_t job = 0;
    for (size_t i = 0; i < lines.size() && job == 0; ++i)
        if (lines[i].find("Link1:  Proceeding to internal job step") != std::string::npos) job = i;
    const auto first = [&](const char* what, size_t from) {
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].find(what) != std::string::npos) return i;
        ADD_FAILURE() << "no \"" << what << "\" after line " << from + 1;
        return lines.size() - 1;
    };
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(first("NAtoms=", job)));
    const size_t input = first("Input orientation:", job);
    const size_t closing = first("----------------------", input + 5);
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(input), lines.begin() + static_cast<std::ptrdiff_t>(closing + 1));
    const size_t standard = first("Standard orientation:", job);
    heading = static_cast<int>(standard) + 1;
    std::string cut;
    for (size_t i = 0; i <= standard + 8; ++i) cut += lines[i];
    return cut;
}

struct Row {
    std::string what;
    std::function<void(World&)> load;
    std::vector<std::string> said;  // each exactly once in the Worksheet
};

// A whole shared output through `first`, then the output at path through `road` (both asking for
// their file): a refusal leaves the model with its current file name, the session, the menu
// items, every result set and the caption as the whole load left them.
void RefusedAfter(World& w, const char* whole, void (*first)(ResultsContext&), const std::string& path,
                  void (*road)(ResultsContext&)) {
    w.Open(RealOutput(whole), first);
    ASSERT_EQ(w.mol.MaxAtmNum, 20) << w.log.Text();
    const WorldState before = StateOf(w);
    w.Open(path, road);
    EXPECT_TRUE(StateOf(w) == before);
    EXPECT_EQ(w.mol.CurrentFileName, RealOutput(whole));
}

// dvb_raman.out on the mode road, then the output at path: a refusal leaves the model, the modes,
// the caption and everything else the raman load left.
void RefusedAfterRaman(World& w, const std::string& path) {
    RefusedAfter(w, "gaussian-09/dvb_raman.out", LoadGaussianNormalModes, path, LoadGaussianNormalModes);
    ASSERT_EQ(w.results.vib.VibFreq.size(), 54u);
    EXPECT_FALSE(w.log.Contains("Warning: Loaded file does NOT contain Frequencies."));
}

// What a level window shows: every control, the HOMO hint and its levels.
std::vector<std::string> LevelWindowShows(const LevelForm& form) {
    std::vector<std::string> shows{form.Edit2Hint};
    for (const std::string& name : form.Controls.Names()) {
        const ControlState& c = form.Controls[name];
        shows.push_back(name + ": " + c.Text + (c.Enabled ? "" : " (disabled)") + Format(" %d in %d..%d", c.Position, c.Min, c.Max) +
                        " item " + IntToStr(c.ItemIndex));
    }
    for (double v : form.Levels()) shows.push_back(FloatToStr(v));
    return shows;
}

// A level window's "Load Gaussian" on a whole shared output, then on the output at path: a
// refusal leaves the window as it was, and the model with its current file name, the session,
// the menu items, every result set and the caption as the whole load left them.
void LevelsRefusedAfter(World& w, const LevelVariant& variant, const char* whole, const std::string& path) {
    LevelForm form(variant, LevelFormEnv{[&w] { return w.Rc(); }, w.settings});
    w.prompts.AnswerOpen(RealOutput(whole));
    form.Controls.UserClick("Button1");
    ASSERT_EQ(form.Levels().size(), 60u) << w.log.Text();
    ASSERT_EQ(w.mol.MaxAtmNum, 20);
    const WorldState before = StateOf(w);
    const std::vector<std::string> shown = LevelWindowShows(form);
    w.prompts.AnswerOpen(path);
    form.Controls.UserClick("Button1");
    EXPECT_TRUE(StateOf(w) == before);
    EXPECT_EQ(w.mol.CurrentFileName, RealOutput(whole));
    EXPECT_EQ(LevelWindowShows(form), shown);
}

// BOMD output cut inside the header lines of its only geometry table (the heading at line 174,
// the first row at 179): the geometry road refuses it as the mode road does.
Row BomdCutInTableHeader(int lines) {
    return {"Gaussian geometry road, BOMD output cut inside the header of its only table, " + std::to_string(lines) +
                " lines",
            [lines](World& w) {
                RefusedAfter(w, "gaussian-09/dvb_gopt.out", LoadNewGaussianClick,
                             CutCopy("gaussian-09/dvb_bomd.out", lines, 0, "bomd.out"), LoadNewGaussianClick);
                EXPECT_FALSE(w.log.Contains("MaxAtmNum = 0 : There is no atom!"));
            },
            {"##### The geometry of the output cannot be read: The output ends inside the geometry table of line 174 "
             "after 0 rows.",
             "##### The previous model is kept."}};
}

// The FMO output of 5awl cut, with its input beside it.
std::string FmoCut(int lines, int chars) {
    const std::string path = CutCopy("gamess-fmo-5.5/5awl-fmo.out", lines, chars, "5awl-fmo.out");
    fs::copy_file(RealOutput("gamess-fmo-5.5/5awl-fmo.inp"), ChangeFileExt(path, ".inp"));
    return path;
}

// The difference of the whole 5awl output (Output 1) and a cut copy of it (Output 2).
void DifferenceWithCutOutput2(World& w, int lines, int chars) {
    FmoReaderContext c = w.Fmo();
    CreateOutputDifference(c, RealOutput("gamess-fmo-5.5/5awl-fmo.out"), FmoCut(lines, chars), "0", "0");
}

std::string Unfinished(const char* program, const std::string& shown, const char* subject = "The output") {
    return std::string("Warning: ") + subject + " does not end normally (it holds no \"" + program + "\" line); " + shown;
}

// dvb_sp.dat beside dvb_sp.out cut after `chars` characters of its line 353.
void LoadPunchBesideCutOutput(World& w, int chars) {
    const std::string out = CutCopy("gamess-us-2017/dvb_sp.out", 352, chars, "dvb_sp.out");
    fs::copy_file(RealOutput("gamess-us-2017/dvb_sp.dat"), ChangeFileExt(out, ".dat"));
    w.Open(ChangeFileExt(out, ".dat"), LoadNewGAMESSPunchpunforMolecularOrbitals1Click);
}

class SectionsReadShort : public InOwnFolder {};

// 5awl-fmo.out: the pair table of line 22062 (22 fragments), the DeltaQ table of line 22340 with
// its value lines from 22342; the first 22,350 lines hold 9 of them. h2co_pm7_force_let.out: the
// description of vibrations of line 186, vibration 3 from line 205; its first 210 lines describe
// 3 of the 6 modes. The Link1 output: dvb_gopt.out whole (3,485 lines), dvb_ir.out from its route
// (line 85, 2,568 lines), then dvb_nmr.log from its route (line 84), whose input orientation of
// line 149 and standard orientation of line 236 (rows 241 to 260) stand at 6,121 and 6,208.
TEST_F(SectionsReadShort, EachCutIsRefusedOrNamed) {
    for (const char* f : {"gamess-fmo-5.5/5awl-fmo.out", "gamess-fmo-5.5/1crn-fmo.out", "mopac-22/h2co_pm7_force_let.out",
                          "firefly-8.0/dvb_gopt_a.out", "gamess-us-2017/dvb_sp.out", "gamess-us-2017/dvb_sp.dat",
                          "gaussian-09/dvb_gopt.out", "gaussian-09/dvb_ir.out", "gaussian-09/dvb_nmr.log",
                          "gaussian-09/water_mp2.log", "gaussian-09/dvb_bomd.out", "gaussian-09/dvb_sp.out",
                          "gaussian-09/dvb_un_sp.log", "gaussian-09/dvb_raman.out"}) {
        VEXEL_REQUIRE_REAL_OUTPUT(path, f);
    }
    const char* const gamess = "TERMINATED NORMALLY";
    const char* const gaussian = "Normal termination";
    const Row rows[] = {
        // DeltaQ, measured by the fragments of the pair table.
        {"FMO output, cut after 9 of the 22 DeltaQ lines", [](World& w) { w.ReadFmo(FmoCut(22350, 0)); },
         {"Warning : The output ends inside the DeltaQ table of line 22340 after 9 of the 22 fragments of its pair "
          "table; the table is not read.",
          "##### The previous model and its pair results are kept."}},
        {"FMO output, cut inside the value of fragment 10", [](World& w) { w.ReadFmo(FmoCut(22350, 15)); },
         {"Warning : The output ends inside the DeltaQ table of line 22340 after 9 of the 22 fragments of its pair "
          "table; the table is not read."}},
        {"FMO difference, Output 2 cut after 9 of its DeltaQ lines",
         [](World& w) { DifferenceWithCutOutput2(w, 22350, 0); },
         {"Warning : Output 2 ends inside the DeltaQ table of line 22340 after 9 of the 22 fragments of its pair "
          "table; no difference is made."}},
        // The boundary: the last value line, and the last value, are part of the table.
        {"FMO output, cut after 21 of the 22 DeltaQ lines", [](World& w) { w.ReadFmo(FmoCut(22362, 0)); },
         {"Warning : The output ends inside the DeltaQ table of line 22340 after 21 of the 22 fragments of its pair "
          "table; the table is not read.",
          "##### The previous model and its pair results are kept."}},
        {"FMO output, cut inside the value of fragment 22", [](World& w) { w.ReadFmo(FmoCut(22362, 14)); },
         {"Warning : The output ends inside the DeltaQ table of line 22340 after 21 of the 22 fragments of its pair "
          "table; the table is not read.",
          "##### The previous model and its pair results are kept."}},
        {"FMO output, cut one character before the end of the value of fragment 22",
         [](World& w) { w.ReadFmo(FmoCut(22362, 16)); },
         {"Warning : The output ends inside the DeltaQ table of line 22340 after 21 of the 22 fragments of its pair "
          "table; the table is not read.",
          "##### The previous model and its pair results are kept."}},
        {"FMO output, cut at the end of the last DeltaQ line", [](World& w) { w.ReadFmo(FmoCut(22363, 0)); },
         {Unfinished(gamess, "the pair results are those of its pair table of line 22062.")}},
        {"FMO difference, Output 2 cut after 21 of its DeltaQ lines",
         [](World& w) { DifferenceWithCutOutput2(w, 22362, 0); },
         {"Warning : Output 2 ends inside the DeltaQ table of line 22340 after 21 of the 22 fragments of its pair "
          "table; no difference is made."}},
        {"FMO difference, Output 2 cut inside the value of fragment 22",
         [](World& w) { DifferenceWithCutOutput2(w, 22362, 14); },
         {"Warning : Output 2 ends inside the DeltaQ table of line 22340 after 21 of the 22 fragments of its pair "
          "table; no difference is made."}},
        {"FMO difference, Output 2 cut at the end of its last DeltaQ line",
         [](World& w) { DifferenceWithCutOutput2(w, 22363, 0); },
         {Unfinished(gamess, "the difference is made with its pair table of line 22062.", "Output 2")}},
        // MOPAC: the modes its description did not reach.
        {"MOPAC modes, cut inside the description of vibration 3",
         [](World& w) {
             w.Open(CutCopy("mopac-22/h2co_pm7_force_let.out", 210, 0, "force.out"), LoadMopacNormalModes);
         },
         {Unfinished("== MOPAC DONE ==",
                     "the IR intensities are those of the description of vibrations of line 186, which describes 3 of "
                     "the 6 modes; the rest (modes 4 to 6) have no intensity."),
          "Extraction of Normal Mode Vibrations : Done"}},
        // Gaussian modes of a Link1 output: measured by the atoms of the modes' own job.
        {"Gaussian modes, Link1 output cut inside job 3's first standard orientation",
         [](World& w) { w.Open(OptFreqNmr(250, "link.out"), LoadGaussianNormalModes); },
         {"##### The geometry of the output cannot be read: The output ends inside the geometry table of line 6208 "
          "after 10 of its 20 atoms.",
          "##### The previous model and its normal modes are kept."}},
        // A table the output ends inside, that nothing before it measures: refused all the same.
        {"Gaussian modes, frequency output cut in its first table, with no count before it",
         [](World& w) {
             int heading = 0;
             const std::string path =
                 WriteTempFile("unmeasured.out", CutInUnmeasuredFirstTable(ReadFileBytes(RealOutput(kGaussianJobs[1])), heading));
             ASSERT_EQ(heading, 322);
             RefusedAfterRaman(w, path);
         },
         {"##### The geometry of the output cannot be read: The output ends inside the geometry table of line 322 "
          "after 4 rows.",
          "##### The previous model and its normal modes are kept."}},
        {"Gaussian modes, Link1 output cut in job 2's first table, with no count before it",
         [](World& w) {
             const std::string joined = Link1Text({kGaussianJobs[0], kGaussianJobs[1], kGaussianJobs[2]});
             int heading = 0;
             const std::string path = WriteTempFile("unmeasured.out", CutInUnmeasuredFirstTable(joined, heading));
             ASSERT_EQ(heading, 3724);
             RefusedAfterRaman(w, path);
         },
         {"##### The geometry of the output cannot be read: The output ends inside the geometry table of line 3724 "
          "after 4 rows.",
          "##### The previous model and its normal modes are kept."}},
        // A table the output ends inside before its first row: nothing measures it, and it is
        // refused on the geometry road as on the mode road.
        BomdCutInTableHeader(174),
        BomdCutInTableHeader(176),
        BomdCutInTableHeader(178),
        {"Gaussian modes, BOMD output cut inside the header of its only table",
         [](World& w) { RefusedAfterRaman(w, CutCopy("gaussian-09/dvb_bomd.out", 176, 0, "bomd.out")); },
         {"##### The geometry of the output cannot be read: The output ends inside the geometry table of line 174 "
          "after 0 rows.",
          "##### The previous model and its normal modes are kept."}},
        // A frequency table the output ends inside before its first displacement header (line
        // 1523; the first frequency line is 1519), and a whole one without that header.
        {"Gaussian modes, frequency output cut at its first frequency line",
         [](World& w) { RefusedAfterRaman(w, CutCopy("gaussian-09/dvb_ir.out", 1519, 0, "ir.out")); },
         {"##### The normal modes cannot be read: The output ends inside the frequency table of line 1519 after 0 "
          "modes; the empty line that closes the table is missing.",
          "##### The previous model and its normal modes are kept."}},
        {"Gaussian modes, frequency output cut on the line before its first displacement header",
         [](World& w) { RefusedAfterRaman(w, CutCopy("gaussian-09/dvb_ir.out", 1522, 0, "ir.out")); },
         {"##### The normal modes cannot be read: The output ends inside the frequency table of line 1519 after 0 "
          "modes; the empty line that closes the table is missing.",
          "##### The previous model and its normal modes are kept."}},
        {"Gaussian modes, whole frequency output without its first displacement header",
         [](World& w) {
             std::string text = ReadFileBytes(RealOutput("gaussian-09/dvb_ir.out"));
             const size_t header = text.find("  Atom  AN", text.find(" Frequencies --"));
             ASSERT_NE(header, std::string::npos);
             RefusedAfterRaman(w, WriteTempFile("ir.out", text.replace(header, 10, "  Atoms   ")));
         },
         {"##### The normal modes cannot be read: no displacement header (\"Atom  AN\") follows the first frequency "
          "line.",
          "##### The previous model and its normal modes are kept."}},
        // The level windows given a single point cut 7 lines after its population heading (line
        // 3821), before its first eigenvalue line (3834).
        {"Gaussian alpha level window, single point cut between its population heading and its eigenvalues",
         [](World& w) {
             LevelsRefusedAfter(w, AlphaLevelVariant(), "gaussian-09/dvb_sp.out",
                                CutCopy("gaussian-09/dvb_sp.out", 3828, 0, "sp.out"));
         },
         {"##### The output ends after the population analysis of line 3821, before its eigenvalues; the levels "
          "shown before are kept.",
          "##### The previous model is kept."}},
        {"Gaussian beta level window, single point cut between its population heading and its eigenvalues",
         [](World& w) {
             LevelsRefusedAfter(w, BetaLevelVariant(), "gaussian-09/dvb_un_sp.log",
                                CutCopy("gaussian-09/dvb_sp.out", 3828, 0, "sp.out"));
         },
         {"##### The output ends after the population analysis of line 3821, before its eigenvalues; the levels "
          "shown before are kept.",
          "##### The previous model is kept."}},
        // The same lines with the end of a finished job: it prints no eigenvalues, and says nothing.
        {"Gaussian level window, output that ends normally after its population heading",
         [](World& w) {
             const std::string path = WriteTempFile(
                 "finished.out", ReadFileBytes(CutCopy("gaussian-09/dvb_sp.out", 3828, 0, "sp.out")) +
                                     " Normal termination of Gaussian 09 at Sun Aug 31 14:44:05 2014.\n");
             LevelForm form(AlphaLevelVariant(), LevelFormEnv{[&w] { return w.Rc(); }, w.settings});
             w.prompts.AnswerOpen(path);
             form.Controls.UserClick("Button1");
             EXPECT_TRUE(form.Levels().empty());
             EXPECT_EQ(w.mol.CurrentFileName, path);
             EXPECT_FALSE(w.log.Contains("#####")) << w.log.Text();
             EXPECT_FALSE(w.log.Contains("Extraction of Gaussian MO Eigenvalues : Done"));
         },
         {"parsing Gaussian output ..."}},
        {"Gaussian modes, Link1 output whose last job is of another molecule",
         [](World& w) {
             w.Open(Link1Output({kGaussianJobs[0], kGaussianJobs[1], "gaussian-09/water_mp2.log"}, -1, "water.out"),
                    LoadGaussianNormalModes);
         },
         {"##### The geometry of the output cannot be read: the geometry table of line 6119 holds 3 atoms, but the "
          "normal modes of line 4174 are of 20 atoms.",
          "##### The previous model and its normal modes are kept."}},
        // Outputs that do not end normally: said once, with what the load shows.
        {"Firefly optimisation, first 225 lines",
         [](World& w) { LoadGamessOutput(w, CutCopy("firefly-8.0/dvb_gopt_a.out", 225, 0, "cut.out")); },
         {Unfinished(gamess, "the model is the geometry of line 98, with no orbitals.")}},
        {"GAMESS (US) single point, cut before its orbital section",
         [](World& w) { LoadGamessOutput(w, CutCopy("gamess-us-2017/dvb_sp.out", 1842, 0, "cut.out")); },
         {Unfinished(gamess, "the model is the geometry of line 144, with no orbitals."),
          "### There is No Molecular Orbital."}},
        {"Gaussian optimisation, first 2,540 lines (inside step 5's tables)",
         [](World& w) { w.ReadAt(CutCopy("gaussian-09/dvb_gopt.out", 2540, 0, "cut.out"), LoadGaussian); },
         {Unfinished(gaussian, "the model is the geometry of line 2061 (step 4)."), " Stationary point was NOT found."}},
        {"Gaussian Link1 output, cut inside job 3 after its tables",
         [](World& w) { w.ReadAt(OptFreqNmr(300, "link.out"), LoadGaussian); },
         {Unfinished(gaussian, "the model is the geometry of line 3663 (step 7).", "The job of line 6055")}},
        {"Gaussian modes, Link1 output cut inside job 3 after its tables",
         [](World& w) { w.Open(OptFreqNmr(300, "link.out"), LoadGaussianNormalModes); },
         {Unfinished(gaussian, "the model is the geometry of line 6208, with the normal modes of line 4174.",
                     "The job of line 6055"),
          "Extraction of Normal Mode Vibrations : Done"}},
        {"FMO output, cut after its DeltaQ table", [](World& w) { w.ReadFmo(FmoCut(22380, 0)); },
         {Unfinished(gamess, "the pair results are those of its pair table of line 22062.")}},
        {"FMO difference, Output 2 cut after its DeltaQ table",
         [](World& w) { DifferenceWithCutOutput2(w, 22380, 0); },
         {Unfinished(gamess, "the difference is made with its pair table of line 22062.", "Output 2")}},
        {"FMO output that stopped on an error (whole file)",
         [](World& w) { w.ReadFmo(RealOutput("gamess-fmo-5.5/1crn-fmo.out")); },
         {Unfinished(gamess, "it holds no pair results that are read.")}},
        {"Gaussian NMR, cut after its coupling table",
         [](World& w) { w.Open(CutCopy("gaussian-09/dvb_nmr.log", 1230, 0, "nmr.log"), LoadGaussianNmr); },
         {Unfinished(gaussian, "the shieldings are those of its shielding tensors of line 536.")}},
        // A second run appended to a finished one opens with its own "Entering Link 1" (line 3491),
        // not with a Link1 step line: the first run's end is not the second's.
        {"Gaussian NMR, a finished optimisation followed by a second run cut after its coupling table",
         [](World& w) {
             const std::string text = ReadFileBytes(RealOutput(kGaussianJobs[0])) +
                                      ReadFileBytes(CutCopy(kGaussianJobs[2], 1230, 0, "nmr.log"));
             w.Open(WriteTempFile("appended.log", text), LoadGaussianNmr);
         },
         {Unfinished(gaussian, "the shieldings are those of its shielding tensors of line 4021.", "The job of line 3491")}},
        {"GAMESS NMR, an output cut after its coordinates (line 144) with a shielding table",
         [](World& w) {
             size_t rows = 0;
             const std::string text = GamessOutputWithShieldingTable(RealOutput("gamess-us-2017/dvb_sp.out"), rows);
             ASSERT_EQ(rows, 20u);
             w.Open(WriteTempFile("nmr.out", text), LoadGamessNmr);
         },
         {Unfinished(gamess, "the shieldings are those of its shielding table of line 170.")}},
        {"GAMESS punch modes beside an output cut after 5 of its 12 intensity lines",
         [](World& w) {
             const std::string out = CutCopy("gamess-us-2017/dvb_ir.out", 4400, 0, "dvb_ir.out");
             fs::copy_file(RealOutput("gamess-us-2017/dvb_ir.dat"), ChangeFileExt(out, ".dat"));
             w.Open(ChangeFileExt(out, ".dat"), LoadNewGAMESSPunchClick);
         },
         {Unfinished(gamess, "it prints the IR intensities of 25 of the 60 modes; the rest are 0.")}},
        {"Firefly relaxed scan without its end line (our fixture)",
         [](World& w) { w.ReadAt(OwnFixture("results/water_scan.out"), LoadGAMESS_PESScan); },
         {Unfinished(gamess, "the scan is the 2 located points it prints.")}},
        {"SIMOMM bulk model of an output without its end line",
         [](World& w) {
             std::string text = " EXECUTION OF GAMESS BEGUN\n ----------------------\n"
                                " Bulk Model (MM atoms and link atoms)\n ----------------------\n     3  bulk\n";
             const struct {
                 const char* name;
                 double y, z;
                 const char* partners;
             } water[] = {{"OW", 0, 0.119, "     2     3"}, {"HW", 0.763, -0.477, "     1"}, {"HW", -0.763, -0.477, "     1"}};
             for (int i = 0; i < 3; ++i)
                 text += Format("%6d  %-3s%12.6f%12.6f%12.6f%6d", i + 1, water[i].name, 0.0, water[i].y, water[i].z, 1) +
                         water[i].partners + "\n";
             w.ReadAt(WriteTempFile("simomm.out", text + " STEP CPU TIME\n"), LoadSimommBulkModel);
         },
         {Unfinished(gamess, "the model is its Bulk Model of line 3.")}},
        // A punch beside an output cut in its basis-function count (line 353, "... =   60"): its
        // orbitals read with padded energies, as beside an output cut before the count.
        {"$VEC punch beside an output cut after the \"=\" of its basis-function count",
         [](World& w) { LoadPunchBesideCutOutput(w, 47); },
         {"60 dummy values (0.0000) are added to MO Energy List.",
          Unfinished(gamess, "no orbital section was found in it."), "Extraction of $VEC : Done"}},
        {"$VEC punch beside an output cut inside the digits of its basis-function count",
         [](World& w) { LoadPunchBesideCutOutput(w, 51); },
         {"60 dummy values (0.0000) are added to MO Energy List.",
          Unfinished(gamess, "no orbital section was found in it."), "Extraction of $VEC : Done"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto w = std::make_unique<World>();
        row.load(*w);
        for (const std::string& line : row.said) EXPECT_EQ(CountEntries(w->log, line), 1) << line << "\n" << w->log.Text();
        // One line of the end a load.
        int ends = 0;
        for (const std::string& e : w->log.Entries()) ends += e.find("does not end normally") != std::string::npos;
        EXPECT_LE(ends, 1) << w->log.Text();
    }
}

// The tables of a Link1 output are measured in their own jobs: the first table of a later job
// of another molecule by that job's "NAtoms=", not by the tables of the job before it. The
// optimisation and frequency jobs of divinylbenzene, then a water job from line 6055 (its
// "NAtoms=" 3, its input orientation at line 6099).
TEST_F(SectionsReadShort, TablesAreMeasuredInTheirOwnJob) {
    for (const char* f : {kGaussianJobs[0], kGaussianJobs[1], "gaussian-09/water_mp2.log"}) {
        VEXEL_REQUIRE_REAL_OUTPUT(path, f);
    }
    TStringList lines;
    lines.LoadFromFile(Link1Output({kGaussianJobs[0], kGaussianJobs[1], "gaussian-09/water_mp2.log"}, -1, "water.out"));
    const GaussianMarks marks = MarkGaussianOutput(lines);
    const int water = marks.Last(GX::InputOrientation);
    ASSERT_EQ(water + 1, 6099);
    EXPECT_EQ(GaussianJobStart(marks, water) + 1, 6055);
    EXPECT_EQ(ExpectedTableAtoms(lines, marks, water), 3);
    // The frequency job's first table, by the NAtoms of its own job.
    EXPECT_EQ(ExpectedTableAtoms(lines, marks, marks.First(GX::InputOrientation, 3486)), 20);
}

// Every whole output of the shared programs that print a normal-end line, on each road that reads
// it: GAMESS and Firefly on the output, punch, scan and NMR roads, FMO outputs on the FMO road,
// Gaussian on the geometry, mode and NMR roads and both level windows, MOPAC on the geometry and
// mode roads; and whole Link1 outputs of the shared Gaussian jobs on each Gaussian road. None
// says that it does not end normally (the GAMESS line stands before shell and ddikick lines), and
// none is refused.
TEST_F(SectionsReadShort, WholeOutputsSayNothingOfAnEnd) {
    VEXEL_REQUIRE_REAL_OUTPUT(root, "");
    using Road = std::function<void(World&, const std::string&)>;
    const auto asked = [](void (*road)(ResultsContext&)) {
        return Road([road](World& w, const std::string& p) { w.Open(p, road); });
    };
    const auto named = [](void (*road)(ResultsContext&)) {
        return Road([road](World& w, const std::string& p) { w.ReadAt(p, road); });
    };
    const Road punch = [](World& w, const std::string& p) {
        const std::string dat = ChangeFileExt(p, ".dat");
        if (!FileExists(dat)) return;
        w.Open(dat, LoadNewGAMESSPunchpunforMolecularOrbitals1Click);
        World modes;
        modes.Open(dat, LoadNewGAMESSPunchClick);
        EXPECT_FALSE(modes.log.Contains("does not end normally")) << modes.log.Text();
    };
    const Road fmo = [](World& w, const std::string& p) { w.ReadFmo(p); };
    // The Gaussian level windows, alpha and beta, with the geometry road they hand a log to.
    const auto levels = [](const LevelVariant& (*variant)()) {
        return Road([variant](World& w, const std::string& p) {
            LevelForm form(variant(), LevelFormEnv{[&w] { return w.Rc(); }, w.settings});
            w.prompts.AnswerOpen(p);
            form.Controls.UserClick("Button1");
        });
    };
    const std::vector<Road> gaussianRoads = {named(LoadGaussian), asked(LoadGaussianNormalModes), asked(LoadGaussianNmr),
                                             levels(AlphaLevelVariant), levels(BetaLevelVariant)};
    const struct {
        const char* folder;
        std::vector<Road> roads;
    } programs[] = {
        {"gamess-us-2017", {named(LoadGAMESS), punch, asked(LoadGamessNmr)}},
        {"firefly-8.0", {named(LoadGAMESS), named(LoadGAMESS_PESScan), asked(LoadGamessNmr)}},
        {"gamess-fmo-5.5", {fmo}},
        {"gaussian-09", gaussianRoads},
        {"mopac-2016", {named(LoadMopacOptimizedGeometry), asked(LoadMopacNormalModes)}},
        {"mopac-2016/basicMOPAC2016", {named(LoadMopacOptimizedGeometry), asked(LoadMopacNormalModes)}},
        {"mopac-22", {named(LoadMopacOptimizedGeometry), asked(LoadMopacNormalModes)}},
    };
    // Whole Link1 outputs of two and three jobs: the last job's end line is the one that counts.
    const std::vector<std::vector<std::string>> link1 = {{kGaussianJobs[0], kGaussianJobs[1]},
                                                        {kGaussianJobs[0], kGaussianJobs[1], kGaussianJobs[2]}};
    int read = 0;
    for (const auto& jobs : link1) {
        const std::string path = Link1Output(jobs, -1, "link" + std::to_string(jobs.size()) + ".out");
        for (const Road& road : gaussianRoads) {
            SCOPED_TRACE("Link1 output of " + std::to_string(jobs.size()) + " jobs");
            World w;
            road(w, path);
            EXPECT_FALSE(w.log.Contains("does not end normally")) << w.log.Text();
            EXPECT_EQ(LowerCase(w.log.Text()).find("the previous model"), std::string::npos) << w.log.Text();
            ++read;
        }
    }
    for (const auto& p : programs) {
        for (const auto& entry : fs::directory_iterator(RealOutput(p.folder))) {
            const std::string path = entry.path().string();
            const std::string ext = entry.path().extension().string();
            // 1crn-fmo.out stopped on an error before its end.
            if ((ext != ".out" && ext != ".log") || entry.path().filename() == "1crn-fmo.out") continue;
            for (const Road& road : p.roads) {
                SCOPED_TRACE(path);
                World w;
                road(w, path);
                EXPECT_FALSE(w.log.Contains("does not end normally")) << w.log.Text();
                EXPECT_FALSE(w.log.Contains("*** Calculation was abnormally terminated. ***"));
                EXPECT_EQ(LowerCase(w.log.Text()).find("the previous model"), std::string::npos) << w.log.Text();
                ++read;
            }
        }
    }
    EXPECT_GT(read, 100);
}

}  // namespace
}  // namespace vexel::test::sections_read_short
