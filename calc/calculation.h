// One calculation: two operand texts, a digit count, a radix and the ticked operations in,
// the completed operand texts and the result texts out. The dialog and the command-line
// calculator both call it, so both show the same texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calc/operand_text.h"

struct CalculationRequest {
    std::string a;  // operand texts, byte strings as typed
    std::string b;
    std::int32_t digitLimit;  // already clamped to at most 1024 by the caller
    std::uint8_t radix;
    bool sum = false;
    bool difference = false;
    bool product = false;
    bool quotient = false;
};

// A character of A or B that is no digit of the radix.
struct InvalidOperandDigit {
    char operand;                // 'A' or 'B'
    InvalidCharacter character;  // where it stands in the completed text, and its code
};

struct CalculationOutcome {
    std::string a;  // the operand texts after completion
    std::string b;
    std::optional<InvalidOperandDigit> invalidDigit;  // set: nothing was computed
    // The text of each ticked operation, "OVERFLOW" for a refused result; empty when unticked.
    std::optional<std::string> sum;
    std::optional<std::string> difference;
    std::optional<std::string> product;
    std::optional<std::string> quotient;  // as FormatQuotientText shows it
};

inline constexpr const char* kOverflowText = "OVERFLOW";

// Completes both texts, checks their digits against the radix (A first), parses them and runs
// the ticked operations in the order sum, difference, product, quotient.
CalculationOutcome RunCalculation(const CalculationRequest& request);

// "The character X at position N of A is not a digit of radix R.", X shown through the
// visible digit table (UTF-8) and N counted from 1.
std::string DescribeInvalidDigit(const InvalidOperandDigit& invalid, std::uint8_t radix);
