// The text form of operands and results: completion, parsing, formatting and the digit check.
#include "calc/operand_text.h"

#include <algorithm>

std::string CompleteOperandText(std::string_view text) {
    std::string completed(text);
    if (completed.find('.') == std::string::npos) completed += ".0";
    return completed;
}

RadixNumber ParseOperandText(std::string_view text, std::int32_t digitLimit) {
    const auto len = static_cast<std::int64_t>(text.size());
    const std::int64_t limit = std::clamp<std::int64_t>(digitLimit, 0, kMaxDigitLimit);

    RadixNumber number;
    number.sign = '+';
    std::int64_t k = 0;
    if (len > 0 && (text[0] == '-' || text[0] == '+')) {
        number.sign = text[0];
        k = 1;
    }
    // The point takes one text position; once it is passed each digit is read one further on,
    // which is why the loop runs over one character fewer than the text has.
    std::int64_t point = -1;
    std::int64_t skip = 0;
    std::int64_t i = k;
    for (; i < len - 1 && i < limit; ++i) {
        if (point == -1 && text[static_cast<std::size_t>(i)] == '.') {
            point = i - k;
            skip = 1;
        }
        number.digits[i - k] = DigitValueOf(text[static_cast<std::size_t>(i + skip)]);
    }
    const std::int64_t digitsRead = i - k;
    if (point == -1) {
        // The point lies at or beyond the characters read: the operand is what was read when
        // every integer digit was, and does not fit when one was cut.
        const std::size_t found = text.find('.', static_cast<std::size_t>(k));
        const std::int64_t integerDigits =
            (found == std::string_view::npos ? len : static_cast<std::int64_t>(found)) - k;
        if (integerDigits > digitsRead) return ZeroRecord(kOperandDoesNotFit);
        point = integerDigits;
    }
    if (digitsRead == 0) {
        RadixNumber zero = ZeroRecord();
        zero.sign = number.sign;
        zero.point = 0;
        return zero;
    }
    number.first = 0;
    number.last = static_cast<std::int32_t>(digitsRead - 1);
    number.point = static_cast<std::int32_t>(point);
    number.overflow = kNoOverflow;
    return number;
}

std::string FormatResultText(const RadixNumber& result, std::int32_t /*digitLimit*/,
                             bool dropLast) {
    std::string text(1, result.sign);
    const std::int32_t shownEnd = dropLast ? result.last - 1 : result.last;
    for (std::int32_t j = std::max(result.first, 0); j <= shownEnd && j < kDigitCapacity; ++j) {
        if (j == result.point) text += '.';
        text += CharacterOfDigit(result.digits[j]);
    }
    if (!dropLast) {
        for (std::int32_t j = result.last + 1; j < result.point && j < kDigitCapacity; ++j)
            text += '0';
    }
    return text;
}

std::string FormatQuotientText(const RadixNumber& quotient, bool cut, std::int32_t digitLimit) {
    const bool lastIsZero =
        quotient.last >= 0 && quotient.last < kDigitCapacity && quotient.digits[quotient.last] == 0;
    std::string text = FormatResultText(quotient, digitLimit, cut || lastIsZero);
    if (text.size() == 1) text += '0';
    return text;
}

std::optional<InvalidCharacter> FindInvalidDigit(std::string_view text, std::uint8_t radix) {
    bool pointSeen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 0 && (c == '+' || c == '-')) continue;
        if (c == '.' && !pointSeen) {
            pointSeen = true;
            continue;
        }
        if (DigitValueOf(c) >= radix) return InvalidCharacter{i, static_cast<std::uint8_t>(c)};
    }
    return std::nullopt;
}
