// The scan for "RegServer" and "UnregServer" on the command line rebuilt from the arguments.
#include <gtest/gtest.h>

#include "app/registration_switch.h"
#include "platform/shell/command_line_text.h"

namespace {

const char* Name(RegistrationSwitch found) {
    switch (found) {
        case RegistrationSwitch::kNone:
            return "none";
        case RegistrationSwitch::kRegServer:
            return "RegServer";
        case RegistrationSwitch::kUnregServer:
            return "UnregServer";
    }
    return "?";
}

TEST(FindRegistrationSwitch, CountsOnlyAsTheLastThingOnTheLine) {
    constexpr RegistrationSwitch kReg = RegistrationSwitch::kRegServer;
    constexpr RegistrationSwitch kUnreg = RegistrationSwitch::kUnregServer;
    constexpr RegistrationSwitch kNone = RegistrationSwitch::kNone;
    static const struct {
        std::vector<std::string> arguments;
        RegistrationSwitch wanted;
    } cases[] = {
        {{"/usr/bin/ravune", "-RegServer"}, kReg},
        {{"/usr/bin/ravune", "/RegServer"}, kReg},
        {{"/usr/bin/ravune", "-regserver"}, kReg},
        {{"/usr/bin/ravune", "/REGSERVER"}, kReg},
        {{"/usr/bin/ravune", "-rEgSeRvEr"}, kReg},
        {{"/usr/bin/ravune", "-UnregServer"}, kUnreg},
        {{"/usr/bin/ravune", "/unregserver"}, kUnreg},
        {{"/usr/bin/ravune", "--regserver"}, kReg},       // the second '-' starts the token
        {{"/usr/bin/ravune", "-RegServer "}, kNone},      // a blank after it: quoted, ends in '"'
        {{"/usr/bin/ravune", "-RegServer", "x"}, kNone},  // something after it
        {{"/usr/bin/ravune", "-RegServer", "-embedding"}, kNone},
        {{"/usr/bin/ravune", "-embedding", "-RegServer"}, kReg},
        {{"/usr/bin/ravune", "RegServer"}, kNone},  // no '-' or '/' before it
        {{"/usr/bin/ravune", "-Reg Server"}, kNone},
        {{"/usr/bin/ravune", "-RegServerX"}, kNone},
        {{"/usr/bin/ravune", "-"}, kNone},
        {{"/usr/bin/ravune"}, kNone},
        {{"/opt/a-b/ravune", "-RegServer"}, kReg},          // a '-' inside the path matches nothing
        {{"/opt/x-RegServer/ravune"}, kNone},               // ... even one that spells the switch
        {{"/opt/my apps/ravune", "/UnregServer"}, kUnreg},  // the quoted path
        {{"/opt/bin/-RegServer"}, kReg},  // the program's own path counts: its name is the switch
        {{"/usr/bin/ravune", "my-file", "-unREGserver"}, kUnreg},
        {{"/usr/bin/ravune", "a/UnregServer"}, kUnreg},  // a '/' inside a file name starts one too
    };
    for (const auto& c : cases) {
        const std::string line = JoinCommandLine(c.arguments);
        SCOPED_TRACE(line);
        EXPECT_STREQ(Name(FindRegistrationSwitch(line.c_str())), Name(c.wanted));
    }
}

}  // namespace
