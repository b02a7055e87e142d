// One run of the built ravune-calc and all it gives, as a row of the process tests' tables.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "process_run.h"

#ifndef RAVUNE_CALC_PROGRAM
#error "the build passes the path of ravune-calc as RAVUNE_CALC_PROGRAM"
#endif

namespace ravune {

struct ProcessCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string out;
    std::string err;
    int status;
};

// Runs ravune-calc with the row's arguments and input; its output, messages and exit status
// must be the row's, whole.
inline void Check(const ProcessCase& c) {
    SCOPED_TRACE(c.name);
    const ProcessOutcome run = RunProcess(RAVUNE_CALC_PROGRAM, c.arguments, c.input);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.exitStatus, c.status);
}

}  // namespace ravune
