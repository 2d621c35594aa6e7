#pragma once
// The probe points of a probe-atom analysis series: one per surface vertex on the surface
// expanded about its centroid (Type 1), N points along one vertex's normal (Type 2), or N points
// on a line from a start to an end point (Type 3). Point k of the list is input k of the series.
#include <string>
#include <vector>

namespace vexel {

enum class ProbePlacement { ExpandedSes = 0, ExpansionDirection = 1, UserLine = 2 };

struct ProbePoint {
    double x = 0, y = 0, z = 0;
    bool operator==(const ProbePoint&) const = default;
};

// The unexpanded surface the probe window copied when it opened, with the normals MSMS wrote.
struct ProbeSurface {
    const std::vector<double>& X;  // SavedSesVertexX ..
    const std::vector<double>& Y;
    const std::vector<double>& Z;
    const std::vector<double>& NX;  // SesNormalX ..
    const std::vector<double>& NY;
    const std::vector<double>& NZ;
    double CX = 0, CY = 0, CZ = 0;  // origCX .. (the centroid of X, Y, Z)
};

// The boxes of the window's placement groups, as typed.
struct ProbePlacementBoxes {
    std::string Ratio = "1.60";                               // "Expansion Ratio of SES"
    int Vertex = 0;                                           // "Vertex #", 0-based
    std::string MinRatio = "1.00", MaxRatio = "2.50";         // expansion direction
    std::string NormalCount = "10";                           // its "Number of Point"
    std::string FromX = "0", FromY = "0", FromZ = "2";        // the line
    std::string ToX = "0", ToY = "0", ToZ = "4";
    std::string LineCount = "10";                             // its "Number of Point"
};

struct ProbePointsResult {
    std::vector<ProbePoint> Points;
    double sqrrad = 0;       // the ratio of Type 1, the maximum ratio of Type 2
    bool HasSqrrad = false;
    std::string Problem;     // why no points were made ("" when they were)
};

extern const char* const kProbeNeedsSurface;

// Every box is checked before a point is made. Type 1: Pk = C + r (Vk - C), r as typed.
// Type 2: N points evenly from V + sqrt(min) n to V + sqrt(max) n, point 1 innermost (as the
// preview draws the segment to sqrt(max) n); min and max not negative, min not above max.
// Type 3: Pk = F + (k - 1) (T - F) / (N - 1). N of Types 2 and 3 must be at least 2.
ProbePointsResult MakeProbePoints(ProbePlacement placement, const ProbePlacementBoxes& boxes,
                                  const ProbeSurface& surface);

// The centroid of the vertices (0 for none).
ProbePoint VertexCentroid(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z);

}  // namespace vexel
