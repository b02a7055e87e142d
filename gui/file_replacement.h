// Writing the program's files so that no failure costs the old one: the new content goes into a
// file created beside the target, is synced to disk, and only then renamed over the target.
#pragma once

#include <sys/types.h>

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ravune {

// Writes a new file's content into fd; false with errno set when a read or a write fails.
using FileContent = std::function<bool(int fd)>;

// Replaces the entry at path (a symbolic link there is replaced, never followed) with a file of
// content, in one rename. The new file, "<path>.XXXXXX" (six letters, the first upper-case), is
// created with O_EXCL|O_NOFOLLOW and given mode exactly (nullopt: 0666 less the umask); every
// write, the fsync and the close are checked before the rename. On failure the new file is
// removed, path is as it was, and error holds the reason as strerror gives it.
bool replaceFile(const QString& path, std::optional<mode_t> mode, const FileContent& content,
                 std::string& error);
bool replaceFile(const QString& path, std::optional<mode_t> mode, std::string_view bytes,
                 std::string& error);

// Writes all of bytes, going on after short writes and EINTR; false with errno set.
bool writeAll(int fd, std::string_view bytes);

// Removes what an interrupted write of path left beside it: regular files named as replaceFile
// names its new files (and as QSaveFile and QTemporaryFile do), or "<path>.lock" (QSettings'),
// that no running writer holds. Nothing else is touched.
void removeLeftovers(const QString& path);

// What writing through path replaces: the file a symbolic link at path leads to, else path.
// Empty for a link that leads to nothing (or into a loop), which is not to be followed.
QString fileBehind(const QString& path);

// The permissions of the regular file at path (through links); nullopt when there is none.
std::optional<mode_t> permissionsOf(const QString& path);

}  // namespace ravune
