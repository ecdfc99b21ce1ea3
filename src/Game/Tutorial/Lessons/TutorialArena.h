#pragma once

#include <memory>
#include <string>

#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tutorial/Lessons/LessonStage.h"
#include "Game/Tutorial/TutorialScript.h"

namespace Game::Tutorial {

// The arena: to the global map, a short conversation, the arena point, the arena dialog's rating, info, team and
// attack tabs, the team filled, a battle against the scripted tutorial opponent, paused once for a last message,
// and the server told of the lesson's end.
class TutorialArena final : public TutorialScript {
public:
    // What the lesson points at in the arena dialog.
    enum class ArenaPart {
        AttackTab,
        TeamTab,
        InfoTab,
        DailyReward,
        LeagueRewards,
        TeamCandidates,
        RingFrame,
        ToBattle
    };

    class Stage : public LessonStage,
                  public HudStage,
                  public MapPointsStage,
                  public TapStage,
                  public ConversationStage,
                  public TravelStage,
                  public BattleClockStage,
                  public FinishTutorialStage {
    public:
        // Null when the arena dialog or its part is not there.
        virtual Engine::Transform* ArenaTarget(ArenaPart part) = 0;
        virtual void ShowRatingTab() = 0;
        // Calls `handler` at every click on the tab's label for as long as the label lives (the handler must own
        // what it touches); false when there is no such label.
        virtual bool ListenTabLabel(ArenaPart tab, LessonHandler handler) = 0;
        // The places of the arena team that hold a card.
        virtual int FilledTeamPlaces() = 0;
        // The pets the player owns: no team holds more.
        virtual int OwnedPets() = 0;
        // The battle button of the opponent row with that arena user id; null without such a row.
        virtual Engine::Transform* OpponentBattleButton(const std::string& userId) = 0;
        virtual Engine::Subscription OnOpponentBattleClicked(const std::string& userId, LessonHandler handler) = 0;
        virtual Engine::Subscription OnToBattleClicked(LessonHandler handler) = 0;
        // The arena dialog refused the battle (no attack pets, no attempts left).
        virtual Engine::Subscription OnToBattleRefused(LessonHandler handler) = 0;
        virtual bool IsBattleRunning() = 0;
    };

    static constexpr const char* PointKind = "arena";
    static constexpr const char* DialogFile = "QCity1_Q8arena";
    static constexpr const char* DialogKind = "Tutorial";
    static constexpr const char* TutorialUserId = "arena_tutorial_user_id";
    static constexpr int TeamPlacesToFill = 5;

    explicit TutorialArena(std::shared_ptr<Stage> stage);

protected:
    Engine::Task<bool> Steps() override;
    void OnDestroy() override;

private:
    Engine::Task<void> GoToGlobalMap();
    Engine::Task<void> ShowArenaPoint();
    Engine::Task<void> ShowRatingMessages();
    Engine::Task<void> ShowInfoTab();
    Engine::Task<void> ShowTeamTab();
    Engine::Task<void> ShowAttackTab();
    Engine::Task<void> ShowEnemy();
    // False when the arena dialog refused the battle.
    Engine::Task<bool> ToBattleAndLastMessage();
    Engine::Task<void> WaitLabelClick(ArenaPart tab);
    void Show(const char* key, TutorialTypeBlock block, Engine::Transform* target, TutorialAlignMessage align,
              float offsetY, float angle);
    void ShowOn(ArenaPart part, const char* what, const char* key, TutorialAlignMessage align, float offsetY,
                float angle);
    void Pause(bool value);

    std::shared_ptr<Stage> stage;
    Engine::Subscription pointSelected;
    bool paused = false;
};

} // namespace Game::Tutorial
