#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/Tasks/Task.h"
#include "Game/GamePlay/Map/MapItem.h"
#include "Game/GamePlay/Map/MapItemTypes.h"
#include "Game/Net/Controllers/IMapControllers.h"
#include "game_proto.pb.h"

namespace Game {
class Character;
class IRequest;
class IQuestsController;
class Pet;
struct QuestPointForLocation;
class User;
} // namespace Game

namespace Game::Map {

// Travel from the global map: a location or the patrol is loaded as a room map, a dungeon is started, the shop
// or the arena dialog opens, an arena opponent is fought. It outlives the scenes it moves between.
class MapLevelsController final : public IMapLevelsController,
                                  public std::enable_shared_from_this<MapLevelsController> {
public:
    // The world-flow flags a travel sets together.
    struct WorldFlags {
        bool isReturnToMap = false;
        bool isDungeon = false;
        bool isArena = false;
        bool isPatrol = false;
        friend bool operator==(const WorldFlags&, const WorldFlags&) = default;
    };
    // An arena battle as the room map starts it; `afterBattle` is to be run when it ends.
    struct ArenaBattle {
        std::vector<std::shared_ptr<Pet>> team;
        std::vector<std::shared_ptr<Character>> opponents;
        std::string opponentId;
        std::function<void()> afterBattle;
    };

    // What travel asks of the screens and scenes, which the game play cannot reach. Each missing one warns
    // "stop because no <what> yet: <call>" and goes on as if it had been done.
    struct SceneSide {
        // The simple information window with a title and a message (translated already).
        std::function<void(const std::string& title, const std::string& message)> showInfo;
        // The tutorial overlay: whether it shows, blocking every touch, letting go of it.
        std::function<bool()> overlayActive;
        std::function<void()> blockOverlay;
        std::function<void()> hideOverlay;
        // The transition curtain.
        std::function<Engine::Task<void>()> showCurtain;
        std::function<Engine::Task<void>()> hideCurtain;
        std::function<void(const WorldFlags&)> setFlags;
        std::function<void(const std::string& mapKind)> setArenaMap;
        std::function<void(bool)> setShowPlayer;
        std::function<void()> closeAllDialogs;
        std::function<Engine::Task<void>()> unloadGlobalMap;
        std::function<Engine::Task<void>(const std::string& mapKind, const std::string& roomKind)> loadMap;
        // From the room map back to the global map; `onLoaded` runs once the global map is there.
        std::function<Engine::Task<void>(std::function<void()> onLoaded)> loadGlobalMap;
        // Ends a frame after the room map host is initialised.
        std::function<Engine::Task<void>()> waitRoomMap;
        std::function<void(const std::optional<std::string>& tab)> openShop;
        // The arena dialog; its callback gets the chosen opponent's user id.
        std::function<void(std::function<void(const std::string& userId)> onBattle)> openArena;
        std::function<Engine::Task<void>(const std::string& prefabName)> preloadCharacter;
        std::function<Engine::Task<void>(ArenaBattle battle)> startArenaBattle;
        // Defaults: the frame time delay, the game server, the local save.
        std::function<Engine::Task<void>(double seconds)> wait;
        std::function<Engine::Task<::PResponse>(std::shared_ptr<IRequest>)> send;
        std::function<void()> save;
        // The global map's tap surface and the tap area that cancels the selection.
        std::function<void()> showFloorLayer;
        std::function<void()> hideCancelSelection;
        // Lets the label of the point of that kind finish a pending hide.
        std::function<void(const std::string& pointKind)> tryHidePoint;
    };

    // How long the overlay holds the map before the curtain falls.
    static constexpr double OverlaySeconds = 0.4;

    MapLevelsController();
    explicit MapLevelsController(SceneSide scene);

    // Makes the controller and puts it behind `GameControllers::MapLevels()`.
    static std::shared_ptr<MapLevelsController> Install(SceneSide scene = {});
    // What travel asks of the scenes, as installed.
    const SceneSide& Scene() const { return scene; }

    // The choice of one of a point's maps; a type outside the five is an ArgumentException.
    void OnSelectLevel(const std::string& mapKind, TypeItem typeItem);
    // Leaves the global map for a room map. A travel that fails takes the curtain down again and, when the
    // global map was already gone, loads it again; the task then ends with the error.
    Engine::Task<void> LoadLevel(std::string mapKind, bool isReturn, TypeItem typeMap);
    // Records the map in the player model, sends the load-level request and writes the local save.
    Engine::Task<void> LoadMapRequest(std::string mapKind, PLevelType levelType);
    Engine::Task<void> StartDungeon(std::string dungeonKind) override;
    // The arena fight with the opponent chosen in the arena dialog; started by the dialog. A fight that fails
    // once the arena is loaded is logged and leads back to the global map, as the fight's end does.
    Engine::Task<void> RunArena(std::string mapKind, std::string enemyUserId);
    // From the room map back to the global map through the scene side; `onLoaded` runs once it is there.
    Engine::Task<void> LoadGlobalMap(std::function<void()> onLoaded);
    // Back to the global map with the arena point entered again.
    Engine::Task<void> OnArenaBattleFinishedCallback();

    // ---- The points of the loaded global map ----
    // The records of the point list "map_items", read once for the process; a broken list is an
    // ArgumentException naming it, a missing one gives no points.
    static const std::vector<QuestPointForLocation>& MapItemsRecords();
    std::vector<QuestPointForLocation> MapItemsInfo() override { return MapItemsRecords(); }
    // Whether the point shows: the patrol point while the player has a patrol; a point for active quests while
    // one leads to its maps (a dungeon from the quest's current task to its last); else by level and quest.
    static bool IsShown(const MapItem& point, const User& user, IQuestsController& quests);

    // The global map scene's points, in its order: their records go to the player model, their taps and map
    // choices come here. They are let go of when the scene goes.
    void SetItems(std::vector<std::shared_ptr<MapItem>> points);
    void ClearItems();
    const std::vector<std::shared_ptr<MapItem>>& Items() const { return items; }
    void Refresh();
    // Selects the point of that kind, moved first, and deselects the others.
    void SelectPoint(const std::string& pointKind, bool withAnim) override;
    void CancelSelection();
    // Once back on the global map: every label marked to hide fades out.
    void TryHidePoints();
    void OnSelectPoint(const MapItem::PointItemTouchEvent& event);
    // Taps the first point of the type: once to select it, and again to enter it when asked. Without such a
    // point it warns and runs both actions.
    Engine::Task<void> SelectItem(TypeItem typeItem, std::function<void()> preAction, std::function<void()> postAction,
                                  bool isAutoClickForShow, bool withAnim);
    MapItem* GetItemByPointKind(const std::string& pointKind) const;
    MapItem* GetItemByLocation(const std::string& locationKind) const;
    Engine::Observable<std::pair<MapItem*, bool>> OnTouchPoint() const { return touchItem.AsObservable(); }
    Engine::Observable<Engine::Unit> OnCancelSelection() const { return cancelSelection.AsObservable(); }

    // Raised as travel toward a point begins, with the kind of the point holding the map (empty: none).
    Engine::Observable<std::string> OnStartLoadMap() const { return startLoadMap.AsObservable(); }
    const std::optional<std::string>& ShopTabKind() const { return shopTabKind; }

private:
    void Missing(std::string_view what, std::string_view call) const;
    Engine::Task<void> Curtain(bool show);
    Engine::Task<void> ArenaFight(std::string mapKind, std::string enemyUserId);
    void ShowFloorAndHideCancel();

    SceneSide scene;
    std::optional<std::string> shopTabKind;
    Engine::Subject<std::string> startLoadMap;
    std::vector<std::shared_ptr<MapItem>> items;
    std::vector<Engine::Subscription> itemSubscriptions;
    Engine::Subject<std::pair<MapItem*, bool>> touchItem;
    Engine::Subject<Engine::Unit> cancelSelection;
};

} // namespace Game::Map
