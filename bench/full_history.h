// Entries of a full history for the benchmarks: 1024-digit operands and results of any radix,
// as the calculator shows them, every operation ticked.
#pragma once

#include <cstdint>
#include <random>

#include "gui/history_entry.h"

namespace ravune {

// One entry at 1024 digits: A, B and the four results full-length random numbers of the radix
// (their sums are not checked: only their texts' lengths matter here).
HistoryEntry FullHistoryEntry(std::mt19937_64& random, std::uint8_t radix);

}  // namespace ravune
