/*
 * Turns the typed placement boxes and the copied surface into a list of probe positions.
 * MakeProbePoints parses just the boxes its placement uses and returns at the first check that
 * fails, with the reason in Problem and no points. The two linear placements share one
 * interpolation between end points. Nothing is kept between calls, and the surface is only read.
 */
#include "jobs/ProbePoints.h"

#include <algorithm>
#include <cmath>

#include "platform/Text.h"

namespace vexel {

const char* const kProbeNeedsSurface = "Please calculate Solvent Exclusion Surface with MSMS before NBO/PAA";

namespace {

// The finite check keeps infinities and NaN out of the coordinates. The text in what goes into the
// message as it is, so a caller that wants a caption quoted passes the quotes too.
bool Number(const std::string& text, const char* what, double& v, std::string& problem) {
    if (TryStrToFloat(Trim(text), v) && std::isfinite(v)) return true;
    problem = std::string("\"") + text + "\" of " + what + " is not a number.";
    return false;
}

// Segment divides by n - 1, hence the lower limit of 2; the upper one holds its list to about 24
// MB.
bool Count(const std::string& text, int& n, std::string& problem) {
    if (!TryStrToInt(Trim(text), n)) {
        problem = "\"" + text + "\" of \"Number of Point\" is not a whole number.";
        return false;
    }
    if (n < 2) {
        problem = "\"Number of Point\" must be at least 2.";
        return false;
    }
    if (n > 1000000) {
        problem = "\"Number of Point\" is larger than 1000000.";
        return false;
    }
    return true;
}

// The shortest array sets the count, so an index below it is valid in all three.
size_t SurfaceCount(const ProbeSurface& s) { return std::min({s.X.size(), s.Y.size(), s.Z.size()}); }

std::vector<ProbePoint> Segment(const ProbePoint& a, const ProbePoint& b, int n) {
    std::vector<ProbePoint> p;
    p.reserve(static_cast<size_t>(n));
    for (int k = 1; k <= n; ++k) {
        // t runs from exactly 0 to exactly 1, so both ends are points. From z = 2 to z = 4 with 10
        // points the step is 2/9, and point 2 lies at about 2.22.
        const double t = static_cast<double>(k - 1) / (n - 1);
        p.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)});
    }
    return p;
}

}  // namespace

// Each vertex weighs the same whatever area it stands for, so a finely meshed patch draws the
// centre towards itself.
ProbePoint VertexCentroid(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z) {
    const size_t n = std::min({x.size(), y.size(), z.size()});
    ProbePoint c;
    if (n == 0) return c;
    for (size_t i = 0; i < n; ++i) {
        c.x += x[i];
        c.y += y[i];
        c.z += z[i];
    }
    c.x /= static_cast<double>(n);
    c.y /= static_cast<double>(n);
    c.z /= static_cast<double>(n);
    return c;
}

ProbePointsResult MakeProbePoints(ProbePlacement placement, const ProbePlacementBoxes& b, const ProbeSurface& s) {
    ProbePointsResult r;
    switch (placement) {
        case ProbePlacement::ExpandedSes: {
            const size_t n = SurfaceCount(s);
            // Tested before the ratio is parsed, so a missing surface is reported even when the
            // box is wrong too.
            if (n == 0) {
                r.Problem = kProbeNeedsSurface;
                return r;
            }
            double ratio = 0;
            if (!Number(b.Ratio, "\"Expansion Ratio of SES\"", ratio, r.Problem)) return r;
            r.Points.reserve(n);
            // Scales each vertex's distance from the centre: with CX = 1, X = 3 and ratio 1.6 the
            // point lies at 1 + 1.6 * 2 = 4.2.
            for (size_t k = 0; k < n; ++k)
                r.Points.push_back({s.CX + ratio * (s.X[k] - s.CX), s.CY + ratio * (s.Y[k] - s.CY),
                                    s.CZ + ratio * (s.Z[k] - s.CZ)});
            r.sqrrad = ratio;
            r.HasSqrrad = true;
            return r;
        }
        case ProbePlacement::ExpansionDirection: {
            double lo = 0, hi = 0;
            int n = 0;
            if (!Number(b.MinRatio, "\"Min Expansion Ratio\"", lo, r.Problem) ||
                !Number(b.MaxRatio, "\"Max Expansion Ratio\"", hi, r.Problem) || !Count(b.NormalCount, n, r.Problem))
                return r;
            // The square roots below need both ratios to be non-negative.
            if (lo < 0 || hi < 0 || lo > hi) {
                r.Problem = "The expansion ratios must satisfy 0 <= Min Expansion Ratio <= Max Expansion Ratio.";
                return r;
            }
            // Raising the index to 0 only keeps the cast in range; a negative Vertex is still
            // refused by the next test. The message counts from 1, as the box does.
            const size_t v = static_cast<size_t>(std::max(b.Vertex, 0));
            const size_t normals = std::min({s.NX.size(), s.NY.size(), s.NZ.size()});
            if (b.Vertex < 0 || v >= SurfaceCount(s) || v >= normals) {
                r.Problem = "Vertex #" + IntToStr(b.Vertex + 1) + " has no position and normal on the surface.";
                return r;
            }
            // The offsets are the roots of the ratios: 1.00 and 2.50 give 1 and about 1.58 times
            // the normal. sqrrad keeps the ratio itself, not its root.
            const double a = std::sqrt(lo), c = std::sqrt(hi);
            const ProbePoint inner{s.X[v] + a * s.NX[v], s.Y[v] + a * s.NY[v], s.Z[v] + a * s.NZ[v]};
            const ProbePoint outer{s.X[v] + c * s.NX[v], s.Y[v] + c * s.NY[v], s.Z[v] + c * s.NZ[v]};
            r.Points = Segment(inner, outer, n);
            r.sqrrad = hi;
            r.HasSqrrad = true;
            return r;
        }
        case ProbePlacement::UserLine: {
            ProbePoint f, t;
            int n = 0;
            if (!Number(b.FromX, "From X", f.x, r.Problem) || !Number(b.FromY, "From Y", f.y, r.Problem) ||
                !Number(b.FromZ, "From Z", f.z, r.Problem) || !Number(b.ToX, "To X", t.x, r.Problem) ||
                !Number(b.ToY, "To Y", t.y, r.Problem) || !Number(b.ToZ, "To Z", t.z, r.Problem) ||
                !Count(b.LineCount, n, r.Problem))
                return r;
            // HasSqrrad stays false, as a line has no expansion ratio.
            r.Points = Segment(f, t, n);
            return r;
        }
    }
    return r;
}

}  // namespace vexel
