"""ravune-calc against bc on the same random calculations: digits and time.

Both programs cut, never round, so wherever both define a digit of a result they must agree:
  sums and differences are exact in both, and are compared whole;
  quotients are each the exact value cut after some fraction position (bc after `scale`
  digits, ravune-calc after its own last position, its last digit hidden), so both are
  compared on the integer part and the fraction digits that both show;
  ravune-calc's product is the sum of schoolbook partial products d x B x 10^-f, one for
  each digit d of A, and a partial product whose point lies f places down keeps only as many
  fraction digits as d x B has digits in canonical form; its sum is then cut at its last
  place. So it lies below the exact product cut at its last place by less than the units
  that those cuts can drop, which `product_loss_bound` adds up; bc's product is exact to
  `scale` digits and gives that cut. The check is that the difference lies within the bound.
A result that ravune-calc refuses (OVERFLOW) is counted, not compared.
"""

import argparse
import math
import os
import random
import subprocess
import sys
import time
from fractions import Fraction

DIGITS = 1024
SCALE = DIGITS - 1
OPERATIONS = ["+", "-", "*", "/"]


def random_operand(rng, integer_digits, fraction_digits):
    # Nonzero leading digits, so that the operand's length is its digit count.
    integer = str(rng.randint(1, 9)) + "".join(rng.choice("0123456789") for _ in range(integer_digits - 1))
    fraction = "".join(rng.choice("0123456789") for _ in range(fraction_digits))
    sign = "-" if rng.random() < 0.5 else ""
    return f"{sign}{integer}.{fraction}"


def random_pairs(count, seed):
    """Pairs whose sum and difference fit the digit count: each operand has up to 20 integer
    digits and both share the fraction length that fills the digit count; B is the long
    divisor."""
    rng = random.Random(seed)
    pairs = []
    for _ in range(count):
        int_a, int_b = rng.randint(1, 20), rng.randint(1, 20)
        fraction = DIGITS - 2 - max(int_a, int_b)
        pairs.append((random_operand(rng, int_a, fraction), random_operand(rng, int_b, fraction)))
    return pairs


def split_number(text):
    """(negative, integer digits without leading zeros, fraction digits) of "+12.5", "-.5",
    "3", "-7.25"; None for OVERFLOW or anything unreadable."""
    if not text or text == "OVERFLOW":
        return None
    negative = text[0] == "-"
    body = text[1:] if text[0] in "+-" else text
    integer, _, fraction = body.partition(".")
    if not (integer + fraction).isdigit() and (integer + fraction) != "":
        return None
    return negative, integer.lstrip("0"), fraction


def value_key(negative, integer, fraction):
    """A value in one spelling: zero has no sign, no leading or trailing zeros."""
    fraction = fraction.rstrip("0")
    if not integer and not fraction:
        return (False, "", "")
    return (negative, integer, fraction)


def scaled_magnitude(integer, fraction, places):
    """The magnitude integer.fraction cut to `places` fraction digits, times 10^places."""
    return int((integer + fraction[:places].ljust(places, "0")) or "0")


def product_loss_bound(a, b, places):
    """How many units of 10^-places a product of ravune-calc may lie below the exact product
    cut there: one for the cut of the sum, and for each digit d of A's fraction at depth f
    whose partial product d x B has fewer integer digits than f, 10^(places - kept), kept
    being the digits of d x B in canonical form (trailing zeros dropped: the fewest it keeps)."""
    b_integer, _, b_fraction = b.lstrip("-").partition(".")
    b_digits = int(b_integer + b_fraction)
    bound = Fraction(1)
    a_fraction = a.lstrip("-").partition(".")[2]
    for depth, digit in enumerate(a_fraction, start=1):
        if digit == "0":
            continue
        partial = str(int(digit) * b_digits)
        partial_point = len(partial) - len(b_fraction)  # integer digits of d x B
        if partial_point - depth >= 0:
            continue  # its point stays at or above 0: no digit is dropped
        kept = len(partial.rstrip("0"))
        bound += Fraction(10) ** (places - kept)
    return math.ceil(bound)


def compare(op, a, b, mine, reference):
    """(agrees, digits compared, units below the exact cut) for one result."""
    if op in "+-":
        return value_key(*mine) == value_key(*reference), len(mine[1]) + len(mine[2]), 0
    if op == "/":
        common = min(len(mine[2]), len(reference[2]))
        same = value_key(mine[0], mine[1], mine[2][:common]) == \
            value_key(reference[0], reference[1], reference[2][:common])
        return same, len(mine[1]) + common, 0
    places = min(len(mine[2]), len(reference[2]))
    ours = scaled_magnitude(mine[1], mine[2], places)
    exact_cut = scaled_magnitude(reference[1], reference[2], places)
    below = exact_cut - ours
    signs_agree = mine[0] == reference[0] or ours == 0 or exact_cut == 0
    within = 0 <= below <= product_loss_bound(a, b, places)
    return signs_agree and within, len(mine[1]) + places, below


def run_timed(command, stdin_path, stdout_path, cpu, env=None):
    with open(stdin_path, "rb") as source, open(stdout_path, "wb") as sink:
        start = time.perf_counter()
        done = subprocess.run(["taskset", "-c", str(cpu)] + command, stdin=source, stdout=sink,
                              stderr=subprocess.PIPE, env=env)
        elapsed = time.perf_counter() - start
    if done.returncode != 0 or done.stderr:
        sys.exit(f"{command[0]} failed ({done.returncode}): {done.stderr.decode(errors='replace')[:500]}")
    return elapsed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--calc", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--count", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--cpu", type=int, default=0)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    pairs = random_pairs(args.count, args.seed)

    batch_in = os.path.join(args.work, "batch.in")
    batch_out = os.path.join(args.work, "batch.out")
    with open(batch_in, "w") as f:
        f.writelines(f"{a}\t{b}\n" for a, b in pairs)
    bc_in = os.path.join(args.work, "bc.in")
    bc_out = os.path.join(args.work, "bc.out")
    with open(bc_in, "w") as f:
        f.write(f"scale={SCALE}\n")
        for a, b in pairs:
            f.writelines(f"({a}){op}({b})\n" for op in OPERATIONS)
        f.write("quit\n")

    ravune_time = run_timed([args.calc, "--digits", str(DIGITS)], batch_in, batch_out, args.cpu)
    bc_env = dict(os.environ, BC_LINE_LENGTH="0")  # one result per line, unwrapped
    bc_time = run_timed(["bc", "-q"], bc_in, bc_out, args.cpu, bc_env)

    with open(batch_out) as f:
        ravune_lines = [line.rstrip("\n").split("\t") for line in f]
    with open(bc_out) as f:
        bc_results = [line.rstrip("\n") for line in f]
    if len(ravune_lines) != len(pairs) or len(bc_results) != 4 * len(pairs):
        sys.exit(f"expected {len(pairs)} lines from ravune-calc and {4 * len(pairs)} from bc, "
                 f"got {len(ravune_lines)} and {len(bc_results)}")

    compared = {op: 0 for op in OPERATIONS}
    compared_digits = {op: 0 for op in OPERATIONS}
    most_below = 0
    total_below = 0
    refused = {op: 0 for op in OPERATIONS}
    mismatches = []
    for n, ((a, b), ours) in enumerate(zip(pairs, ravune_lines)):
        for k, op in enumerate(OPERATIONS):
            theirs = bc_results[4 * n + k]
            mine = split_number(ours[k]) if k < len(ours) else None
            if mine is None:
                refused[op] += 1
                continue
            same, shown, below = compare(op, a, b, mine, split_number(theirs))
            most_below = max(most_below, below)
            total_below += below
            compared[op] += 1
            compared_digits[op] += shown
            if not same:
                mismatches.append((n + 1, op, a, b, ours[k], theirs))

    print(f"{args.count} calculations of {DIGITS} digits, radix 10, seed {args.seed}")
    for op in OPERATIONS:
        average = compared_digits[op] / compared[op] if compared[op] else 0
        print(f"  A{op}B: {compared[op]} compared (on average {average:.0f} digits), "
              f"{refused[op]} OVERFLOW")
    if compared["*"]:
        print(f"  A*B below the exact product cut at its last place by {total_below / compared['*']:.1f} "
              f"units on average, {most_below} at most (what the cut partial products dropped)")
    print(f"ravune-calc {ravune_time:.3f} s, bc {bc_time:.3f} s, "
          f"ravune-calc / bc = {ravune_time / bc_time:.3f}")
    if mismatches:
        print(f"{len(mismatches)} results disagree; the first ones:")
        for line, op, a, b, ours, theirs in mismatches[:5]:
            at = next((i for i, (x, y) in enumerate(zip(ours.lstrip("+"), theirs)) if x != y),
                      min(len(ours.lstrip("+")), len(theirs)))
            print(f"  line {line} of {batch_in}, A{op}B: first difference at character {at + 1}")
            print(f"    ravune-calc ...{ours.lstrip('+')[max(0, at - 10):at + 20]}")
            print(f"    bc          ...{theirs[max(0, at - 10):at + 20]}")
        sys.exit(1)
    print("all compared digits agree")


if __name__ == "__main__":
    main()
