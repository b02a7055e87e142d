// Reading the command line.
#include "gui/command_line.h"

#include <strings.h>

#include <algorithm>
#include <cctype>

namespace ravune {
namespace {

// The name as a switch is compared: any case, blanks around it ignored.
std::string switchName(const std::string& flag) {
    // A name of nothing but blanks becomes the empty string, which matches no switch. Without the
    // early return, substr would get npos as its start and throw.
    const std::size_t first = flag.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    std::string name = flag.substr(first, flag.find_last_not_of(" \t") - first + 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Clears the server switches read so far, so that a refused line does not also ask for a server.
// The file name and noHistory keep their values.
void refuse(CommandLine& line, const std::string& error) {
    line.action = CommandLine::Refuse;
    line.error = error;
    line.embedding = line.automation = false;
}

// Carries out the switch flag; false, changing nothing, when it names none known here.
bool readSwitch(CommandLine& line, const std::string& flag) {
    const std::string name = switchName(flag);
    if (name == "embedding") {
        line.embedding = true;
    } else if (name == "automation") {
        line.automation = true;
    } else if (name == "no-history") {
        line.noHistory = true;
    } else if (name == "unregister") {
        // Reading goes on after this one: a later help, version or refusal still replaces the
        // action.
        line.action = CommandLine::RemoveSettings;
    } else if (name == "p" || name == "pt") {
        refuse(line, "printing is not supported here");
    } else if (name == "dde") {
        refuse(line, "DDE is not supported here");
    } else if (name == "h" || name == "help" || name == "?" || name == "version") {
        // Server switches before this one are cleared here, and those after it are not read,
        // because parseCommandLine stops at this action.
        line.action = name == "version" ? CommandLine::ShowVersion : CommandLine::ShowHelp;
        line.embedding = line.automation = false;
    } else if (name != "regserver" && name != "unregserver") {
        // The two registration names do not get here: they count as known but change nothing, as
        // findRegistrationSwitch looks for them on its own, at the end of the line.
        return false;
    }
    return true;
}

void readFileName(CommandLine& line, const std::string& argument) {
    if (!line.fileName.empty()) {
        refuse(line, "only one file can be opened; \"" + argument + "\" is a second one");
        return;
    }
    line.fileName = argument;
    // Only the default action gives way to opening the file, so --unregister wins whether it
    // stands before or after the name.
    if (line.action == CommandLine::NewDocument) line.action = CommandLine::OpenFile;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        // These three actions are final: --help --bogus shows the help, while --bogus --help is
        // refused.
        if (line.action == CommandLine::ShowHelp || line.action == CommandLine::ShowVersion ||
            line.action == CommandLine::Refuse)
            break;
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.empty() || (argument[0] != '-' && argument[0] != '/')) {
            readFileName(line, argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument[0] == '/') {
            // /help is a switch, but /home/x/file gives the unknown name home/x/file and is kept
            // whole as a file name. A file called /p would be read as the printing switch unless
            // "--" stands before it.
            if (!readSwitch(line, argument.substr(1))) readFileName(line, argument);
        } else {
            // Drops one dash or two: -h gives h, --help gives help. A lone dash gives an empty
            // name and is refused as unknown.
            const std::string flag =
                argument.substr(argument.size() > 2 && argument[1] == '-' ? 2 : 1);
            if (!readSwitch(line, flag)) refuse(line, "unknown option '" + flag + "'");
        }
    }
    return line;
}

// Written by hand, not derived from readSwitch, so a switch added there needs its line here too.
std::string commandLineUsage(const std::string& programName) {
    return "Usage: " + programName + " [OPTION]... [FILE]\n" +
           "Opens the main window with a new document, or with FILE as its document.\n"
           "\n"
           "Options may start with '-', '--' or '/', in any case:\n"
           "  -h, --help       show this help and end\n"
           "      --version    show the version and end\n"
           "      --embedding  start as a server for its clients, without a window\n"
           "      --automation start as a server for automation, without a window\n"
           "      --no-history keep no history of calculations: the history file is\n"
           "                   neither read nor written\n"
           "      --unregister remove the settings and end\n"
           "      --regserver  as the very last thing on the line: write the program's\n"
           "                   registration and end\n"
           "      --unregserver  as the very last thing on the line: remove it and end\n"
           "  --               every argument after it is a file name\n";
}

RegistrationSwitch findRegistrationSwitch(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return RegistrationSwitch::None;
    // Read as one line, the command line quotes an argument that holds a blank, a tab, a line
    // end or a double quote, and then ends in the closing quote: only the last argument can
    // end in a switch, and only when it holds none of them.
    const std::string& last = arguments.back();
    if (last.find_first_of(" \t\n\v\"") != std::string::npos) return RegistrationSwitch::None;
    for (const char* p = last.c_str(); *p != '\0'; ++p) {
        // Each dash or slash is tried, because the comparison covers all the text after it:
        // --UnregServer fails at the first dash, where -UnregServer is left, and matches at the
        // second. -RegServer2 matches nowhere.
        if (*p != '-' && *p != '/') continue;
        if (strcasecmp(p + 1, "UnregServer") == 0) return RegistrationSwitch::Unregister;
        if (strcasecmp(p + 1, "RegServer") == 0) return RegistrationSwitch::Register;
    }
    return RegistrationSwitch::None;
}

}  // namespace ravune
