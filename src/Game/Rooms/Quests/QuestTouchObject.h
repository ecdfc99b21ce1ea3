#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Game/Rooms/Touch/MapTouchableObject.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Game::Rooms {

// A touchable thing of a quest that a level designer placed in a location: touched, the player walks to it
// (the room's business) and it plays its one action, a bark over the player's avatar or a cutscene, after which
// it is done for good and ignores touches. Its quest icon hangs one unit above it, hidden until a caller shows
// it. The room ignores its touches while it is blocked; whoever else listens still hears them.
class QuestTouchObject : public MapTouchableObject {
public:
    enum class TypeAction { ShowBark = 0, PlayCutscene = 1 };

    // What the actions use of the game around the object; an unset member takes the game's own: the room
    // map's avatar, and the cutscenes and the tutorial overlay the quests show.
    struct Stage {
        std::function<Engine::Transform*()> avatar;
        // A bubble over the target, `height` units above it, for `seconds`.
        std::function<void(Engine::Transform& target, float height, const std::string& text, float seconds)> speak;
        // Whether the cutscene started or was queued; `onStopped` comes after its end.
        std::function<Engine::Task<bool>(std::string name, std::function<void(bool completed)> onStopped)> runCutscene;
        std::function<void()> hideOverlay;
    };

    static constexpr const char* IconTemplate = "IconQuestTouch";
    static constexpr float IconHeight = 1.0f;
    // Scale units a second: the icon grows in a quarter second and shrinks out in a fifth.
    static constexpr float IconShowSpeed = 4.0f;
    static constexpr float IconHideSpeed = 5.0f;
    static constexpr float BarkHeight = 2.0f;
    static constexpr float BarkSeconds = 3.0f;
    static constexpr double BarkMilliseconds = 3000.0;

    const std::string& Kind() const { return kind; }
    void SetKind(std::string value) { kind = std::move(value); }
    TypeAction ActionType() const { return actionType; }
    void SetActionType(TypeAction value) { actionType = value; }
    const std::string& ActionKind() const { return actionKind; }
    void SetActionKind(std::string value) { actionKind = std::move(value); }
    bool MustTouch() const { return mustTouch; }
    void SetMustTouch(bool value) { mustTouch = value; }
    bool IsActivate() const { return isActivate; }
    bool Blocked() const { return blocked; }
    void SetBlocked(bool value) { blocked = value; }
    // Null before the start and when the icon could not be made.
    Engine::GameObject* Icon() const { return icon.Get(); }
    void SetStage(Stage value) { stage = std::move(value); }

    // A touch while the action has not yet run to its end.
    Engine::Event<QuestTouchObject&>& OnTouchQuestObject() { return touchQuestObjectEvent; }
    // The action ran to its end.
    Engine::Event<QuestTouchObject&>& OnFinishAction() { return finishTouchActionEvent; }

    // Runs the action once; nothing when it has run or is running.
    virtual Engine::Task<void> ActivateAction();
    void ShowIcon();
    // Without the animation the icon stays active, flattened.
    void HideIcon(bool withAnim);
    Engine::Task<void> PlayBark(std::string barkKind);
    Engine::Task<void> PlayCutscene(std::string sceneName);

protected:
    void Start() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    void InitTouches();
    void InitIcon();
    void AnimateIconY(float to, float speed, bool deactivateAtEnd);
    void FinishAction();
    Engine::Transform* AvatarTransform() const;

    std::string kind;
    TypeAction actionType = TypeAction::ShowBark;
    std::string actionKind;
    bool mustTouch = false;
    bool blocked = false;
    bool isActivate = false;
    // Between the start of the action and its end: a second start does nothing.
    bool isRunning = false;
    // The cutscene of the action has stopped.
    bool isFinished = false;
    Engine::Event<QuestTouchObject&> touchQuestObjectEvent;
    Engine::Event<QuestTouchObject&> finishTouchActionEvent;
    Engine::Subscription ownTouch;
    Engine::Subscription disposableAnimation;
    Engine::Ref<Engine::GameObject> icon;
    Stage stage;
};

} // namespace Game::Rooms
