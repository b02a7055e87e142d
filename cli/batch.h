// Batch mode of ravune-calc: one calculation per input line "A B" (or one number per line
// with --convert), one output line each.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "cli/settings_check.h"

namespace ravune {

struct BatchLineFields {
    std::string_view a;
    std::string_view b;
};

// Splits a line (without its '\n') into A and B: a '\r' that ends it is dropped first; A and B
// are separated by the first tab or, when blanks separate, by the first run of blanks, and
// blanks around either are dropped. Nothing when no separator is found.
std::optional<BatchLineFields> SplitBatchLine(std::string_view line, bool blanksSeparate);

// True when a blank can separate A and B: it is no digit of the text (--raw or the table
// alphabet in radix 241 and up, where the blank is the digit 240).
bool BlanksSeparate(const CalculationSettings& settings);

// The longest batch line, in bytes: far more than the longest numbers and any expression that
// can be computed in reasonable time take, and little enough to be held in memory.
inline constexpr std::size_t kLongestBatchLine = std::size_t{256} << 20;

struct BatchOptions {
    CalculationSettings settings;
    OperationChoice operations;
    bool convert = false;        // each line one number to convert, not A and B
    bool expressions = false;    // each line one expression, not A and B
    bool flushEachLine = false;  // flush the output after every line, for readers that wait on it
    bool explain = false;  // --explain: why each OVERFLOW is refused, as a message (the settings'
                           // explainOverflows is the batch's to set)
    std::size_t longestLine = kLongestBatchLine;  // a longer line is refused as that line
};

struct BatchSummary {
    std::uint64_t lines = 0;
    std::uint64_t badLines = 0;
    std::uint64_t overflowLines = 0;  // lines that printed at least one OVERFLOW
    std::uint64_t cutOperands = 0;    // operands the digit count cut
    std::uint64_t cutPeriods = 0;     // exact mode's repeating parts the digit count cut
    bool readFailed = false;          // the input ended in a read error, not at its end
};

// Reads the lines of `in` until its end and writes for each, in order, one line to `out`: the
// chosen results separated by tabs (or the converted number), or an empty line when the line
// cannot be used, with "ravune-calc: line N: <why>" on `err` ("line N of NAME" when the input
// has a name, a file's, shown as PrintableText shows it; N counted from 1); a line longer than
// options.longestLine or one that memory cannot hold is such a line. The first operand the digit
// count cuts is told so on its line, the others counted in one message at the end, and so is the
// first repeating part that exact mode's digit count cuts (with its length); with `explain`
// every OVERFLOW is told why on its line. A line's messages follow it. Holds one line at a time.
// A read that fails ends the input with "ravune-calc: NAME: <reason>" ("-" for an unnamed
// input) and readFailed; a write that fails throws out of `out` (as DescriptorOutput does, or
// the stream's exceptions).
BatchSummary RunBatch(std::istream& in, std::string_view name, std::ostream& out, std::ostream& err,
                      const BatchOptions& options);

}  // namespace ravune
