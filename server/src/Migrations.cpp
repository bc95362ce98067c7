/*
 * Brings a database's schema up to date from a folder of SQL files. The matching files are
 * collected and sorted, a bookkeeping table is made if absent, then each file is checked, run and
 * recorded in a transaction of its own. That table carries the state between runs, so a repeated
 * call skips what is recorded.
 */
#include "Migrations.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <vector>

#include <pqxx/pqxx>

namespace scores {

namespace {
// Any number; the same in every process of the service.
constexpr long long kMigrationLock = 7172025;
}  // namespace

int Migrations::Apply(const std::string& connection, const std::filesystem::path& folder) {
    struct File {
        int version;
        std::filesystem::path path;
    };
    std::vector<File> files;
    const std::regex name(R"(([0-9]{3})_[a-z0-9_]+\.sql)");
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::smatch match;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, match, name))
            files.push_back({std::stoi(match[1]), entry.path()});
    }
    if (files.empty()) throw std::runtime_error("no migrations in " + folder.string());
    // The directory is listed in no fixed order, so the number in the name has to decide: 002
    // becomes 2 and runs before 010.
    std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.version < b.version; });

    pqxx::connection db(connection);
    int applied = 0;
    {
        pqxx::work work(db);
        work.exec(
            "CREATE TABLE IF NOT EXISTS schema_migrations (version integer PRIMARY KEY, "
            "name text NOT NULL, applied_at timestamptz NOT NULL DEFAULT now())");
        work.commit();
    }
    for (const File& file : files) {
        pqxx::work work(db);
        // Held until this transaction commits or rolls back. A second process waits here, then
        // finds the version recorded and skips it; looking before locking could run a file twice.
        work.exec_params("SELECT pg_advisory_xact_lock($1)", kMigrationLock);
        if (!work.exec_params("SELECT 1 FROM schema_migrations WHERE version = $1", file.version)
                 .empty())
            continue;
        std::ifstream in(file.path);
        const std::string sql(std::istreambuf_iterator<char>(in), {});
        if (!in && !in.eof()) throw std::runtime_error(file.path.string() + " cannot be read");
        try {
            work.exec(sql);
        } catch (const std::exception& e) {
            throw std::runtime_error(file.path.filename().string() + ": " + e.what());
        }
        // Recorded in the transaction that ran the SQL, so a failure before the commit leaves the
        // version open for the next run.
        work.exec_params("INSERT INTO schema_migrations (version, name) VALUES ($1, $2)",
                         file.version, file.path.filename().string());
        work.commit();
        ++applied;
    }
    return applied;
}

}  // namespace scores
