#pragma once

#include <string>

namespace hahmot::web {

/// The file of a table's database as the server holds it while it runs:
/// created with its folders for the owner alone, and locked, so that a second
/// server on it fails at once rather than keep a roll limit of its own.
class DatabaseFile {
public:
    /// Throws StoreError, a message that names the file or folder, when a
    /// folder or the file can't be made or opened, or another server holds
    /// it ("PATH: database in use by another hahmot-web (pid N)").
    explicit DatabaseFile(const std::string& path);
    ~DatabaseFile();
    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;

    /// What to tell the owner of a file that others can read, or "".
    const std::string& warning() const { return warning_; }

private:
    int fd_ = -1;
    std::string warning_;
};

}  // namespace hahmot::web
