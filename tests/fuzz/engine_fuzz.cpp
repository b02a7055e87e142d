// Fuzz target: the engine's operations on arbitrary records. Every field may hold any value;
// each operation must stay inside the record, return a well-formed canonical result that does
// not depend on the bytes outside the operands' spans, and, for operands the exact reference
// speaks about, give the exact result.
//
// Input: operation, digit limit (two bytes), radix, shift count (two bytes), then two records
// of nine bytes each (flags, sign, first, last, point as two bytes each, overflow), then the
// digit bytes, which fill both spans cyclically.
#include <cstring>
#include <string>

#include "engine/internal/record_checks.h"
#include "engine/radix_arithmetic.h"
#include "exact/exact_reference.h"
#include "fuzz/fuzz_support.h"

namespace ravune {

namespace {

// Evaluating in radix 256 keeps every digit value apart, so equal values mean equal digits.
constexpr unsigned kEvaluationRadix = 256;

// The values index kOperationNames and are picked by the operation byte modulo 8, so a new
// operation needs a name at the same place and a larger modulus, which changes what stored inputs
// mean.
enum Operation { kShift, kNormalize, kEquals, kAdd, kSubtract, kMultiply, kDivide, kCompare };
constexpr const char* kOperationNames[] = {"Shift",    "Normalize", "Equals", "Add",
                                           "Subtract", "Multiply",  "Divide", "Compare"};

// Record flags: raw fields instead of a span laid out from position 0..7, digits at or above
// the radix left as they are, any sign byte, points stretched toward the malformed bound, and
// an overflow mark of the record's own.
constexpr std::uint8_t kRawSpan = 0x01;
// Without this flag digits are reduced modulo the radix, except for radix 0, where they stay as
// read.
constexpr std::uint8_t kAnyDigit = 0x02;
constexpr std::uint8_t kAnySign = 0x04;
// Takes effect only together with kRawSpan; the laid-out branch of BuildRecord does not read it.
constexpr std::uint8_t kFarPoint = 0x08;
constexpr std::uint8_t kOwnOverflow = 0x10;

// The values as read, before BuildRecord interprets them. Keeping them apart lets the same fields
// build two records that differ only outside their spans.
struct RecordFields {
    std::uint8_t flags;
    std::uint8_t sign;
    std::int16_t first, last, point;
    std::int8_t overflow;
};

// One statement per field fixes the order in which the bytes are consumed; reordering them would
// give every stored input another meaning. Fields past the end of the input read as 0.
RecordFields ReadFields(FuzzInput& input) {
    RecordFields f;
    f.flags = input.Byte();
    f.sign = input.Byte();
    f.first = input.SignedWord();
    f.last = input.SignedWord();
    f.point = input.SignedWord();
    f.overflow = static_cast<std::int8_t>(input.Byte());
    return f;
}

// The record the fields describe, with `outside` written to every byte outside its span.
RadixNumber BuildRecord(const RecordFields& f, std::string_view pool, std::size_t poolStart,
                        std::uint8_t radix, std::uint8_t outside) {
    RadixNumber x;
    // Must come before the fields are set, since it overwrites the whole record, digits included.
    // What the digit loop leaves alone keeps this filler.
    std::memset(&x, outside, sizeof x);
    if (f.flags & kRawSpan) {
        x.first = f.first;
        x.last = f.last;
        x.point = (f.flags & kFarPoint) ? std::int32_t{f.point} * 64 : f.point;
    } else {
        // The span starts at 0..7 and holds from 0 digits up to all that fit. With first 3, a
        // remainder of 0 gives last 2, an empty span, and the largest remainder gives last
        // kDigitCapacity - 1.
        x.first = static_cast<std::uint16_t>(f.first) % 8;
        x.last = x.first + static_cast<std::uint16_t>(f.last) % (kDigitCapacity - x.first + 1) - 1;
        // The remainder keeps its sign, so the point lies in -1099..1099, before, inside or after
        // the span.
        x.point = f.point % 1100;
    }
    x.sign = (f.flags & kAnySign) ? static_cast<char>(f.sign) : (f.sign & 1) ? '-' : '+';
    x.overflow = (f.flags & kOwnOverflow) ? f.overflow : 0;
    // Both ends are clamped because a raw span may start below 0 or end far past the array; only
    // real positions are written.
    for (std::int32_t i = std::max(x.first, 0); i <= x.last && i < kDigitCapacity; ++i) {
        std::uint8_t digit = 0;
        if (!pool.empty()) {
            // The index counts from the span's start, not from position 0. With first -2, position
            // 0 takes the pool byte at poolStart + 2, wrapped around the pool's length.
            digit = static_cast<std::uint8_t>(
                pool[(poolStart + static_cast<std::size_t>(i - x.first)) % pool.size()]);
        }
        // The radix test also prevents a division by zero, as an unrestricted radix byte may be 0.
        if (!(f.flags & kAnyDigit) && radix != 0) digit %= radix;
        x.digits[i] = digit;
    }
    return x;
}

// Equality as far as a record's meaning goes: the fields, then the digits inside the span. Bytes
// outside it are ignored, which lets the zero-filled and 0xEF-filled runs be compared.
bool SameMeaning(const RadixNumber& a, const RadixNumber& b) {
    if (a.sign != b.sign || a.first != b.first || a.last != b.last || a.point != b.point ||
        a.overflow != b.overflow) {
        return false;
    }
    // The bounds of a malformed span cannot be trusted as array indices, so equal fields have to
    // suffice.
    if (!IsWellFormed(a)) return true;
    for (std::int32_t i = a.first; i <= a.last; ++i) {
        if (a.digits[i] != b.digits[i]) return false;
    }
    return true;
}

// One complete call of the engine. It is an aggregate filled by position in the entry function, so
// the order of the members matters.
struct Case {
    RadixArithmetic engine;
    RadixNumber a, b;
    std::int32_t count;
    Operation operation;

    std::string Describe() const {
        // Radix 0 or 1 cannot spell a value, so such cases are shown in radix 256.
        const unsigned shown = engine.radix >= 2 ? engine.radix : kEvaluationRadix;
        return std::string(kOperationNames[operation]) + " digitLimit " +
               std::to_string(engine.digitLimit) + " radix " + std::to_string(engine.radix) +
               " count " + std::to_string(count) + "\na " + DescribeExactly(a, shown) + "\nb " +
               DescribeExactly(b, shown);
    }
};

// What one run of the operation gives: a record, or a number for Equals and Compare.
struct Outcome {
    // Run presets both members, so the one an operation does not use is equal in both runs and
    // cannot cause a false difference.
    RadixNumber record;
    std::int32_t number = 0;
};

// Makes the single engine call the case names. It judges nothing; the Check functions do that with
// the outcome.
Outcome Run(const Case& c) {
    Outcome out;
    out.record = ZeroRecord();
    switch (c.operation) {
        case kShift:
            out.record = c.engine.Shift(c.a, c.count);
            break;
        case kNormalize:
            out.record = c.engine.Normalize(c.a);
            break;
        case kEquals:
            out.number = c.engine.Equals(c.a, c.b);
            break;
        case kAdd:
            out.record = c.engine.Add(c.a, c.b);
            break;
        case kSubtract:
            out.record = c.engine.Subtract(c.a, c.b);
            break;
        case kMultiply:
            out.record = c.engine.Multiply(c.a, c.b);
            break;
        case kDivide:
            out.record = c.engine.Divide(c.a, c.b);
            break;
        case kCompare:
            out.number = c.engine.Compare(c.a, c.b);
            break;
    }
    return out;
}

// Works out from the operand alone whether the move must be refused, then holds the result either
// to a marked copy or to a full move.
void CheckShift(const Case& c, const RadixNumber& r) {
    const RadixNumber& x = c.a;
    if (!IsWellFormed(x)) {
        Require(r.overflow != kNoOverflow, "a malformed record is never moved",
                [&] { return c.Describe(); });
        return;
    }
    // The digit limit may be zero or negative here, and then the bound is too.
    const std::int64_t bound = std::min(c.engine.digitLimit, kDigitCapacity);
    // A move left may not pass position 0, and a move right must end below the bound. With last 9
    // and limit 10, count 1 gives 10 >= 10 and is refused; from first 3, count -4 gives -1 and is
    // refused. Count 0 meets neither condition.
    const bool refused = (c.count < 0 && std::int64_t{x.first} + c.count < 0) ||
                         (c.count > 0 && std::int64_t{x.last} + c.count >= bound);
    const auto describe = [&] {
        return c.Describe() + "\nrefused " + std::to_string(refused) + "\ngot " +
               DescribeExactly(r, kEvaluationRadix);
    };
    if (refused) {
        RadixNumber copy = x;
        // The mark is the count itself, sign included, so it replaces any mark the operand
        // carried.
        copy.overflow = c.count;
        Require(SameMeaning(r, copy), "a refused Shift is a copy with the count", describe);
        return;
    }
    // The mark must be clear even when the operand came in with one of its own.
    Require(r.overflow == kNoOverflow && r.first == x.first + c.count &&
                r.last == x.last + c.count && r.point == x.point + c.count && r.sign == x.sign,
            "Shift moves span and point together", describe);
    Require(ExactValue(r, kEvaluationRadix) == ExactValue(x, kEvaluationRadix),
            "Shift keeps the value", describe);
}

// Shared by Normalize and the arithmetic operations. The order of the checks matters: the first
// proves that the span lies inside the array, and the next two index digits by it.
void CheckCanonical(const Case& c, const RadixNumber& r, const char* what) {
    const auto describe = [&] {
        return c.Describe() + "\n" + what + " " + DescribeExactly(r, kEvaluationRadix);
    };
    Require(IsWellFormed(r) && r.first == 0 && r.last >= 0 && r.last < kDigitCapacity,
            "a canonical record spans from position 0", describe);
    // A single digit may be zero, so a lone 0 before the point passes, while digits 0, 5 with
    // point 2 fail.
    Require(r.point <= 0 || r.digits[0] != 0 || r.last == 0,
            "a canonical record has no leading integer zero", describe);
    // Digits 5, 0 with point 1 pass, since last equals the point and the sole fraction digit may
    // be zero. Digits 5, 5, 0 with point 1 fail: last 2 lies past the point and past 1.
    Require(!(r.last > r.point && r.last > 1) || r.digits[r.last] != 0,
            "a canonical record has no trailing fraction zero past its second digit", describe);
    const RadixNumber again = c.engine.Normalize(r);
    Require(SameMeaning(again, r), "Normalize is idempotent",
            [&] { return describe() + "\nagain " + DescribeExactly(again, kEvaluationRadix); });
}

// For a malformed operand nothing is demanded here; the comparison of the two runs has already
// been made.
void CheckNormalize(const Case& c, const RadixNumber& r) {
    if (!IsWellFormed(c.a)) return;
    CheckCanonical(c, r, "normalized");
    const auto describe = [&] {
        return c.Describe() + "\ngot " + DescribeExactly(r, kEvaluationRadix);
    };
    // The sign is compared apart from the value, because a zero value cannot show whether its sign
    // was lost.
    Require(
        r.sign == c.a.sign && ExactValue(r, kEvaluationRadix) == ExactValue(c.a, kEvaluationRadix),
        "Normalize keeps sign and value", describe);
    // An unchanged point stands for digits that stayed in place. A record marked with point 5 that
    // comes back with point 2 must have lost its mark.
    Require(r.overflow == (r.point == c.a.point ? c.a.overflow : kNoOverflow),
            "Normalize keeps the overflow mark unless digits moved", describe);
}

// Ties Equals to Normalize: two well-formed records are equal exactly when their canonical forms
// match in sign, span, point and digits.
void CheckEquals(const Case& c, std::int32_t equals) {
    const auto describe = [&] { return c.Describe() + "\ngot " + std::to_string(equals); };
    Require(equals == 0 || equals == -2, "Equals answers 0 or -2", describe);
    Require(c.engine.Equals(c.b, c.a) == equals, "Equals is symmetric", describe);
    if (!IsWellFormed(c.a) || !IsWellFormed(c.b)) return;
    RadixNumber an = c.engine.Normalize(c.a);
    RadixNumber bn = c.engine.Normalize(c.b);
    // Overflow marks are cleared because SameMeaning compares them, while Equals is expected to
    // disregard them.
    an.overflow = bn.overflow = 0;
    Require((equals == 0) == SameMeaning(an, bn), "Equals agrees with equal canonical forms",
            describe);
    if (equals == 0) {
        Require(ExactValue(c.a, kEvaluationRadix) == ExactValue(c.b, kEvaluationRadix),
                "equal records have equal values", describe);
    }
}

// Demands grow with what is known about the operands: a refusal must match field by field, any
// accepted operands must give a canonical record, and only those the reference covers are held to
// an exact result.
void CheckArithmetic(const Case& c, const RadixNumber& r) {
    const auto describe = [&] {
        return c.Describe() + "\ngot " + DescribeExactly(r, kEvaluationRadix);
    };
    if (const auto refusal = RefusalBeforeWork(c.engine, c.a, c.b)) {
        Require(
            SameMeaning(r, *refusal), "an unfit engine or operand is refused before any work",
            [&] { return describe() + "\nwanted " + DescribeExactly(*refusal, kEvaluationRadix); });
        return;
    }
    // Stands before the reference test so that operands outside its reach, too, must yield a
    // canonical record.
    CheckCanonical(c, r, "result");
    if (!ReferenceApplies(c.engine, c.a, c.b)) return;
    const unsigned radix = c.engine.radix;
    Require(DigitsBelowRadix(r, radix) && (r.sign == '+' || r.sign == '-'),
            "the result of valid operands has valid digits and sign", describe);
    if (c.operation == kAdd || c.operation == kSubtract) {
        const RadixNumber expected = c.operation == kAdd ? ExpectedSum(c.engine, c.a, c.b)
                                                         : ExpectedDifference(c.engine, c.a, c.b);
        Require(SameMeaning(r, expected), "the sum or difference is exact or refused by capacity",
                [&] { return describe() + "\nwanted " + DescribeExactly(expected, radix); });
        if (c.operation == kSubtract) {
            const RadixNumber reverse = c.engine.Subtract(c.b, c.a);
            // Swapping the operands must not change whether the difference is refused. Values are
            // compared only when neither side is, as a refused record holds no difference to
            // negate.
            Require((reverse.overflow == kNoOverflow) == (r.overflow == kNoOverflow) &&
                        (r.overflow != kNoOverflow ||
                         ExactValue(reverse, radix) == -ExactValue(r, radix)),
                    "Subtract(a, b) = -Subtract(b, a)",
                    [&] { return describe() + "\nreverse " + DescribeExactly(reverse, radix); });
        }
        return;
    }
    if (c.operation == kMultiply) {
        const RadixNumber expected = ExpectedProduct(c.engine, c.a, c.b);
        Require(SameMeaning(r, expected), "the product is exact, cut once to the digit limit",
                [&] { return describe() + "\nwanted " + DescribeExactly(expected, radix); });
        return;
    }
    // Unlike the other operations, the quotient is described by mark, sign, value and cut rather
    // than by a whole record, so these are checked one by one.
    const ExpectedQuotientResult expected = ExpectedQuotient(c.engine, c.a, c.b);
    const auto wanted = [&] {
        return describe() + "\nwanted overflow " + std::to_string(expected.overflow) + " sign " +
               expected.sign + " value " + expected.value.get_str() +
               (expected.cut ? " cut" : " exact");
    };
    Require(r.overflow == expected.overflow, "the quotient is refused exactly when it must be",
            wanted);
    // Both marks are equal by now, so a refused quotient has nothing further to compare.
    if (r.overflow != kNoOverflow) return;
    Require(r.sign == expected.sign && ExactValue(r, radix) == expected.value,
            "the quotient is the exact quotient cut at its positions", wanted);
    // Divide's record does not tell whether digits were cut off, so the division is repeated
    // through DivideWithCut.
    Require(c.engine.DivideWithCut(c.a, c.b).cut == expected.cut,
            "the quotient says whether it is cut", wanted);
}

void CheckCompare(const Case& c, std::int32_t answer) {
    const auto describe = [&] { return c.Describe() + "\ngot " + std::to_string(answer); };
    Require(answer >= -1 && answer <= 1, "Compare answers -1, 0 or +1", describe);
    if (!ReferenceApplies(c.engine, c.a, c.b)) return;
    const mpq_class a = ExactValue(c.a, c.engine.radix);
    const mpq_class b = ExactValue(c.b, c.engine.radix);
    // Equal values in different forms expect +1: for +0 and -0 Equals does not answer 0 and a < b
    // is false. This holds in either order, so swapping the operands need not negate the answer.
    const std::int32_t wanted = c.engine.Equals(c.a, c.b) == 0 ? 0 : a < b ? -1 : +1;
    Require(answer == wanted, "Compare orders by value, equal forms alone answering 0", describe);
}

}  // namespace

// Decodes one case, builds it twice with different filler, runs both and passes the zero-filled
// run to the check for its operation. The fields are read in separate statements because their
// order is the input format.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t operationByte = input.Byte();
    const std::int16_t limitWord = input.SignedWord();
    const std::uint8_t radixByte = input.Byte();
    const std::int16_t count = input.SignedWord();
    const RecordFields fieldsA = ReadFields(input);
    const RecordFields fieldsB = ReadFields(input);
    const std::string_view pool = input.Rest();

    // Bit 7: any digit limit, bit 6: any radix; otherwise both lie in their working ranges.
    const std::int32_t digitLimit =
        (operationByte & 0x80) ? std::int32_t{limitWord}
                               : 1 + static_cast<std::uint16_t>(limitWord) % kMaxDigitLimit;
    // Otherwise the byte maps to 2..255, since 2 + 253 is the largest sum.
    const std::uint8_t radix =
        (operationByte & 0x40) ? radixByte : static_cast<std::uint8_t>(2 + radixByte % 254);
    // The low three bits choose the operation, independently of bits 6 and 7: 0xC3 is 195, and 195
    // % 8 = 3 is kAdd with any limit and any radix.
    const auto operation = static_cast<Operation>(operationByte % 8);
    const RadixArithmetic engine(digitLimit, radix);

    // The same operands twice, with different bytes outside their spans.
    Case plain{engine, BuildRecord(fieldsA, pool, 0, radix, 0x00),
               BuildRecord(fieldsB, pool, pool.size() / 2, radix, 0x00), count, operation};
    // Must match the case above in all but the filler byte, or a difference between the runs would
    // prove nothing. B starts halfway into the pool, so the operands do not simply repeat the same
    // digits.
    Case noisy{engine, BuildRecord(fieldsA, pool, 0, radix, 0xEF),
               BuildRecord(fieldsB, pool, pool.size() / 2, radix, 0xEF), count, operation};
    const Outcome first = Run(plain);
    const Outcome second = Run(noisy);
    Require(first.number == second.number && SameMeaning(first.record, second.record),
            "the result does not depend on bytes outside the spans", [&] {
                return plain.Describe() + "\nwith zeros outside " +
                       DescribeExactly(first.record, kEvaluationRadix) + " / " +
                       std::to_string(first.number) + "\nwith 0xEF outside " +
                       DescribeExactly(second.record, kEvaluationRadix) + " / " +
                       std::to_string(second.number);
            });

    // Checking one run is enough, because the two outcomes have just been shown to mean the same.
    switch (operation) {
        case kShift:
            CheckShift(plain, first.record);
            break;
        case kNormalize:
            CheckNormalize(plain, first.record);
            break;
        case kEquals:
            CheckEquals(plain, first.number);
            break;
        case kAdd:
        case kSubtract:
        case kMultiply:
        case kDivide:
            CheckArithmetic(plain, first.record);
            break;
        case kCompare:
            CheckCompare(plain, first.number);
            break;
    }
    return 0;
}

}  // namespace ravune
