// Writing the program's files so that no failure costs the old one.
#pragma once

#include <sys/types.h>

#include <QString>
#include <optional>
#include <string>
#include <string_view>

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

// Removes what an interrupted write of path left beside it, to be called with the FileLock of
// path held: regular files that no running writer holds, named as replaceFile names its new
// files, and empty ones of this user's named as an earlier version (or QSaveFile) named them,
// "<path>." and six letters with an upper-case one. Any other name, and an old name with bytes in
// it, may be a person's and stays.
void removeLeftovers(const QString& path);

// The file a symbolic link at path leads to, else path; empty for a link to nothing or a loop.
QString fileBehind(const QString& path);

}  // namespace ravune
