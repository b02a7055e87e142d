// Test helpers: records written as digit lists, and records described for failure messages.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "engine/radix_number.h"

namespace ravune {

// A record holding `digits` from position `first` on, with the given point and sign.
RadixNumber MakeRecord(const std::vector<int>& digits, int point, char sign = '+', int first = 0);

// A record from a test notation: an optional sign, digits written 0-9 then A-Z (10-35), and at
// most one '.', which sets the point (no '.': the point follows the last digit). "-12.50" is the
// digits 1 2 5 0 with point 2; "." alone is an empty span, never a valid operand.
RadixNumber Rec(const std::string& text, int first = 0);

// The record's fields and the digits of its span, e.g. "+ [0 0 7 5 0] first 0 last 4 point 3".
std::string Describe(const RadixNumber& x);

// The fields that carry meaning agree: sign, first, last, point, overflow and the span's digits.
bool SameRecord(const RadixNumber& a, const RadixNumber& b);

// Lets GoogleTest print records in failure messages.
inline void PrintTo(const RadixNumber& x, std::ostream* out) { *out << Describe(x); }

}  // namespace ravune
