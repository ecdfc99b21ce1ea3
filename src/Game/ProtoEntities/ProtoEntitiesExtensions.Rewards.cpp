/*
 * Builds boosters and the cards in them, and turns the award texts of two arena tables into lists.
 * The PRewardCard_ helpers each fix a card type and go through PRewardCard, so a reward made by
 * them starts out not collected. Such a card goes into a PBoosterCard, and those into a PBooster,
 * which takes them over in their order.
 */
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Rewards.h"

#include <string_view>

namespace Game::ProtoEntitiesExtensions {

namespace {

// Space and the five characters from tab to carriage return, compared directly so that the result
// depends neither on the locale nor on the sign of char.
bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// " a ; b;" gives "a", "b" and an empty part for what follows the last ';'. An empty text gives
// one empty part, so the list has at least one entry and callers must be ready for an empty award.
std::vector<std::string> SplitAwards(std::string_view award)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = award.find(';', start);
        std::string_view part = award.substr(start, end == std::string_view::npos ? award.npos : end - start);
        while (!part.empty() && IsBlank(part.front())) part.remove_prefix(1);
        while (!part.empty() && IsBlank(part.back())) part.remove_suffix(1);
        parts.emplace_back(part);
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

} // namespace

::PBooster PBooster(std::string kind, std::vector<::PBoosterCard> cards, PBoosterSourceType sourceType)
{
    ::PBooster booster;
    booster.set_kind(std::move(kind));
    booster.mutable_cards()->Reserve(static_cast<int>(cards.size()));
    for (auto& card : cards) booster.mutable_cards()->Add(std::move(card));
    booster.set_sourcetype(sourceType);
    return booster;
}

::PBoosterCard PBoosterCard(std::int32_t id, std::string kind, std::int32_t count,
                            std::optional<::PRewardCard> rewardCard, std::optional<std::string> customShirt)
{
    ::PBoosterCard card;
    card.set_id(id);
    card.set_kind(std::move(kind));
    card.set_count(count);
    if (rewardCard) *card.mutable_rewardcard() = std::move(*rewardCard);
    card.set_customshirt(customShirt ? std::move(*customShirt) : std::string());
    return card;
}

::PRewardCard PRewardCard(::PRewardCard::PType type, bool isCollected, std::int32_t value,
                          std::optional<std::string> kind, std::int32_t extraValue)
{
    ::PRewardCard card;
    card.set_type(type);
    card.set_iscollected(isCollected);
    card.set_value(value);
    card.set_kind(kind ? std::move(*kind) : std::string());
    card.set_extravalue(extraValue);
    return card;
}

::PRewardCard PRewardCard_Resource(const ::PResource& resourceReward)
{
    return PRewardCard(::PRewardCard::Resource, false, resourceReward.count(), resourceReward.kind(), 0);
}

::PRewardCard PRewardCard_OnyraCard(std::string kind, std::int32_t count)
{
    return PRewardCard(::PRewardCard::OnyraCard, false, count, std::move(kind), 0);
}

::PRewardCard PRewardCard_Elixir(std::int32_t count)
{
    return PRewardCard(::PRewardCard::Elixir, false, count, std::string(), 0);
}

::PRewardCard PRewardCard_Energy(std::int32_t count)
{
    return PRewardCard(::PRewardCard::Energy, false, count, std::string(), 0);
}

::PRewardCard PRewardCard_PetSlot(std::string petKind, std::int32_t petSlotId, std::int32_t petSlotCount)
{
    // Slot 2 with 5 cards is stored as Value 2 and ExtraValue 5, unlike the other helpers, whose
    // Value is the count.
    return PRewardCard(::PRewardCard::PetSlot, false, petSlotId, std::move(petKind), petSlotCount);
}

std::vector<std::string> GetAwards(const ::PArenaLeagueAwardInfo& arenaLeagueAwardInfo)
{
    return SplitAwards(arenaLeagueAwardInfo.award());
}

std::vector<std::string> GetAwards(const ::PArenaCompetitionAwardInfo& arenaCompetitionAwardInfo)
{
    return SplitAwards(arenaCompetitionAwardInfo.award());
}

} // namespace Game::ProtoEntitiesExtensions
