#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Timeline/Director.h"
#include "Game/Playables/Clips/CallAction.h"
#include "Game/Playables/Effects/RaceEffect.h"
#include "Game/Playables/Effects/RaceEffectsBank.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "PlayablesFixture.h"
#include "Support/ResourcesSupport.h"

using namespace PlayablesTest;
using namespace Game::Playables;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

Engine::Director& Timeline(RaceEffect& effect, const std::string& name)
{
    for (Engine::Director* director : effect.GetGameObject().GetComponentsInChildren<Engine::Director>(true))
        if (director->GetGameObject().Name() == name) return *director;
    throw std::runtime_error("no timeline " + name);
}

class RaceEffectTest : public PlayablesFixture {
protected:
    // An inactive effect with a timeline of `length` seconds per name (the last one switched off), woken by `Wake`.
    RaceEffect& Effect(const std::vector<std::string>& names, double length = 2.0)
    {
        Engine::GameObject* root = Engine::GameObject::Create("race_effect");
        root->SetActive(false);
        for (const std::string& name : names) {
            auto timeline = std::make_shared<Engine::TimelineAsset>();
            CallActionClip::Create(timeline->CreateTrack<CallActionTrack>("Keep"), length);
            Engine::GameObject* object = Engine::GameObject::Create(name, root->GetTransform());
            auto* director = object->AddComponent<Engine::Director>();
            director->SetPlayOnAwake(false);
            director->SetTimeline(timeline);
            if (&name == &names.back()) object->SetActive(false);
        }
        return *root->AddComponent<RaceEffect>();
    }
    // Frames of a tenth of a second: the glide reads the World group's clock once a frame.
    void Advance(double seconds)
    {
        for (double t = 0.0; t + 1e-9 < seconds; t += 0.1) Frame(0.1f);
    }
    static void Wake(RaceEffect& effect) { effect.GetGameObject().SetActive(true); }
    static Engine::Transform& Place(const char* name, Engine::Vector3 position)
    {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        return object->GetTransform();
    }
};

// The names are the directors' objects', the switched-off one too; a play by name drives that director from the
// World group, a second play stops the first and its item, and an unknown name plays nothing.
TEST_F(RaceEffectTest, PlaysOneTimelineAtATimeByNameOnTheWorldGroup)
{
    RaceEffect& effect = Effect({"idle", "chosen", "transform"});
    Wake(effect);
    EXPECT_THAT(effect.AnimationNames(), ElementsAre("idle", "chosen", "transform"));

    effect.PlayAnimation("idle");
    Frame(0.1f);
    Engine::Director& idle = Timeline(effect, "idle");
    EXPECT_TRUE(idle.IsPlaying());
    EXPECT_EQ(effect.CurrentTimeline(), &idle);

    effect.PlayAnimation("chosen");
    Frame(0.1f);
    EXPECT_FALSE(idle.IsPlaying());
    EXPECT_TRUE(Timeline(effect, "chosen").IsPlaying());

    TestSupport::LogCapture log;
    effect.PlayAnimation("vanish");
    Frame(0.1f);
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ElementsAre(HasSubstr("Failed Play, stop, because not found playableDirector with name:vanish")));
    EXPECT_FALSE(Timeline(effect, "chosen").IsPlaying());
    EXPECT_EQ(effect.CurrentTimeline(), nullptr);
}

// A glide follows the World group's clock; a new one replaces it and the replaced one's completion never runs;
// one of no length lands at once and completes; switching the object off stops the glide and the timeline.
TEST_F(RaceEffectTest, GlidesOnTheWorldClockAndANewGlideOrAnOffSwitchEndsTheOldOne)
{
    RaceEffect& effect = Effect({"idle"});
    Wake(effect);
    Engine::Transform& a = Place("A", {0, 0, 0});
    Engine::Transform& b = Place("B", {4, 0, 0});
    Engine::Transform& c = Place("C", {0, 0, 8});
    std::vector<std::string> completed;
    Game::TickableManagerSingleton::Component();

    effect.StartMove(a, b, 2.0f, [&] { completed.push_back("first"); });
    Advance(1.0);
    EXPECT_NEAR(effect.GetTransform().Position().x, 2.0f, 0.25f);

    effect.StartMove(b, c, 1.0f, [&] { completed.push_back("second"); });
    Advance(1.5);
    EXPECT_EQ(effect.GetTransform().Position(), c.Position());
    EXPECT_THAT(completed, ElementsAre("second"));

    effect.StartMove(c, a, 0.0f, [&] { completed.push_back("instant"); });
    EXPECT_EQ(effect.GetTransform().Position(), a.Position());
    EXPECT_THAT(completed, ElementsAre("second", "instant"));

    effect.PlayAnimation("idle");
    effect.StartMove(a, b, 2.0f, [&] { completed.push_back("cut"); });
    effect.GetGameObject().SetActive(false);
    Advance(3.0);
    EXPECT_EQ(effect.CurrentTimeline(), nullptr);
    EXPECT_FALSE(Timeline(effect, "idle").IsPlaying());
    EXPECT_EQ(effect.GetTransform().Position(), a.Position());
    EXPECT_THAT(completed, ElementsAre("second", "instant"));
}

TEST_F(RaceEffectTest, AnAnimatorOnTheEffectsObjectIsSwitchedOffWithAWarning)
{
    RaceEffect& effect = Effect({"idle"});
    auto* animator = effect.GetGameObject().AddComponent<Engine::Animator>();
    TestSupport::LogCapture log;
    Wake(effect);
    EXPECT_FALSE(animator->Enabled());
    EXPECT_THAT(log.Messages(Engine::LogType::Warning),
                ElementsAre(HasSubstr("Force off animator (for fix [0;0] position), this:race_effect")));
}

class RaceEffectsBankTest : public PlayablesFixture {
protected:
    TestSupport::ScopedResourcesRoot root{TestSupport::ShippedResources()};
};

// The shipped bank names the beast's effect, which builds with its idle and transform timelines and plays them.
TEST_F(RaceEffectsBankTest, TheShippedBankGivesTheBeastsEffectAndAnUnknownRaceFailsNamingIt)
{
    const RaceEffectsBank& bank = RaceEffectsBank::Singleton();
    const RaceEffectsBank::Item& beast = bank.GetItem("beast");
    EXPECT_EQ(beast.ToString(), "[Item, race:beast; raceEffect:RaceEffects/race_effect_beast]");
    try {
        (void)bank.GetItem("Beast");
        FAIL() << "a race of another case was found";
    } catch (const Game::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Not found item with race:Beast");
    }

    TestSupport::LogCapture log;
    auto made = Engine::ObjectTemplate::Load(beast.raceEffect);
    ASSERT_NE(made, nullptr);
    auto* effect = made->Instantiate().GetComponent<RaceEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_THAT(effect->AnimationNames(), ElementsAre("idle", "transform"));
    effect->PlayAnimation("transform");
    Frame(0.1f);
    EXPECT_TRUE(Timeline(*effect, "transform").IsPlaying());
    EXPECT_THAT(log.Messages(Engine::LogType::Error), IsEmpty());
}

} // namespace
