#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

// One key of a curve: a value at a time, with the slopes on either side (value units per second). A slope
// that is infinite holds the value of the key on the left until the next key (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// What a curve gives before its first key and after its last one.
enum class CurveWrapMode { Clamp, Loop, PingPong };

// A value over time made of keys joined by cubic Hermite segments, for animation clips and for any value the
// content shapes by hand (projectile paths, say). Keys stay sorted by time; two keys never share a time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Two keys with flat tangents: from (t0, v0) to (t1, v1) along 3s^2 - 2s^3.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // One value over [t0, t1].
    static AnimationCurve Constant(float t0, float t1, float value);

    const std::vector<Keyframe>& Keys() const { return keys; }
    std::size_t Length() const { return keys.size(); }
    const Keyframe& operator[](std::size_t index) const { return keys.at(index); }

    // Inserts in time order; returns the index, or -1 when a key already sits at that time.
    int AddKey(Keyframe key);
    // A key with flat tangents.
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    // Replaces the key at `index` (which may move to keep the order); returns its new index, or the old one when
    // another key sits at the new time (nothing changes then). An index past the end throws std::out_of_range.
    int MoveKey(std::size_t index, Keyframe key);
    // Throws std::out_of_range past the end.
    void RemoveKey(std::size_t index);
    void Clear() { keys.clear(); }

    CurveWrapMode PreWrapMode() const { return preWrap; }
    void SetPreWrapMode(CurveWrapMode value) { preWrap = value; }
    CurveWrapMode PostWrapMode() const { return postWrap; }
    void SetPostWrapMode(CurveWrapMode value) { postWrap = value; }

    // 0 without keys; the only value with one key.
    float Evaluate(float time) const;
    // The time of the first and of the last key (0 without keys).
    float StartTime() const { return keys.empty() ? 0.0f : keys.front().time; }
    float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    // Reads {"keys": [...], "tangents": "flat"|"linear"|"constant", "preWrap": "clamp"|"loop"|"pingPong",
    // "postWrap": ...}. A key is [time, value] (its tangents from "tangents", flat by default) or
    // [time, value, inTangent, outTangent]; tangents may be "inf" for a step. Failures throw
    // std::invalid_argument naming `where`.
    static AnimationCurve FromJson(const nlohmann::json& node, const std::string& where);

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    // `time` brought into the keys' span by the wrap modes.
    float WrapTime(float time) const;

    std::vector<Keyframe> keys;
    CurveWrapMode preWrap = CurveWrapMode::Clamp;
    CurveWrapMode postWrap = CurveWrapMode::Clamp;
};

} // namespace Engine
