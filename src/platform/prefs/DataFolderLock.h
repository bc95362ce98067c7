#pragma once

#include <filesystem>
#include <memory>

namespace prefs {

// One copy of the game at a time per data folder: the copy that holds this lock owns the
// profile there; a second copy started on the same folder finds it taken and must neither
// write the profile nor let its progress be mistaken for saved. The lock is an advisory lock
// on a file of its own in the folder, so it goes with the process that holds it, however
// that process ends.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "profile.lock";

    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    enum class Outcome {
        Held,  // this copy owns the folder
        TakenByAnotherCopy,
        Unavailable,  // the folder or its lock file cannot be made: nothing to share it with
    };
    // The lock when this copy holds it, and in `outcome` why not otherwise. Creates the
    // folder when missing; never waits.
    static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder,
                                                Outcome& outcome);

private:
    explicit DataFolderLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_ = -1;
};

}  // namespace prefs
