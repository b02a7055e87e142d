// The switches and the document's file name read from the arguments.
#include <gtest/gtest.h>

#include "gui/command_line.h"

namespace {

using ravune::CommandLine;

// Turns an action into text, so that a failed comparison shows words and not a number. A value
// without a case gives "?", which no row of the tables below expects, so an action added to the
// enumeration fails here until it has its case.
const char* Name(CommandLine::Action action) {
    switch (action) {
        case CommandLine::NewDocument:
            return "NewDocument";
        case CommandLine::OpenFile:
            return "OpenFile";
        case CommandLine::RemoveSettings:
            return "RemoveSettings";
        case CommandLine::ShowHelp:
            return "ShowHelp";
        case CommandLine::ShowVersion:
            return "ShowVersion";
        case CommandLine::Refuse:
            return "Refuse";
    }
    return "?";
}

// These rows hold the whole argument list, the program's name included, while those of the next
// test leave the name out.
TEST(ParseCommandLine, NoHistoryGoesWithAWindowAndWithAFile) {
    static const struct {
        std::vector<std::string> arguments;
        const char* command;
        bool noHistory;
    } cases[] = {
        {{"ravune"}, "NewDocument", false},
        {{"ravune", "--no-history"}, "NewDocument", true},
        {{"ravune", "/No-History", "x.rvn"}, "OpenFile", true},
        {{"ravune", "--", "--no-history"}, "OpenFile", false},  // a file of that name
    };
    for (const auto& c : cases) {
        // back() needs a list that is not empty; the program's name in each row sees to that.
        SCOPED_TRACE(c.arguments.back());
        const CommandLine line = ravune::parseCommandLine(c.arguments);
        EXPECT_STREQ(Name(line.action), c.command);
        EXPECT_EQ(line.noHistory, c.noHistory);
    }
}

// Each row states the whole outcome, not just the action. With two files, for instance, the line
// is refused but the first name, a.rvn, is still reported, and "-embedding --help" leaves
// embedding false.
TEST(ParseCommandLine, ReadsSwitchesAndTheFileName) {
    static const struct {
        std::vector<std::string> arguments;  // after the program's path
        const char* command;
        const char* fileName;
        bool embedded;
        bool automated;
        // Empty when the line is accepted; otherwise compared word for word, so a changed message
        // needs its row changed too.
        const char* error;
    } cases[] = {
        {{}, "NewDocument", "", false, false, ""},
        {{"notes.rvn"}, "OpenFile", "notes.rvn", false, false, ""},
        {{"/home/me/notes.rvn"}, "OpenFile", "/home/me/notes.rvn", false, false, ""},  // a path
        {{"my-file"}, "OpenFile", "my-file", false, false, ""},
        {{"-Embedding"}, "NewDocument", "", true, false, ""},
        {{"/embedding"}, "NewDocument", "", true, false, ""},
        {{"--embedding"}, "NewDocument", "", true, false, ""},
        {{"-AUTOMATION"}, "NewDocument", "", false, true, ""},
        {{"-Embedding", "x.rvn"}, "OpenFile", "x.rvn", true, false, ""},
        {{"-unregister"}, "RemoveSettings", "", false, false, ""},
        {{"-RegServer", "x.rvn"}, "OpenFile", "x.rvn", false, false, ""},  // not last: no switch
        {{"-RegServer "}, "NewDocument", "", false, false, ""},  // with a blank: no switch either
        {{"/UnregServer", "-embedding"}, "NewDocument", "", true, false, ""},
        {{"--help"}, "ShowHelp", "", false, false, ""},
        {{"-h"}, "ShowHelp", "", false, false, ""},
        {{"/?"}, "ShowHelp", "", false, false, ""},
        {{"-embedding", "--help"}, "ShowHelp", "", false, false, ""},  // help wins over a server
        {{"--version"}, "ShowVersion", "", false, false, ""},
        {{"--", "-odd.rvn"}, "OpenFile", "-odd.rvn", false, false, ""},
        {{"--", "--help"}, "OpenFile", "--help", false, false, ""},
        {{"--bogus"}, "Refuse", "", false, false, "unknown option 'bogus'"},
        {{"-"}, "Refuse", "", false, false, "unknown option ''"},
        {{"-embedding", "-x"}, "Refuse", "", false, false, "unknown option 'x'"},
        {{"-p", "x.rvn"}, "Refuse", "", false, false, "printing is not supported here"},
        {{"-pt", "x", "p", "d", "o"}, "Refuse", "", false, false, "printing is not supported here"},
        {{"-dde"}, "Refuse", "", false, false, "DDE is not supported here"},
        {{"a.rvn", "b.rvn"},
         "Refuse",
         "a.rvn",
         false,
         false,
         "only one file can be opened; \"b.rvn\" is a second one"},
        {{"--bogus", "--help"}, "Refuse", "", false, false, "unknown option 'bogus'"},
    };
    for (const auto& c : cases) {
        // The program's name takes the first place, as in a real argument list. The row {} thus
        // becomes {"ravune"} and must give a new document.
        std::vector<std::string> arguments = {"ravune"};
        std::string shown = "ravune";
        for (const std::string& argument : c.arguments) {
            arguments.push_back(argument);
            // Brackets show where each argument begins and ends: the row with a blank after the
            // switch is traced as "ravune [-RegServer ]".
            shown += " [" + argument + "]";
        }
        SCOPED_TRACE(shown);
        const CommandLine line = ravune::parseCommandLine(arguments);
        // All five results are compared in each row, so a switch that sets a flag it should not is
        // caught even where the action is right.
        EXPECT_STREQ(Name(line.action), c.command);
        EXPECT_EQ(line.fileName, c.fileName);
        EXPECT_EQ(line.embedding, c.embedded);
        EXPECT_EQ(line.automation, c.automated);
        EXPECT_EQ(line.error, c.error);
    }
}

// Looks for each name as a piece of the usage text, so wording and order may change freely.
// EXPECT_NE lets the loop go on after a miss, and the failure names the missing option.
TEST(CommandLineUsage, NamesEveryOption) {
    const std::string usage = ravune::commandLineUsage("ravune");
    for (const char* option : {"Usage: ravune", "--help", "--version", "--embedding",
                               "--automation", "--unregister", "--regserver", "--unregserver"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
