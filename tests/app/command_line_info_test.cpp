// The framework's switches and the document's file name read from the arguments.
#include <gtest/gtest.h>

#include "platform/shell/command_line_info.h"

namespace {

// Feeds ParseCommandLineArguments a table of argument lists and compares what it leaves in a
// CCommandLineInfo: the command, the file name, the two server flags and the error text. Name
// turns the command into a word, so a failed comparison prints "FileOpen" rather than a number; a
// value outside its switch gives "?", which matches no row. Each row starts from a fresh
// CCommandLineInfo, so rows may be added or moved freely. A second test searches the usage text
// for the options.
const char* Name(CCommandLineInfo::ShellCommand command) {
    switch (command) {
        case CCommandLineInfo::FileNew:
            return "FileNew";
        case CCommandLineInfo::FileOpen:
            return "FileOpen";
        case CCommandLineInfo::AppUnregister:
            return "AppUnregister";
        case CCommandLineInfo::ShowHelp:
            return "ShowHelp";
        case CCommandLineInfo::ShowVersion:
            return "ShowVersion";
        case CCommandLineInfo::BadCommandLine:
            return "BadCommandLine";
    }
    return "?";
}

TEST(ParseCommandLineArguments, ReadsSwitchesAndTheFileName) {
    // A refused line and a help request both report the flags as false, even when -embedding came
    // first. Reading ends at the first error, so {"--bogus", "--help"} stays refused, while
    // {"a.rvn", "b.rvn"} keeps the first name beside the error. After "--" a leading dash belongs
    // to a file name.
    static const struct {
        std::vector<std::string> arguments;  // after the program's path
        const char* command;
        const char* fileName;
        bool embedded;
        bool automated;
        const char* error;
    } cases[] = {
        {{}, "FileNew", "", false, false, ""},
        {{"notes.rvn"}, "FileOpen", "notes.rvn", false, false, ""},
        {{"/home/me/notes.rvn"}, "FileOpen", "/home/me/notes.rvn", false, false, ""},  // a path
        {{"my-file"}, "FileOpen", "my-file", false, false, ""},
        {{"-Embedding"}, "FileNew", "", true, false, ""},
        {{"/embedding"}, "FileNew", "", true, false, ""},
        {{"--embedding"}, "FileNew", "", true, false, ""},
        {{"-AUTOMATION"}, "FileNew", "", false, true, ""},
        {{"-Embedding", "x.rvn"}, "FileOpen", "x.rvn", true, false, ""},
        {{"-unregister"}, "AppUnregister", "", false, false, ""},
        {{"-RegServer", "x.rvn"}, "FileOpen", "x.rvn", false, false, ""},  // not last: no switch
        {{"-RegServer "}, "FileNew", "", false, false, ""},  // with a blank: no switch either
        {{"/UnregServer", "-embedding"}, "FileNew", "", true, false, ""},
        {{"--help"}, "ShowHelp", "", false, false, ""},
        {{"-h"}, "ShowHelp", "", false, false, ""},
        {{"/?"}, "ShowHelp", "", false, false, ""},
        {{"-embedding", "--help"}, "ShowHelp", "", false, false, ""},  // help wins over a server
        {{"--version"}, "ShowVersion", "", false, false, ""},
        {{"--", "-odd.rvn"}, "FileOpen", "-odd.rvn", false, false, ""},
        {{"--", "--help"}, "FileOpen", "--help", false, false, ""},
        {{"--bogus"}, "BadCommandLine", "", false, false, "unknown option 'bogus'"},
        {{"-"}, "BadCommandLine", "", false, false, "unknown option ''"},
        {{"-embedding", "-x"}, "BadCommandLine", "", false, false, "unknown option 'x'"},
        {{"-p", "x.rvn"}, "BadCommandLine", "", false, false, "printing is not supported here"},
        {{"-pt", "x", "p", "d", "o"},
         "BadCommandLine",
         "",
         false,
         false,
         "printing is not supported here"},
        {{"-dde"}, "BadCommandLine", "", false, false, "DDE is not supported here"},
        {{"a.rvn", "b.rvn"},
         "BadCommandLine",
         "a.rvn",
         false,
         false,
         "only one file can be opened; \"b.rvn\" is a second one"},
        {{"--bogus", "--help"}, "BadCommandLine", "", false, false, "unknown option 'bogus'"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"ravune"};
        // Each argument is shown in brackets, so the trace tells "[-RegServer ]" with its blank
        // from "[-RegServer]".
        std::string shown = "ravune";
        for (const std::string& argument : c.arguments) {
            arguments.push_back(argument);
            shown += " [" + argument + "]";
        }
        SCOPED_TRACE(shown);
        CCommandLineInfo info;
        ParseCommandLineArguments(arguments, info);
        // Both sides are C strings; EXPECT_EQ would compare their addresses instead of their
        // characters.
        EXPECT_STREQ(Name(info.m_nShellCommand), c.command);
        EXPECT_EQ(info.m_strFileName, c.fileName);
        // The flags are compared with FALSE first, so that whatever nonzero value stands for true
        // equals the table's bool.
        EXPECT_EQ(info.m_bRunEmbedded != FALSE, c.embedded);
        EXPECT_EQ(info.m_bRunAutomated != FALSE, c.automated);
        EXPECT_EQ(info.m_strError, c.error);
    }
}

TEST(CommandLineUsage, NamesEveryOption) {
    const std::string usage = CommandLineUsage("ravune");
    // The two dashes belong to the search: "--regserver" is not found inside "--unregserver", so
    // each of the two must be listed itself.
    for (const char* option : {"Usage: ravune", "--help", "--version", "--embedding",
                               "--automation", "--unregister", "--regserver", "--unregserver"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
