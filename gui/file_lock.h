// An exclusive lock between runs of the program, held on a lock file beside the file it guards.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace ravune {

class FileLock {
public:
    // Takes the lock on path (made with mode 0600 when missing; a link there is refused),
    // waiting up to a second for a run that holds it. error() says why when it is not held.
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isHeld() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    std::string error_;
};

}  // namespace ravune
