/*
 * Stores keyframes, reads them from JSON and turns them into values over time. The constructor,
 * the three ready-made shapes, MoveKey and the JSON reader all insert through AddKey, which keeps
 * the keys sorted by time without duplicates. Evaluate relies on that order: it folds the time
 * with WrapTime, finds the surrounding pair of keys by binary search and blends them with their
 * tangents. FromJson checks the input first, fills in the tangents that were not given, and only
 * then builds the curve.
 */
#include "Engine/Animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Engine {

namespace {
// As a tangent this marks a step; Evaluate tests with isinf, so the sign makes no difference
// there.
constexpr float infinity = std::numeric_limits<float>::infinity();

bool KeyBefore(const Keyframe& key, float time)
{
    return key.time < time;
}

// Moves `value` into [0, period) for any finite value.
float PositiveModulo(float value, float period)
{
    // fmod keeps the sign of the value: -0.5 over a period of 2 gives -0.5, which the next line
    // lifts to 1.5.
    float m = std::fmod(value, period);
    if (m < 0.0f) m += period;
    return m;
}

float Slope(const Keyframe& a, const Keyframe& b)
{
    const float dt = b.time - a.time;
    return dt == 0.0f ? 0.0f : (b.value - a.value) / dt;
}

// JSON numbers cannot express infinity, so a step is written as a text.
float ReadTangent(const nlohmann::json& node, const std::string& where)
{
    if (node.is_number()) return node.get<float>();
    if (node.is_string()) {
        const auto& text = node.get_ref<const std::string&>();
        if (text == "inf") return infinity;
        if (text == "-inf") return -infinity;
    }
    throw std::invalid_argument(where + ": expected a number or \"inf\"");
}
} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keysIn)
{
    // Keys may come in any order; of several at one time the first is kept, as AddKey refuses the
    // others.
    for (const Keyframe& key : keysIn) AddKey(key);
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1)
{
    return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}, Keyframe{t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1)
{
    // With both inner tangents equal to this slope the cubic collapses to a straight line: (0, 0)
    // to (2, 1) gives 0.5 on each side. With equal times the second key is refused and v0 remains.
    const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, 0.0f, slope}, Keyframe{t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value)
{
    return AnimationCurve({Keyframe{t0, value, 0.0f, 0.0f}, Keyframe{t1, value, 0.0f, 0.0f}});
}

int AnimationCurve::AddKey(Keyframe key)
{
    // This is the first key not earlier than the new one, so a key at the same time can only be
    // here.
    auto at = std::lower_bound(keys.begin(), keys.end(), key.time, KeyBefore);
    if (at != keys.end() && at->time == key.time) return -1;
    const auto inserted = keys.insert(at, key);
    return static_cast<int>(inserted - keys.begin());
}

int AnimationCurve::MoveKey(std::size_t index, Keyframe key)
{
    if (index >= keys.size()) throw std::out_of_range("AnimationCurve::MoveKey: no key at that index");
    // The clash is looked for before anything is erased, so a refused move leaves the curve as it
    // was. The key itself is skipped, which lets it keep its time and change its value.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (i != index && keys[i].time == key.time) return static_cast<int>(index);
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(index));
    // The index is counted after the removal: with keys at 0, 1 and 2, moving the first to 1.5
    // returns 1.
    return AddKey(key);
}

void AnimationCurve::RemoveKey(std::size_t index)
{
    if (index >= keys.size()) throw std::out_of_range("AnimationCurve::RemoveKey: no key at that index");
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(index));
}

float AnimationCurve::WrapTime(float time) const
{
    // Needs at least one key; Evaluate has dealt with the empty curve before it gets here.
    const float first = keys.front().time;
    const float last = keys.back().time;
    const float span = last - first;
    if (!(span > 0.0f) || !std::isfinite(time)) return time;
    CurveWrapMode mode;
    // Only times strictly outside the span are folded, so a looping curve still gives its last
    // value exactly at its last key.
    if (time < first)
        mode = preWrap;
    else if (time > last)
        mode = postWrap;
    else
        return time;
    switch (mode) {
    case CurveWrapMode::Clamp:
        return time;
    case CurveWrapMode::Loop:
        // With keys from 1 to 3, time 3.5 becomes 1.5 and time 0.5 becomes 2.5.
        return first + PositiveModulo(time - first, span);
    case CurveWrapMode::PingPong: {
        // The phase counts spans: 0 to 1 runs forward, 1 to 2 runs back. With keys from 0 to 2,
        // time 3 has phase 1.5, mirrored to 0.5, which is time 1.
        float phase = PositiveModulo((time - first) / span, 2.0f);
        if (phase > 1.0f) phase = 2.0f - phase;
        return first + phase * span;
    }
    }
    return time;
}

float AnimationCurve::Evaluate(float time) const
{
    if (keys.empty()) return 0.0f;
    if (keys.size() == 1) return keys.front().value;
    const float t = WrapTime(time);
    // Clamped times end here or on the next line. The negated comparison also catches NaN, which
    // gets the first value instead of reaching the search.
    if (!(t > keys.front().time)) return keys.front().value;
    if (!(t < keys.back().time)) return keys.back().value;
    // The segment [k0, k1) holding t.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float value, const Keyframe& key) { return value < key.time; });
    // t lies strictly between the first and last key, so `next` is neither the beginning nor the
    // end and both accesses are valid.
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    // Must come before the blend, where an infinite tangent would produce infinity or NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float dt = k1.time - k0.time;
    const float s = (t - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per second, so they are scaled by dt below. From (0, 0) to (2, 10) with
    // flat tangents, t = 0.5 gives s = 0.25, h01 = 0.15625 and the value 1.5625.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& node, const std::string& where)
{
    if (!node.is_object()) throw std::invalid_argument(where + ": expected a curve object {\"keys\": [...]}");
    for (const auto& [member, value] : node.items()) {
        if (member != "keys" && member != "tangents" && member != "preWrap" && member != "postWrap")
            throw std::invalid_argument(where + "." + member + ": not a setting of a curve");
    }
    auto readWrap = [&](const char* member) {
        auto found = node.find(member);
        if (found == node.end()) return CurveWrapMode::Clamp;
        const std::string text = found->is_string() ? found->get<std::string>() : std::string();
        if (text == "clamp") return CurveWrapMode::Clamp;
        if (text == "loop") return CurveWrapMode::Loop;
        if (text == "pingPong") return CurveWrapMode::PingPong;
        throw std::invalid_argument(where + "." + member + ": expected one of clamp, loop, pingPong");
    };
    std::string tangents = "flat";
    if (auto found = node.find("tangents"); found != node.end()) {
        if (!found->is_string()) throw std::invalid_argument(where + ".tangents: expected a text");
        tangents = found->get<std::string>();
        if (tangents != "flat" && tangents != "linear" && tangents != "smooth" && tangents != "constant")
            throw std::invalid_argument(where + ".tangents: expected one of flat, linear, smooth, constant");
    }
    auto keysNode = node.find("keys");
    if (keysNode == node.end() || !keysNode->is_array())
        throw std::invalid_argument(where + ".keys: expected an array of keys");

    std::vector<Keyframe> read;
    std::vector<bool> explicitTangents;
    for (std::size_t i = 0; i < keysNode->size(); ++i) {
        const std::string place = where + ".keys[" + std::to_string(i) + "]";
        const nlohmann::json& key = (*keysNode)[i];
        if (!key.is_array() || (key.size() != 2 && key.size() != 4) || !key[0].is_number() || !key[1].is_number())
            throw std::invalid_argument(place + ": expected [time, value] or [time, value, inTangent, outTangent]");
        Keyframe frame{key[0].get<float>(), key[1].get<float>(), 0.0f, 0.0f};
        if (!std::isfinite(frame.time) || !std::isfinite(frame.value))
            throw std::invalid_argument(place + ": times and values are finite numbers");
        // Checked here because AddKey would silently reorder or drop such keys, and because the
        // tangent pass below takes neighbours by position.
        if (!read.empty() && !(frame.time > read.back().time))
            throw std::invalid_argument(place + ": keys go in increasing time");
        if (key.size() == 4) {
            frame.inTangent = ReadTangent(key[2], place + "[2]");
            frame.outTangent = ReadTangent(key[3], place + "[3]");
        }
        read.push_back(frame);
        explicitTangents.push_back(key.size() == 4);
    }
    // A second pass, since the slope leaving a key needs the key after it.
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (explicitTangents[i] || tangents == "flat") continue;
        Keyframe& key = read[i];
        if (tangents == "constant") {
            key.inTangent = key.outTangent = infinity;
            continue;
        }
        // An end key borrows the slope of its only neighbour, and a lone key gets 0. For (0, 0),
        // (1, 2), (3, 2) the middle key has 2 coming in and 0 going out: linear keeps both, smooth
        // uses 1 for each.
        const float in = i > 0 ? Slope(read[i - 1], key) : (i + 1 < read.size() ? Slope(key, read[i + 1]) : 0.0f);
        const float out = i + 1 < read.size() ? Slope(key, read[i + 1]) : in;
        if (tangents == "linear") {
            key.inTangent = in;
            key.outTangent = out;
        } else {
            // Smooth: one slope through the key, the mean of its two neighbours' (flat at the ends).
            const bool inner = i > 0 && i + 1 < read.size();
            key.inTangent = key.outTangent = inner ? (in + out) / 2.0f : 0.0f;
        }
    }
    AnimationCurve curve(std::move(read));
    curve.SetPreWrapMode(readWrap("preWrap"));
    curve.SetPostWrapMode(readWrap("postWrap"));
    return curve;
}

} // namespace Engine
