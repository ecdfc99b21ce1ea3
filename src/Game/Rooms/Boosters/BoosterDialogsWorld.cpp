/*
 * Connects the booster dialogs and the dungeon to the rest of the game by forwarding each call to
 * the singleton or controller that owns the matter. The class keeps no members; targets are looked
 * up at the moment of the call. Selecting a map point is the one operation with a path of its own:
 * it runs at once on a loaded map, or is handed to the map loading as a callback.
 */
#include "Game/Rooms/Boosters/BoosterDialogsWorld.h"

#include <fmt/format.h>

#include "Game/GamePlay/Map/MapLevelsController.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Rooms/GlobalMap/GlobalMap.h"
#include "Game/Rooms/Lighting/FogStateController.h"
#include "Game/Rooms/QuestScreen/CutscenesController.h"
#include "Game/Rooms/QuestScreen/QuestsDialogsController.h"
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/UI/Framework/Root/MainUIServices.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms {

namespace {

const Logger& WorldLogger()
{
    static const Logger& logger = Logger::Create("BoosterDialogsWorld");
    return logger;
}

} // namespace

bool BoosterDialogsWorld::HasRunningCutscene() const
{
    return Quests::CutscenesController::Singleton().HasRunningCutscene();
}

bool BoosterDialogsWorld::IsQuestsConversationActive() const
{
    return Quests::QuestsDialogsController::Singleton().IsActive();
}

bool BoosterDialogsWorld::IsBattleRunning() const
{
    // Only the concrete RoomsController is asked; with any other implementation the cast gives
    // null and the answer is "no battle".
    const auto* rooms = dynamic_cast<const RoomsController*>(&GameControllers::Rooms());
    return rooms && rooms->IsBattleRunning();
}

void BoosterDialogsWorld::SetFogActive(bool active)
{
    FogStateController::Singleton().SetFogActive(active);
}

void BoosterDialogsWorld::ShowConsumablesShop(const std::string& itemPrefix)
{
    MainUIServices::ShopDialog().DisplayAndScrollTo(PShopTabType_Consumables, itemPrefix);
}

void BoosterDialogsWorld::SetTutorialStage(PStage stage)
{
    WorldLogger().LogWarning(
        fmt::format("stop because no tutorial stage setter yet: SetStage({0})", static_cast<int>(stage)));
}

bool BoosterDialogsWorld::IsGlobalMapLoaded() const
{
    return GlobalMap::GlobalMap::IsLoaded();
}

void BoosterDialogsWorld::SelectMapPoint(Dialogs::MapPoint point, bool loadMap)
{
    // The number is carried over unchanged, so MapPoint and TypeItem must keep equal values for
    // the same point.
    const auto type = static_cast<Map::TypeItem>(point);
    // Captures the type by value and nothing of this object, so it stays valid when LoadGlobalMap
    // calls it after this method has returned.
    auto select = [type] {
        // Asked again once the map is there: the controller may have been replaced meanwhile.
        auto* points = dynamic_cast<Map::MapLevelsController*>(&GameControllers::MapLevels());
        if (!points) {
            WorldLogger().LogWarning("stop because no map levels controller: SelectItem");
            return;
        }
        points->SelectItem(type, {}, {}, false, true).Forget();
    };
    if (GlobalMap::GlobalMap::IsLoaded()) {
        select();
        return;
    }
    // With the map not loaded and loading not wanted, the selection is dropped without a log line.
    if (!loadMap) return;
    auto* points = dynamic_cast<Map::MapLevelsController*>(&GameControllers::MapLevels());
    if (!points) {
        WorldLogger().LogWarning("stop because no map levels controller: LoadGlobalMap");
        return;
    }
    points->LoadGlobalMap(select).Forget();
}

Dungeons::DungeonController::SceneSide BoosterDungeonSide()
{
    Dungeons::DungeonController::SceneSide side;
    // Neither callback captures anything, so the returned struct may be kept and called at any
    // later time.
    side.tryOpenUserBooster = [] { return Dialogs::BoosterActivationDialogSingleton::TryOpenUserBooster(); };
    // Asked once the dialog opened: it is there then.
    side.dialogHidden = [] { return Dialogs::BoosterActivationDialogSingleton::Component().HidedStream(); };
    return side;
}

} // namespace Game::Rooms
