/*
 * Checks how sprites are found by a full name of the form sprite.atlas.bundle. The loader turns
 * the name into an atlas address, loads that atlas unless its table already holds it, and picks
 * the sprite out of it. Results come back as a task, through a callback or straight into an image.
 * The tests cover the parsing, the sharing of atlases, the two kinds of failure, and images that
 * are destroyed or asked to show something else while a load is running.
 */
#include <gmock/gmock.h>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/UI/Image.h"
#include "Game/Subsystems/AddressableSpriteLoader/AddressableSpriteLoader.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::AddressableSpriteLoader;
using Result = AddressableSpriteLoader::LoadSpriteResult;

class AddressableSpriteLoaderTest : public RuntimeTest {
protected:
    // The loader is a singleton with a table of atlases. The counts checked below suppose that
    // this table is empty when a test begins.
    AddressableSpriteLoader& Loader() { return AddressableSpriteLoader::Singleton(); }
    // Runs at most 20 frames. A task already completed costs none, so a held atlas is answered
    // without stepping the runtime.
    template <class T>
    T Await(Engine::Task<T> task)
    {
        for (int i = 0; i < 20 && !task.IsCompleted(); ++i) Frame();
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }
    ScopedResourcesRoot root{std::filesystem::path(HM_TEST_FIXTURES_DIR) / "addressables"};
};

// A name is valid only with exactly three parts, but the parts found are filled in even when the
// result is false. "a.b.c.d" gives a, b and c and drops d; "sund2.common" leaves the bundle empty.
// The address joins atlas and bundle around "+x1+", so an incomplete name still yields one, such
// as "common+x1+".
TEST_F(AddressableSpriteLoaderTest, FullNamesSplitIntoSpriteAtlasAndBundle)
{
    struct Case {
        const char* fullName;
        bool ok;
        const char* sprite;
        const char* atlas;
        const char* bundle;
        const char* address;
    };
    const Case cases[] = {
        {"sund2.common.ui", true, "sund2", "common", "ui", "common+x1+ui"},
        {"ic_League_3.hud.ui", true, "ic_League_3", "hud", "ui", "hud+x1+ui"},
        {"sund2.common", false, "sund2", "common", "", "common+x1+"},
        {"a.b.c.d", false, "a", "b", "c", "b+x1+c"},
        {"lonely", false, "lonely", "", "", "+x1+"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that each case starts with empty strings and nothing left
        // from the case before can satisfy a check.
        std::string bundle;
        std::string atlas;
        std::string sprite;
        // The out parameters run bundle, atlas, sprite, the reverse of their order in the name.
        EXPECT_EQ(AddressableSpriteLoader::GetSpriteNameArgs(c.fullName, bundle, atlas, sprite), c.ok) << c.fullName;
        EXPECT_EQ(sprite, c.sprite) << c.fullName;
        EXPECT_EQ(atlas, c.atlas) << c.fullName;
        EXPECT_EQ(bundle, c.bundle) << c.fullName;
        EXPECT_EQ(Loader().GetSpriteAtlasAddress(atlas, bundle), c.address) << c.fullName;
    }
    std::string bundle;
    std::string variant;
    std::string atlas;
    EXPECT_TRUE(AddressableSpriteLoader::GetSpriteAtlasNameArgs("hud+x1+ui", bundle, variant, atlas));
    EXPECT_EQ(atlas + "|" + variant + "|" + bundle, "hud|x1|ui");
    EXPECT_FALSE(AddressableSpriteLoader::GetSpriteAtlasNameArgs("hud+x1", bundle, variant, atlas));
    LogCapture log;
    // Only the return value and the warning matter here, so atlas fills both of the last two out
    // parameters.
    EXPECT_FALSE(AddressableSpriteLoader::GetSpriteNameArgs("", bundle, atlas, atlas));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "IsNullOrEmpty name"));
}

TEST_F(AddressableSpriteLoaderTest, AtlasesLoadOnceAndSpritesComeByTheirFullName)
{
    const Result badge = Await(Loader().LoadSpriteAsync("ic_League_3.hud.ui"));
    ASSERT_FALSE(badge.IsError()) << *badge.Error;
    EXPECT_EQ(badge.Sprite->FullName(), "ic_League_3.hud.ui");
    EXPECT_EQ(Loader().LoadedAtlasCount(), 1u);
    // The count of 1 is the loader's own hold on the atlas. It must stay at 1 when the second
    // sprite is taken from it.
    EXPECT_EQ(runtime->AssetsByAddress().ReferenceCount("hud+x1+ui"), 1);

    // A second sprite of an atlas in the table: no new load, answered at once.
    auto second = Loader().LoadSpriteAsync("ic_League_4.hud.ui");
    // No frame has run since the call, so the answer can only have come from the atlas already
    // held.
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(runtime->AssetsByAddress().ReferenceCount("hud+x1+ui"), 1);

    // A sprite the atlas has not: the stand-by sprite and an error, not logged.
    LogCapture log;
    const Result missing = Await(Loader().LoadSpriteAsync("moon.common.ui"));
    // With the atlas loaded but the sprite missing, the result carries both a sprite and an error.
    // A caller that tests only Sprite for null would miss the failure.
    EXPECT_EQ(missing.Sprite->FullName(), "unknown.resources.resources");
    EXPECT_EQ(*missing.Error, "null sprite, spriteFullName='moon.common.ui', spriteAtlasAddress='common+x1+ui'");
    // A full name of another atlas is not taken from this one.
    const Result elsewhere = Await(Loader().LoadSpriteAsync("hud+x1+ui", "coin.common.ui"));
    // This overload takes the atlas address apart from the full name. The hud atlas is held but
    // has no sprite with that full name, so the result is an error.
    EXPECT_TRUE(elsewhere.IsError());
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

TEST_F(AddressableSpriteLoaderTest, AnAtlasThatFailsIsLoggedEachTimeAndLeavesNoEntry)
{
    LogCapture log;
    // The name lacks a bundle, yet the load is still tried with the address "common+x1+". Unlike a
    // missing sprite, a failed atlas gives a null Sprite.
    const Result first = Await(Loader().LoadSpriteAsync("sund2.common"));
    EXPECT_EQ(first.Sprite, nullptr);
    EXPECT_EQ(*first.Error, "failed load SpriteAtlas, spriteAtlasAddress='common+x1+', Err: isBadStatus, "
                            "status=Failed, Err: isNullAtlas, spriteFullName='sund2.common'");
    (void)Await(Loader().LoadSpriteAsync("sund2.common"));
    int logged = 0;
    // Counts by a part of the message, since other errors may be logged beside it; each match adds
    // 1.
    for (const std::string& error : log.Messages(Engine::LogType::Error))
        logged += error.find("failed load SpriteAtlas, spriteAtlasAddress='common+x1+'") != std::string::npos;
    EXPECT_EQ(logged, 2) << "once per attempt";
    // The failed atlas is not kept in the table, which is why the second attempt tries again and
    // logs again.
    EXPECT_EQ(Loader().LoadedAtlasCount(), 0u);
}

TEST_F(AddressableSpriteLoaderTest, ImagesGetTheSpriteIfTheyStillExist)
{
    auto* shown = Engine::GameObject::Create("Shown")->AddComponent<Engine::Image>();
    auto* gone = Engine::GameObject::Create("Gone")->AddComponent<Engine::Image>();
    auto* failing = Engine::GameObject::Create("Failing")->AddComponent<Engine::Image>();
    std::vector<std::string> results;
    Loader().LoadAsync("coin.common.ui", shown);
    Loader().LoadAsync("coin.common.ui", gone);
    Loader().LoadAsync("coin.nowhere.ui", failing);
    Loader().LoadAsync("coin.common.ui",
                       [&](const Result& r) { results.push_back(r.IsError() ? *r.Error : r.Sprite->FullName()); });
    // Destroyed after its load was requested and before any frame has run, so the load finishes
    // with its target gone. The exception check at the end covers this.
    Engine::Object::DestroyImmediate(&gone->GetGameObject());
    LogCapture log;
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_NE(shown->OverrideSprite(), nullptr);
    EXPECT_EQ(shown->OverrideSprite()->FullName(), "coin.common.ui");
    // The loader sets only the override sprite, and here not even the stand-by sprite is put
    // there.
    EXPECT_EQ(failing->OverrideSprite(), nullptr) << "an atlas failure leaves the image its own sprite";
    EXPECT_THAT(results, testing::ElementsAre("coin.common.ui"));
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
}

TEST_F(AddressableSpriteLoaderTest, TheLatestLoadIntoAnImageWinsWhicheverFinishesFirst)
{
    // The hud atlas is held, so its sprite lands at once; the common atlas takes frames.
    ASSERT_FALSE(Await(Loader().LoadSpriteAsync("ic_League_3.hud.ui")).IsError());
    auto* image = Engine::GameObject::Create("Picture")->AddComponent<Engine::Image>();
    auto* other = Engine::GameObject::Create("Other")->AddComponent<Engine::Image>();
    Loader().LoadAsync("coin.common.ui", image);
    Loader().LoadAsync("coin.common.ui", other);
    Loader().LoadAsync("ic_League_4.hud.ui", image);
    // Checked before any frame runs: the newer request has landed while the older one is still
    // waiting for the common atlas.
    ASSERT_NE(image->OverrideSprite(), nullptr);
    EXPECT_EQ(image->OverrideSprite()->FullName(), "ic_League_4.hud.ui");
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(image->OverrideSprite()->FullName(), "ic_League_4.hud.ui") << "the older load landed later";
    // The second image shows that the common atlas really did finish loading. Without it, the
    // check above would also pass if the older load had never landed.
    ASSERT_NE(other->OverrideSprite(), nullptr);
    EXPECT_EQ(other->OverrideSprite()->FullName(), "coin.common.ui") << "each image has its own latest";
    // A new request after both have landed loads again.
    Loader().LoadAsync("coin.common.ui", image);
    // Both atlases are held by now, so the sprite is set within the call. The earlier, outdated
    // request for the same sprite must not block this one.
    EXPECT_EQ(image->OverrideSprite()->FullName(), "coin.common.ui");
}

} // namespace
} // namespace TestSupport
