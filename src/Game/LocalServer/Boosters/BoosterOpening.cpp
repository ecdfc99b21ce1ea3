/*
 * Turns the closed cards of a booster into a list of events, in two passes over the same index
 * range. The first pass only counts the cards beyond the free quota and compares their cost with
 * what the player holds; the second takes or draws each card's reward, has LocalRewards turn it
 * into events and charges for extra cards. Both passes read the opened state from the booster,
 * which this code leaves unchanged, while the running resource counts live in the context.
 */
#include "Game/LocalServer/Boosters/BoosterOpening.h"

#include <fmt/format.h>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Answers/LocalRewards.h"
#include "Game/LocalServer/Boosters/BoosterUtils.h"
#include "Game/Model/Booster/Booster.h"
#include "Game/Model/Booster/RewardCard.h"
#include "Game/Model/User/User.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

// The opening is the local answer of OpenBoosterCardRequest and logs under its name.
const Logger& logger()
{
    static const Logger& instance = Logger::Create("OpenBoosterCardRequest");
    return instance;
}

PProtoEvent CardOpened(const std::string& boosterKind, std::int32_t cardIndex, const PRewardCard& reward)
{
    PProtoEvent event;
    auto* opened = event.mutable_boostercardopenedprotoevent();
    opened->set_boosterkind(boosterKind);
    opened->set_cardindex(cardIndex);
    *opened->mutable_rewardcard() = reward;
    return event;
}

// The event carries the resulting count of the resource, not the change.
PProtoEvent ResourceChanged(const std::string& kind, std::int32_t count)
{
    PProtoEvent event;
    *event.mutable_userresourcechangedprotoevent()->mutable_resource() =
        ProtoEntitiesExtensions::PResource(kind, count);
    return event;
}

} // namespace

std::vector<PProtoEvent> BoosterOpening::OpenCards(const LocalServerTables& data, LocalAnswerContext& context,
                                                   const std::string& boosterKind,
                                                   std::optional<std::int32_t> cardIndex)
{
    const User& user = context.User();
    const PResource price = user.BoosterChargesPrice();
    // Read before any reward is added, so charges won by this opening cannot help pay for it.
    const std::int64_t held = context.ResourceCount(price.kind());
    const auto booster = user.GetBoosterAnyType(boosterKind);
    const auto& cards = booster->Cards();
    const std::int32_t cardsCount = static_cast<std::int32_t>(cards.size());
    const std::int32_t from = cardIndex.value_or(0);
    // Without an index the range covers the whole booster. For an empty booster it becomes 0 to
    // -1, so neither loop runs.
    const std::int32_t to = cardIndex.value_or(cardsCount - 1);
    logger().Log(fmt::format("OpenBoosterCardRequest.Local, A, fromCardIndex={0}, toCardIndex={1}, ProtoData={2}", from,
                             to, booster->ProtoData().ShortDebugString()));
    // The upper bound is checked only for an index that was asked for; otherwise opening an empty
    // booster as a whole would throw here, because 0 >= 0.
    if (from < 0 || (cardIndex && from >= cardsCount))
        throw IndexOutOfRangeException(
            fmt::format("Card index {} outside booster '{}' of {} cards", from, boosterKind, cardsCount));

    const std::int64_t openable = booster->Info().openablecount();
    // Fixed for the whole call: the cards opened here are counted separately and added to it. With
    // 3 openable cards, 2 already opened and 3 more to open, the counts run 3, 4, 5, so the last
    // two are extra.
    const std::int64_t openedAtStart = booster->OpenedCardsCount();

    // Whether the player can pay for the extra cards is settled before anything is opened, so a refused
    // opening opens and charges nothing.
    std::int64_t extraCards = 0;
    {
        std::int64_t willOpen = 0;
        for (std::int32_t i = from; i <= to; ++i) {
            if (cards[static_cast<std::size_t>(i)]->IsOpened()) continue;
            ++willOpen;
            if (openedAtStart + willOpen > openable) ++extraCards;
        }
    }
    // Multiplied in 64 bits, so many extra cards at a high price do not wrap around. Holding
    // exactly the cost is enough.
    const std::int64_t cost = extraCards * std::int64_t{price.count()};
    if (cost > held)
        throw NotEnoughChargesError(fmt::format("Not enough {0} to open {1} extra cards of '{2}': the price is {3}, "
                                                "the player holds {4}",
                                                price.kind(), extraCards, boosterKind, cost, held));

    std::vector<PProtoEvent> events;
    std::int64_t opened = 0;
    for (std::int32_t i = from; i <= to; ++i) {
        const auto& card = cards[static_cast<std::size_t>(i)];
        if (card->IsOpened()) {
            logger().LogWarning(fmt::format("skip because card already opened, cardIndex={0}", i));
            continue;
        }
        ++opened;
        // Must stay the same test as in the counting pass, or the charges made below would differ
        // from the cost that was checked.
        const bool isAdditionalCard = openedAtStart + opened > openable;

        std::optional<RewardCard> reward;
        // A reward stored on the card when the booster was created is used as it is; otherwise it
        // is drawn now, against the player's present pets and slots.
        if (const PRewardCard* own = card->RewardCard()) {
            logger().Log("create RewardCard from existing");
            reward.emplace(*own);
        } else {
            logger().LogWarning("create RewardCard from new (what to do with the delta?)");
            reward.emplace(BoosterUtils::CreateRewardCard(data, user, card.get()));
        }

        // The reward's events carry the running totals of the whole answer (earlier cards of this booster
        // included), so two cards of one resource show both rewards.
        auto rewardEvents = LocalRewards::ProtoEvents(context, *reward);
        events.push_back(CardOpened(boosterKind, i, reward->ProtoData()));
        for (auto& event : rewardEvents) events.push_back(std::move(event));
        logger().Log(fmt::format("OpenBoosterCardRequest.Local, C, BoosterKind={0}, cardIndex={1}, "
                                 "isAdditionalCard={2},",
                                 boosterKind, i, isAdditionalCard) +
                     fmt::format(" openedCardsAtStart={0}, closedCardsIterationsCount={1}", openedAtStart, opened));

        // Charged after the card's reward events, so if the reward is the same resource as the
        // price, the last event holds the final count. Each extra card is charged on its own and
        // gets its own event.
        if (isAdditionalCard)
            events.push_back(
                ResourceChanged(price.kind(), context.AddResource(price.kind(), -std::int64_t{price.count()})));
    }

    // Added once per call, after the card events, even when every card in the range was skipped.
    if (user.Stage() <= PStage_FirstContainerOpen - 1) {
        PProtoEvent stage;
        stage.mutable_userstagechangedprotoevent()->set_stage(PStage_FirstContainerOpen);
        events.push_back(std::move(stage));
    }
    return events;
}

} // namespace Game
