// The digit count read from its text.
#include "calc/digit_count.h"

#include "calc/number_entry.h"
#include "engine/radix_number.h"

namespace ravune {

// The header repeats this number without including the engine's header, so changing either one
// alone stops the build here.
static_assert(kLargestDigitCount == kMaxDigitLimit,
              "the count the front ends take is the engine's");

Result<std::int32_t, DigitCountProblem> ReadDigitCount(std::string_view text,
                                                       std::int32_t largest) {
    const std::optional<std::uint32_t> number = ReadUnsignedDecimal(text);
    if (!number) return Failure{DigitCountProblem::kNoNumber};
    if (*number < 1) return Failure{DigitCountProblem::kBelowOne};
    // Compared unsigned: for a `largest` that is not negative, whatever passes fits the signed
    // cast below.
    if (*number > static_cast<std::uint32_t>(largest))
        return Failure{DigitCountProblem::kAboveLargest};
    return static_cast<std::int32_t>(*number);
}

}  // namespace ravune
