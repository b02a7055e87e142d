// ravune — the desktop program.
#include <cstdio>

int main() {
    std::puts("The calculator window is not built yet; ravune-calc computes from the command line.");
    return 0;
}
