/*
 * Turns the JSON text of a recipe book into SoundRecipe values. FromFile reads the whole file and
 * hands it to FromText, which checks the nesting, parses, and passes each sound to ReadRecipe,
 * which in turn calls ReadLayer for each layer. The helpers report bad input by throwing, and
 * FromText catches at two levels: a fault in the book as a whole gives an empty book, a fault
 * inside one sound drops that sound alone. Plain members are read through the field tables, so a
 * key left out keeps the default written in the recipe structs.
 */
#include "platform/audio/SoundRecipeLoader.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "platform/engine/FieldTable.h"
#include "platform/engine/JsonNesting.h"
#include "platform/engine/Log.h"

namespace audio {

namespace {
using nlohmann::json;

// Matches the exact lower-case name; an unknown one throws, which costs the whole sound and not
// just the layer.
Source ReadSource(const std::string& name) {
    static const std::map<std::string, Source, std::less<>> sources = {
        {"sine", Source::Sine},         {"saw", Source::Saw},     {"square", Source::Square},
        {"triangle", Source::Triangle}, {"noise", Source::Noise}, {"brown", Source::Brown}};
    auto it = sources.find(name);
    if (it == sources.end()) throw std::invalid_argument("unknown source \"" + name + "\"");
    return it->second;
}

FilterRecipe::Type ReadFilterType(const std::string& name) {
    static const std::map<std::string, FilterRecipe::Type, std::less<>> types = {
        {"none", FilterRecipe::Type::None},
        {"lowpass", FilterRecipe::Type::Lowpass},
        {"highpass", FilterRecipe::Type::Highpass},
        {"bandpass", FilterRecipe::Type::Bandpass}};
    auto it = types.find(name);
    if (it == types.end()) throw std::invalid_argument("unknown filter \"" + name + "\"");
    return it->second;
}

// A number is a constant; an array of [time, value] pairs is a curve.
Curve ReadCurve(const json& value) {
    // Integers count as numbers too, so 700 and 700.0 give the same constant curve.
    if (value.is_number()) return Curve(value.get<float>());
    std::vector<std::pair<float, float>> points;
    // A point with fewer than two elements makes at() throw; elements past the second are ignored.
    for (const auto& p : value) points.emplace_back(p.at(0).get<float>(), p.at(1).get<float>());
    // Reached by an empty array and also by null, which iterates as if it were empty.
    if (points.empty()) throw std::invalid_argument("a curve needs at least one point");
    return Curve(std::move(points));
}

Wobble ReadWobble(const json& value) {
    // Starts from zero and not from the recipe's current wobble: {"rate": 22} alone gives a depth
    // of 0.
    return {value.value("rate", 0.0f), value.value("depth", 0.0f)};
}

// Reads one member of a record in the way its kind is written (a curve, a wobble, a plain
// value); a member the record leaves out keeps its current value, the recipe's default.
auto MembersOf(const json& j) {
    // Holds the record by reference, so the returned reader must not outlive it; the callers here
    // use it up within one ReadFields call. The explicit return type makes each branch yield the
    // member's own type.
    return [&j](std::string_view name, auto current) -> decltype(current) {
        using Value = decltype(current);
        const auto it = j.find(name);
        if (it == j.end()) return current;
        if constexpr (std::is_same_v<Value, Curve>) {
            return ReadCurve(*it);
        } else if constexpr (std::is_same_v<Value, Wobble>) {
            return ReadWobble(*it);
        } else {
            // A value of the wrong kind, such as a string for a number, throws here and does not
            // fall back to the default.
            return it->template get<Value>();
        }
    };
}

// Pairs each JSON key with the member it fills. The source, filter, repeat and notes have forms of
// their own and are read by hand in ReadLayer; another plain member needs only an entry here.
constexpr auto kLayerFields = std::tuple{
    engine::Field{"pitch", &LayerRecipe::pitch},
    engine::Field{"envelope", &LayerRecipe::envelope},
    engine::Field{"vibrato", &LayerRecipe::vibrato},
    engine::Field{"flutter", &LayerRecipe::flutter},
    engine::Field{"jitter", &LayerRecipe::jitter},
    engine::Field{"jitterRate", &LayerRecipe::jitterRate},
    engine::Field{"pulseWidth", &LayerRecipe::pulseWidth},
    engine::Field{"start", &LayerRecipe::start},
    engine::Field{"length", &LayerRecipe::length},
    engine::Field{"gain", &LayerRecipe::gain},
};
constexpr auto kFilterFields = std::tuple{engine::Field{"cutoff", &FilterRecipe::cutoff},
                                          engine::Field{"q", &FilterRecipe::q}};
// Duration, seed and layers are missing from this table because ReadRecipe checks them or derives
// their defaults.
constexpr auto kRecipeFields = std::tuple{engine::Field{"loop", &SoundRecipe::loop},
                                          engine::Field{"crossfade", &SoundRecipe::crossfade},
                                          engine::Field{"peak", &SoundRecipe::peak}};

LayerRecipe ReadLayer(const json& j) {
    LayerRecipe layer;
    layer.source = ReadSource(j.value("source", std::string("sine")));
    engine::ReadFields(layer, kLayerFields, MembersOf(j));
    // Without this key the filter type stays None, so the low-pass default applies only once a
    // filter is written.
    if (j.contains("filter")) {
        const auto& f = j.at("filter");
        // A filter that names no type is a low-pass.
        layer.filter.type = ReadFilterType(f.value("type", std::string("lowpass")));
        engine::ReadFields(layer.filter, kFilterFields, MembersOf(f));
    }
    // Both parts are optional: {"every": 0.5} without a count still gives a count of 1.
    if (j.contains("repeat")) {
        layer.repeatEvery = j.at("repeat").value("every", 0.0f);
        layer.repeatCount = j.at("repeat").value("count", 1);
    }
    if (j.contains("notes")) {
        for (const auto& n : j.at("notes")) {
            // [0, 0.5, 69] is a note at full velocity 1; fewer than three elements throw.
            Note note{n.at(0).get<float>(), n.at(1).get<float>(), n.at(2).get<float>(),
                      n.size() > 3 ? n.at(3).get<float>() : 1.0f};
            if (note.duration <= 0) throw std::invalid_argument("a note needs a positive duration");
            layer.notes.push_back(note);
        }
    }
    return layer;
}

SoundRecipe ReadRecipe(const std::string& name, const json& j) {
    SoundRecipe recipe;
    recipe.name = name;
    // Required, unlike the table's members: at() throws when the key is absent.
    recipe.duration = j.at("duration").get<float>();
    if (recipe.duration <= 0 || recipe.duration > 120)
        throw std::invalid_argument("duration must lie in (0, 120] s");
    engine::ReadFields(recipe, kRecipeFields, MembersOf(j));
    // Without a seed the name supplies one, so sounds get their own seeds but renaming a sound
    // changes its seed. std::hash may differ between standard libraries; only a written seed is
    // the same on each of them.
    recipe.seed = j.value("seed", static_cast<std::uint32_t>(std::hash<std::string>{}(name)));
    for (const auto& layer : j.at("layers")) recipe.layers.push_back(ReadLayer(layer));
    if (recipe.layers.empty()) throw std::invalid_argument("a sound needs at least one layer");
    return recipe;
}
}  // namespace

SoundRecipeBook SoundRecipeLoader::FromText(std::string_view text) {
    SoundRecipeBook book;
    json root;
    try {
        // Tested on the raw text, before a tree is built from it.
        if (engine::JsonNesting::Deeper(text))
            throw std::invalid_argument("nested deeper than " +
                                        std::to_string(engine::JsonNesting::kMaxDepth) + " levels");
        root = json::parse(text);
        // Also throws when the root is not an object, so a book that is a bare array ends in the
        // catch below.
        book.sampleRate = root.value("sampleRate", book.sampleRate);
        if (book.sampleRate < 8000 || book.sampleRate > 96000)
            throw std::invalid_argument("sampleRate out of range");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Sound recipes: cannot read the recipe book: ") + e.what());
        // A fresh book, so a sample rate that was out of range is replaced by the default 44100.
        return {};
    }
    if (!root.contains("sounds") || !root.at("sounds").is_object()) {
        engine::Log::Error("Sound recipes: the book has no \"sounds\" object");
        return book;
    }
    // The json type keeps its keys sorted, so recipes come out in name order and not in file
    // order.
    for (const auto& [name, value] : root.at("sounds").items()) {
        // The try sits inside the loop so that one bad sound does not end the reading of the rest.
        try {
            book.recipes.push_back(ReadRecipe(name, value));
        } catch (const std::exception& e) {
            engine::Log::Error("Sound recipes: sound \"" + name + "\" left out: " + e.what());
        }
    }
    return book;
}

SoundRecipeBook SoundRecipeLoader::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("Sound recipes: cannot open " + file.string());
        return {};
    }
    std::ostringstream text;
    // An empty file yields empty text, which then fails in the parser and is reported by FromText.
    text << in.rdbuf();
    return FromText(text.str());
}

}  // namespace audio
