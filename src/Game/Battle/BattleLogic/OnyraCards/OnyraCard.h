#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleCommon/VariadicArgs.h"
#include "Game/Battle/BattleLogic/Fighter.h"
#include "Game/Battle/BattleLogic/IOnyraData.h"
#include "Game/Battle/BattleLogic/OnyraCards/OnyraCardApplicationResult.h"
#include "Game/Battle/BattleLogic/Projectiles.h"

namespace Game::BattleLogic {
class Onyra;
}

namespace Game::BattleLogic::OnyraCards {

// A special card of the deck. It is a Fighter of the deck's team, so the damage, heal and state machinery take
// it as their applier (its own strength, luck and intelligence count; it never misses by itself, though the
// damage rule's lowest miss chance still applies). One cast takes one charge of energy, given back when the
// card does not play; the mana is the deck's business.
class OnyraCard : public Fighter {
public:
    // Fails with ArgumentNullException naming "data" without data.
    OnyraCard(std::shared_ptr<const IOnyraCardData> data, Onyra& onyra);
    ~OnyraCard() override;

    // "[OnyraCard: Kind={0}, Level={1}, RequiredMana={2}, Type={3}]" with the card's class.
    std::string ToString() const override;
    std::string Identificator() const override { return data->Kind(); }
    // Made at the first call: only a draw log that keeps its checks' messages asks.
    const std::string& IdentificatorRef() const override
    {
        if (identificator.empty()) identificator = data->Kind();
        return identificator;
    }
    int Intelligence() const override { return data->Intelligence(); }
    int Lucky() const override { return data->Lucky(); }
    float MissProbability() const override { return 0; }
    float CritProbability() const override { return data->CritProbability(); }
    int Strength() const override { return data->Strength(); }
    std::string Kind() const override { return data->Kind(); }
    bool IsMelee() const override { return false; }
    // Cards are never disposed nor speak: both throw NotImplementedException.
    void Dispose() override;
    void ShowMessage(const std::string& message, bool positive) override;

    const IOnyraCardData& Data() const { return *data; }
    Onyra& Owner() const { return *owner; }
    int Level() const { return data->Level(); }
    int RequiredMana() const { return data->RequiredMana(); }
    const BattleCommon::VariadicArgs& Args() const { return data->Args(); }
    const Engine::ReactiveProperty<int>& EnergyRP() const { return energyRP; }
    int Energy() const { return energyRP.Value(); }
    int MaxCharges() const { return data->MaxCharges(); }
    int EnergyInCharge() const { return data->EnergyInCharge(); }
    int MaxEnergy() const { return EnergyInCharge() * MaxCharges(); }

    // One cast: "no_charges" without a charge's energy; else the charge is taken, the card acts, and the
    // charge comes back unless it played.
    OnyraCardApplicationResult Execute();

    // The living fighters of the team that are not summoned and above 5 % health, or, when there are none,
    // those at 5 % or below; none when there is nobody.
    std::optional<std::vector<CFighter*>> SelectTargetsForState(BattleLogic::Team& team) const;
    // One of them drawn (no draw for a single one), or null.
    CFighter* SelectTargetForState(BattleLogic::Team& team) const;

protected:
    // The card's own effect: the projectiles it sends, or the message when it has no target.
    virtual OnyraCardApplicationResult InternalExecute() = 0;
    // The class name ToString shows.
    virtual std::string TypeName() const = 0;

    // A projectile of the card at the target: not melee, hitting with Apply, no data, no miss handler.
    std::shared_ptr<FighterProjectile> CreateProjectile(CFighter& target);
    // One projectile per target in one track (one target: a one-shot).
    OnyraCardApplicationResult Play(const std::vector<CFighter*>& targets);
    // What a projectile of the card does when it lands.
    virtual void Apply(FighterProjectile& projectile) = 0;
    // The living enemies and allies a card may aim at (no summons), in team order.
    std::vector<CFighter*> Enemies() const;
    std::vector<CFighter*> Allies() const;

    const OnyraCardApplicationResult noChargesResult{std::string("no_charges")};
    const OnyraCardApplicationResult NoAlliesResult{std::string("no_allies")};
    const OnyraCardApplicationResult NoEnemiesResult{std::string("no_enemies")};

private:
    std::shared_ptr<const IOnyraCardData> data;
    Onyra* owner;
    Engine::ReactiveProperty<int> energyRP;
    mutable std::string identificator;
};

// The card of an unknown kind: a cast logs "Execute, <card>" and is refused.
class EmptyCard final : public OnyraCard {
public:
    using OnyraCard::OnyraCard;

protected:
    OnyraCardApplicationResult InternalExecute() override;
    std::string TypeName() const override { return "EmptyCard"; }
    void Apply(FighterProjectile&) override {}
};

} // namespace Game::BattleLogic::OnyraCards

namespace Game::BattleLogic {

// Builds a card from its kind (exact); an unknown kind logs "Unexpected card kind, create empty card, kind:"
// with the kind and gives the empty card.
class OnyraCardCreator {
public:
    static std::unique_ptr<OnyraCards::OnyraCard> Create(std::shared_ptr<const IOnyraCardData> cardData, Onyra& onyra);
    // Every card kind the creator builds, in its own order.
    static std::vector<std::string_view> Kinds();
};

} // namespace Game::BattleLogic
