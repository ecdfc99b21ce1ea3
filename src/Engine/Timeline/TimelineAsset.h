#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"

namespace Engine {

// What a clip plays. Each clip kind of the sequencer derives its own.
class ClipAsset {
public:
    ClipAsset() = default;
    ClipAsset(const ClipAsset&) = delete;
    ClipAsset& operator=(const ClipAsset&) = delete;
    virtual ~ClipAsset() = default;
};

// A scene object named by an asset, which lives outside any scene: by a name the playing director can
// resolve, or else by the default value.
template <class T>
struct ExposedReference {
    std::string exposedName;
    Ref<T> defaultValue;
};

// A clip asset that drives another object from the timeline: the source object (and a director on it,
// played as a nested timeline) and whether the particle systems under it follow the clip's time.
class ControlClipAsset final : public ClipAsset {
public:
    ExposedReference<GameObject> sourceGameObject;
    bool updateParticle = true;
};

// A stretch of a track's time in seconds, playing one clip asset.
class TimelineClip {
public:
    static constexpr double defaultDuration = 1.0;

    double Start() const { return start; }
    void SetStart(double value) { start = value; }
    double Duration() const { return duration; }
    void SetDuration(double value) { duration = value; }
    double End() const { return start + duration; }
    const std::string& DisplayName() const { return displayName; }
    void SetDisplayName(std::string value) { displayName = std::move(value); }
    const std::shared_ptr<ClipAsset>& Asset() const { return asset; }
    void SetAsset(std::shared_ptr<ClipAsset> value) { asset = std::move(value); }

private:
    double start = 0.0;
    double duration = defaultDuration;
    std::string displayName;
    std::shared_ptr<ClipAsset> asset;
};

// One track of a timeline: a name and its clips in the order they were made.
class TrackAsset {
public:
    explicit TrackAsset(std::string name) : name(std::move(name)) {}
    TrackAsset(const TrackAsset&) = delete;
    TrackAsset& operator=(const TrackAsset&) = delete;
    virtual ~TrackAsset() = default;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    const std::vector<std::unique_ptr<TimelineClip>>& Clips() const { return clips; }
    // A new clip placed after the clips already on the track, lasting the default duration, playing a new
    // asset of the track's clip kind and named after that kind.
    TimelineClip& CreateDefaultClip();
    // The latest end of its clips; 0 without clips.
    double End() const;

protected:
    virtual std::shared_ptr<ClipAsset> CreateDefaultClipAsset() const = 0;
    virtual std::string DefaultClipName() const = 0;

private:
    std::string name;
    std::vector<std::unique_ptr<TimelineClip>> clips;
};

// A track of control clips, each driving its source object.
class ControlTrack final : public TrackAsset {
public:
    using TrackAsset::TrackAsset;

protected:
    std::shared_ptr<ClipAsset> CreateDefaultClipAsset() const override { return std::make_shared<ControlClipAsset>(); }
    std::string DefaultClipName() const override { return "ControlClip"; }
};

// A timeline: its tracks in order. Its duration is the latest end of any clip. Made by content or at run
// time, and shared by every director that plays it.
class TimelineAsset {
public:
    TimelineAsset() = default;
    TimelineAsset(const TimelineAsset&) = delete;
    TimelineAsset& operator=(const TimelineAsset&) = delete;

    template <class T>
    T& CreateTrack(std::string name)
    {
        static_assert(std::is_base_of_v<TrackAsset, T>, "tracks only");
        auto track = std::make_unique<T>(std::move(name));
        T& made = *track;
        tracks.push_back(std::move(track));
        return made;
    }

    // The tracks that play into the scene, in order.
    std::vector<TrackAsset*> GetOutputTracks() const;
    double Duration() const;

private:
    std::vector<std::unique_ptr<TrackAsset>> tracks;
};

} // namespace Engine
