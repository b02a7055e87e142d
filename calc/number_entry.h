// The framework's reading of numbers typed into edit fields; Qt-free, so that the command-line
// calculator checks its arguments by the same rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ravune {

// Reads an unsigned decimal integer: blanks or tabs around it, an optional '+', at least one
// digit and nothing else. A number too large for 32 bits reads as 4294967295. Returns nothing
// for any other text ("-5", "", "12x").
std::optional<std::uint32_t> ReadUnsignedDecimal(std::string_view text);

}  // namespace ravune
