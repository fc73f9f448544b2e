#include "web/database_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "web/store.hpp"

namespace hahmot::web {

namespace {

// Each missing folder on the way, made for the owner alone.
void make_folders(const std::filesystem::path& folder)
{
    if (folder.empty()) return;
    std::error_code ignored;
    if (std::filesystem::is_directory(folder, ignored)) return;
    make_folders(folder.parent_path());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw StoreError("cannot create " + folder.string() + ": " + std::strerror(errno));
    }
    ::chmod(folder.c_str(), 0700);
}

// The process that holds the flock on the file, from /proc/locks: "1: FLOCK
// ADVISORY WRITE PID MAJOR:MINOR:INODE 0 EOF"; "" when it can't be told.
// The kernel lists the locks a page at a time by their place in the list, so
// a line can be skipped when other processes' locks come and go meanwhile:
// the list is read again a few times before the holder is given up.
std::string holder_of(const struct stat& file)
{
    std::ostringstream id;
    id << std::hex << std::setfill('0') << std::setw(2) << major(file.st_dev) << ':' << std::setw(2) << minor(file.st_dev)
       << ':' << std::dec << file.st_ino;
    for (int reading = 0; reading < 5; ++reading) {
        std::ifstream locks("/proc/locks");
        std::string line;
        while (std::getline(locks, line)) {
            std::istringstream fields(line);
            std::string number, kind, mode, access, pid, where;
            fields >> number >> kind >> mode >> access >> pid >> where;
            if (kind == "FLOCK" && where == id.str()) return pid;
        }
    }
    return "";
}

}  // namespace

DatabaseFile::DatabaseFile(const std::string& path)
{
    make_folders(std::filesystem::path(path).parent_path());
    // A new file is the owner's alone whatever the umask; SQLite gives its
    // -wal and -shm files the database's mode.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ >= 0) {
        ::fchmod(fd_, 0600);
    } else if (errno == EEXIST) {
        fd_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    }
    if (fd_ < 0) throw StoreError("cannot open " + path + ": " + std::strerror(errno));
    struct stat file {};
    ::fstat(fd_, &file);
    // A flock, which SQLite's own POSIX locks never see; the kernel lets it
    // go with the process, however that ends.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        const std::string pid = holder_of(file);
        ::close(fd_);
        if (why != EWOULDBLOCK) throw StoreError("cannot lock " + path + ": " + std::strerror(why));
        throw StoreError(path + ": database in use by another hahmot-web" + (pid.empty() ? "" : " (pid " + pid + ")"));
    }
    if ((file.st_mode & 077) != 0) {
        warning_ = "other users can read the table's codes from " + path + "; to keep them to yourself: chmod 600 " + path;
    }
}

// Closed only after SQLite's connection: closing any descriptor of the file
// ends every POSIX lock the process holds on it, SQLite's too.
DatabaseFile::~DatabaseFile() { ::close(fd_); }

}  // namespace hahmot::web
