"""ravune-calc --exact against its peers, whole processes, pinned to one core.

Quotients: 1000 random quotients of 64-digit operands in radix 10 and in radix 60 (digit
values between ':') through ravune-calc --exact --ops=/ in batch and through
exact_quotients.py (Python's fractions, the same periods by long division); the outputs must
be the same text. Products: two random n-digit integers, text in and text out, through
ravune-calc --exact --ops='*' and through a GMP program (mpz_set_str, mpz_mul, mpz_get_str) in
radix 10, the outputs compared; in radix 255 (--alphabet values) ravune-calc alone, against
the radix-10 GMP figure. Each time is the median of the repetitions of the process's CPU time
(user and system), which a loaded machine disturbs less than the wall clock; the quotients'
wall-clock ratio is printed too.
"""

import argparse
import os
import random
import statistics
import subprocess
import sys
import time


def run(command, input_path):
    """Input from a file and output to a file, as a batch runs, for every program alike.
    Returns the CPU time, the wall time and the output."""
    output_path = input_path + ".out"
    with open(input_path, "rb") as source, open(output_path, "wb") as sink:
        start = time.perf_counter()
        child = subprocess.Popen(command, stdin=source, stdout=sink, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command[0]} failed ({os.waitstatus_to_exitcode(status)})")
    with open(output_path, "rb") as result:
        return usage.ru_utime + usage.ru_stime, elapsed, result.read()


def timed(command, input_path, cpu, repetitions):
    """Median CPU time, median wall time, output."""
    times, walls, output = [], [], None
    for _ in range(repetitions):
        cpu_time, wall, output = run(command, input_path)
        times.append(cpu_time)
        walls.append(wall)
    return statistics.median(times), statistics.median(walls), output


def operand(rng, radix, digits):
    values = [rng.randrange(1, radix)] + [rng.randrange(radix) for _ in range(digits - 1)]
    point = rng.randrange(1, digits + 1)
    sign = "-" if rng.random() < 0.5 else ""
    if radix == 10:
        text = "".join(map(str, values))
        return sign + text[:point] + ("." + text[point:] if point < digits else "")
    integer, fraction = values[:point], values[point:]
    text = ":".join(map(str, integer))
    return sign + text + ("." + ":".join(map(str, fraction)) if fraction else "")


def integer_text(rng, radix, digits):
    values = [rng.randrange(1, radix)] + [rng.randrange(radix) for _ in range(digits - 1)]
    return ("" if radix == 10 else ":").join(map(str, values))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--calc", required=True)
    parser.add_argument("--gmp", required=True)
    parser.add_argument("--python-peer", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--cpu", default="0")
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
#The children inherit the core; pinning them one by one(taskset, or a hook run in the
#child before it starts the program) would add its own cost to every figure.
    os.sched_setaffinity(0, {int(args.cpu)})
    os.makedirs(args.work, exist_ok=True)
    rng = random.Random(args.seed)
    failed = False

    print("Exact quotients, 1000 of 64-digit operands (whole process CPU time, median):")
    for radix in (10, 60):
        path = os.path.join(args.work, f"quotients_{radix}.txt")
        with open(path, "w") as out:
            for _ in range(1000):
                out.write(f"{operand(rng, radix, 64)} {operand(rng, radix, 64)}\n")
        alphabet = [] if radix == 10 else ["--alphabet", "values"]
        calc_time, calc_wall, calc_out = timed([args.calc, "--exact", "--ops=/", "--radix", str(radix)] +
                                    alphabet, path, args.cpu, args.repetitions)
        python_time, python_wall, python_out = timed([sys.executable, args.python_peer, str(radix)], path,
                                        args.cpu, args.repetitions)
        same = calc_out == python_out
        failed |= not same
        ratio = python_time / calc_time
        print(f"  radix {radix:3}: ravune-calc {calc_time * 1000:6.1f} ms, Python fractions "
              f"{python_time * 1000:6.1f} ms: {ratio:5.1f}x faster (wall clock "
              f"{python_wall / calc_wall:5.1f}x), target 20x: {'met' if ratio >= 20 else 'NOT met'};"
              f" outputs {'agree' if same else 'DIFFER'}")

    print("\nExact products of two n-digit integers, text in and out (whole process CPU time, median):")
    print(f"  {'digits':>7} {'ravune r10':>11} {'GMP r10':>9} {'ratio':>6} {'ravune r255':>12}"
          f" {'r255/GMP r10':>13}")
    figures = {}
    for digits in (1000, 10000, 100000):
        times = {}
        for radix in (10, 255):
            path = os.path.join(args.work, f"product_{digits}_{radix}.txt")
            with open(path, "w") as out:
                out.write(f"{integer_text(rng, radix, digits)}\t{integer_text(rng, radix, digits)}\n")
            alphabet = [] if radix == 10 else ["--alphabet", "values"]
            times[radix], _, calc_out = timed([args.calc, "--exact", "--ops=*", "--radix",
                                            str(radix)] + alphabet, path, args.cpu,
                                           args.repetitions)
            if radix == 10:
                times["gmp"], _, gmp_out = timed([args.gmp], path, args.cpu, args.repetitions)
                if gmp_out != calc_out:
                    print(f"  {digits} digits: the products DIFFER")
                    failed = True
        figures[digits] = times
        print(f"  {digits:7} {times[10] * 1000:9.2f}ms {times['gmp'] * 1000:7.2f}ms "
              f"{times[10] / times['gmp']:6.2f} {times[255] * 1000:10.2f}ms "
              f"{times[255] / times['gmp']:13.2f}")
    top = figures[100000]
    for name, ratio in (("radix 10", top[10] / top["gmp"]), ("radix 255", top[255] / top["gmp"])):
        print(f"  100000 digits, {name} against GMP in radix 10: {ratio:.2f}x, target 3x: "
              f"{'met' if ratio <= 3 else 'NOT met'}")
    return 1 if failed else 0


sys.exit(main())
