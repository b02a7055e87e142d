// Writing the program's files so that no failure costs the old one.
#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "gui/file_opening.h"

namespace ravune {

// Replaces the entry at path (a symbolic link there is replaced, never followed) with a file of
// bytes, in one rename. A FIFO, a device or a socket at path is not replaced: error says what it
// is. The new file, "<path>.ravune-tmp-XXXXXX" (six letters or digits), is created with
// O_EXCL|O_NOFOLLOW and given mode exactly (nullopt: that of the regular file at path, else 0666
// less the umask); every write, the fsync and the close are checked before the rename. On
// failure the new file is removed, path is as it was, and error holds the reason as strerror
// gives it.
bool replaceFile(const QString& path, std::optional<mode_t> mode, std::string_view bytes,
                 std::string& error);
// The same with a copy of the whole file open at source, read from its start.
bool replaceFile(const QString& path, std::optional<mode_t> mode, int source, std::string& error);

// What is to take the place of a file that was read: bytes for the entry at target (path, or the
// file a link at path leads to) with mode as replaceFile takes it, and the files beside which
// leftovers are removed first.
struct Replacement {
    QString target;
    std::optional<mode_t> mode;
    std::string bytes;
    QStringList leftoversBeside;
};

// Reads, merges and replaces path so that runs doing it at once each keep what the others wrote:
// decide is given the file at path as findFile finds it (at most maxBytes) and returns its
// replacement, or nullopt to leave it as it is. The new file is written and synced first; then,
// under the FileLock of path (waited for at most a second), leftovers are removed and the new
// file is renamed into place only when path still holds the file decide was given; when
// another run replaced it meanwhile, it is read and decided again (decide must allow for being
// called more than once). nullopt when replaced or left alone; else why not (the lock's error,
// or replaceFile's), the file then as it was.
std::optional<std::string> replaceMerged(
    const QString& path, qint64 maxBytes,
    const std::function<std::optional<Replacement>(const FoundFile&)>& decide);

// Removes what an interrupted write of path left beside it, to be called with the FileLock of
// path held: regular files that no running writer holds, named as replaceFile names its new
// files, and empty ones of this user's named as an earlier version (or QSaveFile) named them,
// "<path>." and six letters with an upper-case one. Any other name, and an old name with bytes in
// it, may be a person's and stays.
void removeLeftovers(const QString& path);

// The file a symbolic link at path leads to, else path; empty for a link to nothing or a loop.
QString fileBehind(const QString& path);

}  // namespace ravune
