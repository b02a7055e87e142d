// Reading a number: a text form byte by byte, or a text (UTF-8) in an alphabet as a person
// types it, with the first thing that is no part of a number of the radix named.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/written_number.h"

namespace ravune {

// The text form's reading, the inverse of TextFormOf: a leading '+' or '-' is the sign, the
// first '.' the point, every other byte the digit of value (code - 48) mod 256 (a later '.' is
// the digit 254). Nothing is checked.
WrittenNumber WrittenNumberOfTextForm(std::string_view text);

// Why a text is not a number of the radix in an alphabet.
struct NumberProblem {
    std::size_t column;     // where, in characters from 1
    std::string subject;    // "The character Z", "The digit value 60", "Malformed UTF-8", ...
    std::string complaint;  // "is not a digit of radix 16", or empty
};

struct NumberReading {
    WrittenNumber number;                  // complete when no problem is set
    std::optional<NumberProblem> problem;  // the first thing that is not part of a number
};

// Reads a number text (UTF-8) written in the alphabet: an optional sign, digits and at most one
// point; every digit must be below the radix. The table alphabet reads as the calculator does:
// each character through the visible digit table, the first '.' the point and a later one the
// digit 254. A radix the alphabet cannot write is the caller's to refuse.
NumberReading ReadAlphabetNumber(std::string_view text, Alphabet alphabet, std::uint8_t radix);
// The same into `reading`, whose digit storage is reused.
void ReadAlphabetNumberInto(std::string_view text, Alphabet alphabet, std::uint8_t radix,
                            NumberReading& reading);

// Reads a text form (one byte per digit, as --raw gives it) into `reading`, whose digit storage
// is reused, as the table alphabet reads the bytes its characters stand for.
void ReadRawNumberInto(std::string_view bytes, std::uint8_t radix, NumberReading& reading);

}  // namespace ravune
