// The program's two files under the configuration folder, <config> being $XDG_CONFIG_HOME or
// ~/.config. Each is written whole through a temporary file renamed over the old one, so that a
// crash leaves the old file or the new one, never half of one.
//   - The settings, <config>/<registry key>/<application name>.ini, in QSettings' INI form: the
//     recent-file list ("Recent File List"/"File1", "File2", ...) and "Settings"/"PreviewPages".
//   - The classes root, <config>/<application name>/classes-root.ini, in its own text
//     (classes_root.h), which QSettings would not keep as it stands.
#pragma once

#include <QStringList>
#include <memory>
#include <string>

#include "platform/dialog/framework_types.h"
#include "platform/shell/classes_root.h"

class QSettings;

// What the framework keeps in the settings.
struct StdProfile {
    QStringList recentFiles;  // absolute paths, newest first
    UINT previewPages = 0;
};

class SettingsStore {
public:
    SettingsStore(const char* registryKey, const char* applicationName);
    ~SettingsStore();

    // The recent-file list (at most maxRecentFiles entries; empty and repeated ones are
    // skipped) and the preview pages, 0 when the file has none.
    StdProfile Read(int maxRecentFiles) const;
    // Writes the profile, the recent-file list only when maxRecentFiles is above 0. False when
    // the file could not be written.
    bool Write(const StdProfile& profile, int maxRecentFiles);
    // Removes the file; false when it is there and stays. Nothing is read or written after it.
    bool Remove();

    const QString& FileName() const { return fileName_; }

private:
    std::unique_ptr<QSettings> settings_;
    QString fileName_;
};

// Reads the classes root of the running application; a missing file is an empty root. False
// with a message naming the file when it cannot be read or is malformed.
bool LoadClassesRoot(RegistryKey& root, std::string& error);

// Writes the classes root, creating its folder. False with a message naming the file on
// failure, when the old file is left as it was.
bool SaveClassesRoot(const RegistryKey& root, std::string& error);
