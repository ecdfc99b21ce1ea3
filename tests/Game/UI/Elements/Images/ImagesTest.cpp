/*
 * Covers how images obtain their sprites by name: the start-up load of ExImage, the rule that the
 * latest request wins, and the timed cycling of ChangesImages. Loads finish some frames after they
 * are asked for unless the atlas is already warm, so tests either warm it first or step several
 * frames before looking. Most results are read through Shown, which tells the scene's own sprite
 * from a loaded override by name. Failure paths are judged by the log as well as by the picture.
 */
#include <gmock/gmock.h>

#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Game/Subsystems/AddressableSpriteLoader/AddressableSpriteLoader.h"
#include "Game/UI/Elements/Images/ChangesImages.h"
#include "Game/UI/Elements/Images/ExImage.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"
#include "../ElementsTestSupport.h"

namespace TestSupport {
namespace {

using Game::Elements::ChangesImages;
using Game::Elements::ExImage;

// MakeImage sets everything before the first frame, so the start-up code of the image already sees
// the scene sprite, the flag and the name.
class ImagesTest : public ElementsTest {
protected:
    ExImage& MakeImage(const char* sceneSprite, bool fromBundles, const char* assetName)
    {
        auto* image = Engine::GameObject::Create("Image")->AddComponent<ExImage>();
        if (sceneSprite) image->SetSprite(Sprite(sceneSprite));
        image->SetInitFromAssetBundles(fromBundles, assetName);
        return *image;
    }
};

// A loaded sprite is put in as an override, leaving the scene's sprite in place beneath. The load
// applies only when the scene has no sprite or the empty_white placeholder; a real one stays and
// no override is set. With loading off, an override set by code after creation survives the start.
TEST_F(ImagesTest, TheStartUpLoadGivesWayToARealSceneSprite)
{
    struct Case {
        const char* name;
        const char* sceneSprite;
        bool fromBundles;
        const char* presetOverride;
        const char* shown;
        bool overrideSet;
    };
    const Case cases[] = {
        {"NoSceneSprite", nullptr, true, nullptr, "second.icons.ui", true},
        {"PlaceholderSceneSprite", "empty_white.icons.ui", true, nullptr, "second.icons.ui", true},
        {"RealSceneSprite", "first.icons.ui", true, nullptr, "first.icons.ui", false},
        {"LoadingOffKeepsAnOverrideSetSinceWaking", "first.icons.ui", false, "third.icons.ui", "third.icons.ui", true},
    };
    for (const Case& c : cases) {
        ExImage& image = MakeImage(c.sceneSprite, c.fromBundles, "second.icons.ui");
        if (c.presetOverride) image.SetOverrideSprite(Sprite(c.presetOverride));
        Frames(5);
        EXPECT_EQ(Shown(image), c.shown) << c.name;
        EXPECT_EQ(image.OverrideSprite() != nullptr, c.overrideSet) << c.name;
    }
}

// The counterpart of the last case above: here the override comes from the scene description
// itself, and with loading off the start removes it, uncovering the image's own sprite.
TEST_F(ImagesTest, LoadingOffClearsTheOverrideOfTheSceneAtStart)
{
    Engine::GameObject& root = Build(R"({"name": "Root", "components": [{"type": "RectTransform"},
        {"type": "ExImage", "settings": {"sprite": "first.icons.ui", "overrideSprite": "third.icons.ui"}}]})");
    auto* image = root.GetComponent<ExImage>();
    // Checked before any frame, so the change seen afterwards is the work of the start and not of
    // the build.
    ASSERT_EQ(Shown(*image), "third.icons.ui");
    Frame();
    EXPECT_EQ(image->OverrideSprite(), nullptr);
    EXPECT_EQ(Shown(*image), "first.icons.ui");
}

TEST_F(ImagesTest, AnOverrideSetByOtherCodeBeforeTheLoadEndsIsKept)
{
    ExImage& image = MakeImage(nullptr, true, "second.icons.ui");
    // This frame starts the load but does not finish it, which opens the gap in which other code
    // sets its own override.
    Frame();
    ASSERT_EQ(image.OverrideSprite(), nullptr) << "the atlas takes frames to load";
    image.SetOverrideSprite(Sprite("third.icons.ui"));
    Frames(5);
    EXPECT_EQ(Shown(image), "third.icons.ui");
}

TEST_F(ImagesTest, TheLatestLoadWinsOverAnEarlierSlowerOne)
{
    ExImage& image = MakeImage(nullptr, false, "");
    // Warm the icons atlas so that its answers come at once, while the others atlas still has to load.
    image.SetInitFromAssetBundles(true, "first.icons.ui");
    // Called by hand because the image was made with loading off, and again after each new name to
    // start that request.
    image.TryInitFromAssetBundles(false);
    Frames(5);
    // The others atlas is not loaded yet, so this answer arrives after the one for
    // second.icons.ui. If late answers were not dropped, slow.others.ui would be on show after the
    // five frames.
    image.SetInitFromAssetBundles(true, "slow.others.ui");
    image.TryInitFromAssetBundles(false);
    image.SetInitFromAssetBundles(true, "second.icons.ui");
    image.TryInitFromAssetBundles(false);
    Frames(5);
    EXPECT_EQ(Shown(image), "second.icons.ui");
}

// A tile whose model names no sprite shows its own placeholder at once: the loader is not asked (it would warn of
// the empty name and fail on an atlas of no name), and a load still under way for the old name does not land later.
TEST_F(ImagesTest, AnEmptyNameShowsTheImagesOwnSpriteWithoutAskingTheLoader)
{
    struct Case {
        const char* name;
        bool withApply;
    };
    // Without an apply function the request sets the override itself; with one, the function does
    // it and counts its calls. Both ways must behave alike.
    for (const Case c : {Case{"AsOverride", false}, Case{"ThroughApply", true}}) {
        SCOPED_TRACE(c.name);
        auto* image = Engine::GameObject::Create("Tile")->AddComponent<Engine::Image>();
        image->SetSprite(Sprite("empty_white.icons.ui"));
        // One request object serves all three loads of a case, since it is what ties them together
        // and decides which is the latest.
        Game::Elements::LatestSpriteRequest request;
        int applied = 0;
        Game::Elements::LatestSpriteRequest::Apply apply;
        if (c.withApply)
            apply = [&applied](Engine::Image& target, std::shared_ptr<const Engine::Sprite> sprite) {
                ++applied;
                target.SetOverrideSprite(std::move(sprite));
            };
        request.Load("first.icons.ui", Engine::Ref<Engine::Image>(image), apply);
        Frames(5);
        ASSERT_EQ(Shown(*image), "first.icons.ui");
        // Left unfinished on purpose, so that the empty name has a running load to overtake.
        request.Load("slow.others.ui", Engine::Ref<Engine::Image>(image), apply);
        LogCapture log;
        request.Load("", Engine::Ref<Engine::Image>(image), apply);
        EXPECT_EQ(image->OverrideSprite(), nullptr) << "at once, not frames later";
        // Taken before any further frame, so a call made later by the overtaken load would make
        // the two counts differ.
        const int appliedAtOnce = applied;
        Frames(5);
        EXPECT_EQ(Shown(*image), "empty_white.icons.ui");
        EXPECT_FALSE(log.Contains(Engine::LogType::Warning, "IsNullOrEmpty name"));
        EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
        if (c.withApply) {
            EXPECT_EQ(appliedAtOnce, applied) << "the overtaken load lands nothing afterwards";
            EXPECT_GE(applied, 2) << "the first load and the empty name";
        }
    }
}

// The object is destroyed one frame into its load, and the following frames let the answer arrive
// with no image to receive it. It must neither throw nor log an error.
TEST_F(ImagesTest, AnImageDestroyedBeforeItsLoadIsLeftAlone)
{
    LogCapture log;
    ExImage& image = MakeImage(nullptr, true, "second.icons.ui");
    Frame();
    Engine::Object::Destroy(&image.GetGameObject());
    Frames(5);
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

TEST_F(ImagesTest, AnUnknownSpriteShowsTheStandBySpriteWithOneError)
{
    LogCapture log;
    ExImage& image = MakeImage(nullptr, true, "moon.icons.ui");
    Frames(5);
    EXPECT_EQ(Shown(image), "unknown.resources.resources");
    // Exactly one error, so the failure is reported without being repeated on later frames or for
    // the stand-by sprite.
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "moon.icons.ui"));
}

// A name must have exactly three parts separated by dots: "first.icons.ui" gives "ui", while two
// or four parts give no bundle. The result is cached, so each new name has to reset it. An empty
// name also gives none but logs a warning.
TEST_F(ImagesTest, TheBundleNameIsTheThirdPartOfAThreePartName)
{
    ExImage& image = MakeImage(nullptr, false, "first.icons.ui");
    EXPECT_EQ(image.BundleName(), "ui");
    image.SetInitFromAssetBundles(false, "first.icons");
    EXPECT_EQ(image.BundleName(), std::nullopt) << "setting the name drops the cache";
    image.SetInitFromAssetBundles(false, "a.b.c.d");
    EXPECT_EQ(image.BundleName(), std::nullopt);
    LogCapture log;
    image.SetInitFromAssetBundles(false, "");
    EXPECT_EQ(image.BundleName(), std::nullopt);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "IsNullOrEmpty name"));
    EXPECT_TRUE(ExImage::IsNullOrEmptySprite(nullptr));
    EXPECT_TRUE(ExImage::IsNullOrEmptySprite(Sprite("empty_white.icons.ui")));
    EXPECT_FALSE(ExImage::IsNullOrEmptySprite(Sprite("first.icons.ui")));
}

// No frame has run, so the load has not started and the override is still null although loading is
// on. The hierarchy part is the object's name from MakeImage, and only the start is compared
// because more text may follow.
TEST_F(ImagesTest, TheDiagnosticPostfixNamesSpritesFlagAndPlace)
{
    ExImage& image = MakeImage("first.icons.ui", true, "second.icons.ui");
    EXPECT_THAT(image.GetPostfix(), testing::StartsWith(", sprite=first.icons.ui, overrideSprite=null, "
                                                        "initFromAssetBundles=True, assetName='second.icons.ui', "
                                                        "hierarchy=Image"));
}

class ChangesImagesTest : public ImagesTest {
protected:
    // The image gets no name and has loading off, so any sprite it shows comes from the cycler
    // placed on the same object.
    ChangesImages& MakeCycler(float time)
    {
        ExImage& image = MakeImage(nullptr, false, "");
        auto* cycler = image.GetGameObject().AddComponent<ChangesImages>();
        cycler->SetTime(time);
        // The atlas is warm, so that every change shows within its frame.
        Game::AddressableSpriteLoader::Singleton().LoadSpriteAsync("first.icons.ui").Forget();
        Frames(5);
        return *cycler;
    }
    // Records a sprite only when it differs from the one before, so a steady image yields one
    // entry however many frames pass, and a sprite that returns later is listed again.
    std::vector<std::string> Watch(ChangesImages& cycler, int frames, float delta)
    {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            Frame(delta);
            const std::string now = Shown(*cycler.Image());
            if (seen.empty() || seen.back() != now) seen.push_back(now);
        }
        return seen;
    }
};

// With an interval of 2 s, 70 frames of 0.1 s cover 7 s: the first sprite at once, then changes
// after about 2, 4 and 6 s, making four. The upper limits of 2.25 and 4.45 allow for changes
// falling on the next frame, a delay that can add up from one interval to the next.
TEST_F(ChangesImagesTest, ThreeNamesCycleAtTheIntervalAndAStoppedClockHoldsThem)
{
    ChangesImages& cycler = MakeCycler(2.0f);
    const double start = Engine::Time::SinceStart();
    cycler.SetImages({"first.icons.ui", "second.icons.ui", "third.icons.ui"});
    std::vector<std::pair<double, std::string>> changes;
    std::string last;
    for (int i = 0; i < 70; ++i) {
        Frame(0.1f);
        const std::string now = Shown(*cycler.Image());
        if (now != last) changes.emplace_back(Engine::Time::SinceStart() - start, now);
        last = now;
    }
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].second, "first.icons.ui");
    EXPECT_LT(changes[0].first, 0.15);
    EXPECT_EQ(changes[1].second, "second.icons.ui");
    EXPECT_GT(changes[1].first, 2.0);
    EXPECT_LT(changes[1].first, 2.25);
    EXPECT_EQ(changes[2].second, "third.icons.ui");
    EXPECT_GT(changes[2].first, 4.0);
    EXPECT_LT(changes[2].first, 4.45);
    EXPECT_EQ(changes[3].second, "first.icons.ui");

    // Sixty frames of 0.1 s would be three intervals at normal speed, so a single entry means the
    // cycler follows scaled time. The scale is set back at once because it is not part of the
    // fixture.
    Engine::Time::SetTimeScale(0.0f);
    const auto held = Watch(cycler, 60, 0.1f);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(held.size(), 1u);
}

TEST_F(ChangesImagesTest, OneNameShowsAndStaysAndAnEmptyListIsRefused)
{
    ChangesImages& cycler = MakeCycler(0.5f);
    cycler.SetImages({"second.icons.ui"});
    // Four seconds is eight intervals of 0.5 s. A single name has nothing to change to, so the
    // cycler stops running and the sprite stays.
    EXPECT_THAT(Watch(cycler, 40, 0.1f), testing::ElementsAre("second.icons.ui"));
    EXPECT_FALSE(cycler.IsRun());
    LogCapture log;
    // An empty list is refused with an error and leaves the current sprite in place rather than
    // blanking the image.
    cycler.SetImages({});
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "empty"));
    EXPECT_THAT(Watch(cycler, 10, 0.1f), testing::ElementsAre("second.icons.ui"));
}

TEST_F(ChangesImagesTest, ASecondListRestartsAtItsFirstName)
{
    ChangesImages& cycler = MakeCycler(0.5f);
    cycler.SetImages({"first.icons.ui", "second.icons.ui"});
    // 0.8 s is past the first change at about 0.5 s and short of the second at about 1 s, so the
    // index is 1 when the new list arrives. Had it been kept, the new list would have begun at its
    // second name.
    Frames(8, 0.1f);
    ASSERT_EQ(cycler.Index(), 1);
    cycler.SetImages({"third.icons.ui", "first.icons.ui"});
    Frame(0.1f);
    EXPECT_EQ(cycler.Index(), 0);
    EXPECT_EQ(Shown(*cycler.Image()), "third.icons.ui");
}

// Settings given in a template must reach the components, drive the normal start-up load and be
// carried over to a clone of the whole object.
TEST_F(ImagesTest, TemplatesSetTheImagesAndRejectUnknownSettings)
{
    Engine::GameObject& root = Build(R"({"name": "Root", "components": [
        {"type": "RectTransform"},
        {"type": "ExImage", "settings": {"initFromAssetBundles": true, "assetName": "third.icons.ui",
                                         "color": "#FF0000"}},
        {"type": "ChangesImages", "settings": {"time": 3}}]})");
    auto* image = root.GetComponent<ExImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->InitFromAssetBundles());
    EXPECT_EQ(root.GetComponent<ChangesImages>()->Time(), 3.0f);
    Frames(5);
    EXPECT_EQ(Shown(*image), "third.icons.ui");

    Engine::GameObject& copy = Engine::ObjectCloner::Clone(root);
    EXPECT_EQ(copy.GetComponent<ExImage>()->AssetName(), "third.icons.ui");
    EXPECT_EQ(copy.GetComponent<ChangesImages>()->Time(), 3.0f);

    try {
        // The misspelt setting must stop the build, and the message must give its place in the
        // description. The line after it is reached only if nothing was thrown.
        Build(R"({"name": "Bad", "components": [{"type": "ExImage", "settings": {"assetNam": "x.y.z"}}]})");
        ADD_FAILURE() << "an unknown setting loads";
    } catch (const Engine::SceneFormatError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("components[0].settings: unknown setting \"assetNam\""));
    }
}

} // namespace
} // namespace TestSupport
