#pragma once
// The solvent-excluded surface that MSMS writes: its vertex file (".vert": position and normal
// of each vertex) and face file (".face": three 1-based vertex numbers per triangle), both after
// three header lines, and the volume and area of its console output. The readers fill a
// surface of their own; the caller replaces the program's surface only when a read succeeded.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/StringList.h"

namespace vexel {

struct SesSurface {
    std::vector<double> SesVertexX, SesVertexY, SesVertexZ;  // Angstrom, vertex 1 at index 0
    std::vector<double> SesNormalX, SesNormalY, SesNormalZ;
    std::vector<int32_t> SesFaceVertex1, SesFaceVertex2, SesFaceVertex3;  // 1-based, as in the file
    int32_t SesVertexCount() const { return static_cast<int32_t>(SesVertexX.size()); }
    int32_t SesFaceCount() const { return static_cast<int32_t>(SesFaceVertex1.size()); }
};

// Lines before the first vertex or face line.
constexpr int kMsmsHeaderLines = 3;

// The vertex lines of a vertex file (its first three lines are passed over): x, y, z and the
// normal from columns 1-9, 11-19, 21-29, 31-39, 41-49, 51-59. False at the first field that is
// not a number (problem names its line); surface is then left as it was. Only the six vertex
// arrays are replaced: the faces stay.
bool ReadMsmsVertices(const TStringList& lines, SesSurface& surface, std::string& problem);

// The face lines: vertex numbers from columns 1-6, 7-13, 14-20. Every number must name one of
// vertexCount vertices. False (problem says why, surface unchanged) otherwise.
bool ReadMsmsFaces(const TStringList& lines, int32_t vertexCount, SesSurface& surface, std::string& problem);

// x <- x * scale + offset for every vertex; the normals stay.
void ScaleAndShift(SesSurface& surface, double scale, double offsetX, double offsetY, double offsetZ);

// Both files of an MSMS run in folder ("Vexel.vert", "Vexel.face"), scaled and shifted. The
// surface is replaced only when both files were read whole.
bool ReadMsmsOutput(const std::string& folder, double scale, double offsetX, double offsetY, double offsetZ,
                    SesSurface& surface, std::string& problem);

// Whether face f (0-based) names three vertices of a surface of vertexCount vertices: a manual
// vertex load keeps the faces of an earlier surface, so every user of the faces checks.
bool FaceWithinVertices(const SesSurface& surface, int32_t f, int32_t vertexCount);

// A file chosen by hand is a vertex file when its first line holds "MSMS" and its second
// "#vertex", in any letter case.
bool IsMsmsVertexFile(const TStringList& lines);

// The Worksheet lines of the console output: the volume and area under the first line that
// holds "SES_volume SES_area"; nothing when there is no such line.
std::vector<std::string> MsmsVolumeAreaLines(const TStringList& out);

// The three files in the MSMS folder, joined with "/".
std::string MsmsFile(const std::string& folder, const std::string& name);

}  // namespace vexel
