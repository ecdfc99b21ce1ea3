#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Objects/Component.h"

namespace Engine {
class Director;
}

namespace Game::Playables {

// The binding type of tracks bound to nothing; the director is never asked for one.
class NullTrackBinding final : public Engine::Component {
public:
    template <class T>
    static constexpr bool IsEqualType()
    {
        return std::is_same_v<T, NullTrackBinding>;
    }
    template <class T>
    static constexpr bool IsNotEqualType()
    {
        return !IsEqualType<T>();
    }
};

// The run arguments of kinds that take none.
struct NullArgs {
    template <class T>
    static constexpr bool IsEqualType()
    {
        return std::is_same_v<T, NullArgs>;
    }
    template <class T>
    static constexpr bool IsNotEqualType()
    {
        return !IsEqualType<T>();
    }
};

// The clip data of kinds that have none.
struct NullClipData {};

// A behaviour driven by the sequencer, or by a caller fast-forwarding a timeline without it.
class IBaseBehaviour {
public:
    virtual ~IBaseBehaviour() = default;
    virtual bool IsPlaying() const = 0;
    virtual bool SimulateStart() = 0;
    // 0 is the clip's start and 1 its end; not clamped.
    virtual void SimulateTick(float normalizedTime) = 0;
    virtual void SimulateEnd() = 0;
};

// How a behaviour stopped: completed when its clip ran to its end, else interrupted.
struct StoppedEventArgs {
    IBaseBehaviour* Sender = nullptr;
    bool IsCompleted = false;
};

class IBaseClip;

struct BaseClipEventArgs {
    IBaseClip* Sender = nullptr;
};

// What the cutscene player reaches of a clip asset.
class IBaseClip {
public:
    virtual ~IBaseClip() = default;
    virtual double StartTime() const = 0;
    virtual double EndTime() const = 0;
    // `Duration` of the platform's clip asset is the asset's own default length; this is the clip's.
    virtual double ClipDuration() const = 0;
    virtual bool HasBehaviour() const = 0;
    // The newest live behaviour; null when it is gone.
    virtual IBaseBehaviour* Behaviour() const = 0;
    virtual const std::string& TrackName() const = 0;
    virtual int InstanceID() const = 0;
};

// What the cutscene player reaches of a track.
class IBaseTrack {
public:
    virtual ~IBaseTrack() = default;
    virtual const std::string& TrackBindingId() const = 0;
    virtual std::vector<IBaseClip*> GetClips() const = 0;
    // Binds the track's clips by hand, as the graph build does.
    virtual void Init(Engine::Director* director) = 0;
};

} // namespace Game::Playables
