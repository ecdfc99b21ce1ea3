#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Reactive/Subscription.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/Battle/ContentSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {

// Enemies with their own basic attacks and ultimates against players that never act.
class EnemyAbilitiesFixture : public ::testing::Test {
protected:
    using CFighter = Game::BattleLogic::CFighter;
    using DFighterData = Game::BattleLogic::DFighterData;
    using Strings = std::vector<std::string>;

    // A player that never acts, with plenty of health.
    std::shared_ptr<DFighterData> Stander(int id, Game::Position hex)
    {
        auto data = fixtures.Fighter("stander", id, hex);
        data->maxHealth = 1000;
        data->endurance = 30;
        data->enduranceRefillTime = 3000;
        return data;
    }
    std::shared_ptr<DFighterData> Enemy(const std::string& name, int id, Game::Position hex)
    {
        return OwnAbilities(fixtures.Fighter(name, id, hex));
    }
    std::unique_ptr<PreparedBattle> Prepare(BattleFixtures::Team players, BattleFixtures::Team enemies, int seed)
    {
        return std::make_unique<PreparedBattle>(fixtures.Config(std::move(players), std::move(enemies), seed));
    }
    // The values of the damages a fighter receives, as they enter its calculation.
    // Only those carrying the tag when one is given.
    static std::shared_ptr<Strings> WatchDamages(CFighter& fighter, std::vector<Engine::Subscription>& keep,
                                                 std::optional<Game::BattleCommon::Tag> tag = std::nullopt)
    {
        auto seen = std::make_shared<Strings>();
        keep.push_back(fighter.OnCalcGetDamage([seen, tag](Game::BattleLogic::DamageCalcEvent& e) {
            if (!tag || e.Damage().Tags.Has(*tag)) seen->push_back(std::to_string(e.Damage().Value()));
        }));
        return seen;
    }
    static int CountStarting(const Strings& labels, const std::string& prefix)
    {
        return static_cast<int>(
            std::count_if(labels.begin(), labels.end(), [&](const auto& l) { return l.rfind(prefix, 0) == 0; }));
    }
    // Runs an ultimate of the fighter at once, outside its loop, to its end.
    static std::vector<CFighter*> RunUltimate(PreparedBattle& b, CFighter& owner, std::size_t index)
    {
        auto& ultimate = *owner.Ultimates().at(index);
        Game::BattleLogic::TargetsProvider provider(owner);
        std::vector<CFighter*> targets;
        if (!ultimate.SelectTargets(provider, targets)) return targets;
        auto run = ultimate.Execute(targets, {}, true);
        EXPECT_TRUE(b.Performer.RunUntil(run, 3000));
        return targets;
    }

    BattleFixtures fixtures;
    LogCapture logs;
    std::vector<Engine::Subscription> subscriptions;
};

} // namespace TestSupport
