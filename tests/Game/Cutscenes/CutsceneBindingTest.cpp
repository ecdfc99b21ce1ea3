/*
 * Checks how a track's binding id is turned into the object that the track drives, and how points
 * in the scene take that object's pose when a run starts. The parameterised cases build characters
 * from plain rows, hand them over in the run's arguments or through the stub component, and read
 * back what the director holds for the track. The camera ids are tried by calling the resolver
 * directly, without a cutscene. The last tests give a run a container of points, and then
 * arguments of a type it does not take.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "CutsceneFixture.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Cutscenes/Abstract/CutscenePoint.h"
#include "Game/Cutscenes/Abstract/TrackBindingIds.h"
#include "Game/Playables/Clips/TransformClips.h"

using ::testing::ElementsAre;
using namespace CutscenesTest;

namespace {

// Each row becomes one object. `id` is what a binding id is matched against, while `name` is only
// the object's name, which lets a case tell which of two candidates was bound.
struct Person {
    std::string id;
    std::string name;
    bool active = true;
};

// `run` goes into the arguments of `Run` and `stub` into the component on the cutscene's object,
// so a case can put one id in both and see which is taken.
struct BindingCase {
    const char* name;
    std::vector<Person> run;
    std::vector<Person> stub;
    std::string trackBindingId;
    // The name of the object bound, or empty when the run must fail.
    std::string expected;
};

class BindingCases : public CutsceneFixture, public ::testing::WithParamInterface<BindingCase> {
protected:
    // Rows are turned into live objects only inside the test body, because the parameter values
    // are built when the suite is registered, before any fixture has set up a runtime.
    static std::vector<ObjectAnimationsBinding> Make(const std::vector<Person>& characters)
    {
        std::vector<ObjectAnimationsBinding> made;
        for (const auto& c : characters) {
            Engine::GameObject* object = Engine::GameObject::Create(c.name);
            auto* animations = object->AddComponent<Game::Playables::ObjectAnimations>();
            // An inactive character still has its component and a valid reference to it, so the
            // active flag is the only thing such a row changes.
            object->SetActive(c.active);
            made.push_back({c.id, Engine::Ref<Game::Playables::ObjectAnimations>(animations), false});
        }
        return made;
    }
};

TEST_P(BindingCases, ATransformTrackBindsTheObjectItsIdResolvesTo)
{
    const BindingCase& c = GetParam();
    auto& track = timeline->CreateTrack<Game::Playables::ChangeTransformTrack>("Move");
    track.SetTrackBindingId(c.trackBindingId);
    // The lamp hangs under another object so that `GameObject.Find Props/Lamp` has a path of two
    // names to follow.
    Engine::GameObject* props = Engine::GameObject::Create("Props");
    Engine::GameObject::Create("Lamp", props->GetTransform());
    SimpleCutscene& scene = Build();
    // The stub component exists only after `Build`, and the ids are resolved inside `Run`, so it
    // has to be filled between the two.
    stub->objectAnimationsBindings = Make(c.stub);
    auto args = Args(Make(c.run));
    if (c.expected.empty()) {
        TestSupport::LogCapture log;
        Trace seenAtFailure;
        try {
            scene.Run(args);
            ADD_FAILURE() << "no failure";
        } catch (const Game::InvalidOperationException& e) {
            // The copy taken in the handler shows that the interrupted stop had been raised before
            // the exception reached the caller, and that no "Started" came before it.
            seenAtFailure = events;
            EXPECT_EQ(std::string(e.what()),
                      "null newGenericBinding, trackBindingId:" + c.trackBindingId + ", key:Move");
        }
        EXPECT_THAT(seenAtFailure, ElementsAre("Stopped:interrupted"));
        EXPECT_FALSE(scene.IsRunning());
        return;
    }
    scene.Run(args);
    // The cast gives null for an empty binding and for an object of another type, so the assertion
    // rules out both before the name is read.
    auto* bound = dynamic_cast<Engine::Transform*>(director->GetGenericBinding(track));
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->GetGameObject().Name(), c.expected);
}

// For `Player` the order is `ch_onyra`, then `ch_onyra_no_eclipse`, then a character whose id is
// literally `Player`. In the second row the first candidate is inactive, so "plain" is bound; in
// the third neither is there, so "stubPlayer" is. The empty `expected` in the last row sends it
// into the failure branch.
INSTANTIATE_TEST_SUITE_P(
    Ids, BindingCases,
    ::testing::Values(
        BindingCase{"PlayerIsOnyra", {{"ch_onyra", "onyra"}, {"ch_onyra_no_eclipse", "plain"}}, {}, "Player", "onyra"},
        BindingCase{"AnInactiveOnyraGivesWayToTheOneWithoutEclipse",
                    {{"ch_onyra", "onyra", false}, {"ch_onyra_no_eclipse", "plain"}},
                    {},
                    "Player",
                    "plain"},
        BindingCase{"WithoutEitherPlayerIsItsOwnId", {}, {{"Player", "stubPlayer"}}, "Player", "stubPlayer"},
        BindingCase{"TheRunsArgumentsWinOverTheStub", {{"hero", "runHero"}}, {{"hero", "stubHero"}}, "hero", "runHero"},
        BindingCase{"ThePathPrefixFindsASceneObject", {}, {}, "GameObject.Find Props/Lamp", "Lamp"},
        BindingCase{"AnUnknownIdFailsTheRun", {}, {}, "nobody", ""}),
    [](const auto& info) { return std::string(info.param.name); });

class TrackBindingIdsFixture : public TestSupport::RuntimeTest {};

// The answer depends on the track type as well as the id: `MainCamera` gives the eye's transform
// to a Transform track and the component itself to a Camera track.
TEST_F(TrackBindingIdsFixture, WellKnownIdsGiveTheCameraAndATypeTheyCannotGiveFails)
{
    using Game::Cutscenes::TrackBindingIds;
    using Game::Cutscenes::TrackBindingType;
    Engine::GameObject* pivot = Engine::GameObject::Create("Pivot");
    Engine::GameObject* eye = Engine::GameObject::Create("Eye", pivot->GetTransform());
    auto* camera = eye->AddComponent<Engine::Camera>();
    const std::vector<ObjectAnimationsBinding> none;
    EXPECT_EQ(TrackBindingIds::GetNewGenericBinding("CameraPivot", TrackBindingType::Camera, &pivot->GetTransform(),
                                                    camera, none),
              &pivot->GetTransform());
    EXPECT_EQ(TrackBindingIds::GetNewGenericBinding("MainCamera", TrackBindingType::Transform, &pivot->GetTransform(),
                                                    camera, none),
              &eye->GetTransform());
    EXPECT_EQ(TrackBindingIds::GetNewGenericBinding("MainCamera", TrackBindingType::Camera, &pivot->GetTransform(),
                                                    camera, none),
              camera);
    // An unknown id gives null instead of throwing; in a run it is the cutscene that turns this
    // null into a failure.
    EXPECT_EQ(TrackBindingIds::GetNewGenericBinding("hero", TrackBindingType::Transform, nullptr, nullptr, none),
              nullptr);
    // A known id asked for a type it has no answer to throws, unlike the unknown id above.
    try {
        TrackBindingIds::GetNewGenericBinding("MainCamera", TrackBindingType::ObjectAnimations, nullptr, camera, none);
        FAIL() << "no failure";
    } catch (const Game::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Unexpected case, trackBindingId:MainCamera, trackBindingType:ObjectAnimations");
    }
}

} // namespace

namespace {

class CutscenePointsTest : public CutsceneFixture {};

// Both tracks have a character but only `hero` has a point, so one run shows both outcomes: the
// point is moved, and `villain` is logged without keeping the run from starting.
TEST_F(CutscenePointsTest, AtTheStartPointsTakeThePoseOfTheirTracksObjectAndAMissingPointIsReported)
{
    auto& heroTrack = timeline->CreateTrack<Game::Playables::ChangeTransformTrack>("HeroMove");
    heroTrack.SetTrackBindingId("hero");
    auto& villainTrack = timeline->CreateTrack<Game::Playables::ChangeTransformTrack>("VillainMove");
    villainTrack.SetTrackBindingId("villain");
    SimpleCutscene& scene = Build();
    Engine::GameObject* points = Engine::GameObject::Create("Points", object->GetTransform());
    Engine::GameObject* heroPoint = Engine::GameObject::Create("HeroPoint", points->GetTransform());
    // An inactive point has to be found too: it takes the position all the same.
    heroPoint->SetActive(false);
    auto* point = heroPoint->AddComponent<Game::Cutscenes::CutscenePoint>();
    point->trackBindingId = "hero";
    point->initPositionFromTrackBinding = true;
    scene.pointsContainer = Engine::Ref<Engine::Transform>(&points->GetTransform());
    ObjectAnimationsBinding hero = Character("hero");
    // Set before the run because the pose is read at its start; x 3 and z 4 are then expected on
    // the point.
    hero.ObjectAnimations->GetTransform().SetPosition({3, 0, 4});
    TestSupport::LogCapture log;
    scene.Run(Args({hero, Character("villain")}));
    Tick(0.1f);
    EXPECT_THAT(events, ElementsAre("Started"));
    const Engine::Vector3 at = heroPoint->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 3.0f);
    EXPECT_FLOAT_EQ(at.z, 4.0f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "stop because not found point, trackBindingId='villain'"));
    EXPECT_EQ(point->ToString(), "[CutscenePoint: trackBindingId='hero', initPositionFromTrackBinding=true, "
                                 "initRotationFromTrackBinding=false]");
}

// Fits the interface that `Run` accepts, so it compiles as an argument and can be refused only at
// run time.
class OtherArgs final : public Game::Cutscenes::IRunArgs {};

TEST_F(CutscenePointsTest, ArgumentsOfAnotherKindAreRefused)
{
    SimpleCutscene& scene = Build();
    EXPECT_THROW(scene.Run(std::make_shared<OtherArgs>()), Game::InvalidCastException);
    EXPECT_FALSE(scene.IsRunning());
    // The refusal comes before anything has begun, so there is no stop event either, unlike the
    // run that fails on an id it cannot resolve.
    EXPECT_THAT(events, ::testing::IsEmpty());
}

} // namespace
