#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Tasks/Awaitable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/AnimeTickable/Interfaces.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Game/UI/Elements/Images/ExImage.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "game_proto.pb.h"

namespace Game::HUD {

namespace NotificationQuestInfoTypes {
struct Model {
    std::optional<PQuest> Quest;
};
} // namespace NotificationQuestInfoTypes

// The curtain's quest item: the location's quest with its first unfinished step and that step's place.
class NotificationQuestInfo final : public AbstractView<NotificationQuestInfoTypes::Model> {
public:
    using Model = NotificationQuestInfoTypes::Model;
    using AbstractView::Display;

    struct Parts {
        Engine::Ref<Elements::ExImage> subTaskIcon;
        Engine::Ref<Engine::Text> questDescLabel;
        Engine::Ref<Engine::Text> questProgressLabel;
        Engine::Ref<Elements::ExImage> locationImage;
    };
    Parts& GetParts() { return parts; }

    // None hides the item.
    void Display(const std::optional<PQuest>& quest);

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Parts parts;
    Elements::LatestSpriteRequest iconRequest;
    Elements::LatestSpriteRequest locationRequest;
};

namespace NotificationPatrolInfoTypes {
struct Model {
    std::optional<PPatrol> Patrol;
};
} // namespace NotificationPatrolInfoTypes

// The curtain's patrol item: name, time left and cleared rooms, refreshed twice a second of the UI's clock
// while it is shown.
class NotificationPatrolInfo final : public AbstractView<NotificationPatrolInfoTypes::Model> {
public:
    using Model = NotificationPatrolInfoTypes::Model;
    using AbstractView::Display;

    static constexpr float RefreshPeriod = 0.5f;

    struct Parts {
        Engine::Ref<Engine::Text> patrolKind;
        Engine::Ref<Engine::Text> timeLabel;
        Engine::Ref<Elements::SimpleProgressbarView> progressbar;
    };
    Parts& GetParts() { return parts; }

    // None, or a patrol already won, hides the item.
    void Display(const std::optional<PPatrol>& patrol);
    void Hide() override;
    bool IsTimerRunning() const { return timer != nullptr; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    // The timer must not outlive the shown item: a hidden curtain would go on refreshing it.
    void OnDisableInternal() override { StopTimer(); }
    void OnDestroyInternal() override { StopTimer(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void StopTimer();

    Parts parts;
    std::shared_ptr<TickableManager::Group::ScheduledItemSimple> timer;
};

namespace NotificationCurtainTypes {
struct Model {
    // Empty: the global map.
    std::string LocationKind;
};
} // namespace NotificationCurtainTypes

// The pull-down curtain of the HUD: the player's place, the location's quest and the running patrol; its
// animator shows it ("show") and closes it ("close", whose clip ends by calling `FinishCloseAnimation`).
class NotificationCurtain final : public AbstractView<NotificationCurtainTypes::Model> {
public:
    using Model = NotificationCurtainTypes::Model;
    using AbstractView::Display;

    struct Parts {
        Engine::Ref<Engine::Text> locationLabel;
        Engine::Ref<NotificationQuestInfo> questInfo;
        Engine::Ref<NotificationPatrolInfo> patrolInfo;
        Engine::Ref<Engine::Animator> animator;
    };
    Parts& GetParts() { return parts; }

    // The scripted slide's length in seconds and the anchored y it shows the curtain at.
    float durationAnimation = 0.4f;
    float showPosY = 30.0f;

    void Display(const std::string& locationKind);
    // Animated only while the curtain is active in the hierarchy: an inactive one would never get the end of its
    // close and would come back open.
    void Hide(bool withAnim);
    void Hide() override { AbstractView::Hide(); }
    void ShowAnimation();
    void FinishCloseAnimation() { AbstractView::Hide(); }

    // A scripted slide on the UI's clock, moving only the anchored y: down to `showPosY` with an overshoot
    // (from the rectangle's own height first with `withInit`), or back up to that height, then `onComplete`.
    // A new slide replaces the running one, whose `onComplete` is then never called; so does destruction.
    // A length of 0 or less puts the curtain in place at once.
    void ShowProgramAnimation(bool withInit);
    void HideProgramAnimation(std::function<void()> onComplete);
    bool IsSliding() const { return slide != nullptr; }

    // The extra height over the cards: 700 with the quest item, else 440 (460 short), plus 170 with the patrol.
    float AddHeight() const;
    float AddHeightShort() const;
    Engine::Vector2 SizeDelta() const;
    void SetSizeDelta(Engine::Vector2 value);

    static std::string PlaceLine(const std::string& locationKind);

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void Awake() override;
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override { StopSlide(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    bool IsQuestItemActive() const;
    bool IsPatrolItemActive() const;
    void Slide(float to, bool overshootAtEnd, std::function<void()> onComplete);
    void StopSlide();
    static Engine::Task<> RunSlide(Engine::Ref<NotificationCurtain> self,
                                   std::shared_ptr<AnimeTickable::IPlayer> player, Engine::Awaitable<bool> playing,
                                   std::function<void()> onComplete);

    Parts parts;
    std::shared_ptr<AnimeTickable::IPlayer> slide;
    std::unique_ptr<Engine::CancellationTokenSource> slideStop;
};

} // namespace Game::HUD
