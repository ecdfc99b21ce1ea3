#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Game/Cutscenes/Abstract/CutsceneTypes.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Game::Quests {

// Runs the story cutscenes by name with the live characters of the current room bound to them: puts a run off
// while a dialog or a battle is on screen (one put-off run a refresh of the dialogs), keeps the cutscenes that
// play, and after each end releases the instance and takes the camera back to its default state before it tells
// the caller.
class CutscenesController final : public ObjectSingleton<CutscenesController> {
public:
    using ObjectAnimationsBinding = Cutscenes::ObjectAnimationsBinding;
    using StoppedCallback = std::function<void(const Cutscenes::StoppedEventArgs&)>;

    static constexpr const char* AddressPrefix = "Cutscenes/";
    static constexpr float CameraReturnSeconds = 0.3f;

    // What the controller asks of the game; each absent answer means "none" (no battle, no camera rig, ...).
    struct Scene {
        // The instance of the template at the address; none when it cannot be made.
        std::function<Engine::Task<Engine::Ref<Engine::GameObject>>(std::string address)> instantiate;
        std::function<void(Engine::GameObject& instance)> release;
        std::function<bool()> hasDisplayedDialogs;
        std::function<bool()> isBattleRunning;
        std::function<void()> fireDialogsRefreshed;
        // Takes the camera back to its default state and then calls `done`; false when there is no camera rig.
        std::function<bool(const void* requester, std::function<void()> done)> resetCamera;
        // The parent of the avatar's object: where flagged characters go when a run completes.
        std::function<Engine::Transform*()> objectsParentOnCompleted;
        // The characters the tutorial placed (none until the tutorial places any).
        std::function<std::vector<Playables::ObjectAnimations*>()> tutorialCharacters;
    };

    // The characters a cutscene may bind, as found in the room.
    struct Cast {
        Playables::ObjectAnimations* player = nullptr;
        std::vector<Playables::ObjectAnimations*> tutorialCharacters;
        bool hasRoomView = false;
        // Each quest giver of the room and each enemy, with its animations (none when it has no view).
        std::vector<std::pair<std::string, Playables::ObjectAnimations*>> givers;
        std::vector<std::pair<std::int32_t, Playables::ObjectAnimations*>> enemies;
    };

    // The scene's dialogs, room map, camera rig and asset loader.
    static Scene GameScene();
    void SetScene(Scene value) { scene = std::move(value); }

    // Starts the cutscene, or puts it off; ends once it has started or been put off, not when it ends. An empty
    // name fails with an argument-null error, a template that cannot be made with "null cutscenePrefab, ...".
    Engine::Task<void> Run(std::string name, StoppedCallback onStopped);
    // (Re)subscribes to the dialogs' refreshes.
    void Initialize();
    bool HasRunningCutscene() const { return !runningCutscenes.empty(); }
    // The earliest started of those still running.
    Cutscenes::ICutscene* RunningCutscene() const
    {
        return runningCutscenes.empty() ? nullptr : runningCutscenes.front();
    }
    std::size_t LateRunsCount() const { return lateRuns.size(); }

    std::vector<ObjectAnimationsBinding> GetCharacters() const;
    // The bindings in order: the player, the tutorial's characters, the givers, the enemies; each one missing is
    // left out with a warning.
    static std::vector<ObjectAnimationsBinding> Bind(const Cast& cast);
    // The binding of a character under its object's name.
    static ObjectAnimationsBinding BindingOf(Playables::ObjectAnimations& animations);

    void ClearSingleton() override;

private:
    struct Record;
    static Engine::Task<void> Start(std::weak_ptr<int> alive, std::string name, StoppedCallback onStopped);
    void OnStarted(const std::shared_ptr<Record>& record);
    void OnStopped(const std::shared_ptr<Record>& record, const Cutscenes::StoppedEventArgs& e, bool release);
    void OnDialogsRefreshed();
    void WatchFrames();
    void EndDestroyed();
    Cast ReadCast() const;

    Scene scene = GameScene();
    std::vector<Cutscenes::ICutscene*> runningCutscenes;
    std::deque<std::function<void()>> lateRuns;
    Engine::Subscription dialogsRefreshedDisposable;
    // While a run goes on: each frame looks for a cutscene destroyed meanwhile.
    Engine::Subscription frames;
    std::vector<std::shared_ptr<Record>> records;
    // Whatever the controller set off that outlives a call checks it is still there.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

} // namespace Game::Quests
