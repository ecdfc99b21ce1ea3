#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Timeline/Director.h"
#include "Engine/UI/Text.h"
#include "Game/Playables/Clips/ObjectSpeechHook.h"
#include "Game/Playables/Helper/PlayableDirectorHelper.h"
#include "Game/Subsystems/Tickable/DirectorTickableItem.h"

namespace Engine {
class Scene;
class SceneManager;
} // namespace Engine

namespace Game::Playables::Dev {

// The developers' scene "Dev/PlayablesShowcase": the game's clip kinds on one looping timeline read from JSON
// and driven by tick group 1. A cube moves, turns from 350 to 10 degrees the short way, swells and turns red and
// back; the camera zooms in and out; a bubble from the speech manager hangs over a character stand-in; a marker is
// switched on and off; a burst of particles lingers after its clip; a panel's animator is scrubbed; a nested timeline
// bobs a sphere. Call clips write the on-screen log (interrupted ones too). A helper panel plays a short timeline of
// its own and shows "Completed", or "Stopped" when X cut it short (R plays it again). P pauses and resumes, J jumps
// ahead.
class PlayablesShowcase {
public:
    static constexpr std::string_view sceneName = "Dev/PlayablesShowcase";

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};

// The lines on screen, newest last; its method "Note" is what the call clips call.
class PlayablesShowcaseLog final : public Engine::Component {
public:
    static constexpr std::size_t maxLines = 12;
    void Note(std::string line);
    Engine::Ref<Engine::Text> label;
    const std::deque<std::string>& Lines() const { return lines; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    std::deque<std::string> lines;
};

// The keys, the tick-group item that drives the timeline, and the helper panel's state.
class PlayablesShowcaseKeys final : public Engine::Component {
public:
    Engine::Ref<Engine::Director> main;
    Engine::Ref<PlayableDirectorHelper> helper;
    Engine::Ref<Engine::Text> helperState;
    Engine::Ref<PlayablesShowcaseLog> log;
    std::unique_ptr<DirectorTickableItem> item;
    std::shared_ptr<IObjectSpeech> speech;
    std::vector<Engine::Subscription> watch;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game::Playables::Dev
