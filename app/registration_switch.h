// The server's registration switches, looked for on the whole command line.
#pragma once

enum class RegistrationSwitch {
    kNone,
    kRegServer,    // "RegServer": write the program's keys under AppID
    kUnregServer,  // "UnregServer": remove them
};

// Finds the next '-' or '/' byte by byte and compares everything after it up to the end of
// the line, without regard to case, with "UnregServer" and then "RegServer"; on no match the
// scan goes on after that '-' or '/'. So a switch counts only as the very last thing on the
// line, with nothing after it, not even a blank. commandLine includes the program's path.
RegistrationSwitch FindRegistrationSwitch(const char* commandLine);
