// The program's start with the history it finds, for timing from outside (farm-bench): the
// window opened and painted as ravune opens it, then the run ended.
//     ravune_history_start              start, paint, end, with $XDG_STATE_HOME/ravune/history
//     ravune_history_start --fill RADIX  first write a full history there: 1,000 entries of
//                                       1024-digit numbers of the radix, every operation
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <string>

#include "full_history.h"
#include "gui/application.h"
#include "gui/history_file.h"
#include "gui/main_window.h"
#include "gui/program_paths.h"
#include "random_operands.h"

namespace {

int Fill(int radix) {
    std::mt19937_64 random(ravune::kBenchmarkSeed);
    std::vector<ravune::HistoryEntry> entries;
    for (std::size_t i = 0; i < ravune::kMaxHistoryEntries; ++i)
        entries.push_back(ravune::FullHistoryEntry(random, static_cast<std::uint8_t>(radix)));
    const ravune::HistorySave save = ravune::saveHistory(ravune::historyFilePath(), entries, true);
    for (const std::string& message : save.messages) std::fprintf(stderr, "%s\n", message.c_str());
    return save.written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication toolkit(argc, argv);
    ravune::nameApplication();
    if (argc == 3 && std::string(argv[1]) == "--fill") return Fill(std::stoi(argv[2]));
    ravune::Application application({"ravune"}, {"ravune"}, true);
    if (!application.start()) return 1;
    if (!QTest::qWaitForWindowExposed(application.mainWindow())) return 1;
    application.mainWindow()->repaint();
    return application.finish();
}
