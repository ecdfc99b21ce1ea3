#pragma once

namespace Engine {
class Transform;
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
};

} // namespace Game::Dialogs
