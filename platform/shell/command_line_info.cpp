// Reading the framework's switches and the document's file name from the arguments.
#include "platform/shell/command_line_info.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The name as the framework compares it: any case, blanks around it ignored.
std::string SwitchName(const std::string& flag) {
    const std::size_t first = flag.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    const std::size_t last = flag.find_last_not_of(" \t");
    return Lowercase(flag.substr(first, last - first + 1));
}

const char* const kKnownSwitches[] = {"embedding",  "automation", "regserver", "unregserver",
                                      "unregister", "p",          "pt",        "dde",
                                      "?",          "h",          "help",      "version"};

bool IsKnownSwitch(const std::string& flag) {
    const std::string name = SwitchName(flag);
    return std::find(std::begin(kKnownSwitches), std::end(kKnownSwitches), name) !=
           std::end(kKnownSwitches);
}

bool Settled(CCommandLineInfo::ShellCommand command) {
    return command == CCommandLineInfo::ShowHelp || command == CCommandLineInfo::ShowVersion ||
           command == CCommandLineInfo::BadCommandLine;
}

}  // namespace

void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast) {
    (void)bLast;
    if (Settled(m_nShellCommand)) return;
    if (bFlag)
        ParseParamFlag(pszParam);
    else
        ParseParamNotFlag(pszParam);
}

void CCommandLineInfo::ParseParamFlag(const std::string& flag) {
    const std::string name = SwitchName(flag);
    if (name == "embedding") {
        m_bRunEmbedded = TRUE;
        m_bShowSplash = FALSE;
    } else if (name == "automation") {
        m_bRunAutomated = TRUE;
        m_bShowSplash = FALSE;
    } else if (name == "regserver" || name == "unregserver") {
        // The server's own switches, which the program looks for on the whole line; anywhere
        // else on the line they are no switch at all.
    } else if (name == "unregister") {
        m_nShellCommand = AppUnregister;
    } else if (name == "p" || name == "pt") {
        Refuse("printing is not supported here");
    } else if (name == "dde") {
        Refuse("DDE is not supported here");
    } else if (name == "h" || name == "help" || name == "?") {
        m_nShellCommand = ShowHelp;
        m_bRunEmbedded = m_bRunAutomated = FALSE;
    } else if (name == "version") {
        m_nShellCommand = ShowVersion;
        m_bRunEmbedded = m_bRunAutomated = FALSE;
    } else {
        Refuse("unknown option '" + flag + "'");
    }
}

void CCommandLineInfo::ParseParamNotFlag(const std::string& param) {
    if (!m_strFileName.empty()) {
        Refuse("only one file can be opened; \"" + param + "\" is a second one");
        return;
    }
    m_strFileName = param;
    if (m_nShellCommand == FileNew) m_nShellCommand = FileOpen;
}

void CCommandLineInfo::Refuse(const std::string& error) {
    m_nShellCommand = BadCommandLine;
    m_strError = error;
    m_bRunEmbedded = m_bRunAutomated = FALSE;
}

void ParseCommandLineArguments(const std::vector<std::string>& arguments, CCommandLineInfo& info) {
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const BOOL last = i + 1 == arguments.size() ? TRUE : FALSE;
        if (info.m_bOptionsEnded) {
            info.ParseParam(argument.c_str(), FALSE, last);
        } else if (argument == "--") {
            info.m_bOptionsEnded = true;
        } else if (argument.size() > 2 && argument.compare(0, 2, "--") == 0) {
            info.ParseParam(argument.c_str() + 2, TRUE, last);
        } else if (!argument.empty() && argument[0] == '-') {
            info.ParseParam(argument.c_str() + 1, TRUE, last);
        } else if (!argument.empty() && argument[0] == '/' && IsKnownSwitch(argument.substr(1))) {
            info.ParseParam(argument.c_str() + 1, TRUE, last);
        } else {
            info.ParseParam(argument.c_str(), FALSE, last);
        }
    }
}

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
