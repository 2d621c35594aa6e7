// The "Gaussian Input" window without widgets: its opening, the save dialog and the overwrite
// question, the stored synchronous-transit blocks, the multi-step text and the route presets,
// and the batch job script.
#include "jobs/GaussianInput.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "tests/jobs/GaussianWorld.h"
#include "tests/support/ControlCharacterNames.h"

namespace vexel::test {
namespace {

using Lines = std::vector<std::string>;

// The tests start from the seven-atom model of LoadSmallModel and one Open. A second Open destroys
// the first form, so references to it end there, while gauss, remote and w live on.
class GaussianInputTest : public GaussianWorld {};

TEST_F(GaussianInputTest, OpeningFillsTheSectionsAndLocksTheMenuItem) {
    LoadSmallModel();
    // Set before the opening, because the form takes its charge text from here when it is built.
    gauss.GaussCharge1 = "-13";
    GaussianInputForm& form = Open();
    const ControlModel& m = form.Controls;
    // The name is that of small.pdb without its extension; memory and processor count are the
    // settings made in SetUp.
    EXPECT_EQ(m["Memo1"].Items, (Lines{"%Chk=small", "%Mem=1GB", "%NProcShared=2"}));
    EXPECT_EQ(m["Memo2"].Items, Lines{w.settings.CustomRoute1});
    // The title keeps the last 40 characters of the path. The expression needs a path of at least
    // that length, as size() - 40 is unsigned.
    EXPECT_EQ(m["Memo3"].Items, Lines{"*** " + w.mol.CurrentFileName.substr(w.mol.CurrentFileName.size() - 40) + " ***"});
    EXPECT_EQ(m.Text("ComboBox1"), "-13");
    // No list item matches "-13": the text is shown as it stands and no item is selected.
    EXPECT_EQ(m.ItemIndex("ComboBox1"), -1);
    EXPECT_TRUE(m.Enabled("Button3"));  // the Linux mode runs here
    EXPECT_FALSE(m.Enabled("Button5"));
    EXPECT_FALSE(m.Enabled("Button4"));
    EXPECT_FALSE(form.Form125.Enabled("Button2"));
    EXPECT_TRUE(gauss.GaussianInputOpen);
    // The menu item stays locked as long as the window is open; Button2 unlocks it below.
    EXPECT_FALSE(w.menu.Gaussian1.Enabled);
    form.Controls.UserSetText("ComboBox2", "3");
    // A change by the user reaches the shared state at once, without a save.
    EXPECT_EQ(gauss.GaussMult1, "3");
    // Text waiting for the next write does not outlive the window: closing it empties the list.
    gauss.AdditionalKeywords = TStringList{"--Link1--"};
    form.Controls.UserClick("Button2");
    EXPECT_TRUE(w.menu.Gaussian1.Enabled);
    EXPECT_FALSE(gauss.GaussianInputOpen);
    EXPECT_TRUE(gauss.AdditionalKeywords.Empty());
}

TEST_F(GaussianInputTest, SaveDialogTypeOverwriteAndLineEnds) {
    LoadSmallModel();
    GaussianInputForm& form = Open();
    // Cancel: nothing written, ExecuteOK false.
    w.prompts.AnswerSave("");
    EXPECT_FALSE(form.SaveAsGJF());
    EXPECT_FALSE(form.ExecuteOK);
    // The flag is set although the dialog was cancelled.
    EXPECT_TRUE(w.session.DialogDirChanged);
    const FileDialogOptions& asked = w.prompts.History().back().Options;
    EXPECT_EQ(asked.Title, "Save As Gaussian job file (*.com)");
    EXPECT_EQ(asked.DefaultExt, "com");
    EXPECT_EQ(asked.FileName, "small");
    // A write of the Linux form, LF; the multi-step text goes once.
    gauss.AdditionalKeywords = TStringList{"", "--Link1--", "# HF Geom=Check"};
    const Lines first = Save("a.com");
    // The last four lines are the three waiting ones and the empty line that ends the file.
    EXPECT_EQ(Lines(first.end() - 4, first.end()), (Lines{"", "--Link1--", "# HF Geom=Check", ""}));
    EXPECT_TRUE(gauss.AdditionalKeywords.Empty());
    EXPECT_EQ(gauss.GaussianJobFileName, TempDir() + "/a.com");
    // The output name is the job name with its extension replaced by ".out".
    EXPECT_EQ(gauss.GaussianOutFileName, TempDir() + "/a.out");
    EXPECT_EQ(w.settings.CurrDirGaussian, TempDir());
    EXPECT_EQ(ReadFileBytes(TempDir() + "/a.com").find('\r'), std::string::npos);
    // "No" to the overwrite question writes nothing and keeps the names of the earlier write.
    w.prompts.AnswerSave(TempDir() + "/b.com");
    // b.com is new, so no question comes. It becomes the current job name, which the refused write
    // to a.com must leave alone.
    EXPECT_TRUE(form.SaveAsGJF());
    w.prompts.AnswerSave(TempDir() + "/a.com");
    // a.com exists from the first save, so the question follows the dialog and needs an answer of
    // its own.
    w.prompts.AnswerNo();
    EXPECT_FALSE(form.SaveAsGJF());
    // ExecuteOK tells that the dialog was confirmed, not that a file was written: here it is true
    // while SaveAsGJF returns false.
    EXPECT_TRUE(form.ExecuteOK);
    EXPECT_EQ(gauss.GaussianJobFileName, TempDir() + "/b.com");
    EXPECT_EQ(w.prompts.History().back().Text, "a.com already exists. Overwrite?");
    // Without the Linux mode: the ".gjf" type, CR LF.
    w.settings.Linux = false;
    w.prompts.AnswerSave(TempDir() + "/c.gjf");
    EXPECT_TRUE(form.SaveAsGJF());
    // c.gjf is new, so no question follows and the last prompt in the history is still the save
    // dialog.
    EXPECT_EQ(w.prompts.History().back().Options.DefaultExt, "gjf");
    EXPECT_NE(ReadFileBytes(TempDir() + "/c.gjf").find("\r\n"), std::string::npos);
}

TEST_F(GaussianInputTest, StoredBlocksMakeTheSynchronousTransitJob) {
    LoadSmallModel();
    GaussianInputForm& form = Open();
    form.Controls.SetItems("Memo3", {"reactant title"});
    form.Controls.UserClick("Button20");
    EXPECT_EQ(form.Controls.Text("Label28"), "OK");
    // The product block takes its title from this name at the moment of the click, not from the
    // title section, which still holds "reactant title".
    w.mol.CaptionFileName = "product.pdb";
    form.Controls.UserClick("Button21");
    ASSERT_EQ(gauss.ReactantGeometry.Count(), 11);  // title, "", charge, 7 atoms, ""
    // Index 3 is the first atom: 0 is the title, 1 the empty line, 2 the charge line. The atoms
    // fill 3 to 9.
    EXPECT_EQ(gauss.ReactantGeometry[3], "  C1           0.000000       0.000000       0.000000");
    EXPECT_EQ(gauss.ProductGeometry[0], "*** product.pdb ***");
    // Preset 10 is the QST2 route.
    RoutePresetsForm& presets = form.Button24Click();
    // The index counts from zero, so 9 selects preset 10. With no multi-step editor open, it
    // replaces the route section.
    presets.Controls.SetItemIndex("RadioGroup1", 9);
    EXPECT_EQ(form.Controls["Memo2"].Items, Lines{"# RHF/6-31G(d) Opt=(QST2, CalcFC) Pop=Reg"});
    const Lines written = Save("qst2.com");
    EXPECT_TRUE(w.prompts.Messages().empty());
    // Six lines precede the blocks, 0 to 5. The reactant's eleven lines are 6 to 16 and the
    // product's 17 to 27, with nothing between them.
    EXPECT_EQ(Lines(written.begin() + 6, written.begin() + 17), gauss.ReactantGeometry.Lines());
    EXPECT_EQ(Lines(written.begin() + 17, written.begin() + 28), gauss.ProductGeometry.Lines());
    // Reset All: the file is still written, with the warning.
    form.Controls.UserClick("Button23");
    EXPECT_EQ(form.Controls.Text("Label29"), "-----");
    const Lines warned = Save("qst2b.com");
    // One message, and Save has checked that SaveAsGJF still returned true: empty blocks warn but
    // do not stop the write.
    EXPECT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_EQ(warned.size(), 6u);  // header, three Link 0 lines, route, empty line
}

// The model's file name goes into the Link 0 line, the title and the title of a stored block: a
// control character in it becomes a blank there, so the job file is the one the name with
// blanks gives (a line break would start a line of its own: "x<LF>touch y.pdb").
TEST_F(GaussianInputTest, ControlCharactersOfTheFileNameBecomeBlanksInTheJobFile) {
    LoadSmallModel();
    // Gives the bytes of two job files for one model name, so that two names can be compared as a
    // whole.
    const auto jobFiles = [&](const std::string& name) {
        // Both names are set because the window's title comes from CurrentFileName and the title
        // of a stored block from CaptionFileName.
        w.mol.CurrentFileName = w.mol.CaptionFileName = TempDir() + "/" + name;
        GaussianInputForm& form = Open();
        // The stored blocks live in gauss and outlast the form, so those of the previous name are
        // cleared before new ones are stored.
        form.Controls.UserClick("Button23");
        form.Controls.UserClick("Button20");
        form.Controls.UserClick("Button21");
        std::string bytes;
        // The first route writes the title section, the QST2 route the two stored blocks; together
        // they cover the places where the name appears.
        for (const char* route : {"#T RHF/6-31G(d) Opt Test", "# RHF/6-31G(d) Opt=(QST2, CalcFC)"}) {
            // Without the removal the second save would raise the overwrite question, for which no
            // answer is scripted.
            std::filesystem::remove(TempDir() + "/job.com");
            Route({route});
            Save();
            bytes += ReadFileBytes(TempDir() + "/job.com");
        }
        form.FormClose();
        return bytes;
    };
    for (const ControlCharacterName& c : ControlCharacterNames()) {
        SCOPED_TRACE(testing::PrintToString(c.name));
        const std::string blanked = jobFiles(c.blanked);
        // The reference is checked on its own first. Otherwise two files that both lacked the name
        // would compare as equal.
        EXPECT_NE(blanked.find("%Chk=" + ChangeFileExt(c.blanked, "") + "\n"), std::string::npos);
        EXPECT_NE(blanked.find(c.blanked + " ***\n\n0    1\n"), std::string::npos);
        EXPECT_EQ(jobFiles(c.name), blanked);
    }
    // Both blocks were filled before the QST2 saves, so the warning about missing ones must not
    // appear.
    EXPECT_TRUE(w.prompts.Messages().empty());
}

TEST_F(GaussianInputTest, BatchJobScriptIsWrittenOnlyWhenLoaded) {
    LoadSmallModel();
    GaussianInputForm& none = Open();
    EXPECT_EQ(none.Controls.Text("Label10"), "----------");
    EXPECT_FALSE(none.SaveAsJCF());
    // With no script loaded the label shows dashes; they must not be taken for a file name.
    EXPECT_FALSE(FileExists("----------"));
    const std::string home = TempDir() + "/home/";
    ForceDirectories(home);
    WriteTempFile(home + "job.sh", "#!/bin/sh\nqsub g16\n");
    // The script has to lie in the home folder and be named here before the second Open, which
    // loads it.
    remote.BatchJobScript = "job.sh";
    GaussianInputForm& form = Open();
    EXPECT_EQ(form.Controls.Text("Label10"), "job.sh");
    form.Form125.SetItems("Memo1", {"#!/bin/sh", "qsub -q big g16"});
    EXPECT_TRUE(form.SaveAsJCF());
    // The lines of the editor replace the whole script, with LF and a line end after the last one.
    EXPECT_EQ(ReadFileBytes(home + "job.sh"), "#!/bin/sh\nqsub -q big g16\n");
    EXPECT_EQ(form.Controls["Memo4"].Items, Lines{"--- SSH Terminal ---"});
}

// ---- Route presets and the multi-step editor ----

TEST_F(GaussianInputTest, PresetsGoIntoTheEditorWhileItIsOpen) {
    LoadSmallModel();
    GaussianInputForm& form = Open();
    Route({"# HF/3-21G Opt", "SCF=Tight"});
    RoutePresetsForm& presets = form.Button24Click();
    // Locked while the presets window is open; its FormClose unlocks it at the end of the test.
    EXPECT_FALSE(form.Controls.Enabled("Button24"));
    EXPECT_FALSE(presets.Controls.Enabled("Button1"));
    // Closed editor: Geom=Check joins the first route line, the others go.
    presets.Controls.UserClick("Button1");
    EXPECT_EQ(form.Controls["Memo2"].Items, Lines{"# HF/3-21G Opt Geom=Check Guess=Read"});
    EXPECT_FALSE(presets.Controls.Enabled("Button1"));

    // From here on the presets window writes into the editor and leaves the route section alone.
    MultiStepEditorForm& editor = form.Button25Click();
    EXPECT_TRUE(form.MultiStepEditorOpen());
    // In the editor each preset is added at the end, where the closed editor's case replaces the
    // route.
    for (int preset : {0, 5, 20}) presets.Controls.SetItemIndex("RadioGroup1", preset);
    EXPECT_EQ(editor.Controls["Memo1"].Items,
              (Lines{"", "--Link1--", "# RHF/6-31G(d) Opt Pop=Reg", "# PM3 Opt", "# Opt ONIOM(HF:UFF)"}));
    EXPECT_EQ(form.Controls["Memo2"].Items, Lines{"# HF/3-21G Opt Geom=Check Guess=Read"});
    presets.Controls.UserClick("Button1");
    // In the editor the keywords join the last line, not the first one as in the route section.
    EXPECT_EQ(editor.Controls["Memo1"].Items.back(), "# Opt ONIOM(HF:UFF) Geom=Check Guess=Read");
    editor.Controls.UserClick("Button3");
    // Button3 takes off the last line, so the preset chosen before it is last again.
    EXPECT_EQ(editor.Controls["Memo1"].Items.back(), "# PM3 Opt");
    presets.FormClose();
    EXPECT_TRUE(form.Controls.Enabled("Button24"));
}

TEST_F(GaussianInputTest, EditorAppliesTheSecondJobOnceAndShowsItAgain) {
    LoadSmallModel();
    GaussianInputForm& form = Open();
    // Seven lines show that a long title is copied in full.
    form.Controls.SetItems("Memo3", {"t1", "t2", "t3", "t4", "t5", "t6", "t7"});
    MultiStepEditorForm& editor = form.Button25Click();
    EXPECT_FALSE(editor.Controls.Enabled("Button5"));
    editor.Controls.UserClick("Button2");  // the Link 0 lines
    editor.Controls.UserClick("Button4");  // title, charge line
    EXPECT_TRUE(editor.Controls.Enabled("Button5"));
    // Fifteen lines: two that start the step, three for Link 0, an empty one, seven of title, an
    // empty one and the charge line.
    const Lines expected = {"",   "--Link1--", "%Chk=small", "%Mem=1GB", "%NProcShared=2", "",   "t1", "t2",
                            "t3", "t4",        "t5",         "t6",       "t7",             "",   "0   1"};
    EXPECT_EQ(editor.Controls["Memo1"].Items, expected);
    editor.Controls.UserClick("Button5");
    // Nothing is left to apply, so the button is locked again and the text cannot be applied twice
    // in a row.
    EXPECT_FALSE(editor.Controls.Enabled("Button5"));
    EXPECT_EQ(gauss.AdditionalKeywords.Lines(), expected);
    editor.FormClose();
    EXPECT_TRUE(form.Controls.Enabled("Button25"));
    // Reopened before a write: the form lines, then the applied text.
    MultiStepEditorForm& again = form.Button25Click();
    Lines reopened = {"", "--Link1--"};
    // The applied text brings its own two starting lines, so they appear twice: 2 + 15 = 17 lines.
    reopened.insert(reopened.end(), expected.begin(), expected.end());
    EXPECT_EQ(again.Controls["Memo1"].Items, reopened);
    // Closing without applying leaves the waiting text at its fifteen lines, as the next write
    // shows.
    again.FormClose();
    // Written once, then gone.
    const Lines first = Save("m.com");
    // The write adds the fifteen lines and one empty line, hence 16 from the end. The second file,
    // without them, is shorter by just that number.
    EXPECT_EQ(Lines(first.end() - 16, first.end() - 1), expected);
    const Lines second = Save("m2.com");
    EXPECT_EQ(second.size(), first.size() - 16);
}

TEST_F(GaussianInputTest, TitleButtonTakesTheOniomLineOnlyWithLinkAtoms) {
    LoadSmallModel();
    GaussianInputForm& form = Open();
    Route({"# ONIOM(B3LYP/6-31G(d):UFF)"});
    gauss.GaussCharge1 = "1";
    MultiStepEditorForm& editor = form.Button25Click();
    editor.Controls.UserClick("Button4");
    // Without link data the button warns, but it still adds the plain line with one pair.
    EXPECT_EQ(w.prompts.Messages(), Lines{kOniomLinkWarning});
    EXPECT_EQ(editor.Controls["Memo1"].Items.back(), "0   1");
    // One entry for each of the seven atoms of the model; with it the ONIOM line can be made.
    w.mol.ONIOMLinkTo.assign(7, "");
    editor.Controls.UserClick("Button4");
    // Three pairs of charge and multiplicity: the first has the charge 1 set above, the other two
    // stay 0 and 1.
    EXPECT_EQ(editor.Controls["Memo1"].Items.back(), "1  1   0  1   0  1");
}

}  // namespace
}  // namespace vexel::test
