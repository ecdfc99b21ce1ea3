#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/repeated_ptr_field.h>

#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/Subject.h"
#include "game_proto.base_card.pb.h"
#include "game_proto.common.pb.h"

namespace Game {

struct SomeEventArgs;
class UserEvents;
class UserRecordKeeper;

// A card the player upgrades with collected cards (and resources): a pet's slot or a special card. The card
// wraps its record (shared with the player's record, written in place) and keeps its level and card count
// as observable values. Its level table holds one entry per upgrade: the entry at position n is the upgrade
// from level n and carries Level n + 1, its cost and its reward.
class BaseCard {
public:
    enum class UpgradeResultType : int {
        Unset = 0,
        Success = 1,
        Err_NullUpgradeCost = 2,
        Err_NotEnoughResources = 3,
        Err_NotEnoughCards = 4,
        Err_MaxLevel = 5,
    };

    class UpgradeResult {
    public:
        UpgradeResult() = default;
        explicit UpgradeResult(UpgradeResultType type) : type(type) {}
        // The resources that were missing; only with Err_NotEnoughResources.
        UpgradeResult(UpgradeResultType type, std::vector<PResource> requiredResources)
            : type(type), requiredResources(std::move(requiredResources))
        {
        }

        UpgradeResultType Type() const { return type; }
        const std::optional<std::vector<PResource>>& RequiredResources() const { return requiredResources; }
        // "[UpgradeResult: Type={0}, RequiredResources={1}]", the resources joined by ",".
        std::string ToString() const;

    private:
        UpgradeResultType type = UpgradeResultType::Unset;
        std::optional<std::vector<PResource>> requiredResources;
    };

    // What the upgrade check asks of the player: whether they own a list of resources.
    class ExternalContext {
    public:
        using HasResources = std::function<bool(const std::vector<PResource>&)>;
        // A missing function is an ArgumentNullException of "userHasResources".
        explicit ExternalContext(HasResources userHasResources);
        bool UserHasResources(const std::vector<PResource>& resources) const { return userHasResources(resources); }

    private:
        HasResources userHasResources;
    };

    using LevelInfoTable = google::protobuf::RepeatedPtrField<PLevelInfo>;

    virtual ~BaseCard();
    BaseCard(const BaseCard&) = delete;
    BaseCard& operator=(const BaseCard&) = delete;

    const PBaseCard& ProtoData() const { return *protoData; }
    // The record itself, for the owner of a non-const object; a const one hands out the record read-only.
    PBaseCard& ProtoData() { return *protoData; }
    // A hold on the record that keeps it (and the player record it lies in) alive.
    const std::shared_ptr<PBaseCard>& ProtoDataRef() const { return protoData; }
    PBaseCardType Type() const { return protoData->type(); }
    const std::string& Kind() const { return protoData->kind(); }

    int Level() const { return protoData->level(); }
    // Writes the record, then announces a changed level.
    void SetLevel(int value);
    const Engine::IReadOnlyReactiveProperty<int>& LevelRP() const { return levelRP; }

    int Cards() const { return protoData->cards(); }
    // Writes the record, announces a changed count and drops the cached TotalCards.
    void SetCardsField(int value);
    const Engine::IReadOnlyReactiveProperty<int>& CardsRP() const { return cardsRP; }
    // SetCardsField, then the change notice (kind, ChangeCards) on the owner's stream of card changes.
    void SetCards(int value);

    bool IsLocked() const { return Level() < 1; }
    bool IsUnlocked() const { return Level() > 0; }
    // A locked card that already holds cards.
    bool IsReadyToOpen() const { return Level() < 1 && Cards() > 0; }

    // The largest Level of the table; an empty table is an InvalidOperationException.
    int MaxLevel() const;
    bool IsMaxLevel() const { return Level() >= MaxLevel(); }
    // The cost of the next upgrade: the entry at position Level; none at the maximum level.
    const PUpgradeCost* GetUpgradeCost() const;
    // The cards the next upgrade costs; the card's own count at the maximum level or without a cost.
    int MaxCards() const;
    // MaxCards - Cards, clamped to 0..MaxCards.
    int CardsNeeded() const;
    // Cards plus the card costs of every upgrade done; cached until the count is set.
    int TotalCards() const;

    // The check of the next upgrade; without a context resources are left out.
    UpgradeResult IsUpgradePossible(const ExternalContext* externalContext = nullptr) const;
    // Checks and, on success, raises the level by one and spends the cost's cards (the caller spends the
    // resources and grants the reward).
    UpgradeResult TryToPerformUpgrade(const ExternalContext* externalContext, std::optional<PUpgradeCost>& upgradeCost,
                                      std::optional<PUpgradeReward>& upgradeReward);
    // The check without a context gives Success.
    static bool IsUpgradePossibleCard(const BaseCard& card);

    // The card's identity among its siblings.
    virtual std::string UniqId() const = 0;
    virtual const LevelInfoTable& LevelInfos() const = 0;

protected:
    // A missing record is an ArgumentNullException of "protoData".
    explicit BaseCard(std::shared_ptr<PBaseCard> protoData);

    // The stream on which card-count changes are announced; none when no player model is there to hear it.
    virtual Engine::Subject<SomeEventArgs>* CardsChangedSubject() const = 0;
    // The events of the player whose record holds the card, else of the current player.
    static UserEvents* EventsFor(const UserRecordKeeper* keeper);

private:
    const PLevelInfo* CurrentLevelInfo() const;
    static UpgradeResult Check(const BaseCard& card, const PUpgradeCost* cost, const ExternalContext* externalContext);

    std::shared_ptr<PBaseCard> protoData;
    Engine::ReactiveProperty<int> levelRP;
    Engine::ReactiveProperty<int> cardsRP;
    mutable std::optional<int> totalCards;
};

std::string ToString(BaseCard::UpgradeResultType type);

} // namespace Game
