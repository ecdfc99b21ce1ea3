/*
 * Works directly on the patrol stored in the player's record: Current, Room and FindKind hand out
 * references or pointers into it, so battles, supplies and visits change it in place. Health and
 * energy take one path: FinishBattle and the Add methods end in ApplyPetHP or ApplySpellEnergy,
 * which write the record and then push the number to the reactive value of that pet or card.
 * ApplySupplyRequest asks the server and passes its answer to ApplySupply. Some queries also
 * answer without a player or patrol, while methods that go straight to Current or Room throw.
 */
#include "Game/GamePlay/Patrols/PatrolController.h"

#include <algorithm>
#include <source_location>
#include <utility>

#include <fmt/format.h>

#include "Game/GameData/GameDictionary.h"
#include "Game/GamePlay/Patrols/PatrolGenerate.h"
#include "Game/Global/Translator.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/ProtoEntitiesExtensions.Patrols.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Requests/Map/ApplySupplyPatrolRequest.h"
#include "Game/Net/Requests/ProtoTexts.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Patrol {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("PatrolController");
    return instance;
}

// A patrol lasts a day from its making.
constexpr double PatrolSeconds = 86400;

// The default argument is evaluated where Missing is called, so the warning points at the method
// that lacks its scene function and not at this helper.
void Missing(std::string_view what, std::string_view call,
             std::source_location caller = std::source_location::current())
{
    logger().LogWarning(fmt::format("stop because no {0} yet: {1}", what, call), caller);
}

// Decides how GetProgress judges a room: by its enemies when true, by its supplies when false. A
// new battle type has to be listed here to be judged by its enemies.
bool IsBattleRoom(PPatrolRoomType type)
{
    switch (type) {
    case PPatrolRoomType_EasyBattle:
    case PPatrolRoomType_MediumBattle:
    case PPatrolRoomType_HardBattle:
    case PPatrolRoomType_HardBossBattle:
    case PPatrolRoomType_Boss:
    case PPatrolRoomType_EasyBossBattle:
    case PPatrolRoomType_MediumBossBattle:
        return true;
    default:
        return false;
    }
}

template <class Entries>
auto* FindKind(Entries& entries, const std::string& kind)
{
    auto it = std::find_if(entries.begin(), entries.end(), [&kind](const auto& e) { return e.kind() == kind; });
    return it == entries.end() ? nullptr : &*it;
}

} // namespace

PatrolController::PatrolController() : PatrolController(SceneSide{}) {}

// Only `send` gets a default, because ApplySupplyRequest calls it unchecked; the other functions
// may stay empty and are tested before use. The member needs `this->` since the parameter of the
// same name has been moved from.
PatrolController::PatrolController(SceneSide scene) : scene(std::move(scene))
{
    if (!this->scene.send)
        this->scene.send = [](std::shared_ptr<IRequest> request) {
            return GameServer::Singleton().SendRequest(std::move(request));
        };
}

std::shared_ptr<PatrolController> PatrolController::Install(SceneSide scene)
{
    // The controller must be owned by a shared_ptr: ApplySupplyRequest calls shared_from_this,
    // which throws std::bad_weak_ptr otherwise.
    auto controller = std::make_shared<PatrolController>(std::move(scene));
    GameControllers::SetPatrols(controller);
    return controller;
}

User& PatrolController::TheUser()
{
    User* user = UserHolder::User();
    if (!user) throw InvalidOperationException("No player for the patrol");
    return *user;
}

PPatrol& PatrolController::Current()
{
    PUser& record = TheUser().ProtoData();
    // Tested first because mutable_currentpatrol would quietly create an empty patrol in the
    // record when there is none.
    if (!record.has_currentpatrol()) throw InvalidOperationException("The player has no patrol");
    return *record.mutable_currentpatrol();
}

PPatrolRoom& PatrolController::Room(const std::string& roomKind)
{
    PPatrol& patrol = Current();
    if (auto* room = FindKind(*patrol.mutable_rooms(), roomKind)) return *room;
    throw KeyNotFoundException("The patrol '" + patrol.kind() + "' has no room '" + roomKind + "'");
}

// ---- Making patrols ----

std::optional<PPatrol> PatrolController::CreatePatrol(const User& user, const std::vector<PQuest>* quests,
                                                      const std::vector<std::string>* closedQuests)
{
    // The given lists are the caller's: the player's own are added to copies.
    std::vector<PQuest> allQuests = quests ? *quests : std::vector<PQuest>{};
    allQuests.insert(allQuests.end(), user.Quests().begin(), user.Quests().end());
    std::vector<std::string> closed = closedQuests ? *closedQuests : std::vector<std::string>{};
    closed.insert(closed.end(), user.ClosedQuests().begin(), user.ClosedQuests().end());

    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    if (!dictionary) throw InvalidOperationException("No design data for the patrol");
    const std::string& startQuest = dictionary->ReferencesInfo().patrolstartquest();
    // Patrols are open once the start quest is among the quests or the closed quests. Until then
    // the result is nullopt, before the current patrol is even looked at.
    const bool opened = std::find(closed.begin(), closed.end(), startQuest) != closed.end() ||
                        std::any_of(allQuests.begin(), allQuests.end(),
                                    [&startQuest](const PQuest& quest) { return quest.kind() == startQuest; });
    if (!opened) return std::nullopt;

    const PPatrol* current = user.CurrentPatrol();
    if (!current) return CreatePatrol(0, user);
    if (user.PatrolTimeIsFinihed()) {
        const int found = GetIndexPatrolInfo(current->kind());
        if (found < 0) {
            // Its setting is gone from the documents: begin again rather than keep an expired patrol for ever.
            logger().LogWarning("The setting of the expired patrol '" + current->kind() +
                                "' is gone; the next patrol starts from the first setting");
            return CreatePatrol(0, user);
        }
        // Example: an expired patrol whose setting has index 2 leads to index 3 after a win and to
        // index 2 again otherwise.
        return CreatePatrol(found + (user.WinInPatrol() ? 1 : 0), user);
    }
    return *current;
}

std::optional<PPatrol> PatrolController::CreatePatrol(int index, const User& user)
{
    if (PatrolGenerate::Tables().patrolSettings.empty()) {
        logger().LogError(fmt::format("No patrol settings to make a patrol of index {0}", index));
        return std::nullopt;
    }
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    if (!dictionary) throw InvalidOperationException("No design data for the patrol");
    const PatrolInfo info = PatrolGenerate::GeneratePatrol(PatrolGenerate::GetPatrolInfo(index));
    // The last argument is an absolute Unix time in seconds: a patrol made at 1000000 is given
    // 1086400.
    return ProtoEntitiesExtensions::PPatrol(*dictionary, info, user.Pets(), user.Skills(),
                                            ModelTime::CalcNowUnixTime() + PatrolSeconds);
}

int PatrolController::GetIndexPatrolInfo(const std::string& patrolKind)
{
    return PatrolGenerate::GetIndexPatrolInfo(patrolKind);
}

// ---- A new patrol and the end message ----

void PatrolController::SetNewPatrol(PPatrol patrol)
{
    User& user = TheUser();
    // The old patrol has to be judged before SetCurrentPatrol replaces it. Only an unwon one
    // raises the flag; a first patrol or a won one leaves the flag as it was.
    if (const PPatrol* old = user.CurrentPatrol(); old && !IsWinPatrol(*old)) needShowEndPatrolMessage = true;
    user.SetCurrentPatrol(patrol);
    IRoomsController& rooms = GameControllers::Rooms();
    // Outside a room map the message and the map labels are handled at once. Inside a patrol's
    // room map the player is sent to the global map instead, and the flag stays up for a later
    // ShowEndPatrolDialog.
    if (!rooms.IsRoomMapActive()) {
        ShowEndPatrolDialog();
        if (scene.setPatrolOnMap)
            scene.setPatrolOnMap(patrol);
        else
            Missing("global map", "SetPatrol(patrol='" + patrol.kind() + "')");
    } else if (rooms.IsPatrol()) {
        if (scene.leaveForGlobalMap)
            scene.leaveForGlobalMap();
        else
            Missing("main map", "LoadGlobalMap");
    }
}

void PatrolController::ShowEndPatrolDialog()
{
    if (!needShowEndPatrolMessage || GameControllers::Rooms().IsRoomMapActive()) return;
    const Translator& translator = Translator::Singleton();
    const std::string title = translator.Translate("patrol");
    const std::string message = translator.Translate("patrol_end_message");
    if (scene.showMessage)
        scene.showMessage(title, message);
    else
        Missing("message box", "Show(title='" + title + "', message='" + message + "')");
    needShowEndPatrolMessage = false;
}

// ---- Rooms ----

const PPatrolRoom* PatrolController::GetPatrolRoom(const std::string& roomKind)
{
    // Null stands alike for no player, no patrol and no such room, where Room would throw.
    const User* user = UserHolder::User();
    const PPatrol* patrol = user ? user->CurrentPatrol() : nullptr;
    return patrol ? FindKind(patrol->rooms(), roomKind) : nullptr;
}

bool PatrolController::RoomIsVisited(const std::string& roomKind)
{
    return Room(roomKind).visited();
}

// True means the room was found and is now marked, even if it had been visited before. Player and
// patrol are checked first because Current would throw without them.
bool PatrolController::SetRoomVisited(const std::string& roomKind)
{
    const User* user = UserHolder::User();
    if (!user || !user->CurrentPatrol()) return false;
    PPatrolRoom* room = FindKind(*Current().mutable_rooms(), roomKind);
    if (!room) return false;
    room->set_visited(true);
    return true;
}

// Lists all enemies of the room, fallen ones included, as long as one still stands: healths 0 and
// 5 give both. With none standing, `Enemies` keeps its default and only the prize is filled in.
IPatrolController::RoomEnemies PatrolController::GetEnemies(const std::string& roomKind)
{
    const PPatrolRoom& room = Room(roomKind);
    std::vector<BattleEnemyModel> enemies;
    bool alive = false;
    for (const PPatrolEnemy& enemy : room.enemies()) {
        enemies.push_back({enemy.kind(), enemy.level(), enemy.health(), 0, std::nullopt, std::nullopt, std::nullopt});
        alive = alive || enemy.health() > 0;
    }
    RoomEnemies result;
    if (alive) result.Enemies = std::move(enemies);
    result.Prize = room.prize();
    return result;
}

void PatrolController::FinishBattle(const std::string& roomKind, const std::vector<PBattlePetHP>& playerHP,
                                    const std::vector<PBattlePetHP>& enemiesHP,
                                    const std::vector<PBattleOnyraCard>& cards)
{
    PPatrolRoom& room = Room(roomKind);
    // The battle report lists the enemies that fought first, in the room's order, and those without a fighter
    // (already down) after them as zero records: the results belong to the enemies alive at the start.
    std::vector<PPatrolEnemy*> fought;
    // Example: with healths 0, 5 and 7 the second and third enemy fought, so a report of 3, 0, 0
    // leaves healths 0, 3 and 0. The pairing is fixed here, before any health is written.
    for (PPatrolEnemy& enemy : *room.mutable_enemies())
        if (enemy.health() > 0) fought.push_back(&enemy);
    // Surplus records are accepted only with zero health. The test runs before anything is
    // written, so a report that does not fit throws and leaves pets, cards and enemies as they
    // were.
    for (std::size_t i = fought.size(); i < enemiesHP.size(); ++i)
        if (enemiesHP[i].pethealth() != 0)
            throw ArgumentOutOfRangeException("enemiesHP",
                                              fmt::format("The battle in room '{0}' reports enemy {1} ('{2}', "
                                                          "health {3}) but the room has {4} enemies standing",
                                                          roomKind, i + 1, enemiesHP[i].petkind(),
                                                          enemiesHP[i].pethealth(), fought.size()));
    for (const PBattlePetHP& pet : playerHP) ApplyPetHP(pet.petkind(), pet.pethealth());
    for (const PBattleOnyraCard& card : cards) ApplySpellEnergy(card.kind(), card.energy());
    // Stops at the shorter list: an enemy without a record keeps its health.
    for (std::size_t i = 0; i < fought.size() && i < enemiesHP.size(); ++i)
        fought[i]->set_health(enemiesHP[i].pethealth());
}

// ---- The team ----

PPatrolPetHealth PatrolController::GetPet(const std::string& kind)
{
    // A pet without an entry starts at its maximum health, and this read stores the new entry in
    // the patrol. GetSpell builds its default in the same way but leaves the record alone.
    PPatrol& patrol = Current();
    if (const auto* entry = FindKind(patrol.pets(), kind)) return *entry;
    PPatrolPetHealth entry;
    entry.set_kind(kind);
    const auto pet = TheUser().GetPet(kind);
    // A pet the player does not own is answered with health 0 and is not stored in the patrol.
    if (!pet) {
        logger().LogError("The player has no pet '" + kind + "' for the patrol");
        return entry;
    }
    entry.set_health(pet->MaxHealth());
    *patrol.add_pets() = entry;
    return entry;
}

PPatrolSpellEnergy PatrolController::GetSpell(const std::string& kind)
{
    if (const auto* entry = FindKind(Current().spells(), kind)) return *entry;
    PPatrolSpellEnergy entry;
    entry.set_kind(kind);
    const auto skill = TheUser().GetSkill(kind);
    if (!skill) {
        logger().LogError("The player has no special card '" + kind + "' for the patrol");
        return entry;
    }
    // Only returned, not stored: ApplySpellEnergy adds the entry when the energy is first written.
    entry.set_energy(skill->MaxEnergy());
    return entry;
}

void PatrolController::ApplyPetHP(const std::string& kind, int health)
{
    // Called for its side effect: it adds the entry of a pet not yet in the patrol, so that the
    // lookup below finds one to write. For a pet the player does not own, only the reactive value
    // changes.
    GetPet(kind);
    if (auto* entry = FindKind(*Current().mutable_pets(), kind)) entry->set_health(health);
    ChangeHPRP(kind, health);
}

void PatrolController::ApplySpellEnergy(const std::string& kind, int energy)
{
    PPatrol& patrol = Current();
    if (auto* entry = FindKind(*patrol.mutable_spells(), kind)) {
        entry->set_energy(energy);
    } else {
        auto* added = patrol.add_spells();
        added->set_kind(kind);
        added->set_energy(energy);
    }
    ChangeEnergyRP(kind, energy);
}

void PatrolController::AddPetHP(const std::string& kind, int health)
{
    // ApplyPetHP takes the new total, not a difference, so the gain is added to the present
    // health: 30 in the entry and 20 given make 50.
    ApplyPetHP(kind, health + GetPet(kind).health());
}

void PatrolController::AddSpellEnergy(const std::string& kind, int energy)
{
    ApplySpellEnergy(kind, energy + GetSpell(kind).energy());
}

std::shared_ptr<Engine::ReactiveProperty<int>>& PatrolController::Slot(ReactiveValues& slots, const std::string& kind)
{
    // Adds a null slot for a new kind, which means that no value exists yet. References into a
    // std::map stay valid while other kinds are added, so callers may keep working on theirs.
    return slots[kind];
}

void PatrolController::Change(ReactiveValues& slots, const std::string& kind, int value)
{
    auto& slot = Slot(slots, kind);
    if (!slot)
        slot = std::make_shared<Engine::ReactiveProperty<int>>(value);
    else
        slot->SetValueAndForceNotify(value);
}

std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>> PatrolController::PetHPRP(const std::string& kind)
{
    // The property is made on the first request from the patrol's health, and ChangeHPRP later
    // updates the same object, so subscribers stay connected. If GetPet throws for lack of a
    // patrol, the slot stays null and the next call tries again.
    auto& slot = Slot(petHPRPDict, kind);
    if (!slot) slot = std::make_shared<Engine::ReactiveProperty<int>>(GetPet(kind).health());
    return slot;
}

std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>> PatrolController::SkillEnergyRP(const std::string& kind)
{
    auto& slot = Slot(skillEnergyRPDict, kind);
    if (!slot) slot = std::make_shared<Engine::ReactiveProperty<int>>(GetSpell(kind).energy());
    return slot;
}

void PatrolController::ChangeHPRP(const std::string& kind, int newHP)
{
    Change(petHPRPDict, kind, newHP);
}

void PatrolController::ChangeEnergyRP(const std::string& kind, int newEnergy)
{
    Change(skillEnergyRPDict, kind, newEnergy);
}

// ---- Supplies ----

void PatrolController::ApplySupply(const std::string& roomKind, const PPatrolSupply& patrolSupply)
{
    // The supply replaces the one of its kind and moves to the end of the list, while other kinds
    // keep their order. With kind A at 5 and kind B at 3, an incoming A at 0 leaves B at 3
    // followed by A at 0.
    PPatrolRoom& room = Room(roomKind);
    google::protobuf::RepeatedPtrField<PPatrolSupply> kept;
    for (const PPatrolSupply& supply : room.supply())
        if (supply.kind() != patrolSupply.kind()) *kept.Add() = supply;
    *kept.Add() = patrolSupply;
    *room.mutable_supply() = std::move(kept);
    if (scene.refreshHud)
        scene.refreshHud();
    else
        Missing("HUD", "Refresh");
}

Engine::Task<void> PatrolController::ApplySupplyRequest(PPatrolSupplyKind supplyKind)
{
    // Keeps the controller alive while the coroutine waits for the server, even if another one is
    // installed meanwhile.
    auto self = shared_from_this();
    // The answer belongs to the room the request is for, wherever the player is when it comes.
    std::optional<std::string> roomKind;
    if (scene.currentRoomKind)
        roomKind = scene.currentRoomKind();
    else
        Missing("room view", "CurrentRoomKind");
    if (!roomKind) {
        logger().LogError("No current room view to apply the patrol supply " +
                          ProtoEntitiesExtensions::EnumName(supplyKind) + " in");
        co_return;
    }
    auto request = std::make_shared<ApplySupplyPatrolRequest>(
        *roomKind, supplyKind, PetHealths().value_or(std::vector<PPatrolPetHealth>{}),
        SpellsEnergy().value_or(std::vector<PPatrolSpellEnergy>{}));
    const ::PResponse response = co_await scene.send(std::move(request));
    for (const PProtoEvent& event : response.protoevents()) {
        if (event.Data_case() != PProtoEvent::kApplySupplyPatrolProtoEvent) continue;
        const PPatrolSupply& supply = event.applysupplypatrolprotoevent().patrolsupply();
        logger().Log("ev = " + ProtoTexts::ToMaskedString(supply));
        ApplySupply(*roomKind, supply);
        if (scene.refreshChest)
            scene.refreshChest(*roomKind, supply);
        else
            Missing("room view", "RefreshPatrolChest(roomKind='" + *roomKind + "')");
        co_return;
    }
    logger().LogWarning("The answer to the patrol supply request in room '" + *roomKind + "' applies no supply");
}

// ---- Progress and the win ----

CurMaxProgress PatrolController::GetProgress()
{
    const User* user = UserHolder::User();
    const PPatrol* patrol = user ? user->CurrentPatrol() : nullptr;
    if (!patrol) return CurMaxProgress(0, 1);
    int current = 0;
    int maximum = 0;
    for (const PPatrolRoom& room : patrol->rooms()) {
        const int type = static_cast<int>(room.typeroom());
        if (type < 0 || type > 10)
            throw ArgumentOutOfRangeException("TypeRoom", fmt::format("Unknwon type room : {0}", type));
        if (room.typeroom() == PPatrolRoomType_StartRoom) continue;
        // Counts the room whether or not it is done. Example: a start room, a battle room with
        // healths 0 and 0, another with 0 and 4, and a supply room at 0 give 2 of 3.
        ++maximum;
        // none_of and all_of hold for an empty list, so a battle room without enemies or another
        // room without supplies counts as done.
        if (IsBattleRoom(room.typeroom())) {
            if (std::none_of(room.enemies().begin(), room.enemies().end(),
                             [](const PPatrolEnemy& enemy) { return enemy.health() >= 1; }))
                ++current;
        } else if (std::all_of(room.supply().begin(), room.supply().end(),
                               [](const PPatrolSupply& supply) { return supply.value() == 0; })) {
            ++current;
        }
    }
    return CurMaxProgress(current, maximum);
}

bool PatrolController::IsWinPatrol(const PPatrol& patrol)
{
    for (const PPatrolRoom& room : patrol.rooms()) {
        if (room.typeroom() != PPatrolRoomType_Boss) continue;
        // The first boss room decides alone; the other rooms do not matter. Without enemies in it
        // the patrol counts as won, since all_of holds for an empty list.
        return std::all_of(room.enemies().begin(), room.enemies().end(),
                           [](const PPatrolEnemy& enemy) { return enemy.health() <= 0; });
    }
    logger().LogWarning("The patrol '" + patrol.kind() + "' has no boss room: it cannot be won");
    return false;
}

bool PatrolController::NotVisited()
{
    const User* user = UserHolder::User();
    const PPatrol* patrol = user ? user->CurrentPatrol() : nullptr;
    if (!patrol) return true;
    for (const PPatrolRoom& room : patrol->rooms())
        if (room.typeroom() == PPatrolRoomType_StartRoom) return !room.visited();
    logger().LogWarning("The patrol '" + patrol->kind() + "' has no start room: it counts as not visited");
    return true;
}

bool PatrolController::PetsNotTeamDead()
{
    User& user = TheUser();
    const auto& team = user.PatrolPets();
    // True when the pets outside the team are all down, and also when there are none outside it.
    // GetPet stores an entry at maximum health for a pet not yet seen, so asking this can change
    // the record.
    for (const auto& pet : user.Pets()) {
        if (!pet || std::find(team.begin(), team.end(), pet->Kind()) != team.end()) continue;
        if (GetPet(pet->Kind()).health() >= 1) return false;
    }
    return true;
}

const std::string& PatrolController::PatrolPrize()
{
    return Current().prize();
}

std::optional<std::vector<PPatrolPetHealth>> PatrolController::PetHealths()
{
    // Nullopt means no patrol, while an empty list means a patrol in which no pet has an entry
    // yet. The vector is a copy, so later changes do not reach it.
    const User* user = UserHolder::User();
    const PPatrol* patrol = user ? user->CurrentPatrol() : nullptr;
    if (!patrol) return std::nullopt;
    return std::vector<PPatrolPetHealth>(patrol->pets().begin(), patrol->pets().end());
}

std::optional<std::vector<PPatrolSpellEnergy>> PatrolController::SpellsEnergy()
{
    const User* user = UserHolder::User();
    const PPatrol* patrol = user ? user->CurrentPatrol() : nullptr;
    if (!patrol) return std::nullopt;
    return std::vector<PPatrolSpellEnergy>(patrol->spells().begin(), patrol->spells().end());
}

} // namespace Game::Patrol
