#pragma once

#include <string>

#include "Game/GamePlay/Dungeons/DungeonController.h"
#include "Game/UI/Dialogs/Boosters/BoosterDialogsServices.h"

namespace Game::Rooms {

// The world the booster and level-up dialogs ask, on the room map's scene: its cutscenes, quest conversations and
// room battle, its fog, the shop of the main UI, the tutorial's stage (no setter yet: a warning) and the global
// map's points.
class BoosterDialogsWorld final : public Dialogs::IBoosterDialogsWorld {
public:
    bool HasRunningCutscene() const override;
    bool IsQuestsConversationActive() const override;
    bool IsBattleRunning() const override;
    void SetFogActive(bool active) override;
    void ShowConsumablesShop(const std::string& itemPrefix) override;
    void SetTutorialStage(PStage stage) override;
    bool IsGlobalMapLoaded() const override;
    void SelectMapPoint(Dialogs::MapPoint point, bool loadMap) override;
};

// What the dungeon asks of the booster dialog: to open the player's first booster, and its hides.
Dungeons::DungeonController::SceneSide BoosterDungeonSide();

} // namespace Game::Rooms
