"""The peer of ravune-calc --exact --ops=/ in batch, written with Python's fractions: reads lines
"A B" of numbers in radix 10 (digits) or 60 (digit values between ':'), writes A/B exactly as
ravune-calc does: the sign, the integer part, the digits before the period (from the primes
the divisor shares with the radix) and the period in parentheses, found by long division on
the remainder, or the first DIGITS digits and "..." when they do not hold it; OVERFLOW for a
zero divisor.

Usage: exact_quotients.py RADIX [DIGITS] < lines > quotients
"""

import sys
from fractions import Fraction


def prime_powers(radix):
    factors, p = [], 2
    while p * p <= radix:
        if radix % p == 0:
            e = 0
            while radix % p == 0:
                radix //= p
                e += 1
            factors.append((p, e))
        p += 1
    if radix > 1:
        factors.append((radix, 1))
    return factors


def read(text, radix):
    negative = text.startswith("-")
    body = text.lstrip("+-")
    integer, _, fraction = body.partition(".")
    if radix == 10:
        digits = [int(c) for c in integer + fraction]
        scale = len(fraction)
    else:
        ints = [int(v) for v in integer.split(":")] if integer else []
        fracs = [int(v) for v in fraction.split(":")] if fraction else []
        digits, scale = ints + fracs, len(fracs)
    n = 0
    for d in digits:
        n = n * radix + d
    value = Fraction(n, radix**scale)
    return -value if negative else value


def write_digits(digits, radix):
    if radix == 10:
        return "".join(str(d) for d in digits)
    return ":".join(str(d) for d in digits)


def digits_of(n, radix):
    out = []
    while n:
        n, d = divmod(n, radix)
        out.append(d)
    return out[::-1]


def expansion(value, radix, budget, factors):
    sign = "-" if value < 0 else "+"
    value = abs(value)
    num, den = value.numerator, value.denominator
    integer, rem = divmod(num, den)
    int_digits = digits_of(integer, radix)
    text = sign + write_digits(int_digits, radix)
    if rem == 0:
        return text if int_digits else sign + "0"
    rest, before = den, 0
    for p, e in factors:
        times = 0
        while rest % p == 0:
            rest //= p
            times += 1
        before = max(before, -(-times // e))
    fraction = []
    if rest == 1:
        for _ in range(before):
            rem *= radix
            d, rem = divmod(rem, den)
            fraction.append(d)
        return text + "." + write_digits(fraction, radix)
    room = budget > len(int_digits)
    fraction_budget = budget - len(int_digits) if room else 1
    if not room or before >= fraction_budget:
        for _ in range(fraction_budget):
            rem *= radix
            d, rem = divmod(rem, den)
            fraction.append(d)
        return text + "." + write_digits(fraction, radix) + "..."
    for _ in range(before):
        rem *= radix
        d, rem = divmod(rem, den)
        fraction.append(d)
    start, period = rem, []
    while len(period) < fraction_budget - before:
        rem *= radix
        d, rem = divmod(rem, den)
        period.append(d)
        if rem == start:
            return (text + "." + write_digits(fraction, radix) + "(" +
                    write_digits(period, radix) + ")")
    return text + "." + write_digits(fraction + period, radix) + "..."


def main():
    radix = int(sys.argv[1])
    budget = int(sys.argv[2]) if len(sys.argv) > 2 else 64
    factors = prime_powers(radix)
    out = []
    for line in sys.stdin:
        a, b = line.split()
        divisor = read(b, radix)
        if divisor == 0:
            out.append("OVERFLOW")
            continue
        out.append(expansion(read(a, radix) / divisor, radix, budget, factors))
    sys.stdout.write("\n".join(out) + "\n")


main()
