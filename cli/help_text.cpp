// The texts of ravune-calc's --help and --version.
#include "cli/help_text.h"

#ifndef RAVUNE_VERSION
#error "the build passes the project version as RAVUNE_VERSION"
#endif

std::string_view VersionText() { return "ravune-calc " RAVUNE_VERSION; }

std::string_view HelpText() {
    return R"(Usage: ravune-calc [OPTION]... [--] A B
  or:  ravune-calc [OPTION]...          (batch: lines "A<TAB>B" from standard input)

Calculates A+B, A-B, A*B and A/B of two long numbers in one radix and prints each
result as the Ravune calculator shows it: with its sign, cut (never rounded) to the
digit count, or OVERFLOW when it does not fit or the divisor is zero. One line per
result: A+B=..., A-B=..., A*B=..., A/B=...

Results: sums and differences are exact for the operands as read (an operand is read
to the digit count); a product is exact and cut to the digit count, counted from its
first integer digit, or from the point below 1; a quotient is exact and cut after its
last position, and where it is cut its last digit is not shown. 7/2 gives +3.5, 1/4
+.25, -7/20 -.35; 1/3 at 64 digits gives +. and 60 threes.

Options:
  --digits N   digits to work with, 1 to 1024 (default 64); a larger count is
               reported and 1024 is used
  --radix R    the radix, 1 to 255 (default 10)
  --ops OPS    the operations to run, any of + - * / in any order (default +-*/);
               the results always come in the order + - * /
  --raw        read and write operands and results as single bytes (the digit d is
               the byte 48 + d, mod 256) instead of UTF-8
  -h, --help   show this help and exit
  --version    show the version and exit
An option's value is the next argument, whatever it starts with, or follows '=':
--digits=128, --ops=-, --ops -*.

Operands: an optional sign, digits and one point; an operand without a point gets
".0". The digit d is the character of code 48 + d (mod 256): 0-9, then : ; < = > ?
@ A B ... (A is 17), and visible stand-ins (the control pictures, Windows-1252
characters, ...) for the codes with no glyph; see the digit table in the README.
Every character but a leading sign and the first point must be a digit of the radix.

Negative operands: an argument that starts with '-' is an operand unless it starts
with "--" or with '-' and a letter, so "ravune-calc -7 2" works. Everything after
"--" is an operand: "ravune-calc -- -A 2" for a negative operand whose first digit
is a letter (radix 18 and up).

Batch: with no operands, every line of standard input holds A, a tab and B; a "\r"
that ends the line is not part of B, so CRLF input works. Each line gives one output
line, in input order: the chosen results separated by tabs. A line that cannot be
calculated (no tab, or a character that is no digit of the radix) gives an empty
output line and "line N: ..." on standard error; the other lines go on. Output is
flushed after every line unless it goes to a file.

Exit status: 0 done; 1 an operand could not be used (in batch: any line), or the
output could not be written; 2 a usage error or a refused digit count or radix.
)";
}
