#pragma once

#include <memory>

#include "Game/Net/Controllers/IBattleResultDialog.h"
#include "Game/Net/Controllers/IMapControllers.h"
#include "Game/Net/Controllers/IQuestsController.h"
#include "Game/Net/Controllers/ITutorialController.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game {

// Where the server events (and the local server) reach the controllers of the later subsystems: the quests,
// rooms, dungeon, patrol, map-levels and tutorial controllers and the battle result dialog. Each subsystem
// installs its own when it comes up; until then a default stands in for it that writes the warning "stop
// because no <controller> yet: <call>" and changes nothing, so the game runs headless without them.
//
// It stands for those controllers' singletons: the soft restart clears it with them, and the next use finds
// the defaults again until the controllers install themselves anew.
class GameControllers final : public ObjectSingleton<GameControllers> {
public:
    GameControllers();

    static IQuestsController& Quests() { return *Singleton().quests; }
    static IRoomsController& Rooms() { return *Singleton().rooms; }
    static IDungeonController& Dungeons() { return *Singleton().dungeons; }
    static IPatrolController& Patrols() { return *Singleton().patrols; }
    static IMapLevelsController& MapLevels() { return *Singleton().mapLevels; }
    static ITutorialController& Tutorial() { return *Singleton().tutorial; }
    static IBattleResultDialog& BattleResultDialog() { return *Singleton().battleResultDialog; }

    // Each installs a controller and returns the one it replaces; null puts the default back.
    static std::shared_ptr<IQuestsController> SetQuests(std::shared_ptr<IQuestsController> controller);
    static std::shared_ptr<IRoomsController> SetRooms(std::shared_ptr<IRoomsController> controller);
    static std::shared_ptr<IDungeonController> SetDungeons(std::shared_ptr<IDungeonController> controller);
    static std::shared_ptr<IPatrolController> SetPatrols(std::shared_ptr<IPatrolController> controller);
    static std::shared_ptr<IMapLevelsController> SetMapLevels(std::shared_ptr<IMapLevelsController> controller);
    static std::shared_ptr<ITutorialController> SetTutorial(std::shared_ptr<ITutorialController> controller);
    static std::shared_ptr<IBattleResultDialog> SetBattleResultDialog(std::shared_ptr<IBattleResultDialog> dialog);

private:
    std::shared_ptr<IQuestsController> quests;
    std::shared_ptr<IRoomsController> rooms;
    std::shared_ptr<IDungeonController> dungeons;
    std::shared_ptr<IPatrolController> patrols;
    std::shared_ptr<IMapLevelsController> mapLevels;
    std::shared_ptr<ITutorialController> tutorial;
    std::shared_ptr<IBattleResultDialog> battleResultDialog;
};

} // namespace Game
