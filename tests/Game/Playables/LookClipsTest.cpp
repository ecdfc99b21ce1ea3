/*
 * Covers the timeline clips that change how a scene looks: camera view, speech bubbles, materials
 * and object activity. Each test describes one track in JSON, binds it to an object, moves the
 * director by chosen steps and compares the object inside and after the clip. Many checks separate
 * a clip that runs to its end from one that is skipped over by setting the time, because the two
 * may leave different values. Speech goes to a recorder that replaces the real service for the
 * length of a test.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/World/Primitives.h"
#include "Game/Global/Translator.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/Clips/CameraAndSpeech.h"
#include "Game/Playables/Clips/MaterialAndVisibility.h"
#include "Game/Playables/Clips/ObjectSpeechHook.h"
#include "PlayablesFixture.h"
#include "Support/ResourcesSupport.h"

using ::testing::ElementsAre;
using namespace PlayablesTest;

namespace {

// Writes what the speech clips ask for.
class SpeechRecorder final : public Game::Playables::IObjectSpeech {
public:
    // Accepts a null target and writes it as text, and notes only whether a lifetime was given,
    // not its value.
    void ShowSpeech(Engine::Transform* target, float offsetY, const std::string& text,
                    std::optional<float> lifetime) override
    {
        calls.push_back(fmt::format("show {} {:.1f} {}{}", target ? target->Name() : "null", offsetY, text,
                                    lifetime ? " lifetime" : ""));
    }
    // Reads the target's name without a check, so a hide must come with a target.
    void HideSpeech(Engine::Transform* target) override { calls.push_back(fmt::format("hide {}", target->Name())); }
    std::vector<std::string> calls;
};

// One track of the kind, bound to `bound`, its clips read from JSON; a filler keeps the timeline going to 3 s.
class LookClipsTest : public PlayablesFixture {
protected:
    Engine::Director& Play(const char* kind, const std::string& clipsJson, Engine::Object* bound)
    {
        return PlayTrack(kind, clipsJson, bound, 3.0);
    }
};

TEST_F(LookClipsTest, TheCameraEasesFromItsOwnViewAndAnInterruptionJumpsToTheEnd)
{
    auto* camera = Engine::GameObject::Create("Cam")->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(60.0f);
    Engine::Director& director = Play("Camera", R"([{"start": 0, "duration": 2, "asset": {"fov": {"use": true,
        "from": {"provider": "Self"}, "to": {"provider": "Value", "value": 30}}}}])",
                                      camera);
    // One second into a clip of two is halfway, and halfway between 60 and 30 is 45.
    director.Advance(1.0f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 45.0f);
    // The jump from 1 s to 2.5 s skips the clip's last stretch. Advancing by zero then evaluates
    // the new time, which stops the clip, and the stop must still set the end value of 30.
    director.SetTime(2.5);
    director.Advance(0.0f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 30.0f);
}

TEST_F(LookClipsTest, TheCameraReturnsToItsOwnViewAndAFailedStartChangesNothing)
{
    auto* camera = Engine::GameObject::Create("Cam")->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(50.0f);
    Engine::Director& director = Play("Camera", R"([{"start": 0, "duration": 1, "asset": {"fov": {"use": true,
        "from": {"provider": "Value", "value": 40}, "to": {"provider": "Self"}}}},
        {"start": 1, "duration": 1, "asset": {"fov": {"use": true, "from": {"provider": "Value", "value": 20}}}}])",
                                      camera);
    // A step of zero evaluates the first clip at its start, where the view is already the given 40
    // and no longer the camera's 50.
    director.Advance(0.0f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40.0f);
    TestSupport::LogCapture log;
    // At 1.5 s the first clip has ended on the camera's own 50 and the second has begun. That one
    // has no provider for its end value, so its start fails, and its 20 must not reach the camera.
    Run(director, 1.5, 0.5f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 50.0f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Unexpected case:0"));
    // This takes the time to 2.5 s, past the second clip's end, to show that the stop of a clip
    // that failed to start changes nothing either.
    Run(director, 1.0, 0.5f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 50.0f);
}

class SpeechClipTest : public LookClipsTest {
protected:
    void SetUp() override
    {
        // The shared fixture is set up first and torn down last, so the speech service is swapped
        // while the rest is in place. The service is shared by all tests, which is why the earlier
        // one is kept and put back.
        LookClipsTest::SetUp();
        previous = Game::Playables::ObjectSpeechServices::SetSpeech(speech);
    }
    void TearDown() override
    {
        Game::Playables::ObjectSpeechServices::SetSpeech(previous);
        LookClipsTest::TearDown();
    }
    // The shipped tuning: the height factor over objects.
    TestSupport::ScopedResourcesRoot root{TestSupport::ShippedResources()};
    std::shared_ptr<SpeechRecorder> speech = std::make_shared<SpeechRecorder>();
    std::shared_ptr<Game::Playables::IObjectSpeech> previous;
};

// A character speaks from its status anchor; an object from above its collider; overlapping clips on one anchor:
// the second replaces the first bubble and the first's stop hides it.
TEST_F(SpeechClipTest, ABubbleHangsAtTheAnchorFromTheClipsStartToItsStop)
{
    {
        TestSupport::LogCapture quiet;
        Game::Translator::Singleton().Init("EN");
    }
    Engine::GameObject* hero = Engine::GameObject::Create("Hero");
    Engine::GameObject* status = Engine::GameObject::Create("Status", hero->GetTransform());
    auto* animations = hero->AddComponent<Game::Playables::ObjectAnimations>();
    // The bubble is expected at this child with this offset, not at the hero itself, so both
    // appear in the recorded calls.
    animations->statusTarget = Engine::Ref<Engine::Transform>(&status->GetTransform());
    animations->statusTargetOffsetY = 0.5f;
    Engine::Director& director = Play("ObjectSpeech", R"([
        {"start": 0, "duration": 1, "asset": {"textType": "RawText", "text": "Hi"}},
        {"start": 0.5, "duration": 1, "asset": {"textType": "TranslatorKey", "text": "missing.key"}}])",
                                      hero);
    // The clips cover 0 to 1 s and 0.5 to 1.5 s, so the calls come at 0, 0.5, 1 and 1.5 s. A key
    // without a translation is shown as the key with a number sign in front.
    Run(director, 2.0, 0.5f);
    EXPECT_THAT(speech->calls,
                ElementsAre("show Status 0.5 Hi", "show Status 0.5 #missing.key", "hide Status", "hide Status"));

    speech->calls.clear();
    Engine::GameObject& box = Engine::Primitives::Create(Engine::PrimitiveType::Cube, "Box");
    // The box has no ObjectAnimations, so it is its own anchor; it is stretched only in height,
    // the direction the bubble's offset depends on.
    box.GetTransform().SetLocalScale({1.0f, 2.0f, 1.0f});
    Engine::Director& other = Play("ObjectSpeech", R"([{"start": 0, "duration": 1, "asset": {"textType": "RawText",
        "text": "Box"}}])",
                                   &box);
    Run(other, 1.5, 0.5f);
    EXPECT_THAT(speech->calls, ElementsAre("show Box 2.0 Box", "hide Box"));
}

TEST_F(SpeechClipTest, ANullBindingIsToldOncePerStartAndShowsNothing)
{
    TestSupport::LogCapture log;
    Engine::Director& director =
        Play("ObjectSpeech", R"([{"start": 0, "duration": 1, "asset": {"text": "k"}}])", nullptr);
    // Six steps of 0.25 s cross the whole clip, yet one error is expected, so the message must
    // come from the start and not from every frame.
    Run(director, 1.5, 0.25f);
    EXPECT_TRUE(speech->calls.empty());
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "null TrackBinding, stop, hierarchy:[Owner]"));
}

class MaterialClipsTest : public LookClipsTest {
protected:
    // The reference points into an object that belongs to the scene, so it is valid only while
    // that cube exists.
    Engine::Renderer& Cube()
    {
        return *Engine::Primitives::Create(Engine::PrimitiveType::Cube, "Cube").GetComponent<Engine::Renderer>();
    }
};

// One row of the table below: whether the clip puts the value back, whether it is skipped instead
// of finished, and the value expected afterwards. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits or underscores.
struct PropertyCase {
    const char* name;
    bool revertable;
    bool interrupt;
    float expectedAfter;
};

class MaterialPropertyCases : public MaterialClipsTest, public ::testing::WithParamInterface<PropertyCase> {};

// The property named by an underscore and the clip's name goes 0 to 2; at half it is 1.
TEST_P(MaterialPropertyCases, ThePropertyMovesOverTheClipAndIsPutBackWhenRevertable)
{
    Engine::Renderer& renderer = Cube();
    // Seven lies outside the clip's range of 0 to 2, so a value put back cannot be mistaken for
    // one the clip wrote.
    renderer.GetMaterial()->SetFloat("_Glow", 7.0f);
    Engine::Director& director =
        Play("ChangeMaterialProperty",
             fmt::format(R"([{{"start": 0, "duration": 2, "asset": {{"property": "Glow", "minValue": 0,
                 "maxValue": 2, "revertable": {}}}}}])",
                         GetParam().revertable)
                 .c_str(),
             &renderer);
    director.Advance(1.0f);
    EXPECT_FLOAT_EQ(renderer.GetMaterial()->GetFloat("_Glow"), 1.0f);
    if (GetParam().interrupt) {
        // Plays on to 1.5 s, where the property is 1.5, and then jumps past the end at 2 s. The
        // clip gets no last frame, so without a revert the value stays at 1.5.
        director.Advance(0.5f);
        director.SetTime(2.5);
        director.Advance(0.0f);
    } else {
        // From 1 s this reaches 2.5 s in steps of 0.5 s, so the clip is evaluated up to its end
        // and not skipped.
        Run(director, 1.5, 0.5f);
    }
    EXPECT_FLOAT_EQ(renderer.GetMaterial()->GetFloat("_Glow"), GetParam().expectedAfter);
}

// All four combinations of the two flags. An interruption matters only when the value is kept: 2
// if the clip finished, 1.5 if it was skipped, while a revert gives 7 in both cases.
INSTANTIATE_TEST_SUITE_P(Cases, MaterialPropertyCases,
                         ::testing::Values(PropertyCase{"KeptCompleted", false, false, 2.0f},
                                           PropertyCase{"KeptInterrupted", false, true, 1.5f},
                                           PropertyCase{"RevertedCompleted", true, false, 7.0f},
                                           PropertyCase{"RevertedInterrupted", true, true, 7.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaterialClipsTest, AReplacedMaterialComesBackOnlyWhenRestoring)
{
    auto red = std::make_shared<Engine::Material>();
    // Registered under the path the clips name, before the timeline is played, so that the path
    // leads to this very object and can be compared by address.
    runtime->Assets().Add("Materials/Red", red);
    Engine::Renderer& renderer = Cube();
    const auto original = renderer.SharedMaterial();
    Engine::Director& director = Play("ReplaceMaterial", R"([
        {"start": 0, "duration": 1, "asset": {"material": "Materials/Red"}},
        {"start": 1.5, "duration": 1, "asset": {"exMaterial": {"exposed": "flash"}, "material": "Materials/Red",
         "restoreMaterial": false}}])",
                                      &renderer);
    auto flash = std::make_shared<Engine::Material>();
    // The director is already playing when the reference is set, so it is stopped and played again
    // to start over with the reference known.
    director.SetReferenceAsset("flash", flash);
    director.Stop();
    director.Play();
    director.Advance(0.5f);
    EXPECT_EQ(renderer.SharedMaterial(), red);
    director.Advance(0.5f);
    EXPECT_EQ(renderer.SharedMaterial(), original);
    // The time is now 2 s, inside the second clip. It names both an exposed material and a path,
    // and the exposed one wins.
    Run(director, 1.0, 0.5f);
    EXPECT_EQ(renderer.SharedMaterial(), flash);
    // At 3 s the second clip is over, but restoring is switched off for it, so its material
    // remains.
    Run(director, 1.0, 0.5f);
    EXPECT_EQ(renderer.SharedMaterial(), flash);
}

// One row of the activity table: the clip's settings as JSON, the state expected inside and after
// the clip, and the number of warnings along the way.
struct ActiveCase {
    const char* name;
    const char* asset;
    bool activeInside;
    bool activeAfter;
    std::size_t warnings;
};

class SetActiveCases : public LookClipsTest, public ::testing::WithParamInterface<ActiveCase> {};

TEST_P(SetActiveCases, TheObjectIsSwitchedAtTheStartAndAtTheStop)
{
    Engine::GameObject* marker = Engine::GameObject::Create("Marker");
    TestSupport::LogCapture log;
    Engine::Director& director = Play(
        "SetActive", fmt::format(R"([{{"start": 0, "duration": 1, "asset": {}}}])", GetParam().asset).c_str(), marker);
    // Half a second is inside the clip; the next full second leads to 1.5 s, after its end at 1 s.
    director.Advance(0.5f);
    EXPECT_EQ(marker->ActiveSelf(), GetParam().activeInside);
    director.Advance(1.0f);
    EXPECT_EQ(marker->ActiveSelf(), GetParam().activeAfter);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), GetParam().warnings);
}

// The first row sets actions and flags that disagree at the start, and the action wins without a
// warning. The second relies on the flags alone and the third on the defaults; both work but warn
// twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetActiveCases,
    ::testing::Values(ActiveCase{"Actions", R"({"onStarted": "Activate", "onCompleted": "Deactivate",
                                   "activeOnStart": false, "activeOnEnd": false})",
                                 true, false, 0},
                      ActiveCase{"OldFlags", R"({"activeOnStart": false, "activeOnEnd": true})", false, true, 2},
                      ActiveCase{"NewlyMade", "{}", true, true, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The binding may be null here, because the settings are refused while the timeline is read,
// before anything is played.
TEST_F(LookClipsTest, ANameOutsideItsEnumerationFailsTheLoadAtItsPlace)
{
    EXPECT_THROW(
        {
            try {
                // The inner handler checks that the message gives the full path to the wrong
                // value, then throws again so that the outer expectation still sees the exception.
                Play("SetActive", R"([{"start": 0, "asset": {"onStarted": "Blink"}}])", nullptr);
            } catch (const std::exception& e) {
                EXPECT_THAT(e.what(), ::testing::HasSubstr("Test.tracks[0].clips[0].asset.onStarted"));
                throw;
            }
        },
        std::exception);
    EXPECT_THROW(Play("Camera", R"([{"asset": {"fov": {"ease": "Wobbly"}}}])", nullptr), std::exception);
    // Here the field itself is unknown, not its value, and that is refused as well, so a misspelt
    // setting cannot pass unnoticed.
    EXPECT_THROW(Play("Camera", R"([{"asset": {"zoom": 2}}])", nullptr), std::exception);
}

} // namespace
