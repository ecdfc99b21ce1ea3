#pragma once

#include <memory>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Timeline/Director.h"

namespace Game::Playables {

// Next to a director: play, stop, a state and a stop that tells whether the timeline ran to its end. In play
// mode the director gets its own copy of the timeline with a short call-action clip at its very end; the stop
// that follows that clip's completion is a completed one.
class PlayableDirectorHelper final : public Engine::Component {
public:
    enum class StateType { Unset = 0, Played = 1, Paused = 2, Stopped = 3, Completed = 4 };

    struct EventArgs {
        PlayableDirectorHelper* playableDirectorHelper = nullptr;
        Engine::Director* playableDirector = nullptr;
    };
    struct StoppedEventArgs : EventArgs {
        bool IsCompleted = false;
    };

    static constexpr double completionClipDuration = 0.1;

    void Play();
    void Stop();
    bool PlayOnAwake();
    void SetPlayOnAwake(bool value);
    Engine::DirectorWrapMode ExtrapolationMode();
    void SetExtrapolationMode(Engine::DirectorWrapMode value);
    double Duration();
    // Read without preparing: Unset until the first use or enabling.
    StateType State() const { return stateType; }

    Engine::Event<PlayableDirectorHelper&, const EventArgs&>& Played() { return played; }
    Engine::Event<PlayableDirectorHelper&, const StoppedEventArgs&>& Stopped() { return stopped; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    // The director of this object, its timeline copy made once; null (after one warning) without a director
    // or a timeline.
    Engine::Director* TryInitDirector();
    void OnCompletedCallback() { isCompleted = true; }
    void Director_Played();
    void Director_Paused();
    void Director_Stopped();

    StateType stateType = StateType::Unset;
    bool isCompleted = false;
    bool missingTold = false;
    Engine::Ref<Engine::Director> director;
    // The timeline as authored, before the completion clip: a copy of this object prepares from it too.
    std::shared_ptr<Engine::TimelineAsset> authored;
    std::vector<Engine::Subscription> subscriptions;
    Engine::Event<PlayableDirectorHelper&, const EventArgs&> played;
    Engine::Event<PlayableDirectorHelper&, const StoppedEventArgs&> stopped;
};

} // namespace Game::Playables
