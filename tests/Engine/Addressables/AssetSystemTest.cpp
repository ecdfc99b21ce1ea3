/*
 * Checks loading of assets by address against a small fixture catalogue, one runtime frame at a
 * time. A test starts an operation, runs frames until its handle is done, then compares the frame
 * count, status, stored exception and reference count with exact values. Downloads arrive at 1 MiB
 * per frame, so a bundle of 3 MiB takes three frames. A catalogue once read is held, which is why
 * tests that count the frames of something else usually initialise first. The download cache is a
 * JSON file in the test's folder and outlives a runtime replaced by MakeRuntime.
 */
#include <gmock/gmock.h>

#include "Engine/Addressables/Addressables.h"
#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Addressables/TextAsset.h"
#include "Engine/Rendering/SpriteAtlas.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Tasks/Task.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Engine::AssetSystem;
using Engine::AsyncOperationHandle;
using Engine::AsyncOperationStatus;
using Engine::MergeMode;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Unit of the expected sizes: 3 * MiB is the 3145728 that the cache file records for the bundle
// 'enemies'.
constexpr std::int64_t MiB = 1048576;

// Turns operations into frame counts over the fixture resources. The download rate is set on the
// network of the current runtime, so a test that calls MakeRuntime and then counts download frames
// sets it again.
class AssetSystemTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        // The base goes first, because Assets() works through the runtime that the base class
        // provides.
        RuntimeTest::SetUp();
        // At this rate the frames of a download equal its size in MiB. Another rate would change
        // the expected counts and progress steps below.
        Assets().Network().SetBytesPerFrame(MiB);
    }

    // Asks the runtime on each call. Some tests replace the runtime midway, and a reference kept
    // across that would belong to the earlier one.
    AssetSystem& Assets() { return runtime->AssetsByAddress(); }

    // Frames until the operation is done (at most 50): how many it took, 0 when it was done inside the call.
    template <class T>
    int FramesUntilDone(const AsyncOperationHandle<T>& handle)
    {
        int frames = 0;
        // The limit keeps an operation that never completes from hanging the run: the result is
        // then 50, which matches none of the expected counts. Each Frame moves the whole runtime,
        // so other operations in flight advance as well.
        while (!handle.IsDone() && frames < 50) {
            Frame();
            ++frames;
        }
        return frames;
    }

    // Reads the file from disk instead of asking the asset system, so the tests see what was
    // really written.
    std::string CacheFile() { return ReadFile(folder.Path() / "data" / "AssetCache" / "cache.json"); }
    // Bytes still to fetch for the keys; 0 means that nothing is left to download. On a runtime
    // that has not read its catalogue, the frames run here cover that reading too, and they also
    // move any other pending operation on.
    std::int64_t DownloadSize(std::vector<std::string> keys)
    {
        auto size = Assets().GetDownloadSizeAsync(std::move(keys));
        FramesUntilDone(size);
        return size.Result();
    }

    // Keeps the order of the locations, since the callers compare against ordered lists.
    static std::vector<std::string> Addresses(const std::vector<Engine::ResourceLocationPtr>& locations)
    {
        std::vector<std::string> addresses;
        for (const auto& location : locations) addresses.push_back(location->PrimaryKey());
        return addresses;
    }

    // As a member it is in place before SetUp runs and stays until after TearDown, so the whole
    // life of the test sees the fixture resources.
    ScopedResourcesRoot root{std::filesystem::path(HM_TEST_FIXTURES_DIR) / "addressables"};
};

// True when the error is an E, or a type derived from it, whose text contains the part. No error,
// another type or another text all give false, so a caller cannot tell these apart from the result
// alone.
template <class E>
bool FailedWith(const std::exception_ptr& error, const std::string& part)
{
    try {
        // Rethrowing is the standard way to look inside an exception_ptr. The pointer must not be
        // null for that, so a missing error skips the throw and falls through to false.
        if (error) std::rethrow_exception(error);
    } catch (const E& e) {
        return std::string(e.what()).find(part) != std::string::npos;
    } catch (...) {
    }
    return false;
}

// Four fixture entries break a rule. Each is logged and left out, while the initialisation still
// succeeds with the eight locations that hold together.
TEST_F(AssetSystemTest, TheCatalogueNamesOnlyWhatHoldsTogether)
{
    LogCapture log;
    auto init = Assets().InitializeAsync();
    EXPECT_FALSE(init.IsDone()) << "the first reading completes in a later frame";
    EXPECT_EQ(FramesUntilDone(init), 1);
    ASSERT_EQ(init.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(Assets().InitializeAsync().IsDone()) << "then it is held";
    const auto& catalog = *init.Result();
    // The order is checked as well. 'Characters/hero' appears once although the fixture lists that
    // address twice.
    EXPECT_THAT(Addresses(catalog.Locations()),
                ElementsAre("Characters/hero", "common+x1+ui", "hud+x1+ui", "Configs/patrol.json", "Characters/en_a",
                            "Characters/en_b", "BattleEffects/burst", "GlobalMap"));
    EXPECT_THAT(catalog.FindAddress("Characters/en_a")->Labels(), ElementsAre("city1", "enemy"));
    // The address and the internal id differ here: callers use the first, and the second carries
    // the extra folder 'Enemies'.
    EXPECT_EQ(catalog.FindAddress("Characters/en_a")->InternalId(), "Characters/Enemies/en_a");
    // The errors come in the order of the entries, so entries[0] to entries[3] match positions 0
    // to 3 in the log.
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_THAT(errors[0], HasSubstr("bundles[4].entries[0]: the path '../AssetCatalog' leaves the resources"));
    EXPECT_THAT(errors[1], HasSubstr("entries[1]: there is no object resource 'Characters/nobody'"));
    EXPECT_THAT(errors[2], HasSubstr("entries[2]: the address 'Characters/hero' is listed twice"));
    EXPECT_THAT(errors[3], HasSubstr("entries[3]: the type 'nonsense' is unknown"));
    EXPECT_EQ(catalog.FindAddress("en_a"), nullptr) << "a name is no address of itself";
}

// Labels and addresses both serve as keys. Results follow the order of the catalogue, not of the
// keys: 'enemy' with 'pet' by union starts with 'Characters/hero', which comes from 'pet', the
// second key.
TEST_F(AssetSystemTest, LocationsOfSeveralKeysMergeByUnionOrIntersection)
{
    (void)FramesUntilDone(Assets().InitializeAsync());
    struct Case {
        std::vector<std::string> keys;
        MergeMode mode;
        std::string type;
        std::vector<std::string> expected;
    };
    // An intersection keeps what the keys share: 'city1' alone has four locations, and with
    // 'enemy' two of them remain. The type narrows further, as 'scene' cuts the same four down to
    // 'GlobalMap'. An unknown key or an empty key list gives an empty result, not a failure.
    const Case cases[] = {
        {{"enemy"}, MergeMode::Union, "", {"Characters/en_a", "Characters/en_b"}},
        {{"city1"}, MergeMode::Union, "", {"Characters/hero", "Characters/en_a", "Characters/en_b", "GlobalMap"}},
        {{"city1", "enemy"}, MergeMode::Intersection, "", {"Characters/en_a", "Characters/en_b"}},
        {{"enemy", "pet"}, MergeMode::Union, "", {"Characters/hero", "Characters/en_a", "Characters/en_b"}},
        {{"enemy", "pet"}, MergeMode::Intersection, "", {}},
        {{"city1"}, MergeMode::Union, "scene", {"GlobalMap"}},
        {{"Characters/en_b", "city1"}, MergeMode::Intersection, "", {"Characters/en_b"}},
        {{"nobody"}, MergeMode::Union, "", {}},
        {{}, MergeMode::Intersection, "", {}},
    };
    for (const Case& c : cases) {
        auto found = Assets().LoadResourceLocationsAsync(c.keys, c.mode, c.type);
        ASSERT_TRUE(found.IsDone()) << "the catalogue is held: at once";
        EXPECT_EQ(Addresses(found.Result()), c.expected) << testing::PrintToString(c.keys);
    }
}

TEST_F(AssetSystemTest, OperationsCompleteWhenAndHowTheNetworkLetsThem)
{
    // The state in which a case starts its operation. Held means that the same operation has
    // already run once to its end on the same runtime.
    enum class Net { Online, Offline, FailOnce, Slow, Held };
    struct Case {
        const char* name;
        // The untyped handle lets loads, downloads and instances share one table; the lambdas
        // convert their typed handles to it on return.
        std::function<AsyncOperationHandle<>(AssetSystem&)> start;
        Net net;
        AsyncOperationStatus status;
        // Frames until done (0: inside the call) and the failure's words.
        int frames;
        // A part of the exception's text. A case that leaves it empty expects no exception at all.
        std::string failure;
        // Bytes to download for "enemy" before and after.
        std::int64_t before;
        std::int64_t after;
    };
    auto loadLocal = [](AssetSystem& a) -> AsyncOperationHandle<> {
        return a.LoadAssetAsync<Engine::ObjectTemplate>("Characters/hero");
    };
    auto loadRemote = [](AssetSystem& a) -> AsyncOperationHandle<> {
        return a.LoadAssetAsync<Engine::ObjectTemplate>("Characters/en_a");
    };
    auto download = [](AssetSystem& a) -> AsyncOperationHandle<> {
        return a.DownloadDependenciesAsync("enemy", false);
    };
    auto instantiate = [](AssetSystem& a) -> AsyncOperationHandle<> { return a.InstantiateAsync("Characters/en_b"); };
    const std::int64_t three = 3 * MiB;
    // A remote asset brings its whole bundle: loading 'Characters/en_a' takes three frames for 3
    // MiB and leaves nothing to download for 'enemy'. A latency of 3 turns the one frame of a
    // local load into 3 and the three of a remote load into 5, so the last frame of waiting
    // already brings the first MiB. Failures show after one frame and leave the 3 MiB to be
    // fetched.
    const Case cases[] = {
        {"a local asset", loadLocal, Net::Online, AsyncOperationStatus::Succeeded, 1, "", three, three},
        {"a local asset offline", loadLocal, Net::Offline, AsyncOperationStatus::Succeeded, 1, "", three, three},
        {"a local asset failing", loadLocal, Net::FailOnce, AsyncOperationStatus::Failed, 1, "simulated", three, three},
        {"a local asset with latency", loadLocal, Net::Slow, AsyncOperationStatus::Succeeded, 3, "", three, three},
        {"an asset held", loadLocal, Net::Held, AsyncOperationStatus::Succeeded, 0, "", three, three},
        {"a remote asset", loadRemote, Net::Online, AsyncOperationStatus::Succeeded, 3, "", three, 0},
        {"a remote asset offline", loadRemote, Net::Offline, AsyncOperationStatus::Failed, 1, "No network", three,
         three},
        {"a remote asset failing", loadRemote, Net::FailOnce, AsyncOperationStatus::Failed, 1, "simulated", three,
         three},
        {"a remote asset with latency", loadRemote, Net::Slow, AsyncOperationStatus::Succeeded, 5, "", three, 0},
        {"a label's download", download, Net::Online, AsyncOperationStatus::Succeeded, 3, "", three, 0},
        {"a label's download offline", download, Net::Offline, AsyncOperationStatus::Failed, 1, "No network", three,
         three},
        {"a label's download failing", download, Net::FailOnce, AsyncOperationStatus::Failed, 1, "simulated", three,
         three},
        {"a download cached already", download, Net::Held, AsyncOperationStatus::Succeeded, 0, "", 0, 0},
        {"an instance of a remote template", instantiate, Net::Online, AsyncOperationStatus::Succeeded, 3, "", three,
         0},
        {"an instance offline", instantiate, Net::Offline, AsyncOperationStatus::Failed, 1, "No network", three, three},
        {"an instance of a held template", instantiate, Net::Held, AsyncOperationStatus::Succeeded, 0, "", 0, 0},
    };
    for (const Case& c : cases) {
        MakeRuntime();
        // The runtimes of this test share one folder, so a bundle cached by the previous case has
        // to go. Deleting it after MakeRuntime relies on the cache being read at first use and not
        // when the runtime is made.
        std::filesystem::remove_all(folder.Path() / "data" / "AssetCache");
        Assets().Network().SetBytesPerFrame(MiB);
        (void)FramesUntilDone(Assets().InitializeAsync());
        // Runs before the network is disturbed, so the preparation succeeds. Its handle is dropped
        // without a Release, and the case 'an asset held' relies on the asset staying loaded all
        // the same.
        if (c.net == Net::Held) {
            // What the case asks for is there already: the asset loaded, the bundle downloaded.
            (void)FramesUntilDone(c.start(Assets()));
        }
        if (c.net == Net::Offline) Assets().Network().SetOffline(true);
        if (c.net == Net::FailOnce) {
            // One key for each kind of operation that has a failing case: the local load, the
            // label's download and the remote load. They are the keys those operations are started
            // with.
            Assets().Network().FailNext("Characters/hero", 1);
            Assets().Network().FailNext("enemy", 1);
            Assets().Network().FailNext("Characters/en_a", 1);
        }
        if (c.net == Net::Slow) Assets().Network().SetLatencyFrames(3);
        // Asked after the failures are armed and before the operation starts. The failing cases
        // still fail afterwards, so a size query must not use up an armed failure.
        EXPECT_EQ(DownloadSize({"enemy"}), c.before) << c.name;
        const AsyncOperationHandle<> handle = c.start(Assets());
        EXPECT_EQ(FramesUntilDone(handle), c.frames) << c.name;
        EXPECT_EQ(handle.Status(), c.status) << c.name;
        if (c.failure.empty()) {
            EXPECT_EQ(handle.OperationException(), nullptr) << c.name;
        } else {
            EXPECT_TRUE(FailedWith<Engine::AssetLoadException>(handle.OperationException(), c.failure)) << c.name;
        }
        EXPECT_EQ(DownloadSize({"enemy"}), c.after) << c.name;
        // File and size have to agree: 'enemies' is recorded exactly when nothing is left to
        // download for 'enemy'. A failed download must therefore leave no entry behind.
        EXPECT_EQ(CacheFile().find("\"enemies\"") != std::string::npos, c.after == 0) << c.name;
    }
}

TEST_F(AssetSystemTest, DownloadsComeOverFramesAndStayInTheCacheUntilCleared)
{
    (void)FramesUntilDone(Assets().InitializeAsync());
    // 'enemy' stands for 3 MiB and 'battle_effect' for 1 MiB. The total of 4 MiB is known before
    // the first frame, and each frame then adds a quarter to the progress.
    auto download = Assets().DownloadDependenciesAsync({"enemy", "battle_effect"}, MergeMode::Union, true);
    EXPECT_EQ(download.GetDownloadStatus().totalBytes, 4 * MiB);
    std::vector<float> progress;
    int completions = 0;
    // Counts the calls instead of setting a flag, so a second notification would show.
    Engine::Subscription completed = download.OnCompleted([&](const auto&) { ++completions; });
    while (!download.IsDone()) {
        Frame();
        progress.push_back(download.PercentComplete());
    }
    EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded) << "still readable once released";
    EXPECT_FALSE(download.IsValid()) << "released by itself";
    // Compares the exact text, so a change of version, indentation or key order in the written
    // file shows here. 'effects' stands before 'enemies' although 'enemy' was requested first.
    EXPECT_EQ(CacheFile(), "{\n  \"version\": 1,\n  \"bundles\": {\n    \"effects\": {\n      \"size\": 1048576\n"
                           "    },\n    \"enemies\": {\n      \"size\": 3145728\n    }\n  }\n}\n");
    EXPECT_EQ(DownloadSize({"enemy", "battle_effect"}), 0);

    // The cache survives the runtime; clearing a label's cache brings its size back.
    MakeRuntime();
    EXPECT_EQ(DownloadSize({"enemy", "battle_effect"}), 0);
    // The size query just above has made the new runtime read its catalogue, so the clearing can
    // finish inside the call.
    auto cleared = Assets().ClearDependencyCacheAsync("enemy");
    EXPECT_TRUE(cleared.IsDone() && cleared.Result());
    // 'effects' stays cached, so 3 MiB come back and not 4.
    EXPECT_EQ(DownloadSize({"enemy", "battle_effect"}), 3 * MiB);
    EXPECT_THAT(CacheFile(), ::testing::Not(HasSubstr("enemies")));
}

TEST_F(AssetSystemTest, ABrokenOrMissingCacheCountsAsEmpty)
{
    // The first text is not JSON; the second parses but gives 'enemies' no size. Either way the
    // bundle counts as not downloaded, with one warning and no exception.
    for (const char* content : {"{not json", R"({"version": 1, "bundles": {"enemies": {}}})", ""}) {
        MakeRuntime();
        const auto file = folder.Path() / "data" / "AssetCache" / "cache.json";
        std::filesystem::remove(file);
        // Without content no file is written, and a cache that does not exist yet is no reason for
        // a warning.
        if (*content) WriteFile(file, content);
        LogCapture log;
        EXPECT_EQ(DownloadSize({"enemy"}), 3 * MiB) << content;
        EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), *content ? 1u : 0u) << content;
        EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
    }
}

TEST_F(AssetSystemTest, GoingOfflineMidwayFailsTheDownloadAndARetryStartsAgain)
{
    (void)FramesUntilDone(Assets().InitializeAsync());
    auto first = Assets().DownloadDependenciesAsync("enemy");
    Frame();
    Frame();
    EXPECT_NEAR(first.PercentComplete(), 2.0f / 3.0f, 1e-6f);
    // Uses the reachability of the runtime where the table above uses SetOffline. The change has
    // to reach a download that is already under way, with 2 of its 3 MiB received.
    runtime->SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Frame();
    EXPECT_EQ(first.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(FailedWith<Engine::RemoteBundleException>(first.OperationException(), "bundle 'enemies'"));
    runtime->SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Frame();
    EXPECT_EQ(first.Status(), AsyncOperationStatus::Failed) << "a failed operation stays failed";
    auto retry = Assets().DownloadDependenciesAsync("enemy");
    // Had the first 2 MiB been kept, a single frame would have been enough.
    EXPECT_EQ(FramesUntilDone(retry), 3) << "what had come was lost";
    EXPECT_EQ(retry.Status(), AsyncOperationStatus::Succeeded);
}

TEST_F(AssetSystemTest, FailingNTimesFailsTheNextNOperationsOfTheKeyOnly)
{
    (void)FramesUntilDone(Assets().InitializeAsync());
    // Arms two failures for three rounds, so the third load has to succeed.
    Assets().Network().FailNext("Characters/hero", 2);
    std::vector<AsyncOperationStatus> statuses;
    for (int i = 0; i < 3; ++i) {
        // Runs beside the failing load in each round and has to succeed, which shows that failures
        // are counted per key.
        auto other = Assets().LoadAssetAsync<Engine::TextAsset>("Configs/patrol.json");
        auto load = Assets().LoadAssetAsync<Engine::ObjectTemplate>("Characters/hero");
        (void)FramesUntilDone(load);
        (void)FramesUntilDone(other);
        EXPECT_EQ(other.Status(), AsyncOperationStatus::Succeeded);
        statuses.push_back(load.Status());
    }
    EXPECT_THAT(statuses, ElementsAre(AsyncOperationStatus::Failed, AsyncOperationStatus::Failed,
                                      AsyncOperationStatus::Succeeded));
    // The one reference belongs to the third load.
    EXPECT_EQ(Assets().ReferenceCount("Characters/hero"), 1) << "failed loads hold nothing";
}

TEST_F(AssetSystemTest, InstancesAndLoadsCountTheirReferences)
{
    (void)FramesUntilDone(Assets().InitializeAsync());
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    auto local = Assets().InstantiateAsync("Characters/hero", &parent->GetTransform(), false, true);
    EXPECT_EQ(FramesUntilDone(local), 1);
    auto world = Assets().InstantiateAsync("Characters/hero", &parent->GetTransform(), true, true);
    EXPECT_TRUE(world.IsDone()) << "the template is held now";
    auto untracked = Assets().InstantiateAsync("Characters/hero", nullptr, false, false);
    auto load = Assets().LoadAssetAsync<Engine::ObjectTemplate>("Characters/hero");
    // Three instances and one load make four. The instance made without tracking holds a reference
    // like the others.
    EXPECT_EQ(Assets().ReferenceCount("Characters/hero"), 4);

    EXPECT_EQ(local.Result()->GetTransform().LocalPosition(), (Engine::Vector3{1, 2, 3}));
    // The template's 1, 2, 3 counts as local here. With the parent at x 10 and scale 2 the world
    // position is 10 + 2 * 1 = 12, 2 * 2 = 4 and 2 * 3 = 6.
    EXPECT_EQ(local.Result()->GetTransform().Position(), (Engine::Vector3{12, 4, 6}));
    // Instantiated in world space, so the same 1, 2, 3 is kept as the world position despite the
    // moved and scaled parent.
    EXPECT_EQ(world.Result()->GetTransform().Position(), (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(world.Result()->GetTransform().LossyScale(), (Engine::Vector3{2, 2, 2}));
    EXPECT_EQ(world.Result()->GetTransform().Parent(), &parent->GetTransform());

    // Watches the object independently of the handle. It can then show that ReleaseInstance gives
    // up the reference at once, while the object itself goes at the end of the frame.
    const Engine::Ref<Engine::GameObject> localInstance = local.Result();
    EXPECT_TRUE(Assets().ReleaseInstance(localInstance.Get()));
    EXPECT_FALSE(Assets().ReleaseInstance(localInstance.Get())) << "released once";
    EXPECT_FALSE(Assets().ReleaseInstance(untracked.Result().Get())) << "not tracked";
    EXPECT_FALSE(Assets().ReleaseInstance(parent));
    EXPECT_EQ(Assets().ReferenceCount("Characters/hero"), 3);
    Frame();
    EXPECT_FALSE(localInstance) << "destroyed at the end of the frame";

    // ReleaseInstance does not know this instance, so its reference is given back through the
    // handle. Releasing the second handle as well takes the count from 3 to 1.
    Assets().Release(untracked);
    Assets().Release(world);
    {
        LogCapture log;
        // A handle released twice warns and must leave the count alone. Subtracting again would
        // take away the reference that 'load' still holds.
        Assets().Release(world);
        EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
    }
    EXPECT_EQ(Assets().ReferenceCount("Characters/hero"), 1);
    Assets().Release(load);
    EXPECT_EQ(Assets().ReferenceCount("Characters/hero"), 0);
    auto again = Assets().LoadAssetAsync<Engine::ObjectTemplate>("Characters/hero");
    EXPECT_FALSE(again.IsDone()) << "nothing held: read again in a later frame";
}

TEST_F(AssetSystemTest, KeysAndTypesOutsideTheCatalogueFailInALaterFrame)
{
    struct Case {
        const char* key;
        std::function<AsyncOperationHandle<>(AssetSystem&, const char*)> start;
    };
    // The first two keys are not in the catalogue. The other three are, but are asked for as
    // something they are not: an object as an atlas, a scene as an instance, an object as a scene.
    const Case cases[] = {
        {"Characters/nobody",
         [](AssetSystem& a, const char* k) -> AsyncOperationHandle<> {
             return a.LoadAssetAsync<Engine::ObjectTemplate>(k);
         }},
        {"../Characters/hero",
         [](AssetSystem& a, const char* k) -> AsyncOperationHandle<> {
             return a.LoadAssetAsync<Engine::ObjectTemplate>(k);
         }},
        {"Characters/hero",
         [](AssetSystem& a, const char* k) -> AsyncOperationHandle<> {
             return a.LoadAssetAsync<Engine::SpriteAtlas>(k);
         }},
        {"GlobalMap", [](AssetSystem& a, const char* k) -> AsyncOperationHandle<> { return a.InstantiateAsync(k); }},
        {"Characters/hero",
         [](AssetSystem& a, const char* k) -> AsyncOperationHandle<> {
             return a.LoadSceneAsync(k, Engine::LoadSceneMode::Additive);
         }},
    };
    (void)FramesUntilDone(Assets().InitializeAsync());
    for (const Case& c : cases) {
        auto handle = c.start(Assets(), c.key);
        // The catalogue is held by now, yet the failure is not reported inside the call. A caller
        // always gets a frame in which to attach itself to the handle.
        EXPECT_FALSE(handle.IsDone()) << c.key;
        EXPECT_EQ(FramesUntilDone(handle), 1) << c.key;
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed) << c.key;
        EXPECT_TRUE(FailedWith<Engine::InvalidKeyException>(handle.OperationException(), c.key)) << c.key;
    }
}

TEST_F(AssetSystemTest, ScenesLoadAdditivelyByAddressAndUnloadByTheirHandle)
{
    auto scene = Assets().LoadSceneAsync("GlobalMap", Engine::LoadSceneMode::Additive);
    // Nothing has initialised the system here. The total is still 2, so the frame that reads the
    // catalogue also brings the first MiB.
    EXPECT_EQ(FramesUntilDone(scene), 2) << "read the catalogue, then two frames of a 2 MiB bundle";
    ASSERT_EQ(scene.Status(), AsyncOperationStatus::Succeeded);
    // One scene was open already, and an additive load adds to it instead of replacing it.
    EXPECT_EQ(runtime->Scenes().SceneCount(), 2u);
    EXPECT_NE(Engine::GameObject::Find("MapRoot"), nullptr);
    auto unload = Assets().UnloadSceneAsync(scene);
    EXPECT_EQ(FramesUntilDone(unload), 1);
    EXPECT_EQ(unload.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(runtime->Scenes().SceneCount(), 1u);
    EXPECT_FALSE(scene.IsValid());
    // The handle is no longer valid, but using it again gives a failed operation a frame later and
    // does not throw from the call.
    auto twice = Assets().UnloadSceneAsync(scene);
    EXPECT_EQ(FramesUntilDone(twice), 1);
    EXPECT_EQ(twice.Status(), AsyncOperationStatus::Failed);
}

// Takes no system as argument: the static entry point has to find the assets of the current
// runtime by itself.
Engine::Task<std::string> ReadConfig()
{
    const auto text = co_await Engine::Addressables::LoadAssetAsync<Engine::TextAsset>("Configs/patrol.json");
    co_return text->Text();
}

// The coroutine keeps a reference and no copy, so the asset system must outlive the task.
Engine::Task<std::string> ReadMissing(AssetSystem& assets)
{
    // A failed operation throws its stored exception at the co_await, so ordinary catch clauses
    // handle it.
    try {
        (void)co_await assets.LoadAssetAsync<Engine::TextAsset>("Configs/none.json");
    } catch (const Engine::InvalidKeyException& e) {
        co_return std::string("failed: ") + e.what();
    }
    co_return "loaded";
}

TEST_F(AssetSystemTest, HandlesAreAwaitable)
{
    auto config = ReadConfig();
    auto missing = ReadMissing(Assets());
    EXPECT_FALSE(config.IsCompleted());
    // One frame serves both tasks: the catalogue is read and, in that same frame, the text arrives
    // and the unknown key fails.
    Frame();
    ASSERT_TRUE(config.IsCompleted());
    EXPECT_EQ(config.GetResult(), "{\"rooms\": 3}\n");
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_THAT(missing.GetResult(), HasSubstr("failed: No asset of the type 'text' at the key 'Configs/none.json'"));
}

TEST_F(AssetSystemTest, AMissingCatalogueFailsEveryOperationUntilOneReadsIt)
{
    LogCapture log;
    Assets().SetCatalogPath("NoCatalog");
    auto init = Assets().InitializeAsync();
    // Started before any frame has run, so it waits for the same reading of the catalogue and
    // fails together with it.
    auto load = Assets().LoadAssetAsync<Engine::ObjectTemplate>("Characters/hero");
    EXPECT_EQ(FramesUntilDone(init), 1);
    EXPECT_EQ(init.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(load.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(FailedWith<Engine::AssetError>(load.OperationException(), "There is no asset catalogue 'NoCatalog'"));
    Assets().SetCatalogPath("AssetCatalog");
    // The failed reading is not held: a new operation reads again from the path now set, while the
    // earlier handles keep their failure.
    auto retry = Assets().InitializeAsync();
    EXPECT_EQ(FramesUntilDone(retry), 1);
    EXPECT_EQ(retry.Status(), AsyncOperationStatus::Succeeded);
}

} // namespace
} // namespace TestSupport
