/*
 * Tests the 3D character preview against a hand-made character source, with the scene objects it
 * needs built in SetUp. A display asks the source for a model, puts it in the container and
 * animates it on the UI tick group, and a hide hands the model back and restores the world's fog,
 * lightmaps and quality. The source can hold a kind back, which lets a test put another display or
 * a hide in the middle of a load. Time passes only through ticks of that group, so the order of
 * the animations is exact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Engine/World/ShapeRenderer.h"
#include "Engine/World/WorldSystem.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Presentation/Looks/FogStateData.h"
#include "Game/Presentation/Preview/Simple3DView.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace {

using Engine::GameObject;
using Game::Playables::AnimationWrapMode;
using Game::Playables::ObjectAnimations;
using Game::Presentation::Preview::IPreviewCharacters;
using Game::Presentation::Preview::Simple3DView;

// The group is handed to Display and ticked by Seconds. Both must name the same one or no
// animation would advance.
constexpr int Ui = static_cast<int>(Game::GlobalTickableGroupIds::UI);
constexpr int PreviewLayer = 12;

// Characters made by hand, each a kind with clips of a second; a kind may be held back until released by the test.
class HandMadeCharacters final : public IPreviewCharacters {
public:
    void Define(std::string kind, std::vector<std::string> clips) { kinds[std::move(kind)] = std::move(clips); }
    // Must come before the display that is to wait. The kind has to be defined as well, since
    // TryGet looks there first and Deliver builds the model from its clips.
    void HoldBack(const std::string& kind) { held[kind]; }
    // Completes the waiting task, so the display goes on from inside this call. The kind stays in
    // the held list, and a later Get receives the same finished task with the same model. Throws
    // for a kind that was not held back.
    void Deliver(const std::string& kind) { held.at(kind).TrySetResult(Make(kind)); }

    // An unknown kind gives an empty model here but a failed task in Get, so a caller can try an
    // optional kind without an exception.
    Engine::Task<Model> TryGet(const std::string& kind) override
    {
        if (!kinds.contains(kind)) return Engine::Task<Model>::FromResult(Model{});
        return Get(kind);
    }
    Engine::Task<Model> Get(const std::string& kind) override
    {
        if (auto found = held.find(kind); found != held.end()) return found->second.GetTask();
        if (!kinds.contains(kind))
            return Engine::Task<Model>::FromException(std::make_exception_ptr(Game::KeyNotFoundException(kind)));
        return Engine::Task<Model>::FromResult(Make(kind));
    }
    // Only notes the name and detaches the object. It is not destroyed, so a test can still
    // inspect a character after the preview has let it go.
    void Release(const Model& model) override
    {
        released.push_back(std::string(model->GetGameObject().Name()));
        model->GetTransform().SetParent(nullptr);
    }

    std::vector<std::string> released;

private:
    Model Make(const std::string& kind)
    {
        GameObject* object = GameObject::Create(kind);
        object->AddComponent<Engine::Animator>();
        // The body starts with the border shader, so the test of the shader can see that the
        // preview replaced it. As a child it also shows whether a layer reaches below the root.
        GameObject::Create("Body", object->GetTransform())
            ->AddComponent<Engine::ShapeRenderer>()
            ->SetSharedMaterial(std::make_shared<Engine::Material>(std::string(Simple3DView::BorderShaderName)));
        auto* animations = object->AddComponent<ObjectAnimations>();
        for (const std::string& clip : kinds.at(kind)) {
            auto length = std::make_shared<Engine::AnimationClip>();
            length->SetLength(1.0f);
            // The two looped clips are the ones that would run forever if the preview kept their
            // wrap mode. The others end by themselves after their second.
            const bool looped = clip == "idle" || clip == "idle_collection";
            animations->simpleAnimations.emplace_back(clip, looped ? AnimationWrapMode::Loop : AnimationWrapMode::None,
                                                      length);
        }
        return Model(animations);
    }

    std::map<std::string, std::vector<std::string>> kinds;
    std::map<std::string, Engine::TaskCompletionSource<Model>> held;
};

class Simple3DViewTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        GameObject* root = GameObject::Create("Simple3DView");
        GameObject* pivot = GameObject::Create("CameraPivot", root->GetTransform());
        auto* camera = GameObject::Create("Camera", pivot->GetTransform())->AddComponent<Engine::Camera>();
        GameObject* container = GameObject::Create("Character", root->GetTransform());
        // The character gets its layer from this container. Objects are otherwise on layer 0,
        // which is what the layer test expects back.
        container->SetLayer(PreviewLayer);
        preview = root->AddComponent<Simple3DView>();
        fog = std::make_shared<Game::ScriptableFogStateData>();
        fog->Deserialize({{"mode", "linear"}, {"linearStart", 5}, {"linearEnd", 25}, {"color", {10, 20, 30, 255}}});
        preview->Configure({Engine::Ref<Engine::Transform>(&pivot->GetTransform()), Engine::Ref<Engine::Camera>(camera),
                            Engine::Ref<Engine::Transform>(&container->GetTransform()), fog});
        characters = std::make_shared<HandMadeCharacters>();
        characters->Define("pet", {"idle", "idle_collection_begin", "idle_collection", "collection_action", "victory"});
        characters->Define("plain", {"idle"});
        preview->SetCharacters(characters);
        preview->WorldSettings().SetBlockFloor([this](bool blocked) { floorBlocked = blocked; });
        preview->ForceHide(true, true);
        // The world's own state before the first display: no fog and a single lightmap. The tests
        // look for exactly this after a hide.
        Engine::RenderSettings::SetFog(false);
        Engine::LightmapSettings::SetLightmaps({Engine::LightmapData{}});
    }

    void Show(const void* owner, const std::string& kind)
    {
        auto shown = preview->Display(owner, kind, Ui, false);
        ASSERT_TRUE(shown.IsCompleted());
        // Rethrows if the display failed, so a broken load ends the test here and not at a missing
        // character later.
        shown.GetResult();
        Watch();
    }
    // Records the animations the shown character starts (the idle it falls back to between plays aside); a start
    // is told at the tick that starts it.
    void Watch()
    {
        started = preview->Character()->AnimationStarted().Subscribe([this](ObjectAnimations& animations) {
            if (animations.CurrentAnimationName() != "idle") played.push_back(animations.CurrentAnimationName());
        });
    }
    // Goes in steps of 0.1 because a start is noticed per tick. One long tick could pass over the
    // end of several clips at once.
    static void Seconds(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += 0.1f)
            Game::TickableManagerSingleton::Component().GetOrCreateGroup(Ui).SimpleTick(0.1f);
    }

    Simple3DView* preview = nullptr;
    std::shared_ptr<Game::ScriptableFogStateData> fog;
    std::shared_ptr<HandMadeCharacters> characters;
    bool floorBlocked = false;
    Engine::Subscription started;
    std::vector<std::string> played;
    // Only the addresses of these two serve, as owners that differ. Their values are never read.
    int dialog = 0;
    int otherDialog = 0;
};

TEST_F(Simple3DViewTest, TheCharacterCyclesItsBeginThenThreeIdlesAndTheAction)
{
    Show(&dialog, "pet");
    // A second each, looped ones two: without their wrap mode they end after one loop.
    Seconds(15.5f);
    // The begin takes second 0 to 1, the looped idles start at 1, 3 and 5 and the action at 7. The
    // next round has idles at 8, 10 and 12 and the action at 14, and the idle at 15 is the last
    // start before 15.5.
    EXPECT_THAT(played,
                testing::ElementsAre("idle_collection_begin", "idle_collection", "idle_collection", "idle_collection",
                                     "collection_action", "idle_collection", "idle_collection", "idle_collection",
                                     "collection_action", "idle_collection"));
}

TEST_F(Simple3DViewTest, TheGreetingVariantComesFirstAndAPlainCharacterJustIdles)
{
    // The variant has no collection clips, so it only idles although the pet itself could cycle.
    // Without a pet_hi the same request shows pet, as in the other tests.
    characters->Define("pet_hi", {"idle"});
    Show(&dialog, "pet");
    EXPECT_EQ(preview->Character()->GetGameObject().Name(), "pet_hi");
    EXPECT_EQ(preview->Character()->CurrentAnimationName(), "idle");
    Seconds(2.0f);
    EXPECT_TRUE(played.empty());
    preview->ForceHide(true, true);
    Show(&dialog, "plain");
    EXPECT_EQ(preview->Character()->GetGameObject().Name(), "plain");
    EXPECT_EQ(preview->Character()->CurrentAnimationName(), "idle");
}

TEST_F(Simple3DViewTest, TheWorldRunsAtQualityTwoInThePreviewsFogAndGetsItsOwnBackAtQualityOne)
{
    Show(&dialog, "pet");
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_TRUE(Engine::RenderSettings::Fog());
    EXPECT_EQ(Engine::RenderSettings::GetFogMode(), Engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::FogEndDistance(), 25.0f);
    EXPECT_TRUE(floorBlocked);
    EXPECT_TRUE(preview->GetGameObject().ActiveSelf());
    // The second display comes while the preview is still up. If it saved the world's state again
    // it would store these empty maps, and the hide would bring back none instead of one.
    Engine::LightmapSettings::SetLightmaps({}); // the preview scene's baked maps
    Show(&dialog, "plain");
    preview->TryHide(&dialog);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_FALSE(Engine::RenderSettings::Fog());
    EXPECT_EQ(Engine::LightmapSettings::Lightmaps().size(), 1u) << "as before the first display";
    EXPECT_FALSE(floorBlocked);
    EXPECT_FALSE(preview->GetGameObject().ActiveSelf());
    // The pet went back when the plain one replaced it, the plain one at the hide.
    EXPECT_EQ(characters->released, (std::vector<std::string>{"pet", "plain"}));
}

TEST_F(Simple3DViewTest, OnlyTheOwnerHidesAndTheKindShownStaysWhoeverAsks)
{
    Show(&dialog, "pet");
    // The kind is already shown, so the call completes at once and the first owner keeps the
    // preview. The other dialog's hide therefore does nothing.
    auto again = preview->Display(&otherDialog, "pet", Ui, false);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(preview->CurrentOwner(), &dialog);
    preview->TryHide(&otherDialog);
    EXPECT_TRUE(preview->GetGameObject().ActiveSelf());
    EXPECT_EQ(preview->CurrentKind(), "pet");
    preview->TryHide(&dialog);
    EXPECT_FALSE(preview->GetGameObject().ActiveSelf());
    EXPECT_THROW(preview->TryHide(nullptr), Game::ArgumentNullException);
    // Bad arguments throw from the call itself, while a failed load comes out of the returned
    // task.
    EXPECT_THROW((void)preview->Display(nullptr, "pet", Ui, false), Game::ArgumentNullException);
    EXPECT_THROW((void)preview->Display(&dialog, "", Ui, false), Game::ArgumentNullException);
}

TEST_F(Simple3DViewTest, AKindWithoutAModelFailsItsDisplayAndTheCharacterBeforeStays)
{
    Show(&dialog, "pet");
    auto failed = preview->Display(&otherDialog, "nobody", Ui, false);
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_THROW(failed.GetResult(), Game::KeyNotFoundException);
    EXPECT_TRUE(preview->GetGameObject().ActiveSelf());
    // The kind and the owner change before the load, so after a failure they name the new request
    // while the character is still the old one. Nothing is released, as the pet was never
    // replaced.
    EXPECT_EQ(preview->CurrentKind(), "nobody");
    EXPECT_EQ(preview->CurrentOwner(), &otherDialog);
    ASSERT_TRUE(preview->HasCharacter());
    EXPECT_EQ(preview->Character()->GetGameObject().Name(), "pet");
    EXPECT_TRUE(characters->released.empty());
}

TEST_F(Simple3DViewTest, TheNewestDisplayWinsAndAnOlderLoadIsGivenBack)
{
    characters->HoldBack("pet");
    auto older = preview->Display(&dialog, "pet", Ui, false);
    EXPECT_FALSE(older.IsCompleted());
    Show(&otherDialog, "plain");
    characters->Deliver("pet");
    ASSERT_TRUE(older.IsCompleted());
    // An overtaken display ends normally. Its caller sees no exception, and the model that came
    // too late goes straight back to the source.
    older.GetResult();
    EXPECT_EQ(preview->Character()->GetGameObject().Name(), "plain");
    EXPECT_EQ(preview->CurrentOwner(), &otherDialog);
    EXPECT_EQ(characters->released, (std::vector<std::string>{"pet"}));
}

TEST_F(Simple3DViewTest, AHideDuringALoadGivesTheLoadedCharacterBack)
{
    characters->HoldBack("pet");
    auto display = preview->Display(&dialog, "pet", Ui, false);
    // The owner may hide before its character has arrived, since it is recorded when the load
    // begins.
    preview->TryHide(&dialog);
    characters->Deliver("pet");
    ASSERT_TRUE(display.IsCompleted());
    EXPECT_FALSE(preview->HasCharacter());
    EXPECT_FALSE(preview->GetGameObject().ActiveSelf());
    EXPECT_EQ(characters->released, (std::vector<std::string>{"pet"}));
}

TEST_F(Simple3DViewTest, VictoryCallsBackThenCyclesWithoutTheBeginUnlessHiddenMeanwhile)
{
    Show(&dialog, "pet");
    Seconds(0.5f);
    int finished = 0;
    auto victory = preview->PlayVictoryAndThenIdle([&] { ++finished; });
    // Victory cuts the begin short at 0.5 and ends a second later, which calls back and starts the
    // first idle. With the 6 seconds below, the idles start 1, 3 and 5 seconds after victory did
    // and the action at 7, and the watch ends at 7.5.
    Seconds(1.5f);
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(victory.IsCompleted());
    Seconds(6.0f);
    EXPECT_THAT(played, testing::ElementsAre("idle_collection_begin", "victory", "idle_collection", "idle_collection",
                                             "idle_collection", "collection_action"));

    played.clear();
    auto hidden = preview->PlayVictoryAndThenIdle([&] { ++finished; });
    // Comes before any tick. Starts are told at a tick, so not even the victory is recorded below,
    // yet the callback has to run so that its caller is not left waiting.
    preview->ForceHide(false, false);
    EXPECT_EQ(finished, 2) << "called back though stopped";
    EXPECT_TRUE(hidden.IsCompleted());
    Seconds(3.0f);
    EXPECT_TRUE(played.empty()) << "no cycle after it";
}

TEST_F(Simple3DViewTest, TheCharacterTakesThePreviewsLayerAndShaderAndGivesTheLayerBack)
{
    Show(&dialog, "pet");
    GameObject& character = preview->Character()->GetGameObject();
    GameObject& body = character.GetTransform().Find("Body")->GetGameObject();
    EXPECT_EQ(character.Layer(), PreviewLayer);
    EXPECT_EQ(body.Layer(), PreviewLayer);
    EXPECT_EQ(body.GetComponent<Engine::ShapeRenderer>()->SharedMaterial()->ShaderName(), "Unlit/Texture");
    preview->TryHide(&dialog);
    EXPECT_EQ(body.Layer(), 0);
    EXPECT_EQ(character.Layer(), 0);
}

} // namespace
