// The quotient-limb estimates, nearest and floor, against GMP's exact ratio of the window: divisors
// with a top limb of 1, of a power of two, of all top digits, lower limbs of 0 or B - 1, windows
// whose ratio sits at a whole number, a half or a limb edge, negative windows, and lowest columns
// up to 2^126.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "engine/internal/limbs.h"
#include "engine/internal/quotient_estimate.h"

namespace ravune {

namespace {

mpz_class Exact(SignedWide x) {
    const bool negative = x < 0;
    const Wide magnitude = negative ? Wide{0} - static_cast<Wide>(x) : static_cast<Wide>(x);
    mpz_class value = static_cast<unsigned long>(magnitude >> 64);
    value <<= 64;
    value += static_cast<unsigned long>(static_cast<std::uint64_t>(magnitude));
    return negative ? mpz_class(-value) : value;
}

SignedWide WideOf(const mpz_class& x) {
    const mpz_class magnitude = abs(x);
    const mpz_class high = magnitude >> 64;
    const mpz_class low = magnitude - (high << 64);
    const Wide value = (Wide{high.get_ui()} << 64) | low.get_ui();
    return x < 0 ? -static_cast<SignedWide>(value) : static_cast<SignedWide>(value);
}

const mpz_class kTwo38 = mpz_class(1) << 38;
const mpz_class kTwo31 = mpz_class(1) << 31;

TEST(QuotientEstimate, IsTheNearestIntegerOrTheFloorOfTheWindowsExactRatio) {
    static const unsigned radixes[] = {2, 3, 7, 10, 16, 60, 100, 174, 254, 255};
    std::mt19937_64 random(29);
    gmp_randclass state(gmp_randinit_default);
    state.seed(29);
    const auto RandomBelow = [&](const mpz_class& bound) { return state.get_z_range(bound); };
    int checked = 0;
    for (const unsigned radix : radixes) {
        const std::uint64_t base = DivisionLimbKit(radix).base.base;
        const std::uint64_t top = base - 1;
        const std::uint64_t ones[] = {1, 2, top, top / 2, std::uint64_t{1} << 40, 0};
        for (const std::uint64_t d1Choice : ones) {
            for (int shape = 0; shape < 4; ++shape) {
                const std::uint64_t d1 = d1Choice != 0 ? d1Choice : 1 + random() % top;
                const std::uint64_t d2 = shape == 0 ? 0 : shape == 1 ? top : random() % base;
                const std::uint64_t d3 = shape == 0 ? 0 : shape == 1 ? top : random() % base;
                SCOPED_TRACE("radix " + std::to_string(radix) + ", limbs " + std::to_string(d1) +
                             " " + std::to_string(d2) + " " + std::to_string(d3));
                const QuotientEstimator estimator(d1, d2, d3, base);
                const mpz_class b = static_cast<unsigned long>(base);
                const mpz_class t = (mpz_class(static_cast<unsigned long>(d1)) * b +
                                     static_cast<unsigned long>(d2)) *
                                        b +
                                    static_cast<unsigned long>(d3);
                for (int trial = 0; trial < 300; ++trial) {
                    // The ratio aimed at: a whole number or a half from 0 to limb edges, with
                    // either sign, and a little off it.
                    const int kind = trial % 4;
                    mpz_class aim = kind == 0   ? mpz_class(0)
                                    : kind == 1 ? mpz_class(b - 1)
                                    : kind == 2 ? mpz_class(b)
                                                : RandomBelow(2 * b);
                    if (random() % 2 == 0) aim = -aim;
                    mpz_class v = aim * t;
                    if (trial % 3 == 0) v += t / 2;  // at a half
                    v += RandomBelow(mpz_class(1000)) - 500;
                    if (trial % 5 == 0) v += RandomBelow(t);
                    // Split v into upper B^2 + below B + lowest with a lowest of any size.
                    const int lowestBits = trial % 7 == 0 ? 126 : static_cast<int>(random() % 120);
                    mpz_class lowest = RandomBelow(mpz_class(1) << lowestBits);
                    if (random() % 2 == 0) lowest = -lowest;
                    const mpz_class rest = v - lowest;
                    const mpz_class square = b * b;
                    mpz_class upper;
                    mpz_fdiv_q(upper.get_mpz_t(), rest.get_mpz_t(), square.get_mpz_t());
                    mpz_class below = (rest - upper * square) / b;  // 0 .. B - 1
                    lowest = v - upper * square - below * b;
                    if (abs(lowest) >= (mpz_class(1) << 127)) continue;
                    const mpq_class exact(v, t);
                    if (abs(exact) >= mpq_class(mpz_class(1) << 62)) continue;
                    const SignedWide upperWide = WideOf(upper);
                    const auto belowWord = static_cast<std::uint64_t>(below.get_ui());
                    const SignedWide lowestWide = WideOf(lowest);
                    const mpq_class nearest(
                        Exact(estimator.Estimate(upperWide, belowWord, lowestWide)));
                    ASSERT_LE(abs(nearest - exact), mpq_class(1, 2) + mpq_class(1, kTwo38))
                        << "window " << upper << " " << below << " " << lowest;
                    // The floor, or the integer above where x is within 2^-31 below it.
                    const mpq_class floor(
                        Exact(estimator.EstimateFloor(upperWide, belowWord, lowestWide)));
                    ASSERT_GT(floor - exact, -1)
                        << "window " << upper << " " << below << " " << lowest;
                    ASSERT_LE(floor - exact, mpq_class(1, kTwo31))
                        << "window " << upper << " " << below << " " << lowest;
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 50000);
}

}  // namespace

}  // namespace ravune
