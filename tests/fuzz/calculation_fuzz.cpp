// Fuzz target: the whole calculation run from two operand texts, a digit count, a radix and
// the ticked operations, with the results checked against the exact reference.
//
// Input: radix, digit count (two bytes, modulo 1101), ticked operations (bits 0..3), length of
// A (two bytes, modulo what is left plus one), A, then B.
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/digit_table.h"
#include "calc/operand_record.h"
#include "calc/radix_range.h"
#include "calc/sentences.h"
#include "engine/radix_arithmetic.h"
#include "exact/exact_reference.h"
#include "fuzz/fuzz_support.h"

namespace ravune {

namespace {

std::string Quoted(std::string_view text) { return "\"" + ToVisibleText(text) + "\""; }

std::string ExpectedText(const RadixNumber& result) {
    return result.overflow != kNoOverflow ? kOverflowText
                                          : TextFormOf(WrittenResult(result, false));
}

std::string Completed(std::string_view text) {
    std::string completed(text);
    if (completed.find('.') == std::string::npos) completed += ".0";
    return completed;
}

// The index of the first character of a text form that is no digit of the radix: every
// character but a leading sign and the first '.' is one.
std::optional<std::size_t> FirstNonDigit(std::string_view text, std::uint8_t radix) {
    bool pointSeen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0 && (text[i] == '+' || text[i] == '-')) continue;
        if (text[i] == '.' && !pointSeen) {
            pointSeen = true;
            continue;
        }
        if (DigitValueOf(text[i]) >= radix) return i;
    }
    return std::nullopt;
}

// Runs the calculation as the window does: text-form operands, an empty one read as zero.
struct Request {
    std::string a;
    std::string b;
    std::int32_t digitLimit;
    std::uint8_t radix;
    OperationChoice ticked;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    Request request;
    request.radix = input.Byte();
    request.digitLimit = input.Word() % 1101;
    const std::uint8_t ticked = input.Byte();
    for (const OperationEntry& entry : kOperations) {
        ChosenFlag(request.ticked, entry.operation) =
            (ticked >> static_cast<int>(entry.operation) & 1) != 0;
    }
    const std::size_t lengthA = input.Word() % (input.Remaining() + 1);
    request.a = std::string(input.Text(lengthA));
    request.b = std::string(input.Rest());

    CalculationSettings settings{request.digitLimit, request.radix};
    settings.raw = true;
    settings.emptyIsZero = true;
    Calculator calculator(settings);
    const CalculationOutcome& outcome = calculator.Calculate(request.a, request.b, request.ticked);
    const auto describe = [&] {
        return "A " + Quoted(request.a) + " B " + Quoted(request.b) + " digit count " +
               std::to_string(request.digitLimit) + " radix " + std::to_string(request.radix);
    };
    const auto tickedResultsCame = [&] {
        std::size_t count = 0;
        for (const OperationEntry& entry : kOperations) {
            const bool chosen = IsChosen(request.ticked, entry.operation);
            if (chosen != (outcome.Result(entry.operation) != nullptr)) return false;
            count += chosen;
        }
        return count == outcome.results.size();
    };

    const std::optional<std::size_t> badA = FirstNonDigit(request.a, request.radix);
    const std::optional<std::size_t> badB = FirstNonDigit(request.b, request.radix);
    const bool refused = IsCalculatorRadix(request.radix) && (badA || badB);
    Require(outcome.problem.has_value() == refused &&
                (!refused || (outcome.problem->operand == (badA ? "A" : "B") &&
                              outcome.problem->reading.column == *(badA ? badA : badB) + 1)),
            "an invalid digit of A, else of B, stops the run", describe);
    if (refused) {
        Require(outcome.results.empty(), "a stopped run computes nothing", describe);
        Require(!OperandProblemSentence(*outcome.problem).empty(), "an invalid digit is described",
                describe);
        return 0;
    }
    Require(TextFormOf(outcome.a) == Completed(request.a) &&
                TextFormOf(outcome.b) == Completed(request.b),
            "the outcome holds the completed operands", describe);
    Require(tickedResultsCame(), "exactly the ticked operations give a text", describe);
    if (!IsCalculatorRadix(request.radix)) {
        for (const CalculationResult& result : outcome.results) {
            Require(result.text == kOverflowText, "a radix below 2 gives OVERFLOW", describe);
        }
        return 0;
    }
    const auto text = [&outcome](Operation operation) -> std::optional<std::string> {
        if (!outcome.Result(operation)) return std::nullopt;
        return outcome.Result(operation)->text;
    };

    const RadixArithmetic engine(request.digitLimit, request.radix);
    const RadixNumber a = ReadToDigitCount(outcome.a, request.digitLimit).record;
    const RadixNumber b = ReadToDigitCount(outcome.b, request.digitLimit).record;
    const bool usable =
        request.radix != 0 && request.digitLimit >= 1 && request.digitLimit <= kMaxDigitLimit;
    const bool operandsFit = a.overflow == kNoOverflow && b.overflow == kNoOverflow;
    if (!usable || !operandsFit) {
        for (const CalculationResult& got : outcome.results) {
            Require(got.text == kOverflowText, "an unusable engine or operand gives OVERFLOW",
                    [&] { return describe() + "\ngot " + Quoted(got.text); });
        }
        return 0;
    }
    const auto check = [&](const std::optional<std::string>& got, const char* operation,
                           const std::optional<RadixNumber>& expected) {
        if (!got || !expected) return;
        const std::string wanted = ExpectedText(*expected);
        Require(*got == wanted, "the result text is the exact result's", [&] {
            return describe() + "\n" + operation + " wanted " + Quoted(wanted) + "\n got " +
                   Quoted(*got);
        });
    };
    const bool exact = ReferenceApplies(engine, a, b);
    check(text(Operation::kSum), "A+B",
          exact ? std::optional(ExpectedSum(engine, a, b)) : std::nullopt);
    check(text(Operation::kDifference), "A-B",
          exact ? std::optional(ExpectedDifference(engine, a, b)) : std::nullopt);
    check(text(Operation::kProduct), "A*B",
          exact ? std::optional(ExpectedProduct(engine, a, b)) : std::nullopt);
    const std::optional<std::string> quotient = text(Operation::kQuotient);
    if (quotient && exact) {
        const std::string wanted = ExpectedQuotientText(ExpectedQuotient(engine, a, b));
        Require(*quotient == wanted, "the quotient text is the exact quotient's", [&] {
            return describe() + "\nA/B wanted " + Quoted(wanted) + "\n got " + Quoted(*quotient);
        });
    }
    return 0;
}

}  // namespace ravune
