#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/EventHandlers.h"
#include "Game/Playables/Helper/PlayableDirectorHelper.h"
#include "Game/Subsystems/Tickable/DirectorTickableItem.h"

namespace Engine {
class BoxCollider;
class Transform;
} // namespace Engine

namespace Game {
class Booster;
class IRequest;
} // namespace Game

namespace Game::Rooms::Chests {

// A booster of the player standing as a chest in front of the camera on the room map. A tap takes it: the drop
// request opens it, what the player's resources gained flies up as texts, the chest disappears. While one stands
// the player may not leave; the room map asks `HasActiveChest` and makes it call for attention instead.
class Chest final : public Engine::Component, public Engine::IPointerClick {
public:
    static constexpr const char* ResourcesSubfolder = "Chests";
    static constexpr int ColliderLayer = 10;
    static constexpr const char* HighlightText = "Возьми меня";

    Engine::Ref<Engine::Transform> viewContainer;
    Engine::Ref<Engine::Transform> debugView;
    Engine::Ref<Engine::BoxCollider> collider;
    Engine::Vector3 deltaRotation{0.0f, 225.0f, 0.0f};
    Engine::Ref<Playables::PlayableDirectorHelper> appearancePlayableDirectorHelper;
    Engine::Ref<Playables::PlayableDirectorHelper> disappearancePlayableDirectorHelper;
    Engine::Ref<Playables::PlayableDirectorHelper> idlePlayableDirectorHelper;
    Engine::Ref<Playables::PlayableDirectorHelper> highlightPlayableDirectorHelper;

    // How the drop request goes out; the game server when none is given.
    std::function<Engine::Task<void>(std::shared_ptr<IRequest>)> send;

    // The template "Chests/<view>" made and given the booster.
    static Chest* InstantiateFromResources(std::shared_ptr<Booster> booster);
    void Init(std::shared_ptr<Booster> _booster);
    void Display(std::function<void()> onFinishedCallback);
    static bool HasActiveChest() { return !activeChests().empty(); }
    static Engine::Task<void> PlayHighlightForActiveChest();
    // Taking it once: a take while one runs is ignored; a take that fails leaves the chest to be taken again.
    Engine::Task<void> Take(bool isSendRequest);
    Engine::Task<void> Hide(bool immediately);

    bool IsTakeCalled() const { return isTakeCalled; }
    const std::shared_ptr<Booster>& GetBooster() const { return booster; }
    Playables::PlayableDirectorHelper* Current() const { return currentPlayableDirectorHelper.Get(); }
    static const std::vector<Engine::Ref<Chest>>& ActiveChests() { return activeChests(); }

    void OnPointerClick(Engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // The player's resources a take compares.
    struct Resources {
        int golds = 0;
        int crystals = 0;
        int elixir = 0;
        int energy = 0;
    };
    static Resources PlayerResources();

    static std::vector<Engine::Ref<Chest>>& activeChests();
    void ShowGains(const Resources& before, const Resources& after, float height);
    Engine::Task<void> Play(Engine::Ref<Playables::PlayableDirectorHelper> helper);
    void Stop();
    void OnPlayed(Playables::PlayableDirectorHelper& helper);
    void OnStopped(Playables::PlayableDirectorHelper& helper, bool isCompleted);
    void ShowText(std::string text, float height);
    void LeaveActive();

    Engine::Ref<Playables::PlayableDirectorHelper> currentPlayableDirectorHelper;
    int waitCurDirectorCorNumber = 0;
    std::unique_ptr<DirectorTickableItem> playableDirectorTickableItem;
    std::shared_ptr<Booster> booster;
    std::function<void()> onFinishedCallback;
    bool isTakeCalled = false;
    Engine::Subscription boosterRemoved;
    std::vector<Engine::Subscription> directorSubscriptions;
};

} // namespace Game::Rooms::Chests
