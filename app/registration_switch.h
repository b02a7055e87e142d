// The server's registration switches, looked for at the end of the command line.
#pragma once

#include <string>
#include <vector>

enum class RegistrationSwitch {
    kNone,
    kRegServer,    // "RegServer": write the program's keys under AppID
    kUnregServer,  // "UnregServer": remove them
};

// The switch that ends the command line: "-" or "/", then "UnregServer" or "RegServer" in any
// case, with nothing after it, not even a blank. arguments are the process's, its path first;
// a '-' or '/' anywhere in the last one may start the switch ("a/UnregServer" counts).
RegistrationSwitch FindRegistrationSwitch(const std::vector<std::string>& arguments);
