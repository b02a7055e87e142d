// The calculator's entries in the settings file: the section [Calculator], one name=value for
// each of its fields, so that it opens in the next run with what it showed when it closed.
#pragma once

#include <QString>
#include <optional>

#include "gui/calculator_fields.h"

namespace ravune {

inline const QString kCalculatorSection = QStringLiteral("Calculator");

// Takes one name=value line of the section: true when name is one of the calculator's entries.
// Its value (nullopt: not a value of text) is taken only when its field would accept it, so a
// damaged entry leaves that field at its default.
bool readCalculatorEntry(const QString& name, const std::optional<QString>& value,
                         CalculatorFields& fields);

// The section, "[Calculator]" and a line for each field whose text its field accepts (the rest
// read back as their defaults); empty for the defaults themselves, which need no entries.
QString calculatorEntriesText(const CalculatorFields& fields);

}  // namespace ravune
