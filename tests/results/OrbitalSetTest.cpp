/*
 * Checks how signed orbital numbers map to zero-based rows, beta orbitals being negative numbers
 * placed after all alpha rows, and which texts stand in for missing energies and symmetries.
 */
#include "results/OrbitalSet.h"

#include <gtest/gtest.h>

namespace vexel {
namespace {

TEST(OrbitalSet, RowsOfGamessAndMopacSets) {
    OrbitalSet uhf;
    uhf.NumMO = 7;
    uhf.IsUHF = true;
    EXPECT_EQ(OrbitalRowCount(uhf), 14);
    EXPECT_EQ(OrbitalRow(uhf, 1), 0);
    EXPECT_EQ(OrbitalRow(uhf, -1), 7);
    // Beta 7 follows seven alpha rows: 7 + 7 - 1 = 13.
    EXPECT_EQ(OrbitalRow(uhf, -7), 13);
    // Row 7 exists, but alpha number 8 must not run on into the beta rows.
    EXPECT_EQ(OrbitalRow(uhf, 8), -1);

    OrbitalSet mopac;
    mopac.MopacMOSet = true;
    mopac.MopacFirstMO = 5;
    mopac.MopacLastMO = 12;
    EXPECT_EQ(OrbitalRowCount(mopac), 8);
    EXPECT_EQ(OrbitalRow(mopac, 5), 0);
    EXPECT_EQ(OrbitalRow(mopac, 12), 7);
    EXPECT_EQ(OrbitalRow(mopac, 4), -1);
    EXPECT_EQ(OrbitalRow(mopac, -5), -1);  // no beta set
    mopac.IsUHF = true;
    // Orbitals 5 to 12 fill rows 0 to 7, so beta 5 is row 8.
    EXPECT_EQ(OrbitalRow(mopac, -5), 8);
}

TEST(OrbitalSet, HomoIndexAndMissingEnergies) {
    // An odd electron count rounds up.
    EXPECT_EQ(HomoIndexOf(9), 5);
    EXPECT_EQ(HomoIndexOf(10), 5);
    OrbitalSet punch;  // a punch set without its output: coefficients, no energies
    punch.NumMO = 3;
    punch.MOCoef.assign(3, std::vector<double>(3, 0.0));
    EXPECT_EQ(OrbitalEnergyText(punch, 0), "No data");
    EXPECT_EQ(OrbitalSymmetryText(punch, 0), "---");
    punch.MOEnergy = {-0.5};
    punch.MOSymmetry = {"A1"};
    EXPECT_EQ(OrbitalEnergyText(punch, 0), "-0.5");
    EXPECT_EQ(OrbitalSymmetryText(punch, 0), "A1");
    // Index 1 is within NumMO but past the single energy.
    EXPECT_EQ(OrbitalEnergyText(punch, 1), "No data");
}

}  // namespace
}  // namespace vexel
