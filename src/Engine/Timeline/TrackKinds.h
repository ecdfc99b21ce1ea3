#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class ClipAsset;
class ComponentSettings;
class Runtime;
class TrackAsset;

// The track kinds timeline content may name, by kind name: how to make a track, how to read the settings of one
// of its clip assets ("asset" of a clip) and, optionally, the track's own settings (its members other than
// "type", "name" and "clips"). The engine registers "Control" and "Animation"; the game registers its clip kinds.
// Readers read strictly (a member they do not read fails the load) and throw SceneFormatError naming the place.
class TrackKinds {
public:
    using TrackFactory = std::function<std::unique_ptr<TrackAsset>(std::string name)>;
    using ClipReader = std::function<std::shared_ptr<ClipAsset>(const ComponentSettings& settings)>;
    using TrackReader = std::function<void(TrackAsset& track, const ComponentSettings& settings)>;

    explicit TrackKinds(Runtime& runtime) : runtime(runtime) {}
    TrackKinds(const TrackKinds&) = delete;
    TrackKinds& operator=(const TrackKinds&) = delete;

    // A second registration of a kind replaces the first.
    void Register(std::string kind, TrackFactory makeTrack, ClipReader readClip, TrackReader readTrack = {});
    template <class Track>
    void Register(std::string kind, ClipReader readClip, TrackReader readTrack = {})
    {
        Register(
            std::move(kind), [](std::string name) { return std::make_unique<Track>(std::move(name)); },
            std::move(readClip), std::move(readTrack));
    }
    bool Has(std::string_view kind) const { return kinds.find(kind) != kinds.end(); }

    // Null for a kind nobody registered.
    std::unique_ptr<TrackAsset> MakeTrack(std::string_view kind, std::string name) const;
    // The clip asset of the settings; a kind without a clip reader refuses settings.
    std::shared_ptr<ClipAsset> ReadClip(std::string_view kind, const ComponentSettings& settings) const;
    void ReadTrack(TrackAsset& track, const ComponentSettings& settings) const;

    // The runtime whose assets the readers load (animation clips of animation tracks, say).
    Runtime& GetRuntime() const { return runtime; }

private:
    struct Kind {
        TrackFactory makeTrack;
        ClipReader readClip;
        TrackReader readTrack;
    };
    Runtime& runtime;
    std::map<std::string, Kind, std::less<>> kinds;
};

} // namespace Engine
