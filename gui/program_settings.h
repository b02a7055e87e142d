// The program's own settings: the recent-file list and the preview page count, read from the
// settings file at the start and written back at the end.
#pragma once

#include <QString>
#include <QStringList>

namespace ravune {

struct ProgramSettings {
    static constexpr int kRecentFiles = 4;

    QStringList recentFiles;  // absolute paths, newest first
    unsigned previewPages = 0;

    // Puts path (made absolute) first, dropping an older entry of the same file and those past
    // the list's size.
    void addRecentFile(const QString& path);
};

// <config>/Local AppWizard-Generated Applications/<application name>.ini
QString settingsFilePath();

// Reads "Recent File List"/"File1".."File4" (absolute paths of text; others and repeats are
// skipped) and "Settings"/"PreviewPages" (0 unless an unsigned number). What is well formed is
// read from a damaged file too; a file that cannot be read, or is over 1 MiB, gives the defaults.
ProgramSettings loadSettings(const QString& path);

// Replaces the file with only these entries. A damaged file is kept aside first as
// <path>.damaged; one that cannot be read is left alone. Every failure, and a damaged file, is
// said on standard error as one line starting with "<program>: "; nothing else reports it.
void saveSettings(const QString& path, const ProgramSettings& settings, const QString& program);

}  // namespace ravune
