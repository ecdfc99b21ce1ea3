#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Math/Random.h"
#include "Game/LocalServer/Data/LocalNewUser.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/User.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using namespace Game;

// A new player made from the shipped tables, as the first local start makes one.
class ShippedNewPlayerTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        GameDataCsvParser::InitQuests().GetResult();
        InstallDesignData(GameDataCsvParser::Parse().dictionary);
    }
    void TearDown() override
    {
        GameDataCsvParser::ResetQuests();
        ModelTest::TearDown();
    }

    TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
};

} // namespace

// Every card a new player's shop may draw must exist for that player: a draw with nothing to offer is a fault of
// the content, reported as an error and skipped as an empty kind.
TEST_F(ShippedNewPlayerTest, ANewPlayersShopDrawsEverySlotWithoutAnEmptyCard)
{
    const GameDictionary dictionary(designData);
    const int slots = dictionary.GetSupplyGenerationInfo(1).shopslots();
    ASSERT_GT(slots, 0);
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        TestSupport::LogCapture logs;
        const auto player = LocalNewUser::Local_CreateNewUser(dictionary, Now());
        EXPECT_EQ(player.first->ProtoData().supplies_size(), slots);
        for (const auto& supply : player.first->ProtoData().supplies()) EXPECT_FALSE(supply.kind().empty());
        EXPECT_EQ(logs.Messages(Engine::LogType::Error), std::vector<std::string>{});
        EXPECT_FALSE(logs.Contains(Engine::LogType::Warning, "null or empty kind"));
        if (HasFailure()) break;
    }
}
