#pragma once

#include <string>
#include <string_view>

#include "Engine/Tasks/Task.h"
#include "game_proto.pb.h"

namespace Game::BattleLogic {
class Battle;
}

namespace Game {

// The tutorial controller (subsystem 19) as the rest of the client reaches it: through
// `GameControllers::Tutorial()`. Until the tutorial subsystem installs its controller a default stands in that
// logs every call and runs nothing.
class ITutorialController {
public:
    // The quest after whose closing the shop tutorial stage follows.
    static constexpr std::string_view ShopTutorialAfterQuestStart = "QCity1_Q3shop";
    // The quest during which the police orders lesson lists the orders that follow.
    static constexpr std::string_view QuestTutorialPolice = "QCity1_Q3";
    // The quests whose start brings the Onyra card stage and the go-to-location stage along.
    static constexpr std::string_view OnyraCardTutorialQuest = "QCity1_Q5onyracards";
    static constexpr std::string_view GoToLocationFromQuestQName = "QCity1_Q1_2";

    virtual ~ITutorialController() = default;
    // The go-to-location tutorial and the shop tutorial; callers start them and do not wait.
    virtual Engine::Task<void> RunGoToLocationFormQuest() = 0;
    virtual Engine::Task<void> RunShopTutorial() = 0;
    // The first upgrade lesson; it checks by itself whether its quest is being processed.
    virtual Engine::Task<void> RunUpgradeTutorial() = 0;
    // Starts, without waiting, the tutorial of the battle deck, the police orders, the arena or the patrol;
    // any other kind logs "Try start Unknown tutorial {0} ".
    virtual void TryStartTutorial(PTutorialKind tutorialKind) = 0;
    // A tutorial is running; the back key does nothing meanwhile.
    virtual bool IsRun() const = 0;
    // Stops the bark that repeats until the player acts (when a location is left).
    virtual void CancelRecursiveBark() {}
    // After a battle in a room: the lesson on healing the pets, when it is due (none without tutorials).
    virtual Engine::Task<void> RunHealTutorial();
    // At a battle's start: the lesson on the special cards, when it is due in that map (none without tutorials).
    virtual Engine::Task<void> TryRunOnyraCardTutorial(std::string currentMap, BattleLogic::Battle& battle);
    // On every arrival in a room: the lessons of a patrol's supply room and of its boss, when they are due (none
    // without tutorials); started without waiting.
    virtual Engine::Task<void> TryRunPatrolSupplyTutorial();
    virtual Engine::Task<void> TryRunPatrolBossTutorial();
};

} // namespace Game
