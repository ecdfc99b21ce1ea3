/*
 * Runs the local start request against the shipped design tables and checks which player it
 * answers with. Without a usable save it creates a new player and adds a start event for each
 * quest open at level 1; with a complete save it returns the saved player and its clock offset.
 * The save file lives in a temporary data folder, so a test can write it between two starts to
 * choose the path taken. The last test covers LocalServerData before and after a start.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Runtime/Runtime.h"
#include "Game/Global/GameConfig.h"
#include "Game/LocalServer/Data/LocalServerData.h"
#include "Game/LocalServer/Saves/GameLocalDataHelper.h"
#include "Game/LocalServer/State/LocalServerUser.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/Booster/Booster.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Events/PProtoEventToIProtoEventMapper.h"
#include "Game/Net/Events/Initialization/InitializationInitedProtoEvent.h"
#include "Game/Net/Requests/Initialization/InitRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"
#include "Game/Protocol/OneofCase.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"
#include "Game/LocalServer/Events/LocalServerEventData.h"
#include "Game/LocalServer/LocalAnswers.h"

namespace {

using namespace Game;
namespace fs = std::filesystem;

// The local start on the shipped design tables, with a data folder of its own and a fixed device clock.
class LocalStartTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Engine::RuntimeSettings settings;
        // The data path has to be in the settings before the runtime is built from them; it keeps
        // the saves of each test inside that test's own folder.
        settings.dataPath = folder.Path() / "data";
        runtime = std::make_unique<Engine::Runtime>(std::move(settings));
        GameConfig::Singleton().isLocalMode_v1 = true;
        GameConfig::SetGameMode(GameMode::Default);
        GameDataCsvParser::InitQuests().Forget();
    }
    void TearDown() override
    {
        // The quests loaded in SetUp are reset first, then the base fixture is torn down, and the
        // runtime goes last so that it still exists during both steps.
        GameDataCsvParser::ResetQuests();
        ModelTest::TearDown();
        runtime.reset();
    }

    std::shared_ptr<const LocalResponse> Start()
    {
        InitRequest request;
        return HandleLocal(request);
    }
    // Expects a successful answer whose first event is the initialization event; it reads event 0
    // without checking.
    static const PInitializationInitedProtoEvent& Inited(const LocalResponse& answer)
    {
        return answer.PResponse().protoevents(0).initializationinitedprotoevent();
    }
    // Local server data is stored beside the events under the event's index, hence 0 together with
    // event 0. The cast result is used directly, so the answer must carry initialization data
    // there.
    static std::shared_ptr<LocalServerUser> ServerUserOf(const LocalResponse& answer)
    {
        const auto data = answer.LocalDataDict().TryGetValue(0, answer.PResponse().protoevents(0));
        return std::dynamic_pointer_cast<const InitializationInitedLocalServerData>(data)->LocalServerUser;
    }

    // As a member it is in place before SetUp runs, so the loading done there already reads the
    // shipped tables.
    TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
    // Declared before runtime and therefore destroyed after it: the data folder outlasts the
    // runtime that uses it.
    TestSupport::TempFolder folder;
    std::unique_ptr<Engine::Runtime> runtime;
};

TEST_F(LocalStartTest, AFirstStartMakesTheNewPlayerAndItsStartingQuests)
{
    const auto answer = Start();
    ASSERT_FALSE(answer->PResponse().has_error());
    const auto& inited = Inited(*answer);
    const auto* dictionary = GameDictionaryHolder::GameDictionary();
    ASSERT_NE(dictionary, nullptr);
    EXPECT_TRUE(LocalServerData::IsInitialized());
    const auto& references = dictionary->ReferencesInfo();
    const PUser& me = inited.me();

    EXPECT_EQ(me.userbase().id(), "local_my_user_id_50000");
    EXPECT_EQ(me.userbase().level(), 1);
    EXPECT_EQ(me.userbase().exp(), 0);
    // Fatal on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(me.pets_size(), references.initialpets_size());
    for (int i = 0; i < me.pets_size(); ++i) EXPECT_EQ(me.pets(i).kind(), references.initialpets(i));
    EXPECT_EQ(std::vector<std::string>(me.battlepets().begin(), me.battlepets().end()),
              std::vector<std::string>(references.initialbattlepets().begin(), references.initialbattlepets().end()));
    EXPECT_EQ(me.skills_size(), 0);
    EXPECT_EQ(me.resources_size(), references.initialresources_size());
    EXPECT_EQ(me.maplevel(), "city1_loc1");
    for (const auto& [bottle, type] : {std::pair{&me.elixirbottle(), PBottleType_Elixir},
                                       std::pair{&me.energycrystalbottle(), PBottleType_EnergyCrystal}}) {
        // -1 means no row found yet, so only the first level 1 row counts. If the table had no
        // such row, the comparison with the bottle would fail instead of matching a default 0.
        int capacity = -1;
        for (const auto& row : dictionary->GetBottleInfoItems(type))
            if (row.level() == 1 && capacity < 0) capacity = row.capacity();
        EXPECT_EQ(bottle->currentvalue(), capacity);
        // A new bottle is full, so it has no recovery running.
        EXPECT_FALSE(bottle->has_recoveryendtime());
    }
    EXPECT_TRUE(me.has_dailychest());
    EXPECT_FALSE(me.dailychest().istaken());
    // A new player has a clock offset of 0, so server time equals the fixed device clock.
    EXPECT_DOUBLE_EQ(inited.servertime(), deviceClock);

    const auto serverUser = ServerUserOf(*answer);
    ASSERT_NE(serverUser, nullptr);
    EXPECT_EQ(serverUser->ServerTimeOffset(), 0u);
    EXPECT_EQ(serverUser->ArenaMyDivision().divisionid(), "");
    EXPECT_TRUE(serverUser->ArenaOtherDivisions().empty());

    // The starting quests: every definition open at level 1 without previous quests, in design order.
    std::vector<std::string> expected;
    for (const auto& quest : inited.dictionary().quests())
        if (quest.reqlevel() <= 1 && quest.prevquests().empty()) expected.push_back(quest.kind());
    std::vector<std::string> started;
    // Event 0 is the initialization event; the quest starts follow from index 1.
    for (int i = 1; i < answer->PResponse().protoevents_size(); ++i)
        started.push_back(answer->PResponse().protoevents(i).startquestprotoevent().quest().kind());
    EXPECT_EQ(started, expected);
    // Without this check two empty lists would compare equal and the test would show nothing.
    EXPECT_FALSE(started.empty()) << "the shipped quests open some at level 1";
    EXPECT_FALSE(fs::exists(GameLocalDataHelper::FilePath())) << "the start itself does not save";
}

TEST_F(LocalStartTest, ThePlayerTakenFromTheStartGeneratesTheBoostersItAddsByKind)
{
    const auto answer = Start();
    // The mapper needs the event and the local server data stored for it. Process then applies the
    // event, after which UserHolder is expected to hold the player.
    const auto inited = PProtoEventToIProtoEventMapper::Map(
        answer->PResponse().protoevents(0), answer->LocalDataDict().TryGetValue(0, answer->PResponse().protoevents(0)));
    inited->Process();
    User* player = UserHolder::User();
    ASSERT_NE(player, nullptr);
    // Taking the first kind of the loaded tables avoids tying the test to a particular booster
    // name.
    const std::string kind = GameDictionaryHolder::GameDictionary()->ProtoData().boosterinfoitems(0).kind();
    const auto before = player->Boosters().size();
    player->AddBoosterByKind(kind, PBoosterSourceType_Quest);
    ASSERT_EQ(player->Boosters().size(), before + 1);
    EXPECT_EQ(player->Boosters().back()->Kind(), kind);
    // Only a kind and a source type were passed in, so the cards must have been generated on
    // adding.
    EXPECT_FALSE(player->Boosters().back()->Cards().empty());
}

TEST_F(LocalStartTest, ASavedPlayerIsTakenWithItsClockOffsetAndGetsNoStartingQuests)
{
    Start();
    PUser record = TestSupport::FixtureUserRecord();
    record.clear_pets();
    // One closed quest is enough to mark the player as not new, which is why no starting quests
    // are expected below.
    record.add_closedquests("q_done");
    record.mutable_userbase()->set_id("saved");
    // The design data of the shipped tables is installed now; the fixture record names none of its kinds.
    const auto saved = std::make_shared<User>(record);
    const auto server =
        std::make_shared<LocalServerUser>(3600, PArenaDivisionInfo{}, std::vector<PArenaDivisionInfo>{});
    // Written straight to the path the start reads, with both halves of a save: the player and its
    // local server user. The 3600 in the second half must return as the offset and as deviceClock
    // + 3600.
    TestSupport::WriteFile(GameLocalDataHelper::FilePath(), GameLocalDataHelper::ToText(saved.get(), server.get()));

    const auto answer = Start();
    EXPECT_EQ(Inited(*answer).me().userbase().id(), "saved");
    EXPECT_DOUBLE_EQ(Inited(*answer).servertime(), deviceClock + 3600);
    EXPECT_EQ(answer->PResponse().protoevents_size(), 1) << "a player with closed quests starts none";
    EXPECT_EQ(ServerUserOf(*answer)->ServerTimeOffset(), 3600u);
}

TEST_F(LocalStartTest, ASavedPlayerWithoutItsLocalServerUserIsReplacedByANewOne)
{
    Start();
    PUser record = TestSupport::FixtureUserRecord();
    record.mutable_userbase()->set_id("saved");
    const auto saved = std::make_shared<User>(record);
    // The null second argument leaves out the local server user. A save counts only with both
    // halves, so the next start ignores the id "saved" and creates a new player.
    TestSupport::WriteFile(GameLocalDataHelper::FilePath(), GameLocalDataHelper::ToText(saved.get(), nullptr));
    const auto answer = Start();
    EXPECT_EQ(Inited(*answer).me().userbase().id(), "local_my_user_id_50000");
    EXPECT_FALSE(fs::exists(GameLocalDataHelper::FilePath())) << "the incomplete save is kept aside";
}

TEST_F(LocalStartTest, TheLocalServerDataIsMissingBeforeTheFirstStart)
{
    EXPECT_FALSE(LocalServerData::IsInitialized());
    // A try block is used so that the message can be checked as well as the type; ADD_FAILURE
    // covers the case where nothing is thrown.
    try {
        LocalServerData::Singleton();
        ADD_FAILURE() << "no failure";
    } catch (const ArgumentNullException& e) {
        EXPECT_NE(std::string(e.what()).find("GameDictionaryServer not initialized"), std::string::npos);
    }
    Start();
    // The second argument decides what an unknown kind does: true returns null, false throws. An
    // empty kind throws even with true.
    EXPECT_EQ(LocalServerData::Singleton().GetBoosterInfo("no_such_booster", true), nullptr);
    EXPECT_THROW(LocalServerData::Singleton().GetBoosterInfo("no_such_booster", false), KeyNotFoundException);
    EXPECT_THROW(LocalServerData::Singleton().GetBoosterInfo("", true), ArgumentNullException);
}

} // namespace
