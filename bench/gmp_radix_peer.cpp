// A peer for bench/peers: the batch of ravune-calc done with GMP in any radix from 2 to 255,
// reading and writing digit values (1:23.45 for --alphabet values, 1N.D for letters) through
// mpn_set_str and mpn_get_str. Each line "A<TAB>B" gives one line
// "A+B<TAB>A-B<TAB>A*B<TAB>A/B": sums and differences exact, the product cut to its first
// --digits positions (from its first integer digit, or from the point below 1), the quotient cut
// after --digits - 3 fraction digits. Benchmarks only; the program never links GMP.
#include <gmp.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace ravune {

namespace {

enum class Alphabet { kLetters, kValues };

// value = sign x n x radix^-scale
struct Number {
    mpz_t n;
    long scale;
};

struct Peer {
    int radix = 10;
    long limit = 1024;
    Alphabet alphabet = Alphabet::kValues;
    std::vector<unsigned char> digits;  // digit values, reused
    std::vector<mp_limb_t> limbs;       // a copy that mpn_get_str may clobber
    std::vector<mpz_t*> powers;         // radix^n, made when first asked for
};

// The digit values of a text and the place of its point: "-1:23.4:5", "+.30", "7" in values;
// "-1F.8" in letters. Returns false for anything else.
bool ReadDigits(const Peer& peer, const char* text, std::size_t length, bool& negative,
                std::vector<unsigned char>& digits, long& scale) {
    digits.clear();
    std::size_t i = 0;
    negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long point = -1;
    if (peer.alphabet == Alphabet::kLetters) {
        for (; i < length; ++i) {
            const char c = text[i];
            if (c == '.' && point < 0) {
                point = static_cast<long>(digits.size());
                continue;
            }
            int value = 99;
            if (c >= '0' && c <= '9') value = c - '0';
            if (c >= 'A' && c <= 'Z') value = c - 'A' + 10;
            if (c >= 'a' && c <= 'z') value = c - 'a' + 10;
            if (value >= peer.radix) return false;
            digits.push_back(static_cast<unsigned char>(value));
        }
    } else {
        int value = -1;  // the value being read, -1 between values
        for (; i <= length; ++i) {
            const char c = i < length ? text[i] : ':';
            if (c >= '0' && c <= '9') {
                value = (value < 0 ? 0 : value * 10) + (c - '0');
                if (value >= peer.radix) return false;
                continue;
            }
            if (c != ':' && !(c == '.' && point < 0)) return false;
            if (value >= 0) digits.push_back(static_cast<unsigned char>(value));
            value = -1;
            if (c == '.') point = static_cast<long>(digits.size());
        }
    }
    scale = point < 0 ? 0 : static_cast<long>(digits.size()) - point;
    return true;
}

// x's value from digit values, most significant first, through mpn_set_str.
void SetFromDigits(const Peer& peer, const unsigned char* digits, std::size_t count, mpz_t x) {
    while (count > 0 && digits[0] == 0) {
        ++digits;
        --count;
    }
    if (count == 0) {
        mpz_set_ui(x, 0);
        return;
    }
    // Room for count digits of up to 8 bits each, and one limb more.
    const auto room = static_cast<mp_size_t>(count * 8 / GMP_NUMB_BITS + 2);
    mp_limb_t* limbs = mpz_limbs_write(x, room);
    const mp_size_t used = mpn_set_str(limbs, digits, count, peer.radix);
    mpz_limbs_finish(x, used);
}

bool Read(Peer& peer, const char* text, std::size_t length, Number& x) {
    bool negative = false;
    if (!ReadDigits(peer, text, length, negative, peer.digits, x.scale)) return false;
    SetFromDigits(peer, peer.digits.data(), peer.digits.size(), x.n);
    if (negative) mpz_neg(x.n, x.n);
    return true;
}

const mpz_t& Power(Peer& peer, long n) {
    if (static_cast<std::size_t>(n) >= peer.powers.size()) peer.powers.resize(n + 1, nullptr);
    if (peer.powers[n] == nullptr) {
        peer.powers[n] = static_cast<mpz_t*>(std::malloc(sizeof(mpz_t)));
        mpz_init(*peer.powers[n]);
        mpz_ui_pow_ui(*peer.powers[n], static_cast<unsigned long>(peer.radix),
                      static_cast<unsigned long>(n));
    }
    return *peer.powers[n];
}

// |value|'s digit values through mpn_get_str, without leading zeros; zero is the one digit 0.
void GetDigits(Peer& peer, const mpz_t value, std::vector<unsigned char>& digits) {
    const auto size = static_cast<mp_size_t>(mpz_size(value));
    if (size == 0) {
        digits.assign(1, 0);
        return;
    }
    peer.limbs.assign(mpz_limbs_read(value), mpz_limbs_read(value) + size);
    int bits = 0;
    while ((2 << bits) <= peer.radix) ++bits;  // floor(log2 radix)
    digits.resize(static_cast<std::size_t>(size) * GMP_NUMB_BITS / bits + 2);
    std::size_t count = mpn_get_str(digits.data(), peer.radix, peer.limbs.data(), size);
    std::size_t zeros = 0;
    while (zeros + 1 < count && digits[zeros] == 0) ++zeros;
    digits.erase(digits.begin(), digits.begin() + static_cast<long>(zeros));
    count -= zeros;
    digits.resize(count);
}

void AppendDigit(const Peer& peer, unsigned char d, bool mark, std::string& out) {
    if (peer.alphabet == Alphabet::kLetters) {
        out += static_cast<char>(d < 10 ? '0' + d : 'A' + (d - 10));
        return;
    }
    if (mark) out += ':';
    // The 256 decimal texts made once, so that the peer spends no time on formatting.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> made;
        for (int value = 0; value < 256; ++value) made.push_back(std::to_string(value));
        return made;
    }();
    out += texts[d];
}

// Appends sign x digits x radix^-scale, the digits most significant first, as "+1:2.3".
void WriteDigits(const Peer& peer, bool negative, const std::vector<unsigned char>& digits,
                 long count, long scale, std::string& out) {
    out += negative ? '-' : '+';
    const long integer = count > scale ? count - scale : 0;
    for (long i = 0; i < integer; ++i) AppendDigit(peer, digits[i], i > 0, out);
    if (scale <= 0) return;
    out += '.';
    for (long i = 0; i < scale - count; ++i) AppendDigit(peer, 0, i > 0, out);
    for (long i = integer; i < count; ++i) {
        AppendDigit(peer, digits[i], i > integer || scale > count, out);
    }
}

void Write(Peer& peer, const mpz_t value, long scale, std::string& out,
           std::vector<unsigned char>& digits) {
    GetDigits(peer, value, digits);
    WriteDigits(peer, mpz_sgn(value) < 0, digits, static_cast<long>(digits.size()), scale, out);
}

}  // namespace

}  // namespace ravune

int main(int argc, char** argv) {
    using namespace ravune;
    Peer peer;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--digits") == 0) peer.limit = std::atol(argv[i + 1]);
        if (std::strcmp(argv[i], "--radix") == 0) peer.radix = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--alphabet") == 0) {
            peer.alphabet =
                std::strcmp(argv[i + 1], "letters") == 0 ? Alphabet::kLetters : Alphabet::kValues;
        }
    }
    if (peer.radix < 2 || peer.radix > 255 || peer.limit < 4) {
        std::fputs("usage: ravune_gmp_radix_peer [--digits N] [--radix R] [--alphabet A]\n",
                   stderr);
        return 2;
    }
    Number a;
    Number b;
    mpz_inits(a.n, b.n, nullptr);
    mpz_t x, y, r;
    mpz_inits(x, y, r, nullptr);
    std::string line;
    std::vector<unsigned char> digits;
    char* raw = nullptr;
    std::size_t capacity = 0;
    ssize_t got;
    while ((got = getline(&raw, &capacity, stdin)) > 0) {
        std::size_t length = static_cast<std::size_t>(got);
        if (raw[length - 1] == '\n') --length;
        const char* tab = static_cast<const char*>(std::memchr(raw, '\t', length));
        line.clear();
        if (tab == nullptr || !Read(peer, raw, static_cast<std::size_t>(tab - raw), a) ||
            !Read(peer, tab + 1, length - static_cast<std::size_t>(tab - raw) - 1, b)) {
            std::fputs("\n", stdout);
            continue;
        }
        const long common = a.scale > b.scale ? a.scale : b.scale;
        mpz_mul(x, a.n, Power(peer, common - a.scale));
        mpz_mul(y, b.n, Power(peer, common - b.scale));
        mpz_add(r, x, y);
        Write(peer, r, common, line, digits);
        line += '\t';
        mpz_sub(r, x, y);
        Write(peer, r, common, line, digits);
        line += '\t';

        // The product keeps its first `limit` positions: its digits are cut as text.
        mpz_mul(r, a.n, b.n);
        long scale = a.scale + b.scale;
        GetDigits(peer, r, digits);
        long count = static_cast<long>(digits.size());
        const long integerDigits = count - scale;
        const long keep = peer.limit - (integerDigits > 0 ? integerDigits : 0);
        if (scale > keep) {
            count = count - (scale - keep) > 0 ? count - (scale - keep) : 0;
            scale = keep;
        }
        WriteDigits(peer, mpz_sgn(r) < 0, digits, count, scale, line);
        line += '\t';

        // The quotient cut after limit - 3 fraction digits.
        if (mpz_sgn(b.n) == 0) {
            line += "OVERFLOW";
        } else {
            const long fraction = peer.limit - 3;
            const long shift = fraction + b.scale - a.scale;
            if (shift >= 0) {
                mpz_mul(x, a.n, Power(peer, shift));
                mpz_tdiv_q(r, x, b.n);
            } else {
                mpz_mul(x, b.n, Power(peer, -shift));
                mpz_tdiv_q(r, a.n, x);
            }
            Write(peer, r, fraction, line, digits);
        }
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    std::free(raw);
    return 0;
}
