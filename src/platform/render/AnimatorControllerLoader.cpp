/*
 * Turns one JSON record into a controller, checking each name it refers to while loading. The
 * order of the steps matters: parameters and states are read first, because the default state and
 * the transitions are then looked up among them. Each nested object gets its own reader, whose
 * place text names the file, the animator and the part being read.
 */
#include "platform/render/AnimatorControllerLoader.h"

#include "platform/render/JsonReader.h"
#include "platform/render/TimelineParser.h"

namespace render {

using nlohmann::json;

std::shared_ptr<AnimatorController> AnimatorControllerLoader::Parse(const std::string& name,
                                                                    const json& record,
                                                                    const std::string& file) {
    const std::string where = file + ": animator \"" + name + "\"";
    JsonReader r(record, where);
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    if (const json* params = r.Member("parameters")) {
        if (!params->is_object()) r.Fail("\"parameters\" must map names to true or false");
        for (const auto& [param, value] : params->items()) {
            if (!value.is_boolean()) r.Fail("parameter \"" + param + "\" must be true or false");
            c->parameters.push_back({param, value.get<bool>()});
        }
    }
    const json* states = r.Member("states");
    // A state is required because front() is read below; the code after this check also relies on
    // Fail not returning.
    if (!states || !states->is_object() || states->empty()) r.Fail("needs \"states\"");
    for (const auto& [state, s] : states->items()) {
        JsonReader sr(s, where + " state \"" + state + "\"");
        AnimatorController::State st;
        st.name = state;
        // The number is how many values a key holds besides its time: two for position and scale,
        // one for rotation.
        st.position = TimelineParser::Parse(sr.Member("position"), 2, sr, "position");
        st.rotation = TimelineParser::Parse(sr.Member("rotation"), 1, sr, "rotation");
        st.scale = TimelineParser::Parse(sr.Member("scale"), 2, sr, "scale");
        st.loop = sr.Bool("loop", true);
        sr.Finish();
        c->states.push_back(std::move(st));
    }
    // The JSON object iterates in name order, not in the order written, so with states "still" and
    // "pulse" and no default given, "pulse" is chosen.
    c->defaultState = r.String("defaultState", c->states.front().name);
    if (!c->FindState(c->defaultState))
        r.Fail("default state \"" + c->defaultState + "\" is not among its states");
    if (const json* transitions = r.Member("transitions")) {
        if (!transitions->is_array()) r.Fail("\"transitions\" must be a list");
        for (const json& t : *transitions) {
            JsonReader tr(t, where + " transition");
            AnimatorController::Transition tn;
            tn.from = tr.String("from");
            tn.to = tr.String("to");
            // An empty "from" stands for any state, so it skips the lookup that "to" must always
            // pass.
            if (!tn.from.empty() && !c->FindState(tn.from)) tr.Fail("no state \"" + tn.from + "\"");
            if (!c->FindState(tn.to)) tr.Fail("no state \"" + tn.to + "\"");
            const json* when = tr.Member("when");
            // The size is tested before begin() is read, so an empty object fails here instead of
            // being dereferenced.
            if (!when || !when->is_object() || when->size() != 1 ||
                !when->begin().value().is_boolean()) {
                tr.Fail("\"when\" must name one parameter and its value");
            }
            tn.parameter = when->begin().key();
            tn.value = when->begin().value().get<bool>();
            if (!c->FindParameter(tn.parameter)) tr.Fail("no parameter \"" + tn.parameter + "\"");
            tr.Finish();
            c->transitions.push_back(std::move(tn));
        }
    }
    r.Finish();
    return c;
}

}  // namespace render
