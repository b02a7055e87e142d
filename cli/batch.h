// Batch mode of ravune-calc: one calculation per input line "A<TAB>B", one output line each.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "cli/options.h"
#include "cli/settings_check.h"

struct BatchLineFields {
    std::string_view a;
    std::string_view b;
};

// Splits a line (without its '\n') at its first tab; a '\r' that ends the line is dropped
// first, so CRLF input reads like LF input. Nothing when the line holds no tab.
std::optional<BatchLineFields> SplitBatchLine(std::string_view line);

struct BatchOptions {
    CalculationSettings settings;
    OperationChoice operations;
    bool raw = false;
    bool flushEachLine = false;  // flush the output after every line, for readers that wait on it
};

struct BatchSummary {
    std::uint64_t lines = 0;
    std::uint64_t badLines = 0;
};

// Reads lines from `in` until its end and writes for each, in order, one line to `out`: the
// chosen results separated by tabs, or an empty line when the line cannot be calculated, with
// "ravune-calc: line N: <why>" on `err` (N counted from 1). Holds one line at a time.
BatchSummary RunBatch(std::istream& in, std::ostream& out, std::ostream& err,
                      const BatchOptions& options);
