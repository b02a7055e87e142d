// Test helpers: records written as digit lists, and records described for failure messages.
#include "support/records.h"

#include <cstring>

namespace ravune {

// Builds number records for tests, from digit lists or short text, and prints and compares them.
// Rec parses its text and hands over to MakeRecord, which fills the unused bytes with a pattern;
// SameRecord and Describe therefore look only at the span from first to last. An empty digit list
// gives last = first - 1.
RadixNumber MakeRecord(const std::vector<int>& digits, int point, char sign, int first) {
    RadixNumber x;
    std::memset(&x, 0xAB, sizeof x);  // bytes outside the span must not matter
    x.sign = sign;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        x.digits[static_cast<std::size_t>(first) + i] = static_cast<std::uint8_t>(digits[i]);
    }
    x.first = first;
    x.last = first + static_cast<int>(digits.size()) - 1;
    x.point = point;
    x.overflow = 0;
    return x;
}

RadixNumber Rec(const std::string& text, int first) {
    std::size_t i = 0;
    char sign = '+';
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) sign = text[i++];
    std::vector<int> digits;
    int point = -1;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            point = static_cast<int>(digits.size());
        } else {
            // Only 0-9 and capital letters map properly: 'C' becomes 2 + 10 = 12.
            digits.push_back(c <= '9' ? c - '0' : c - 'A' + 10);
        }
    }
    if (point < 0) point = static_cast<int>(digits.size());
    // The point was counted from the first digit, so it moves with the span: "12.5" at first 3
    // gets point 5.
    return MakeRecord(digits, point + first, sign, first);
}

std::string Describe(const RadixNumber& x) {
    std::string text(1, x.sign);
    text += " [";
    // The capacity bounds keep a malformed record printable without reading outside its digits.
    for (int i = x.first; i <= x.last && i >= 0 && i < kDigitCapacity; ++i) {
        if (i != x.first) text += ' ';
        text += std::to_string(x.digits[i]);
    }
    text += "] first " + std::to_string(x.first) + " last " + std::to_string(x.last) + " point " +
            std::to_string(x.point) + " overflow " + std::to_string(x.overflow);
    return text;
}

bool SameRecord(const RadixNumber& a, const RadixNumber& b) {
    if (a.sign != b.sign || a.first != b.first || a.last != b.last || a.point != b.point ||
        a.overflow != b.overflow) {
        return false;
    }
    for (int i = a.first; i <= a.last; ++i) {
        if (a.digits[i] != b.digits[i]) return false;
    }
    return true;
}

}  // namespace ravune
