#include "mogrid/GaussianShells.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <thread>

namespace vexel {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kBohr = 0.529177249;  // Angstrom per bohr

Powers P(int x, int y, int z) {
    return Powers{static_cast<int8_t>(x), static_cast<int8_t>(y), static_cast<int8_t>(z)};
}

// x^n for the small powers of a Cartesian component.
double IntPower(double x, int n) {
    double v = 1.0;
    for (int i = 0; i < n; ++i) v *= x;
    return v;
}

// (2n - 1)!! for n >= 0 (1 for n = 0).
double OddDoubleFactorial(int n) {
    double v = 1.0;
    for (int k = 2 * n - 1; k > 1; k -= 2) v *= k;
    return v;
}

}  // namespace

std::vector<Powers> ComponentsOf(ShellKind kind) {
    switch (kind) {
        case ShellKind::S: return {P(0, 0, 0)};
        case ShellKind::P: return {P(1, 0, 0), P(0, 1, 0), P(0, 0, 1)};
        case ShellKind::SP: return {P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(0, 0, 1)};
        case ShellKind::D:
            return {P(2, 0, 0), P(0, 2, 0), P(0, 0, 2), P(1, 1, 0), P(1, 0, 1), P(0, 1, 1)};
        case ShellKind::F:
            return {P(3, 0, 0), P(0, 3, 0), P(0, 0, 3), P(2, 1, 0), P(2, 0, 1),
                    P(1, 2, 0), P(0, 2, 1), P(1, 0, 2), P(0, 1, 2), P(1, 1, 1)};
    }
    return {};
}

int32_t ColumnCount(ShellKind kind) {
    switch (kind) {
        case ShellKind::S: return 1;
        case ShellKind::P: return 3;
        case ShellKind::SP: return 4;
        case ShellKind::D: return 6;
        case ShellKind::F: return 10;
    }
    return 0;
}

double PrimitiveNorm(double a, Powers p) {
    const int l = p.x + p.y + p.z;
    const int top = std::max({p.x, p.y, p.z});
    const double pi3 = kPi * kPi * kPi;
    // The closed forms of the kinds the basis families use, written as the tables are checked.
    switch (l) {
        case 0: return std::pow(2.0 * a / kPi, 0.75);
        case 1: return std::pow(128.0 * std::pow(a, 5) / pi3, 0.25);
        case 2:
            return top == 2 ? std::pow(2048.0 * std::pow(a, 7) / (9.0 * pi3), 0.25)
                            : std::pow(2048.0 * std::pow(a, 7) / pi3, 0.25);
        case 3:
            if (top == 3) return std::pow(32768.0 * std::pow(a, 9) / (225.0 * pi3), 0.25);
            if (top == 2) return std::pow(32768.0 * std::pow(a, 9) / (9.0 * pi3), 0.25);
            return std::pow(32768.0 * std::pow(a, 9) / pi3, 0.25);
        default: break;
    }
    // Any higher component: (2a/pi)^(3/4) (4a)^(l/2) / sqrt((2px-1)!! (2py-1)!! (2pz-1)!!).
    const double df = OddDoubleFactorial(p.x) * OddDoubleFactorial(p.y) * OddDoubleFactorial(p.z);
    return std::pow(2.0 * a / kPi, 0.75) * std::pow(4.0 * a, 0.5 * l) / std::sqrt(df);
}

std::vector<OctantTable> BuildShellTables(const ContractedShell& shell, int32_t gppa, double gr) {
    const std::vector<Powers> comps = ComponentsOf(shell.kind);
    const int32_t n = std::max<int32_t>(gppa, 0);
    std::vector<OctantTable> tables(comps.size());
    for (OctantTable& t : tables) t.n = n;
    if (n == 0) return tables;

    // A primitive without its coefficient contributes nothing, so a short coefficient list
    // never reads past its end.
    const bool sp = shell.kind == ShellKind::SP;
    const size_t prims = shell.exponents.size();
    auto coefOf = [&](size_t comp, size_t k) {
        const std::vector<double>& c = (sp && comp > 0) ? shell.coefP : shell.coef;
        return k < c.size() ? c[k] : 0.0;
    };
    // c_k N(a_k) per component, outside the node loops.
    std::vector<double> weight(comps.size() * prims);
    for (size_t c = 0; c < comps.size(); ++c)
        for (size_t k = 0; k < prims; ++k)
            weight[c * prims + k] = coefOf(c, k) * PrimitiveNorm(shell.exponents[k], comps[c]);

    std::vector<double> axis(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) axis[static_cast<size_t>(i)] = gr * i / kBohr;

    // exp(-a r^2) = exp(-a x^2) exp(-a y^2) exp(-a z^2): the exponentials of one primitive along
    // one axis serve every node, and a node costs two products per primitive instead of an
    // exponential.
    const size_t un = static_cast<size_t>(n);
    std::vector<double> g(prims * un);
    for (size_t p = 0; p < prims; ++p)
        for (size_t t = 0; t < un; ++t) g[p * un + t] = std::exp(-shell.exponents[p] * axis[t] * axis[t]);
    // The Cartesian factors of each component along one axis, x^l for l up to the highest power.
    int top = 0;
    for (const Powers& pw : comps) top = std::max({top, int{pw.x}, int{pw.y}, int{pw.z}});
    std::vector<double> power(static_cast<size_t>(top + 1) * un);
    for (int l = 0; l <= top; ++l)
        for (size_t t = 0; t < un; ++t) power[static_cast<size_t>(l) * un + t] = IntPower(axis[t], l);
    auto factor = [&](int l, size_t t) { return power[static_cast<size_t>(l) * un + t]; };

    // Large tables are filled by up to four threads: first each zeroes whole tables (the first
    // touch of their pages, which dominates at the finest grids), then each computes a slab of
    // i planes of every table. Every value is computed the same way on any number of threads.
    const size_t nodes = un * un * un;
    const size_t work = nodes * comps.size();
    const unsigned cores = std::min(4u, std::max(1u, std::thread::hardware_concurrency()));
    const unsigned threads = static_cast<unsigned>(std::clamp<size_t>(work / 250'000, 1, cores));
    auto inParallel = [threads](size_t count, const auto& step) {
        if (threads == 1 || count < 2) {
            step(size_t{0}, count);
            return;
        }
        std::vector<std::thread> pool;
        for (unsigned t = 0; t < threads; ++t) {
            const size_t lo = count * t / threads, hi = count * (t + 1) / threads;
            if (lo < hi) pool.emplace_back([&step, lo, hi] { step(lo, hi); });
        }
        for (std::thread& th : pool) th.join();
    };
    inParallel(tables.size(), [&](size_t lo, size_t hi) {
        for (size_t c = lo; c < hi; ++c) tables[c].v.assign(nodes, 0.0);
    });

    // One (i, j) row of nodes at a time: the exponential factors of each primitive along the
    // row, then each component's row summed primitive by primitive (vectorised along k).
    inParallel(un, [&](size_t ilo, size_t ihi) {
        std::vector<double> row(prims * un);
        for (size_t i = ilo; i < ihi; ++i) {
            for (size_t j = 0; j < un; ++j) {
                const size_t at = (i * un + j) * un;
                for (size_t p = 0; p < prims; ++p) {
                    const double gij = g[p * un + i] * g[p * un + j];
                    const double* gz = &g[p * un];
                    double* r = &row[p * un];
                    for (size_t k = 0; k < un; ++k) r[k] = gij * gz[k];
                }
                for (size_t c = 0; c < comps.size(); ++c) {
                    const double axy = factor(comps[c].x, i) * factor(comps[c].y, j);
                    const double* zf = &power[static_cast<size_t>(comps[c].z) * un];
                    const double* w = &weight[c * prims];
                    double* out = tables[c].v.data() + at;
                    for (size_t p = 0; p < prims; ++p) {
                        const double* r = &row[p * un];
                        for (size_t k = 0; k < un; ++k) out[k] += w[p] * (axy * zf[k]) * r[k];
                    }
                }
            }
        }
    });
    return tables;
}

}  // namespace vexel
