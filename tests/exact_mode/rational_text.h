// Rationals written in decimal ("-22/7"), for the tables of exact values.
#pragma once

#include "calc/exact/exact_value.h"

namespace ravune {

// The value of "numerator/denominator" (or a whole number) in decimal, in lowest terms.
inline BigRational Rational(const char* text) {
    BigRational value;
    mpq_set_str(value.get(), text, 10);
    mpq_canonicalize(value.get());
    return value;
}

}  // namespace ravune
