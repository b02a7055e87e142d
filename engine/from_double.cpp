// FromDouble — a record from the decimal text of a double, each decimal digit one digit value.
#include <charconv>
#include <cmath>

#include "engine/internal/record_checks.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

RadixNumber RadixArithmetic::FromDouble(double x) const {
    const double magnitude = std::fabs(x);
    const bool inDomain = (x == 0.0 && !std::signbit(x)) || (magnitude >= 0.1 && magnitude < 1e16);
    if (!inDomain) return ZeroRecord();

    // 16 significant digits in fixed notation, trailing fraction zeros removed, the point kept.
    char text[32];
    const auto converted =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::general, 16);
    const int length = static_cast<int>(converted.ptr - text);

    RadixNumber result;
    result.sign = x < 0 ? '-' : '+';
    result.first = 0;
    result.point = length;
    int count = 0;
    for (int i = 0; i < length; ++i) {
        if (text[i] == '.') {
            result.point = count;
            continue;
        }
        result.digits[count++] = static_cast<std::uint8_t>(text[i] - '0');
    }
    result.last = count - 1;
    result.overflow = kNoOverflow;
    return result;
}

}  // namespace ravune
