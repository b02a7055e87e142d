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
        FileNothing,    // nothing: a server started by its clients
        ShowHelp,       // print the usage and end
        ShowVersion,    // print the version and end
        BadCommandLine  // m_strError says what is wrong (printing and DDE, which the framework
                        // offers elsewhere, are refused here too); end with status 2
    };

    CCommandLineInfo() = default;
    virtual ~CCommandLineInfo() = default;

    // Takes one argument: pszParam without its leading '-' or '/' when bFlag, bLast for the
    // last argument. A derived record may take switches of its own first.
    virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);

    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
    std::string m_strError;  // for BadCommandLine
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    BOOL m_bShowSplash = TRUE;

    // Set by ParseCommandLineArguments once a "--" was read: every later argument is a file.
    bool m_bOptionsEnded = false;

private:
    void ParseParamFlag(const std::string& flag);
    void ParseParamNotFlag(const std::string& param);
    void Refuse(const std::string& error);
};

// Feeds every argument after the program's path to info.ParseParam. An argument is a flag
// when it starts with '-' (one or two: "-embedding" and "--embedding" are the same), or with
// '/' followed by a switch name the framework knows (so that "/home/x/file" stays a path).
// After "--" every argument is a file name.
void ParseCommandLineArguments(const std::vector<std::string>& arguments, CCommandLineInfo& info);

// The usage text that ShowHelp prints, for a program of that name.
std::string CommandLineUsage(const std::string& programName);
