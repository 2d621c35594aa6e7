#include "results/IrcReader.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Format.h"
#include "platform/Paths.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

struct PathAtom {
    const char* Label;
    double X, Y, Z;
};

// Water along a path: point p stretches the first O-H bond by 0.1 p.
std::vector<PathAtom> WaterAt(int p, double unit) {
    return {{"O", 0, 0, 0}, {"H", (0.96 + 0.1 * p) / unit, 0, 0}, {"H", -0.24 / unit, 0.93 / unit, 0}};
}

// A Firefly information packet (bohr) or a GAMESS (US) data packet (Angstrom).
std::string Packet(bool info, int p, const char* eol = "\n") {
    const double unit = info ? 0.529177249 : 1.0;
    const std::vector<PathAtom> atoms = WaterAt(p, unit);
    std::string s;
    if (info) {
        s += std::string("---- BEGIN IRC INFORMATION PACKET ----") + eol;
        s += Format("%-32s%20.10f", " POINT=" + std::to_string(p) + " E=", -76.0 - 0.01 * p) + eol;
        s += std::string(" CARTESIAN COORDINATES (BOHR)") + eol;
    } else {
        s += Format(" ===== IRC DATA PACKET FOR STEP%6d =====", p) + eol;
        s += std::string(" STOTAL=  0.1") + eol;
        s += Format("%-42s%20.10f", " TOTAL ENERGY =", -76.0 - 0.01 * p) + eol;
        s += std::string(" CARTESIAN COORDINATES (ANGS)") + eol;
    }
    for (const PathAtom& a : atoms) s += Format("%-2s%13s%20.10f%20.10f%20.10f", a.Label, "", a.X, a.Y, a.Z) + eol;
    if (info)
        s += Format("%-35s%13.7f", " MASS-WEIGHTED GRADIENT", 0.001 * (p + 1)) + eol;
    else
        s += Format("%-34s%13.7f", " QM MASS-WTD GRAD", 0.001 * (p + 1)) + eol;
    for (size_t i = 0; i < atoms.size(); ++i) s += std::string("   0.0000   0.0000   0.0000") + eol;
    return s;
}

std::string Path(bool info, int points, const char* eol = "\n") {
    std::string s;
    for (int p = 0; p < points; ++p) s += Packet(info, p, eol);
    return s;
}

class IrcLoading : public test::InOwnFolder {};

void LoadIrc(ResultsWorld& w, const std::string& path) {
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadNewGAMESSIRCdatairc1Click(rc);
}

TEST_F(IrcLoading, BothPacketFormsGiveTheFirstPointAndTheirCount) {
    struct Case {
        bool info;
        const char* eol;
    };
    for (const Case c : {Case{true, "\n"}, Case{false, "\r\n"}, Case{true, "\r\n"}}) {
        ResultsWorld w;
        LoadIrc(w, test::WriteTempFile("path.irc", " a header line\n" + Path(c.info, 4, c.eol)));
        EXPECT_TRUE(w.log.Contains("Number of IRC Point: 4")) << c.info;
        EXPECT_EQ(w.results.irc.IrcPointCount, 4);
        EXPECT_EQ(w.results.irc.IrcInfoPacketFormat, c.info);
        EXPECT_EQ(w.results.irc.IrcFirstMarker, 1);
        ASSERT_EQ(w.mol.MaxAtmNum, 3);
        EXPECT_NEAR(w.mol.AtomX[1], 0.96, 1e-3);
        EXPECT_EQ(w.mol.BondCount, 2);
        EXPECT_TRUE(w.menu.IRCDataViewer1.Enabled);
    }
}

TEST_F(IrcLoading, TruncatedLastPacketIsNotCounted) {
    std::string text = Path(false, 3);
    text = text.substr(0, text.size() - 60);  // the last two gradient lines
    ResultsWorld w;
    LoadIrc(w, test::WriteTempFile("cut.trj", text));
    EXPECT_TRUE(w.log.Contains("Number of IRC Point: 2"));
    EXPECT_TRUE(w.log.Contains(
        "Warning: The IRC data file ends inside the packet of line 23; the 2 complete points before it are read."));
    EXPECT_EQ(w.results.irc.IrcPointCount, 2);
}

// The file of a running or stopped IRC job ends inside the packet it was writing: its complete
// points are read, and the Worksheet says once where the file ends. Our fixtures: a header line,
// then three points, information packets of 10 lines from lines 2, 12 and 22, data packets of
// 11 lines from lines 2, 13 and 24.
TEST_F(IrcLoading, AFileCutInsideAPacketReadsItsCompletePointsAndNamesTheCut) {
    const struct {
        const char* file;
        int lines;
        int points;
        const char* said;  // nullptr: nothing is cut
    } cuts[] = {
        {"water_path.irc", 13, 1, "the packet of line 12; the 1 complete point before it is read."},
        {"water_path.irc", 14, 1, "the packet of line 12; the 1 complete point before it is read."},
        {"water_path.irc", 17, 1, "the packet of line 12; the 1 complete point before it is read."},
        {"water_path.irc", 20, 1, "the packet of line 12; the 1 complete point before it is read."},
        {"water_path.irc", 21, 2, nullptr},
        {"water_path.irc", 27, 2, "the packet of line 22; the 2 complete points before it are read."},
        {"water_path.irc", 31, 3, nullptr},
        {"water_path.trj", 15, 1, "the packet of line 13; the 1 complete point before it is read."},
        {"water_path.trj", 20, 1, "the packet of line 13; the 1 complete point before it is read."},
        {"water_path.trj", 33, 2, "the packet of line 24; the 2 complete points before it are read."},
        {"water_path.trj", 34, 3, nullptr},
    };
    for (const auto& c : cuts) {
        SCOPED_TRACE(std::string(c.file) + ", first " + std::to_string(c.lines) + " lines");
        TStringList whole, cut;
        whole.LoadFromFile(test::OwnFixture(std::string("results/") + c.file));
        for (int i = 0; i < c.lines; ++i) cut.Add(whole[i]);
        ResultsWorld w;
        LoadIrc(w, test::WriteTempFile(c.file, cut.Text()));
        EXPECT_EQ(test::CountEntries(w.log, "Number of IRC Point: " + std::to_string(c.points)), 1) << w.log.Text();
        int warned = 0;
        for (const std::string& e : w.log.Entries()) warned += e.find("ends inside the packet") != std::string::npos;
        EXPECT_EQ(warned, c.said ? 1 : 0) << w.log.Text();
        if (c.said) {
            EXPECT_EQ(test::CountEntries(w.log, std::string("Warning: The IRC data file ends inside ") + c.said), 1)
                << w.log.Text();
        }
        ASSERT_EQ(w.mol.MaxAtmNum, 3);
        EXPECT_TRUE(w.menu.IRCDataViewer1.Enabled);
        ResultsContext rc = w.Rc();
        ASSERT_TRUE(ParseIRCdata(rc));
        EXPECT_EQ(w.results.irc.IrcEnergy.size(), static_cast<size_t>(c.points));
        EXPECT_DOUBLE_EQ(w.results.irc.IrcEnergy.back(), -76.0 - 0.01 * (c.points - 1));
    }
    // A file cut inside its first packet gives no point and is refused, as before.
    TStringList whole, cut;
    whole.LoadFromFile(test::OwnFixture("results/water_path.irc"));
    for (int i = 0; i < 9; ++i) cut.Add(whole[i]);
    ResultsWorld w;
    LoadIrc(w, test::WriteTempFile("first.irc", cut.Text()));
    EXPECT_TRUE(w.log.Contains("##### The IRC data file cannot be loaded: its first point, the packet of line 2, is not whole."))
        << w.log.Text();
    EXPECT_FALSE(w.log.Contains("ends inside the packet"));
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
}

TEST_F(IrcLoading, MixedFileIsReadInTheFormOfItsLastMarker) {
    ResultsWorld w;
    LoadIrc(w, test::WriteTempFile("mixed.trj", Packet(true, 0) + Path(false, 2)));
    EXPECT_FALSE(w.results.irc.IrcInfoPacketFormat);
    EXPECT_EQ(w.results.irc.IrcPointCount, 2);
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_NEAR(w.mol.AtomX[1], 0.96, 1e-3);  // Angstrom, as data packets hold them
}

TEST_F(IrcLoading, FilesWithoutPointsChangeNothing) {
    ResultsWorld w;
    w.mol.MaxAtmNum = 0;
    LoadIrc(w, test::WriteTempFile("none.irc", "nothing here\n"));
    EXPECT_TRUE(w.log.Contains("Warning: Loaded file does not contain IRC data!"));
    std::string noGradient = Packet(true, 0);
    noGradient = noGradient.substr(0, noGradient.find(" MASS-WEIGHTED"));
    LoadIrc(w, test::WriteTempFile("nograd.irc", noGradient));
    EXPECT_TRUE(w.log.Contains("MaxAtmNum = 0 : There is no atom."));
    LoadIrc(w, test::TempDir() + "/missing.irc");
    EXPECT_TRUE(w.log.Contains("Warning: File does not exist : GAMESS IRC data"));
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    EXPECT_FALSE(w.menu.IRCDataViewer1.Enabled);
}

TEST_F(IrcLoading, PointsAreMeasuredAndWrittenAsPdbFiles) {
    ResultsWorld w;
    LoadIrc(w, test::WriteTempFile("path.irc", Path(true, 3)));
    const std::string folder = ProgramDir() + "PDB/IRCResults/";
    ForceDirectories(folder);
    // The list of an earlier run: only its point files may go.
    test::WriteTempFile(folder + "IRC_9.pdb", "old\n");
    test::WriteTempFile(folder + "keep.txt", "mine\n");
    test::WriteTempFile(test::TempDir() + "/outside.pdb", "mine\n");
    test::WriteTempFile(folder + "IRCResultsList.txt", "IRC_9.pdb\nkeep.txt\n../../outside.pdb\n" + test::TempDir() +
                                                           "/outside.pdb\n");
    ResultsContext rc = w.Rc();
    ASSERT_TRUE(ParseIRCdata(rc));
    const IrcData& d = w.results.irc;
    ASSERT_EQ(d.IrcEnergy.size(), 3u);
    EXPECT_DOUBLE_EQ(d.IrcEnergy[2], -76.02);
    EXPECT_DOUBLE_EQ(d.IrcGradient[1], 0.002);
    EXPECT_NEAR(d.IrcX[2][1], 1.16, 1e-9);
    ASSERT_EQ(d.IrcBondLength[2].size(), 2u);
    EXPECT_NEAR(d.IrcBondLength[2][0], 1.16, 1e-9);
    EXPECT_NEAR(d.IrcBondAngles[2][0][0], 90, 1e-9);  // along x: theta 90, phi 0
    EXPECT_NEAR(d.IrcBondAngles[2][1][0], 0, 1e-9);
    EXPECT_TRUE(d.IrcDataReady);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(FileExists(folder + "IRC_" + std::to_string(n) + ".pdb")) << n;
    EXPECT_FALSE(FileExists(folder + "IRC_9.pdb"));
    EXPECT_TRUE(FileExists(folder + "keep.txt"));
    EXPECT_TRUE(FileExists(test::TempDir() + "/outside.pdb"));
    TStringList list, first;
    list.LoadFromFile(folder + "IRCResultsList.txt");
    EXPECT_EQ(list, (TStringList{"IRC_1.pdb", "IRC_2.pdb", "IRC_3.pdb"}));
    first.LoadFromFile(folder + "IRC_3.pdb");
    EXPECT_EQ(first[1], Format("%6s%5d%3s%16s%8.3f%8.3f%8.3f", "HETATM", 2, "H", "", 1.16, 0.0, 0.0));
    EXPECT_EQ(first[3], "CONECT    1    2    3");
}

TEST_F(IrcLoading, DataOfAnotherModelIsNotRead) {
    ResultsWorld w;
    LoadIrc(w, test::WriteTempFile("path.irc", Path(true, 2)));
    w.mol.MaxAtmNum = 5;
    DeleteFile(ProgramDir() + "PDB/IRCResults/IRC_1.pdb");
    ResultsContext rc = w.Rc();
    EXPECT_FALSE(ParseIRCdata(rc));
    EXPECT_FALSE(w.results.irc.IrcDataReady);
    EXPECT_FALSE(FileExists(ProgramDir() + "PDB/IRCResults/IRC_1.pdb"));
}

TEST(IrcPointFileName, OnlyTheReadersOwnNames) {
    for (const char* ok : {"IRC_1.pdb", "IRC_120.pdb"}) EXPECT_TRUE(IsIrcPointFileName(ok)) << ok;
    for (const char* no : {"IRC_.pdb", "IRC_1.pdb.bak", "../IRC_1.pdb", "IRC_1/../x.pdb", "irc_1.pdb", "IRC_a.pdb", ""})
        EXPECT_FALSE(IsIrcPointFileName(no)) << no;
}

}  // namespace
}  // namespace vexel
