// Entries of a full history for the benchmarks.
#include "full_history.h"

#include "calc/visible_text.h"
#include "engine/radix_number.h"
#include "random_operands.h"

namespace ravune {

// Draws A, B and then the results in turn from the caller's generator, so the entry depends on the
// state it arrives in.
HistoryEntry FullHistoryEntry(std::mt19937_64& random, std::uint8_t radix) {
    const auto shown = [&random, radix] {
        return ToVisibleText(FullLengthOperand(random, kMaxDigitLimit, radix));
    };
    HistoryEntry entry;
    entry.digits = kMaxDigitLimit;
    entry.radix = radix;
    entry.a = shown();
    entry.b = shown();
    // Each result is a fresh draw with a plus sign put in front, in the table's order.
    for (const HistoryOperation& operation : kHistoryOperations)
        entry.results.push_back({std::string(operation.label), '+' + shown(), ""});
    return entry;
}

}  // namespace ravune
