#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

#include "platform/prefs/StoredValue.h"

namespace prefs {

// One prepared statement, kept for the life of its store so that a write during play
// costs no parsing. Each use binds, steps and resets it.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    // SQLITE_OK, or the error code (the reason is in sqlite3_errmsg of the database).
    int Prepare(sqlite3* db, std::string_view sql);

    // The bound texts are not copied: they must outlive the next Step.
    void BindText(int index, std::string_view text);
    void BindInt(int index, long long value);
    // Binds the value as its own kind, byte for byte.
    void BindStored(int index, const StoredValue& value);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Back to the start with no bindings; keeps the statement prepared.
    void Reset();
    // Gone, before its database closes; Prepare makes it again.
    void Finalize();

    int ColumnType(int column) const;
    std::string ColumnText(int column) const;
    long long ColumnInt(int column) const;
    // The column's value exactly as stored, whatever its kind.
    StoredValue ColumnStored(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace prefs
