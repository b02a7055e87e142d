// The settings file, <config>/Local AppWizard-Generated Applications/<application name>.ini:
// the recent-file list and the preview page count, read at the start and written back at the
// end. Its few lines are read and written here, in QSettings' format, so that the file is opened
// once, its size known before any of it is read, and its bytes written through replaceFile; a
// damaged file, or one with more in it than the program's entries, is kept aside.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

namespace ravune {

struct ProgramSettings {
    static constexpr int kRecentFiles = 4;

    QStringList recentFiles;  // absolute paths, newest first
    unsigned previewPages = 0;

    // Puts path (made absolute) first, dropping an older entry of the same file and those past
    // the list's size.
    void addRecentFile(const QString& path);
};

QString settingsFilePath();

// The settings file's text, read in one pass (a UTF-8 byte-order mark at its start is read past).
struct SettingsText {
    // "Recent File List"/"File1".."File4" (absolute paths of text; others and repeats are
    // skipped) and "Settings"/"PreviewPages" (0 unless an unsigned number), from the lines that
    // parse; values are read as QSettings writes them.
    ProgramSettings settings;
    // The first line that is neither blank, a ';' or '#' comment, a "[section]" nor a
    // "name=value", or that is not UTF-8 text without control characters, as "line N: ...",
    // the line shown short and printable.
    std::optional<std::string> damage;
    // The first line that parses but is not one of the program's entries (another section or
    // name, a comment), as "line N: \"...\"".
    std::optional<std::string> foreign;
};
SettingsText readSettingsText(std::string_view text);

// The program's entries in the bytes QSettings would write for them, without the recent files
// that readSettingsText would not take back.
std::string writeSettingsText(const ProgramSettings& settings);

// The entries of the file at path; the defaults when it cannot be read, is not a regular file
// or is over 1 MiB, which is found before anything of it is read.
ProgramSettings loadSettings(const QString& path);

// Replaces the file (the one a symbolic link there names) with only the program's entries,
// through a new file renamed into place, creating its folder: takenThisRun (newest first)
// before the recent files the file holds now, which another run may have written, and
// previewPages. A file that holds more than those entries is first kept whole as
// <path>.damaged, with its mode, replacing what was there (a link too, never followed); one that
// cannot be read, is read-only or is a link to nothing is left alone. Each such case and each
// failure is said on standard error in one line starting with "<program>: "; the old file is
// then kept. Leftovers of an earlier run's interrupted write are removed first.
void saveSettings(const QString& path, const QStringList& takenThisRun, unsigned previewPages,
                  const QString& program);

}  // namespace ravune
