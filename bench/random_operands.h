// Random operand texts for the benchmarks: full length for a digit count, in any radix.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace ravune {

// The seed of every benchmark's operands, so that runs compare like with like.
inline constexpr std::uint64_t kBenchmarkSeed = 20240611;

// A text of digitLimit characters: a nonzero integer digit (below 251), the point, and digitLimit -
// 2 random fraction digits. It fills the digit count (digitLimit - 1 digits once read) and leaves
// the one position that a carry out of the sum needs.
std::string FullLengthOperand(std::mt19937_64& random, std::int32_t digitLimit, std::uint8_t radix);

// `count` pairs of full-length operands (A, B) drawn from one seeded generator.
std::vector<std::pair<std::string, std::string>> FullLengthPairs(std::int32_t digitLimit,
                                                                 std::uint8_t radix,
                                                                 std::size_t count);

}  // namespace ravune
