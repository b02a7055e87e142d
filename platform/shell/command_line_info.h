// The framework's reading of the command line: which shell command to carry out at start,
// the document to open and the server switches, with the options a user of a Linux program
// expects (--help, --version, "--" before a file name that starts with '-').
#pragma once

#include <string>
#include <vector>

#include "platform/dialog/framework_types.h"

class CCommandLineInfo {
public:
    enum ShellCommand {
        FileNew,        // a new, empty document (no file named)
        FileOpen,       // open m_strFileName
        AppUnregister,  // remove the program's settings and end
        ShowHelp,       // print the usage and end
        ShowVersion,    // print the version and end
        BadCommandLine  // m_strError says what is wrong (printing and DDE are refused too);
                        // end with status 2
    };

    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
    std::string m_strError;  // for BadCommandLine
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
};

// Reads every argument after the program's path into info. An argument is a switch when it
// starts with '-' (one or two: "-embedding" and "--embedding" are the same), or with '/'
// followed by a switch name the framework knows (so that "/home/x/file" stays a path); switch
// names are read in any case, blanks around them ignored. After "--" every argument is a file
// name. "RegServer" and "UnregServer", which the program looks for itself, are passed over.
// Help and version win over the server switches; the first refusal ends the reading.
void ParseCommandLineArguments(const std::vector<std::string>& arguments, CCommandLineInfo& info);

// The usage text that ShowHelp prints, for a program of that name.
std::string CommandLineUsage(const std::string& programName);
