// Numbers as ravune-calc reads them and results as it writes them: in the chosen alphabet
// (UTF-8), or with --raw the single bytes of the text form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/alphabet.h"
#include "calc/written_number.h"
#include "cli/settings_check.h"

namespace ravune {

struct OperandReading {
    WrittenNumber number;                // valid when no problem is set
    std::optional<std::string> problem;  // why the number cannot be used, for a person
};

// A number named `name` ("A", "B", "the number") as given: not empty, and every digit must be
// one of the radix. The problem names the number, the position (counted from 1, in characters) and,
// for a digit outside the radix, the digits the radix has.
OperandReading ReadGivenNumber(std::string_view given, std::string_view name,
                               const CalculationSettings& settings, bool raw);

// ReadGivenNumber into `reading.number`, whose digit storage is reused; returns the problem,
// or nothing when the number can be used.
std::optional<std::string> ReadGivenNumberInto(std::string_view given, std::string_view name,
                                               const CalculationSettings& settings, bool raw,
                                               NumberReading& reading);

// A result as it is written out: "OVERFLOW" for a refused one; otherwise written in the output
// radix when one is set, then in the alphabet, or with --raw as the table's bytes.
std::string ShowResult(const std::optional<WrittenNumber>& result,
                       const CalculationSettings& settings, bool raw);
// The same into `text`, whose storage is reused; a null result is a refused one.
void ShowResultInto(const WrittenNumber* result, const CalculationSettings& settings, bool raw,
                    std::string& text);

}  // namespace ravune
