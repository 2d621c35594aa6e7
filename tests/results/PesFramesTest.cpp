/*
 * Runs PES scans from a generated output to the frames of the viewer. LoadGAMESS_PESScan reads the
 * output and calls the session's ParsePES_PDB hook, which reads the numbered point files into X, Y
 * and Z and puts the bond measures into the session. When a point file does not fit the model, the
 * frames, the measures and the menu entry are all withdrawn together.
 */
#include "results/PesFrames.h"

#include <gtest/gtest.h>

#include "platform/Format.h"
#include "platform/Paths.h"
#include "results/GamessScanReaders.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::AngsAtom;
using test::LoadGamessOutput;
using test::ResultsWorld;

// Point p has the energy -76.1 - 0.1 * p and its first H at x = 0.96 + 0.1 * p, so point 2 has
// 1.16. With water false the second H is left out and the molecule has two atoms.
std::string ScanOutput(int points, bool water = true) {
    std::string text = " Firefly version 8.0.1\n EXECUTION OF FIREFLY BEGUN 20:18:41\n";
    for (int i = 0; i < 40; ++i) text += "\n";
    for (int p = 0; p < points; ++p) {
        text += Format(" FINAL ENERGY IS %19.10f AFTER   4 ITERATIONS\n", -76.1 - 0.1 * p);
        text += "      ***** EQUILIBRIUM GEOMETRY LOCATED *****\n\n scan\n\n";
        text += " COORDINATES OF ALL ATOMS ARE (ANGS)\n   ATOM   CHARGE       X              Y              Z\n";
        text += " ------------------------------------------------------------\n";
        text += AngsAtom("O", 8, 0, 0, 0) + "\n" + AngsAtom("H", 1, 0.96 + 0.1 * p, 0, 0) + "\n";
        if (water) text += AngsAtom("H", 1, -0.24, 0.93, 0) + "\n";
        text += "\n";
    }
    return text + "\n\n\n";
}

class PesFrameReading : public test::InOwnFolder {};

void Scan(ResultsWorld& w, const std::string& path) {
    w.mol.CurrentFileName = path;
    ResultsContext rc = w.Rc();
    LoadGAMESS_PESScan(rc);
}

// The hook holds the this pointer and writes into the members of this very object, so a FrameWorld
// must stay where it was built: a copied hook would still fill the first one. The context is made
// anew at each call.
struct FrameWorld : ResultsWorld {
    std::vector<std::vector<double>> X, Y, Z;
    FrameWorld() {
        session.ParsePES_PDB = [this] {
            ModelContext ctx = Context();
            ParsePES_PDB(ctx, X, Y, Z);
        };
    }
};

TEST_F(PesFrameReading, EveryPointFileBecomesAFrameWithItsBonds) {
    FrameWorld w;
    Scan(w, test::WriteTempFile("scan.out", ScanOutput(3)));
    ASSERT_EQ(w.X.size(), 3u);
    ASSERT_EQ(w.X[2].size(), 3u);
    EXPECT_DOUBLE_EQ(w.X[2][1], 1.16);
    EXPECT_DOUBLE_EQ(w.Y[0][2], 0.93);
    ASSERT_EQ(w.session.PesBondLength.size(), 3u);
    ASSERT_EQ(w.session.PesBondLength[2].size(), 2u);
    EXPECT_NEAR(w.session.PesBondLength[2][0], 1.16, 1e-12);
    EXPECT_NEAR(w.session.PesBondAngles[2][0][0], 90, 1e-12);
    EXPECT_TRUE(w.menu.PESScanViewer1.Enabled);
}

TEST_F(PesFrameReading, PointFileOfAnotherMoleculeIsRefused) {
    FrameWorld w;
    Scan(w, test::WriteTempFile("scan.out", ScanOutput(2)));
    ASSERT_TRUE(w.menu.PESScanViewer1.Enabled);
    // A later scan of a two-atom molecule whose second point file is left from the first.
    TStringList two;
    two.Add(Format("%6s%5d%3s%16s%8.3f%8.3f%8.3f", "HETATM", 1, "O", "", 0.0, 0.0, 0.0));
    two.Add(Format("%6s%5d%3s%16s%8.3f%8.3f%8.3f", "HETATM", 2, "H", "", 0.9, 0.0, 0.0));
    w.session.PesPointCount = 2;
    // Overwrites the first point file with two atoms while the model keeps its three, the mismatch
    // that the log line names.
    two.SaveToFile("PES_1.pdb");
    ModelContext ctx = w.Context();
    EXPECT_FALSE(ParsePES_PDB(ctx, w.X, w.Y, w.Z));
    EXPECT_TRUE(w.log.Contains("##### PES_1.pdb holds 2 atoms, but the model has 3."));
    EXPECT_TRUE(w.X.empty());
    EXPECT_TRUE(w.session.PesBondLength.empty());
    EXPECT_FALSE(w.menu.PESScanViewer1.Enabled);
    DeleteFile("PES_2.pdb");
    w.session.PesPointCount = 2;
    EXPECT_FALSE(ParsePES_PDB(ctx, w.X, w.Y, w.Z));
}

TEST_F(PesFrameReading, RefusedOrUnfinishedScansReadNoEarlierFrames) {
    FrameWorld w;
    Scan(w, test::WriteTempFile("scan.out", ScanOutput(3)));
    int reads = 0;
    // A counter takes the place of the reading hook, so that a read of the point files left by the
    // first scan cannot go unnoticed.
    w.session.ParsePES_PDB = [&] { ++reads; };
    Scan(w, test::WriteTempFile("x.out", "nothing\n"));
    EXPECT_EQ(reads, 0);
    std::string unfinished = ScanOutput(2, false);
    // Takes out each marker line together with the empty line after it, 48 characters, so energies
    // and coordinates stay but no geometry is marked as located.
    for (size_t at; (at = unfinished.find("      ***** EQUILIBRIUM GEOMETRY LOCATED *****\n")) != std::string::npos;)
        unfinished.erase(at, 48);
    Scan(w, test::WriteTempFile("unfinished.out", unfinished));
    // The model is loaded all the same, with two atoms; only the scan is not taken over.
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(w.session.PesScanLines.Count(), 0);
    EXPECT_FALSE(w.menu.PESScanViewer1.Enabled);
}

}  // namespace
}  // namespace vexel
