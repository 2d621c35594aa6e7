/*
 * Runs the Molekel launch against a small shell script in place of the program, so that the
 * working folder, the command line and the written PDB file can be compared byte for byte. The
 * fixture puts the script in a folder of its own and points the settings at it; each test builds a
 * model, then either launches or inspects the PDB text alone. The launched script runs separately,
 * so Record waits for its output.
 */
#include "app/InvokeMolekel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/model/PdbRoadFixture.h"
#include "tests/model/StructureBuildFixture.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Molekel stand-in in a Molekel folder of the test's own: it records where it runs and its
// command line, then ends.
class MolekelLaunch : public test::InOwnFolder {
protected:
    void SetUp() override {
        InOwnFolder::SetUp();
        dir = test::TempDir() + "/molekel";
        std::filesystem::create_directories(dir);
        const std::string exe = dir + "/molekel";
        // The script writes to args.tmp and renames it when complete. Record waits for args.txt to
        // exist, so writing that name directly could let it read a half-written record.
        test::WriteTempFile(exe, "#!/bin/bash\n{ pwd; printf '%s\\n' \"$@\"; } > args.tmp && mv args.tmp args.txt\n");
        std::filesystem::permissions(exe, std::filesystem::perms::owner_all);
        w.settings.MolekelBase = dir;
        w.settings.MolekelExeName = "molekel";
    }
    // Molekel runs on its own: its record is awaited, with a generous bound.
    std::string Record() {
        // Up to 1000 waits of 10 ms, about 10 seconds. If the file never appears, ReadBytes
        // returns an empty string and the comparison fails instead of hanging.
        const std::string path = dir + "/args.txt";
        for (int i = 0; i < 1000 && !std::filesystem::exists(path); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return ReadBytes(path);
    }
    test::ModelWorld w;
    std::string dir;
};

TEST_F(MolekelLaunch, WritesVexelPdbAndStartsMolekelOnItInItsFolder) {
    test::Build(w, {test::Short(1, "O", 0, 0, 0.119), test::Short(2, "H", 0, 0.763, -0.477),
                    test::Short(3, "H", 0, -0.763, -0.477), test::Conect({1, 2, 3}), test::Conect({2, 1}),
                    test::Conect({3, 1})});
    ModelContext ctx = w.Context();
    InvokeMolekel(ctx);
    EXPECT_EQ(Record(), std::filesystem::canonical(dir).string() + "\n-pdb\nVexel.pdb\n");
    EXPECT_EQ(ReadBytes(dir + "/Vexel.pdb"),
              "HETATM    1  O                   0.000   0.000   0.119\n"
              "HETATM    2  H                   0.000   0.763  -0.477\n"
              "HETATM    3  H                   0.000  -0.763  -0.477\n"
              "CONECT    1    2    3\nCONECT    2    1\nCONECT    3    1\nEND\n");
    // A successful launch raises no prompt or message.
    EXPECT_TRUE(w.prompts.History().empty());
}

TEST_F(MolekelLaunch, OneAtomGivesNoConectLinesAndDummyAtomsAreKept) {
    test::Build(w, {test::Short(1, "Na", 1, 2, 3)});
    ModelContext ctx = w.Context();
    EXPECT_EQ(MolekelPdbText(ctx).Lines(),
              (std::vector<std::string>{"HETATM    1 Na                   1.000   2.000   3.000", "END"}));
    test::Build(w, {test::Atom(1, " N  ", "ALA", 'A', 1, 1, 2, 3), test::Ter(2, "ALA", 'A', 1)});
    ModelContext withTer = w.Context();
    const std::vector<std::string> lines = MolekelPdbText(withTer).Lines();
    ASSERT_GE(lines.size(), 3u);
    // The TER record holds a place in the atom numbering, so it is written as atom 2, a Du at the
    // origin, and not skipped.
    EXPECT_EQ(lines[1], "HETATM    2 Du                   0.000   0.000   0.000");
    EXPECT_EQ(lines.back(), "END");
}

TEST_F(MolekelLaunch, ProgramThatCannotStartIsReported) {
    test::Build(w, {test::Short(1, "Na", 1, 2, 3)});
    w.settings.MolekelExeName = "absent";
    ModelContext ctx = w.Context();
    InvokeMolekel(ctx);
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    // The first 33 characters are the fixed part of the message; what follows is left open.
    EXPECT_EQ(w.prompts.Messages()[0].substr(0, 33), "### Molekel could not be started ");
}

}  // namespace
}  // namespace vexel
