#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace prefs::testing {

// The captured error lines, in order.
std::vector<std::string> ErrorLines();

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
// Size of a file, 0 when it does not exist.
std::uintmax_t SizeOrZero(const std::filesystem::path& file);
// The -wal, -shm and -journal files that SQLite keeps next to `file`, where they exist.
std::vector<std::filesystem::path> SqliteCompanions(const std::filesystem::path& file);

}  // namespace prefs::testing
