// Replacing a file through a new one beside it, and the leftovers of a replacement cut short.
#include "gui/file_replacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <utility>

namespace ravune {
namespace {

constexpr int kRandomLetters = 6;

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// Test-only: RAVUNE_KILL_AFTER_WRITE_STEP=N ends the process after step N of a replacement (1
// created, 2 written, 3 synced, 4 closed, 5 renamed), as a crash or a kill there would.
void stepDone(int step) {
    static const int killAfter = qEnvironmentVariableIntValue("RAVUNE_KILL_AFTER_WRITE_STEP");
    if (step == killAfter) std::raise(SIGKILL);
}

// The new file beside path, its descriptor for writing and another one that holds a lock on it
// until the rename, so that removeLeftovers in another run leaves it alone.
struct NewFile {
    QByteArray name;
    int fd = -1;
    int lock = -1;
    bool created = false;  // name is this run's, to be removed unless renamed

    // False with errno set when it cannot be made.
    bool create(const QString& path, std::optional<mode_t> mode) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            name = encoded(path) + '.';
            for (int i = 0; i < kRandomLetters; ++i) {
                const bool upper = i == 0 || QRandomGenerator::global()->bounded(2) == 0;
                name += static_cast<char>((upper ? 'A' : 'a') +
                                          QRandomGenerator::global()->bounded(26));
            }
            fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        mode.value_or(0666));
            if (fd < 0 && errno == EEXIST) continue;
            if (fd < 0) return false;
            created = true;
            lock = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            struct stat info {};
            if (lock < 0 || flock(lock, LOCK_EX) != 0 || fstat(lock, &info) != 0 ||
                (mode && fchmod(fd, *mode) != 0))
                return false;
            if (info.st_nlink > 0) return true;
            // Another run's clean-up removed it between the open and the lock.
            release();
            created = false;
        }
        errno = EEXIST;
        return false;
    }
    void release() {
        for (int* descriptor : {&fd, &lock}) {
            if (*descriptor >= 0) ::close(*descriptor);
            *descriptor = -1;
        }
    }
};

bool isLeftoverName(const QString& name, const QString& base) {
    if (name == base + QStringLiteral(".lock")) return true;
    if (name.size() != base.size() + 1 + kRandomLetters || !name.startsWith(base + '.'))
        return false;
    const QStringView letters = QStringView(name).right(kRandomLetters);
    // A name of the user's such as "ravune.ini.backup" is all lower-case: it stays.
    return std::all_of(letters.begin(), letters.end(),
                       [](QChar c) { return c.isLetter() && c.unicode() < 0x80; }) &&
           std::any_of(letters.begin(), letters.end(), [](QChar c) { return c.isUpper(); });
}

// Writes all of bytes, going on after short writes and EINTR; false with errno set.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The replacement, with content writing the new file into fd (false with errno set).
bool replaceWith(const QString& path, std::optional<mode_t> mode,
                 const std::function<bool(int fd)>& content, std::string& error) {
    struct stat info {};
    if (!mode && ::stat(encoded(path).constData(), &info) == 0 && S_ISREG(info.st_mode))
        mode = info.st_mode & 07777;
    NewFile file;
    const auto fail = [&file, &error](int reason) {
        file.release();
        if (file.created) ::unlink(file.name.constData());
        error = std::strerror(reason != 0 ? reason : EIO);
        return false;
    };
    if (!file.create(path, mode)) return fail(errno);
    stepDone(1);
    if (!content(file.fd)) return fail(errno);
    stepDone(2);
    if (fsync(file.fd) != 0) return fail(errno);
    stepDone(3);
    const int fd = std::exchange(file.fd, -1);
    if (::close(fd) != 0) return fail(errno);
    stepDone(4);
    if (::rename(file.name.constData(), encoded(path).constData()) != 0) return fail(errno);
    file.release();
    stepDone(5);
    // The rename lasts once the folder is synced too; the file is in place already.
    if (const int folder = ::open(encoded(QFileInfo(path).absolutePath()).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folder >= 0) {
        fsync(folder);
        ::close(folder);
    }
    return true;
}

}  // namespace

bool replaceFile(const QString& path, std::optional<mode_t> mode, std::string_view bytes,
                 std::string& error) {
    return replaceWith(
        path, mode, [bytes](int fd) { return writeAll(fd, bytes); }, error);
}

bool replaceFile(const QString& path, std::optional<mode_t> mode, int source, std::string& error) {
    const auto copy = [source](int fd) {
        char piece[64 * 1024];
        for (off_t at = 0;;) {
            const ssize_t got = ::pread(source, piece, sizeof piece, at);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return got == 0;
            if (!writeAll(fd, std::string_view(piece, static_cast<std::size_t>(got)))) return false;
            at += got;
        }
    };
    return replaceWith(path, mode, copy, error);
}

void removeLeftovers(const QString& path) {
    const QFileInfo target(path);
    const QString base = target.fileName();
    const QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList({base + QStringLiteral(".*")},
                                                QDir::Files | QDir::Hidden | QDir::System)) {
        if (!isLeftoverName(name, base)) continue;
        const QByteArray leftover = encoded(folder.filePath(name));
        const int fd = ::open(leftover.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(leftover.constData());
        ::close(fd);
    }
}

QString fileBehind(const QString& path) {
    const QFileInfo entry(path);
    return entry.isSymLink() ? entry.canonicalFilePath() : path;
}

}  // namespace ravune
