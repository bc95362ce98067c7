#pragma once

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/ContentError.h"
#include "core/data/AssetRef.h"
#include "core/data/Color.h"
#include "core/data/ColorGradient.h"
#include "core/data/EnumNames.h"
#include "core/data/PictureRef.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/Vec.h"

// One value of a content file together with where it is ("chapters[0].levels[3].points"),
// so that every reading error can say which file and field it is about.
class ContentNode {
public:
    ContentNode(std::string file, const nlohmann::json& value, std::string path);

    static nlohmann::json ParseFile(const std::string& file);

    // For an object that must have the required members and may have the optional ones; any
    // other member is an error (a typo must not quietly become a default).
    void ExpectMembers(std::initializer_list<std::string_view> required,
                       std::initializer_list<std::string_view> optional = {}) const;
    bool Has(std::string_view name) const;
    ContentNode Member(std::string_view name) const;
    std::vector<ContentNode> Items() const;
    // A list of exactly `count` numbers.
    std::vector<float> Numbers(std::size_t count) const;

    std::int32_t Int() const;
    float Float() const;
    bool Bool() const;
    std::string String() const;
    engine::Vec2 Size() const;      // [w, h], both above 0
    engine::Vec3 Position() const;  // [x, y, z]
    Color ColorValue() const;       // [r, g, b, a], each 0 to 1
    ColorGradient Gradient() const;

    template <class E>
    E Enum() const {
        const auto name = String();
        if (auto value = ParseEnum<E>(name)) return *value;
        Fail("one of " + EnumNameList<E>());
    }

    // A registered asset by name; null is allowed and gives an empty reference.
    template <class T>
    AssetRef<T> Asset(std::string_view kind) const {
        if (value_->is_null()) return nullptr;
        const auto name = String();
        if (auto asset = engine::AssetRegistry::Find<T>(name)) return asset;
        Fail("the name of a registered " + std::string(kind));
    }
    // A registered picture by name, built when first used; a name that has no picture is
    // still an error here. Null is allowed and gives an empty reference.
    PictureRef Picture() const;

    [[noreturn]] void Fail(std::string_view expected) const;
    const std::string& path() const { return path_; }
    const std::string& file() const { return file_; }

private:
    std::string file_;
    const nlohmann::json* value_;
    std::string path_;
};
