#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "Game/Common/Hexes/BattleBoardSize.h"

namespace Game::BattleLogic {

class FightersPositions;

// The numbers every battle shares.
class BattleSettings {
public:
    static constexpr float DamageFactorDefault = 1.0f;
    static constexpr int DamageBonusDefault = 0;
    static constexpr float DamageDeviationDefault = 0.05f;
    static constexpr std::string_view heal_fx = "heal_fx";
    static constexpr int RefillEnduranceTick = 1000;
    static constexpr int PushBackSpeed = 30;
    static constexpr int WaitTargetTime = 1000;
    static constexpr int WaitNoTargetsTime = 300;
    static constexpr float MIN_MISS_PROBABILITY = 0.05f;
    static constexpr float MAX_MISS_PROBABILITY = 0.95f;
    static constexpr float MIN_DODGE_PROBABILITY = 0.05f;
    static constexpr float MAX_DODGE_PROBABILITY = 0.95f;
    static constexpr float MIN_CRIT_PROBABILITY = 0.03f;
    static constexpr float MAX_CRIT_PROBABILITY = 0.97f;
    static constexpr float MIN_STATE_PROBABILITY = 0.01f;
    static constexpr float MAX_STATE_PROBABILITY = 0.99f;
    static constexpr float MANA_FOR_DAMAGE = 0.5f;
    static constexpr float MANA_FOR_DEFAULT_ABILITY = 0.7f;
    static constexpr float MANA_FOR_ULTIMATE = 2.0f;

    // The start-hex patterns, set once while the game loads and shared by every battle (none before).
    static const std::shared_ptr<const BattleLogic::FightersPositions>& FightersPositions();
    static void Init(std::shared_ptr<const BattleLogic::FightersPositions> positions);
    // Reads the text resource "fighters_positions" into the patterns; false (and an error record) when it is
    // missing or malformed.
    static bool InitFromResources();
};

// Board and animation constants of the battle logic.
class Config {
public:
    static constexpr std::pair<int, int> BoardSize = BattleBoardSize;
    static constexpr int WaitDeath = 2;
    static constexpr int WaitHit = 1;
    static constexpr std::string_view MoveAnimation = "move";
    static constexpr std::string_view HealAnimation = "heal_effect";
    static constexpr int DefaultMoveSpeed = 1;
    static constexpr int DefaultEventPriority = 100;
};

} // namespace Game::BattleLogic
