// The checks of the calculator's fields: each reads one field's text and says what it holds, or
// the prompt that refuses it. The dialog shows the prompt and puts the focus back on the field.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/digit_count.h"

namespace ravune {

// How the dialog's tooltips name the digit count: "...; a digit count of 5 or more".
inline constexpr std::string_view kDigitCountWords = "a digit count of ";

// The radix field takes any byte from 1 on; which radixes the arithmetic has is the
// calculation's to say.
inline constexpr std::uint32_t kSmallestRadixEntry = 1;
inline constexpr std::uint32_t kLargestRadixEntry = 255;

// A number field read. value is set when the text is accepted; otherwise prompt says why not.
// A readable number above the field's range is refused with aboveRange set, so that a run can
// take the largest value instead.
struct NumberEntry {
    std::optional<std::uint32_t> value;
    QString prompt;
    bool aboveRange = false;
};

// The digit count: an unsigned decimal number from 1 to kLargestDigitCount, blanks around it
// and a '+' allowed (ReadDigitCount).
NumberEntry checkDigitCount(const QString& text);

// The radix: an unsigned decimal number from kSmallestRadixEntry to kLargestRadixEntry.
NumberEntry checkRadix(const QString& text);

// The radix of the results: a blank field for the radix of A and B (value and prompt both
// empty), or an unsigned decimal number from kSmallestResultsRadix to kLargestRadixEntry read
// as the digit count is; anything else gets the range's prompt.
inline constexpr std::uint32_t kSmallestResultsRadix = 2;
NumberEntry checkResultsRadix(const QString& text);

// An operand field read: the byte text its characters stand for in the visible digit table, or
// the prompt naming the first character that stands for none ("of A" or "of B" by operandName).
struct OperandEntry {
    std::string bytes;
    QString prompt;  // empty when the text was read
};

OperandEntry checkOperand(const QString& text, char operandName);

}  // namespace ravune
