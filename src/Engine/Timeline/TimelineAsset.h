#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Resources/Asset.h"

namespace Engine {

class AnimationClip;
class Director;
class Runtime;
class TimelineClip;
class TimelineGraph;
class TimelineNode;
class TrackAsset;
class TrackKinds;

// What a clip does after its end (within its track): the sequencer keeps a clip with Hold active, its local time
// at its end, until the next clip of its track or the end of the timeline; the other modes are data for the
// clip's behaviour.
enum class ClipExtrapolation { None = 0, Hold = 1, Loop = 2, PingPong = 3, Continue = 4 };

// What a clip plays. Each clip kind of the sequencer derives its own: its settings, its copy, and the node (with
// its behaviour) it makes when a director builds the graph of a timeline holding it.
class ClipAsset {
public:
    ClipAsset& operator=(const ClipAsset&) = delete;
    virtual ~ClipAsset() = default;

    // Unique among the objects and assets of the runtime it was made in (0 without a runtime).
    int InstanceId() const { return instanceId; }

    // The asset for a copy of its timeline: the same settings (copies get their own instance id).
    virtual std::shared_ptr<ClipAsset> Clone() const = 0;
    // How long a new clip of this asset lasts; none for the default duration.
    virtual std::optional<double> Duration() const { return std::nullopt; }
    // The clip's node in `graph`, made through `TimelineGraph::CreateNode`, for the director's object `owner`;
    // null to leave the clip out of the playing. The default is a node without a behaviour, which only keeps time.
    virtual TimelineNode* CreatePlayable(TimelineGraph& graph, GameObject& owner, const TimelineClip& clip);

protected:
    ClipAsset();
    ClipAsset(const ClipAsset& other);

private:
    int instanceId = 0;
};

// A scene object named by an asset, which lives outside any scene: by a name the playing director resolves in its
// reference table, or else by the default value.
template <class T>
struct ExposedReference {
    std::string exposedName;
    Ref<T> defaultValue;
};

// An asset named by a clip asset (a material, say): by a name the playing director resolves in the asset entries
// of its reference table, or else by the default value.
template <class T>
struct ExposedAssetReference {
    std::string exposedName;
    std::shared_ptr<T> defaultValue;
};

// What a control clip leaves its source as once the clip is over: the activity the source had when the clip
// was entered, inactive, or active.
enum class ControlPostPlayback { Revert, Inactive, Active };

// A clip asset that drives another object from the timeline: the source object is active while the clip is, and
// a director on it plays as a nested timeline whose time is the clip's local time. The particle-update flag says
// whether particle systems under the source follow the clip's time (kept for the particle module).
class ControlClipAsset final : public ClipAsset {
public:
    ExposedReference<GameObject> sourceGameObject;
    bool updateParticle = true;
    ControlPostPlayback postPlayback = ControlPostPlayback::Inactive;

    std::shared_ptr<ClipAsset> Clone() const override { return std::make_shared<ControlClipAsset>(*this); }
    TimelineNode* CreatePlayable(TimelineGraph& graph, GameObject& owner, const TimelineClip& clip) override;
};

// A clip asset that plays an animation clip on the animator its track is bound to. Its duration is the clip's.
class AnimationPlayableAsset final : public ClipAsset {
public:
    std::shared_ptr<AnimationClip> clip;

    std::shared_ptr<ClipAsset> Clone() const override { return std::make_shared<AnimationPlayableAsset>(*this); }
    std::optional<double> Duration() const override;
    TimelineNode* CreatePlayable(TimelineGraph& graph, GameObject& owner, const TimelineClip& clip) override;
};

// A stretch of a track's time in seconds, playing one clip asset. Its local time is (timeline time - start) times
// its time scale, so it runs from 0 to duration x time scale.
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
    // Seconds at the clip's start over which the clip's weight rises from 0 to 1.
    double EaseInDuration() const { return easeIn; }
    void SetEaseInDuration(double value) { easeIn = value; }
    double TimeScale() const { return timeScale; }
    void SetTimeScale(double value) { timeScale = value; }
    ClipExtrapolation PostExtrapolation() const { return postExtrapolation; }
    void SetPostExtrapolation(ClipExtrapolation value) { postExtrapolation = value; }
    // The track the clip is on; null for a clip made on its own.
    TrackAsset* ParentTrack() const { return track; }

    // The clip's local time at a timeline time.
    double LocalTimeAt(double timelineTime) const { return (timelineTime - start) * timeScale; }
    // The weight of the clip at a timeline time inside it (the rise of its ease-in).
    float WeightAt(double timelineTime) const;

private:
    friend class TrackAsset;

    double start = 0.0;
    double duration = defaultDuration;
    std::string displayName;
    std::shared_ptr<ClipAsset> asset;
    double easeIn = 0.0;
    double timeScale = 1.0;
    ClipExtrapolation postExtrapolation = ClipExtrapolation::None;
    TrackAsset* track = nullptr;
};

// One track of a timeline: its kind, its name and its clips in the order they were made. Track kinds derive it:
// the kind's name, the clip asset of a new clip, their copy, and two hooks.
class TrackAsset {
public:
    explicit TrackAsset(std::string name) : name(std::move(name)) {}
    TrackAsset(const TrackAsset&) = delete;
    TrackAsset& operator=(const TrackAsset&) = delete;
    virtual ~TrackAsset() = default;

    // The kind's name, as content writes it ("Control", "Animation", the game's kinds).
    virtual std::string_view Kind() const = 0;
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    const std::vector<std::unique_ptr<TimelineClip>>& Clips() const { return clips; }
    // A new clip placed after the clips already on the track, playing a new asset of the track's clip kind,
    // named after that kind, lasting the asset's duration or the default one.
    TimelineClip& CreateDefaultClip();
    // The same with a given asset.
    TimelineClip& CreateClip(std::shared_ptr<ClipAsset> asset);
    // The latest end of its clips; 0 without clips.
    double End() const;

    // Called when a director builds the graph of a timeline holding this track, with the director's object and
    // the number of the track's clips, before any node of the track's clips is made.
    virtual void OnGraphCreated(TimelineGraph& graph, GameObject& owner, int inputCount)
    {
        (void)graph, (void)owner, (void)inputCount;
    }

    // A copy of the track and its clips (their assets copied too), for a copy of its timeline.
    std::unique_ptr<TrackAsset> Clone() const;
    // Whether this track is `other` or was copied from it (directly or through other copies).
    bool IsCopyOf(const TrackAsset& other) const;

protected:
    // Called when a clip is made on the track (`CreateDefaultClip`, `CreateClip`), once it is on it.
    virtual void OnClipCreated(TimelineClip& clip) { (void)clip; }
    virtual std::shared_ptr<ClipAsset> CreateDefaultClipAsset() const = 0;
    virtual std::string DefaultClipName() const = 0;
    // A track of the same kind and settings, named alike, without clips.
    virtual std::unique_ptr<TrackAsset> CloneEmpty() const = 0;

private:
    friend class TrackKinds;
    friend class TimelineAsset;

    // Puts a clip made elsewhere (content, a copy) on the track, without the clip-created hook.
    TimelineClip& Adopt(std::unique_ptr<TimelineClip> clip);

    std::string name;
    std::vector<std::unique_ptr<TimelineClip>> clips;
    // Its own, and those of the tracks it was copied from.
    std::vector<std::shared_ptr<const int>> lineage{std::make_shared<const int>(0)};
};

// A track of control clips, each driving its source object.
class ControlTrack final : public TrackAsset {
public:
    using TrackAsset::TrackAsset;
    static constexpr std::string_view kind = "Control";
    std::string_view Kind() const override { return kind; }

protected:
    std::shared_ptr<ClipAsset> CreateDefaultClipAsset() const override { return std::make_shared<ControlClipAsset>(); }
    std::string DefaultClipName() const override { return "ControlClip"; }
    std::unique_ptr<TrackAsset> CloneEmpty() const override { return std::make_unique<ControlTrack>(Name()); }
};

// A track of animation clips, played on the animator the director binds to it (an Animator, or an object
// carrying one).
class AnimationTrack final : public TrackAsset {
public:
    using TrackAsset::TrackAsset;
    static constexpr std::string_view kind = "Animation";
    std::string_view Kind() const override { return kind; }

    // A clip of the animation clip, after the track's clips, lasting the clip's length and named after it.
    TimelineClip& CreateClip(std::shared_ptr<AnimationClip> clip);
    using TrackAsset::CreateClip;

protected:
    std::shared_ptr<ClipAsset> CreateDefaultClipAsset() const override
    {
        return std::make_shared<AnimationPlayableAsset>();
    }
    std::string DefaultClipName() const override { return "AnimationClip"; }
    std::unique_ptr<TrackAsset> CloneEmpty() const override { return std::make_unique<AnimationTrack>(Name()); }
};

// A timeline: its tracks in order. Its duration is the latest end of any clip. Made by content (an asset of kind
// "timeline") or at run time, and shared by every director that plays it; `Clone` gives a copy to change.
//   {"kind": "timeline", "tracks": [
//       {"type": "Control", "name": "ControlTrack", "clips": [
//           {"start": 0, "duration": 1, "name": "birth", "asset": {"source": {"exposed": "birth"}}}]},
//       {"type": "Animation", "name": "Body", "clips": [{"start": 0.5, "easeIn": 0.2, "timeScale": 2,
//           "postExtrapolation": "hold", "asset": {"clip": "Anim/Hit"}}]}]}
// A clip without "duration" lasts its asset's duration (or 1 s); without "asset" it plays a default asset of its
// track's kind. Track kinds other than the built-in ones are registered with `TrackKinds`.
class TimelineAsset final : public Asset {
public:
    static constexpr std::string_view kind = "timeline";

    TimelineAsset() = default;
    std::string_view Kind() const override { return kind; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    template <class T>
    T& CreateTrack(std::string trackName)
    {
        static_assert(std::is_base_of_v<TrackAsset, T>, "tracks only");
        auto track = std::make_unique<T>(std::move(trackName));
        T& made = *track;
        tracks.push_back(std::move(track));
        return made;
    }
    TrackAsset& AddTrack(std::unique_ptr<TrackAsset> track);

    // The tracks that play into the scene, in order.
    std::vector<TrackAsset*> GetOutputTracks() const;
    std::size_t TrackCount() const { return tracks.size(); }
    double Duration() const;

    // A deep copy: new tracks and clips with copied clip assets; the same name.
    std::shared_ptr<TimelineAsset> Clone() const;

    static std::shared_ptr<TimelineAsset> Read(const nlohmann::json& document, const std::string& where,
                                               const TrackKinds& kinds);
    static void RegisterKind(Runtime& runtime);

private:
    std::string name;
    std::vector<std::unique_ptr<TrackAsset>> tracks;
};

} // namespace Engine
