// Which digit counts give a refused result a value, from the capacity rules of the engine.
//
// A count reads an operand's integer part whole and as many fraction digits as the rest of the
// count takes; the canonical form then drops trailing fraction zeros. So each capacity rule is
// a plain function of a few numbers per operand at each count: the counts where a reading is cut
// are walked one by one (the kept fraction grows by one digit a step), and from the count at
// which both operands read whole on, each rule only asks for its count or more.
#include "calc/digit_count_advice.h"

#include <algorithm>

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

// An operand's reading at one count, carried along as the count grows by one.
class Reading {
public:
    Reading(const OperandShape& shape, std::int64_t count)
        : shape_(shape), kept_(Kept(count)), lastNonzero_(LastNonzeroWithin(kept_)) {}

    bool Fits(std::int64_t count) const { return shape_.readable && shape_.integer <= count; }

    // The reading at the next count.
    void Grow(std::int64_t nextCount) {
        const std::int64_t kept = Kept(nextCount);
        if (kept > kept_ && shape_.fractionDigits[kept - 1] != 0) lastNonzero_ = kept;
        kept_ = kept;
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
    std::int64_t kept_;
    std::int64_t lastNonzero_;
};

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
    // A product's rule reads no fraction digit: its readings need only fit.
    const std::int64_t settled = operation == Operation::kProduct ? std::max(a.integer, b.integer)
                                                                  : std::max(wholeA, wholeB);
    std::int64_t lastRefusing = start - 1;
    std::optional<std::int64_t> firstGiving;
    CutOperands cutAtFirst;
    const std::int64_t walkEnd = std::min<std::int64_t>(settled, kMaxDigitLimit + 1);
    if (start < walkEnd) {
        Reading x(a, start);
        Reading y(b, start);
        for (std::int64_t count = start; count < walkEnd; ++count) {
            if (count > start) {
                x.Grow(count);
                y.Grow(count);
            }
            const bool gives = x.Fits(count) && y.Fits(count) &&
                               GivesValue(operation, a, x.Canonical(), b, y.Canonical(), count);
            if (!gives) {
                lastRefusing = count;
            } else if (!firstGiving) {
                firstGiving = count;
                cutAtFirst = {count < wholeA, count < wholeB};
            }
        }
    }
    // From `settled` on the readings no longer change what the rule sees, and each rule asks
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
    const std::int64_t wholeFrom = std::max(start, settled);
    if (wholeFrom <= kMaxDigitLimit && wholeNeed > wholeFrom) {
        lastRefusing =
            std::max(lastRefusing, std::min<std::int64_t>(wholeNeed, kMaxDigitLimit + 1) - 1);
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
