/*
 * Opens the shop and profile showcase scene on a runtime of its own and checks that the shop and
 * the other dialogs come up without a logged exception. Set-up clears the singletons, waits for
 * the asset system, registers the scene and fills the game dictionary. The test then loads the
 * scene and drives each dialog through the showcase's accessors. The user, translator and
 * singletons are reached through static calls, so tear-down resets them before the runtime goes
 * down.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Rooms/Dev/ShopProfileShowcase.h"
#include "Game/Rooms/Dialogue/ConversationDialog/CharactersConversationDialog.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Dialogs/Patrol/OLDPatrolApplySupplyDialog.h"
#include "Game/UI/Dialogs/Patrol/PatrolApplySupplyDialog.h"
#include "Game/UI/Dialogs/Profile/UserInfoDialog.h"
#include "Game/UI/Dialogs/Shop/ShopDialog.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::Rooms::Dev::ShopProfileShowcase;

// The scene as `--scene Dev/ShopProfile` opens it, over the shipped content and a runtime of its own.
class ShopProfileShowcaseTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::ObjectSingletonsContainer::ClearAll();
        // Initialisation is asynchronous, so the loop steps the runtime until it is done. The cap
        // of 50 frames keeps a stalled start from hanging the test.
        auto init = runtime->AssetsByAddress().InitializeAsync();
        for (int i = 0; i < 50 && !init.IsDone(); ++i) Frame();
        ShopProfileShowcase::Register(runtime->Scenes());
        // Lives until the end of SetUp, so it captures only what is logged while the dictionary is
        // built; the test body makes its own capture.
        TestSupport::LogCapture quiet;
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(Game::GameDictionary::Parse()));
    }
    void TearDown() override
    {
        Game::UserHolder::ResetUser();
        Game::Translator::Singleton().ClearAll();
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::TearDown();
    }

    TestSupport::ScopedResourcesRoot resources{TestSupport::ShippedResources()};
};

TEST_F(ShopProfileShowcaseTest, TheShopOpensOnItsSuppliesAndEachDialogOfTheSceneShows)
{
    // Taken before the scene loads, so the last check also covers exceptions logged during loading
    // and the first 30 frames.
    TestSupport::LogCapture log;
    ASSERT_NE(runtime->Scenes().LoadScene(std::string(ShopProfileShowcase::sceneName)), nullptr);
    // The search includes disabled objects, so the count of one holds whether or not the showcase
    // is active; front() below relies on it.
    auto showcases = runtime->Scenes().FindObjectsOfTypeIncludingDisabled<ShopProfileShowcase>();
    ASSERT_EQ(showcases.size(), 1u);
    ShopProfileShowcase& showcase = *showcases.front();
    for (int i = 0; i < 30; ++i) Frame();
    ASSERT_NE(showcase.Shop(), nullptr);
    ASSERT_TRUE(showcase.Shop()->IsActiveInHierarchy());
    EXPECT_EQ(showcase.Shop()->CurrentTabKind(), "supplies");
    // The untaken daily chest first, then the three supplies.
    ASSERT_EQ(showcase.Shop()->Items().size(), 4u);
    EXPECT_EQ(showcase.Shop()->Items()[0]->CurrentModel()->Kind, "cb_daily");

    showcase.Profile()->Display(true);
    Frame();
    EXPECT_TRUE(showcase.Profile()->IsActiveInHierarchy());
    EXPECT_EQ(showcase.Profile()->ItemViews().size(), 1u);
    PPatrolSupply elixir;
    elixir.set_value(30);
    showcase.Supply()->Display(elixir);
    Frame();
    EXPECT_TRUE(showcase.Supply()->IsActiveInHierarchy());
    EXPECT_FALSE(showcase.Supply()->MemberViews().empty());
    PPatrolSupply energy;
    energy.set_kind(PPatrolSupplyKind_Energy);
    energy.set_value(30);
    ASSERT_NE(showcase.OldSupply(), nullptr);
    showcase.OldSupply()->Display(energy);
    Frame();
    EXPECT_TRUE(showcase.OldSupply()->IsActiveInHierarchy());
    EXPECT_FALSE(showcase.OldSupply()->MemberViews().empty());
    showcase.Conversation()->TestDisplay1();
    Frame();
    EXPECT_TRUE(showcase.Conversation()->IsShown());
    EXPECT_THAT(log.Messages(Engine::LogType::Exception), ::testing::IsEmpty());
}

} // namespace
