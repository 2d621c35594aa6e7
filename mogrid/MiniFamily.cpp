/*
 * Turns the tabulated MINI rows of an element into contracted shells in orbital-vector column
 * order. MiniColumnOrder collects pointers to the table rows and settles their order;
 * MiniElementShells walks that list and copies each row's numbers, so its result owns its data.
 */
#include "mogrid/MiniFamily.h"

#include <algorithm>
#include <string_view>

namespace vexel {

namespace {

ShellKind KindOf(const MiniShellRow& r) {
    switch (r.shell[1]) {
        case 'p': return ShellKind::P;
        case 'd': return ShellKind::D;
        case 'f': return ShellKind::F;
        default: return ShellKind::S;
    }
}

bool Lanthanide(int z) { return z >= 57 && z <= 70; }  // La to Yb

}  // namespace

std::vector<const MiniShellRow*> MiniColumnOrder(int z) {
    std::vector<const MiniShellRow*> order;
    for (const MiniShellRow& r : MiniElementRows(z)) order.push_back(&r);
    if (Lanthanide(z)) {
        // The 4f shell moves behind 5s and 5p, before 6s.
        const auto f = std::find_if(order.begin(), order.end(),
                                    [](const MiniShellRow* r) { return std::string_view(r->shell) == "4f"; });
        const auto s6 = std::find_if(order.begin(), order.end(),
                                     [](const MiniShellRow* r) { return std::string_view(r->shell) == "6s"; });
        // Rotating by one puts 4f directly before 6s and keeps the others in sequence: 4f, 5s, 5p,
        // 6s becomes 5s, 5p, 4f, 6s. If either shell is not found, the order stays as built.
        if (f != order.end() && s6 != order.end() && f < s6) std::rotate(f, f + 1, s6);
    }
    return order;
}

std::vector<ContractedShell> MiniElementShells(int z) {
    std::vector<ContractedShell> shells;
    for (const MiniShellRow* r : MiniColumnOrder(z)) {
        ContractedShell s;
        s.kind = KindOf(*r);
        const size_t n = static_cast<size_t>(r->primitives);
        s.exponents.assign(r->exponents.begin(), r->exponents.begin() + static_cast<std::ptrdiff_t>(n));
        s.coef.assign(r->coefficients.begin(), r->coefficients.begin() + static_cast<std::ptrdiff_t>(n));
        shells.push_back(std::move(s));
    }
    return shells;
}

}  // namespace vexel
