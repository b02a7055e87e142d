// The scan for "RegServer" and "UnregServer" at the end of the command line.
#include <gtest/gtest.h>

#include "gui/command_line.h"

namespace {

using ravune::RegistrationSwitch;

const char* Name(RegistrationSwitch found) {
    switch (found) {
        case RegistrationSwitch::None:
            return "none";
        case RegistrationSwitch::Register:
            return "RegServer";
        case RegistrationSwitch::Unregister:
            return "UnregServer";
    }
    return "?";
}

TEST(FindRegistrationSwitch, CountsOnlyAsTheLastThingOnTheLine) {
    constexpr RegistrationSwitch kReg = RegistrationSwitch::Register;
    constexpr RegistrationSwitch kUnreg = RegistrationSwitch::Unregister;
    constexpr RegistrationSwitch kNone = RegistrationSwitch::None;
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
        {{"/usr/bin/ravune", "-RegServer "}, kNone},      // a blank after it
        {{"/usr/bin/ravune", "-RegServer", "x"}, kNone},  // something after it
        {{"/usr/bin/ravune", "-RegServer", "-embedding"}, kNone},
        {{"/usr/bin/ravune", "-RegServer", ""}, kNone},  // an empty argument after it
        {{"/usr/bin/ravune", "-embedding", "-RegServer"}, kReg},
        {{"/usr/bin/ravune", "RegServer"}, kNone},  // no '-' or '/' before it
        {{"/usr/bin/ravune", "-Reg Server"}, kNone},
        {{"/usr/bin/ravune", "-RegServerX"}, kNone},
        {{"/usr/bin/ravune", "-"}, kNone},
        {{"/usr/bin/ravune"}, kNone},
        {{}, kNone},
        {{"/opt/a-b/ravune", "-RegServer"}, kReg},          // a '-' inside the path matches nothing
        {{"/opt/x-RegServer/ravune"}, kNone},               // ... even one that spells the switch
        {{"/opt/my apps/ravune", "/UnregServer"}, kUnreg},  // a blank in an earlier argument
        {{"/opt/bin/-RegServer"}, kReg},  // the program's own path counts: its name is the switch
        {{"/usr/bin/ravune", "my-file", "-unREGserver"}, kUnreg},
        {{"/usr/bin/ravune", "a/UnregServer"}, kUnreg},  // a '/' inside a file name starts one too
        // An argument with a blank, tab, line end or double quote stands in quotes on the line.
        {{"/usr/bin/ravune", "a b/RegServer"}, kNone},
        {{"/usr/bin/ravune", "a\t-RegServer"}, kNone},
        {{"/usr/bin/ravune", "a\n-RegServer"}, kNone},
        {{"/usr/bin/ravune", "a\v-RegServer"}, kNone},
        {{"/usr/bin/ravune", "\"-RegServer"}, kNone},
        {{"/usr/bin/ravune", "a\\-RegServer"}, kReg},  // a backslash needs no quotes
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments) shown += "[" + argument + "]";
        SCOPED_TRACE(shown);
        EXPECT_STREQ(Name(ravune::findRegistrationSwitch(c.arguments)), Name(c.wanted));
    }
}

}  // namespace
