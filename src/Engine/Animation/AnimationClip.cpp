/*
 * Reads animation clips from JSON, binds them to objects and samples them at a given time. Read
 * checks the document and fills a clip with curves, sprite curves and events; Bind resolves their
 * paths under a root once; Sample evaluates the curves and writes through that Binding, if wanted
 * blended from values that Binding::Capture took earlier. Binding entries match the clip's curves
 * by index, so a clip that gains curves has to be bound again. Sample leaves events alone; they
 * are just stored in order of time.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/SceneDescription.h"

namespace Engine {

namespace {
bool IsRotation(AnimatedProperty property)
{
    return property == AnimatedProperty::LocalRotationX || property == AnimatedProperty::LocalRotationY ||
           property == AnimatedProperty::LocalRotationZ;
}

float Lerp(float a, float b, float t)
{
    // The factor is not clamped here; Sample passes one from 0 up to, but not including, 1.
    return a + (b - a) * t;
}

// Stops at the first bad key with an error that names its index. An empty array is accepted and
// gives a curve that Sample skips.
std::vector<AnimationClip::SpriteKey> ReadSpriteKeys(const nlohmann::json& keys, const std::string& where)
{
    if (!keys.is_array()) throw SceneFormatError(where + ": expected an array of [time, \"sprite.atlas.bundle\"]");
    std::vector<AnimationClip::SpriteKey> read;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string place = where + "[" + std::to_string(i) + "]";
        const nlohmann::json& key = keys[i];
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_string())
            throw SceneFormatError(place + ": expected [time, \"sprite.atlas.bundle\"]");
        const float time = key[0].get<float>();
        // Equal times are refused too, so 0.5 cannot follow 0.5. The strict order lets Sample
        // search by halves and Read take the last key as the end.
        if (!read.empty() && !(time > read.back().time)) throw SceneFormatError(place + ": keys go in increasing time");
        // Sprites are resolved while reading, so one that cannot be found fails the whole clip
        // here and not later during play.
        auto sprite = Sprite::Find(key[1].get_ref<const std::string&>());
        if (!sprite) throw SceneFormatError(place + ": no sprite '" + key[1].get<std::string>() + "'");
        read.push_back({time, std::move(sprite)});
    }
    return read;
}
} // namespace

void AnimationClip::AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve)
{
    // PropertyTarget::Write ignores the sprite property, so a number curve for it would have no
    // effect.
    if (property == AnimatedProperty::Sprite)
        throw std::invalid_argument("AnimationClip::AddCurve: sprites are keyed with AddSpriteCurve");
    curves.push_back({std::move(path), property, std::move(curve)});
}

// Keys are taken as given. Sample's search needs them in increasing time, which ReadSpriteKeys
// ensures and other callers have to.
void AnimationClip::AddSpriteCurve(std::string path, std::vector<SpriteKey> keys)
{
    spriteCurves.push_back({std::move(path), std::move(keys)});
}

void AnimationClip::AddEvent(Event event)
{
    // The upper bound places an event behind those of the same time, so simultaneous events keep
    // the order they were added in.
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float time, const Event& e) { return time < e.time; });
    events.insert(at, std::move(event));
}

float AnimationClip::ClipTime(double time, bool looping) const
{
    // Catches a clip without length, where fmod by zero would give NaN.
    if (!(length > 0.0f)) return 0.0f;
    const double span = static_cast<double>(length);
    if (looping) {
        double wrapped = std::fmod(time, span);
        // The result of fmod keeps the sign of the time: with a length of 2, a time of -0.5 stays
        // -0.5 and becomes 1.5 here. A looping time of exactly 2 gives 0, a clamped one 2.
        if (wrapped < 0.0) wrapped += span;
        return static_cast<float>(wrapped);
    }
    return static_cast<float>(std::clamp(time, 0.0, span));
}

// Takes one value per bound curve in binding order, with 0 for targets that are gone, so the
// result has the size Sample asks of its starting values.
std::vector<float> AnimationClip::Binding::Capture() const
{
    std::vector<float> values;
    values.reserve(curves.size());
    for (const PropertyTarget& target : curves) values.push_back(target.Read());
    return values;
}

AnimationClip::Binding AnimationClip::Bind(GameObject& root) const
{
    Binding binding;
    binding.curves.reserve(curves.size());
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const Curve& curve = curves[i];
        // Pushed even when nothing was found, since skipping an entry would shift the later ones
        // away from their curves.
        binding.curves.push_back(PropertyTarget::Find(root, curve.path, curve.property));
        if (!IsRotation(curve.property) || !binding.curves.back().IsValid()) continue;
        // The axes of one rotation are written together: an angle read back from a rotation may come out as
        // another triple of angles, so axes written one by one would not compose.
        auto group = std::find_if(binding.rotations.begin(), binding.rotations.end(),
                                  [&](const Binding::Rotation& r) { return r.path == curve.path; });
        if (group == binding.rotations.end()) {
            // An axis at -1 has no curve. The first rotation curve of a path opens the group, and
            // the others of that path join it.
            binding.rotations.push_back({binding.curves.back(), curve.path, {-1, -1, -1}});
            group = binding.rotations.end() - 1;
        }
        // The slot is the distance from LocalRotationX, so a Y curve fills slot 1 with its index.
        // A second curve for the same path and axis replaces the first.
        group->curve[static_cast<std::size_t>(static_cast<int>(curve.property) -
                                              static_cast<int>(AnimatedProperty::LocalRotationX))] =
            static_cast<int>(i);
    }
    binding.sprites.reserve(spriteCurves.size());
    for (const SpriteCurve& curve : spriteCurves)
        binding.sprites.push_back(PropertyTarget::Find(root, curve.path, AnimatedProperty::Sprite));
    return binding;
}

void AnimationClip::Sample(const Binding& binding, float time, float weight, const std::vector<float>* from) const
{
    // Time is clamped, not wrapped, so a looping time has to pass through ClipTime first.
    const float t = std::clamp(time, 0.0f, std::max(length, 0.0f));
    // Without starting values, at full weight, or with a snapshot of another size, the curve's
    // value is written unblended.
    const bool blend = from && weight < 1.0f && from->size() == binding.curves.size();
    // From 10 towards a curve value of 20 at weight 0.25 this gives 12.5. A negative weight counts
    // as 0.
    auto valueOf = [&](std::size_t i) {
        const float value = curves[i].curve.Evaluate(t);
        return blend && !IsDiscrete(curves[i].property) ? Lerp((*from)[i], value, std::max(weight, 0.0f)) : value;
    };
    // Flags and sprites cannot be mixed, so during a blend they keep their present state until the
    // weight reaches one half.
    const bool switches = !blend || weight >= 0.5f;
    for (std::size_t i = 0; i < binding.curves.size() && i < curves.size(); ++i) {
        const PropertyTarget& target = binding.curves[i];
        // Rotation axes wait for the loop below, which writes them as one triple.
        if (IsRotation(curves[i].property) || !target.IsValid()) continue;
        if (IsDiscrete(curves[i].property) && !switches) continue;
        target.Write(valueOf(i));
    }
    for (const Binding::Rotation& rotation : binding.rotations) {
        // Start from the present angles, replace the animated axes, write once.
        std::array<std::optional<float>, 3> angles;
        for (std::size_t axis = 0; axis < 3; ++axis)
            if (rotation.curve[axis] >= 0) angles[axis] = valueOf(static_cast<std::size_t>(rotation.curve[axis]));
        rotation.transform.WriteEuler(angles);
    }
    if (!switches) return;
    for (std::size_t i = 0; i < binding.sprites.size() && i < spriteCurves.size(); ++i) {
        const auto& keys = spriteCurves[i].keys;
        if (keys.empty() || !binding.sprites[i].IsValid()) continue;
        // Finds the first key later than t; the one before it holds. With keys at 0, 0.5 and 1, a
        // time of 0.7 shows the key at 0.5, and a time before the first key shows the first.
        auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                      [](float value, const SpriteKey& key) { return value < key.time; });
        const SpriteKey& key = after == keys.begin() ? keys.front() : *(after - 1);
        binding.sprites[i].WriteSprite(key.sprite);
    }
}

std::shared_ptr<AnimationClip> AnimationClip::Read(const nlohmann::json& document, const std::string& where)
{
    if (!document.is_object()) throw SceneFormatError(where + ": expected a clip object");
    ComponentSettings s(document, where);
    // The result is dropped on purpose: the lookup marks the member as read, so that RejectUnread
    // at the end accepts it.
    s.Find("kind");
    auto clip = std::make_shared<AnimationClip>();
    clip->name = s.String("name");
    clip->loop = s.Bool("loop", false);
    // Collects the latest key or event time as the default length: curves ending at 1.0 and an
    // event at 1.5 give 1.5.
    float end = 0.0f;
    if (const nlohmann::json* list = s.Find("curves")) {
        if (!list->is_array()) s.Fail("curves", "expected an array of curves");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string place = s.PlaceOf("curves") + "[" + std::to_string(i) + "]";
            ComponentSettings c = s.At((*list)[i], place);
            const std::string path = c.String("path");
            const std::string propertyName = c.String("property");
            const auto property = AnimatedPropertyFromName(propertyName);
            if (!property) c.Fail("property", "unknown property '" + propertyName + "'");
            const nlohmann::json* keys = c.Find("keys");
            if (!keys) c.Fail("keys", "a curve needs its keys");
            if (*property == AnimatedProperty::Sprite) {
                clip->AddSpriteCurve(path, ReadSpriteKeys(*keys, c.PlaceOf("keys")));
                if (!clip->spriteCurves.back().keys.empty())
                    end = std::max(end, clip->spriteCurves.back().keys.back().time);
            } else {
                // Passes on just the members that describe the curve itself. Each optional one is
                // looked up through c, which also counts it as read.
                nlohmann::json curveJson = {{"keys", *keys}};
                for (const char* member : {"tangents", "preWrap", "postWrap"})
                    if (const nlohmann::json* node = c.Find(member)) curveJson[member] = *node;
                try {
                    clip->AddCurve(path, *property, AnimationCurve::FromJson(curveJson, place));
                } catch (const std::invalid_argument& e) {
                    // Turned into the error type used for other bad clip data, so a caller need
                    // not handle two.
                    throw SceneFormatError(e.what());
                }
                end = std::max(end, clip->curves.back().curve.EndTime());
            }
            c.RejectUnread();
        }
    }
    if (const nlohmann::json* list = s.Find("events")) {
        if (!list->is_array()) s.Fail("events", "expected an array of events");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string place = s.PlaceOf("events") + "[" + std::to_string(i) + "]";
            ComponentSettings e = s.At((*list)[i], place);
            Event event;
            event.time = e.Float("time", 0.0f);
            event.method = e.String("method");
            if (event.method.empty()) e.Fail("method", "an event names the method it calls");
            // Counts the argument members present, as each would overwrite the one before. With
            // none, the event carries no argument.
            int given = 0;
            if (e.Has("int")) {
                // Whole numbers are stored as double, the form EventTimes looks for.
                event.argument = CallValue(static_cast<double>(e.Int("int", 0)));
                ++given;
            }
            if (e.Has("float")) {
                event.argument = CallValue(static_cast<double>(e.Float("float", 0.0f)));
                ++given;
            }
            if (e.Has("string")) {
                event.argument = CallValue(e.String("string"));
                ++given;
            }
            if (given > 1) e.Fail("int", "an event carries one argument at most");
            e.RejectUnread();
            end = std::max(end, event.time);
            clip->AddEvent(std::move(event));
        }
    }
    // A given length wins over the collected end, even a shorter one; Sample then never reaches
    // the keys beyond it.
    clip->length = s.Float("length", end);
    // Written as a negation so that NaN is refused as well.
    if (!(clip->length >= 0.0f)) s.Fail("length", "a length is not negative");
    s.RejectUnread();
    return clip;
}

// Has the runtime's asset cache read documents of this kind through Read, with the path as the
// place named in errors.
void AnimationClip::RegisterKind(Runtime& runtime)
{
    runtime.Assets().RegisterKind(std::string(kind), [](const nlohmann::json& document, const std::string& path) {
        return Read(document, path);
    });
}

// Times come out ascending because AddEvent keeps the events sorted. Events without an argument or
// with a string are passed over.
std::vector<float> AnimationClip::EventTimes(std::string_view method, int argument) const
{
    std::vector<float> times;
    for (const Event& event : events) {
        if (event.method != method || !event.argument) continue;
        const double* value = std::get_if<double>(&*event.argument);
        // The stored number is truncated before the comparison, so 2.0 and 2.7 both match an
        // argument of 2.
        if (value && static_cast<int>(*value) == argument) times.push_back(event.time);
    }
    return times;
}

} // namespace Engine
