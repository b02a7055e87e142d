// ravune-calc as a whole, over streams, so that tests can run it without a process.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

enum CalcToolExitStatus : int {
    kExitDone = 0,
    kExitBadOperand = 1,  // an operand could not be used (any batch line), or output failed
    kExitUsage = 2,       // a usage error, or a refused digit count or radix
};

// Runs ravune-calc with the arguments after the program name: results to `out`, every
// message to `err`, batch lines from `in`. Returns the exit status.
int RunCalcTool(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
                std::ostream& err, bool flushEachLine);
