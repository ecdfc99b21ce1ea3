#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"

#include <stdexcept>

#include "Game/Utils/Exceptions.h"

namespace Game::ProtoEntitiesExtensions {

namespace {

template <class T, class Field>
void Fill(Field& field, std::vector<T>&& items)
{
    field.Clear();
    field.Reserve(static_cast<int>(items.size()));
    for (auto& item : items) field.Add(std::move(item));
}

} // namespace

::PGameDictionary PGameDictionary(
    ::PReferencesInfo referencesInfo, std::vector<::PUserPromotionLevelInfo> userPromotionLevelInfoItems,
    std::vector<::PBoosterInfo> boosterInfoItems, std::vector<::PBoosterCardInfo> boosterCardInfoItems,
    std::vector<::PManaInfo> manaInfoItems, std::vector<::PBottleInfo> elixirInfoItems,
    std::vector<::PRegenerableValueRegenInfo> petHealthRegenInfoItems,
    std::vector<::PRegenerableValueRegenInfo> enemyHealthRegenInfoItems,
    std::vector<::PBottleInfo> energyCrystalInfoItems,
    std::vector<::PRegenerableValueRegenInfo> onyraCardEnergyRegenInfoItems,
    std::vector<::PCharacterData> petClassInfos, std::vector<::PPetLevelInfo> petLevelInfoItems,
    std::vector<::PPetPromotionLevelInfo> petPromotionLevelInfoItems, std::vector<::PPetSlotInfo> petSlotInfoItems,
    std::vector<::PPetStarInfo> petStarInfoItems, std::vector<::PFighterAbilityConfig> fighterAbilityConfigItems,
    std::vector<::PFighterPassiveConfig> fighterPassiveConfigItems,
    std::vector<::PBattleStateConfig> battleStateConfigItems, std::vector<::PShopItemInfo> shopItemInfoItems,
    std::vector<::PCharacterData> monsters, std::vector<::PSupplyGenerationInfo> supplyGenerationInfoItems,
    std::vector<::PDailyChestInfo> dailyChestInfoItems, std::vector<::PQuestGiver> questGivers,
    std::vector<::PQuestInfo> questInfos, std::vector<::PArenaDailyAwardInfo> arenaDailyAwardInfoItems,
    std::vector<::PArenaCompetitionAwardInfo> arenaCompetitionAwardInfoItems,
    std::vector<::PArenaLeagueAwardInfo> arenaLeagueAwardInfoItems,
    std::vector<::PArenaTutorialBattleItem> arenaTutorialBattleItems, std::vector<::PDungeonInfo> dungeonInfoItems,
    std::vector<::PFightersStatusPanelInfo> fightersStatusPanelInfoItems,
    std::vector<::POnyraSkillConfig> onyraSkillConfigs, std::vector<::POnyraSkillPromotionInfo> onyraSkillPromotions)
{
    ::PGameDictionary d;
    *d.mutable_referencesinfo() = std::move(referencesInfo);
    Fill(*d.mutable_userpromotionlevelinfoitems(), std::move(userPromotionLevelInfoItems));
    Fill(*d.mutable_boosterinfoitems(), std::move(boosterInfoItems));
    Fill(*d.mutable_boostercardinfoitems(), std::move(boosterCardInfoItems));
    Fill(*d.mutable_manainfoitems(), std::move(manaInfoItems));
    Fill(*d.mutable_elixirinfoitems(), std::move(elixirInfoItems));
    Fill(*d.mutable_pethealthregeninfoitems(), std::move(petHealthRegenInfoItems));
    Fill(*d.mutable_enemyhealthregeninfoitems(), std::move(enemyHealthRegenInfoItems));
    Fill(*d.mutable_energycrystalinfoitems(), std::move(energyCrystalInfoItems));
    Fill(*d.mutable_onyracardenergyregeninfoitems(), std::move(onyraCardEnergyRegenInfoItems));
    Fill(*d.mutable_petclassinfoitems(), std::move(petClassInfos));
    Fill(*d.mutable_petlevelinfoitems(), std::move(petLevelInfoItems));
    Fill(*d.mutable_petpromotionlevelinfoitems(), std::move(petPromotionLevelInfoItems));
    Fill(*d.mutable_petslotinfoitems(), std::move(petSlotInfoItems));
    Fill(*d.mutable_petstarinfoitems(), std::move(petStarInfoItems));
    Fill(*d.mutable_fighterabilityconfigitems(), std::move(fighterAbilityConfigItems));
    Fill(*d.mutable_fighterpassiveconfigitems(), std::move(fighterPassiveConfigItems));
    Fill(*d.mutable_battlestateconfigitems(), std::move(battleStateConfigItems));
    Fill(*d.mutable_shopiteminfoitems(), std::move(shopItemInfoItems));
    Fill(*d.mutable_monsters(), std::move(monsters));
    Fill(*d.mutable_supplygenerationinfoitems(), std::move(supplyGenerationInfoItems));
    Fill(*d.mutable_dailychestinfoitems(), std::move(dailyChestInfoItems));
    Fill(*d.mutable_questgivers(), std::move(questGivers));
    Fill(*d.mutable_quests(), std::move(questInfos));
    Fill(*d.mutable_arenadailyawardinfoitems(), std::move(arenaDailyAwardInfoItems));
    Fill(*d.mutable_arenacompetitionawardinfoitems(), std::move(arenaCompetitionAwardInfoItems));
    Fill(*d.mutable_arenaleagueawardinfoitems(), std::move(arenaLeagueAwardInfoItems));
    Fill(*d.mutable_arenatutorialbattleitems(), std::move(arenaTutorialBattleItems));
    Fill(*d.mutable_dungeoninfoitems(), std::move(dungeonInfoItems));
    Fill(*d.mutable_fightersstatuspanelinfoitems(), std::move(fightersStatusPanelInfoItems));
    Fill(*d.mutable_onyraskillconfigs(), std::move(onyraSkillConfigs));
    Fill(*d.mutable_onyraskillpromotions(), std::move(onyraSkillPromotions));
    return d;
}

::PReferencesInfo PReferencesInfo(
    std::vector<std::string> initialPets, std::vector<std::string> initialBattlePets,
    std::vector<::PResource> initialResources, float petsHealBottleResetCooldown, float petsHpRegenTimeInterval,
    float enemiesHpRegenTimeInterval, float onyraCardsEnergyBottleResetCooldown,
    float onyraCardsEnergyRegenTimeInterval, std::vector<std::string> shopTabs, std::string shopDefaultTab,
    std::int32_t shopMinUserLevel, std::int32_t shopSuppliesCooldown, std::int32_t starCardPrice,
    std::int32_t abilityCardPrice, std::int32_t passiveCardPrice, std::int32_t onyraCardPrice, float probStarCard,
    float probAbilityCard, float probPassiveCard, float probOnyraCard, float probUnlockCard,
    std::int32_t arenaMinUserLevel, std::int32_t arenaMaxOpponents, std::uint32_t arenaCompetitionDurationDays,
    ::PIntRange arenaDivisionCapacity, ::PResource arenaRefreshPrice, std::uint32_t arenaBattleAttacksPerDay,
    std::uint32_t arenaBattlePointsForWin, std::uint32_t arenaTopUsersForNextLeague, std::uint32_t arenaDefenciesCount,
    std::uint32_t arenaBattlePointsForDefence, std::int32_t pctHpForStartBattle, std::int32_t dailyQuestsMinUserLevel,
    std::string patrolStartQuest)
{
    ::PReferencesInfo r;
    Fill(*r.mutable_initialpets(), std::move(initialPets));
    Fill(*r.mutable_initialbattlepets(), std::move(initialBattlePets));
    Fill(*r.mutable_initialresources(), std::move(initialResources));
    r.set_petshealbottleresetcooldown(petsHealBottleResetCooldown);
    r.set_petshpregentimeinterval(petsHpRegenTimeInterval);
    r.set_enemieshpregentimeinterval(enemiesHpRegenTimeInterval);
    r.set_onyracardsenergybottleresetcooldown(onyraCardsEnergyBottleResetCooldown);
    r.set_onyracardsenergyregentimeinterval(onyraCardsEnergyRegenTimeInterval);
    Fill(*r.mutable_shoptabs(), std::move(shopTabs));
    r.set_shopdefaulttab(std::move(shopDefaultTab));
    r.set_shopminuserlevel(shopMinUserLevel);
    r.set_shopsuppliescooldown(shopSuppliesCooldown);
    r.set_starcardprice(starCardPrice);
    r.set_abilitycardprice(abilityCardPrice);
    r.set_passivecardprice(passiveCardPrice);
    r.set_onyracardprice(onyraCardPrice);
    r.set_probstarcard(probStarCard);
    r.set_probabilitycard(probAbilityCard);
    r.set_probpassivecard(probPassiveCard);
    r.set_probonyracard(probOnyraCard);
    r.set_probunlockcard(probUnlockCard);
    r.set_arenaminuserlevel(arenaMinUserLevel);
    r.set_arenamaxopponents(arenaMaxOpponents);
    r.set_arenacompetitiondurationdays(arenaCompetitionDurationDays);
    *r.mutable_arenadivisioncapacity() = std::move(arenaDivisionCapacity);
    *r.mutable_arenarefreshprice() = std::move(arenaRefreshPrice);
    r.set_arenabattleattacksperday(arenaBattleAttacksPerDay);
    r.set_arenabattlepointsforwin(arenaBattlePointsForWin);
    r.set_arenatopusersfornextleague(arenaTopUsersForNextLeague);
    r.set_arenadefenciescount(arenaDefenciesCount);
    r.set_arenabattlepointsfordefence(arenaBattlePointsForDefence);
    r.set_pcthpforstartbattle(pctHpForStartBattle);
    r.set_dailyquestsminuserlevel(dailyQuestsMinUserLevel);
    r.set_patrolstartquest(std::move(patrolStartQuest));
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
        throw std::runtime_error("unexpected bottleType=" + EnumName(bottleType));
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
    if (value == nullptr)
        throw ArgumentOutOfRangeException("null", "Specified argument was out of the range of valid values.");
    return PVariadicValue(std::string(value));
}

} // namespace Game::ProtoEntitiesExtensions
