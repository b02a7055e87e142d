// The texts of ravune-calc's --help and --version.
#include "cli/help_text.h"

#include "ravune_version_text.h"

namespace ravune {

// Supplies the two fixed texts that the command line can ask for instead of a calculation. The
// version text is put together by ProgramVersionText from the tool's name and returned as a string
// of its own, while the help is one literal handed out as a view. The two functions share no state
// and can be called in any order. The help is not generated from the option table or from the
// limits in the code, so a changed option, default, limit or exit status has to be edited here as
// well.
std::string VersionText() { return ProgramVersionText(kCalcToolName); }

// The view points at a string literal, which lives as long as the program, so callers may keep it
// without copying. Its length is found by counting up to the first zero byte, so the text must not
// hold one. The text includes characters outside ASCII, such as ø, × and ÷, so the file has to
// stay in an encoding the compiler reads correctly, and a count of bytes is not a count of columns
// when lines are aligned.
std::string_view HelpText() {
    // In a raw literal, line breaks, quotes and backslashes stand as typed, so "\r" below prints
    // as a backslash and an r. A closing parenthesis directly followed by a double quote would end
    // the literal early. The text starts on this line to avoid a blank first line. The radix
    // limits quoted for the table alphabet follow from digit d being byte 48 + d, mod 256: the
    // blank, byte 32, is digit 240 and so exists from radix 241; "(", byte 40, is digit 248, hence
    // exact expressions up to radix 248; "^", byte 94, is digit 46, hence radix 47.
    return R"(Usage: ravune-calc [OPTION]... [--] A B
  or:  ravune-calc [OPTION]... [-f FILE]...     (batch: lines "A B" from the files or input)
  or:  ravune-calc [OPTION]... --convert [X]   (X, or one number a line, in another radix)
  or:  ravune-calc [OPTION]... -e EXPR...      (expressions; --expressions: one a line)

Calculates A+B, A-B, A*B and A/B of two long numbers in one radix and prints each
result as the Ravune calculator shows it: with its sign, cut (never rounded) to the
digit count, or OVERFLOW when it does not fit or the divisor is zero. One line per
result: A+B=..., A-B=..., A*B=..., A/B=...

Results: an operand is read to the digit count, counted from its first nonzero integer
digit (or from the point below 1); the sign and leading zeros take no position, and a cut
operand is told on standard error. Sums and differences are exact, and need a carry
position, the longer integer part and the longer fraction: 123+1 (123.0 and 1.0) needs 5
digits. A product is exact and cut to the digit count, counted from its first integer digit,
or from the point below 1; its integer parts together must stay below the count (1234567*1
needs 9). A quotient is exact and cut after its last position, and where it is cut its last
digit is not shown; each position it needs before the point costs one after it. 7/2 gives
+3.5, 1/4 +.25, -7/20 -.35; 1/3 at 64 digits gives +. and 60 threes; 1/7 gives +.1 at 4
digits and +.1428 at 8. Each OVERFLOW is told why on standard error, with the --digits
from which every larger count gives a result.

Options:
  --digits N       digits to work with, 1 to 1024 (default 64); a larger count is
                   told and 1024 is used; with --exact up to 1000000
  --radix R        the radix, 2 to 255 (default 10)
  --alphabet NAME  how digits are written, in and out (default table):
                     table    one character each, the calculator's digit table:
                              0-9, then : ; < = > ? @ A B ... (A is 17)
                     letters  0-9 then A-Z for 10 to 35 (any case in); radix up to 36
                     values   each digit's decimal value, digits between ':', as in
                              1:23:45.30 (radix 60) or 254:254.127 (radix 255)
  --to-radix S     write the results (or the converted number) in radix S, 2 to 255:
                   the integer part exact, the fraction cut to the digit count
  --convert        no calculation: write the number X (or each line's number) read
                   in radix R in radix S (--to-radix); up to 1024 digits
  --ops OPS        the operations to run, any of + - * / in any order (default +-*/);
                   the results always come in the order + - * /
  --raw            read and write operands and results as the table's single bytes
                   (the digit d is the byte 48 + d, mod 256) instead of UTF-8
  --exact          exact results with repeating digits, numbers read whole (below)
  -f, --file FILE  read batch lines from FILE ("-" for standard input); repeatable,
                   read in order
  -e EXPR          evaluate the expression EXPR and print its result alone on a line;
                   repeatable, one line each, in order
  --expressions    read one expression a line (from the -f files or standard input)
  --line-buffered  in batch, write each result line as soon as it is computed, also
                   into a pipe or a file (a terminal gets them so anyway)
  --explain        in batch, tell why each OVERFLOW is refused, as a message per line
  -h, --help       show this help and exit
  --version        show the version and exit
An option's value is the next argument, whatever it starts with, or follows '=':
--digits=128, --ops=-, --ops -*.

How 10, 15, 35 and 200 are written:  table   : ? S ø      letters   A F Z (none)
                                     values  10 15 35 200
In the table alphabet the codes with no glyph have visible stand-ins (the control
pictures, Windows-1252 characters, ...); see the digit table in the README. Every
character but a leading sign and the first point must be a digit of the radix.

Expressions: numbers of the radix in the alphabet (each read as an operand is), binary
+ - * / (* and / first, all left to right), powers a^n above them (right to left,
-2^2 is -4; n a whole number, negative only with --exact; by squaring, each product
cut as * cuts), unary + and -, parentheses, blanks between tokens; also * as ×, / as
÷ and - as − where those are no digits. Every step is the calculator's own
operation: sums and differences exact or OVERFLOW, products and quotients exact and
cut; only the last text hides a cut quotient's last digit. The table alphabet works
up to radix 240 (above it ( ) * + - / and the blank are digits; ^ is a digit from
radix 47 on); --alphabet values works in every radix. Examples:
  ravune-calc -e '(1 + 2) * 3'            ravune-calc -e '7/2'
  ravune-calc --radix 16 --alphabet letters -e 'FF * (A + 1)'
  ravune-calc --radix 60 --alphabet values -e '1:30:00 / 4'
OVERFLOW anywhere makes the result OVERFLOW, and standard error names the operation and
its column; a syntax error shows a caret under its place.

Exact mode (--exact, with every mode above): operands and numbers are read whole, not
cut to the digit count (up to 1000000 digits), and every value is an exact fraction,
also inside expressions. Sums, differences and products show every digit they have; a
value that does not end in the radix shows its repeating digits in parentheses after
the digits that do not repeat. Numbers may be written so too. The repeating part is
written whole when the digits before it and the period together are at most the digit
count; otherwise the digits stop at the count and end in "...", and standard error says
how long the repeating part is and which --digits writes it whole (in batch the first
one; the others are counted). A zero divisor, or a result of more than 1000000 digits
(the cut ones included), is OVERFLOW. The table alphabet works up to radix 248 (above
it ( and ) are digits); --raw is refused. Examples:
  ravune-calc --exact -e '1/3*3' -e 1/6 -e -22/7      +1, +.1(6), -3.(142857)
  ravune-calc --exact -e '.(3) + 0.1(6)'              +.5
  ravune-calc --exact --digits 20 -e 1/97             +.01030927835051546391...
  ravune-calc --exact --convert 0.1 --to-radix 2      +.0(0011)
  ravune-calc --exact --radix 2 --ops / 1 11          A/B=+.(01)
  ravune-calc --exact --radix 60 --alphabet values -e 1/7        +.(8:34:17)
  ravune-calc --exact --radix 60 --alphabet values -e '1:2.(8:34:17) * 7'   +7:15

Negative operands: an argument that starts with '-' is an operand unless it starts
with "--" or with '-' and a letter, so "ravune-calc -7 2" works. Everything after
"--" is an operand: "ravune-calc -- -A 2" for a negative operand whose first digit
is a letter (radix 18 and up).

Batch: with no operands, every line holds A and B separated by a tab or by blanks
(in the table alphabet from radix 241 on, and with --raw, only a tab: a blank is the
digit 240 there); a "\r" that ends the line is not part of B, so CRLF input works.
Each line gives one output line, in input order: the chosen results separated by
tabs. A line that cannot be calculated gives an empty output line and "line N: ..."
on standard error; the other lines go on, also after a line longer than 256 MiB or
one that memory cannot hold. Results go out in blocks, and whenever the input makes
the program wait; on a terminal (or with --line-buffered) after every line, each line's
messages after it. A --raw
result holding a tab or line-end byte refuses its line; --alphabet values carries
every result. The first cut operand is named on its line, the others counted at the
end; --explain tells why each OVERFLOW. A file that cannot be read is named with the
reason ("ravune-calc: FILE: Is a directory", "-" for standard input) and the next one
is read; the first write that fails ends the run ("ravune-calc: write error: No space
left on device").

Exit status, in every mode: 0 every result has a value; 1 a number, an expression or a
file could not be used (an empty operand, a digit outside the radix, an expression that
cannot be read, a directory; in batch: on any line), or the output could not be written; 2 the command line is wrong; 3 at least one printed
result is OVERFLOW. 2 wins over 1, 1 over 3.
)";
}

}  // namespace ravune
