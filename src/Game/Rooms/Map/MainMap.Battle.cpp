/*
 * Carries a room's fight from offer to outcome. Enemies found in the current room lead to the
 * pre-battle screen, whose buttons run away, fight or simulate. The offer waits in pendingBattle,
 * which the button handlers check and which is cleared together with their subscriptions, so a
 * choice that goes through is taken once. Starting a battle blocks input, awaits the rooms
 * controller, then hands control back and after a win asks for the next fight. The remaining
 * methods lead back to the global map after a loss, a retreat or a finished quest. Several
 * coroutines keep a self reference and test it after a wait, as the map may be gone by then.
 */
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/GamePlay/Map/MapLevelsController.h"
#include "Game/GamePlay/Rooms/Model/Room.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/CardEntities/ProtoEntitiesExtensions.CardEntities.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/IQuestsController.h"
#include "Game/Net/Controllers/ITutorialController.h"
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Player.h"
#include "Game/Rooms/Input/FloorTouchController.h"
#include "Game/Rooms/Input/GlobalParams.h"
#include "Game/Rooms/Map/MainMap.h"
#include "Game/Rooms/Map/Player.h"
#include "Game/Rooms/Map/RoomMapDisplay.h"
#include "Game/Rooms/Views/RoomView.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/UI/Framework/Modes/GlobalUIModeController.h"
#include "Game/UIBase/SimpleInfoWindow/SimpleInfoWindow.h"
#include "Game/Global/Translator.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms::Map {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("MainMap");
    return instance;
}

// From this user stage on a location whose quest is done is left by itself.
constexpr int AutoExitStage = 161;

} // namespace

// The overlay assigned to this map wins over the shared one. Null when neither exists, so callers
// must test the result.
Presentation::BattleUI* MainMap::BattleOverlay() const
{
    if (Presentation::BattleUI* set = Overlay.Get()) return set;
    return Presentation::BattleUISingleton::HasComponent() ? &Presentation::BattleUISingleton::Component() : nullptr;
}

void MainMap::SetInputBlocked(bool blocked)
{
    // The camera controller may be absent, and the floor touches are still switched in that case.
    if (Camera::CameraControllerSingleton::HasComponent())
        Camera::CameraControllerSingleton::Component().SetIsBlock(blocked);
    FloorTouchController::Singleton().SetBlocked(blocked);
}

// On a patrol the team comes from the patrol's own pets and health, and withCheck has no effect.
// Otherwise it is the user's team, with weak pets dropped when withCheck is set. Without a user
// the team is empty.
std::vector<std::shared_ptr<Pet>> MainMap::GetMyBattleTeam(bool withCheck) const
{
    std::vector<std::shared_ptr<Pet>> team;
    const User* user = UserHolder::User();
    if (!user) return team;
    if (GlobalParams::Singleton().IsPatrol()) {
        std::vector<std::string> kinds(user->PatrolPets().begin(), user->PatrolPets().end());
        // A patrol without pets of its own falls back to the user's battle pets.
        if (kinds.empty()) kinds.assign(user->BattlePets().begin(), user->BattlePets().end());
        for (const std::string& kind : kinds) {
            const int health = GameControllers::Patrols().GetPet(kind).health();
            const auto pet = user->GetPet(kind);
            // Pets without health in the patrol, or no longer owned by the user, are skipped, so
            // the result can be shorter than the list of kinds, even empty.
            if (health < 1 || !pet) continue;
            // The patrol keeps its own health of the pet: the battle takes a copy made at that health. Changed
            // after it was made, the copy raised the player's health change, whose handler (the pre-battle's
            // health bar) asked for the team again, and so on until the stack ran out.
            PPet record(pet->ProtoData());
            *record.mutable_health() = ProtoEntitiesExtensions::PRegenerableValue(
                health, pet->HealthChangedTimeRP().Value(), pet->HealthModeRP().Value());
            team.push_back(std::make_shared<Pet>(std::move(record)));
        }
        return team;
    }
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    const int threshold = dictionary ? dictionary->ReferencesInfo().pcthpforstartbattle() : 0;
    for (const auto& pet : user->GetTeam(false)) {
        if (!pet) continue;
        // The threshold is a percentage of full health. With a threshold of 30 and a maximum of
        // 250 the limit is 75: a pet at 74 is dropped, one at 75 stays. Without a dictionary the
        // threshold is 0.
        if (withCheck && pet->ExtrapolatedHealth() < pet->MaxHealth() * threshold / 100) continue;
        team.push_back(pet);
    }
    return team;
}

// onComplete runs only after the team has been shown and only if the map still exists; without a
// rooms controller it is not called at all.
Engine::Task<void> MainMap::ShowPlayerTeam(bool isFast, bool withCheck, std::function<void()> onComplete)
{
    Engine::Ref<MainMap> self(this);
    if (!roomsController) co_return;
    co_await roomsController->ShowTeam(GetMyBattleTeam(withCheck), isFast ? 0.0 : 1.0, true, true);
    if (!self) co_return;
    if (onComplete) onComplete();
}

void MainMap::ChangeTeam()
{
    Presentation::BattleUI* overlay = BattleOverlay();
    if (!overlay || !overlay->IsActiveAndEnabled()) return;
    // Weak pets are kept here, because the player is still choosing; the health check comes with
    // the start of the battle.
    ShowPlayerTeam(true, false).Forget();
}

// Either frees the room for walking, when nobody is left to fight, or shows the team and opens the
// pre-battle. A missing room counts as one without enemies.
Engine::Task<void> MainMap::OfferBattle(Direction fromDirection, bool showEnemies, bool storeRoom)
{
    Engine::Ref<MainMap> self(this);
    const auto room = GetCurrentRoom();
    RoomEnemies enemies = room ? roomsController->GetEnemies(*room) : RoomEnemies{};
    if (!enemies.Enemies || enemies.Enemies->empty()) {
        FloorTouchController::Singleton().SetBlocked(false);
        try {
            if (const User* user = UserHolder::User(); storeRoom && user && room)
                roomsController->SetRoom(user->MapLevel(), room->Kind);
        } catch (const std::exception& error) {
            // A room that could not be stored must not keep the player stuck in it.
            logger().LogError("The room " + currentRoom + " cannot be stored: " + error.what());
        }
        BlockingUI(false);
        if (hooks.placeBoardChests) hooks.placeBoardChests();
        co_return;
    }
    // A patrol takes precedence over an active dungeon, and a quest battle is what remains when
    // neither applies.
    const PBattleType type = GlobalParams::Singleton().IsPatrol()     ? PBattleType_Patrol
                             : GameControllers::Dungeons().IsActive() ? PBattleType_Dungeon
                                                                      : PBattleType_Quest;
    co_await ShowPlayerTeam(false, false);
    if (!self) co_return;
    // The enemies must be handed to the display before the next call, which moves them out of the
    // list.
    if (showEnemies) roomsController->ShowEnemies(enemies.Enemies, currentRoom, true).Forget();
    StartPrebattle(type, std::move(*enemies.Enemies), fromDirection, enemies.DamageForSimulate, enemies.WaveId,
                   enemies.WavesCount);
    BlockingUI(false);
}

void MainMap::DisposePrebattle()
{
    // The button subscriptions and the offer go together. Callers that still need the offer must
    // move it out first, since it is empty after this.
    for (Engine::Subscription& subscription : prebattle) subscription.Dispose();
    prebattle.clear();
    pendingBattle.reset();
}

void MainMap::StartPrebattle(PBattleType battleType, std::vector<std::shared_ptr<Character>> enemies, Direction,
                             std::optional<int>, int waveId, int countWaves)
{
    roomsController->TryRefreshSpellInBattleDeck().Forget();
    if (Views::RoomView* view = CurrentView()) view->SetVisibleArrows(false);
    Presentation::BattleUI* overlay = BattleOverlay();
    // Leaves before anything is stored: without an overlay there are no buttons to answer an
    // offer.
    if (!overlay) {
        logger().LogWarning("stop because no battle overlay: the battle in " + currentRoom + " waits");
        return;
    }
    const bool patrol = GlobalParams::Singleton().IsPatrol();
    // Waves are counted from zero here and from one on the overlay, so waveId 0 is passed as 1.
    Presentation::BattleUI::PreBattleArgs args(battleType, false, waveId + 1, countWaves, patrol);
    args.MyBattleTeam = [this] { return GetMyBattleTeam(false); };
    overlay->DisplayPreBattleMode(std::move(args));
    // Ends the subscriptions of an earlier offer, which would otherwise make one click act twice.
    // It has to come before the next line, as it also resets pendingBattle.
    DisposePrebattle();
    pendingBattle = PendingBattle{battleType, std::move(enemies), waveId};
    Engine::Ref<MainMap> self(this);
    prebattle.push_back(overlay->OnRunaway().Subscribe([self](const Engine::Unit&) {
        if (MainMap* map = self.Get()) map->PrebattleRunaway();
    }));
    prebattle.push_back(overlay->OnBattleClick().Subscribe([self](const std::optional<PBattleResult>& preset) {
        if (MainMap* map = self.Get()) map->PrebattleToBattle(preset);
    }));
    prebattle.push_back(overlay->OnBattleSimulate().Subscribe([self](const Engine::Unit&) {
        if (MainMap* map = self.Get()) map->PrebattleSimulate();
    }));
}

void MainMap::PrebattleRunaway()
{
    if (!pendingBattle) return;
    if (Presentation::BattleUI* shown = BattleOverlay()) shown->Hide();
    if (const auto room = GetCurrentRoom()) roomsController->ClearCharacters(*room);
    const std::string previous = roomsController->PreviousRoom();
    DisposePrebattle();
    // The way back is the room the player came from, provided that the display has a view of it.
    // Otherwise, as in a first room with no previous one, the retreat leads to the global map.
    if (!previous.empty() && display && display->HasView(previous)) {
        const auto direction = roomsController->DirectionFromRoom(currentRoom, previous);
        if (player) player->Activate();
        GoToRoom(previous, false, direction, false).Forget();
    } else {
        TryLoadGlobalMap(true, true);
    }
}

// The rooms controller decides whether the battle may begin. On true the start runs at once; the
// controller also receives the start itself, so that it can be run later, once a warning has been
// answered.
void MainMap::PrebattleToBattle(std::optional<PBattleResult> preset)
{
    const auto room = GetCurrentRoom();
    if (!pendingBattle || !room) return;
    Engine::Ref<MainMap> self(this);
    // The first press that is let through takes the buttons away, so that a second press (or the warning's
    // "to_battle" after it) starts nothing.
    const auto go = [self, preset] {
        MainMap* map = self.Get();
        if (!map || !map->pendingBattle) return;
        // Moved out before DisposePrebattle() resets the offer. A second run of this lambda then
        // finds no offer and returns above.
        PendingBattle battle = std::move(*map->pendingBattle);
        map->DisposePrebattle();
        if (Presentation::BattleUI* shown = map->BattleOverlay()) shown->OnBeforeStartBattle();
        // The battle starts from the callback, after the checked team has been shown. The team is
        // read again at that moment, so a change of health during the showing counts.
        map->ShowPlayerTeam(true, true,
                            [self, battle = std::move(battle), preset] {
                                MainMap* ready = self.Get();
                                if (!ready) return;
                                ready
                                    ->StartBattle(battle.type, ready->GetMyBattleTeam(true), battle.enemies, preset,
                                                  battle.waveId, std::nullopt, {}, true)
                                    .Forget();
                            })
            .Forget();
    };
    if (roomsController->CanStartBattle(*room, go)) go();
}

void MainMap::PrebattleSimulate()
{
    if (!pendingBattle) return;
    auto team = GetMyBattleTeam(true);
    // Tested before the offer is touched, so that the buttons keep working after the message.
    if (team.empty()) {
        // Nothing to fight with: the player is told and stays before the battle.
        Translator& texts = Translator::Singleton();
        GameServer::Singleton().SimpleInfoWindow().Display(texts.Translate("bad_team_title"),
                                                           texts.Translate("bad_team_is_empty"), false);
        return;
    }
    PendingBattle battle = std::move(*pendingBattle);
    if (Presentation::BattleUI* shown = BattleOverlay()) shown->Hide();
    DisposePrebattle();
    // Unset is passed as a value, which is not the same as passing no result: StartBattle() sees
    // that a result was given and hides the overlay at the end.
    StartBattle(battle.type, std::move(team), std::move(battle.enemies), PBattleResult_Unset, battle.waveId,
                std::nullopt, {}, true)
        .Forget();
}

// Runs one battle and everything around it. Input stays blocked from here until the outcome has
// been dealt with, and the end differs for a failure, a further wave, an arena battle and an
// ordinary win or loss.
Engine::Task<void> MainMap::StartBattle(PBattleType battleType, std::vector<std::shared_ptr<Pet>> playerTeam,
                                        std::vector<std::shared_ptr<Character>> enemies,
                                        std::optional<PBattleResult> battleResult, int waveId,
                                        std::optional<std::string> enemyUserId,
                                        std::function<void()> onArenaBattleFinishedCallback, bool usePlayerPortalAnim)
{
    Engine::Ref<MainMap> self(this);
    auto controller = roomsController;
    SetInputBlocked(true);
    if (const auto room = GetCurrentRoom()) {
        for (const auto& fighter : room->PlayerTeamAsCharacters())
            controller->Display().LeaveFightMode(currentRoom, fighter->ID());
    }
    // The handlers below only record the failure, so that the check for a map that is gone comes
    // first on both paths.
    PBattleResult result = PBattleResult_Unset;
    std::exception_ptr failure;
    bool startFailed = false;
    try {
        result = co_await controller->StartBattle(battleType, playerTeam, std::move(enemies), waveId, std::nullopt,
                                                  battleResult, enemyUserId);
    } catch (const BattleReportError& error) {
        startFailed = error.AtStart;
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        // The battle is over without an outcome: the player gets the map back (and the battle offered again when
        // nothing was fought).
        logger().LogException(failure);
        if (Presentation::BattleUI* shown = BattleOverlay()) shown->Hide();
        if (GlobalUIModeController* modes = GlobalUIModeController::TryGetSinglton()) modes->ActivateDefault(false);
        SetInputBlocked(false);
        BlockingUI(false);
        // A failure at the start means nothing was fought, so the battle is offered again. After a
        // later failure the avatar is only made active again.
        if (startFailed)
            TryStartBattle(Direction::South, true).Forget();
        else if (player)
            player->Activate();
        co_return;
    }
    if (result == PBattleResult_Unset) co_return;

    const auto room = GetCurrentRoom();
    const RoomEnemies left = room ? controller->GetEnemies(*room) : RoomEnemies{};
    // A win with enemies still in the room is a wave won, not the end: the avatar is not brought
    // back yet. A loss is final even though enemies remain.
    const bool nextWave = result == PBattleResult_Win && left.Enemies && !left.Enemies->empty();
    if (!nextWave) {
        // Only a battle started with a result given hides the overlay here.
        if (battleResult)
            if (Presentation::BattleUI* shown = BattleOverlay()) shown->Hide();
        if (player && player->View() && battleType != PBattleType_ArenaPVP) {
            player->Activate();
            // Puts the avatar back on the hex it already holds, before the portal animation shows
            // it there.
            player->Place(player->Hex());
            if (usePlayerPortalAnim) {
                co_await player->AppearFromPortal();
                if (!self) co_return;
            }
        }
    }
    if (GlobalUIModeController* modes = GlobalUIModeController::TryGetSinglton()) modes->ActivateDefault(false);
    // The tutorial is awaited with input still blocked; the release follows only when it has
    // ended.
    co_await GameControllers::Tutorial().RunHealTutorial();
    if (!self) co_return;
    SetInputBlocked(false);
    controller->Try_LateDisplayBattleResultDialog();
    // An arena battle reports its end once the result dialog is closed, or at once when none is
    // shown, and does not go on to another offer.
    if (battleType == PBattleType_ArenaPVP) {
        IBattleResultDialog& dialog = GameControllers::BattleResultDialog();
        if (!dialog.IsShown()) {
            if (onArenaBattleFinishedCallback) onArenaBattleFinishedCallback();
            co_return;
        }
        // Shared with the handler so that it can end its own subscription: the callback must run
        // for the first closing only.
        auto hidden = std::make_shared<Engine::Subscription>();
        *hidden = dialog.OnHidden().Subscribe([hidden, onArenaBattleFinishedCallback](const Engine::Unit&) {
            hidden->Dispose();
            if (onArenaBattleFinishedCallback) onArenaBattleFinishedCallback();
        });
        co_return;
    }
    // Asked after a win whether or not enemies are left, so a further wave and a cleared room take
    // the same path.
    if (result == PBattleResult_Win) TryStartBattle(Direction::South, true).Forget();
}

Engine::Task<void> MainMap::FinishQuestBattle(BattleLogic::BattleResult battleResult, PBattleType battleType,
                                              std::optional<std::string> roomKind)
{
    if (battleResult != BattleLogic::BattleResult::Loose) co_return;
    co_await LoseQuestBattle(battleType, std::move(roomKind));
}

// A given room has priority over the battle type, so even an arena loss moves the player there.
// Without one, an arena loss stays put and other losses go to the global map, bypassing the chest
// and dungeon checks of the usual exit.
Engine::Task<void> MainMap::LoseQuestBattle(PBattleType battleType, std::optional<std::string> roomKind)
{
    if (roomKind) {
        co_await GoToRoom(*roomKind, false, std::nullopt, true);
        co_return;
    }
    if (battleType == PBattleType_ArenaPVP) {
        logger().Log(fmt::format("no LoadGlobalMap because battleType={0}", PBattleType_Name(battleType)));
        co_return;
    }
    co_await LoadGlobalMapInternal({});
}

void MainMap::TryLoadGlobalMap(bool withoutQuestion, bool runaway)
{
    // A waiting chest holds the player back: it is highlighted and the exit is dropped, not
    // postponed.
    if (hooks.chestWaiting && hooks.chestWaiting()) {
        if (hooks.highlightChest) hooks.highlightChest();
        return;
    }
    LoadGlobalMap(withoutQuestion, {}, runaway).Forget();
}

Engine::Task<void> MainMap::LoadGlobalMap(bool, std::function<void()> onLoadGlobalMap, bool runaway)
{
    // Inside a dungeon, leaving means finishing the dungeon. The global map is not loaded from
    // here, and onLoadGlobalMap is not called.
    if (GameControllers::Dungeons().IsActive()) {
        if (roomsController) roomsController->FinishDangeon(false, runaway).Forget();
        co_return;
    }
    co_await LoadGlobalMapInternal(std::move(onLoadGlobalMap));
    GameControllers::Patrols().ShowEndPatrolDialog();
}

Engine::Task<void> MainMap::LoadGlobalMapInternal(std::function<void()> onLoadGlobalMap)
{
    // A second request during a running load is dropped together with its callback.
    if (isLoadingGlobalMap) co_return;
    const auto* levels = dynamic_cast<const Game::Map::MapLevelsController*>(&GameControllers::MapLevels());
    if (!levels || !levels->Scene().loadGlobalMap) {
        // Without a global map to go to, the player stays in the location rather than on no map at all.
        logger().LogWarning("stop because no global map yet: LoadGlobalMap");
        co_return;
    }
    // Taken as a copy, so that the function remains at hand after this map has been unloaded.
    const auto loadGlobalMap = levels->Scene().loadGlobalMap;
    Engine::Ref<MainMap> self(this);
    isLoadingGlobalMap = true;
    // Kept until the loading flag and the exit wait have been reset, and only then thrown on.
    // Without this a failed load would block later attempts.
    std::exception_ptr failure;
    try {
        co_await UnloadMap();
        co_await loadGlobalMap(std::move(onLoadGlobalMap));
    } catch (...) {
        failure = std::current_exception();
    }
    // Whatever happened on the way, a later return must not be refused.
    if (self) {
        isLoadingGlobalMap = false;
        currentMap.clear();
    }
    GlobalParams::Singleton().SetWaitAutoExit(false);
    if (failure) {
        if (display) display->HideCurtain();
        std::rethrow_exception(failure);
    }
    GameControllers::Quests().ShowQuestsChanges();
}

// Leaves the location by itself once its quest is done or the patrol is won. Each condition that
// fails returns quietly, so it may be called at any time.
void MainMap::TryExitFromQuestLocation(const std::string& questKind)
{
    GlobalParams& params = GlobalParams::Singleton();
    const User* user = UserHolder::User();
    const PPatrol* patrol = user ? user->CurrentPatrol() : nullptr;
    const bool won = params.IsPatrol() && patrol && GameControllers::Patrols().IsWinPatrol(*patrol);
    // With a quest named, a patrol that is not yet won keeps the player here. An empty kind passes
    // on to the checks below.
    if (!questKind.empty() && params.IsPatrol() && !won) return;
    // A user at stage 160 stays; from 161 on the exit goes ahead.
    if (!user || user->Stage() < AutoExitStage) return;
    if (roomsController && roomsController->IsBattleRunning()) return;
    if (!isActive) return;
    const bool questDone =
        !GameControllers::Quests().IsVisibleLocationForQuest(currentMap) && roomsController->QuestIsFinish();
    if (!questDone && !won) return;
    // Marks the exit as pending also while dialogs are open; LoadGlobalMapInternal() clears the
    // mark after its loading attempt.
    params.SetWaitAutoExit(true);
    DialogsManager& dialogs = DialogsManager::Singleton();
    if (!dialogs.HasDisplayedDialogs()) {
        params.SetAnimateHide(true);
        TryLoadGlobalMap(false, false);
        return;
    }
    // Replaces an earlier wait, so that repeated calls leave a single subscription.
    exitWait.Dispose();
    Engine::Ref<MainMap> self(this);
    exitWait = dialogs.DialogsRefreshed().Subscribe([self, questKind](const Engine::Unit&) {
        MainMap* map = self.Get();
        if (!map) return;
        map->exitWait.Dispose();
        // Starts over instead of leaving directly: the conditions may have changed meanwhile, and
        // if dialogs are still open a new wait is set up.
        map->TryExitFromQuestLocation(questKind);
    });
}

} // namespace Game::Rooms::Map
