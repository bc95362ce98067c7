#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Vec.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

namespace render {

// Reads the members of one content record. Every getter names the record in its error,
// absent members give the default, and Finish() rejects members nobody read, so a typo in
// content is reported instead of silently ignored.
class JsonReader {
public:
    JsonReader(const nlohmann::json& record, std::string where);

    const std::string& where() const { return where_; }
    bool Has(std::string_view key) const;

    float Float(std::string_view key, float fallback);
    int Int(std::string_view key, int fallback);
    bool Bool(std::string_view key, bool fallback);
    std::string String(std::string_view key, std::string fallback = {});
    // [x, y] (a single number s means [s, s]).
    engine::Vec2 Vec(std::string_view key, engine::Vec2 fallback);
    // [x, y] or [x, y, z].
    engine::Vec3 Vec3(std::string_view key, engine::Vec3 fallback);
    Color Colour(std::string_view key, Color fallback);
    // A registered sprite by name; null when the member is absent.
    std::shared_ptr<const Sprite> SpriteRef(std::string_view key);
    // A list of texts; empty when absent. `kind` says what the texts are ("paths", "keys").
    std::vector<std::string> Texts(std::string_view key, std::string_view kind);
    // The getter above for a value of V's kind, for tables of members.
    template <class V>
    V Read(std::string_view key, V fallback) {
        if constexpr (std::is_same_v<V, float>) {
            return Float(key, fallback);
        } else if constexpr (std::is_same_v<V, int>) {
            return Int(key, fallback);
        } else if constexpr (std::is_same_v<V, bool>) {
            return Bool(key, fallback);
        } else if constexpr (std::is_same_v<V, std::string>) {
            return String(key, std::move(fallback));
        } else if constexpr (std::is_same_v<V, engine::Vec2>) {
            return Vec(key, fallback);
        } else if constexpr (std::is_same_v<V, engine::Vec3>) {
            return Vec3(key, fallback);
        } else {
            static_assert(std::is_same_v<V, Color>, "no getter reads this kind of value");
            return Colour(key, fallback);
        }
    }
    // A member left for the caller to read; null when absent.
    const nlohmann::json* Member(std::string_view key);

    [[noreturn]] void Fail(std::string_view message) const;
    // "\"key\" problem", for a member of the wrong kind.
    [[noreturn]] void FailMember(std::string_view key, std::string_view problem) const;
    void Finish() const;

    static engine::Vec2 ToVec2(const nlohmann::json& value, const std::string& where);
    static Color ToColor(const nlohmann::json& value, const std::string& where);

private:
    const nlohmann::json* Find(std::string_view key);
    std::string Quoted(std::string_view key) const;

    const nlohmann::json& record_;
    std::string where_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace render
