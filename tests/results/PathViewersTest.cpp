/*
 * Checks the functions behind the path viewers, which copy one step of stored results into the
 * model and return its numbers as text. The trajectory, MD and PES tests load water first, because
 * a step is accepted only if its atoms fit the loaded model, and a refused step must leave that
 * model as it was. Trajectory and MD steps count from 0, PES and IRC points from 1. An IRC point
 * is loaded from its own numbered PDB file, between OpenIrcViewer and CloseIrcViewer.
 */
#include "results/PathViewers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/PdbLoader.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/IrcReader.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

// Water as a PDB file: 3 atoms, the bonds 1-2 and 1-3.
void LoadViewerWater(ResultsWorld& w) {
    w.mol.CurrentFileName = test::WriteTempFile(
        "water.pdb",
        "HETATM    1  O                0.000   0.000   0.000\n"
        "HETATM    2  H                0.960   0.000   0.000\n"
        "HETATM    3  H               -0.240   0.930   0.000\n"
        "CONECT    1    2    3\nCONECT    2    1\nCONECT    3    1\n");
    // LoadPDB is given only the context, so CurrentFileName has to be set before the call. A
    // failed ASSERT below leaves this helper, not the test that called it.
    ModelContext ctx = w.Context();
    LoadPDB(ctx);
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    ASSERT_EQ(w.mol.BondCount, 2);
}

// A trajectory of steps with `atoms` atoms and `bonds` bonds measured.
TrajectoryData MakeTrajectory(int steps, int atoms, int bonds) {
    TrajectoryData t;
    t.TrajStepCount = steps;
    // The values encode their step, so a test can tell which one was copied: step 1 has x
    // coordinates of 0.2, bond lengths of 2.0 and angles of 11 and 21.
    for (int s = 0; s < steps; ++s) {
        t.TrajX.push_back(std::vector<double>(static_cast<size_t>(atoms), 0.1 * (s + 1)));
        t.TrajY.push_back(std::vector<double>(static_cast<size_t>(atoms), 0.0));
        t.TrajZ.push_back(std::vector<double>(static_cast<size_t>(atoms), 0.0));
        t.TrajBondLength.push_back(std::vector<double>(static_cast<size_t>(bonds), 1.0 + s));
        t.TrajBondAngles.push_back({std::vector<double>(static_cast<size_t>(bonds), 10.0 + s),
                                    std::vector<double>(static_cast<size_t>(bonds), 20.0 + s)});
        t.TrajTime.push_back(0.5 * s);
        t.TrajNKE.push_back(0.01 * s);
        t.TrajEKE.push_back(0.02 * s);
        t.TrajPE.push_back(-76.0 - s);
        t.TrajTE.push_back(-75.0 - s);
    }
    return t;
}

// An MD run whose point p keeps bonds 2 - p of the water (the bond 1-3 breaks at point 1).
MdTrajectory MakeMd(int points, int atoms) {
    MdTrajectory md;
    md.MdStepCount = points;
    md.MdAtomCount = atoms;
    for (int p = 0; p < points; ++p) {
        md.MdPotential.push_back(-76.0 + 0.1 * p);
        md.MdKinetic.push_back(0.001 * p);
        md.MdTime.push_back(0.1 * p);
        md.MdTemperature.push_back(300.0 + p);
        md.MdX.push_back(std::vector<double>(static_cast<size_t>(atoms), 1.0 + p));
        md.MdY.push_back(std::vector<double>(static_cast<size_t>(atoms), 0.0));
        md.MdZ.push_back(std::vector<double>(static_cast<size_t>(atoms), 0.0));
        // Clamped at 0, since from point 2 on no bond is left and a negative number would become a
        // huge vector size.
        const int bonds = std::max(0, 2 - p);
        md.MdBondCount.push_back(bonds);
        // Row 0 holds the first atom of each bond and row 1 the second, numbered from 1: point 0
        // lists 1-2 and 1-3, point 1 only 1-2.
        std::array<std::vector<int32_t>, 2> list;
        for (int b = 0; b < bonds; ++b) {
            list[0].push_back(1);
            list[1].push_back(2 + b);
        }
        md.MdBondList.push_back(list);
        md.MdBondLength.push_back(std::vector<double>(static_cast<size_t>(bonds), 0.9));
        md.MdBondAngles.push_back({std::vector<double>(static_cast<size_t>(bonds), 90.0),
                                   std::vector<double>(static_cast<size_t>(bonds), 45.0)});
    }
    return md;
}

class PathViewerShows : public test::InOwnFolder {};

TEST_F(PathViewerShows, ATrajectoryStepMovesTheAtomsAndKeepsTheBondsOfTheFirstGeometry) {
    ResultsWorld w;
    LoadViewerWater(w);
    w.results.traj = MakeTrajectory(2, 3, 2);
    // A copy, so that the comparison after the show sees the list as it was loaded.
    const auto bondList = w.mol.BondList;
    std::array<std::string, 5> texts;
    ResultsContext rc = w.Rc();
    const int paints = w.paints;
    ASSERT_TRUE(ShowTrajectoryStep(rc, 1, texts));
    // The order is TrajTime, TrajNKE, TrajEKE, TrajPE, TrajTE. For step 1 the last two are -76 - 1
    // = -77 and -75 - 1 = -76.
    EXPECT_EQ(texts, (std::array<std::string, 5>{"0.5", "0.01", "0.02", "-77", "-76"}));
    EXPECT_EQ(w.results.traj.TrajCurrentStep, 1);
    EXPECT_DOUBLE_EQ(w.mol.AtomX[2], 0.2);
    EXPECT_DOUBLE_EQ(w.mol.BondLength[1], 2.0);
    EXPECT_DOUBLE_EQ(w.mol.BondAngles[0][0], 11.0);
    EXPECT_DOUBLE_EQ(w.mol.BondAngles[1][0], 21.0);
    EXPECT_EQ(w.mol.BondList, bondList);
    EXPECT_EQ(w.paints, paints + 1);
}

TEST_F(PathViewerShows, AnMdPointBringsItsOwnBonds) {
    ResultsWorld w;
    LoadViewerWater(w);
    w.results.md = MakeMd(2, 3);
    std::array<std::string, 4> texts;
    ResultsContext rc = w.Rc();
    ASSERT_TRUE(ShowMdPoint(rc, 1, texts));
    // The order is MdPotential, MdKinetic, MdTime, MdTemperature; the first is -76.0 + 0.1 =
    // -75.9.
    EXPECT_EQ(texts, (std::array<std::string, 4>{"-75.9", "0.001", "0.1", "301"}));
    EXPECT_EQ(w.results.md.MdCurrentStep, 1);
    EXPECT_EQ(w.mol.BondCount, 1);
    EXPECT_EQ(w.mol.BondList[0][0], 1);
    EXPECT_EQ(w.mol.BondList[1][0], 2);
    EXPECT_DOUBLE_EQ(w.mol.AtomX[0], 2.0);
    // Going back must bring the bond 1-3 again, so the list has to be taken from the stored point
    // and not merely shortened.
    ASSERT_TRUE(ShowMdPoint(rc, 0, texts));
    EXPECT_EQ(w.mol.BondCount, 2);
    EXPECT_EQ(w.mol.BondList[1][1], 3);
}

TEST_F(PathViewerShows, APointOfAnotherModelIsRefusedWithTheModelUnchanged) {
    // Both runs have the steps 0 and 1, so 2 is the first one out of range. A trajectory must
    // match the bond count too, because its lengths and angles are for the bonds the model already
    // has. An MD point brings its own list, so its cases vary only the atoms and the point.
    const struct {
        const char* name;
        int trajAtoms, trajBonds, trajStep;  // trajStep -1: an MD show instead
        int mdAtoms, mdPoint;
    } cases[] = {
        {"trajectory of four atoms", 4, 2, 1, 0, 0},
        {"trajectory of three bonds", 3, 3, 0, 0, 0},
        {"trajectory step beyond its steps", 3, 2, 2, 0, 0},
        {"MD of two atoms", 0, 0, -1, 2, 0},
        {"MD point beyond its points", 0, 0, -1, 3, 2},
        {"MD point before the first", 0, 0, -1, 3, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResultsWorld w;
        LoadViewerWater(w);
        const auto x = w.mol.AtomX;
        const int bonds = w.mol.BondCount;
        ResultsContext rc = w.Rc();
        // Starts as true, so that the refusal has to come from the call.
        bool shown = true;
        if (c.trajStep >= 0) {
            w.results.traj = MakeTrajectory(2, c.trajAtoms, c.trajBonds);
            std::array<std::string, 5> texts;
            shown = ShowTrajectoryStep(rc, c.trajStep, texts);
        } else {
            w.results.md = MakeMd(2, c.mdAtoms);
            std::array<std::string, 4> texts;
            shown = ShowMdPoint(rc, c.mdPoint, texts);
        }
        EXPECT_FALSE(shown);
        EXPECT_EQ(w.mol.AtomX, x);
        EXPECT_EQ(w.mol.BondCount, bonds);
        ASSERT_FALSE(w.log.Entries().empty());
        EXPECT_NE(w.log.Entries().back().find("the viewer is closed"), std::string::npos) << w.log.Entries().back();
    }
}

TEST_F(PathViewerShows, APesPointFitsTheModelOrIsRefused) {
    ResultsWorld w;
    LoadViewerWater(w);
    // Indexed by frame, then atom. All y and z are 0, so the frames differ only in the x of the
    // second atom, 1 against 1.5.
    const std::vector<std::vector<double>> x = {{0, 1, 2}, {0, 1.5, 2}}, y = {{0, 0, 0}, {0, 0, 0}}, z = y;
    // Lengths are indexed by frame and bond; the angles have the kind of angle between the two.
    w.session.PesBondLength = {{1.0, 1.0}, {1.5, 1.0}};
    w.session.PesBondAngles = {{std::vector<double>{90, 90}, std::vector<double>{0, 0}},
                               {std::vector<double>{80, 90}, std::vector<double>{5, 0}}};
    TStringList energies;
    energies.Add("-76.10");
    energies.Add("-76.25");
    ModelContext ctx = w.Context();
    std::string e, rel;
    // The lowest energy is passed in: -76.10 - (-76.25) = 0.15, written with ten decimals. The
    // energy itself comes back as its line of text, which keeps the trailing 0.
    ASSERT_TRUE(ShowPesPoint(ctx, x, y, z, energies, -76.25, 1, e, rel));
    EXPECT_EQ(e, "-76.10");
    EXPECT_EQ(rel, "0.1500000000");
    EXPECT_DOUBLE_EQ(w.mol.AtomX[1], 1.0);
    ASSERT_TRUE(ShowPesPoint(ctx, x, y, z, energies, -76.25, 2, e, rel));
    EXPECT_DOUBLE_EQ(w.mol.BondLength[0], 1.5);
    // The bond lies along the x axis, so an angle of 5 can only be the stored one, not one
    // measured from the coordinates.
    EXPECT_DOUBLE_EQ(w.mol.BondAngles[1][0], 5);
    // Geometry of a scan read for another model, and a point the scan lacks.
    const std::vector<std::vector<double>> four = {{0, 1, 2, 3}, {0, 1, 2, 3}};
    EXPECT_FALSE(ShowPesPoint(ctx, four, four, four, energies, -76.25, 1, e, rel));
    EXPECT_FALSE(ShowPesPoint(ctx, x, y, z, energies, -76.25, 3, e, rel));
    // Still the geometry of point 2: neither refusal touched the atoms.
    EXPECT_DOUBLE_EQ(w.mol.AtomX[1], 1.5);
}

TEST_F(PathViewerShows, TheIrcViewerOpensOnPointOneAndSavesThePlotInTableOrder) {
    ResultsWorld w;
    // The answer to the file dialog is queued before the click that asks for it.
    w.prompts.AnswerOpen(test::OwnFixture("results/water_path.irc"));
    {
        ResultsContext rc = w.Rc();
        LoadNewGAMESSIRCdatairc1Click(rc);
    }
    ASSERT_GE(w.results.irc.IrcPointCount, 3);
    const int n = w.results.irc.IrcPointCount;
    // Opening must replace the table by the numbers 1 to n; an entry that stayed would make the
    // count n + 1.
    w.results.irc.IrcCrossRef.Add("stale");
    ResultsContext rc = w.Rc();
    IrcViewerPreset preset;
    ASSERT_TRUE(OpenIrcViewer(rc, preset));
    EXPECT_EQ(w.results.irc.IrcCrossRef.Count(), n);
    EXPECT_EQ(w.results.irc.IrcCrossRef[n - 1], IntToStr(n));
    EXPECT_EQ(preset.ScrollBar1.Max, n);
    EXPECT_FALSE(w.menu.IRCDataViewer1.Enabled);
    EXPECT_TRUE(w.mol.PathViewerActive);
    EXPECT_EQ(ExtractFileName(w.mol.CurrentFileName), "IRC_1.pdb");
    EXPECT_EQ(w.mol.MaxAtmNum, 3);

    IrcPointTexts texts;
    // Point 3 is index 2 in the IRC arrays and in IrcCurrentPoint.
    ASSERT_TRUE(ShowIrcPoint(rc, 3, texts));
    EXPECT_EQ(texts.Edit1, "3");
    EXPECT_EQ(texts.Edit2, FloatToStr(w.results.irc.IrcEnergy[2]));
    EXPECT_EQ(texts.Edit3, FloatToStr(w.results.irc.IrcGradient[2]));
    EXPECT_EQ(w.results.irc.IrcCurrentPoint, 2);
    EXPECT_EQ(ExtractFileName(w.mol.CurrentFileName), "IRC_3.pdb");
    // The atoms come back from a PDB file, whose coordinates have three decimals, hence the
    // tolerance.
    EXPECT_NEAR(w.mol.AtomX[1], w.results.irc.IrcX[2][1], 1e-3);
    EXPECT_FALSE(ShowIrcPoint(rc, n + 1, texts));

    // The table reversed: the saved values follow it.
    w.results.irc.IrcCrossRef.Clear();
    for (int i = n; i >= 1; --i) w.results.irc.IrcCrossRef.Add(IntToStr(i));
    ASSERT_TRUE(SaveIrcPlotText(w.results.irc));
    TStringList energy, grad;
    energy.LoadFromFile("IRC_Energy.txt");
    grad.LoadFromFile("IRC_Grad.txt");
    ASSERT_EQ(energy.Count(), n);
    // With the order n to 1, the first energy line belongs to the last point and the last gradient
    // line to point 1.
    EXPECT_EQ(energy[0], FloatToStr(w.results.irc.IrcEnergy[static_cast<size_t>(n - 1)]));
    EXPECT_EQ(grad[n - 1], FloatToStr(w.results.irc.IrcGradient[0]));
    EXPECT_FALSE(FileExists("IRC.txt"));

    // The menu entry is disabled while the viewer is open, so closing has to enable it, or it
    // could not be chosen again.
    CloseIrcViewer(rc);
    EXPECT_TRUE(w.menu.IRCDataViewer1.Enabled);
    EXPECT_FALSE(w.mol.PathViewerActive);
}

}  // namespace
}  // namespace vexel
