/*
 * Checks writing the player to disk and listing the named saves, using real files in a temporary
 * folder. SetUp starts a runtime whose data path lies in that folder, and LoadSaves hands the save
 * helper the installed player; until that has happened a save request fails. The tests then
 * compare three things: the answer, the outcome kept by the request and the files on disk.
 */
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Runtime/Runtime.h"
#include "Game/Global/GameConfig.h"
#include "Game/LocalServer/Saves/GameLocalDataHelper.h"
#include "Game/LocalServer/State/LocalServerUser.h"
#include "Game/LocalServer/Answers/AnswerTableSupport.h"
#include "Game/Net/Requests/Saves/GetUserSavesRequest.h"
#include "Game/Net/Requests/Saves/SaveUserRequest.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

// The save request's answer is the empty event when the player was written and an error when not (its sender
// sees the error window); the request also tells its sender the outcome.

namespace {

using namespace Game;
namespace fs = std::filesystem;

class SaveAnswersTest : public TestSupport::AnswerTableTest {
protected:
    void SetUp() override
    {
        AnswerTableTest::SetUp();
        Engine::RuntimeSettings settings;
        // Saves go below the temporary folder, so the tests neither read nor overwrite those of an
        // installed game.
        settings.dataPath = folder.Path() / "data";
        runtime = std::make_unique<Engine::Runtime>(std::move(settings));
        GameConfig::Singleton().isLocalMode_v1 = true;
    }
    void TearDown() override
    {
        // The base fixture is taken down while the runtime still exists; the runtime goes last.
        AnswerTableTest::TearDown();
        runtime.reset();
    }

    // Gives the save helper the player to write, as a local start does.
    void LoadSaves()
    {
        // The lambda reads user when it is called, so a player must be installed before LoadSaves.
        // It is passed for both arguments, so the helper gets the same player whichever of them it
        // calls.
        const auto pair = [this] {
            return GameLocalDataHelper::UserPair(
                user, std::make_shared<LocalServerUser>(0, PArenaDivisionInfo{}, std::vector<PArenaDivisionInfo>{}));
        };
        GameLocalDataHelper::Singleton().LoadFromLocalData(pair, pair);
    }

    TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
    TestSupport::TempFolder folder;
    std::unique_ptr<Engine::Runtime> runtime;
};

} // namespace

TEST_F(SaveAnswersTest, TheRequestTellsItsSenderWhetherThePlayerWasWritten)
{
    struct Case {
        const char* name;
        bool load;
        // The save folder's place is taken by a plain file, so no save can be written into it.
        bool folderIsAFile;
        std::string saveId;
        // There are three outcomes: true for written, false for a failed write, and no value when
        // the name was refused and no write outcome exists.
        std::optional<bool> saved;
        std::string error;
    };
    const std::string notWritten = "SaveUser failed: the player could not be written to ";
    for (const Case& c : {
             Case{"written", true, false, "", true, ""},
             Case{"named", true, false, "slot_1", true, ""},
             Case{"before any load", false, false, "", false, notWritten},
             Case{"unwritable folder", true, true, "", false, notWritten},
             Case{"bad name", true, false, "../x", std::nullopt, "bad save name"},
         }) {
        SCOPED_TRACE(c.name);
        // Clearing the singletons keeps the "before any load" row from finding a player loaded by
        // an earlier row. The design data and the player have to be installed again afterwards.
        ObjectSingletonsContainer::ClearAll();
        InstallDesignData(designData);
        InstallPlayer(TestSupport::FixtureUserRecord());
        // This removes a folder as well as the plain file that a row may have put in its place, so
        // no row sees saves of the one before.
        fs::remove_all(folder.Path() / "data");
        if (c.folderIsAFile) TestSupport::WriteFile(GameLocalDataHelper::DataFolderPath(), "not a folder");
        if (c.load) LoadSaves();

        TestSupport::LogCapture logs;
        SaveUserRequest request(c.saveId);
        EXPECT_EQ(request.Saved(), std::nullopt) << "not answered yet";
        const auto answer = Answer(request);
        // The refusal names the file it could not write.
        EXPECT_EQ(answer.error,
                  c.error == notWritten ? notWritten + GameLocalDataHelper::FilePath().string() : c.error);
        EXPECT_EQ(answer.kinds, c.error.empty() ? TestSupport::Kinds{"EmptyProtoEvent"} : TestSupport::Kinds{});
        EXPECT_EQ(request.Saved(), c.saved);
        // An empty id goes to the default file, while "slot_1" goes to slot_1.json in the data
        // folder.
        if (c.saved == true) {
            const auto file = c.saveId.empty() ? GameLocalDataHelper::FilePath()
                                               : GameLocalDataHelper::DataFolderPath() / (c.saveId + ".json");
            EXPECT_TRUE(fs::exists(file));
        }
        // Comparing with false leaves out the row without an outcome; a plain negation would also
        // demand a logged cause for the bad name.
        if (c.saved == false) {
            EXPECT_FALSE(logs.Messages(Engine::LogType::Error).empty()) << "the cause is logged";
        }
    }
}

TEST_F(SaveAnswersTest, TheSavesListNamesTheNamedSavesOfTheDataFolderSorted)
{
    InstallPlayer(TestSupport::FixtureUserRecord());
    GetUserSavesRequest empty;
    const auto none = Answer(empty);
    EXPECT_EQ(none.kinds, TestSupport::Kinds{"UserSavesReceivedProtoEvent"}) << "no folder yet: an empty list";

    LoadSaves();
    // The names are saved in an order that is not alphabetical, so the expected b_3, s1, s2 shows
    // that the list is sorted.
    for (const char* name : {"s2", "s1", "b_3"}) {
        SaveUserRequest save(name);
        EXPECT_TRUE(Answer(save).error.empty());
    }
    // The default save has a file but no name of its own, so it must not appear in the list.
    SaveUserRequest defaultSave("");
    Answer(defaultSave);
    // Files that are no named save stay out: other extensions, the exported remote player, broken names.
    TestSupport::WriteFile(GameLocalDataHelper::DataFolderPath() / "notes.txt", "x");
    TestSupport::WriteFile(GameLocalDataHelper::DataFolderPath() / "LocalData_remote.json", "{}");
    TestSupport::WriteFile(GameLocalDataHelper::DataFolderPath() / "bad name!.json", "{}");

    GetUserSavesRequest request;
    const auto answer = Answer(request);
    ASSERT_EQ(answer.kinds, TestSupport::Kinds{"UserSavesReceivedProtoEvent"});
    const auto& saves = answer.response.protoevents(0).usersavesreceivedprotoevent().usersaves();
    EXPECT_EQ(std::vector<std::string>(saves.begin(), saves.end()), (std::vector<std::string>{"b_3", "s1", "s2"}));
}
