/*
 * Builds the player model over its record and holds the profile setters, the builders of the
 * client lists and the Bottle. The constructor moves the record into the keeper, starts the
 * observable values from it, then makes the events, lists and bottles, and last subscribes the
 * bottles to the level. The setters write the record before the observable value, and raise their
 * event, where they have one, after both, so a listener that reads the model finds the new state.
 */
#include "Game/Model/User/User.h"

#include <limits>

#include "Engine/Math/Random.h"
#include "Game/Global/MobileStatistic.h"
#include "Game/Model/Booster/Booster.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/ModelDictionary.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

PUser Checked(std::unique_ptr<PUser> protoData)
{
    // Runs while the argument of the delegated constructor is made, so a null record is refused
    // before any member exists.
    if (!protoData) throw ArgumentNullException("protoData");
    return std::move(*protoData);
}

int ResourceCount(const PUser& record, PResourceType type)
{
    // Entries are stored under the string form of the type, so the type is converted once and
    // compared as text. An absent kind counts as 0.
    const std::string kind = ProtoEntitiesExtensions::StringValue(type);
    for (const auto& resource : record.resources())
        if (resource.kind() == kind) return resource.count();
    return 0;
}

double PatrolEnd(const PUser& record)
{
    // The largest double stands for "no patrol", an end time that no clock reaches.
    return record.has_currentpatrol() ? record.currentpatrol().finihedtime() : std::numeric_limits<double>::max();
}

} // namespace

const Logger& User::logger()
{
    static const Logger& instance = Logger::Create("User");
    return instance;
}

User::User(std::unique_ptr<PUser> protoData) : User(Checked(std::move(protoData))) {}

// The members are initialised in the order the class declares them. The keeper must stay declared
// ahead of the observable values, because they read the record through it, and protoData has
// already been moved from by then.
User::User(PUser protoData)
    : keeper(std::make_shared<UserRecordKeeper>(std::move(protoData))), levelRP(keeper->record.userbase().level()),
      expRP(keeper->record.userbase().exp()), coinsRP(ResourceCount(keeper->record, PResourceType_Gold)),
      crystalsRP(ResourceCount(keeper->record, PResourceType_Crystal)),
      boosterChargesRP(ResourceCount(keeper->record, PResourceType_BoosterCharge)),
      petFragmentRP(ResourceCount(keeper->record, PResourceType_PetFragment)), nicknameRP(keeper->record.nickname()),
      playerAvatarRP(keeper->record.playeravatar()), dailyChestEndTimeRP(keeper->record.dailychestendtime()),
      shopPricesEndTimeRP(keeper->record.shoppricesendtime()),
      shopSuppliesEndTimeRP(keeper->record.shopsuppliesendtime()), arenaDayEndTimeRP(keeper->record.arenadayendtime()),
      arenaCompetitionEndTimeRP(keeper->record.arenacompetitionendtime()),
      dailyTasksEndTimeRP(keeper->record.dailytasksendtime()), patrolEndTimeRP(PatrolEnd(keeper->record)),
      arenaLeagueRP(keeper->record.arenaleague()), arenaDivisionRP(keeper->record.arenadivision()),
      arenaPassedAttacksRP(keeper->record.arenapassedattacks()),
      arenaPassedDefensesRP(keeper->record.arenapasseddefenses()),
      arenaGlobalPointsRP(keeper->record.arenaglobalpoints()), arenaOpponentsContainerRP(nullptr),
      arenaDivisionInfoRP(nullptr), hasNewInCardsCollectionRP(keeper->record.hasnewincardscollection()),
      hasNewInBattleCardsRP(keeper->record.hasnewinbattlecards()), hasNewInQuestsRP(keeper->record.hasnewinquests()),
      hasNewInShopRP(keeper->record.hasnewinshop()), stageRP(keeper->record.stage()),
      randomRange([](int minInclusive, int maxExclusive) { return Engine::Random::Range(minInclusive, maxExclusive); })
{
    keeper->events = std::make_shared<UserEvents>();

    // With no object given, each record gets a new wrapper. A constructor that throws here ends
    // the construction of the User.
    pets = BuildPets(nullptr);
    skills = BuildSkills(nullptr);
    boosters = BuildBoosters(false, nullptr);
    boardChests = BuildBoosters(true, nullptr);

    // The bottles hold a raw pointer to the keeper. It stays valid because the User owns both, and
    // the keeper, declared first, is destroyed after them.
    UserRecordKeeper* record = keeper.get();
    elixirBottle = std::make_unique<Bottle>(
        [record]() -> PBottle* {
            // The presence check comes first because the mutable accessor would create an empty
            // bottle. A record without one gives null, which makes the Bottle constructor throw.
            return record->record.has_elixirbottle() ? record->record.mutable_elixirbottle() : nullptr;
        },
        [record](const PBottle& bottle) { *record->record.mutable_elixirbottle() = bottle; });
    energyCrystalBottle = std::make_unique<Bottle>(
        [record]() -> PBottle* {
            return record->record.has_energycrystalbottle() ? record->record.mutable_energycrystalbottle() : nullptr;
        },
        [record](const PBottle& bottle) { *record->record.mutable_energycrystalbottle() = bottle; });

    // Capacities depend on the level: every announced level makes the bottles announce their values again.
    disposables.push_back(levelRP.Subscribe([this](const int&) {
        // The callback uses both bottles, so the subscription is made after they exist.
        elixirBottle->RefreshLevelDependencies();
        energyCrystalBottle->RefreshLevelDependencies();
    }));
}

User::~User() = default;

void User::SetEvents(std::shared_ptr<UserEvents> newEvents)
{
    if (!newEvents) throw ArgumentNullException("newEvents");
    // Events() reads through the keeper, so what is raised from now on reaches the new object.
    keeper->events = std::move(newEvents);
}

void User::SetRandomRange(RandomRange random)
{
    if (!random) throw ArgumentNullException("random");
    randomRange = std::move(random);
}

int User::RandomIndex(int count) const
{
    return randomRange(0, count);
}

// ---- Profile ----

void User::SetLevel(int value)
{
    MobileStatistic::SendNewLevel(value);
    SetLevelInternal(value);
    // Raised even when the level stays the same, unlike the observable value, which announces a
    // change.
    Events().LevelChangedSubject.OnNext(value);
}

void User::SetLevelInternal(int value)
{
    ProtoData().mutable_userbase()->set_level(value);
    levelRP.SetValue(value);
}

void User::SetExp(int value)
{
    // Read before the write, or the difference would be 0.
    const int old = Exp();
    ProtoData().mutable_userbase()->set_exp(value);
    expRP.SetValue(value);
    // Subtracted in 64 bits so that distant values do not overflow int on the way. Going from 120
    // to 150 raises 30.
    Events().ExpChangedSubject.OnNext(static_cast<int>(static_cast<std::int64_t>(value) - old));
}

void User::SetStage(PStage value)
{
    // An equal stage is ignored as well as a lower one.
    if (value <= ProtoData().stage()) return;
    ProtoData().set_stage(value);
    stageRP.SetValue(value);
}

void User::SetNickname(std::string value)
{
    // The record takes a copy and the observable value takes the string itself. The other way
    // round, the record would be given a moved-from string.
    ProtoData().set_nickname(value);
    nicknameRP.SetValue(std::move(value));
}

void User::SetPlayerAvatar(std::string value)
{
    ProtoData().set_playeravatar(value);
    playerAvatarRP.SetValue(std::move(value));
}

void User::SetHasNewInCardsCollection(bool value)
{
    ProtoData().set_hasnewincardscollection(value);
    hasNewInCardsCollectionRP.SetValue(value);
}

void User::SetHasNewInBattleCards(bool value)
{
    ProtoData().set_hasnewinbattlecards(value);
    hasNewInBattleCardsRP.SetValue(value);
}

void User::SetHasNewInQuests(bool value)
{
    ProtoData().set_hasnewinquests(value);
    hasNewInQuestsRP.SetValue(value);
}

void User::SetHasNewInShop(bool value)
{
    ProtoData().set_hasnewinshop(value);
    hasNewInShopRP.SetValue(value);
}

CurMaxProgress User::CalcRelativeExpProgress() const
{
    const auto dictionary = CurrentDictionary();
    const PUserPromotionLevelInfo* current = nullptr;
    const PUserPromotionLevelInfo* next = nullptr;
    // The rows may come in any order, and the first row of each level counts. At level 3, with 200
    // for level 3, 350 for level 4 and 260 experience, the progress is worked out from 260, 200
    // and 350.
    for (const auto& row : dictionary->UserPromotionLevelInfoItems()) {
        if (!current && row.level() == Level()) current = &row;
        // Widened so that adding 1 to the highest int level does not overflow.
        if (!next && static_cast<std::int64_t>(row.level()) == static_cast<std::int64_t>(Level()) + 1) next = &row;
    }
    const int levelExp = current ? current->exp() : 0;
    // Without a row for the next level no upper limit is passed; without one for the current level
    // the start is 0.
    return CurMaxProgress::CalcRelativeProgress(Exp(), levelExp, next ? std::optional<int>(next->exp()) : std::nullopt);
}

const std::map<PHUDButtonType, User::HasNewEntry>& User::HasNewDict()
{
    // Built on first use. The entries point at members and capture this, which holds because a
    // User can be neither copied nor moved.
    if (!hasNewDict) {
        hasNewDict.emplace();
        (*hasNewDict)[PHUDButtonType_CardsCollection] = {&hasNewInCardsCollectionRP,
                                                         [this](bool v) { SetHasNewInCardsCollection(v); }};
        (*hasNewDict)[PHUDButtonType_BattleCards] = {&hasNewInBattleCardsRP,
                                                     [this](bool v) { SetHasNewInBattleCards(v); }};
        (*hasNewDict)[PHUDButtonType_Quests] = {&hasNewInQuestsRP, [this](bool v) { SetHasNewInQuests(v); }};
        (*hasNewDict)[PHUDButtonType_Shop] = {&hasNewInShopRP, [this](bool v) { SetHasNewInShop(v); }};
    }
    return *hasNewDict;
}

// ---- Client lists ----

std::vector<std::shared_ptr<Pet>> User::BuildPets(const std::shared_ptr<Pet>& newPet) const
{
    std::vector<std::shared_ptr<Pet>> result;
    auto& records = *keeper->record.mutable_pets();
    result.reserve(static_cast<std::size_t>(records.size()));
    bool placed = false;
    for (auto& record : records) {
        // Matched by the address of the record, not by kind, so the caller's object goes into the
        // list at its record's place and is used at most once.
        if (!placed && newPet && newPet->Record().Get() == &record) {
            result.push_back(newPet);
            placed = true;
            continue;
        }
        // Making a Pet may throw, for instance for a kind the design data lacks. The list under
        // construction is local, so the current one is untouched.
        result.push_back(std::make_shared<Pet>(keeper->Wrap(record)));
    }
    return result;
}

std::vector<std::shared_ptr<Skill>> User::BuildSkills(const std::shared_ptr<Skill>& newSkill) const
{
    std::vector<std::shared_ptr<Skill>> result;
    auto& records = *keeper->record.mutable_skills();
    result.reserve(static_cast<std::size_t>(records.size()));
    bool placed = false;
    for (auto& record : records) {
        // Same rule as in BuildPets: the given object is kept for its own record and the others
        // are wrapped anew.
        if (!placed && newSkill && newSkill->Record().Get() == &record) {
            result.push_back(newSkill);
            placed = true;
            continue;
        }
        result.push_back(std::make_shared<Skill>(keeper->Wrap(record)));
    }
    return result;
}

std::vector<std::shared_ptr<Booster>> User::BuildBoosters(bool isBoardChest,
                                                          const std::shared_ptr<Booster>& newBooster) const
{
    std::vector<std::shared_ptr<Booster>> result;
    // Boosters and board chests share the type and the building steps; the flag alone chooses the
    // record's list.
    auto& records = isBoardChest ? *keeper->record.mutable_boardchests() : *keeper->record.mutable_boosters();
    result.reserve(static_cast<std::size_t>(records.size()));
    bool placed = false;
    for (auto& record : records) {
        if (!placed && newBooster && newBooster->Record().Get() == &record) {
            result.push_back(newBooster);
            placed = true;
            continue;
        }
        result.push_back(std::make_shared<Booster>(keeper->Wrap(record)));
    }
    return result;
}

void User::RefillPetsList(const std::shared_ptr<Pet>& newPet)
{
    pets = BuildPets(newPet);
}

void User::RefillSkillsList(const std::shared_ptr<Skill>& newSkill)
{
    // Assigned after the build has succeeded. AddSkill and ReplaceSkill rely on this when they
    // undo a failed change.
    skills = BuildSkills(newSkill);
}

void User::RefillBoostersList(bool isBoardChest, const std::shared_ptr<Booster>& newBooster)
{
    // The same flag picks the client list and the record's list, which keeps the two paired.
    GetBoostersList(isBoardChest) = BuildBoosters(isBoardChest, newBooster);
}

// ---- Bottle ----

User::Bottle::Bottle(Getter getter, Setter setter)
    : protoBottleGetter(std::move(getter)), protoBottleSetter(std::move(setter))
{
    if (!protoBottleGetter) throw ArgumentNullException("protoBottleGetter");
    if (!protoBottleSetter) throw ArgumentNullException("protoBottleSetter");
    // Passes the record's own bottle, so nothing is stored again and the call just fills the
    // observable values.
    SetBottle(protoBottleGetter());
}

void User::Bottle::SetBottle(const PBottle* protoBottle)
{
    if (!protoBottle) throw ArgumentNullException("protoBottle");
    // A bottle that is already the record's own is not copied onto itself.
    if (protoBottle != protoBottleGetter()) protoBottleSetter(PBottle(*protoBottle));
    // Reads back what was just stored and publishes it, so the store has to come first.
    SetCurrentValue(CurrentValue());
    SetRecoveryEndTime(RecoveryEndTime());
}

int User::Bottle::CurrentValue() const
{
    const PBottle* bottle = protoBottleGetter();
    return bottle ? bottle->currentvalue() : 0;
}

std::optional<double> User::Bottle::RecoveryEndTime() const
{
    const PBottle* bottle = protoBottleGetter();
    // An unset end time is reported as none, which keeps it apart from a stored time of 0.
    if (!bottle || !bottle->has_recoveryendtime()) return std::nullopt;
    return bottle->recoveryendtime().value();
}

void User::Bottle::SetCurrentValue(int value)
{
    if (PBottle* bottle = protoBottleGetter()) bottle->set_currentvalue(value);
    currentValueRP.SetValue(value);
}

void User::Bottle::SetRecoveryEndTime(std::optional<double> value)
{
    if (PBottle* bottle = protoBottleGetter()) {
        // No value clears the field instead of writing 0, so RecoveryEndTime gives none
        // afterwards.
        if (value)
            bottle->mutable_recoveryendtime()->set_value(*value);
        else
            bottle->clear_recoveryendtime();
    }
    recoveryEndTimeRP.SetValueAndForceNotify(value);
}

void User::Bottle::RefreshLevelDependencies()
{
    // The value is unchanged, so an ordinary SetValue would announce nothing; the forced one makes
    // the listeners run again.
    currentValueRP.SetValueAndForceNotify(currentValueRP.Value());
}

} // namespace Game
