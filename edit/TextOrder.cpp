#include "edit/TextOrder.h"

#include <cstddef>

namespace vexel {

std::vector<int32_t> NumbersInTextOrder(int32_t n) {
    std::vector<int32_t> order;
    if (n <= 0) return order;
    order.reserve(static_cast<std::size_t>(n));
    // A walk over the digits in preorder: a number is followed by its first extension (n0), else
    // by its next sibling, climbing up while the last digit is 9 or the sibling passes n.
    int64_t cur = 1;
    for (int32_t i = 0; i < n; ++i) {
        order.push_back(static_cast<int32_t>(cur));
        if (cur * 10 <= n) {
            cur *= 10;
        } else {
            while (cur % 10 == 9 || cur + 1 > n) cur /= 10;
            ++cur;
        }
    }
    return order;
}

}  // namespace vexel
