// A run of the calculator as a history entry, and an entry as the calculator's fields.
#include "gui/calculator_history.h"

namespace ravune {

// Turns a finished run into a history entry, and a stored entry back into fields for the dialog.
// On the way in, digit count and radices go from text to numbers and only operations that have a
// result text are kept; with none, there is no entry. On the way back, the defaults are
// overwritten and the operations named by the results are ticked, so the result texts themselves
// do not return to the fields.
std::optional<HistoryEntry> historyEntryOf(const CalculatorRun& run) {
    HistoryEntry entry;
    entry.digits = run.fields.digits.toUInt();
    entry.radix = run.fields.radix.toUInt();
    entry.alphabet = std::string(NameOf(run.fields.alphabet));
    if (!run.fields.resultsRadix.trimmed().isEmpty())
        entry.resultsRadix = run.fields.resultsRadix.trimmed().toUInt();
    entry.exact = run.fields.exact;
    entry.a = run.fields.a.toStdString();
    entry.b = run.fields.b.toStdString();
    for (std::size_t i = 0; i < kCalculatorOperations; ++i)
        if (run.results[i])
            entry.results.push_back({std::string(kHistoryOperations[i].label),
                                     run.results[i]->toStdString(), run.reasons[i].toStdString()});
    if (entry.results.empty()) return std::nullopt;
    return entry;
}

CalculatorFields calculatorFieldsOf(const HistoryEntry& entry) {
    CalculatorFields fields;
    fields.digits = QString::number(entry.digits);
    fields.radix = QString::number(entry.radix);
    // An alphabet name that AlphabetNamed does not know becomes the table, so the rest of the
    // entry can still be used.
    fields.alphabet = AlphabetNamed(entry.alphabet).value_or(Alphabet::kTable);
    if (entry.resultsRadix) fields.resultsRadix = QString::number(*entry.resultsRadix);
    fields.exact = entry.exact;
    fields.a = QString::fromStdString(entry.a);
    fields.b = QString::fromStdString(entry.b);
    for (const HistoryResult& result : entry.results)
        if (const std::optional<std::size_t> index = historyOperationIndex(result.operation))
            fields.ticked[*index] = true;
    return fields;
}

}  // namespace ravune
