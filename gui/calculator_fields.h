// What the calculator's fields hold, as one value: what it opens with, what it is filled with
// from outside (the settings file, a history), and what a run of it computed.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <optional>

#include "calc/written_number.h"

namespace ravune {

inline constexpr std::size_t kCalculatorOperations = 4;  // A+B, A-B, A*B, A/B

// The texts of the dialog's fields as shown, its choices and its ticks; the defaults are what
// the first opening shows.
struct CalculatorFields {
    QString digits = QStringLiteral("64");
    QString radix = QStringLiteral("10");
    Alphabet alphabet = Alphabet::kTable;
    QString resultsRadix;  // empty: the results are written in the radix of A and B
    bool exact = false;
    std::array<bool, kCalculatorOperations> ticked{};  // A+B, A-B, A*B, A/B
    QString a = QStringLiteral("0.0");
    QString b = QStringLiteral("0.0");

    bool operator==(const CalculatorFields&) const = default;
};

// One run as the dialog showed it: the fields it read (A and B as completed, the digit count
// as it was taken), each ticked operation's result text ("OVERFLOW" for a refused one; none for
// an unticked one) and the status line after it.
struct CalculatorRun {
    CalculatorFields fields;
    std::array<std::optional<QString>, kCalculatorOperations> results;
    QString status;
};

}  // namespace ravune
