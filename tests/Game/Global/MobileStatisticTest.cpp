/*
 * Checks that a new level is passed on by name, such as "Level3", only when a reporter is set and
 * the build is a production one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Global/GlobalTestSupport.h"
#include "Game/Global/MobileStatistic.h"

using Game::MobileStatistic;

namespace {

class MobileStatisticTest : public TestSupport::ShippedConfigTest {};

} // namespace

TEST_F(MobileStatisticTest, ReportsTheLevelOnlyInProductionBuildsAndOnlyWithAService)
{
    MobileStatistic::SendNewLevel(2); // no service: nothing, and no configuration is read
    std::vector<std::string> reported;
    // The reporter writes to a local by reference, so the previous one is put back before the test
    // ends.
    auto previous = MobileStatistic::SetReporter([&](const std::string& name) { reported.push_back(name); });
    Game::GameConfig::SetIsProductionBuild(false);
    MobileStatistic::SendNewLevel(2);
    EXPECT_TRUE(reported.empty());
    Game::GameConfig::SetIsProductionBuild(true);
    MobileStatistic::SendNewLevel(3);
    EXPECT_EQ(reported, std::vector<std::string>{"Level3"});
    MobileStatistic::SetReporter(previous);
}
