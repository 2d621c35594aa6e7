#include "platform/ui/QtPrompts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
}  // namespace vexel
