#pragma once

#include <memory>

#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tutorial/Lessons/LessonStage.h"
#include "Game/Tutorial/TutorialScript.h"

namespace Game::Tutorial {

// The first patrol: to the global map, the patrol point until it is chosen, the blocker while its location loads,
// the patrol conversation, and the server told of the lesson's end.
class TutorialPatrolStart final : public TutorialScript {
public:
    class Stage : public LessonStage,
                  public HudStage,
                  public MapPointsStage,
                  public ConversationStage,
                  public TravelStage,
                  public FinishTutorialStage {};

    static constexpr const char* PointKind = "patrol";
    static constexpr const char* DialogFile = "TutorialPatrol";
    static constexpr const char* DialogKind = "StartPatrol";
    static constexpr const char* ShowKey = "tutorial_patrol_show";

    explicit TutorialPatrolStart(std::shared_ptr<Stage> stage);

protected:
    Engine::Task<bool> Steps() override;
    void OnDestroy() override;

private:
    Engine::Task<void> ShowPatrolPoint();

    std::shared_ptr<Stage> stage;
    Engine::Subscription pointSelected;
};

// What the patrol lessons record once they were shown: a player's bool parameter, set and sent to the server.
class UserParamStage {
public:
    virtual ~UserParamStage() = default;

    // Completes with the server's answer; the model holds the value from the start.
    virtual Engine::Task<void> SetUserParamTrue(const char* key) = 0;
};

// The first patrol room with supply chests: the first chest pointed at until it is touched, three messages about
// the supply, and the parameter recorded so that it shows once.
class TutorialPatrolFirstSupply final : public TutorialScript {
public:
    class Stage : public LessonStage, public TapStage, public UserParamStage {
    public:
        // The current room view's first patrol chest; null when the room has none.
        virtual Engine::Transform* FirstChest() = 0;
        virtual void Show3DArrow(Engine::Transform& target, const std::string& message) = 0;
        virtual Engine::Subscription OnFirstChestTouched(LessonHandler handler) = 0;
        virtual bool HasDisplayedDialogs() = 0;
    };

    static constexpr const char* ShownKey = "user.show_supply_tutorial";

    explicit TutorialPatrolFirstSupply(std::shared_ptr<Stage> stage);

protected:
    Engine::Task<bool> Steps() override;
    void OnDestroy() override;

private:
    Engine::Task<void> ShowMessage(const char* key);

    std::shared_ptr<Stage> stage;
    Engine::Subscription chestTouched;
};

// The first patrol boss room: one message dismissed with a tap, then the parameter recorded so that it shows once.
class TutorialPatrolFirstBoss final : public TutorialScript {
public:
    class Stage : public LessonStage, public TapStage, public UserParamStage {};

    static constexpr const char* ShownKey = "user.show_patrol_boss_tutorial";
    static constexpr const char* MessageKey = "tutorial_patrol_boss_msg";

    explicit TutorialPatrolFirstBoss(std::shared_ptr<Stage> stage);

protected:
    Engine::Task<bool> Steps() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Stage> stage;
};

} // namespace Game::Tutorial
