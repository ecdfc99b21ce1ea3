/*
 * Tests how dumps are saved and loaded, both in a local folder and through an HTTP endpoint played
 * by a loopback server inside the test. A save or load starts a task, and Await pumps the HTTP
 * client until that task ends, so each exchange runs for real within one test. The server keeps
 * uploads in a map and serves them back, and counting its requests shows whether the local copy
 * was used. One battle is recorded for the whole suite and only read afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Net/HttpClient.h"
#include "Game/Battle/BattleLogic/Debug/DebugFunctions.h"
#include "Game/Battle/BattleLogic/Debug/LoggerServerDumpTransfer.h"
#include "Game/Utils/Exceptions.h"
#include "Support/Battle/HeadlessBattles.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/LoopbackHttpServer.h"

using namespace Game::BattleCommon;
using Game::BattleLogic::Debug::BattleDump;
using Json = nlohmann::ordered_json;
using TestSupport::LoopbackAnswer;

namespace {

// Binary mode keeps line endings as they are, so the result can be compared with the serialized
// text exactly. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets its own server, client, temporary folder and log capture; just the recorded
// battle is shared.
class DumpStorageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestSupport::ShippedFighterPositions positions;
        recorded = std::make_unique<TestSupport::RecordedBattle>(TestSupport::RecordBattle({"un_dog"}, {"en_bat"}, 3));
    }
    static void TearDownTestSuite() { recorded.reset(); }

    // The handler captures this and reads stored, uploadStatus and showAnswer. Those members are
    // declared before the server, so they exist before it starts and are destroyed after it; keep
    // that order when adding members.
    DumpStorageTest()
        : server([this](const TestSupport::RecordedRequest& request) { return Answer(request); }),
          transfer(std::make_shared<LoggerServerDumpTransfer>(
              client, server.BaseUrl(),
              LoggerServerDumpTransfer::Sender{"device-1", "Model X", "Linux 6", "0.1", "Linux", std::nullopt}))
    {
    }

    // Keeps what was uploaded under its id and gives it back from "show".
    LoopbackAnswer Answer(const TestSupport::RecordedRequest& request)
    {
        // A status other than 200 refuses uploads before anything is stored; requests to show a
        // dump are not affected by it.
        if (uploadStatus != 200 && request.method == "POST") return LoopbackAnswer::Status(uploadStatus, "no");
        if (request.method == "POST") {
            const Json record = Json::parse(request.body);
            stored[record["dump_id"].get<std::string>()] = record["dump"].get<std::string>();
            return LoopbackAnswer::Ok("ok");
        }
        // A fixed answer set by a test takes precedence over whatever is stored.
        if (showAnswer) return *showAnswer;
        const std::string prefix = "/show/hollowmere/dump_id/";
        // Cutting off the prefix leaves the id, which is the key the upload was stored under. An
        // unknown id gets a 404 with an HTML body, like a typical error page.
        auto it = stored.find(request.path.substr(prefix.size()));
        return it == stored.end() ? LoopbackAnswer::Status(404, "<html>not here</html>")
                                  : LoopbackAnswer::Ok(it->second);
    }

    // The BattleDumps folder is the switch for local copies: with it dumps are kept on disk,
    // without it they are not. The clipboard callback only collects ids in the fixture, so the
    // storage returned must not outlive the test.
    DebugFunctions Storage(bool localFolder)
    {
        if (localFolder) std::filesystem::create_directories(data.Path() / "BattleDumps");
        DebugFunctions storage(data.Path(), transfer, [this](const std::string& id) { clipboard.push_back(id); });
        const auto& roster = TestSupport::ProjectRoster();
        storage.SetLookups(roster.MonsterLookup(), roster.StateLookup());
        return storage;
    }
    // Drives the client from the test thread, waiting up to 50 ms for results and then delivering
    // them with Pump, as the task would not finish without it. The limit of 20 seconds turns a
    // stuck transfer into a failure instead of a hang. GetResult passes on an exception the task
    // ended with, which the tests for failed loads rely on.
    template <class T>
    T Await(Engine::Task<T> task)
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < limit) {
            client.WaitForResults(std::chrono::milliseconds(50));
            client.Pump();
        }
        if (!task.IsCompleted()) throw std::runtime_error("the transfer did not end");
        return task.GetResult();
    }
    const BattleDump& Dump() const { return *recorded->Dump; }

    static std::unique_ptr<TestSupport::RecordedBattle> recorded;
    TestSupport::LogCapture logs;
    TestSupport::TempFolder data;
    std::map<std::string, std::string> stored;
    int uploadStatus = 200;
    std::optional<LoopbackAnswer> showAnswer;
    std::vector<std::string> clipboard;
    Engine::HttpClient client;
    TestSupport::LoopbackHttpServer server;
    std::shared_ptr<LoggerServerDumpTransfer> transfer;
};

std::unique_ptr<TestSupport::RecordedBattle> DumpStorageTest::recorded;

} // namespace

TEST_F(DumpStorageTest, AnUploadPostsTheRecordAndLeavesTheIdOnTheClipboard)
{
    auto storage = Storage(false);
    EXPECT_FALSE(storage.WriteLocalDumps());
    EXPECT_TRUE(Await(storage.SaveDump(recorded->Dump)));
    EXPECT_EQ(clipboard, (std::vector<std::string>{Dump().ID}));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "[" + Dump().ID + " saved to server!"));
    // Saving must not create the folder, since its presence would switch local copies on.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "BattleDumps"));

    ASSERT_EQ(server.RequestCount(), 1u);
    const auto request = server.Requests().front();
    EXPECT_EQ(request.path, "/submit");
    EXPECT_EQ(request.query, "app_name=hollowmere");
    const Json record = Json::parse(request.body);
    EXPECT_EQ(record["errorcode"], 100);
    EXPECT_EQ(record["error"], "dump_" + Dump().ID);
    EXPECT_EQ(record["body"], "DumpID: " + Dump().ID +
                                  "\n===================\ndeviceUniqueIdentifier: device-1;deviceModel: Model X;"
                                  "operationSystem: Linux 6");
    EXPECT_EQ(record["app_version"], "0.1");
    EXPECT_EQ(record["network"], "Linux");
    // The dump travels as one JSON string inside the record, not as a nested object, so it can be
    // compared with the serialized text directly.
    EXPECT_EQ(record["dump"], Dump().Serialize());
    EXPECT_EQ(record["dump_id"], Dump().ID);
    // Everything outside ASCII has to be escaped in the body. The unsigned type matters: with a
    // signed char, bytes from 128 up would be negative and pass.
    for (unsigned char c : request.body) EXPECT_LT(c, 128);

    // Without a local folder every load asks the endpoint.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Await(storage.LoadDump(Dump().ID))->ID, Dump().ID);
    // One upload plus two loads of the same id: nothing was remembered between the loads.
    EXPECT_EQ(server.RequestCount(), 3u);
}

TEST_F(DumpStorageTest, AnUploadAnsweredWithAnErrorStatusDidNotSave)
{
    uploadStatus = 500;
    auto storage = Storage(false);
    EXPECT_FALSE(Await(storage.SaveDump(recorded->Dump)));
    // The id is handed out only after a successful upload, so nobody receives one that cannot be
    // loaded.
    EXPECT_TRUE(clipboard.empty());
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "[" + Dump().ID + " failed to save on server"));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "save dump error! HTTP/1.1 500"));
}

TEST_F(DumpStorageTest, ALocalFolderKeepsWhatWasSavedOrDownloadedAndServesItWithoutARequest)
{
    auto storage = Storage(true);
    // Writes a placeholder first so that the next save meets an existing file; the comparison
    // below then proves that it was fully replaced.
    storage.TrySaveLocalDump(Dump().ID, "{}");
    storage.TrySaveLocalDump(Dump());
    EXPECT_EQ(ReadFile(storage.DumpPath(Dump().ID)), Dump().Serialize());
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "Dump " + Dump().ID + " saved to local disk!"));
    EXPECT_EQ(storage.LoadLocalDump(Dump().ID)->ID, Dump().ID);
    EXPECT_EQ(server.RequestCount(), 0u);

    // A dump only the endpoint has is kept after its first download.
    stored[Dump().ID] = Dump().Serialize();
    // Removes the local copy so the first load has to ask the endpoint. The second is served from
    // the file which that load wrote, hence a single request for two loads.
    std::filesystem::remove(storage.DumpPath(Dump().ID));
    EXPECT_EQ(Await(storage.LoadDump(Dump().ID))->ID, Dump().ID);
    EXPECT_EQ(Await(storage.LoadDump(Dump().ID))->ID, Dump().ID);
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_TRUE(std::filesystem::exists(storage.DumpPath(Dump().ID)));
}

TEST_F(DumpStorageTest, AnErrorPageIsNeverTakenOrKeptForADump)
{
    auto storage = Storage(true);
    // A fresh id that was never uploaded, so the server answers 404.
    const std::string id = BattleDump::NewId();
    EXPECT_THROW(Await(storage.LoadDump(id)), Game::InvalidOperationException);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "load dump error! HTTP/1.1 404"));
    // Now the status is 200 but the body is no dump. Success of the request is not enough: the
    // text must parse before it is kept, so no file may exist after either attempt.
    showAnswer = LoopbackAnswer::Ok("<html>maintenance</html>");
    EXPECT_THROW(Await(storage.LoadDump(id)), Game::ArgumentException);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "Bad Dump: [<html>maintenance</html>]"));
    EXPECT_FALSE(std::filesystem::exists(storage.DumpPath(id)));
}

TEST_F(DumpStorageTest, OnlyADumpIdBecomesAPathOrAnAddress)
{
    auto storage = Storage(true);
    for (const char* bad : {"../../outside", "/etc/passwd", "a%2F..", ""}) {
        EXPECT_THROW(storage.DumpPath(bad), Game::ArgumentException) << bad;
        EXPECT_THROW(storage.TrySaveLocalDump(bad, "{}"), Game::ArgumentException) << bad;
        EXPECT_THROW(Await(storage.LoadDump(bad)), Game::ArgumentException) << bad;
        // Calls the transfer directly, because it has to refuse a bad id by itself and not count
        // on the storage having checked it.
        EXPECT_THROW(Await(transfer->SaveDump(bad, "{}")), Game::ArgumentException) << bad;
    }
    // The ids were refused before any request was sent, not by an answer from the server.
    EXPECT_EQ(server.RequestCount(), 0u);
    // Upper-case digits are accepted but lowered for the file name, so both spellings of an id
    // lead to the same file.
    EXPECT_EQ(storage.DumpPath("0123ABCD-89ab-4def-8123-456789abcdef").filename(),
              "0123abcd-89ab-4def-8123-456789abcdef.json");
}

TEST_F(DumpStorageTest, ADumpReadBackIsKeptLocallyButNotUploadedAgain)
{
    auto storage = Storage(true);
    const auto& roster = TestSupport::ProjectRoster();
    std::shared_ptr<const BattleDump> read =
        BattleDump::Deserialize(Dump().Serialize(), roster.MonsterLookup(), roster.StateLookup());
    // This flag marks a dump that came from text, as opposed to one recorded in this process.
    EXPECT_TRUE(read->Config->FromJson);
    // False means that nothing was uploaded, not that the save failed: the local file is written
    // all the same, while the server and the clipboard stay untouched.
    EXPECT_FALSE(Await(storage.SaveDump(read)));
    EXPECT_TRUE(std::filesystem::exists(storage.DumpPath(read->ID)));
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(clipboard.empty());
}
