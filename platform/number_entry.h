// The framework's reading of numbers typed into edit fields, and its validation prompts.
// Qt-free, so that the command-line calculator checks its arguments by the same rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads an unsigned decimal integer: blanks or tabs around it, an optional '+', at least one
// digit and nothing else. A number too large for 32 bits reads as 4294967295. Returns nothing
// for any other text ("-5", "", "12x").
std::optional<std::uint32_t> ReadUnsignedEntry(std::string_view text);

// The framework's prompts, word for word, with %1 and %2 as placeholders.
inline constexpr std::string_view kPromptPositiveInteger = "Please enter a positive integer.";
inline constexpr std::string_view kPromptIntegerRange =
    "Please enter an integer between %1 and %2.";
inline constexpr std::string_view kPromptMaxChars = "Please enter no more than %1 characters.";

// The prompt with %1 and %2 replaced by the given numbers in decimal.
std::string FormatPrompt(std::string_view prompt, std::uint64_t first, std::uint64_t second = 0);
