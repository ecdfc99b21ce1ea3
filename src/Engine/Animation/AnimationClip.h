#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Animation/AnimatedProperty.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Calls/CallValue.h"
#include "Engine/Resources/Asset.h"

namespace Engine {

class ComponentSettings;
class GameObject;
class Runtime;
class Sprite;

// A recorded movement of an object and its children: curves by child path on the fixed property table, sprite
// keys, and events that call a named method at a time. Its time runs from 0 to `Length`; a looping clip starts
// over there, a plain one holds its last pose. An asset of kind "clip":
//   {"kind": "clip", "length": 0.5, "loop": false,
//    "curves": [{"path": "Panel", "property": "canvasGroup.alpha", "keys": [[0, 0], [0.5, 1]], "tangents": "linear"},
//               {"path": "Panel/Icon", "property": "sprite", "keys": [[0, "a.common.ui"], [0.25, "b.common.ui"]]}],
//    "events": [{"time": 0.5, "method": "Call_AnimCompleted"}, {"time": 0.2, "method": "SetStep", "int": 2}]}
// Without "length" the clip lasts to its last key or event. Paths are relative to the animated object ("" is
// the object itself).
class AnimationClip final : public Asset {
public:
    static constexpr std::string_view kind = "clip";

    struct Curve {
        std::string path;
        AnimatedProperty property = AnimatedProperty::LocalPositionX;
        AnimationCurve curve;
    };
    struct SpriteKey {
        float time = 0.0f;
        std::shared_ptr<const Sprite> sprite;
    };
    struct SpriteCurve {
        std::string path;
        std::vector<SpriteKey> keys;
    };
    // A call made when playback passes `time`: the method by name on every component of the animated object
    // that registered it, with the argument when there is one (an int, a float or a text in content).
    struct Event {
        float time = 0.0f;
        std::string method;
        std::optional<CallValue> argument;
    };

    AnimationClip() = default;
    std::string_view Kind() const override { return kind; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    float Length() const { return length; }
    void SetLength(float value) { length = value; }
    bool IsLooping() const { return loop; }
    void SetLooping(bool value) { loop = value; }

    const std::vector<Curve>& Curves() const { return curves; }
    const std::vector<SpriteCurve>& SpriteCurves() const { return spriteCurves; }
    // In time order.
    const std::vector<Event>& Events() const { return events; }
    // The times of the events that call `method` with the whole number `argument`, in the clip's order.
    std::vector<float> EventTimes(std::string_view method, int argument) const;
    void AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    void AddSpriteCurve(std::string path, std::vector<SpriteKey> keys);
    void AddEvent(Event event);

    // The clip's own time at a play time: wrapped when it loops, held in [0, Length] otherwise.
    float ClipTime(double time, bool looping) const;
    float ClipTime(double time) const { return ClipTime(time, loop); }

    // The clip's properties found on one object tree, ready to be sampled every frame.
    class Binding {
    public:
        // Values of every curve now (for blending in from the present pose).
        std::vector<float> Capture() const;
        bool IsEmpty() const { return curves.empty() && sprites.empty(); }

    private:
        friend class AnimationClip;
        struct Rotation {
            PropertyTarget transform;
            std::string path;
            std::array<int, 3> curve{-1, -1, -1};
        };
        std::vector<PropertyTarget> curves;
        std::vector<Rotation> rotations;
        std::vector<PropertyTarget> sprites;
    };
    // Targets that are missing (no such child, no such component) are left out.
    Binding Bind(GameObject& root) const;
    // Writes the pose at the clip time `time` (0 to Length; see ClipTime). With `from` (values of a `Capture`) and a
    // weight below 1, number values are blended from those; keys that switch (flag, sprite) apply from weight 0.5.
    void Sample(const Binding& binding, float time, float weight = 1.0f,
                const std::vector<float>* from = nullptr) const;

    // Calls `fire` for each event that playback passes moving from `from` to `to` (clip times, not wrapped),
    // in the order playback meets them: (from, to] forward, [to, from) backward; with `includeFrom` the event
    // at `from` itself too. Looping, playback passes the events once per lap (the clip's own flag unless told).
    template <class Fire>
    void ForEachEventPassed(double from, double to, bool includeFrom, bool looping, Fire&& fire) const;
    template <class Fire>
    void ForEachEventPassed(double from, double to, bool includeFrom, Fire&& fire) const
    {
        ForEachEventPassed(from, to, includeFrom, loop, std::forward<Fire>(fire));
    }

    // Reads the members of a clip document or of an inline clip (the same members without "kind").
    static std::shared_ptr<AnimationClip> Read(const nlohmann::json& document, const std::string& where);
    static void RegisterKind(Runtime& runtime);

private:
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<Curve> curves;
    std::vector<SpriteCurve> spriteCurves;
    std::vector<Event> events;
};

template <class Fire>
void AnimationClip::ForEachEventPassed(double from, double to, bool includeFrom, bool looping, Fire&& fire) const
{
    if (events.empty() || (from == to && !includeFrom)) return;
    const bool laps = looping && length > 0.0f;
    const double lap = static_cast<double>(length);
    auto passes = [&](double at) {
        if (to >= from) return (at > from || (includeFrom && at == from)) && at <= to;
        return (at < from || (includeFrom && at == from)) && at >= to;
    };
    if (!laps) {
        if (to >= from) {
            for (const Event& event : events)
                if (passes(event.time)) fire(event);
        } else {
            for (auto it = events.rbegin(); it != events.rend(); ++it)
                if (passes(it->time)) fire(*it);
        }
        return;
    }
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    // Playback time never goes below 0, so no lap before the first.
    const auto firstLap = std::max(0LL, static_cast<long long>(std::floor(low / lap)) - 1);
    const auto lastLap = static_cast<long long>(std::floor(high / lap)) + 1;
    if (to >= from) {
        for (long long k = firstLap; k <= lastLap; ++k)
            for (const Event& event : events)
                if (passes(static_cast<double>(event.time) + static_cast<double>(k) * lap)) fire(event);
    } else {
        for (long long k = lastLap; k >= firstLap; --k)
            for (auto it = events.rbegin(); it != events.rend(); ++it)
                if (passes(static_cast<double>(it->time) + static_cast<double>(k) * lap)) fire(*it);
    }
}

} // namespace Engine
