// A peer for bench/exact_peers: ravune-calc --exact --ops='*' in batch done with GMP's own
// decimal strings. Each line "A<TAB>B" of decimal integers gives one line "+A*B" (or "-A*B").
// Benchmarks only.
#include <gmp.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main() {
    mpz_t a, b, product;
    mpz_inits(a, b, product, nullptr);
    char* line = nullptr;
    std::size_t capacity = 0;
    std::string out;
    ssize_t got;
    while ((got = getline(&line, &capacity, stdin)) > 0) {
        if (line[got - 1] == '\n') line[got - 1] = '\0';
        char* tab = std::strchr(line, '\t');
        if (tab == nullptr) {
            std::fputs("\n", stdout);
            continue;
        }
        *tab = '\0';
        if (mpz_set_str(a, line, 10) != 0 || mpz_set_str(b, tab + 1, 10) != 0) {
            std::fputs("\n", stdout);
            continue;
        }
        mpz_mul(product, a, b);
        out.resize(mpz_sizeinbase(product, 10) + 3);
        out[0] = '+';
        mpz_get_str(out.data() + 1, 10, product);
        if (out[1] == '-') {
            out.erase(0, 1);
        }
        const std::size_t length = std::strlen(out.c_str());
        out[length] = '\n';
        std::fwrite(out.data(), 1, length + 1, stdout);
    }
    std::free(line);
    mpz_clears(a, b, product, nullptr);
    return 0;
}
