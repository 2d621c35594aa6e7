/*
 * Turns the fixed-column text of an MSMS vertex file and face file into a SesSurface. The two
 * readers parse into locals and move the arrays into the caller's surface after the last line has
 * passed, so a failure halfway changes nothing there. ReadMsmsOutput chains them, vertices before
 * faces because the face check needs the vertex count, then scales the result and replaces the
 * target. The remaining functions test a face against a vertex count, recognise a vertex file and
 * pick the volume and area out of the console text.
 */
#include "results/MsmsSurface.h"

#include "platform/Text.h"
#include "results/MarkerScan.h"

namespace vexel {

namespace {

std::string LineProblem(const char* file, int line, const char* what) {
    return std::string(file) + " line " + IntToStr(line + 1) + ": " + what;
}

}  // namespace

bool ReadMsmsVertices(const TStringList& lines, SesSurface& surface, std::string& problem) {
    SesSurface s;
    const int first = kMsmsHeaderLines;
    // The comparison comes before the cast because a negative difference would turn into a huge
    // size_t for reserve. A file of three lines or fewer gives 0, and the loop then reads nothing
    // and succeeds with no vertices.
    const size_t count = lines.Count() > first ? static_cast<size_t>(lines.Count() - first) : 0;
    for (auto* v : {&s.SesVertexX, &s.SesVertexY, &s.SesVertexZ, &s.SesNormalX, &s.SesNormalY, &s.SesNormalZ})
        v->reserve(count);
    for (int i = first; i < lines.Count(); ++i) {
        const std::string& l = lines[i];
        double f[6];
        // Field c starts at column 1 + 10 * c and is 9 wide: c = 2 takes 21-29, and c = 3 starts
        // the normal at 31.
        for (int c = 0; c < 6; ++c)
            if (!TryStrToFloat(Copy(l, 1 + 10 * c, 9), f[c])) {
                problem = LineProblem("vertex file", i, "a coordinate or normal is not a number.");
                return false;
            }
        s.SesVertexX.push_back(f[0]);
        s.SesVertexY.push_back(f[1]);
        s.SesVertexZ.push_back(f[2]);
        s.SesNormalX.push_back(f[3]);
        s.SesNormalY.push_back(f[4]);
        s.SesNormalZ.push_back(f[5]);
    }
    // The face arrays are not this reader's: a vertex load by hand keeps them.
    surface.SesVertexX = std::move(s.SesVertexX);
    surface.SesVertexY = std::move(s.SesVertexY);
    surface.SesVertexZ = std::move(s.SesVertexZ);
    surface.SesNormalX = std::move(s.SesNormalX);
    surface.SesNormalY = std::move(s.SesNormalY);
    surface.SesNormalZ = std::move(s.SesNormalZ);
    return true;
}

bool ReadMsmsFaces(const TStringList& lines, int32_t vertexCount, SesSurface& surface, std::string& problem) {
    std::vector<int32_t> v1, v2, v3;
    const int first = kMsmsHeaderLines;
    const size_t count = lines.Count() > first ? static_cast<size_t>(lines.Count() - first) : 0;
    v1.reserve(count);
    v2.reserve(count);
    v3.reserve(count);
    for (int i = first; i < lines.Count(); ++i) {
        const std::string& l = lines[i];
        int32_t n[3];
        // The three fields touch without a separator column, so they are cut by position;
        // splitting at blanks would merge numbers that fill their width.
        if (!TryStrToInt(Copy(l, 1, 6), n[0]) || !TryStrToInt(Copy(l, 7, 7), n[1]) ||
            !TryStrToInt(Copy(l, 14, 7), n[2])) {
            problem = LineProblem("face file", i, "a vertex number is not an integer.");
            return false;
        }
        // With vertexCount 100, the numbers 1 to 100 pass while 0 and 101 fail. With no vertices,
        // the first face line already fails.
        for (int32_t k : n)
            if (k < 1 || k > vertexCount) {
                problem = LineProblem("face file", i, "names a vertex the vertex file does not hold.");
                return false;
            }
        v1.push_back(n[0]);
        v2.push_back(n[1]);
        v3.push_back(n[2]);
    }
    surface.SesFaceVertex1 = std::move(v1);
    surface.SesFaceVertex2 = std::move(v2);
    surface.SesFaceVertex3 = std::move(v3);
    return true;
}

// The X array sets the loop bound for all three, so they must be equally long, as ReadMsmsVertices
// leaves them. Scaling comes before the shift: 2 with scale 1.5 and offset 1 becomes 4. A second
// call would compound the first.
void ScaleAndShift(SesSurface& s, double scale, double offsetX, double offsetY, double offsetZ) {
    for (size_t i = 0; i < s.SesVertexX.size(); ++i) {
        s.SesVertexX[i] = s.SesVertexX[i] * scale + offsetX;
        s.SesVertexY[i] = s.SesVertexY[i] * scale + offsetY;
        s.SesVertexZ[i] = s.SesVertexZ[i] * scale + offsetZ;
    }
}

std::string MsmsFile(const std::string& folder, const std::string& name) { return folder + "/" + name; }

bool ReadMsmsOutput(const std::string& folder, double scale, double offsetX, double offsetY, double offsetZ,
                    SesSurface& surface, std::string& problem) {
    TStringList vert, face;
    const std::string vertName = MsmsFile(folder, "Vexel.vert"), faceName = MsmsFile(folder, "Vexel.face");
    if (!vert.TryLoadFromFile(vertName)) {
        problem = vertName + " cannot be read.";
        return false;
    }
    if (!face.TryLoadFromFile(faceName)) {
        problem = faceName + " cannot be read.";
        return false;
    }
    SesSurface s;
    if (!ReadMsmsVertices(vert, s, problem)) return false;
    // The count is taken from the vertices just read into s; with the two reads swapped it would
    // be 0 and every face line would be refused.
    if (!ReadMsmsFaces(face, s.SesVertexCount(), s, problem)) return false;
    ScaleAndShift(s, scale, offsetX, offsetY, offsetZ);
    surface = std::move(s);
    return true;
}

// f is checked before it indexes the arrays. vertexCount comes from the caller, so faces kept from
// a larger surface are caught: a face naming vertex 500 fails against 300 vertices.
bool FaceWithinVertices(const SesSurface& s, int32_t f, int32_t vertexCount) {
    if (f < 0 || f >= s.SesFaceCount()) return false;
    const size_t i = static_cast<size_t>(f);
    for (int32_t k : {s.SesFaceVertex1[i], s.SesFaceVertex2[i], s.SesFaceVertex3[i]})
        if (k < 1 || k > vertexCount) return false;
    return true;
}

bool IsMsmsVertexFile(const TStringList& lines) {
    return lines.Count() >= 2 && ContainsNoCase(lines[0], "MSMS") && ContainsNoCase(lines[1], "#vertex");
}

std::vector<std::string> MsmsVolumeAreaLines(const TStringList& out) {
    std::vector<std::string> log;
    for (int i = 0; i < out.Count(); ++i) {
        if (!ContainsNoCase(out[i], "SES_volume SES_area")) continue;
        log.push_back("### Numerical Volume and Area calculated by MSMS. ###");
        // When the heading is the last line there are no values to copy, and the title line alone
        // is returned.
        if (i + 1 < out.Count()) {
            // The values are cut as text, columns 22-31 for the volume and 33-42 for the area, and
            // are not checked to be numbers.
            log.push_back("SES_Volume :  " + Copy(out[i + 1], 22, 10) + " Ang**3");
            log.push_back("SES_Area :  " + Copy(out[i + 1], 33, 10) + " Ang**2");
        }
        break;
    }
    return log;
}

}  // namespace vexel
