#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Rendering/Camera.h"
#include "Game/Playables/Args/ShootArgs.h"
#include "Game/Playables/Effects/EffectsManager.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Presentation/Overlay/BossPanel.h"
#include "Support/LogCapture.h"
#include "Support/MathMatchers.h"
#include "Support/ResourcesSupport.h"
#include "CharacterViewFixture.h"
#include "StateIconsTestSupport.h"

namespace {

using Game::Playables::EffectsManager;
using Game::Presentation::BossPanel;
using Game::Presentation::CharacterStateIconTypes::State;
using Game::Presentation::CharacterStateIconTypes::StateBaseInfo;
using PresentationTest::CharacterView;
using ::testing::HasSubstr;

// Pets, and looping ("mark_fx") and one-shot floor ("floor_fx", half a second) effects.
class CharacterViewEffectsTest : public PresentationTest::CharacterViewFixture {
protected:
    void SetUp() override
    {
        CharacterViewFixture::SetUp();
        Game::Playables::RegisterPlayables(*runtime);
    }
    void Settle()
    {
        for (int i = 0; i < 5; ++i) Frame(0.0f);
    }
    static EffectsManager& Effects() { return EffectsManager::Singleton(); }
    static std::vector<Game::Playables::Effect*> Playing()
    {
        std::vector<Game::Playables::Effect*> playing;
        Engine::Transform& under = Effects().GetTransform();
        for (std::size_t i = 0; i < under.ChildCount(); ++i) {
            auto* effect = under.GetChild(i)->GetGameObject().GetComponent<Game::Playables::Effect>();
            if (effect && effect->IsDisplayed()) playing.push_back(effect);
        }
        return playing;
    }

    TestSupport::ScopedResourcesRoot root{std::filesystem::path(HM_TEST_FIXTURES_DIR) / "presentation"};
};

TEST_F(CharacterViewEffectsTest, TheEffectPointIsSentAtOnceAndOnEveryWorldTickWhileAnyoneListens)
{
    auto pet = Pet();
    const Engine::Vector3 point = pet->StatusTarget()->Position();
    std::vector<Engine::Vector3> first, second;
    auto a = pet->EffectPointObservable().Subscribe([&](const Engine::Vector3& p) { first.push_back(p); });
    ASSERT_EQ(first.size(), 1u);
    EXPECT_THAT(first[0], TestSupport::NearVector(point));
    Ticks(1); // the group takes the stream in
    const std::size_t joined = first.size();
    pet->SetLocalPosition({1, 0, 0});
    Ticks(1);
    ASSERT_EQ(first.size(), joined + 1);
    EXPECT_THAT(first.back(), TestSupport::NearVector(pet->StatusTarget()->Position()));
    auto b = pet->EffectPointObservable().Subscribe([&](const Engine::Vector3& p) { second.push_back(p); });
    a.Dispose();
    a.Dispose();
    Ticks(1);
    EXPECT_EQ(first.size(), joined + 1);
    EXPECT_EQ(second.size(), 2u);
    b.Dispose();
    Ticks(2);
    EXPECT_EQ(second.size(), 2u);
    auto c = pet->EffectPointObservable().Subscribe([&](const Engine::Vector3& p) { second.push_back(p); });
    Ticks(3);
    EXPECT_GE(second.size(), 5u); // back on the group with the new subscriber
}

TEST_F(CharacterViewEffectsTest, MessagesFloatOverTheStatusTargetAsTheMainCameraSeesIt)
{
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetMainCamera(true);
    camera->GetTransform().SetPosition({0, 2, -10});
    auto pet = Pet();
    const Engine::Vector3 over = pet->StatusTarget()->Position();
    const struct {
        Engine::Vector2 position;
        float raise;
    } cases[] = {{pet->HealthMessagePosition(), 0.5f + 0.35f}, {pet->StateMessagePosition(), 0.5f + 0.7f}};
    for (const auto& [position, raise] : cases) {
        SCOPED_TRACE(raise);
        const Engine::Vector3 expected = camera->WorldToViewportPoint(over + Engine::Vector3{0, raise, 0});
        EXPECT_NEAR(position.x, expected.x, 1e-5f);
        EXPECT_NEAR(position.y, expected.y, 1e-5f);
    }
}

TEST_F(CharacterViewEffectsTest, TwoFetchesOfOneAdditionalAnimationKeepOneEntryAndOnePlayer)
{
    auto pet = Pet();
    pet->PlayAdditionalAnimation("mark_fx");
    pet->PlayAdditionalAnimation("mark_fx");
    Settle();
    pet->PlayAdditionalAnimation("mark_fx");
    Settle();
    ASSERT_EQ(pet->AdditionalAnimations().size(), 1u);
    EXPECT_EQ(Effects().InUseCount(), 1);
    auto& effect = *pet->AdditionalAnimations().at("mark_fx");
    EXPECT_TRUE(effect.IsDisplayed());
    EXPECT_THAT(effect.Position(), TestSupport::NearVector(pet->StatusTarget()->Position()));
    pet->StopAdditionalAnimation("mark_fx");
    EXPECT_TRUE(pet->AdditionalAnimations().empty());
    EXPECT_EQ(Effects().InUseCount(), 0);
}

TEST_F(CharacterViewEffectsTest, AnAdditionalAnimationThatEndsByItselfLeavesAndCanPlayAgain)
{
    auto pet = Pet();
    pet->PlayAdditionalAnimation("floor_fx");
    Settle();
    ASSERT_EQ(pet->AdditionalAnimations().size(), 1u);
    EXPECT_THAT(pet->AdditionalAnimations().at("floor_fx")->Position(), TestSupport::NearVector(pet->Position()));
    Ticks(40);
    EXPECT_TRUE(pet->AdditionalAnimations().empty());
    pet->PlayAdditionalAnimation("floor_fx");
    Settle();
    EXPECT_EQ(pet->AdditionalAnimations().size(), 1u);
}

// A fetch that lands after its name was stopped, or after its view ended, gives its player straight back; a
// one-shot effect fetched meanwhile plays unless its view ended. Each case on a fresh scene, so that the fetches
// wait for the load.
struct LateCase {
    const char* name;
    std::function<void(std::shared_ptr<CharacterView>&)> meanwhile;
    int playing;
};

class CharacterViewLateFetchTest : public CharacterViewEffectsTest, public ::testing::WithParamInterface<LateCase> {};

TEST_P(CharacterViewLateFetchTest, AFetchThatLandsTooLateGivesItsPlayerBack)
{
    auto pet = Pet(std::nullopt);
    pet->PlayAdditionalAnimation("mark_fx");
    pet->PlayEffect("floor_fx", nullptr);
    GetParam().meanwhile(pet);
    Settle();
    if (pet) {
        EXPECT_TRUE(pet->AdditionalAnimations().empty());
    }
    EXPECT_EQ(Effects().InUseCount(), GetParam().playing);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterViewLateFetchTest,
    ::testing::Values(LateCase{"StoppedByName", [](auto& view) { view->StopAdditionalAnimation("mark_fx"); }, 1},
                      LateCase{"AllStopped", [](auto& view) { view->StopAllAdditionalAnimations(); }, 1},
                      LateCase{"ViewEnded", [](auto& view) { view->Destroy(); }, 0},
                      LateCase{"ViewDropped", [](auto& view) { view.reset(); }, 0}),
    [](const ::testing::TestParamInfo<LateCase>& info) { return std::string(info.param.name); });

TEST_F(CharacterViewEffectsTest, AnEffectPlaysOnceWhereItBelongsAndIsNotKept)
{
    auto pet = Pet();
    pet->PlayEffect("floor_fx", std::make_shared<Game::Playables::ShootArgs>());
    pet->PlayEffect("mark_fx", nullptr);
    Settle();
    EXPECT_TRUE(pet->AdditionalAnimations().empty());
    ASSERT_EQ(Effects().InUseCount(), 2);
    ASSERT_EQ(Playing().size(), 2u);
    pet->SetLocalPosition({1, 0, 1});
    Ticks(1);
    for (const Game::Playables::Effect* player : Playing()) {
        const bool floor = player->PlayOnFloor();
        SCOPED_TRACE(floor);
        EXPECT_THAT(player->Position(),
                    TestSupport::NearVector(floor ? pet->Position() : pet->StatusTarget()->Position()));
    }
    Ticks(40);
    EXPECT_EQ(Effects().InUseCount(), 1); // the looping one goes on
}

TEST_F(CharacterViewEffectsTest, AMissingEffectIsLoggedAndNothingStays)
{
    auto pet = Pet();
    TestSupport::LogCapture log;
    pet->PlayAdditionalAnimation("no_such_fx");
    pet->PlayEffect("no_such_fx", nullptr);
    Settle();
    EXPECT_TRUE(pet->AdditionalAnimations().empty());
    // The load tells what is missing; each play that found nothing says which effect on whom it gave up.
    EXPECT_THAT(log.Messages(Engine::LogType::Warning),
                ::testing::ElementsAre(HasSubstr("no_such_fx"), HasSubstr("no_such_fx")));
    pet->PlayAdditionalAnimation("mark_fx");
    Settle();
    EXPECT_EQ(pet->AdditionalAnimations().size(), 1u);
}

TEST_F(CharacterViewEffectsTest, StatesGoToTheBossPanelOnlyWhileItShowsABoss)
{
    auto boss = Pet();
    auto* panel = Engine::GameObject::Create("BossPanel")->AddComponent<BossPanel>();
    panel->stateIconsPanel = TestSupport::MakeStateIconsPanel(panel->GetTransform());
    boss->SetBossPanel(panel);
    EXPECT_FALSE(boss->IsUseBossPanel());
    EXPECT_FALSE(boss->InFightModeOrBoss());
    {
        TestSupport::LogCapture log;
        boss->AddStateIcon(State(StateBaseInfo("stun", nullptr), nullptr));
        EXPECT_THAT(log.Messages(Engine::LogType::Warning), ::testing::Contains(HasSubstr("stun")));
    }
    panel->InitAndDisplay(BossPanel::Model("toxic_boss", 3, {}, {}));
    EXPECT_TRUE(boss->IsUseBossPanel());
    EXPECT_TRUE(boss->InFightModeOrBoss());
    auto poison = std::make_shared<int>(1);
    boss->AddStateIcon(State(StateBaseInfo("poison", poison), nullptr));
    boss->AddStateIcon(State(StateBaseInfo("poison", std::make_shared<int>(2)), nullptr));
    ASSERT_EQ(panel->StateIcons().size(), 1u);
    EXPECT_EQ(panel->StateIcons()[0].StatesCount(), 2u);
    boss->RemoveStateIcon(StateBaseInfo("poison", poison));
    EXPECT_EQ(panel->StateIcons()[0].StatesCount(), 1u);
    panel->ClearAndHide();
    EXPECT_FALSE(boss->IsUseBossPanel());
    EXPECT_TRUE(panel->StateIcons().empty());
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
}

} // namespace
