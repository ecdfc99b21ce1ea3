#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/Subsystems/Tickable/ITickable.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "Game/UI/Widgets/Common/GroupTween.h"

namespace Game::QuestViews {

// What a timed overlay keeps for one showing: its item on the UI group and its running animations. Clearing
// it takes the item off the group and stops the animations.
class OverlayTimeline {
public:
    // The UI group (tick group 3), taken on first use.
    TickableManager::Group& Group();
    void Join(ITickableItem& item);
    // A value moved from `from` to `to` in `seconds` on the UI group's clock; 0 seconds (or less) writes the end
    // at once, and so does `onEnd` come at once.
    void Animate(float from, float to, float seconds, Widgets::GroupTween::Write write,
                 std::function<void()> onEnd = {});
    void Clear();

private:
    TickableManager::Group* group = nullptr;
    std::unique_ptr<TickableManager::Tickables::TickableItemProxy> item;
    std::vector<std::unique_ptr<Widgets::GroupTween>> tweens;
    // Tweens that ended and cleared the timeline from their own end: they go at the next use.
    std::vector<std::unique_ptr<Widgets::GroupTween>> ended;
};

// The scheduler's view of an overlay: its own pause and time scale as plain values.
class OverlayTickable : public ITickableItem {
public:
    bool IsPaused() const override { return isPaused; }
    void SetIsPaused(bool value) override { isPaused = value; }
    float TimeScale() const override { return timeScale; }
    void SetTimeScale(float value) override { timeScale = value; }

private:
    bool isPaused = false;
    float timeScale = 1.0f;
};

namespace NewExpPanelTypes {
struct Model {
    int NewExp = 0;
    int CurrentExp = 0;
    int NextLevelExp = 0;
};
} // namespace NewExpPanelTypes

// Pops up at every change of the player's experience with the gain and the experience within the level; it opens
// in `showTime`, stays `durationShow` from its start and closes in `closeTime`, all on the UI group's clock.
class NewExpPanel final : public AbstractView<NewExpPanelTypes::Model>, public OverlayTickable {
public:
    using Model = NewExpPanelTypes::Model;
    using AbstractView::Display;

    Engine::Ref<Engine::Text> newExpLabel;
    Engine::Ref<Engine::Text> ProgressExpLabel;
    Engine::Ref<Engine::RectTransform> content;
    float durationShow = 2.0f;
    float showTime = 0.2f;
    float closeTime = 0.2f;

    // Once, in the last phase of the start-up: every experience change of the player shows the panel.
    void Init();
    void Display(int newExp, int currentExp, int nextLevelExp);
    bool IsInitCalled() const { return isInitCalled; }

    std::string DebugInfo() const override;
    void Start() override;
    void Tick(float deltaTime) override;
    void Hide() override;

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void StopExecutableInternal() override;
    void InternalRefresh() override;
    void OnDestroyInternal() override;

private:
    void Close();
    void ScaleY(float value);

    OverlayTimeline timeline;
    Engine::Subscription expChanges;
    float finishShow = 0.0f;
    bool isInitCalled = false;
};

namespace QuestCompleteBubbleTypes {
enum class TypeBubble : int { StartQuest = 0, ChangeTask = 1, FinishQuest = 2 };
struct Model {
    TypeBubble BubbleType = TypeBubble::StartQuest;
};
} // namespace QuestCompleteBubbleTypes

// Announces a quest event with a caption; when its time is up or its close button is pressed it shrinks while it
// slides away, then offers the player's waiting booster.
class QuestCompleteBubble final : public AbstractView<QuestCompleteBubbleTypes::Model>, public OverlayTickable {
public:
    using TypeBubble = QuestCompleteBubbleTypes::TypeBubble;
    using Model = QuestCompleteBubbleTypes::Model;
    using AbstractView::Display;

    Engine::Ref<Engine::Text> Caption;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::RectTransform> content;
    float durationShow = 3.0f;
    float showTime = 1.0f;
    float closeTime = 3.0f;
    Engine::Vector2 contentInitPos{0.0f, 137.0f};
    Engine::Vector2 contentFinishPos{364.0f, -811.0f};

    static std::string_view BubbleName(TypeBubble type);

    void Display(TypeBubble typeBubble);
    void Close();
    bool IsActive() const { return !isClosing; }

    std::string DebugInfo() const override;
    void Start() override;
    void Tick(float deltaTime) override;

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override;

private:
    void HideCurrent();

    OverlayTimeline timeline;
    Engine::Subscription closeListener;
    float finishShow = 0.0f;
    bool isClosing = true;
};

class NewExpPanelSingleton final : public ComponentMonoSingleton<NewExpPanelSingleton, NewExpPanel> {
public:
    bool IsAddComponentSupported() const override { return false; }
};

class QuestCompleteBubbleSingleton final
    : public ComponentMonoSingleton<QuestCompleteBubbleSingleton, QuestCompleteBubble> {
public:
    bool IsAddComponentSupported() const override { return false; }
};

} // namespace Game::QuestViews
