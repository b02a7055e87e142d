// The scan for the registration switches.
#include "app/registration_switch.h"

#include <strings.h>

RegistrationSwitch FindRegistrationSwitch(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return RegistrationSwitch::kNone;
    // Read as one line, the command line quotes an argument that holds a blank, a tab, a line
    // end or a double quote, and then ends in the closing quote: only the last argument can
    // end in a switch, and only when it holds none of them.
    const std::string& last = arguments.back();
    if (last.find_first_of(" \t\n\v\"") != std::string::npos) return RegistrationSwitch::kNone;
    for (const char* p = last.c_str(); *p != '\0'; ++p) {
        if (*p != '-' && *p != '/') continue;
        if (strcasecmp(p + 1, "UnregServer") == 0) return RegistrationSwitch::kUnregServer;
        if (strcasecmp(p + 1, "RegServer") == 0) return RegistrationSwitch::kRegServer;
    }
    return RegistrationSwitch::kNone;
}
