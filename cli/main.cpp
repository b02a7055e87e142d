// ravune-calc — the command-line calculator: arguments and standard streams to RunCalcTool.
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "cli/calc_tool.h"

namespace ravune {

namespace {

// A reader on a terminal or a pipe may wait for each line; a file only needs the whole.
bool StandardOutputWantsEachLine() {
    struct stat status {};
    return fstat(STDOUT_FILENO, &status) != 0 || !S_ISREG(status.st_mode);
}

}  // namespace

}  // namespace ravune

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);  // reading a batch line need not flush the results written so far
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return ravune::RunCalcTool(arguments, std::cin, std::cout, std::cerr,
                               {ravune::StandardOutputWantsEachLine(), isatty(STDIN_FILENO) == 1});
}
