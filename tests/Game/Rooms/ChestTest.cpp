#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Booster/Booster.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/Boosters/DropBoosterRequest.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Rooms/Chests/Chest.h"
#include "Game/Rooms/RoomSceneFixture.h"
#include "Game/UI/Framework/Modes/UIModeHooks.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Support/LogCapture.h"

namespace {

using Game::Rooms::Chests::Chest;

// Board chests without timelines: the drop request answered by the test, which may change the player's crystals.
class ChestTest : public TestSupport::RoomSceneTest {
protected:
    void SetUp() override
    {
        RoomSceneTest::SetUp();
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(TestSupport::FixtureDesignData()));
        messages = std::make_shared<Game::AbsentFlyingMessages>();
        Game::UIModeHooks::SetFlyingMessages(messages);
    }

    Chest& Make(const std::string& name = "Chest")
    {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize({1, 2, 1});
        auto* chest = object->AddComponent<Chest>();
        chest->collider = Engine::Ref<Engine::BoxCollider>(box);
        chest->send = [this](std::shared_ptr<Game::IRequest> request) -> Engine::Task<void> {
            sent.push_back(std::dynamic_pointer_cast<Game::DropBoosterRequest>(request) != nullptr);
            co_await answer.GetTask();
            if (fail) throw std::runtime_error("no connection");
            if (crystalsGained) {
                Game::User& user = *Game::UserHolder::User();
                PResource crystals;
                crystals.set_kind(Game::ProtoEntitiesExtensions::StringValue(PResourceType_Crystal));
                crystals.set_count(user.CrystalsRP().Value() + crystalsGained);
                user.ReplaceResource(&crystals);
            }
        };
        auto booster = std::make_shared<Game::Booster>(TestSupport::FixtureBoosterRecord("cb_chest", 3));
        Game::UserHolder::User()->AddBooster(booster);
        chest->Init(booster);
        return *chest;
    }
    void Answer()
    {
        answer.TrySetResult();
        for (int i = 0; i < 5; ++i) Frame();
        answer = Engine::TaskCompletionSource<void>();
    }

    std::shared_ptr<Game::AbsentFlyingMessages> messages;
    Engine::TaskCompletionSource<void> answer;
    std::vector<bool> sent;
    bool fail = false;
    int crystalsGained = 0;
};

TEST_F(ChestTest, ADoubleTapSendsOneDropAndTheGainFliesUpOnlyForWhatChanged)
{
    Chest& chest = Make();
    Engine::Ref<Chest> alive(&chest);
    chest.Display({});
    EXPECT_TRUE(Chest::HasActiveChest());
    crystalsGained = 50;
    chest.Take(true).Forget();
    chest.Take(true).Forget();
    Answer();
    EXPECT_EQ(sent, (std::vector<bool>{true}));
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, Game::GlobalUIConstants::GetColoredSignedNumber(50) + " " +
                                              Game::Translator::Singleton().Translate("crystals"));
    EXPECT_FALSE(alive);
    EXPECT_FALSE(Chest::HasActiveChest());
}

TEST_F(ChestTest, AFailedTakeLeavesTheChestToBeTakenAgainByATap)
{
    Chest& chest = Make();
    chest.Display({});
    fail = true;
    auto first = chest.Take(true);
    Answer();
    EXPECT_THROW(first.GetResult(), std::runtime_error);
    EXPECT_FALSE(chest.IsTakeCalled());
    EXPECT_TRUE(Chest::HasActiveChest());
    fail = false;
    chest.Take(true).Forget();
    Answer();
    EXPECT_EQ(sent, (std::vector<bool>{true, true}));
    EXPECT_FALSE(Chest::HasActiveChest());
}

TEST_F(ChestTest, TheBoosterUsedUpElsewhereTakesItsOwnChestWithoutARequestAndLeavesOthersAlone)
{
    Chest& first = Make("First");
    Chest& second = Make("Second");
    first.Display({});
    second.Display({});
    bool finished = false;
    Engine::Ref<Chest> secondAlive(&second);
    second.Display([&finished] { finished = true; });
    Game::UserHolder::User()->RemoveBooster(second.GetBooster());
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(secondAlive);
    EXPECT_TRUE(finished);
    ASSERT_EQ(Chest::ActiveChests().size(), 1u);
    EXPECT_EQ(Chest::ActiveChests().front().Get(), &first);
}

TEST_F(ChestTest, TheHighlightGoesToTheChestShownFirstAndWithoutOneIsSaid)
{
    {
        TestSupport::LogCapture log;
        Chest::PlayHighlightForActiveChest().Forget();
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "stop because null activeChest"));
    }
    Chest& first = Make("First");
    Chest& second = Make("Second");
    first.Display({});
    second.Display({});
    Chest::PlayHighlightForActiveChest().Forget();
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].target, &first);
    EXPECT_EQ(messages->messages[0].text, "Возьми меня");
}

TEST_F(ChestTest, AChestWithoutABoosterIsRefused)
{
    Chest& chest = Make();
    EXPECT_THROW(chest.Init(nullptr), Game::ArgumentNullException);
}

} // namespace
