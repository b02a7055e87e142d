// Owning handles of GMP's integers and rationals, so that exact values are ordinary C++ values
// that free themselves. Only calc/exact/ and what builds on it see GMP.
#pragma once

#include <gmp.h>

#include <utility>

namespace ravune {

class BigInteger {
public:
    BigInteger() { mpz_init(value_); }
    explicit BigInteger(unsigned long small) { mpz_init_set_ui(value_, small); }
    BigInteger(const BigInteger& other) { mpz_init_set(value_, other.value_); }
    BigInteger(BigInteger&& other) noexcept {
        mpz_init(value_);
        mpz_swap(value_, other.value_);
    }
    BigInteger& operator=(const BigInteger& other) {
        mpz_set(value_, other.value_);
        return *this;
    }
    BigInteger& operator=(BigInteger&& other) noexcept {
        mpz_swap(value_, other.value_);
        return *this;
    }
    ~BigInteger() { mpz_clear(value_); }

    mpz_ptr get() { return value_; }
    mpz_srcptr get() const { return value_; }

private:
    mpz_t value_;
};

// Always in canonical form (lowest terms, positive denominator) between operations, but for a
// value moved from.
class BigRational {
public:
    BigRational() { mpq_init(value_); }
    BigRational(const BigRational& other) {
        mpq_init(value_);
        mpq_set(value_, other.value_);
    }
    // Takes the other's integers and leaves it 0/0, which is only destroyed or assigned to:
    // mpq_init allocates and may throw, mpz_init (GMP 6.2 on) allocates nothing.
    BigRational(BigRational&& other) noexcept {
        *value_ = *other.value_;
        mpz_init(mpq_numref(other.value_));
        mpz_init(mpq_denref(other.value_));
    }
    BigRational& operator=(const BigRational& other) {
        mpq_set(value_, other.value_);
        return *this;
    }
    BigRational& operator=(BigRational&& other) noexcept {
        mpq_swap(value_, other.value_);
        return *this;
    }
    ~BigRational() { mpq_clear(value_); }

    mpq_ptr get() { return value_; }
    mpq_srcptr get() const { return value_; }
    bool operator==(const BigRational& other) const { return mpq_equal(value_, other.value_) != 0; }

private:
    mpq_t value_;
};

}  // namespace ravune
