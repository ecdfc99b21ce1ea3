#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/repeated_field.h>

#include "Game/ProtoEntities/PatrolDefinitions.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Shop.h"
#include "game_proto.pb.h"

namespace Game {
class GameDictionary;
}

// The members of ProtoEntitiesExtensions that read the design data (the held game dictionary, or one passed
// in) or the translation tables; the members that need only the messages are in Game/ProtoEntities.
namespace Game::ProtoEntitiesExtensions {

// The kind, icon and count of an award string, with the held dictionary:
//  - a booster kind, optionally a space and a count (1 when missing or no integer): the icon is the view of
//    its booster info + ".shop.ui"; without a booster info (or without a dictionary) the error
//    "null boosterInfo, s='...'" is logged and the icon is the kind;
//  - a resource string: its kind and count, the icon from KindIconResourcesDict (a kind without an icon
//    logs an error and uses the kind as the icon);
//  - anything else logs "unexpected s='...'" and gives the text as kind and icon, count 1.
// Only a resource string that the resource reader refuses raises; the outputs change only on success.
void ParseAward(std::string_view s, std::string& kind, std::string& icon, std::int32_t& count);

// The supply card draw table over the tuning values of the held dictionary; without a dictionary an
// InvalidOperationException.
std::vector<CardGenerationInfoItem> CalcCardGenerationInfoItems(const std::vector<PBaseCardType>& types,
                                                                bool canUnlock);
std::vector<CardGenerationInfoItem> CalcCardGenerationInfoItems(const google::protobuf::RepeatedField<int>& types,
                                                                bool canUnlock);

// "used_by_guard_1" translated with "__PET_NAME__" set to the translated pet kind, first letter in upper case.
std::string Get_UsedByGuard_Desc(std::string_view petKind);

// The patrol enemy at full health: the health of the monster of its kind and level (a monster the
// dictionary lacks fails in its look-up).
::PPatrolEnemy PPatrolEnemy(const Game::GameDictionary& dictionary, const PatrolEnemy& enemy);
// The room with its supplies and (when it has an enemy list) its enemies, in order.
::PPatrolRoom PPatrolRoom(const PatrolRoom& patrolRoom, const Game::GameDictionary& dictionary);

} // namespace Game::ProtoEntitiesExtensions
