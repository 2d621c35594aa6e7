// The atoms of an optimisation step of an FMO output: as many as the last block has, but never
// past the next step's heading, so that an output of many headings is read in one pass.
#include <array>

#include "platform/Format.h"
#include "platform/Paths.h"
#include "results/OptResultsFiles.h"
#include "tests/fmo/FmoReaderWorld.h"

namespace vexel::test {
namespace {

std::string Block(const std::string& title, const std::vector<std::array<double, 4>>& atoms) {
    std::string t = " Cartesian coordinates for " + title + "\n";
    for (const auto& a : atoms) t += Format("%-6s%4.1f%19.12f%19.12f%19.12f", " ", a[0], a[1], a[2], a[3]) + "\n";
    return t + "\n";
}

class FmoStepAtoms : public FmoReaderWorld {
protected:
    void ReadText(const std::string& text) {
        const std::string out = WriteTempFile("run.out", text);
        WriteTempFile("run.inp", "");
        Read(out);
    }
    static int AtomLines(const std::string& file) {
        TStringList lines;
        lines.LoadFromFile(OptResultsDir() + file);
        int n = 0;
        for (const std::string& l : lines) n += l.compare(0, 6, "HETATM") == 0;
        return n;
    }
};

TEST_F(FmoStepAtoms, AStepEndsBeforeTheNextHeading) {
    // The first heading lost its block: its step holds no atom instead of the next heading and
    // the first atom of the next block.
    ReadText(FmoOutput(" Cartesian coordinates for step 1\n" +
                       Block("the CONVERGED geometry", {{6, 0, 0, 0}, {8, 1.2, 0, 0}})));
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_EQ(w.mol.AtomSymbol[1], "O");
    EXPECT_EQ(AtomLines("run_Opt_1.pdb"), 0);
    EXPECT_EQ(AtomLines("run_Opt_2.pdb"), 2);
}

TEST_F(FmoStepAtoms, StepsOfTheSameMoleculeKeepAllTheirAtoms) {
    ReadText(FmoOutput(Block("step 1", {{6, 0, 0, 0}, {8, 1.3, 0, 0}}) + " NSERCH=  1\n" +
                       Block("the CONVERGED geometry", {{6, 0, 0, 0}, {8, 1.2, 0, 0}})));
    EXPECT_EQ(AtomLines("run_Opt_1.pdb"), 2);
    EXPECT_EQ(AtomLines("run_Opt_2.pdb"), 2);
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
}

}  // namespace
}  // namespace vexel::test
