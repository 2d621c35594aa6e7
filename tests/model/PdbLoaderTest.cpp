/*
 * Loads PDB texts through the real entry points and checks what is left in a ModelWorld: molecule,
 * log, prompts, menu flags and window caption. Most tests build records with the helpers of the
 * road fixture, write them to a temporary file and call LoadPDB, while the last tests read real
 * entries where these are at hand. Failure tests first load a three-atom water, so that MaxAtmNum
 * tells the outcomes apart: 3 means the model on show was kept, 0 that it was emptied. Tests that
 * loop over cases either build a new world for each case or reload the water, because log, prompts
 * and model persist between loads on the same world.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "model/GamessInputReader.h"
#include "model/PdbLoader.h"
#include "platform/FileIO.h"
#include "platform/Text.h"
#include "platform/Version.h"
#include "tests/model/CoordinateFileFixture.h"
#include "tests/model/PdbRoadFixture.h"

namespace vexel::test {
namespace {

class PdbLoading : public InOwnFolder {
protected:
    ModelWorld w;
    // Holds the last text passed to SetCaption by the fixture's own world; worlds created locally
    // in a test do not write to it.
    std::string caption;
    // The override hides the base SetUp, so it has to be called explicitly, and the callback is
    // installed before any test body loads a model.
    void SetUp() override {
        InOwnFolder::SetUp();
        w.view.SetCaption = [this](const std::string& c) { caption = c; };
    }
};

// A model already on show, for the failures that must keep it.
void LoadWater(ModelWorld& w) {
    LoadPdbText(w, Lines(Water()), "water.pdb");
    // A fatal assertion returns from this helper only, so the calling test still runs on after a
    // failure here.
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
}

TEST_F(PdbLoading, WaterIsBuiltWithItsBondsAndCaption) {
    LoadWater(w);
    EXPECT_EQ(w.mol.BondCount, 2);
    EXPECT_TRUE(w.log.Contains("---------------------New PDB File-----------------------"));
    const std::string path = w.mol.CurrentFileName;
    // The temporary folder's path differs between machines, so the expected caption is worked out
    // for both forms: the whole path up to 45 characters, or "..." and its last 45.
    EXPECT_EQ(caption, std::string(ProgramVersion) + "     " + (path.size() > 45 ? "..." + path.substr(path.size() - 45) : path));
    EXPECT_EQ(w.mol.CurrentFileDir, TempDir() + "/");
    // A fresh load starts without undo history, and the menu entry has to agree with the empty
    // buffer.
    EXPECT_TRUE(w.mol.UndoBuffer.Empty());
    EXPECT_FALSE(w.menu.Undo1.Enabled);
    EXPECT_TRUE(w.menu.SaveAsPDB.Enabled);
}

TEST_F(PdbLoading, CaptionKeepsTheLast45Characters) {
    struct Case {
        size_t Length;
        bool Shortened;
    };
    for (const Case c : {Case{45, false}, Case{46, true}}) {
        SCOPED_TRACE(c.Length);
        // The slash and ".pdb" take 5 characters, so the rest is filled with Length - 5 letters:
        // 40 for the path of 45, 41 for the path of 46. No such file is needed, since only the
        // caption is set.
        const std::string path = "/" + std::string(c.Length - 5, 'a') + ".pdb";
        ModelContext ctx = w.Context();
        SetCaptionFromFileName(ctx, path);
        if (c.Shortened) {
            // The stored name is the cut one without the dots. For 46 characters, substr(1) drops
            // just the leading slash and leaves 45.
            EXPECT_EQ(w.mol.CaptionFileName, path.substr(1));
            EXPECT_EQ(caption, std::string(ProgramVersion) + "     ..." + path.substr(1));
        } else {
            EXPECT_EQ(caption, std::string(ProgramVersion) + "     " + path);
        }
    }
}

TEST_F(PdbLoading, FirstModelIsKeptWithWhatFollowsTheLastModel) {
    const std::vector<std::string> model1 = {"MODEL        1", Hetatm(1, " O", "HOH", 'A', 1, 0, 0, 0),
                                             Hetatm(2, " H", "HOH", 'A', 1, 0.96, 0, 0), "ENDMDL"};
    const std::vector<std::string> model2 = {"MODEL        2", Hetatm(1, " O", "HOH", 'A', 1, 5, 0, 0),
                                             Hetatm(2, " H", "HOH", 'A', 1, 5.96, 0, 0), "ENDMDL"};
    std::vector<std::string> text = {"HEADER    MODELS"};
    text.insert(text.end(), model1.begin(), model1.end());
    text.insert(text.end(), model2.begin(), model2.end());
    // Model 2 is added twice so that the last ENDMDL is not the second one; the trailing records
    // must be found after the third.
    text.insert(text.end(), model2.begin(), model2.end());
    text.push_back(Conect({1, 2}));
    // No atom has the serial 7, so only the other CONECT record is expected in NumCONECT.
    text.push_back(Conect({7, 1}));
    text.push_back("END");
    LoadPdbText(w, Lines(text));
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_EQ(w.mol.NumCONECT, 1);
    // The oxygen lies at x = 0 in model 1 and at x = 5 in model 2, so this value shows which model
    // was taken.
    EXPECT_DOUBLE_EQ(w.mol.AtomX[0], 0.0);
    EXPECT_TRUE(w.log.Contains("*** MODEL record was found in PDB file ***"));
    EXPECT_TRUE(w.log.Contains("Model #1 is selected and displayed. "));
    EXPECT_TRUE(w.log.Contains("Other models are omitted for clarity."));
    EXPECT_FALSE(w.mol.ModelRecordFound);  // cleared by the extraction
    EXPECT_EQ(w.mol.PdbBuffer.Count(), 4 + 3);  // header and model 1, then what follows the last ENDMDL
}

// Nothing stands before this ENDMDL, so keeping only the text in front of it would leave no atoms.
// The three water atoms must survive although the MODEL message is logged.
TEST_F(PdbLoading, EndmdlOnTheFirstLineKeepsTheWholeText) {
    std::vector<std::string> text = {"ENDMDL"};
    for (const auto& l : Water()) text.push_back(l);
    LoadPdbText(w, Lines(text));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_TRUE(w.log.Contains("*** MODEL record was found in PDB file ***"));
}

// A TER record without a serial is no atom, yet it terminates the ATOM records as one with a
// serial does; only a text with no TER record at all is loaded as HETATM records.
TEST_F(PdbLoading, TerWithoutSerialIsBlankedAndAtomWithoutTerBecomesHetatm) {
    struct Case {
        const char* Name;
        std::vector<std::string> Ter;  // the lines after the two atoms
        // True when the ATOM records are expected to be rewritten as HETATM, together with the
        // three log lines that explain it.
        bool Converted;
        // Counts only TER records that carry a serial, as these also take a place among the atoms.
        int NumTER;
    };
    // The serial is left out in several ways: the bare record name, a longer blank tail, and a
    // record that ends exactly with its blank five-column serial field.
    const std::vector<Case> cases = {
        {"no TER record", {}, true, 0},
        {"TER records without serial", {"TER   ", "TER         ", Ter(3, "ALA", 'A', 1).substr(0, 6) + "     "}, false, 0},
        {"TER record with its serial", {Ter(3, "ALA", 'A', 1)}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new world for each case keeps the log lines of the converted case from being found in
        // the next ones.
        ModelWorld m;
        // Bonded by CONECT, so no completion of missing bonds rewrites PdbBuffer.
        std::vector<std::string> text = {Atom(1, " N", "ALA", 'A', 1, 0, 0, 0), Atom(2, " CA", "ALA", 'A', 1, 1.45, 0, 0)};
        text.insert(text.end(), c.Ter.begin(), c.Ter.end());
        text.push_back(Conect({1, 2}));
        text.push_back(Conect({2, 1}));
        LoadPdbText(m, Lines(text));
        // Comparing with the flag checks both directions: the message must be there for a
        // converted text and absent otherwise.
        EXPECT_EQ(m.log.Contains("##### Invalid PDB #####"), c.Converted);
        EXPECT_EQ(m.log.Contains("ATOM records should be terminated by TER record."), c.Converted);
        EXPECT_EQ(m.log.Contains("But I try to load it by changing record type ATOM with HETATM."), c.Converted);
        EXPECT_EQ(m.mol.NumHETATM, c.Converted ? 2 : 0);
        EXPECT_EQ(m.mol.NumATOM, c.Converted ? 0 : 2);
        EXPECT_EQ(m.mol.NumTER, c.NumTER);
        // A TER record with a serial becomes a dummy atom, so the third case has 2 + 1 = 3 entries
        // in the atom arrays while NumATOM stays 2.
        EXPECT_EQ(m.mol.MaxAtmNum, 2 + c.NumTER);
        EXPECT_EQ(Copy(m.mol.PdbBuffer[0], 1, 6), c.Converted ? "HETATM" : "ATOM  ");
        if (c.NumTER == 0 && !c.Ter.empty()) {
            // Index 2 is the first line after the two atoms. The TER line is emptied but not
            // removed, so the lines after it keep their indices.
            EXPECT_EQ(m.mol.PdbBuffer[2], "");
        }
    }
}

TEST_F(PdbLoading, MissingResiduesRemarkIsReportedOnceWithSafetyMode) {
    std::vector<std::string> text = {"REMARK 465 MISSING RESIDUES", Atom(1, " N", "GLY", 'A', 1, 0, 0, 0),
                                     Atom(2, " CA", "GLY", 'A', 1, 1.45, 0, 0), Ter(3, "GLY", 'A', 1)};
    LoadPdbText(w, Lines(text));
    // CountLog compares whole log entries, so a second report of the same remark would raise the
    // count to 2.
    EXPECT_EQ(CountLog(w.log, "Safety Mode is ON"), 1);
    EXPECT_EQ(CountLog(w.log, "##### WARNING #####"), 1);
    EXPECT_TRUE(w.log.Contains("There exist missing residues and atoms."));
    // The note does not outlast the load that reported it.
    EXPECT_FALSE(w.mol.MissingResiduesNoted);

    ModelWorld lower;
    lower.mol.CurrentFileName = WriteTempFile("lower.pdb", Lines({"remark 465 MISSING RESIDUES", Hetatm(1, " O", "HOH", 'A', 1)}));
    ModelContext ctx = lower.Context();
    LoadPDB(ctx);
    EXPECT_FALSE(lower.mol.MissingResiduesNoted);
}

TEST_F(PdbLoading, ResidueViewerIsEnabledForAProtein) {
    // The closing TER record matters: without one the atoms would be turned into HETATM records
    // and no longer count as ATOM records of a chain.
    LoadPdbText(w, Lines({Atom(1, " N", "GLY", 'A', 1, 0, 0, 0), Atom(2, " CA", "GLY", 'A', 1, 1.45, 0, 0),
                          Atom(3, " C", "GLY", 'A', 1, 2.0, 1.4, 0), Atom(4, " O", "GLY", 'A', 1, 1.3, 2.4, 0),
                          Ter(5, "GLY", 'A', 1)}));
    EXPECT_TRUE(w.menu.HighlightPDBResidue.Enabled);
    EXPECT_TRUE(w.log.Contains(std::string(87, '-')));
    EXPECT_TRUE(w.log.Contains("Residue Sequence Viewer : Enabled"));
    EXPECT_TRUE(w.log.Contains("Checking Interatomic Distances..."));
}

// Bad input: the Worksheet line of the road, and the model the road leaves.
struct BadInputCase {
    const char* Name;
    std::string Bytes;        // file content; "<missing>" for no file
    // Empty where no log line is checked because the failure is reported in a message instead.
    std::string WorksheetLine;
    int AtomsAfter;           // MaxAtmNum after the load (3: the previous water stays)
    // When true, exactly one new message is expected, with the extracted text empty and no bonds
    // left.
    bool InvalidFormatMessage;
};

TEST_F(PdbLoading, BadInputGivesItsLineAndNeverCrashes) {
    std::string binary;
    // The multiplier is odd, so the values run through all 256 bytes before repeating, 16 times in
    // 4096 bytes. The content therefore includes zero bytes and line ends, and is the same in
    // every run.
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919 + 13) % 256);
    // The rows fall into three outcomes: a missing file keeps the water, a text without atom
    // records empties the model with a log line, and a broken record empties it with a message.
    // The truncated record is cut after 36 characters; x fills columns 31 to 38, so it loses its
    // last two digits, and y and z are gone.
    const std::vector<BadInputCase> cases = {
        {"missing file", "<missing>", "Warning: File does not exist. : New PDB", 3, false},
        {"empty file", "", "Warning: Loaded file is not a PDB file!", 0, false},
        {"binary file", binary, "Warning: Loaded file is not a PDB file!", 0, false},
        {"only headers", "HEADER    NOTHING\nEND\n", "Warning: Loaded file is not a PDB file!", 0, false},
        {"truncated coordinates", Lines({Hetatm(1, " O", "HOH", 'A', 1).substr(0, 36)}), "", 0, true},
        {"non-numeric coordinate", Lines({"HETATM    1  O   HOH A   1       0.000   abcde   0.000"}), "", 0, true},
        {"record name only", Lines({"ATOM  "}), "", 0, true},
        {"non-numeric CONECT partner", Lines({Hetatm(1, " O", "HOH", 'A', 1), Hetatm(2, " H", "HOH", 'A', 1, 0.96),
                                             "CONECT    1   zz"}), "", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ModelWorld world;
        LoadWater(world);
        // Taken after the water is loaded, so that only messages of the bad load are counted
        // below.
        const size_t messages = world.prompts.Messages().size();
        if (c.Bytes == "<missing>")
            world.mol.CurrentFileName = TempDir() + "/absent.pdb";
        else
            world.mol.CurrentFileName = WriteTempFile("bad.pdb", c.Bytes);
        ModelContext ctx = world.Context();
        ASSERT_NO_THROW(LoadPDB(ctx));
        if (!c.WorksheetLine.empty()) {
            EXPECT_TRUE(world.log.Contains(c.WorksheetLine));
        }
        EXPECT_EQ(world.mol.MaxAtmNum, c.AtomsAfter);
        const auto shown = world.prompts.Messages();
        if (c.InvalidFormatMessage) {
            // Fatal, because back() on an empty list would be undefined.
            ASSERT_EQ(shown.size(), messages + 1);
            EXPECT_EQ(shown.back(), "Warning : Invalid format was found. Please check the loaded file.");
            EXPECT_TRUE(world.mol.ExtractedPdb.Empty());
            EXPECT_EQ(world.mol.BondCount, 0);
        } else {
            // These failures are told in the log alone and must not open a message.
            EXPECT_EQ(shown.size(), messages);
        }
    }
}

TEST_F(PdbLoading, EndingWithoutAtomsBuildsNothingAndKeepsTheArrays) {
    LoadWater(w);
    w.mol.PdbBuffer.Clear();
    ModelContext ctx = w.Context();
    // Runs the last stage directly on an emptied text, without the checks LoadPDB makes on a file.
    RunLoadEnding(ctx, false);
    EXPECT_TRUE(w.log.Contains("MaxAtmNum = 0 : There is no atom."));
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    // The arrays keep their old size while MaxAtmNum drops to 0, so it is MaxAtmNum, not the array
    // size, that says how many entries are valid.
    EXPECT_EQ(w.mol.AtomX.size(), 3u);
}

TEST_F(PdbLoading, MissingFileShowsThePreviousCaptionAndKeepsTheModel) {
    LoadWater(w);
    const std::string previous = w.mol.CaptionFileName;
    w.mol.CurrentFileName = TempDir() + "/absent.pdb";
    ModelContext ctx = w.Context();
    LoadPDB(ctx);
    // The caption is rebuilt from the stored name, with the dots in front whatever its length.
    EXPECT_EQ(caption, std::string(ProgramVersion) + "     ..." + previous);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.BondCount, 2);
}

// A sparse file larger than the memory left (a full disk, a script that seeked past the end) is
// refused by its size before anything is allocated: the file cannot be read, the model stays.
TEST_F(PdbLoading, FileLargerThanTheAvailableMemoryCannotBeReadAndKeepsTheModel) {
    const uint64_t available = AvailableMemory();
    // The largest value stands for an unknown amount, and twice that would also overflow the size
    // computed below.
    if (available == std::numeric_limits<uint64_t>::max()) GTEST_SKIP() << "no figure of available memory here";
    LoadWater(w);
    const std::string previous = w.mol.CaptionFileName;
    // The file starts as a valid water, so a refusal cannot come from its records.
    const std::string path = WriteTempFile("huge.pdb", Lines(Water()));
    std::error_code ec;
    // Twice the available memory plus 1 GiB stays too large even if memory is freed meanwhile or
    // the figure is 0; 8 GiB available gives a file of 17 GiB. The error_code overload lets the
    // test skip where the file system refuses such a size, where the other would throw.
    std::filesystem::resize_file(path, 2 * available + (uint64_t{1} << 30), ec);
    if (ec) GTEST_SKIP() << "no sparse files in " << TempDir();
    w.log.Clear();
    w.mol.CurrentFileName = path;
    ModelContext ctx = w.Context();
    LoadPDB(ctx);
    EXPECT_TRUE(w.log.Contains("Warning: File cannot be read. : New PDB")) << w.log.Text();
    EXPECT_EQ(caption, std::string(ProgramVersion) + "     ..." + previous);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.BondCount, 2);
}

// Molecular-dynamics tools wrap their serials after 99999; the structure text cannot number more
// atoms (with the dummy atoms of the TER records), so such a file is refused before the build
// and the model on show stays, with its text, caption and exact coordinates.
TEST_F(PdbLoading, MoreThan99999AtomsAreRefusedBeforeTheBuildAndTheModelKept) {
    struct Case {
        const char* Name;
        int Atoms;
        bool Chain;  // ATOM records closed by a TER record, else HETATM records
        // The total named in the message. The 99999 ATOM records are within the limit by
        // themselves; their TER record makes it 100000.
        int Counted;
    };
    const std::vector<Case> cases = {
        {"100000 HETATM records", 100000, false, 100000},
        {"99999 ATOM records and their TER record", 99999, true, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadWater(w);
        // Both flags are raised by hand because the refusal treats them differently: the exact
        // coordinates stay valid with the kept model, while Save must be switched off.
        w.mol.HasInputCoords = true;
        w.menu.Save.Enabled = true;
        const std::vector<std::string> text = w.mol.PdbBuffer.Lines();
        const std::string previous = w.mol.CaptionFileName;
        std::string file;
        // The moduli keep serials within five columns and residue numbers within four. As 97, 89
        // and 83 have no common factor, positions repeat only after 716539 atoms, so no two atoms
        // coincide.
        for (int k = 0; k < c.Atoms; ++k)
            file += (c.Chain ? Atom(k % 100000, " O", "HOH", 'A', 1 + k % 9999, k % 97, k % 89, k % 83)
                             : Hetatm(k % 100000, " O", "HOH", 'A', 1 + k % 9999, k % 97, k % 89, k % 83)) + "\n";
        if (c.Chain) file += Ter(0, "HOH", 'A', 1) + "\n";
        w.log.Clear();
        LoadPdbText(w, file, "md.pdb");
        const std::string why = "Warning: md.pdb has " + IntToStr(c.Counted) +
                                " atoms and TER records; the structure text holds at most 99999. The file is not "
                                "loaded, and the model on show is kept.";
        EXPECT_TRUE(w.log.Contains(why));
        ASSERT_FALSE(w.prompts.Messages().empty());
        EXPECT_EQ(w.prompts.Messages().back(), why);
        // The banner of a new file must be missing, which shows that the refusal comes before the
        // load announces itself.
        EXPECT_FALSE(w.log.Contains("---------------------New PDB File-----------------------"));
        EXPECT_EQ(w.mol.MaxAtmNum, 3);
        EXPECT_EQ(w.mol.BondCount, 2);
        EXPECT_DOUBLE_EQ(w.mol.AtomX[1], 0.96);
        EXPECT_EQ(w.mol.PdbBuffer.Lines(), text);
        EXPECT_TRUE(w.mol.HasInputCoords);
        EXPECT_EQ(w.mol.CaptionFileName, previous);
        EXPECT_EQ(caption, std::string(ProgramVersion) + "     ..." + previous);
        EXPECT_FALSE(w.menu.Save.Enabled);  // Save would write the kept model over the refused file
    }
}

// The second model alone exceeds the limit with 100000 atoms. The load must still succeed with 3,
// so the count has to be made after the first model is selected.
TEST_F(PdbLoading, OnlyTheFirstModelCountsTowardsTheAtomLimit) {
    std::string file = "MODEL        1\n" + Lines(Water()) + "ENDMDL\nMODEL        2\n";
    for (int k = 0; k < 100000; ++k) file += Hetatm(k % 100000, " O", "HOH", 'A', 1, k % 97, k % 89, 0) + "\n";
    file += "ENDMDL\n";
    LoadPdbText(w, file, "models.pdb");
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_TRUE(w.prompts.Messages().empty());
}

TEST_F(PdbLoading, CancelledDialogOnlyClearsTheDistanceFlag) {
    LoadWater(w);
    w.session.SmallDistanceFound = true;
    const size_t lines = w.log.Entries().size();
    // An empty answer stands for a cancelled dialog.
    w.prompts.AnswerOpen("");
    ModelContext ctx = w.Context();
    New1Click(ctx);
    EXPECT_EQ(w.prompts.History().back().Options.Title, "Load new PDB File");
    // The file name is cleared although the model stays, so an empty name does not mean that no
    // model is loaded.
    EXPECT_TRUE(w.mol.CurrentFileName.empty());
    EXPECT_FALSE(w.session.SmallDistanceFound);
    EXPECT_EQ(w.log.Entries().size(), lines);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
}

// A PDB load that leaves the model on show (cancelled, or no such file) leaves its exact
// coordinates too: Save As ".vcc" writes the ten decimals the model was read with, not the three
// of the structure text.
TEST_F(PdbLoading, LoadThatKeepsTheModelKeepsItsExactCoordinates) {
    struct Case {
        const char* Name;
        bool Cancel;
    };
    for (const Case& c : {Case{"cancelled dialog", true}, Case{"no such file", false}}) {
        SCOPED_TRACE(c.Name);
        LoadVcc(w, VccFile(VccWater()), "water.vcc");
        ASSERT_TRUE(w.mol.HasInputCoords);
        // Kept here because both cases change CurrentFileName: cancelling empties it and the other
        // case points it at an absent file.
        const std::string vcc = w.mol.CurrentFileName;
        const TStringList before = ReadLines(vcc);
        ModelContext ctx = w.Context();
        if (c.Cancel) {
            w.prompts.AnswerOpen("");
            New1Click(ctx);
        } else {
            w.mol.CurrentFileName = TempDir() + "/absent.pdb";
            LoadPDB(ctx);
        }
        EXPECT_EQ(w.mol.MaxAtmNum, 3);
        EXPECT_TRUE(w.mol.HasInputCoords);
        // Each case saves under its own name, so the second cannot pass by reading the copy
        // written by the first.
        const std::string copy = TempDir() + (c.Cancel ? "/cancelled.vcc" : "/missing.vcc");
        w.prompts.AnswerSave(copy);
        SaveAsVCCClick(ctx);
        const TStringList after = ReadLines(copy);
        ASSERT_EQ(after.Count(), before.Count());
        for (int i = 1; i < after.Count(); ++i) EXPECT_EQ(after[i], before[i]);  // all but the header
    }
}

TEST_F(PdbLoading, CloseAtomsAreReported) {
    LoadPdbText(w, Lines({Hetatm(1, " C", "LIG", 'A', 1, 0, 0, 0), Hetatm(2, " C", "LIG", 'A', 1, 1.5, 0, 0),
                          Hetatm(3, " C", "LIG", 'A', 1, 1.8, 0, 0), Hetatm(4, " C", "LIG", 'A', 1, 0.3, 0, 0)}));
    EXPECT_TRUE(w.session.SmallDistanceFound);
    EXPECT_TRUE(w.log.Contains("### Small Interatomic Distance Encountered! ###"));
    // Two pairs are 0.3 apart, #1 with #4 and #2 with #3. The report names only the pair with the
    // lowest first atom, hence its "(at least)".
    EXPECT_TRUE(w.log.Contains("Check atoms #1 and #4. (at least)"));
}

TEST_F(PdbLoading, EarlierResultsAreDropped) {
    // Each value imitates a leftover of work on an earlier model; loading another one must reset
    // them all, as they describe atoms that are gone.
    w.session.HasGamessPreciseCoords = true;
    w.settings.irest = "-1";
    w.session.VecGroupReady = true;
    w.session.PivotX = 3;
    w.session.GaussPreciseX = {1, 2};
    w.menu.AlignFourAtoms1.Checked = true;
    LoadWater(w);
    EXPECT_FALSE(w.session.HasGamessPreciseCoords);
    // The restart of the old model's job ends: the one irest option is "0" after the step.
    EXPECT_TRUE(w.session.RestartDropped);
    // The load leaves a mark in the session, and this call carries it over to the settings, so
    // irest is checked only afterwards.
    ApplyGamessInputOptions(w.session, w.settings);
    EXPECT_EQ(w.settings.irest, "0");
    EXPECT_FALSE(w.session.VecGroupReady);
    EXPECT_EQ(w.session.PivotX, 0);
    EXPECT_TRUE(w.session.GaussPreciseX.empty());
    EXPECT_FALSE(w.menu.AlignFourAtoms1.Checked);
}

// Real entries: counts worked out from the files by an independent script. The TER record of
// il2 has no serial: it makes no atom, but its chain stays ATOM records.
struct RealEntry {
    const char* File;
    // The first three add up to MaxAtmNum, as TER records with a serial are numbered like atoms:
    // 5469 + 215 + 7 = 5691 for 1tii.
    int Atom, Hetatm, Ter, Conect, Helix, Sheet;
};

TEST_F(PdbLoading, RealEntriesGiveTheirRecordCounts) {
    const std::vector<RealEntry> entries = {
        {"pdb/1tii.pdb", 5469, 215, 7, 12, 22, 41},   {"pdb/3al1.pdb", 577, 102, 2, 36, 2, 0},
        {"pdb/1UAO.pdb", 138, 0, 1, 0, 0, 2},         {"pdb/pept.pdb", 0, 107, 0, 0, 0, 0},
        {"pdb/il2.pdb", 2084, 0, 0, 0, 0, 0},         {"pdb/1hpv.pdb", 1516, 115, 2, 35, 2, 19},
        {"pdb/2form8wat.pdb", 0, 32, 0, 32, 0, 0},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.File);
        VEXEL_REQUIRE_REAL_OUTPUT(path, e.File);
        // The counts of the extraction itself: without the completion of missing bonds, whose
        // nested rebuild extracts a text of its own.
        ModelWorld counted;
        // Far above the atom count of every entry listed, so isolated atoms cannot set off the
        // completion.
        counted.settings.AllowedIsolatedAtoms = 1 << 30;
        LoadPdbFile(counted, path);
        EXPECT_EQ(counted.mol.NumCONECT, e.Conect);

        ModelWorld world;
        LoadPdbFile(world, path);
        EXPECT_EQ(world.mol.NumATOM, e.Atom);
        EXPECT_EQ(world.mol.NumHETATM, e.Hetatm);
        EXPECT_EQ(world.mol.NumTER, e.Ter);
        EXPECT_EQ(world.mol.MaxAtmNum, e.Atom + e.Hetatm + e.Ter);
        EXPECT_EQ(world.mol.HelixStartSerial.size(), static_cast<size_t>(e.Helix));
        EXPECT_EQ(world.mol.SheetStartSerial.size(), static_cast<size_t>(e.Sheet));
        EXPECT_EQ(world.mol.TerSerial.size(), static_cast<size_t>(e.Ter));
        EXPECT_GT(world.mol.BondCount, 0);
        EXPECT_TRUE(world.prompts.Messages().empty());
        // Serials must run from 1 without gaps, one above the array index, whatever numbers the
        // file had. The fatal check stops at the first mismatch instead of reporting thousands.
        for (int i = 0; i < world.mol.MaxAtmNum; ++i) ASSERT_EQ(world.mol.AtomSerial[static_cast<size_t>(i)], i + 1);
    }
}

TEST_F(PdbLoading, RealHelixAndSheetRangesMatchTheirResidues) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/1tii.pdb");
    LoadPdbFile(w, path);
    EXPECT_EQ(w.mol.HelixStartSerial[0], 16);
    EXPECT_EQ(w.mol.HelixEndSerial[0], 77);
    // Indices 21 here and 40 below are the last of the 22 helices and 41 sheets, so an error that
    // builds up along the lists would show.
    EXPECT_EQ(w.mol.HelixStartSerial[21], 5200);
    EXPECT_EQ(w.mol.HelixEndSerial[21], 5459);
    EXPECT_EQ(w.mol.SheetStartSerial[1], 589);
    EXPECT_EQ(w.mol.SheetEndSerial[1], 628);
    EXPECT_EQ(w.mol.SheetEndSerial[40], 4445);
    EXPECT_TRUE(w.log.Contains("--- 22 Alpha helix structure(s) retrieved ---"));
    EXPECT_TRUE(w.log.Contains("--- 41 Beta sheet structure(s) retrieved ---"));
}

TEST_F(PdbLoading, RealEntryWithMissingSerialsIsRenumbered) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/il2.pdb");
    LoadPdbFile(w, path);
    EXPECT_TRUE(w.log.Contains("*** Some serial numbers are missing. ***"));
    EXPECT_TRUE(w.log.Contains("Serialization of Atom Number : Done"));
}


// The file's lines are kept once, unchanged (CR LF ends, a TER without serial and the second
// model included); the scratch lists of the extraction and of the CONECT phases are not kept
// beside the texts they fed.
TEST_F(PdbLoading, FileLinesAreKeptOnceAndTheScratchListsAreReleased) {
    const std::vector<std::string> lines = {
        "HEADER    PEPTIDE",
        "MODEL        1",
        Atom(1, " N", "ALA", 'A', 1, 0, 0, 0),
        Atom(2, " CA", "ALA", 'A', 1, 1.46, 0, 0),
        Atom(3, " C", "ALA", 'A', 1, 2.0, 1.42, 0),
        Atom(4, " O", "ALA", 'A', 1, 1.3, 2.4, 0),
        Atom(5, " CB", "ALA", 'A', 1, 2.0, -0.8, 1.2),
        "TER   ",
        Ter(6, "ALA", 'A', 1),
        "ENDMDL",
        "MODEL        2",
        Atom(1, " N", "ALA", 'A', 1, 9, 0, 0),
        "ENDMDL",
        "END",
    };
    std::string file;
    // The stored lines are compared without their CR LF, so the reader has to strip both
    // characters.
    for (const std::string& l : lines) file += l + "\r\n";
    LoadPdbText(w, file);
    // Five atoms and the TER record with serial 6; the bare TER record and the atom of the second
    // model add nothing.
    ASSERT_EQ(w.mol.MaxAtmNum, 6);
    ASSERT_EQ(w.mol.OriginalPDBText.Count(), static_cast<int>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(w.mol.OriginalPDBText[static_cast<int>(i)], lines[i]) << i;
    // The file holds no CONECT record, so the lines counted here are made by the load itself.
    EXPECT_GT(w.mol.ConectLines.Count(), 0);
    EXPECT_TRUE(w.mol.PdbRecordBuffer.Empty());
    EXPECT_TRUE(w.mol.ResidueConect.Empty());
    EXPECT_TRUE(w.mol.ConectScratch.Empty());
}

}  // namespace
}  // namespace vexel::test
