// Which digit counts give a refused result a value, from the capacity rules of the engine.
//
// A count reads an operand's integer part whole and as many fraction digits as the rest of the
// count takes; the canonical form then drops trailing fraction zeros. So each capacity rule is
// a plain function of a few numbers per operand at each count. Only the counts at which a
// reading is cut can break the order "more digits, more room": those are walked, down from the
// top for the last count that refuses and up from the bottom for the first that gives (a sum
// jumps from cut to cut that ends in a 0, the only ones that can give); from the count at
// which both operands read whole on, each rule only asks for its count or more.
#include "calc/digit_count_advice.h"

#include <algorithm>
#include <cstring>

#include "engine/radix_number.h"

namespace ravune {

namespace {

// The canonical fraction length of a reading that keeps `kept` fraction digits, the last
// nonzero of them at `lastNonzero`: a number of 1 or more keeps one fraction digit once it has
// read one, a number below 1 keeps two (and reads as .0 with none).
std::int64_t CanonicalFraction(std::int64_t integer, std::int64_t kept, std::int64_t lastNonzero) {
    if (integer > 0) return kept <= 1 ? kept : std::max<std::int64_t>(1, lastNonzero);
    return kept <= 1 ? 1 : std::max<std::int64_t>(2, lastNonzero);
}

// An operand's reading at one count, carried along as the count moves up.
class Reading {
public:
    explicit Reading(const OperandShape& shape) : shape_(shape) {}

    // The reading at `count`: a count one above the last adds one digit to the reading.
    void MoveTo(std::int64_t count) {
        const std::int64_t kept = Kept(count);
        if (placed_ && kept == kept_ + 1) {
            if (shape_.fractionDigits[kept - 1] != 0) lastNonzero_ = kept;
        } else if (!placed_ || kept != kept_) {
            lastNonzero_ = LastNonzeroWithin(kept);
        }
        kept_ = kept;
        placed_ = true;
    }

    // The next count above this one whose reading ends in a fraction digit 0, or the count
    // that reads every written digit when no such count comes first.
    std::int64_t NextCountEndingInZero() const {
        const std::uint8_t* from = shape_.fractionDigits + kept_;
        const auto left = static_cast<std::size_t>(shape_.fraction - kept_);
        const void* zero = left > 0 ? std::memchr(from, 0, left) : nullptr;
        if (zero == nullptr) return shape_.integer + shape_.fraction;
        return shape_.integer + kept_ + (static_cast<const std::uint8_t*>(zero) - from) + 1;
    }

    CanonicalShape Canonical() const {
        return {shape_.integer, CanonicalFraction(shape_.integer, kept_, lastNonzero_),
                shape_.integer == 0 && lastNonzero_ == 0};
    }

private:
    std::int64_t Kept(std::int64_t count) const {
        return std::clamp<std::int64_t>(count - shape_.integer, 0, shape_.fraction);
    }

    std::int64_t LastNonzeroWithin(std::int64_t kept) const {
        if (shape_.firstNonzero == 0 || shape_.firstNonzero > kept) return 0;
        if (shape_.lastNonzero <= kept) return shape_.lastNonzero;
        std::int64_t place = kept;
        while (shape_.fractionDigits[place - 1] == 0) --place;
        return place;
    }

    const OperandShape& shape_;
    bool placed_ = false;
    std::int64_t kept_ = 0;
    std::int64_t lastNonzero_ = 0;
};

// The count from which a reading is zero or not as it is read whole.
std::int64_t NonzeroKnownFrom(const OperandShape& shape) {
    return shape.integer > 0 ? 0 : shape.firstNonzero;
}

// A sum or a difference adds magnitudes when the signs agree (a sum) or differ (a difference);
// only the addition of magnitudes hands a zero operand's partner back unchecked.
bool AddsMagnitudes(Operation operation, const OperandShape& a, const OperandShape& b) {
    return (operation == Operation::kSum) == (a.negative == b.negative);
}

// Whether the operation gives a value at a count, for readings that fit it.
bool GivesValue(Operation operation, const OperandShape& a, const CanonicalShape& x,
                const OperandShape& b, const CanonicalShape& y, std::int64_t count) {
    switch (operation) {
        case Operation::kSum:
        case Operation::kDifference:
            if (AddsMagnitudes(operation, a, b) && (x.zero || y.zero)) return true;
            return 1 + std::max(x.point, y.point) + std::max(x.fraction, y.fraction) <= count;
        case Operation::kProduct:
            return x.point + y.point < count;
        case Operation::kQuotient:
            return !y.zero && QuotientIntegerPositions(a, x, b, y) < count;
    }
    return false;
}

}  // namespace

OperandShape ShapeOf(const WrittenNumber& number) {
    OperandShape shape;
    shape.negative = number.sign == '-';
    if (!number.point) {
        shape.readable = number.digits.empty();  // only the number without digits reads
        return shape;
    }
    shape.readable = true;
    const std::size_t point = std::min(*number.point, number.digits.size());
    std::size_t lead = 0;
    while (lead < point && number.digits[lead] == 0) ++lead;
    shape.integer = static_cast<std::int64_t>(point - lead);
    shape.fraction = static_cast<std::int64_t>(number.digits.size() - point);
    shape.fractionDigits = number.digits.data() + point;
    std::int64_t first = 0;
    while (first < shape.fraction && shape.fractionDigits[first] == 0) ++first;
    if (first == shape.fraction) return shape;
    shape.firstNonzero = first + 1;
    std::int64_t last = shape.fraction;
    while (shape.fractionDigits[last - 1] == 0) --last;
    shape.lastNonzero = last;
    return shape;
}

CanonicalShape WholeReading(const OperandShape& shape) {
    return {shape.integer, CanonicalFraction(shape.integer, shape.fraction, shape.lastNonzero),
            shape.integer == 0 && shape.lastNonzero == 0};
}

std::int64_t WholeFrom(const OperandShape& shape) {
    return shape.integer + WholeReading(shape).fraction;
}

std::int64_t QuotientIntegerPositions(const OperandShape& a, const CanonicalShape& readA,
                                      const OperandShape& b, const CanonicalShape& readB) {
    if (readB.point > 0 || b.firstNonzero == 1) return readA.point - readB.point + 1;
    // A divisor below 1/radix is scaled by the radix until its first fraction digit is nonzero,
    // the dividend with it; a scaled zero dividend has the zero record's point, 1.
    const std::int64_t passes = b.firstNonzero - 1;
    if (readA.zero) return 2;
    const std::int64_t leading = readA.point > 0 ? readA.point : 1 - a.firstNonzero;
    return std::max<std::int64_t>(0, leading + passes) + 1;
}

DigitCountAdvice AdviseDigitCount(Operation operation, const OperandShape& a, const OperandShape& b,
                                  std::int32_t digitLimit) {
    DigitCountAdvice advice;
    if (!a.readable || !b.readable) return advice;
    const std::int64_t start = std::clamp(digitLimit, 0, kMaxDigitLimit) + 1;
    const std::int64_t wholeA = WholeFrom(a);
    const std::int64_t wholeB = WholeFrom(b);
    // The count from which the readings no longer change what the rule sees: a product's rule
    // reads no fraction digit, a quotient's only whether its operands read as zero.
    const bool sum = operation == Operation::kSum || operation == Operation::kDifference;
    const std::int64_t fits = std::max(a.integer, b.integer);
    const std::int64_t steadyFrom =
        sum ? std::max(wholeA, wholeB)
        : operation == Operation::kProduct
            ? fits
            : std::max({fits, NonzeroKnownFrom(a), NonzeroKnownFrom(b)});
    const std::int64_t walkEnd = std::min<std::int64_t>(steadyFrom, kMaxDigitLimit + 1);
    // Below `fits` an operand's integer part is longer than the count.
    const std::int64_t walkStart = std::max(start, fits);
    std::int64_t lastRefusing = std::min<std::int64_t>(walkStart, kMaxDigitLimit + 1) - 1;
    Reading x(a);
    Reading y(b);
    const auto givesAt = [&](std::int64_t count) {
        x.MoveTo(count);
        y.MoveTo(count);
        return GivesValue(operation, a, x.Canonical(), b, y.Canonical(), count);
    };
    // The last refusing count of the walk, from the top: near it the readings are nearly whole.
    for (std::int64_t count = walkEnd - 1; count >= walkStart; --count) {
        if (!givesAt(count)) {
            lastRefusing = count;
            break;
        }
    }
    // From `steadyFrom` on the readings no longer change what the rule sees, and each rule asks
    // for a count of at least some size: the count that the operands read whole need.
    const CanonicalShape wholeX = WholeReading(a);
    const CanonicalShape wholeY = WholeReading(b);
    std::int64_t wholeNeed = 0;
    if (operation == Operation::kSum || operation == Operation::kDifference) {
        if (!(AddsMagnitudes(operation, a, b) && (wholeX.zero || wholeY.zero))) {
            wholeNeed = 1 + std::max(wholeX.point, wholeY.point) +
                        std::max(wholeX.fraction, wholeY.fraction);
        }
    } else if (operation == Operation::kProduct) {
        wholeNeed = wholeX.point + wholeY.point + 1;
    } else {
        wholeNeed =
            wholeY.zero ? kMaxDigitLimit + 1 : QuotientIntegerPositions(a, wholeX, b, wholeY) + 1;
    }
    const std::int64_t wholeFrom = std::max(start, steadyFrom);
    if (wholeFrom <= kMaxDigitLimit && wholeNeed > wholeFrom) {
        lastRefusing =
            std::max(lastRefusing, std::min<std::int64_t>(wholeNeed, kMaxDigitLimit + 1) - 1);
    }
    // The first count that gives a value, from the bottom, where one below the last refusing
    // count gives it only through its cut.
    std::optional<std::int64_t> firstGiving;
    CutOperands cutAtFirst;
    for (std::int64_t count = walkStart; count < std::min(lastRefusing, walkEnd);) {
        if (givesAt(count)) {
            firstGiving = count;
            cutAtFirst = {count < wholeA, count < wholeB};
            break;
        }
        std::int64_t next = count + 1;
        // A sum that cuts an operand of the longer integer part after a nonzero digit needs
        // 1 + count: the next count that may do cuts it after a 0. (No zero partner hands it
        // back later: a reading zero here would have given a value, and more digits never make
        // a reading zero.)
        if (sum) {
            if (a.integer == fits && count < wholeA)
                next = std::max(next, x.NextCountEndingInZero());
            if (b.integer == fits && count < wholeB)
                next = std::max(next, y.NextCountEndingInZero());
        }
        count = next;
    }
    if (lastRefusing >= kMaxDigitLimit) return advice;
    advice.enough = static_cast<std::int32_t>(lastRefusing + 1);
    // A count below what the operands read whole need gives a value only through its cut.
    if (firstGiving && *firstGiving < *advice.enough) {
        advice.byCut = static_cast<std::int32_t>(*firstGiving);
        advice.cut = cutAtFirst;
    }
    if (*advice.enough < wholeNeed) {
        advice.enoughCuts = true;
        advice.cut = {*advice.enough < wholeA, *advice.enough < wholeB};
    }
    return advice;
}

}  // namespace ravune
