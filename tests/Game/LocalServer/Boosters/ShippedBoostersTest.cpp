/*
 * Runs booster generation against the design tables parsed from the resources folder instead of
 * the fixture's tables. SetUp redirects the process-wide resource root, loads the quests, parses
 * the tables and installs the resulting dictionary; TearDown undoes this. The test then builds one
 * player with a pet of each kind and creates each booster under 20 seeds, asking for a reward for
 * each card that came without one.
 */
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Math/Random.h"
#include "Engine/Resources/Resources.h"
#include "Game/LocalServer/Boosters/BoosterFixture.h"
#include "Game/Model/Characters/PetUtils.h"

namespace {

namespace fs = std::filesystem;

// The shipped tables: every booster generates for a new player owning every pet kind, and every card of it
// yields a reward, over many seeds.
class ShippedBoostersTest : public TestSupport::BoosterTest {
protected:
    void SetUp() override
    {
        BoosterTest::SetUp();
        // Saved before the root is changed, so that TearDown can give later tests in the same
        // process the root they expect.
        previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(fs::path(HM_TEST_FIXTURES_DIR).parent_path().parent_path() / "resources");
        Game::GameDataCsvParser::InitQuests().GetResult();
        auto parsed = Game::GameDataCsvParser::Parse();
        tables = std::move(parsed.data);
        InstallDesignData(std::move(parsed.dictionary));
    }

    void TearDown() override
    {
        Game::GameDataCsvParser::ResetQuests();
        Engine::Resources::SetRoot(previousRoot);
        BoosterTest::TearDown();
    }

    fs::path previousRoot;
};

TEST_F(ShippedBoostersTest, EveryBoosterGeneratesAndOpensForANewPlayer)
{
    PUser record = TestSupport::FixtureUserRecord();
    std::set<std::string> kinds;
    // insert().second is true only for the first row of a kind, so a kind listed in several rows
    // still gives the player one pet.
    for (const auto& pet : designData.petclassinfoitems())
        if (kinds.insert(pet.kind()).second)
            *record.add_pets() = Game::PetUtils::Create(Now(), pet.kind(), false)->ProtoData();
    ASSERT_GE(kinds.size(), 3u);
    const auto user = MakeUser(record);
    ASSERT_FALSE(tables.BoosterInfoItems.empty());

    for (const auto& info : tables.BoosterInfoItems) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            // Reseeding before each booster makes a failure repeatable from the kind and seed in
            // its message alone.
            Engine::Random::InitState(seed);
            std::shared_ptr<Game::Booster> booster;
            ASSERT_NO_THROW(booster = Game::BoosterUtils::CreateConcreteOrRandomBooster(tables, *user, info.Kind(),
                                                                                        PBoosterSourceType_Levelup))
                << info.Kind() << " seed " << seed;
            ASSERT_EQ(static_cast<int>(booster->Cards().size()), info.CardsCount());
            for (const auto& card : booster->Cards()) {
                if (card->RewardCard()) continue;
                EXPECT_NO_THROW(Game::BoosterUtils::CreateRewardCard(tables, *user, card.get()))
                    << info.Kind() << " card " << card->Kind() << " seed " << seed;
            }
        }
    }
}

} // namespace
