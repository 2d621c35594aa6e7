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
