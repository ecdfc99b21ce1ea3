#pragma once

#include <cstdint>

#include "Game/Battle/BattleLogic/StateKind.h"

// Declarations of the battle types that the contracts of this folder mention and that are defined with the
// battle, its fighters, states, projectiles and messages.
namespace Game::BattleLogic {

class Battle;
class CFighter;
class FighterWait;
class State;
class IProjectile;
class IProjectiles;
class Projectiles;
struct FighterShot;
struct CustomDeathArgs;

// The floating messages a fighter shows; `Message::Data` is one message.
namespace Message {
struct Data;
}

// The result of a battle seen from the player team: None 0, Win 1, Loose 2, Draw 3.
enum class BattleResult : std::int32_t;

} // namespace Game::BattleLogic
