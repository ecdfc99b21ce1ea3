#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Reactive/Subscription.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/Battle/ContentSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {

// Battles of fighters that never act on their own: a stander waits until its action is broken, so a test
// decides when the owner of a passive takes its next turn (and runs what its passives queued).
class PassivesFixture : public ::testing::Test {
protected:
    using CFighter = Game::BattleLogic::CFighter;
    using Damage = Game::BattleLogic::Damage;
    using DFighterData = Game::BattleLogic::DFighterData;
    using Fighter = Game::BattleLogic::Fighter;
    using Tag = Game::BattleCommon::Tag;
    using Tags = Game::BattleCommon::Tags;

    std::shared_ptr<DFighterData> Stander(int id, Game::Position hex)
    {
        auto data = fixtures.Fighter("stander", id, hex);
        data->maxHealth = 100;
        data->endurance = 30;
        data->enduranceRefillTime = 3000;
        return data;
    }
    std::shared_ptr<DFighterData> With(std::shared_ptr<DFighterData> fighter, const std::string& kind,
                                       Game::BattleCommon::VariadicArgs args)
    {
        AddPassive(*fighter, kind, std::move(args));
        return fighter;
    }
    std::unique_ptr<PreparedBattle> Prepare(BattleFixtures::Team players, BattleFixtures::Team enemies, int seed = 5)
    {
        auto b = std::make_unique<PreparedBattle>(fixtures.Config(std::move(players), std::move(enemies), seed));
        b->StartLoops();
        return b;
    }
    // The owner takes its next turn now.
    static void NextTurn(PreparedBattle& b, CFighter& owner, std::int64_t ms = 1000)
    {
        owner.BreakCurrentAction();
        b.Performer.Advance(ms);
    }
    // A damage tagged `state` (and the given tags): it lands without a draw and is never critical.
    static Damage StateHit(Fighter& applier, CFighter& target, int value, std::initializer_list<Tag> more = {})
    {
        auto tags = Tags::Create({Tag::state});
        for (Tag tag : more) tags = tags.Add(tag);
        Damage damage(applier, target, value, tags);
        damage.Apply();
        return damage;
    }
    static void Slay(CFighter& fighter, Fighter& by) { StateHit(by, fighter, fighter.Health()); }
    // An ability damage applied again and again until it lands (critical or not as asked), for passives that
    // need a landed or a critical hit; the tries before it miss or come out the other way.
    static Damage Landed(Fighter& applier, CFighter& target, int value, Tags tags, bool critical)
    {
        for (int attempt = 0; attempt < 200; ++attempt) {
            Damage damage(applier, target, value, tags);
            damage.MissProbabilityModificator = -1;
            damage.DoodgeProbabilityModificator = -std::numeric_limits<float>::infinity();
            damage.CriticalProbabilityModificator = critical ? 1.0f : -1.0f;
            damage.Apply();
            if (damage.IsApplied() && damage.IsCritial() == critical) return damage;
        }
        throw std::runtime_error("no landed damage");
    }
    static std::size_t Draws(const PreparedBattle& b) { return b.Config->Random().RandomCalls().Count(); }

    BattleFixtures fixtures;
    LogCapture logs;
    std::vector<Engine::Subscription> subscriptions;
};

} // namespace TestSupport
