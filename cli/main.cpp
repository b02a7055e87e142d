// ravune-calc — the command-line calculator.
#include <cstdio>

int main() {
    std::fputs("ravune-calc: not built yet\n", stderr);
    return 2;
}
