// The readers of the probe-atom visualisers: an NBO output (steric exchange energy and both
// donor-acceptor blocks), a NEDA summary and the probe-point file "Vexel.ver", all on the input.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/FuzzWorld.h"
#include "jobs/ProbeResults.h"
#include "platform/TextLines.h"

using namespace vexel;
using namespace vexel::fuzz;

namespace {

const char kTarget[] = "probe_results";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    EnterWorkFolder(kTarget, argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    try {
        TextLines lines;
        lines.SetText(in);
        const NboOutputValues nbo = ReadNboOutput(lines);
        // DA12 is judged only when the reader reports no problem and says it has the value, so a
        // refused or absent sum may hold anything.
        if (nbo.Problem.empty() && (!std::isfinite(nbo.DA12) && nbo.HasDA12)) Fail(kTarget, "a sum that is no number");
        const NedaOutputTerms neda = ReadNedaOutput(lines);
        if (neda.Usable() && !neda.Problem.empty()) Fail(kTarget, "usable terms with a problem");
        // The point (1, 2, 3) is a marker. After a failed read the vector must still hold one
        // point with z equal to 3, or the reader wrote into it before it knew the file was good.
        std::vector<ProbePoint> points{{1, 2, 3}};
        std::string problem;
        const bool read = ReadProbePointFile(WriteInput("Vexel.ver", in), points, problem);
        if (!read && (points.size() != 1 || points[0].z != 3)) Fail(kTarget, "a failed read changed the points");
        if (read && static_cast<int>(points.size()) != lines.Count()) Fail(kTarget, "not one point per line");
        ProbeAnalysisResults r;
        std::vector<double> values;
        // After a failed read this passes on the single value 1, so the normalisation runs on each
        // input that gets this far.
        for (const ProbePoint& p : points) values.push_back(p.x);
        const std::vector<double> levels = NormalizeNeda(values, r);
        // The bounds lie 0.01 beyond 5.01 to leave room for rounding. Levels that are not finite
        // are skipped.
        for (double l : levels)
            if (std::isfinite(l) && (l < -5.02 || l > 5.02)) Fail(kTarget, "a level outside -5.01 .. 5.01");
    } catch (const std::bad_alloc&) {
        // This handler must stand before the next one: std::bad_alloc derives from std::exception
        // and would otherwise be reported as an ordinary throw.
        Fail(kTarget, "an allocation beyond what the input can need");
    } catch (const std::exception& e) {
        Fail(kTarget, std::string("a reader threw: ") + e.what());
    }
    return 0;
}
