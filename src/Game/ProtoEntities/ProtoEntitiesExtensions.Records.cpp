/*
 * Assembles the game's tables as protobuf messages: the dictionary, its reference values and a
 * number of smaller records. Callers gather finished rows in GameDictionaryItems and plain
 * settings in ReferencesInfoValues, and PGameDictionary and PReferencesInfo move those into their
 * fields in one go. Values are stored as given, without range checks or cross checks between
 * tables. PVariadicValue wraps a single bool, int, float or text, and GetBottleResetCooldown reads
 * a finished PReferencesInfo back.
 */
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"

#include <stdexcept>

#include "Game/Utils/Exceptions.h"

namespace Game::ProtoEntitiesExtensions {

namespace {

// Replaces the field's content with the items, in order. Only an rvalue vector is accepted, so
// each call site shows with std::move that its source is given up.
template <class T, class Field>
void Fill(Field& field, std::vector<T>&& items)
{
    field.Clear();
    field.Reserve(static_cast<int>(items.size()));
    for (auto& item : items) field.Add(std::move(item));
}

} // namespace

::PGameDictionary PGameDictionary(::PReferencesInfo referencesInfo, GameDictionaryItems items)
{
    ::PGameDictionary d;
    *d.mutable_referencesinfo() = std::move(referencesInfo);
    // items was taken by value, so its vectors can be emptied without touching a caller's copy.
    // Each table has its own call, and a new one in GameDictionaryItems stays out of the message
    // until a line for it is added here.
    Fill(*d.mutable_userpromotionlevelinfoitems(), std::move(items.userPromotionLevelInfoItems));
    Fill(*d.mutable_boosterinfoitems(), std::move(items.boosterInfoItems));
    Fill(*d.mutable_boostercardinfoitems(), std::move(items.boosterCardInfoItems));
    Fill(*d.mutable_manainfoitems(), std::move(items.manaInfoItems));
    Fill(*d.mutable_elixirinfoitems(), std::move(items.elixirInfoItems));
    Fill(*d.mutable_pethealthregeninfoitems(), std::move(items.petHealthRegenInfoItems));
    Fill(*d.mutable_enemyhealthregeninfoitems(), std::move(items.enemyHealthRegenInfoItems));
    Fill(*d.mutable_energycrystalinfoitems(), std::move(items.energyCrystalInfoItems));
    Fill(*d.mutable_onyracardenergyregeninfoitems(), std::move(items.onyraCardEnergyRegenInfoItems));
    // The source is named petClassInfos while the field is petclassinfoitems; questInfos and
    // quests further down differ in a similar way, so the pairs can't be matched by name alone.
    Fill(*d.mutable_petclassinfoitems(), std::move(items.petClassInfos));
    Fill(*d.mutable_petlevelinfoitems(), std::move(items.petLevelInfoItems));
    Fill(*d.mutable_petpromotionlevelinfoitems(), std::move(items.petPromotionLevelInfoItems));
    Fill(*d.mutable_petslotinfoitems(), std::move(items.petSlotInfoItems));
    Fill(*d.mutable_petstarinfoitems(), std::move(items.petStarInfoItems));
    Fill(*d.mutable_fighterabilityconfigitems(), std::move(items.fighterAbilityConfigItems));
    Fill(*d.mutable_fighterpassiveconfigitems(), std::move(items.fighterPassiveConfigItems));
    Fill(*d.mutable_battlestateconfigitems(), std::move(items.battleStateConfigItems));
    Fill(*d.mutable_shopiteminfoitems(), std::move(items.shopItemInfoItems));
    Fill(*d.mutable_monsters(), std::move(items.monsters));
    Fill(*d.mutable_supplygenerationinfoitems(), std::move(items.supplyGenerationInfoItems));
    Fill(*d.mutable_dailychestinfoitems(), std::move(items.dailyChestInfoItems));
    Fill(*d.mutable_questgivers(), std::move(items.questGivers));
    Fill(*d.mutable_quests(), std::move(items.questInfos));
    Fill(*d.mutable_arenadailyawardinfoitems(), std::move(items.arenaDailyAwardInfoItems));
    Fill(*d.mutable_arenacompetitionawardinfoitems(), std::move(items.arenaCompetitionAwardInfoItems));
    Fill(*d.mutable_arenaleagueawardinfoitems(), std::move(items.arenaLeagueAwardInfoItems));
    Fill(*d.mutable_arenatutorialbattleitems(), std::move(items.arenaTutorialBattleItems));
    Fill(*d.mutable_dungeoninfoitems(), std::move(items.dungeonInfoItems));
    Fill(*d.mutable_fightersstatuspanelinfoitems(), std::move(items.fightersStatusPanelInfoItems));
    Fill(*d.mutable_onyraskillconfigs(), std::move(items.onyraSkillConfigs));
    Fill(*d.mutable_onyraskillpromotions(), std::move(items.onyraSkillPromotions));
    return d;
}

::PReferencesInfo PReferencesInfo(ReferencesInfoValues values)
{
    ::PReferencesInfo r;
    Fill(*r.mutable_initialpets(), std::move(values.initialPets));
    Fill(*r.mutable_initialbattlepets(), std::move(values.initialBattlePets));
    Fill(*r.mutable_initialresources(), std::move(values.initialResources));
    // This cooldown and the one for the Onyra cards' energy are the two that
    // GetBottleResetCooldown chooses between, so a swap here would give each bottle the other's
    // time.
    r.set_petshealbottleresetcooldown(values.petsHealBottleResetCooldown);
    r.set_petshpregentimeinterval(values.petsHpRegenTimeInterval);
    r.set_enemieshpregentimeinterval(values.enemiesHpRegenTimeInterval);
    r.set_onyracardsenergybottleresetcooldown(values.onyraCardsEnergyBottleResetCooldown);
    r.set_onyracardsenergyregentimeinterval(values.onyraCardsEnergyRegenTimeInterval);
    Fill(*r.mutable_shoptabs(), std::move(values.shopTabs));
    r.set_shopdefaulttab(std::move(values.shopDefaultTab));
    r.set_shopminuserlevel(values.shopMinUserLevel);
    r.set_shopsuppliescooldown(values.shopSuppliesCooldown);
    r.set_starcardprice(values.starCardPrice);
    r.set_abilitycardprice(values.abilityCardPrice);
    r.set_passivecardprice(values.passiveCardPrice);
    r.set_onyracardprice(values.onyraCardPrice);
    // The probabilities are shares of 1 that CalcCardGenerationInfoItems adds into running totals,
    // for the card types asked for. They needn't add up to 1, as what is left over is spread
    // evenly there: 0.3 and 0.2 leave 0.5, or 0.25 for each.
    r.set_probstarcard(values.probStarCard);
    r.set_probabilitycard(values.probAbilityCard);
    r.set_probpassivecard(values.probPassiveCard);
    r.set_probonyracard(values.probOnyraCard);
    r.set_probunlockcard(values.probUnlockCard);
    r.set_arenaminuserlevel(values.arenaMinUserLevel);
    r.set_arenamaxopponents(values.arenaMaxOpponents);
    r.set_arenacompetitiondurationdays(values.arenaCompetitionDurationDays);
    *r.mutable_arenadivisioncapacity() = std::move(values.arenaDivisionCapacity);
    *r.mutable_arenarefreshprice() = std::move(values.arenaRefreshPrice);
    r.set_arenabattleattacksperday(values.arenaBattleAttacksPerDay);
    r.set_arenabattlepointsforwin(values.arenaBattlePointsForWin);
    r.set_arenatopusersfornextleague(values.arenaTopUsersForNextLeague);
    r.set_arenadefenciescount(values.arenaDefenciesCount);
    r.set_arenabattlepointsfordefence(values.arenaBattlePointsForDefence);
    r.set_pcthpforstartbattle(values.pctHpForStartBattle);
    r.set_dailyquestsminuserlevel(values.dailyQuestsMinUserLevel);
    r.set_patrolstartquest(std::move(values.patrolStartQuest));
    return r;
}

float GetBottleResetCooldown(const ::PReferencesInfo& referencesInfo, PBottleType bottleType)
{
    switch (bottleType) {
    case PBottleType_EnergyCrystal:
        return referencesInfo.onyracardsenergybottleresetcooldown();
    case PBottleType_Elixir:
        return referencesInfo.petshealbottleresetcooldown();
    default:
        // A type without a cooldown is refused rather than given 0, which a caller could take for
        // a bottle that is ready at once. A new bottle type needs its own case above.
        throw ArgumentException("unexpected bottleType=" + EnumName(bottleType));
    }
}

::PManaInfo PManaInfo(std::int32_t level, std::int32_t maxMana)
{
    ::PManaInfo info;
    info.set_level(level);
    info.set_maxmana(maxMana);
    return info;
}

::PUpgradeCost PUpgradeCost(std::int32_t cards, std::vector<::PResource> resources)
{
    ::PUpgradeCost cost;
    cost.set_cards(cards);
    Fill(*cost.mutable_resources(), std::move(resources));
    return cost;
}

::PUpgradeReward PUpgradeReward(std::optional<std::int32_t> experience)
{
    ::PUpgradeReward reward;
    // An experience of 0 is written and present; only nullopt leaves the wrapper out, so readers
    // can tell no experience entry from one of 0.
    if (experience) reward.mutable_experience()->set_value(*experience);
    return reward;
}

::PArenaDailyAwardInfo PArenaDailyAwardInfo(std::int32_t league, ::PIntRange place, std::string award)
{
    ::PArenaDailyAwardInfo info;
    info.set_league(league);
    *info.mutable_place() = std::move(place);
    info.set_award(std::move(award));
    return info;
}

::PArenaCompetitionAwardInfo PArenaCompetitionAwardInfo(std::int32_t league, ::PIntRange place, std::string award)
{
    ::PArenaCompetitionAwardInfo info;
    info.set_league(league);
    *info.mutable_place() = std::move(place);
    // Stored as one text, which GetAwards later splits at each ';', so the name of a single award
    // must not contain that character. The league award below is split the same way.
    info.set_award(std::move(award));
    return info;
}

::PArenaLeagueAwardInfo PArenaLeagueAwardInfo(std::int32_t league, std::string award)
{
    ::PArenaLeagueAwardInfo info;
    info.set_league(league);
    info.set_award(std::move(award));
    return info;
}

::PArenaTutorialBattleItem PArenaTutorialBattleItem(std::string kind, std::int32_t level, std::int32_t stars,
                                                    std::vector<std::int32_t> abilityLevels,
                                                    std::vector<std::int32_t> passiveLevels)
{
    ::PArenaTutorialBattleItem item;
    item.set_kind(std::move(kind));
    item.set_level(level);
    item.set_stars(stars);
    // Numbers need no moving, so the range form of Add copies them in order. The two level lists
    // may differ in length; nothing here pairs them up.
    item.mutable_abilitylevels()->Add(abilityLevels.begin(), abilityLevels.end());
    item.mutable_passivelevels()->Add(passiveLevels.begin(), passiveLevels.end());
    return item;
}

::PFightersStatusPanelInfo PFightersStatusPanelInfo(std::int32_t level, std::int32_t divCapacity)
{
    ::PFightersStatusPanelInfo info;
    info.set_level(level);
    info.set_divcapacity(divCapacity);
    return info;
}

::PDailyChestInfo PDailyChestInfo(std::int32_t level, std::string kind)
{
    ::PDailyChestInfo info;
    info.set_level(level);
    info.set_kind(std::move(kind));
    return info;
}

::POnyraSkillConfig POnyraSkillConfig(std::string kind, POnyraSkillRarity rarity, std::vector<::PLevelIntData> mana,
                                      std::vector<::PLevelIntData> strength,
                                      std::vector<::PLevelFloatData> critProbability,
                                      std::vector<::PLevelIntData> intelligence, std::vector<::PLevelIntData> lucky,
                                      std::vector<::PLevelIntData> energyInCharge,
                                      std::vector<::PLevelIntData> maxCharges,
                                      std::vector<::PVariadicArgsWithLevel> args)
{
    ::POnyraSkillConfig config;
    config.set_kind(std::move(kind));
    config.set_rarity(rarity);
    // Each list is stored as it comes: no sorting by level, no check for gaps, and no demand that
    // the lists be equally long.
    Fill(*config.mutable_mana(), std::move(mana));
    Fill(*config.mutable_strength(), std::move(strength));
    Fill(*config.mutable_critprobability(), std::move(critProbability));
    Fill(*config.mutable_intelligence(), std::move(intelligence));
    Fill(*config.mutable_lucky(), std::move(lucky));
    Fill(*config.mutable_energyincharge(), std::move(energyInCharge));
    Fill(*config.mutable_maxcharges(), std::move(maxCharges));
    Fill(*config.mutable_args(), std::move(args));
    return config;
}

::PInt32Array PInt32Array(std::vector<std::int32_t> items)
{
    ::PInt32Array array;
    array.mutable_items()->Add(items.begin(), items.end());
    return array;
}

::PVariadicValue PVariadicValue(bool value)
{
    ::PVariadicValue v;
    // The overload is picked by the argument's static type, so a caller has to pass the type its
    // reader expects: true ends up in b, 1 in i and 1.0f in f.
    v.set_b(value);
    return v;
}

::PVariadicValue PVariadicValue(std::int32_t value)
{
    ::PVariadicValue v;
    v.set_i(value);
    return v;
}

::PVariadicValue PVariadicValue(float value)
{
    ::PVariadicValue v;
    // A double matches no overload exactly and converts equally well to bool, int and float, so
    // passing 1.5 is an ambiguous call that doesn't compile; write 1.5f.
    v.set_f(value);
    return v;
}

::PVariadicValue PVariadicValue(std::string value)
{
    ::PVariadicValue v;
    v.set_s(std::move(value));
    return v;
}

::PVariadicValue PVariadicValue(const char* value)
{
    // Without this overload a text literal would pick the bool one, since C++ prefers the built-in
    // conversion from pointer to bool over building a std::string, and "abc" would be stored as
    // true. Null is refused first because a std::string can't be made from it.
    if (value == nullptr)
        throw ArgumentOutOfRangeException("null", "Specified argument was out of the range of valid values.");
    // The explicit std::string picks the text overload; passing the pointer on would call this
    // same function without end.
    return PVariadicValue(std::string(value));
}

} // namespace Game::ProtoEntitiesExtensions
