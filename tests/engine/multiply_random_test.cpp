// Multiply on seeded random operands: the same record as the literal steps wherever they settle
// the product, otherwise the exact sum of the cut partial products, cut to the digit limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/radix_arithmetic.h"
#include "engine/internal/record_checks.h"
#include "reference/literal_multiply.h"
#include "support/records.h"

namespace {

// A number with unbounded room: digits from position 0 (the most significant), the radix point
// before position `point`. The exact computation runs the running sum on these, so that no
// step can refuse, and cuts only at the end.
struct Wide {
    char sign = '+';
    std::vector<int> digits;
    int point = 0;
};

Wide WideZero() { return Wide{'+', {0}, 1}; }

bool IsZero(const Wide& x) {
    return std::all_of(x.digits.begin(), x.digits.end(), [](int d) { return d == 0; });
}

// The canonical form: leading integer zeros dropped, never the first fraction digit nor the
// last digit; trailing fraction zeros dropped, never below the point nor below the position
// after the first kept digit.
Wide Normalized(const Wide& x) {
    const int last = static_cast<int>(x.digits.size()) - 1;
    int k = 0;
    if (x.point > 0) {
        while (x.digits[k] == 0 && k != last && k != x.point) ++k;
    }
    int m = last;
    if (last > x.point) {
        while (x.digits[m] == 0 && m > k + 1 && m > x.point) --m;
    }
    return Wide{x.sign, std::vector<int>(x.digits.begin() + k, x.digits.begin() + m + 1),
                x.point - k};
}

Wide WithSign(Wide x, char sign) {
    x.sign = sign;
    return x;
}

// Both operands lined up at the larger point with a carry position in front.
struct Frame {
    int point;  // the larger point plus 1
    int size;   // positions 0 .. size - 1
    int DigitOf(const Wide& x, int position) const {
        const int i = position - (point - x.point);
        return i >= 0 && i < static_cast<int>(x.digits.size()) ? x.digits[i] : 0;
    }
};

Frame FrameOf(const Wide& a, const Wide& b) {
    const int p = std::max(a.point, b.point);
    const int fa = static_cast<int>(a.digits.size()) - a.point;
    const int fb = static_cast<int>(b.digits.size()) - b.point;
    return Frame{p + 1, p + std::max(fa, fb) + 1};
}

Wide MagnitudeAdd(const Wide& a, const Wide& b, int radix) {
    if (IsZero(a)) return WithSign(b, '+');
    if (IsZero(b)) return WithSign(a, '+');
    const Frame f = FrameOf(a, b);
    Wide r{'+', std::vector<int>(static_cast<std::size_t>(f.size), 0), f.point};
    int carry = 0;
    for (int p = f.size - 1; p >= 0; --p) {
        const int s = f.DigitOf(a, p) + f.DigitOf(b, p) + carry;
        carry = s / radix;
        r.digits[static_cast<std::size_t>(p)] = s % radix;
    }
    return Normalized(r);
}

Wide MagnitudeSubtract(Wide a, Wide b, int radix) {
    a = Normalized(a);
    b = Normalized(b);
    const Frame f = FrameOf(a, b);
    int p = 0;
    while (p < f.size && f.DigitOf(a, p) == f.DigitOf(b, p)) ++p;
    if (p == f.size) return WideZero();
    const bool aLarger = f.DigitOf(a, p) > f.DigitOf(b, p);
    const Wide& m = aLarger ? a : b;
    const Wide& s = aLarger ? b : a;
    Wide r{aLarger ? '+' : '-', std::vector<int>(static_cast<std::size_t>(f.size), 0), f.point};
    int borrow = 0;
    for (int q = f.size - 1; q >= 0; --q) {
        int v = f.DigitOf(m, q) - f.DigitOf(s, q) - borrow;
        borrow = v < 0 ? 1 : 0;
        r.digits[static_cast<std::size_t>(q)] = v + borrow * radix;
    }
    return Normalized(r);
}

Wide Subtract(const Wide& a, const Wide& b, int radix);

// The sign cases of Add, on wide numbers.
Wide Add(Wide a, Wide b, int radix) {
    a = Normalized(a);
    b = Normalized(b);
    const bool aNegative = a.sign == '-';
    const bool bNegative = b.sign == '-';
    Wide r;
    if (aNegative && bNegative) {
        r = WithSign(Add(WithSign(a, '+'), WithSign(b, '+'), radix), '-');
    } else if (aNegative) {
        r = Subtract(b, WithSign(a, '+'), radix);
    } else if (bNegative) {
        r = Subtract(a, WithSign(b, '+'), radix);
    } else {
        r = MagnitudeAdd(a, b, radix);
    }
    return Normalized(r);
}

Wide Subtract(const Wide& a, const Wide& b, int radix) {
    const bool aNegative = a.sign == '-';
    const bool bNegative = b.sign == '-';
    Wide r;
    if (aNegative && !bNegative) {
        r = WithSign(Add(WithSign(a, '+'), b, radix), '-');
    } else if (aNegative) {
        r = Subtract(WithSign(b, '+'), WithSign(a, '+'), radix);
    } else if (bNegative) {
        r = WithSign(Add(a, WithSign(b, '+'), radix), '+');
    } else {
        r = MagnitudeSubtract(a, b, radix);
    }
    return Normalized(r);
}

// The exact product: the schoolbook steps with room for every carry and every sum, the
// partial products cut where a negative point meets the digit limit as usual, and only the
// final sum's last position lowered to digitLimit - 1, then the canonical form taken again.
RadixNumber ExactProduct(const RadixArithmetic& engine, const RadixNumber& a,
                         const RadixNumber& b) {
    const int radix = engine.radix;
    const int limit = engine.digitLimit;
    Wide sum = WideZero();
    for (int i = a.last; i >= a.first; --i) {
        const int d = a.digits[i];
        if (d == 0) continue;
        // The partial product two positions after b, its carries stored one position left.
        const int tFirst = b.first + 2;
        const int tLast = b.last + 2;
        Wide q{b.sign, std::vector<int>(static_cast<std::size_t>(std::max(tLast, tFirst) + 1), 0),
               b.point + 2};
        for (int j = tLast; j >= tFirst; --j) {
            const int v = b.digits[j - 2] * d + q.digits[static_cast<std::size_t>(j)];
            q.digits[static_cast<std::size_t>(j - 1)] += v / radix;
            q.digits[static_cast<std::size_t>(j)] = v % radix;
        }
        Wide r = Normalized(q);
        r.point += a.point - 1 - i;
        if (r.point < 0) {
            const int k = -r.point;
            const int oldLast = static_cast<int>(r.digits.size()) - 1;
            // k zeros, then the digits kept: all of them, or all but the last k where they
            // would pass the limit. Every position up to the old last stays, zero or not.
            const int keptLast = oldLast + k >= limit ? oldLast - k : oldLast;
            std::vector<int> placed(static_cast<std::size_t>(std::max(k + keptLast, oldLast) + 1),
                                    0);
            for (int p = 0; p <= keptLast; ++p) {
                placed[static_cast<std::size_t>(k + p)] = r.digits[static_cast<std::size_t>(p)];
            }
            r.digits = placed;
            r.point = 0;
        }
        sum = Normalized(Add(r, sum, radix));
    }
    Wide product = Normalized(sum);
    product.sign = a.sign == b.sign ? '+' : '-';
    if (static_cast<int>(product.digits.size()) > limit) {
        product.digits.resize(static_cast<std::size_t>(limit));
        product = Normalized(product);
    }
    RadixNumber out{};
    out.sign = product.sign;
    for (std::size_t p = 0; p < product.digits.size(); ++p) {
        out.digits[p] = static_cast<std::uint8_t>(product.digits[p]);
    }
    out.first = 0;
    out.last = static_cast<int>(product.digits.size()) - 1;
    out.point = product.point;
    out.overflow = 0;
    return out;
}

// Random operands: radixes 2 to 255, digit limits weighted toward the small and the edges,
// operands from one digit to the limit with leading and trailing zeros, zeros, both signs,
// spans that start anywhere and points anywhere, and digit runs that keep carries undecided
// for long (all top digits, repeated fractions of small denominators).
class CaseMaker {
public:
    explicit CaseMaker(std::uint64_t seed) : random_(seed) {}

    int Radix() {
        static const int favourites[] = {2, 3, 10, 16, 100, 254, 255};
        if (Chance(0.6)) return favourites[Below(std::size(favourites))];
        return 2 + static_cast<int>(Below(254));
    }

    int DigitLimit(int largest) {
        static const int edges[] = {1, 2, 3, 4, 5, 8, 16, 63, 64, 65, 1022, 1023, 1024};
        int limit;
        if (Chance(0.5)) {
            limit = 1 + static_cast<int>(Below(24));
        } else if (Chance(0.5)) {
            limit = edges[Below(std::size(edges))];
        } else {
            limit = 1 + static_cast<int>(Below(1024));
        }
        return std::min(limit, largest);
    }

    RadixNumber Operand(int radix, int limit) {
        int length;
        if (Chance(0.4)) {
            length = 1 + static_cast<int>(Below(6));
        } else if (Chance(0.4)) {
            length = std::max(1, limit - static_cast<int>(Below(4)));  // at or near the limit
        } else {
            length = 1 + static_cast<int>(Below(static_cast<std::uint64_t>(limit)));
        }
        const int first = Chance(0.8) ? 0 : static_cast<int>(Below(4));
        length = std::min(length, kDigitCapacity - first);

        std::vector<int> digits(static_cast<std::size_t>(length));
        const double pattern = Uniform();
        const int top = radix - 1;
        const int repeated = 1 + static_cast<int>(Below(static_cast<std::uint64_t>(top)));
        // The expansion of K/q: a digit times it lands on an integer exactly (when it ends) or
        // after a long run of undecided carries (when it repeats).
        std::vector<int> ending;  // denominators whose expansions end after one or two digits
        for (int q = 2; q < radix; ++q) {
            if ((radix * radix) % q == 0) ending.push_back(q);
        }
        const int denominator =
            !ending.empty() && Chance(0.5)
                ? ending[Below(ending.size())]
                : 2 + static_cast<int>(Below(std::min<std::uint64_t>(20, radix)));
        int remainder = 1 + static_cast<int>(Below(static_cast<std::uint64_t>(denominator - 1)));
        for (int n = 0; n < length; ++n) {
            int d;
            if (pattern < 0.12) {
                d = remainder * radix / denominator;
                remainder = remainder * radix % denominator;
            } else if (pattern < 0.20) {
                d = 0;  // zero
            } else if (pattern < 0.28) {
                d = top;
            } else if (pattern < 0.36) {
                d = n == length - 1 ? repeated : (radix / 3);  // near 1/3 and its multiples
            } else if (pattern < 0.44) {
                d = repeated;
            } else if (pattern < 0.52) {
                d = Chance(0.85) ? 0 : static_cast<int>(Below(static_cast<std::uint64_t>(radix)));
            } else {
                d = static_cast<int>(Below(static_cast<std::uint64_t>(radix)));
            }
            digits[static_cast<std::size_t>(n)] = d;
        }
        if (Chance(0.2)) digits.front() = 0;  // a leading zero
        if (Chance(0.2)) digits.back() = 0;   // a trailing zero

        int point;
        if (Chance(0.6)) {
            point = first + static_cast<int>(Below(static_cast<std::uint64_t>(length) + 1));
        } else if (Chance(0.5)) {
            point = first + length + static_cast<int>(Below(6));  // implied integer zeros
        } else {
            point = first - static_cast<int>(Below(8));  // leading fraction zeros
        }
        return MakeRecord(digits, point, Chance(0.5) ? '-' : '+', first);
    }

    bool Chance(double p) { return Uniform() < p; }

private:
    double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }
    std::uint64_t Below(std::uint64_t n) {
        return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(random_);
    }

    std::mt19937_64 random_;
};

struct Tally {
    int settled = 0;
    int open = 0;
    int refused = 0;
};

// Runs `count` cases from consecutive seeds; digit limits up to `largestLimit`.
void RunCases(std::uint64_t firstSeed, int count, int largestLimit, Tally& tally) {
    for (int n = 0; n < count; ++n) {
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(n);
        CaseMaker make(seed);
        const int radix = make.Radix();
        const int limit = make.DigitLimit(largestLimit);
        const RadixArithmetic engine(limit, static_cast<std::uint8_t>(radix));
        RadixNumber a = make.Operand(radix, limit);
        RadixNumber b = make.Operand(radix, limit);
        // Far points that cancel: a product of ordinary size from digits thousands of
        // positions from their points.
        if (make.Chance(0.05)) {
            const int far = 1000 + static_cast<int>(make.Chance(0.5) ? 2000 : 40);
            a.point -= far;
            b.point += far;
        }
        if (make.Chance(0.03)) b.sign = 'x';  // a sign byte the engine never writes
        // Mostly products that pass the integer-size test.
        if (make.Chance(0.9)) {
            while (a.point + b.point >= limit) {
                if (a.point > b.point)
                    --a.point;
                else
                    --b.point;
            }
        }

        const RadixNumber got = engine.Multiply(a, b);
        const LiteralProduct literal = LiteralMultiply(engine, a, b);
        const auto context = [&] {
            return "seed " + std::to_string(seed) + ", radix " + std::to_string(radix) +
                   ", digitLimit " + std::to_string(limit) + "\n a " + Describe(a) + "\n b " +
                   Describe(b);
        };
        if (literal.result.overflow != 0 && literal.Settled()) {
            ++tally.refused;
            ASSERT_TRUE(SameRecord(got, literal.result))
                << context() << "\nwant " << Describe(literal.result) << "\n got " << Describe(got);
            continue;
        }
        const RadixNumber exact = ExactProduct(engine, a, b);
        if (literal.Settled()) {
            ++tally.settled;
            ASSERT_TRUE(SameRecord(literal.result, exact))
                << "the exact computation itself strays from the steps\n"
                << context() << "\nsteps " << Describe(literal.result) << "\nexact "
                << Describe(exact);
            ASSERT_TRUE(SameRecord(got, literal.result))
                << context() << "\nwant " << Describe(literal.result) << "\n got " << Describe(got);
        } else {
            ++tally.open;
            ASSERT_TRUE(SameRecord(got, exact))
                << context() << "\n(the steps leave it open: "
                << (literal.multiplicandDidNotFit ? "no room for the placed multiplicand"
                                                  : "the running sum was refused")
                << ")\nwant " << Describe(exact) << "\n got " << Describe(got);
        }
    }
}

TEST(MultiplyRandom, SmallLimitsMatchTheStepsOrTheExactSum) {
    Tally tally;
    RunCases(0x5eed0000, 6000, 70, tally);
    EXPECT_GT(tally.settled, 1000);
    EXPECT_GT(tally.open, 300) << "too few products the steps leave open";
    EXPECT_GT(tally.refused, 50);
}

TEST(MultiplyRandom, AnyLimitMatchesTheStepsOrTheExactSum) {
    Tally tally;
    RunCases(0x5eed8000, 300, kMaxDigitLimit, tally);
    EXPECT_GT(tally.settled, 60);
    EXPECT_GT(tally.open, 20);
}

// Operands without meaning: any digit byte, radix 1, empty spans anywhere, far points, any sign
// byte. The product must stay inside the record and come out well formed and canonical.
TEST(MultiplyRandom, StaysInsideTheRecordOnAnyOperands) {
    constexpr std::uint64_t kSeed = 0xbad0000;
    std::mt19937_64 random(kSeed);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto anyRecord = [&] {
        RadixNumber x;
        for (auto& d : x.digits) d = static_cast<std::uint8_t>(random());
        x.sign = static_cast<char>(random());
        x.first = below(4) == 0 ? kDigitCapacity - below(3) : below(kDigitCapacity);
        x.last = std::min(kDigitCapacity - 1, x.first - 1 + below(kDigitCapacity + 1));
        x.point =
            below(3) == 0 ? below(2 * kPointBound + 1) - kPointBound : x.first + below(40) - 20;
        x.overflow = 0;
        return x;
    };
    for (int n = 0; n < 3000; ++n) {
        const int radix = below(5) == 0 ? 1 : 1 + below(255);
        const int limit = below(3) == 0 ? 1 + below(6) : 1 + below(kMaxDigitLimit);
        const RadixArithmetic engine(limit, static_cast<std::uint8_t>(radix));
        const RadixNumber a = anyRecord();
        const RadixNumber b = anyRecord();
        const RadixNumber got = engine.Multiply(a, b);
        const auto context = [&] {
            return "seed " + std::to_string(kSeed) + " case " + std::to_string(n) + ", radix " +
                   std::to_string(radix) + ", digitLimit " + std::to_string(limit) + "\n a " +
                   Describe(a) + "\n b " + Describe(b) + "\n got " + Describe(got);
        };
        ASSERT_TRUE(got.first == 0 && got.last >= 0 && got.last < std::max(limit, 1)) << context();
        ASSERT_TRUE(got.sign == '+' || got.sign == '-') << context();
        for (int i = 0; i <= got.last; ++i) ASSERT_LT(got.digits[i], radix) << context();
        ASSERT_TRUE(SameRecord(engine.Normalize(got), got)) << context();
    }
}

}  // namespace
