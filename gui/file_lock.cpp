// Taking and releasing a lock file's lock.
#include "gui/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace ravune {

FileLock::FileLock(const QString& path) {
    using Clock = std::chrono::steady_clock;
    const QByteArray name = QFile::encodeName(path);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(1);
    while (true) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            error_ = std::strerror(errno);
            return;
        }
        int locked = -1;
        while ((locked = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EWOULDBLOCK &&
               Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (locked != 0) {
            error_ = errno == EWOULDBLOCK ? "another run of the program held it for a second"
                                          : std::strerror(errno);
            ::close(fd);
            return;
        }
        // A clean-up in another run may have removed the file between the open and the lock:
        // the lock counts only on the file that is still there.
        struct stat held {
        }, there{};
        if (fstat(fd, &held) == 0 && ::lstat(name.constData(), &there) == 0 &&
            held.st_dev == there.st_dev && held.st_ino == there.st_ino) {
            fd_ = fd;
            return;
        }
        ::close(fd);
        if (Clock::now() >= deadline) {
            error_ = "its lock file kept being replaced";
            return;
        }
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace ravune
