// The framework's reading of numbers typed into edit fields.
#include "calc/number_entry.h"

namespace ravune {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// A single index moves through blanks, sign, digits and blanks in that order, so "+ 5" is refused.
std::optional<std::uint32_t> ReadUnsignedDecimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i < text.size() && text[i] == '+') ++i;
    const std::size_t digitsStart = i;
    std::uint64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
        // From 4294967296 the next digit gives at most 42949672969, so 64 bits never wrap, however
        // many digits follow.
        if (value > UINT32_MAX) value = UINT32_MAX + std::uint64_t{1};  // saturated, stays large
    }
    // Without this, a lone "+" or only blanks would read as 0.
    if (i == digitsStart) return std::nullopt;
    while (i < text.size() && IsBlank(text[i])) ++i;
    // "12 3" stops at the 3 and is refused.
    if (i != text.size()) return std::nullopt;
    return value > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(value);
}

}  // namespace ravune
