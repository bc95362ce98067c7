#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The run's log, also written to a file in the player's data folder: a player who starts
// the game from a desktop menu sees no stderr. Each run starts a new file; the files of the
// runs before are kept renamed (kName.1 the run before, up to kName.<kRunsKept - 1>).
class LogFile {
public:
    static constexpr const char* kName = "gassy-street.log";
    static constexpr int kRunsKept = 4;

    // Moves the older files along, opens a new one in `folder` and writes into it the lines
    // logged so far. Returns an error text (also logged as a warning), or empty.
    static std::string Open(const std::filesystem::path& folder);
    // Ends the file; the log goes to stderr only.
    static void Close();
};

}  // namespace engine
