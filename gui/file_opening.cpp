// Checked opening and reading of the program's files, and the lock beside each.
#include "gui/file_opening.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

#include "calc/character_names.h"

namespace ravune {
namespace {

// A run holds the lock for one small write; one that holds it longer is stuck or another's.
constexpr auto kLockWait = std::chrono::seconds(1);
constexpr auto kLockPoll = std::chrono::milliseconds(10);

// The flags every open of a program file adds: a FIFO or a device must not block the open, a
// terminal must not become the program's, and no child inherits the descriptor.
constexpr int kOpenFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

bool isSameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Reads up to limit bytes from fd's start; false with errno set on a read error.
bool readUpTo(int fd, qint64 limit, std::string& text) {
    text.clear();
    char piece[64 * 1024];
    while (static_cast<qint64>(text.size()) < limit) {
        const std::size_t want =
            std::min<std::size_t>(sizeof piece, static_cast<std::size_t>(limit) - text.size());
        const ssize_t got = ::read(fd, piece, want);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        text.append(piece, static_cast<std::size_t>(got));
    }
    return true;
}

}  // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

std::string quotedName(const QString& path) {
    return '"' + PrintableText(QFile::encodeName(path).toStdString()) + '"';
}

std::string fileTypeName(mode_t mode) {
    if (S_ISREG(mode)) return "a regular file";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a symbolic link";
    return "a file of an unknown type";
}

std::string FoundFile::notRegularName() const {
    return linkTarget.empty() ? detail : "a link to " + linkTarget + ", " + detail;
}

FoundFile findFile(const QString& path, qint64 maxBytes) {
    FoundFile found;
    const QByteArray name = QFile::encodeName(path);
    struct stat entry {};
    if (::lstat(name.constData(), &entry) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) {
            found.kind = FoundFile::Unreadable;
            found.detail = std::strerror(errno);
        }
        return found;
    }
    if (S_ISLNK(entry.st_mode)) found.linkTarget = quotedName(QFileInfo(path).symLinkTarget());
    const auto fail = [&found](FoundFile::Kind kind, std::string detail) {
        found.kind = kind;
        found.detail = std::move(detail);
        found.fd = FileDescriptor();
        return std::move(found);
    };
    // A device is not even opened: opening one can act (a tape rewinds, a modem hangs up).
    struct stat target {};
    if (::stat(name.constData(), &target) != 0) {
        if (errno == ENOENT && S_ISLNK(entry.st_mode)) return fail(FoundFile::LinkToNothing, {});
        return fail(FoundFile::Unreadable, std::strerror(errno));
    }
    if (!S_ISREG(target.st_mode)) return fail(FoundFile::NotRegular, fileTypeName(target.st_mode));
    found.fd = FileDescriptor(::open(name.constData(), O_RDONLY | kOpenFlags));
    // What was opened may have been put there after the stat: fstat says what it is.
    if (!found.fd.isOpen() || ::fstat(found.fd.get(), &found.info) != 0)
        return fail(FoundFile::Unreadable, std::strerror(errno));
    if (!S_ISREG(found.info.st_mode))
        return fail(FoundFile::NotRegular, fileTypeName(found.info.st_mode));
    const int flags = ::fcntl(found.fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(found.fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return fail(FoundFile::Unreadable, std::strerror(errno));
    if (found.info.st_size > maxBytes) {
        found.kind = FoundFile::TooLarge;
        found.detail = std::to_string(found.info.st_size);
        return found;
    }
    // One byte more than is allowed tells a file that grew since its size was taken.
    if (!readUpTo(found.fd.get(), maxBytes + 1, found.text))
        return fail(FoundFile::Unreadable, std::strerror(errno));
    if (static_cast<qint64>(found.text.size()) > maxBytes) {
        found.kind = FoundFile::TooLarge;
        found.detail = std::to_string(found.text.size());
        found.text.clear();
        return found;
    }
    found.kind = FoundFile::Readable;
    return found;
}

FileLock::FileLock(const QString& path) : lockPath_(QFile::encodeName(path) + ".lock") {
    const std::string shown = quotedName(QFile::decodeName(lockPath_));
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    for (;;) {
        struct stat entry {};
        if (::lstat(lockPath_.constData(), &entry) == 0 && !S_ISREG(entry.st_mode)) {
            error_ =
                "its lock " + shown + " is " + fileTypeName(entry.st_mode) + ", not a regular file";
            return;
        }
        FileDescriptor candidate(
            ::open(lockPath_.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | kOpenFlags, 0600));
        struct stat opened {};
        if (!candidate.isOpen() || ::fstat(candidate.get(), &opened) != 0) {
            error_ = "its lock " + shown + " cannot be opened (" + std::strerror(errno) + ")";
            return;
        }
        if (!S_ISREG(opened.st_mode)) {
            error_ = "its lock " + shown + " is " + fileTypeName(opened.st_mode) +
                     ", not a regular file";
            return;
        }
        if (::flock(candidate.get(), LOCK_EX | LOCK_NB) == 0) {
            // The run that held it may have removed it meanwhile: a lock on a file no longer at
            // the path locks out nobody, so the file there now is taken instead.
            struct stat now {};
            if (::stat(lockPath_.constData(), &now) == 0 && isSameFile(now, opened)) {
                fd_ = std::move(candidate);
                return;
            }
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error_ = "its lock " + shown + " cannot be taken (" + std::strerror(errno) + ")";
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            error_ = "its lock " + shown + " is held by another run of the program";
            return;
        }
        std::this_thread::sleep_for(kLockPoll);
    }
}

FileLock::~FileLock() {
    if (!fd_.isOpen()) return;
    // Removed while still held, so that a run waiting for it finds the file gone and makes a new
    // one; a file someone else put at the path meanwhile stays.
    struct stat mine {};
    struct stat now {};
    if (::fstat(fd_.get(), &mine) == 0 && ::stat(lockPath_.constData(), &now) == 0 &&
        isSameFile(mine, now))
        ::unlink(lockPath_.constData());
}

std::optional<std::string> makeFolderOf(const QString& path) {
    std::error_code error;
    std::filesystem::create_directories(
        std::filesystem::path(QFile::encodeName(QFileInfo(path).absolutePath()).toStdString()),
        error);
    if (error) return error.message();
    return std::nullopt;
}

}  // namespace ravune
