// Opening the program's own files (settings, classes root, history): only regular files, never
// blocking on a FIFO or a device, never reading more than a limit, and one run at a time.
#pragma once

#include <sys/stat.h>

#include <QString>
#include <optional>
#include <string>
#include <utility>

namespace ravune {

// A descriptor that is closed with its owner.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    int get() const { return fd_; }  // -1 when none is open
    bool isOpen() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// The path as a message shows it: in double quotes, its bytes as the file system has them, with
// every control character and every byte that is no UTF-8 character replaced by a visible
// stand-in, so that a name cannot act on the terminal that shows it.
std::string quotedName(const QString& path);

// "a folder", "a FIFO", "a character device", "a block device", "a socket" or "a symbolic link"
// for the type in mode; "a regular file" for that; "a file of an unknown type" for the rest.
std::string fileTypeName(mode_t mode);

// What one of the program's files is at path, opened once for reading (through a symbolic link
// there), so that what is checked, read and copied is the same file.
struct FoundFile {
    enum Kind {
        Absent,         // nothing at path
        Readable,       // a regular file of at most the limit, held whole by text
        TooLarge,       // a regular file over the limit, of which nothing is read
        NotRegular,     // a folder, FIFO, device or socket (itself or a link's target), not read
        LinkToNothing,  // a symbolic link whose target does not exist
        Unreadable,     // an entry that cannot be opened, examined or read
    };
    Kind kind = Absent;
    // Unreadable: the system's reason; TooLarge: the size in bytes; NotRegular: fileTypeName.
    std::string detail;
    // Where the symbolic link at path leads, as quotedName shows it; empty when path is none.
    std::string linkTarget;
    FileDescriptor fd;    // open for Readable and TooLarge
    struct stat info {};  // of the file open on fd
    std::string text;

    // For NotRegular, what a message calls it: "a FIFO", or "a link to \"/dev/null\", a
    // character device".
    std::string notRegularName() const;
};

// Opens path without blocking (a FIFO or a device there must not hold the run), checks with
// fstat that it is a regular file and no larger than maxBytes before the first byte is read,
// then reads it whole. Never throws; every failure is a kind of the result.
FoundFile findFile(const QString& path, qint64 maxBytes);

// An exclusive lock on "<path>.lock", the file beside path that a run holds while it checks that
// path is still what it read and replaces it. The lock file is made when absent and removed when
// the lock is released, so that it stays only where a run was cut short; the next run takes it
// over.
class FileLock {
public:
    // Takes the lock, trying again for at most a second while another run holds it. Check held():
    // when it could not be had, error() says why (another run holds it, the lock file is no
    // regular file, or the system's reason it cannot be opened).
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_.isOpen(); }
    const std::string& error() const { return error_; }

private:
    QByteArray lockPath_;
    FileDescriptor fd_;
    std::string error_;
};

// Makes the folder of path and the folders above it where absent; nullopt when they are all
// there, else the system's reason why one cannot be made.
std::optional<std::string> makeFolderOf(const QString& path);

}  // namespace ravune
