// Random operand texts for the benchmarks.
#include "random_operands.h"

#include <algorithm>

#include "calc/written_number.h"

namespace ravune {

std::string FullLengthOperand(std::mt19937_64& random, std::int32_t digitLimit,
                              std::uint8_t radix) {
    std::uniform_int_distribution<int> digit(0, radix - 1);
    // The leading digit stays below 251: the characters of 251, 253 and 254 are '+', '-' and
    // '.', which would read as a sign or as the point at the front of the text.
    std::uniform_int_distribution<int> leading(1, std::min(radix - 1, 250));
    std::string text;
    text += CharacterOfDigit(static_cast<std::uint8_t>(leading(random)));
    text += '.';
    for (std::int32_t i = 2; i < digitLimit; ++i)
        text += CharacterOfDigit(static_cast<std::uint8_t>(digit(random)));
    return text;
}

std::vector<std::pair<std::string, std::string>> FullLengthPairs(std::int32_t digitLimit,
                                                                 std::uint8_t radix,
                                                                 std::size_t count) {
    std::mt19937_64 random(kBenchmarkSeed ^ (static_cast<std::uint64_t>(digitLimit) << 8) ^ radix);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = 0; i < count; ++i) {
        std::string a = FullLengthOperand(random, digitLimit, radix);
        pairs.emplace_back(std::move(a), FullLengthOperand(random, digitLimit, radix));
    }
    return pairs;
}

}  // namespace ravune
