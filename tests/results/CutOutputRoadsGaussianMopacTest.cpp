// Real outputs cut where a job still writing them (or an interrupted copy) leaves them: at a line
// end inside a section, in the middle of a line, and right after a complete block. On every road
// the cut section is refused, its previous data kept and the Worksheet told where the output
// ends, or only whole steps are read; never "Done" with a part. The whole file reads complete.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>

#include "platform/Format.h"
#include "results/GaussianNormalModes.h"
#include "results/GaussianOutputReader.h"
#include "results/LevelForm.h"
#include "results/MopacNormalModes.h"
#include "results/SimommBulkModel.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

constexpr int kWholeOutput = -1;

// The first `lines` lines of the file at path, and `chars` characters of the line after them,
// written into the test's folder as `name`; kWholeOutput copies the whole file.
std::string CutCopyOf(const std::string& path, int lines, int chars, const std::string& name) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (lines == kWholeOutput) return test::WriteTempFile(name, text);
    size_t at = 0;
    for (int i = 0; i < lines; ++i) {
        at = text.find('\n', at);
        EXPECT_NE(at, std::string::npos) << path << " has fewer than " << lines << " lines";
        if (at == std::string::npos) return test::WriteTempFile(name, text);
        ++at;
    }
    const size_t lineEnd = text.find('\n', at);
    if (chars > 0) {
        EXPECT_LT(at + static_cast<size_t>(chars), lineEnd) << "the cut must fall inside line " << lines + 1;
    }
    return test::WriteTempFile(name, text.substr(0, at + static_cast<size_t>(chars)));
}

bool AnyEntryHolds(const Log& log, const std::string& part) {
    for (const std::string& e : log.Entries())
        if (e.find(part) != std::string::npos) return true;
    return false;
}

struct RoadCut {
    const char* Name;
    int Lines, Chars;
    const char* Ends;  // the Worksheet's words on where the output ends; nullptr: read whole
    int Count;         // what a read gives (atoms, modes, levels)
};

class CutOutputRoadsGaussianMopac : public test::InOwnFolder {};

TEST_F(CutOutputRoadsGaussianMopac, GaussianGeometryTableKeepsThePreviousModel) {
    VEXEL_REQUIRE_REAL_OUTPUT(scan, "gaussian-09/dvb_scan_relaxed.log");
    VEXEL_REQUIRE_REAL_OUTPUT(water, "gaussian-09/water_mp2.log");
    VEXEL_REQUIRE_REAL_OUTPUT(bomd, "gaussian-09/dvb_bomd.out");
    struct TableCut {
        RoadCut C;
        const std::string* File;
    };
    // Scan: the table of line 32,528 (index 32,527) is the 61st step; the first table, line 269,
    // is measured by the job's "NAtoms=" line. Dynamics: the first standard table (line 261)
    // comes before the job's "NAtoms=" line; the input table of line 174 above it measures it.
    const TableCut cuts[] = {
        {{"at a line end, 15 rows into a later table", 32547, 0,
          "The output ends inside the geometry table of line 32528 after 15 of its 20 atoms.", 0}, &scan},
        {{"in the middle of the table's 16th row", 32547, 40,
          "The output ends inside the geometry table of line 32528 after 15 of its 20 atoms.", 0}, &scan},
        {{"at a line end, 7 rows into the first table", 280, 0,
          "The output ends inside the geometry table of line 269 after 7 of its 20 atoms.", 0}, &scan},
        {{"right after a complete table", 32553, 0, nullptr, 20}, &scan},
        {{"whole", kWholeOutput, 0, nullptr, 20}, &scan},
        {{"at a line end, 5 rows into a standard table before NAtoms=", 270, 0,
          "The output ends inside the geometry table of line 261 after 5 of its 20 atoms.", 0}, &bomd},
        {{"in the middle of the 6th row of a standard table before NAtoms=", 270, 40,
          "The output ends inside the geometry table of line 261 after 5 of its 20 atoms.", 0}, &bomd},
        {{"whole dynamics run", kWholeOutput, 0, nullptr, 20}, &bomd},
    };
    for (const TableCut& t : cuts) {
        const RoadCut& c = t.C;
        SCOPED_TRACE(c.Name);
        ResultsWorld w;
        w.mol.CurrentFileName = water;
        ResultsContext rc = w.Rc();
        LoadGaussian(rc);
        ASSERT_EQ(w.mol.MaxAtmNum, 3);
        const std::string previous = w.mol.PdbBuffer.Text();
        w.log.Clear();
        w.mol.CurrentFileName = CutCopyOf(*t.File, c.Lines, c.Chars, "cut.log");
        LoadGaussian(rc);
        if (c.Ends) {
            EXPECT_TRUE(w.log.Contains(std::string("##### The geometry of the output cannot be read: ") + c.Ends))
                << w.log.Text();
            EXPECT_TRUE(w.log.Contains("##### The previous model is kept."));
            EXPECT_EQ(w.mol.MaxAtmNum, 3);
            EXPECT_EQ(w.mol.PdbBuffer.Text(), previous);
        } else {
            EXPECT_FALSE(w.log.Contains("##### The previous model is kept."));
            EXPECT_EQ(w.mol.MaxAtmNum, c.Count);
        }
    }
}

TEST_F(CutOutputRoadsGaussianMopac, GaussianNormalModesKeepThePreviousModes) {
    VEXEL_REQUIRE_REAL_OUTPUT(raman, "gaussian-09/dvb_raman.out");
    // Blocks of three modes every 30 lines from line 988; block 2's rows are lines 1,026 to 1,045.
    const RoadCut cuts[] = {
        {"at a line end inside block 2", 1035, 0,
         "The output ends inside the frequency table of line 988 after 3 modes; the empty line that closes the "
         "table is missing.", 0},
        {"in the middle of a row of block 2", 1035, 30,
         "The output ends inside the frequency table of line 988 after 3 modes; the empty line that closes the "
         "table is missing.", 0},
        {"right after block 2", 1045, 0,
         "The output ends inside the frequency table of line 988 after 6 modes; the empty line that closes the "
         "table is missing.", 0},
        {"whole", kWholeOutput, 0, nullptr, 54},
    };
    for (const RoadCut& c : cuts) {
        SCOPED_TRACE(c.Name);
        ResultsWorld w;
        w.prompts.AnswerOpen(raman);
        ResultsContext rc = w.Rc();
        LoadGaussianNormalModes(rc);
        ASSERT_EQ(w.results.vib.VibFreq.size(), 54u);
        const std::vector<double> previous = w.results.vib.VibFreq;
        w.results.vib.VibFreq.back() = 1.5;  // marks the previous set
        w.log.Clear();
        w.prompts.AnswerOpen(CutCopyOf(raman, c.Lines, c.Chars, "raman.out"));
        LoadGaussianNormalModes(rc);
        if (c.Ends) {
            EXPECT_TRUE(w.log.Contains(std::string("##### The normal modes cannot be read: ") + c.Ends));
            EXPECT_FALSE(w.log.Contains("Extraction of Normal Mode Vibrations : Done"));
            ASSERT_EQ(w.results.vib.VibFreq.size(), 54u);
            EXPECT_EQ(w.results.vib.VibFreq.back(), 1.5);
        } else {
            EXPECT_TRUE(w.log.Contains("Extraction of Normal Mode Vibrations : Done"));
            EXPECT_EQ(w.results.vib.VibFreq, previous);
        }
    }
}

struct CutLevelWorld : ResultsWorld {
    LevelForm Form(const LevelVariant& v) {
        LevelFormEnv env{[this] { return Rc(); }, settings};
        env.Report = [](const std::string&) {};
        env.LoadGaussian = [] {};
        return LevelForm(v, std::move(env));
    }
    const std::vector<double>& Load(LevelForm& f, const std::string& path) {
        prompts.AnswerOpen(path);
        f.Controls.UserClick("Button1");
        return f.Levels();
    }
};

TEST_F(CutOutputRoadsGaussianMopac, GaussianLevelSummaryKeepsThePreviousLevels) {
    VEXEL_REQUIRE_REAL_OUTPUT(uhf, "gaussian-09/dvb_un_sp.log");
    VEXEL_REQUIRE_REAL_OUTPUT(rhf, "gaussian-09/dvb_sp.out");
    struct LevelRoadCut {
        RoadCut C;
        const std::string* File;
        bool Beta;
        int Homo;
    };
    // UHF: alpha lines 3,539 to 3,550, beta occupied 3,551 to 3,557, beta virtual 3,558 to 3,563.
    // RHF: occupied 3,834 to 3,840, virtual 3,841 to 3,845.
    const LevelRoadCut cuts[] = {
        {{"beta: after the first occupied line", 3551, 0,
          "##### The output ends inside the beta eigenvalue summary of line 3551 after 5 levels; the levels shown before "
          "are kept.", 0}, &uhf, true, 0},
        {{"beta: in the middle of an occupied line", 3554, 40,
          "##### The output ends inside the beta eigenvalue summary of line 3551 after 20 levels; the levels shown "
          "before are kept.", 0}, &uhf, true, 0},
        {{"beta: inside the label of the first beta line", 3550, 4,
          "##### The output ends inside the eigenvalue summary of line 3539 after 60 levels; the levels shown before are "
          "kept.", 0}, &uhf, true, 0},
        {{"beta: inside the label of an occupied line", 3553, 4,
          "##### The output ends inside the beta eigenvalue summary of line 3551 after 15 levels; the levels shown "
          "before are kept.", 0}, &uhf, true, 0},
        {{"beta: right after the occupied block", 3557, 0,
          "##### The output ends inside the beta eigenvalue summary of line 3551 after 34 levels; the levels shown "
          "before are kept.", 0}, &uhf, true, 0},
        {{"alpha: right after its whole summary", 3550, 0,
          "##### The output ends inside the eigenvalue summary of line 3539 after 60 levels; the levels shown before are "
          "kept.", 0}, &uhf, false, 0},
        {{"alpha, ended by the beta lines", 3551, 0, nullptr, 60}, &uhf, false, 35},
        {{"beta: whole", kWholeOutput, 0, nullptr, 60}, &uhf, true, 34},
        {{"closed shell: at a line end inside the occupied lines", 3838, 0,
          "##### The output ends inside the eigenvalue summary of line 3834 after 25 levels; the levels shown before are "
          "kept.", 0}, &rhf, false, 0},
        {{"closed shell: in the middle of a virtual line", 3843, 30,
          "##### The output ends inside the eigenvalue summary of line 3834 after 50 levels; the levels shown before are "
          "kept.", 0}, &rhf, false, 0},
        {{"closed shell: inside the label of a virtual line", 3842, 5,
          "##### The output ends inside the eigenvalue summary of line 3834 after 45 levels; the levels shown before are "
          "kept.", 0}, &rhf, false, 0},
        {{"closed shell: right after the virtual block", 3845, 0,
          "##### The output ends inside the eigenvalue summary of line 3834 after 60 levels; the levels shown before are "
          "kept.", 0}, &rhf, false, 0},
        {{"closed shell: whole", kWholeOutput, 0, nullptr, 60}, &rhf, false, 35},
    };
    for (const LevelRoadCut& c : cuts) {
        SCOPED_TRACE(c.C.Name);
        CutLevelWorld w;
        LevelForm f = w.Form(c.Beta ? BetaLevelVariant() : AlphaLevelVariant());
        // The previous levels: the other output's, whole.
        const std::vector<double> previous = w.Load(f, *c.File == uhf ? rhf : uhf);
        ASSERT_EQ(previous.size(), 60u);
        const int previousHomo = f.Controls.Position("ScrollBar1");
        const std::string previousName = f.Controls.Text("Edit3");
        w.log.Clear();
        const std::vector<double>& levels = w.Load(f, CutCopyOf(*c.File, c.C.Lines, c.C.Chars, "levels.log"));
        const bool done = AnyEntryHolds(w.log, " MO Eigenvalues : Done");
        if (c.C.Ends) {
            EXPECT_TRUE(w.log.Contains(c.C.Ends));
            EXPECT_FALSE(done);
            EXPECT_EQ(levels, previous);
            EXPECT_EQ(f.Controls.Position("ScrollBar1"), previousHomo);
            EXPECT_EQ(f.Controls.Text("Edit3"), previousName);
        } else {
            EXPECT_TRUE(done);
            EXPECT_FALSE(AnyEntryHolds(w.log, "The output ends inside"));
            EXPECT_EQ(levels.size(), static_cast<size_t>(c.C.Count));
            EXPECT_EQ(f.Controls.Position("ScrollBar1"), c.Homo);
        }
    }
}

// The text of the file at path with its line `line` (1-based) emptied; 0 empties none.
std::string TextWithLineBlanked(const std::string& path, int line) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t at = 0;
    for (int i = 1; i < line && at != std::string::npos; ++i) {
        at = text.find('\n', at);
        if (at != std::string::npos) ++at;
    }
    EXPECT_NE(at, std::string::npos) << path << " has fewer than " << line << " lines";
    if (line <= 0 || at == std::string::npos) return text;
    return text.erase(at, text.find('\n', at) - at);
}

TEST_F(CutOutputRoadsGaussianMopac, GaussianLevelSummaryStoppedByADamagedLineKeepsThePreviousLevels) {
    VEXEL_REQUIRE_REAL_OUTPUT(uhf, "gaussian-09/dvb_un_sp.log");
    VEXEL_REQUIRE_REAL_OUTPUT(frozenCore, "gaussian-09/CO_TD_delta.log");
    VEXEL_REQUIRE_REAL_OUTPUT(rhf, "gaussian-09/dvb_sp.out");
    VEXEL_REQUIRE_REAL_OUTPUT(water, "gaussian-09/water_mp4.log");
    struct Damage {
        const char* Name;
        const std::string* File;
        int Blank;                  // the line emptied
        const std::string* Before;  // a whole job ahead of the file's own (nullptr: none)
        bool Beta;
        const char* Ends;  // the Worksheet's words; nullptr: read whole
        int Count, Homo;
    };
    // CO (frozen core, "NBsUse=" 44): occupied lines 1,113 and 1,114, virtual 1,115 to 1,122.
    // UHF ("NBsUse=" 60): beta occupied 3,551 to 3,557, virtual 3,558 to 3,563. Water
    // ("NBsUse=" 7 on line 183): lines 387 and 388.
    const Damage cases[] = {
        {"a virtual line lost", &frozenCore, 1116, nullptr, false,
         "##### The eigenvalue summary of line 1113 stops at line 1116 after 12 of the 44 orbitals of its job (NBsUse); "
         "the levels shown before are kept.", 0, 0},
        {"the first occupied line lost", &frozenCore, 1113, nullptr, false,
         "##### The eigenvalue summary of line 1114 stops at line 1123 after 39 of the 44 orbitals of its job (NBsUse); "
         "the levels shown before are kept.", 0, 0},
        {"frozen core: whole", &frozenCore, 0, nullptr, false, nullptr, 44, 7},
        {"beta: a virtual line lost", &uhf, 3559, nullptr, true,
         "##### The beta eigenvalue summary of line 3551 stops at line 3559 after 39 of the 60 orbitals of its job "
         "(NBsUse); the levels shown before are kept.", 0, 0},
        {"beta: the first occupied line lost", &uhf, 3551, nullptr, true,
         "##### The beta eigenvalue summary of line 3552 stops at line 3564 after 55 of the 60 orbitals of its job "
         "(NBsUse); the levels shown before are kept.", 0, 0},
        {"alpha beside a damaged beta summary", &uhf, 3559, nullptr, false, nullptr, 60, 35},
        {"beta: whole", &uhf, 0, nullptr, true, nullptr, 60, 34},
        // The count is the job's own: a second job that prints none is not measured by the first.
        {"a second job without its count", &water, 183, &rhf, false, nullptr, 7, 5},
        {"two jobs, whole", &water, 0, &rhf, false, nullptr, 7, 5},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.Name);
        CutLevelWorld w;
        LevelForm f = w.Form(c.Beta ? BetaLevelVariant() : AlphaLevelVariant());
        const std::vector<double> previous = w.Load(f, *c.File == uhf ? rhf : uhf);
        ASSERT_EQ(previous.size(), 60u);
        const int previousHomo = f.Controls.Position("ScrollBar1");
        const std::string previousName = f.Controls.Text("Edit3");
        w.log.Clear();
        const std::string text =
            (c.Before ? TextWithLineBlanked(*c.Before, 0) : std::string()) + TextWithLineBlanked(*c.File, c.Blank);
        const std::vector<double>& levels = w.Load(f, test::WriteTempFile("damaged.log", text));
        const bool done = AnyEntryHolds(w.log, " MO Eigenvalues : Done");
        if (c.Ends) {
            EXPECT_TRUE(w.log.Contains(c.Ends));
            EXPECT_FALSE(done);
            EXPECT_EQ(levels, previous);
            EXPECT_EQ(f.Controls.Position("ScrollBar1"), previousHomo);
            EXPECT_EQ(f.Controls.Text("Edit3"), previousName);
        } else {
            EXPECT_TRUE(done);
            EXPECT_FALSE(AnyEntryHolds(w.log, "eigenvalue summary of line"));
            EXPECT_EQ(levels.size(), static_cast<size_t>(c.Count));
            EXPECT_EQ(f.Controls.Position("ScrollBar1"), c.Homo);
        }
    }
}

TEST_F(CutOutputRoadsGaussianMopac, MopacNormalModesKeepThePreviousModes) {
    VEXEL_REQUIRE_REAL_OUTPUT(force, "mopac-22/benzene_pm3_force.out");
    // "NORMAL COORDINATE ANALYSIS" of line 213: blocks of eight modes whose ROOT lines are lines
    // 216, 260, 304 and 348 and whose last rows are lines 257, 301 and 345; the mass-weighted
    // analysis follows at line 392. A cut block is named by its line in the output.
    const char* const after = "modes in complete blocks; the section that follows it is missing.";
    const RoadCut cuts[] = {
        {"at a line end inside block 1", 240, 0,
         "the mode block whose ROOT line is line 216 runs past the end of its section.", 0},
        {"in the middle of a row of block 1", 240, 30,
         "the mode block whose ROOT line is line 216 runs past the end of its section.", 0},
        {"inside block 3", 320, 0, "the mode block whose ROOT line is line 304 runs past the end of its section.", 0},
        {"right after block 1", 257, 0, "The output ends inside the normal coordinate analysis of line 213 after 8 ", 0},
        {"right after block 2", 301, 0, "The output ends inside the normal coordinate analysis of line 213 after 16 ",
         0},
        {"whole", kWholeOutput, 0, nullptr, 30},
    };
    for (const RoadCut& c : cuts) {
        SCOPED_TRACE(c.Name);
        ResultsWorld w;
        w.prompts.AnswerOpen(force);
        ResultsContext rc = w.Rc();
        LoadMopacNormalModes(rc);
        ASSERT_EQ(w.results.vib.VibFreq.size(), 30u);
        const std::vector<double> previous = w.results.vib.VibFreq;
        w.results.vib.VibFreq.back() = 1.5;  // marks the previous set
        w.log.Clear();
        w.prompts.AnswerOpen(CutCopyOf(force, c.Lines, c.Chars, "force.out"));
        LoadMopacNormalModes(rc);
        if (c.Ends) {
            const std::string ends = c.Ends;
            EXPECT_TRUE(w.log.Contains("##### The normal modes cannot be read: " + ends) ||
                        w.log.Contains("##### The normal modes cannot be read: " + ends + after));
            EXPECT_FALSE(w.log.Contains("Extraction of Normal Mode Vibrations : Done"));
            ASSERT_EQ(w.results.vib.VibFreq.size(), 30u);
            EXPECT_EQ(w.results.vib.VibFreq.back(), 1.5);
        } else {
            EXPECT_TRUE(w.log.Contains("Extraction of Normal Mode Vibrations : Done"));
            EXPECT_EQ(w.results.vib.VibFreq, previous);
        }
    }
}

// Formaldehyde's force run cut below its mode blocks, before or after its "DESCRIPTION OF
// VIBRATIONS" (line 186), but before its "== MOPAC DONE ==" (line 257): the modes are read, and
// the Worksheet says the output does not end normally and where the IR intensities come from,
// all 0 when no description was reached. The whole output reads as before, without that line.
TEST_F(CutOutputRoadsGaussianMopac, MopacModesOfAnOutputWithoutItsEndSaySo) {
    VEXEL_REQUIRE_REAL_OUTPUT(force, "mopac-22/h2co_pm7_force_let.out");
    const char* const notNormal = "Warning: The output does not end normally (it holds no \"== MOPAC DONE ==\" line); ";
    const struct {
        const char* Name;
        int Lines;
        const char* Says;  // after notNormal; nullptr: no such line
        bool Intensities;  // the whole output's IR intensities, else all 0
    } cuts[] = {
        {"inside the mass-weighted blocks", 170, "it holds no description of vibrations, so every IR intensity is 0.",
         false},
        {"right before the description", 185, "it holds no description of vibrations, so every IR intensity is 0.",
         false},
        {"after the descriptions", 245, "the IR intensities are those of the description of vibrations of line 186.",
         true},
        {"whole", kWholeOutput, nullptr, true},
    };
    ResultsWorld whole;
    whole.prompts.AnswerOpen(force);
    ResultsContext wholeRc = whole.Rc();
    LoadMopacNormalModes(wholeRc);
    ASSERT_EQ(whole.results.vib.VibIRInt.size(), 6u);
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.Name);
        ResultsWorld w;
        w.prompts.AnswerOpen(CutCopyOf(force, c.Lines, 0, "force.out"));
        ResultsContext rc = w.Rc();
        LoadMopacNormalModes(rc);
        EXPECT_TRUE(w.log.Contains("Extraction of Normal Mode Vibrations : Done")) << w.log.Text();
        EXPECT_EQ(w.results.vib.VibFreq, whole.results.vib.VibFreq);
        EXPECT_EQ(w.results.vib.VibIRInt,
                  c.Intensities ? whole.results.vib.VibIRInt : std::vector<double>(6, 0.0));
        if (c.Says) {
            EXPECT_TRUE(w.log.Contains(std::string(notNormal) + c.Says)) << w.log.Text();
        } else {
            EXPECT_FALSE(w.log.Contains("does not end normally")) << w.log.Text();
        }
    }
}

// An output of two force jobs (benzene, then formaldehyde, as a job queue appends them): the
// modes are those of the job whose geometry is shown, the last one, as read from it alone; while
// the output ends inside that job (line 763), before its own end line, neither its sections nor
// benzene's are read and the previous modes stay.
TEST_F(CutOutputRoadsGaussianMopac, MopacNormalModesAreThoseOfTheShownJob) {
    VEXEL_REQUIRE_REAL_OUTPUT(benzene, "mopac-22/benzene_pm3_force.out");
    VEXEL_REQUIRE_REAL_OUTPUT(h2co, "mopac-22/h2co_pm7_force_let.out");
    std::ifstream a(benzene, std::ios::binary), b(h2co, std::ios::binary);
    const std::string joined = test::WriteTempFile(
        "joined.out", std::string(std::istreambuf_iterator<char>(a), std::istreambuf_iterator<char>()) +
                          std::string(std::istreambuf_iterator<char>(b), std::istreambuf_iterator<char>()));
    const auto load = [](ResultsWorld& w, const std::string& path) {
        w.prompts.AnswerOpen(path);
        ResultsContext rc = w.Rc();
        LoadMopacNormalModes(rc);
    };
    ResultsWorld alone;
    load(alone, h2co);
    ASSERT_FALSE(alone.results.vib.VibFreq.empty());
    // Formaldehyde's job: its banner is line 763, its force geometry line 854, its analysis line 902.
    const RoadCut cuts[] = {
        {"in the banner of the last job", 763, 0,
         "the output ends inside its last job (line 763), before its \"== MOPAC DONE ==\" line.", 0},
        {"inside the last job's analysis", 762 + 200, 20,
         "the output ends inside its last job (line 763), before its \"== MOPAC DONE ==\" line.", 0},
        {"both jobs whole", kWholeOutput, 0, nullptr, 4},
    };
    for (const RoadCut& c : cuts) {
        SCOPED_TRACE(c.Name);
        ResultsWorld w;
        w.results.vib.VibFreq = {1.5};  // the previous modes
        load(w, CutCopyOf(joined, c.Lines, c.Chars, "cut.out"));
        if (c.Ends) {
            EXPECT_TRUE(w.log.Contains(std::string("##### The normal modes cannot be read: ") + c.Ends)) << w.log.Text();
            EXPECT_EQ(w.results.vib.VibFreq, std::vector<double>{1.5});
        } else {
            EXPECT_TRUE(w.log.Contains("Extraction of Normal Mode Vibrations : Done")) << w.log.Text();
            EXPECT_EQ(w.mol.MaxAtmNum, c.Count);
            EXPECT_EQ(w.results.vib.VibFreq, alone.results.vib.VibFreq);
            EXPECT_EQ(w.results.vib.VibIRInt, alone.results.vib.VibIRInt);
        }
    }
}

// A force job cut while it was written, then a later job of another kind (an optimisation of
// formaldehyde, with its own "== MOPAC DONE ==" at the end of the output): the geometry shown is
// the force job's, so its section and descriptions are read within that job, and the Worksheet
// says that this job did not end normally, whatever the later job printed.
TEST_F(CutOutputRoadsGaussianMopac, MopacModesOfACutJobBeforeAnotherJobAreReadWithinIt) {
    VEXEL_REQUIRE_REAL_OUTPUT(force, "mopac-22/benzene_pm3_force.out");
    VEXEL_REQUIRE_REAL_OUTPUT(other, "mopac-22/h2co_pm7_ef_vectors.out");
    std::ifstream b(other, std::ios::binary);
    const std::string later{std::istreambuf_iterator<char>(b), std::istreambuf_iterator<char>()};
    ResultsWorld whole;
    whole.prompts.AnswerOpen(force);
    ResultsContext wholeRc = whole.Rc();
    LoadMopacNormalModes(wholeRc);
    ASSERT_EQ(whole.results.vib.VibFreq.size(), 30u);
    // Benzene's analysis of line 213 (blocks of eight modes ending at lines 257, 301 and 345), its
    // mass-weighted heading of line 392, its descriptions from line 571.
    const struct {
        const char* Name;
        int Lines;        // of the force job kept
        const char* Says;  // the refusal, or the warning of a load
    } cuts[] = {
        {"after block 2", 301,
         "##### The normal modes cannot be read: The job of line 1 ends inside the normal coordinate analysis of "
         "line 213 after 16 modes in complete blocks; the section that follows it is missing."},
        {"after the mass-weighted heading", 450,
         "Warning: The job of line 1 does not end normally (it holds no \"== MOPAC DONE ==\" line); it holds no "
         "description of vibrations, so every IR intensity is 0."},
    };
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.Name);
        TStringList kept;
        kept.LoadFromFile(force);
        while (kept.Count() > c.Lines) kept.Delete(kept.Count() - 1);
        ResultsWorld w;
        w.results.vib.VibFreq = {1.5};  // the previous modes
        w.prompts.AnswerOpen(test::WriteTempFile("joined.out", kept.Text() + later));
        ResultsContext rc = w.Rc();
        LoadMopacNormalModes(rc);
        EXPECT_TRUE(w.log.Contains(c.Says)) << w.log.Text();
        if (c.Says[0] == '#') {
            // Refused: the model before the load (none) stays with its modes.
            EXPECT_EQ(w.mol.MaxAtmNum, 0);
            EXPECT_EQ(w.results.vib.VibFreq, std::vector<double>{1.5});
        } else {
            EXPECT_EQ(w.mol.MaxAtmNum, 12);
            EXPECT_TRUE(w.log.Contains("Extraction of Normal Mode Vibrations : Done")) << w.log.Text();
            EXPECT_EQ(w.results.vib.VibFreq, whole.results.vib.VibFreq);
            EXPECT_EQ(w.results.vib.VibIRInt, std::vector<double>(30, 0.0));
        }
    }
}

// No shared output prints a SIMOMM bulk model: the block in the TINKER XYZ layout GAMESS prints
// (serial, name, x, y, z in twelve columns with six decimals, type, partners), after its dashed
// heading, with the rest of the run after it.
std::string BulkModelOutput(const std::vector<std::array<double, 3>>& atoms, const char* name, const char* other) {
    std::string t = " GAMESS SIMOMM run\n ----------------------\n Bulk Model (MM atoms and link atoms)\n"
                    " ----------------------\n";
    t += Format("%6d  bulk\n", static_cast<int>(atoms.size()));
    for (size_t i = 0; i < atoms.size(); ++i) {
        t += Format("%6d  %-3s", static_cast<int>(i) + 1, i == 0 ? name : other);
        for (double v : atoms[i]) t += Format("%12.6f", v);
        t += Format("%6d", 1);
        if (i == 0)
            for (size_t p = 2; p <= atoms.size(); ++p) t += Format("%6d", static_cast<int>(p));
        else
            t += Format("%6d", 1);
        t += "\n";
    }
    return t + " ----------------------\n more output of the run\n";
}

TEST_F(CutOutputRoadsGaussianMopac, SimommBulkModelKeepsThePreviousModel) {
    const std::string water = test::WriteTempFile(
        "water.out", BulkModelOutput({{{0, 0, 0.119}}, {{0, 0.763, -0.477}}, {{0, -0.763, -0.477}}}, "OW", "HW"));
    const std::string methane = test::WriteTempFile(
        "methane.out", BulkModelOutput({{{0, 0, 0}}, {{0.63, 0.63, 0.63}}, {{-0.63, -0.63, 0.63}},
                                        {{-0.63, 0.63, -0.63}}, {{0.63, -0.63, -0.63}}},
                                       "C", "H"));
    // The count line is line 5; the atoms are lines 6 to 10.
    const RoadCut cuts[] = {
        {"at a line end after 3 of the atoms", 8, 0,
         "Warning: The output ends inside the Bulk Model block of line 3 after 3 of its 5 atoms; the previous model "
         "is kept.", 0},
        {"in the middle of the z of the third atom", 7, 46,
         "Warning: The output ends inside the Bulk Model block of line 3 after 2 of its 5 atoms; the previous model "
         "is kept.", 0},
        {"in the middle of the z of the last atom, which ends the file", 9, 46,
         "Warning: The output ends inside the Bulk Model block of line 3 after 4 of its 5 atoms; the previous model "
         "is kept.", 0},
        {"right after the block", 10, 0, nullptr, 5},
        {"whole", kWholeOutput, 0, nullptr, 5},
    };
    for (const RoadCut& c : cuts) {
        SCOPED_TRACE(c.Name);
        ResultsWorld w;
        w.mol.CurrentFileName = water;
        ResultsContext rc = w.Rc();
        LoadSimommBulkModel(rc);
        ASSERT_EQ(w.mol.MaxAtmNum, 3);
        const std::string previous = w.mol.PdbBuffer.Text();
        w.log.Clear();
        w.mol.CurrentFileName = CutCopyOf(methane, c.Lines, c.Chars, "bulk.out");
        LoadSimommBulkModel(rc);
        if (c.Ends) {
            EXPECT_TRUE(w.log.Contains(c.Ends));
            EXPECT_EQ(w.mol.MaxAtmNum, 3);
            EXPECT_EQ(w.mol.PdbBuffer.Text(), previous);
            EXPECT_NE(w.caption.find("water.out"), std::string::npos);
        } else {
            EXPECT_FALSE(AnyEntryHolds(w.log, "The output ends inside"));
            EXPECT_EQ(w.mol.MaxAtmNum, c.Count);
        }
        EXPECT_TRUE(w.session.DialogDirChanged);
    }
}

}  // namespace
}  // namespace vexel
