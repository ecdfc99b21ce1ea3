/*
 * Holds the upgrade rules shared by cards that level up by spending collected cards. The record is
 * the source of truth; the two reactive properties mirror its level and count, so changes should
 * go through the setters, which write the record first and then notify. An upgrade reads the table
 * entry at the current level, passes it through Check, then raises the level and takes the cards.
 * The derived class supplies the level table and the stream for card changes.
 */
#include "Game/Model/CardEntities/BaseCard.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Game/Model/User/User.h"
#include "Game/Model/User/UserEvents.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Model/User/UserRecordKeeper.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

std::string ToString(BaseCard::UpgradeResultType type)
{
    switch (type) {
    case BaseCard::UpgradeResultType::Unset:
        return "Unset";
    case BaseCard::UpgradeResultType::Success:
        return "Success";
    case BaseCard::UpgradeResultType::Err_NullUpgradeCost:
        return "Err_NullUpgradeCost";
    case BaseCard::UpgradeResultType::Err_NotEnoughResources:
        return "Err_NotEnoughResources";
    case BaseCard::UpgradeResultType::Err_NotEnoughCards:
        return "Err_NotEnoughCards";
    case BaseCard::UpgradeResultType::Err_MaxLevel:
        return "Err_MaxLevel";
    }
    return std::to_string(static_cast<int>(type));
}

std::string BaseCard::UpgradeResult::ToString() const
{
    std::string resources;
    if (requiredResources) {
        for (std::size_t i = 0; i < requiredResources->size(); ++i) {
            if (i > 0) resources += ",";
            resources += ProtoEntitiesExtensions::ToString((*requiredResources)[i]);
        }
    }
    return "[UpgradeResult: Type=" + Game::ToString(type) + ", RequiredResources=" + resources + "]";
}

BaseCard::ExternalContext::ExternalContext(HasResources hasResources) : userHasResources(std::move(hasResources))
{
    // Refused here because calling an empty std::function later, in the middle of a check, would
    // throw std::bad_function_call.
    if (!userHasResources) throw ArgumentNullException("userHasResources");
}

// The observable values start from the record, so protoData has to stay declared before them.
BaseCard::BaseCard(std::shared_ptr<PBaseCard> record)
    : protoData(record ? std::move(record) : throw ArgumentNullException("protoData")), levelRP(protoData->level()),
      cardsRP(protoData->cards())
{
}

BaseCard::~BaseCard() = default;

void BaseCard::SetLevel(int value)
{
    protoData->set_level(value);
    levelRP.SetValue(value);
}

void BaseCard::SetCardsField(int value)
{
    // The record is written and the cached total dropped before the notice, so a subscriber that
    // reads Cards or TotalCards gets the new numbers.
    protoData->set_cards(value);
    totalCards.reset();
    cardsRP.SetValue(value);
}

void BaseCard::SetCards(int value)
{
    SetCardsField(value);
    // The notice goes out on each call, even when the count is the same, provided there is a
    // stream to hear it.
    if (auto* subject = CardsChangedSubject()) subject->OnNext(SomeEventArgs{Kind(), SomeActionType::ChangeCards});
}

UserEvents* BaseCard::EventsFor(const UserRecordKeeper* keeper)
{
    // The keeper's own events come first, so a card of a player who isn't the current one reports
    // to its own player. Null means nobody is listening.
    if (keeper && keeper->events) return keeper->events.get();
    if (auto* user = UserHolder::User()) return &user->Events();
    return nullptr;
}

int BaseCard::MaxLevel() const
{
    const auto& infos = LevelInfos();
    if (infos.empty()) throw InvalidOperationException("The level table of the card '" + UniqId() + "' is empty");
    int max = std::numeric_limits<int>::min();
    for (const auto& info : infos) max = std::max(max, info.level());
    return max;
}

const PLevelInfo* BaseCard::CurrentLevelInfo() const
{
    // Level 0 reads position 0, the upgrade to level 1. With three entries carrying levels 1 to 3,
    // level 3 is the maximum and gives null. The range check below covers a negative level and a
    // table whose levels run past its size.
    if (IsMaxLevel()) return nullptr;
    const auto& infos = LevelInfos();
    const int level = Level();
    if (level < 0 || level >= infos.size()) return nullptr;
    return &infos.Get(level);
}

const PUpgradeCost* BaseCard::GetUpgradeCost() const
{
    const PLevelInfo* info = CurrentLevelInfo();
    return info && info->has_upgradecost() ? &info->upgradecost() : nullptr;
}

int BaseCard::MaxCards() const
{
    const PUpgradeCost* cost = GetUpgradeCost();
    return cost ? cost->cards() : Cards();
}

int BaseCard::CardsNeeded() const
{
    const int max = MaxCards();
    // With a cost of 10, holding 4 cards gives 6 and holding 12 gives 0. The 64-bit difference
    // can't overflow, and the cap at max matters when the count is negative.
    const std::int64_t needed = static_cast<std::int64_t>(max) - Cards();
    return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(needed, max)));
}

int BaseCard::TotalCards() const
{
    if (!totalCards) {
        std::int64_t total = Cards();
        const int level = Level();
        // Entries up to the current level are the upgrades already paid for. At level 2 with 3
        // cards in hand and costs 1, 5 and 10, the total is 3 + 1 + 5 = 9. An entry without a cost
        // adds 0.
        for (const auto& info : LevelInfos())
            if (info.level() >= 0 && info.level() <= level) total += info.upgradecost().cards();
        totalCards = static_cast<int>(
            std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    return *totalCards;
}

BaseCard::UpgradeResult BaseCard::Check(const BaseCard& card, const PUpgradeCost* cost,
                                        const ExternalContext* externalContext)
{
    // The order decides which error is reported. The maximum level comes first because the cost is
    // null there too and would otherwise show up as Err_NullUpgradeCost.
    if (card.IsMaxLevel()) return UpgradeResult(UpgradeResultType::Err_MaxLevel);
    if (!cost) return UpgradeResult(UpgradeResultType::Err_NullUpgradeCost);
    if (card.Cards() < cost->cards()) return UpgradeResult(UpgradeResultType::Err_NotEnoughCards);
    if (externalContext) {
        const std::vector<PResource> copies(cost->resources().begin(), cost->resources().end());
        if (!externalContext->UserHasResources(copies))
            return UpgradeResult(UpgradeResultType::Err_NotEnoughResources, copies);
    }
    return UpgradeResult(UpgradeResultType::Success);
}

BaseCard::UpgradeResult BaseCard::IsUpgradePossible(const ExternalContext* externalContext) const
{
    return Check(*this, GetUpgradeCost(), externalContext);
}

BaseCard::UpgradeResult BaseCard::TryToPerformUpgrade(const ExternalContext* externalContext,
                                                      std::optional<PUpgradeCost>& upgradeCost,
                                                      std::optional<PUpgradeReward>& upgradeReward)
{
    // The entry is fetched before the level rises, since afterwards the same lookup would give the
    // next upgrade's cost and reward.
    const PLevelInfo* info = CurrentLevelInfo();
    const PUpgradeCost* cost = info && info->has_upgradecost() ? &info->upgradecost() : nullptr;
    // The cost is handed out even when the check fails, while the reward stays empty unless the
    // upgrade succeeds.
    upgradeCost = cost ? std::optional<PUpgradeCost>(*cost) : std::nullopt;
    upgradeReward.reset();
    UpgradeResult result = Check(*this, cost, externalContext);
    if (result.Type() != UpgradeResultType::Success) return result;
    if (info->has_upgradereward()) upgradeReward = info->upgradereward();
    SetLevel(Level() + 1);
    // The cards are taken last, which also drops a total cached while the level notice ran.
    // SetCardsField is used, not SetCards, so an upgrade sends nothing on the card-change stream.
    SetCardsField(Cards() - upgradeCost->cards());
    return result;
}

bool BaseCard::IsUpgradePossibleCard(const BaseCard& card)
{
    return card.IsUpgradePossible(nullptr).Type() == UpgradeResultType::Success;
}

} // namespace Game
