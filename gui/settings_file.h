// The settings file (its path: settingsFilePath() of gui/program_paths.h): the recent files and
// the preview page count, in QSettings' format but read and written here, so that its size is
// known before it is read and its bytes go through replaceFile.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

#include "gui/calculator_fields.h"

namespace ravune {

struct ProgramSettings {
    static constexpr int kRecentFiles = 4;

    QStringList recentFiles;  // absolute paths, newest first
    unsigned previewPages = 0;
    CalculatorFields calculator;  // section [Calculator] (gui/calculator_entries.h)

    // Puts path (made absolute) first, dropping its older entry and those past the list's size.
    void addRecentFile(const QString& path);
};

// The settings file's text, read in one pass (a UTF-8 byte-order mark at its start is read past).
struct SettingsText {
    // "Recent File List"/"File1".."File4" (absolute paths of text, no repeats) and
    // "Settings"/"PreviewPages" (0 unless an unsigned number), from the lines that parse.
    ProgramSettings settings;
    // The first line that is neither blank, a ';' or '#' comment, a "[section]" nor a
    // "name=value", or is not UTF-8 without control characters, as "line N: ...".
    std::optional<std::string> damage;
    // The first line that parses but is not one of the program's entries (another section or
    // name, a comment), as "line N: \"...\"".
    std::optional<std::string> foreign;
};
SettingsText readSettingsText(std::string_view text);

// The program's entries as QSettings would write them, less the recent files that
// readSettingsText would not take back.
std::string writeSettingsText(const ProgramSettings& settings);

// The entries of the file at path; the defaults when it cannot be read, is not a regular file
// or is over 1 MiB (found before anything is read, through findFile).
ProgramSettings loadSettings(const QString& path);

// Replaces the file (or a link's target) with only the program's entries: takenThisRun (newest
// first) before the recent files it holds now, previewPages, and the calculator's fields when
// given (those the file holds otherwise). A file holding more is first
// kept whole as <path>.damaged, with its mode (a link there is replaced, never followed); one
// that cannot be read, is read-only, is a link to nothing or is no regular file (a folder, FIFO,
// device or socket, or a link to one) is left alone. Written through replaceMerged, so that
// a file another run wrote meanwhile is merged too. Each such case and each failure is one
// line "<program>: ..." on standard error with the system's reason, the old file then kept.
// Leftovers of an earlier run's interrupted write are removed first.
void saveSettings(const QString& path, const QStringList& takenThisRun, unsigned previewPages,
                  const QString& program,
                  const std::optional<CalculatorFields>& calculator = std::nullopt);

// Removes the settings file at path under its FileLock (a link there, not what it leads to).
// nullopt when it is gone or was never there; else the message: a folder, FIFO, device or socket
// there is left as it is, and a failed removal gives the system's reason.
std::optional<std::string> removeSettings(const QString& path);

}  // namespace ravune
