#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Engine/UI/Text.h"

namespace Engine {
class Scene;
class SceneManager;
} // namespace Engine

namespace Game::Dev {

// The developers' scene "Dev/TimelineShowcase": what the animation and timeline modules do, to watch.
//  - A panel on a canvas with an animator: key S plays its "show" state, H its "hide" state.
//  - A camera over a floor with a square path; a stand-in (a capsule with a marker box above it) walked round the
//    path by a timeline (game time, looping): an animation track moves it, its clip's events mark each corner it
//    turns, a control clip plays a nested timeline on the "Flourish" object (which spins and swells the marker,
//    and whose text shows in the world only while the clip holds it active), and log clips mark the start, the
//    middle and the end of the walk. Key P pauses and resumes the walk.
//  - On screen: a log (one line for each callback of a log clip and each corner event), the clip and time the
//    stand-in's animator reports while the track drives it, and the keys.
class TimelineShowcase {
public:
    static constexpr std::string_view sceneName = "Dev/TimelineShowcase";

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};

// The lines on screen, newest last, at most `maxLines`; shown by its label.
class ShowcaseLog final : public Engine::Component {
public:
    static constexpr std::size_t maxLines = 16;

    void Add(std::string line);
    const std::deque<std::string>& Lines() const { return lines; }
    Engine::Ref<Engine::Text> label;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    std::deque<std::string> lines;
};

// On the stand-in: takes the walk clip's corner events to the log, and shows what its animator reports.
class ShowcaseWalker final : public Engine::Component {
public:
    static constexpr std::string_view cornerMethod = "Corner";

    void Corner(int corner);
    Engine::Ref<ShowcaseLog> log;
    Engine::Ref<Engine::Text> state;

protected:
    // After the frame's animation phase, so the report is this frame's.
    void LateUpdate() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

// The keys of the scene: S and H for the panel, P for the walk.
class ShowcaseKeys final : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> panel;
    Engine::Ref<Engine::Director> walk;
    Engine::Ref<ShowcaseLog> log;

protected:
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

// A clip that writes its callbacks to the scene's log ("start: play", "start: pause (end)").
class LogClipAsset final : public Engine::ClipAsset {
public:
    std::string label;

    std::shared_ptr<Engine::ClipAsset> Clone() const override { return std::make_shared<LogClipAsset>(*this); }
    Engine::TimelineNode* CreatePlayable(Engine::TimelineGraph& graph, Engine::GameObject& owner,
                                         const Engine::TimelineClip& clip) override;
};

// A track of log clips, bound to the scene's log.
class LogTrack final : public Engine::TrackAsset {
public:
    using TrackAsset::TrackAsset;
    static constexpr std::string_view kind = "ShowcaseLog";
    std::string_view Kind() const override { return kind; }

protected:
    std::shared_ptr<Engine::ClipAsset> CreateDefaultClipAsset() const override
    {
        return std::make_shared<LogClipAsset>();
    }
    std::string DefaultClipName() const override { return "LogClip"; }
    std::unique_ptr<Engine::TrackAsset> CloneEmpty() const override { return std::make_unique<LogTrack>(Name()); }
};

} // namespace Game::Dev
