// ravune-calc — the command-line calculator: arguments and standard streams to RunCalcTool.
#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "cli/calc_tool.h"
#include "cli/descriptor_streams.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    // Results in blocks, read and written straight on the descriptors so that every failure
    // is seen with its reason. A person at a terminal sees each line as it is computed; a
    // reader at the other end of a pipe gets the results whenever the input pauses.
    ravune::DescriptorOutput results(STDOUT_FILENO);
    ravune::DescriptorInput lines(STDIN_FILENO, &results);
    std::ostream out(&results);
    std::istream in(&lines);
    return ravune::RunCalcTool(arguments, in, out, std::cerr,
                               {isatty(STDOUT_FILENO) == 1, isatty(STDIN_FILENO) == 1});
}
