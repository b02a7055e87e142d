"""ravune-calc against bc and a GMP program on the same random calculations: digits and time.

All three cut, never round, so wherever two define a digit of a result they must agree: sums
and differences are exact in all, and are compared whole; products and quotients are each the
exact value cut after some fraction position (bc after `scale` digits, ravune-calc after its
own last position, a cut quotient's last digit hidden, the GMP program after its own), so they
are compared on the integer part and the fraction digits that both show. A result that
ravune-calc refuses (OVERFLOW) is counted, not compared.
"""

import argparse
import os
import random
import subprocess
import sys
import time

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


def compare(op, mine, reference):
    """(agrees, digits compared) for one result."""
    if reference is None:
        return False, 0
    if op in "+-":
        return value_key(*mine) == value_key(*reference), len(mine[1]) + len(mine[2])
    common = min(len(mine[2]), len(reference[2]))
    same = value_key(mine[0], mine[1], mine[2][:common]) == \
        value_key(reference[0], reference[1], reference[2][:common])
    return same, len(mine[1]) + common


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
    parser.add_argument("--gmp", required=True)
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
    gmp_out = os.path.join(args.work, "gmp.out")

    ravune_time = run_timed([args.calc, "--digits", str(DIGITS)], batch_in, batch_out, args.cpu)
    gmp_time = run_timed([args.gmp, "--digits", str(DIGITS)], batch_in, gmp_out, args.cpu)
    bc_env = dict(os.environ, BC_LINE_LENGTH="0")  # one result per line, unwrapped
    bc_time = run_timed(["bc", "-q"], bc_in, bc_out, args.cpu, bc_env)

    with open(batch_out) as f:
        ravune_lines = [line.rstrip("\n").split("\t") for line in f]
    with open(gmp_out) as f:
        gmp_lines = [line.rstrip("\n").split("\t") for line in f]
    with open(bc_out) as f:
        bc_results = [line.rstrip("\n") for line in f]
    if len(ravune_lines) != len(pairs) or len(gmp_lines) != len(pairs) or \
            len(bc_results) != 4 * len(pairs):
        sys.exit(f"expected {len(pairs)} lines from ravune-calc and the GMP program and "
                 f"{4 * len(pairs)} from bc, got {len(ravune_lines)}, {len(gmp_lines)} and "
                 f"{len(bc_results)}")

    compared = {op: 0 for op in OPERATIONS}
    compared_digits = {op: 0 for op in OPERATIONS}
    refused = {op: 0 for op in OPERATIONS}
    mismatches = []
    for n, ((a, b), ours, gmp) in enumerate(zip(pairs, ravune_lines, gmp_lines)):
        for k, op in enumerate(OPERATIONS):
            mine = split_number(ours[k]) if k < len(ours) else None
            if mine is None:
                refused[op] += 1
                continue
            for peer, theirs in (("bc", bc_results[4 * n + k]),
                                 ("GMP", gmp[k] if k < len(gmp) else "")):
                same, shown = compare(op, mine, split_number(theirs))
                if peer == "bc":
                    compared[op] += 1
                    compared_digits[op] += shown
                if not same:
                    mismatches.append((n + 1, op, peer, ours[k], theirs))

    print(f"{args.count} calculations of {DIGITS} digits, radix 10, seed {args.seed}")
    for op in OPERATIONS:
        average = compared_digits[op] / compared[op] if compared[op] else 0
        print(f"  A{op}B: {compared[op]} compared with bc and GMP (on average {average:.0f} "
              f"digits with bc), {refused[op]} OVERFLOW")
    print(f"ravune-calc {ravune_time:.3f} s, GMP program {gmp_time:.3f} s, bc {bc_time:.3f} s")
    print(f"bc / ravune-calc = {bc_time / ravune_time:.1f}, "
          f"GMP / ravune-calc = {gmp_time / ravune_time:.2f}")
    if mismatches:
        print(f"{len(mismatches)} results disagree; the first ones:")
        for line, op, peer, ours, theirs in mismatches[:5]:
            mine, other = ours.lstrip("+"), theirs.lstrip("+")
            at = next((i for i, (x, y) in enumerate(zip(mine, other)) if x != y),
                      min(len(mine), len(other)))
            print(f"  line {line} of {batch_in}, A{op}B against {peer}: first difference at "
                  f"character {at + 1}")
            print(f"    ravune-calc ...{mine[max(0, at - 10):at + 20]}")
            print(f"    {peer:11} ...{other[max(0, at - 10):at + 20]}")
        sys.exit(1)
    print("all compared digits agree")


if __name__ == "__main__":
    main()
