// The panel's file buttons: the dialogs they open, the verbose lists of a definition load, the
// high-layer choices a second layer opens, and what a refused file leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fmo/FragmentFileCommands.h"
#include "fmo/FragmentationEngine.h"
#include "model/OpenDialogFilter.h"
#include "model/SaveDialogFilter.h"
#include "platform/FileIO.h"
#include "platform/Version.h"
#include "tests/fmo/FmoWorld.h"

namespace vexel::test {
namespace {

namespace fs = std::filesystem;

// Drives the panel's file buttons with scripted dialog answers and checks what each load or save
// leaves behind. A test opens a panel with EnginePanel, usually resets it with Button7, writes an
// input file, queues the answers and only then triggers the command, because the dialog takes its
// answer while the command runs. Results are read from the marks in w.mol, the lists in fmo, the
// controls, the log and the files on disk. The molecule and fmo belong to the fixture and outlive
// a replaced panel, so state can carry over between the cases of one test.
constexpr const char* kHighLayer[] = {"ComboBox13", "ComboBox14", "ComboBox16", "ComboBox23", "ComboBox24", "ComboBox33"};

class FragmentFileCommands : public FmoWorld {
protected:
    // Each panel made by EnginePanel gets the address of this one engine.
    FmoFragmentationEngine engine;

    // One molecule C1-C2-N3-C4(-O5)-H6: the reset finds one domain and asks nothing.
    void SetUp() override {
        FmoWorld::SetUp();
        Atoms({"C", "C", "N", "C", "O", "H"});
        // Bonded partners by 1-based atom number, each bond listed from both ends: atom 4 names 3,
        // 5 and 6, and each of those names 4.
        const std::vector<std::vector<int32_t>> partners = {{2}, {1, 3}, {2, 4}, {3, 5, 6}, {4}, {4}};
        // Nine rows with one column per atom: row 0 holds the atom's own number, rows 1 to 8 its
        // partners, padded with 0. The column of atom 4 reads 4, 3, 5, 6, 0, 0, 0, 0, 0.
        w.mol.ConRec.assign(9, {});
        for (size_t s = 0; s < partners.size(); ++s) {
            w.mol.ConRec[0].push_back(static_cast<int32_t>(s + 1));
            for (size_t row = 1; row <= 8; ++row)
                w.mol.ConRec[row].push_back(row <= partners[s].size() ? partners[s][row - 1] : 0);
        }
    }
    // Replaces the current panel, so a reference returned by an earlier call is dangling
    // afterwards.
    FmoPanel& EnginePanel() {
        FmoPanelEnv env = Env();
        env.engine = &engine;
        panel = std::make_unique<FmoPanel>(std::move(env));
        return *panel;
    }
    // A file of these lines with CR LF line ends; returns its full path.
    static std::string Write(const std::string& name, const std::vector<std::string>& lines) {
        // Binary mode keeps the CR LF ends exactly as written on every platform. An existing file
        // of that name is truncated, and an empty list gives a file of zero bytes.
        std::ofstream out(name, std::ios::binary);
        for (const std::string& l : lines) out << l << "\r\n";
        return (fs::current_path() / name).string();
    }
    // A definition of two fragments, one pair, with these layer and active-fragment rows.
    static std::vector<std::string> TwoFragments(const std::string& layers) {
        // The order of the lines matters to callers: index 6 is the charge row, which the
        // invalid-definition test overwrites. The layer row goes in unchanged, so the caller must
        // pad its fields to five characters.
        return {std::string("FMO fragment definition file for FMO 5.2 or later created by ") + ProgramVersion,
                "----+----+----+----+----+----+----+----+----+----+",
                "[Bond Fractioning Point] : format 2I10",
                "         1         2",
                "",
                "[Fragment Charge] : format 10I5",
                "    0    1",
                "",
                "[Fragment Subsystem] : format 10I5",
                "    1    1",
                "",
                "[Fragment Name] : format 5(2X, A8) : Up to 8 characters long name is allowed.",
                "      Ala1      Gly2",
                "",
                "[Fragment Layer] : format 10I5",
                layers,
                "",
                "[Active Fragment] : format 10I5",
                "    0    1",
                "",
                "[Active Atom] : format 10I5",
                "    4",
                "",
                "[End of Definition]"};
    }
    const ScriptedPrompts::Asked& LastDialog() const {
        // Searches from the newest entry back and passes over prompts of other kinds, so the
        // latest file dialog is found.
        for (auto i = w.prompts.History().rbegin(); i != w.prompts.History().rend(); ++i)
            if (i->Kind == "OpenFile" || i->Kind == "SaveFile") return *i;
        throw std::logic_error("no dialog was opened");
    }
    static std::string Entry(const FileDialogOptions& o) {
        const auto entries = ParseFileFilter(o.Filter);
        const auto i = static_cast<size_t>(o.FilterIndex - 1);
        // FilterIndex counts from 1, so index 20 reads entries[19]. For 0 the subtraction wraps to
        // a huge size_t, but the first test rejects it before the array is touched.
        return o.FilterIndex >= 1 && i < entries.size() ? entries[i].Description : "";
    }
};

TEST_F(FragmentFileCommands, DialogsSelectTheirEntriesOfTheSharedFilterLists) {
    EnginePanel();
    struct Case {
        const char* button;
        bool open;
        const char* title;
        int index;
        const char* entry;
        const char* cancelled;  // the message after Cancel, or none
    };
    const std::vector<Case> cases = {
        {"Button5", true, "Load FMO Fractioning Point Definition File", 20,
         "FMO Fragment / ELG Stacking Order Definition ( *.def )", "Warning: Specify Fragment Definition File."},
        {"Button6", false, "Save As FMO Fractioning Point Definition File", 14,
         "FMO Fragment / ELG Stacking Order Definition ( *.def )", nullptr},
        {"Button18", true, "Load FMO Non-Bonded Fractioning Point Definition File", 23,
         "FMO Non-Bonded Fractioning Point", "Warning: Specify Non-Bonded Fragment Definition File."},
        {"Button19", false, "Save As FMO Non-Bonded Fractioning Point Definition File", 17,
         "Non-Bonded Fractioning Point", nullptr},
    };
    for (const Case& c : cases) {
        // Messages pile up over the loop, so each case compares with the count before its own
        // click.
        const size_t shown = Messages().size();
        // An empty name plays the user's Cancel.
        if (c.open)
            w.prompts.AnswerOpen("");
        else
            w.prompts.AnswerSave("");
        Click(c.button);
        const auto& asked = LastDialog();
        EXPECT_EQ(asked.Kind, c.open ? "OpenFile" : "SaveFile") << c.button;
        EXPECT_EQ(asked.Text, c.title) << c.button;
        EXPECT_EQ(asked.Options.Filter, c.open ? kOpenDialog1Filter : kSaveDialog1Filter) << c.button;
        EXPECT_EQ(asked.Options.FilterIndex, c.index) << c.button;
        EXPECT_EQ(Entry(asked.Options), c.entry) << c.button;
        if (c.cancelled) {
            ASSERT_EQ(Messages().size(), shown + 1) << c.button;
            EXPECT_EQ(Messages().back(), c.cancelled);
        } else {
            EXPECT_EQ(Messages().size(), shown) << c.button;
        }
    }
    // The indexes above are positions in this shared list, so an entry inserted ahead of them
    // would shift what the buttons select. Entry 23, chosen by Button18, is element 22 here.
    EXPECT_EQ(ParseFileFilter(kOpenDialog1Filter).size(), 25u);
    EXPECT_EQ(ParseFileFilter(kOpenDialog1Filter)[22].Patterns, (std::vector<std::string>{"*.nbf", "*NBF"}));
}

TEST_F(FragmentFileCommands, VerboseLoadSavesWhatItReadAndASecondLayerOpensTheHighLayer) {
    EnginePanel();
    Click("Button7");
    // Checked beforehand so that the load can be seen to clear it.
    M().SetChecked("CheckBox2", true);
    // Without this precondition, finding the controls enabled after the load would prove nothing.
    for (const char* c : kHighLayer) ASSERT_FALSE(M().Enabled(c)) << c;
    w.menu.Verbose1.Checked = true;
    w.prompts.AnswerOpen(Write("two.def", TwoFragments("    1    2")));
    Click("Button5");
    EXPECT_TRUE(Messages().empty());
    // One value per line, with the bond pair split over two files: atom 1 goes to the A list and
    // atom 2 to the B list.
    const std::vector<std::pair<const char*, const char*>> lists = {
        {"FMOFPDEF_A.txt", "1\r\n"},           {"FMOFPDEF_B.txt", "2\r\n"},
        {"preFMO_Charge.txt", "0\r\n1\r\n"},   {"preFMO_FragName.txt", "Ala1\r\nGly2\r\n"},
        {"preFMO_FragLayer.txt", "1\r\n2\r\n"}, {"preFMO_ActiveFrag.txt", "0\r\n1\r\n"},
        {"preFMO_ActiveAtom.txt", "4\r\n"},
    };
    for (const auto& [name, text] : lists) EXPECT_EQ(ReadFileBytes(name), text) << name;
    EXPECT_TRUE(fmo.FMO_TwoLayer);
    EXPECT_FALSE(M().Checked("CheckBox2"));
    for (const char* c : kHighLayer) EXPECT_TRUE(M().Enabled(c)) << c;
    EXPECT_TRUE(M().Enabled("Button3"));
    // FP_Mark counts from 0, so these are atoms 1 and 2 of the pair row.
    EXPECT_EQ(w.mol.FP_Mark[0], "A");
    EXPECT_EQ(w.mol.FP_Mark[1], "B");

    // Without Verbose nothing is saved; a layer "02" reads as 2 but opens no second layer.
    for (const auto& [name, text] : lists) fs::remove(name);
    w.menu.Verbose1.Checked = false;
    // FMO_TwoLayer is still true from the first half, so the false expected below also shows that
    // it does not stick.
    EnginePanel();
    Click("Button7");
    M().SetChecked("CheckBox2", true);
    w.prompts.AnswerOpen(Write("zero.def", TwoFragments("    1   02")));
    Click("Button5");
    // These are the same numbers that two.def gives, yet the flag and the controls differ, so the
    // parsed values alone do not decide on the second layer.
    EXPECT_EQ(fmo.preFMO_FragLayer, (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(fmo.FMO_TwoLayer);
    EXPECT_TRUE(M().Checked("CheckBox2"));
    for (const char* c : kHighLayer) EXPECT_FALSE(M().Enabled(c)) << c;
    for (const auto& [name, text] : lists) EXPECT_FALSE(fs::exists(name)) << name;
}

// A field that is no integer: the lists read before it are saved, the message is shown and
// the panel is reset, so the pair marked by the file is gone again.
TEST_F(FragmentFileCommands, InvalidDefinitionResetsThePanel) {
    EnginePanel();
    Click("Button7");
    // With Verbose on, the saved lists show how far the reading got.
    w.menu.Verbose1.Checked = true;
    std::vector<std::string> lines = TwoFragments("    1    1");
    // The second five-character field of the charge row becomes "x"; the pair row before it stays
    // valid.
    lines[6] = "    0    x";
    w.prompts.AnswerOpen(Write("bad.def", lines));
    Click("Button5");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Warning : Invalid format was found. Please check the loaded file.");
    EXPECT_EQ(ReadFileBytes("FMOFPDEF_A.txt"), "1\r\n");
    EXPECT_FALSE(fs::exists("preFMO_Charge.txt"));
    EXPECT_TRUE(panel->Work.Paired1.Empty());
    EXPECT_EQ(std::count(w.mol.FP_Mark.begin(), w.mol.FP_Mark.end(), "A"), 0);
    // The valid 0 ahead of the "x" is not kept either.
    EXPECT_TRUE(fmo.preFMO_Charge.empty());
    EXPECT_FALSE(M().Enabled("Button3"));
}

// A read past the last line (the elongation tools' layout, whose missing sections are read
// from where its charges end; an empty file) ends the load in the error report: what came
// before stays (marks, pairs, the definition run, the charges), no count message is shown and
// the view is not redrawn.
TEST_F(FragmentFileCommands, ADefinitionReadPastItsLastLineEndsInTheErrorReport) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::string error;
        // Tells whether the load got as far as the pair row before it ran out of lines.
        bool marked;
    };
    // The number in the error is the first index past the end: the elongation layout has nine
    // lines, 0 to 8, so it fails at 9, and the empty file fails at 0.
    const Case cases[] = {
        {"elongation layout",
         {"ELG fragment definition file created by X", "----+----+----+----+----+----+----+----+----+----+",
          "[Bond Fractioning Point] : format 2I10", "         1         2", "", "[Fragment Charge] : format 10I5",
          "    0    1", "", "[End of Definition]"},
         "### List index out of bounds (9)", true},
        {"empty file", {}, "### List index out of bounds (0)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnginePanel();
        Click("Button7");
        // A marker value set after the reset: the empty file must leave the 7 alone, while the
        // elongation layout replaces it with its own charges 0 and 1.
        fmo.preFMO_Charge = {7};
        w.log.Clear();
        const size_t shown = Messages().size();
        // Baseline for the paint counter; an unchanged count means no redraw.
        const int painted = paints;
        w.prompts.AnswerOpen(Write("past.def", c.lines));
        Click("Button5");
        EXPECT_TRUE(w.log.Contains(c.error));
        for (size_t i = shown; i < Messages().size(); ++i)
            EXPECT_EQ(Messages()[i].find("descrepancy"), std::string::npos) << Messages()[i];
        EXPECT_EQ(paints, painted);
        // In the empty-file case the blank marks also show that the reset removed those left by
        // the case before.
        EXPECT_EQ(w.mol.FP_Mark[0], c.marked ? "A" : "");
        EXPECT_EQ(w.mol.FP_Mark[1], c.marked ? "B" : "");
        EXPECT_EQ(panel->Work.Paired1.Count(), c.marked ? 1 : 0);
        EXPECT_EQ(M().Enabled("Button3"), c.marked);
        const std::vector<int32_t> charges = c.marked ? std::vector<int32_t>{0, 1} : std::vector<int32_t>{7};
        EXPECT_EQ(fmo.preFMO_Charge, charges);
    }
}

// The overwrite question comes before the file is made: a bad line of the bond list is
// reported, and "FMOBND_List.txt" saved, only when the definition is really written.
TEST_F(FragmentFileCommands, SaveAsksBeforeItReportsBadBondLines) {
    struct Case {
        bool overwrite;
        bool written;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        EnginePanel();
        fmo.FMOBND_List.Clear();
        fmo.FMOBND_List.Add("         1         2");
        // The format 2I10 needs 20 characters, as the line above has; this one is a column short
        // and so counts as invalid.
        fmo.FMOBND_List.Add("        3         4");  // 19 characters
        fmo.FMO_Charge = {0, 1};
        fmo.FMO_FragName = {"Ala1", "Gly2"};
        // Removed in each round, so that finding it later can only be the work of this save.
        fs::remove("FMOBND_List.txt");
        // The file must already exist for the overwrite question to come up, and its text shows
        // whether a refusal left it untouched.
        const std::string def = Write("frag.def", {"keep"});
        w.log.Clear();
        w.prompts.AnswerSave(def);
        if (c.overwrite)
            w.prompts.AnswerYes();
        else
            w.prompts.AnswerNo();
        SaveDefinitionFile(*panel);
        EXPECT_EQ(w.log.Contains("### WARNING : Invalid Bond Fractioning Point Found."), c.written) << c.overwrite;
        EXPECT_EQ(w.log.Contains("### Check the FMOBND_List.txt"), c.written) << c.overwrite;
        EXPECT_EQ(fs::exists("FMOBND_List.txt"), c.written) << c.overwrite;
        const std::string saved = ReadFileBytes(def);
        // The blank line and the charge header follow straight after the valid pair, so the
        // 19-character line was left out of the definition.
        if (c.written)
            EXPECT_NE(saved.find("\r\n         1         2\r\n\r\n[Fragment Charge]"), std::string::npos);
        else
            EXPECT_EQ(saved, "keep\r\n");
    }
}

}  // namespace
}  // namespace vexel::test
