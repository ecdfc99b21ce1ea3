/*
 * Follows chests from Display through Take to their removal, together with the static list of
 * active chests they share. ChestTest builds a bare chest and replaces its sender with a coroutine
 * that waits for Answer(), so a test decides when the drop request ends, whether it fails and what
 * the player gains. ShippedChestTest loads the chest from its template instead, lets requests end
 * at once and runs frames to watch the timelines. The player in UserHolder owns the boosters, and
 * removing one there also affects the chest that shows it.
 */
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
#include "Game/Rooms/Chests/BoardChests.h"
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
        // The test keeps its own pointer to the message sink, so it can read the texts and targets
        // the chest sent there.
        messages = std::make_shared<Game::AbsentFlyingMessages>();
        Game::UIModeHooks::SetFlyingMessages(messages);
    }

    Chest& Make(const std::string& name = "Chest")
    {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        // The object is switched off before the chest is added, so the collider and the sender are
        // set while it is still inactive.
        object->SetActive(false);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize({1, 2, 1});
        auto* chest = object->AddComponent<Chest>();
        chest->collider = Engine::Ref<Engine::BoxCollider>(box);
        // The coroutine reaches the fixture through the lambda's capture, which lives in the
        // lambda and not in the coroutine. The sender must therefore not be replaced while a
        // request is waiting.
        chest->send = [this](std::shared_ptr<Game::IRequest> request) -> Engine::Task<void> {
            // Each request adds an entry, true if it is a DropBoosterRequest. One comparison thus
            // checks both how many were sent and of what type.
            sent.push_back(std::dynamic_pointer_cast<Game::DropBoosterRequest>(request) != nullptr);
            co_await answer.GetTask();
            // The failure comes before the crystals are touched, so a failed drop leaves the
            // player's resources as they were.
            if (fail) throw std::runtime_error("no connection");
            if (crystalsGained) {
                Game::User& user = *Game::UserHolder::User();
                PResource crystals;
                crystals.set_kind(Game::ProtoEntitiesExtensions::StringValue(PResourceType_Crystal));
                // The count is the new total, not the difference: with crystalsGained at 50 it is
                // what the player holds now plus 50.
                crystals.set_count(user.CrystalsRP().Value() + crystalsGained);
                user.ReplaceResource(&crystals);
            }
        };
        auto booster = std::make_shared<Game::Booster>(TestSupport::FixtureBoosterRecord("cb_chest", 3));
        // The player gets the same booster object as the chest, so a test can later remove it from
        // the player and see the chest react.
        Game::UserHolder::User()->AddBooster(booster);
        chest->Init(booster);
        return *chest;
    }
    void Answer()
    {
        // Completing the source releases the waiting request, and the five frames let the chest
        // finish its take. A fresh source follows, because a completed one would let the next
        // request through without waiting.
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
    // This reference turns false once the chest is destroyed. The plain reference must not be used
    // after that, which is why the end of the test asks only this one.
    Engine::Ref<Chest> alive(&chest);
    chest.Display({});
    EXPECT_TRUE(Chest::HasActiveChest());
    crystalsGained = 50;
    chest.Take(true).Forget();
    // The second tap comes while the first request is still waiting, and it must neither send
    // another request nor announce the gain twice.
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
    // The sender's exception travels through Take to whoever reads its task.
    EXPECT_THROW(first.GetResult(), std::runtime_error);
    // The mark of a running take has to be cleared after a failure. If it stayed set, the next tap
    // would be ignored as a double one.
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
    // The second chest is displayed again, now with a callback for its end. The final count of one
    // active chest shows that the repeated call left no extra entry behind.
    second.Display([&finished] { finished = true; });
    // Only the chest holding this very booster may go. It goes without asking the server, so the
    // list of sent requests stays empty.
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
        // The capture is confined to this block, so it is gone before the chests are made.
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
    // Both chests are active, and the one displayed first gets the message.
    EXPECT_EQ(messages->messages[0].target, &first);
    EXPECT_EQ(messages->messages[0].text, "Возьми меня");
}

TEST_F(ChestTest, AChestWithoutABoosterIsRefused)
{
    Chest& chest = Make();
    EXPECT_THROW(chest.Init(nullptr), Game::ArgumentNullException);
}

// The shipped wooden chest, from its template under "Chests": the board chests of the design data look so.
class ShippedChestTest : public ChestTest {
protected:
    void SetUp() override
    {
        ChestTest::SetUp();
        PGameDictionary data = TestSupport::FixtureDesignData();
        auto* wood = data.add_boosterinfoitems();
        wood->set_kind("cb_board_chest");
        wood->set_view("br_board_chest_wood");
        wood->set_cardscount(2);
        wood->set_openablecount(2);
        wood->set_type(PBoosterType_Fixed);
        // The dictionary set by the base fixture is replaced as a whole by a copy that also knows
        // the wooden chest. This must happen before a test creates a booster of that kind.
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(data));
    }
    std::shared_ptr<Game::Booster> Hold()
    {
        auto booster = std::make_shared<Game::Booster>(TestSupport::FixtureBoosterRecord("cb_board_chest", 2));
        Game::UserHolder::User()->AddBooster(booster);
        return booster;
    }
    void Run(float seconds)
    {
        // Steps of a thirtieth of a second let the timelines play through their course: Run(1.0f)
        // makes about thirty frames instead of one long jump.
        for (float t = 0; t < seconds; t += 1.0f / 30.0f) Frame(1.0f / 30.0f);
    }
};

TEST_F(ShippedChestTest, TheWoodenChestRisesIdlesCallsForAttentionAndGoesByItsOwnTimelines)
{
    Chest* made = Chest::InstantiateFromResources(Hold());
    ASSERT_NE(made, nullptr);
    Engine::Ref<Chest> chest(made);
    ASSERT_TRUE(chest->viewContainer && chest->collider);
    // The helpers are checked first because the comparisons with Current() below would also hold
    // if both sides were null.
    for (const auto& helper : {chest->appearancePlayableDirectorHelper, chest->disappearancePlayableDirectorHelper,
                               chest->idlePlayableDirectorHelper, chest->highlightPlayableDirectorHelper})
        ASSERT_TRUE(helper) << "each of the four animations is in the template";
    chest->send = [](std::shared_ptr<Game::IRequest>) -> Engine::Task<void> { co_return; };
    chest->Display({});
    // No frame has run since Display, so the zero scale is set by the call itself and the
    // full-size chest never flashes up.
    EXPECT_EQ(chest->viewContainer->LocalScale(), (Engine::Vector3{0, 0, 0})) << "it rises from nothing";
    EXPECT_EQ(chest->Current(), chest->appearancePlayableDirectorHelper.Get());
    Run(1.0f);
    EXPECT_EQ(chest->Current(), chest->idlePlayableDirectorHelper.Get()) << "the appearance runs into the idle";
    EXPECT_NEAR(chest->viewContainer->LocalScale().x, 1.0f, 0.05f);
    Chest::PlayHighlightForActiveChest().Forget();
    EXPECT_EQ(chest->Current(), chest->highlightPlayableDirectorHelper.Get());
    Run(1.0f);
    EXPECT_EQ(chest->Current(), chest->idlePlayableDirectorHelper.Get()) << "and so does the highlight";
    chest->Take(true).Forget();
    Run(1.0f);
    EXPECT_FALSE(chest) << "taken, it disappears and goes";
}

TEST_F(ShippedChestTest, TheBoardChestsStandOneAtATimeTheNextAfterTheFirstIsTaken)
{
    EXPECT_FALSE(Game::Rooms::Chests::BoardChests::ShowNext()) << "the player holds none";
    Hold();
    Hold();
    Game::User& user = *Game::UserHolder::User();
    ASSERT_EQ(user.BoardChests().size(), 2u);
    // The record is remembered by address, since its place in the list changes: it is at index 1
    // now and at index 0 once the first chest is taken.
    const PBooster* second = &user.BoardChests()[1]->ProtoData();
    ASSERT_TRUE(Game::Rooms::Chests::BoardChests::ShowNext());
    // True means that a chest stands, not that a new one was made: the second call returns true as
    // well, yet the list still holds one.
    EXPECT_TRUE(Game::Rooms::Chests::BoardChests::ShowNext());
    ASSERT_EQ(Chest::ActiveChests().size(), 1u) << "one at a time";
    Engine::Ref<Chest> shown(Chest::ActiveChests().front().Get());
    EXPECT_EQ(&shown->GetBooster()->ProtoData(), &user.BoardChests().front()->ProtoData()) << "the first one";
    // The drop's answer removes the chest's booster from the player, as the server's does.
    shown->send = [](std::shared_ptr<Game::IRequest>) -> Engine::Task<void> {
        Game::User& player = *Game::UserHolder::User();
        // Holding the booster by value keeps it alive while the player's list drops its own entry.
        const std::shared_ptr<Game::Booster> taken = player.BoardChests().front();
        player.RemoveBooster(taken);
        co_return;
    };
    shown->Take(true).Forget();
    // Within this one second the taken chest disappears and the next is put up, with no further
    // call to ShowNext from the test.
    Run(1.0f);
    EXPECT_FALSE(shown);
    ASSERT_EQ(user.BoardChests().size(), 1u);
    ASSERT_EQ(Chest::ActiveChests().size(), 1u);
    EXPECT_EQ(&Chest::ActiveChests().front()->GetBooster()->ProtoData(), second) << "the next one stands at once";
}

} // namespace
