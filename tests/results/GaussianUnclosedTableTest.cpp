// A geometry table of a Gaussian output without its closing line: it ends before the next
// geometry table, so that an output of many such tables is read once, not once per step (a
// single unclosed table still runs to the end of the output: GaussianOutputReaderTest).
#include <gtest/gtest.h>

#include "platform/Format.h"
#include "results/GaussianOutputReader.h"
#include "tests/results/ResultsWorld.h"
#include "tests/results/GaussianTables.h"

namespace vexel {
namespace {

using test::ResultsWorld;

const char* const kHead = " Entering Link 1 = /g/l1.exe PID=      7719.\n Gaussian 09:  AM64L-G09RevD.01 24-Apr-2013\n";

std::string Table(double stretch, bool closed) {
    const double s = 1 + stretch;
    return test::GaussianGeometryTable("Input orientation:", {{8, 0, 0, 0.119}, {1, 0, 0.763 * s, -0.477}, {1, 0, -0.763 * s, -0.477}},
                                       false, closed);
}

class GaussianUnclosedTable : public test::InOwnFolder {
protected:
    void Load(const std::string& text) {
        w.mol.CurrentFileName = test::WriteTempFile("cut.log", text);
        ResultsContext rc = w.Rc();
        LoadGaussian(rc);
    }
    ResultsWorld w;
};

TEST_F(GaussianUnclosedTable, EndsBeforeTheNextGeometryTable) {
    Load(std::string(kHead) + Table(0.1, false) + Table(0.0, true) + Table(0.0, true));
    EXPECT_TRUE(w.log.Contains(
        "Warning: The geometry table of Line 2 has no closing line; it is read up to the next geometry table."));
    EXPECT_FALSE(w.log.Contains("##### The previous model is kept."));
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.AtomSymbol[0], "O");
}

// A table running to the end of the output is measured only within its own job: after a
// larger molecule's job, the last step of a second job (a relaxed scan, whose last table is a
// step of its own) is not cut for holding fewer atoms, while the same table short of its own
// job's "NAtoms=" count is.
TEST_F(GaussianUnclosedTable, ATableRunningToTheEndIsMeasuredInItsOwnJob) {
    const std::vector<test::GaussianAtom> ammonia = {{7, 0, 0, 0.1}, {1, 0, 0.94, -0.26}, {1, 0.81, -0.47, -0.26},
                                                     {1, -0.81, -0.47, -0.26}};
    const std::string first = std::string(kHead) + test::GaussianGeometryTable("Input orientation:", ammonia) +
                              test::GaussianGeometryTable("Input orientation:", ammonia);
    const std::string second = " Entering Link 1 = /g/l1.exe PID=      7720.\n Gaussian 09:  AM64L-G09RevD.01 24-Apr-2013\n"
                               " Step number   1 out of a maximum of   20 on scan point     1 out of    10\n";
    struct Case {
        const char* name;
        std::string natoms;
        bool refused;
    };
    const Case cases[] = {
        {"no count in the second job", "", false},
        {"the second job counts 3 atoms", " NAtoms=      3 NQM=        3 NQMF=       0\n", false},
        {"the second job counts 4 atoms", " NAtoms=      4 NQM=        4 NQMF=       0\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.log.Clear();
        Load(first + second + c.natoms + Table(0.0, false));
        EXPECT_EQ(w.log.Contains("##### The previous model is kept."), c.refused);
        if (!c.refused) {
            EXPECT_EQ(w.mol.MaxAtmNum, 3);
        }
    }
}

// Lines that are an atom row and a table header at once: each step's table is empty instead
// of holding every row after it.
TEST_F(GaussianUnclosedTable, RowsThatAreHeadersGiveEmptyTables) {
    std::string text = kHead;
    for (int i = 0; i < 200; ++i)
        text += Format("%7d%11d%12d%16.6f%12.6f%12.6f Input orientation:\n", 1, 6, 0, 0.1 * i, 0.0, 0.0);
    Load(text);
    EXPECT_FALSE(w.log.Contains("##### The previous model is kept."));
    EXPECT_FALSE(w.results.gaussian.ModelBuilt);
    EXPECT_EQ(w.session.OptGeomLineList.Count(), 199);
}

}  // namespace
}  // namespace vexel
