// The settings file, <config>/Local AppWizard-Generated Applications/<application name>.ini:
// the recent-file list and the preview page count, read at the start and written back at the
// end. QSettings reads and writes the entries; it neither says which line it could not read nor
// tells a failed read from a failed write, so the file as a whole is checked here, a damaged one
// kept aside and a clean one put in its place.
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

// The first line (after a UTF-8 byte-order mark, which is read past) that is neither blank, a
// ';' or '#' comment, a "[section]" nor a "name=value", or that is not UTF-8 text without
// control characters, described as "line N: ..." with the line shown short and printable.
// nullopt when every line parses.
std::optional<std::string> findSettingsDamage(std::string_view text);

// Reads "Recent File List"/"File1".."File4" (absolute paths of text; others and repeats are
// skipped) and "Settings"/"PreviewPages" (0 unless an unsigned number). What is well formed is
// read from a damaged file too; a file that cannot be read, or is over 1 MiB, gives the defaults.
ProgramSettings loadSettings(const QString& path);

// Replaces the file (the one a symbolic link there names) in one rename with only these
// entries, creating its folder. A damaged file is first kept whole as <path>.damaged, replacing
// an older copy; one that cannot be read is left alone. Each failure, and a damaged file, is
// said on standard error in one line starting with "<program>: "; the old file is then kept.
void saveSettings(const QString& path, const ProgramSettings& settings, const QString& program);

}  // namespace ravune
