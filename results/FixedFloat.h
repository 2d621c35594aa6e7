#pragma once
// A number of a fixed-width field of a punch file ("-6.99286903E-01", "  2.35925E+00"),
// read on the fast path of grids and orbital groups with millions of such fields.
#include <charconv>
#include <string_view>

#include "platform/Text.h"

namespace vexel {

// As TryStrToFloat, blanks around the number allowed; the plain decimal forms are converted
// directly, anything else by TryStrToFloat.
inline bool FieldToFloat(std::string_view field, double& value) {
    size_t b = 0, e = field.size();
    while (b < e && field[b] == ' ') ++b;
    while (e > b && field[e - 1] == ' ') --e;
    const char* first = field.data() + b;
    const char* last = field.data() + e;
    if (first < last && (*first == '-' || (*first >= '0' && *first <= '9'))) {
        double v = 0;
        const auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
        if (ec == std::errc() && ptr == last) {
            value = v;
            return true;
        }
    }
    return TryStrToFloat(field, value);
}

}  // namespace vexel
