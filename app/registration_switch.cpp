// The scan for the registration switches.
#include "app/registration_switch.h"

#include "platform/shell/win_app.h"

RegistrationSwitch FindRegistrationSwitch(const char* commandLine) {
    for (const char* p = commandLine; *p != '\0'; ++p) {
        if (*p != '-' && *p != '/') continue;
        const char* token = p + 1;
        if (lstrcmpiA(token, "UnregServer") == 0) return RegistrationSwitch::kUnregServer;
        if (lstrcmpiA(token, "RegServer") == 0) return RegistrationSwitch::kRegServer;
    }
    return RegistrationSwitch::kNone;
}
