/*
 * Turns the JSON text of an animator controller into data that can be searched by name or hash.
 * FromJson reads the parameters first, then each layer with its states through ReadState, and
 * checks a reference only once everything it may point to is loaded. Reader's value methods leave
 * their output untouched when a key is absent, so defaults set beforehand hold. Reader also keeps
 * the first message recorded, which FromJson hands out when it returns nullopt. The Find methods
 * return list positions that the animator uses for its own parallel lists, so the lists must keep
 * their order after loading.
 */
#include "engine/animation/AnimatorController.h"

#include <boost/json.hpp>

#include <algorithm>
#include <set>

namespace engine {
namespace json = boost::json;

namespace {

struct Reader {
    std::string error;

    // Returns false so that a check can record its reason and give up in one expression. Later
    // calls do not replace the first message, so a general message further up cannot hide a more
    // exact one.
    bool Fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }
    const json::value* Field(const json::object& o, std::string_view key) {
        auto it = o.find(key);
        return it == o.end() ? nullptr : &it->value();
    }
    bool Text(const json::object& o, std::string_view key, std::string& out, bool required, std::string_view where) {
        const json::value* v = Field(o, key);
        // An absent optional key succeeds and leaves out as it was; an absent required one fails.
        if (!v) return !required || Fail(std::string(where) + ": \"" + std::string(key) + "\" is missing");
        if (!v->is_string()) return Fail(std::string(where) + ": \"" + std::string(key) + "\" is not a text");
        out = std::string(v->as_string());
        return true;
    }
    bool Number(const json::object& o, std::string_view key, float& out, std::string_view where) {
        const json::value* v = Field(o, key);
        if (!v) return true;
        if (!v->is_number()) return Fail(std::string(where) + ": \"" + std::string(key) + "\" is not a number");
        const double d = v->to_number<double>();
        // Written as a negated range test, so a NaN would fail as well. Both bounds are exclusive:
        // 1e9 itself is refused.
        if (!(d > -1e9 && d < 1e9)) return Fail(std::string(where) + ": \"" + std::string(key) + "\" is out of range");
        out = static_cast<float>(d);
        return true;
    }
    // present tells an absent key from a value of 0, which out alone could not show.
    bool Int(const json::object& o, std::string_view key, int32_t& out, bool& present, std::string_view where) {
        const json::value* v = Field(o, key);
        present = v != nullptr;
        if (!v) return true;
        if (v->is_int64() && v->as_int64() >= INT32_MIN && v->as_int64() <= INT32_MAX) {
            out = static_cast<int32_t>(v->as_int64());
            return true;
        }
        if (v->is_uint64() && v->as_uint64() <= UINT32_MAX) { // a hash written unsigned
            out = static_cast<int32_t>(static_cast<uint32_t>(v->as_uint64()));
            return true;
        }
        return Fail(std::string(where) + ": \"" + std::string(key) + "\" is not a 32-bit integer");
    }
    bool Flag(const json::object& o, std::string_view key, bool& out, std::string_view where) {
        const json::value* v = Field(o, key);
        if (!v) return true;
        if (!v->is_bool()) return Fail(std::string(where) + ": \"" + std::string(key) + "\" is not true or false");
        out = v->as_bool();
        return true;
    }
    const json::array* Array(const json::object& o, std::string_view key, std::string_view where) {
        const json::value* v = Field(o, key);
        if (!v) return nullptr;
        if (!v->is_array()) {
            Fail(std::string(where) + ": \"" + std::string(key) + "\" is not a list");
            return nullptr;
        }
        return &v->as_array();
    }
};

// The spelling must match exactly, capitals included. On a miss mode keeps its value, and the
// caller words the error.
bool ReadMode(std::string_view text, AnimatorConditionMode& mode) {
    static constexpr std::pair<std::string_view, AnimatorConditionMode> kModes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
    for (auto [name, m] : kModes)
        if (name == text) {
            mode = m;
            return true;
        }
    return false;
}

bool ReadType(std::string_view text, AnimatorParameterType& type) {
    static constexpr std::pair<std::string_view, AnimatorParameterType> kTypes[] = {
        {"Float", AnimatorParameterType::Float},
        {"Int", AnimatorParameterType::Int},
        {"Bool", AnimatorParameterType::Bool},
        {"Trigger", AnimatorParameterType::Trigger}};
    for (auto [name, t] : kTypes)
        if (name == text) {
            type = t;
            return true;
        }
    return false;
}

// Fills s from one JSON object. Transition destinations and condition parameters are only taken
// over as text: a destination may be a state further down the list that is not read yet, so
// FromJson checks them later.
bool ReadState(Reader& r, const json::value& v, const std::string& layerName, AnimatorStateData& s) {
    if (!v.is_object()) return r.Fail("layer \"" + layerName + "\": a state is not an object");
    const auto& o = v.as_object();
    if (!r.Text(o, "Name", s.name, true, "layer \"" + layerName + "\"")) return false;
    if (s.name.empty()) return r.Fail("layer \"" + layerName + "\": a state has an empty name");
    const std::string where = "state \"" + layerName + "." + s.name + "\"";
    // Layer "Base" and state "Run" give "Base.Run". Both the short name and this path are hashed,
    // since FindState accepts either.
    s.fullPath = layerName + "." + s.name;
    s.nameHash = AnimatorController::StringToHash(s.name);
    s.fullPathHash = AnimatorController::StringToHash(s.fullPath);
    int32_t hash = 0;
    bool present = false;
    if (!r.Int(o, "Hash", hash, present, where)) return false;
    // The value in the file is compared but not stored; lookups use the hashes computed above. It
    // catches data whose hash was made by another function or for another name, which callers
    // holding that number could not find.
    if (present && hash != s.fullPathHash && hash != s.nameHash)
        return r.Fail(where + ": \"Hash\" " + std::to_string(hash) + " is not the hash of its name or full path (" +
                      std::to_string(s.fullPathHash) + ")");
    if (!r.Text(o, "Clip", s.clip, false, where) || !r.Number(o, "Length", s.length, where) ||
        !r.Number(o, "Speed", s.speed, where) || !r.Flag(o, "Loop", s.loop, where))
        return false;
    // Zero stays allowed: it marks a state without a clip, which NormalisedStep handles apart so
    // that nothing is divided by it.
    if (s.length < 0) return r.Fail(where + ": a negative clip length");
    if (const auto* events = r.Array(o, "Events", where)) {
        for (const auto& e : *events) {
            if (!e.is_object()) return r.Fail(where + ": an event is not an object");
            AnimationEventData ev;
            if (!r.Number(e.as_object(), "Time", ev.normalizedTime, where) ||
                !r.Text(e.as_object(), "Function", ev.functionName, true, where) ||
                !r.Text(e.as_object(), "Parameter", ev.stringParameter, false, where))
                return false;
            // Both ends are allowed. In a state that does not loop, an event at 1 fires in the
            // step that starts at or before 1 and goes past it: a step from 0.5 to 1 does not fire
            // it, the next one from 1 to 1.5 does.
            if (ev.normalizedTime < 0 || ev.normalizedTime > 1) return r.Fail(where + ": an event time outside 0 to 1");
            s.events.push_back(std::move(ev));
        }
        // FireEvents walks this list from front to back, so the order here is the order of
        // delivery within a step. The stable sort keeps events with equal times in file order.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const auto& a, const auto& b) { return a.normalizedTime < b.normalizedTime; });
    }
    if (const auto* behaviours = r.Array(o, "Behaviours", where)) {
        // A type name, or {"Type": name, field: value, ...} for a behaviour with settings.
        for (const auto& b : *behaviours) {
            // An entry that is neither a text nor an object leaves the type empty and is refused
            // by the check after the branches.
            AnimatorBehaviourData data;
            if (b.is_string()) {
                data.type = std::string(b.as_string());
            } else if (b.is_object()) {
                for (const auto& [key, value] : b.as_object()) {
                    if (key == "Type") {
                        if (!value.is_string()) return r.Fail(where + ": a behaviour's \"Type\" is not a text");
                        data.type = std::string(value.as_string());
                    } else if (value.is_string()) {
                        data.fields.emplace(std::string(key), std::string(value.as_string()));
                    } else if (value.is_number() || value.is_bool()) {
                        // Settings reach Configure as text whatever their JSON kind: the value
                        // true is stored as the text "true" and 3 as "3". Lists, nested objects
                        // and null have no such plain form and are refused.
                        data.fields.emplace(std::string(key), json::serialize(value));
                    } else {
                        return r.Fail(where + ": behaviour setting \"" + std::string(key) + "\" is not a plain value");
                    }
                }
            }
            // Only the presence of a name is checked. Whether such a behaviour type exists shows
            // when the animator creates it, and there a miss is a warning, not a failed load.
            if (data.type.empty()) return r.Fail(where + ": a behaviour without a type name");
            s.behaviours.push_back(std::move(data));
        }
    }
    if (const auto* transitions = r.Array(o, "Transitions", where)) {
        for (const auto& t : *transitions) {
            if (!t.is_object()) return r.Fail(where + ": a transition is not an object");
            const auto& to = t.as_object();
            AnimatorTransitionData tr;
            // The units differ: AdvanceLayer passes Duration to SwitchTo as seconds but Offset as
            // normalised time. With an Offset of 0.25, a destination clip of 2 s starts at 0.5 s.
            // ExitTime is normalised too, measured on the state being left.
            if (!r.Text(to, "To", tr.destination, true, where) || !r.Flag(to, "HasExitTime", tr.hasExitTime, where) ||
                !r.Number(to, "ExitTime", tr.exitTime, where) || !r.Number(to, "Duration", tr.duration, where) ||
                !r.Number(to, "Offset", tr.offset, where))
                return false;
            if (tr.duration < 0) return r.Fail(where + ": a negative transition duration");
            if (const auto* conditions = r.Array(to, "Conditions", where)) {
                for (const auto& c : *conditions) {
                    if (!c.is_object()) return r.Fail(where + ": a condition is not an object");
                    AnimatorConditionData cond;
                    // A condition that gives only a parameter holds when its value is not 0, which
                    // fits a Bool or a Trigger.
                    std::string mode = "If";
                    if (!r.Text(c.as_object(), "Parameter", cond.parameter, true, where) ||
                        !r.Text(c.as_object(), "Mode", mode, false, where) ||
                        !r.Number(c.as_object(), "Threshold", cond.threshold, where))
                        return false;
                    if (!ReadMode(mode, cond.mode)) return r.Fail(where + ": unknown condition mode \"" + mode + "\"");
                    tr.conditions.push_back(std::move(cond));
                }
            }
            // ConditionsHold is true for an empty list, so without this check such a transition
            // would be taken in the first step that reached it.
            if (!tr.hasExitTime && tr.conditions.empty())
                return r.Fail(where + ": a transition without exit time needs a condition");
            s.transitions.push_back(std::move(tr));
        }
    }
    return true;
}

} // namespace

int32_t AnimatorController::StringToHash(std::string_view text) {
    // FNV-1a: stable across builds and platforms, unlike std::hash.
    uint32_t h = 2166136261u;
    // Reading the bytes as unsigned char keeps values above 127 from being sign-extended where
    // char is signed, which would give another hash for the same text.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    // The product wraps modulo 2^32 and the same bits are returned as a signed number, so hashes
    // are often negative: "a" gives 3826002220, returned as -468965076.
    return static_cast<int32_t>(h);
}

std::optional<AnimatorController> AnimatorController::FromJson(std::string_view text, std::string name,
                                                               std::string* error) {
    Reader r;
    // Hands out what r has recorded, so Fail must have run first, directly or inside one of the
    // readers. error may be null when the caller does not want the text.
    auto fail = [&]() -> std::optional<AnimatorController> {
        if (error) *error = "animator controller \"" + name + "\": " + r.error;
        return std::nullopt;
    };
    boost::system::error_code ec;
    // With an error code passed in, a syntax error comes back through ec instead of as an
    // exception.
    json::value root = json::parse(text, ec);
    if (ec || !root.is_object()) {
        r.Fail(ec ? "not JSON: " + ec.message() : "not a JSON object");
        return fail();
    }
    AnimatorController c;
    c.name = std::move(name);
    const auto& o = root.as_object();
    if (const auto* params = r.Array(o, "Parameters", "controller")) {
        for (const auto& p : *params) {
            if (!p.is_object()) {
                r.Fail("a parameter is not an object");
                return fail();
            }
            AnimatorParameterData d;
            // A parameter without "Type" is a Float. "Default" must be a JSON number for the other
            // types too, so a Bool that starts out set needs 1, not true.
            std::string type = "Float";
            if (!r.Text(p.as_object(), "Name", d.name, true, "parameter") ||
                !r.Text(p.as_object(), "Type", type, false, "parameter") ||
                !r.Number(p.as_object(), "Default", d.defaultValue, "parameter"))
                return fail();
            if (!ReadType(type, d.type)) {
                r.Fail("parameter \"" + d.name + "\": unknown type \"" + type + "\"");
                return fail();
            }
            // d is not in the list yet, so a hit is an earlier parameter. FindParameter returns
            // the first match, so a second one of the same name could never be reached.
            if (c.FindParameter(d.name) >= 0) {
                r.Fail("parameter \"" + d.name + "\" appears twice");
                return fail();
            }
            c.parameters.push_back(std::move(d));
        }
    }
    const auto* layers = r.Array(o, "Layers", "controller");
    if (!layers || layers->empty()) {
        // If "Layers" exists but is not a list, Array has already recorded that, and this message
        // does not replace it.
        r.Fail("it has no layers");
        return fail();
    }
    for (const auto& lv : *layers) {
        if (!lv.is_object()) {
            r.Fail("a layer is not an object");
            return fail();
        }
        const auto& lo = lv.as_object();
        AnimatorLayerData layer;
        if (!r.Text(lo, "Name", layer.name, true, "layer")) return fail();
        // Without a "DefaultWeight" the first layer starts at 1 and later ones at 0. A value in
        // the file replaces this for the first layer too.
        layer.defaultWeight = c.layers.empty() ? 1.0f : 0.0f; // the base layer always counts fully
        if (!r.Number(lo, "DefaultWeight", layer.defaultWeight, "layer \"" + layer.name + "\"")) return fail();
        const auto* states = r.Array(lo, "States", "layer \"" + layer.name + "\"");
        if (!states || states->empty()) {
            r.Fail("layer \"" + layer.name + "\" has no states");
            return fail();
        }
        // Names must be unique within one layer only; two layers may both have a "Run", told apart
        // by their full paths.
        std::set<std::string> names;
        for (const auto& sv : *states) {
            AnimatorStateData s;
            if (!ReadState(r, sv, layer.name, s)) return fail();
            if (!names.insert(s.name).second) {
                r.Fail("layer \"" + layer.name + "\" has two states named \"" + s.name + "\"");
                return fail();
            }
            layer.states.push_back(std::move(s));
        }
        std::string defaultState;
        if (!r.Text(lo, "DefaultState", defaultState, false, "layer \"" + layer.name + "\"")) return fail();
        // The layer goes into c before its references are checked, because FindState searches
        // c.layers by index. From here on layer is moved from, so the code below reads
        // c.layers[li] instead.
        c.layers.push_back(std::move(layer));
        const int li = static_cast<int>(c.layers.size()) - 1;
        if (!defaultState.empty()) {
            // Accepts the short name or the full path. An absent or empty "DefaultState" leaves
            // the index that AnimatorLayerData starts with.
            const int si = c.FindState(li, defaultState);
            if (si < 0) {
                r.Fail("layer \"" + c.layers[li].name + "\": no default state \"" + defaultState + "\"");
                return fail();
            }
            c.layers[li].defaultState = si;
        }
        // Done once all states of the layer are loaded, so a transition may point forward in the
        // list, but only within its own layer. AdvanceLayer passes the index from FindState to
        // SwitchTo untested, so a destination that let -1 through would break playback.
        for (const auto& s : c.layers[li].states) {
            for (const auto& t : s.transitions)
                if (c.FindState(li, t.destination) < 0) {
                    r.Fail("state \"" + s.fullPath + "\": no destination state \"" + t.destination + "\"");
                    return fail();
                }
        }
    }
    // At run time ConditionsHold reads an unknown parameter as 0, so a misspelt name would make a
    // condition silently hold or fail. Refusing it here brings the mistake out at load.
    for (const auto& layer : c.layers)
        for (const auto& s : layer.states)
            for (const auto& t : s.transitions)
                for (const auto& cond : t.conditions)
                    if (c.FindParameter(cond.parameter) < 0) {
                        r.Fail("state \"" + s.fullPath + "\": no parameter \"" + cond.parameter + "\"");
                        return fail();
                    }
    return c;
}

// Tests every state in order against both its name and its full path and returns the first match.
// A layer out of range gives -1, which lets Animator pass on a caller's layer number unchecked.
int AnimatorController::FindState(int layer, std::string_view nameOrPath) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == nameOrPath || states[i].fullPath == nameOrPath) return static_cast<int>(i);
    return -1;
}

// Matches either of the two stored hashes. Should two states of a layer share a hash, the one
// earlier in the file is returned.
int AnimatorController::FindState(int layer, int32_t hash) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].fullPathHash == hash || states[i].nameHash == hash) return static_cast<int>(i);
    return -1;
}

// The result also indexes the animator's own value list, which is filled in this order. Each call
// is a linear search by name, and ConditionsHold makes one for each condition it tests.
int AnimatorController::FindParameter(std::string_view parameter) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameter) return static_cast<int>(i);
    return -1;
}

} // namespace engine
