/*
 * Gives checked access to a parsed JSON tree. A caller parses a file with ParseFile, wraps the
 * result in a node with an empty path and descends through Member and Items, which extend the path
 * that error messages quote. The methods that read a value either return it in the wanted form or
 * end in Fail, which throws ContentError. Nodes point into the tree without owning it, so the
 * parsed JSON must outlive them.
 */
#include "core/content/ContentNode.h"

#include <limits>
#include <optional>

#include "platform/engine/FileText.h"
#include "platform/engine/JsonNesting.h"

ContentNode::ContentNode(std::string file, const nlohmann::json& value, std::string path)
    : file_(std::move(file)), value_(&value), path_(std::move(path)) {}

nlohmann::json ContentNode::ParseFile(const std::string& file) {
    const std::optional<std::string> read = engine::FileText::Read(file);
    if (!read)
        throw ContentError(file + ": the file is missing or cannot be read (expected a JSON file)");
    const std::string& text = *read;
    // The depth is tested on the raw text, so a file nested too deeply is turned away before the
    // parser builds a tree from it.
    if (engine::JsonNesting::Deeper(text))
        throw ContentError(file + ": nested deeper than " +
                           std::to_string(engine::JsonNesting::kMaxDepth) +
                           " levels (expected a content file)");
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(file + ": not valid JSON (" + e.what() + ")");
    }
}

void ContentNode::Fail(std::string_view expected) const {
    std::string found = value_->dump();
    // 57 characters plus three dots keep the quoted value at 60.
    if (found.size() > 60) found = found.substr(0, 57) + "...";
    throw ContentError(file_ + ": " + (path_.empty() ? "top level" : path_) + ": expected " +
                       std::string(expected) + ", found " + found);
}

void ContentNode::ExpectMembers(std::initializer_list<std::string_view> required,
                                std::initializer_list<std::string_view> optional) const {
    if (!value_->is_object()) Fail("an object");
    const std::string where = path_.empty() ? "top level" : path_;
    // Missing members are looked for first, so "prise" written in place of "price" is reported as
    // price missing, not as prise unknown.
    for (auto name : required)
        if (!value_->contains(name))
            throw ContentError(file_ + ": " + where + ": the member \"" + std::string(name) +
                               "\" is missing");
    auto listed = [&](std::string_view key) {
        for (auto name : required)
            if (key == name) return true;
        for (auto name : optional)
            if (key == name) return true;
        return false;
    };
    for (const auto& [key, _] : value_->items()) {
        if (listed(key)) continue;
        std::string all;
        for (auto name : required) all += (all.empty() ? "" : ", ") + std::string(name);
        for (auto name : optional) all += (all.empty() ? "" : ", ") + std::string(name);
        throw ContentError(file_ + ": " + Member(key).path_ + ": unknown member (expected one of " +
                           all + ")");
    }
}

bool ContentNode::Has(std::string_view name) const {
    return value_->is_object() && value_->contains(name);
}

ContentNode ContentNode::Member(std::string_view name) const {
    auto it = value_->find(name);
    // Names are joined by dots below the top level and Items adds the index, giving paths such as
    // chapters[0].levels[2].points.
    const std::string child = path_.empty() ? std::string(name) : path_ + "." + std::string(name);
    if (it == value_->end()) throw ContentError(file_ + ": " + child + ": the member is missing");
    return ContentNode(file_, *it, child);
}

std::vector<ContentNode> ContentNode::Items() const {
    if (!value_->is_array()) Fail("a list");
    std::vector<ContentNode> items;
    for (std::size_t i = 0; i < value_->size(); ++i)
        items.emplace_back(file_, (*value_)[i], path_ + "[" + std::to_string(i) + "]");
    return items;
}

std::vector<float> ContentNode::Numbers(std::size_t count) const {
    const std::string expected = "a list of " + std::to_string(count) + " numbers";
    if (!value_->is_array() || value_->size() != count) Fail(expected);
    std::vector<float> numbers;
    for (const auto& item : Items()) numbers.push_back(item.Float());
    return numbers;
}

std::int32_t ContentNode::Int() const {
    if (value_->is_number_integer()) {
        // An unsigned value beyond the signed 64-bit range wraps in this conversion:
        // 18446744073709551615 becomes -1 and would pass the range test, so unsigned numbers are
        // compared once more in their own type.
        const auto v = value_->get<std::int64_t>();
        if (v >= std::numeric_limits<std::int32_t>::min() &&
            v <= std::numeric_limits<std::int32_t>::max() &&
            !(value_->is_number_unsigned() &&
              value_->get<std::uint64_t>() >
                  static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())))
            return static_cast<std::int32_t>(v);
    }
    // Also reached by 3.0, which the parser stores as floating point. Fail always throws, so no
    // return follows.
    Fail("a whole number of 32 bits");
}

float ContentNode::Float() const {
    // Whole numbers pass too, so 2 may stand for 2.0.
    if (!value_->is_number()) Fail("a number");
    return value_->get<float>();
}

bool ContentNode::Bool() const {
    if (!value_->is_boolean()) Fail("true or false");
    return value_->get<bool>();
}

std::string ContentNode::String() const {
    if (!value_->is_string()) Fail("a text");
    return value_->get<std::string>();
}

engine::Vec2 ContentNode::Size() const {
    const auto n = Numbers(2);
    if (!(n[0] > 0.0f && n[1] > 0.0f)) Fail("a width and a height above 0");
    return {n[0], n[1]};
}

engine::Vec3 ContentNode::Position() const {
    const auto n = Numbers(3);
    return {n[0], n[1], n[2]};
}

Color ContentNode::ColorValue() const {
    const auto n = Numbers(4);
    // Both ends are included, so 0 and 1 pass, while 255 stops the load.
    for (float channel : n)
        if (!(channel >= 0.0f && channel <= 1.0f)) Fail("[r, g, b, a] with channels from 0 to 1");
    return {n[0], n[1], n[2], n[3]};
}

ColorGradient ContentNode::Gradient() const {
    ExpectMembers({"colorMin", "colorMax"});
    return {Member("colorMin").ColorValue(), Member("colorMax").ColorValue()};
}

PictureRef ContentNode::Picture() const {
    // Null is accepted and means no picture. A name must already be known to the registry, so
    // pictures have to be registered before the content is read.
    if (value_->is_null()) return nullptr;
    auto name = String();
    if (!engine::AssetRegistry::Knows<render::Sprite>(name))
        Fail("the name of a registered picture");
    return PictureRef(std::move(name));
}
