// A peer for bench/peers: the batch of ravune-calc done with GMP, reading and writing the same
// decimal texts. Each line "A<TAB>B" gives one line "A+B<TAB>A-B<TAB>A*B<TAB>A/B": sums and
// differences exact, the product cut to its first --digits positions (from its first integer
// digit, or from the point below 1), the quotient cut after --digits - 3 fraction digits.
// Benchmarks only; the program never links GMP.
#include <gmp.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace ravune {

namespace {

// value = sign x digits x 10^-scale
struct Decimal {
    mpz_t digits;
    long scale;
};

void Init(Decimal& x) {
    mpz_init(x.digits);
    x.scale = 0;
}

// "-12.5", "+.25", "7": returns false for anything else.
bool Read(const char* text, std::size_t length, Decimal& x, std::string& buffer) {
    buffer.clear();
    std::size_t i = 0;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long scale = -1;
    for (; i < length; ++i) {
        if (text[i] == '.' && scale < 0) {
            scale = 0;
            continue;
        }
        if (text[i] < '0' || text[i] > '9') return false;
        buffer += text[i];
        if (scale >= 0) ++scale;
    }
    if (buffer.empty()) buffer.push_back('0');
    mpz_set_str(x.digits, buffer.c_str(), 10);
    if (negative) mpz_neg(x.digits, x.digits);
    x.scale = scale < 0 ? 0 : scale;
    return true;
}

// 10^n for n >= 0, from a table made once.
const mpz_t& PowerOfTen(long n) {
    static mpz_t powers[4200];
    static bool made[4200];
    if (!made[n]) {
        mpz_init(powers[n]);
        mpz_ui_pow_ui(powers[n], 10, static_cast<unsigned long>(n));
        made[n] = true;
    }
    return powers[n];
}

// out = x's digits at scale `scale` (x.scale <= scale).
void Widened(const Decimal& x, long scale, mpz_t out) {
    mpz_mul(out, x.digits, PowerOfTen(scale - x.scale));
}

// Appends value x 10^-scale as "+12.5" to out (which grows as needed).
void Write(const mpz_t value, long scale, std::string& out, std::string& digits) {
    digits.resize(mpz_sizeinbase(value, 10) + 2);
    mpz_get_str(digits.data(), 10, value);
    const char* text = digits.c_str();
    const bool negative = *text == '-';
    if (negative) ++text;
    const auto length = static_cast<long>(std::strlen(text));
    const long zeros = scale > length ? scale - length : 0;
    const std::size_t at = out.size();
    out.resize(at + 2 + static_cast<std::size_t>(zeros + length));
    char* next = out.data() + at;
    *next++ = negative ? '-' : '+';
    if (scale <= 0) {
        std::memcpy(next, text, static_cast<std::size_t>(length));
        next += length;
    } else {
        const long integer = length > scale ? length - scale : 0;
        std::memcpy(next, text, static_cast<std::size_t>(integer));
        next += integer;
        *next++ = '.';
        std::memset(next, '0', static_cast<std::size_t>(zeros));
        next += zeros;
        std::memcpy(next, text + integer, static_cast<std::size_t>(length - integer));
        next += length - integer;
    }
    out.resize(static_cast<std::size_t>(next - out.data()));
}

}  // namespace

}  // namespace ravune

int main(int argc, char** argv) {
    using namespace ravune;
    long limit = 1024;
    if (argc == 3 && std::strcmp(argv[1], "--digits") == 0) limit = std::atol(argv[2]);
    Decimal a;
    Decimal b;
    Init(a);
    Init(b);
    mpz_t x, y, r;
    mpz_inits(x, y, r, nullptr);
    std::string text;
    std::string buffer;
    std::string line;
    std::string digits;
    char* raw = nullptr;
    std::size_t capacity = 0;
    ssize_t got;
    while ((got = getline(&raw, &capacity, stdin)) > 0) {
        std::size_t length = static_cast<std::size_t>(got);
        if (raw[length - 1] == '\n') --length;
        const char* tab = static_cast<const char*>(std::memchr(raw, '\t', length));
        line.clear();
        if (tab == nullptr || !Read(raw, static_cast<std::size_t>(tab - raw), a, buffer) ||
            !Read(tab + 1, length - static_cast<std::size_t>(tab - raw) - 1, b, buffer)) {
            std::fputs("\n", stdout);
            continue;
        }
        const long common = a.scale > b.scale ? a.scale : b.scale;
        Widened(a, common, x);
        Widened(b, common, y);
        mpz_add(r, x, y);
        Write(r, common, line, digits);
        line += '\t';
        mpz_sub(r, x, y);
        Write(r, common, line, digits);
        line += '\t';

        // The product keeps its first `limit` positions.
        mpz_mul(r, a.digits, b.digits);
        long scale = a.scale + b.scale;
        const long integerDigits = static_cast<long>(mpz_sizeinbase(r, 10)) - scale;
        const long keep = limit - (integerDigits > 0 ? integerDigits : 0);
        if (scale > keep) {
            mpz_tdiv_q(r, r, PowerOfTen(scale - keep));
            scale = keep;
        }
        Write(r, scale, line, digits);
        line += '\t';

        // The quotient cut after limit - 3 fraction digits.
        if (mpz_sgn(b.digits) == 0) {
            line += "OVERFLOW";
        } else {
            const long fraction = limit - 3;
            const long shift = fraction + b.scale - a.scale;
            if (shift >= 0) {
                mpz_mul(x, a.digits, PowerOfTen(shift));
                mpz_tdiv_q(r, x, b.digits);
            } else {
                mpz_mul(x, b.digits, PowerOfTen(-shift));
                mpz_tdiv_q(r, a.digits, x);
            }
            Write(r, fraction, line, digits);
        }
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    std::free(raw);
    return 0;
}
