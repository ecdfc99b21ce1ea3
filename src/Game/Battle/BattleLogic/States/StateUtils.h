#pragma once

#include <memory>

#include "Game/Battle/BattleCommon/Tag.h"
#include "Game/Battle/BattleCommon/VariadicArgs.h"
#include "Game/Battle/BattleLogic/BattleForward.h"

namespace Game::BattleLogic {

class Fighter;
namespace States {
class Stun;
}

// Builders of states from the named parameters of abilities and passives (not applied), and the operations
// that cancel states. The builders of the remaining kinds join here with their states.
class StateUtils {
public:
    // "stun_duration" int.
    static std::shared_ptr<States::Stun> CreateStunState(Fighter& applier, CFighter& target,
                                                         const BattleCommon::VariadicArgs& args);
    // Cancels the owner's states whose tags hold the tag, as held when called.
    static void CancelStatesWithTag(CFighter& owner, BattleCommon::Tag tag);
    // Cancels one negative state without `cant_dispel`, drawn with BRandom.Element; nothing (and no draw)
    // when there is none.
    static void TryCancelRandomNegativeState(Fighter& applier, CFighter& target);
};

} // namespace Game::BattleLogic
