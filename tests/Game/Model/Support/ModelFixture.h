#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "game_proto.pb.h"

namespace TestSupport {

// A small design data made in code: pets un_cat (three abilities, four passives) and un_dog (old-form lists),
// monsters en_wolf (levels 1, 2) and en_boss, special cards oc_fire (Rare) and oc_ice (Simple), boosters
// cb_basic (view "pack_gold:2") and cb_chest (a board chest), the slot, star, level, promotion, regeneration
// and bottle tables. The numbers are listed in ModelFixture.cpp.
PGameDictionary FixtureDesignData();

// A player at level 1 with 100 gold and 5 crystals, both bottles, no pets and no cards.
PUser FixtureUserRecord();

// A pet record of the kind made as the game makes a new one, with slot levels and cards set afterwards.
PPet FixturePetRecord(const std::string& kind);
PBaseCard FixtureSkillRecord(const std::string& kind, int level, int cards, int energy);
PBooster FixtureBoosterRecord(const std::string& kind, int cardsCount);
// A quest record of the kind in the state, with no progress.
PQuest FixtureQuestRecord(const std::string& kind, PQuestState state);

// Installs the fixture design data, a model clock on a tick group of its own driven by a virtual device
// clock (model time 1000 at the start), and clears every singleton afterwards.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the installed design data (a copy changed by the test).
    void InstallDesignData(PGameDictionary data);
    // Parses the design tables of the current resources root (the shipped ones under a ScopedResourcesRoot) and
    // installs them; the parse's warning that no local quests are loaded stays out of the test's log.
    void InstallParsedDesignData();
    // Moves the device clock and ticks the model-time group by the same seconds.
    void Advance(double seconds);
    double Now() const;
    std::shared_ptr<Game::User> MakeUser(PUser record = FixtureUserRecord());

    PGameDictionary designData;
    double deviceClock = 50'000.0;
    std::unique_ptr<Game::TickableManager> scheduler;
    Game::TickableManager::Group* group = nullptr;
    Game::ModelTime::DeviceClock previousClock;
};

} // namespace TestSupport
