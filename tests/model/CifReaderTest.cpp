/*
 * Tests the CIF reader from its small helpers up to whole files. The first tests cover the
 * conversion of fractional to Cartesian coordinates, the removal of uncertainties and the choice
 * of an element; the CifReading tests then load texts and check the structure lines, bonds, log,
 * caption and menu. CifText assembles those texts from cell, column and site lists, so a test
 * changes just the part it is about. Three outcomes recur: a loaded model, a refused file that
 * empties the model, and a value that fails to convert and leaves the previous model in place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/CifReader.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/model/StructureFileReaderFixture.h"
#include "tests/support/DialogFilters.h"

namespace vexel::test {
namespace {

// The order of the six items matters to the tests that change them by position: index 1 is the
// length of b, and the last one is gamma.
std::vector<std::string> CellLines(double a, double b, double c, double alpha, double beta, double gamma) {
    return {"_cell_length_a " + FloatToStr(a),      "_cell_length_b " + FloatToStr(b),
            "_cell_length_c " + FloatToStr(c),      "_cell_angle_alpha " + FloatToStr(alpha),
            "_cell_angle_beta " + FloatToStr(beta), "_cell_angle_gamma " + FloatToStr(gamma)};
}

// Builds a CIF text with a data header, the cell, a symmetry loop and then the site loop. The
// values in a Sites line belong to Tags by position, so a test that changes the columns has to
// change the sites with them. The symmetry loop comes first so that the reader must find the site
// loop among several.
struct CifText {
    std::vector<std::string> Cell = CellLines(10, 12, 14, 90, 90, 120);
    std::vector<std::string> Tags = {"_atom_site_label", "_atom_site_type_symbol", "_atom_site_fract_x",
                                     "_atom_site_fract_y", "_atom_site_fract_z", "_atom_site_occupancy"};
    std::vector<std::string> Sites;
    std::vector<std::string> After;
    std::string Text() const {
        std::vector<std::string> l = {"data_test", "_chemical_name_common 'test'"};
        l.insert(l.end(), Cell.begin(), Cell.end());
        l.push_back("loop_");
        l.push_back("_symmetry_equiv_pos_as_xyz");
        l.push_back("x,y,z");
        l.push_back("loop_");
        for (const auto& t : Tags) l.push_back("    " + t);
        l.insert(l.end(), Sites.begin(), Sites.end());
        l.insert(l.end(), After.begin(), After.end());
        return Lines(l);
    }
};

// A C-O pair 1.2 Angstrom apart along x in a cell of a = 10 with gamma 120 degrees, and an
// isolated hydrogen.
CifText CarbonMonoxide() {
    CifText t;
    // With a = 10 the carbon lies at x = 1.0 and the oxygen at 2.2. The sites also carry an
    // uncertainty, "0.1000(4)", and a charge, "O2-", both of which have to be stripped on the way.
    t.Sites = {"C1 C 0.1000(4) 0.0 0.0 1.000", "O1 O2- 0.22 0.0 0.0 1.000", "H1A H 0.5 0.5 0.5 1.000"};
    return t;
}

TEST(CifGeometry, FractionalPointsBecomeCartesianWithAAlongXAndBInTheXYPlane) {
    struct Case {
        CifCell Cell;
        double fx, fy, fz, x, y, z;
    };
    const std::vector<Case> cases = {
        {{10, 12, 14, 90, 90, 120}, 0.5, 0.5, 0.5, 2.0, 5.196152, 7.0},
        {{5, 6, 7, 80, 100, 110}, 0, 0, 1, -1.215537, 0.851128, 6.840910},
        {{5, 6, 7, 90, 90, 90}, 1, 1, 1, 5, 6, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FloatToStr(c.Cell.alpha) + " " + FloatToStr(c.Cell.beta) + " " + FloatToStr(c.Cell.gamma));
        const CifFrame f = MakeCifFrame(c.Cell);
        ASSERT_TRUE(f.Valid);
        double x, y, z;
        CifFractionalToCartesian(c.Cell, f, c.fx, c.fy, c.fz, x, y, z);
        EXPECT_NEAR(x, c.x, 1e-5);
        EXPECT_NEAR(y, c.y, 1e-5);
        EXPECT_NEAR(z, c.z, 1e-5);
    }
}

// Three angles form a cell only if each is smaller than the sum of the other two. 30, 30 and 120
// cannot meet, and 100 = 50 + 50 puts the three axes in one plane, which gives zero volume. NAN
// needs its own case because every ordered comparison with it is false.
TEST(CifGeometry, CellThatSpansNoVolumeIsNotValid) {
    const std::vector<std::pair<const char*, CifCell>> cases = {
        {"gamma 0", {5, 6, 7, 90, 90, 0}},         {"gamma 180", {5, 6, 7, 90, 90, 180}},
        {"angles that cannot meet", {5, 6, 7, 30, 30, 120}}, {"flat: alpha = beta + gamma", {5, 6, 7, 100, 50, 50}},
        {"length 0", {0, 6, 7, 90, 90, 90}},       {"negative length", {5, -6, 7, 90, 90, 90}},
        {"negative angle", {5, 6, 7, -90, 90, 90}}, {"not a number", {5, 6, 7, NAN, 90, 90}},
    };
    for (const auto& [name, cell] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(MakeCifFrame(cell).Valid);
    }
}

TEST(CifNumbers, UncertaintyInParenthesesIsRemoved) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0.3412(4)", "0.3412"}, {"-0.0123(11)", "-0.0123"}, {"0.5", "0.5"}, {"10.2345(12)", "10.2345"},
        {"1.25(3", "1.25"},      {"", ""},
    };
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(RemoveCifUncertainty(in), out);
    }
}

// The type symbol comes first, cut before its first digit or charge sign, so "Fe3+" gives Fe and
// "O-" gives O. A type that leaves nothing usable, such as "?" or "3H", hands over to the label. A
// text of up to three letters is kept even if it is no element, as "Wat" shows; for a longer one
// the leading two letters and then the first are tried as an element, with upper and lower case
// kept apart, so "Clxyz" gives Cl but "CLXY" gives C.
TEST(CifElement, TypeSymbolOrLabelBeforeItsFirstDigit) {
    struct Case {
        const char* Type;
        bool HasType;
        const char* Label;
        const char* Element;
    };
    const std::vector<Case> cases = {
        {"Fe3+", true, "Fe1", "Fe"}, {"", false, "Fe1", "Fe"},  {"O2-", true, "O1", "O"},  {"", false, "C1", "C"},
        {"", false, "C12A", "C"},    {"", false, "Cl1", "Cl"},  {"", false, "OW", "OW"},   {"", false, "H1A", "H"},
        {"", false, "D1", "D"},      {"O-", true, "O1", "O"},   {"", false, "Wat", "Wat"},
        // Texts without an element fall back to the label, then to "X".
        {"?", true, "N3", "N"},      {".", true, "N3", "N"},    {"", true, "S2", "S"},     {"3H", true, "H7", "H"},
        {"", false, "1C", "X"},      {"", false, "", "X"},      {"?", true, "?", "X"},
        // Too wide for the three columns of the atom line.
        {"", false, "CARB", "C"},    {"", false, "Clxyz", "Cl"}, {"", false, "CLXY", "C"}, {"", false, "Qxyz", "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Type) + " / " + c.Label);
        EXPECT_EQ(CifElementText(c.Type, c.HasType, c.Label), c.Element);
    }
}

using CifReading = StructureFileReading;

// Carbon and oxygen are 1.2 Angstrom apart and get a bond, written as one CONECT line in each
// direction. NumCONECT stays 0 all the same, since the bonds come from distances and not from
// records of the file. The hydrogen is far from both and has no CONECT line.
TEST_F(CifReading, SitesBecomeHetatmLinesBondedByDistance) {
    LoadText(LoadCIF, "co.cif", CarbonMonoxide().Text());
    const std::vector<std::string> expected = {
        "HETATM    1  C                   1.000   0.000   0.000",
        "HETATM    2  O                   2.200   0.000   0.000",
        "HETATM    3  H                   2.000   5.196   7.000",
        "CONECT    1    2", "CONECT    2    1"};
    EXPECT_EQ(Extracted(), expected);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.NumHETATM, 3);
    EXPECT_EQ(w.mol.NumCONECT, 0);
    EXPECT_EQ(w.mol.MaxBond, 12);
    EXPECT_EQ(w.mol.BondCount, 1);
    EXPECT_EQ(w.mol.CifSiteLabel, (std::vector<std::string>{"C1", "O1", "H1A"}));
    EXPECT_TRUE(w.menu.ShowatomsitelabelofCIF1.Enabled);
    EXPECT_TRUE(w.mol.HasInputCoords);
    ASSERT_EQ(w.mol.InputY.size(), 3u);
    // The y value is 0.5 * 12 * sin 120, compared to 1e-12, which the 5.196 of the structure text
    // could not meet.
    EXPECT_NEAR(w.mol.InputY[2], 6 * std::sqrt(3.0) / 2, 1e-12);  // unrounded
    EXPECT_TRUE(w.mol.PdbBuffer.Empty());
    EXPECT_TRUE(w.log.Contains("------------------New CIF File--------------------"));
    const std::vector<std::string> cell = {"cell_length_a : 10",   "cell_length_b : 12",    "cell_length_c : 14",
                                           "cell_angle_alpha : 90", "cell_angle_beta  : 90", "cell_angle_gamma : 120"};
    for (const auto& l : cell) EXPECT_TRUE(w.log.Contains(l)) << l;
    EXPECT_TRUE(w.session.DialogDirChanged);
    EXPECT_FALSE(w.menu.Save.Enabled);
}

// The site labels belong to the CIF model. Loading a PDB file has to switch the menu item off and
// also clear its check mark, and the precise input coordinates of the CIF no longer apply.
TEST_F(CifReading, LaterPdbLoadDisablesTheSiteLabels) {
    LoadText(LoadCIF, "co.cif", CarbonMonoxide().Text());
    w.menu.ShowatomsitelabelofCIF1.Checked = true;
    LoadPdbText(w, Lines(Water()), "water.pdb");
    EXPECT_FALSE(w.menu.ShowatomsitelabelofCIF1.Enabled);
    EXPECT_FALSE(w.menu.ShowatomsitelabelofCIF1.Checked);
    EXPECT_FALSE(w.mol.HasInputCoords);
}

TEST_F(CifReading, HydrogenIsOnlyTheSymbolH) {
    CifText t;
    t.Cell = CellLines(10, 10, 10, 90, 90, 90);
    // 1.8 Angstrom from the carbon: below BondCriterion, above HX_Max.
    t.Sites = {"C1 C 0.0 0.0 0.0 1", "H1A H 0.18 0.0 0.0 1", "D1 D 0.0 0.18 0.0 1"};
    LoadText(LoadCIF, "hd.cif", t.Text());
    // The first three lines are the atoms, so the comparison starts at the fourth.
    const std::vector<std::string> conect(w.mol.ExtractedPdb.begin() + 3, w.mol.ExtractedPdb.end());
    EXPECT_EQ(conect, (std::vector<std::string>{"CONECT    1    3", "CONECT    3    1"}));
}

TEST_F(CifReading, LoopEndsAtTheNextItemOrLoopAndSkipsComments) {
    struct Case {
        const char* Name;
        std::vector<std::string> After;
    };
    const std::vector<Case> cases = {
        {"a _geom item that stands in no loop", {"_geom_special_details ?"}},
        {"the next loop_", {"loop_", "_geom_bond_atom_site_label_1", "C1"}},
        {"a new data block", {"data_second", "_cell_length_a 3"}},
        {"a comment line", {"# end of the sites"}},
    };
    // The same three sites come first in each case, so a count other than 3 means the reader took
    // a line behind the loop for a site.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CifText t = CarbonMonoxide();
        t.After = c.After;
        LoadText(LoadCIF, "after.cif", t.Text());
        EXPECT_EQ(w.mol.MaxAtmNum, 3);
    }
}

TEST_F(CifReading, ValuesAreSeparatedByBlanksAndTabs) {
    CifText t = CarbonMonoxide();
    // Tabs, and blanks mixed with tabs, separate values just as single blanks do. The comment
    // behind the label tag must not become part of the tag's name, or the label column would not
    // be found.
    t.Sites[1] = "O1\tO\t0.22\t0.0 \t 0.0\t1.000";
    t.Tags[0] = "_atom_site_label   # the site";
    LoadText(LoadCIF, "tabs.cif", t.Text());
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.ExtractedPdb[1], "HETATM    2  O                   2.200   0.000   0.000");
}

TEST_F(CifReading, WithoutTypeSymbolTheLabelGivesTheElement) {
    CifText t;
    t.Tags = {"_atom_site_label", "_atom_site_fract_x", "_atom_site_fract_y", "_atom_site_fract_z"};
    // "Fe1" and "Cl12A" are cut before their first digit. "1X" starts with a digit, so nothing is
    // left and the element becomes X, while the site label is still stored whole.
    t.Sites = {"Fe1 0.0 0.0 0.0", "Cl12A 0.2 0.0 0.0", "1X 0.5 0.5 0.5"};
    LoadText(LoadCIF, "labels.cif", t.Text());
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    // Offsets 11 to 13 hold the element text, aligned to the right in its three columns.
    EXPECT_EQ(w.mol.ExtractedPdb[0].substr(11, 3), " Fe");
    EXPECT_EQ(w.mol.ExtractedPdb[1].substr(11, 3), " Cl");
    EXPECT_EQ(w.mol.ExtractedPdb[2].substr(11, 3), "  X");
    EXPECT_EQ(w.mol.CifSiteLabel[2], "1X");
}

TEST_F(CifReading, FileWithoutSitesOrCellIsRefused) {
    struct Case {
        const char* Name;
        CifText Text;
        std::string Warning;
    };
    const std::string noLabel = "Warning: No _atom_site_label of CIF in the loaded file!";
    const std::string noVolume = "Warning: The cell parameters of the CIF file span no volume; the file is not loaded.";
    CifText withoutLabel = CarbonMonoxide();
    withoutLabel.Tags[0] = "_atom_site_name";
    CifText threeColumns;
    threeColumns.Tags = {"_atom_site_label", "_atom_site_fract_x", "_atom_site_fract_y"};
    threeColumns.Sites = {"C1 0.1 0.2"};
    CifText emptyZ = CarbonMonoxide();
    emptyZ.Tags = {"_atom_site_label", "_atom_site_fract_x", "_atom_site_fract_y", "_atom_site_fract_z"};
    // The second site has three values for four columns. One incomplete site is enough to refuse
    // the whole file, even though the first site is complete.
    emptyZ.Sites = {"C1 0.1 0.2 0.3", "O1 0.1 0.2"};
    CifText noGamma = CarbonMonoxide();
    noGamma.Cell.pop_back();
    CifText gamma0 = CarbonMonoxide();
    gamma0.Cell = CellLines(10, 12, 14, 90, 90, 0);
    CifText cannotMeet = CarbonMonoxide();
    cannotMeet.Cell = CellLines(10, 12, 14, 30, 30, 120);
    CifText negative = CarbonMonoxide();
    negative.Cell = CellLines(-10, 12, 14, 90, 90, 90);
    CifText huge = CarbonMonoxide();
    // The carbon's x becomes 0.1 * 100000 = 10000, which takes nine characters with three decimals
    // and so exceeds the eight columns of the structure text. The cell itself is valid, so this
    // refusal comes from the sites.
    huge.Cell = CellLines(100000, 12, 14, 90, 90, 90);
    const std::vector<Case> cases = {
        {"no _atom_site_label", withoutLabel, noLabel},
        {"no fract_z column", threeColumns, noLabel},
        {"a site without its z", emptyZ, noLabel},
        {"no _cell_angle_gamma", noGamma,
         "Warning: The CIF file lacks one of the cell parameters _cell_length_a, _cell_length_b, _cell_length_c, "
         "_cell_angle_alpha, _cell_angle_beta and _cell_angle_gamma; the file is not loaded."},
        {"gamma 0", gamma0, noVolume},
        {"angles that cannot meet", cannotMeet, noVolume},
        {"negative length", negative, noVolume},
        {"coordinates too wide", huge,
         "Warning: The coordinates of CIF site C1 do not fit the structure text; the file is not loaded."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Loading a good model first makes the checks below meaningful: a count of 0 then shows
        // that the refusal emptied the model, and the caption has an earlier name to return to.
        LoadPreviousModel();
        const std::string before = w.mol.CaptionFileName;
        LoadText(LoadCIF, "refused.cif", c.Text.Text());
        EXPECT_TRUE(w.log.Contains(c.Warning));
        EXPECT_EQ(w.mol.MaxAtmNum, 0);
        EXPECT_EQ(w.mol.BondCount, 0);
        EXPECT_FALSE(w.mol.HasInputCoords);
        EXPECT_EQ(caption, CaptionBackTo(before));
        EXPECT_EQ(w.mol.CaptionFileName, before);  // the name goes back with the caption
        EXPECT_TRUE(w.session.DialogDirChanged);
    }
}

// The column order is known only inside a loop, so a label given as a single item leads to a
// refusal. The log gets the specific reason as well as the general warning.
TEST_F(CifReading, LabelOutsideALoopIsRefused) {
    LoadText(LoadCIF, "noloop.cif",
             Lines({"data_x", "_cell_length_a 5", "_atom_site_label C1", "_atom_site_fract_x 0.1"}));
    EXPECT_TRUE(w.log.Contains("The _atom_site_label of the CIF file stands in no loop_."));
    EXPECT_TRUE(w.log.Contains("Warning: No _atom_site_label of CIF in the loaded file!"));
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
}

// Unlike a refused file, a value that does not convert leaves the earlier model whole. The reader
// therefore has to convert the cell and all sites before it replaces anything in the molecule. "?"
// is the CIF mark for an unknown value and does not convert to a number.
TEST_F(CifReading, ValueThatDoesNotConvertKeepsThePreviousModel) {
    struct Case {
        const char* Name;
        CifText Text;
    };
    CifText badCell = CarbonMonoxide();
    badCell.Cell[1] = "_cell_length_b twelve";
    CifText badFract = CarbonMonoxide();
    badFract.Sites[2] = "H1A H 0.5 ? 0.5 1.000";
    for (const Case& c : {Case{"cell length", badCell}, Case{"fractional y", badFract}}) {
        SCOPED_TRACE(c.Name);
        LoadPreviousModel();
        // These values serve as a marker: they are still there afterwards only if the failed load
        // did not write to the coordinates.
        w.mol.InputX = {1, 2, 3};
        const std::string before = w.mol.CaptionFileName;
        // Messages pile up over the loop, so the test counts from the number before this load and
        // looks at the last one.
        const size_t messages = w.prompts.Messages().size();
        LoadText(LoadCIF, "bad.cif", c.Text.Text());
        ASSERT_EQ(w.prompts.Messages().size(), messages + 1);
        EXPECT_EQ(w.prompts.Messages().back(), "Warning : Invalid format was found. Please check the loaded file.");
        EXPECT_EQ(w.mol.MaxAtmNum, 3);
        EXPECT_EQ(w.mol.InputX, (std::vector<double>{1, 2, 3}));
        EXPECT_FALSE(w.mol.PdbBuffer.Empty());
        EXPECT_EQ(w.mol.CaptionFileName, before);
        EXPECT_EQ(caption, CaptionBackTo(before));
    }
}

// The loop has all the columns it needs, so the file is not refused as one without labels. It ends
// as a model with no atom, and the previous model is gone.
TEST_F(CifReading, LoopWithoutSitesHasNoAtom) {
    LoadPreviousModel();
    CifText t = CarbonMonoxide();
    t.Sites.clear();
    LoadText(LoadCIF, "nosites.cif", t.Text());
    EXPECT_TRUE(w.log.Contains("MaxAtmNum = 0 : There is no atom."));
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    EXPECT_EQ(w.mol.BondCount, 0);
    EXPECT_FALSE(w.mol.HasInputCoords);
}

// A missing file is found before the model is cleared, so the atoms stay and the caption returns
// to the earlier name.
TEST_F(CifReading, MissingFileKeepsTheModel) {
    LoadPreviousModel();
    const std::string before = w.mol.CaptionFileName;
    Load(LoadCIF, TempDir() + "/absent.cif");
    EXPECT_TRUE(w.log.Contains("Warning: File does not exist. : New Cartesian Coordinate File"));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(caption, CaptionBackTo(before));
}

TEST_F(CifReading, EmptyAndBinaryFilesAreRefused) {
    // The explicit length keeps the bytes behind the leading null; built from a plain C string,
    // the second text would be as empty as the first.
    for (const std::string& bytes : {std::string(), std::string("\0\x01\x02\xff\n\x80loop_\n", 11)}) {
        LoadPreviousModel();
        LoadText(LoadCIF, "binary.cif", bytes);
        EXPECT_TRUE(w.log.Contains("Warning: No _atom_site_label of CIF in the loaded file!"));
        EXPECT_EQ(w.mol.MaxAtmNum, 0);
    }
}

TEST_F(CifReading, DialogAsksInTheFormatsFolder) {
    // Verbose is on so that the empty log below says more: a cancelled dialog writes nothing even
    // then. DialogDirChanged is set all the same.
    w.menu.Verbose1.Checked = true;
    w.prompts.AnswerOpen("");
    ModelContext ctx = w.Context();
    LoadNewCIFFilecif1Click(ctx);
    const FileDialogOptions& o = w.prompts.History().at(0).Options;
    EXPECT_EQ(o.Title, "Load new CIF File");
    EXPECT_EQ(o.InitialDir, "./CIF");
    EXPECT_EQ(SelectedFilterEntry(o), "CIF ( *.cif )|*.cif;*.CIF");
    EXPECT_TRUE(w.log.Entries().empty());
    EXPECT_TRUE(w.session.DialogDirChanged);
}

// Generated with Open Babel 3.1.1 from the CRYST1 record and the first 24 ATOM records of the
// shared entry 3al1.pdb (a triclinic cell, P -1): obabel 3al1_part.pdb -ocif. Its symmetry loop
// stands before the site loop. Open Babel moved the sites into the cell, so the PDB geometry comes
// back as the vectors between sites.
TEST_F(CifReading, OwnTriclinicFileGivesBackThePdbGeometry) {
    Load(LoadCIF, OwnFixture("model/3al1_glu101.cif"));
    ASSERT_EQ(w.mol.MaxAtmNum, 24);
    struct Site {
        size_t Index;
        const char* Label;
        double x, y, z;
    };
    // ATOM 7 N, 8 CA and 9 C of GLU A 101 in 3al1.pdb.
    const Site n{0, "N0", -3.013, -3.323, -6.155};
    // Differences to the first site cancel the shift into the cell, provided the compared sites
    // were moved by the same amount. For C1 the expected x difference is -4.048 + 3.013 = -1.035.
    // The tolerance of 2e-3 leaves room for the rounding in both files.
    for (const Site s : {n, Site{1, "C1", -4.048, -2.545, -5.510}, Site{2, "C2", -4.872, -1.750, -6.495}}) {
        SCOPED_TRACE(s.Label);
        EXPECT_EQ(w.mol.CifSiteLabel[s.Index], s.Label);
        EXPECT_NEAR(w.mol.InputX[s.Index] - w.mol.InputX[0], s.x - n.x, 2e-3);
        EXPECT_NEAR(w.mol.InputY[s.Index] - w.mol.InputY[0], s.y - n.y, 2e-3);
        EXPECT_NEAR(w.mol.InputZ[s.Index] - w.mol.InputZ[0], s.z - n.z, 2e-3);
    }
    EXPECT_EQ(w.mol.AtomSymbol[0], "N");
    EXPECT_GT(w.mol.BondCount, 20);
    EXPECT_TRUE(w.log.Contains("cell_angle_alpha : 101.16"));
}

// Generated with Open Babel 3.1.1: obabel -:"c1ccccc1O" --gen3d -ocif -O phenol_nocell.cif. A
// molecule without a unit cell is written without cell items (its "fractional" values are
// Cartesian), so no cell converts its sites.
TEST_F(CifReading, OwnFileWithoutCellIsRefused) {
    // The earlier model is there so that the count of 0 shows it was emptied by the refusal.
    LoadPreviousModel();
    Load(LoadCIF, OwnFixture("model/phenol_nocell.cif"));
    EXPECT_TRUE(w.log.Contains(
        "Warning: The CIF file lacks one of the cell parameters _cell_length_a, _cell_length_b, _cell_length_c, "
        "_cell_angle_alpha, _cell_angle_beta and _cell_angle_gamma; the file is not loaded."));
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
}

}  // namespace
}  // namespace vexel::test
