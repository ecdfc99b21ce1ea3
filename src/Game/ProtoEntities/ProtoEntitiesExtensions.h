#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/duration.pb.h>
#include <google/protobuf/generated_enum_reflection.h>

#include "Game/Protocol/MessageNames.h"
#include "Game/Utils/EnumText.h"
#include "game_proto.pb.h"

namespace Game {
class Logger;
}

// Factories of protocol messages, converters into them and readers of the short text formats in which the
// design tables spell resources, costs and ranges. One namespace over several libraries: the members here
// need only the messages; members that need the player model or the game dictionary join the namespace from
// the libraries above those, in files named ProtoEntitiesExtensions.<Area> next to the types they need.
//
// Every member returns a new message or value and changes nothing else (Inc, Dec and Mult change the given
// resource). Texts compare exactly unless a member says that case is ignored; numbers in texts are decimal
// integers in the invariant form (white space and a sign allowed; anything else a FormatException, a value
// beyond 32 bits an OverflowException).
namespace Game::ProtoEntitiesExtensions {

// The one logger of the namespace's members, whichever library they join it from.
const Logger& ExtensionsLogger();

// Kinds and prefixes.
inline constexpr std::string_view BoosterPrefix = "cb_";
inline constexpr std::string_view br_board_chest = "br_board_chest";
inline constexpr std::string_view rs_ = "rs_";
inline constexpr std::string_view BoosterChargesKind = "rs_booster_charge";
inline constexpr std::string_view PetFragmentKind = "rs_pet_fragment";
inline constexpr std::string_view arena_tutorial_user_id = "arena_tutorial_user_id";
inline constexpr char ColonChar = ':';
inline constexpr std::string_view UnitPrefix = "un_";
inline constexpr std::string_view EnemyPrefix = "en_";
inline constexpr std::string_view SummonPrefix = "sm_";
inline constexpr std::string_view CharacterPrefix = "ch_";
inline constexpr std::string_view OnyraSkillPrefix = "oc_";
inline constexpr std::string_view ab_ = "ab_";
inline constexpr std::string_view pab_ = "pab_";
inline constexpr std::string_view passive_ = "passive_";
inline constexpr std::string_view StatePrefix = "state_";
inline constexpr std::string_view Shop_ElixirPrefix = "elixir_";
inline constexpr std::string_view Shop_EnergyPrefix = "energy_";
inline constexpr std::string_view Shop_BoosterChargesPrefix = "booster_charges_";
inline constexpr std::string_view CardPrefix = "card:";
inline constexpr std::string_view PetCardPrefix = "card:pet:";
inline constexpr std::string_view OnyraCardPrefix = "card:onyra:";

inline constexpr int AbilityMaxLevel = 12;
inline constexpr int PassiveMaxLevel = 8;
inline constexpr int OnyraSkillMaxLevel = 25;
inline constexpr int PetMaxLevel = 27;
inline constexpr int PetMaxStars = 24;

// Kinds of daily tasks, on which the daily-tasks dialog routes a click.
inline constexpr std::string_view dailyquest_arena_battle = "dailyquest_arena_battle";
inline constexpr std::string_view dailyquest_card_open = "dailyquest_card_open";
inline constexpr std::string_view dailyquest_finish_all_dailyquests = "dailyquest_finish_all_dailyquests";
inline constexpr std::string_view dailyquest_free_container = "dailyquest_free_container";
inline constexpr std::string_view dailyquest_heal_pet = "dailyquest_heal_pet";
inline constexpr std::string_view dailyquest_onyra_cards_charge = "dailyquest_onyra_cards_charge";
inline constexpr std::string_view dailyquest_onyra_cards_use = "dailyquest_onyra_cards_use";
inline constexpr std::string_view dailyquest_pet_any_promotion = "dailyquest_pet_any_promotion";
inline constexpr std::string_view dailyquest_pet_star_promotion = "dailyquest_pet_star_promotion";
inline constexpr std::string_view dailyquest_pet_active_promotion = "dailyquest_pet_active_promotion";
inline constexpr std::string_view dailyquest_pet_passive_promotion = "dailyquest_pet_passive_promotion";
inline constexpr std::string_view dailyquest_police_orders = "dailyquest_police_orders";
inline constexpr std::string_view dailyquest_shop_deal = "dailyquest_shop_deal";

// The letter that ends a cost string, to its resource kind: 'G' gold, 'C' crystals.
const std::map<char, std::string>& CharKindResourcesDict();
// Resource kind to its icon ("sprite.atlas.bundle"); a kind without an icon is a KeyNotFoundException of `at`.
const std::map<std::string, std::string>& KindIconResourcesDict();

// The value of a protocol enumeration that a text names (see ParseEnumText: white space ignored, a declared
// number, or a value's short name in any letter case).
template <class E>
std::optional<E> EnumFromText(std::string_view text)
{
    const google::protobuf::EnumDescriptor& type = *google::protobuf::GetEnumDescriptor<E>();
    std::vector<std::string> names;
    std::vector<EnumMember> members;
    names.reserve(static_cast<std::size_t>(type.value_count()));
    for (int i = 0; i < type.value_count(); ++i) names.push_back(Protocol::EnumValueShortName(*type.value(i)));
    for (int i = 0; i < type.value_count(); ++i)
        members.push_back({names[static_cast<std::size_t>(i)], type.value(i)->number()});
    if (auto value = ParseEnumText(members, text)) return static_cast<E>(*value);
    return std::nullopt;
}

// The short name of a protocol enumeration value ("Gold" for PResourceType_Gold); the number for one the
// schema does not declare.
template <class E>
std::string EnumName(E value)
{
    const auto* described = google::protobuf::GetEnumDescriptor<E>()->FindValueByNumber(static_cast<int>(value));
    return described ? Protocol::EnumValueShortName(*described) : std::to_string(static_cast<int>(value));
}

// Resources.
::PResource PResource(std::string kind, std::int32_t count);
::PResource CreateGold(std::int32_t amount);
::PResource CreateCrystal(std::int32_t amount);
::PResource CreateExp(std::int32_t amount);
::PResource CreatePetFragment(std::int32_t amount);
// The price of one extra booster card: one booster charge.
::PResource BoosterChargesPrice();
// Count plus or minus the value, in place; a result beyond 32 bits is an OverflowException and leaves the
// count as it was.
void Inc(::PResource& res, std::int32_t value);
void Dec(::PResource& res, std::int32_t value);
// Count × factor in single precision, rounded to the nearest integer with halves to the even neighbour, in
// place. A NaN factor is an ArgumentException, a result beyond 32 bits an OverflowException; either leaves
// the count as it was.
void Mult(::PResource& res, float factor);
// "[PResource: Kind={0}, Count={1}]"
std::string ToString(const ::PResource& res);
PResourceType Type(const ::PResource& res);
// "rs_" and the type's name in small letters; "rs_booster_charge" and "rs_pet_fragment" for the two-word types.
std::string StringValue(PResourceType type);
// The type of a resource kind: the two-word kinds by their text, any other by its text after the first three
// characters with "_" removed, in any letter case. An ArgumentException for a kind that names no type.
PResourceType PResourceTypeFromString(std::string_view kind);
bool IsResourceKind(std::string_view kind);
// "kind count": split at every blank; part 0 the kind, part 1 the count, further parts ignored. An empty text
// is an ArgumentNullException of "s"; a missing count an IndexOutOfRangeException.
::PResource ParseResourceString(std::string_view s);
// A count and one letter naming the resource ("150G", " 20C "), trimmed first. An empty text is an
// ArgumentNullException of "s"; an unknown letter an ArgumentException "Unexpected lastChar='X', s='7X'"; a
// negative count a FormatException.
::PResource ParseCostString(std::string_view s);

// Texts of enumerations: the value's name in small letters; names read back in any letter case, an
// ArgumentException for a text that names no value.
std::string StringValue(PBaseCardType type);
PBaseCardType PBaseCardTypeFromString(std::string_view s);
std::string StringValue(PShopTabType type);
PShopTabType PShopTabTypeFromString(std::string_view s);

// Ranges.
::PIntRange PIntRange(std::int32_t min, std::int32_t max);
// Two integers joined by ".." or ":", stored as written (either order). An empty text is an
// ArgumentNullException of "s"; a missing second number an IndexOutOfRangeException.
::PIntRange PIntRange(std::string_view s);
// Min ≤ value ≤ Max.
bool ContainsValue(const ::PIntRange& range, std::int32_t value);

// Durations.
// Parts joined by ":", each a number and a unit letter: "d" days, "h" hours, "m" minutes, "s" seconds, in
// any order and repeated at will ("1d:2h:30m" is 95400). The number of every part is read first (an unsigned
// integer; a FormatException when there is none, as for an empty part); an unknown unit logs the error
// "Unexpected lastChar='w'" and adds nothing. A sum beyond 32 bits is an OverflowException.
std::uint32_t StringToSeconds(std::string_view s);
// A time span written "[-][d.]hh:mm[:ss[.fffffff]]" (white space around it allowed): hours below 24,
// minutes and seconds below 60, at most seven fraction digits, at most the 315,576,000,000 seconds a Duration
// holds. A text of another form is a FormatException, a component out of its range an OverflowException.
google::protobuf::Duration CreateDuration(std::string_view item);

// Checks.
// 3 to 16 characters, counted as UTF-16 units (a character beyond the basic plane counts two).
bool IsValidNickname(std::string_view s);
// Not empty, not beginning with a decimal digit and holding no blank.
bool IsValidKind(std::string_view kind);

// Boosters.
bool IsBoosterKind(std::string_view kind);
// Whether a booster's view name makes it a board chest. The player model applies it to `Booster::View`.
bool IsBoardChest(std::string_view boosterView);
// The view name of a booster: its `View` up to the first ':'.
std::string GetView(const ::PBoosterInfo& info);
// The same, and the rank after the ':' when it is there and not empty (a FormatException when it is no
// integer).
std::string GetView(const ::PBoosterInfo& info, std::optional<std::int32_t>& rank);

// The repeated tables of the design data, each by its name: a record rather than a list of arguments, so that two
// tables of one type (the regeneration tables, the bottle tables, pets and monsters) cannot change places
// unnoticed.
struct GameDictionaryItems {
    std::vector<::PUserPromotionLevelInfo> userPromotionLevelInfoItems;
    std::vector<::PBoosterInfo> boosterInfoItems;
    std::vector<::PBoosterCardInfo> boosterCardInfoItems;
    std::vector<::PManaInfo> manaInfoItems;
    std::vector<::PBottleInfo> elixirInfoItems;
    std::vector<::PRegenerableValueRegenInfo> petHealthRegenInfoItems;
    std::vector<::PRegenerableValueRegenInfo> enemyHealthRegenInfoItems;
    std::vector<::PBottleInfo> energyCrystalInfoItems;
    std::vector<::PRegenerableValueRegenInfo> onyraCardEnergyRegenInfoItems;
    std::vector<::PCharacterData> petClassInfos;
    std::vector<::PPetLevelInfo> petLevelInfoItems;
    std::vector<::PPetPromotionLevelInfo> petPromotionLevelInfoItems;
    std::vector<::PPetSlotInfo> petSlotInfoItems;
    std::vector<::PPetStarInfo> petStarInfoItems;
    std::vector<::PFighterAbilityConfig> fighterAbilityConfigItems;
    std::vector<::PFighterPassiveConfig> fighterPassiveConfigItems;
    std::vector<::PBattleStateConfig> battleStateConfigItems;
    std::vector<::PShopItemInfo> shopItemInfoItems;
    std::vector<::PCharacterData> monsters;
    std::vector<::PSupplyGenerationInfo> supplyGenerationInfoItems;
    std::vector<::PDailyChestInfo> dailyChestInfoItems;
    std::vector<::PQuestGiver> questGivers;
    std::vector<::PQuestInfo> questInfos;
    std::vector<::PArenaDailyAwardInfo> arenaDailyAwardInfoItems;
    std::vector<::PArenaCompetitionAwardInfo> arenaCompetitionAwardInfoItems;
    std::vector<::PArenaLeagueAwardInfo> arenaLeagueAwardInfoItems;
    std::vector<::PArenaTutorialBattleItem> arenaTutorialBattleItems;
    std::vector<::PDungeonInfo> dungeonInfoItems;
    std::vector<::PFightersStatusPanelInfo> fightersStatusPanelInfoItems;
    std::vector<::POnyraSkillConfig> onyraSkillConfigs;
    std::vector<::POnyraSkillPromotionInfo> onyraSkillPromotions;
};

// Design-data records. Each list replaces the repeated field's content, in order.
::PGameDictionary PGameDictionary(::PReferencesInfo referencesInfo, GameDictionaryItems items);

// The settings of the references table, each by its name: a record rather than a list of arguments, so that two
// settings of one type cannot change places unnoticed.
struct ReferencesInfoValues {
    std::vector<std::string> initialPets;
    std::vector<std::string> initialBattlePets;
    std::vector<::PResource> initialResources;
    float petsHealBottleResetCooldown = 0;
    float petsHpRegenTimeInterval = 0;
    float enemiesHpRegenTimeInterval = 0;
    float onyraCardsEnergyBottleResetCooldown = 0;
    float onyraCardsEnergyRegenTimeInterval = 0;
    std::vector<std::string> shopTabs;
    std::string shopDefaultTab;
    std::int32_t shopMinUserLevel = 0;
    std::int32_t shopSuppliesCooldown = 0;
    std::int32_t starCardPrice = 0;
    std::int32_t abilityCardPrice = 0;
    std::int32_t passiveCardPrice = 0;
    std::int32_t onyraCardPrice = 0;
    float probStarCard = 0;
    float probAbilityCard = 0;
    float probPassiveCard = 0;
    float probOnyraCard = 0;
    float probUnlockCard = 0;
    std::int32_t arenaMinUserLevel = 0;
    std::int32_t arenaMaxOpponents = 0;
    std::uint32_t arenaCompetitionDurationDays = 0;
    ::PIntRange arenaDivisionCapacity;
    ::PResource arenaRefreshPrice;
    std::uint32_t arenaBattleAttacksPerDay = 0;
    std::uint32_t arenaBattlePointsForWin = 0;
    std::uint32_t arenaTopUsersForNextLeague = 0;
    std::uint32_t arenaDefenciesCount = 0;
    std::uint32_t arenaBattlePointsForDefence = 0;
    std::int32_t pctHpForStartBattle = 0;
    std::int32_t dailyQuestsMinUserLevel = 0;
    std::string patrolStartQuest;
};
::PReferencesInfo PReferencesInfo(ReferencesInfoValues values);

// The recovery time of a bottle: special-card energy for EnergyCrystal, the pets' elixir for Elixir; any other
// type fails with "unexpected bottleType={name}".
float GetBottleResetCooldown(const ::PReferencesInfo& referencesInfo, PBottleType bottleType);

::PManaInfo PManaInfo(std::int32_t level, std::int32_t maxMana);
::PUpgradeCost PUpgradeCost(std::int32_t cards, std::vector<::PResource> resources);
// An absent experience leaves the wrapper absent; 0 is present and 0.
::PUpgradeReward PUpgradeReward(std::optional<std::int32_t> experience);
::PArenaDailyAwardInfo PArenaDailyAwardInfo(std::int32_t league, ::PIntRange place, std::string award);
::PArenaCompetitionAwardInfo PArenaCompetitionAwardInfo(std::int32_t league, ::PIntRange place, std::string award);
::PArenaLeagueAwardInfo PArenaLeagueAwardInfo(std::int32_t league, std::string award);
::PArenaTutorialBattleItem PArenaTutorialBattleItem(std::string kind, std::int32_t level, std::int32_t stars,
                                                    std::vector<std::int32_t> abilityLevels,
                                                    std::vector<std::int32_t> passiveLevels);
::PFightersStatusPanelInfo PFightersStatusPanelInfo(std::int32_t level, std::int32_t divCapacity);
::PDailyChestInfo PDailyChestInfo(std::int32_t level, std::string kind);
::POnyraSkillConfig POnyraSkillConfig(std::string kind, POnyraSkillRarity rarity, std::vector<::PLevelIntData> mana,
                                      std::vector<::PLevelIntData> strength,
                                      std::vector<::PLevelFloatData> critProbability,
                                      std::vector<::PLevelIntData> intelligence, std::vector<::PLevelIntData> lucky,
                                      std::vector<::PLevelIntData> energyInCharge,
                                      std::vector<::PLevelIntData> maxCharges,
                                      std::vector<::PVariadicArgsWithLevel> args);
::PInt32Array PInt32Array(std::vector<std::int32_t> items);

// A named-argument value by the type of what it holds: a truth value to B, a text to S, a float to F, a
// 32-bit integer to I. Other types (64-bit integers, doubles) are refused at compile time.
::PVariadicValue PVariadicValue(bool value);
::PVariadicValue PVariadicValue(std::int32_t value);
::PVariadicValue PVariadicValue(float value);
::PVariadicValue PVariadicValue(std::string value);
// A null text is an ArgumentOutOfRangeException: it holds no value of any case.
::PVariadicValue PVariadicValue(const char* value);
::PVariadicValue PVariadicValue(double value) = delete;
::PVariadicValue PVariadicValue(std::int64_t value) = delete;

} // namespace Game::ProtoEntitiesExtensions
