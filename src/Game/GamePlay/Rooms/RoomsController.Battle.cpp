/*
 * Takes a battle in the current room through its whole course: fighters are shown, the start is
 * reported, an outcome is found, the finish is reported, and then the room is cleared and the
 * quest, patrol or dungeon moves on. StartBattle is the coroutine that drives these steps.
 * CanStartBattle and CheckHPTeam judge beforehand whether the team may fight, and open a window if
 * not. The Room is the shared state: characters are added to it for the display, and the battle
 * reads its teams from it. A report that fails frees the room and reaches the caller as an
 * exception.
 */
#include <chrono>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleConfig.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/BattleStats.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Game/Battle/BattleLogic/FightersPositions.h"
#include "Game/Battle/BattleLogic/Onyra.h"
#include "Game/Battle/BattleLogic/OnyraCards/OnyraCard.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Battle/FastBattleSimulation/BattlePerformerWithLogs.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/CharacterIDSProvider.h"
#include "Game/Global/Translator.h"
#include "Game/GamePlay/Rooms/Model/Room.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/Model/CardEntities/ProtoEntitiesExtensions.CardEntities.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/BattleLookups.h"
#include "Game/Model/Characters/Monster.h"
#include "Game/Model/Characters/OnyraCardData.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/IQuestsController.h"
#include "Game/Net/Controllers/ITutorialController.h"
#include "Game/Net/Requests/Profile/SetBattleTeamRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Arena.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Player.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms {

namespace {

using BattleLogic::BattleConfig;
using BattleLogic::BattleResult;

const Logger& logger()
{
    static const Logger& instance = Logger::Create("Game/GamePlay/Map/Views/RoomsController");
    return instance;
}

// The battle plays in a room the layout keeps: the configuration holds the room through this.
class SharedBattleRoom final : public BattleLogic::IBattleRoom {
public:
    // The configuration owns this wrapper through a unique_ptr while the layout owns the room
    // through a shared_ptr, so the wrapper takes a share and the room outlives whichever of the
    // two lets go first.
    explicit SharedBattleRoom(std::shared_ptr<Room> room) : room(std::move(room)) {}
    const std::vector<std::shared_ptr<BattleLogic::IFighterData>>& EnemyTeam() const override
    {
        return room->EnemyTeam();
    }
    const std::vector<std::shared_ptr<BattleLogic::IFighterData>>& PlayerTeam() const override
    {
        return room->PlayerTeam();
    }
    HexBoard& Board() const override { return room->Board(); }

private:
    std::shared_ptr<Room> room;
};

Engine::Task<PResponse> SendAndWait(std::shared_ptr<IRequest> request)
{
    return GameServer::Singleton().SendRequest(std::move(request));
}

// Title, message and button names are translation keys, not finished texts. An empty button key is
// never looked up and stays an empty text.
void ShowWindow(const std::string& title, const std::string& message, std::string yesKey = {},
                SimpleInfoWindow::Callback yes = {}, std::string noKey = {}, SimpleInfoWindow::Callback no = {},
                bool blockCancel = false)
{
    Translator& texts = Translator::Singleton();
    const std::string yesText = yesKey.empty() ? std::string{} : texts.Translate(yesKey);
    const std::string noText = noKey.empty() ? std::string{} : texts.Translate(noKey);
    GameServer::Singleton().SimpleInfoWindow().Display(
        texts.Translate(title), texts.Translate(message), false, yesText, std::move(yes), noText, std::move(no), {},
        nullptr, CommonElements::ButtonSubType::Default, CommonElements::ButtonSubType::Default, true, {}, blockCancel);
}

} // namespace

// bResult decides how the outcome is found: empty plays the battle on the display, Unset runs the
// fast simulation, and any other value is taken as the outcome without a fight. A missing player,
// room, design data or battle view is an InvalidOperationException. The teams are taken by value
// because the coroutine still uses them after its first suspension, when the caller's own lists
// may be gone.
Engine::Task<PBattleResult> RoomsController::StartBattle(PBattleType battleType,
                                                         std::vector<std::shared_ptr<Pet>> playerTeam,
                                                         std::vector<std::shared_ptr<Character>> enemies, int waveId,
                                                         std::optional<std::vector<std::string>> myOnyraCards,
                                                         std::optional<PBattleResult> bResult,
                                                         std::optional<std::string> enemyUserId)
{
    // Keeps the controller alive across the suspensions below, even if its owner drops it
    // meanwhile.
    auto self = shared_from_this();
    User* user = UserHolder::User();
    if (!user) throw InvalidOperationException("No player for a battle");
    const bool patrol = IsPatrol();
    const bool arena = battleType == PBattleType_ArenaPVP;
    // Cards given by the caller win over the player's charged skills. The arena is fought without
    // cards, so there the list is emptied whatever its source.
    std::vector<std::string> cards = myOnyraCards ? std::move(*myOnyraCards) : user->GetReadyToBattleSkills(patrol);
    if (arena) cards.clear();
    // Stored health is brought up to its extrapolated value first, since the records and reports
    // below read the stored one.
    for (const auto& pet : playerTeam) pet->ChangeHealthAsExtrapolatedHealth();
    for (const auto& enemy : enemies) enemy->ChangeHealthAsExtrapolatedHealth();
    std::optional<int> prevArenaPoints;
    std::optional<int> prevArenaPosition;
    // Read before the finish report so that the result dialog can show the change: with 120 points
    // here and 135 afterwards it shows 15.
    if (arena) {
        prevArenaPoints = GetArenaPoints();
        prevArenaPosition = GetArenaPosition();
    }
    co_await TryRefreshSpellInBattleDeck();

    // A copy, because currentRoom belongs to the controller and may change while the coroutine is
    // suspended; the reports and any failure must name the room the battle began in.
    const std::string roomKind = currentRoom;
    const std::shared_ptr<Room> room = GetRoom(roomKind);
    if (!room) throw InvalidOperationException("No room for the battle: " + roomKind);
    display->SetVisibleArrows(roomKind, false);
    if (arena) {
        // Positions are arranged before the characters are added, so that each one enters the room
        // and the display already in its place.
        std::vector<std::shared_ptr<BattleLogic::IFighterData>> fighters(enemies.begin(), enemies.end());
        if (const auto& positions = BattleLogic::BattleSettings::FightersPositions()) positions->ArrangeEnemy(fighters);
        for (const auto& enemy : enemies) {
            room->AddCharacter(enemy, true);
            co_await display->ShowCharacter(roomKind, enemy, true, false);
        }
        if (!playerTeam.empty()) {
            std::vector<std::shared_ptr<BattleLogic::IFighterData>> pets(playerTeam.begin(), playerTeam.end());
            if (const auto& positions = BattleLogic::BattleSettings::FightersPositions())
                positions->ArrangePlayer(pets);
            // The position flag is false, so ShowTeam does not clear the room's player team before
            // adding these pets.
            co_await ShowTeam(playerTeam, 1.0, false, false);
        }
    }
    // Every pet that went in, kept apart from the list: a lost battle takes the dead out of the list, and the
    // arena gives all of them their health back.
    std::vector<std::pair<std::shared_ptr<Pet>, PRegenerableValue>> remembered;
    // Taken before the arena raises the pets to their maximum just below; taken later, it would
    // put full health back instead of the health they came with.
    for (const auto& pet : playerTeam) remembered.emplace_back(pet, pet->GetHealthRVProto());
    if (arena)
        for (const auto& pet : playerTeam)
            pet->ChangeHealth(ProtoEntitiesExtensions::PRegenerableValue(
                pet->MaxHealth(), pet->HealthChangedTimeRP().Value(), pet->HealthModeRP().Value()));

    // The same arguments go into the start and the finish report, so both describe one battle.
    const PBattleArgs args = ProtoEntitiesExtensions::PBattleArgs(battleType, enemyUserId, false, roomKind);
    // FinishDangeon does not leave the location by itself while this is set. FailBattle clears it
    // on a failure, and a finished battle clears it before the dungeon is handled.
    isBattleRunning = true;
    std::vector<std::string> petKinds;
    for (const auto& pet : playerTeam) petKinds.push_back(pet->Kind());
    // Built before the fight, so the start report carries the health the enemies enter with.
    std::vector<PBattleEnemy> enemyRecords;
    for (const auto& enemy : enemies)
        enemyRecords.push_back(ProtoEntitiesExtensions::PBattleEnemy(enemy->Kind(), enemy->Level(), enemy->Health(),
                                                                     enemy->HealthChangedTimeRP().Value()));
    // The failure is carried out of the handler and passed to FailBattle, which always leaves by
    // an exception. Nothing after that call runs when the report failed.
    std::exception_ptr startFailure;
    try {
        // Named, not a conditional's temporary: GCC 12 destroys a task made in a conditional under co_await twice.
        Engine::Task<void> report = battleFlow.startReport
                                        ? battleFlow.startReport(args, petKinds, enemyRecords, cards)
                                        : GameControllers::Quests().StartBattle(args, petKinds, enemyRecords, cards);
        co_await report;
    } catch (...) {
        startFailure = std::current_exception();
    }
    if (startFailure) FailBattle(roomKind, true, startFailure);
    // The clock starts once the start has been reported, so showing the fighters and waiting for
    // that answer do not count towards the duration in the result dialog.
    const auto startTime = std::chrono::steady_clock::now();

    std::shared_ptr<GameDictionary> dictionary = GameDictionaryHolder::SharedGameDictionary();
    if (!dictionary) throw InvalidOperationException("No design data for the battle");
    // The arena passes no deck at all rather than an empty one. That is why the battle's Onyra is
    // tested for null when the finish report is put together.
    auto config = std::make_shared<BattleConfig>(
        std::make_shared<BattleLogic::BRandom>(), std::make_unique<SharedBattleRoom>(room), BattleMonsterLookup(),
        BattleStateLookup(dictionary), arena ? nullptr : MakeDeck(cards), !patrol, nullptr, true);
    auto battle = std::make_shared<BattleLogic::Battle>(std::move(config));
    // Attached before the battle starts and read after it ends; a preset outcome has no fight for
    // it to follow.
    BattleLogic::BattleStats stats(*battle);

    std::optional<PBattleResult> outcome = bResult;
    if (!bResult || *bResult == PBattleResult_Unset) {
        BattleResult result = BattleResult::None;
        if (!bResult) {
            const IRoomsDisplay::BattlePerformer played = display->CreateBattlePerformer(roomKind, battleType);
            // Without a performer the fight cannot be played. The start is already reported and
            // the room filled, so FailBattle frees the room before the exception.
            if (!played.performer) {
                FailBattle(roomKind);
                throw InvalidOperationException("No view to play the battle in " + roomKind);
            }
            // Stored before the fight begins, so LastBattleDump can describe a battle that is
            // still running or that broke off.
            lastBattleInfo = LastBattleInfo{BattleLogic::Debug::BattleDump::DumpMode::Game, battle, played.logs};
            // Start is called before the tutorial and its result is awaited after it, so the
            // tutorial receives a battle on which Start has already been called.
            auto running = battle->Start(*played.performer);
            co_await GameControllers::Tutorial().TryRunOnyraCardTutorial(currentMap, *battle);
            result = co_await running;
        } else {
            // The container is created by the first simulated battle and kept in battleFlow, so
            // later simulations use the same one.
            if (!battleFlow.timings) battleFlow.timings = std::make_shared<FastSimulation::DataContainer>();
            auto performer = std::make_shared<FastSimulation::BattlePerformerWithLogs>(battleFlow.timings);
            lastBattleInfo =
                LastBattleInfo{BattleLogic::Debug::BattleDump::DumpMode::FastSimulation, battle, performer};
            auto running = battle->Start(*performer);
            performer->Run();
            co_await GameControllers::Tutorial().TryRunOnyraCardTutorial(currentMap, *battle);
            result = co_await running;
        }
        outcome = SettleOutcome(result, battle->IsStopped());
    } else if (*bResult == PBattleResult_Lose) {
        // A preset defeat is made visible in the pets' health. This also removes the dead from
        // playerTeam, which is why the arena restores from the separate list of remembered pets.
        ApplyDamageForTeam(playerTeam, PresetLoseDamage);
    } else if (*bResult == PBattleResult_Win) {
        // A preset victory takes the full maximum health from each enemy that was not summoned, so
        // that the records below do not report untouched enemies. A preset draw changes no health.
        for (const auto& fighter : battle->EnemyTeam().Fighters())
            if (!fighter->IsSummoned()) fighter->DecHealth(fighter->MaxHealth);
    }
    battle->Dispose();
    // Only a stopped battle without a result gets here as Unset, since a preset Unset has been
    // replaced by the simulation's outcome. It ends before the finish report and the result
    // dialog.
    if (*outcome == PBattleResult_Unset) co_return PBattleResult_Unset;

    display->DeactivateUIMode();
    std::vector<PBattlePetHP> playerHP;
    std::vector<PBattlePetHP> enemiesHP;
    PBattleStats battleStats;
    for (const auto& fighter : battle->PlayerTeam().Fighters()) {
        if (fighter->IsSummoned()) continue;
        playerHP.push_back(ProtoEntitiesExtensions::PBattlePetHP(fighter->Kind(), fighter->Level(), fighter->Health()));
        // The statistics are looked up by fighter id but reported under the fighter's kind.
        // Summoned fighters are skipped above, so they appear neither here nor in the health
        // records.
        const auto stat = [&fighter](int value) {
            PBattleStat record;
            record.set_kind(fighter->Kind());
            record.set_value(value);
            return record;
        };
        *battleStats.add_applieddamage() = stat(stats.GetAppliedDamage(fighter->Id()));
        *battleStats.add_receiveddamage() = stat(stats.GetReceivedDamage(fighter->Id()));
        *battleStats.add_appliedheal() = stat(stats.GetAppliedHeal(fighter->Id()));
        *battleStats.add_appliedstates() = stat(stats.GetAppliedStates(fighter->Id()));
    }
    for (const auto& fighter : battle->EnemyTeam().Fighters())
        if (!fighter->IsSummoned())
            enemiesHP.push_back(
                ProtoEntitiesExtensions::PBattlePetHP(fighter->Kind(), fighter->Level(), fighter->Health()));
    // Enemies the battle did not list are reported with health 0, so the report names each kind
    // that was passed in. The match is by kind: if only a wolf is listed out of a wolf and a bat,
    // a bat with 0 is added.
    for (const auto& enemy : enemies) {
        const bool reported =
            std::ranges::any_of(enemiesHP, [&enemy](const PBattlePetHP& hp) { return hp.petkind() == enemy->Kind(); });
        if (!reported) enemiesHP.push_back(ProtoEntitiesExtensions::PBattlePetHP(enemy->Kind(), enemy->Level(), 0));
    }
    std::vector<PBattleOnyraCard> onyraCards;
    // Two different records: the energy left in each card of the deck, and how often each card was
    // applied.
    if (const BattleLogic::Onyra* onyra = battle->GetOnyra()) {
        for (const auto& card : onyra->Cards())
            onyraCards.push_back(ProtoEntitiesExtensions::PBattleOnyraCard(card->Kind(), card->Energy()));
        for (const auto& [kind, count] : stats.AppliedCards()) {
            PBattleStat record;
            record.set_kind(kind);
            record.set_value(count);
            *battleStats.add_onyracards() = std::move(record);
        }
    }

    std::optional<PResponse> answer;
    std::exception_ptr finishFailure;
    try {
        Engine::Task<std::optional<PResponse>> report =
            battleFlow.finishReport
                ? battleFlow.finishReport(args, *outcome, playerHP, enemiesHP, onyraCards, waveId, battleStats)
                : GameControllers::Quests().FinishBattle(args, *outcome, playerHP, enemiesHP, onyraCards, waveId,
                                                         battleStats);
        answer = co_await report;
    } catch (...) {
        finishFailure = std::current_exception();
    }
    // The arena pets get their health back before FailBattle is called, because that call throws
    // and the restoring below would never be reached.
    if (finishFailure) {
        if (arena)
            for (const auto& [pet, health] : remembered) pet->ChangeHealth(health);
        FailBattle(roomKind, false, finishFailure);
    }

    // The result dialog is not affected by this: its cards use the health in playerHP, which was
    // recorded before the restoring.
    if (arena)
        for (const auto& [pet, health] : remembered) pet->ChangeHealth(health);
    // A dungeon defeat is kept apart from a quest defeat: it ends the run through LooseDangeon
    // further down and skips LoseQuestBattle. A victory goes through WinQuestBattle in both cases,
    // and a draw through neither.
    const bool dungeon = IsDungeonActive();
    bool dungeonLost = false;
    bool questLost = false;
    if (dungeon) {
        dungeonLost = *outcome == PBattleResult_Lose;
    } else if (*outcome == PBattleResult_Win) {
        display->PlaceAvatar({3, 3});
    } else if (*outcome == PBattleResult_Lose) {
        questLost = true;
    }
    ClearCharacters(*room);
    if (questLost)
        LoseQuestBattle(battleType);
    else if (*outcome == PBattleResult_Win)
        WinQuestBattle(battleType);
    display->SetAvatarBoard(&room->Board());
    const float duration = std::chrono::duration<float>(std::chrono::steady_clock::now() - startTime).count();
    // The values are captured by copy because in the arena the dialog runs after this coroutine
    // and its locals are gone.
    std::function<void()> dialog = [this, battleType, outcome, playerHP, answer, duration, prevArenaPoints,
                                    prevArenaPosition] {
        DisplayBattleResultDialog(battleType, outcome, playerHP, answer, duration, prevArenaPoints, prevArenaPosition);
    };
    // An arena result waits until TakeLateDisplayBattleResultDialog hands it out. Any other battle
    // shows its dialog at once and drops an arena dialog still waiting.
    if (arena) {
        lateDisplayBattleResultDialog = std::move(dialog);
    } else {
        lateDisplayBattleResultDialog = nullptr;
        dialog();
    }
    // Must come before the dungeon is finished: FinishDangeon would otherwise see a running battle
    // and keep the player in the location.
    isBattleRunning = false;
    if (dungeon) {
        if (dungeonLost) {
            dungeonFinished = true;
            LooseDangeon(false);
        } else if (GameControllers::Dungeons().WinAllRooms()) {
            dungeonFinished = true;
            co_await FinishDangeon(true, false);
        }
    } else if (battleType != PBattleType_Patrol) {
        // Outside dungeons and patrols the exit is tried after every reported outcome, a defeat or
        // draw included. A patrol tries it only once the patrol as a whole is won.
        TryExitFromLocation();
    } else if (const PPatrol* current = user->CurrentPatrol();
               current && GameControllers::Patrols().IsWinPatrol(*current)) {
        TryExitFromLocation();
    }
    RefreshVisibleArrows(currentRoom);
    co_return *outcome;
}

// Unset needs both conditions, no result and a stopped battle. A battle that was stopped but
// already has a winner keeps its result, while None with stopped false is logged and becomes a
// draw.
PBattleResult RoomsController::SettleOutcome(BattleResult result, bool stopped)
{
    switch (result) {
    case BattleResult::Win:
        return PBattleResult_Win;
    case BattleResult::Loose:
        return PBattleResult_Lose;
    case BattleResult::Draw:
        return PBattleResult_Draw;
    case BattleResult::None:
        if (stopped) return PBattleResult_Unset;
        break;
    }
    // A battle that ended without a result and was not stopped counts as a draw, so that it is reported and its
    // room freed.
    logger().LogError(fmt::format("unexpected {0}={1}", "simResult", BattleLogic::BattleResultName(result)));
    return PBattleResult_Draw;
}

// Undoes what the start of a battle set up: the running flag and the characters in the room. If
// the layout no longer has the room, only the flag is cleared.
void RoomsController::FailBattle(const std::string& roomKind)
{
    isBattleRunning = false;
    if (const auto room = GetRoom(roomKind)) ClearCharacters(*room);
}

// Never returns normally. The failure is rethrown here to get at its text, and a standard
// exception becomes a BattleReportError saying which report failed; anything else passes on
// unchanged. The pointer must not be null, which both callers check.
void RoomsController::FailBattle(const std::string& roomKind, bool atStart, std::exception_ptr failure)
{
    FailBattle(roomKind);
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const std::exception& error) {
        throw BattleReportError(atStart, fmt::format("The {0} of the battle in {1} failed: {2}",
                                                     atStart ? "start" : "finish", roomKind, error.what()));
    }
}

// Returns nullptr without a player or design data. An empty card list still gives a deck, only one
// with no cards in it.
std::shared_ptr<BattleLogic::IOnyraData> RoomsController::MakeDeck(const std::vector<std::string>& cards)
{
    const User* user = UserHolder::User();
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    if (!user || !dictionary) return nullptr;
    std::vector<std::shared_ptr<const BattleLogic::IOnyraCardData>> deck;
    for (const std::string& kind : cards) {
        std::optional<int> energy;
        // On a patrol the energy comes from the patrol's own record of the spell; otherwise it is
        // left empty and GetSkillBattleData is called without one.
        if (IsPatrol()) energy = GameControllers::Patrols().GetSpell(kind).energy();
        auto card = user->GetSkillBattleData(kind, energy);
        if (!card) {
            // A card the player does not hold cannot be played; the battle goes on without it.
            logger().LogError("The player has no special card " + kind);
            continue;
        }
        deck.push_back(std::move(card));
    }
    // The mana limit looks the dictionary up at each call instead of holding the pointer from
    // above, which could be outdated by then. Without a dictionary the limit is 0.
    return std::make_shared<BattleLogic::OnyraData>(
        CharacterIDSProvider::GetID("ch_onyra"), user->Level(), std::move(deck), [](int level) {
            const GameDictionary* current = GameDictionaryHolder::GameDictionary();
            return current ? current->GetManaInfo(level).maxmana() : 0;
        });
}

// Spreads the damage evenly and passes on what weak pets cannot absorb. With 100 damage on 10, 50
// and 80 health the share is 33: the first pet dies with 23 left over, the others fall to 17 and
// 47. The second round deals 23 / 2 = 11 to each, leaving 6 and 36. Dead pets are erased from the
// caller's own list.
void RoomsController::ApplyDamageForTeam(std::vector<std::shared_ptr<Pet>>& pets, int damage)
{
    if (damage < 1) return;
    while (!pets.empty()) {
        // Whole-number division: the remainder is dropped, and damage smaller than the number of
        // pets, such as 2 on 3, hurts nobody.
        const int share = damage / static_cast<int>(pets.size());
        int overflow = 0;
        for (const auto& pet : pets) {
            const std::optional<int> health = pet->Health();
            int left = 0;
            if (health && *health < share) {
                overflow += share - *health;
            } else {
                left = health.value_or(0) - share;
            }
            pet->ChangeHealth(ProtoEntitiesExtensions::PRegenerableValue_Regen(left));
        }
        std::erase_if(pets, [](const auto& pet) {
            const std::optional<int> health = pet->Health();
            return health && *health < 1;
        });
        // Overflow arises only when a pet had less health than its share and so drops to 0 and is
        // erased. Each further round therefore has fewer pets, which is what ends the loop.
        if (overflow < 1) return;
        damage = overflow;
    }
}

// An empty team or a missing player counts as AllAlive, so CanStartBattle tests for both before it
// asks.
ChechHP RoomsController::CheckHPTeam()
{
    const User* user = UserHolder::User();
    if (!user) return ChechHP::AllAlive;
    int count = 0;
    int dead = 0;
    if (IsPatrol()) {
        for (const std::string& kind : user->PatrolPets()) {
            ++count;
            if (GameControllers::Patrols().GetPet(kind).health() < 1) ++dead;
        }
    } else {
        const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
        // Outside a patrol "dead" means below a percentage of maximum health. With a threshold of
        // 30 and a maximum of 250 the limit is 75: a pet with 74 counts as dead, one with 75 does
        // not. Without a dictionary the threshold is 0.
        const int threshold = dictionary ? dictionary->ReferencesInfo().pcthpforstartbattle() : 0;
        for (const auto& pet : user->GetTeam(false)) {
            if (!pet) continue;
            ++count;
            if (pet->ExtrapolatedHealth() < pet->MaxHealth() * threshold / 100) ++dead;
        }
    }
    if (dead == 0) return ChechHP::AllAlive;
    return dead == count ? ChechHP::AllDead : ChechHP::SeveralDead;
}

// True means the caller may start the battle itself, and goodAction is then not called. False
// means a window was opened; goodAction runs only if that window offers "to_battle" and the player
// presses it.
bool RoomsController::CanStartBattle(const Room& room, std::function<void()> goodAction)
{
    const RoomEnemies enemies = GetEnemies(room);
    if (!enemies.Enemies || enemies.Enemies->empty()) return true;
    const User* user = UserHolder::User();
    if (!user || user->GetTeam(false).empty()) {
        ShowWindow("bad_team_title", "bad_team_is_empty");
        return false;
    }
    const bool patrol = IsPatrol();
    const std::string confirmText = patrol ? "change_team" : "bt_heal";
    const auto openPets = [this] { display->OpenBattleTeamDialog(false); };
    // The warning's "to_battle" starts the battle once, however often it is pressed.
    auto pending = std::make_shared<std::function<void()>>(std::move(goodAction));
    const auto toBattle = [pending] {
        if (!*pending) return;
        // The shared action is emptied before it is called, so a press arriving while it runs
        // finds nothing. Copies of the callback share one pointer and therefore the same state.
        const auto action = std::exchange(*pending, nullptr);
        action();
    };
    switch (CheckHPTeam()) {
    case ChechHP::AllDead:
        // On a patrol with living pets outside the team the window has no button; otherwise it
        // offers to change the team or to heal.
        if (patrol && GameControllers::Patrols().PetsNotTeamDead())
            ShowWindow("bad_team_title", "all_team_died_patrol");
        else
            ShowWindow("bad_team_title", "all_team_died", confirmText, openPets);
        return false;
    case ChechHP::SeveralDead:
        // Living pets outside the team let a patrol go on without a warning here, whereas a wholly
        // dead team is refused above.
        if (patrol && GameControllers::Patrols().PetsNotTeamDead()) return true;
        ShowWindow("bad_team_title", "some_pets_died", confirmText, openPets, "to_battle", toBattle, true);
        return false;
    case ChechHP::AllAlive:
        break;
    }
    // The last warning concerns skills that are chosen but all discharged. A player with no chosen
    // skills has nothing to charge and passes, as does any patrol.
    if (patrol || user->BattleSkills().empty() || !user->GetReadyToBattleSkills(false).empty()) return true;
    ShowWindow(
        "alert_all_skills_discharged_title", "alert_all_skills_discharged_message", "bt_charge",
        [this] { display->OpenBattleTeamDialog(true); }, "to_battle", toBattle, true);
    return false;
}

// Fills a short battle deck during a limited range of stages. It sends the player's first skills
// in their stored order, up to DeckSize, rather than only the missing ones. A full deck or another
// stage sends nothing.
Engine::Task<void> RoomsController::TryRefreshSpellInBattleDeck()
{
    auto self = shared_from_this();
    const User* user = UserHolder::User();
    if (!user) co_return;
    const int stage = user->Stage();
    if (stage < DeckRefillFirstStage || stage > DeckRefillLastStage || user->BattleSkills().size() >= DeckSize)
        co_return;
    std::vector<std::string> kinds;
    for (const auto& skill : user->Skills()) {
        if (kinds.size() == DeckSize) break;
        kinds.push_back(skill->Kind());
    }
    const PBattleTeamItemsType type = IsPatrol() ? PBattleTeamItemsType_PatrolSkills : PBattleTeamItemsType_Skills;
    auto request = std::make_shared<SetBattleTeamRequest>(
        std::vector<PBattleTeamItems>{ProtoEntitiesExtensions::PBattleTeamItems(type, std::move(kinds))});
    // battleFlow.request, when set, takes the place of the game server. The answer's content is
    // not used, but the battle waits for it before going on.
    Engine::Task<PResponse> sent =
        battleFlow.request ? battleFlow.request(std::move(request)) : SendAndWait(std::move(request));
    (void)co_await sent;
}

// Shows the pets one after another, sharing the duration among them: 1.0 for four pets gives each
// a delay of 0.25, which AppearBefore and AppearAfter then scale. An empty team gets 0 and so
// avoids a division by zero.
Engine::Task<void> RoomsController::ShowTeam(std::vector<std::shared_ptr<Pet>> team, double duration, bool reArrangePos,
                                             bool isShowFightMode)
{
    auto self = shared_from_this();
    // Both numbers identify this run. A later call raises teamShows and another visit differs from
    // the stored one, so the loop can tell after each suspension that it is out of date.
    const int show = ++teamShows;
    const int started = visit;
    const std::string roomKind = currentRoom;
    const auto room = GetRoom(roomKind);
    if (!room) co_return;
    const double delay = team.empty() ? 0.0 : duration / static_cast<double>(team.size());
    // The display is cleared while the room still lists its team; after ClearPlayerTeam there
    // would be no ids left to remove.
    for (const auto& fighter : room->PlayerTeamAsCharacters()) display->RemoveCharacter(roomKind, fighter->ID(), {});
    if (reArrangePos) room->ClearPlayerTeam();
    std::vector<std::shared_ptr<BattleLogic::IFighterData>> fighters(team.begin(), team.end());
    if (const auto& positions = BattleLogic::BattleSettings::FightersPositions()) positions->ArrangePlayer(fighters);
    const std::string effect =
        duration > 0 ? (team.size() < ShortAppearanceFrom ? "portall_fx" : "portal_short_fx") : std::string{};
    for (const auto& pet : team) {
        room->AddCharacter(pet, false);
        co_await display->ShowTeamMember(roomKind, pet, effect, AppearBefore * delay, AppearAfter * delay,
                                         isShowFightMode);
        // A newer display of the team, or the end of the visit, took this one's place.
        if (show != teamShows || started != visit) co_return;
    }
}

// The room passed in must be the current one, because the display is addressed by currentRoom.
// Characters leave the display first, since their ids are read from the room that is emptied last.
void RoomsController::ClearCharacters(Room& room)
{
    const std::string roomKind = currentRoom;
    for (const auto& enemy : room.EnemyTeamAsCharacters()) display->RemoveCharacter(roomKind, enemy->ID(), {});
    const auto& players = room.PlayerTeamAsCharacters();
    const std::string effect = players.size() == 1 ? "portal_short_fx" : std::string{};
    for (const auto& player : players) display->RemoveCharacter(roomKind, player->ID(), effect);
    room.ClearAllCharacters();
}

// RoomKind carries the previous room and stays empty when there is none, so subscribers must
// handle an event without a room.
void RoomsController::DispathEventFinishBattle(BattleResult battleResult, PBattleType battleType)
{
    FinishBattleEvent event{battleResult, battleType, std::nullopt};
    if (!previousRoom.empty()) event.RoomKind = previousRoom;
    finishBattle.OnNext(event);
}

// Returns nullptr until a battle has been recorded. The tick log is copied, so the dump does not
// depend on the performer's own list; without a log the dump is made with no ticks.
std::shared_ptr<BattleLogic::Debug::BattleDump> RoomsController::LastBattleDump() const
{
    if (!lastBattleInfo || !lastBattleInfo->battle) return nullptr;
    std::optional<std::vector<float>> ticks;
    if (lastBattleInfo->performerLogsHolder)
        if (const std::vector<float>* log = lastBattleInfo->performerLogsHolder->TicksLog()) ticks = *log;
    return std::make_shared<BattleLogic::Debug::BattleDump>(lastBattleInfo->mode, *lastBattleInfo->battle,
                                                            std::move(ticks));
}

// Read once before an arena battle and again by the result dialog, so it must return the current
// value each time. Without a player it is 0.
int RoomsController::GetArenaPoints()
{
    const User* user = UserHolder::User();
    return user ? user->ArenaPoints() : 0;
}

int RoomsController::GetArenaPosition()
{
    const User* user = UserHolder::User();
    return user ? user->ArenaPosition() : 0;
}

// Slots are written as kind:level joined by "; ", for example 'a:2; b:1'. A character that is not
// a pet has no such slots and is described by its own ToString.
std::string RoomsController::GetCharacterStr(const std::string& label, const Character& character)
{
    const auto* pet = dynamic_cast<const Pet*>(&character);
    if (!pet) return fmt::format("{0}: not pet, {1}='{2}'", label, "character", character.ToString());
    const auto entries = [](const std::vector<std::shared_ptr<PetSlot>>& slots) {
        std::vector<std::string> texts;
        for (const auto& slot : slots) texts.push_back(fmt::format("{0}:{1}", slot->Kind(), slot->Level()));
        return fmt::format("{}", fmt::join(texts, "; "));
    };
    return fmt::format("{0}: kind: {1}, level: {2}, stars: {3},", label, pet->Kind(), pet->Level(),
                       pet->StarsRP().Value()) +
           "\n abi: '" + entries(pet->AbilitySlots()) + "'\n pas: '" + entries(pet->PassiveSlots()) + "'";
}

} // namespace Game::Rooms
