/*
 * Feeds vertex and face text, from a fixture folder, temporary files or lists built in memory, to
 * the MSMS readers and checks the SesSurface they fill. Vertices and faces come from separate
 * files, and a face names its vertices by one-based number, so the face reader needs the vertex
 * count as a bound. A read that fails returns false with a reason in the problem string, and
 * surfaces preset with marker values show whether the vertex or face reader altered them. Scaling
 * and the volume and area lines of the console output are also tested on their own.
 */
#include "results/MsmsSurface.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TestData.h"

namespace vexel {
namespace {

TStringList Lines(const std::string& path) {
    TStringList l;
    l.LoadFromFile(path);
    return l;
}

const char* const kHeader[] = {"# MSMS solvent excluded surface vertices", "#vertex #sphere density probe_r",
                               "     1       1  1.00  1.50"};

TStringList VertexFile(std::initializer_list<std::string> rows) {
    TStringList l{kHeader[0], kHeader[1], kHeader[2]};
    for (const std::string& r : rows) l.Add(r);
    return l;
}

TEST(MsmsSurface, OwnFixtureReadsByItsColumns) {
    const std::string folder = test::OwnFixture("results/msms");
    SesSurface s;
    std::string problem;
    ASSERT_TRUE(ReadMsmsOutput(folder, 1.0, 0, 0, 0, s, problem)) << problem;
    ASSERT_EQ(s.SesVertexCount(), 4);
    EXPECT_DOUBLE_EQ(s.SesVertexX[1], 2.3);
    EXPECT_DOUBLE_EQ(s.SesVertexY[2], 2.3);
    EXPECT_DOUBLE_EQ(s.SesNormalZ[3], -0.577);
    ASSERT_EQ(s.SesFaceCount(), 2);
    // Vertex numbers stay one-based: 4 is the last of the four vertices, held at index 3 of the
    // coordinate arrays.
    EXPECT_EQ(s.SesFaceVertex3[1], 4);
    EXPECT_TRUE(IsMsmsVertexFile(Lines(folder + "/Vexel.vert")));
    EXPECT_FALSE(IsMsmsVertexFile(Lines(folder + "/Vexel.face")));
    EXPECT_EQ(MsmsVolumeAreaLines(Lines(folder + "/Vexel.out")),
              (std::vector<std::string>{"### Numerical Volume and Area calculated by MSMS. ###",
                                        "SES_Volume :     123.456 Ang**3", "SES_Area :     234.567 Ang**2"}));
}

TEST(MsmsSurface, ScaleAndOffsetMoveTheVerticesNotTheNormals) {
    SesSurface s;
    std::string problem;
    ASSERT_TRUE(ReadMsmsVertices(VertexFile({"    2.000     2.000     2.000     0.577     0.577     0.577"}), s,
                                 problem));
    // The scale applies before the offset: x is 2 * 1.5 + 1 = 4, where the other order would give
    // 4.5. The normal is a direction, so it keeps its 0.577.
    ScaleAndShift(s, 1.5, 1, 0, 0);
    EXPECT_DOUBLE_EQ(s.SesVertexX[0], 4);
    EXPECT_DOUBLE_EQ(s.SesVertexY[0], 3);
    EXPECT_DOUBLE_EQ(s.SesVertexZ[0], 3);
    EXPECT_DOUBLE_EQ(s.SesNormalX[0], 0.577);
}

TEST(MsmsSurface, BrokenLinesLeaveTheSurfaceAsItWas) {
    struct Case {
        const char* name;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"letters in a field", "    2.000     x.000     2.000     0.577     0.577     0.577"},
        {"line ends before the normal", "    2.000     2.000     2.000     0.577"},
        {"empty line", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SesSurface s;
        s.SesVertexX = {9};
        s.SesFaceVertex1 = {1};
        std::string problem;
        EXPECT_FALSE(ReadMsmsVertices(VertexFile({"    1.000     1.000     1.000     0.0       0.0       1.0", c.line}),
                                      s, problem));
        EXPECT_NE(problem.find("line 5"), std::string::npos) << problem;
        EXPECT_EQ(s.SesVertexX, std::vector<double>{9});
    }
    // A vertex file of exactly three lines holds no vertex; the faces of the surface stay.
    SesSurface s;
    s.SesFaceVertex1 = {1};
    std::string problem;
    ASSERT_TRUE(ReadMsmsVertices(VertexFile({}), s, problem));
    EXPECT_EQ(s.SesVertexCount(), 0);
    EXPECT_EQ(s.SesFaceCount(), 1);
}

TEST(MsmsSurface, FaceNumbersMustNameVerticesOfTheFile) {
    struct Case {
        const char* name;
        std::string line;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"all within", "     1      2      3  1      1", true},
        {"last vertex", "     3      2      1", true},
        {"beyond the last vertex", "     1      2      4  1      1", false},
        {"vertex 0", "     0      2      3  1      1", false},
        {"negative", "    -1      2      3  1      1", false},
        {"not a number", "     1      a      3  1      1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SesSurface s;
        s.SesFaceVertex1 = {7};
        std::string problem;
        // With three vertices the valid numbers are 1 to 3. The two columns after them may be
        // absent, as in the "last vertex" row.
        EXPECT_EQ(ReadMsmsFaces(TStringList{"#", "#", "#", c.line}, 3, s, problem), c.ok) << problem;
        // The count is 1 either way: an accepted row replaces the preset face instead of being
        // appended, and a refused one leaves it in place.
        EXPECT_EQ(s.SesFaceCount(), 1);
        if (!c.ok) {
            EXPECT_EQ(s.SesFaceVertex1[0], 7);
        }
    }
    SesSurface s;
    s.SesFaceVertex1 = {1};
    s.SesFaceVertex2 = {2};
    s.SesFaceVertex3 = {5};
    EXPECT_TRUE(FaceWithinVertices(s, 0, 5));
    EXPECT_FALSE(FaceWithinVertices(s, 0, 4));
    // The surface holds one face, so index 1 is answered with false whatever the vertex count.
    EXPECT_FALSE(FaceWithinVertices(s, 1, 5));
}

TEST(MsmsSurface, MissingOrBrokenFilesChangeNothing) {
    SesSurface s;
    s.SesVertexX = {1};
    std::string problem;
    EXPECT_FALSE(ReadMsmsOutput(test::TempDir() + "/nowhere", 1, 0, 0, 0, s, problem));
    EXPECT_NE(problem.find("/nowhere/Vexel.vert"), std::string::npos);
    std::filesystem::create_directories(test::TempDir() + "/half");
    // With a readable vertex file in place the read gets as far as the face file, which the
    // message must now name.
    test::WriteTempFile("half/Vexel.vert", VertexFile({"    1.000     1.000     1.000     0.0       0.0       1.0"}).Text());
    EXPECT_FALSE(ReadMsmsOutput(test::TempDir() + "/half", 1, 0, 0, 0, s, problem));
    EXPECT_NE(problem.find("/half/Vexel.face"), std::string::npos);
    // Both files now exist, but the face names vertex 2 and the vertex file holds only one.
    test::WriteTempFile("half/Vexel.face", "#\n#\n#\n     1      1      2\n");
    EXPECT_FALSE(ReadMsmsOutput(test::TempDir() + "/half", 1, 0, 0, 0, s, problem));
    EXPECT_EQ(s.SesVertexX, std::vector<double>{1});
    EXPECT_EQ(MsmsFile("/opt/msms", "Vexel.out"), "/opt/msms/Vexel.out");
}

TEST(MsmsSurface, ConsoleOutputWithoutTheHeaderLogsNothing) {
    EXPECT_TRUE(MsmsVolumeAreaLines(TStringList{"MSMS", "nothing here"}).empty());
    // The header is matched without regard to case, and with no line of values after it only the
    // title comes back.
    EXPECT_EQ(MsmsVolumeAreaLines(TStringList{"x", "  ses_volume ses_area"}),
              std::vector<std::string>{"### Numerical Volume and Area calculated by MSMS. ###"});
}

}  // namespace
}  // namespace vexel
