#include "platform/ui/QtPrompts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

TEST(QtNameFilter, WritesQtsFilterForm) {
    struct Case {
        FileFilter filter;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{"PDB (*.pdb;*.ent)", {"*.pdb", "*.ent"}}, "PDB (*.pdb *.ent)"},
        {{"PDB", {"*.pdb", "*.ent"}}, "PDB (*.pdb *.ent)"},
        {{"All (*.*)", {"*.*"}}, "All (*)"},
        {{"MOPAC output (*.out) ", {"*.out"}}, "MOPAC output (*.out)"},
        {{"Cube files (Gaussian) (*.cub)", {"*.cub"}}, "Cube files (Gaussian) (*.cub)"},
        {{"", {"*.log"}}, "*.log"},
        {{"(*.log)", {"*.log"}}, "*.log"},
        {{"Anything", {}}, "Anything (*)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.Description);
        EXPECT_EQ(QtNameFilter(c.filter), c.expected);
    }
}

TEST(QtNameFilter, ConvertsEveryEntryOfTheOriginalsForm) {
    std::vector<std::string> converted;
    for (const FileFilter& f : ParseFileFilter("PDB (*.pdb;*.ent)|*.pdb;*.ent|All (*.*)|*.*"))
        converted.push_back(QtNameFilter(f));
    EXPECT_EQ(converted, (std::vector<std::string>{"PDB (*.pdb *.ent)", "All (*)"}));
}

// The folder a save dialog shows when it opens; the dialog is cancelled at once.
std::string SaveDialogOpensIn(const std::string& initialDir) {
    test::EnsureApp();
    QtPrompts prompts(nullptr);
    std::string shown = "(no dialog)";
    QTimer::singleShot(0, [&shown] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            shown = QFile::encodeName(dialog->directory().absolutePath()).toStdString();
            dialog->reject();
        }
    });
    FileDialogOptions o;
    o.Title = "Save As PDB";
    o.InitialDir = initialDir;
    o.FileName = "model";
    prompts.SaveFile(o);
    return shown;
}

TEST(QtPromptsDialogs, ASaveDialogOpensInItsFolderElseInTheWorkingFolder) {
    const std::string here = GetCurrentDir();
    std::filesystem::create_directories(here + "/CC");
    struct Case {
        std::string InitialDir;
        std::string Shown;
    };
    const std::vector<Case> cases = {
        {here + "/CC", here + "/CC"},
        {here + "/CC/", here + "/CC"},
        {"", here},
        {"C:\\ff71g", here},
        {here + "/no/such/folder", here},
        {".\\CC", here + "/CC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.InitialDir);
        EXPECT_EQ(SaveDialogOpensIn(c.InitialDir), c.Shown);
    }
}

// The name the real save dialog hands back for a name typed into it: the dialog's default
// extension is added unless the name ends in an extension of its filters; a dot inside the name
// ("..._2.5-4.0A") is none.
TEST(QtPromptsDialogs, ASavedNameTakesTheDefaultExtensionUnlessItEndsInOne) {
    test::EnsureApp();
    const std::string here = GetCurrentDir();
    struct Case {
        std::string typed, expected;
    };
    const std::vector<Case> cases = {
        {"1crn_NF(ref_10)_2.5-4.0A", "1crn_NF(ref_10)_2.5-4.0A.pdb"},
        {"model", "model.pdb"},
        {"model.pdb", "model.pdb"},
        {"model.PDB", "model.PDB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QtPrompts prompts(nullptr);
        QTimer::singleShot(0, [&c] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                if (!dialog || !dialog->isVisible()) continue;
                dialog->selectFile(QString::fromStdString(c.typed));
                static_cast<QDialog*>(dialog)->accept();
            }
        });
        FileDialogOptions o;
        o.Title = "Save Neighboring Fragments As PDB";
        o.InitialDir = here;
        o.Filter = "PDB file ( *.pdb )|*.pdb";
        o.DefaultExt = "pdb";
        const FileDialogResult r = prompts.SaveFile(o);
        ASSERT_TRUE(r.Accepted);
        EXPECT_EQ(r.FileName, here + "/" + c.expected);
    }
}

}  // namespace
}  // namespace vexel
