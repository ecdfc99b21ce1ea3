#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Model/CardEntities/BaseCard.h"
#include "Game/GameData/SkillInfo.h"
#include "Game/Model/User/CurMaxProgress.h"
#include "Game/Model/User/QuestPointForLocation.h"
#include "Game/Model/User/UserEvents.h"
#include "Game/Model/User/UserRecordKeeper.h"
#include "game_proto.pb.h"

namespace Game {

class Booster;
class GameDictionary;
class Logger;
class OnyraCardData;
class Pet;
class Skill;

// The client's model of the player over the player record `PUser`: observable values for the views, client
// objects (pets, special cards, boosters, board chests) built from the record's lists, the two bottles and the
// events of the changes. Every durable fact lives in the record, which is written only through these
// operations: each writes the record first and then the observable value, and values announce only a change
// except the end times, the patrol end, the bottle recovery times and the arena division and opponents.
//
// Item i of a client list wraps item i of the record's list. When a list changes every object of it is built
// anew, except the one just given (found by record identity), so code keeps kinds rather than objects. An
// object held across such a change, a removal or the model's replacement stays valid (see UserRecordKeeper):
// it still wraps its record, which simply is no longer the player's.
//
// Refusals log an error line and do not tell the caller. Main thread only.
class User {
public:
    static constexpr int MaxPetMembersCount = 5;
    static constexpr int MaxSkillMembersCount = 4;
    static constexpr int ArenaLeaguesCount = 5;

    // One record bottle kept in step with two observable values.
    class Bottle {
    public:
        using Getter = std::function<PBottle*()>;
        using Setter = std::function<void(const PBottle&)>;

        // Missing accessors are ArgumentNullExceptions; the record's bottle is applied at once (a record
        // without one is an ArgumentNullException of "protoBottle").
        Bottle(Getter protoBottleGetter, Setter protoBottleSetter);
        Bottle(const Bottle&) = delete;
        Bottle& operator=(const Bottle&) = delete;

        // Stores the bottle, then writes its value (announced when changed) and its recovery end (always
        // announced). A null bottle is an ArgumentNullException of "protoBottle".
        void SetBottle(const PBottle* protoBottle);
        int CurrentValue() const;
        std::optional<double> RecoveryEndTime() const;
        const Engine::IReadOnlyReactiveProperty<int>& CurrentValueRP() const { return currentValueRP; }
        const Engine::IReadOnlyReactiveProperty<std::optional<double>>& RecoveryEndTimeRP() const
        {
            return recoveryEndTimeRP;
        }
        // Announces the current value again so views recompute capacities that depend on the level.
        void RefreshLevelDependencies();

    private:
        void SetCurrentValue(int value);
        void SetRecoveryEndTime(std::optional<double> value);

        Getter protoBottleGetter;
        Setter protoBottleSetter;
        Engine::ReactiveProperty<int> currentValueRP{0};
        Engine::ReactiveProperty<std::optional<double>> recoveryEndTimeRP{std::nullopt};
    };

    // The flag of new content of a HUD button and the action that sets it.
    struct HasNewEntry {
        const Engine::IReadOnlyReactiveProperty<bool>* Flag;
        std::function<void(bool)> Set;
    };

    // A uniform draw from minInclusive to maxExclusive.
    using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;
    using QuestPointsProvider = std::function<std::vector<QuestPointForLocation>()>;
    using BoosterCreator = std::function<std::shared_ptr<Booster>(const std::string& kind, PBoosterSourceType)>;

    // Builds the model over the record: its client lists, bottles and observable values. A record naming a
    // pet, special card or booster kind the design data lacks fails, naming the kind.
    explicit User(PUser protoData);
    // A null record is an ArgumentNullException of "protoData".
    explicit User(std::unique_ptr<PUser> protoData);
    ~User();
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    const PUser& ProtoData() const { return keeper->record; }
    // The record itself, for the owner of a non-const object; a const one hands out the record read-only.
    PUser& ProtoData() { return keeper->record; }
    const std::shared_ptr<UserRecordKeeper>& Keeper() const { return keeper; }
    UserEvents& Events() const { return *keeper->events; }
    // Subscriptions on the replaced object hear nothing more. A null object is an ArgumentNullException.
    void SetEvents(std::shared_ptr<UserEvents> newEvents);

    // Draws for GetRandomPet and GetBarkForQuestGiver (Engine::Random unless replaced).
    void SetRandomRange(RandomRange random);
    // The quest points of the map items, read when QuestLocations is first asked (none until set).
    void SetQuestPointsProvider(QuestPointsProvider provider) { questPointsProvider = std::move(provider); }
    // Booster generation for AddBoosterByKind (the local server installs it).
    void SetBoosterCreator(BoosterCreator creator) { boosterCreator = std::move(creator); }

    // ---- Profile ----
    const std::string& Id() const { return ProtoData().userbase().id(); }
    int Level() const { return ProtoData().userbase().level(); }
    int Exp() const { return ProtoData().userbase().exp(); }
    PStage Stage() const { return ProtoData().stage(); }
    const std::string& Nickname() const { return ProtoData().nickname(); }
    const std::string& PlayerAvatar() const { return ProtoData().playeravatar(); }
    bool HasNewInCardsCollection() const { return ProtoData().hasnewincardscollection(); }
    bool HasNewInBattleCards() const { return ProtoData().hasnewinbattlecards(); }
    bool HasNewInQuests() const { return ProtoData().hasnewinquests(); }
    bool HasNewInShop() const { return ProtoData().hasnewinshop(); }

    // Reports the analytics level event, writes the level and always raises LevelChanged.
    void SetLevel(int value);
    // Raises ExpChanged with new minus old, 0 included.
    void SetExp(int value);
    // Only a higher stage is written and announced: the stage never decreases.
    void SetStage(PStage value);
    void SetNickname(std::string value);
    void SetPlayerAvatar(std::string value);
    void SetHasNewInCardsCollection(bool value);
    void SetHasNewInBattleCards(bool value);
    void SetHasNewInQuests(bool value);
    void SetHasNewInShop(bool value);

    bool IsShopLocked() const { return Stage() < PStage_ShopTutorial; }
    bool IsShopUnlocked() const { return Stage() > PStage_ShopTutorial - 1; }
    // The experience bar of the current level.
    CurMaxProgress CalcRelativeExpProgress() const;
    const std::map<PHUDButtonType, HasNewEntry>& HasNewDict();

    const Engine::IReadOnlyReactiveProperty<int>& LevelRP() const { return levelRP; }
    const Engine::IReadOnlyReactiveProperty<int>& ExpRP() const { return expRP; }
    const Engine::IReadOnlyReactiveProperty<int>& CoinsRP() const { return coinsRP; }
    const Engine::IReadOnlyReactiveProperty<int>& CrystalsRP() const { return crystalsRP; }
    const Engine::IReadOnlyReactiveProperty<int>& BoosterChargesRP() const { return boosterChargesRP; }
    const Engine::IReadOnlyReactiveProperty<int>& PetFragmentRP() const { return petFragmentRP; }
    const Engine::IReadOnlyReactiveProperty<std::string>& NicknameRP() const { return nicknameRP; }
    const Engine::IReadOnlyReactiveProperty<std::string>& PlayerAvatarRP() const { return playerAvatarRP; }
    const Engine::IReadOnlyReactiveProperty<double>& DailyChestEndTimeRP() const { return dailyChestEndTimeRP; }
    const Engine::IReadOnlyReactiveProperty<double>& ShopPricesEndTimeRP() const { return shopPricesEndTimeRP; }
    const Engine::IReadOnlyReactiveProperty<double>& ShopSuppliesEndTimeRP() const { return shopSuppliesEndTimeRP; }
    const Engine::IReadOnlyReactiveProperty<double>& ArenaDayEndTimeRP() const { return arenaDayEndTimeRP; }
    const Engine::IReadOnlyReactiveProperty<double>& ArenaCompetitionEndTimeRP() const
    {
        return arenaCompetitionEndTimeRP;
    }
    const Engine::IReadOnlyReactiveProperty<double>& DailyTasksEndTimeRP() const { return dailyTasksEndTimeRP; }
    const Engine::IReadOnlyReactiveProperty<double>& PatrolEndTimeRP() const { return patrolEndTimeRP; }
    const Engine::IReadOnlyReactiveProperty<int>& ArenaLeagueRP() const { return arenaLeagueRP; }
    const Engine::IReadOnlyReactiveProperty<std::string>& ArenaDivisionRP() const { return arenaDivisionRP; }
    const Engine::IReadOnlyReactiveProperty<std::uint32_t>& ArenaPassedAttacksRP() const
    {
        return arenaPassedAttacksRP;
    }
    const Engine::IReadOnlyReactiveProperty<std::uint32_t>& ArenaPassedDefensesRP() const
    {
        return arenaPassedDefensesRP;
    }
    const Engine::IReadOnlyReactiveProperty<int>& ArenaGlobalPointsRP() const { return arenaGlobalPointsRP; }
    const Engine::IReadOnlyReactiveProperty<std::shared_ptr<const PArenaUsersContainer>>&
    ArenaOpponentsContainerRP() const
    {
        return arenaOpponentsContainerRP;
    }
    const Engine::IReadOnlyReactiveProperty<std::shared_ptr<const PArenaDivisionInfo>>& ArenaDivisionInfoRP() const
    {
        return arenaDivisionInfoRP;
    }
    const Engine::IReadOnlyReactiveProperty<bool>& HasNewInCardsCollectionRP() const
    {
        return hasNewInCardsCollectionRP;
    }
    const Engine::IReadOnlyReactiveProperty<bool>& HasNewInBattleCardsRP() const { return hasNewInBattleCardsRP; }
    const Engine::IReadOnlyReactiveProperty<bool>& HasNewInQuestsRP() const { return hasNewInQuestsRP; }
    const Engine::IReadOnlyReactiveProperty<bool>& HasNewInShopRP() const { return hasNewInShopRP; }
    const Engine::IReadOnlyReactiveProperty<PStage>& StageRP() const { return stageRP; }

    // ---- Resources ----
    const google::protobuf::RepeatedPtrField<PResource>& Resources() const { return ProtoData().resources(); }
    // 0 for an absent kind; an empty kind is an ArgumentException "null or empty kind".
    int GetResourceCount(const std::string& kind) const;
    // An amount of 0 always holds.
    bool HasResource(const std::string& kind, int amount) const;
    bool HasResource(const PResource* resource) const;
    bool HasResources(const std::vector<PResource>* resources) const;
    // Sets the amount of the kind: one addition or spend with ResourceChanged, then the currency observable.
    // A null resource is an ArgumentNullException of "newResource", a negative count an ArgumentException
    // "Invalid amount:{0}"; nothing changes then. A kind that names no resource type is counted without an
    // observable.
    void ReplaceResource(const PResource* newResource);
    PResource BoosterChargesPrice() const;
    int BoosterChargesResourceAmount() const;
    int BoosterChargesAmount() const;
    int CalcAdditionalChargesCount(const Booster& booster) const;
    // Whether the player owns every resource of the list (the check the card upgrades use).
    BaseCard::ExternalContext ResourcesContext() const;

    // ---- Pets and special cards ----
    const std::vector<std::shared_ptr<Pet>>& Pets() const { return pets; }
    const std::vector<std::shared_ptr<Skill>>& Skills() const { return skills; }
    std::shared_ptr<Pet> GetPet(const std::string& kind) const;
    // A null list is an ArgumentNullException of "candidates".
    static std::shared_ptr<Pet> GetPet(const std::string& kind, const std::vector<std::shared_ptr<Pet>>* candidates);
    // Null out of range; without canReturnNull that is an ArgumentException "null pet, index:{0}, pets:{1}".
    std::shared_ptr<Pet> GetPetByIndex(int index, bool canReturnNull) const;
    std::shared_ptr<Pet> GetPetByNumber(int number, bool canReturnNull) const;
    bool HasPet(const std::string& kind) const;
    std::shared_ptr<Pet> GetRandomPet() const;
    bool HasPetsNew() const;
    std::shared_ptr<Skill> GetSkill(const std::string& kind) const;
    // The card a card-upgrade request names (errors "Unexpected ..." and "null res, ...").
    std::shared_ptr<BaseCard> GetCard(PBaseCardType type, const std::string& kind, const std::string& petKind) const;
    // The battle data of the special card; a card the player lacks logs "can't find skill [kind]" and gives none.
    std::shared_ptr<OnyraCardData> GetSkillBattleData(const std::string& kind, std::optional<int> energy = {}) const;
    std::vector<SkillInfo> GetLockedSkillInfoItems() const;
    static std::vector<SkillInfo> GetLockedSkillInfoItems(const GameDictionary& gameDictionary,
                                                          const std::vector<std::shared_ptr<Skill>>& skills);

    void AddPet(const std::shared_ptr<Pet>& pet);
    void RemovePet(const std::string& petKind);
    void ReplacePet(const std::shared_ptr<Pet>& pet);
    void AddSkill(const std::shared_ptr<Skill>& skill);
    void ReplaceSkill(const std::shared_ptr<Skill>& skill);

    bool HasPetsCollectionNotifications() const;
    bool HasSkillsCollectionNotifications() const;
    bool HasCardsCollectionNotifications() const;
    BaseCard::UpgradeResult CalcUpgradeResultForCollectionItems() const;

    // ---- Teams ----
    const google::protobuf::RepeatedPtrField<std::string>& BattlePets() const { return ProtoData().battlepets(); }
    const google::protobuf::RepeatedPtrField<std::string>& BattleSkills() const { return ProtoData().battleskills(); }
    const google::protobuf::RepeatedPtrField<std::string>& ArenaAttackPets() const
    {
        return ProtoData().arenaattackpets();
    }
    const google::protobuf::RepeatedPtrField<std::string>& ArenaDefensePets() const
    {
        return ProtoData().arenadefensepets();
    }
    // The patrol team, else the battle team.
    const google::protobuf::RepeatedPtrField<std::string>& PatrolPets() const;
    const google::protobuf::RepeatedPtrField<std::string>& PatrolSkills() const;
    // Kinds the player lacks are logged ("Not found '...' in user pets") and kept.
    void SetBattlePets(std::vector<std::string> items);
    void SetPatrolPets(std::vector<std::string> items);
    void SetBattleSkills(std::vector<std::string> items);
    void SetPatrolSkills(std::vector<std::string> items);
    void SetArenaAttackPets(std::vector<std::string> items);
    void SetArenaDefensePets(std::vector<std::string> items);
    // The pets of the team in order, null for a kind not owned.
    std::vector<std::shared_ptr<Pet>> GetTeam(bool isPatrol) const;
    // The deck's cards with energy for at least one charge, in deck order. A kind the player does not own is
    // logged and left out.
    std::vector<std::string> GetReadyToBattleSkills(bool isPatrol) const;
    // Attack or Defense; another type is an ArgumentException "Unexpected teamType={0}".
    std::vector<std::shared_ptr<Pet>> GetArenaPets(PArenaTeamType teamType) const;

    // ---- Boosters and board chests ----
    const std::vector<std::shared_ptr<Booster>>& Boosters() const { return boosters; }
    const std::vector<std::shared_ptr<Booster>>& BoardChests() const { return boardChests; }
    std::shared_ptr<Booster> GetBoardChest(const std::string& kind, bool canReturnNull) const;
    std::shared_ptr<Booster> GetBoosterAnyType(const std::string& kind) const;
    std::shared_ptr<Booster> GetBoosterAnyType(const PBooster* pBooster) const;
    bool ContainsBooster(const Booster* booster, bool isBoardChest) const;
    std::shared_ptr<Booster> GetFirstBoosterOrDefault(bool isBoardChest) const;
    void AddBooster(const std::shared_ptr<Booster>& booster);
    bool RemoveBooster(const std::shared_ptr<Booster>& booster);
    void AddBoosterByKind(const std::string& boosterKind, PBoosterSourceType sourceType);

    // ---- Arena and alerts ----
    int ArenaLeague() const { return ProtoData().arenaleague(); }
    const std::string& ArenaDivision() const { return ProtoData().arenadivision(); }
    std::uint32_t ArenaPassedAttacks() const { return ProtoData().arenapassedattacks(); }
    std::uint32_t ArenaPassedDefenses() const { return ProtoData().arenapasseddefenses(); }
    int ArenaGlobalPoints() const { return ProtoData().arenaglobalpoints(); }
    const std::shared_ptr<const PArenaDivisionInfo>& ArenaDivisionInfo() const { return arenaDivisionInfoRP.Value(); }
    const std::shared_ptr<const PArenaUsersContainer>& ArenaOpponentsContainer() const
    {
        return arenaOpponentsContainerRP.Value();
    }
    void SetArenaDivisionInfo(std::shared_ptr<const PArenaDivisionInfo> value);
    void SetArenaOpponentsContainer(std::shared_ptr<const PArenaUsersContainer> value);
    // A value above the daily total is logged and stored.
    void SetArenaPassedAttacks(std::uint32_t value);
    void SetArenaPassedDefenses(std::uint32_t value);
    void SetArenaGlobalPoints(int value);
    void ArenaNewDayReceived(int arenaLeague, std::string arenaDivision);
    bool HasArenaDivision() const { return !ArenaDivision().empty(); }
    int ArenaNextLeague() const { return ArenaLeague() + 1; }
    int CalcCurrentLeague(std::optional<int> newLeague) const { return newLeague ? *newLeague - 1 : ArenaLeague(); }
    bool HasArenaDivisionInfo() const;
    bool HasArenaOpponentsContainer() const { return ArenaOpponentsContainer() != nullptr; }
    std::uint32_t ArenaTotalAttacks() const;
    PResource ArenaUpdateOpponentsPrice() const;
    // Signed: more passed attacks than the daily total give a negative number.
    std::int64_t ArenaRemainingAttacks() const;
    bool IsArenaTutorial() const { return Stage() == PStage_StartArena; }
    // An empty id is an ArgumentNullException of "userId"; a user found nowhere an exception
    // "null arenaUser, isMyUser=..., userId=...".
    const PArenaUser& GetArenaUser(const std::string& userId) const;
    int ArenaPoints() const;
    int ArenaPosition() const;

    const google::protobuf::RepeatedPtrField<PUserAlert>& Alerts() const { return ProtoData().alerts(); }
    void AddAlert(const PUserAlert& alert);
    void DeleteAlert(int id);
    std::vector<std::pair<PUserAlert, PArenaAlert>> GetArenaAlerts() const;
    // Adds the numbers to the first arena defence alert in place, without an event (the local server counts
    // defences into the alert the player has not read yet); false when there is no such alert.
    bool AddToArenaDefenseAlert(const PArenaAlertDefense& defense);
    int GetNewAlertId() const;
    const PUserAlert* GetAlertOrDefault(int id) const;

    // ---- Timed fields ----
    double DailyChestEndTime() const { return ProtoData().dailychestendtime(); }
    double ShopPricesEndTime() const { return ProtoData().shoppricesendtime(); }
    double ShopSuppliesEndTime() const { return ProtoData().shopsuppliesendtime(); }
    double ArenaDayEndTime() const { return ProtoData().arenadayendtime(); }
    double ArenaCompetitionEndTime() const { return ProtoData().arenacompetitionendtime(); }
    double DailyTasksEndTime() const { return ProtoData().dailytasksendtime(); }
    // The largest double without a current patrol.
    double PatrolEndTime() const;
    // Stores the end time of the type, announced always. Another type logs "unexpected type=..." and changes
    // nothing; so does PatrolEnd without a current patrol (there is no record to hold it).
    void SetTimeableObjectTime(PTimeableObjectType type, double time);

    // ---- Bottles ----
    const Bottle& ElixirBottle() const { return *elixirBottle; }
    const Bottle& EnergyCrystalBottle() const { return *energyCrystalBottle; }
    // Elixir or EnergyCrystal; another type is an ArgumentException "unexpected bottleType={0}".
    const Engine::IReadOnlyReactiveProperty<int>& GetBottleCurrentValueRP(PBottleType bottleType) const;
    const Engine::IReadOnlyReactiveProperty<std::optional<double>>&
    GetBottleRecoveryEndTimeRP(PBottleType bottleType) const;
    void SetBottle(const PBottle* protoBottle);
    // The bottle's value against the capacity at the level; a level without a row logs an error and has
    // capacity 0.
    CurMaxProgress CalcBottleProgress(PBottleType bottleType, std::optional<int> overrideLevel = {},
                                      std::optional<int> overrideValue = {}) const;
    void Get_ShopItem_Info(PBottleType bottleType, float countFactor, int& currentCount, int& deltaCount,
                           int& totalCount) const;

    // ---- Daily chest, daily tasks, supplies and purchases ----
    const PDailyChest* DailyChest() const;
    void SetNewDailyChest(const PDailyChest& dailyChest);
    void SetDailyChestTaken();
    const google::protobuf::RepeatedPtrField<PDailyTask>& DailyTasks() const { return ProtoData().dailytasks(); }
    void SetNewDailyTasks(std::vector<PDailyTask> items);
    int DailyTasksMinUserLevel() const;
    bool IsDailyTasksLocked() const { return Level() < DailyTasksMinUserLevel(); }
    std::vector<PSupply> ReadyToBuySupplies() const;
    // An empty kind is an ArgumentNullException of "kind"; none found without canReturnNull a
    // KeyNotFoundException "Not found supply, kind='{0}', isPurchased={1}".
    const PSupply* GetSupply(const std::string& kind, bool isPurchased, bool canReturnNull) const;
    void SetNewSupplies(std::vector<PSupply> items);
    void SetSupplyPurchased(const std::string& kind);
    int GetConsumablePurchasesCount(const std::string& kind) const;
    void SetConsumablePurchasesCount(const std::string& kind, int count);
    void ClearConsumablePurchasesCount();
    // The count cut toward zero, saturating at the int range.
    int Get_ShopItem_CountValue(bool isCountAsFactor, float count, const std::string& debugInfo = {}) const;
    float Get_ShopItem_CountFactor(bool isCountAsFactor, float count, const std::string& debugInfo = {}) const;

    // ---- Quests, quest givers and barks ----
    const google::protobuf::RepeatedPtrField<PQuest>& Quests() const { return ProtoData().quests(); }
    void SetQuests(std::vector<PQuest> quests);
    void AddQuest(const PQuest& quest);
    void RemoveQuest(const PQuest& quest);
    void ReplaceQuest(const PQuest& quest);
    const google::protobuf::RepeatedPtrField<std::string>& ClosedQuests() const { return ProtoData().closedquests(); }
    void AddToCloseQuest(const std::string& questKind);
    std::vector<PQuestBarks> QuestBarks() const;
    void SetQuestBarks(std::vector<PQuestBarks> barks);
    std::string GetBarkForQuestGiver(const std::string& questGiver) const;
    void SetBarksForQuestGiver(const std::string& questGiver, std::vector<std::string> barks);
    std::vector<PQuestGiver> QuestGivers() const;
    void SetQuestGivers(std::vector<PQuestGiver> questGivers);
    void SetQuestGiver(const PQuestGiver& questGiver);
    const PQuestGiver* GetQuestGiver(const std::string& kind) const;
    const std::vector<QuestPointForLocation>& QuestLocations();
    void InitLocation(const std::vector<QuestPointForLocation>& newLocations);

    // ---- Map position, dungeon visits, patrol and parameters ----
    const std::string& MapLevel() const { return ProtoData().maplevel(); }
    void SetMapLevel(std::string value) { ProtoData().set_maplevel(std::move(value)); }
    const std::string& LastDungeon() const { return ProtoData().lastdungeon(); }
    void SetLastDungeon(std::string value) { ProtoData().set_lastdungeon(std::move(value)); }
    std::string GetRoom(const std::string& map) const;
    void SetRoom(const std::string& map, const std::string& roomKind);
    const PCurrentBattleData* CurrentBattleData() const;
    void SetCurrentBattleData(std::optional<PCurrentBattleData> value);
    bool IsInBattle() const { return ProtoData().has_currentbattledata(); }
    const google::protobuf::Map<std::string, PDungeonDifficultVisitsInfo>& DungeonsVisitInfo() const
    {
        return ProtoData().dungeonsvisists();
    }
    // The visit of the difficulty, made and stored when there is none.
    PDungeonVisitsInfo& GetDungeonVisitInfo(const std::string& dungeonKind, PDungeonDifficult difficult);
    void SetDungeonInfo(const std::string& dungeonKind, PDungeonDifficult difficult, const PDungeonVisit& dungeonInfo);
    void StartDungeon(const std::string& dungeonKind, PDungeonDifficult difficult);
    const PPatrol* CurrentPatrol() const;
    // Storing a patrol also sets the patrol end time; storing none clears the patrol and leaves the end time.
    void SetCurrentPatrol(std::optional<PPatrol> patrol);
    // By the device clock, not model time; true without a patrol.
    // kept-name: PatrolTimeIsFinihed, spelled so on purpose.
    bool PatrolTimeIsFinihed() const;
    // Every enemy of the first boss room is down (a boss room without enemies counts as won); false without a
    // patrol or without a boss room.
    bool WinInPatrol() const;
    const std::map<std::string, std::string>& UserParams();
    void RefillParams(const std::map<std::string, std::string>& newParams);
    void AddParam(const std::string& key, const std::string& value);
    std::string GetParamString(const std::string& key, const std::string& defValue);
    bool GetParamBool(const std::string& key, bool defValue);
    void SetParamBool(const std::string& key, bool newValue);

    static const Logger& logger();

private:
    Bottle& Internal_GetBottle(PBottleType bottleType) const;
    void SetLevelInternal(int value);
    void SetArenaLeague(int value);
    void SetArenaDivision(std::string value);
    void SetPatrolEndTime(double value);

    const PResource* GetResource(const std::string& kind) const;
    PResource* GetResource(const std::string& kind);
    void AddResource(const PResource& resource);
    bool TrySpendResource(const PResource& resource);
    void TryRefreshCommonResource(const PResource& originalResource);

    std::vector<std::shared_ptr<Pet>> BuildPets(const std::shared_ptr<Pet>& newPet) const;
    std::vector<std::shared_ptr<Skill>> BuildSkills(const std::shared_ptr<Skill>& newSkill) const;
    std::vector<std::shared_ptr<Booster>> BuildBoosters(bool isBoardChest,
                                                        const std::shared_ptr<Booster>& newBooster) const;
    void RefillPetsList(const std::shared_ptr<Pet>& newPet);
    void RefillSkillsList(const std::shared_ptr<Skill>& newSkill);
    void RefillBoostersList(bool isBoardChest, const std::shared_ptr<Booster>& newBooster);
    std::vector<std::shared_ptr<Booster>>& GetBoostersList(bool isBoardChest);
    const std::vector<std::shared_ptr<Booster>>& GetBoostersList(bool isBoardChest) const;
    google::protobuf::RepeatedPtrField<PBooster>& GetBoostersProtoList(bool isBoardChest);
    std::shared_ptr<Booster> GetBooster(const std::string& kind, bool isBoardChest, bool canReturnNull) const;
    std::shared_ptr<Booster> GetBooster(const PBooster* pBooster, bool isBoardChest, bool canReturnNull) const;
    static bool IsBoardChest(const Booster& booster);

    void SetTeam(google::protobuf::RepeatedPtrField<std::string>& list, std::vector<std::string> items, bool pets);
    int EnergyForPatrol(const Skill& skill) const;

    const PUserAlert* GetMaxAlertOrDefault() const;
    int GetMaxAlertIdOrMinus1() const;
    void RefillParamsFromCache();
    int RandomIndex(int count) const;

    std::shared_ptr<UserRecordKeeper> keeper;
    std::vector<Engine::Subscription> disposables;
    std::vector<std::shared_ptr<Pet>> pets;
    std::vector<std::shared_ptr<Skill>> skills;
    std::vector<std::shared_ptr<Booster>> boosters;
    std::vector<std::shared_ptr<Booster>> boardChests;
    std::unique_ptr<Bottle> elixirBottle;
    std::unique_ptr<Bottle> energyCrystalBottle;

    Engine::ReactiveProperty<int> levelRP;
    Engine::ReactiveProperty<int> expRP;
    Engine::ReactiveProperty<int> coinsRP;
    Engine::ReactiveProperty<int> crystalsRP;
    Engine::ReactiveProperty<int> boosterChargesRP;
    Engine::ReactiveProperty<int> petFragmentRP;
    Engine::ReactiveProperty<std::string> nicknameRP;
    Engine::ReactiveProperty<std::string> playerAvatarRP;
    Engine::ReactiveProperty<double> dailyChestEndTimeRP;
    Engine::ReactiveProperty<double> shopPricesEndTimeRP;
    Engine::ReactiveProperty<double> shopSuppliesEndTimeRP;
    Engine::ReactiveProperty<double> arenaDayEndTimeRP;
    Engine::ReactiveProperty<double> arenaCompetitionEndTimeRP;
    Engine::ReactiveProperty<double> dailyTasksEndTimeRP;
    Engine::ReactiveProperty<double> patrolEndTimeRP;
    Engine::ReactiveProperty<int> arenaLeagueRP;
    Engine::ReactiveProperty<std::string> arenaDivisionRP;
    Engine::ReactiveProperty<std::uint32_t> arenaPassedAttacksRP;
    Engine::ReactiveProperty<std::uint32_t> arenaPassedDefensesRP;
    Engine::ReactiveProperty<int> arenaGlobalPointsRP;
    Engine::ReactiveProperty<std::shared_ptr<const PArenaUsersContainer>> arenaOpponentsContainerRP;
    Engine::ReactiveProperty<std::shared_ptr<const PArenaDivisionInfo>> arenaDivisionInfoRP;
    Engine::ReactiveProperty<bool> hasNewInCardsCollectionRP;
    Engine::ReactiveProperty<bool> hasNewInBattleCardsRP;
    Engine::ReactiveProperty<bool> hasNewInQuestsRP;
    Engine::ReactiveProperty<bool> hasNewInShopRP;
    Engine::ReactiveProperty<PStage> stageRP;

    std::optional<std::map<std::string, std::string>> userParams;
    std::optional<std::vector<QuestPointForLocation>> questLocations;
    bool isInitLocation = false;
    std::optional<std::map<PHUDButtonType, HasNewEntry>> hasNewDict;

    RandomRange randomRange;
    QuestPointsProvider questPointsProvider;
    BoosterCreator boosterCreator;
};

} // namespace Game
