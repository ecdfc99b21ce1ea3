/*
 * Runs the patrol code on the shipped documents instead of hand-made ones. One fixture reads them
 * straight from the resources and installs the parsed design data; its tests check generated
 * patrols for their boss, start room and prize, and the files that the generate tool writes. The
 * other fixture sets no config loader and lets the running asset system deliver the documents
 * frame by frame. Both drop the loaded patrol tables when a test ends, as PatrolGenerate keeps
 * them in static state.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Addressables/TextAsset.h"
#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Math/Random.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/GamePlay/Patrols/PatrolGenerate.h"
#include "Game/Model/User/ProtoEntitiesExtensions.Patrols.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::Patrol::PatrolGenerate;

class ShippedPatrolsTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        InstallParsedDesignData();
        PatrolGenerate::Unload();
        // The documents by their catalogue addresses, read as the resources they name.
        PatrolGenerate::SetConfigLoader(
            [](std::string address) -> Engine::Task<std::shared_ptr<const Engine::TextAsset>> {
                // Resources are named without an extension, so the last five characters are cut
                // off: 'Configs/Patrols/teams.json' becomes 'Configs/Patrols/teams'. This relies
                // on each address ending in '.json'.
                const auto text = Engine::Resources::LoadText(address.substr(0, address.size() - 5));
                if (!text) throw std::runtime_error("no resource for " + address);
                co_return std::make_shared<const Engine::TextAsset>(*text);
            });
    }
    void TearDown() override
    {
        PatrolGenerate::Unload();
        PatrolGenerate::SetConfigLoader(nullptr);
        ModelTest::TearDown();
    }

    // As a member the root is in place before SetUp and stays until after TearDown, so the
    // resources can be found throughout.
    TestSupport::ScopedResourcesRoot root{TestSupport::ShippedResources()};
};

TEST_F(ShippedPatrolsTest, EverySettingMakesAPatrolOfKnownMonstersWithABossAndAStart)
{
    PatrolGenerate::Init().GetResult();
    const auto& settings = PatrolGenerate::Tables().patrolSettings;
    // With no settings the loops below would pass without checking a thing.
    ASSERT_FALSE(settings.empty());
    const Game::GameDictionary& dictionary = *Game::GameDictionaryHolder::GameDictionary();
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        Engine::Random::InitState(seed);
        for (const auto& setting : settings) {
            SCOPED_TRACE(setting.Kind());
            const Game::PatrolInfo info = PatrolGenerate::GeneratePatrol(setting);
            // Every enemy is a monster row of the design data at its level.
            const PPatrol patrol = Game::ProtoEntitiesExtensions::PPatrol(dictionary, info, {}, {}, 0);
            int bosses = 0;
            int starts = 0;
            for (const PPatrolRoom& room : patrol.rooms()) {
                // A boss room counts when it has enemies, so one without a team leaves the sum at
                // 0 and fails the test.
                bosses += room.typeroom() == PPatrolRoomType_Boss && room.enemies_size() > 0;
                starts += room.typeroom() == PPatrolRoomType_StartRoom;
            }
            EXPECT_EQ(bosses, 1);
            EXPECT_EQ(starts, 1);
            EXPECT_FALSE(patrol.prize().empty());
        }
    }
}

// The game's own way in: the documents by their catalogue addresses through the asset system.
class ShippedPatrolAddressesTest : public TestSupport::RuntimeTest {
protected:
    void TearDown() override
    {
        PatrolGenerate::Unload();
        RuntimeTest::TearDown();
    }
    TestSupport::ScopedResourcesRoot root{TestSupport::ShippedResources()};
};

TEST_F(ShippedPatrolAddressesTest, TheDocumentsLoadByTheirAddresses)
{
    PatrolGenerate::Unload();
    runtime->AssetsByAddress().Network().SetBytesPerFrame(64 * 1048576);
    auto init = PatrolGenerate::Init();
    // The load moves on as frames run; the limit of 200 turns one that never ends into a failure
    // instead of a hang.
    for (int i = 0; i < 200 && !init.IsCompleted(); ++i) Frame();
    ASSERT_TRUE(init.IsCompleted());
    init.GetResult();
    EXPECT_TRUE(PatrolGenerate::IsInit());
    // An unknown kind gives -1, so 0 or more means the setting was found.
    EXPECT_GE(PatrolGenerate::GetIndexPatrolInfo("bandits_1"), 0);
}

TEST_F(ShippedPatrolsTest, TheGenerateToolWritesOneIndentedPatrolPerSettingIntoItsFolder)
{
    PatrolGenerate::Init().GetResult();
    const auto& settings = PatrolGenerate::Tables().patrolSettings;
    const TestSupport::TempFolder temp;
    const std::filesystem::path folder = temp.Path() / "Patrols";
    Engine::Random::InitState(3);
    const std::vector<std::filesystem::path> written = PatrolGenerate::Generate(folder);
    ASSERT_EQ(written.size(), settings.size());
    for (std::size_t i = 0; i < settings.size(); ++i) {
        SCOPED_TRACE(settings[i].Kind());
        EXPECT_EQ(written[i], folder / (settings[i].Kind() + ".json"));
        std::ifstream file(written[i]);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("\n    \"patrol_kind\""), std::string::npos) << "indented";
        const nlohmann::json patrol = nlohmann::json::parse(text);
        EXPECT_EQ(patrol.at("patrol_kind"), settings[i].Kind());
        EXPECT_FALSE(patrol.at("patrol_rooms").empty());
    }
}

} // namespace
