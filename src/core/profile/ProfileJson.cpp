/*
 * Turns the profile records into compact JSON text and back, with both directions walking the same
 * Fields<R>::list. Writing recurses through the Append overloads, chosen by member type. Reading
 * checks the nesting depth, parses the text and recurses through the Reader::Read overloads, which
 * carry a path that names the member in reports. An unusable value becomes an entry in the result
 * instead of an exception, and its member keeps the default. The index checks run last, because
 * they need the chapter list already filled.
 */
#include "core/profile/ProfileJson.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "core/data/EnumNames.h"
#include "core/profile/ProfileFields.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/JsonNesting.h"

namespace profile {
namespace {

using Json = nlohmann::json;

// ---- writing -------------------------------------------------------------------------

void Append(std::string& out, bool value);
// The overloads are declared before any definition because they call each other. For std types and
// plain numbers a template finds just the overloads declared above it, since argument-dependent
// lookup does not search this namespace for them.
void Append(std::string& out, std::int32_t value);
void Append(std::string& out, const std::string& value);
void Append(std::string& out, const AssetRef<ChapterData>& chapter);
template <class E>
requires std::is_enum_v<E>
void Append(std::string& out, E value);
template <class T>
void Append(std::string& out, const std::vector<T>& list);
template <class T, std::size_t N>
void Append(std::string& out, const std::array<T, N>& list);
template <StoredRecord R>
void Append(std::string& out, const R& record);

void Append(std::string& out, bool value) {
    out += value ? "true" : "false";
}

void Append(std::string& out, std::int32_t value) {
    // The longest value, -2147483648, takes 11 characters, so to_chars cannot run out of room and
    // its error code needs no check.
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void Append(std::string& out, const std::string& value) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : value) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

void Append(std::string& out, const AssetRef<ChapterData>& chapter) {
    // No chapter is written as an empty text, which Read takes back as no chapter.
    Append(out, chapter ? chapter->assetName : std::string());
}

template <class E>
requires std::is_enum_v<E>
void Append(std::string& out, E value) {
    // The number is what is stored, so reordering an enumeration's values changes the meaning of
    // texts already written.
    Append(out, static_cast<std::int32_t>(value));
}

template <class List>
void AppendList(std::string& out, const List& list) {
    out += '[';
    bool first = true;
    for (const auto& item : list) {
        if (!first) out += ',';
        first = false;
        Append(out, item);
    }
    out += ']';
}

template <class T>
void Append(std::string& out, const std::vector<T>& list) {
    AppendList(out, list);
}

template <class T, std::size_t N>
void Append(std::string& out, const std::array<T, N>& list) {
    AppendList(out, list);
}

template <StoredRecord R>
void Append(std::string& out, const R& record) {
    out += '{';
    bool first = true;
    // Names are written without escaping, so a field name must not contain a quote or backslash.
    // Two fields a = 1 and b = true give {"a":1,"b":true}.
    engine::ForEachField(Fields<R>::list, [&](const auto& field) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += field.name;
        out += "\":";
        Append(out, record.*field.member);
    });
    out += '}';
}

template <class R>
std::string WriteRecord(const R& record) {
    std::string out;
    out.reserve(256);
    Append(out, record);
    return out;
}

// ---- reading -------------------------------------------------------------------------

struct Reader {
    // Both refer to lists in the ReadResult being filled, so a Reader must not outlive that
    // result.
    std::vector<ReadProblem>& problems;
    std::vector<std::string>& stale;

    void Problem(const std::string& path, std::string_view expected, const Json& found) {
        std::string shown = found.dump();
        // A long value is cut to 37 bytes plus three dots, 40 in all, so that a whole list in the
        // wrong place does not fill the report.
        if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
        problems.push_back({path, "expected " + std::string(expected) + ", found " + shown});
    }

    // Each Read leaves `out` as it was (the default) when the value cannot be used.
    void Read(const Json& j, bool& out, const std::string& path) {
        if (j.is_boolean())
            out = j.get<bool>();
        else
            Problem(path, "true or false", j);
    }

    // The parser holds non-negative whole numbers as unsigned, so these are tested first: a huge
    // one would turn negative as int64 and could look valid. 3000000000 fails the upper limit, and
    // 3.0 fails because it is a floating-point number. When the answer is false, the callers must
    // not use value.
    static bool AsInt32(const Json& j, std::int64_t& value) {
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return false;
            value = static_cast<std::int64_t>(u);
            return true;
        }
        if (!j.is_number_integer()) return false;
        value = j.get<std::int64_t>();
        return value >= std::numeric_limits<std::int32_t>::min() &&
               value <= std::numeric_limits<std::int32_t>::max();
    }

    void Read(const Json& j, std::int32_t& out, const std::string& path) {
        std::int64_t value = 0;
        if (AsInt32(j, value))
            out = static_cast<std::int32_t>(value);
        else
            Problem(path, "a whole number of 32 bits", j);
    }

    void Read(const Json& j, std::string& out, const std::string& path) {
        if (j.is_string())
            out = j.get<std::string>();
        else
            Problem(path, "a text", j);
    }

    template <class E>
    requires std::is_enum_v<E>
    void Read(const Json& j, E& out, const std::string& path) {
        std::int64_t value = 0;
        // The number must fit 32 bits and also be a value of E before the cast. For an enumeration
        // of 4 values the report says 0 to 3.
        if (AsInt32(j, value) && IsEnumValue<E>(value))
            out = static_cast<E>(value);
        else
            Problem(path, "a number from 0 to " + std::to_string(EnumCount<E>() - 1), j);
    }

    void Read(const Json& j, AssetRef<ChapterData>& out, const std::string& path) {
        if (j.is_null()) return;  // no chapter chosen: the same as the default
        if (!j.is_string()) return Problem(path, "the name of a chapter asset", j);
        const auto name = j.get<std::string>();
        if (name.empty()) return;
        // The lookup needs the chapter assets to be loaded before the profile is read. A name that
        // is not found goes to the stale list and not to the problems, since the text itself was
        // readable.
        out = engine::AssetRegistry::Find<ChapterData>(name);
        if (!out)
            stale.push_back(path + " names the chapter \"" + name + "\", which is not loaded");
    }

    template <class T>
    void Read(const Json& j, std::vector<T>& out, const std::string& path) {
        if (!j.is_array()) return Problem(path, "a list", j);
        // The list takes the stored length first, with default entries, so a bad entry keeps its
        // place and later ones do not shift: [1,"x",3] read as 32-bit numbers gives 1, 0, 3 and
        // one problem for [1].
        out.assign(j.size(), T{});
        for (std::size_t i = 0; i < j.size(); ++i)
            Read(j[i], out[i], path + "[" + std::to_string(i) + "]");
    }

    template <class T, std::size_t N>
    void Read(const Json& j, std::array<T, N>& out, const std::string& path) {
        if (!j.is_array()) return Problem(path, "a list of " + std::to_string(N) + " entries", j);
        // Stops at the shorter of the two lengths, so surplus entries are ignored. Five entries
        // read into an array of 8 set 0 to 4 and are reported once as "expected 8 entries, found
        // 5".
        for (std::size_t i = 0; i < N && i < j.size(); ++i)
            Read(j[i], out[i], path + "[" + std::to_string(i) + "]");
        if (j.size() != N) {
            // The entries that are there are kept; missing ones keep their defaults.
            problems.push_back({path, "expected " + std::to_string(N) + " entries, found " +
                                          std::to_string(j.size())});
        }
    }

    template <StoredRecord R>
    void Read(const Json& j, R& out, const std::string& path) {
        if (!j.is_object()) return Problem(path, "an object", j);
        engine::ForEachField(Fields<R>::list, [&](const auto& field) {
            // The lookup goes from the known fields to the text, so a key that no field names is
            // passed over without a report.
            auto it = j.find(field.name);
            if (it == j.end()) return;
            // The path is empty at the top, so the first name gets no leading dot; deeper ones
            // join up as in "chapters[2].levels[0].rating".
            const std::string child =
                path.empty() ? std::string(field.name) : path + "." + std::string(field.name);
            Read(*it, out.*field.member, child);
        });
    }

    // Indices that other screens use to index lists: one outside its range would fail
    // far from here, so it starts from its default instead.
    void CheckIndices(MainData& main) {
        // Indices 0 to 4 are accepted even when fewer than five chapters are stored; with seven
        // stored the range is 0 to 6.
        const auto chapterCount = std::max<std::size_t>(5, main.chapters.size());
        if (main.selectedChapter < 0 ||
            static_cast<std::size_t>(main.selectedChapter) >= chapterCount) {
            // Reported before the reset, because the message shows the value that was found.
            Problem("selectedChapter",
                    "a chapter index from 0 to " + std::to_string(chapterCount - 1),
                    main.selectedChapter);
            main.selectedChapter = 0;
        }
        if (main.selectedLevel < 0 || main.selectedLevel > 8) {
            Problem("selectedLevel", "a level index from 0 to 8", main.selectedLevel);
            main.selectedLevel = 0;
        }
    }
    // Lets Read call CheckIndices for every record type; for MainData the compiler prefers the
    // non-template overload above.
    template <class R>
    void CheckIndices(R&) {}
};

}  // namespace

std::string ProfileJson::Write(const MainData& record) {
    return WriteRecord(record);
}
std::string ProfileJson::Write(const PlayerData& record) {
    return WriteRecord(record);
}
std::string ProfileJson::Write(const LimitsData& record) {
    return WriteRecord(record);
}
std::string ProfileJson::Write(const TimersData& record) {
    return WriteRecord(record);
}

template <class Record>
ReadResult<Record> ProfileJson::Read(std::string_view text) {
    ReadResult<Record> result;
    Reader reader{result.problems, result.staleReferences};
    // Tested on the raw text before parsing, so text that is too deep never becomes a Json value,
    // whose dump in Problem recurses level by level.
    if (engine::JsonNesting::Deeper(text)) {
        result.problems.push_back({"", "expected JSON text, found text nested deeper than " +
                                           std::to_string(engine::JsonNesting::kMaxDepth) +
                                           " levels"});
        return result;
    }
    // With exceptions off, malformed text, an empty one included, gives a discarded value. The
    // result then holds a default record and a single problem with an empty path.
    const Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        result.problems.push_back({"", "expected JSON text, found text that is not JSON"});
        return result;
    }
    if (!j.is_object()) {
        reader.Problem("", "a JSON object", j);
        return result;
    }
    reader.Read(j, result.record, "");
    reader.CheckIndices(result.record);
    return result;
}

// The template's body is visible just in this source file, so other files link against these
// instantiations. A new record type needs a line here as well as its own Write overload.
template ReadResult<MainData> ProfileJson::Read<MainData>(std::string_view);
template ReadResult<PlayerData> ProfileJson::Read<PlayerData>(std::string_view);
template ReadResult<LimitsData> ProfileJson::Read<LimitsData>(std::string_view);
template ReadResult<TimersData> ProfileJson::Read<TimersData>(std::string_view);

}  // namespace profile
