/*
 * Checks the reading of IRC path files, from the open prompt to the point files on disk. Packet
 * and Path write water paths in two packet forms, and Changed damages fixture files by line.
 * LoadIrc loads such a text, which makes the first point the model and records the point count and
 * packet form. ParseIRCdata then reads energies, gradients and geometry of the counted points, so
 * it has to run after a load and with the same model still in place.
 */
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
    // Lengths are given in Angstrom and divided by the size of the unit, so 0.96 becomes 0.96 /
    // 0.529177249 = 1.814 in bohr. Only the first H moves with p; at p = 2 it is at x = 1.16
    // Angstrom.
    return {{"O", 0, 0, 0}, {"H", (0.96 + 0.1 * p) / unit, 0, 0}, {"H", -0.24 / unit, 0.93 / unit, 0}};
}

// A Firefly information packet (bohr) or a GAMESS (US) data packet (Angstrom).
std::string Packet(bool info, int p, const char* eol = "\n") {
    const double unit = info ? 0.529177249 : 1.0;
    const std::vector<PathAtom> atoms = WaterAt(p, unit);
    std::string s;
    if (info) {
        s += std::string("---- BEGIN IRC INFORMATION PACKET ----") + eol;
        // The energy falls by 0.01 and the gradient grows by 0.001 with each point, so a value
        // read from the wrong packet shows. The label is padded to 32 characters here and to 42 in
        // the data form, which keeps the number in a fixed column.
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
    // One row per atom ends the packet. That makes 3 + 3 + 1 + 3 = 10 lines for an information
    // packet and 11 for a data packet, and the line numbers in the expected warnings follow from
    // these lengths.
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
    // The answer has to be in place before the click handler runs, because the path reaches the
    // handler only through the prompt.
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
        // The marker index starts at 0: the header line is 0 and the first packet begins at 1.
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

// How a fixture is changed, by the 1-based lines of the file as it is: a line deleted or doubled,
// a line put after line After, then the file cut after its first Lines lines (all when 0) and
// Chars characters of the next.
struct PathChange {
    int Deleted = 0;
    int Doubled = 0;
    const char* Inserted = nullptr;
    int After = 0;
    int Lines = 0;
    int Chars = 0;
};

std::string Changed(const std::string& fixture, const PathChange& c) {
    TStringList l;
    l.LoadFromFile(test::OwnFixture("results/" + fixture));
    std::vector<std::string> lines(l.begin(), l.end());
    if (c.Deleted) lines.erase(lines.begin() + (c.Deleted - 1));
    if (c.Doubled) lines.insert(lines.begin() + c.Doubled, lines[static_cast<size_t>(c.Doubled - 1)]);
    if (c.Inserted) lines.insert(lines.begin() + c.After, c.Inserted);
    std::string text;
    const size_t kept = c.Lines ? static_cast<size_t>(c.Lines) : lines.size();
    for (size_t i = 0; i < kept; ++i) text += lines[i] + "\n";
    // Chars needs Lines to be set and smaller than the line count: with Lines at 0, kept equals
    // the line count and lines[kept] would be past the end. The piece gets no line end, like the
    // last line of a file stopped in mid-write.
    if (c.Chars) text += lines[kept].substr(0, static_cast<size_t>(c.Chars));
    return text;
}

// The file of a running or stopped IRC job ends inside the packet it was writing, and a file
// whose packets do not follow one another (a stray line, a row doubled or lost) holds a packet
// that is not where the one before it ends: the complete points before it are read, and the
// Worksheet says once which line stops the count. Our fixtures: a header line, then three points,
// information packets of 10 lines from lines 2, 12 and 22, data packets of 11 lines from lines
// 2, 13 and 24.
TEST_F(IrcLoading, AFileCutInsideAPacketReadsItsCompletePointsAndNamesTheCut) {
    const char* kOne = "the 1 complete point before it is read.";
    const char* kTwo = "the 2 complete points before it are read.";
    const std::string cutAt = "Warning: The IRC data file ends inside the packet of line ";
    const auto notWhere = [](int line) {
        return "Warning: Line " + std::to_string(line) +
               " of the IRC data file is not where the packet before it ends; ";
    };
    const struct {
        const char* file;
        PathChange change;
        int points;
        std::string said;  // empty: the file holds nothing after its complete points
    } cuts[] = {
        {"water_path.irc", {.Lines = 11, .Chars = 10}, 1, cutAt + "12; " + kOne},
        {"water_path.irc", {.Lines = 11, .Chars = 1}, 1, cutAt + "12; " + kOne},
        {"water_path.irc", {.Lines = 13}, 1, cutAt + "12; " + kOne},
        {"water_path.irc", {.Lines = 14}, 1, cutAt + "12; " + kOne},
        {"water_path.irc", {.Lines = 17}, 1, cutAt + "12; " + kOne},
        {"water_path.irc", {.Lines = 20}, 1, cutAt + "12; " + kOne},
        {"water_path.irc", {.Lines = 21}, 2, ""},
        {"water_path.irc", {.Lines = 21, .Chars = 20}, 2, cutAt + "22; " + kTwo},
        {"water_path.irc", {.Lines = 27}, 2, cutAt + "22; " + kTwo},
        {"water_path.irc", {.Lines = 31}, 3, ""},
        {"water_path.trj", {.Lines = 12, .Chars = 10}, 1, cutAt + "13; " + kOne},
        {"water_path.trj", {.Lines = 15}, 1, cutAt + "13; " + kOne},
        {"water_path.trj", {.Lines = 20}, 1, cutAt + "13; " + kOne},
        {"water_path.trj", {.Lines = 23, .Chars = 36}, 2, cutAt + "24; " + kTwo},
        {"water_path.trj", {.Lines = 33}, 2, cutAt + "24; " + kTwo},
        {"water_path.trj", {.Lines = 34}, 3, ""},
        // Packets that do not follow one another.
        {"water_path.irc", {.Inserted = "", .After = 11}, 1, notWhere(12) + kOne},
        {"water_path.trj", {.Inserted = "", .After = 12}, 1, notWhere(13) + kOne},
        {"water_path.irc", {.Doubled = 21}, 2, notWhere(22) + kTwo},
        {"water_path.trj", {.Doubled = 23}, 2, notWhere(24) + kTwo},
        {"water_path.irc", {.Deleted = 20}, 2, notWhere(22) + kTwo},
        {"water_path.trj", {.Deleted = 22}, 2, notWhere(24) + kTwo},
        {"water_path.irc", {.Inserted = " a stray line", .After = 31}, 3,
         notWhere(32) + "the 3 complete points before it are read."},
        {"water_path.irc", {.Inserted = "---- BEGIN", .After = 11}, 1, notWhere(12) + kOne},
        {"water_path.irc", {.Inserted = "", .After = 11, .Lines = 12, .Chars = 10}, 1, notWhere(12) + kOne},
        // Blank lines after the last packet are no packet.
        {"water_path.irc", {.Inserted = "", .After = 31}, 3, ""},
        {"water_path.trj", {.Inserted = "   ", .After = 34}, 3, ""},
    };
    for (const auto& c : cuts) {
        SCOPED_TRACE(std::string(c.file) + ": " + (c.said.empty() ? "nothing said" : c.said));
        ResultsWorld w;
        LoadIrc(w, test::WriteTempFile(c.file, Changed(c.file, c.change)));
        EXPECT_EQ(test::CountEntries(w.log, "Number of IRC Point: " + std::to_string(c.points)), 1) << w.log.Text();
        // Counting entries by the words the warnings share also finds a second warning with
        // another wording, which the search for c.said alone would miss.
        int warned = 0;
        for (const std::string& e : w.log.Entries()) warned += e.find("complete point") != std::string::npos;
        EXPECT_EQ(warned, c.said.empty() ? 0 : 1) << w.log.Text();
        if (!c.said.empty()) {
            EXPECT_EQ(test::CountEntries(w.log, c.said), 1) << w.log.Text();
            EXPECT_EQ(test::EntryAfter(w.log, "Number of IRC Point: " + std::to_string(c.points)), c.said);
        }
        ASSERT_EQ(w.mol.MaxAtmNum, 3);
        EXPECT_TRUE(w.menu.IRCDataViewer1.Enabled);
        ResultsContext rc = w.Rc();
        // Parsing has to stop at the same packet as loading did, so the last energy is that of the
        // last complete point: -76.01 when there are two.
        ASSERT_TRUE(ParseIRCdata(rc));
        EXPECT_EQ(w.results.irc.IrcEnergy.size(), static_cast<size_t>(c.points));
        EXPECT_DOUBLE_EQ(w.results.irc.IrcEnergy.back(), -76.0 - 0.01 * (c.points - 1));
    }
    // A file cut inside its first packet gives no point and is refused, as before.
    TStringList whole, cut;
    whole.LoadFromFile(test::OwnFixture("results/water_path.irc"));
    // Nine lines are the header and eight of the first packet's ten, so no point is whole and the
    // model stays empty.
    for (int i = 0; i < 9; ++i) cut.Add(whole[i]);
    ResultsWorld w;
    LoadIrc(w, test::WriteTempFile("first.irc", cut.Text()));
    EXPECT_TRUE(w.log.Contains("##### The IRC data file cannot be loaded: its first point, the packet of line 2, is not whole."))
        << w.log.Text();
    for (const std::string& e : w.log.Entries()) EXPECT_EQ(e.find("complete point"), std::string::npos) << e;
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
}

TEST_F(IrcLoading, MixedFileIsReadInTheFormOfItsLastMarker) {
    ResultsWorld w;
    // The information packet comes first, but the last marker is that of a data packet, so only
    // the two data packets count. Taken as bohr, 0.96 would turn into 0.508.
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
    // The atom rows stay but the gradient heading below them goes, and the load then reports that
    // there is no atom.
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
    // Being listed is not enough for a file to be removed; its name must also be that of a point
    // file. IRC_9.pdb goes, while keep.txt and the outside file, listed by a relative and by an
    // absolute path, stay.
    test::WriteTempFile(folder + "IRCResultsList.txt", "IRC_9.pdb\nkeep.txt\n../../outside.pdb\n" + test::TempDir() +
                                                           "/outside.pdb\n");
    ResultsContext rc = w.Rc();
    ASSERT_TRUE(ParseIRCdata(rc));
    const IrcData& d = w.results.irc;
    ASSERT_EQ(d.IrcEnergy.size(), 3u);
    EXPECT_DOUBLE_EQ(d.IrcEnergy[2], -76.02);
    EXPECT_DOUBLE_EQ(d.IrcGradient[1], 0.002);
    // The indexes are point, then atom, both from 0: the first H of point 2 lies at 0.96 + 0.1 * 2
    // = 1.16.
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
    // File numbers start at 1, so IRC_3.pdb holds point 2. Its three atom lines come first, then
    // the bonds of atom 1 to atoms 2 and 3.
    first.LoadFromFile(folder + "IRC_3.pdb");
    EXPECT_EQ(first[1], Format("%6s%5d%3s%16s%8.3f%8.3f%8.3f", "HETATM", 2, "H", "", 1.16, 0.0, 0.0));
    EXPECT_EQ(first[3], "CONECT    1    2    3");
}

TEST_F(IrcLoading, DataOfAnotherModelIsNotRead) {
    ResultsWorld w;
    LoadIrc(w, test::WriteTempFile("path.irc", Path(true, 2)));
    // The loaded path has 3 atoms, so a model of 5 no longer matches it, as when another molecule
    // is opened between loading and parsing.
    w.mol.MaxAtmNum = 5;
    DeleteFile(ProgramDir() + "PDB/IRCResults/IRC_1.pdb");
    ResultsContext rc = w.Rc();
    EXPECT_FALSE(ParseIRCdata(rc));
    EXPECT_FALSE(w.results.irc.IrcDataReady);
    EXPECT_FALSE(FileExists(ProgramDir() + "PDB/IRCResults/IRC_1.pdb"));
}

TEST(IrcPointFileName, OnlyTheReadersOwnNames) {
    for (const char* ok : {"IRC_1.pdb", "IRC_120.pdb"}) EXPECT_TRUE(IsIrcPointFileName(ok)) << ok;
    // The whole name has to match, case included, with at least one digit between IRC_ and .pdb,
    // so a path or a longer ending is refused.
    for (const char* no : {"IRC_.pdb", "IRC_1.pdb.bak", "../IRC_1.pdb", "IRC_1/../x.pdb", "irc_1.pdb", "IRC_a.pdb", ""})
        EXPECT_FALSE(IsIrcPointFileName(no)) << no;
}

}  // namespace
}  // namespace vexel
