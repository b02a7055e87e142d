// A program that writes the history file the way the window does, for the test of two programs
// writing at once:  history_writer TAG COUNT  saves COUNT entries one at a time, each with A
// TAG and B its number from 0, into $XDG_STATE_HOME/ravune/history. Exit 1 when a save fails.
#include <cstdio>
#include <string>

#include "gui/history_file.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TAG COUNT\n", argv[0]);
        return 2;
    }
    const QString path = ravune::historyFilePath();
    for (int i = 0; i < std::stoi(argv[2]); ++i) {
        ravune::HistoryEntry entry;
        entry.a = argv[1];
        entry.b = std::to_string(i);
        entry.results = {{"A+B", "+1.0", ""}};
        const ravune::HistorySave save = ravune::saveHistory(path, {entry}, false);
        for (const std::string& message : save.messages)
            std::fprintf(stderr, "%s\n", message.c_str());
        if (!save.written) return 1;
    }
    return 0;
}
