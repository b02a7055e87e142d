// The product of two limb strings, whole or from one column up.
#pragma once

#include <cstdint>

#include "engine/internal/limbs.h"

namespace ravune {

// Writes columns c0 .. na + nb - 1 of the product a x b (limbs least significant first, each
// below base.base, na and nb at least 1) to product[c0 .. na + nb), each carry passed on from
// column c0 up. Columns below c0 are left out: product[c0 ..] read as one number is then floor(a x
// b / B^c0) less some delta with 0 <= delta < min(na, nb) x B; with c0 = 0 it is the exact product.
void MultiplyLimbs(const std::uint64_t* a, std::int32_t na, const std::uint64_t* b, std::int32_t nb,
                   std::int32_t c0, const LimbBase& base, const WordDivider& byBase,
                   std::uint64_t* product);

}  // namespace ravune
