#pragma once

#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace render {

// One named record of a content file, kept as its text until something first reads it:
// the game's start then pays for the records its first screen shows, not for every record
// of every file. A record may also hold a value that is already read.
class ContentRecord {
public:
    ContentRecord() = default;
    explicit ContentRecord(nlohmann::json value);

    // The record's value, read from its text the first time; throws ContentError naming
    // `where` when the text is not JSON.
    const nlohmann::json& Value(const std::string& where) const;
    // Forgets the value and the text (once what was built from it no longer needs it).
    void Release();

    using Named = std::vector<std::pair<std::string, ContentRecord>>;
    struct Scan {
        Named records;
        // Empty when the text is an object of name: record.
        std::string error;
    };
    // Splits the text of a file that holds one object of name: record into its records, by
    // one flat pass that checks the object's outline and its nesting depth (the records'
    // own syntax is checked when each is read). A name given twice keeps its last record.
    static Scan ScanFile(std::shared_ptr<const std::string> text);

private:
    ContentRecord(std::shared_ptr<const std::string> file, std::size_t begin, std::size_t end);

    mutable std::shared_ptr<const std::string> file_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    mutable std::optional<nlohmann::json> value_;
};

}  // namespace render
