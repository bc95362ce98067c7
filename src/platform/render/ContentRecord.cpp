/*
 * Splits a content file into named slices of its text and parses a slice as JSON when its value is
 * first asked for. ScanFile walks the text once with Outline, which tracks strings and bracket
 * depth but not full syntax. The records share ownership of the whole text, and each gives up its
 * share once it is parsed or released.
 */
#include "platform/render/ContentRecord.h"

#include <map>
#include <string_view>

#include "platform/engine/JsonNesting.h"
#include "platform/render/ContentError.h"

namespace render {

using nlohmann::json;

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// A flat reader of the outline: positions only, no values.
class Outline {
public:
    // Holds a view, so the text must outlive the outline.
    explicit Outline(std::string_view text) : text_(text) {}

    void SkipSpace() {
        while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
    }
    // On a mismatch just the white space is consumed, so the caller can try another character.
    bool Take(char c) {
        SkipSpace();
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    bool AtEnd() {
        SkipSpace();
        return at_ == text_.size();
    }
    std::size_t at() const { return at_; }

    // A string from its opening quote; false when it does not end.
    bool SkipString() {
        // The character after a backslash is skipped, so an escaped quote does not end the string.
        // On success the position is just past the closing quote.
        for (++at_; at_ < text_.size(); ++at_) {
            if (text_[at_] == '\\')
                ++at_;
            else if (text_[at_] == '"') {
                ++at_;
                return true;
            }
        }
        return false;
    }

    // The name of a member, from its opening quote.
    std::optional<std::string> Name() {
        SkipSpace();
        if (at_ >= text_.size() || text_[at_] != '"') return std::nullopt;
        const std::size_t begin = at_;
        if (!SkipString()) return std::nullopt;
        const std::string_view quoted = text_.substr(begin, at_ - begin);
        // A name without escapes is copied straight from the text. Others are decoded by the JSON
        // parser, so two spellings of one name count as the same.
        if (quoted.find('\\') == std::string_view::npos)
            return std::string(quoted.substr(1, quoted.size() - 2));
        const json name = json::parse(quoted, nullptr, false);
        if (!name.is_string()) return std::nullopt;
        return name.get<std::string>();
    }

    // One member's value inside the top object: up to the comma or brace that ends it, the
    // brackets it opens counted against the depth limit (the top object is one level).
    // Returns the end of the value's text, or nothing when the outline is broken.
    std::optional<std::size_t> Value(bool& tooDeep) {
        SkipSpace();
        std::size_t depth = 0;
        // Follows the last character that is not white space, so a slice carries no trailing
        // blanks. In {"a": [1, 2] , "b": 3} the first value starts at 6 and ends at 12, although
        // the comma is at 13.
        std::size_t end = at_;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            // Deeper commas and braces belong to the value itself.
            if (depth == 0 && (c == ',' || c == '}')) break;
            if (c == '"') {
                if (!SkipString()) return std::nullopt;
                end = at_;
                continue;
            }
            if (c == '[' || c == '{') {
                // The extra 1 counts the top object, so a value may nest up to kMaxDepth - 1
                // brackets.
                if (++depth + 1 > engine::JsonNesting::kMaxDepth) {
                    tooDeep = true;
                    return std::nullopt;
                }
            } else if (c == ']' || c == '}') {
                // Just a stray ']' gets here, since '}' at depth 0 ended the loop above. Bracket
                // kinds are not matched: "[}" passes and fails later in Value.
                if (depth == 0) return std::nullopt;
                --depth;
            }
            ++at_;
            if (!IsSpace(c)) end = at_;
        }
        if (depth != 0 || at_ >= text_.size()) return std::nullopt;
        return end;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

ContentRecord::ContentRecord(json value) : value_(std::move(value)) {}

ContentRecord::ContentRecord(std::shared_ptr<const std::string> file, std::size_t begin,
                             std::size_t end)
    : file_(std::move(file)), begin_(begin), end_(end) {}

const json& ContentRecord::Value(const std::string& where) const {
    // Caches the parsed value in mutable members, so later calls return the same object until
    // Release. A record with neither text nor value yields JSON null. After a failed parse the
    // text is kept, so the next call throws again.
    if (!value_) {
        if (!file_) {
            value_ = json();
        } else {
            const std::string_view text = std::string_view(*file_).substr(begin_, end_ - begin_);
            json value = json::parse(text, nullptr, false);
            if (value.is_discarded()) throw ContentError(where + ": not valid JSON");
            value_ = std::move(value);
            file_.reset();
        }
    }
    return *value_;
}

void ContentRecord::Release() {
    file_.reset();
    value_.reset();
}

ContentRecord::Scan ContentRecord::ScanFile(std::shared_ptr<const std::string> text) {
    Scan scan;
    // Clears what was collected so far, so a caller gets either the records or an error, never
    // part of a file.
    const auto broken = [&scan] {
        scan.records.clear();
        scan.error = "not a JSON object of name: record";
        return std::move(scan);
    };
    Outline outline(*text);
    if (!outline.Take('{')) return broken();
    // Maps a name to its index in the records. For names a, b, a the result is a with the last
    // text, then b: a repeat replaces the record but keeps its first place.
    std::map<std::string, std::size_t> slot;
    if (!outline.Take('}')) {
        do {
            auto name = outline.Name();
            if (!name || !outline.Take(':')) return broken();
            outline.SkipSpace();
            const std::size_t begin = outline.at();
            bool tooDeep = false;
            const auto end = outline.Value(tooDeep);
            if (tooDeep) {
                scan.records.clear();
                scan.error = "nested deeper than " +
                             std::to_string(engine::JsonNesting::kMaxDepth) + " levels";
                return scan;
            }
            // An empty slice means the value is absent, as in {"a": , "b": 1}.
            if (!end || *end <= begin) return broken();
            ContentRecord record(text, begin, *end);
            if (auto [it, added] = slot.try_emplace(*name, scan.records.size()); !added)
                scan.records[it->second].second = std::move(record);
            else
                scan.records.emplace_back(std::move(*name), std::move(record));
        } while (outline.Take(','));
        // After a comma the loop demands another name, so a trailing comma is rejected before this
        // point.
        if (!outline.Take('}')) return broken();
    }
    if (!outline.AtEnd()) return broken();
    return scan;
}

}  // namespace render
