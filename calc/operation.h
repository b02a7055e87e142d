// The four operations of a calculation, written out once: what they are called, how they are
// written and how their result text is shown. The calculation, the expressions and both front
// ends read this table; calc/operation_compute.h gives each its engine call.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ravune {

enum class Operation { kSum, kDifference, kProduct, kQuotient };

struct OperationEntry {
    Operation operation;
    std::string_view label;  // "A+B", as results and messages name it
    std::string_view noun;   // "the sum", as an expression's messages name it
    char symbol;             // '+', '-', '*' or '/', as a command line and an expression write it
    bool hidesCutLastDigit;  // its text leaves out the last digit when the result is cut
};

// In the order results are shown: sum, difference, product, quotient.
inline constexpr std::array<OperationEntry, 4> kOperations = {{
    {Operation::kSum, "A+B", "the sum", '+', false},
    {Operation::kDifference, "A-B", "the difference", '-', false},
    {Operation::kProduct, "A*B", "the product", '*', false},
    {Operation::kQuotient, "A/B", "the quotient", '/', true},
}};

// The table's entry of an operation.
constexpr const OperationEntry& EntryOf(Operation operation) {
    return kOperations[static_cast<std::size_t>(operation)];
}

// Which operations to run. Their results always come in the order sum, difference, product,
// quotient, whatever order they were asked for in.
struct OperationChoice {
    bool sum = true;
    bool difference = true;
    bool product = true;
    bool quotient = true;
};

// The flag of an operation in a choice, const or not.
template <typename Choice>
constexpr auto& ChosenFlag(Choice& choice, Operation operation) {
    switch (operation) {
        case Operation::kSum:
            return choice.sum;
        case Operation::kDifference:
            return choice.difference;
        case Operation::kProduct:
            return choice.product;
        case Operation::kQuotient:
            break;
    }
    return choice.quotient;
}

// Whether the choice holds the operation.
constexpr bool IsChosen(const OperationChoice& choice, Operation operation) {
    return ChosenFlag(choice, operation);
}

}  // namespace ravune
