/*
 * Covers singletons that live outside the scene: plain objects and ones read from asset files.
 * Plain instances register in one container shared by their types, whose ClearAll clears them
 * through their ClearSingleton overrides; a destroyed instance leaves the container. The asset
 * kind has GetSuitableObjects list the candidates, takes the first and calls OnInitialize, or
 * throws if there is none. The container is process-wide, so a test that fills it also has to
 * empty it, or the counts another test expects would be off.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Resources/Resources.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Singletons/ScriptableObjectSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"

using namespace Game;

namespace {

struct Counter : ObjectSingleton<Counter> {
    int value = 0;
    // Static, so the count can be read after the counted instance has been cleared.
    static inline int cleared = 0;
    void ClearSingleton() override
    {
        ++cleared;
        ObjectSingleton<Counter>::ClearSingleton();
    }
};

struct Other : ObjectSingleton<Other> {};

} // namespace

TEST(ObjectSingletonTest, LazyPerTypeAndClearedTogether)
{
    EXPECT_EQ(Counter::TryGetSinglton(), nullptr);
    Counter& first = Counter::Singleton();
    first.value = 7;
    EXPECT_EQ(&Counter::Singleton(), &first);
    Other::Singleton();

    TestSupport::LogCapture log;
    const int clearedBefore = Counter::cleared;
    ObjectSingletonsContainer::ClearAll();
    EXPECT_EQ(Counter::cleared, clearedBefore + 1);
    EXPECT_EQ(Counter::TryGetSinglton(), nullptr);
    EXPECT_EQ(Other::TryGetSinglton(), nullptr);
    EXPECT_TRUE(ObjectSingletonsContainer::objectSingletons().empty());
    EXPECT_EQ(log.Messages(Engine::LogType::Log),
              (std::vector<std::string>{"ObjectSingletonsContainer.ClearAll: begin, objectSingletons=2",
                                        "ObjectSingletonsContainer.ClearAll: end, objectSingletons=0"}));
    EXPECT_EQ(Counter::Singleton().value, 0); // a new instance
    // Clears through the instance alone, which also leaves the container empty for the next test.
    Counter::Singleton().ClearSingleton();
    EXPECT_EQ(Counter::TryGetSinglton(), nullptr);
}

TEST(ObjectSingletonTest, InstancesMadeDirectlyRegisterToo)
{
    {
        Other direct;
        EXPECT_EQ(ObjectSingletonsContainer::objectSingletons().back(), &direct);
        EXPECT_EQ(Other::TryGetSinglton(), nullptr); // not the singleton
    }
    // Destroyed, it leaves the container.
    for (auto* s : ObjectSingletonsContainer::objectSingletons()) EXPECT_EQ(dynamic_cast<Other*>(s), nullptr);
}

namespace {

struct Registry : ObjectSingleton<Registry> {
    int clients = 0;
};

// Clears its own part first, then tells a registry that was cleared before it, which makes that one again.
struct Client : ObjectSingleton<Client> {
    int state = 1;
    static inline int finished = 0;
    void ClearSingleton() override
    {
        // The base clear empties the singleton slot, but the object must live until this override
        // returns, since state is written below.
        ObjectSingleton<Client>::ClearSingleton();
        ++Registry::Singleton().clients;
        state = 0; // still this instance
        ++finished;
    }
};

} // namespace

TEST(ObjectSingletonTest, AnOverrideMayGoOnAfterTheBaseClear)
{
    // Made first, Registry is cleared first; Client's override then finds none and makes a new
    // one, whose clients goes from 0 to 1 and which outlasts this ClearAll.
    Registry::Singleton();
    Client::Singleton();
    ObjectSingletonsContainer::ClearAll();
    EXPECT_EQ(Client::finished, 1);
    ASSERT_NE(Registry::TryGetSinglton(), nullptr);
    EXPECT_EQ(Registry::TryGetSinglton()->clients, 1);
    Client::Singleton().ClearSingleton(); // alone, outside ClearAll
    EXPECT_EQ(Client::finished, 2);
    EXPECT_EQ(Registry::Singleton().clients, 2);
    // No Client is left to bring Registry back, so this pass ends with both gone.
    ObjectSingletonsContainer::ClearAll();
}

namespace {

struct TuningAsset : ScriptableObjectSingleton<TuningAsset> {
    int speed = 0;
    bool initialized = false;
    // A missing key or a value that is not a number makes the json library throw, which is how
    // 0wrong.asset fails to load.
    void Deserialize(const nlohmann::json& json) override { speed = json.at("speed").get<int>(); }
    std::vector<std::shared_ptr<TuningAsset>> GetSuitableObjects() override { return LoadFromResourcesByClassName(); }
    void OnInitialize() override { initialized = true; }
};

struct MissingAsset : ScriptableObjectSingleton<MissingAsset> {
    std::vector<std::shared_ptr<MissingAsset>> GetSuitableObjects() override { return LoadFromResourcesByClassName(); }
    void OnInitialize() override {}
};

} // namespace

TEST(ScriptableObjectSingletonTest, FoundInTheFolderOfItsTypeName)
{
    // The root is process-wide, so the old one is kept here and put back at the end.
    const auto previous = Engine::Resources::Root();
    const auto root = std::filesystem::temp_directory_path() / "hm_sos_test";
    std::filesystem::create_directories(root / "TuningAsset" / "TuningAsset");
    // b is written before a and holds the other speed, so a result of 1 fits path order but not
    // creation order.
    std::ofstream(root / "TuningAsset" / "TuningAsset" / "b.asset") << R"({"speed": 2})";
    std::ofstream(root / "TuningAsset" / "TuningAsset" / "a.asset") << R"({"speed": 1})";
    // A broken file and one that does not fit the type are reported and passed over; nothing else is lost.
    std::ofstream(root / "TuningAsset" / "TuningAsset" / "0broken.asset") << R"({"speed": )";
    std::ofstream(root / "TuningAsset" / "TuningAsset" / "0wrong.asset") << R"({"speed": "fast"})";
    Engine::Resources::SetRoot(root);

    TestSupport::LogCapture loadLog;
    TuningAsset& asset = TuningAsset::Singleton();
    EXPECT_EQ(asset.speed, 1); // the first readable one in path order
    // 0broken and 0wrong sort before a, so taking a means that both were passed over, with one
    // error each.
    EXPECT_EQ(loadLog.Messages(Engine::LogType::Error).size(), 2u);
    EXPECT_TRUE(asset.initialized);
    EXPECT_EQ(asset.ToString(), "a (TuningAsset)");

    TestSupport::LogCapture log;
    EXPECT_THROW(MissingAsset::Singleton(), Game::KeyNotFoundException);
    EXPECT_THROW(MissingAsset::Singleton(), Game::KeyNotFoundException); // each access searches again
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Not found object for singleton, template: (MissingAsset)"));

    Engine::Resources::SetRoot(previous);
    std::filesystem::remove_all(root);
}

namespace {
struct LeftAliveAtExit : ObjectSingleton<LeftAliveAtExit> {};
} // namespace

// A singleton nobody cleared is destroyed with the other statics when the process exits; it must still find the
// container it unregisters from.
TEST(ObjectSingletonDeathTest, ASingletonAliveAtExitUnregistersSafely)
{
    // The threadsafe style runs the child as a fresh start of the test program, so the exit does
    // not involve singletons left by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            LeftAliveAtExit::Singleton();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
