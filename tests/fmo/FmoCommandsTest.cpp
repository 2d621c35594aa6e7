/*
 * Exercises the life of the FMO control panel: setting its version, opening or refusing it,
 * feeding it picked atoms, and closing it. An opened panel belongs to the fixture's FmoWindows, so
 * the raw pointer that Open returns stays usable until that owner is reset. Opening changes shared
 * state outside the panel, namely the menu item, the open flag and the receiver held in picks, and
 * closing has to undo it. The tests therefore set that state before a command and compare it
 * afterwards, together with the messages shown.
 */
#include "fmo/FmoCommands.h"

#include "tests/fmo/FmoWorld.h"

namespace vexel::test {
namespace {

class FmoCommands : public FmoWorld {
protected:
    // Builds a new environment per call and moves it into the command. Linking picks lets the
    // panel register itself as the receiver of picked atoms. The result is null when the command
    // refuses to open.
    FmoPanel* Open() {
        ModelContext ctx = w.Context();
        FmoPanelEnv env = Env();
        env.picks = &picks;
        return FMOInput1Click(ctx, windows, std::move(env));
    }
    FmoWindows windows;
};

TEST_F(FmoCommands, TheVersionItemsSetTheVersionAndTheCaptionOnly) {
    for (const char* v : {"4.1", "5.3", "5.4", "5.5"}) {
        SelectFMOVersion(w.settings, w.menu, v);
        EXPECT_EQ(w.settings.FMOVersion, v);
        EXPECT_EQ(w.menu.FMOInput1.Caption, std::string("FMO ") + v + " (Gamess) Control Panel");
    }
}

TEST_F(FmoCommands, OpeningFillsThePanelAndLocksTheMenuItem) {
    w.settings.NumNodes = 4;
    w.settings.NumCPU = 16;
    w.settings.MemPerNode = 2000;
    w.menu.FMOInput1.Enabled = true;
    FmoPanel* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p, windows.Form156.get());
    EXPECT_EQ(p->Controls.Text("Edit2"), "5awl.pdb");
    EXPECT_EQ(p->Controls.Text("Edit6"), "4");
    // The CPU count is shown as it is set: 16 with 4 nodes stays 16, neither divided nor
    // multiplied by the nodes.
    EXPECT_EQ(p->Controls.Text("Edit7"), "16");
    EXPECT_EQ(p->Controls.Text("Edit1"), "2000");
    EXPECT_EQ(p->Controls.Text("RadioGroup3"), "GAMESS Standard Optimizer");
    EXPECT_TRUE(panelOpen);
    EXPECT_FALSE(w.menu.FMOInput1.Enabled);
    EXPECT_EQ(picks.Form156, p);
    EXPECT_TRUE(Messages().empty());
    // The item comes back with a load; a second click keeps the one panel.
    w.menu.FMOInput1.Enabled = true;
    // The same pointer shows that the second click made no new panel, yet it locks the menu item
    // again.
    EXPECT_EQ(Open(), p);
    EXPECT_FALSE(w.menu.FMOInput1.Enabled);
}

TEST_F(FmoCommands, MoreThanFiveHundredAtomsStartWithTheSimpleHessianUpdate) {
    // The two sides of the limit: 500 atoms still select item 2, 501 select item 1.
    for (int atoms : {500, 501}) {
        Carbons(atoms);
        // Without dropping the first panel, the second click would return it, with the choice made
        // for 500 atoms.
        windows.Form156.reset();
        FmoPanel* p = Open();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Controls.ItemIndex("RadioGroup3"), atoms > 500 ? 1 : 2) << atoms;
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(FmoCommands, ADummyAtomOfATerRecordRefusesTheOpening) {
    // The message counts atoms from one, so the first "Du", at index 6, is atom #7. The second
    // one, atom 12, adds no message of its own.
    Atoms({"N", "C", "C", "O", "C", "C", "Du", "N", "C", "C", "O", "Du"});
    w.menu.FMOInput1.Enabled = true;
    EXPECT_EQ(Open(), nullptr);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0],
              "Atom #7 exists as dummy atom.\r\n\r\nDummy atom should be deleted before any calculation.\r\nBut it "
              "cannot be deleted as usual atoms.\r\n\r\nTo delete it, save as (HETATM/CONECT) format PDB "
              "file\r\nand reload the file.\r\n\r\nOr use FMO menu > PDB Utilities > Delete TER Record...");
    EXPECT_FALSE(windows.Form156);
    EXPECT_FALSE(panelOpen);
    // A refusal must leave the item usable, or the user could not try again after deleting the
    // dummy atom.
    EXPECT_TRUE(w.menu.FMOInput1.Enabled);
}

TEST_F(FmoCommands, WithoutAMoleculeNothingHappens) {
    Atoms({});
    w.menu.FMOInput1.Enabled = true;
    EXPECT_EQ(Open(), nullptr);
    // Unlike the dummy atom, an empty molecule is passed over without a message.
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(w.menu.FMOInput1.Enabled);
}

TEST_F(FmoCommands, TheEarliestVersionOpensItsOwnPanel) {
    w.settings.FMOVersion = "4.1";
    const FmoPanel* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Version.Generation, FmoGeneration::Fmo41);
    EXPECT_EQ(p->Caption, "FMO 4.1 (Gamess)  Control Panel");
    EXPECT_FALSE(w.log.Contains("control panel is not available"));
}

TEST_F(FmoCommands, ClosingSavesThePlaceAndClearsTheFragmentation) {
    FmoPanel* p = Open();
    ASSERT_NE(p, nullptr);
    p->Top = 200;
    p->Left = 33;
    // The five marks go with atoms 1 to 5 of the two fragments below. Closing blanks the entries
    // but keeps the lists at length five.
    w.mol.FP_Mark = {"A", "B", "", "", ""};
    w.mol.IFP_Mark = {"C", "", "", "", "C"};
    w.session.NumFrag = 2;
    w.mol.FMO_Frag = {{1, 2}, {3, 4, 5}};
    fmo.FMO_FragName = {"F1", "F2"};
    w.session.RainbowFragment = true;
    fmo.FMOInputMade = true;
    picks.FPPickEnabled = true;
    w.menu.FindNeighboringFragments1.Enabled = true;
    int neighbourCloses = 0;
    p->env.CloseNeighboringFragments = [&] { ++neighbourCloses; };
    p->Controls.UserClick("Button2");
    EXPECT_TRUE(p->Closed);
    EXPECT_EQ(neighbourCloses, 1);
    // The fallback 0 differs from the expected number here and in the reads below, so a key that
    // was not written fails the test.
    EXPECT_EQ(winPos->ReadInteger("Form156", "F156_T", 0), 200);
    EXPECT_EQ(winPos->ReadInteger("Form156", "F156_L", 0), 33);
    EXPECT_EQ(winPos->ReadInteger("Form156", "F156_W1", 0), 415);
    EXPECT_EQ(winPos->ReadInteger("Form156", "F156_W2", 0), 1256);
    EXPECT_EQ(winPos->ReadInteger("Form156", "F156_H", 0), 706);
    EXPECT_EQ(w.mol.FP_Mark, std::vector<std::string>(5, ""));
    EXPECT_EQ(w.mol.IFP_Mark, std::vector<std::string>(5, ""));
    EXPECT_EQ(w.session.NumFrag, 0);
    EXPECT_TRUE(w.mol.FMO_Frag.empty());
    // The fragment names survive the close, although the fragment count and the atom lists are
    // cleared.
    EXPECT_EQ(fmo.FMO_FragName.size(), 2u);
    EXPECT_FALSE(panelOpen);
    EXPECT_TRUE(pickAtoms);
    EXPECT_FALSE(picks.FPPickEnabled);
    EXPECT_FALSE(fmo.FMOInputMade);
    EXPECT_FALSE(w.session.RainbowFragment);
    EXPECT_TRUE(w.menu.FMOInput1.Enabled);
    EXPECT_FALSE(w.menu.FindNeighboringFragments1.Enabled);
    // The pick state holds a plain pointer to the panel; left in place, later picks would still
    // reach the closed panel.
    EXPECT_EQ(picks.Form156, nullptr);
    EXPECT_EQ(paints, 1);
    // A second close does nothing more.
    FormClose(*p);
    EXPECT_EQ(paints, 1);
}

TEST_F(FmoCommands, AFailedWriteOfThePlaceEndsTheWritesButNotTheClose) {
    // "WinPos.ini" cannot be written when its place is a folder.
    const std::string folder = std::filesystem::current_path().string() + "/Blocked.ini";
    // A folder left by an earlier run does no harm: create_directory then returns false without an
    // error.
    std::filesystem::create_directory(folder);
    winPos = std::make_unique<TIniFile>(folder);
    FmoPanel* p = Open();
    ASSERT_NE(p, nullptr);
    w.session.NumFrag = 1;
    w.mol.FMO_Frag = {{1}};
    FormClose(*p);
    EXPECT_TRUE(p->Closed);
    // Clearing the fragments and unlocking the menu item must not depend on the position having
    // been saved.
    EXPECT_EQ(w.session.NumFrag, 0);
    EXPECT_TRUE(w.menu.FMOInput1.Enabled);
}

TEST_F(FmoCommands, TheNeighbouringFragmentCommandNeedsAFragment) {
    EXPECT_FALSE(CheckNeighboringFragments(Frag(), w.prompts));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "No FMO fragment");
    w.session.NumFrag = 3;
    EXPECT_TRUE(CheckNeighboringFragments(Frag(), w.prompts));
    // The count is still one, so the accepted call added no message.
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(FmoCommands, PicksFillTheBoxesAndTheDefinitionGoesToTheEngine) {
    // Records the two box texts as they stand when the command arrives, which shows that the
    // engine reads the pair from the panel and not from arguments. Other commands are ignored.
    struct Recorder : FragmentationEngine {
        std::vector<std::string> pairs;
        void Run(FmoPanel& p, FragmentationCommand c) override {
            if (c == FragmentationCommand::ManualDefineFP) pairs.push_back(p.BdaText() + "-" + p.BaaText());
        }
    } engine;
    ModelContext ctx = w.Context();
    FmoPanelEnv env = Env();
    env.picks = &picks;
    env.engine = &engine;
    FmoPanel* p = FMOInput1Click(ctx, windows, std::move(env));
    ASSERT_NE(p, nullptr);
    FmoPickPanel* receiver = picks.Form156;
    ASSERT_EQ(receiver, p);
    // The texts are set through the pick interface and read from the panel's own controls, which
    // ties the two views of one object together.
    receiver->SetBdaText("2");
    receiver->SetBaaText("3");
    EXPECT_EQ(p->Controls.Text("Edit3"), "2");
    EXPECT_EQ(receiver->BaaText(), "3");
    receiver->ManualDefineFP();
    EXPECT_EQ(engine.pairs, std::vector<std::string>{"2-3"});
    // A panel without an engine (an opened one always has one) defines nothing and says nothing.
    p->env.engine = nullptr;
    const size_t lines = w.log.Lines().size();
    receiver->ManualDefineFP();
    EXPECT_EQ(engine.pairs.size(), 1u);
    EXPECT_EQ(w.log.Lines().size(), lines);
}

}  // namespace
}  // namespace vexel::test
