// Between the calculator and the history: the entry a run of the calculator makes, and the
// fields an entry fills the calculator with again.
#pragma once

#include <optional>

#include "gui/calculator_fields.h"
#include "gui/history_entry.h"

namespace ravune {

// The entry of a run that computed something; nothing for a run with no box ticked.
std::optional<HistoryEntry> historyEntryOf(const CalculatorRun& run);

// The fields, choices and ticks of the entry, for CalculatorDialog::setFields.
CalculatorFields calculatorFieldsOf(const HistoryEntry& entry);

}  // namespace ravune
