// The calculator's field checks.
#include "gui/field_checks.h"

#include "calc/number_entry.h"
#include "calc/visible_text.h"

namespace ravune {

namespace {

QString rangePrompt(std::uint32_t smallest, std::uint32_t largest) {
    return QStringLiteral("Please enter an integer between %1 and %2.").arg(smallest).arg(largest);
}

}  // namespace

NumberEntry checkDigitCount(const QString& text) {
    const auto count = ReadDigitCount(text.toStdString());
    if (count) return {static_cast<std::uint32_t>(*count), {}};
    if (count.error() == DigitCountProblem::kNoNumber)
        return {{}, QStringLiteral("Please enter a positive integer.")};
    return {{},
            rangePrompt(1, static_cast<std::uint32_t>(kLargestDigitCount)),
            count.error() == DigitCountProblem::kAboveLargest};
}

NumberEntry checkRadix(const QString& text) {
    // A text that is no byte at all gets the prompt of the byte's whole range.
    const std::optional<std::uint32_t> number = ReadUnsignedDecimal(text.toStdString());
    if (!number || *number > 255) return {{}, rangePrompt(0, 255)};
    if (*number < kSmallestRadixEntry || *number > kLargestRadixEntry)
        return {{}, rangePrompt(kSmallestRadixEntry, kLargestRadixEntry)};
    return {number, {}};
}

NumberEntry checkResultsRadix(const QString& text) {
    if (text.trimmed().isEmpty()) return {};
    const std::optional<std::uint32_t> number = ReadUnsignedDecimal(text.toStdString());
    if (!number || *number < kSmallestResultsRadix || *number > kLargestRadixEntry)
        return {{}, rangePrompt(kSmallestResultsRadix, kLargestRadixEntry)};
    return {number, {}};
}

OperandEntry checkOperand(const QString& text, char operandName) {
    VisibleTextReading reading = BytesOfVisibleText(text.toStdString());
    if (reading.ok()) return {std::move(reading.bytes), {}};
    // A character outside the table stands for no code, so it is no digit of any radix: it is
    // reported the way a digit of the wrong radix is, never dropped.
    return {{},
            QStringLiteral("The character %1 at position %2 of %3 is not a digit of any radix.")
                .arg(QString::fromStdString(EncodeUtf8(reading.badCharacter)))
                .arg(*reading.badPosition + 1)
                .arg(QChar(operandName))};
}

}  // namespace ravune
