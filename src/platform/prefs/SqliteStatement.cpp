/*
 * Wraps one SQLite prepared statement, turning StoredValue objects into bound parameters and
 * result columns back into StoredValue objects. Prepare must succeed first; then each use binds,
 * steps, reads columns while a row is current, and resets. Integers and reals travel as decimal
 * text in between, so the 7 read by ColumnStored becomes "7" and BindStored parses it back to 7.
 */
#include "platform/prefs/SqliteStatement.h"

#include <fmt/format.h>

#include <charconv>

namespace prefs {

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

void SqliteStatement::Finalize() {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
}

// Finalizing first lets the same object be prepared again without leaking the old statement; on a
// null handle it does nothing.
int SqliteStatement::Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                              SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
}

void SqliteStatement::BindText(int index, std::string_view text) {
    // A non-null pointer even for an empty text: a null one would bind NULL, not "".
    sqlite3_bind_text64(statement_, index, text.empty() ? "" : text.data(), text.size(),
                        SQLITE_STATIC, SQLITE_UTF8);
}

void SqliteStatement::BindInt(int index, long long value) {
    sqlite3_bind_int64(statement_, index, value);
}

void SqliteStatement::BindStored(int index, const StoredValue& value) {
    const char* first = value.bytes.data();
    const char* last = first + value.bytes.size();
    switch (value.kind) {
        case StoredValue::Kind::Integer: {
            long long number = 0;
            // from_chars ignores the locale and leaves the number untouched when it cannot parse,
            // so such text binds 0.
            std::from_chars(first, last, number);
            sqlite3_bind_int64(statement_, index, number);
            return;
        }
        case StoredValue::Kind::Real: {
            double number = 0;
            std::from_chars(first, last, number);
            sqlite3_bind_double(statement_, index, number);
            return;
        }
        case StoredValue::Kind::Blob:
            // As with text, a null pointer would bind NULL instead of a zero-length blob.
            sqlite3_bind_blob64(statement_, index, value.bytes.empty() ? "" : first,
                                value.bytes.size(), SQLITE_STATIC);
            return;
        case StoredValue::Kind::Text:
            BindText(index, value.bytes);
            return;
    }
}

int SqliteStatement::Step() {
    return sqlite3_step(statement_);
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    // sqlite3_reset keeps the bindings, so they are cleared here to drop pointers into the
    // caller's buffers.
    sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(statement_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // Ask for the size after the text: sqlite3_column_text may convert the value, and the size is
    // that of the converted form. An integer 120 gives "120" and 3.
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_, column));
    return text ? std::string(text, size) : std::string();
}

long long SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(statement_, column);
}

}  // namespace prefs

namespace prefs {

StoredValue SqliteStatement::ColumnStored(int column) const {
    // Read the type before fetching the value, because a conversion makes the reported type
    // undefined.
    switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER:
            return {StoredValue::Kind::Integer, std::to_string(ColumnInt(column))};
        case SQLITE_FLOAT:
            // The shortest text that reads back as the same number.
            return {StoredValue::Kind::Real,
                    fmt::format("{}", sqlite3_column_double(statement_, column))};
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_, column));
            // SQLite returns a null pointer for a zero-length blob, which stays a Blob with empty
            // bytes.
            return {StoredValue::Kind::Blob, bytes ? std::string(bytes, size) : std::string()};
        }
        default:
            return {StoredValue::Kind::Text, ColumnText(column)};
    }
}

}  // namespace prefs
