// Fuzz target: any bytes as an operand text, any digit count and radix, through the digit
// check, parsing, formatting and the visible digit table.
//
// Input: radix, digit count (two bytes, taken modulo 1101), flags, then the text.
#include <algorithm>
#include <string>

#include "calc/number_reading.h"
#include "calc/number_writing.h"
#include "calc/operand_record.h"
#include "calc/visible_text.h"
#include "engine/internal/record_checks.h"
#include "engine/radix_arithmetic.h"
#include "exact/exact_reference.h"
#include "fuzz/fuzz_support.h"
#include "support/records.h"

namespace ravune {

namespace {

// Evaluating in radix 256 keeps every digit value apart, so equal values mean equal digits.
constexpr unsigned kEvaluationRadix = 256;

std::string Quoted(std::string_view text) { return "\"" + ToVisibleText(text) + "\""; }

// A text form read to the digit count, as a calculation reads a completed operand.
RadixNumber ReadText(std::string_view text, std::int32_t digitLimit) {
    return ReadToDigitCount(WrittenNumberOfTextForm(text), digitLimit).record;
}

// The text with ".0" after it when it holds no point, as a calculation completes an operand.
std::string Completed(std::string_view text) {
    return TextFormOf(CompleteWrittenNumber(WrittenNumberOfTextForm(text)));
}

void CheckInvalidDigit(std::string_view text, std::uint8_t radix) {
    NumberReading read;
    ReadRawNumberInto(text, radix, read);
    const std::optional<std::size_t> found =
        read.problem ? std::optional(read.problem->column - 1) : std::nullopt;
    bool pointSeen = false;
    std::optional<std::size_t> expected;
    for (std::size_t i = 0; i < text.size() && !expected; ++i) {
        const char c = text[i];
        if (i == 0 && (c == '+' || c == '-')) continue;
        if (c == '.' && !pointSeen) {
            pointSeen = true;
            continue;
        }
        if (DigitValueOf(c) >= radix) expected = i;
    }
    Require(found == expected, "ReadRawNumberInto names the first character that is no digit", [&] {
        return "text " + Quoted(text) + " radix " + std::to_string(radix) + " wanted " +
               (expected ? std::to_string(*expected) : "none") + " got " +
               (found ? std::to_string(*found) : "none");
    });
}

// What ReadText must give for a text that holds a point.
RadixNumber ExpectedOperand(std::string_view text, std::int32_t digitLimit) {
    RadixNumber x = ZeroRecord();
    std::size_t k = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        x.sign = text[0];
        k = 1;
    }
    std::string digits;
    std::int32_t point = -1;
    for (std::size_t i = k; i < text.size(); ++i) {
        if (point < 0 && text[i] == '.') {
            point = static_cast<std::int32_t>(digits.size());
        } else {
            digits += text[i];
        }
    }
    // Zeros in front of the first nonzero integer digit, and the sign, take no position.
    std::size_t zeros = 0;
    while (zeros < static_cast<std::size_t>(point) && DigitValueOf(digits[zeros]) == 0) ++zeros;
    digits.erase(0, zeros);
    point -= static_cast<std::int32_t>(zeros);
    const std::int64_t room = std::clamp<std::int64_t>(digitLimit, 0, kMaxDigitLimit);
    const std::int64_t taken =
        std::clamp<std::int64_t>(room, 0, static_cast<std::int64_t>(digits.size()));
    if (point > taken) return ZeroRecord(kOperandDoesNotFit);
    if (taken == 0) {
        x.point = 0;
        return x;
    }
    for (std::int64_t i = 0; i < taken; ++i)
        x.digits[i] = DigitValueOf(digits[static_cast<std::size_t>(i)]);
    x.first = 0;
    x.last = static_cast<std::int32_t>(taken - 1);
    x.point = point;
    return x;
}

// The result text that the contract spells for a canonical record.
std::string ExpectedResultText(const RadixNumber& x, bool dropLast) {
    std::string text(1, x.sign);
    const std::int32_t end = dropLast ? x.last - 1 : x.last;
    for (std::int32_t j = x.first; j <= end; ++j) {
        if (j == x.point) text += '.';
        text += CharacterOfDigit(x.digits[j]);
    }
    if (!dropLast) {
        for (std::int32_t j = x.last + 1; j < x.point; ++j) text += '0';
    }
    return text;
}

void CheckVisibleRoundTrip(std::string_view bytes) {
    const std::string visible = ToVisibleText(bytes);
    const VisibleTextReading reading = BytesOfVisibleText(visible);
    Require(reading.ok() && reading.bytes == bytes, "the visible text reads back byte for byte",
            [&] { return "bytes " + Quoted(bytes) + " visible " + visible; });
}

void CheckReadingAnyText(std::string_view utf8) {
    const VisibleTextReading reading = BytesOfVisibleText(utf8);
    Require(reading.ok() || *reading.badPosition <= utf8.size(),
            "a refused reading points inside the text", [&] { return "text " + Quoted(utf8); });
    if (!reading.ok()) return;
    const VisibleTextReading again = BytesOfVisibleText(ToVisibleText(reading.bytes));
    Require(again.ok() && again.bytes == reading.bytes, "a read text shows and reads back alike",
            [&] { return "text " + Quoted(utf8); });
}

void CheckParseAndFormat(std::string_view text, std::int32_t digitLimit, bool dropLast) {
    const RadixNumber parsed = ReadText(text, digitLimit);
    const RadixNumber expected = ExpectedOperand(text, digitLimit);
    Require(SameRecord(parsed, expected), "ReadToDigitCount reads sign, digits and point", [&] {
        return "text " + Quoted(text) + " digit count " + std::to_string(digitLimit) + "\nwanted " +
               DescribeExactly(expected, kEvaluationRadix) + "\ngot    " +
               DescribeExactly(parsed, kEvaluationRadix);
    });
    if (parsed.overflow != kNoOverflow) return;

    // Normalize is a primitive that reads no radix, so any engine gives the canonical form.
    const RadixArithmetic engine(kMaxDigitLimit, 10);
    const RadixNumber canonical = engine.Normalize(parsed);
    const std::string shown = TextFormOf(WrittenResult(canonical, dropLast));
    Require(shown == ExpectedResultText(canonical, dropLast),
            "WrittenResult spells sign, digits, point and implied zeros", [&] {
                return "record " + DescribeExactly(canonical, kEvaluationRadix) + " dropLast " +
                       std::to_string(dropLast) + "\nwanted " +
                       Quoted(ExpectedResultText(canonical, dropLast)) + "\ngot    " +
                       Quoted(shown);
            });
    CheckVisibleRoundTrip(shown);

    // As a quotient (cut when dropLast came in set) the text hides the last digit where the
    // quotient is cut or that digit is 0, and always shows a digit.
    const std::string quotient = TextFormOf(WrittenQuotient(canonical, dropLast));
    const bool hidden = dropLast || canonical.digits[canonical.last] == 0;
    std::string wantedQuotient = ExpectedResultText(canonical, hidden);
    if (wantedQuotient.size() == 1) wantedQuotient += '0';
    Require(quotient == wantedQuotient, "WrittenQuotient hides a cut or zero last digit", [&] {
        return "record " + DescribeExactly(canonical, kEvaluationRadix) + " cut " +
               std::to_string(dropLast) + "\nwanted " + Quoted(wantedQuotient) + "\ngot    " +
               Quoted(quotient);
    });

    // The shown text reads back as the same value when every digit fits the reader.
    if (dropLast || shown.size() > static_cast<std::size_t>(kMaxDigitLimit)) return;
    const RadixNumber reread = ReadText(Completed(shown), kMaxDigitLimit);
    Require(reread.overflow == kNoOverflow &&
                ExactValue(reread, kEvaluationRadix) == ExactValue(canonical, kEvaluationRadix) &&
                reread.sign == canonical.sign,
            "a result text reads back as its value", [&] {
                return "text " + Quoted(shown) + "\nwanted " +
                       DescribeExactly(canonical, kEvaluationRadix) + "\ngot    " +
                       DescribeExactly(reread, kEvaluationRadix);
            });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t radix = input.Byte();
    const std::int32_t digitLimit = input.Word() % 1101;
    const std::uint8_t flags = input.Byte();
    const std::string_view text = input.Rest();

    CheckInvalidDigit(text, radix);
    CheckReadingAnyText(text);
    CheckVisibleRoundTrip(text);
    const std::string completed = Completed(text);
    Require(completed.find('.') != std::string::npos &&
                (completed == text || completed == std::string(text) + ".0"),
            "completion appends .0 to a text without a point, and only then",
            [&] { return "text " + Quoted(text); });
    CheckInvalidDigit(completed, radix);
    CheckParseAndFormat(completed, digitLimit, (flags & 1) != 0);
    // The raw text, point or not, must be read without harm.
    const RadixNumber raw = ReadText(text, digitLimit);
    Require(IsWellFormed(raw), "any text parses to a well-formed record",
            [&] { return "text " + Quoted(text); });
    return 0;
}

}  // namespace ravune
