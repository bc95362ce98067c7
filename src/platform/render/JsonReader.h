#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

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
