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

#include "gui/file_opening.h"

namespace ravune {
namespace {

// The new file's name is "<name>.ravune-tmp-" and six random letters and digits: no other program
// or person names a file so, and the clean-up of an interrupted write takes only such names.
constexpr char kNewFileMarker[] = ".ravune-tmp-";
constexpr int kRandomCharacters = 6;
constexpr char kRandomAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// An earlier version named its new files "<name>." and six letters, the first upper-case; so do
// people their copies ("ravune.ini.Backup").
constexpr int kOldRandomLetters = 6;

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
            name = encoded(path) + kNewFileMarker;
            for (int i = 0; i < kRandomCharacters; ++i)
                name += kRandomAlphabet[QRandomGenerator::global()->bounded(
                    static_cast<int>(sizeof kRandomAlphabet - 1))];
            fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        mode.value_or(0666));
            if (fd < 0 && errno == EEXIST) continue;
            if (fd < 0) return false;
            created = true;
            // Without blocking: whatever is at the name now is checked to be the file made.
            lock = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (lock < 0 && errno == ENOENT) {
                // Another run's clean-up removed it between the two opens: a new name.
                release();
                created = false;
                continue;
            }
            struct stat info {};
            struct stat made {};
            if (lock < 0 || flock(lock, LOCK_EX) != 0 || fstat(lock, &info) != 0 ||
                fstat(fd, &made) != 0 || (mode && fchmod(fd, *mode) != 0))
                return false;
            if (info.st_dev != made.st_dev || info.st_ino != made.st_ino) {
                created = false;  // what is at the name now is not this run's to remove
                errno = EEXIST;
                return false;
            }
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

bool isAsciiLetterOrDigit(QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); }

// A new file of this version's replaceFile, by its marker.
bool isNewFileName(const QString& name, const QString& base) {
    const QString prefix = base + QLatin1String(kNewFileMarker);
    if (name.size() != prefix.size() + kRandomCharacters || !name.startsWith(prefix)) return false;
    const QStringView random = QStringView(name).right(kRandomCharacters);
    return std::all_of(random.begin(), random.end(), isAsciiLetterOrDigit);
}

// A name an earlier version gave its new files, which a person may have chosen too.
bool isOldNewFileName(const QString& name, const QString& base) {
    if (name.size() != base.size() + 1 + kOldRandomLetters || !name.startsWith(base + '.'))
        return false;
    const QStringView letters = QStringView(name).right(kOldRandomLetters);
    return std::all_of(letters.begin(), letters.end(),
                       [](QChar c) { return c.isLetter() && c.unicode() < 0x80; }) &&
           std::any_of(letters.begin(), letters.end(), [](QChar c) { return c.isUpper(); });
}

// The reason a replacement does not take the entry at path: a FIFO, a device or a socket there is
// left as it is (a rename would put a file in its place). nullopt for a regular file, a link, a
// folder (the rename refuses that itself) or nothing.
std::optional<std::string> refusedEntry(const QByteArray& path) {
    struct stat entry {};
    if (::lstat(path.constData(), &entry) != 0 || S_ISREG(entry.st_mode) ||
        S_ISLNK(entry.st_mode) || S_ISDIR(entry.st_mode))
        return std::nullopt;
    return "it is " + fileTypeName(entry.st_mode) + ", not a regular file";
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

// A replacement cut in two: the new file written, synced and closed beside path, then renamed
// into place, so that a caller can hold a lock for the rename alone.
class Replacing {
public:
    explicit Replacing(const QString& path) : path_(encoded(path)) {}
    ~Replacing() { discard(); }

    // Steps 1 to 4, with content writing the new file into fd (false with errno set); on failure
    // error holds the reason and no new file is left.
    bool prepare(std::optional<mode_t> mode, const std::function<bool(int fd)>& content,
                 std::string& error) {
        if (const auto refused = refusedEntry(path_)) return fail(*refused, error);
        struct stat info {};
        if (!mode && ::stat(path_.constData(), &info) == 0 && S_ISREG(info.st_mode))
            mode = info.st_mode & 07777;
        if (!file_.create(QFile::decodeName(path_), mode)) return failWithErrno(error);
        stepDone(1);
        if (!content(file_.fd)) return failWithErrno(error);
        stepDone(2);
        if (fsync(file_.fd) != 0) return failWithErrno(error);
        stepDone(3);
        const int fd = std::exchange(file_.fd, -1);
        if (::close(fd) != 0) return failWithErrno(error);
        stepDone(4);
        return true;
    }
    // After prepare, kill point 5: the rename, checked once more for a node put at path meanwhile.
    bool commit(std::string& error) {
        if (const auto refused = refusedEntry(path_)) return fail(*refused, error);
        if (::rename(file_.name.constData(), path_.constData()) != 0) return failWithErrno(error);
        file_.release();
        file_.created = false;
        stepDone(5);
        return true;
    }
    // The rename lasts once the folder is synced too; the file is in place already.
    void syncFolder() const {
        if (const int folder =
                ::open(encoded(QFileInfo(QFile::decodeName(path_)).absolutePath()).constData(),
                       O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            folder >= 0) {
            fsync(folder);
            ::close(folder);
        }
    }

private:
    void discard() {
        file_.release();
        if (file_.created) ::unlink(file_.name.constData());
        file_.created = false;
    }
    bool fail(std::string why, std::string& error) {
        discard();
        error = std::move(why);
        return false;
    }
    bool failWithErrno(std::string& error) {
        return fail(std::strerror(errno != 0 ? errno : EIO), error);
    }

    QByteArray path_;
    NewFile file_;
};

bool replaceWith(const QString& path, std::optional<mode_t> mode,
                 const std::function<bool(int fd)>& content, std::string& error) {
    Replacing replacing(path);
    if (!replacing.prepare(mode, content, error) || !replacing.commit(error)) return false;
    replacing.syncFolder();
    return true;
}

// The file at path is still the one that was found: nothing replaced or changed it since.
bool isStillThere(const QString& path, const FoundFile& found) {
    struct stat now {};
    if (::stat(encoded(path).constData(), &now) != 0) return found.kind == FoundFile::Absent;
    const struct stat& then = found.info;
    return found.kind != FoundFile::Absent && now.st_dev == then.st_dev &&
           now.st_ino == then.st_ino && now.st_size == then.st_size &&
           now.st_mtim.tv_sec == then.st_mtim.tv_sec &&
           now.st_mtim.tv_nsec == then.st_mtim.tv_nsec &&
           now.st_ctim.tv_sec == then.st_ctim.tv_sec && now.st_ctim.tv_nsec == then.st_ctim.tv_nsec;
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

std::optional<std::string> replaceMerged(
    const QString& path, qint64 maxBytes,
    const std::function<std::optional<Replacement>(const FoundFile&)>& decide) {
    // Another run that replaced the file between the read and the lock is merged in by reading
    // again; a few rounds settle even a burst of runs.
    constexpr int kRounds = 5;
    for (int round = 0; round < kRounds; ++round) {
        const FoundFile found = findFile(path, maxBytes);
        const std::optional<Replacement> replacement = decide(found);
        if (!replacement) return std::nullopt;
        Replacing replacing(replacement->target);
        std::string error;
        const auto write = [&replacement](int fd) { return writeAll(fd, replacement->bytes); };
        if (!replacing.prepare(replacement->mode, write, error)) return error;
        {
            const FileLock lock(path);
            if (!lock.held()) return lock.error();
            if (!isStillThere(path, found)) continue;
            for (const QString& beside : replacement->leftoversBeside) removeLeftovers(beside);
            if (!replacing.commit(error)) return error;
        }
        replacing.syncFolder();
        return std::nullopt;
    }
    return "another run of the program replaced it each of " + std::to_string(kRounds) +
           " times it was read";
}

void removeLeftovers(const QString& path) {
    const QFileInfo target(path);
    const QString base = target.fileName();
    const QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList({base + QStringLiteral(".*")},
                                                QDir::Files | QDir::Hidden | QDir::System)) {
        const bool isNew = isNewFileName(name, base);
        if (!isNew && !isOldNewFileName(name, base)) continue;
        const QByteArray leftover = encoded(folder.filePath(name));
        const FileDescriptor fd(::open(leftover.constData(),
                                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat info {};
        if (!fd.isOpen() || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        // A file of the old name is the program's only when an interrupted write cannot have
        // left a byte in it; whatever holds bytes may be a person's copy.
        if (!isNew && (info.st_size != 0 || info.st_nlink != 1 || info.st_uid != geteuid()))
            continue;
        if (flock(fd.get(), LOCK_EX | LOCK_NB) == 0) ::unlink(leftover.constData());
    }
}

QString fileBehind(const QString& path) {
    const QFileInfo entry(path);
    return entry.isSymLink() ? entry.canonicalFilePath() : path;
}

}  // namespace ravune
