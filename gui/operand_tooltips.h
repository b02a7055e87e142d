// The calculator dialog's tooltips, as Qt rich text: the digits an operand can hold, the whole
// text of a result too long for its field, and what the digit count cut; and the operands'
// plain description for a screen reader.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "calc/written_number.h"

namespace ravune {

// The tooltip of the operand fields: every digit of the radix (1 to 255) as the alphabet writes
// it over its value, sixteen to a row (for digit values, one sentence); with no radix (the
// radix field holds none) a short hint instead.
QString operandToolTip(std::optional<std::uint8_t> radix, Alphabet alphabet);

// The same as one line of plain text: "The digits of radix 16: 0 1 ... ?".
QString operandDescription(std::optional<std::uint8_t> radix, Alphabet alphabet);

// The tooltip of a result field: its shown text whole, broken into lines of kToolTipLineLength
// characters, since a result has no spaces to wrap at.
QString wholeTextToolTip(const QString& shown);

inline constexpr int kToolTipLineLength = 48;

// The tooltip of the status line after a run that cut an operand: one line for each, as
// written; an empty text for none.
QString linesToolTip(const QStringList& lines);

}  // namespace ravune
