#pragma once

#include <vector>

#include "Engine/Objects/Ref.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Game::Elements {
class MemberCardView;
}

namespace Game::Dialogs {

class BattleCardsDialog;
class BattleResultDialog;

// The battle team dialog and the battle result dialog made in code under the main UI's dialogs, each hidden with
// its holder.
class BattleDialogsBuild {
public:
    static BattleCardsDialog& BuildBattleCards(Engine::Transform& dialogs);
    static BattleResultDialog& BuildBattleResult(Engine::Transform& dialogs);
    // A row of member places across 1000 units, each a card tile with an empty look of its own.
    static std::vector<Engine::Ref<Elements::MemberCardView>> MakeMembers(Engine::GameObject& row, int count);
};

} // namespace Game::Dialogs
