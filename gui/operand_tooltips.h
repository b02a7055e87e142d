// The calculator dialog's tooltips, as Qt rich text: the digits an operand can hold, and the
// whole text of a result too long for its field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ravune {

// The tooltip of the operand fields: every digit of the radix (1 to 255), its character over
// its value, sixteen to a row; with no radix (the radix field holds none) a short hint instead.
std::string operandToolTip(std::optional<std::uint8_t> radix);

// The tooltip of a result field: its shown text (UTF-8) whole, broken into lines of
// kToolTipLineLength characters, since a result has no spaces to wrap at.
std::string wholeTextToolTip(std::string_view shown);

inline constexpr std::size_t kToolTipLineLength = 48;

}  // namespace ravune
