#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Reactive/Unit.h"
#include "Game/Net/Controllers/IMapControllers.h"
#include "game_proto.pb.h"

namespace Game {
class IRequest;
}

namespace Game::Dungeons {

// The dungeon run in progress: it sends the start, chest and finish requests, builds a run for the local server
// from the quest that asks for the dungeon, counts the won waves, keeps the player's visits of each difficulty
// up to date and opens the boosters a finished run leaves.
class DungeonController final : public IDungeonController, public std::enable_shared_from_this<DungeonController> {
public:
    // What the controller asks of the UI, which the game play cannot reach. Without them it warns "stop because
    // no booster dialog yet: ..." and opens nothing.
    struct SceneSide {
        // Opens the player's first booster in the booster dialog; false when the dialog refuses.
        std::function<bool()> tryOpenUserBooster;
        // Raised when the booster dialog hides.
        std::function<Engine::Observable<Engine::Unit>()> dialogHidden;
        std::function<Engine::Task<::PResponse>(std::shared_ptr<IRequest>)> send;
    };

    DungeonController();
    explicit DungeonController(SceneSide scene);

    // Makes the controller and puts it behind `GameControllers::Dungeons()`.
    static std::shared_ptr<DungeonController> Install(SceneSide scene = {});

    // ---- The run (what reads the run's prize, location, exit, rooms or kind needs one: an
    // InvalidOperationException without; a room the run lacks is a KeyNotFoundException naming it) ----
    void SetCurrentDungeon(PDungeon dungeon) override;
    void FinishDungeon(bool isWin, std::vector<PBooster> prizes) override;
    std::optional<PDungeon> CurrentDungeon() override { return currentDungeon; }
    bool IsActive() override { return currentDungeon.has_value(); }
    std::string DungeonPrize() override;
    std::string DungeonLocation() override;
    bool AutoExit() override;
    std::optional<PDungeon> CreateDungeon_Local(const std::string& dungeonKind, PDungeonDifficult difficult) override;

    // ---- Rooms and waves ----
    const PDungeonRoom* GetDungeonRoom(const std::string& roomKind) override;
    RoomEnemies GetDangeonEnemies(const std::string& roomKind) override;
    void WinBattle(const std::string& roomKind) override;
    bool WinAllRooms() override;

    // ---- Requests ----
    Engine::Task<void> StartDungeonRequest(std::string dungeonKind, PDungeonDifficult difficult) override;
    Engine::Task<void> OpenChestRequest(std::string roomKind) override;
    Engine::Task<void> TryFinishDungeon() override;
    Engine::Task<void> FinishDungeonRequest(bool isWin) override;

    // Opens the player's boosters one after another while the dialog takes them; one wait at a time.
    void OpenAllCubes();

    // ---- Definitions and visits ----
    std::optional<PDungeonInfo> GetDungeonInfo(const std::string& dungeonKind) override;
    std::optional<PDungeonDifficultInfo> GetDungeonDifficultInfo(const PDungeonInfo& dungeon,
                                                                 PDungeonDifficult difficult) override;

private:
    // The run; an InvalidOperationException without one.
    PDungeon& Run();
    // The room of the run; a KeyNotFoundException naming it when the run lacks it.
    PDungeonRoom& Room(const std::string& roomKind);

    SceneSide scene;
    std::optional<PDungeon> currentDungeon;
    Engine::Subscription hiddenWait;
    bool waitingForDialog = false;
};

} // namespace Game::Dungeons
