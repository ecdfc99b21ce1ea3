#pragma once

#include <memory>
#include <string>

#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleLogic/OnyraCards/OnyraCard.h"

// The twelve special cards. Each picks its targets when cast, sends one projectile to each and acts when the
// projectile lands. Candidates are the living fighters that are not summoned, in team order; damage comes
// from the card's strength (factor 1, bonus 0, deviation 5 %), heals vary by 5 %, and a card that finds
// nobody answers its message and gets its charge and mana back. Only the state cards that choose among
// candidates draw when cast (and only among two or more); damage and heal draws come at the hits.
namespace Game::BattleLogic::OnyraCards {

// Every living enemy: damage tagged special, onyra, aoe.
class Armageddon final : public OnyraCard {
public:
    Armageddon(std::shared_ptr<const IOnyraCardData> data, Onyra& onyra);

protected:
    OnyraCardApplicationResult InternalExecute() override;
    std::string TypeName() const override { return "Armageddon"; }
    void Apply(FighterProjectile& projectile) override;

private:
    BattleCommon::Tags damageTags;
};

// The enemy with the highest health share (the first of equal ones): damage tagged special, onyra, target.
class FinishHim final : public OnyraCard {
public:
    FinishHim(std::shared_ptr<const IOnyraCardData> data, Onyra& onyra);

protected:
    OnyraCardApplicationResult InternalExecute() override;
    std::string TypeName() const override { return "FinishHim"; }
    void Apply(FighterProjectile& projectile) override;

private:
    BattleCommon::Tags damageTags;
};

// Disorientation on one enemy chosen for a state.
class Disorientation final : public OnyraCard {
public:
    using OnyraCard::OnyraCard;

protected:
    OnyraCardApplicationResult InternalExecute() override;
    std::string TypeName() const override { return "Disorientation"; }
    void Apply(FighterProjectile& projectile) override;
};

// Weakness ("weakness_duration", "weakness_factor") on one enemy chosen for a state.
class Weakness final : public OnyraCard {
public:
    using OnyraCard::OnyraCard;

protected:
    OnyraCardApplicationResult InternalExecute() override;
    std::string TypeName() const override { return "Weakness"; }
    void Apply(FighterProjectile& projectile) override;
};

// Slowdown ("slowdown_duration", "slowdown_factor") on every enemy.
class Slowdown final : public OnyraCard {
public:
    using OnyraCard::OnyraCard;

protected:
    OnyraCardApplicationResult InternalExecute() override;
    std::string TypeName() const override { return "Slowdown"; }
    void Apply(FighterProjectile& projectile) override;
};

// A heal of "heal" for the ally with the lowest health share (the first of equal ones).
class FirstAid final : public OnyraCard {
public:
    using OnyraCard::OnyraCard;

protected:
    OnyraCardApplicationResult InternalExecute() override;
    std::string TypeName() const override { return "FirstAid"; }
    void Apply(FighterProjectile& projectile) override;
};

// A heal of "heal" for each of the "count" allies with the lowest health shares, lowest first.
class Healing final : public OnyraCard {
public:
    using OnyraCard::OnyraCard;

protected:
    OnyraCardApplicationResult InternalExecute() override;
    std::string TypeName() const override { return "Healing"; }
    void Apply(FighterProjectile& projectile) override;
};

// Rage ("rage_duration", "rage_factor") on one ally chosen for a state.
class Rage final : public OnyraCard {
public:
    using OnyraCard::OnyraCard;

protected:
    OnyraCardApplicationResult InternalExecute() override;
    std::string TypeName() const override { return "Rage"; }
    void Apply(FighterProjectile& projectile) override;
};

// Speed ("speed_factor", "speed_duration") on the slowest of the allies chosen for a state.
class Speedup final : public OnyraCard {
public:
    using OnyraCard::OnyraCard;

protected:
    OnyraCardApplicationResult InternalExecute() override;
    std::string TypeName() const override { return "Speedup"; }
    void Apply(FighterProjectile& projectile) override;
};

// "endurance" (read when the card is made) for the most tired of the allies chosen for a state.
class EnduranceBoost final : public OnyraCard {
public:
    EnduranceBoost(std::shared_ptr<const IOnyraCardData> data, Onyra& onyra);

protected:
    OnyraCardApplicationResult InternalExecute() override;
    std::string TypeName() const override { return "EnduranceBoost"; }
    void Apply(FighterProjectile& projectile) override;

private:
    int endurance;
};

// A passive shield on one ally drawn among all of them.
class ShieldPassive final : public OnyraCard {
public:
    using OnyraCard::OnyraCard;

protected:
    OnyraCardApplicationResult InternalExecute() override;
    std::string TypeName() const override { return "ShieldPassive"; }
    void Apply(FighterProjectile& projectile) override;
};

// Raises the ally of its team that died last with "health", or heals it by as much when it stands again by
// the time the projectile lands. A fighter whose death is still being processed is left alone: raising it
// then would break its loop.
class Resurrection final : public OnyraCard {
public:
    using OnyraCard::OnyraCard;

protected:
    OnyraCardApplicationResult InternalExecute() override;
    std::string TypeName() const override { return "Resurrection"; }
    void Apply(FighterProjectile& projectile) override;
};

} // namespace Game::BattleLogic::OnyraCards
