// A program that writes the history file the way the window does, for the test of two programs
// writing at once:  history_writer TAG COUNT  adds COUNT entries one at a time, each with A TAG
// and B its number from 0, into $XDG_STATE_HOME/ravune/history, a millisecond apart. As in the
// window, entries a write could not keep are tried again with the next; the last write is tried
// until it holds them. Exit 1 when it never does.
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "gui/history_file.h"
#include "gui/program_paths.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TAG COUNT\n", argv[0]);
        return 2;
    }
    QCoreApplication::setApplicationName(QStringLiteral("ravune"));
    const QString path = ravune::historyFilePath();
    std::vector<ravune::HistoryEntry> unwritten;
    const auto write = [&path, &unwritten] {
        const ravune::HistorySave save = ravune::saveHistory(path, unwritten, false);
        if (save.written) unwritten.clear();
        return save.written;
    };
    for (int i = 0; i < std::stoi(argv[2]); ++i) {
        ravune::HistoryEntry entry;
        entry.a = argv[1];
        entry.b = std::to_string(i);
        entry.results = {{"A+B", "+1.0", ""}};
        unwritten.push_back(entry);
        write();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (int attempt = 0; attempt < 100 && !unwritten.empty(); ++attempt) write();
    return unwritten.empty() ? 0 : 1;
}
