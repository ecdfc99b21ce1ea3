#pragma once

#include <functional>
#include <map>
#include <memory>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Unit.h"
#include "Game/Battle/BattleLogic/BattleResult.h"
#include "Game/Battle/BattleLogic/Debug/BattleDump.h"
#include "Game/Battle/BattleLogic/IOnyraData.h"
#include "Game/GamePlay/Rooms/Model/Level.h"
#include "Game/GamePlay/Rooms/Model/RoomsLayout.h"
#include "Game/GamePlay/Rooms/RoomsDisplay.h"
#include "Game/Net/Controllers/IMapControllers.h"

namespace Game {
class Character;
class IRequest;
class Pet;
} // namespace Game

namespace Game::BattleLogic {
class Battle;
}

namespace Game::FastSimulation {
class DataContainer;
}

namespace Game::AnimeTickable {
class IPlayer;
}

namespace Game::Rooms {

// What a room offers when the player enters it.
struct RoomEnemies {
    // The monsters of the battle, made afresh on every question; none when the room offers no battle.
    std::optional<std::vector<std::shared_ptr<Character>>> Enemies;
    // The chest of a quest battle, the prize of a patrol room.
    std::string Prize;
    std::optional<int> DamageForSimulate;
    int WaveId = 0;
    int WavesCount = 0;
};

// The health state of the pet team before a battle.
enum class ChechHP { AllDead = 0, SeveralDead = 1, AllAlive = 2 };

// A battle's finish as the room map hears it: the engine's result, the battle type, and the room the player came
// from (none when the battle room was the first one shown).
struct FinishBattleEvent {
    BattleLogic::BattleResult Result = BattleLogic::BattleResult::None;
    PBattleType BattleType = PBattleType_Unset;
    std::optional<std::string> RoomKind;
};

// A start or finish report of a battle that the server refused or that failed on the way. The battle's flag and
// the room's fighters are cleared before it is thrown.
class BattleReportError final : public std::runtime_error {
public:
    BattleReportError(bool atStart, const std::string& what) : std::runtime_error(what), AtStart(atStart) {}
    // The start report failed: nothing was fought yet.
    const bool AtStart;
};

// The room map of one location: its rooms and their doors for one visit (from Init to CleanMap), which room the
// player is in, which enemies a room holds (from the patrol, else the dungeon run, else the quests) and the
// room map's events. What it does on the scene (room views, the avatar, the screen around them) goes through its
// display (`IRoomsDisplay`). The subscriptions of a visit end with it.
class RoomsController final : public IRoomsController, public std::enable_shared_from_this<RoomsController> {
public:
    // What the controller asks of the world around it. Each missing answer means "nothing runs": no patrol.
    struct WorldFlow {
        std::function<bool()> isPatrol;
        std::function<void(std::shared_ptr<IRequest>)> send;
        std::function<bool()> isArena;
        // The build's lightmap switch; none given: the game configuration's.
        std::function<bool()> useLightmaps;
    };
    // What a battle asks of the world around it; each missing one: the game's own (the quests controller's
    // reports, the game server, the application's resources).
    struct BattleFlow {
        // A battle's start and finish reports; none given: the quests controller's.
        std::function<Engine::Task<void>(PBattleArgs, std::vector<std::string>, std::vector<PBattleEnemy>,
                                         std::vector<std::string>)>
            startReport;
        std::function<Engine::Task<std::optional<PResponse>>(PBattleArgs, PBattleResult, std::vector<PBattlePetHP>,
                                                             std::vector<PBattlePetHP>, std::vector<PBattleOnyraCard>,
                                                             int, PBattleStats)>
            finishReport;
        // A request whose answer is awaited; none given: the game server's.
        std::function<Engine::Task<PResponse>(std::shared_ptr<IRequest>)> request;
        // The timing records of the battles computed without views; none given: the application's resources.
        std::shared_ptr<FastSimulation::DataContainer> timings;
    };
    // The battle that ran last, for its dump.
    struct LastBattleInfo {
        BattleLogic::Debug::BattleDump::DumpMode mode = BattleLogic::Debug::BattleDump::DumpMode::Game;
        std::shared_ptr<BattleLogic::Battle> battle;
        std::shared_ptr<BattleLogic::Debug::IPerformerLogsHolder> performerLogsHolder;
    };
    // The damage a lost preset battle deals to the player's pets.
    static constexpr int PresetLoseDamage = 100000000;
    // The shares of a pet's appearance time before and after its appearance effect.
    static constexpr double AppearBefore = 0.35;
    static constexpr double AppearAfter = 0.65;
    // From this many pets on the shorter appearance effect is used.
    static constexpr std::size_t ShortAppearanceFrom = 3;
    // The user stages in which the special-card deck is filled up to its size before a battle.
    static constexpr int DeckRefillFirstStage = 605;
    static constexpr int DeckRefillLastStage = 619;
    static constexpr int DeckSize = 4;
    // The user stage from which the battle result dialog is shown.
    static constexpr int ResultDialogStage = 131;
    using Enemies = std::optional<std::vector<std::shared_ptr<Character>>>;
    // The camera glides to a room entered through a door in this many seconds, and back from a drag in
    // `CancelSeconds`.
    static constexpr float GlideSeconds = 0.6f;
    static constexpr float CancelSeconds = 0.2f;

    RoomsController();
    explicit RoomsController(WorldFlow flow, BattleFlow battleFlow = {});

    // Makes the controller and puts it behind `GameControllers::Rooms()`.
    static std::shared_ptr<RoomsController> Install(WorldFlow flow = {});

    // The scene side; the stand-in until the room map's scene puts its own in place.
    IRoomsDisplay& Display() const { return *display; }
    void SetDisplay(std::shared_ptr<IRoomsDisplay> value);

    // Starts a visit: the level's rooms, its light facts, the doors made symmetric (a broken door is an
    // ArgumentException and nothing of the level stays), the flags of a finished quest or run cleared, the views
    // of an earlier visit gone; the HUD's minimap button returns to the global map and each change of the shown
    // dialogs refreshes the current room's arrows.
    void Init(const Level& level, const std::string& currentMap);
    // Ends a visit: the tutorial's repeating bark stops, the visit's scene goes, no map is current and every
    // subscription of the visit ends, so nothing reaches the views that went. The rooms stay until the next Init.
    void CleanMap();

    const RoomsLayout& Layout() const { return layout; }
    RoomsLayout& Layout() { return layout; }
    const std::vector<std::shared_ptr<Room>>& Rooms() const { return layout.Rooms(); }
    std::shared_ptr<Room> GetRoom(const std::string& roomKind) const { return layout.GetRoom(roomKind); }
    // The start room of the map's level read afresh: its first room marked so, else its first room.
    static std::shared_ptr<Room> GetStartRoom(const std::string& mapKind);
    HexBoard& GetBoardForRoom(const std::string& roomKind) const;
    bool BakedIsWholly() const { return bakedIsWholly; }
    bool LightFromAsset() const { return lightFromAsset; }
    bool RoomsFromAsset() const { return false; }

    // Whether the player may pass the door: only the user level counts. A refusal shows the reason.
    bool CanOpenDoor(const std::string& roomKind, Direction direction);
    bool RoomIsVisied(const std::string& roomKind);

    // The point in front of the room's door on that side at its floor height (in the view's space when
    // `isLocal`, else in the rooms' parent's); the zero point without such a door or without a view.
    Engine::Vector3 GetPosDoor(const std::string& roomKind, Direction direction, bool isLocal);
    // A point of the room view's space in the rooms' parent's; the room must have a view.
    Engine::Vector3 GetPosInRoom(const std::string& roomKind, Engine::Vector3 point);
    Engine::Vector3 PositionForRoom(const std::string& roomKind) { return layout.PositionForRoom(roomKind); }
    // The room shown now (empty before the first room of a visit).
    const std::string& CurrentRoom() const { return currentRoom; }
    void SetCurrentRoom(std::string roomKind) { currentRoom = std::move(roomKind); }

    // The arrows of the room's doors show only while nothing else is on screen (no dialog, cutscene, battle or
    // quest conversation) and the room offers no enemies; then those towards rooms not visited yet are enabled.
    void RefreshVisibleArrows(const std::string& roomKind);
    void RefreshVisibleArrows() { RefreshVisibleArrows(currentRoom); }
    // Each room's quest givers afresh from the quests (outside a dungeon run), shown by its view and touchable.
    Engine::Task<void> RefreshQuestGivers();
    // A room view was made: its door and exit touches reach the controller, and (outside a dungeon run) the
    // room's quest givers of the current map are collected once and their touches handled.
    void ConnectRoomView(Room& room);

    void DoorTouch(const DoorTouchEvent& touch) { TouchDoor(touch); }
    void TouchDoor(const DoorTouchEvent& touch);
    // The avatar runs to the hex; only when it arrived does the location go.
    Engine::Task<void> ExitFromLocation(Position hex);
    void ReturnToGlobalMap();
    void TryExitFromLocation();
    bool IsBattleRunning() const { return isBattleRunning; }

    RoomEnemies GetEnemies(const Room& room);
    bool DungeonFinished() const { return dungeonFinished; }
    void SetDungeonFinished(bool value) { dungeonFinished = value; }

    Engine::Observable<DoorTouchEvent> OnTouchDoor() const { return touchDoor.AsObservable(); }
    Engine::Observable<bool> OnEnterInRoom() const { return enterInRoom.AsObservable(); }
    Engine::Observable<bool> OnStartMoveToRoom() const { return startMoveToRoom.AsObservable(); }
    Engine::Observable<Engine::Unit> OnReturnToGlobalMap() const { return returnToGlobalMap.AsObservable(); }
    Engine::Observable<Engine::Unit> OnTryExitFromLocaton() const { return tryExitFromLocation.AsObservable(); }

    // ---- Showing rooms ----
    // Enters the room: its view made (or the one being made awaited), the views behind its doors started,
    // the avatar on its board, the camera at its cell (gliding when the player came through a door), its
    // enemies shown; `OnEnterInRoom` follows when the camera arrives. False (said, touches released) when the
    // room cannot be shown.
    Engine::Task<bool> ShowRoom(std::string roomName, Enemies enemies, bool isFirstRoom,
                                std::optional<Direction> fromDirecion);
    // The room's view, made once per visit: a second call while it is being made waits for the first.
    Engine::Task<bool> CreateRoomView(std::shared_ptr<Room> room, Position position);
    Engine::Task<void> ShowEnemies(Enemies enemies, std::string roomKind, bool withAnim);
    // Only the views of the 3x3 cells around the current room stay on; the baked ones among them share the
    // scene's lightmaps, numbered in the order the views were made.
    void RefeshVisibleRooms();
    void SetPositionCamera(Position position, bool withAnim, bool isEnterInLocation, float diffx, float speed);
    // The camera glides back to the current room.
    void CancelPosition();
    void UpdatePosition(Engine::Vector3 pos) { display->SetCameraLocalPosition(pos); }
    void EnterInRoom(bool isEnterInLocation);
    void StartMoveToRoom(bool isBattleRoom) { startMoveToRoom.OnNext(isBattleRoom); }
    const std::string& PreviousRoom() const { return previousRoom; }
    // The side of `fromRoomKind` whose door leads into `roomKind`; none when no door of it does.
    std::optional<Direction> DirectionFromRoom(const std::string& roomKind, const std::string& fromRoomKind) const;
    bool IsLoaded() const { return isLoaded; }
    // The views in the order they were made.
    const std::vector<std::string>& ViewsInOrder() const { return viewOrder; }
    // With the build's lightmaps on and a level baked as one object, the whole location is made once per visit
    // and every room view comes from it; otherwise (or when the catalogue has no such object) the rooms are
    // made one by one. False (said) when the whole location was there but could not be laid out: then nothing
    // of it stays.
    Engine::Task<bool> TryLoadAllRooms();
    bool IsLoadedAllRooms() const { return isLoadedAllRooms; }
    bool IsLoadedAsOneObject() const { return bakedIsWholly && !badLoadBakeFullLocaton; }

    // ---- Battles ----
    // Runs one battle in the current room from its start report to its aftermath and answers its outcome: played
    // on the room's views without a preset, computed headless at once with the preset `Unset`, settled without
    // the engine with `Win`, `Lose` or `Draw`. A stopped battle answers `Unset` and reports nothing. A report that
    // fails is a BattleReportError, the battle's flag and the room's fighters cleared.
    Engine::Task<PBattleResult> StartBattle(PBattleType battleType, std::vector<std::shared_ptr<Pet>> playerTeam,
                                            std::vector<std::shared_ptr<Character>> enemies, int waveId,
                                            std::optional<std::vector<std::string>> myOnyraCards,
                                            std::optional<PBattleResult> bResult,
                                            std::optional<std::string> enemyUserId);
    // True when the battle may start at once; otherwise a warning shows, whose "to_battle" button (where it has
    // one) runs `goodAction` once.
    bool CanStartBattle(const Room& room, std::function<void()> goodAction);
    ChechHP CheckHPTeam();
    Engine::Task<void> TryRefreshSpellInBattleDeck();
    // Shows the pets in the current room one after another (all of them within `duration`). A later call takes
    // the place of one still running, which then places no more pets.
    Engine::Task<void> ShowTeam(std::vector<std::shared_ptr<Pet>> team, double duration, bool reArrangePos,
                                bool isShowFightMode);
    // Spreads the damage over the pets, the overflow of the dying ones over the survivors; the pets that die
    // leave the list.
    static void ApplyDamageForTeam(std::vector<std::shared_ptr<Pet>>& pets, int damage);
    void ClearCharacters(Room& room);
    void DispathEventFinishBattle(BattleLogic::BattleResult battleResult, PBattleType battleType);
    void WinQuestBattle(PBattleType battleType)
    {
        DispathEventFinishBattle(BattleLogic::BattleResult::Win, battleType);
    }
    void LoseQuestBattle(PBattleType battleType)
    {
        DispathEventFinishBattle(BattleLogic::BattleResult::Loose, battleType);
    }
    Engine::Observable<FinishBattleEvent> OnFinishBattle() const { return finishBattle.AsObservable(); }
    BattleLogic::Battle* LastBattle() const { return lastBattleInfo ? lastBattleInfo->battle.get() : nullptr; }
    const std::optional<LastBattleInfo>& LastBattleRecord() const { return lastBattleInfo; }
    std::shared_ptr<BattleLogic::Debug::BattleDump> LastBattleDump() const;
    // The outcome of a battle the engine ran: a result that settles nothing counts as a draw, said as an error,
    // unless the battle was stopped (`Unset`).
    static PBattleResult SettleOutcome(BattleLogic::BattleResult result, bool stopped);
    static int GetArenaPoints();
    static int GetArenaPosition();
    // Diagnostics: a character's kind, level, stars, abilities and passives.
    static std::string GetCharacterStr(const std::string& label, const Character& character);

    // ---- After a battle ----
    void DisplayBattleResultDialog(PBattleType battleType, std::optional<PBattleResult> bResult,
                                   const std::vector<PBattlePetHP>& playerTeamHP,
                                   const std::optional<PResponse>& finishBattleResponce, float duration,
                                   std::optional<int> prevArenaPoints, std::optional<int> prevArenaPosition);
    // The stored result dialog of an arena battle, taken and cleared (none when there is none).
    std::function<void()> TakeLateDisplayBattleResultDialog();
    void Try_LateDisplayBattleResultDialog();
    Engine::Task<void> FinishDangeon(bool isWin, bool runaway);
    void LooseDangeon(bool runaway);
    // Opens the chest of a won room of the dungeon run.
    void GetChestFromRoom(const std::string& roomName);

    // ---- IRoomsController ----
    void SetRoom(const std::string& mapKind, const std::string& roomKind) override;
    bool QuestIsFinish() const override { return questIsFinish; }
    void SetQuestIsFinish(bool value) override { questIsFinish = value; }
    void TouchQuestGiver(const PQuestGiver& questGiver) override;
    std::string CurrentMap() override { return currentMap; }
    bool IsRoomMapActive() override { return !currentMap.empty(); }
    bool IsPatrol() override { return flow.isPatrol && flow.isPatrol(); }
    std::optional<std::string> GetRoomByDirection(const std::string& roomKind, Direction direction) override;

private:
    std::shared_ptr<Character> MakeMonster(const BattleEnemyModel& model) const;
    bool IsDungeonActive() const;
    // The room's quest givers of the user's current map, appended to its list.
    void CollectQuestGivers(Room& room);
    // In a patrol the room's supplies are a copy of its patrol room's.
    void TakePatrolSupplies(Room& room);
    void SubscribeQuestGivers(const std::string& roomKind);
    Engine::Task<bool> MakeRoomView(std::shared_ptr<Room> room, Position position);
    Engine::Task<void> GlideCamera(Engine::Vector3 target, float seconds, bool isEnterInLocation);
    // Lays the rooms out on the grid from the start room through the doors: a room reached twice keeps the
    // cell it was reached by last; a room no door leads to gets no cell.
    void LayOutWholeLocation();
    // The views made from the whole location's children, named after the rooms.
    Engine::Task<void> CreateWholeRoomViews(std::vector<std::string> children);
    // The special-card deck of a battle from the user's cards of those kinds.
    std::shared_ptr<BattleLogic::IOnyraData> MakeDeck(const std::vector<std::string>& cards);
    // A report failed: the battle's flag and the room's fighters go.
    void FailBattle(const std::string& roomKind);
    // ... and the failure goes on as the report's error.
    [[noreturn]] void FailBattle(const std::string& roomKind, bool atStart, std::exception_ptr failure);

    WorldFlow flow;
    BattleFlow battleFlow;
    std::shared_ptr<IRoomsDisplay> display = RoomsDisplayStandIn();
    Engine::CompositeDisposable disposables;
    RoomsLayout layout;
    std::string currentMap;
    std::string currentRoom;
    bool bakedIsWholly = true;
    bool lightFromAsset = true;
    bool dungeonFinished = false;
    bool questIsFinish = false;
    bool isBattleRunning = false;
    bool isLoaded = false;
    bool isLoadedAllRooms = false;
    bool badLoadBakeFullLocaton = false;
    std::string previousRoom;
    std::vector<std::string> viewOrder;
    // The views being made, so that an entry awaits the one a neighbour started.
    std::map<std::string, Engine::Task<bool>, std::less<>> pendingViews;
    std::shared_ptr<AnimeTickable::IPlayer> cameraTween;
    // Counts the visits begun and ended, so that work a visit started and that finishes after it ends does
    // nothing.
    int visit = 0;
    // The touches of each room view's quest givers, replaced when the view rebuilds them.
    std::map<std::string, Engine::Subscription, std::less<>> questGiverTouches;
    Engine::Subject<DoorTouchEvent> touchDoor;
    Engine::Subject<bool> enterInRoom;
    Engine::Subject<bool> startMoveToRoom;
    Engine::Subject<Engine::Unit> returnToGlobalMap;
    Engine::Subject<Engine::Unit> tryExitFromLocation;
    Engine::Subject<FinishBattleEvent> finishBattle;
    std::optional<LastBattleInfo> lastBattleInfo;
    std::function<void()> lateDisplayBattleResultDialog;
    Engine::Subscription disposableDungeon;
    // Counts the team displays begun, so that a newer one supersedes one still running.
    int teamShows = 0;
};

} // namespace Game::Rooms
