// ravune-calc as a whole, over streams, so that tests can run it without a process.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace ravune {

// One meaning each, in every mode. When several apply, the usage error wins over the unusable
// number, which wins over OVERFLOW.
enum CalcToolExitStatus : int {
    kExitDone = 0,        // every result has a value
    kExitBadOperand = 1,  // a number could not be used (any batch line), or a file could not be
                          // read, or output failed
    kExitUsage = 2,       // a usage error, or a refused setting
    kExitOverflow = 3,    // at least one printed result is OVERFLOW
};

// The status that tells more of two: kExitUsage, then kExitBadOperand, then kExitOverflow.
int WorseExitStatus(int a, int b);

// How the standard streams are connected.
struct StandardStreams {
    bool flushEachLine = false;    // output goes to a terminal: each batch line as it is made
    bool inputIsTerminal = false;  // standard input is a terminal: say what to type
};

// Runs ravune-calc with the arguments after the program name: results to `out`, every
// message to `err`, batch lines from `in` (and from the -f files). Returns the exit status.
int RunCalcTool(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
                std::ostream& err, StandardStreams streams);

}  // namespace ravune
