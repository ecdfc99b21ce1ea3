#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Math/Vector3.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Common/Hexes/Position.h"
#include "Game/DesignDocuments/BattleEnemyModel.h"
#include "Game/Tutorial/TutorialScript.h"
#include "Game/Tutorial/Lessons/LessonStage.h"

namespace Game {
class Character;
}

namespace Game::Presentation::Views {
class CharacterView;
}

namespace Game::Tutorial {

// The first meeting with an enemy in the first location: a bandit steps into the room, the meeting cutscene
// plays, then the player is sent to the room's car (the way to the global map), nagged until it is touched.
class TutorialFirstBattle final : public TutorialScript {
public:
    using CharacterView = Presentation::Views::CharacterView;

    class Stage : public LessonStage, public CutsceneStage {
    public:
        // The monster of the design data for the entry, standing on `hex`.
        virtual std::shared_ptr<Character> CreateEnemy(const BattleEnemyModel& entry, Position hex) = 0;
        // Puts the enemy into the current room's model and view; its view, or null when none was made.
        virtual Engine::Task<std::shared_ptr<CharacterView>> AddEnemyToRoom(std::shared_ptr<Character> enemy) = 0;
        virtual void SetCameraBlocked(bool blocked) = 0;
        virtual void SetFloorMoveBlocked(bool blocked) = 0;
        virtual void RefreshVisibleArrows() = 0;
        // The car of the current room view; null without one.
        virtual Engine::Transform* Car() = 0;
        virtual void SetCarSelection(bool selected) = 0;
        virtual Engine::Subscription OnTouchCar(LessonHandler handler) = 0;
        virtual void AvatarLookTo(Engine::Vector3 worldPoint, bool force) = 0;
        // A whole number from `minInclusive` to below `maxExclusive`.
        virtual int RandomRange(int minInclusive, int maxExclusive) = 0;
    };

    static constexpr const char* CutsceneName = "MeetingWithBanditCutscene";
    static constexpr const char* MyCarKey = "tut_my_car";
    static constexpr const char* FasterKey = "tut_faster_in_car";
    static constexpr Position EnemyPositionInit{4, 6};
    static constexpr Position EnemyLookHex{0, 2};
    static constexpr int HiddenEnemyMilliseconds = 1000;
    static constexpr int CarArrowMilliseconds = 5000;
    static constexpr int BarkMinMilliseconds = 4000;
    static constexpr int BarkMaxMilliseconds = 8000;

    explicit TutorialFirstBattle(std::shared_ptr<Stage> stage);

    const BattleEnemyModel& EnemyBase() const { return enemyBase; }

protected:
    Engine::Task<bool> Steps() override;
    void OnDestroy() override;

private:
    Engine::Task<void> SetEnemy();
    Engine::Task<void> DoMain();
    Engine::Task<void> DoAfterMain();
    Engine::Task<void> RecursiveBark();
    Engine::Task<void> ShowArrowForCar();
    // Waits on a source of its own, linked to the run: a later wait of the same kind or the end cancels it.
    Engine::Task<bool> DelayOwn(std::unique_ptr<Engine::CancellationTokenSource>& source, int milliseconds);
    void OnCutsceneStopped();
    void Finish();
    void CancelPending();
    void SetBlocks(bool blocked);

    std::shared_ptr<Stage> stage;
    BattleEnemyModel enemyBase;
    std::shared_ptr<Character> enemy;
    std::shared_ptr<CharacterView> enView;
    std::unique_ptr<Engine::CancellationTokenSource> barkCancelation;
    std::unique_ptr<Engine::CancellationTokenSource> carCancellation;
    Engine::Subscription carTouch;
    bool isShowRecursive = false;
    bool isFinished = false;
    bool cutsceneStopped = false;
    bool carTouched = false;
    // What the lesson holds of the game, given back by a Destroy that ends it early.
    bool started = false;
    bool blocksSet = false;
    bool carSelected = false;
    bool speaking = false;
};

} // namespace Game::Tutorial
