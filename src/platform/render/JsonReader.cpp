/*
 * Reads typed members out of one JSON object and turns content mistakes into ContentError. Getters
 * look their member up through Find, which notes the name in read_; Finish then compares the
 * record's names with that set, so it belongs after the last getter. Absent members give the
 * caller's default, while present ones of the wrong kind throw with the record's place in the
 * message.
 */
#include "platform/render/JsonReader.h"

#include "platform/engine/AssetRegistry.h"
#include "platform/render/ContentError.h"

namespace render {

using nlohmann::json;

// The record is kept by reference, so the JSON must outlive the reader and the pointers Member
// returns.
JsonReader::JsonReader(const json& record, std::string where)
    : record_(record), where_(std::move(where)) {
    if (!record_.is_object()) Fail("is not an object");
}

// Asking does not count as reading: a member that is only tested here is still unknown to Finish.
bool JsonReader::Has(std::string_view key) const {
    return record_.contains(key);
}

const json* JsonReader::Find(std::string_view key) {
    auto it = record_.find(key);
    if (it == record_.end()) return nullptr;
    // Marked before its kind is checked. A member written as null is present too, so the number,
    // truth and text getters reject it instead of using the default.
    read_.insert(std::string(key));
    return &*it;
}

const json* JsonReader::Member(std::string_view key) {
    return Find(key);
}

void JsonReader::Fail(std::string_view message) const {
    throw ContentError(where_ + ": " + std::string(message));
}

void JsonReader::FailMember(std::string_view key, std::string_view problem) const {
    std::string message = "\"";
    message.append(key).append("\" ").append(problem);
    Fail(message);
}

std::string JsonReader::Quoted(std::string_view key) const {
    std::string label = where_;
    label.append(" \"").append(key).append("\"");
    return label;
}

void JsonReader::Finish() const {
    for (const auto& [key, _] : record_.items()) {
        if (!read_.contains(key)) Fail("unknown member \"" + key + "\"");
    }
}

float JsonReader::Float(std::string_view key, float fallback) {
    const json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_number()) FailMember(key, "must be a number");
    return v->get<float>();
}

int JsonReader::Int(std::string_view key, int fallback) {
    const json* v = Find(key);
    if (!v) return fallback;
    // 2.0 is refused as well, because the JSON library stores it as a floating-point number.
    if (!v->is_number_integer()) FailMember(key, "must be a whole number");
    return v->get<int>();
}

bool JsonReader::Bool(std::string_view key, bool fallback) {
    const json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) FailMember(key, "must be true or false");
    return v->get<bool>();
}

std::string JsonReader::String(std::string_view key, std::string fallback) {
    const json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_string()) FailMember(key, "must be a text");
    return v->get<std::string>();
}

std::vector<std::string> JsonReader::Texts(std::string_view key, std::string_view kind) {
    std::vector<std::string> texts;
    const json* v = Find(key);
    if (!v) return texts;
    const std::string problem = "must be a list of " + std::string(kind);
    if (!v->is_array()) FailMember(key, problem);
    for (const auto& item : *v) {
        // One item of another kind fails the whole list, so no partial list is returned.
        if (!item.is_string()) FailMember(key, problem);
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

engine::Vec2 JsonReader::ToVec2(const json& value, const std::string& where) {
    // A single 2 becomes (2, 2).
    if (value.is_number()) return {value.get<float>(), value.get<float>()};
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
        return {value[0].get<float>(), value[1].get<float>()};
    }
    throw ContentError(where + ": expected [x, y], got " + value.dump());
}

Color JsonReader::ToColor(const json& value, const std::string& where) {
    if (value.is_string()) {
        if (auto c = Color::FromHex(value.get<std::string>())) return *c;
    }
    // [r, g, b, a] with channels from 0 to 1, as the game's data records write colours.
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        float ch[4] = {1, 1, 1, 1};
        bool ok = true;
        for (std::size_t i = 0; i < value.size(); ++i) {
            // Once a channel fails, ok stays false and later ones are not converted. Channels
            // outside 0 to 1 must stop here, before the cast to a byte: [255, 0, 0] is an error,
            // not red.
            ok = ok && value[i].is_number() && value[i].get<float>() >= 0 &&
                 value[i].get<float>() <= 1;
            if (ok) ch[i] = value[i].get<float>();
        }
        // Adding a half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to
        // 255. With three channels alpha keeps its 1, so it becomes 255.
        auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255 + 0.5f); };
        if (ok) return Color{byte(ch[0]), byte(ch[1]), byte(ch[2]), byte(ch[3])};
    }
    throw ContentError(
        where + ": expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 1, got " +
        value.dump());
}

engine::Vec2 JsonReader::Vec(std::string_view key, engine::Vec2 fallback) {
    const json* v = Find(key);
    return v ? ToVec2(*v, Quoted(key)) : fallback;
}

engine::Vec3 JsonReader::Vec3(std::string_view key, engine::Vec3 fallback) {
    const json* v = Find(key);
    if (!v) return fallback;
    if (v->is_array() && v->size() == 3 && (*v)[0].is_number() && (*v)[1].is_number() &&
        (*v)[2].is_number()) {
        return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
    }
    // Two numbers or a single one leave z at the default: 2 with a default z of 1 gives (2, 2, 1).
    const engine::Vec2 xy = ToVec2(*v, Quoted(key));
    return {xy.x, xy.y, fallback.z};
}

Color JsonReader::Colour(std::string_view key, Color fallback) {
    const json* v = Find(key);
    return v ? ToColor(*v, Quoted(key)) : fallback;
}

std::shared_ptr<const Sprite> JsonReader::SpriteRef(std::string_view key) {
    const std::string name = String(key);
    // An empty name counts as no sprite; any other must already be in the registry when the record
    // is read.
    if (name.empty()) return nullptr;
    auto sprite = engine::AssetRegistry::Find<Sprite>(name);
    if (!sprite) Fail("sprite \"" + name + "\" is not defined");
    return sprite;
}

}  // namespace render
