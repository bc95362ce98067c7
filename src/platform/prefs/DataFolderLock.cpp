/*
 * Creates the folder, opens a lock file in it and tries flock on that descriptor without waiting;
 * the returned object owns the descriptor, and the lock lasts while it stays open.
 */
#include "platform/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace prefs {

DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0) close(descriptor_);  // closing lets go of the lock
}

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder,
                                                     Outcome& outcome) {
    std::error_code error;
    // The error goes unread: if the folder is still missing, open fails and the outcome stays
    // Unavailable.
    std::filesystem::create_directories(folder, error);
    const auto file = folder / kFileName;
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    outcome = Outcome::Unavailable;
    if (descriptor < 0) return nullptr;
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        outcome = Outcome::Held;
        return std::unique_ptr<DataFolderLock>(new DataFolderLock(descriptor));
    }
    // errno is read before close, which may overwrite it.
    if (errno == EWOULDBLOCK) outcome = Outcome::TakenByAnotherCopy;
    close(descriptor);
    return nullptr;
}

}  // namespace prefs
