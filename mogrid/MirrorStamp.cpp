#include "mogrid/MirrorStamp.h"

#include <algorithm>
#include <array>
#include <thread>

namespace vexel {

namespace {

// A component prepared for the kernel: its parity class (bit 0 odd in x, bit 1 odd in y, bit 2
// odd in z) and the axes on which it is absent when the offset there is 0 (positive power).
struct Prepared {
    const double* v = nullptr;
    double coefficient = 0;
    int cls = 0;
    int needs = 0;
};

std::vector<Prepared> Prepare(const std::vector<StampComponent>& components) {
    std::vector<Prepared> out;
    out.reserve(components.size());
    for (const auto& c : components) {
        Prepared p;
        p.v = c.table->v.data();
        p.coefficient = c.coefficient;
        p.cls = (c.powers.x & 1) | ((c.powers.y & 1) << 1) | ((c.powers.z & 1) << 2);
        p.needs = (c.powers.x > 0 ? 1 : 0) | (c.powers.y > 0 ? 2 : 0) | (c.powers.z > 0 ? 4 : 0);
        out.push_back(p);
    }
    return out;
}

bool Fits(const std::vector<double>& grid, const MOGridFrame& f, int32_t atom, int32_t gppa,
          const std::vector<StampComponent>& components) {
    if (gppa < 1 || atom < 0) return false;
    const size_t a = static_cast<size_t>(atom);
    if (a >= f.AtomGridIX.size() || a >= f.AtomGridIY.size() || a >= f.AtomGridIZ.size()) return false;
    if (f.NodeCount() <= 0 || grid.size() != static_cast<uint64_t>(f.NodeCount())) return false;
    const size_t cube = static_cast<size_t>(gppa) * static_cast<size_t>(gppa) * static_cast<size_t>(gppa);
    for (const auto& c : components)
        if (c.table == nullptr || c.table->n != gppa || c.table->v.size() != cube) return false;
    const int64_t m = gppa - 1;
    auto inside = [m](int64_t at, int32_t count) { return at - m >= 0 && at + m < count; };
    return inside(f.AtomGridIX[a], f.NumGridX) && inside(f.AtomGridIY[a], f.NumGridY) &&
           inside(f.AtomGridIZ[a], f.NumGridZ);
}

// Scratch rows of one kernel call: the class sums of one table row (k = 0 to m) and the even and
// odd parts in z of one (x, y) image.
struct Scratch {
    std::array<std::vector<double>, 8> sums;
    std::vector<double> even, odd;
    void Size(int32_t gppa) {
        for (auto& s : sums) s.assign(static_cast<size_t>(gppa), 0.0);
        even.assign(static_cast<size_t>(gppa), 0.0);
        odd.assign(static_cast<size_t>(gppa), 0.0);
    }
};

// The images of one atom whose x index lies in [xlo, xhi). Each node of the cube gets the sum of
// its components added once.
void StampSlab(std::vector<double>& grid, const MOGridFrame& f, int32_t atom, int32_t gppa,
               const std::vector<Prepared>& comps, int64_t xlo, int64_t xhi, Scratch& s) {
    const int64_t m = gppa - 1;
    const int64_t X = f.AtomGridIX[static_cast<size_t>(atom)];
    const int64_t Y = f.AtomGridIY[static_cast<size_t>(atom)];
    const int64_t Z = f.AtomGridIZ[static_cast<size_t>(atom)];
    const int64_t ny = f.NumGridY, nz = f.NumGridZ;
    const size_t n = static_cast<size_t>(gppa);
    double* g = grid.data();
    for (int64_t i = 0; i <= m; ++i) {
        const bool plus = X + i >= xlo && X + i < xhi;
        const bool minus = i > 0 && X - i >= xlo && X - i < xhi;
        if (!plus && !minus) continue;
        const int zi = i == 0 ? 1 : 0;
        for (int64_t j = 0; j <= m; ++j) {
            const int zij = zi | (j == 0 ? 2 : 0);
            unsigned used = 0;
            for (const Prepared& c : comps) {
                // Absent on a plane or axis where it has a power along an axis of offset 0.
                if (c.needs & zij) continue;
                double* row = s.sums[static_cast<size_t>(c.cls)].data();
                if (!(used & (1u << c.cls))) {
                    std::fill(row, row + n, 0.0);
                    used |= 1u << c.cls;
                }
                const double* t = c.v + (static_cast<size_t>(i) * n + static_cast<size_t>(j)) * n;
                const double coef = c.coefficient;
                if (!(c.needs & 4)) row[0] += coef * t[0];
                for (size_t k = 1; k < n; ++k) row[k] += coef * t[k];
            }
            if (!used) continue;
            for (int sxi = 0; sxi < 2; ++sxi) {
                if (sxi == 0 ? !plus : !minus) continue;
                const double sx = sxi == 0 ? 1.0 : -1.0;
                const int64_t x = X + (sxi == 0 ? i : -i);
                for (int syi = 0; syi < (j > 0 ? 2 : 1); ++syi) {
                    const double sy = syi == 0 ? 1.0 : -1.0;
                    const int64_t y = Y + (syi == 0 ? j : -j);
                    // Even and odd parts in z of this (x, y) image, from the class sums.
                    std::fill(s.even.begin(), s.even.end(), 0.0);
                    std::fill(s.odd.begin(), s.odd.end(), 0.0);
                    for (int cls = 0; cls < 8; ++cls) {
                        if (!(used & (1u << cls))) continue;
                        const double sign = ((cls & 1) ? sx : 1.0) * ((cls & 2) ? sy : 1.0);
                        const double* row = s.sums[static_cast<size_t>(cls)].data();
                        double* part = (cls & 4) ? s.odd.data() : s.even.data();
                        for (size_t k = 0; k < n; ++k) part[k] += sign * row[k];
                    }
                    double* base = g + (x * ny + y) * nz + Z;
                    base[0] += s.even[0];
                    for (size_t k = 1; k < n; ++k) {
                        base[k] += s.even[k] + s.odd[k];
                        base[-static_cast<int64_t>(k)] += s.even[k] - s.odd[k];
                    }
                }
            }
        }
    }
}

// A count given by the caller is taken as it is; otherwise up to 4, one per few million node
// updates (below that a thread costs more than it saves).
int ThreadsFor(int maxThreads, int64_t work) {
    if (maxThreads > 0) return maxThreads;
    const int cores = static_cast<int>(std::min(4u, std::max(1u, std::thread::hardware_concurrency())));
    constexpr int64_t kWorkPerThread = 2'000'000;
    return static_cast<int>(std::clamp<int64_t>(work / kWorkPerThread, 1, cores));
}

}  // namespace

bool StampAtom(std::vector<double>& grid, const MOGridFrame& frame, int32_t atom, int32_t gppa,
               const std::vector<StampComponent>& components) {
    std::vector<AtomStamp> one{AtomStamp{atom, components}};
    return StampAtoms(grid, frame, gppa, one) == 0;
}

int32_t StampAtoms(std::vector<double>& grid, const MOGridFrame& frame, int32_t gppa,
                   const std::vector<AtomStamp>& atoms, int maxThreads) {
    std::vector<const AtomStamp*> ok;
    std::vector<std::vector<Prepared>> prepared;
    int32_t skipped = 0;
    for (const auto& a : atoms) {
        if (!Fits(grid, frame, a.atom, gppa, a.components)) {
            ++skipped;
            continue;
        }
        if (a.components.empty()) continue;
        ok.push_back(&a);
        prepared.push_back(Prepare(a.components));
    }
    if (ok.empty()) return skipped;

    // Work per x plane: every atom covers 2 gppa - 1 planes with (2 gppa - 1)^2 nodes each.
    const int64_t m = gppa - 1;
    const int64_t side = 2 * m + 1;
    std::vector<int64_t> work(static_cast<size_t>(frame.NumGridX) + 1, 0);
    for (const AtomStamp* a : ok) {
        const int64_t X = frame.AtomGridIX[static_cast<size_t>(a->atom)];
        work[static_cast<size_t>(X - m)] += side * side;
        work[static_cast<size_t>(X + m + 1)] -= side * side;
    }
    int64_t total = 0;
    for (int64_t x = 0, run = 0; x < frame.NumGridX; ++x) {
        run += work[static_cast<size_t>(x)];
        work[static_cast<size_t>(x)] = run;
        total += run;
    }
    const int threads = ThreadsFor(maxThreads, total);

    auto stampRange = [&](int64_t xlo, int64_t xhi) {
        Scratch s;
        s.Size(gppa);
        for (size_t n = 0; n < ok.size(); ++n) {
            const int64_t X = frame.AtomGridIX[static_cast<size_t>(ok[n]->atom)];
            if (X + m < xlo || X - m >= xhi) continue;
            StampSlab(grid, frame, ok[n]->atom, gppa, prepared[n], xlo, xhi, s);
        }
    };
    if (threads == 1) {
        stampRange(0, frame.NumGridX);
        return skipped;
    }
    // Slabs of about equal work; each node belongs to one slab, so its atoms arrive in list order.
    std::vector<int64_t> cuts{0};
    int64_t acc = 0;
    for (int64_t x = 0; x < frame.NumGridX && static_cast<int>(cuts.size()) < threads; ++x) {
        acc += work[static_cast<size_t>(x)];
        if (acc * threads >= total * static_cast<int64_t>(cuts.size())) cuts.push_back(x + 1);
    }
    cuts.push_back(frame.NumGridX);
    std::vector<std::thread> pool;
    for (size_t t = 0; t + 1 < cuts.size(); ++t)
        if (cuts[t] < cuts[t + 1]) pool.emplace_back(stampRange, cuts[t], cuts[t + 1]);
    for (auto& th : pool) th.join();
    return skipped;
}

}  // namespace vexel
