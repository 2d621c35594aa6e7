/*
 * Checks how a probe series comes about, from the points to the files in its folder.
 * MakeProbePoints turns the text boxes and a surface into points or a problem text, ProbeInputText
 * and ProbeBatchText build the contents, and WriteProbeSeries writes them beside a list of the
 * inputs it made. A later write uses that list to clear away the inputs of a longer earlier
 * series. The same options type serves Gaussian and Firefly, and its Linux flag selects line ends
 * and path style.
 */
#include "jobs/ProbeSeries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "jobs/ProbePoints.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "tests/support/AtomModel.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

std::vector<double> V(std::initializer_list<double> l) { return l; }

TEST(ProbePoints, LineOfTenPointsFromStartToEnd) {
    const std::vector<double> none;
    // Both ends are included, so ten points make nine steps of (4 - 2) / 9 = 0.222.
    ProbePlacementBoxes b;  // (0, 0, 2) to (0, 0, 4), 10 points
    b.FromZ = "2.00";
    b.ToZ = "4.00";
    const ProbePointsResult r = MakeProbePoints(ProbePlacement::UserLine, b, ProbeSurface{none, none, none, none, none, none});
    ASSERT_EQ(r.Points.size(), 10u);
    // A line has 29 characters of numbers and two for CR LF, 31 in all, so this compares the first
    // three points.
    EXPECT_EQ(ProbePointFileText(r.Points).substr(0, 31 * 3),
              "    0.000     0.000     2.000\r\n    0.000     0.000     2.222\r\n    0.000     0.000     2.444\r\n");
    EXPECT_DOUBLE_EQ(r.Points.back().z, 4.0);
    EXPECT_FALSE(r.HasSqrrad);
}

TEST(ProbePoints, ExpandedSurfaceGrowsAboutItsCentroid) {
    // The normals are zero because this placement works from the centroid alone, which lies at (1,
    // 0, 1) for these two vertices.
    const std::vector<double> x = V({0, 2}), y = V({0, 0}), z = V({1, 1}), n = V({0, 0});
    const ProbePoint c = VertexCentroid(x, y, z);
    EXPECT_DOUBLE_EQ(c.x, 1);
    struct Case {
        const char* ratio;
        double x0;
    };
    // A vertex moves to centroid + ratio * (vertex - centroid). For the first one, x is 1 + 2 * (0
    // - 1) = -1 at ratio 2, and 1 + (-1) * (0 - 1) = 2 at ratio -1, which mirrors the surface
    // through its centroid.
    for (const Case& k : {Case{"1.00", 0}, Case{"2.00", -1}, Case{"-1", 2}}) {
        ProbePlacementBoxes b;
        b.Ratio = k.ratio;
        const ProbePointsResult r = MakeProbePoints(ProbePlacement::ExpandedSes, b, ProbeSurface{x, y, z, n, n, n, c.x, c.y, c.z});
        ASSERT_EQ(r.Points.size(), 2u) << k.ratio;
        EXPECT_DOUBLE_EQ(r.Points[0].x, k.x0) << k.ratio;
        EXPECT_DOUBLE_EQ(r.Points[0].z, 1) << k.ratio;
        EXPECT_DOUBLE_EQ(r.sqrrad, StrToFloat(k.ratio));
    }
}

TEST(ProbePoints, ExpansionDirectionRunsFromTheInnerToTheOuterRoot) {
    const std::vector<double> x = V({0, 1}), y = V({0, 0}), z = V({0, 0}), nx = V({0, 0}), ny = V({0, 0}), nz = V({1, 1});
    ProbePlacementBoxes b;
    // The index starts at 0, so this picks the second vertex, at x = 1.
    b.Vertex = 1;
    b.MinRatio = "1.00";
    b.MaxRatio = "4.00";
    b.NormalCount = "3";
    const ProbePointsResult r = MakeProbePoints(ProbePlacement::ExpansionDirection, b, ProbeSurface{x, y, z, nx, ny, nz});
    // The boxes hold squares of distances. Their roots, 1 and 2, are divided evenly into three
    // points along the normal, which gives steps of 0.5.
    ASSERT_EQ(r.Points.size(), 3u);
    EXPECT_EQ(r.Points[0], (ProbePoint{1, 0, 1}));    // sqrt(1): innermost first
    EXPECT_EQ(r.Points[1], (ProbePoint{1, 0, 1.5}));
    EXPECT_EQ(r.Points[2], (ProbePoint{1, 0, 2}));    // sqrt(4), the preview's end point
    // The value reported is the ratio from the box, not its root.
    EXPECT_DOUBLE_EQ(r.sqrrad, 4);
}

TEST(ProbePoints, BadBoxesAreRefusedBeforeAnyPoint) {
    const std::vector<double> x = V({0}), n = V({1});
    const std::vector<double> none;
    struct Case {
        ProbePlacement placement;
        ProbePlacementBoxes boxes;
        bool surface;
        const char* says;
    };
    // Each of these differs from the defaults in a single field, so the message can be traced to
    // that field.
    ProbePlacementBoxes one, text, fewNormal, order, vertex;
    one.LineCount = "1";
    text.ToY = "abc";
    fewNormal.NormalCount = "0";
    order.MinRatio = "3";
    // The surface below has one vertex, so index 4 is out of range. The message counts from 1 and
    // says #5.
    vertex.Vertex = 4;
    for (const Case& c : {Case{ProbePlacement::UserLine, one, true, "at least 2"},
                          Case{ProbePlacement::UserLine, text, true, "not a number"},
                          Case{ProbePlacement::ExpansionDirection, fewNormal, true, "at least 2"},
                          Case{ProbePlacement::ExpansionDirection, order, true, "Min Expansion Ratio"},
                          Case{ProbePlacement::ExpansionDirection, vertex, true, "Vertex #5"},
                          Case{ProbePlacement::ExpandedSes, ProbePlacementBoxes{}, false, "Solvent Exclusion Surface"}}) {
        const ProbePointsResult r = c.surface ? MakeProbePoints(c.placement, c.boxes, ProbeSurface{x, x, x, n, n, n})
                                              : MakeProbePoints(c.placement, c.boxes, ProbeSurface{none, none, none, none, none, none});
        EXPECT_TRUE(r.Points.empty()) << c.says;
        EXPECT_NE(r.Problem.find(c.says), std::string::npos) << r.Problem;
    }
}

// The x coordinate equals the index, so a written line shows which atom it came from. The dummy
// atom is the fifth, in the middle, to make a gap in the serials visible.
Molecule TenAtomsWithDummy() {
    std::vector<test::PlacedAtom> atoms;
    for (int i = 0; i < 10; ++i) atoms.push_back({i == 4 ? "Du" : "C", i * 1.0, 0.5, -0.25});
    return test::ModelOfAtoms(atoms);
}

// Base options that the tests copy and change. Probe choice 0 stands for helium, as the expected
// input lines show, and the title stem ends in "#" because the point number is appended to it.
ProbeSeriesOptions Gaussian() {
    ProbeSeriesOptions o;
    o.Gaussian = true;
    o.Probe = ProbeElementOf(0, "");
    o.TitleStem = "*** NBO / Probe Atom Analysis (Type 1) at point #";
    o.Link0 = {"%Chk=small01", "%Mem=1GB"};
    o.Route = "#P B3LYP/6-31G(d) Pop=NBORead";
    o.NboKeywords = "$NBO STERIC $END";
    return o;
}

TEST(ProbeInputs, LineEndsFollowTheProgramsMachine) {
    ProbeSeriesOptions o = Gaussian();
    o.Linux = false;
    const std::string windows = ProbeInputText(TenAtomsWithDummy(), o, 1, {});
    // The text ends in a line of two blanks, so four characters cover that line with CR LF and
    // three cover it with LF.
    EXPECT_EQ(windows.substr(windows.size() - 4), "  \r\n");
    o.Linux = true;
    const std::string linux = ProbeInputText(TenAtomsWithDummy(), o, 1, {});
    EXPECT_EQ(linux.find('\r'), std::string::npos);
    EXPECT_EQ(linux.substr(linux.size() - 3), "  \n");
}

TEST(ProbeInputs, GaussianInputSkipsDummyAtomsAndNumbersTheProbeAfterTheModel) {
    const Molecule mol = TenAtomsWithDummy();
    const TStringList lines = [&] {
        TStringList l;
        l.SetText(ProbeInputText(mol, Gaussian(), 12, ProbePoint{1, 2, 3}));
        return l;
    }();
    // The parts are three lines of header and Link0, the route, the title between two separator
    // lines, the charge line, nine real atoms, the probe, and three lines for the NBO keywords: 21
    // in all.
    ASSERT_EQ(lines.Count(), 3 + 1 + 3 + 1 + 9 + 1 + 3);
    EXPECT_EQ(lines[0], "!*** Gaussian INPUT generated by Vexel 27.6.1.64 ***");
    EXPECT_EQ(lines[1], "%Chk=small01");
    EXPECT_EQ(lines[3], "#P B3LYP/6-31G(d) Pop=NBORead");
    EXPECT_EQ(lines[5], "*** NBO / Probe Atom Analysis (Type 1) at point #12");
    EXPECT_EQ(lines[7], "0    1");
    EXPECT_EQ(lines[8], "  C1           0.000000       0.500000      -0.250000");
    EXPECT_EQ(lines[12].substr(0, 8), "  C6    ");  // serial 5 is the dummy atom's
    // The serial is 10 + 1: the dummy atom is left out of the file but still counts in the
    // numbering.
    EXPECT_EQ(lines[17], " He11          1.000000       2.000000       3.000000");
    EXPECT_EQ(lines[18], " ");
    EXPECT_EQ(lines[19], "$NBO STERIC $END");
    EXPECT_EQ(lines[20], "  ");
}

TEST(ProbeInputs, LongLabelsLoseTheirSerial) {
    // Serials are one above the index, so atoms[98] becomes C99 and keeps its number, while
    // atoms[99] would become Cl100 and is written as the bare symbol.
    std::vector<test::PlacedAtom> atoms(100, test::PlacedAtom{"H", 0, 0, 0});
    atoms[99] = {"Cl", 0, 0, 0};
    atoms[98] = {"C", 0, 0, 0};
    const std::string text = ProbeInputText(test::ModelOfAtoms(atoms), Gaussian(), 1, {});
    EXPECT_NE(text.find("\n  C99          "), std::string::npos);
    EXPECT_NE(text.find("\n Cl            0.000000"), std::string::npos);  // Cl100: five blanks
}

TEST(ProbeInputs, FireflyInputAndAtomX) {
    ProbeSeriesOptions o;
    o.Gaussian = false;
    o.Probe = ProbeElementOf(4, "Na");
    EXPECT_EQ(o.Probe.Symbol, "Na");
    // The nuclear charge is looked up from the symbol; the Firefly atom lines carry it beside the
    // coordinates.
    EXPECT_DOUBLE_EQ(o.Probe.Charge, 11.0);
    o.TitleStem = "*** NEDA #";
    o.Keywords = {"$CONTRL RUNTYP=ENERGY ICHARG=0 $END"};
    o.Additional = {"$NBO NEDA $END"};
    TStringList l;
    l.SetText(ProbeInputText(TenAtomsWithDummy(), o, 3, ProbePoint{0, 0, 2.222}));
    // The lines are the header, one keyword line, one additional line, $DATA, the title, the
    // symmetry line, nine atoms, the probe, $END and a closing blank line: 18 in all.
    ASSERT_EQ(l.Count(), 1 + 1 + 1 + 1 + 1 + 1 + 9 + 1 + 1 + 1);
    // The keyword was given without a leading blank. The writer adds it because this input format
    // expects the "$" in the second column.
    EXPECT_EQ(l[1], " $CONTRL RUNTYP=ENERGY ICHARG=0 $END");
    EXPECT_EQ(l[2], " $NBO NEDA $END");
    EXPECT_EQ(l[3], " $DATA");
    EXPECT_EQ(l[4], "*** NEDA #3");
    EXPECT_EQ(l[5], "C1  0");
    EXPECT_EQ(l[6], "  C   6.0   0.000   0.500  -0.250");
    EXPECT_EQ(l[15], "  Na 11.0   0.000   0.000   2.222");
    EXPECT_EQ(l[16], " $END");
    EXPECT_EQ(l[17], " ");
    EXPECT_EQ(ProbeElementOf(4, "").Problem, "*** Specify Atom X ***");
    EXPECT_EQ(ProbeElementOf(4, "Qq").Problem, "*** Atom Name Specified to X is invalid ***");
}

TEST(ProbeInputs, BatchFilesOfBothPrograms) {
    // Gaussian's batch file names each input by its path on the machine of the mode.
    struct Case {
        bool linux;
        const char* folder;
        const char* batch;
    };
    // One folder ends in a separator and the other does not; both must give exactly one between
    // folder and file name. The output is named without its folder.
    for (const Case& c : {Case{true, "/data/paa/",
                               "!\n!User created batch file\n!start=1\n!\n/data/paa/1.gjf , 1.out\n/data/paa/2.gjf , 2.out\n"},
                          Case{false, "D:\\paa",
                               "!\r\n!User created batch file\r\n!start=1\r\n!\r\nD:\\paa\\1.gjf , 1.out\r\n"
                               "D:\\paa\\2.gjf , 2.out\r\n"}}) {
        ProbeSeriesOptions g = Gaussian();
        g.Linux = c.linux;
        g.Folder = c.folder;
        EXPECT_EQ(ProbeBatchName(g), "Vexel.bcf") << c.linux;
        EXPECT_EQ(ProbeBatchText(g, 2), c.batch) << c.linux;
    }
    ProbeSeriesOptions o = Gaussian();
    o.Gaussian = false;
    // The blank in this path and the apostrophe in the folder below test the shell quoting.
    o.GamessBase = "/opt/fire fly";
    o.GamessExeName = "firefly";
    o.Folder = "/data/it's";
    const std::string sh = ProbeBatchText(o, 1);
    EXPECT_EQ(ProbeBatchName(o), "Vexel_NEDA.sh");
    // If the folder cannot be entered, the script must stop here, or the copies that follow would
    // land in whatever folder it was started from.
    EXPECT_NE(sh.find("cd '/opt/fire fly' || exit 1\n"), std::string::npos);
    // An apostrophe cannot stand inside single quotes, so the quoting closes, adds an escaped one
    // and opens again.
    EXPECT_NE(sh.find("cp '/data/it'\\''s/1.inp' INPUT\n"), std::string::npos);
    EXPECT_NE(sh.find("'/opt/fire fly/firefly' > Vexel.out\n"), std::string::npos);
    EXPECT_NE(sh.find("cp Vexel.out '/data/it'\\''s/1.out'\n"), std::string::npos);
    o.Linux = false;
    o.GamessBase = "C:\\Firefly";
    o.GamessExeName = "firefly.exe";
    o.Folder = "D:\\paa";
    EXPECT_EQ(ProbeBatchName(o), "Vexel_NEDA.bat");
    // The drive letter comes first because a plain cd in the Windows shell does not change the
    // current drive. PUNCH.OLD is deleted before the rename because ren fails when the target name
    // exists.
    EXPECT_EQ(ProbeBatchText(o, 1), "C:\r\ncd \"C:\\Firefly\"\r\n\r\ncopy \"D:\\paa\\1.inp\" INPUT\r\ndel PUNCH.OLD\r\n"
                                    "ren PUNCH PUNCH.OLD\r\nfirefly.exe > Vexel.out\r\ncopy Vexel.out \"D:\\paa\\1.out\"\r\n"
                                    "\r\npause\r\n\r\n");
}

TEST(ProbeInputs, OnlyTheProgramsOwnInputNamesAreDeletable) {
    struct Case {
        const char* name;
        bool gaussian, deletable;
    };
    // A name qualifies only as digits followed by the extension of the program in use. Any path,
    // other stem or missing number is refused, because these names come from a list file that a
    // user can edit.
    for (const Case& c : {Case{"12.gjf", true, true}, Case{"12.inp", true, false}, Case{"12.inp", false, true},
                          Case{"../1.gjf", true, false}, Case{".gjf", true, false}, Case{"a1.gjf", true, false},
                          Case{"/etc/1.gjf", true, false}, Case{"1.out", false, false}})
        EXPECT_EQ(IsProbeInputName(c.name, c.gaussian), c.deletable) << c.name;
}

class ProbeSeriesFolder : public test::InOwnFolder {
protected:
    std::string Folder() const { return test::TempDir() + "/series"; }
    std::vector<ProbePoint> Points(int n) {
        std::vector<ProbePoint> p;
        for (int i = 0; i < n; ++i) p.push_back({0, 0, 2.0 + i});
        return p;
    }
    // Writes into the same folder on each call, so a second call within a test meets the files of
    // the first.
    bool Write(bool gaussian, int n, bool linux = true) {
        ProbeSeriesOptions o = Gaussian();
        o.Gaussian = gaussian;
        o.Linux = linux;
        o.Folder = Folder();
        o.GamessBase = "/opt/firefly";
        o.GamessExeName = "firefly";
        return WriteProbeSeries(TenAtomsWithDummy(), o, Points(n), log, prompts);
    }
    bool Has(const std::string& name) const { return FileExists(Folder() + "/" + name); }
    Log log;
    ScriptedPrompts prompts;
};

TEST_F(ProbeSeriesFolder, ShorterSeriesRemovesTheEarlierInputsOfItsProgramOnly) {
    ASSERT_TRUE(Write(true, 5));
    test::WriteTempFile(Folder() + "/3.out", "result");
    test::WriteTempFile(Folder() + "/keep.gjf", "mine");
    TStringList list;
    list.LoadFromFile(Folder() + "/NBOPAA_List.txt");
    // Neither added name is one the program would write, so the next run must leave both files
    // alone even though the list names them.
    list.Add("keep.gjf");
    list.Add("../outside.gjf");
    list.SaveToFile(Folder() + "/NBOPAA_List.txt");
    // This lies one level above the series folder, exactly where the "../outside.gjf" entry
    // points.
    test::WriteTempFile(test::TempDir() + "/outside.gjf", "not ours");
    ASSERT_TRUE(Write(true, 2));
    for (const char* gone : {"3.gjf", "4.gjf", "5.gjf"}) EXPECT_FALSE(Has(gone)) << gone;
    // The output 3.out stays although its input is removed: results are not part of the cleanup.
    for (const char* kept : {"1.gjf", "2.gjf", "3.out", "keep.gjf", "Vexel.bcf", "Vexel.ver"}) EXPECT_TRUE(Has(kept)) << kept;
    EXPECT_TRUE(FileExists(test::TempDir() + "/outside.gjf"));
    EXPECT_EQ(ReadFileBytes(Folder() + "/NBOPAA_List.txt"), "1.gjf\r\n2.gjf\r\n");
}

// In the Linux mode the written "Vexel.bcf" names, line by line, the inputs the series wrote, with
// LF line ends; for a Windows machine it keeps the backslash and CR LF.
TEST_F(ProbeSeriesFolder, GaussianBatchFileNamesTheWrittenInputs) {
    const std::string f = Folder();
    ASSERT_TRUE(Write(true, 2));
    EXPECT_EQ(ReadFileBytes(f + "/Vexel.bcf"),
              "!\n!User created batch file\n!start=1\n!\n" + f + "/1.gjf , 1.out\n" + f + "/2.gjf , 2.out\n");
    TStringList lines;
    lines.LoadFromFile(f + "/Vexel.bcf");
    ASSERT_EQ(lines.Count(), 6);
    // Four header lines come first, so the inputs start at index 4.
    for (int k = 4; k < 6; ++k) {
        const std::string input = lines[k].substr(0, lines[k].find(" , "));
        EXPECT_TRUE(FileExists(input)) << input;
    }
    ASSERT_TRUE(Write(true, 2, false));
    EXPECT_EQ(ReadFileBytes(f + "/Vexel.bcf"), "!\r\n!User created batch file\r\n!start=1\r\n!\r\n" + f + "\\1.gjf , 1.out\r\n" +
                                                   f + "\\2.gjf , 2.out\r\n");
}

TEST_F(ProbeSeriesFolder, OtherProgramsSeriesAsksFirstAndNoKeepsEverything) {
    ASSERT_TRUE(Write(false, 3));
    EXPECT_TRUE(Has("Vexel_NEDA.sh"));
    // Both programs store their points under this one name, so the bytes show whether the refused
    // write touched the earlier series.
    const std::string ver = ReadFileBytes(Folder() + "/Vexel.ver");
    prompts.AnswerNo();
    EXPECT_FALSE(Write(true, 2));
    // One question in total: the first write found no other series and asked nothing.
    EXPECT_EQ(prompts.History().size(), 1u);
    EXPECT_FALSE(Has("1.gjf"));
    EXPECT_EQ(ReadFileBytes(Folder() + "/Vexel.ver"), ver);
    prompts.AnswerYes();
    EXPECT_TRUE(Write(true, 2));
    for (const char* kept : {"1.inp", "2.inp", "3.inp", "1.gjf", "NEDAPAA_List.txt"}) EXPECT_TRUE(Has(kept)) << kept;
}

TEST_F(ProbeSeriesFolder, NoPointsRemovesNothing) {
    ASSERT_TRUE(Write(true, 3));
    // The refusal has to come before the cleanup. Otherwise a series of zero points would count as
    // shorter and delete the three inputs.
    EXPECT_FALSE(Write(true, 0));
    EXPECT_EQ(prompts.Messages(), std::vector<std::string>{kProbeNeedsSurface});
    EXPECT_TRUE(Has("3.gjf"));
}

TEST_F(ProbeSeriesFolder, SpaceEstimateCoversWhatIsWritten) {
    for (const bool gaussian : {true, false}) {
        ASSERT_TRUE(Write(gaussian, 50));
        uint64_t written = 0;
        // The sum takes in the batch, list and point files as well as the inputs, so the estimate
        // has to allow for them too.
        for (const auto& e : std::filesystem::directory_iterator(Folder())) written += e.file_size();
        ProbeSeriesOptions o = Gaussian();
        o.Gaussian = gaussian;
        o.Folder = Folder();
        o.GamessBase = "/opt/firefly";
        o.GamessExeName = "firefly";
        EXPECT_GE(ProbeSeriesBytes(TenAtomsWithDummy(), o, 50), written) << gaussian;
        // Without this, the second round would find the other program's series, ask about it, and
        // add its files to the sum.
        std::filesystem::remove_all(Folder());
    }
}

}  // namespace
}  // namespace vexel
