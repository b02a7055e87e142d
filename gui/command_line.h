// The command line of ravune: what to do, the file to open, the server switches, and the
// registration switches at its very end.
#pragma once

#include <string>
#include <vector>

namespace ravune {

struct CommandLine {
    enum Action {
        NewDocument,     // no file named
        OpenFile,        // open fileName
        RemoveSettings,  // --unregister: remove the settings file and end
        ShowHelp,        // print the usage and end
        ShowVersion,     // print the version and end
        Refuse,          // error says what is wrong; end with status 2
    };

    Action action = NewDocument;
    std::string fileName;
    std::string error;
    bool embedding = false;   // start as a server, without a window
    bool automation = false;  // the same, for automation
    bool noHistory = false;   // keep no history file: neither read nor write it
};

// Reads every argument after the program's path. A switch starts with '-' or "--", or with '/'
// before a name known here ("/home/x/file" stays a path), in any case, blanks around it
// ignored; after "--" every argument is a file name. "RegServer" and "UnregServer" are passed
// over. Help and version win over the server switches; the first refusal ends the reading.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The usage text that ShowHelp prints, for a program of that name.
std::string commandLineUsage(const std::string& programName);

enum class RegistrationSwitch {
    None,
    Register,    // "RegServer": write the program's keys under AppID
    Unregister,  // "UnregServer": remove them
};

// The switch that ends the command line: "-" or "/", then "UnregServer" or "RegServer" in any
// case, with nothing after it, not even a blank. arguments are the process's, its path first;
// a '-' or '/' anywhere in the last one may start the switch ("a/UnregServer" counts).
RegistrationSwitch findRegistrationSwitch(const std::vector<std::string>& arguments);

}  // namespace ravune
