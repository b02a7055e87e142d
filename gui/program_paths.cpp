// The program's folder under the configuration folder, and the move of the settings into it.
#include "gui/program_paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "gui/file_opening.h"
#include "gui/file_replacement.h"

namespace ravune {
namespace {

QString configFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

std::string quoted(const QString& path) { return quotedName(path); }

enum class MoveResult {
    NothingToMove,  // no old file, a new one already there, or no file or link at the old place
    Moved,          // the new one is in place and the old one is gone
    Failed,         // the old one is where it was
};

// Moves the regular file or symbolic link at from to the free place to, saying on standard
// error what was done or why it was not.
MoveResult moveFile(const QString& from, const QString& to, const std::string& what,
                    const QString& program) {
    const QByteArray fromName = QFile::encodeName(from);
    const QByteArray toName = QFile::encodeName(to);
    struct stat old {};
    struct stat present {};
    if (::lstat(fromName.constData(), &old) != 0 || ::lstat(toName.constData(), &present) == 0)
        return MoveResult::NothingToMove;
    if (!S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode)) return MoveResult::NothingToMove;
    const auto say = [&program](const std::string& line) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), line.c_str());
    };
    const auto fail = [&](const std::string& why) {
        say("cannot move " + what + ' ' + quoted(from) + " to " + quoted(to) + " (" + why +
            "); it stays where it is");
        return MoveResult::Failed;
    };

    if (const std::optional<std::string> error = makeFolderOf(to))
        return fail("its folder cannot be created: " + *error);
    if (S_ISLNK(old.st_mode)) {
        // A dotfile manager's link stays a link, to the same file (made absolute, as the new
        // folder is another one).
        const QByteArray target = QFile::encodeName(QFileInfo(from).symLinkTarget());
        if (target.isEmpty() || ::symlink(target.constData(), toName.constData()) != 0)
            return fail(target.isEmpty() ? "its target cannot be read" : std::strerror(errno));
    } else {
        const int fd = ::open(fromName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return fail(std::strerror(errno));
        std::string error;
        const bool copied = replaceFile(to, old.st_mode & 07777, fd, error);
        ::close(fd);
        if (!copied) return fail(error);
    }
    // Another run that started at the same time may have removed it first.
    if (::unlink(fromName.constData()) != 0 && errno != ENOENT)
        say(what + ' ' + quoted(from) + " is copied to " + quoted(to) + " but cannot be removed (" +
            std::strerror(errno) + ")");
    else
        say(what + ' ' + quoted(from) + " is moved to " + quoted(to));
    return MoveResult::Moved;
}

}  // namespace

QString programConfigFolder() { return configFolder() + '/' + QCoreApplication::applicationName(); }

QString settingsFilePath() {
    return programConfigFolder() + '/' + QCoreApplication::applicationName() +
           QStringLiteral(".ini");
}

QString classesRootFilePath() {
    return programConfigFolder() + QStringLiteral("/classes-root.ini");
}

QString oldSettingsFilePath() {
    return configFolder() + QStringLiteral("/Local AppWizard-Generated Applications/") +
           QCoreApplication::applicationName() + QStringLiteral(".ini");
}

QString moveOldSettings(const QString& program) {
    const QString from = oldSettingsFilePath();
    const QString to = settingsFilePath();
    const MoveResult settings = moveFile(from, to, "the settings file", program);
    const QString damaged = QStringLiteral(".damaged");
    moveFile(from + damaged, to + damaged, "the damaged settings file", program);
    // Only an empty folder is removed: other programs may keep their files there too.
    QDir().rmdir(QFileInfo(from).absolutePath());
    return settings == MoveResult::Failed ? from : to;
}

}  // namespace ravune
