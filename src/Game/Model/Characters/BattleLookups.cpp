/*
 * Builds the two callbacks a battle uses to fetch data while it runs. The monster lookup captures
 * nothing and calls Monster::Create each time, while the state lookup holds the dictionary it was
 * given.
 */
#include "Game/Model/Characters/BattleLookups.h"

#include <utility>

#include "Game/GameData/GameDictionary.h"
#include "Game/Model/Characters/Monster.h"

namespace Game {

BattleLogic::BattleConfig::GetMonsterDataFunc BattleMonsterLookup()
{
    return [](const std::string& kind, int level, std::optional<int> health,
              std::optional<Position> hex) -> std::shared_ptr<BattleLogic::IFighterData> {
        return Monster::Create(kind, level, health, hex);
    };
}

BattleLogic::BattleConfig::GetStateConfigFunc BattleStateLookup(std::shared_ptr<GameDictionary> dictionary)
{
    return [dictionary = std::move(dictionary)](BattleLogic::StateKind kind) {
        // The pointer shares ownership of the whole dictionary, so a configuration stays valid
        // even after the lookup is gone.
        return std::shared_ptr<const BattleLogic::IStateConfig>(dictionary, &dictionary->GetBattleStateConfig(kind));
    };
}

} // namespace Game
