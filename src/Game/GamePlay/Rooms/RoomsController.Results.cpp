/*
 * Shows the result of a battle and handles what follows in a dungeon: ending the run, leaving the
 * location and opening room chests. The dialog is filled from the reported health and from the
 * server's answer to the finish report. An arena dialog waits in lateDisplayBattleResultDialog
 * until it is taken. Leaving a dungeon waits until open dialogs are closed, so a result stays
 * readable.
 */
#include <algorithm>
#include <utility>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/GamePlay/Rooms/Model/Room.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/IBattleResultDialog.h"
#include "Game/Net/Controllers/IQuestsController.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("Game/GamePlay/Map/Views/RoomsController");
    return instance;
}

// The card of a pet of the team as the result dialog shows it: its health after the battle.
CardView::Model PetResultCard(const std::shared_ptr<Pet>& pet, const PBattlePetHP& record)
{
    // The level refers to the pet's own property and shares ownership of the pet, so it stays
    // valid as long as the card. The stars are a copy of the present value.
    const CardView::Model::IntRP level(pet, &pet->LevelRP());
    const auto stars = std::make_shared<Engine::ReactiveProperty<std::optional<int>>>(pet->StarsRP().Value());
    // Health comes from the battle's record, not from the pet, whose health may already have been
    // restored after an arena battle. The final flag is set for a recorded health of 0.
    return CardView::Model(PBaseCardType_Star, pet->Kind(), pet->Kind(), 0,
                           GlobalUIConstants::GetCharacterAvatarName_Normal(pet->Kind()), level, stars, nullptr,
                           std::nullopt, SimpleProgressbarView::Model(record.pethealth(), pet->MaxHealth(), false, {}),
                           std::nullopt, true, false, std::nullopt, nullptr, nullptr, record.pethealth() == 0);
}

} // namespace

void RoomsController::DisplayBattleResultDialog(PBattleType battleType, std::optional<PBattleResult> bResult,
                                                const std::vector<PBattlePetHP>& playerTeamHP,
                                                const std::optional<PResponse>& finishBattleResponce, float duration,
                                                std::optional<int> prevArenaPoints,
                                                std::optional<int> prevArenaPosition)
{
    // Without a player, or before ResultDialogStage, no dialog appears.
    const User* user = UserHolder::User();
    if (!user || user->Stage() < ResultDialogStage) return;
    std::vector<CardView::Model> pets;
    for (const PBattlePetHP& record : playerTeamHP) {
        const auto pet = user->GetPet(record.petkind());
        if (!pet) {
            // The dialog shows the pets the player holds; one missing is said and left out.
            logger().LogError("The player has no pet " + record.petkind() + " for the battle result");
            continue;
        }
        pets.push_back(PetResultCard(pet, record));
    }
    std::vector<Reward::Model> rewards;
    // Stays empty, like the rewards, when there is no answer or it holds no finish event. Only the
    // first such event is used.
    std::optional<PBattleStats> stats;
    if (finishBattleResponce)
        for (const PProtoEvent& event : finishBattleResponce->protoevents()) {
            if (event.Data_case() != PProtoEvent::kBattleFinishedProtoEvent) continue;
            const PBattleFinishedProtoEvent& finished = event.battlefinishedprotoevent();
            for (const PQuestItem& item : finished.qitems())
                rewards.push_back(Reward::Model::CreateQuestItemModel(item));
            for (const PRewardCard& card : finished.rewards())
                rewards.push_back(Reward::Model::CreateRewardModel(card));
            stats = finished.stats();
            break;
        }
    // Points are passed as a change and positions as before and after: 1200 points earlier and
    // 1185 now give -15. A missing earlier value counts as 0.
    std::optional<IBattleResultDialog::ArenaData> arena;
    if (battleType == PBattleType_ArenaPVP)
        arena = IBattleResultDialog::ArenaData{GetArenaPoints() - prevArenaPoints.value_or(0),
                                               prevArenaPosition.value_or(0), GetArenaPosition()};
    // Only a victory counts as won; a draw or an empty result is shown as not won.
    GameControllers::BattleResultDialog().Display(battleType, bResult == PBattleResult_Win, std::move(rewards),
                                                  duration, std::move(pets), std::move(stats), arena);
}

// Taking the dialog also empties the stored one, so each arena result is handed out at most once.
std::function<void()> RoomsController::TakeLateDisplayBattleResultDialog()
{
    return std::exchange(lateDisplayBattleResultDialog, nullptr);
}

void RoomsController::Try_LateDisplayBattleResultDialog()
{
    if (const auto dialog = TakeLateDisplayBattleResultDialog()) dialog();
}

// Ends the run on the server, then decides whether to leave. Running away, or losing in the start
// room, leaves at once. Otherwise the player leaves only with auto exit on and no battle running.
Engine::Task<void> RoomsController::FinishDangeon(bool isWin, bool runaway)
{
    auto self = shared_from_this();
    IDungeonController& dungeons = GameControllers::Dungeons();
    // Read before the request is awaited, so the choice does not depend on the run's state after
    // it has been finished.
    const bool autoExit = dungeons.AutoExit();
    co_await dungeons.FinishDungeonRequest(isWin);
    // The start room of the visit's level: its room marked so, else its first.
    const auto& rooms = Rooms();
    const auto start = std::ranges::find_if(rooms, [](const auto& room) { return room->IsStartRoom(); });
    const std::shared_ptr<Room> startRoom = start != rooms.end() ? *start : rooms.empty() ? nullptr : rooms.front();
    const bool inStartRoom = !isWin && startRoom && startRoom->Kind == currentRoom;
    if (runaway || inStartRoom) {
        ReturnToGlobalMap();
        co_return;
    }
    if (!autoExit || isBattleRunning) co_return;
    if (!display->HasDisplayedDialogs()) {
        ReturnToGlobalMap();
        co_return;
    }
    // An earlier wait is dropped first, so that only one subscription can send the player back to
    // the map.
    disposableDungeon.Dispose();
    disposableDungeon = display->OnDialogsRefreshed().Subscribe([this](const Engine::Unit&) {
        if (display->HasDisplayedDialogs()) return;
        // Ended before leaving, so later dialog changes do not trigger a second return.
        disposableDungeon.Dispose();
        ReturnToGlobalMap();
    });
}

// Does not wait for the request: the caller goes on at once while FinishDangeon completes on its
// own.
void RoomsController::LooseDangeon(bool runaway)
{
    FinishDangeon(false, runaway).Forget();
}

void RoomsController::GetChestFromRoom(const std::string& roomName)
{
    IDungeonController& dungeons = GameControllers::Dungeons();
    if (!dungeons.IsActive()) return;
    const PDungeonRoom* room = dungeons.GetDungeonRoom(roomName);
    if (!room) return;
    // A room counts as won after a battle or once its wave number reaches the number of waves.
    // Wave 1 of 2 is not enough, while a room with no waves passes at 0.
    const bool won = room->wasbattle() || room->currentwavenumber() >= room->enemywaves_size();
    if (!won || room->chest().isopen()) return;
    // The run's own record: the chest is marked open on it, so a second touch asks for nothing.
    const_cast<PDungeonRoom*>(room)->mutable_chest()->set_isopen(true);
    GameControllers::Quests().ShowAlert("Add booster " + room->chest().chestkind());
    dungeons.OpenChestRequest(roomName).Forget();
}

} // namespace Game::Rooms
