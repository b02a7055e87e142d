// Alphabets: how the digits of a number are written in a text that a person reads or types.
//   table    one character per digit, the visible digit table (the calculator's own texts)
//   letters  0-9 then A-Z for 10-35, as bc, Python and printf write them; read in either case
//   values   each digit as its decimal value, digits separated by ':' (1:23:45.30 in radix 60)
// The sign and the point are written as usual in every alphabet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/written_number.h"

namespace ravune {

enum class Alphabet { kTable, kLetters, kValues };

// The alphabet a name stands for ("table", "letters", "values"), and the name of one.
std::optional<Alphabet> AlphabetNamed(std::string_view name);
std::string_view NameOf(Alphabet alphabet);

// The largest radix whose every digit the alphabet can write: letters stop at 36.
int LargestRadixOf(Alphabet alphabet);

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

// Reads a text form (one byte per digit, as --raw gives it) as the table alphabet reads the
// bytes its characters stand for.
NumberReading ReadRawNumber(std::string_view bytes, std::uint8_t radix);
// The same into `reading`, whose digit storage is reused.
void ReadRawNumberInto(std::string_view bytes, std::uint8_t radix, NumberReading& reading);

// The UTF-8 text of a written number in the alphabet; for letters every digit must be below 36
// (LargestRadixOf), which the caller makes sure of by the radix it works in.
std::string WriteNumber(const WrittenNumber& number, Alphabet alphabet);
// The same into `text`, whose storage is reused.
void WriteNumberInto(const WrittenNumber& number, Alphabet alphabet, std::string& text);

// The digits of the radix as the alphabet writes them, for messages: "0 1 2 ... ?" in the table
// for radix 16; for a large radix the first sixteen and the last three with their values.
std::string DigitsOfRadixText(std::uint8_t radix, Alphabet alphabet);

}  // namespace ravune
