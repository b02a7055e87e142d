// The four operations of a calculation, written out once: what they are called, how they are
// written, which engine call computes them and how their result text is shown. The calculation
// run, the expressions and the command line all read this table.
#pragma once

#include <array>
#include <string_view>

#include "engine/radix_arithmetic.h"

namespace ravune {

enum class Operation { kSum, kDifference, kProduct, kQuotient };

// An engine result, and whether the operation cut a nonzero rest off it (only a quotient does).
// It is the engine's quotient, so that a quotient reaches its caller without a copy of its record.
using EngineResult = RadixArithmetic::Quotient;

struct OperationEntry {
    Operation operation;
    std::string_view label;  // "A+B", as results and messages name it
    std::string_view noun;   // "the sum", as an expression's messages name it
    char symbol;             // '+', '-', '*' or '/', as a command line and an expression write it
    EngineResult (*compute)(const RadixArithmetic& engine, const RadixNumber& a,
                            const RadixNumber& b);
    bool hidesCutLastDigit;  // its text leaves out the last digit when the result is cut
};

// In the order results are shown: sum, difference, product, quotient.
inline constexpr std::array<OperationEntry, 4> kOperations = {{
    {Operation::kSum, "A+B", "the sum", '+',
     [](const RadixArithmetic& engine, const RadixNumber& a, const RadixNumber& b) {
         return EngineResult{engine.Add(a, b), false};
     },
     false},
    {Operation::kDifference, "A-B", "the difference", '-',
     [](const RadixArithmetic& engine, const RadixNumber& a, const RadixNumber& b) {
         return EngineResult{engine.Subtract(a, b), false};
     },
     false},
    {Operation::kProduct, "A*B", "the product", '*',
     [](const RadixArithmetic& engine, const RadixNumber& a, const RadixNumber& b) {
         return EngineResult{engine.Multiply(a, b), false};
     },
     false},
    {Operation::kQuotient, "A/B", "the quotient", '/',
     [](const RadixArithmetic& engine, const RadixNumber& a, const RadixNumber& b) {
         return engine.DivideWithCut(a, b);
     },
     true},
}};

// The table's entry of an operation.
constexpr const OperationEntry& EntryOf(Operation operation) {
    return kOperations[static_cast<std::size_t>(operation)];
}

}  // namespace ravune
