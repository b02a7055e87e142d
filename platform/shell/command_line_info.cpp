// Reading the framework's switches and the document's file name from the arguments.
#include "platform/shell/command_line_info.h"

#include <algorithm>
#include <cctype>

namespace {

// The name as the framework compares it: any case, blanks around it ignored.
std::string SwitchName(const std::string& flag) {
    const std::size_t first = flag.find_first_not_of(" \t");
    // A flag of blanks alone gives an empty name, which ReadSwitch does not know. Without this
    // return, substr would throw on npos.
    if (first == std::string::npos) return std::string();
    // For "  Help " first is 2 and the last non-blank is at 5, so 4 characters are kept: "Help".
    std::string name = flag.substr(first, flag.find_last_not_of(" \t") - first + 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// BadCommandLine makes the loop in ParseCommandLineArguments stop before the next argument. The
// server flags are cleared because earlier switches may have set them; a file name already read
// stays.
void Refuse(CCommandLineInfo& info, const std::string& error) {
    info.m_nShellCommand = CCommandLineInfo::BadCommandLine;
    info.m_strError = error;
    info.m_bRunEmbedded = info.m_bRunAutomated = FALSE;
}

// Carries out the switch flag; false, changing nothing, when it names none the framework knows.
bool ReadSwitch(CCommandLineInfo& info, const std::string& flag) {
    const std::string name = SwitchName(flag);
    if (name == "embedding") {
        info.m_bRunEmbedded = TRUE;
    } else if (name == "automation") {
        info.m_bRunAutomated = TRUE;
    } else if (name == "unregister") {
        // This replaces a FileOpen set by an earlier file name. A file name that comes later does
        // not change it back, because ReadFileName replaces only FileNew.
        info.m_nShellCommand = CCommandLineInfo::AppUnregister;
    } else if (name == "p" || name == "pt") {
        // A refused switch still counts as known and returns true, so "/p" ends as this refusal
        // and is not taken for a file name.
        Refuse(info, "printing is not supported here");
    } else if (name == "dde") {
        Refuse(info, "DDE is not supported here");
    } else if (name == "h" || name == "help" || name == "?" || name == "version") {
        info.m_nShellCommand =
            name == "version" ? CCommandLineInfo::ShowVersion : CCommandLineInfo::ShowHelp;
        // Drops server switches read earlier; later ones are not reached, since the reading ends
        // here.
        info.m_bRunEmbedded = info.m_bRunAutomated = FALSE;
    } else if (name != "regserver" && name != "unregserver") {
        // The two registration names skip this branch and return true with info unchanged.
        return false;
    }
    return true;
}

void ReadFileName(CCommandLineInfo& info, const std::string& param) {
    if (!info.m_strFileName.empty()) {
        // With "a.txt b.txt" the first name stays in m_strFileName and the message names "b.txt".
        Refuse(info, "only one file can be opened; \"" + param + "\" is a second one");
        return;
    }
    info.m_strFileName = param;
    // Only the default command gives way, so "--unregister a.txt" remains AppUnregister.
    if (info.m_nShellCommand == CCommandLineInfo::FileNew)
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
}

}  // namespace

void ParseCommandLineArguments(const std::vector<std::string>& arguments, CCommandLineInfo& info) {
    bool optionsEnded = false;
    // Index 0 holds the program's path.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const CCommandLineInfo::ShellCommand command = info.m_nShellCommand;
        // Tested before each argument, so the first deciding one wins: "--help --dde" shows the
        // help, while "--dde --help" stays a refusal.
        if (command == CCommandLineInfo::ShowHelp || command == CCommandLineInfo::ShowVersion ||
            command == CCommandLineInfo::BadCommandLine)
            return;
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.empty() || (argument[0] != '-' && argument[0] != '/')) {
            ReadFileName(info, argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument[0] == '/') {
            // "/help" is a switch, but "home/x" from "/home/x" names none, so the whole argument,
            // slash included, becomes the file name.
            if (!ReadSwitch(info, argument.substr(1))) ReadFileName(info, argument);
        } else {
            // Both "-help" and "--help" give "help". A lone "-" gives an empty flag and is refused
            // as unknown.
            const std::string flag =
                argument.substr(argument.size() > 2 && argument[1] == '-' ? 2 : 1);
            if (!ReadSwitch(info, flag)) Refuse(info, "unknown option '" + flag + "'");
        }
    }
}

// The options are listed by hand, so a switch added to ReadSwitch needs its line here too.
std::string CommandLineUsage(const std::string& programName) {
    return "Usage: " + programName + " [OPTION]... [FILE]\n" +
           "Opens the main window with a new document, or with FILE as its document.\n"
           "\n"
           "Options may start with '-', '--' or '/', in any case:\n"
           "  -h, --help       show this help and end\n"
           "      --version    show the version and end\n"
           "      --embedding  start as a server for its clients, without a window\n"
           "      --automation start as a server for automation, without a window\n"
           "      --unregister remove the settings and end\n"
           "      --regserver  as the very last thing on the line: write the program's\n"
           "                   registration and end\n"
           "      --unregserver  as the very last thing on the line: remove it and end\n"
           "  --               every argument after it is a file name\n";
}
