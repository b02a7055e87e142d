// The text form of operands and results: completion, parsing, formatting and the digit check.
#include "calc/operand_text.h"

#include "calc/written_number.h"

#include <algorithm>

namespace ravune {

std::string CompleteOperandText(std::string_view text) {
    std::string completed(text);
    if (completed.find('.') == std::string::npos) completed += ".0";
    return completed;
}

RadixNumber ParseOperandText(std::string_view text, std::int32_t digitLimit) {
    return ReadToDigitCount(WrittenNumberOfTextForm(text), digitLimit).record;
}

std::string FormatResultText(const RadixNumber& result, std::int32_t /*digitLimit*/,
                             bool dropLast) {
    return TextFormOf(WrittenResult(result, dropLast));
}

std::string FormatQuotientText(const RadixNumber& quotient, bool cut, std::int32_t /*digitLimit*/) {
    return TextFormOf(WrittenQuotient(quotient, cut));
}

std::optional<InvalidCharacter> FindInvalidDigit(std::string_view text, std::uint8_t radix) {
    // Every character but a leading sign and the first '.' is a digit: the two stretches around
    // that point are checked whole first, which a long valid operand passes in one sweep.
    const std::size_t begin = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    const std::size_t point = text.find('.', begin);
    const auto largestDigit = [&text](std::size_t from, std::size_t to) {
        std::uint8_t largest = 0;
        for (std::size_t i = from; i < to; ++i) largest = std::max(largest, DigitValueOf(text[i]));
        return largest;
    };
    const std::size_t end = point == std::string_view::npos ? text.size() : point;
    const bool valid =
        largestDigit(begin, end) < radix &&
        (point == std::string_view::npos || largestDigit(point + 1, text.size()) < radix);
    if (valid) return std::nullopt;
    for (std::size_t i = begin; i < text.size(); ++i) {
        if (i == point) continue;
        if (DigitValueOf(text[i]) >= radix) {
            return InvalidCharacter{i, static_cast<std::uint8_t>(text[i])};
        }
    }
    return std::nullopt;
}

}  // namespace ravune
