"""ravune-calc in batch against a GMP program in radix 10, 16, 60 and 255 at 64, 256 and 1024
digits: the same random calculations, digits written as letters (radix up to 36) or as digit
values (above), output to a file. Prints the median time of each over paired rounds and the
median of the GMP / ravune-calc ratios, and checks the digits as peers_check.py does: sums and
differences whole, products and quotients on the integer part and the fraction digits both
show.
"""

import argparse
import os
import random
import statistics
import sys

from peers_check import run_timed

OPERATIONS = ["+", "-", "*", "/"]
CASES = [(digits, radix) for digits in (64, 256, 1024) for radix in (10, 16, 60, 255)]


def alphabet_of(radix):
    return "letters" if radix <= 36 else "values"


def write_digits(digits, radix):
    if alphabet_of(radix) == "letters":
        return "".join("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[d] for d in digits)
    return ":".join(str(d) for d in digits)


def random_operand(rng, radix, integer_digits, fraction_digits):
    integer = [rng.randrange(1, radix)] + [rng.randrange(radix) for _ in range(integer_digits - 1)]
    fraction = [rng.randrange(radix) for _ in range(fraction_digits)]
    sign = "-" if rng.random() < 0.5 else ""
    return f"{sign}{write_digits(integer, radix)}.{write_digits(fraction, radix)}"


def random_pairs(count, seed, digits, radix):
    """Pairs whose sum and difference fit the digit count, as in peers_check.py."""
    rng = random.Random(seed * 1000003 + digits * 256 + radix)
    pairs = []
    for _ in range(count):
        int_a, int_b = rng.randint(1, 20), rng.randint(1, 20)
        fraction = digits - 2 - max(int_a, int_b)
        pairs.append((random_operand(rng, radix, int_a, fraction),
                      random_operand(rng, radix, int_b, fraction)))
    return pairs


def read_digits(text, radix):
    if alphabet_of(radix) == "letters":
        return [int(c, 36) for c in text]
    return [int(v) for v in text.split(":")] if text else []


def split_number(text, radix):
    """(negative, integer digits without leading zeros, fraction digits) or None."""
    if not text or text == "OVERFLOW":
        return None
    negative = text[0] == "-"
    body = text[1:] if text[0] in "+-" else text
    integer, _, fraction = body.partition(".")
    try:
        integer, fraction = read_digits(integer, radix), read_digits(fraction, radix)
    except ValueError:
        return None
    while integer and integer[0] == 0:
        integer = integer[1:]
    return negative, integer, fraction


def value_key(negative, integer, fraction):
    while fraction and fraction[-1] == 0:
        fraction = fraction[:-1]
    if not integer and not fraction:
        return (False, [], [])
    return (negative, integer, fraction)


def agrees(op, mine, theirs):
    if theirs is None:
        return False
    if op in "+-":
        return value_key(*mine) == value_key(*theirs)
    common = min(len(mine[2]), len(theirs[2]))
    return value_key(mine[0], mine[1], mine[2][:common]) == \
        value_key(theirs[0], theirs[1], theirs[2][:common])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--calc", required=True)
    parser.add_argument("--gmp", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--budget", type=int, default=2_000_000,
                        help="digits per operand over all lines of a case")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--cpu", type=int, default=0)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)

    failed = False
    print(f"{'digits':>6} {'radix':>5} {'lines':>6} {'ravune-calc':>12} {'GMP':>10} "
          f"{'GMP / ravune-calc':>18}")
    for digits, radix in CASES:
        count = max(200, args.budget // digits)
        pairs = random_pairs(count, args.seed, digits, radix)
        name = f"{digits}_{radix}"
        batch_in = os.path.join(args.work, f"radix_{name}.in")
        ours_out = os.path.join(args.work, f"radix_{name}.ravune.out")
        gmp_out = os.path.join(args.work, f"radix_{name}.gmp.out")
        with open(batch_in, "w") as f:
            f.writelines(f"{a}\t{b}\n" for a, b in pairs)
        options = ["--digits", str(digits), "--radix", str(radix), "--alphabet",
                   alphabet_of(radix)]
        ours, gmp, ratios = [], [], []
        for _ in range(args.rounds):
            ours.append(run_timed([args.calc] + options, batch_in, ours_out, args.cpu))
            gmp.append(run_timed([args.gmp] + options, batch_in, gmp_out, args.cpu))
            ratios.append(gmp[-1] / ours[-1])

        with open(ours_out) as f:
            our_lines = [line.rstrip("\n").split("\t") for line in f]
        with open(gmp_out) as f:
            gmp_lines = [line.rstrip("\n").split("\t") for line in f]
        mismatches = []
        for n, (mine, theirs) in enumerate(zip(our_lines, gmp_lines)):
            for k, op in enumerate(OPERATIONS):
                ours_k = split_number(mine[k], radix) if k < len(mine) else None
                if ours_k is None:
                    continue  # refused (OVERFLOW): counted by peers_check.py, not here
                theirs_k = split_number(theirs[k], radix) if k < len(theirs) else None
                if not agrees(op, ours_k, theirs_k):
                    mismatches.append((n + 1, op))
        if len(our_lines) != count or len(gmp_lines) != count:
            mismatches.append((0, "line count"))
        print(f"{digits:>6} {radix:>5} {count:>6} {statistics.median(ours):>10.3f} s "
              f"{statistics.median(gmp):>8.3f} s {statistics.median(ratios):>18.2f}"
              + (f"   {len(mismatches)} results disagree, first {mismatches[:3]}"
                 if mismatches else ""))
        failed = failed or bool(mismatches)
    if failed:
        sys.exit(1)
    print("all compared digits agree")


if __name__ == "__main__":
    main()
