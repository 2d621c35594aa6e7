/*
 * Checks the dialog helpers: how a filter string is split, which extension a saved name gets,
 * where a file dialog starts, and how ScriptedPrompts stands in for a user. A scripted test first
 * queues answers, then asks its questions, and finally reads the recorded history. Answers are
 * taken in the order they were queued and must match the kind of question, otherwise a
 * std::logic_error names both. Most tests walk a table of cases, with SCOPED_TRACE naming the row
 * that failed.
 */
#include "platform/Prompts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Paths.h"

namespace vexel {
namespace {

// The pieces between the bars are read in pairs, a description and then its patterns, which are
// split at semicolons and trimmed of blanks. A last description without a partner gives no filter,
// so "MOPAC output|*.out|odd" yields one entry. "Empty|" does have a partner, an empty one, so
// that filter stays with no patterns.
TEST(ParseFileFilter, SplitsDescriptionsAndPatterns) {
    struct Case {
        std::string filter;
        std::vector<FileFilter> expected;
    };
    const std::vector<Case> cases = {
        {"PDB (*.pdb;*.ent)|*.pdb;*.ent|All (*.*)|*.*",
         {{"PDB (*.pdb;*.ent)", {"*.pdb", "*.ent"}}, {"All (*.*)", {"*.*"}}}},
        {"", {}},
        {"MOPAC output|*.out|odd", {{"MOPAC output", {"*.out"}}}},
        {"only a description", {}},
        {"Text|*.txt|", {{"Text", {"*.txt"}}}},
        {"Blanks| *.a ; *.b |Empty|", {{"Blanks", {"*.a", "*.b"}}, {"Empty", {}}}},
        {"|*.x", {{"", {"*.x"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        const std::vector<FileFilter> parsed = ParseFileFilter(c.filter);
        // Stops the test on a wrong count, because the loop below indexes both vectors by the same
        // i.
        ASSERT_EQ(parsed.size(), c.expected.size());
        for (size_t i = 0; i < parsed.size(); ++i) {
            EXPECT_EQ(parsed[i].Description, c.expected[i].Description);
            EXPECT_EQ(parsed[i].Patterns, c.expected[i].Patterns);
        }
    }
}

// Varies only the title, the proposed name and the filter index. The fixed extension and filter
// matter to the save tests, where they decide whether ".pdb" is appended.
FileDialogOptions Dialog(const std::string& title, const std::string& fileName, int filterIndex) {
    FileDialogOptions o;
    o.Title = title;
    o.InitialDir = "/data";
    o.FileName = fileName;
    o.Filter = "PDB|*.pdb";
    o.FilterIndex = filterIndex;
    o.DefaultExt = "pdb";
    return o;
}

TEST(ScriptedPrompts, AnswersInOrderAndRecordsEveryQuestion) {
    ScriptedPrompts prompts;
    // The queue mirrors the order of the questions below. Seven answers serve nine prompts, since
    // the two Message calls take none.
    prompts.AnswerYes();
    prompts.AnswerOpen("/data/in.pdb");
    prompts.AnswerNo();
    // An empty string scripts a cancelled dialog, for files and folders alike.
    prompts.AnswerSave("");
    prompts.AnswerFolder("/data/out");
    prompts.AnswerOpen("");
    prompts.AnswerFolder("");
    EXPECT_EQ(prompts.PendingAnswers(), 7u);

    prompts.Message("*** hello");
    EXPECT_TRUE(prompts.YesNo("Continue?"));
    const FileDialogResult opened = prompts.OpenFile(Dialog("Open PDB", "start.pdb", 2));
    EXPECT_TRUE(opened.Accepted);
    EXPECT_EQ(opened.FileName, "/data/in.pdb");
    // The scripted answer carries no filter index, so the result hands back the one the dialog was
    // opened with.
    EXPECT_EQ(opened.FilterIndex, 2);
    EXPECT_FALSE(prompts.YesNo("x.pdb already exists. Overwrite?"));
    const FileDialogResult saved = prompts.SaveFile(Dialog("Save PDB", "out.pdb", 1));
    EXPECT_FALSE(saved.Accepted);
    // After a cancel the result keeps the name proposed in the options, not the empty scripted
    // one. Callers must therefore look at Accepted, as a filled FileName does not mean the user
    // agreed.
    EXPECT_EQ(saved.FileName, "out.pdb");
    EXPECT_EQ(saved.FilterIndex, 1);
    EXPECT_EQ(prompts.SelectFolder("Choose a folder", "/data"), "/data/out");
    prompts.Message("bye");
    const FileDialogResult cancelled = prompts.OpenFile(Dialog("Open again", "", 3));
    EXPECT_FALSE(cancelled.Accepted);
    EXPECT_EQ(cancelled.FileName, "");
    EXPECT_EQ(cancelled.FilterIndex, 3);
    // SelectFolder returns a plain string, so an empty result is its only sign of a cancel.
    EXPECT_EQ(prompts.SelectFolder("Another", ""), "");
    EXPECT_EQ(prompts.PendingAnswers(), 0u);

    struct Expected {
        std::string kind;
        std::string text;
    };
    const std::vector<Expected> expected = {
        {"Message", "*** hello"},       {"YesNo", "Continue?"}, {"OpenFile", "Open PDB"},
        {"YesNo", "x.pdb already exists. Overwrite?"}, {"SaveFile", "Save PDB"},
        {"SelectFolder", "Choose a folder"}, {"Message", "bye"}, {"OpenFile", "Open again"},
        {"SelectFolder", "Another"},
    };
    const auto& history = prompts.History();
    ASSERT_EQ(history.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(history[i].Kind, expected[i].kind);
        EXPECT_EQ(history[i].Text, expected[i].text);
    }
    // The index counts messages too: 0 is the greeting, 1 the first yes/no question and 2 the
    // first open dialog. Entry 5 is the folder question, whose start folder is recorded in
    // Options.InitialDir although it was passed as a plain argument.
    EXPECT_EQ(history[2].Options.FileName, "start.pdb");
    EXPECT_EQ(history[2].Options.DefaultExt, "pdb");
    EXPECT_EQ(history[5].Options.InitialDir, "/data");
    EXPECT_EQ(prompts.Messages(), (std::vector<std::string>{"*** hello", "bye"}));
}

// A saved name ends in the default extension or in one its filters name; a dot inside the name is
// no extension.
TEST(WithDefaultExt, AddsTheDefaultExtensionUnlessTheNameEndsInAKnownOne) {
    // The known extensions come last and default to none, so rows that don't need them can leave
    // them out.
    struct Case {
        const char* name;
        const char* filter;
        int filterIndex;
        const char* defaultExt;
        const char* expected;
        std::vector<std::string> known = {};
    };
    const char* pdb = "PDB file ( *.pdb )|*.pdb";
    const char* com = "Gaussian job file ( *.com )|*.com";
    const char* pictures = "PNG|*.png|Bitmap|*.bmp|All files|*.*";
    // A name keeps its ending if any filter lists it, not just the chosen one: "pic.bmp" stays
    // under filter 1, PNG. What gets appended is the default extension and not the chosen
    // filter's, so "pic" under filter 2, Bitmap, becomes "pic.png". Under filter 3, "*.*", any
    // extension will do and "pic.4.0A" stays, but "pic" has none and still gets ".png". Dots in a
    // folder name or at the start of the file name do not begin an extension, and an empty name
    // stays empty.
    const std::vector<Case> cases = {
        {"/w/1crn_NF(ref_10)_2.5-4.0A", pdb, 1, "pdb", "/w/1crn_NF(ref_10)_2.5-4.0A.pdb"},
        {"/w/mol", pdb, 1, "pdb", "/w/mol.pdb"},
        {"/w/mol.pdb", pdb, 1, "pdb", "/w/mol.pdb"},
        {"/w/mol.PDB", pdb, 1, "pdb", "/w/mol.PDB"},
        {"/w/mol.ent", "PDB|*.pdb;*.ent", 1, "pdb", "/w/mol.ent"},
        {"/w/mol.xyz", pdb, 1, "pdb", "/w/mol.xyz.pdb"},
        {"/w/v1.2/mol", pdb, 1, "pdb", "/w/v1.2/mol.pdb"},
        {"/w/.pdb", pdb, 1, "pdb", "/w/.pdb.pdb"},
        {"/w/pic.bmp", pictures, 1, "png", "/w/pic.bmp"},
        {"/w/pic", pictures, 2, "png", "/w/pic.png"},
        {"/w/pic.4.0A", pictures, 2, "png", "/w/pic.4.0A.png"},
        {"/w/pic.4.0A", pictures, 3, "png", "/w/pic.4.0A"},
        {"/w/pic", pictures, 3, "png", "/w/pic.png"},
        {"/w/notes", "", 1, "txt", "/w/notes.txt"},
        {"/w/mol", pdb, 1, "", "/w/mol"},
        {"", pdb, 1, "pdb", ""},
        {"/w/plain.gjf", com, 1, "com", "/w/plain.gjf", {"gjf", "com"}},
        {"/w/plain.GJF", com, 1, "com", "/w/plain.GJF", {"gjf", "com"}},
        {"/w/plain", com, 1, "com", "/w/plain.com", {"gjf", "com"}},
        {"/w/plain.gjf.txt", com, 1, "com", "/w/plain.gjf.txt.com", {"gjf", "com"}},
        {"/w/.gjf", com, 1, "com", "/w/.gjf.com", {"gjf", "com"}},
        {"/w/plain.gjf", com, 1, "com", "/w/plain.gjf.com"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " under " + c.filter + " #" + std::to_string(c.filterIndex));
        FileDialogOptions o;
        o.Filter = c.filter;
        o.DefaultExt = c.defaultExt;
        // Extensions listed here are accepted in addition to those of the filter, in either case
        // and without a leading dot. The last row repeats "plain.gjf" without the list and gets
        // ".com" appended.
        o.KnownExts = c.known;
        // The filter index is passed on its own, counted from 1, because the user may have
        // switched filters after the options were filled in.
        EXPECT_EQ(WithDefaultExt(c.name, o, c.filterIndex), c.expected);
    }
}

// The scripted save applies the same extension rule as WithDefaultExt. The name's last dot is
// followed by "0A", which neither the filter nor the default names, so ".pdb" is added.
TEST(ScriptedPrompts, SavedNamesTakeTheDefaultExtensionAsTheDialogGivesThem) {
    ScriptedPrompts prompts;
    prompts.AnswerSave("/data/1crn_NF(ref_10)_2.5-4.0A");
    prompts.AnswerOpen("/data/in");
    EXPECT_EQ(prompts.SaveFile(Dialog("Save PDB", "", 1)).FileName, "/data/1crn_NF(ref_10)_2.5-4.0A.pdb");
    // An opened name is the file's own.
    EXPECT_EQ(prompts.OpenFile(Dialog("Open PDB", "", 1)).FileName, "/data/in");
}

TEST(ScriptedPrompts, QuestionWithOwnCaptionsAnswersFromTheScript) {
    ScriptedPrompts prompts;
    prompts.AnswerQuestion(true);
    prompts.AnswerQuestion(false);
    EXPECT_TRUE(prompts.Question("How?", "Use", "Discard"));
    EXPECT_FALSE(prompts.Question("Again?", "Yes", "No"));
    ASSERT_EQ(prompts.History().size(), 2u);
    EXPECT_EQ(prompts.History()[0].Kind, "Question");
    EXPECT_EQ(prompts.History()[0].Buttons, (std::vector<std::string>{"Use", "Discard"}));
    // A yes answer belongs to YesNo and does not satisfy Question, even though both return a bool.
    // Only AnswerQuestion does.
    prompts.AnswerYes();
    EXPECT_THROW(prompts.Question("Wrong kind?", "Use", "Discard"), std::logic_error);
}

TEST(ScriptedPrompts, ThrowsOnASurprise) {
    // Holds plain function pointers, which works because none of the lambdas captures anything.
    // The script step queues answers on a fresh ScriptedPrompts, and the ask step puts the one
    // question that must fail.
    struct Case {
        std::string name;
        void (*script)(ScriptedPrompts&);
        void (*ask)(ScriptedPrompts&);
        // The exception text must name the kind and wording of the question and, where an answer
        // was queued, the kind and value of that answer.
        std::vector<std::string> messageMentions;
    };
    const std::vector<Case> cases = {
        {"no answer left", [](ScriptedPrompts&) {}, [](ScriptedPrompts& p) { p.YesNo("Delete it?"); },
         {"YesNo", "Delete it?", "no answer"}},
        {"folder where yes/no was scripted", [](ScriptedPrompts& p) { p.AnswerYes(); },
         [](ScriptedPrompts& p) { p.SelectFolder("Pick", "/"); }, {"SelectFolder", "Pick", "YesNo", "yes"}},
        {"save where open was scripted", [](ScriptedPrompts& p) { p.AnswerOpen("a.pdb"); },
         [](ScriptedPrompts& p) { p.SaveFile(Dialog("Save as", "", 1)); }, {"SaveFile", "Save as", "OpenFile", "a.pdb"}},
        {"yes/no where a file was scripted", [](ScriptedPrompts& p) { p.AnswerSave("b.pdb"); },
         [](ScriptedPrompts& p) { p.YesNo("Overwrite?"); }, {"YesNo", "Overwrite?", "SaveFile", "b.pdb"}},
        {"open with an empty script", [](ScriptedPrompts&) {},
         [](ScriptedPrompts& p) { p.OpenFile(Dialog("Open", "", 1)); }, {"OpenFile", "Open"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        c.script(prompts);
        try {
            c.ask(prompts);
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& e) {
            const std::string message = e.what();
            for (const std::string& m : c.messageMentions) EXPECT_NE(message.find(m), std::string::npos) << message;
        }
        // The surprising question is still on record.
        ASSERT_EQ(prompts.History().size(), 1u);
    }
}

// A message neither takes nor checks the next answer, so the queued "no" is still there for the
// question that follows.
TEST(ScriptedPrompts, MessageNeedsNoAnswer) {
    ScriptedPrompts prompts;
    prompts.AnswerNo();
    prompts.Message("just so you know");
    EXPECT_EQ(prompts.PendingAnswers(), 1u);
    EXPECT_FALSE(prompts.YesNo("Sure?"));
}

TEST(DialogStartFolder, AnExistingFolderElseTheWorkingFolder) {
    const std::string here = GetCurrentDir();
    // Makes the one folder the table expects to find. The rows for "missing" and "Tripos_Mol2"
    // need those names to be absent from the working folder.
    std::filesystem::create_directories(here + "/PDB");
    struct Case {
        std::string InitialDir;
        std::string Start;
    };
    // The result is an absolute path without a trailing slash. Relative names are resolved against
    // the working folder and backslashes count as separators, so ".\PDB" finds the folder made
    // above. A drive path that does not exist here falls back to the working folder, as an empty
    // one does.
    const std::vector<Case> cases = {
        {here + "/PDB", here + "/PDB"},
        {here + "/PDB/", here + "/PDB"},
        {"PDB", here + "/PDB"},
        {".\\PDB", here + "/PDB"},
        {"", here},
        {"C:\\ff71g", here},
        {"C:\\", here},
        {here + "/missing", here},
        {".\\Tripos_Mol2", here},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.InitialDir);
        EXPECT_EQ(DialogStartFolder(c.InitialDir), c.Start);
    }
}

}  // namespace
}  // namespace vexel
