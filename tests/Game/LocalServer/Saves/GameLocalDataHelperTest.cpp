/*
 * Drives GameLocalDataHelper through real files in a temporary folder: a player and a local server
 * user are saved, read back and compared, and then the save file is replaced by reset, incomplete,
 * oversized, broken or badly named ones. The fixture holds the pair to be saved, and its Load
 * passes the helper two callbacks, one giving the current pair and one making a new pair. The
 * helper keeps both for later saves, so a test has to call Load before SaveToLocalData can
 * succeed. What happened is judged by the files in the data folder, the captured log and the
 * pending file name in PlayerPrefs.
 */
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Game/Global/GameConfig.h"
#include "Game/LocalServer/Saves/GameLocalDataHelper.h"
#include "Game/LocalServer/Saves/SaveJson.h"
#include "Game/LocalServer/State/LocalServerUser.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Protocol/MessageEqual.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using namespace Game;
namespace fs = std::filesystem;

// A player with pets, cards, boosters, a map, a wrapped value, an absent record and a fraction of a second.
PUser RichRecord()
{
    PUser record = TestSupport::FixtureUserRecord();
    *record.add_pets() = TestSupport::FixturePetRecord("un_cat");
    *record.add_pets() = TestSupport::FixturePetRecord("un_dog");
    *record.add_skills() = TestSupport::FixtureSkillRecord("oc_fire", 2, 7, 30);
    *record.add_boosters() = TestSupport::FixtureBoosterRecord("cb_basic", 5);
    *record.add_boardchests() = TestSupport::FixtureBoosterRecord("cb_chest", 3);
    (*record.mutable_consumablepurchases())["sh_elixir"] = 3;
    record.mutable_elixirbottle()->mutable_recoveryendtime()->set_value(1766870000.123456);
    // 0.1 has no exact binary form, so the number's text has to be precise enough to give the same
    // value back.
    record.set_dailychestendtime(0.1);
    record.add_battlepets("un_cat");
    record.add_closedquests("q_done");
    // The round trip test looks for this stage in the text as the number 570, so the two have to
    // change together.
    record.set_stage(PStage_ShopTutorial);
    // A message within a message within a list, ending in a negative number, so that nesting and
    // sign are both covered.
    auto* alert = record.add_alerts();
    alert->set_id(4);
    alert->mutable_arenaalert()->mutable_defense()->set_earnedpoints(-12);
    return record;
}

// The round trip test checks these values: an offset of 3600, two other divisions, and the id "1"
// on the second of them. The opponent carries nested lists of its own, so comparing the player's
// division covers those too.
std::shared_ptr<LocalServerUser> RichServerUser()
{
    PArenaDivisionInfo mine;
    mine.set_league(2);
    mine.set_divisionid("3");
    auto* opponent = mine.add_users();
    opponent->set_id("local_enemy_user_0_league=2_division=3");
    opponent->set_level(4);
    opponent->add_defensepets()->add_abilitylevels(7);
    PArenaDivisionInfo other;
    other.set_league(2);
    other.set_divisionid("1");
    return std::make_shared<LocalServerUser>(3600, mine, std::vector<PArenaDivisionInfo>{other, other});
}

// The runtime is declared after the folder its data path lies in, so it is also destroyed before
// that folder. Tests change current and currentServer to decide what the next save will contain.
class GameLocalDataHelperTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Engine::RuntimeSettings settings;
        // The data path is a subfolder, which leaves folder.Path() itself outside it. The test of
        // refused names puts a file there that must not be followed.
        settings.dataPath = folder.Path() / "data";
        runtime = std::make_unique<Engine::Runtime>(std::move(settings));
        // The setting lives in a singleton and one test turns it off, so it is set again for each
        // test.
        GameConfig::Singleton().isLocalMode_v1 = true;
        current = MakeUser(RichRecord());
        currentServer = RichServerUser();
    }
    void TearDown() override
    {
        ModelTest::TearDown();
        runtime.reset();
    }

    GameLocalDataHelper& Helper() { return GameLocalDataHelper::Singleton(); }
    // The callbacks read the members when they are called, not when Load is. A level changed or a
    // pointer reset after Load is therefore what the next save sees, without another Load.
    std::optional<GameLocalDataHelper::LocalData> Load()
    {
        return Helper().LoadFromLocalData([this] { return GameLocalDataHelper::UserPair(current, currentServer); },
                                          [this] {
                                              ++newUsers;
                                              return GameLocalDataHelper::UserPair(MakeUser(), RichServerUser());
                                          });
    }
    static fs::path Default() { return GameLocalDataHelper::FilePath(); }
    // The error code overload turns a folder that cannot be opened, such as one not created yet,
    // into an empty list instead of an exception.
    static std::vector<std::string> FolderFiles()
    {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(GameLocalDataHelper::DataFolderPath(), error))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no particular order, so the names are sorted to make
        // comparisons with a fixed list stable.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The shipped build configuration (local mode is switched per test).
    TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
    TestSupport::TempFolder folder;
    std::unique_ptr<Engine::Runtime> runtime;
    std::shared_ptr<User> current;
    std::shared_ptr<LocalServerUser> currentServer;
    // Counts calls of the callback that makes a new pair, which shows whether the helper fell back
    // to it.
    int newUsers = 0;
};

TEST_F(GameLocalDataHelperTest, ASaveReadsBackToAnEqualRecordAndLocalServerUser)
{
    // This call is needed although it finds no file: it gives the helper the callbacks, and the
    // save below would be refused without them.
    EXPECT_FALSE(Load()) << "a first start has nothing to read";
    ASSERT_TRUE(Helper().SaveToLocalData(""));
    const std::string text = TestSupport::ReadFile(Default());
    // The file's shape: indented, members under their property names, enums as numbers, absent records null.
    EXPECT_NE(text.find("\n  \"ServerUser\": {"), std::string::npos);
    EXPECT_NE(text.find("\"protoData\": {"), std::string::npos);
    EXPECT_NE(text.find("\"Stage\": 570"), std::string::npos);
    EXPECT_NE(text.find("\"CurrentBattleData\": null"), std::string::npos);
    EXPECT_NE(text.find("\"$type\": "), std::string::npos);
    EXPECT_NE(text.find("\"sh_elixir\": 3"), std::string::npos);
    // Near 1.77 billion a double moves in steps of about 0.00000024, so six decimals survive. A
    // float moves in steps of 128 there and would lose the fraction altogether.
    EXPECT_NE(text.find("1766870000.123456"), std::string::npos);
    EXPECT_NE(text.find("\"DailyChestEndTime\": 0.1"), std::string::npos);

    const auto loaded = Load();
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(loaded->User && loaded->ServerUser);
    // Compares the whole record, so a field that is written but not read back fails here even if
    // no text check above names it.
    EXPECT_TRUE(Protocol::Equals(loaded->User->ProtoData(), current->ProtoData()));
    EXPECT_EQ(loaded->ServerUser->ServerTimeOffset(), 3600u);
    EXPECT_TRUE(Protocol::Equals(loaded->ServerUser->ArenaMyDivision(), currentServer->ArenaMyDivision()));
    ASSERT_EQ(loaded->ServerUser->ArenaOtherDivisions().size(), 2u);
    EXPECT_EQ(loaded->ServerUser->ArenaOtherDivisions()[1].divisionid(), "1");
}

TEST_F(GameLocalDataHelperTest, SavesAreRefusedBeforeAnyLoadAndAResetPlayerIsSavedAsANewOne)
{
    TestSupport::LogCapture logs;
    EXPECT_FALSE(Helper().SaveToLocalData(""));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error,
                              "Failed 'SaveToLocalData', stop, because not initialized (null context)"));
    EXPECT_FALSE(fs::exists(Default()));

    Load();
    // With both pointers empty the first callback returns a pair of nulls. The helper then has to
    // ask the second callback, exactly once, instead of writing a save with no player in it.
    current.reset();
    currentServer.reset();
    ASSERT_TRUE(Helper().SaveToLocalData(""));
    EXPECT_EQ(newUsers, 1);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "User was reseted, create new user for correct save"));
    EXPECT_TRUE(Load());
}

// An explicit null under "User" means a reset player: Load returns nothing and logs a warning, but
// the file stays where it is. The next test covers a "User" member that is absent, which is
// treated as a broken file.
TEST_F(GameLocalDataHelperTest, AResetFileIsNoSaveAndNeedsNoCopy)
{
    Load();
    TestSupport::WriteFile(Default(), R"({"User": null, "ServerUser": {"ServerTimeOffset": 0,
        "ArenaMyDivision": {"League": 0, "DivisionId": "", "Users": []}, "ArenaOtherDivisions": []}})");
    TestSupport::LogCapture logs;
    EXPECT_FALSE(Load());
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "isNullUser:True"));
    EXPECT_EQ(FolderFiles(), std::vector<std::string>{"LocalData.json"});
}

TEST_F(GameLocalDataHelperTest, ASaveWithoutAUserMemberIsKeptAsideAndNotTakenForAReset)
{
    Load();
    const std::string serverUser = R"("ServerUser": {"ServerTimeOffset": 0,
        "ArenaMyDivision": {"League": 0, "DivisionId": "", "Users": []}, "ArenaOtherDivisions": []})";
    // Each text is valid JSON without "User" at the top level: an empty object, a server user
    // alone, a player under another name, and a player nested under "data" in lower case.
    const std::vector<std::string> playerless{
        "{}",
        "{" + serverUser + "}",
        R"({"Player": {"protoData": {}}, )" + serverUser + "}",
        R"({"version": 2, "data": {"user": {"protoData": {}}}})",
    };
    for (const auto& text : playerless) {
        SCOPED_TRACE(text);
        TestSupport::WriteFile(Default(), text);
        TestSupport::LogCapture logs;
        EXPECT_FALSE(Load());
        EXPECT_FALSE(logs.Contains(Engine::LogType::Warning, "isNullUser")) << "no reset";
        EXPECT_FALSE(fs::exists(Default())) << "moved aside";
        const auto files = FolderFiles();
        ASSERT_EQ(files.size(), 1u);
        // rfind with position 0 can only match at the start, so this checks the prefix and leaves
        // the rest of the name open.
        EXPECT_EQ(files[0].rfind("LocalData.json.broken-", 0), 0u) << files[0];
        EXPECT_EQ(TestSupport::ReadFile(GameLocalDataHelper::DataFolderPath() / files[0]), text) << "kept whole";
        // The next save writes the default file and leaves the copy.
        ASSERT_TRUE(Helper().SaveToLocalData(""));
        EXPECT_EQ(TestSupport::ReadFile(GameLocalDataHelper::DataFolderPath() / files[0]), text);
        // Removing the copy lets the next round expect exactly one file again. The default file
        // just saved is overwritten by that round's text.
        fs::remove(GameLocalDataHelper::DataFolderPath() / files[0]);
    }
}

TEST_F(GameLocalDataHelperTest, ASaveLargerThanTheBoundIsRefusedUnreadAndKeptAside)
{
    Load();
    ASSERT_TRUE(Helper().SaveToLocalData(""));
    // A save that would read well but for its size: the player, then blanks past the bound.
    std::string text = TestSupport::ReadFile(Default());
    // Blanks after the closing brace are legal JSON, so the size is the only reason to refuse this
    // text. It is one byte over the bound of 67108864, which is 64 MiB.
    text.resize(GameLocalDataHelper::MaxSaveBytes + 1, ' ');
    TestSupport::WriteFile(Default(), text);
    // The text is no longer needed, and clearing alone would keep its 64 MiB allocated during the
    // load.
    text.clear();
    text.shrink_to_fit();

    TestSupport::LogCapture logs;
    EXPECT_FALSE(Load());
    EXPECT_TRUE(logs.Contains(Engine::LogType::Exception, "more than the 67108864 a save may hold"));
    EXPECT_FALSE(fs::exists(Default())) << "moved aside";
    const auto files = FolderFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(fs::file_size(GameLocalDataHelper::DataFolderPath() / files[0]), GameLocalDataHelper::MaxSaveBytes + 1);
    // The bound also holds for a file given by its path. Here the failure reaches the caller as an
    // exception, while Load logs it and returns nothing.
    EXPECT_THROW(Helper().LoadLocalData(GameLocalDataHelper::DataFolderPath() / files[0]), std::runtime_error);
}

TEST_F(GameLocalDataHelperTest, BrokenFilesAreMovedAsideBeforeAnySaveAndNeverOverAnEarlierCopy)
{
    Load();
    // In order: no JSON at all, an array at the root, text where a number belongs, a level above
    // the 2147483647 of a signed 32-bit integer, an unknown pet kind, a player with a null server
    // user, and a negative time offset.
    const std::vector<std::string> broken{
        "{not json",
        "[1, 2]",
        R"({"User": {"protoData": {"UserBase": {"Level": "high"}}}, "ServerUser": null})",
        R"({"User": {"protoData": {"UserBase": {"Level": 3000000000}}}})",
        R"({"User": {"protoData": {"Pets": [{"Kind": "no_such_pet"}]}}, "ServerUser": null})",
        R"({"User": {"protoData": {}}, "ServerUser": null})",
        R"({"User": {"protoData": {}}, "ServerUser": {"ServerTimeOffset": -1}})",
    };
    for (std::size_t i = 0; i < broken.size(); ++i) {
        SCOPED_TRACE(broken[i]);
        TestSupport::WriteFile(Default(), broken[i]);
        EXPECT_FALSE(Load());
        EXPECT_FALSE(fs::exists(Default())) << "moved aside";
        // Copies are not removed between rounds, so round i must leave i + 1 files, seven after
        // the last. Reusing an earlier copy's name would make the count fall short.
        EXPECT_EQ(FolderFiles().size(), i + 1) << "each copy kept";
        // Saving is blocked only when the move fails. Here the broken file is already out of the
        // way, so a new default save destroys nothing.
        EXPECT_FALSE(Helper().IsDefaultSaveBlocked());
    }
    for (const auto& name : FolderFiles()) EXPECT_EQ(name.rfind("LocalData.json.broken-", 0), 0u) << name;
    EXPECT_TRUE(Helper().SaveToLocalData(""));
    EXPECT_TRUE(Load());
}

TEST_F(GameLocalDataHelperTest, ABrokenFileThatCannotBeMovedAsideIsNeverOverwrittenInThisRun)
{
    Load();
    TestSupport::WriteFile(Default(), "{not json");
    // A folder that refuses the rename: read-only.
    fs::permissions(GameLocalDataHelper::DataFolderPath(), fs::perms::owner_read | fs::perms::owner_exec);
    // An account such as root can write despite the mode bits. If the folder shows as read-only
    // and access still grants writing, the rename would succeed and the case cannot be set up.
    if (fs::status(GameLocalDataHelper::DataFolderPath()).permissions() ==
            (fs::perms::owner_read | fs::perms::owner_exec) &&
        ::access(GameLocalDataHelper::DataFolderPath().c_str(), W_OK) == 0)
        GTEST_SKIP() << "running with rights that ignore the folder's permissions";
    EXPECT_FALSE(Load());
    // The folder is made writable again before the save is tried, so the refusal below comes from
    // the helper's own block and not from the file system.
    fs::permissions(GameLocalDataHelper::DataFolderPath(), fs::perms::owner_all);
    EXPECT_TRUE(Helper().IsDefaultSaveBlocked());
    EXPECT_FALSE(Helper().SaveToLocalData(""));
    EXPECT_EQ(TestSupport::ReadFile(Default()), "{not json");
    EXPECT_TRUE(Helper().SaveToLocalData("other")) << "named saves still work";
}

TEST_F(GameLocalDataHelperTest, ANamedSaveIsRestoredAtTheNextLoadOnlyWhenItReadsAndTheReplacedFileStays)
{
    Load();
    ASSERT_TRUE(Helper().SaveToLocalData(""));
    const std::string before = TestSupport::ReadFile(Default());
    // current is the object the first callback returns, so the save named "a" holds level 7 while
    // the default file keeps the earlier level.
    current->ProtoData().mutable_userbase()->set_level(7);
    ASSERT_TRUE(Helper().SaveToLocalData("a"));
    EXPECT_TRUE(fs::exists(GameLocalDataHelper::DataFolderPath() / "a.json"));
    EXPECT_EQ(TestSupport::ReadFile(Default()), before) << "a named save leaves the default one";

    // Only the file name is stored here, in PlayerPrefs. The next Load puts that save in place of
    // the default file, keeps the replaced one as LocalData.json.bak and deletes the key.
    ASSERT_TRUE(Helper().SetFilePathForLoad("a"));
    EXPECT_EQ(Engine::PlayerPrefs::GetString(GameLocalDataHelper::FileNameKey), "a.json");
    const auto loaded = Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->User->Level(), 7);
    EXPECT_EQ(TestSupport::ReadFile(GameLocalDataHelper::DataFolderPath() / "LocalData.json.bak"), before);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(GameLocalDataHelper::FileNameKey)) << "consumed";

    // A pending save that does not read leaves the default file as it is.
    TestSupport::WriteFile(GameLocalDataHelper::DataFolderPath() / "bad.json", "{not json");
    const std::string now = TestSupport::ReadFile(Default());
    ASSERT_TRUE(Helper().SetFilePathForLoad("bad"));
    EXPECT_TRUE(Load());
    EXPECT_EQ(TestSupport::ReadFile(Default()), now);
    // A well-formed name is accepted even if no such file exists. Load finds that out, drops the
    // key and reads the default file.
    ASSERT_TRUE(Helper().SetFilePathForLoad("missing"));
    EXPECT_TRUE(Load());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(GameLocalDataHelper::FileNameKey));
}

TEST_F(GameLocalDataHelperTest, HostileSaveNamesAreRefusedWhenGivenAndWhenReadBack)
{
    Load();
    // Covers a parent folder, a subfolder, an absolute path, a dot, a space, 65 characters and a
    // letter outside ASCII. The checks after the loop show that 64 characters, digits, underscore
    // and hyphen are accepted.
    for (const std::string& name : std::vector<std::string>{"../x", "a/b", "/tmp/x", "a.b", "a b", std::string(65, 'a'),
                                                            std::string("\xc3\xa9")}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Helper().SaveToLocalData(name));
        EXPECT_FALSE(Helper().SetFilePathForLoad(name));
    }
    EXPECT_TRUE(GameLocalDataHelper::IsValidSaveName(std::string(64, 'Z')));
    EXPECT_TRUE(GameLocalDataHelper::IsValidSaveName("save_1-b"));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(GameLocalDataHelper::FileNameKey));
    EXPECT_EQ(FolderFiles(), std::vector<std::string>{});

    // A stored name that leaves the folder is not followed.
    Helper().SaveToLocalData("");
    const std::string before = TestSupport::ReadFile(Default());
    TestSupport::WriteFile(folder.Path() / "evil.json", TestSupport::ReadFile(Default()));
    // The key is written directly because SetFilePathForLoad refuses such a name. Load has to
    // check the stored value again, drop it and go on with the default file.
    Engine::PlayerPrefs::SetString(GameLocalDataHelper::FileNameKey, "../../evil.json");
    EXPECT_TRUE(Load());
    EXPECT_EQ(TestSupport::ReadFile(Default()), before);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(GameLocalDataHelper::FileNameKey));
}

TEST_F(GameLocalDataHelperTest, TheQuitSavesTheDefaultFileAndRemoteModeExportsBesideIt)
{
    Load();
    runtime->Quitting().Raise();
    EXPECT_TRUE(fs::exists(Default()));

    // Removed so that a default file found after the remote save could only have been written by
    // that save.
    fs::remove(Default());
    GameConfig::Singleton().isLocalMode_v1 = false;
    UserHolder::ReplaceUser(current);
    ASSERT_TRUE(Helper().SaveToLocalData(""));
    EXPECT_FALSE(fs::exists(Default())) << "the local player's save is not the remote export";
    const auto exported = GameLocalDataHelper::FromText(
        TestSupport::ReadFile(GameLocalDataHelper::DataFolderPath() / GameLocalDataHelper::RemoteFileName));
    ASSERT_TRUE(exported.User && exported.ServerUser);
    // The local server user has an offset of 3600, so 0 shows that the export does not carry it.
    EXPECT_EQ(exported.ServerUser->ServerTimeOffset(), 0u);
    EXPECT_EQ(exported.ServerUser->ArenaMyDivision().divisionid(), "");
}

TEST_F(GameLocalDataHelperTest, AStandaloneBattleRunWritesNoSaveAtQuit)
{
    Load();
    const auto mode = GameConfig::GameMode();
    GameConfig::SetGameMode(Game::GameMode::EndlessRandomBattle);
    // The capture starts after Load, so the single warning expected below comes from the quit and
    // not from the first load.
    TestSupport::LogCapture log;
    runtime->Quitting().Raise();
    // The mode is static and would carry over into later tests, so it is put back before the
    // checks.
    GameConfig::SetGameMode(mode);
    EXPECT_FALSE(fs::exists(Default()));
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
}

} // namespace
