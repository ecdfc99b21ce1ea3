/*
 * Creates boosters with their cards and turns cards into rewards, using the tables in
 * LocalServerTables and the player's pets. CreateConcreteOrRandomBooster picks a definition and
 * has CreateBoosterCards draw the cards through one BoosterCardDraw, which carries state from card
 * to card. A card's reward is normally chosen later by CreateRewardCard, but a slot card owed by
 * the schedule gets its reward at creation. Both ways end in the CreateRewardCard overload that
 * reads an item kind as a prefix followed by arguments. The player is only read here, so anything
 * given but not yet applied has to be counted separately.
 */
#include "Game/LocalServer/Boosters/BoosterUtils.h"

#include <limits>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "Engine/Math/Random.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"

namespace Game {

namespace {

// A text shorter than the prefix is simply unequal, since substr cuts the length to what is there.
bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// Narrows amounts computed in 64 bits and throws instead of letting them wrap; the text names the
// amount in the error.
std::int32_t Checked32(std::int64_t value, std::string_view what)
{
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw OverflowException(fmt::format("{} {} does not fit in 32 bits", what, value));
    return static_cast<std::int32_t>(value);
}

// The two numbers of "a b" (a pet number or kind, then a slot id) split at the first space.
std::pair<std::string_view, std::int32_t> SplitSlot(std::string_view rest, std::string_view item)
{
    // For "7 2" the result is the view "7" and the number 2. The view points into the caller's
    // text, so that text must outlive it.
    const auto space = rest.find(' ');
    if (space == std::string_view::npos)
        throw FormatException("Reward item without a slot id: '" + std::string(item) + "'");
    return {rest.substr(0, space), NumberText::ParseInt32(rest.substr(space + 1))};
}

// For a pet slot the value field holds the slot id and the amount goes into extravalue, unlike the
// other reward types, which keep their amount in value.
PRewardCard PetSlotReward(std::string petKind, std::int32_t slotId, std::int32_t amount)
{
    PRewardCard reward;
    reward.set_type(PRewardCard::PetSlot);
    reward.set_iscollected(false);
    reward.set_kind(std::move(petKind));
    reward.set_value(slotId);
    reward.set_extravalue(amount);
    return reward;
}

// The first index at which the running sum of the weights is at least r, for r drawn from 0 to the sum. The
// sum is made by the same additions as the walk, so the last index is always reached.
std::size_t PickByFloatWeight(const std::vector<float>& weights)
{
    // Weights 1 and 0.5 give a sum of 1.5: a draw of 0.8 picks index 0, and 1.2 picks index 1. The
    // list must not be empty, so callers check that first.
    float sum = 0;
    for (const float weight : weights) sum += weight;
    const float r = Engine::Random::Range(0.0f, sum);
    float accumulated = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        accumulated += weights[i];
        if (accumulated >= r) return i;
    }
    return weights.size() - 1;
}

std::int64_t TotalCardsOf(const std::vector<std::shared_ptr<PetSlot>>& slots)
{
    std::int64_t total = 0;
    for (const auto& slot : slots) total += slot->TotalCards();
    return total;
}

} // namespace

// The pointer refers to an element of the table, so it holds only while the table is alive and its
// vector unchanged. The first entry wins if a kind occurs twice.
const BoosterInfo* BoosterUtils::GetBoosterInfo(const LocalServerTables& data, const std::string& kind,
                                                bool canReturnNull)
{
    if (kind.empty()) throw ArgumentNullException("kind");
    for (const auto& info : data.BoosterInfoItems)
        if (info.Kind() == kind) return &info;
    if (canReturnNull) return nullptr;
    throw KeyNotFoundException("Not found boosterInfo, kind='" + kind + "'");
}

const BoosterCardInfo& BoosterUtils::GetBoosterCardInfo(const LocalServerTables& data, const std::string& kind)
{
    for (const auto& info : data.BoosterCardInfos)
        if (info.ProtoData.kind() == kind) return info;
    throw KeyNotFoundException("Not found boosterCardInfo '" + kind + "'");
}

// Returns a reference into the given vector, which must outlive its use.
const BoosterInfoInternalItem&
BoosterUtils::GetRandomInternalItem_Weight(const std::vector<BoosterInfoInternalItem>& items)
{
    std::int64_t sum = 0;
    for (const auto& item : items) sum += item.Weight();
    // The draw needs sum + 1 as its excluded upper bound, so the sum itself must stay below the
    // largest int.
    if (sum >= std::numeric_limits<int>::max())
        throw OverflowException(fmt::format("Fail GetRandomInternalItem, sum w:{} is beyond the generator", sum));
    // With weights 2 and 3 the draw is 1 to 5: 1 and 2 pick the first item, 3 to 5 the second.
    // Starting at 1 keeps a leading item of weight 0 from being picked.
    const int randomWeight = Engine::Random::Range(1, static_cast<int>(sum) + 1);
    std::int64_t accumulatedWeight = 0;
    for (const auto& item : items) {
        accumulatedWeight += item.Weight();
        if (accumulatedWeight >= randomWeight) return item;
    }
    throw InvalidOperationException(
        fmt::format("Fail GetRandomInternalItem, randomWeight:{0}, sum w:{1}, accumulatedWeight:{2}", randomWeight, sum,
                    accumulatedWeight));
}

std::shared_ptr<Booster> BoosterUtils::CreateConcreteOrRandomBooster(const LocalServerTables& data, const User& user,
                                                                     const std::string& concreteKind,
                                                                     PBoosterSourceType sourceType)
{
    const BoosterInfo* info = nullptr;
    // An empty kind asks for a random booster, and each definition in the table has the same
    // chance. A given kind that is not in the table throws.
    if (concreteKind.empty()) {
        if (data.BoosterInfoItems.empty())
            throw InvalidOperationException("No booster definitions to draw a random booster from");
        const int index = Engine::Random::Range(0, static_cast<int>(data.BoosterInfoItems.size()));
        info = &data.BoosterInfoItems[static_cast<std::size_t>(index)];
    } else {
        info = GetBoosterInfo(data, concreteKind, false);
    }
    PBooster booster;
    booster.set_kind(info->Kind());
    // The cards are drawn in full here, so a booster's contents are settled when it is created,
    // except for rewards that are left to the opening.
    for (const auto& card : CreateBoosterCards(data, user, *info)) *booster.add_cards() = card->ProtoData();
    booster.set_sourcetype(sourceType);
    return std::make_shared<Booster>(std::move(booster));
}

namespace {

// What the cards of one booster share while they are drawn: a pet drawn once weighs half as much for the next pet
// card of this booster (weights made at the first pet card), and the cards of each (pet number, slot id) this
// booster has already given, which the card schedule counts as held.
class BoosterCardDraw {
public:
    BoosterCardDraw(const LocalServerTables& data, const User& user, const BoosterInfo& boosterInfo)
        : data(data), user(user), boosterInfo(boosterInfo)
    {
    }

    // The card at index i: its item drawn by weight or taken by position, then the item's function played.
    std::shared_ptr<BoosterCard> Card(std::int32_t i)
    {
        const BoosterInfoInternalItem& item = Item(i);
        auto card = std::make_shared<PBoosterCard>();
        card->set_id(i);
        // The count multiplies the reward drawn at opening. A reward stored on the card already
        // includes it.
        card->set_count(item.Count());
        std::string kind = item.Kind();
        // The function may also fill in the card's reward and shirt, so it works on the card
        // itself and returns only the kind to store.
        if (StartsWith(kind, BoosterUtils::FunctionPrefix)) kind = FunctionCard(item, i, *card);
        card->set_kind(std::move(kind));
        return std::make_shared<BoosterCard>(std::move(card));
    }

private:
    const BoosterInfoInternalItem& Item(std::int32_t i) const
    {
        const auto& items = boosterInfo.InternalData.Items;
        switch (boosterInfo.InternalData.Type) {
        case BoosterInfoInternalData::BoosterType::Weights:
            return BoosterUtils::GetRandomInternalItem_Weight(items);
        case BoosterInfoInternalData::BoosterType::Fixed:
            // A fixed booster gives item i to card i, so its list needs at least as many items as
            // the booster has cards.
            if (static_cast<std::size_t>(i) >= items.size())
                throw IndexOutOfRangeException(
                    fmt::format("Index {} outside the {} items of booster '{}'", i, items.size(), boosterInfo.Kind()));
            return items[static_cast<std::size_t>(i)];
        default:
            throw InvalidOperationException(fmt::format("Unexpected booster type={0}, booster='{1}', i={2}",
                                                        static_cast<int>(boosterInfo.InternalData.Type),
                                                        boosterInfo.Kind(), i));
        }
    }

    // The kind a function item stands for; a slot card owed by the schedule also gets its reward and shirt.
    std::string FunctionCard(const BoosterInfoInternalItem& item, std::int32_t i, PBoosterCard& card)
    {
        const std::string& kind = item.Kind();
        // The player's level at creation becomes part of the kind, so levelling up before the
        // opening does not change which card entry is used.
        if (kind == BoosterUtils::CardsResourcesByLevelFunction)
            return std::string(BoosterUtils::CardsResourcesLevelPrefix) + std::to_string(user.Level());
        if (kind == BoosterUtils::CardsPetsFunction) return PetCardKind();
        if (kind == BoosterUtils::CardsPetsByTableFunction) return OwedSlotCard(item, i, card);
        throw InvalidOperationException("Unexpected internalItemKind:'" + kind + "'");
    }

    std::string PetCardKind()
    {
        const auto& pets = user.Pets();
        if (pets.empty())
            throw IndexOutOfRangeException("A pet card of booster '" + boosterInfo.Kind() +
                                           "' for a player without pets");
        // One weight per pet, in the order of the player's pet list, because the chosen index is
        // used for both lists.
        if (petWeights.empty()) petWeights.assign(pets.size(), 1.0f);
        const std::size_t chosen = PickByFloatWeight(petWeights);
        // With two pets the weights start at 1 and 1; after the first is drawn they are 0.5 and 1,
        // so its chance for the next pet card falls from one half to one third.
        petWeights[chosen] /= 2;
        return std::string(BoosterUtils::CardsPrefix) + pets[chosen]->Kind();
    }

    // The first level of the schedule that still owes a card to a slot the player has (this booster's cards
    // counted as held), one of its owed slots at random.
    const FnPetsCardsInfo::Item* Owed()
    {
        // The order of the levels is the priority: a later level is considered only when no
        // earlier one owes a card the player can receive.
        for (const auto& level : data.FnPetsCardsInfo.LevelItemsList()) {
            std::vector<const FnPetsCardsInfo::Item*> candidates;
            for (const auto& scheduled : level.Items())
                if (OwesCards(scheduled)) candidates.push_back(&scheduled);
            if (!candidates.empty())
                return candidates[static_cast<std::size_t>(
                    Engine::Random::Range(0, static_cast<int>(candidates.size())))];
        }
        // Either the whole schedule is met or what it still owes belongs to pets or slots the
        // player lacks.
        return nullptr;
    }

    // Entries for a pet or slot the player does not have are passed over rather than treated as
    // errors, so they cannot hold up the schedule.
    bool OwesCards(const FnPetsCardsInfo::Item& scheduled)
    {
        const auto pet = user.GetPetByNumber(scheduled.PetNumber, true);
        if (!pet) return false;
        const auto slot = pet->GetSlot(scheduled.SlotId);
        if (!slot) return false;
        // Indexing adds a zero entry for a slot not given anything yet, which is why this method
        // cannot be const.
        const auto given = givenToSlot[{scheduled.PetNumber, scheduled.SlotId}];
        // With 10 cards scheduled, 7 held and 2 given by this booster, 1 is still owed; had the
        // booster given 3, nothing would be.
        return std::int64_t{scheduled.TotalCards()} - slot->TotalCards() - given >= 1;
    }

    std::string OwedSlotCard(const BoosterInfoInternalItem& item, std::int32_t i, PBoosterCard& card)
    {
        const FnPetsCardsInfo::Item* owed = Owed();
        if (!owed) {
            throw InvalidOperationException(
                fmt::format("Fail generate card, i={0}, booster kind='{1}', {2}='{3}', {4}={5}", i, boosterInfo.Kind(),
                            "internalItemKind", item.Kind(), "internalItem", item.ToString()));
        }
        const std::int32_t count = item.Count();
        // Recorded at once, because the player's slot does not change while the booster is drawn.
        // Without it the next card would see the same debt again.
        givenToSlot[{owed->PetNumber, owed->SlotId}] += count;
        *card.mutable_rewardcard() =
            BoosterUtils::CreateRewardCard(user,
                                           std::string(BoosterUtils::PetNumSlotRewardCardPrefix) +
                                               std::to_string(owed->PetNumber) + " " + std::to_string(owed->SlotId),
                                           count, 1)
                .ProtoData();
        card.set_customshirt(user.GetPetByNumber(owed->PetNumber, false)->Kind());
        // For pet 3, slot 1 and 5 cards the kind is the function prefix followed by
        // ":pet_3:slot_1:cards_5". The opening takes the stored reward, so it does not look this
        // kind up in the card table.
        return fmt::format("{0}:pet_{1}:slot_{2}:cards_{3}", BoosterUtils::FunctionPrefix, owed->PetNumber,
                           owed->SlotId, owed->Cards);
    }

    // The tables, player and definition are held by reference and must outlive this object, which
    // CreateBoosterCards keeps only for one call.
    const LocalServerTables& data;
    const User& user;
    const BoosterInfo& boosterInfo;
    std::vector<float> petWeights;
    std::map<std::pair<std::int32_t, std::int32_t>, std::int64_t> givenToSlot;
};

} // namespace

std::vector<std::shared_ptr<BoosterCard>>
BoosterUtils::CreateBoosterCards(const LocalServerTables& data, const User& user, const BoosterInfo& boosterInfo)
{
    // One draw object serves all cards of the booster, in index order. A new one per card would
    // lose the halved pet weights and the slot cards already given.
    BoosterCardDraw draw(data, user, boosterInfo);
    std::vector<std::shared_ptr<BoosterCard>> cards;
    for (std::int32_t i = 0; i < boosterInfo.CardsCount(); ++i) cards.push_back(draw.Card(i));
    return cards;
}

RewardCard BoosterUtils::CreateRewardCard(const LocalServerTables& data, const User& user, const BoosterCard* card)
{
    if (!card) throw ArgumentNullException("card");
    const BoosterCardInfo& info = GetBoosterCardInfo(data, card->Kind());
    const std::string& fun = info.InternalData.Fun;
    // Without a function the card's entry is a weighted list kept as text, parsed on each call. An
    // item with count 5 on a card with count 2 gives an amount of 10.
    if (fun.empty()) {
        std::vector<BoosterInfoInternalItem> items;
        items.reserve(info.InternalData.Items.size());
        for (const auto& text : info.InternalData.Items) items.emplace_back(text);
        const auto& item = GetRandomInternalItem_Weight(items);
        return CreateRewardCard(user, item.Kind(), item.Count(), card->Count());
    }
    if (fun == CardsPetFunction) {
        // substr throws when it starts past the end, so the start is limited to the kind's length;
        // a kind shorter than the prefix leaves an empty pet kind.
        const std::string petKind = card->Kind().substr(std::min(card->Kind().size(), CardsPrefix.size()));
        const auto pet = user.GetPet(petKind);
        Logger::Assert(pet != nullptr, "Card for non existent pet " + petKind);
        // The slot is chosen from the cards the pet holds now. The item count is then 1, so the
        // card's own count becomes the number of slot cards.
        const auto slot = ChoosePetSlot(data, *pet);
        return CreateRewardCard(user, std::string(PetSlotRewardCardPrefix) + petKind + " " + std::to_string(slot->Id()),
                                1, card->Count());
    }
    throw InvalidOperationException("Invalid card fun: '" + fun + "'");
}

// The prefixes are tested from top to bottom and the first match wins. When adding a kind whose
// prefix begins with an existing one, test the longer prefix first.
RewardCard BoosterUtils::CreateRewardCard(const User& user, std::string_view internalItemKind,
                                          std::int32_t internalItemCount, std::int32_t cardCount)
{
    // The product is made in 64 bits and then checked, so large table counts throw instead of
    // wrapping.
    const std::int32_t amount = Checked32(std::int64_t{internalItemCount} * cardCount,
                                          "The amount of reward item '" + std::string(internalItemKind) + "'");
    PRewardCard reward;
    reward.set_iscollected(false);
    const auto rest = [&](std::string_view prefix) { return internalItemKind.substr(prefix.size()); };

    if (StartsWith(internalItemKind, ResourceRewardCardPrefix)) {
        // The rest of the kind is itself a cost with its own count, so the amount multiplies it: a
        // cost of 50 with amount 3 gives 150. This second product gets its own range check.
        const PResource cost = ProtoEntitiesExtensions::ParseCostString(rest(ResourceRewardCardPrefix));
        reward.set_type(PRewardCard::Resource);
        reward.set_kind(cost.kind());
        reward.set_value(Checked32(std::int64_t{cost.count()} * amount,
                                   "The resource reward of '" + std::string(internalItemKind) + "'"));
    } else if (StartsWith(internalItemKind, OnyraRewardCardPrefix)) {
        reward.set_type(PRewardCard::OnyraCard);
        reward.set_kind(std::string(rest(OnyraRewardCardPrefix)));
        reward.set_value(amount);
    } else if (StartsWith(internalItemKind, ElixirRewardCardPrefix)) {
        reward.set_type(PRewardCard::Elixir);
        reward.set_value(amount);
    } else if (StartsWith(internalItemKind, EnergyRewardCardPrefix)) {
        reward.set_type(PRewardCard::Energy);
        reward.set_value(amount);
    } else if (StartsWith(internalItemKind, PetFragmentRewardCardPrefix)) {
        reward.set_type(PRewardCard::Resource);
        reward.set_kind(std::string(ProtoEntitiesExtensions::PetFragmentKind));
        reward.set_value(amount);
    } else if (StartsWith(internalItemKind, PetCardRewardCardPrefix)) {
        // A kind that names only the pet stores slot id 0.
        reward = PetSlotReward(std::string(rest(PetCardRewardCardPrefix)), 0, amount);
    } else if (StartsWith(internalItemKind, PetSlotRewardCardPrefix)) {
        const auto [petKind, slotId] = SplitSlot(rest(PetSlotRewardCardPrefix), internalItemKind);
        reward = PetSlotReward(std::string(petKind), slotId, amount);
    } else if (StartsWith(internalItemKind, PetNumRewardCardPrefix)) {
        // The number is turned into the kind of the player's pet, so the reward looks the same
        // whether the item named the pet by kind or by number.
        const auto number = NumberText::ParseInt32(rest(PetNumRewardCardPrefix));
        reward = PetSlotReward(user.GetPetByNumber(number, false)->Kind(), 0, amount);
    } else if (StartsWith(internalItemKind, PetNumSlotRewardCardPrefix)) {
        const auto [numberText, slotId] = SplitSlot(rest(PetNumSlotRewardCardPrefix), internalItemKind);
        const auto number = NumberText::ParseInt32(numberText);
        reward = PetSlotReward(user.GetPetByNumber(number, false)->Kind(), slotId, amount);
    } else {
        throw InvalidOperationException("Unexpected internalItemKind:'" + std::string(internalItemKind) + "'");
    }
    return RewardCard(std::move(reward));
}

// Fills a pet's slots up to the start card sets, one set after another, and chooses at random only
// once the last set is held.
std::shared_ptr<PetSlot> BoosterUtils::ChoosePetSlot(const LocalServerTables& data, const Pet& pet)
{
    const auto& sets = data.PetStartCards;
    if (sets.empty()) throw InvalidOperationException("Incorrect petStartCards data usage");
    // The last set alone decides whether the start phase is over; the earlier sets only guide the
    // order of filling.
    const auto& last = sets.back();
    // A slot the set does not name has no start cards to reach.
    const auto required = [](const std::vector<std::int32_t>& set, std::size_t at) {
        return at < set.size() ? set[at] : 0;
    };
    bool holdsLast = true;
    for (const auto& slot : pet.Slots())
        if (slot->TotalCards() < required(last, static_cast<std::size_t>(std::max(0, slot->Id())))) holdsLast = false;
    if (holdsLast) return ChooseRandomPetSlot(pet);

    const auto& slots = pet.Slots();
    // The first slot short of the earliest unmet set gets the card. With sets {1, 1} and {3, 2}, a
    // pet holding 1 and 1 gets one for slot 0; holding 3 and 1, for slot 1.
    for (const auto& set : sets)
        for (std::size_t j = 0; j < set.size() && j < slots.size(); ++j)
            if (slots[j]->TotalCards() < set[j]) return slots[j];
    throw InvalidOperationException("Incorrect petStartCards data usage");
}

// Steers the three groups towards their wanted shares: a group below its share gains weight, one
// above it loses weight.
std::array<float, 3> BoosterUtils::PetCardGroupWeights(std::int64_t t0, std::int64_t t1, std::int64_t t2)
{
    const std::int64_t total = t0 + t1 + t2;
    const std::array<std::int64_t, 3> totals{t0, t1, t2};
    std::array<float, 3> weights{};
    for (std::size_t g = 0; g < 3; ++g) {
        const float p = requiredPetCardProbabilities[g];
        // A pet without any card has no shares yet, rather than 0/0.
        const float share = total == 0 ? 0.0f : static_cast<float>(totals[g]) / static_cast<float>(total);
        // The gap counts double. For a wanted share of 0.5, an actual 0.4 gives 0.5 + 2 * 0.1 =
        // 0.7, and an actual 0.6 gives 0.3. With no cards at all the weight is three times the
        // wanted share.
        weights[g] = p + 2 * (p - share);
    }
    return weights;
}

// Draws in two steps, first the group and then a slot within it. Group 0 is the single stars slot,
// group 1 the abilities and group 2 the passives, and the totals must keep this order.
std::shared_ptr<PetSlot> BoosterUtils::ChooseRandomPetSlot(const Pet& pet)
{
    const auto abilities = pet.AbilitySlots();
    const auto passives = pet.PassiveSlots();
    const std::array<std::int64_t, 3> totals{pet.StarsSlot()->TotalCards(), TotalCardsOf(abilities),
                                             TotalCardsOf(passives)};
    const auto groupWeights = PetCardGroupWeights(totals[0], totals[1], totals[2]);
    const std::size_t group = PickByFloatWeight({groupWeights.begin(), groupWeights.end()});
    if (group == 0) return pet.StarsSlot();

    const auto& slots = group == 1 ? abilities : passives;
    // Checked before the second draw, which needs at least one weight.
    if (slots.empty())
        throw InvalidOperationException(
            fmt::format("Pet '{}' has no {} slots to give a card", pet.Kind(), group == 1 ? "ability" : "passive"));
    // Slots holding 3 and 2 of 5 cards both divide to 0 and keep weight 1; with 5 and 0 the
    // weights are 0 and 1. A group total of 0 skips the division and gives every slot weight 1.
    const std::int64_t groupTotal = totals[group];
    std::vector<float> weights;
    weights.reserve(slots.size());
    // Whole-number division: only a slot that holds all of its group's cards drops to weight 0.
    for (const auto& slot : slots)
        weights.push_back(static_cast<float>(1 - (groupTotal == 0 ? 0 : slot->TotalCards() / groupTotal)));
    return slots[PickByFloatWeight(weights)];
}

} // namespace Game
