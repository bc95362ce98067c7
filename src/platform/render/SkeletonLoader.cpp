/*
 * Builds a skeleton from a JSON record, checking names as it goes. The order of the steps matters:
 * bones are read first, because slots and animations refer to them by name and are stored with
 * bone indices, and the default animation is checked once all animations are in. Each nested
 * record gets its own reader, whose location text names the file, skeleton and part.
 */
#include "platform/render/SkeletonLoader.h"

#include <algorithm>

#include "platform/render/JsonReader.h"
#include "platform/render/TimelineParser.h"

namespace render {

using nlohmann::json;

namespace {

// Finds only bones already stored in `data`, so it must run after the bones it may name have been
// added.
int BoneIndex(const SkeletonData& data, const std::string& bone, JsonReader& r) {
    const int index = data.FindBone(bone);
    if (index < 0) r.Fail("no bone \"" + bone + "\"");
    return index;
}

void ParseAnimation(SkeletonData& data, const std::string& name, const json& record,
                    const std::string& where) {
    JsonReader r(record, where + " animation \"" + name + "\"");
    AnimationData a;
    a.name = name;
    // Negative counts become 0, which means looping.
    a.playTimes = std::max(0, r.Int("playTimes", 0));
    // A negative value leaves the fade to the skeleton's default.
    a.fadeInTime = r.Float("fadeInTime", -1);
    float longest = 0;
    if (const json* bones = r.Member("bones")) {
        if (!bones->is_object()) r.Fail("\"bones\" must map bone names to timelines");
        for (const auto& [bone, timelines] : bones->items()) {
            JsonReader t(timelines, r.where() + " bone \"" + bone + "\"");
            BoneTimeline tl;
            tl.bone = BoneIndex(data, bone, t);
            // The number is how many values a key carries after its time: one angle here, x and y
            // for the other two.
            tl.rotate = TimelineParser::Parse(t.Member("rotate"), 1, t, "rotate");
            tl.translate = TimelineParser::Parse(t.Member("translate"), 2, t, "translate");
            tl.scale = TimelineParser::Parse(t.Member("scale"), 2, t, "scale");
            t.Finish();
            longest = std::max(
                {longest, tl.rotate.Duration(), tl.translate.Duration(), tl.scale.Duration()});
            a.timelines.push_back(std::move(tl));
        }
    }
    // Without an explicit duration the animation lasts as long as its longest timeline: timelines
    // of 1 and 1.5 give 1.5.
    a.duration = r.Float("duration", longest);
    r.Finish();
    data.animations.push_back(std::move(a));
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonLoader::Parse(const std::string& name, const json& record,
                                                    const std::string& file) {
    const std::string where = file + ": skeleton \"" + name + "\"";
    JsonReader r(record, where);
    auto data = std::make_shared<SkeletonData>();
    data->name = name;
    data->defaultAnimation = r.String("defaultAnimation");
    data->defaultFadeInTime = r.Float("fadeInTime", data->defaultFadeInTime);

    const json* bones = r.Member("bones");
    // The loop below dereferences `bones`, so it relies on Fail not returning.
    if (!bones || !bones->is_array() || bones->empty()) r.Fail("needs a \"bones\" list");
    for (const json& b : *bones) {
        JsonReader br(b, where + " bone");
        BoneData bone;
        bone.name = br.String("name");
        // Names must be unique because everything else finds a bone by name.
        if (bone.name.empty() || data->FindBone(bone.name) >= 0)
            br.Fail("bones need distinct names");
        const std::string parent = br.String("parent");
        // The bone itself is not stored yet, so its parent is always an earlier one. Parent
        // indices are therefore smaller than the bone's own, and no cycle can form.
        bone.parent = parent.empty() ? -1 : BoneIndex(*data, parent, br);
        bone.position = br.Vec("position", {});
        bone.rotation = br.Float("rotation", 0);
        bone.scale = br.Vec("scale", {1, 1});
        br.Finish();
        data->bones.push_back(std::move(bone));
    }
    if (const json* slots = r.Member("slots")) {
        if (!slots->is_array()) r.Fail("\"slots\" must be a list");
        for (const json& s : *slots) {
            JsonReader sr(s, where + " slot");
            SlotData slot;
            slot.name = sr.String("name");
            // A slot must name its bone; an empty name matches none, since unnamed bones were
            // refused above.
            slot.bone = BoneIndex(*data, sr.String("bone"), sr);
            slot.sprite = sr.SpriteRef("sprite");
            slot.position = sr.Vec("position", {});
            slot.rotation = sr.Float("rotation", 0);
            slot.scale = sr.Vec("scale", {1, 1});
            slot.color = sr.Colour("color", slot.color);
            sr.Finish();
            data->slots.push_back(std::move(slot));
        }
    }
    if (const json* animations = r.Member("animations")) {
        if (!animations->is_object()) r.Fail("\"animations\" must map names to animations");
        for (const auto& [animation, a] : animations->items())
            ParseAnimation(*data, animation, a, where);
    }
    // An empty default is allowed and means that nothing plays at the start.
    if (!data->defaultAnimation.empty() && !data->FindAnimation(data->defaultAnimation)) {
        r.Fail("default animation \"" + data->defaultAnimation + "\" is not among its animations");
    }
    r.Finish();
    return data;
}

}  // namespace render
